// The user's own folders, in the platform's conventions (XDG folders on Linux, the profile's
// AppData on Windows). Every per-user file of the programs lies below one of these two.
#pragma once

#include <filesystem>

namespace zr {

// Settings: the port map, the user's copies of the settings files, the dealer tool's file.
std::filesystem::path UserConfigFolder();

// Data the programs keep for the user: the read backups.
std::filesystem::path UserDataFolder();

}  // namespace zr
