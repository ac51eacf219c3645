// CountryData.ini: an optional one-line file beside the program whose first item names the
// edition. Only "Soft_English" means anything (English whatever the system language, and no
// language menu); every other content, and no file at all, is the default edition.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zr {

inline constexpr std::string_view EnglishEdition = "Soft_English";
inline constexpr std::string_view DefaultEdition = "Soft_China";

// The first item of the text, read as a line-input field: leading blanks skipped, the text
// up to the first comma or line end, or the text between enclosing double quotes; then
// trailing blanks and everything from the first NUL removed.
std::string ParseEditionString(std::string_view text);

// DefaultEdition when the file is missing, unreadable or empty.
std::string ReadEditionString(const std::filesystem::path& file);

}  // namespace zr
