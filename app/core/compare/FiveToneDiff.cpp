// The 5Tone record member by member, under the members' own names; info codes and code list
// entries numbered from 1 as the dialog numbers them.
#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"

namespace zr {
namespace {

// One code entry is compared through four numbers and two trimmed texts, each named with the
// prefix: "Code 3 TonePeriod".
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

void CompareFiveTone(const FiveToneRecord& a, const FiveToneRecord& b, const TextLookup& texts,
                     std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::FiveTone));
    ZR_DIFF_NUMBER(d, a, b, DecodeResponse);
    ZR_DIFF_NUMBER(d, a, b, OwnIdStandard);
    ZR_DIFF_NUMBER(d, a, b, OwnIdLength);
    ZR_DIFF_NUMBER(d, a, b, OwnIdTonePeriod);
    ZR_DIFF_TEXT(d, a, b, OwnId);
    // These settings are compared under their member names as they stand.
    ZR_DIFF_NUMBER(d, a, b, Setting60307);
    ZR_DIFF_NUMBER(d, a, b, Setting60081);
    ZR_DIFF_NUMBER(d, a, b, Setting60308);
    ZR_DIFF_NUMBER(d, a, b, Setting60309);
    ZR_DIFF_NUMBER(d, a, b, FirstDigitDelay);
    ZR_DIFF_NUMBER(d, a, b, PauseTime);
    ZR_DIFF_NUMBER(d, a, b, PauseCode);
    ZR_DIFF_NUMBER(d, a, b, Sidetone);
    ZR_DIFF_NUMBER(d, a, b, AniSeparator);
    // Both sides are FiveToneRecord, so a's InfoCodes size bounds b's; index 0 shows as "InfoCode
    // 1 Function".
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
    // The PTT-ID begin and end codes share the code list's entry layout and so its comparison.
    FiveToneCode(d, "PttIdBeginCode", a.PttIdBeginCode, b.PttIdBeginCode);
    FiveToneCode(d, "PttIdEndCode", a.PttIdEndCode, b.PttIdEndCode);
    // Code list entries are numbered from 1: index 0 gives "Code 1 Vacant".
    for (std::size_t i = 0; i < a.CodeList.size(); ++i) {
        FiveToneCode(d, FieldDiffer::Indexed("Code", i), a.CodeList[i], b.CodeList[i]);
    }
}

}  // namespace zr
