// Channel lists read from comma-separated text: each row checked with the channel edit
// dialog's rules into the record it would store, and the plan applied in one step.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "app/core/channels/ChannelCsv.h"
#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/ChannelValueChecks.h"
#include "app/core/channels/Conversions.h"
#include "app/core/channels/CsvEncoding.h"
#include "app/core/channels/CsvText.h"

namespace zr {
namespace {

// 100000 units make one MHz here, so a "+" or "-" offset may reach 8,000,000 units. A split's
// transmit frequency is not held to this limit.
constexpr std::int64_t MaxOffsetUnits = 80 * 100000;  // the dialog's offset limit, 80 MHz
// Only tones used by the row's tone mode are checked against this range. UnusedCtcss refuses
// nothing.
constexpr double LowestTone = 50.0, HighestTone = 260.0;  // the user-defined tone's range, Hz

// The columns a row's channel is made from; the others are ignored.
constexpr CsvColumn ReadColumns[] = {
    CsvColumn::Name,         CsvColumn::Frequency,  CsvColumn::Duplex,    CsvColumn::Offset,
    CsvColumn::Tone,         CsvColumn::rToneFreq,  CsvColumn::cToneFreq, CsvColumn::DtcsCode,
    CsvColumn::DtcsPolarity, CsvColumn::RxDtcsCode, CsvColumn::CrossMode, CsvColumn::Mode,
    CsvColumn::TStep,        CsvColumn::Skip,       CsvColumn::Power};

// Lengths must match, and letters compare without case in ASCII. So "tsql" equals "TSQL", but
// "Tones" does not equal "Tone".
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string_view text) { return std::string(TrimBlanks(text)); }

std::string_view NameOf(CsvColumn column) { return CsvColumnNames[static_cast<int>(column)]; }

template <std::size_t N>
std::optional<int> IndexOfWord(const std::array<std::string_view, N>& words, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (SameWord(words[i], text)) return static_cast<int>(i);
    }
    return std::nullopt;
}

using ColumnIndexes = std::array<int, CsvColumnCount>;  // -1: the file has no such column

// Header cells are trimmed and matched without regard to case, and unknown headers are ignored.
// When a name repeats, its first column wins. Example: " frequency ,Location,Frequency" maps
// Frequency to 0 and Location to 1.
ColumnIndexes FindColumns(const std::vector<std::string>& header) {
    ColumnIndexes indexes;
    indexes.fill(-1);
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto known = IndexOfWord(CsvColumnNames, Trim(header[i]));
        if (known && indexes[*known] < 0) indexes[*known] = static_cast<int>(i);
    }
    return indexes;
}

// One tone direction as a Tone mode uses it.
struct ToneSide {
    int Type = 0;  // 0 none, 1 CTCSS, 2 DCS
    CsvColumn Column = CsvColumn::Tone;
};

struct ToneUse {
    ToneSide Tx, Rx;
};

// An empty side means no tone on that direction. "Tone" reads rToneFreq when transmitting and
// cToneFreq when receiving; "DTCS" reads DtcsCode or RxDtcsCode. Any other word gives none, which
// the caller refuses.
std::optional<ToneSide> CrossSide(std::string_view side, bool transmit) {
    if (side.empty()) return ToneSide{};
    if (SameWord(side, "Tone")) {
        return ToneSide{1, transmit ? CsvColumn::rToneFreq : CsvColumn::cToneFreq};
    }
    if (SameWord(side, "DTCS")) {
        return ToneSide{2, transmit ? CsvColumn::DtcsCode : CsvColumn::RxDtcsCode};
    }
    return std::nullopt;
}

std::optional<ToneUse> CrossUse(std::string_view crossMode) {
    // The text splits at the first arrow. "Tone->->Tone" leaves "->Tone" as the receive side,
    // which is no known word, so the mode is refused.
    const auto arrow = crossMode.find("->");
    if (arrow == std::string_view::npos) return std::nullopt;
    const auto tx = CrossSide(crossMode.substr(0, arrow), true);
    const auto rx = CrossSide(crossMode.substr(arrow + 2), false);
    // "->" alone and "Tone->" are no cross modes: the first is no tone, the second "Tone".
    if (!tx || !rx || (rx->Type == 0 && tx->Type != 2)) return std::nullopt;
    return ToneUse{*tx, *rx};
}

