// Which copy of a settings file to use. The delivered files lie beside the program and give
// the starting values; when the program folder cannot be written (installed under a system
// prefix, or made read-only), changes go to a copy in the user's own folder, which from then
// on is the one read and written, so a chosen port or view setting is never silently lost.
#pragma once

#include <filesystem>

namespace zr {

// False when the file (or, while it is missing, its folder) carries no write permission at
// all, or when a file cannot actually be created in its folder. The permission bits are
// looked at first so that a file the user made read-only stays so even for the superuser.
bool CanWriteSettingsFile(const std::filesystem::path& file);

// The user's copy once it exists; otherwise the program's file while it can be written;
// otherwise the user's copy, made from the program's file first (when there is one) so
// that the keys the program's file holds carry over. An empty `userFile` means there is no
// per-user place, and the program's file is used.
std::filesystem::path SettingsFileToUse(const std::filesystem::path& programFile,
                                        const std::filesystem::path& userFile);

}  // namespace zr
