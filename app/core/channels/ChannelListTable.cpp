// The printed channel list's texts.
#include "app/core/channels/ChannelListTable.h"

#include "app/core/channels/ChannelRowOps.h"
#include "app/core/channels/Conversions.h"
#include "app/core/channels/DisplayText.h"

namespace zr {
namespace {

// Language keys of the list's own texts.
constexpr int TitleKey = 7102;
// Each key is passed to the lookup as it stands; the heading lines are built from these in
// MakeChannelListTable, the title first and the page text last.
constexpr int FileKey = 2012;
constexpr int ModelKey = 7103;
constexpr int BandKey = 7104;
constexpr int DateKey = 7105;
constexpr int PageKey = 7106;

// The grid's header texts: number, name, receive and transmit frequency, decode and encode
// tone (two-line), power, bandwidth, scan, signalling.
constexpr std::array<std::array<int, 2>, ListColumnCount> HeaderKeys = {{
    {3006, 0},
    {1103, 0},
    {1101, 0},
    {1140, 0},
    {1107, 1112},
    {1107, 1113},
    {1109, 0},
    {1106, 0},
    {1143, 0},
    {1110, 0},
}};

// The ListColumn order sets the slot order of HeaderKeys and of every row array, so a new column
// needs a case here, a HeaderKeys pair and a larger ListColumnCount.
std::string CellText(ListColumn column, const ChannelRecord& r, const TextLookup& texts) {
    switch (column) {
        case ListColumn::Number:
            // The grid's label of the special channel, which the dialogs call "RT".
            return r.Number == SpecialChannelNumber ? "TRF" : ChannelNumberText(r.Number);
        case ListColumn::Name:
            return r.Name.Trimmed();
        case ListColumn::RxFrequency:
            return DigitsToMHz(r.RxFreq.Raw());
        case ListColumn::TxFrequency:
            return TxFrequencyText(r);
        // Decode, encode and signalling differ only in the name handed to FormatSignalText with
        // the whole record; power, bandwidth and scan each hand one field to FormatItemText.
        case ListColumn::Decode:
            return FormatSignalText("Decode", r, texts);
        case ListColumn::Encode:
            return FormatSignalText("Encode", r, texts);
        case ListColumn::Power:
            return FormatItemText("Power", r.TxPower, texts);
        case ListColumn::Bandwidth:
            return FormatItemText("WN", r.Bandwidth, texts);
        case ListColumn::Scan:
            return FormatItemText("Scan", r.ScanAdd, texts);
        case ListColumn::Signalling:
            return FormatSignalText("OptSig", r, texts);
    }
    // Reached only for a value outside the enum, for example a cast from an index of 10 or more;
    // the cell is then empty.
    return {};
}

}  // namespace

ChannelListTable MakeChannelListTable(const Workspace& ws, const TextLookup& texts,
                                      std::string_view date) {
    ChannelListTable table;
    // Every heading line after the title is the key's text, a colon and a space, then the value:
    // if the lookup gave "Model" and the model text were "X", the line would be "Model: X".
    const auto labelled = [&texts](int key, std::string_view value) {
        return texts(key) + ": " + std::string(value);
    };
    table.Heading = {texts(TitleKey), labelled(FileKey, FileNameOfPath(ws.CurrentPath)),
                     labelled(ModelKey, ws.ModelText), labelled(BandKey, ws.Band.Text),
                     labelled(DateKey, date)};
    for (int c = 0; c < ListColumnCount; ++c) {
        const auto [first, second] = HeaderKeys[c];
        // A zero second key gives a one-line header; otherwise the two texts are joined by a
        // newline, so column 4 (keys 1107 and 1112) gets two lines.
        table.Headers[c] = second ? texts(first) + "\n" + texts(second) : texts(first);
    }
    // Numbers 1 up to 203 visit the memory channels, then 201, 202 and 203, so rows come out in
    // grid order whatever order the slots hold them in.
    for (int number = 1; number <= SpecialChannelNumber; ++number) {
        const int slot = FindChannelSlot(ws.Working, number);
        // A number with no slot, or whose record has Valid other than 1, adds no row, so Rows may
        // hold fewer than 203 entries and row k need not be channel k.
        if (slot < 0 || ws.Working.Channels[slot].Valid != 1) continue;
        auto& row = table.Rows.emplace_back();
        for (int c = 0; c < ListColumnCount; ++c) {
            row[c] = CellText(static_cast<ListColumn>(c), ws.Working.Channels[slot], texts);
        }
    }
    table.PageText = texts(PageKey);
    return table;
}

}  // namespace zr