// Builds the record of one row; stops at the first value it must refuse.
class RowImport {
  public:
    // The base record is a new channel for the row's location, and each step overwrites only what
    // it reads. The row, the column map and the bands are held by reference, so they must outlive
    // this object.
    RowImport(const CsvRow& row, const ColumnIndexes& columns, const BandSlots& bands,
              ChannelRecord base)
        : row_(row), columns_(columns), bands_(bands), record_(std::move(base)) {}

    ChannelRecord& Record() { return record_; }
    std::vector<CsvReason>& Adjustments() { return adjusted_; }
    const std::optional<CsvReason>& Refusal() const { return refused_; }

    // The trimmed field; none when the file or the row lacks the column.
    std::optional<std::string> Get(CsvColumn column) const {
        const int index = columns_[static_cast<int>(column)];
        if (index < 0 || index >= static_cast<int>(row_.Fields.size())) return std::nullopt;
        return Trim(row_.Fields[index]);
    }
    std::string Text(CsvColumn column) const { return Get(column).value_or(std::string()); }

    // The steps run in this order and stop at the first refusal. Name runs last and cannot refuse.
    // Adjustments made before a refusal stay in the list, but callers use them only when Run
    // succeeds.
    bool Run() {
        return Frequencies() && Tones() && Mode() && Step() && Skip() && Power() && (Name(), true);
    }

  private:
    // Returns false so that a step can end with "return Refuse(...)". Since every step stops at
    // its first refusal, only one reason is ever stored.
    bool Refuse(CsvReasonKind kind, CsvColumn column, std::string value, std::string kept = {}) {
        refused_ = CsvReason{kind, std::string(NameOf(column)), std::move(value), std::move(kept)};
        return false;
    }
    void Adjust(CsvReasonKind kind, CsvColumn column, std::string value, std::string kept) {
        adjusted_.push_back({kind, std::string(NameOf(column)), std::move(value), std::move(kept)});
    }

    // A number too long for any frequency field is refused for the reason `beyond` says.
    std::optional<std::int64_t> Units(CsvColumn column, const std::string& text,
                                      CsvReasonKind beyond, std::string kept = {}) {
        // There are three outcomes. Text that is no number is refused as NotANumber. Digits too
        // many for a frequency field are refused with the caller's own reason. Digits finer than
        // one unit are kept, cut to units, and reported as FrequencyCut with the value stored.
        const auto units = ParseMHzUnits(text);
        if (!units) {
            Refuse(CsvReasonKind::NotANumber, column, text);
            return std::nullopt;
        }
        if (units->Beyond) {
            Refuse(beyond, column, text, std::move(kept));
            return std::nullopt;
        }
        if (units->Cut) {
            Adjust(CsvReasonKind::FrequencyCut, column, text, UnitsToSixDecimals(units->Units));
        }
        return units->Units;
    }

    // Mode 0 on a channel that is already simplex leaves its digits alone. Any other case sets the
    // mode and the digits, and switching to simplex clears the digits to zero.
    void StoreTx(int mode, const std::string& digits) {
        // A simplex channel keeps what its transmit digits held before: the radio ignores them.
        if (mode == 0 && record_.TxMode == 0) return;
        record_.TxMode = static_cast<std::int16_t>(mode);
        record_.TxFreq.Assign(mode == 0 ? "000000000" : digits);
    }

