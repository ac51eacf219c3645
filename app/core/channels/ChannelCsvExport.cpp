// Channels written as comma-separated text; the column meanings are in ChannelCsv.h.
#include <algorithm>

#include "app/core/channels/ChannelCsv.h"
#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/ChannelValueChecks.h"
#include "app/core/channels/Conversions.h"
#include "app/core/channels/CsvText.h"
#include "app/core/radio/DataFile.h"

namespace zr {
namespace {

// A stored index inside the standard table gives that tone's text, and the user-defined index
// gives the channel's own tone from its tenths. Any other index leaves the column empty instead of
// failing the row.
std::string ToneText(int index, int customTenths) {
    if (index >= 0 && index < CtcssToneCount) return std::string(CtcssTable[index]);
    if (index == CustomCtcssIndex) return CustomCtcssBoxText(customTenths);
    return {};
}

// Only 1 (CTCSS) and 2 (DCS) count as tone types; any other stored value is written as no tone.
// This keeps ToneColumnsOf's Side lookups within 0..2.
int ToneType(int stored) { return stored == 1 || stored == 2 ? stored : 0; }
// The code part of a stored DCS value, masked with DcsCodeCount - 1. PolarityLetter reads the
// DcsInverted bit of the same stored value on its own.
int DcsCodeBits(int stored) { return stored & (DcsCodeCount - 1); }
char PolarityLetter(int stored) { return (stored & DcsInverted) ? 'R' : 'N'; }

template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N) ? std::string(names[index]) : std::string();
}

struct ToneColumns {
    std::string Tone;
    std::string CrossMode = "Tone->Tone";
};

// Examples: transmit CTCSS with receive none gives "Tone". Transmit and receive on the same CTCSS
// index give "TSQL". Transmit DCS with receive none gives "Cross" with "DTCS->". Receive CTCSS
// alone gives "Cross" with "->Tone". Rows that are not Cross keep the default CrossMode text.
ToneColumns ToneColumnsOf(const ChannelRecord& r) {
    const int tx = ToneType(r.TxToneType);
    const int rx = ToneType(r.RxToneType);
    if (tx == 0 && rx == 0) return {};
    if (tx == 1 && rx == 0) return {"Tone"};
    // Tones are compared by stored index, so two sides on the user-defined index count as the same
    // tone. DCS sides compare codes only, so differing polarities still give "DTCS".
    const bool sameTone = tx == 1 && rx == 1 && r.TxCtcss == r.RxCtcss;
    const bool sameCode = tx == 2 && rx == 2 && DcsCodeBits(r.TxDcs) == DcsCodeBits(r.RxDcs);
    if (sameTone) return {"TSQL"};
    if (sameCode) return {"DTCS"};
    constexpr std::string_view Side[] = {"", "Tone", "DTCS"};
    return {"Cross", std::string(Side[tx]) + "->" + std::string(Side[rx])};
}

// A prohibited transmitter outranks the transmit mode, and a mode outside 1..3 is written as
// simplex.
std::string DuplexOf(const ChannelRecord& r) {
    if (r.TxProhibit == 1) return "off";
    switch (r.TxMode) {
        case 1:
            return "+";
        case 2:
            return "-";
        case 3:
            return "split";
        default:
            return "";
    }
}

std::string PrintableName(const ChannelRecord& r) {
    std::string name = r.Name.Trimmed();
    // Record texts are raw bytes; a list is UTF-8, so a byte no name box can hold becomes
    // "?" rather than a broken character.
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
    }
    return name;
}

}  // namespace

// Columns not set below (Comment and the four digital-voice ones) keep the empty strings the
// vector starts with.
std::vector<std::string> ChannelCsvFields(const ChannelRecord& r) {
    std::vector<std::string> f(CsvColumnCount);
    const auto set = [&f](CsvColumn column, std::string value) {
        f[static_cast<int>(column)] = std::move(value);
    };
    const ToneColumns tone = ToneColumnsOf(r);
    // The Offset column carries the stored transmit digits only when they mean something. For "+"
    // and "-" they hold the offset, for "split" the transmit frequency. Simplex and "off" channels
    // write zero.
    const bool offsetMode = r.TxProhibit != 1 && r.TxMode >= 1 && r.TxMode <= 3;
    set(CsvColumn::Location, std::to_string(r.Number));
    set(CsvColumn::Name, PrintableName(r));
    set(CsvColumn::Frequency, DigitsToSixDecimals(r.RxFreq.Raw()));
    set(CsvColumn::Duplex, DuplexOf(r));
    set(CsvColumn::Offset, offsetMode ? DigitsToSixDecimals(r.TxFreq.Raw()) : "0.000000");
    set(CsvColumn::Tone, tone.Tone);
    set(CsvColumn::rToneFreq, ToneText(r.TxCtcss, r.CustomCtcss));
    set(CsvColumn::cToneFreq, ToneText(r.RxCtcss, r.CustomCtcss));
    set(CsvColumn::DtcsCode, DcsCodeText(DcsCodeBits(r.TxDcs)));
    set(CsvColumn::DtcsPolarity, {PolarityLetter(r.TxDcs), PolarityLetter(r.RxDcs)});
    set(CsvColumn::RxDtcsCode, DcsCodeText(DcsCodeBits(r.RxDcs)));
    set(CsvColumn::CrossMode, tone.CrossMode);
    set(CsvColumn::Mode, NameAt(CsvModeNames, r.Bandwidth));
    set(CsvColumn::TStep, NameAt(CsvStepTexts, r.Step));
    set(CsvColumn::Skip, r.ScanAdd == 0 ? "S" : "");
    set(CsvColumn::Power, NameAt(CsvPowerNames, r.TxPower));
    return f;
}

// Rows go by location 1..MemoryChannelCount, not table order, so they always ascend and the VFOs
// and the special channel are never written. A location in the table is loaded as the edit dialog
// loads it, and it is skipped unless it is marked valid.
std::string ExportChannelsCsv(const RadioDataSet& set) {
    std::string text = CsvLine(std::vector<std::string>(CsvColumnNames.begin(), CsvColumnNames.end()));
    for (int number = 1; number <= MemoryChannelCount; ++number) {
        if (!FindChannel(set, number)) continue;
        const ChannelRecord record = LoadEditRecord(set, number);
        if (record.Valid == 1) text += CsvLine(ChannelCsvFields(record));
    }
    return text;
}

FileOutcome WriteChannelsCsv(const RadioDataSet& set, const std::filesystem::path& path) {
    const std::string csv = ExportChannelsCsv(set);
    // The text's bytes are written unchanged, so the file is exactly the UTF-8 that CsvLine
    // produced.
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()));
}

}  // namespace zr
