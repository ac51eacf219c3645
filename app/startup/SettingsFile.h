// Whole-file reads and crash-safe whole-file writes for the small settings files: a write
// goes to a temporary file in the same folder that is then renamed over the target, so an
// interrupted write leaves either the old file or the new one, never half of either.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// False when the folder is missing or not writable; the target is then left as it was.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zr
