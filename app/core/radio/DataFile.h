// Data files (".dat"): one whole record set, 45962 bytes, no header and no checksum; and the
// snapshot that tells whether the working set changed since it was last opened or saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/core/base/WholeFile.h"
#include "app/core/radio/Workspace.h"

namespace zr {

inline constexpr std::size_t DataFileSize = 45962;

enum class DataFileError {
    None,
    FileDataError,  // "File Data Error!": wrong length
    ModelError,     // "Model Error!"
    VersionError,   // "Version Error!"
    FileError,      // "file error." (shown from the two-language table)
};

// The system's English wording of an error, for callers without the language tables.
std::string DataFileErrorText(DataFileError error);

std::vector<std::uint8_t> SerializeDataSet(const RadioDataSet& set);
// False when `bytes` is not a whole data file; `set` is then left untouched.
bool ParseDataSet(std::span<const std::uint8_t> bytes, RadioDataSet& set);

void TakeSnapshot(Workspace& ws);
void RestoreSnapshot(Workspace& ws);
bool IsModified(const Workspace& ws);

// Writes through the crash-safe write, so a failed save never leaves a half-written file in
// place of a good one. On FileError `reason` (when given) tells why.
DataFileError SaveDataFile(Workspace& ws, const std::filesystem::path& path,
                           FileFault* reason = nullptr);
// On any error the working set and the saved copy are left as they were. Never reads more
// than a data file can hold, and refuses anything but a regular file at once.
DataFileError OpenDataFile(Workspace& ws, const std::filesystem::path& path,
                           FileFault* reason = nullptr);
void LoadInitFile(Workspace& ws, const std::filesystem::path& path, bool generic);

}  // namespace zr
