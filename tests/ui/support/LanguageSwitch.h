// Switches the language of a shown main window the way a user does: Alt+S opens the Settings
// menu, L its Language entry, the list is moved by the arrow keys and OK is clicked.
#pragma once

namespace zr {
class MainWindow;
}

namespace zr::test {

// True when the dialog was met and confirmed; the window is made active first.
bool SwitchLanguageByMenu(MainWindow& window, int languageIndex);

}  // namespace zr::test
