// zr5920 read: the whole radio into a data file, as the program-read command does it.
#include <iostream>

#include "app/core/radio/DataFile.h"
#include "app/link/UnattendedSession.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"
#include "cli/LinkOptions.h"

namespace zr::cli {
namespace {

const std::string kUsage = "read --port PORT OUT.dat [--image OUT.img] [--base BASE.dat] " + LinkUsage();

int RunRead(const std::vector<std::string>& argv) {
    auto valueOptions = LinkValueOptions();
    valueOptions.insert(valueOptions.end(), {"--image", "--base"});
    Args args(argv, valueOptions);
    UnattendedOptions options;
    std::string problem;
    if (!args.Problem(LinkFlags()).empty() || args.Positional().size() != 1 ||
        !ReadLinkOptions(args, options, problem)) {
        return Usage(problem.empty() ? kUsage : problem + "\n       zr5920 " + kUsage);
    }
    const auto& out = args.Positional()[0];
    std::string imagePath, base;
    args.Value("--image", imagePath);
    const bool withBase = args.Value("--base", base);

    std::vector<std::string> outputs = {out};
    if (!imagePath.empty()) outputs.push_back(imagePath);
    // Refused before the radio is read, so a wrong name costs no session.
    if (const auto problem =
            OutputsProblem(outputs, withBase ? std::vector{base} : std::vector<std::string>{});
        !problem.empty()) {
        return Fail(problem);
    }

    Workspace ws;
    if (withBase) {
        if (!OpenWithChecks(ws, base)) return ExitFailed;
    } else {
        ws = NewWorkspace(0);
    }
    RadioImage image;
    if (!RunUnattendedRead(ws, image, options, std::cerr).Ok) return ExitFailed;

    // Each output through the one crash-safe write; a failure removes what this run wrote.
    if (!imagePath.empty()) {
        if (const auto written = WriteImageFile(imagePath, image); !written) {
            return Fail(FileErrorText(imagePath, written.Fault));
        }
    }
    FileFault reason = FileFault::None;
    if (SaveDataFile(ws, Utf8Path(out), &reason) != DataFileError::None) {
        if (!imagePath.empty()) RemoveOutputs({imagePath});
        return Fail(FileErrorText(out, reason));
    }
    return ExitOk;
}

Registration reg({"read", kUsage,
                  "Read the radio on PORT (COMn or a device path) into OUT.dat, decoded onto "
                  "BASE.dat or a new data set; --image also saves the raw image.",
                  RunRead});

}  // namespace
}  // namespace zr::cli
