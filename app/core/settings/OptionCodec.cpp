// Function settings codec: OptionRecord (and the DTMF send time, which the radio keeps among
// the settings bytes) to and from the image.
#include <array>
#include <string>

#include "app/core/base/CodecBytes.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

//   6528 .. 6534   power-on text, 7 characters, blank-filled
//   6535 .. 6543   (never written; exported with the text's block)
//
//   12800                                                         12830
//   | one byte per setting ........ |1 |2 |3 |4 |5 |
//    1 = 12826 DTMF send time        2 = 12827 flags (bits 0..5; 6, 7 always 0)
//    3 = 12828 VOX on   4 = 12829 VOX level   5 = 12830 VOX delay   (level before delay)
//    12803 belongs to nothing and is never written
//
//   12864 .. 12869 power-on password, digits, NUL-filled
//   12880 .. 12891 programmable keys: key mode 1 P1..P6, key mode 2 P1..P6
//   12896 channel A  12897 VFO/memory A  12898..12902 unused  12903 channel B  12904 VFO/memory B
//   12910 .. 12911 DTMF presence bits (the DTMF codec's)
namespace at {
// Offsets are radio addresses written as decimals: 6528 is 0x1980, the power-on text, and 12800 is
// 0x3200, the function settings.
constexpr std::size_t PowerOnText = 6528;
constexpr int PowerOnTextLength = 7;
// Four shortcut-key bytes, 12820..12823, sit between the leading settings, which end at 12819, and
// the tail settings at 12824.
constexpr std::size_t ShortcutKeys = 12820;
constexpr std::size_t SendTime = 12826;
constexpr std::size_t Flags = 12827;
constexpr std::size_t VoxOn = 12828;
constexpr std::size_t VoxLevel = 12829;
constexpr std::size_t VoxDelay = 12830;
constexpr std::size_t Password = 12864;
constexpr int PasswordLength = 6;
constexpr std::size_t Keys = 12880;
constexpr std::size_t SettingsStart = 12800;
// 12800 + 112 = 12912, so the exported range ends at 12911, beyond the last byte this codec
// writes.
constexpr int SettingsLength = 112;  // up to and including the DTMF presence bits
// The export marks 16 bytes, 6528..6543, although only 7 are written.
constexpr int PowerOnTextBlock = 16;
}  // namespace at

using Member = std::int16_t OptionRecord::*;

// Binds one image byte to one OptionRecord member through a pointer-to-member, so every list is
// written and read by the same generic loop.
struct ByteSetting {
    std::size_t offset;
    Member member;
};

// Settings before the shortcut keys, in image order.
constexpr std::array<ByteSetting, 19> LeadingSettings = {{
    {12800, &OptionRecord::KeyBeep},           {12801, &OptionRecord::FrequencyStep},
    {12802, &OptionRecord::DisplayMode},       {12804, &OptionRecord::SquelchA},
    {12805, &OptionRecord::SquelchB},          {12806, &OptionRecord::SpeakerVolume},
    {12807, &OptionRecord::PowerOnPasswordOn}, {12808, &OptionRecord::ScanMode},
    {12809, &OptionRecord::ScanResumeTime},    {12810, &OptionRecord::AutoPowerOn},
    {12811, &OptionRecord::MainSubDirection},  {12812, &OptionRecord::Setting5123},
    {12813, &OptionRecord::Backlight},         {12814, &OptionRecord::Tot},
    {12815, &OptionRecord::AutoPowerOff},      {12816, &OptionRecord::ToneBurst},
    {12817, &OptionRecord::DisplayDirection},  {12818, &OptionRecord::MicKeyBrightness},
    {12819, &OptionRecord::SpeakerSwitch},
}};

constexpr std::array<ByteSetting, 2> TailSettings = {{
    {12824, &OptionRecord::TailElimMode},
    {12825, &OptionRecord::TailElimFreq},
}};

// Bit i of the flags byte.
constexpr std::array<Member, 6> FlagBits = {
    &OptionRecord::KnobMode,    &OptionRecord::TrfEnable,   &OptionRecord::PowerOnReset,
    &OptionRecord::Setting5126, &OptionRecord::ChannelLock, &OptionRecord::SqlKeyFunction,
};

constexpr std::array<ByteSetting, 4> BandSettings = {{
    {12896, &OptionRecord::MemoryChannelA},
    {12897, &OptionRecord::VfoMemoryA},
    {12903, &OptionRecord::MemoryChannelB},
    {12904, &OptionRecord::VfoMemoryB},
}};

// Writes each listed member in order and gives up at the first value PutByte refuses; bytes
// already written stay in the image.
template <std::size_t N>
bool PutSettings(RadioImage& image, const OptionRecord& r, const std::array<ByteSetting, N>& list) {
    for (const auto& s : list) {
        if (!PutByte(image, s.offset, r.*(s.member))) return false;
    }
    return true;
}

// Copies raw bytes back with no range check; an image byte of 200 becomes 200 in the record.
template <std::size_t N>
void GetSettings(const RadioImage& image, OptionRecord& r, const std::array<ByteSetting, N>& list) {
    for (const auto& s : list) r.*(s.member) = image[s.offset];
}

