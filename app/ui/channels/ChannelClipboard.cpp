// Copy, cut and paste of whole channels between grid rows.
#include "app/ui/channels/ChannelClipboard.h"

namespace zr {

void CopyChannelRows(const RadioDataSet& set, const std::vector<int>& rows,
                     ChannelClipboard& clipboard) {
    clipboard.Rows = CopyRows(set, rows);
    clipboard.Filled = true;
}

RowEditResult CutChannelRows(RadioDataSet& set, const std::vector<int>& rows,
                             ChannelClipboard& clipboard) {
    CopyChannelRows(set, rows, clipboard);
    return EmptyRows(set, rows);
}

RowEditResult PasteChannelRows(RadioDataSet& set, int first, const ChannelClipboard& clipboard) {
    if (!clipboard.Filled) return RowEditResult::Unchanged;
    return PasteRows(set, first, clipboard.Rows);
}

}  // namespace zr
