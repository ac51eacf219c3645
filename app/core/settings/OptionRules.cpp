// Lists, value mapping, enabling and character rules of FrmOption and FrmKey.
#include "app/core/settings/OptionRules.h"

#include <algorithm>
#include <initializer_list>

#include "app/core/channels/Conversions.h"
#include "app/core/channels/DisplayText.h"

namespace zr {
namespace {

using K = OptionListKind;
using R = OptionRecord;

// Looks up each text key in the given order, so item i is the text of the i-th key.
std::vector<std::string> Keyed(const TextLookup& texts, std::initializer_list<int> keys) {
    std::vector<std::string> items;
    for (int key : keys) items.push_back(texts(key));
    return items;
}

// "first", then the numbers from..to, each followed by `suffix`.
std::vector<std::string> Numbers(int from, int to, const std::string& suffix = {},
                                 std::optional<std::string> first = std::nullopt) {
    std::vector<std::string> items;
    // Numbers(1, 3, " s", "Off") gives Off, 1 s, 2 s, 3 s; when `first` is set, every number moves
    // up one index.
    if (first) items.push_back(*first);
    for (int n = from; n <= to; ++n) items.push_back(std::to_string(n) + suffix);
    return items;
}

// A key's code is its index plus one: A/B is 1, VOX 17, NULL 18.
constexpr std::array<const char*, 18> KeyNames = {"A/B", "V/M", "SQL", "VOL",  "POW", "CDT",
                                                  "REV", "SCN", "CAL", "TALK", "BND", "SFT",
                                                  "MON", "DIR", "TRF", "RDW",  "VOX", "NULL"};

}  // namespace

// Built once, on the first call. Each entry ties a list number to a record member and to how its
// items map to stored values; entries 31 and 33 serve the VOX delay and level.
const std::vector<OptionList>& OptionLists() {
    static const std::vector<OptionList> lists = {
        {31, 0, &R::VoxDelay, K::Index},        {33, 0, &R::VoxLevel, K::Index},
        {13, 1, &R::TailElimFreq, K::Index},    {14, 1, &R::TailElimMode, K::Index},
        {0, 2, &R::ChannelLock, K::Index},      {1, 2, &R::DisplayMode, K::Index},
        {2, 2, &R::VfoMemoryA, K::Index},       {3, 2, &R::MemoryChannelA, K::ChannelNumber},
        {5, 2, &R::VfoMemoryB, K::Index},       {6, 2, &R::MemoryChannelB, K::ChannelNumber},
        {15, 3, &R::AutoPowerOn, K::Index},     {16, 3, &R::AutoPowerOff, K::Index},
        {17, 3, &R::PowerOnReset, K::Index},    {7, 4, &R::Backlight, K::Number},
        {8, 4, &R::DisplayDirection, K::Index}, {9, 4, &R::MicKeyBrightness, K::Index},
        {10, 5, &R::KeyBeep, K::Index},         {11, 5, &R::SpeakerVolume, K::Number},
        {12, 5, &R::SpeakerSwitch, K::Index},   {18, 6, &R::SquelchA, K::Index},
        {19, 6, &R::SquelchB, K::Index},        {20, 6, &R::ScanMode, K::Index},
        {21, 6, &R::ScanResumeTime, K::Index},  {22, 6, &R::MainSubDirection, K::Index},
        {23, 6, &R::Setting5123, K::Index},     {24, 6, &R::Tot, K::Index},
        {25, 6, &R::ToneBurst, K::Index},       {26, 6, &R::Setting5126, K::Index},
        {27, 6, &R::SqlKeyFunction, K::Index},  {28, 6, &R::FrequencyStep, K::Index},
        {29, 6, &R::KnobMode, K::Index},        {30, 6, &R::TrfEnable, K::Index},
    };
    return lists;
}

// Linear search by list number; a number with no entry, such as 4 or 32, gives null.
const OptionList* FindOptionList(int number) {
    const auto& lists = OptionLists();
    const auto it = std::find_if(lists.begin(), lists.end(),
                                 [number](const OptionList& l) { return l.Number == number; });
    return it == lists.end() ? nullptr : &*it;
}

// The VOX lists have their own label keys; every other list's key is the base plus its number.
int OptionListLabelKey(int number) {
    if (number == VoxDelayList) return VoxDelayLabelKey;
    if (number == VoxLevelList) return VoxLevelLabelKey;
    return OptionListLabelKeyBase + number;
}

std::vector<std::string> OptionListItems(int number, const TextLookup& texts,
                                         const std::vector<int>& channels) {
    // Text key 5303 heads several lists as item 0, so a stored index of 0 selects it.
    const std::string off = texts(5303);
    switch (number) {
        case 0:
            return Keyed(texts, {1796, 1797});
        case 1:
            return Keyed(texts, {5300, 5301, 5302});
        case 2:
        case 5:
            return Keyed(texts, {5326, 5327});
        case 3:
        // The items are the channel numbers passed in, as text; an empty list still offers "1" so
        // the box has an entry.
        case 6: {
            std::vector<std::string> items;
            for (int channel : channels) items.push_back(std::to_string(channel));
            if (items.empty()) items.push_back("1");
            return items;
        }
        case 7:
            return Numbers(1, 3);
        case 8:
            return Keyed(texts, {5340, 5341});
        case 9:
            // Off plus 1..31 gives 32 items, so the stored index equals the number and 0 means
            // off.
            return Numbers(1, 31, {}, off);
        case 10:
            return Numbers(1, 5, {}, off);
        case 11:
            return Numbers(1, 36);
        case 12:
            return Keyed(texts, {5342, 5343, 5344});
        case 13:
            return Keyed(texts, {5303, 5321, 5322});
        case 14:
            return Keyed(texts, {5303, 5323, 5324, 5325, 5332});
        case 15:
        case 17:
        case 26:
        case 30:
            return Keyed(texts, {5303, 5304});
        case 16:
            return Keyed(texts, {5303, 5333, 5334, 5335});
        case 18:
        case 19:
            return Numbers(1, 9, {}, off);
        case 20:
            return Keyed(texts, {5309, 5310, 5311});
        case 21: {
            // Three fixed choices, 5, 10 and 15, each followed by the seconds text; the stored
            // index 0..2 picks one.
            const std::string seconds = " " + texts(5307);
            return {"5" + seconds, "10" + seconds, "15" + seconds};
        }
        case 22:
            return Keyed(texts, {5345, 5346});
        case 23:
            return Keyed(texts, {5347, 5348});
        case 24:
            // Off, then 1 to 30 with the unit text; as an index list, item n stands for n units.
            return Numbers(1, 30, " " + texts(5306), off);
        case 25:
            return Keyed(texts, {5315, 5316, 5317, 5318});
        case 27:
            return Keyed(texts, {5319, 5320});
        case 28: {
            std::vector<std::string> items;
            // Nine step texts, built by FormatItemText from indices 0..8.
            for (int i = 0; i <= 8; ++i) items.push_back(FormatItemText("Step", i, texts));
            return items;
        }
        case 29:
            return Keyed(texts, {5349, 5350});
        case VoxDelayList: {
            std::vector<std::string> items;
            // The values (i + 1) / 2 run 0.5, 1.0, ... 4.5 for indices 0..8 before formatting.
            for (int i = 0; i <= 8; ++i) items.push_back(FormatNumber((i + 1) / 2.0, "0.0") + " S");
            return items;
        }
        case VoxLevelList:
            return Numbers(1, 9);
        // An unknown list number gives no items.
        default:
            return {};
    }
}

// Index lists show the stored value itself, or 0 when it is out of range. Number lists search for
// the value's text, and channel lists for value + 1, so a stored 4 selects the item "5".
int ShownOptionItem(const OptionList& list, const OptionRecord& record,
                    const std::vector<std::string>& items) {
    const int value = record.*list.Member;
    if (list.Kind == K::Index) {
        return value >= 0 && value < static_cast<int>(items.size()) ? value : 0;
    }
    const std::string wanted = std::to_string(list.Kind == K::ChannelNumber ? value + 1 : value);
    const auto it = std::find(items.begin(), items.end(), wanted);
    // A value with no matching text also shows item 0.
    return it == items.end() ? 0 : static_cast<int>(it - items.begin());
}

// An out-of-range item, or a text ParseNumber rejects, leaves the record unchanged; choosing "5"
// in a channel list stores 4.
void StoreOptionChoice(const OptionList& list, OptionRecord& record, int item,
                       const std::vector<std::string>& items) {
    if (item < 0 || item >= static_cast<int>(items.size())) return;
    if (list.Kind == K::Index) {
        record.*list.Member = static_cast<std::int16_t>(item);
        return;
    }
    const auto number = ParseNumber(items[item]);
    if (!number) return;
    const int value = static_cast<int>(*number) - (list.Kind == K::ChannelNumber ? 1 : 0);
    record.*list.Member = static_cast<std::int16_t>(value);
}

// When the lock item is 1, the display list is disabled and forced to item 1; the VFO lists are
// enabled only while the effective display item is not 1.
WorkingModeState WorkingModeRules(int lockItem, int displayItem) {
    WorkingModeState state{true, std::nullopt, true};
    if (lockItem == 1) {
        state.DisplayListEnabled = false;
        state.ForcedDisplayItem = 1;
        displayItem = 1;
    }
    state.VfoListsEnabled = displayItem != 1;
    return state;
}

// Lowercase letters are upper-cased, so 'q' becomes 'Q'; anything outside 0-9, A-Z and '-' gives
// 0.
char PowerOnTextChar(int code) {
    if (code >= 'a' && code <= 'z') return static_cast<char>(code - 'a' + 'A');
    const bool fits = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || code == '-';
    return fits ? static_cast<char>(code) : 0;
}

bool PasswordCharAccepted(int code) { return code >= '0' && code <= '9'; }

TextBoxRule PowerOnPasswordBoxRule() { return {PowerOnPasswordLength, DigitCharacter}; }

TextBoxRule PowerOnTextBoxRule() {
    // One character per box; code points of 128 and above give 0 without reaching PowerOnTextChar.
    return {1, [](char32_t c) { return c < 128 ? PowerOnTextChar(static_cast<int>(c)) : '\0'; }};
}

std::array<char, PowerOnTextBoxCount> PowerOnTextBoxes(const FixedText<8>& text) {
    std::array<char, PowerOnTextBoxCount> boxes{};
    const std::string shown = text.Trimmed();
    // Spaces become 0, meaning an empty box, and boxes past the trimmed text stay 0.
    for (int i = 0; i < PowerOnTextBoxCount && i < static_cast<int>(shown.size()); ++i) {
        boxes[i] = shown[i] == ' ' ? 0 : shown[i];
    }
    return boxes;
}

FixedText<8> JoinPowerOnText(const std::array<char, PowerOnTextBoxCount>& boxes) {
    std::string text;
    // Empty boxes turn back into spaces, the inverse of PowerOnTextBoxes.
    for (char c : boxes) text.push_back(c == 0 ? ' ' : c);
    return FixedText<8>::FromString(text);
}

FixedText<6> PasswordFromBox(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return FixedText<6>::FromString(text);
}

std::string KeyFunctionName(int code) {
    // Codes outside 1..17, including 0, fall back to the name at KeyNullCode.
    return code >= 1 && code <= 17 ? KeyNames[code - 1] : KeyNames[KeyNullCode - 1];
}

int KeyFunctionCode(std::string_view name) {
    // Matches the trimmed name exactly: "NULL" gives 18, and an unknown name gives 0, which
    // KeyFunctionName in turn shows with the null name.
    const std::string trimmed = TrimFixedText(name);
    for (std::size_t i = 0; i < KeyNames.size(); ++i) {
        if (trimmed == KeyNames[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::vector<std::string> KeyListItems() {
    std::vector<std::string> items;
    for (int code = 1; code <= KeyNullCode; ++code) items.push_back(KeyFunctionName(code));
    return items;
}

std::vector<std::string> ShortcutListItems() {
    std::vector<std::string> items;
    // Codes 2..17 only, so A/B and NULL are not offered; this leaves 16 items, starting at V/M.
    for (int code = 2; code <= 17; ++code) items.push_back(KeyFunctionName(code));
    return items;
}

int ShownKeyItem(int code, const std::vector<std::string>& items) {
    // Finds the code's name in the given list; a name absent from it, such as A/B in the shortcut
    // list, shows item 0.
    const auto it = std::find(items.begin(), items.end(), KeyFunctionName(code));
    return it == items.end() ? 0 : static_cast<int>(it - items.begin());
}

}  // namespace zr
