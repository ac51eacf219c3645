// DTMF, 5Tone and 2Tone records member by member, under the members' own names; list entries
// are numbered from 1 as their dialogs number them.
#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"

namespace zr {
namespace {

// Templated on the code width, so memory codes and the begin, end, kill and stun codes go through
// one routine whatever their text width.
template <std::size_t N>
void DtmfCode(FieldDiffer& d, const std::string& field, const DtmfCodeEntry<N>& a,
              const DtmfCodeEntry<N>& b) {
    // The code text and its Length are compared apart: a Length change with the same text still
    // shows.
    d.Record(field, a.Code, b.Code);
    d.Number(field + " Length", a.Length, b.Length);
}

// One 5Tone code as six entries, each member's name appended to the caller's field name.
void FiveToneCode(FieldDiffer& d, const std::string& field, const FiveToneCodeEntry& a,
                  const FiveToneCodeEntry& b) {
    d.Number(field + " Vacant", a.Vacant, b.Vacant);
    d.Number(field + " Standard", a.Standard, b.Standard);
    d.Number(field + " Length", a.Length, b.Length);
    d.Number(field + " TonePeriod", a.TonePeriod, b.TonePeriod);
    d.Record(field + " Code", a.Code, b.Code);
    d.Record(field + " Name", a.Name, b.Name);
}

}  // namespace

void CompareDtmf(const DtmfRecord& a, const DtmfRecord& b, const CompareOptions& options,
                 const TextLookup& texts, std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::Dtmf));
    // Memory codes are compared by position, and the index gives the field its number. Both
    // records hold the same count, because the loop reads only a's size.
    for (std::size_t i = 0; i < a.MemoryCode.size(); ++i) {
        DtmfCode(d, FieldDiffer::Indexed("MemoryCode", i), a.MemoryCode[i], b.MemoryCode[i]);
    }
    // The order here (begin, end, kill, stun) is the order of the listing. It does not follow the
    // image layout, where stun comes before kill.
    DtmfCode(d, "BeginCode", a.BeginCode, b.BeginCode);
    DtmfCode(d, "EndCode", a.EndCode, b.EndCode);
    DtmfCode(d, "KillCode", a.KillCode, b.KillCode);
    DtmfCode(d, "StunCode", a.StunCode, b.StunCode);
    // Ani and the PTT-ID mode are never written to the radio. A side decoded from an image
    // therefore holds only defaults for them, and comparing those defaults would report
    // differences that the image cannot have.
    if (!options.ImageOnly) {
        ZR_DIFF_NUMBER(d, a, b, Ani);
        ZR_DIFF_NUMBER(d, a, b, PttIdMode);
    }
    // The send time is compared under DTMF even though the codec sends it with the function
    // settings.
    ZR_DIFF_NUMBER(d, a, b, SendTime);
    ZR_DIFF_NUMBER(d, a, b, OwnIdLength);
    ZR_DIFF_TEXT(d, a, b, OwnId);
    ZR_DIFF_NUMBER(d, a, b, Separator);
    ZR_DIFF_NUMBER(d, a, b, GroupCode);
    ZR_DIFF_NUMBER(d, a, b, DecodeResponse);
    ZR_DIFF_NUMBER(d, a, b, FirstDigitDelay);
    ZR_DIFF_NUMBER(d, a, b, PreSendDelay);
    ZR_DIFF_NUMBER(d, a, b, ResetTime);
    ZR_DIFF_NUMBER(d, a, b, PostSendDelay);
    ZR_DIFF_NUMBER(d, a, b, PauseTime);
    ZR_DIFF_NUMBER(d, a, b, Sidetone);
}

