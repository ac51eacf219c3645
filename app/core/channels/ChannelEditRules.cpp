// Rules of the channel edit dialog.
#include "app/core/channels/ChannelEditRules.h"

#include <cmath>
#include <cstdlib>

#include "app/core/channels/ChannelTableOps.h"

namespace zr {
namespace {

// Nine F digits in RxFreq mark a frequency that was never set, so OpensEnabled treats them like an
// empty field.
constexpr std::string_view NoFrequencyDigits = "FFFFFFFFF";

// Five decimals, the precision the boxes show; 145.5 becomes "145.50000".
std::string MHzText(double value) { return FormatNumber(value, "#0.00000"); }

}  // namespace

// ---- loading -------------------------------------------------------------------------------

ChannelRecord LoadEditRecord(const RadioDataSet& set, int number) {
    // Only the first UsedChannelSlots entries are searched, and the first match wins; if none
    // matches, the number's default record is returned.
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        if (set.Channels[i].Number == number) return set.Channels[i];
    }
    return DefaultChannelRecord(number);
}

bool OpensEnabled(const ChannelRecord& record) {
    const std::string rx = record.RxFreq.Trimmed();
    // All three must hold: a trimmed RxFreq that is not empty, that is not the unset marker, and a
    // Valid flag of exactly 1.
    return !rx.empty() && rx != NoFrequencyDigits && record.Valid == 1;
}

// The VFOs and the special channel are numbered from Vfo1Number upward, so they get no scan box.
bool ScanBoxEnabled(int number) { return number < Vfo1Number; }

bool Switch1114Enabled(int number, int txMode) {
    return number != SpecialChannelNumber && txMode != 3;
}

// ---- frequencies ---------------------------------------------------------------------------

std::string TxDisplayText(std::string_view rxText, int txMode, std::string_view offsetText) {
    if (txMode == 0) return std::string(rxText);
    if (txMode < 0 || txMode > 3) return {};
    const auto offset = ParseNumber(offsetText);
    if (!offset) return {};
    // In mode 3 the offset text already is the transmit frequency, so the receive text need not
    // parse.
    if (txMode == 3) return MHzText(*offset);
    const auto rx = ParseNumber(rxText);
    if (!rx) return {};
    // For example, rx "145.00000", mode 2 and offset "0.60000" give "144.40000".
    return MHzText(txMode == 1 ? *rx + *offset : *rx - *offset);
}

TxEntry TxEntryFromBoxes(std::string_view rxBox, std::string_view txBox, std::string_view storedRx,
                         std::string_view storedTx, const BandSlots& bands,
                         ConversionNotices* notices) {
    TxEntry entry;
    entry.RxText = NormaliseRxText(rxBox, storedRx, bands, notices);
    // An empty transmit box copies the receive text, so SameBand holds, the difference is zero and
    // the mode becomes 0.
    entry.TxText = txBox.empty() ? entry.RxText : NormaliseRxText(txBox, storedTx, bands, notices);
    if (SameBand(entry.RxText, entry.TxText, bands)) {
        const double rx = ParseNumber(entry.RxText).value_or(0);
        const double tx = ParseNumber(entry.TxText).value_or(0);
        // Compared as the boxes show them, so that float noise never makes a tiny offset.
        const std::string difference = MHzText(std::fabs(tx - rx));
        // Rx 145.0 and tx 144.4 give "0.60000" and mode 2. Equal texts give "0.00000" and mode 0,
        // with that zero text kept as the offset.
        if (ParseNumber(difference).value_or(0) == 0) {
            entry.TxMode = 0;
        } else {
            entry.TxMode = rx > tx ? 2 : 1;
        }
        entry.OffsetText = difference;
    } else {
        entry.TxMode = 3;
        entry.OffsetText = entry.TxText;
    }
    return entry;
}