// Characters are written from the trimmed text; the rest of the field is `filler`.
void PutText(RadioImage& image, std::size_t offset, int length, const std::string& text,
             std::uint8_t filler) {
    // Text longer than the field is cut: with length 7, "HELLO" and filler ' ' give HELLO plus two
    // spaces, and an 8-character text loses its last character.
    for (int i = 0; i < length; ++i) {
        image[offset + i] =
            i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : filler;
    }
}

// The decoder keeps only these characters and turns any other byte into a space; this is the same
// set PowerOnTextChar lets the user type.
bool IsPowerOnTextCharacter(std::uint8_t b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || b == '-';
}

// Writes in image order and returns false at the first refused byte, leaving earlier fields
// written; the two text fields cannot fail.
bool EncodeInto(const OptionRecord& r, std::int16_t sendTime, RadioImage& image) {
    PutText(image, at::PowerOnText, at::PowerOnTextLength, r.PowerOnText.Trimmed(), ' ');

    if (!PutSettings(image, r, LeadingSettings)) return false;
    for (std::size_t k = 0; k < r.ShortcutKey.size(); ++k) {
        if (!PutByte(image, at::ShortcutKeys + k, r.ShortcutKey[k])) return false;
    }
    if (!PutSettings(image, r, TailSettings)) return false;
    if (!PutByte(image, at::SendTime, sendTime)) return false;

    int flags = 0;
    // Each member value is multiplied by 2^bit: KnobMode 1 and ChannelLock 1 give 1 + 16 = 17.
    for (std::size_t bit = 0; bit < FlagBits.size(); ++bit) flags += r.*FlagBits[bit] * (1 << bit);
    if (!PutByte(image, at::Flags, flags)) return false;

    // The || chain stops at the first refused VOX byte, so the bytes after it are not written.
    if (!PutByte(image, at::VoxOn, r.VoxOn) || !PutByte(image, at::VoxLevel, r.VoxLevel) ||
        !PutByte(image, at::VoxDelay, r.VoxDelay)) {
        return false;
    }

    // Unlike the power-on text, unused password bytes are zeros, and the decoder's digit scan
    // stops at them.
    PutText(image, at::Password, at::PasswordLength, r.PowerOnPassword.Trimmed(), 0x00);

    for (std::size_t k = 0; k < r.KeyFunction.size(); ++k) {
        if (!PutByte(image, at::Keys + k, r.KeyFunction[k])) return false;
    }
    return PutSettings(image, r, BandSettings);
}

}  // namespace

EncodeResult EncodeOptions(RadioDataSet& set, RadioImage& image, ExportState* exportState) {
    const OptionRecord r = set.Data.Settings.Option;
    // The DTMF send time is passed separately because its byte, 12826, lives among the function
    // settings.
    if (!EncodeInto(r, set.Data.Settings.Dtmf.SendTime, image)) {
        // Any refused byte collapses into this one text, so the caller cannot tell which setting
        // failed.
        return EncodeResult::Failure("SetCommDataByOptionError");
    }
    // Export ranges are marked only after the whole block has encoded, so a failed encode marks
    // nothing.
    if (exportState && exportState->Reports(exportState->ExportFunctions)) {
        exportState->MarkExportRange(static_cast<int>(at::PowerOnText), at::PowerOnTextBlock);
        exportState->MarkExportRange(static_cast<int>(at::SettingsStart), at::SettingsLength);
    }
    return EncodeResult::Success();
}

void DecodeOptions(RadioImage& image, RadioDataSet& set) {
    auto& r = set.Data.Settings.Option;

    std::string text;
    for (int i = 0; i < at::PowerOnTextLength; ++i) {
        const std::uint8_t b = image[at::PowerOnText + i];
        // Bytes outside 0-9, A-Z and '-' become spaces, so a zeroed field reads as seven spaces
        // before trimming.
        text += IsPowerOnTextCharacter(b) ? static_cast<char>(b) : ' ';
    }
    r.PowerOnText.Assign(TrimFixedText(text));

    GetSettings(image, r, LeadingSettings);
    for (std::size_t k = 0; k < r.ShortcutKey.size(); ++k)
        r.ShortcutKey[k] = image[at::ShortcutKeys + k];
    GetSettings(image, r, TailSettings);
    // The send-time byte goes to the DTMF record, mirroring EncodeInto.
    set.Data.Settings.Dtmf.SendTime = image[at::SendTime];

    for (std::size_t bit = 0; bit < FlagBits.size(); ++bit) {
        // Each flag comes back as 0 or 1; bits 6 and 7 are ignored.
        r.*FlagBits[bit] = GetBit(image, at::Flags, static_cast<int>(bit)) ? 1 : 0;
    }

    r.VoxOn = image[at::VoxOn];
    r.VoxLevel = image[at::VoxLevel];
    r.VoxDelay = image[at::VoxDelay];

    std::string password;
    for (int j = 0; j < at::PasswordLength; ++j) {
        const std::uint8_t b = image[at::Password + j];
        // Reading stops at the first non-digit: bytes '1','2','3','4',0,0 give "1234", and a
        // non-digit first byte gives an empty password.
        if (b < '0' || b > '9') break;
        password += static_cast<char>(b);
    }
    r.PowerOnPassword.Assign(password);

    // Key codes are copied raw; KeyFunctionName shows codes outside 1..17 with the name at
    // KeyNullCode.
    for (std::size_t k = 0; k < r.KeyFunction.size(); ++k) r.KeyFunction[k] = image[at::Keys + k];
    GetSettings(image, r, BandSettings);
}

}  // namespace zr
