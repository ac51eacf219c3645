// 5Tone codec: FiveToneRecord to and from the image.
#include <algorithm>
#include <string>

#include "app/core/base/CodecBytes.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

//   6880 + 32 i    info code i (0..7)
//   7136           PTT-ID begin code slot (no name)
//   7168           PTT-ID end code slot (no name)
//   7200..7231     never written
//   7232 spare  7233 decode response  7234 own-ID standard  7235 own-ID length
//   7236 own-ID tone period  7237..7241 own-ID digits 1..5 (0..9 each)  7242 never written
//   7243 60081  7244 60308  7245 60309  7246 60307  7247 first-digit delay  7248 sidetone
//   7249 ANI separator  7250 pause code  7251 pause time  7252..7263 never written
//   7264 + 32 k    code list entry k (0..99), only when in use
//   12512..12524   code-list presence: entry k = bit k % 8 of 12512 + k / 8
//                  (bits 4..7 of 12524 stay 0)
//
//   info-code slot               code slot
//   +0 function                  +0 never written
//   +1 response                  +1 standard
//   +2 length (0..12)            +2 length (0..40)
//   +3..+14 one digit per byte   +3 tone period
//   +15 never written            +4..+23 digits, two per byte, first in the high nibble;
//   +16..+22 name                       an odd length ends in an "E" pad nibble
//   +23..+31 never written       +24..+30 name (list codes only)   +31 never written
namespace at {
constexpr std::size_t InfoCodes = 6880;
constexpr std::size_t PttIdBegin = 7136;
constexpr std::size_t PttIdEnd = 7168;
constexpr std::size_t Spare = 7232;
constexpr std::size_t DecodeResponse = 7233;
constexpr std::size_t OwnIdStandard = 7234;
constexpr std::size_t OwnIdLength = 7235;
constexpr std::size_t OwnIdTonePeriod = 7236;
constexpr std::size_t OwnIdDigits = 7237;
constexpr std::size_t Setting60081 = 7243;
constexpr std::size_t Setting60308 = 7244;
constexpr std::size_t Setting60309 = 7245;
constexpr std::size_t Setting60307 = 7246;
constexpr std::size_t FirstDigitDelay = 7247;
constexpr std::size_t Sidetone = 7248;
constexpr std::size_t AniSeparator = 7249;
constexpr std::size_t PauseCode = 7250;
constexpr std::size_t PauseTime = 7251;
constexpr std::size_t CodeList = 7264;
constexpr std::size_t Presence = 12512;
constexpr int FixedPartLength = 384;  // info codes, PTT-ID codes, general values
constexpr int PresenceLength = 16;
}  // namespace at

constexpr int SlotLength = 32;
constexpr int OwnIdDigitCount = 5;

namespace info {
constexpr int Function = 0, Response = 1, Length = 2, Digits = 3, Name = 16;
constexpr int MaxDigits = 12;  // bytes 3..14
constexpr int NameLength = 7;
}  // namespace info

namespace slot {
constexpr int Standard = 1, Length = 2, TonePeriod = 3, Digits = 4, Name = 24;
constexpr int MaxDigits = 40;  // bytes 4..23
constexpr int NameLength = 7;
}  // namespace slot

constexpr int MinTonePeriod = 30;
constexpr int MaxTonePeriod = 120;
constexpr int DefaultTonePeriod = 70;

int ValidTonePeriod(int period) {
    return period >= MinTonePeriod && period <= MaxTonePeriod ? period : DefaultTonePeriod;
}

// The code as stored, extended with repeat tones up to `length` characters and cut there.
std::string CodeOfLength(const std::string& trimmed, int length) {
    std::string code = trimmed;
    if (static_cast<int>(code.size()) < length) code.resize(length, 'E');
    code.resize(length);
    return code;
}

// A Length beyond the slot (only from a damaged file) is cut to what the slot holds, and the
// length byte says so, so neither this slot's name nor the next slot is overwritten.
bool EncodeCodeSlot(const FiveToneCodeEntry& e, RadioImage& image, std::size_t base,
                    bool withName) {
    const int length = std::min<int>(e.Length, slot::MaxDigits);
    image[base + slot::Standard] = e.Standard;
    image[base + slot::Length] = static_cast<std::uint8_t>(length);
    image[base + slot::TonePeriod] = static_cast<std::uint8_t>(ValidTonePeriod(e.TonePeriod));

    std::string code = CodeOfLength(e.Code.Trimmed(), e.Vacant > 0 ? 0 : length);
    if (code.size() % 2 != 0) code += 'E';  // the pad nibble
    for (std::size_t j = 0; j < code.size(); j += 2) {
        const int high = HexDigitValue(code[j]);
        const int low = HexDigitValue(code[j + 1]);
        if (high < 0 || low < 0) return false;
        image[base + slot::Digits + j / 2] = static_cast<std::uint8_t>(high << 4 | low);
    }

    if (withName) {
        for (int i = 0; i < slot::NameLength; ++i) {
            image[base + slot::Name + i] = static_cast<std::uint8_t>(e.Name.bytes[i]);
        }
    }
    return true;
}

