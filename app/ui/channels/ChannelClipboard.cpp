// Copy, cut and paste of whole channels between grid rows.
#include "app/ui/channels/ChannelClipboard.h"

#include <utility>

namespace zr {

void CopyChannelRows(const RadioDataSet& set, const std::vector<int>& rows,
                     ChannelClipboard& clipboard) {
    clipboard.Rows = CopyRows(set, rows);
    clipboard.Filled = true;
}

RowEditResult CutChannelRows(RadioDataSet& set, const std::vector<int>& rows,
                             ChannelClipboard& clipboard) {
    // A refused cut leaves the clipboard too as it was: the whole edit did not happen.
    ChannelRows copied = CopyRows(set, rows);
    const RowEditResult result = EmptyRows(set, rows);
    if (!IsRefusal(result)) {
        clipboard.Rows = std::move(copied);
        clipboard.Filled = true;
    }
    return result;
}

RowEditResult PasteChannelRows(RadioDataSet& set, int first, const ChannelClipboard& clipboard) {
    if (!clipboard.Filled) return RowEditResult::Unchanged;
    return PasteRows(set, first, clipboard.Rows);
}

}  // namespace zr
