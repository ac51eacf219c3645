// What the printed channel list shows, as plain texts: the lines above the table (title, file,
// model, band, date), the column headers and one row per channel in use, in grid order
// (channels 1..200, then VFO1, VFO2 and TRF). The texts are the grid's, in the language the
// lookup gives; only drawing them onto pages is left to the caller.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/base/TextLookup.h"
#include "app/core/radio/Workspace.h"

namespace zr {

enum class ListColumn {
    Number,
    Name,
    RxFrequency,
    TxFrequency,
    Decode,
    Encode,
    Power,
    Bandwidth,
    Scan,
    Signalling,
};
inline constexpr int ListColumnCount = 10;

struct ChannelListTable {
    std::vector<std::string> Heading;  // the title first, then one "label: value" per line
    // Column headers; a two-line header breaks with "\n".
    std::array<std::string, ListColumnCount> Headers;
    // The Name cell holds the record's bytes as stored: only the caller knows the code page
    // they are shown in. Every other cell is UTF-8.
    std::vector<std::array<std::string, ListColumnCount>> Rows;
    std::string PageText;  // "Page %1 of %2"
};

// `date` as it is to be printed. The file is named without its folder.
ChannelListTable MakeChannelListTable(const Workspace& ws, const TextLookup& texts,
                                      std::string_view date);

}  // namespace zr
