#include "app/ui/parts/FileErrorText.h"

namespace zr {
namespace {

// Language keys of the reasons, in the order of FileFault from Missing on.
constexpr int FirstFileFaultKey = 8200;

}  // namespace

std::string FileErrorMessage(const AppContext& app, FileFault reason) {
    std::string message = app.BuiltInText(BuiltIn::FileError);
    if (reason == FileFault::None) return message;
    const int key =
        FirstFileFaultKey + static_cast<int>(reason) - static_cast<int>(FileFault::Missing);
    return message + "\n" + app.Text(key);
}

}  // namespace zr
