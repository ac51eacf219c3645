// The user's own folders, in the platform's conventions (XDG folders on Linux, the profile's
// AppData on Windows), the program's own folder and folders named by the environment: every
// folder the programs learn from the system arrives here as a path, never as a narrow text.
#pragma once

#include <filesystem>

namespace zr {

// Settings: the port map, the user's copies of the settings files, the dealer tool's file.
std::filesystem::path UserConfigFolder();

// Data the programs keep for the user: the read backups.
std::filesystem::path UserDataFolder();

// The folder of the running program, from the system's own (UTF-16 on Windows) text.
std::filesystem::path ProgramFolder();

// The path the environment variable `name` names, read as the system's own text (on
// Windows the wide environment, never the ANSI code page); empty when unset or empty.
std::filesystem::path PathFromEnvironment(const char* name);

}  // namespace zr
