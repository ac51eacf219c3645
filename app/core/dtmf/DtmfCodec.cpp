// DTMF codec: DtmfRecord to and from the image. The send time travels with the function
// settings; Ani and the PTT-ID mode never reach the radio.
#include <string>

#include "app/core/base/CodecBytes.h"
#include "app/core/channels/Conversions.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

//   6544 + 16 j    memory code M(j+1), j = 0..15
//   6800 begin   6816 end   6832 stun   6848 kill        (stun before kill)
//     each code: 16 bytes, one digit value 0..15 per character, then 0xFF to the end
//   6864 separator  6865 group code  6866 decode response  6867 pre-send delay
//   6868 first-digit delay  6869 reset time  6870..6872 own-ID digits  6873 sidetone
//   6874 post-send delay  6875 pause time  6876..6879 never written
//   12910..12911   memory-code presence: M(j+1) = bit j % 8 of 12910 + j / 8
namespace at {
constexpr std::size_t MemoryCodes = 6544;
constexpr std::size_t BeginCode = 6800;
constexpr std::size_t EndCode = 6816;
constexpr std::size_t StunCode = 6832;
constexpr std::size_t KillCode = 6848;
constexpr std::size_t Separator = 6864;
constexpr std::size_t GroupCode = 6865;
constexpr std::size_t DecodeResponse = 6866;
constexpr std::size_t PreSendDelay = 6867;
constexpr std::size_t FirstDigitDelay = 6868;
constexpr std::size_t ResetTime = 6869;
constexpr std::size_t OwnId = 6870;
constexpr std::size_t Sidetone = 6873;
constexpr std::size_t PostSendDelay = 6874;
constexpr std::size_t PauseTime = 6875;
constexpr std::size_t Presence = 12910;
constexpr int AreaLength = 336;  // 6544..6879
constexpr int PresenceLength = 2;
}  // namespace at

constexpr int CodeSlotLength = 16;
constexpr int OwnIdDigits = 3;
constexpr std::uint8_t NoDigit = 0xFF;
constexpr int DefaultSeparator = 14;  // "*"
constexpr int GroupCodeOff = 255;
constexpr int MaxFirstDigitDelay = 250;
constexpr int MaxDecodeResponse = 2;

bool IsSeparatorDigit(int value) { return value >= 10 && value <= 15; }

// A Length beyond the slot counts as no code at all; the text bounds it as well, so at most
// 16 bytes are ever written.
template <std::size_t N>
bool EncodeCode(const DtmfCodeEntry<N>& entry, RadioImage& image, std::size_t offset,
                int presenceIndex) {
    const std::string text = entry.Code.Trimmed();
    int n = entry.Length <= CodeSlotLength ? entry.Length : 0;
    n = std::min(n, static_cast<int>(text.size()));
    for (int i = 0; i < CodeSlotLength; ++i) {
        if (i < n) {
            const int value = HexDigitValue(text[i]);
            if (value < 0) return false;
            image[offset + i] = static_cast<std::uint8_t>(value);
        } else {
            image[offset + i] = NoDigit;
        }
    }
    if (presenceIndex >= 0 && n > 0) {
        OrBit(image, at::Presence + presenceIndex / 8, presenceIndex % 8, true);
    }
    return true;
}

template <std::size_t N>
void DecodeCode(const RadioImage& image, std::size_t offset, DtmfCodeEntry<N>& entry) {
    std::string text;
    int count = 0;
    while (count < CodeSlotLength && image[offset + count] <= 15) {
        text += HexDigitChar(image[offset + count]);
        ++count;
    }
    entry.Length = static_cast<std::int16_t>(count);
    // A kill or stun field holds 14 characters; Assign cuts the rest and the NUL.
    entry.Code.Assign(text + '\0');
}

// Up to three characters, padded with "0"; anything not numeric becomes "000".
std::string NormaliseOwnId(const FixedText<5>& ownId) {
    std::string id = ownId.Trimmed().substr(0, OwnIdDigits);
    if (!IsNumeric(id)) return std::string(OwnIdDigits, '0');
    id.resize(OwnIdDigits, '0');
    return id;
}

