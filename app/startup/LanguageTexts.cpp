// Language-file lookups (see LanguageTexts.h).
#include "app/startup/LanguageTexts.h"

#include <charconv>

#include "app/startup/ProfileFile.h"

namespace zr {

std::string LanguageTexts::LangText(int key) const {
    // Keys from FirstBuiltInKey up never reach the language file: 10221 gives the roger-beep text,
    // and any other such key gives an empty string.
    if (key >= FirstBuiltInKey) return std::string(BuiltInKeyText(key, settings_.LanguageIndex));
    return SectionText(OtherSection, std::to_string(key));
}

std::string LanguageTexts::SectionText(std::string_view section, std::string_view key) const {
    // The profile read keeps blanks that stood inside enclosing quotes; a text never does.
    auto text = ProfileFile(settings_.LanguageFilePath()).ReadString(section, key);
    // Only spaces are trimmed, from both ends; a text of nothing but spaces gives an empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view LanguageTexts::BuiltInText(BuiltIn which) const {
    return zr::BuiltInText(which, settings_.LanguageIndex);
}

std::optional<int> LanguageTexts::FontSize() const {
    const auto text = LangText(FontSizeKey);
    int size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be the number: "12" gives 12, while "12pt" or an empty text gives no
    // size.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return size;
}

}  // namespace zr
