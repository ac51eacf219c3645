// One comparison per record group; DataSetDiff runs them in the order of the function tree.
#pragma once

#include <vector>

#include "app/core/base/TextLookup.h"
#include "app/core/compare/DataSetDiff.h"

namespace zr {

// Text of a language key; the key in brackets when the lookup has none, so that a missing
// text never hides which block differs.
std::string CompareText(const TextLookup& texts, int key);

void CompareChannels(const RadioDataSet& a, const RadioDataSet& b, const CompareOptions& options,
                     const TextLookup& texts, std::vector<Difference>& out);
void CompareOptionsAndKeys(const OptionRecord& a, const OptionRecord& b, const TextLookup& texts,
                           std::vector<Difference>& out);
void CompareDtmf(const DtmfRecord& a, const DtmfRecord& b, const CompareOptions& options,
                 const TextLookup& texts, std::vector<Difference>& out);
void CompareFiveTone(const FiveToneRecord& a, const FiveToneRecord& b, const TextLookup& texts,
                     std::vector<Difference>& out);
void CompareTwoTone(const TwoToneRecord& a, const TwoToneRecord& b, const TextLookup& texts,
                    std::vector<Difference>& out);
void CompareContacts(const CommuBook& a, const CommuBook& b, const TextLookup& texts,
                     std::vector<Difference>& out);

}  // namespace zr
