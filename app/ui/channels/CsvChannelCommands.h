// The main window's File commands that exchange the memory channels with a CSV channel list.
// File dialogs and messages go through the context's Prompter.
#pragma once

#include "app/core/channels/ChannelCsv.h"
#include "app/ui/shell/AppContext.h"

class QWidget;

namespace zr {

class ChannelGrid;

// "Import channels from CSV...": asks for a list, shows the import report and, on OK,
// applies it. A list that cannot be read changes nothing and says "file error.". True when
// the working set changed.
bool ImportChannelsFromCsv(AppContext& app, ChannelGrid& grid, QWidget* parent);

// The one step that changes the working set for an import the user confirmed, ending with
// the grid shown again.
void ApplyCsvImport(AppContext& app, ChannelGrid& grid, const CsvImportPlan& plan);

// "Export channels to CSV...": writes every used memory channel; a file that cannot be
// written says "file error.". True when the list was written.
bool ExportChannelsToCsv(AppContext& app);

}  // namespace zr
