// What a dialog's text box takes. The windows apply it to the text itself, whatever way the
// text arrives (typed, with or without Alt/AltGr, pasted, dropped, composed by an input
// method), and the command line applies it to the same values given as arguments, so a
// value neither could enter never reaches a record.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

struct TextBoxRule {
    // Characters the box holds at most; 0 for no limit.
    std::size_t MaxLength = 0;
    // The character the box holds for an offered one (a small letter may become a capital),
    // or 0 when the box refuses it. Every box's characters are ASCII.
    std::function<char(char32_t)> Character;
};

// The text the box holds when `offered` arrives as a whole, or nothing when the rule refuses
// it: one refused character refuses the whole text, so a paste never arrives half.
inline std::optional<std::string> AcceptedText(const TextBoxRule& rule, std::u32string_view offered) {
    if (rule.MaxLength > 0 && offered.size() > rule.MaxLength) return std::nullopt;
    std::string held;
    held.reserve(offered.size());
    for (char32_t c : offered) {
        const char kept = rule.Character ? rule.Character(c) : 0;
        if (kept == 0) return std::nullopt;
        held.push_back(kept);
    }
    return held;
}

inline std::optional<std::string> AcceptedText(const TextBoxRule& rule, std::string_view offered) {
    std::u32string wide;
    for (char c : offered) wide.push_back(static_cast<unsigned char>(c));
    return AcceptedText(rule, wide);
}

// A box taking the ASCII characters of `allowed`, a small letter counting as its capital when
// `upperCase`.
inline TextBoxRule CharacterSetRule(std::string allowed, std::size_t maxLength, bool upperCase) {
    return {maxLength, [allowed = std::move(allowed), upperCase](char32_t c) -> char {
                if (c >= 128) return 0;
                if (upperCase && c >= U'a' && c <= U'z') c -= U'a' - U'A';
                return allowed.find(static_cast<char>(c)) == std::string::npos ? 0
                                                                               : static_cast<char>(c);
            }};
}

// Common character sets.
inline char DigitCharacter(char32_t c) { return c >= U'0' && c <= U'9' ? static_cast<char>(c) : 0; }
inline char PrintableAsciiCharacter(char32_t c) {
    return c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : 0;
}

}  // namespace zr
