// zr5920 decode: a 12960-byte image read back into a data file, the way a read from the radio
// rebuilds the working set.
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

// BASE supplies the data set that the image is decoded onto. Without it a new data set is used.
const char* kUsage = "decode IN.img OUT.dat [--band N] [--base BASE.dat]";

int RunDecode(const std::vector<std::string>& argv) {
    Args args(argv, {"--band", "--base"});
    if (!args.Problem({}).empty() || args.Positional().size() != 2) return Usage(kUsage);
    int band = 0, exitCode = 0;
    bool bandGiven = false;
    if (!BandOption(args, band, bandGiven, kUsage, exitCode)) return exitCode;

    std::string base;
    const bool withBase = args.Value("--base", base);
    std::vector<std::string> inputs = {args.Positional()[0]};
    if (withBase) inputs.push_back(base);
    // The output is checked against the image and against the base before anything is read, so the
    // save can overwrite neither input.
    if (const auto problem = OutputsProblem({args.Positional()[1]}, inputs); !problem.empty()) {
        return Fail(problem);
    }

    RadioImage image;
    std::string error;
    if (!ReadImageFile(args.Positional()[0], image, error)) return Fail(error);

    // The new workspace takes the given band, else band 0. A base opened into it afterwards brings
    // its own data set and band.
    Workspace ws = NewWorkspace(bandGiven ? band : 0);
    if (withBase && !OpenWithChecks(ws, base)) return ExitFailed;
    // The radio band is the --band value when given. Otherwise it is the band the workspace holds
    // now, for example the base's. The image is decoded only after the band is set.
    AdoptRadioBand(ws, bandGiven ? band : ws.Band.Index);
    DecodeAll(image, ws.Working);
    FileFault reason = FileFault::None;
    // A save failure names the output path along with the reason that SaveDataFile reported.
    if (SaveDataFile(ws, Utf8Path(args.Positional()[1]), &reason) != DataFileError::None) {
        return Fail(FileErrorText(args.Positional()[1], reason));
    }
    return ExitOk;
}

Registration reg({"decode", kUsage,
                  "Decode a 12960-byte memory image onto BASE (or a new data set) and save it; "
                  "N is the radio's band (default: the base's).",
                  RunDecode});

}  // namespace
}  // namespace zr::cli
