// Language-file lookups (see LanguageTexts.h).
#include "app/startup/LanguageTexts.h"

#include <charconv>

#include "app/startup/ProfileFile.h"

namespace zr {

std::string LanguageTexts::LangText(int key) const {
    if (key >= FirstBuiltInKey) return std::string(BuiltInKeyText(key, settings_.LanguageIndex));
    return SectionText(OtherSection, std::to_string(key));
}

std::string LanguageTexts::SectionText(std::string_view section, std::string_view key) const {
    return ProfileFile(settings_.LanguageFilePath()).ReadString(section, key);
}

std::string_view LanguageTexts::BuiltInText(BuiltIn which) const {
    return zr::BuiltInText(which, settings_.LanguageIndex);
}

std::optional<int> LanguageTexts::FontSize() const {
    const auto text = LangText(FontSizeKey);
    int size = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return size;
}

}  // namespace zr
