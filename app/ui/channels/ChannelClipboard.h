// The channel grid's clipboard: Ctrl+C, Ctrl+X and Ctrl+V move whole channels between grid
// rows, one row (VFO and special rows included) or a run of memory channels at a time.
// Plain data rules over the row edits of the core; the grid calls them and redraws.
#pragma once

#include <vector>

#include "app/core/channels/ChannelRowOps.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

struct ChannelClipboard {
    ChannelRows Rows;     // top to bottom; Valid 1: a channel, anything else: an empty row
    bool Filled = false;  // false until the first copy or cut; cleared by a new data set
};

void CopyChannelRows(const RadioDataSet& set, const std::vector<int>& rows,
                     ChannelClipboard& clipboard);
RowEditResult CutChannelRows(RadioDataSet& set, const std::vector<int>& rows,
                             ChannelClipboard& clipboard);
// Does nothing before the first copy or cut.
RowEditResult PasteChannelRows(RadioDataSet& set, int first, const ChannelClipboard& clipboard);

}  // namespace zr