    // The receive frequency must lie in one of the band's receive ranges and must not be zero. Its
    // slot then holds "+" and "-" to that slot's transmit range. Example: 145.500000 with "-" and
    // 0.600000 gives 60000 units of offset and a transmit frequency of 144.900000. That value is
    // checked against the slot and stored as TxMode 2 with the offset digits.
    bool Frequencies() {
        const std::string rxText = Text(CsvColumn::Frequency);
        if (rxText.empty()) return Refuse(CsvReasonKind::NoFrequency, CsvColumn::Frequency, {});
        const auto rx = Units(CsvColumn::Frequency, rxText, CsvReasonKind::RxOutOfBand,
                              RangesText(bands_, false));
        if (!rx) return false;
        const int slot = ReceiveSlotOf(UnitsToMHz(*rx), bands_);
        if (slot < 0 || *rx == 0) {
            return Refuse(CsvReasonKind::RxOutOfBand, CsvColumn::Frequency,
                          UnitsToSixDecimals(*rx), RangesText(bands_, false));
        }
        // The record is marked valid before later steps can still refuse the row. This is
        // harmless, because a refused row's record is never stored.
        record_.Valid = 1;
        record_.RxFreq.Assign(UnitsToDigits(*rx));

        const std::string duplex = Text(CsvColumn::Duplex);
        // Cleared first, so only an "off" Duplex prohibits transmit. The new channel's value is
        // never carried over.
        record_.TxProhibit = 0;
        if (duplex.empty()) {
            StoreTx(0, {});
            return true;
        }
        if (SameWord(duplex, "off")) {
            record_.TxProhibit = 1;
            StoreTx(0, {});
            return true;
        }
        // "+" and "-" must match exactly, while "split" is matched without case.
        const bool plus = duplex == "+", minus = duplex == "-", split = SameWord(duplex, "split");
        if (!plus && !minus && !split) return Refuse(CsvReasonKind::UnknownValue, CsvColumn::Duplex, duplex);

        const std::string offsetText = Text(CsvColumn::Offset);
        // An empty Offset reads as 0. So "+" with no offset transmits on the receive frequency,
        // and "split" with no offset gives a transmit frequency of 0, which is refused below.
        const auto offset =
            Units(CsvColumn::Offset, offsetText.empty() ? "0" : offsetText,
                  split ? CsvReasonKind::TxOutOfBand : CsvReasonKind::OffsetTooLarge,
                  split ? RangesText(bands_, true) : std::string());
        if (!offset) return false;
        const std::int64_t tx = split ? *offset : plus ? *rx + *offset : *rx - *offset;
        const bool inBand = split ? InAnyTransmitRange(UnitsToMHz(tx), bands_)
                                  : InTransmitRange(UnitsToMHz(tx), bands_[slot]);
        // A negative result, such as "-" with an offset larger than the receive frequency, is
        // reported as 0 MHz.
        if (tx <= 0 || !inBand) {
            return Refuse(CsvReasonKind::TxOutOfBand, CsvColumn::Offset,
                          UnitsToSixDecimals(std::max<std::int64_t>(tx, 0)), RangesText(bands_, true));
        }
        // The 80 MHz limit is checked after the band, so an offset that is both too large and
        // outside the band is reported as TxOutOfBand.
        if (!split && *offset > MaxOffsetUnits) {
            return Refuse(CsvReasonKind::OffsetTooLarge, CsvColumn::Offset, offsetText);
        }
        // A split stores the transmit frequency itself, which is the value read from Offset; "+"
        // and "-" store the offset.
        StoreTx(split ? 3 : plus ? 1 : 2, UnitsToDigits(*offset));
        return true;
    }

    // TSQL reads cToneFreq for both sides, and DTCS reads DtcsCode for both, never RxDtcsCode. A
    // Cross row without a CrossMode column, or with an empty field, is read as "Tone->Tone".
    std::optional<ToneUse> ToneUseOfRow() {
        const std::string tone = Text(CsvColumn::Tone);
        if (tone.empty()) return ToneUse{};
        if (SameWord(tone, "Tone")) return ToneUse{{1, CsvColumn::rToneFreq}, {}};
        if (SameWord(tone, "TSQL")) return ToneUse{{1, CsvColumn::cToneFreq}, {1, CsvColumn::cToneFreq}};
        if (SameWord(tone, "DTCS")) return ToneUse{{2, CsvColumn::DtcsCode}, {2, CsvColumn::DtcsCode}};
        if (!SameWord(tone, "Cross")) {
            Refuse(CsvReasonKind::UnknownValue, CsvColumn::Tone, tone);
            return std::nullopt;
        }
        const std::string cross = Get(CsvColumn::CrossMode).value_or("Tone->Tone");
        auto use = CrossUse(cross.empty() ? "Tone->Tone" : cross);
        if (!use) Refuse(CsvReasonKind::UnknownValue, CsvColumn::CrossMode, cross);
        return use;
    }

