// zr5920 new: the data set that New creates, saved as a data file.
#include "app/core/radio/DataFile.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

// Help lists this form, and the same text follows a usage error.
const char* kUsage = "new OUT.dat [--band N]";

int RunNew(const std::vector<std::string>& argv) {
    Args args(argv, {"--band"});
    // Any unknown option, any flag at all, or anything but exactly one output path is a usage
    // error; new accepts no flags.
    if (auto problem = args.Problem({}); !problem.empty() || args.Positional().size() != 1) {
        return Usage(kUsage);
    }
    int band = 0, exitCode = 0;
    bool given = false;
    // On false, exitCode already holds the status BandOption chose, and it is returned as is;
    // without --band the band stays 0.
    if (!BandOption(args, band, given, kUsage, exitCode)) return exitCode;
    auto ws = NewWorkspace(band);
    FileFault reason = FileFault::None;
    // The save reports its fault through `reason`, which becomes the message naming the output
    // path.
    if (SaveDataFile(ws, Utf8Path(args.Positional()[0]), &reason) != DataFileError::None) {
        return Fail(FileErrorText(args.Positional()[0], reason));
    }
    return ExitOk;
}

Registration reg({"new", kUsage, "Create the data set of a new file for band N (0..2, default 0).",
                  RunNew});

}  // namespace
}  // namespace zr::cli
