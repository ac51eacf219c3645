// Per-user folders through Qt's standard paths.
#include "common/platform/UserFolders.h"

#include <QCoreApplication>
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

std::filesystem::path ProgramFolder() {
    // Qt names folders with '/'; the system's own separator keeps messages in one form.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String())
        .make_preferred();
}

std::filesystem::path PathFromEnvironment(const char* name) {
    // Qt reads the wide environment on Windows and decodes the local 8-bit text elsewhere.
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty()) return {};
#ifdef Q_OS_WIN
    return value.toStdU16String();
#else
    // The bytes are the name on POSIX systems, whatever they decode to.
    return qgetenv(name).toStdString();
#endif
}

}  // namespace zr
