// Data files (".dat"): one whole record set, 45962 bytes, no header and no checksum; and the
// snapshot that tells whether the working set changed since it was last opened or saved.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// Writes through a temporary file in the same folder renamed over the target, so a failed
// save never leaves a half-written file in place of a good one.
DataFileError SaveDataFile(Workspace& ws, const std::string& path);
// On any error the working set and the saved copy are left as they were.
DataFileError OpenDataFile(Workspace& ws, const std::string& path);
void LoadInitFile(Workspace& ws, const std::string& path, bool generic);

// Writes `bytes` to `path` through a temporary file and a rename; false on any error, with
// the old file left as it was. When `path` is a link, the file it points to is replaced.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);

}  // namespace zr