    // The CTCSS index a used side stores; a tone off the table becomes the user-defined one.
    bool UsedCtcss(const ToneSide& side, std::int16_t& index) {
        // This is the row's one user-defined tone, shared with UnusedCtcss.
        std::optional<int>& userTenths = userTenths_;
        const std::string text = Text(side.Column);
        // Text matching the standard table needs no user-defined tone and is stored as that table
        // index.
        if (auto standard = StandardCtcssIndex(text)) {
            index = static_cast<std::int16_t>(*standard);
            return true;
        }
        const auto hz = ParseNumber(text);
        // Digits too many for any number are a tone far out of range, not a word.
        if (!hz && !IsNumeric(text)) return Refuse(CsvReasonKind::NotANumber, side.Column, text);
        // Example: "45.0" is refused as ToneOutOfRange, while "110.9", if it is not a table text,
        // becomes the user-defined tone.
        if (!hz || *hz < LowestTone || *hz > HighestTone) {
            return Refuse(CsvReasonKind::ToneOutOfRange, side.Column, text);
        }
        const int tenths = UserToneTenths(*hz);
        // Only one user-defined tone fits a channel. When a second side asks for different tenths,
        // the row is refused, and the tone kept first is named.
        if (userTenths && *userTenths != tenths) {
            return Refuse(CsvReasonKind::TwoUserTones, side.Column, text,
                          CustomCtcssBoxText(*userTenths));
        }
        // The adjustment is reported only when the user tone is first claimed and its Hz value is
        // not a whole number of tenths. A later side using the same tenths adds no second report.
        if (!userTenths && std::fabs(*hz * 10 - tenths) > 1e-6) {
            Adjust(CsvReasonKind::UserTone, side.Column, text, CustomCtcssBoxText(tenths));
        }
        userTenths = tenths;
        index = CustomCtcssIndex;
        return true;
    }

