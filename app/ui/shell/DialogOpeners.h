// Plugs the settings dialogs into the main window's tree, menus and grid.
#pragma once

namespace zr {

class MainWindow;

void InstallDialogOpeners(MainWindow& window);

}  // namespace zr