SavedFrequencies SaveFrequencies(ChannelRecord& record, std::string_view rxBox,
                                 std::string_view offsetText, int txMode, const BandSlots& bands,
                                 ConversionNotices* notices) {
    SavedFrequencies saved;
    saved.RxText = NormaliseRxText(rxBox, record.RxFreq.Raw(), bands, notices);
    // RxFreq is assigned before the offset is handled, so mode 3 falls back on the new receive
    // digits, not the old ones.
    record.RxFreq.Assign(MHzToDigits(saved.RxText));
    if (txMode == 3) {
        saved.OffsetText = NormaliseRxText(offsetText, record.RxFreq.Raw(), bands, notices);
    } else {
        std::int16_t mode = static_cast<std::int16_t>(txMode);
        // OffsetText may change the mode, for instance by turning its direction to keep the offset
        // in the band, so the adjusted mode is copied back.
        saved.OffsetText = OffsetText(offsetText, saved.RxText, mode, bands, notices);
        txMode = mode;
    }
    saved.TxMode = txMode;
    record.TxMode = static_cast<std::int16_t>(txMode);
    // TxFreq holds the offset digits for modes 0 to 2 and the transmit frequency's digits for mode
    // 3.
    record.TxFreq.Assign(MHzToDigits(saved.OffsetText));
    return saved;
}

std::int16_t CustomCtcssTenths(std::string_view boxText) {
    // DefaultCustomCtcss is in tenths, so it is divided here and multiplied back below. A box of
    // "88.5" stores 885, and lround keeps 88.5 × 10 from truncating to 884.
    const double hz = ParseNumber(CheckCustomCtcss(boxText)).value_or(DefaultCustomCtcss / 10.0);
    return static_cast<std::int16_t>(std::lround(hz * 10));
}

// For example, 885 shows as "88.5".
std::string CustomCtcssBoxText(int tenths) { return FormatNumber(tenths / 10.0, "#0.0"); }

std::int16_t DcsStoredValue(int position, bool inverted) {
    if (position < 0) return 0;
    // Any negative position, not only -1, stores 0.
    return static_cast<std::int16_t>(position + (inverted ? DcsInverted : 0));
}

// ---- name ----------------------------------------------------------------------------------

std::optional<char> NameBoxCharacter(char32_t typed) {
    if ((typed >= U'0' && typed <= U'9') || (typed >= U'A' && typed <= U'Z') || typed == U'-') {
        return static_cast<char>(typed);
    }
    // Small letters are shifted by their distance from 'a', so 'q' becomes 'Q'.
    if (typed >= U'a' && typed <= U'z') return static_cast<char>(typed - U'a' + U'A');
    return std::nullopt;
}

bool NumberBoxAccepts(char32_t typed) { return (typed >= U'0' && typed <= U'9') || typed == U'.'; }

bool TxBoxAccepts(char32_t typed) {
    // The clipboard shortcuts arrive as the control characters 3, 22 and 24 and are refused, while
    // other characters below 128 pass.
    constexpr char32_t CtrlC = 3, CtrlV = 22, CtrlX = 24;
    return typed < 128 && typed != CtrlC && typed != CtrlV && typed != CtrlX;
}

TextBoxRule RxBoxRule() {
    // A '\0' result is this rule's marker for a refused character, the same marker NameBoxRule
    // uses for nullopt.
    return {FrequencyBoxChars,
            [](char32_t c) { return NumberBoxAccepts(c) ? static_cast<char>(c) : '\0'; }};
}

TextBoxRule TxBoxRule() { return {FrequencyBoxChars, PrintableAsciiCharacter}; }

TextBoxRule NameBoxRule() {
    // Each name box holds a single character.
    return {1, [](char32_t c) { return NameBoxCharacter(c).value_or('\0'); }};
}

TextBoxRule CustomCtcssBoxRule() {
    // This box uses the same filter as the receive box; only the length limit drops to 5.
    TextBoxRule rule = RxBoxRule();
    rule.MaxLength = CustomCtcssBoxChars;
    return rule;
}

std::array<std::string, NameBoxCount> NameBoxTexts(const FixedText<6>& name) {
    const std::string trimmed = name.Trimmed();
    std::array<std::string, NameBoxCount> boxes;
    // The loop stops at the sixth box or at the name's end, so "AB" fills two boxes and leaves
    // four empty.
    for (std::size_t k = 0; k < boxes.size() && k < trimmed.size(); ++k) {
        boxes[k] = std::string(1, trimmed[k]);
    }
    return boxes;
}

