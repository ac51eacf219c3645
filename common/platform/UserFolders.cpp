// Per-user folders through Qt's standard paths.
#include "common/platform/UserFolders.h"

#include <QStandardPaths>

namespace zr {

namespace {
std::filesystem::path Below(QStandardPaths::StandardLocation location) {
    const QString base = QStandardPaths::writableLocation(location);
    return std::filesystem::path(base.toStdU16String()) / "zr5920";
}
}  // namespace

std::filesystem::path UserConfigFolder() { return Below(QStandardPaths::GenericConfigLocation); }

std::filesystem::path UserDataFolder() { return Below(QStandardPaths::GenericDataLocation); }

}  // namespace zr
