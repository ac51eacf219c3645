// The short report of a bulk edit: how many channels changed, and which channels refused
// and why, channels with the same reason on one line. The programming application takes the
// words from its language files by key; zr5920 and the tests use the English kept here. In a
// wording %1 stands for the reason's value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/channels/ChannelBulkEdit.h"

namespace zr {

int BulkReasonTextKey(BulkReasonKind kind);
std::string_view BulkReasonEnglish(BulkReasonKind kind);
std::string FillBulkReason(std::string_view wording, std::string_view value);

// The counts: %1 changed, %2 unchanged, %3 refused, %4 skipped.
inline constexpr int BulkSummaryTextKey = 7003;
inline constexpr std::string_view BulkSummaryEnglish =
    "%1 changed, %2 unchanged, %3 refused, %4 empty rows skipped.";
std::string FillBulkSummary(std::string_view wording, const BulkEditPlan& plan);

// Channel numbers as the grid labels rows, runs joined: "1-20, 35, VFO1".
std::string ChannelListText(std::vector<int> numbers);

struct BulkRefusalLine {
    std::string Channels;
    BulkReasonKind Kind;
    std::string Value;
};
// The refused channels, one line per reason and value, in the order they first occur.
std::vector<BulkRefusalLine> RefusalLines(const BulkEditPlan& plan);

// The whole report in English, one line each: the refusals, then the counts.
std::string EnglishBulkReport(const BulkEditPlan& plan);

}  // namespace zr
