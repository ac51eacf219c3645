#include "app/core/compare/DataSetDiff.h"

#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"
#include "app/core/radio/Band.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

std::string BandName(int index) {
    auto text = BandText(index);
    return text.empty() ? std::to_string(index) : text;
}

// Scan, alert and roger-beep records are kept in data files only and have no window; their
// bytes and tones are all there is to show.
void CompareFileOnlyRecords(const RadioDataRecord& a, const RadioDataRecord& b,
                            const TextLookup& texts, std::vector<Difference>& out) {
    FieldDiffer scan(out, CompareText(texts, comparetext::Scan));
    scan.Numbers("Byte", a.Settings.Scan.Bytes, b.Settings.Scan.Bytes);
    FieldDiffer alert(out, CompareText(texts, comparetext::Alert));
    alert.Numbers("Byte", a.Settings.Alert.Bytes, b.Settings.Alert.Bytes);
    FieldDiffer beep(out, CompareText(texts, comparetext::RogerBeep));
    for (std::size_t p = 0; p < a.RogerBeepTable.size(); ++p) {
        const auto& pa = a.RogerBeepTable[p];
        const auto& pb = b.RogerBeepTable[p];
        const auto pattern = FieldDiffer::Indexed("Pattern", p);
        for (std::size_t t = 0; t < pa.Tones.size(); ++t) {
            const auto tone = FieldDiffer::Indexed(pattern + " Tone", t);
            beep.Number(tone + " Frequency", pa.Tones[t].Frequency, pb.Tones[t].Frequency);
            beep.Number(tone + " Length", pa.Tones[t].Length, pb.Tones[t].Length);
        }
        beep.Number(pattern + " Repeat", pa.Repeat, pb.Repeat);
        beep.Number(pattern + " Interval", pa.Interval, pb.Interval);
    }
}

// What a radio holds of the set once it is written: the write normalises a few values (a tone
// period out of range, the special channel's offset, lower-case name letters, the VFOs' scan
// flags), and those are no difference between a file and a radio. A set that cannot be
// encoded is compared as it is.
RadioDataSet AsTheRadioHoldsIt(const RadioDataSet& set) {
    RadioDataSet encoded = set;
    RadioDataSet held = set;
    RadioImage image;
    if (!EncodeAll(encoded, image, nullptr).Ok) return set;
    DecodeAll(image, held);
    return held;
}

}  // namespace

std::string CompareText(const TextLookup& texts, int key) {
    auto text = texts ? texts(key) : std::string();
    return text.empty() ? "[" + std::to_string(key) + "]" : text;
}

static std::vector<Difference> CompareSets(const RadioDataSet& a, const RadioDataSet& b,
                                           const CompareOptions& options, const TextLookup& texts) {
    std::vector<Difference> out;
    FieldDiffer radio(out, CompareText(texts, comparetext::Radio));
    radio.Text(CompareText(texts, comparetext::Model), a.Data.ModelText.Trimmed(),
               b.Data.ModelText.Trimmed(), true);
    radio.Text(CompareText(texts, comparetext::Band), BandName(a.Data.BandIndex),
               BandName(b.Data.BandIndex));

    CompareChannels(a, b, options, texts, out);
    const auto& sa = a.Data.Settings;
    const auto& sb = b.Data.Settings;
    CompareOptionsAndKeys(sa.Option, sb.Option, texts, out);
    CompareDtmf(sa.Dtmf, sb.Dtmf, options, texts, out);
    CompareFiveTone(sa.FiveTone, sb.FiveTone, texts, out);
    if (!options.ImageOnly) CompareTwoTone(sa.TwoTone, sb.TwoTone, texts, out);
    CompareContacts(a.Data.Book, b.Data.Book, texts, out);
    if (!options.ImageOnly) CompareFileOnlyRecords(a.Data, b.Data, texts, out);
    return out;
}

std::vector<Difference> CompareDataSets(const RadioDataSet& a, const RadioDataSet& b,
                                        const CompareOptions& options, const TextLookup& texts) {
    if (!options.ImageOnly) return CompareSets(a, b, options, texts);
    return CompareSets(AsTheRadioHoldsIt(a), AsTheRadioHoldsIt(b), options, texts);
}

}  // namespace zr
