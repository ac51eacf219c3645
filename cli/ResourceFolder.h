// Where zr5920 finds the programming application's resources (the language files): beside
// zr5920 itself, then in the folder the installation puts them in (the program's
// <libdir>/zr5920, reached from <bindir>), then in the build folder of the application.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zr::cli {

// The folders looked at, in order, for a program in `programFolder`.
std::vector<std::filesystem::path> ResourceFolderCandidates(
    const std::filesystem::path& programFolder);

// The first candidate holding the English language file; none when no candidate has it.
std::optional<std::filesystem::path> FindResourceFolder(
    const std::filesystem::path& programFolder);

// What to tell the user when none was found.
std::string MissingResourcesMessage(const std::filesystem::path& programFolder);

}  // namespace zr::cli
