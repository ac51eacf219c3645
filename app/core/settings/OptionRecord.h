// General function settings and programmable keys. Data-file layout: 214 bytes.
#pragma once

#include <array>
#include <cstdint>

#include "app/core/base/FixedText.h"

namespace zr {

// Every field is 16-bit even where the image holds one byte. ForEachMember must list the members
// in declaration order, because that order is the data-file layout.
struct OptionRecord {
    std::int16_t KeyBeep = 0;
    std::int16_t FrequencyStep = 0;
    std::int16_t DisplayMode = 0;
    // The image codec never touches this field, but it still takes its place in the data file.
    std::int16_t Spare1 = 0;
    std::int16_t SquelchA = 0;
    std::int16_t SquelchB = 0;
    std::int16_t SpeakerVolume = 0;
    std::int16_t PowerOnPasswordOn = 0;
    // Up to six digits, written to the image NUL-filled.
    FixedText<6> PowerOnPassword;
    std::int16_t ScanMode = 0;
    std::int16_t ScanResumeTime = 0;
    std::int16_t AutoPowerOn = 0;
    std::int16_t MainSubDirection = 0;
    std::int16_t Setting5123 = 0;
    std::int16_t Backlight = 0;
    std::int16_t Tot = 0;
    std::int16_t AutoPowerOff = 0;
    std::int16_t ToneBurst = 0;
    std::int16_t DisplayDirection = 0;
    std::int16_t MicKeyBrightness = 0;
    std::int16_t SpeakerSwitch = 0;
    // Image bytes 12820..12823, in this order.
    std::array<std::int16_t, 4> ShortcutKey{};
    std::int16_t TailElimMode = 0;
    std::int16_t TailElimFreq = 0;
    // KnobMode through SqlKeyFunction are bits 0..5 of image byte 12827, and each is read back as
    // 0 or 1.
    std::int16_t KnobMode = 0;
    std::int16_t TrfEnable = 0;
    std::int16_t PowerOnReset = 0;
    std::int16_t Setting5126 = 0;
    std::int16_t ChannelLock = 0;
    std::int16_t SqlKeyFunction = 0;
    // Six keys for key mode 1, then six for key mode 2, at image bytes 12880..12891.
    std::array<std::int16_t, 12> KeyFunction{};
    // Stored 0-based: the channel list shows value + 1, so 0 means channel 1.
    std::int16_t MemoryChannelA = 0;
    std::int16_t VfoMemoryA = 0;
    std::int16_t MemoryChannelB = 0;
    std::int16_t VfoMemoryB = 0;
    // Holds eight characters, but only the first seven reach the image.
    FixedText<8> PowerOnText;
    std::int16_t VoxOn = 0;
    // Declared Delay before Level, while the image holds level at 12829 before delay at 12830. The
    // codec maps by name, so the record order follows the data file, not the image.
    std::int16_t VoxDelay = 0;
    std::int16_t VoxLevel = 0;
    std::array<std::int16_t, 49> Spare2{};

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.KeyBeep), f(r.FrequencyStep), f(r.DisplayMode), f(r.Spare1), f(r.SquelchA);
        f(r.SquelchB), f(r.SpeakerVolume), f(r.PowerOnPasswordOn), f(r.PowerOnPassword);
        f(r.ScanMode), f(r.ScanResumeTime), f(r.AutoPowerOn), f(r.MainSubDirection);
        f(r.Setting5123), f(r.Backlight), f(r.Tot), f(r.AutoPowerOff), f(r.ToneBurst);
        f(r.DisplayDirection), f(r.MicKeyBrightness), f(r.SpeakerSwitch), f(r.ShortcutKey);
        f(r.TailElimMode), f(r.TailElimFreq), f(r.KnobMode), f(r.TrfEnable);
        f(r.PowerOnReset), f(r.Setting5126), f(r.ChannelLock), f(r.SqlKeyFunction);
        f(r.KeyFunction), f(r.MemoryChannelA), f(r.VfoMemoryA), f(r.MemoryChannelB);
        f(r.VfoMemoryB), f(r.PowerOnText), f(r.VoxOn), f(r.VoxDelay), f(r.VoxLevel);
        f(r.Spare2);
    }
    bool operator==(const OptionRecord&) const = default;
};

}  // namespace zr
