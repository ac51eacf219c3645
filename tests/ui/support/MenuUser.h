// Choosing from the main window's menus as a user does: the menu opened by a mouse click on
// the menu bar, the entry clicked in it. The entry's action runs inside that click, so what it
// opens modally must already be scripted (the Prompter's answers, or a timer that drives it).
#pragma once

namespace zr {
class MainWindow;
}

namespace zr::test {

// `menu` and `entry` are object names, such as "mnuFile" and "mnuFileSave".
void ChooseMenuEntry(MainWindow& window, const char* menu, const char* entry);

// An entry of a submenu of `menu`, by its position in the submenu.
void ChooseSubmenuEntry(MainWindow& window, const char* menu, const char* submenu, int index);

}  // namespace zr::test
