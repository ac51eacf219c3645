// Texts, widths and colours of the channel grid.
#include "app/ui/channels/ChannelGridTexts.h"

#include "app/core/channels/Conversions.h"
#include "app/core/channels/DisplayText.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

// Text keys for grid columns 0..11. A 0 means no single key: columns 8 and 9 build two-line
// headers, and column 11 stays empty.
constexpr std::array<int, GridColumnCount> HeaderKeys = {3006, 1101, 1140, 1103, 1104, 1106,
                                                         1143, 1109, 0,    0,    1110, 0};

QString Text(const TextLookup& texts, int key) { return Utf8(texts(key)); }

}  // namespace

QString GridHeaderText(int column, const TextLookup& texts) {
    // Both tone headers share key 1107 as their first line and differ only in the second.
    if (column == 8) return Text(texts, 1107) + QLatin1Char('\n') + Text(texts, 1112);
    if (column == 9) return Text(texts, 1107) + QLatin1Char('\n') + Text(texts, 1113);
    // A column outside 0..11, or one whose key is 0, gets an empty header.
    if (column < 0 || column >= GridColumnCount || HeaderKeys[column] == 0) return {};
    return Text(texts, HeaderKeys[column]);
}

QString GridRowLabel(int row) {
    if (row >= 1 && row <= MemoryChannelCount) return QString::number(row);
    if (row == Vfo1Number) return QStringLiteral("VFO1");
    if (row == Vfo2Number) return QStringLiteral("VFO2");
    if (row == SpecialChannelNumber) return QStringLiteral("TRF");
    return {};
}

QStringList ChannelRowTexts(const ChannelRecord& record, const TextLookup& texts,
                            int languageIndex) {
    // Ten texts in the order of grid columns 1..10; the step text fills hidden column 4.
    return {
        Utf8(DigitsToMHz(record.RxFreq.Raw())),
        Utf8(TxFrequencyText(record)),
        RecordTextToQString(record.Name.Trimmed(), languageIndex),
        Utf8(FormatItemText("Step", record.Step, texts)),
        Utf8(FormatItemText("WN", record.Bandwidth, texts)),
        Utf8(FormatItemText("Scan", record.ScanAdd, texts)),
        Utf8(FormatItemText("Power", record.TxPower, texts)),
        Utf8(FormatSignalText("Decode", record, texts)),
        Utf8(FormatSignalText("Encode", record, texts)),
        Utf8(FormatSignalText("OptSig", record, texts)),
    };
}

bool ShowsOnGrid(const ChannelRecord& record) {
    // Number must be in 1..203 so that it indexes Refill's row array directly.
    return record.Valid == 1 && record.Number >= 1 && record.Number < GridRowCount;
}

bool HasEvenRowBackground(int row, int column) {
    // Rows 2, 4 and so on get the stripe; label column 0 and filler column 11 do not.
    return row >= 2 && row % 2 == 0 && column >= 1 && column <= GridDataColumns;
}

}  // namespace zr
