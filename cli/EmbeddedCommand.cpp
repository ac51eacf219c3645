// zr5920 embedded: the radio's embedded information, as the viewer shows it.
#include <QString>
#include <iostream>

#include "app/core/radio/Band.h"
#include "app/core/radio/DataFile.h"
#include "app/link/UnattendedSession.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"
#include "cli/LinkOptions.h"

namespace zr::cli {
namespace {

// Built from LinkUsage, so the link options shown here match those that ReadLinkOptions reads.
const std::string kUsage = "embedded --port PORT [--raw OUT.bin] " + LinkUsage();

// The radio's texts are single-byte code-page characters; the terminal wants UTF-8.
std::string Printable(const std::string& bytes) {
    // fromLatin1 turns each byte into the character of the same value, so every byte string
    // converts without loss before being encoded as UTF-8.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .toUtf8()
        .toStdString();
}

void Print(const EmbeddedInfo& info) {
    // A band index outside 0..BandCount-1 is shown as band 0, so BandListText is only ever given a
    // valid index.
    const int band = info.BandIndex >= 0 && info.BandIndex < BandCount ? info.BandIndex : 0;
    // Labels print in this fixed order. The radio type is fixed text, not read from the area.
    const std::pair<const char*, std::string> fields[] = {
        {"Area Code", info.AreaCode},
        {"Radio Type", "ZR_R5920"},
        {"Frequency", BandListText(band)},
        {"Serial Number", info.SerialNumber},
        {"Producted Date", info.ProductionDate},
        {"Maintained Date", info.MaintenanceDate},
        {"Maintained Description", info.MaintenanceDescription},
        {"RF FW", info.RfFirmware},
        {"LCD FW", info.LcdFirmware},
        {"Manufacture Code", info.ManufactureCode},
        {"User Code", info.UserCode},
        {"Dealer Code", info.DealerCode},
        {"Stock Date", info.StockDate},
        {"Sell Date", info.SellDate},
        {"Seller", info.Seller},
    };
    for (const auto& [label, value] : fields)
        std::cout << label << ": " << Printable(value) << '\n';
}

int RunEmbedded(const std::vector<std::string>& argv) {
    auto valueOptions = LinkValueOptions();
    valueOptions.push_back("--raw");
    Args args(argv, valueOptions);
    UnattendedOptions options;
    std::string problem;
    // Without --port, or with a bad --retries, ReadLinkOptions's problem is shown before the
    // usage. Other argument errors show the usage alone.
    if (!args.Problem(LinkFlags()).empty() || !args.Positional().empty() ||
        !ReadLinkOptions(args, options, problem)) {
        return Usage(problem.empty() ? kUsage : problem + "\n       zr5920 " + kUsage);
    }
    std::string raw;
    const bool wantRaw = args.Value("--raw", raw);
    // The --raw path is checked before the radio is read, so a bad name fails without any exchange
    // with the radio.
    if (wantRaw) {
        if (const auto problem = OutputsProblem({raw}); !problem.empty()) return Fail(problem);
    }
    EmbeddedArea area;
    if (!RunUnattendedEmbedded(area, options, std::cerr).Ok) return ExitFailed;
    // The area holds the programming password: the dump is for its owner's eyes only.
    if (wantRaw) {
        // The raw area is written atomically, as read and before it is decoded, with owner-only
        // access.
        if (const auto written =
                WriteFileAtomically(Utf8Path(raw), area.bytes, FileAccess::OwnerOnly);
            !written) {
            return Fail(FileErrorText(raw, written.Fault));
        }
    }
    // The decoded fields are printed only after any raw dump has been saved. A failed dump prints
    // nothing.
    Print(DecodeEmbeddedArea(area));
    return ExitOk;
}

Registration reg({"embedded", kUsage,
                  "Show the embedded information of the radio on PORT; --raw also saves the "
                  "256 bytes as read.",
                  RunEmbedded});

}  // namespace
}  // namespace zr::cli
