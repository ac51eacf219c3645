// zr5920 print: the channel list of a data file as the PDF that ZR_R5920's "Export channel
// list as PDF..." writes, with the texts of its English or Chinese language file.
#include <QCoreApplication>
#include <QDate>

#include "app/core/channels/ChannelListTable.h"
#include "app/print/ChannelListPages.h"
#include "app/startup/LanguageTexts.h"
#include "cli/Command.h"
#include "common/platform/UserFolders.h"
#include "cli/FileCommands.h"
#include "cli/ResourceFolder.h"

namespace zr::cli {
namespace {

const char* kUsage = "print IN.dat OUT.pdf [--chinese]";

int RunPrint(const std::vector<std::string>& argv) {
    Args args(argv, {});
    if (!args.Problem({"--chinese"}).empty() || args.Positional().size() != 2) return Usage(kUsage);
    const std::string& in = args.Positional()[0];
    const std::string& out = args.Positional()[1];
    // Writing the PDF over the data file would lose the data.
    if (const auto problem = OutputsProblem({out}, {in}); !problem.empty()) return Fail(problem);

    const std::filesystem::path programFolder = ProgramFolder();
    const auto resources = FindResourceFolder(programFolder);
    if (!resources) return Fail(MissingResourcesMessage(programFolder));
    Workspace ws;
    if (!OpenWithChecks(ws, in)) return ExitFailed;

    const bool chinese = args.Has("--chinese");
    ProgramSettings settings;
    settings.ProgramFolder = *resources;
    settings.LanguageIndex = chinese ? ChineseLanguage : EnglishLanguage;
    settings.LanguageFile = std::string(chinese ? ChineseLanguageFile : EnglishLanguageFile);
    const LanguageTexts language(settings);

    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const QByteArray pdf = ChannelListPdf(MakeChannelListTable(ws, language.Lookup(), today),
                                          chinese ? TextCodePage::Chinese : TextCodePage::Western);
    const auto written = WriteFileAtomically(
        Utf8Path(out), std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                 static_cast<std::size_t>(pdf.size())));
    return written ? ExitOk : Fail(FileErrorText(out, written.Fault));
}

Registration reg({"print", kUsage,
                  "Write the channel list (every used channel with its frequencies, tones, "
                  "power, bandwidth, scan and signalling) as a PDF; --chinese for the Chinese "
                  "texts.",
                  RunPrint, true});

}  // namespace
}  // namespace zr::cli
