// Toolbar icons of the main window, drawn here so that they look the same on every desktop
// theme and nothing is borrowed.
#pragma once

#include <QIcon>

namespace zr {

enum class ToolIcon { NewFile, OpenFile, SaveFile, ReadRadio, PortSettings, WriteRadio, About };

QIcon MakeToolIcon(ToolIcon which);

// The program icon (resources/pictures/ZR_R5920.png beside the program, else drawn).
QIcon ProgramIcon();

}  // namespace zr
