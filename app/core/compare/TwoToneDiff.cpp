// The 2Tone record: its header values as numbers and its 32 entries, numbered from 1.
#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"

namespace zr {

void CompareTwoTone(const TwoToneRecord& a, const TwoToneRecord& b, const TextLookup& texts,
                    std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::TwoTone));
    namespace at = two_tone;
    // A header value stored high byte first: bytes 0x01, 0x2C at offset and offset + 1 read as
    // 0x012C = 300.
    const auto hiLo = [](const TwoToneRecord& r, int offset) {
        return (r.Header[static_cast<std::size_t>(offset)] << 8) |
               r.Header[static_cast<std::size_t>(offset) + 1];
    };
    // A value stored low byte first: bytes 0x2C, 0x01 read as 300. The offsets it takes are the Lo
    // positions of the tones.
    const auto loHi = [](const TwoToneRecord& r, int offset) {
        return r.Header[static_cast<std::size_t>(offset)] |
               (r.Header[static_cast<std::size_t>(offset) + 1] << 8);
    };
    const auto byte = [](const TwoToneRecord& r, int offset) {
        return r.Header[static_cast<std::size_t>(offset)];
    };
    // The header fields go out in a fixed order: tones, sequence, divisors, then the single-byte
    // settings.
    d.Number("FirstTone", hiLo(a, at::FirstToneHi), hiLo(b, at::FirstToneHi));
    d.Number("SecondTone", hiLo(a, at::SecondToneHi), hiLo(b, at::SecondToneHi));
    d.Number("Sequence", byte(a, at::Sequence), byte(b, at::Sequence));
    d.Number("FirstDivisor", hiLo(a, at::FirstDivisorHi), hiLo(b, at::FirstDivisorHi));
    d.Number("SecondDivisor", hiLo(a, at::SecondDivisorHi), hiLo(b, at::SecondDivisorHi));
    d.Number("Setting60307", byte(a, at::Setting60307), byte(b, at::Setting60307));
    d.Number("DecodeResponse", byte(a, at::DecodeResponse), byte(b, at::DecodeResponse));
    d.Number("Sidetone", byte(a, at::Sidetone), byte(b, at::Sidetone));
    const char* tones[] = {"ToneA", "ToneB", "ToneC", "ToneD"};
    for (int t = 0; t < 4; ++t) {
        // Each tone takes two bytes, so tone t is read at ToneALo + 2t. Tone D (t = 3) is read at
        // ToneALo + 6 and ToneALo + 7.
        d.Number(tones[t], loHi(a, at::ToneALo + 2 * t), loHi(b, at::ToneALo + 2 * t));
    }
    for (int t = 0; t < 4; ++t) {
        // The field name carries the number: t = 0..3 gives Timing60045..Timing60048, read from
        // the four bytes that follow Timing60045.
        d.Number("Timing" + std::to_string(60045 + t), byte(a, at::Timing60045 + t),
                 byte(b, at::Timing60045 + t));
    }
    // Entries are compared by position, with the count taken from a.
    for (std::size_t i = 0; i < a.Entries.size(); ++i) {
        const auto field = FieldDiffer::Indexed("Entry", i);
        const auto& ea = a.Entries[i];
        const auto& eb = b.Entries[i];
        d.Number(field + " Vacant", ea.Vacant, eb.Vacant);
        // Each frequency and divisor is reduced to one number by GetHiLo before comparing.
        d.Number(field + " Tone1Frequency", GetHiLo(ea.Tone1Frequency), GetHiLo(eb.Tone1Frequency));
        d.Number(field + " Tone2Frequency", GetHiLo(ea.Tone2Frequency), GetHiLo(eb.Tone2Frequency));
        d.Number(field + " Tone1Divisor", GetHiLo(ea.Tone1Divisor), GetHiLo(eb.Tone1Divisor));
        d.Number(field + " Tone2Divisor", GetHiLo(ea.Tone2Divisor), GetHiLo(eb.Tone2Divisor));
        d.Record(field + " Name", ea.Name, eb.Name);
    }
}

}  // namespace zr