    // Position 0 is the transmit side and position 1 the receive side. A missing column reads as
    // "NN" and an empty field as normal. Anything other than two letters, each N or R in either
    // case, gives none.
    std::optional<bool> Inverted(int position) const {
        const std::string polarity = Get(CsvColumn::DtcsPolarity).value_or("NN");
        if (polarity.empty()) return false;
        if (polarity.size() != 2) return std::nullopt;
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(polarity[position])));
        if (c != 'N' && c != 'R') return std::nullopt;
        return c == 'R';
    }

    // With DTCS both sides read the same code, but the polarity letters still differ by position.
    // Example: "NR" stores transmit normal and receive inverted.
    bool UsedDcs(const ToneSide& side, int position, std::int16_t& stored) {
        const std::string text = Text(side.Column);
        const auto code = DcsCodeOfText(text);
        if (!code) return Refuse(CsvReasonKind::BadDcsCode, side.Column, text);
        const auto inverted = Inverted(position);
        if (!inverted) {
            return Refuse(CsvReasonKind::UnknownValue, CsvColumn::DtcsPolarity,
                          Text(CsvColumn::DtcsPolarity));
        }
        stored = DcsStoredValue(*code, *inverted);
        return true;
    }

    // A tone column the mode does not use still restores the value the radio keeps for it,
    // when it holds one it can keep exactly; anything else leaves the value as it was.
    void UnusedCtcss(CsvColumn column, std::int16_t& index) {
        // The standard table is tried first. A numeric value takes the user-defined slot only when
        // it is an exact number of tenths and the slot is free or already holds those tenths.
        // Otherwise the new channel's value stays, and no reason is reported.
        const std::string text = Text(column);
        if (auto standard = StandardCtcssIndex(text)) {
            index = static_cast<std::int16_t>(*standard);
            return;
        }
        const auto hz = ParseNumber(text);
        if (!hz) return;
        const int tenths = UserToneTenths(*hz);
        if (std::fabs(*hz * 10 - tenths) > 1e-6 || (userTenths_ && *userTenths_ != tenths)) return;
        userTenths_ = tenths;
        index = CustomCtcssIndex;
    }
    // An unused DCS column changes the value only when both its code and its polarity letter are
    // valid. Bad text here is ignored, not refused.
    void UnusedDcs(CsvColumn column, int position, std::int16_t& stored) {
        const auto code = DcsCodeOfText(Text(column));
        const auto inverted = Inverted(position);
        if (code && inverted) stored = DcsStoredValue(*code, *inverted);
    }

    // Used sides run before unused ones, so they claim the user-defined tone first and can still
    // refuse the row. CustomCtcss is written only when some side claimed it. The tone types are
    // set last, once every side has passed.
    bool Tones() {
        const auto use = ToneUseOfRow();
        if (!use) return false;
        ChannelRecord& r = record_;
        if (use->Tx.Type == 1 && !UsedCtcss(use->Tx, r.TxCtcss)) return false;
        if (use->Rx.Type == 1 && !UsedCtcss(use->Rx, r.RxCtcss)) return false;
        if (use->Tx.Type == 2 && !UsedDcs(use->Tx, 0, r.TxDcs)) return false;
        if (use->Rx.Type == 2 && !UsedDcs(use->Rx, 1, r.RxDcs)) return false;
        if (use->Tx.Type != 1) UnusedCtcss(CsvColumn::rToneFreq, r.TxCtcss);
        if (use->Rx.Type != 1) UnusedCtcss(CsvColumn::cToneFreq, r.RxCtcss);
        if (use->Tx.Type != 2) UnusedDcs(CsvColumn::DtcsCode, 0, r.TxDcs);
        if (use->Rx.Type != 2) UnusedDcs(CsvColumn::RxDtcsCode, 1, r.RxDcs);
        if (userTenths_) r.CustomCtcss = static_cast<std::int16_t>(*userTenths_);
        r.TxToneType = static_cast<std::int16_t>(use->Tx.Type);
        r.RxToneType = static_cast<std::int16_t>(use->Rx.Type);
        return true;
    }

    // An empty field keeps the new channel's bandwidth. "20K" is accepted as the 20 kHz mode, and
    // any other unknown word is refused.
    bool Mode() {
        const std::string mode = Text(CsvColumn::Mode);
        if (mode.empty()) return true;
        auto index = IndexOfWord(CsvModeNames, mode);
        if (!index && SameWord(mode, "20K")) index = 1;
        if (!index) return Refuse(CsvReasonKind::UnknownValue, CsvColumn::Mode, mode);
        record_.Bandwidth = static_cast<std::int16_t>(*index);
        return true;
    }

    // Steps are compared as numbers within 1e-6, so "5", "5.0" and "5.00" all select index 1. A
    // value that is not offered, or not a number at all, is adjusted instead of refused. It keeps
    // the record's step when that is a valid index, or 5.00 kHz otherwise.
    bool Step() {
        const std::string step = Text(CsvColumn::TStep);
        if (step.empty()) return true;
        const auto khz = ParseNumber(step);
        for (std::size_t i = 0; khz && i < CsvStepTexts.size(); ++i) {
            if (std::fabs(*ParseNumber(CsvStepTexts[i]) - *khz) < 1e-6) {
                record_.Step = static_cast<std::int16_t>(i);
                return true;
            }
        }
        const int kept = record_.Step >= 0 && record_.Step < static_cast<int>(CsvStepTexts.size())
                             ? record_.Step
                             : 1;
        record_.Step = static_cast<std::int16_t>(kept);
        Adjust(CsvReasonKind::StepNotOffered, CsvColumn::TStep, step, std::string(CsvStepTexts[kept]));
        return true;
    }

    // A missing Skip column keeps the new channel's scan setting, but an empty field puts the
    // channel in the scan. "P" is scanned as well and reported, and any other text is refused.
    bool Skip() {
        const auto skip = Get(CsvColumn::Skip);
        if (!skip) return true;
        if (skip->empty()) {
            record_.ScanAdd = 1;
        } else if (SameWord(*skip, "S")) {
            record_.ScanAdd = 0;
        } else if (SameWord(*skip, "P")) {
            record_.ScanAdd = 1;
            Adjust(CsvReasonKind::PriorityScan, CsvColumn::Skip, *skip, {});
        } else {
            return Refuse(CsvReasonKind::UnknownValue, CsvColumn::Skip, *skip);
        }
        return true;
    }

    // "Mid" and "Medium" both mean Middle. An unknown word is adjusted, not refused. It keeps the
    // record's power when that is 0..2, or High otherwise.
    bool Power() {
        const std::string power = Text(CsvColumn::Power);
        if (power.empty()) return true;
        auto index = IndexOfWord(CsvPowerNames, power);
        if (!index && (SameWord(power, "Mid") || SameWord(power, "Medium"))) index = 1;
        if (index) {
            record_.TxPower = static_cast<std::int16_t>(*index);
            return true;
        }
        const int kept = record_.TxPower >= 0 && record_.TxPower < 3 ? record_.TxPower : 0;
        record_.TxPower = static_cast<std::int16_t>(kept);
        Adjust(CsvReasonKind::PowerUnknown, CsvColumn::Power, power, std::string(CsvPowerNames[kept]));
        return true;
    }

    // A missing Name column keeps the new channel's name. Text that NameBoxesText changes is
    // reported with both the file's name and the stored one.
    void Name() {
        const auto text = Get(CsvColumn::Name);
        if (!text) return;
        const std::string name = NameBoxesText(*text);
        if (name != *text) Adjust(CsvReasonKind::NameChanged, CsvColumn::Name, *text, name);
        // The same name keeps its bytes: a name read from the radio ends in a NUL.
        if (record_.Name.Trimmed() != name) record_.Name = FixedText<6>::FromString(name);
    }

    const CsvRow& row_;
    const ColumnIndexes& columns_;
    const BandSlots& bands_;
    ChannelRecord record_;
    std::vector<CsvReason> adjusted_;
    std::optional<CsvReason> refused_;
    // This is set by the first used side that needs a user-defined tone, and read by every side
    // after it.
    std::optional<int> userTenths_;  // the one user-defined tone the row needs
};

