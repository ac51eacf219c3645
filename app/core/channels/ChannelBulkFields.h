// The bulk edit written as text, as zr5920 takes it: "field=value" settings and lists of
// channels. Fields that a CSV channel list also carries take its column's name and values
// (Power, Mode, Skip) besides their own names; tones are written as the grid shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/channels/ChannelBulkEdit.h"

namespace zr {

struct BulkFieldHelp {
    std::string_view Name;
    std::string_view Values;
};
// Every field with the values it takes, for --help.
const std::vector<BulkFieldHelp>& BulkFieldsHelp();

// Adds one "field=value" setting (names and words in any letter case) to the edit; returns
// why it cannot be read, or empty. A field given twice keeps the later value.
std::string AddBulkSetting(ChannelBulkEdit& edit, std::string_view setting);

// "1-20,35,VFO1,VFO2,TRF" as channel numbers 1..203 in the order written; none when a part
// is no channel or a range runs backwards.
std::optional<std::vector<int>> ParseChannelNumbers(std::string_view text);

}  // namespace zr