void CompareFiveTone(const FiveToneRecord& a, const FiveToneRecord& b, const TextLookup& texts,
                     std::vector<Difference>& out) {
    // The 5Tone section. Each member below is reported under its own name, including the numbered
    // settings.
    FieldDiffer d(out, CompareText(texts, comparetext::FiveTone));
    ZR_DIFF_NUMBER(d, a, b, DecodeResponse);
    ZR_DIFF_NUMBER(d, a, b, OwnIdStandard);
    ZR_DIFF_NUMBER(d, a, b, OwnIdLength);
    ZR_DIFF_NUMBER(d, a, b, OwnIdTonePeriod);
    ZR_DIFF_TEXT(d, a, b, OwnId);
    ZR_DIFF_NUMBER(d, a, b, Setting60307);
    ZR_DIFF_NUMBER(d, a, b, Setting60081);
    ZR_DIFF_NUMBER(d, a, b, Setting60308);
    ZR_DIFF_NUMBER(d, a, b, Setting60309);
    ZR_DIFF_NUMBER(d, a, b, FirstDigitDelay);
    ZR_DIFF_NUMBER(d, a, b, PauseTime);
    ZR_DIFF_NUMBER(d, a, b, PauseCode);
    ZR_DIFF_NUMBER(d, a, b, Sidetone);
    ZR_DIFF_NUMBER(d, a, b, AniSeparator);
    // Each information code contributes five entries under its numbered field, such as "<InfoCode
    // n> Function".
    for (std::size_t i = 0; i < a.InfoCodes.size(); ++i) {
        const auto field = FieldDiffer::Indexed("InfoCode", i);
        const auto& ia = a.InfoCodes[i];
        const auto& ib = b.InfoCodes[i];
        d.Number(field + " Function", ia.Function, ib.Function);
        d.Number(field + " Response", ia.Response, ib.Response);
        d.Number(field + " Length", ia.Length, ib.Length);
        d.Record(field + " Code", ia.Code, ib.Code);
        d.Record(field + " Name", ia.Name, ib.Name);
    }
    // The PTT-ID begin and end codes share the per-code routine with the code list, so all three
    // report the same six members.
    FiveToneCode(d, "PttIdBeginCode", a.PttIdBeginCode, b.PttIdBeginCode);
    FiveToneCode(d, "PttIdEndCode", a.PttIdEndCode, b.PttIdEndCode);
    for (std::size_t i = 0; i < a.CodeList.size(); ++i) {
        FiveToneCode(d, FieldDiffer::Indexed("Code", i), a.CodeList[i], b.CodeList[i]);
    }
}

void CompareTwoTone(const TwoToneRecord& a, const TwoToneRecord& b, const TextLookup& texts,
                    std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::TwoTone));
    namespace at = two_tone;
    const auto hiLo = [](const TwoToneRecord& r, int at) {
        // Two header bytes read high byte first: 0x01 at `at` and 0x2C after it give 300.
        return (r.Header[static_cast<std::size_t>(at)] << 8) | r.Header[static_cast<std::size_t>(at) + 1];
    };
    const auto loHi = [](const TwoToneRecord& r, int at) {
        // The reverse order, low byte first: 0x2C then 0x01 also gives 300.
        return r.Header[static_cast<std::size_t>(at)] | (r.Header[static_cast<std::size_t>(at) + 1] << 8);
    };
    const auto byte = [](const TwoToneRecord& r, int at) { return r.Header[static_cast<std::size_t>(at)]; };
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
        // Tones A to D sit in consecutive two-byte pairs: tone C (t = 2) is read at ToneALo + 4
        // and ToneALo + 5.
        d.Number(tones[t], loHi(a, at::ToneALo + 2 * t), loHi(b, at::ToneALo + 2 * t));
    }
    for (int t = 0; t < 4; ++t) {
        // Four single bytes at consecutive offsets, named Timing60045 to Timing60048.
        d.Number("Timing" + std::to_string(60045 + t), byte(a, at::Timing60045 + t),
                 byte(b, at::Timing60045 + t));
    }
    for (std::size_t i = 0; i < a.Entries.size(); ++i) {
        const auto field = FieldDiffer::Indexed("Entry", i);
        const auto& ea = a.Entries[i];
        const auto& eb = b.Entries[i];
        d.Number(field + " Vacant", ea.Vacant, eb.Vacant);
        // Entry frequencies and divisors are compared as the 16-bit values GetHiLo builds, not as
        // raw bytes.
        d.Number(field + " Tone1Frequency", GetHiLo(ea.Tone1Frequency), GetHiLo(eb.Tone1Frequency));
        d.Number(field + " Tone2Frequency", GetHiLo(ea.Tone2Frequency), GetHiLo(eb.Tone2Frequency));
        d.Number(field + " Tone1Divisor", GetHiLo(ea.Tone1Divisor), GetHiLo(eb.Tone1Divisor));
        d.Number(field + " Tone2Divisor", GetHiLo(ea.Tone2Divisor), GetHiLo(eb.Tone2Divisor));
        d.Record(field + " Name", ea.Name, eb.Name);
    }
}

}  // namespace zr