bool EncodeInfoCode(const InfoCodeEntry& e, RadioImage& image, std::size_t base) {
    const int length = std::min<int>(e.Length, info::MaxDigits);
    image[base + info::Function] = e.Function;
    image[base + info::Response] = e.Response;
    image[base + info::Length] = static_cast<std::uint8_t>(length);

    const std::string code = CodeOfLength(e.Code.Trimmed(), length);
    for (int k = 0; k < length; ++k) {
        const int value = HexDigitValue(code[k]);
        if (value < 0) return false;
        image[base + info::Digits + k] = static_cast<std::uint8_t>(value);
    }

    // An empty name is all NULs; a name is blank-filled.
    const std::string name = e.Name.Trimmed();
    for (int i = 0; i < info::NameLength; ++i) {
        std::uint8_t b = name.empty() ? 0x00 : 0x20;
        if (i < static_cast<int>(name.size())) b = static_cast<std::uint8_t>(name[i]);
        image[base + info::Name + i] = b;
    }
    return true;
}

// Characters up to the first 0x00 or 0xFF byte.
std::string ReadName(const RadioImage& image, std::size_t offset, int length) {
    std::string name;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t b = image[offset + i];
        if (b == 0x00 || b == 0xFF) break;
        name += static_cast<char>(b);
    }
    return name;
}

// The length byte stays as read (the dialogs deal with it); only what the slot holds is read.
void DecodeCodeSlot(const RadioImage& image, std::size_t base, FiveToneCodeEntry& e,
                    bool withName) {
    e.Standard = image[base + slot::Standard];
    e.Length = image[base + slot::Length];
    e.TonePeriod = static_cast<std::uint8_t>(ValidTonePeriod(image[base + slot::TonePeriod]));

    const int length = std::min<int>(e.Length, slot::MaxDigits);
    std::string code;
    for (int j = 0; j < (length + 1) / 2; ++j) {
        const std::uint8_t b = image[base + slot::Digits + j];
        code += HexDigitChar(b >> 4);
        code += HexDigitChar(b);
    }
    code.resize(length);  // an odd length drops the pad nibble
    e.Code.Assign(code);

    if (withName) e.Name.Assign(ReadName(image, base + slot::Name, slot::NameLength));
}

void DecodeInfoCode(const RadioImage& image, std::size_t base, InfoCodeEntry& e) {
    auto byteOrZero = [&](int at) -> std::uint8_t {
        const std::uint8_t b = image[base + at];
        return b == 0xFF ? 0 : b;
    };
    e.Function = byteOrZero(info::Function);
    e.Response = byteOrZero(info::Response);
    e.Length = byteOrZero(info::Length);

    const int length = std::min<int>(e.Length, info::MaxDigits);
    std::string code;
    for (int k = 0; k < length; ++k) {
        const std::uint8_t b = image[base + info::Digits + k];
        if (b > 0x0F) code += HexDigitChar(b >> 4);
        code += HexDigitChar(b);
    }
    code.resize(std::min<std::size_t>(code.size(), length));
    e.Code.Assign(code);

    e.Name.Assign(ReadName(image, base + info::Name, info::NameLength));
}

