// Texts of the current language: the language file (program folder + `LanguageFile`) looked
// up by key in its sections "OTHER" (captions, labels, list items, messages), "MSG" and
// "OPTION", plus the built-in texts. A missing file, section or key gives "" and no message.
// The file is read at every lookup, so a change of language (SelectLanguage) or of the file
// shows at once; the files are small and lookups happen only while windows are labelled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/core/base/TextLookup.h"
#include "app/startup/BuiltInTexts.h"
#include "app/startup/ProgramSettings.h"

namespace zr {

inline constexpr std::string_view OtherSection = "OTHER";
inline constexpr std::string_view MsgSection = "MSG";
inline constexpr std::string_view OptionSection = "OPTION";

inline constexpr int FontNameKey = 20;
inline constexpr int FontSizeKey = 21;
inline constexpr int OkButtonKey = 101;
inline constexpr int CancelButtonKey = 102;

class LanguageTexts {
  public:
    // Follows the settings it is given, so the language dialog's change applies to every
    // later lookup.
    explicit LanguageTexts(const ProgramSettings& settings) : settings_(settings) {}

    // Section "OTHER" by decimal key; keys from 10001 up are the built-in ones.
    std::string LangText(int key) const;

    // Any section; keys are text because "MSG" has non-decimal ones ("900C").
    std::string SectionText(std::string_view section, std::string_view key) const;
    std::string MsgText(std::string_view key) const { return SectionText(MsgSection, key); }
    std::string OptionText(int key) const {
        return SectionText(OptionSection, std::to_string(key));
    }

    std::string_view BuiltInText(BuiltIn which) const;

    std::string FontName() const { return LangText(FontNameKey); }
    // Empty when the text is not a whole number: the window keeps its size then.
    std::optional<int> FontSize() const;

    // For code that takes a plain key-to-text function (app/core).
    TextLookup Lookup() const {
        return [this](int key) { return LangText(key); };
    }

  private:
    const ProgramSettings& settings_;
};

}  // namespace zr
