// The DTMF record member by member, under the members' own names; memory codes numbered
// from 1 as the dialog numbers them.
#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/FieldDiffer.h"
#include "app/core/compare/RecordDiffs.h"

namespace zr {
namespace {

// Compares one code's trimmed text in the radio's code page and its length, both under the same
// field prefix, such as "BeginCode Length".
template <std::size_t N>
void DtmfCode(FieldDiffer& d, const std::string& field, const DtmfCodeEntry<N>& a,
              const DtmfCodeEntry<N>& b) {
    d.Record(field, a.Code, b.Code);
    d.Number(field + " Length", a.Length, b.Length);
}

}  // namespace

void CompareDtmf(const DtmfRecord& a, const DtmfRecord& b, const CompareOptions& options,
                 const TextLookup& texts, std::vector<Difference>& out) {
    FieldDiffer d(out, CompareText(texts, comparetext::Dtmf));
    // Both sides are DtmfRecord, so a's MemoryCode size bounds b's too; index 0 is shown as
    // "MemoryCode 1".
    for (std::size_t i = 0; i < a.MemoryCode.size(); ++i) {
        DtmfCode(d, FieldDiffer::Indexed("MemoryCode", i), a.MemoryCode[i], b.MemoryCode[i]);
    }
    DtmfCode(d, "BeginCode", a.BeginCode, b.BeginCode);
    DtmfCode(d, "EndCode", a.EndCode, b.EndCode);
    DtmfCode(d, "KillCode", a.KillCode, b.KillCode);
    DtmfCode(d, "StunCode", a.StunCode, b.StunCode);
    // Ani and PttIdMode are not in a radio image and hold defaults there, so an image comparison
    // leaves them out.
    if (!options.ImageOnly) {
        ZR_DIFF_NUMBER(d, a, b, Ani);
        ZR_DIFF_NUMBER(d, a, b, PttIdMode);
    }
    // The remaining members are compared in every mode.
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

}  // namespace zr
