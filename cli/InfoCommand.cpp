// zr5920 info: a readable summary of a data file, with the texts the channel grid shows.
#include <iostream>

#include "app/core/radio/Band.h"
#include "app/core/channels/Conversions.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

const char* kUsage = "info IN.dat";

// The grid's row labels: the special channel is "TRF" there.
std::string RowLabel(int number) {
    switch (number) {
        case Vfo1Number: return "VFO1";
        case Vfo2Number: return "VFO2";
        case SpecialChannelNumber: return "TRF";
        default: return std::to_string(number);
    }
}

int RunInfo(const std::vector<std::string>& argv) {
    Args args(argv, {});
    if (!args.Problem({}).empty() || args.Positional().size() != 1) return Usage(kUsage);
    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    const auto& data = ws.Working.Data;
    std::cout << "Band: " << BandListText(ws.Band.Index) << " (" << ws.Band.Index << ") "
              << ws.Band.Text << '\n';
    std::cout << "Channels: " << data.ChannelCount << '\n';
    for (int i = 0; i < data.ChannelCount && i < ChannelSlotCount; ++i) {
        const auto& ch = ws.Working.Channels[i];
        // The grid has no row for any other number, so it shows no such channel.
        if (ch.Valid != 1 || ch.Number < 1 || ch.Number > SpecialChannelNumber) continue;
        std::cout << RowLabel(ch.Number);
        std::cout << '\t' << DigitsToMHz(ch.RxFreq.Raw()) << '\t' << TxFrequencyText(ch) << '\t'
                  << ch.Name.Trimmed() << '\n';
    }
    return ExitOk;
}

Registration reg({"info", kUsage, "Show band, channel count and every used channel of a data file.",
                  RunInfo});

}  // namespace
}  // namespace zr::cli
