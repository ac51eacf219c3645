// Copy, cut and paste of whole channels between grid rows.
#include "app/ui/channels/ChannelClipboard.h"

#include "app/core/channels/ChannelTableOps.h"

namespace zr {

int FindChannelSlot(const RadioDataSet& set, int number) {
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        if (set.Channels[i].Number == number) return i;
    }
    return -1;
}

bool CopyChannelRow(const RadioDataSet& set, int row, ChannelClipboard& clipboard) {
    clipboard.Filled = true;
    const int slot = FindChannelSlot(set, row);
    if (slot >= 0 && set.Channels[slot].Valid == 1) {
        clipboard.Record = set.Channels[slot];
    } else {
        clipboard.Record.Valid = 0;
    }
    return false;
}

bool CutChannelRow(RadioDataSet& set, int row, ChannelClipboard& clipboard) {
    CopyChannelRow(set, row, clipboard);
    const int slot = FindChannelSlot(set, row);
    if (slot >= 0 && set.Channels[slot].Valid == 1) DeleteChannel(set, row);
    return true;
}

bool PasteChannelRow(RadioDataSet& set, int row, const ChannelClipboard& clipboard) {
    if (!clipboard.Filled) return false;
    const int slot = FindChannelSlot(set, row);
    if (clipboard.Record.Valid != 1) {
        if (slot >= 0) DeleteChannel(set, row);
        return true;
    }
    ChannelRecord record = clipboard.Record;
    record.Number = static_cast<std::int16_t>(row);
    if (slot >= 0) {
        set.Channels[slot] = record;
    } else {
        AppendChannel(set, record);
    }
    return true;
}

}  // namespace zr
