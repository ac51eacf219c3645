// The radio commands of the main window.
#include "app/ui/RadioCommands.h"

#include "app/ui/MainWindow.h"

namespace zr {

RadioCommands::RadioCommands(AppContext& app, MainWindow& window)
    : QObject(&window), app_(app), window_(window) {}

RadioCommands::~RadioCommands() = default;

void RadioCommands::Read() {}
void RadioCommands::Write() {}
void RadioCommands::ReadRMGDataFromRadio() {}

}  // namespace zr
