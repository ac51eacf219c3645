// Two-tone signalling: a 24-byte header and 32 tone-pair entries (568 bytes in a data file).
// It never reaches the radio image; only channels' TwoToneCode indexes do.
//
// Header bytes:
//   0,1   first encode tone (0.1 Hz, high first)   2,3   second encode tone (high first)
//   4     encode sequence 0..14                     5,6   divisor of tone 1 (high first)
//   7,8   divisor of tone 2 (high first)            9     value under text 60307 (x10)
//   10    decode response 0..2                      11    side tone
//   12..19 tones A..D (0.1 Hz, LOW byte first)      20..22 timings 5..100   23 index 0..20
#pragma once

#include <array>
#include <cstdint>

#include "app/core/base/FixedText.h"

namespace zr {

namespace two_tone {
inline constexpr int FirstToneHi = 0, SecondToneHi = 2, Sequence = 4, FirstDivisorHi = 5;
inline constexpr int SecondDivisorHi = 7, Setting60307 = 9, DecodeResponse = 10, Sidetone = 11;
inline constexpr int ToneALo = 12, ToneBLo = 14, ToneCLo = 16, ToneDLo = 18;
inline constexpr int Timing60045 = 20, Timing60046 = 21, Timing60047 = 22, Timing60048 = 23;
}  // namespace two_tone

struct TwoToneEntry {
    std::int16_t Vacant = 0;
    std::array<std::uint8_t, 2> Tone1Divisor{};    // high byte first
    std::array<std::uint8_t, 2> Tone2Divisor{};    // high byte first, 0 without tone 2
    std::array<std::uint8_t, 2> Tone1Frequency{};  // 0.1 Hz, high byte first
    std::array<std::uint8_t, 2> Tone2Frequency{};  // 0.1 Hz, high byte first, 0 = none
    FixedText<7> Name;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Vacant), f(r.Tone1Divisor), f(r.Tone2Divisor), f(r.Tone1Frequency);
        f(r.Tone2Frequency), f(r.Name);
    }
    bool operator==(const TwoToneEntry&) const = default;
};

struct TwoToneRecord {
    std::array<std::uint8_t, 24> Header{};
    std::array<TwoToneEntry, 32> Entries{};

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Header), f(r.Entries);
    }
    bool operator==(const TwoToneRecord&) const = default;
};

inline std::uint16_t GetHiLo(const std::array<std::uint8_t, 2>& b) {
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}
inline void SetHiLo(std::array<std::uint8_t, 2>& b, std::uint16_t v) {
    b = {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v & 0xFF)};
}

}  // namespace zr
