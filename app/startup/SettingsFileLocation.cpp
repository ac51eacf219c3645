// Settings files beside the program or in the user's folder.
#include "app/startup/SettingsFileLocation.h"

#include <QFile>
#include <random>
#include <string>
#include <system_error>

namespace zr {

namespace fs = std::filesystem;

namespace {

bool HasAnyWriteBit(const fs::path& path) {
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error) return false;
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & write) != fs::perms::none;
}

// Creating (and removing) a file of our own is the only sure test of a folder on every system.
bool CanCreateIn(const fs::path& folder) {
    std::random_device seed;
    const fs::path probe = folder / (".zr-probe-" + std::to_string(seed() % 1000000));
    // QFile takes the name as UTF-16 on Windows, so a folder with any name is probed.
    QFile file(QString::fromStdU16String(probe.u16string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    file.close();
    file.remove();
    return true;
}

}  // namespace

bool CanWriteSettingsFile(const fs::path& file) {
    std::error_code error;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(folder, error) || !HasAnyWriteBit(folder)) return false;
    if (fs::exists(file, error) && !HasAnyWriteBit(file)) return false;
    return CanCreateIn(folder);
}

fs::path SettingsFileToUse(const fs::path& programFile, const fs::path& userFile) {
    if (userFile.empty()) return programFile;
    std::error_code error;
    if (fs::exists(userFile, error)) return userFile;
    if (CanWriteSettingsFile(programFile)) return programFile;
    fs::create_directories(userFile.parent_path(), error);
    if (fs::is_regular_file(programFile, error)) {
        fs::copy_file(programFile, userFile, fs::copy_options::skip_existing, error);
        // The delivered file may be read-only; the copy is the user's to change.
        fs::permissions(userFile, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, error);
    }
    return userFile;
}

}  // namespace zr
