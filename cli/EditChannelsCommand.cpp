// zr5920 edit-channels: the bulk edit of the channel grid's Edit > Edit selected channels
// from the command line. The same core judges every channel; the report goes to standard
// error, and nothing is written when a channel refused, unless --skip-bad.
#include <iostream>
#include <string>

#include "app/core/channels/ChannelBulkEdit.h"
#include "app/core/channels/ChannelBulkFields.h"
#include "app/core/channels/ChannelBulkReport.h"
#include "app/core/radio/DataFile.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

// Both options take values, and --set may repeat. --skip-bad is the only flag.
const char* kUsage =
    "edit-channels IN.dat OUT.dat --channels LIST --set FIELD=VALUE [--set ...] [--skip-bad]";

// The field lines come from BulkFieldsHelp, so the help lists the field names and values that
// AddBulkSetting is given. The text is built once, when the registration below is created.
std::string Summary() {
    std::string text =
        "Write the same settings into many channels, checked as the channel dialog checks "
        "them. LIST is like 1-20,35,VFO1,VFO2,TRF; empty channels are skipped. A channel "
        "that cannot take a value is left as it was and named on standard error; then "
        "nothing is written (exit 1) unless --skip-bad. Fields:";
    for (const BulkFieldHelp& field : BulkFieldsHelp()) {
        text.append("\n        ").append(field.Name).append(": ").append(field.Values);
    }
    return text;
}

// Every argument check runs before the input is opened: the channel list, each --set, their clash
// and the output's name. Only then is the plan made, reported and applied.
int RunEditChannels(const std::vector<std::string>& argv) {
    Args args(argv, {"--channels", "--set"});
    if (const std::string problem = args.Problem({"--skip-bad"}); !problem.empty()) {
        return Usage(std::string(kUsage) + "\n" + problem);
    }
    if (args.Positional().size() != 2) return Usage(kUsage);
    const std::string& in = args.Positional()[0];
    const std::string& out = args.Positional()[1];

    std::string list;
    if (!args.Value("--channels", list))
        return Usage(std::string(kUsage) + "\n--channels is missing");
    // A list that ParseChannelNumbers cannot read gives no value. That is a usage error, not a run
    // failure.
    const auto numbers = ParseChannelNumbers(list);
    if (!numbers)
        return Usage(std::string(kUsage) + "\n--channels: \"" + list + "\" is no channel list");
    ChannelBulkEdit edit;
    // Each --set is added in the order given, and the first one AddBulkSetting rejects stops the
    // run with its problem.
    for (const std::string& setting : args.Values("--set")) {
        if (const std::string problem = AddBulkSetting(edit, setting); !problem.empty()) {
            return Usage(std::string(kUsage) + "\n--set " + problem);
        }
    }
    if (edit.Empty()) return Usage(std::string(kUsage) + "\nno --set FIELD=VALUE given");
    // Settings that are each valid may still clash with one another, so this is checked once all
    // of them are in.
    if (const std::string clash = BulkEditClash(edit); !clash.empty()) {
        return Usage(std::string(kUsage) + "\n" + clash);
    }
    // Writing over the input would lose the only copy should the edit be wrong.
    if (SameFile(Utf8Path(in), Utf8Path(out))) {
        return Usage(std::string(kUsage) + "\nOUT.dat must not name IN.dat");
    }
    // Other output problems, such as OUT.dat naming a folder, are run failures rather than usage
    // errors.
    if (const std::string problem = OutputsProblem({out}); !problem.empty()) return Fail(problem);

    Workspace ws;
    if (!OpenWithChecks(ws, in)) return ExitFailed;
    // The plan judges every listed channel without changing the working set. Its report goes out
    // whether or not anything is written.
    const BulkEditPlan plan = PlanBulkEdit(ws.Working, *numbers, edit);
    std::cerr << EnglishBulkReport(plan);
    if (plan.Count(BulkOutcome::Refused) > 0 && !args.Has("--skip-bad")) {
        return Fail("Nothing written: channels were refused (--skip-bad edits the others).");
    }
    // With --skip-bad, the refused channels stay as they were and the others take the new values.
    ApplyBulkEdit(ws.Working, plan);
    FileFault reason = FileFault::None;
    if (SaveDataFile(ws, Utf8Path(out), &reason) != DataFileError::None) {
        return Fail(FileErrorText(out, reason));
    }
    return ExitOk;
}

Registration reg({"edit-channels", kUsage, Summary(), RunEditChannels});

}  // namespace
}  // namespace zr::cli
