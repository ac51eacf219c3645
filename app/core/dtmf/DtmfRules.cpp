// Rules of the DTMF dialog and the special-call composer.
#include "app/core/dtmf/DtmfRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/core/base/FixedText.h"

namespace zr {
namespace {

constexpr int SeparatorBase = 10;  // stored 10..15 = "A".."D", "*", "#"
constexpr int GroupCodeOff = 255;
constexpr int PauseItemBase = 4;  // item k > 0 shows the number k + 4

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

int OutsideToZero(int value, int highest) { return value < 0 || value > highest ? 0 : value; }

// Pads with '0' characters on the right and never shortens, so a text already at or over `length`
// comes back unchanged.
std::string PadRight(std::string text, std::size_t length) {
    if (text.size() < length) text.append(length - text.size(), '0');
    return text;
}

std::string TrimRightSpaces(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// Lengths 3, 4 and 5 are kept and any other length, including 0, gives 3. For example, a typed
// "12" has length 2, so `PadOwnId` pads it to "120".
int OwnIdLengthOf(std::size_t length) {
    return length >= 3 && length <= 5 ? static_cast<int>(length) : 3;
}

template <std::size_t N>
std::string ShownCode(const DtmfCodeEntry<N>& entry, int boxChars) {
    const std::string text = DtmfDisplayText(entry.Code.Trimmed());
    const int length = std::clamp<int>(entry.Length, 0, boxChars);
    return text.substr(0, std::min<std::size_t>(text.size(), length));
}

template <std::size_t N>
void StoreCode(const std::string& shown, DtmfCodeEntry<N>& entry) {
    entry.Length = static_cast<std::int16_t>(shown.size());
    entry.Code.Assign(DtmfStoreText(shown));
}

// Yields k * step for every k from first to last inclusive. For example, (1, 250, 10) gives the
// 250 items "10".."2500", and (0, 250, 10) gives 251 items starting at "0".
std::vector<std::string> Numbers(int first, int last, int step) {
    std::vector<std::string> items;
    for (int k = first; k <= last; ++k) items.push_back(std::to_string(k * step));
    return items;
}

}  // namespace

std::string DtmfDisplayText(std::string_view code) {
    std::string text(code);
    std::replace(text.begin(), text.end(), 'E', '*');
    std::replace(text.begin(), text.end(), 'F', '#');
    return text;
}

std::string DtmfStoreText(std::string_view text) {
    std::string code(text);
    std::replace(code.begin(), code.end(), '*', 'E');
    std::replace(code.begin(), code.end(), '#', 'F');
    return code;
}

bool IsDtmfCodeChar(char c) { return IsDigit(c) || (c >= 'A' && c <= 'D') || c == '*' || c == '#'; }

int DtmfCodeBoxChars(int box) {
    return box == DtmfKillBox || box == DtmfStunBox ? DtmfRemoteCodeChars : DtmfMemoryCodeChars;
}

TextBoxRule DtmfCodeBoxRule(int box) {
    return CharacterSetRule("0123456789ABCD*#", static_cast<std::size_t>(DtmfCodeBoxChars(box)), true);
}

TextBoxRule DtmfOwnIdBoxRule() { return {DtmfOwnIdMaxChars, DigitCharacter}; }

TextBoxRule CalledPartyBoxRule() { return {CalledPartyChars, DigitCharacter}; }

std::vector<std::string> DtmfSeparatorItems() { return {"A", "B", "C", "D", "*", "#"}; }

std::vector<std::string> DtmfSendTimeItems(std::string_view ms) {
    std::vector<std::string> items;
    for (const char* number : {"50", "100", "200", "300", "500"}) {
        items.push_back(std::string(number) + std::string(ms));
    }
    return items;
}

std::vector<std::string> DtmfFirstDigitDelayItems() { return Numbers(0, 250, 10); }
std::vector<std::string> DtmfSendDelayItems() { return Numbers(1, 250, 10); }

// Item k is the stored reset time k read in tenths, so the list position equals the stored value.
// For example, 123 shows "12.3".
std::vector<std::string> DtmfResetTimeItems() {
    std::vector<std::string> items;
    for (int k = 0; k <= 250; ++k) {
        char text[8];
        std::snprintf(text, sizeof text, "%d.%d", k / 10, k % 10);
        items.emplace_back(text);
    }
    return items;
}

// Position 0 is off, and positions 1..71 show 5..75. This matches the +4 offset used by
// `OpenDtmfRecord` and `StoreDtmfRecord`.
std::vector<std::string> DtmfPauseTimeItems(std::string_view off) {
    std::vector<std::string> items{std::string(off)};
    for (int k = 5; k <= 75; ++k) items.push_back(std::to_string(k));
    return items;
}

DtmfControlState OpenDtmfRecord(DtmfRecord& r) {
    DtmfControlState s;
    // The record's ANI is corrected to 0 or 1, but the control is set to 1 whatever the record
    // holds.
    if (r.Ani < 0 || r.Ani > 1) r.Ani = 0;
    s.Ani = 1;  // the ANI list is never shown off
    r.SendTime = static_cast<std::int16_t>(OutsideToZero(r.SendTime, 4));
    r.PttIdMode = static_cast<std::int16_t>(OutsideToZero(r.PttIdMode, 3));
    s.SendTime = r.SendTime;
    s.PttIdMode = r.PttIdMode;

    // The own ID length is forced to 3..5 first. The stored text is then cut to that length and
    // padded with '0'. Text that is empty or holds any non-digit becomes all zeros. For example,
    // length 4 with stored "12" gives "1200".
    if (r.OwnIdLength < 3 || r.OwnIdLength > 5) r.OwnIdLength = 3;
    const std::size_t idLength = static_cast<std::size_t>(r.OwnIdLength);
    const std::string stored = r.OwnId.Trimmed();
    s.OwnId = !stored.empty() && AllDigits(stored)
                  ? PadRight(stored.substr(0, std::min(stored.size(), idLength)), idLength)
                  : std::string(idLength, '0');
    // The record gets the corrected ID back, followed by a NUL.
    r.OwnId.Assign(s.OwnId + '\0');

    // A separator outside 10..15 falls back to 14, which is list position 4 ("*").
    if (r.Separator < SeparatorBase || r.Separator > SeparatorBase + 5) r.Separator = 14;
    s.Separator = r.Separator - SeparatorBase;
    // 9 stands for "off" while the dialog is open; OK stores "off" as 255 again.
    if (r.GroupCode < SeparatorBase || r.GroupCode > SeparatorBase + 5) r.GroupCode = 9;
    // Stored 10..15 give positions 1..6, and the 9 chosen above gives position 0.
    s.GroupCode = r.GroupCode - 9;

    for (int j = 0; j < 16; ++j) s.Codes[j] = ShownCode(r.MemoryCode[j], DtmfMemoryCodeChars);
    s.Codes[DtmfBeginBox] = ShownCode(r.BeginCode, DtmfMemoryCodeChars);
    s.Codes[DtmfEndBox] = ShownCode(r.EndCode, DtmfMemoryCodeChars);
    s.Codes[DtmfKillBox] = ShownCode(r.KillCode, DtmfRemoteCodeChars);
    s.Codes[DtmfStunBox] = ShownCode(r.StunCode, DtmfRemoteCodeChars);

    r.DecodeResponse = static_cast<std::int16_t>(OutsideToZero(r.DecodeResponse, 2));
    r.FirstDigitDelay = static_cast<std::int16_t>(OutsideToZero(r.FirstDigitDelay, 250));
    s.DecodeResponse = r.DecodeResponse;
    s.FirstDigitDelay = r.FirstDigitDelay;
    // Stored 1..250 show at position stored − 1, and anything else shows position 0. The record
    // itself is not corrected here; OK stores the position + 1.
    s.PreSendDelay = r.PreSendDelay >= 1 && r.PreSendDelay <= 250 ? r.PreSendDelay - 1 : 0;
    s.ResetTime = OutsideToZero(r.ResetTime, 250);
    s.PostSendDelay = r.PostSendDelay >= 1 && r.PostSendDelay <= 250 ? r.PostSendDelay - 1 : 0;

    // A pause time of 5..75 shows at position stored − 4. Above 75 the list shows off but the
    // record keeps its value. At 4 or below, both the list and the record are set to off.
    if (r.PauseTime > PauseItemBase) {
        s.PauseTime = r.PauseTime <= 75 ? r.PauseTime - PauseItemBase : 0;
    } else {
        s.PauseTime = 0;
        r.PauseTime = 0;
    }

    if (r.Sidetone < 0 || r.Sidetone > 1) r.Sidetone = 0;
    s.Sidetone = r.Sidetone == 1;
    return s;
}

void StoreDtmfRecord(const DtmfControlState& s, DtmfRecord& r) {
    r.Ani = static_cast<std::int16_t>(s.Ani);
    r.SendTime = static_cast<std::int16_t>(s.SendTime);
    r.PttIdMode = static_cast<std::int16_t>(s.PttIdMode);

    // The length comes from the untrimmed box text and the digits from the trimmed text. For
    // example, "12" is stored with length 3 as "120" followed by a NUL.
    const std::string ownId = TrimRightSpaces(s.OwnId);
    const int idLength = OwnIdLengthOf(s.OwnId.size());
    r.OwnIdLength = static_cast<std::int16_t>(idLength);
    r.OwnId.Assign(PadRight(ownId.substr(0, std::min<std::size_t>(ownId.size(), idLength)),
                            static_cast<std::size_t>(idLength)) +
                   '\0');

    r.Separator = static_cast<std::int16_t>(s.Separator + SeparatorBase);
    // Position 0 stores 255, and position k stores k + 9, so position 1 stores 10.
    r.GroupCode = static_cast<std::int16_t>(s.GroupCode == 0 ? GroupCodeOff : s.GroupCode + 9);
    r.DecodeResponse = static_cast<std::int16_t>(s.DecodeResponse);
    r.FirstDigitDelay = static_cast<std::int16_t>(s.FirstDigitDelay);
    r.PreSendDelay = static_cast<std::int16_t>(s.PreSendDelay + 1);
    r.ResetTime = static_cast<std::int16_t>(s.ResetTime);
    r.PostSendDelay = static_cast<std::int16_t>(s.PostSendDelay + 1);
    // Off stores 0, and position k stores k + 4, the inverse of the mapping in `OpenDtmfRecord`.
    r.PauseTime = static_cast<std::int16_t>(s.PauseTime == 0 ? 0 : s.PauseTime + PauseItemBase);
    r.Sidetone = s.Sidetone ? 1 : 0;

    // Each box's shown text is converted by `StoreCode`, which also sets that entry's Length.
    for (int j = 0; j < 16; ++j) StoreCode(s.Codes[j], r.MemoryCode[j]);
    StoreCode(s.Codes[DtmfBeginBox], r.BeginCode);
    StoreCode(s.Codes[DtmfEndBox], r.EndCode);
    StoreCode(s.Codes[DtmfKillBox], r.KillCode);
    StoreCode(s.Codes[DtmfStunBox], r.StunCode);
}

std::string PadOwnId(std::string_view typed) {
    // Text of 6 or more characters is not shortened, because `PadRight` only appends.
    return PadRight(std::string(typed), static_cast<std::size_t>(OwnIdLengthOf(typed.size())));
}

void FollowOwnId(std::array<std::string, DtmfCodeBoxCount>& codes, std::string_view separator,
                 std::string_view ownId) {
    // Only the first 18 boxes are rewritten. Two forms match, and in both the separator character
    // must equal `separator`. "ddd" + separator + "ddd" keeps its first four characters; separator
    // + "ddd" keeps its first character. The own ID then replaces the rest. For example, with "*"
    // and own ID "4567", "123*456" becomes "123*4567".
    for (int box = 0; box < DtmfOwnIdCodeBoxes; ++box) {
        std::string& code = codes[box];
        const std::string_view c = code;
        if (c.size() == 7 && AllDigits(c.substr(0, 3)) && AllDigits(c.substr(4, 3)) &&
            c.substr(3, 1) == separator) {
            code = code.substr(0, 4) + std::string(ownId);
        } else if (c.size() == 4 && AllDigits(c.substr(1, 3)) && c.substr(0, 1) == separator) {
            code = code.substr(0, 1) + std::string(ownId);
        }
    }
}

void FollowSeparator(std::array<std::string, DtmfCodeBoxCount>& codes, std::string_view separator,
                     std::string_view ownId) {
    // A code matches only when its last three characters equal `ownId` and the separator position
    // holds a non-digit, so only a 3-digit own ID can match. For example, with own ID "456" and
    // separator "#", "123*456" becomes "123#456".
    for (int box = 0; box < DtmfOwnIdCodeBoxes; ++box) {
        std::string& code = codes[box];
        const std::string_view c = code;
        if (c.size() == 7 && AllDigits(c.substr(0, 3)) && AllDigits(c.substr(4, 3)) &&
            c.substr(4, 3) == ownId && !IsDigit(c[3])) {
            code = code.substr(0, 3) + std::string(separator) + code.substr(4);
        } else if (c.size() == 4 && AllDigits(c.substr(1, 3)) && c.substr(1, 3) == ownId &&
                   !IsDigit(c[0])) {
            code = std::string(separator) + code.substr(1);
        }
    }
}

bool KillCodeClashesWithStun(std::string_view kill, std::string_view stun) {
    // Both codes lose their trailing spaces before they are compared. An empty kill code never
    // clashes.
    const std::string k = TrimRightSpaces(kill);
    return !k.empty() && k == TrimRightSpaces(stun);
}

// For example, "5" becomes "500". A longer text is kept whole.
std::string PadCalledParty(std::string_view typed) { return PadRight(std::string(typed), 3); }

std::string ComposeSpecialCall(std::string_view calledParty, std::string_view separator,
                               std::string_view ownId) {
    // For example, ("5", "*", "123") gives "500*123".
    return PadCalledParty(calledParty) + std::string(separator) + std::string(ownId);
}

// True for every box index up to `DtmfEndBox`; kill and stun give false.
bool SpecialCallFor(int codeBox) { return codeBox <= DtmfEndBox; }

}  // namespace zr
