// The main window's File commands that put the channel list on paper: "Export channel list as
// PDF..." and "Print..." with its preview. The file dialog and messages go through the
// context's Prompter, the preview through its PrintPreview.
#pragma once

#include "app/core/channels/ChannelListTable.h"
#include "app/ui/shell/AppContext.h"

class QWidget;

namespace zr {

// The list of the working set as the current language shows it, dated today.
ChannelListTable CurrentChannelList(const AppContext& app);

// Asks for a file and writes the list there as a PDF; a file that cannot be written says
// "file error." and leaves an old file as it was. True when written.
bool ExportChannelListPdf(AppContext& app);

// Shows the print preview of the list; true when it was printed.
bool PrintChannelList(AppContext& app, QWidget* parent);

}  // namespace zr
