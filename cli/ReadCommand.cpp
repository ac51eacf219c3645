// zr5920 read: the whole radio into a data file, as the program-read command does it.
#include <QFile>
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

    Workspace ws;
    if (args.Value("--base", base)) {
        if (!OpenWithChecks(ws, base)) return ExitFailed;
    } else {
        ws = NewWorkspace(0);
    }
    RadioImage image;
    if (!RunUnattendedRead(ws, image, options, std::cerr).Ok) return ExitFailed;

    // The image goes to a side file first, so that a failed save leaves neither output.
    const auto imagePart = imagePath + ".part";
    if (!imagePath.empty() && !WriteImageFile(imagePart, image)) {
        return Fail("cannot write " + imagePath);
    }
    if (SaveDataFile(ws, out) != DataFileError::None) {
        if (!imagePath.empty()) QFile::remove(QString::fromStdString(imagePart));
        return Fail(DataFileErrorText(DataFileError::FileError) + " " + out);
    }
    if (!imagePath.empty()) {
        QFile::remove(QString::fromStdString(imagePath));
        if (!QFile::rename(QString::fromStdString(imagePart), QString::fromStdString(imagePath))) {
            return Fail("cannot write " + imagePath);
        }
    }
    return ExitOk;
}

Registration reg({"read", kUsage,
                  "Read the radio on PORT (COMn or a device path) into OUT.dat, decoded onto "
                  "BASE.dat or a new data set; --image also saves the raw image.",
                  RunRead});

}  // namespace
}  // namespace zr::cli
