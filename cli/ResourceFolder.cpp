// The resource folder of the programming application, seen from zr5920.
#include "cli/ResourceFolder.h"

#include <system_error>

#include "app/startup/ProgramSettings.h"

namespace zr::cli {

std::vector<std::filesystem::path> ResourceFolderCandidates(
    const std::filesystem::path& programFolder) {
    // Relative paths from the folder zr5920 is installed or built in; the build system
    // knows both layouts.
    return {programFolder, (programFolder / ZR_INSTALLED_RESOURCES).lexically_normal(),
            (programFolder / ZR_BUILT_RESOURCES).lexically_normal()};
}

std::optional<std::filesystem::path> FindResourceFolder(
    const std::filesystem::path& programFolder) {
    for (const auto& folder : ResourceFolderCandidates(programFolder)) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / EnglishLanguageFile, error)) return folder;
    }
    return std::nullopt;
}

std::string MissingResourcesMessage(const std::filesystem::path& programFolder) {
    std::string message = "Cannot find the language texts (" +
                          std::string(EnglishLanguageFile) + ") in any of:";
    for (const auto& folder : ResourceFolderCandidates(programFolder)) {
        message += "\n  " + folder.string();
    }
    return message + "\nInstall the programming application's resources there.";
}

}  // namespace zr::cli
