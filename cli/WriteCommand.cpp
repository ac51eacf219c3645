// zr5920 write: a data file into the radio, as the program-write command does it.
#include <iostream>

#include "app/link/UnattendedSession.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"
#include "cli/LinkOptions.h"

namespace zr::cli {
namespace {

const std::string kUsage = "write --port PORT IN.dat [--verify] " + LinkUsage();

int RunWrite(const std::vector<std::string>& argv) {
    // Only the shared link value options are accepted; --verify is the one flag added to the
    // shared flags.
    Args args(argv, LinkValueOptions());
    auto flags = LinkFlags();
    flags.push_back("--verify");
    UnattendedOptions options;
    std::string problem;
    if (!args.Problem(flags).empty() || args.Positional().size() != 1 ||
        !ReadLinkOptions(args, options, problem)) {
        // When ReadLinkOptions explains the failure, its text comes first and the usage line
        // follows; otherwise the usage alone is shown.
        return Usage(problem.empty() ? kUsage : problem + "\n       zr5920 " + kUsage);
    }
    options.Verify = args.Has("--verify");
    Workspace ws;
    // A data file that fails its checks stops the command before the port is used.
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    if (!RunUnattendedWrite(ws, options, std::cerr).Ok) return ExitFailed;
    // Reached only after a successful session, so with --verify this confirms the read-back found
    // no difference.
    if (options.Verify) std::cerr << "Every block written reads back the same.\n";
    return ExitOk;
}

Registration reg({"write", kUsage,
                  "Write IN.dat into the radio on PORT (COMn or a device path); --verify reads "
                  "every written block back and fails on any difference.",
                  RunWrite});

}  // namespace
}  // namespace zr::cli