// These are the slots a replacing import frees. Slots holding other numbers, such as the VFOs and
// the special channel, stay counted.
int UsedMemorySlots(const RadioDataSet& set) {
    int count = 0;
    for (int i = 0; i < UsedChannelSlots(set); ++i) {
        if (set.Channels[i].Number >= 1 && set.Channels[i].Number <= MemoryChannelCount) ++count;
    }
    return count;
}

}  // namespace

int CsvImportPlan::Count(CsvRowOutcome outcome) const {
    return static_cast<int>(std::count_if(Rows.begin(), Rows.end(),
                                          [outcome](const CsvImportRow& r) { return r.Outcome == outcome; }));
}

// Because FindColumns trims and ignores case, a cell such as " frequency " in any position marks
// the header.
bool IsChannelListHeader(const std::vector<std::string>& fields) {
    return FindColumns(fields)[static_cast<int>(CsvColumn::Frequency)] >= 0;
}

// Each stage that fails returns a plan that is not Readable, naming its Problem: undecodable
// bytes, an unclosed quote, or an empty file. The first parsed row is always taken as the header,
// and every row after it is placed by its Location column.
CsvImportPlan PlanChannelImport(std::string_view csvText, const RadioDataSet& set,
                                const BandSlots& bands, bool replace) {
    CsvImportPlan plan;
    const CsvBytesText decoded = CsvTextFromBytes(csvText);
    if (!decoded.Text) {
        plan.Error = decoded.Error;
        plan.Problem =
            decoded.MarkMissing ? CsvListProblem::Utf16WithoutMark : CsvListProblem::BrokenUtf16;
        return plan;
    }
    CsvParse parsed = ParseCsv(*decoded.Text);
    if (!parsed.Ok) {
        plan.Error = parsed.Error;
        plan.Problem = CsvListProblem::OpenQuote;
        plan.ProblemLine = parsed.ErrorLine;
        return plan;
    }
    if (parsed.Rows.empty()) {
        plan.Error = "the file holds no header line";
        plan.Problem = CsvListProblem::NoHeader;
        return plan;
    }
    const CsvRow header = std::move(parsed.Rows.front());
    parsed.Rows.erase(parsed.Rows.begin());
    return PlanChannelRows(header, parsed.Rows, set, bands, {replace, 0});
}

