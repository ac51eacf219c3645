// zr5920 export-epm: the production export file, as the export dialog's Export button writes
// it with the given boxes ticked (the channels always are).
#include <QCoreApplication>
#include <memory>

#include "app/core/export/ExportFile.h"
#include "app/startup/LanguageTexts.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"
#include "cli/ResourceFolder.h"
#include "common/platform/UserFolders.h"

namespace zr::cli {
namespace {

const char* kUsage = "export-epm IN.dat OUT.EPM [--functions] [--dtmf] [--fivetone] [--contacts]";

int RunExportEpm(const std::vector<std::string>& argv) {
    Args args(argv, {});
    if (!args.Problem({"--functions", "--dtmf", "--fivetone", "--contacts"}).empty() ||
        args.Positional().size() != 2) {
        return Usage(kUsage);
    }
    if (const auto problem = OutputsProblem({args.Positional()[1]}, {args.Positional()[0]});
        !problem.empty()) {
        return Fail(problem);
    }
    // The signal and power columns are language texts; a file without them is no use to
    // production, so none is written when they cannot be found.
    const std::filesystem::path programFolder = ProgramFolder();
    const auto resources = FindResourceFolder(programFolder);
    if (!resources) return Fail(MissingResourcesMessage(programFolder));

    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;

    ExportChoice choice;
    choice.Functions = args.Has("--functions");
    choice.Dtmf = args.Has("--dtmf");
    choice.FiveTone = args.Has("--fivetone");
    choice.ContactBook = args.Has("--contacts");

    // English texts for the signal and power columns, from the programming application's
    // English language file.
    ProgramSettings settings;
    settings.ProgramFolder = *resources;
    settings.LanguageIndex = EnglishLanguage;
    settings.LanguageFile = std::string(EnglishLanguageFile);
    const LanguageTexts language(settings);

    auto state = std::make_unique<ExportState>();
    state->Texts = language.Lookup();
    RadioImage image;
    const ExportOutcome outcome =
        RunExport(ws, image, *state, choice, Utf8Path(args.Positional()[1]));
    // Like the dialog, a failing encoder still leaves the file with what was encoded.
    if (!outcome.EncoderFailure.empty()) Fail(outcome.EncoderFailure);
    if (!outcome.FileError.empty()) Fail(args.Positional()[1] + ": " + outcome.FileError);
    return outcome.EncoderFailure.empty() && outcome.FileError.empty() ? ExitOk : ExitFailed;
}

Registration reg({"export-epm", kUsage,
                  "Write the production export file (channels always; the flags add function "
                  "settings, DTMF, 5Tone and contact book). An encoder failure exits 1 but still "
                  "writes the file, as the export dialog does.",
                  RunExportEpm});

}  // namespace
}  // namespace zr::cli