bool EncodeInto(const FiveToneRecord& r, RadioImage& image, ExportState* exportState) {
    image[at::Spare] = r.Spare;
    image[at::DecodeResponse] = r.DecodeResponse;
    image[at::OwnIdStandard] = r.OwnIdStandard;
    image[at::OwnIdLength] = r.OwnIdLength;
    image[at::OwnIdTonePeriod] = r.OwnIdTonePeriod;
    for (int i = 0; i < OwnIdDigitCount; ++i) {
        std::uint8_t digit = 0;
        if (i < r.OwnIdLength) {
            const char c = r.OwnId.bytes[i];
            if (c < '0' || c > '9') return false;
            digit = static_cast<std::uint8_t>(c - '0');
        }
        image[at::OwnIdDigits + i] = digit;
    }

    image[at::Setting60081] = r.Setting60081;
    image[at::Setting60308] = r.Setting60308;
    image[at::Setting60309] = r.Setting60309;
    image[at::Setting60307] = r.Setting60307;
    if (!PutByte(image, at::FirstDigitDelay, r.FirstDigitDelay) ||
        !PutByte(image, at::Sidetone, r.Sidetone) ||
        !PutByte(image, at::AniSeparator, r.AniSeparator) ||
        !PutByte(image, at::PauseCode, r.PauseCode) ||
        !PutByte(image, at::PauseTime, r.PauseTime)) {
        return false;
    }

    if (!EncodeCodeSlot(r.PttIdBeginCode, image, at::PttIdBegin, false) ||
        !EncodeCodeSlot(r.PttIdEndCode, image, at::PttIdEnd, false)) {
        return false;
    }
    for (std::size_t i = 0; i < r.InfoCodes.size(); ++i) {
        if (!EncodeInfoCode(r.InfoCodes[i], image, at::InfoCodes + SlotLength * i)) return false;
    }

    const bool reports = exportState && exportState->Reports(exportState->ExportFiveTone);
    if (reports) {
        exportState->MarkExportRange(static_cast<int>(at::InfoCodes), at::FixedPartLength);
        exportState->MarkExportRange(static_cast<int>(at::Presence), at::PresenceLength);
    }
    for (std::size_t k = 0; k < r.CodeList.size(); ++k) {
        // Only 0 means in use, as for the slot itself: a damaged Vacant must not set
        // neighbouring presence bits.
        const bool inUse = r.CodeList[k].Vacant == 0;
        OrBit(image, at::Presence + k / 8, static_cast<int>(k % 8), inUse);
        if (!inUse) continue;
        const auto base = at::CodeList + SlotLength * k;
        if (!EncodeCodeSlot(r.CodeList[k], image, base, true)) return false;
        if (reports) exportState->MarkExportRange(static_cast<int>(base), SlotLength);
    }
    return true;
}

}  // namespace

EncodeResult EncodeFiveTone(RadioDataSet& set, RadioImage& image, ExportState* exportState) {
    const FiveToneRecord r = set.Data.Settings.FiveTone;
    if (!EncodeInto(r, image, exportState)) return EncodeResult::Failure("SetCommDataBy5ToneError");
    return EncodeResult::Success();
}

void DecodeFiveTone(RadioImage& image, RadioDataSet& set) {
    FiveToneRecord r = set.Data.Settings.FiveTone;

    r.Spare = image[at::Spare];
    r.DecodeResponse = image[at::DecodeResponse];
    r.OwnIdStandard = image[at::OwnIdStandard];
    r.OwnIdLength = image[at::OwnIdLength];
    r.OwnIdTonePeriod = image[at::OwnIdTonePeriod];
    std::string ownId;
    // Each byte is written as its number; the 6-character field bounds how many are read.
    for (int i = 0; i < r.OwnIdLength && ownId.size() < decltype(r.OwnId)::Size; ++i) {
        ownId += std::to_string(image[at::OwnIdDigits + i]);
    }
    r.OwnId.Assign(ownId + '\0');

    r.Setting60081 = image[at::Setting60081];
    r.Setting60308 = image[at::Setting60308];
    r.Setting60309 = image[at::Setting60309];
    r.Setting60307 = image[at::Setting60307];
    r.FirstDigitDelay = image[at::FirstDigitDelay];
    r.Sidetone = image[at::Sidetone];
    r.AniSeparator = image[at::AniSeparator];
    r.PauseCode = image[at::PauseCode];
    r.PauseTime = image[at::PauseTime];

    DecodeCodeSlot(image, at::PttIdBegin, r.PttIdBeginCode, false);
    DecodeCodeSlot(image, at::PttIdEnd, r.PttIdEndCode, false);
    for (std::size_t i = 0; i < r.InfoCodes.size(); ++i) {
        DecodeInfoCode(image, at::InfoCodes + SlotLength * i, r.InfoCodes[i]);
    }
    for (std::size_t k = 0; k < r.CodeList.size(); ++k) {
        const bool inUse = GetBit(image, at::Presence + k / 8, static_cast<int>(k % 8));
        r.CodeList[k].Vacant = inUse ? 0 : 1;
        if (inUse) DecodeCodeSlot(image, at::CodeList + SlotLength * k, r.CodeList[k], true);
    }

    set.Data.Settings.FiveTone = r;
}

}  // namespace zr
