// The channel grid's rows on the system clipboard, so that they reach spreadsheets and other
// running copies of the program. A copy or cut offers the rows as tab-separated text with the
// CSV column names on top, beside a mark that names this window's own copy: pasted back here,
// the rows come from the program's clipboard as whole channels, exactly as copied. Any other
// text on the clipboard (a spreadsheet's cells, another window's rows) is pasted at the
// current row through the CSV import's checks, after the import report.
#pragma once

#include <vector>

#include "app/ui/shell/AppContext.h"

namespace zr {

class ChannelGrid;

// The mark's format on the clipboard.
inline constexpr const char* ChannelCopyMimeType = "application/x-zr5920-channel-copy";

// After a copy or cut of `rows` (before the cut empties them).
void OfferRowsOnClipboard(const AppContext& app, const std::vector<int>& rows);

// Whether the clipboard holds text to paste through the checks: text, and not this window's
// own copy.
bool SheetTextOnClipboard(const AppContext& app);

// Plans the clipboard's text at `firstRow`, shows the report (titled "Paste channels") and on
// OK stores the rows as one edit of the grid. Text that holds no readable rows is said so and
// changes nothing. True when the working set changed.
bool PasteSheetText(ChannelGrid& grid, int firstRow);

}  // namespace zr