bool EncodeInto(DtmfRecord& r, RadioImage& image) {
    image[at::Separator] =
        static_cast<std::uint8_t>(IsSeparatorDigit(r.Separator) ? r.Separator : DefaultSeparator);
    image[at::GroupCode] =
        static_cast<std::uint8_t>(IsSeparatorDigit(r.GroupCode) ? r.GroupCode : GroupCodeOff);
    if (!PutByte(image, at::DecodeResponse,
                 r.DecodeResponse > MaxDecodeResponse ? 0 : r.DecodeResponse) ||
        !PutByte(image, at::PreSendDelay, r.PreSendDelay) ||
        !PutByte(image, at::FirstDigitDelay,
                 r.FirstDigitDelay > MaxFirstDigitDelay ? 0 : r.FirstDigitDelay) ||
        !PutByte(image, at::ResetTime, r.ResetTime)) {
        return false;
    }

    const std::string ownId = NormaliseOwnId(r.OwnId);
    r.OwnId.Assign(ownId + '\0');
    for (int i = 0; i < OwnIdDigits; ++i) {
        // "Numeric" lets a sign or a point through; neither is a digit the radio can take.
        if (ownId[i] < '0' || ownId[i] > '9') return false;
        image[at::OwnId + i] = static_cast<std::uint8_t>(ownId[i] - '0');
    }

    if (!PutByte(image, at::Sidetone, r.Sidetone) ||
        !PutByte(image, at::PostSendDelay, r.PostSendDelay) ||
        !PutByte(image, at::PauseTime, r.PauseTime)) {
        return false;
    }

    if (!EncodeCode(r.BeginCode, image, at::BeginCode, -1) ||
        !EncodeCode(r.EndCode, image, at::EndCode, -1) ||
        !EncodeCode(r.StunCode, image, at::StunCode, -1) ||
        !EncodeCode(r.KillCode, image, at::KillCode, -1)) {
        return false;
    }
    for (int j = 0; j < static_cast<int>(r.MemoryCode.size()); ++j) {
        if (!EncodeCode(r.MemoryCode[j], image, at::MemoryCodes + CodeSlotLength * j, j)) {
            return false;
        }
    }
    return true;
}

}  // namespace

EncodeResult EncodeDtmf(RadioDataSet& set, RadioImage& image, ExportState* exportState) {
    // Works on the set's own record: the normalised own ID is kept, as the radio will hold it.
    if (!EncodeInto(set.Data.Settings.Dtmf, image)) {
        return EncodeResult::Failure("SetCommDataByDTMFError");
    }
    if (exportState && exportState->Reports(exportState->ExportDtmf)) {
        exportState->MarkExportRange(static_cast<int>(at::Presence), at::PresenceLength);
        exportState->MarkExportRange(static_cast<int>(at::MemoryCodes), at::AreaLength);
    }
    return EncodeResult::Success();
}

void DecodeDtmf(RadioImage& image, RadioDataSet& set) {
    auto& r = set.Data.Settings.Dtmf;

    const int separator = image[at::Separator];
    r.Separator =
        static_cast<std::int16_t>(IsSeparatorDigit(separator) ? separator : DefaultSeparator);
    const int group = image[at::GroupCode];
    r.GroupCode = static_cast<std::int16_t>(IsSeparatorDigit(group) ? group : GroupCodeOff);

    // These two are put right in the image as well, so that a later write sends sound bytes.
    if (image[at::DecodeResponse] > MaxDecodeResponse) image[at::DecodeResponse] = 0;
    r.DecodeResponse = image[at::DecodeResponse];
    r.PreSendDelay = image[at::PreSendDelay];
    if (image[at::FirstDigitDelay] > MaxFirstDigitDelay) image[at::FirstDigitDelay] = 0;
    r.FirstDigitDelay = image[at::FirstDigitDelay];
    r.ResetTime = image[at::ResetTime];

    r.OwnIdLength = OwnIdDigits;
    std::string ownId;
    for (int i = 0; i < OwnIdDigits; ++i) {
        const int digit = image[at::OwnId + i];
        if (digit > 9) {
            ownId = std::string(OwnIdDigits, '0');
            break;
        }
        ownId += static_cast<char>('0' + digit);
    }
    r.OwnId.Assign(ownId + '\0');

    r.Sidetone = image[at::Sidetone];
    r.PostSendDelay = image[at::PostSendDelay];
    r.PauseTime = image[at::PauseTime];

    DecodeCode(image, at::BeginCode, r.BeginCode);
    DecodeCode(image, at::EndCode, r.EndCode);
    DecodeCode(image, at::StunCode, r.StunCode);
    DecodeCode(image, at::KillCode, r.KillCode);
    for (std::size_t j = 0; j < r.MemoryCode.size(); ++j) {
        DecodeCode(image, at::MemoryCodes + CodeSlotLength * j, r.MemoryCode[j]);
    }
}

}  // namespace zr
