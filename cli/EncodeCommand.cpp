// zr5920 encode: a data file turned into the 12960-byte image a write would send.
#include "app/core/radio/ImageCodec.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

const char* kUsage = "encode IN.dat OUT.img";

int RunEncode(const std::vector<std::string>& argv) {
    Args args(argv, {});
    if (!args.Problem({}).empty() || args.Positional().size() != 2) return Usage(kUsage);
    const auto& in = args.Positional()[0];
    // The output is refused if it names the input or a folder, before anything is opened.
    if (const auto problem = OutputsProblem({args.Positional()[1]}, {in}); !problem.empty()) {
        return Fail(problem);
    }
    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    RadioImage image;
    // The image is cleared before encoding, so every byte starts from ClearImage's state.
    ClearImage(image, nullptr);
    ws.EncodeOk = true;
    auto result = EncodeAll(ws.Working, image, nullptr);
    // The workspace records the encoder's outcome.
    ws.EncodeOk = result.Ok;
    if (!result.Ok) return Fail(result.FailureText);
    // The image file is created only after every encoder has succeeded, so a failed encoding
    // writes nothing.
    if (const auto written = WriteImageFile(args.Positional()[1], image); !written) {
        return Fail(FileErrorText(args.Positional()[1], written.Fault));
    }
    return ExitOk;
}

Registration reg({"encode", kUsage, "Encode a data file into the radio's 12960-byte memory image.",
                  RunEncode});

}  // namespace
}  // namespace zr::cli
