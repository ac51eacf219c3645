// Reading the edition marker (see CountryData.h).
#include "app/startup/CountryData.h"

#include "app/core/base/FixedText.h"
#include "app/startup/SettingsFile.h"

namespace zr {

std::string ParseEditionString(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);

    std::string_view item;
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
        item = text.substr(0, text.find_first_of("\"\r\n"));
    } else {
        item = text.substr(0, text.find_first_of(",\r\n"));
    }
    return TrimFixedText(item);
}

std::string ReadEditionString(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    // Reading past the end of an empty file is a failed read, not an empty marker.
    if (!text || text->empty()) return std::string(DefaultEdition);
    return ParseEditionString(*text);
}

}  // namespace zr
