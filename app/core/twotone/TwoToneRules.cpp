// Rules of the 2Tone dialog.
#include "app/core/twotone/TwoToneRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/core/channels/Conversions.h"
#include "app/core/base/FixedText.h"

namespace zr {
namespace {

namespace tt = two_tone;

// LeaveToneField and CommitTwoToneCell keep tones to this range; OK uses LowestStoredTone in place
// of LowestTone.
constexpr double LowestTone = 288.0, HighestTone = 3106.0;
// OK keeps the tone fields to a slightly wider range and replaces a non-number by 2000.
constexpr double LowestStoredTone = 280.0, NonNumberTone = 2000.0;
// A divisor is this base divided by the tone in Hz, truncated: 1000 Hz gives 4800 in the header
// and 600 (EntryDivisorBase) in a grid entry.
constexpr double HeaderDivisorBase = 9600000.0 / 2.0;
constexpr double EntryDivisorBase = 9600000.0 / 16.0;
// Tenths of a hertz that ShowTwoToneRecord writes into tone fields A..D when they hold nothing
// usable.
constexpr std::array<std::uint16_t, 4> DefaultTones = {3217, 9281, 6265, 20438};
constexpr std::array<int, 4> ToneLowBytes = {tt::ToneALo, tt::ToneBLo, tt::ToneCLo, tt::ToneDLo};
constexpr int DurationBase = 5;  // durations stored 5..100 show as items 0..95
// The counts that ItemOr checks positions against; gap item k shows k * 100.
constexpr int DurationItems = 96, GapItems = 21, ResetItems = 251;
constexpr int LongDurationDefault = 5, GapDefault = 10;  // the items 1.0 and 1000

// Rounds to the nearest tenth: 1234.56 Hz gives 12346. The clamps keep the largest value at 31060,
// which fits in 16 bits.
std::uint16_t Tenths(double hz) { return static_cast<std::uint16_t>(std::lround(hz * 10.0)); }
// Truncates rather than rounds: 4800000 / 288 = 16666.67 gives 16666.
std::uint16_t Divisor(double base, double hz) { return static_cast<std::uint16_t>(base / hz); }

// 12346 tenths show as "1234.6".
std::string ToneText(std::uint16_t tenths) { return FormatNumber(tenths / 10.0, "#0.0"); }

// A number as the user would write it: no padding, no trailing zeros.
std::string PlainNumber(double value) {
    char text[32];
    // to_chars without a format gives the shortest text that reads back the same value, so 288.0
    // becomes "288" and 1234.5 stays "1234.5".
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The encode tones and divisors are stored high byte first, while tones A..D use PutLoHi and
// GetLoHi, low byte first.
void PutHiLo(TwoToneRecord& r, int at, std::uint16_t value) {
    r.Header[at] = static_cast<std::uint8_t>(value >> 8);
    r.Header[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}
void PutLoHi(TwoToneRecord& r, int at, std::uint16_t value) {
    r.Header[at] = static_cast<std::uint8_t>(value & 0xFF);
    r.Header[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
std::uint16_t GetLoHi(const TwoToneRecord& r, int at) {
    return static_cast<std::uint16_t>(r.Header[at] | (r.Header[at + 1] << 8));
}

// Maps a stored byte to a list position, or to the list's default item when it lies outside
// 0..count-1.
int ItemOr(int item, int count, int fallback) {
    return item >= 0 && item < count ? item : fallback;
}

// Tenths(5, 100) gives 96 items, "0.5" to "10.0", so duration byte 5 shows as item 0.
std::vector<std::string> Tenths(int first, int last) {
    std::vector<std::string> items;
    for (int k = first; k <= last; ++k) items.push_back(FormatNumber(k / 10.0, "#0.0"));
    return items;
}

// "50" is stored as 280, "5000" as 3106 and "abc" as 2000.
double StoredToneValue(std::string_view text) {
    const auto value = ParseNumber(text);
    if (!value) return NonNumberTone;
    return std::clamp(*value, LowestStoredTone, HighestTone);
}

// Rows wrap from the last entry (row 32) back to row 1, never to the header row 0.
int NextRow(int row) { return row >= TwoToneEntryCount ? 1 : row + 1; }

}  // namespace

std::vector<std::string> TwoToneSequenceItems() {
    return {"A-B", "A-C", "A-D", "B-A", "B-C",    "B-D",    "C-A",   "C-B",
            "C-D", "D-A", "D-B", "D-C", "Long A", "Long B", "Long C"};
}

// The twelve pairs run three per first tone: sequence 5 gives first = 1 and nth = 2, and since 2
// >= 1 the second tone is 3 (B-D); sequence 3 gives B-A. Sequences 12..14 use one tone, and values
// out of range act as 0.
SequenceTones TonesOfSequence(int sequence) {
    if (sequence >= 12 && sequence < TwoToneSequenceCount) return {sequence - 12, -1};
    if (sequence < 0 || sequence >= TwoToneSequenceCount) sequence = 0;
    const int first = sequence / 3;
    const int nth = sequence % 3;  // the nth of the three other tones
    return {first, nth < first ? nth : nth + 1};
}

std::array<bool, 4> ToneFieldsInUse(int sequence) {
    const SequenceTones tones = TonesOfSequence(sequence);
    std::array<bool, 4> used{};
    used[tones.First] = true;
    if (tones.Second >= 0) used[tones.Second] = true;
    return used;
}

std::vector<std::string> TwoToneDurationItems() { return Tenths(5, 100); }
std::vector<std::string> TwoToneResetItems() { return Tenths(0, 250); }
std::vector<std::string> TwoToneGapItems() {
    std::vector<std::string> items;
    for (int k = 0; k < GapItems; ++k) items.push_back(std::to_string(k * 100));
    return items;
}

// Writes into the record as well as reading it, which is why it takes a non-const reference.
TwoToneControlState ShowTwoToneRecord(TwoToneRecord& r) {
    auto& h = r.Header;
    TwoToneControlState s;
    s.Sequence = ItemOr(h[tt::Sequence], TwoToneSequenceCount, 0);
    s.Response = ItemOr(h[tt::DecodeResponse], 3, 0);
    // A timing byte of 5 shows item 0 and 100 shows item 95; a byte of 3 gives -2 and shows the
    // default.
    s.FirstDuration = ItemOr(h[tt::Timing60045] - DurationBase, DurationItems, 0);
    s.SecondDuration = ItemOr(h[tt::Timing60046] - DurationBase, DurationItems, 0);
    s.LongDuration = ItemOr(h[tt::Timing60047] - DurationBase, DurationItems, LongDurationDefault);
    s.Gap = ItemOr(h[tt::Timing60048], GapItems, GapDefault);
    s.Reset = ItemOr(h[tt::Setting60307], ResetItems, 0);
    if (h[tt::Sidetone] > 1) h[tt::Sidetone] = 0;
    s.Sidetone = h[tt::Sidetone] == 1;

    // Divisors that are both bytes zero get the fixed bytes 7, 51.
    for (int at : {tt::FirstDivisorHi, tt::SecondDivisorHi}) {
        if (h[at] == 0 && h[at + 1] == 0) {
            h[at] = 7;
            h[at + 1] = 51;
        }
    }
    for (int tone = 0; tone < 4; ++tone) {
        const int low = ToneLowBytes[tone];
        // Checks the second byte, the high one in this low-first order.
        if (h[low + 1] == 0 || h[low + 1] == 255) PutLoHi(r, low, DefaultTones[tone]);
        s.Tones[tone] = ToneText(GetLoHi(r, low));
    }
    return s;
}

std::string LeaveToneField(std::string_view typed) {
    const auto value = ParseNumber(typed);
    // Text that is not a number counts as 288, and "5000" comes back as "3106".
    return PlainNumber(std::clamp(value.value_or(LowestTone), LowestTone, HighestTone));
}

void StoreTwoToneControls(const TwoToneControlState& s, TwoToneRecord& r) {
    auto& h = r.Header;
    h[tt::DecodeResponse] = static_cast<std::uint8_t>(s.Response);
    h[tt::Timing60048] = static_cast<std::uint8_t>(s.Gap);
    h[tt::Timing60047] = static_cast<std::uint8_t>(s.LongDuration + DurationBase);
    h[tt::Timing60045] = static_cast<std::uint8_t>(s.FirstDuration + DurationBase);
    h[tt::Timing60046] = static_cast<std::uint8_t>(s.SecondDuration + DurationBase);
    h[tt::Setting60307] = static_cast<std::uint8_t>(s.Reset);
    h[tt::Sidetone] = s.Sidetone ? 1 : 0;

    std::array<double, 4> tones{};
    // Every tone field is parsed before the sequence picks the encode tones, so all four are
    // needed even when the sequence uses one.
    for (int tone = 0; tone < 4; ++tone) tones[tone] = StoredToneValue(s.Tones[tone]);

    h[tt::Sequence] = static_cast<std::uint8_t>(s.Sequence);
    const SequenceTones used = TonesOfSequence(s.Sequence);
    const double f1 = tones[used.First];
    const double f2 = used.Second >= 0 ? tones[used.Second] : 0.0;
    PutHiLo(r, tt::FirstToneHi, Tenths(f1));
    PutHiLo(r, tt::FirstDivisorHi, Divisor(HeaderDivisorBase, f1));
    // A Long sequence stores zero for the second tone and its divisor; StoredToneValue never
    // returns below 280, so f2 > 0 exactly when there is a second tone.
    PutHiLo(r, tt::SecondToneHi, f2 > 0 ? Tenths(f2) : 0);
    PutHiLo(r, tt::SecondDivisorHi, f2 > 0 ? Divisor(HeaderDivisorBase, f2) : 0);

    // All four fields are stored, whether or not the sequence uses them.
    for (int tone = 0; tone < 4; ++tone) PutLoHi(r, ToneLowBytes[tone], Tenths(tones[tone]));
}

std::array<std::string, 3> TwoToneRowTexts(const TwoToneEntry& e) {
    // A vacant entry or one whose tone-1 divisor is zero shows three empty cells; tone 2 is shown
    // only while its divisor is non-zero.
    if (e.Vacant != 0 || GetHiLo(e.Tone1Divisor) == 0) return {};
    return {ToneText(GetHiLo(e.Tone1Frequency)),
            GetHiLo(e.Tone2Divisor) != 0 ? ToneText(GetHiLo(e.Tone2Frequency)) : std::string(),
            e.Name.Trimmed()};
}

void CommitTwoToneCell(TwoToneRecord& r, int row, int column, std::string_view text) {
    // Row 0, the header, and columns outside 1..3 are ignored.
    if (row < 1 || row > TwoToneEntryCount || column < ToneOneColumn || column > NameColumn) {
        return;
    }
    TwoToneEntry& e = r.Entries[row - 1];
    // Names are trimmed of spaces at both ends and stay editable in the fixed rows, because this
    // comes before the fixed-entry check.
    if (column == NameColumn) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        e.Name.Assign(text);
        return;
    }
    // Rows 1..20 show entries 0..19, whose tones are kept.
    if (row <= TwoToneFixedEntries) return;

    const auto value = ParseNumber(text);
    if (!value) {
        if (column == ToneOneColumn) {
            // A non-number in tone 1 empties the whole entry, name included, and marks it vacant;
            // in tone 2 it clears only tone 2.
            e = TwoToneEntry{};
            e.Vacant = 1;
        } else {
            e.Tone2Frequency = {};
            e.Tone2Divisor = {};
        }
        return;
    }
    // Tones are kept to 288..3106 Hz and get the entry divisor: 1000 Hz stores 10000 tenths and
    // divisor 600.
    const double hz = std::clamp(*value, LowestTone, HighestTone);
    auto& frequency = column == ToneOneColumn ? e.Tone1Frequency : e.Tone2Frequency;
    auto& divisor = column == ToneOneColumn ? e.Tone1Divisor : e.Tone2Divisor;
    SetHiLo(frequency, Tenths(hz));
    SetHiLo(divisor, Divisor(EntryDivisorBase, hz));
    // Only a tone-1 number makes a vacant entry used again.
    if (column == ToneOneColumn) e.Vacant = 0;
}

GridCell EnteredCell(GridCell wanted, bool toneOneEmpty, bool justLeftToneOneWithNumber) {
    // For example, clicking the name of a vacant row 25 opens row 25's tone 1, unless tone 1 was
    // just left holding a number.
    if ((wanted.Column == ToneTwoColumn || wanted.Column == NameColumn) && toneOneEmpty &&
        !justLeftToneOneWithNumber) {
        return {wanted.Row, ToneOneColumn};
    }
    return wanted;
}

GridCell CellAfterEnter(GridCell current, std::string_view editorText) {
    // Enter on a name, or on an empty tone 1, goes to tone 1 of the next row and skips tone 2 and
    // the name; otherwise it moves one column right.
    if (current.Column == NameColumn) return {NextRow(current.Row), ToneOneColumn};
    if (current.Column == ToneOneColumn && editorText.empty()) {
        return {NextRow(current.Row), ToneOneColumn};
    }
    return {current.Row, current.Column + 1};
}

// Only digits and "." are admitted, with ToneTextChars as the rule's second argument.
TextBoxRule ToneFieldRule() { return CharacterSetRule("0123456789.", ToneTextChars, false); }

}  // namespace zr