CsvImportPlan PlanChannelRows(const CsvRow& header, const std::vector<CsvRow>& rows,
                              const RadioDataSet& set, const BandSlots& bands,
                              CsvPlacement placement) {
    CsvImportPlan plan;
    const bool replace = placement.Replace;
    const ColumnIndexes columns = FindColumns(header.Fields);
    const int locationIndex = columns[static_cast<int>(CsvColumn::Location)];
    // The Location column is needed only when rows are placed by it, but Frequency is always
    // needed.
    if ((locationIndex < 0 && placement.FirstLocation == 0) ||
        columns[static_cast<int>(CsvColumn::Frequency)] < 0) {
        plan.Error = "line " + std::to_string(header.Line) +
                     ": the header names no Location and Frequency columns";
        plan.Problem = CsvListProblem::NoLocationColumn;
        plan.ProblemLine = header.Line;
        return plan;
    }
    plan.Readable = true;
    // Only the columns a channel is made from are listed, so a file without Comment or the
    // digital-voice columns reports nothing for them.
    for (CsvColumn column : ReadColumns) {
        if (columns[static_cast<int>(column)] < 0) plan.MissingColumns.emplace_back(NameOf(column));
    }

    // Example: with 10 slots in use, 7 of them memory channels, a replacing import starts from 3.
    // Each new location then takes one slot until ChannelSlotCount is reached.
    int slotsInUse = UsedChannelSlots(set) - (replace ? UsedMemorySlots(set) : 0);
    std::map<int, int> importedAt;  // location -> line that imported it
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        CsvImportRow result;
        result.Line = row.Line;
        const auto refuse = [&result](CsvReason reason) {
            result.Outcome = CsvRowOutcome::Refused;
            result.Reasons = {std::move(reason)};
        };

        // With a first location, row i goes to FirstLocation + i whatever its own Location field
        // says.
        if (placement.FirstLocation > 0) {
            result.LocationText = std::to_string(placement.FirstLocation + static_cast<int>(i));
        } else if (locationIndex < static_cast<int>(row.Fields.size())) {
            result.LocationText = Trim(row.Fields[locationIndex]);
        }
        // Digits too many for a number still name no memory channel.
        const auto location =
            IsNumeric(result.LocationText)
                ? ParseNumber(result.LocationText).value_or(MemoryChannelCount + 1)
                : std::optional<double>();
        // Example: "7" gives location 7. "12.5" stays 0 and is refused as NotANumber. "0" and
        // "250" stay 0 and are skipped as no memory channel.
        if (location && *location == std::floor(*location) && *location >= 1 &&
            *location <= MemoryChannelCount) {
            result.Location = static_cast<int>(*location);
        }
        // Every row makes its channel afresh: what the list does not say comes from a new
        // channel, never from the one it replaces.
        RowImport import(row, columns, bands, DefaultChannelRecord(result.Location));
        // The file's name is taken before any check, so a refused or skipped row still shows it.
        result.Name = import.Text(CsvColumn::Name);

        if (!location || *location != std::floor(*location)) {
            refuse({CsvReasonKind::NotANumber, "Location", result.LocationText, {}});
        } else if (result.Location == 0) {
            result.Outcome = CsvRowOutcome::Skipped;
            result.Reasons = {{CsvReasonKind::NotAMemoryChannel, "Location", result.LocationText, {}}};
        } else if (auto first = importedAt.find(result.Location); first != importedAt.end()) {
            refuse({CsvReasonKind::DuplicateLocation, "Location", std::to_string(first->second), {}});
        } else if (!import.Run()) {
            refuse(*import.Refusal());
        } else {
            // After a replace every location is new, because the table will have been emptied.
            // Otherwise only a location not yet in the table uses a slot. A full table refuses
            // just those rows, while rows overwriting existing channels still fit.
            const bool newSlot = replace || !FindChannel(set, result.Location);
            if (newSlot && slotsInUse >= ChannelSlotCount) {
                refuse({CsvReasonKind::TableFull, "Location", result.LocationText, {}});
            } else {
                slotsInUse += newSlot ? 1 : 0;
                importedAt[result.Location] = row.Line;
                result.Record = import.Record();
                // The location decides the channel number, so the new channel's own number cannot
                // differ from the row.
                result.Record.Number = static_cast<std::int16_t>(result.Location);
                // After storing, the row shows the name as stored, which may differ from the
                // file's text.
                result.Name = result.Record.Name.Trimmed();
                result.Reasons = std::move(import.Adjustments());
                result.Outcome =
                    result.Reasons.empty() ? CsvRowOutcome::Imported : CsvRowOutcome::Adjusted;
            }
        }
        plan.Rows.push_back(std::move(result));
    }
    return plan;
}

// The plan must have been made for this set with the same replace flag, because table room is not
// checked again here. The while loop removes every slot that carries a memory number, including
// repeats.
void ApplyChannelImport(RadioDataSet& set, const CsvImportPlan& plan, bool replace) {
    if (replace) {
        for (int number = 1; number <= MemoryChannelCount; ++number) {
            while (FindChannel(set, number)) DeleteChannel(set, number);
        }
    }
    for (const CsvImportRow& row : plan.Rows) {
        if (row.Outcome != CsvRowOutcome::Imported && row.Outcome != CsvRowOutcome::Adjusted) continue;
        bool stored = false;
        // Only the first slot with the row's number is overwritten. Plan rows have distinct
        // locations, so no row overwrites another.
        for (int i = 0; i < UsedChannelSlots(set) && !stored; ++i) {
            if (set.Channels[i].Number == row.Location) {
                set.Channels[i] = row.Record;
                stored = true;
            }
        }
        if (!stored) AppendChannel(set, row.Record);
    }
    // This runs once after all rows are stored, so the function settings see the final channel
    // table.
    RepairMemoryChannelRefs(set);
}

}  // namespace zr
