// Wordings and grouping of the bulk-edit report.
#include "app/core/channels/ChannelBulkReport.h"

#include <algorithm>
#include <array>

#include "app/core/base/Wordings.h"
#include "app/core/channels/Conversions.h"

namespace zr {
namespace {

// Each reason kind has one entry, with its key for the language files and its English text. %1
// takes the refusal's Value, for example the 5Tone code number.
constexpr std::array<KeyedWording<BulkReasonKind>, 6> Wordings = {{
    {BulkReasonKind::NoScanSetting, 7010, "a VFO or TRF has no scan setting."},
    {BulkReasonKind::Option1NotOffered, 7011,
     "Channel Option 1 is not offered on TRF or with a separate transmit frequency."},
    {BulkReasonKind::SquelchNotOffered, 7012,
     "the squelch mode is not offered with the channel's CTCSS/DCS and signalling."},
    {BulkReasonKind::TwoToneNotOffered, 7013, "2Tone signalling is not offered."},
    {BulkReasonKind::FiveToneCodeNotInUse, 7014, "5Tone code %1 is not in use."},
    {BulkReasonKind::UserToneInUse, 7015,
     "the other direction keeps the user-defined tone %1 Hz, and a channel holds only one."},
}};

// As the grid labels its rows: the special channel is "TRF" there.
std::string RowLabel(int number) {
    // Only the special channel is relabelled here; every other number is written by
    // ChannelNumberText.
    return number == SpecialChannelNumber ? "TRF" : ChannelNumberText(number);
}

}  // namespace

int BulkReasonTextKey(BulkReasonKind kind) { return FindWording(Wordings, kind).Key; }
std::string_view BulkReasonEnglish(BulkReasonKind kind) {
    return FindWording(Wordings, kind).English;
}

std::string FillBulkReason(std::string_view wording, std::string_view value) {
    return FillPlaceholders(wording, {value});
}

std::string FillBulkSummary(std::string_view wording, const BulkEditPlan& plan) {
    // The counts fill %1..%4 in this fixed order, which the wording's placeholders must follow.
    const std::string changed = std::to_string(plan.Count(BulkOutcome::Changed));
    const std::string unchanged = std::to_string(plan.Count(BulkOutcome::Unchanged));
    const std::string refused = std::to_string(plan.Count(BulkOutcome::Refused));
    const std::string skipped = std::to_string(plan.Count(BulkOutcome::Skipped));
    return FillPlaceholders(wording, {changed, unchanged, refused, skipped});
}

std::string ChannelListText(std::vector<int> numbers) {
    // The list is taken by value, sorted and made unique, so the input order and duplicates do not
    // matter.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::string text;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        // Runs are drawn among memory channels only: "199-VFO1" would read oddly.
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1 &&
               numbers[last + 1] <= MemoryChannelCount) {
            ++last;
        }
        if (!text.empty()) text += ", ";
        text += RowLabel(numbers[i]);
        // Two neighbours are joined with a comma and three or more with a dash: {5, 3, 4, 7, 8}
        // gives "3-5, 7, 8".
        if (last > i) text += (last == i + 1 ? ", " : "-") + RowLabel(numbers[last]);
        i = last + 1;
    }
    return text;
}

std::vector<BulkRefusalLine> RefusalLines(const BulkEditPlan& plan) {
    struct Group {
        BulkReasonKind Kind;
        std::string Value;
        std::vector<int> Numbers;
    };
    std::vector<Group> groups;
    for (const BulkChannelResult& channel : plan.Channels) {
        // A refusal without a reason has no wording and is left out of the lines, though it is
        // still counted in the summary.
        if (channel.Outcome != BulkOutcome::Refused || !channel.Reason) continue;
        // Kind and Value must both match, so refusals for two different 5Tone codes fall on
        // separate lines. The linear search keeps the groups in the order each first occurs.
        auto group = std::find_if(groups.begin(), groups.end(), [&channel](const Group& g) {
            return g.Kind == *channel.Reason && g.Value == channel.Value;
        });
        if (group == groups.end()) {
            groups.push_back({*channel.Reason, channel.Value, {}});
            group = std::prev(groups.end());
        }
        group->Numbers.push_back(channel.Number);
    }
    std::vector<BulkRefusalLine> lines;
    for (Group& group : groups) {
        lines.push_back({ChannelListText(std::move(group.Numbers)), group.Kind, group.Value});
    }
    return lines;
}

std::string EnglishBulkReport(const BulkEditPlan& plan) {
    std::string report;
    for (const BulkRefusalLine& line : RefusalLines(plan)) {
        // With no refusals, only the summary line remains; every line ends with a newline.
        report += "refused " + line.Channels + ": " +
                  FillBulkReason(BulkReasonEnglish(line.Kind), line.Value) + "\n";
    }
    return report + FillBulkSummary(BulkSummaryEnglish, plan) + "\n";
}

}  // namespace zr
