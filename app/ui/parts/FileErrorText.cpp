#include "app/ui/parts/FileErrorText.h"

namespace zr {
namespace {

// Language keys of the reasons, in the order of FileFault from Missing on.
constexpr int FirstFileFaultKey = 8200;

}  // namespace

std::string FileErrorMessage(const AppContext& app, FileFault reason, const std::string& path) {
    if (reason == FileFault::None) return FileErrorMessage(app, std::string(), path);
    const int key =
        FirstFileFaultKey + static_cast<int>(reason) - static_cast<int>(FileFault::Missing);
    return FileErrorMessage(app, app.Text(key), path);
}

std::string FileErrorMessage(const AppContext& app, const std::string& reason,
                             const std::string& path) {
    std::string message = app.BuiltInText(BuiltIn::FileError);
    if (!reason.empty()) message += "\n" + reason;
    return message + "\n" + path;
}

}  // namespace zr
