// Edits of whole grid rows: copy, cut, paste and delete of a selection of rows, and the edits
// that move channels to other rows (insert and remove rows, move a selection up or down or
// to another place, sort). Rows are the grid's: 1..200 the memory channels, 201 and 202 the
// VFOs, 203 the special channel. A row is in use when a used slot has its channel Number.
//
// Moving edits act on the memory channels only and carry the function settings' memory
// channel selections with the channel they name. No edit empties a VFO or the special
// channel (the radio would be sent a VFO without a frequency) or takes the last memory
// channel, as the channel edit dialog refuses both; after every edit the memory channel
// selections name channels in use, as after the dialog's OK. Every edit either does all it
// was asked or, when it refuses, leaves the data set untouched.
#pragma once

#include <vector>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

enum class RowEditResult {
    Changed,
    Unchanged,
    PastLastChannel,    // the rows would run past channel 200
    OntoSpecialRows,    // several rows onto VFO1/VFO2/TRF
    SpecialRowsStay,    // VFO/TRF rows in an edit that inserts, removes or moves rows
    NoRoom,             // an insert would push a used channel past channel 200
    TableFull,          // no free slot for a pasted channel
    EmptiesSpecialRow,  // a VFO or the special channel would lose its channel
    LastNormalChannel,  // no memory channel would be left
};

// Whether the edit was refused (the data set is as it was).
bool IsRefusal(RowEditResult result);

// A copied run of rows, top to bottom: a channel (Valid 1) or an empty row each.
using ChannelRows = std::vector<ChannelRecord>;

bool IsMemoryRow(int row);
bool IsGridRow(int row);  // 1..203

// The slot in use whose record has that channel number, or -1.
int FindChannelSlot(const RadioDataSet& set, int number);

// The grid rows among `rows`, ascending and each once.
std::vector<int> SortedGridRows(std::vector<int> rows);

// The channels of the rows (empty rows included), top to bottom.
ChannelRows CopyRows(const RadioDataSet& set, const std::vector<int>& rows);
// Deletes the channels in use on the rows; the other rows keep their channels.
RowEditResult EmptyRows(RadioDataSet& set, const std::vector<int>& rows);
// Puts the copied rows onto `first`, `first` + 1, ...: a copied channel takes the row's
// number, a copied empty row deletes the row's channel. One row may go onto any row, the VFOs
// and the special channel included; several rows only onto channels 1..200.
RowEditResult PasteRows(RadioDataSet& set, int first, const ChannelRows& rows);

// `count` empty rows at `first`; the channels from there on move down by `count`.
RowEditResult InsertRows(RadioDataSet& set, int first, int count);
// As many empty rows as are selected, at the first selected row.
RowEditResult InsertRowsAtSelection(RadioDataSet& set, const std::vector<int>& rows);
// Deletes the rows' channels and closes the gaps: the channels below move up.
RowEditResult RemoveRows(RadioDataSet& set, const std::vector<int>& rows);
// The rows' channels one row up (step -1) or down (step +1); the channel they pass takes
// the place they left. Nothing moves when a row is at the edge of channels 1..200.
RowEditResult MoveRows(RadioDataSet& set, const std::vector<int>& rows, int step);
// The rows' channels, in their order and without gaps, to rows from `target` on (as far
// up as needed for all to fit); the other channels close up around them in their order.
RowEditResult MoveRowsTo(RadioDataSet& set, const std::vector<int>& rows, int target);

enum class ChannelSortKey { Frequency, Name };

// The channels on the rows sorted and put back onto the same rows, top to bottom, the empty
// rows last. By frequency: receive frequency, then name. By name: names without text last,
// then frequency. Equal channels keep their order.
RowEditResult SortRows(RadioDataSet& set, const std::vector<int>& rows, ChannelSortKey key);

}  // namespace zr
