// The main window's file commands New, Open, Save and Save As with their questions. Each
// returns true when the working set was replaced and the window must show it again
// (`ShowListByData`); questions and file dialogs go through the context's Prompter.
#pragma once

#include <string>

#include "app/core/radio/DataFile.h"
#include "app/ui/shell/AppContext.h"

namespace zr {

// The file dialog filter: "Data File (*.dat)" in the current language.
std::string DataFileFilter(const AppContext& app);

// `mnuFileNew_Click`, also the initialise command: the reset confirmation, then the defaults.
bool NewCommand(AppContext& app);
// `directory`: where the dialog starts, instead of the last folder used (the backups folder).
bool OpenCommand(AppContext& app, const std::string& directory = {});
// Open of a file chosen from the recent files, with Open's question first.
bool OpenRecentCommand(AppContext& app, const std::string& path);
// The file named on the program's command line: no question, since nothing was changed yet.
// A file that cannot be opened is reported and leaves the new data set as it was.
bool OpenStartFileCommand(AppContext& app, const std::string& path);
// True when the file was written.
bool SaveCommand(AppContext& app);
bool SaveAsCommand(AppContext& app);

// The text of a data-file error as the user sees it; a file error says why (when the
// `reason` is known) and names the file at `path`.
std::string DataFileErrorMessage(const AppContext& app, DataFileError error, FileFault reason,
                                 const std::string& path);

}  // namespace zr
