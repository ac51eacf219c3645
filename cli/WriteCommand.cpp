// zr5920 write: a data file into the radio, as the program-write command does it.
#include <iostream>

#include "app/link/UnattendedSession.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

const char* kUsage = "write --port PORT IN.dat [--password P]";

int RunWrite(const std::vector<std::string>& argv) {
    Args args(argv, {"--port", "--password"});
    UnattendedOptions options;
    if (!args.Problem({}).empty() || args.Positional().size() != 1 ||
        !args.Value("--port", options.Port)) {
        return Usage(kUsage);
    }
    std::string password;
    if (args.Value("--password", password)) options.Password = password;
    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    return RunUnattendedWrite(ws, options, std::cerr).Ok ? ExitOk : ExitFailed;
}

Registration reg({"write", kUsage, "Write IN.dat into the radio on PORT (COMn or a device path).",
                  RunWrite});

}  // namespace
}  // namespace zr::cli