FixedText<6> NameFromBoxes(const std::array<std::string, NameBoxCount>& boxes) {
    std::string name;
    // Only a box's first character counts, so boxes "A", "", "C" and three empty ones give "A C
    // ".
    for (const auto& box : boxes) name += box.empty() ? ' ' : box.front();
    return FixedText<6>::FromString(name);
}

// ---- lists ---------------------------------------------------------------------------------

std::vector<std::string> SignallingListTail(bool twoToneEnabled) {
    // When 2Tone is disabled the positions after DTMF shift, so entries are matched by text
    // (OptSignalOf), not by position.
    std::vector<std::string> tail{std::string(DtmfSignalText)};
    if (twoToneEnabled) tail.emplace_back(TwoToneSignalText);
    tail.emplace_back(FiveToneSignalText);
    return tail;
}

std::string_view SignalTextOf(int optSignal) {
    switch (optSignal) {
        case 1:
            return DtmfSignalText;
        case 2:
            return TwoToneSignalText;
        case 3:
            return FiveToneSignalText;
        default:
            return {};
    }
}

std::int16_t OptSignalOf(std::string_view entryText) {
    if (entryText == DtmfSignalText) return 1;
    if (entryText == TwoToneSignalText) return 2;
    if (entryText == FiveToneSignalText) return 3;
    return 0;
}

std::vector<int> FiveToneCodeNumbers(const FiveToneRecord& record) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < record.CodeList.size(); ++i) {
        // The vector's index is the list position and its value is the code number; vacant entries
        // are left out.
        if (record.CodeList[i].Vacant == 0) numbers.push_back(static_cast<int>(i));
    }
    return numbers;
}

std::vector<int> TwoToneCodeNumbers(const TwoToneRecord& record) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < record.Entries.size(); ++i) {
        if (record.Entries[i].Vacant == 0) numbers.push_back(static_cast<int>(i));
    }
    return numbers;
}

std::vector<int> OfferedSquelchModes(int toneType, int signalling) {
    // For example, tone type 0 with signalling 2 offers {0, 2}, and tone type 1 with no signalling
    // offers {0, 1}.
    if (toneType != 0 && signalling >= 1) return {0, 1, 2, 3, 4};
    if (toneType != 0) return {0, 1};
    if (signalling >= 1) return {0, 2};
    return {0};
}

int SquelchToneType(int rxToneType, int txToneType, bool reverse) {
    return reverse ? txToneType : rxToneType;
}

// For example, choosing 2 in one list resets the other from 3 to 0, while choosing 0 leaves the
// other list's position as it was.
int OtherPttIdAfter(int chosen, int otherPosition) { return chosen > 0 ? 0 : otherPosition; }

// ---- OK ------------------------------------------------------------------------------------

RxBoxContent ReadRxBox(std::string_view rxBox) {
    if (rxBox.empty()) return RxBoxContent::Empty;
    return IsNumeric(rxBox) ? RxBoxContent::Number : RxBoxContent::NotNumber;
}

EmptyRxOutcome DecideEmptyRx(const RadioDataSet& set, int number) {
    // The VFOs and the special channel are refused whether or not they are stored.
    if (number >= Vfo1Number && number <= SpecialChannelNumber) {
        return EmptyRxOutcome::VfoCannotBeNull;
    }
    // A channel that is not stored has nothing to delete.
    if (!FindChannel(set, number)) return EmptyRxOutcome::NothingStored;
    // The count alone would let the last memory channel go while the VFOs fill the table.
    if (set.Data.ChannelCount < 3 || CountMemoryChannels(set) < 2) {
        return EmptyRxOutcome::KeepOneChannel;
    }
    // Only a stored memory channel reaches this point, and only when at least one other memory
    // channel would remain.
    return EmptyRxOutcome::Delete;
}

}  // namespace zr
