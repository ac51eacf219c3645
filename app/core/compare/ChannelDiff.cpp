// Channels matched by their number, shown with the channel grid's texts; the members the grid
// does not show follow under their own names.
#include <algorithm>
#include <optional>

#include "app/core/channels/Conversions.h"
#include "app/core/channels/DisplayText.h"
#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"

namespace zr {
namespace {

// Only the first ChannelCount slots are searched, clamped to 0..ChannelSlotCount; the first slot
// with that number and Valid equal to 1 wins.
const ChannelRecord* FindInUse(const RadioDataSet& set, int number) {
    const int used = std::clamp<int>(set.Data.ChannelCount, 0, ChannelSlotCount);
    for (int i = 0; i < used; ++i) {
        const auto& r = set.Channels[static_cast<std::size_t>(i)];
        if (r.Number == number && r.Valid == 1) return &r;
    }
    return nullptr;
}

// FromImage false drops the column when ImageOnly is set; RecordText marks texts in the radio's
// code page, as the name column is.
struct GridField {
    int Key;
    int SecondKey;  // the second line of a two-line header, 0 for none
    bool FromImage;
    std::string (*Text)(const ChannelRecord&, const TextLookup&);
    bool RecordText = false;
};

// The grid's columns 1..10, in their order.
const GridField kGridFields[] = {
    {1101, 0, true,
     [](const ChannelRecord& r, const TextLookup&) { return DigitsToMHz(r.RxFreq.Raw()); }},
    {1140, 0, true, [](const ChannelRecord& r, const TextLookup&) { return TxFrequencyText(r); }},
    {1103, 0, true, [](const ChannelRecord& r, const TextLookup&) { return r.Name.Trimmed(); },
     true},
    {1104, 0, false,
     [](const ChannelRecord& r, const TextLookup& t) { return FormatItemText("Step", r.Step, t); }},
    {1106, 0, true,
     [](const ChannelRecord& r, const TextLookup& t) {
         return FormatItemText("WN", r.Bandwidth, t);
     }},
    {1143, 0, true,
     [](const ChannelRecord& r, const TextLookup& t) {
         return FormatItemText("Scan", r.ScanAdd, t);
     }},
    {1109, 0, true,
     [](const ChannelRecord& r, const TextLookup& t) {
         return FormatItemText("Power", r.TxPower, t);
     }},
    {1107, 1112, true,
     [](const ChannelRecord& r, const TextLookup& t) { return FormatSignalText("Decode", r, t); }},
    {1107, 1113, true,
     [](const ChannelRecord& r, const TextLookup& t) { return FormatSignalText("Encode", r, t); }},
    {1110, 0, true,
     [](const ChannelRecord& r, const TextLookup& t) { return FormatSignalText("OptSig", r, t); }},
};

// The grid's row label: the channel word and the number for memory channels, the label alone
// for the VFOs and the special channel, which the grid calls "TRF".
std::string RowLabel(int number, const TextLookup& texts) {
    // Numbers 1..MemoryChannelCount are memory channels and get the channel word plus number.
    if (number >= 1 && number <= MemoryChannelCount) {
        return CompareText(texts, comparetext::Channel) + " " + std::to_string(number);
    }
    return number == SpecialChannelNumber ? "TRF" : ChannelNumberText(number);
}

std::string HeaderText(const GridField& f, const TextLookup& texts) {
    // CompareText gives "[key]" when the lookup has no text, so a header is never empty.
    auto text = CompareText(texts, f.Key);
    if (f.SecondKey) text += " " + CompareText(texts, f.SecondKey);
    return text;
}

void CompareChannel(const ChannelRecord& a, const ChannelRecord& b, const CompareOptions& options,
                    const TextLookup& texts, FieldDiffer& d) {
    // Columns are compared by their shown texts, so values the grid shows alike, such as two
    // out-of-range indices both falling back to entry 0, are no difference.
    for (const auto& f : kGridFields) {
        if (options.ImageOnly && !f.FromImage) continue;
        d.Text(HeaderText(f, texts), f.Text(a, texts), f.Text(b, texts), f.RecordText);
    }
    // The grid shows 2Tone signalling as "none", like no signalling at all.
    if (FormatSignalText("OptSig", a, texts) == FormatSignalText("OptSig", b, texts)) {
        ZR_DIFF_NUMBER(d, a, b, OptSignal);
    }
    // TwoToneCode matters only when either side uses 2Tone signalling.
    if (a.OptSignal == 2 || b.OptSignal == 2) ZR_DIFF_NUMBER(d, a, b, TwoToneCode);
    ZR_DIFF_NUMBER(d, a, b, TxProhibit);
    ZR_DIFF_NUMBER(d, a, b, Reverse);
    ZR_DIFF_NUMBER(d, a, b, BusyLock);
    ZR_DIFF_NUMBER(d, a, b, SquelchMode);
    ZR_DIFF_NUMBER(d, a, b, DtmfPttId);
    ZR_DIFF_NUMBER(d, a, b, FiveTonePttId);
    ZR_DIFF_NUMBER(d, a, b, Switch1114);
    ZR_DIFF_NUMBER(d, a, b, Switch1213);
}

}  // namespace

void CompareChannels(const RadioDataSet& a, const RadioDataSet& b, const CompareOptions& options,
                     const TextLookup& texts, std::vector<Difference>& out) {
    // Every number from 1 to SpecialChannelNumber is walked in order; one in use on neither side
    // adds nothing.
    for (int n = 1; n <= SpecialChannelNumber; ++n) {
        const auto* ra = FindInUse(a, n);
        const auto* rb = FindInUse(b, n);
        if (!ra && !rb) continue;
        FieldDiffer d(out, RowLabel(n, texts));
        // A channel in use on one side only gives a single in-use row instead of its fields.
        if (!ra || !rb) {
            auto used = CompareText(texts, comparetext::Used);
            auto unused = CompareText(texts, comparetext::NotUsed);
            d.Text(CompareText(texts, comparetext::InUse), ra ? used : unused, rb ? used : unused);
            continue;
        }
        CompareChannel(*ra, *rb, options, texts, d);
    }
}

}  // namespace zr
