// Wordings and grouping of the bulk-edit report.
#include "app/core/channels/ChannelBulkReport.h"

#include <algorithm>
#include <array>

namespace zr {
namespace {

struct Wording {
    BulkReasonKind Kind;
    int Key;
    std::string_view English;
};

constexpr std::array<Wording, 6> Wordings = {{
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

const Wording& WordingOf(BulkReasonKind kind) {
    for (const auto& w : Wordings) {
        if (w.Kind == kind) return w;
    }
    return Wordings.front();
}

std::string RowLabel(int number) {
    static constexpr std::array<std::string_view, 3> Special = {"VFO1", "VFO2", "TRF"};
    if (number >= Vfo1Number && number <= SpecialChannelNumber) {
        return std::string(Special[number - Vfo1Number]);
    }
    return std::to_string(number);
}

std::string Fill(std::string_view wording, const std::array<std::string, 4>& values) {
    std::string text;
    for (std::size_t i = 0; i < wording.size(); ++i) {
        if (wording[i] == '%' && i + 1 < wording.size() && wording[i + 1] >= '1' &&
            wording[i + 1] <= '4') {
            text += values[wording[++i] - '1'];
        } else {
            text += wording[i];
        }
    }
    return text;
}

}  // namespace

int BulkReasonTextKey(BulkReasonKind kind) { return WordingOf(kind).Key; }
std::string_view BulkReasonEnglish(BulkReasonKind kind) { return WordingOf(kind).English; }

std::string FillBulkReason(std::string_view wording, std::string_view value) {
    return Fill(wording, {std::string(value), {}, {}, {}});
}

std::string FillBulkSummary(std::string_view wording, const BulkEditPlan& plan) {
    return Fill(wording, {std::to_string(plan.Count(BulkOutcome::Changed)),
                          std::to_string(plan.Count(BulkOutcome::Unchanged)),
                          std::to_string(plan.Count(BulkOutcome::Refused)),
                          std::to_string(plan.Count(BulkOutcome::Skipped))});
}

std::string ChannelListText(std::vector<int> numbers) {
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
        if (channel.Outcome != BulkOutcome::Refused || !channel.Reason) continue;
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
        report += "refused " + line.Channels + ": " +
                  FillBulkReason(BulkReasonEnglish(line.Kind), line.Value) + "\n";
    }
    return report + FillBulkSummary(BulkSummaryEnglish, plan) + "\n";
}

}  // namespace zr
