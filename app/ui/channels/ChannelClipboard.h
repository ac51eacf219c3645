// The channel grid's one-record clipboard: Ctrl+C, Ctrl+X and Ctrl+V move whole channels
// between grid rows, VFO and special rows included. Plain data rules; the grid only calls
// them and redraws the row.
#pragma once

#include "app/core/channels/ChannelRecord.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

struct ChannelClipboard {
    ChannelRecord Record;  // Valid 1: a channel; anything else: an empty row was copied
    bool Filled = false;   // false until the first copy or cut; cleared by a new data set
};

// The slot in use whose record has that channel number, or -1.
int FindChannelSlot(const RadioDataSet& set, int number);

// Each returns true when the row's contents may have changed and must be redrawn.
bool CopyChannelRow(const RadioDataSet& set, int row, ChannelClipboard& clipboard);
bool CutChannelRow(RadioDataSet& set, int row, ChannelClipboard& clipboard);
// Does nothing before the first copy or cut. A full table refuses a new channel and is
// left as it was.
bool PasteChannelRow(RadioDataSet& set, int row, const ChannelClipboard& clipboard);

}  // namespace zr
