// A user at the main window's channel grid: the window shown and active, the grid with the
// keyboard, clicks on row cells and keys as real events. And the channels by row, named so
// that a table of cases can say what every row holds.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "app/core/radio/RadioDataSet.h"
#include "app/ui/shell/AppContext.h"

namespace zr {
class ChannelGrid;
class MainWindow;
}  // namespace zr

namespace zr::test {

// Row -> name of the channel on it; every test channel has its own name.
using RowNames = std::vector<std::pair<int, std::string>>;

// Replaces the channel table by channels with these rows and names (receive frequency
// 430 MHz + row × 10 kHz, so that they sort by frequency in row order).
void SetNamedChannels(AppContext& app, const RowNames& rows);
RowNames NamedChannels(const RadioDataSet& set);

class GridUser {
  public:
    // Shows the window, waits until it is active and gives the grid the keyboard.
    explicit GridUser(MainWindow& window);

    bool Ready() const { return ready_; }
    ChannelGrid& Grid() { return grid_; }
    MainWindow& Window() { return window_; }

    // A left click on the row's cell in `column` (scrolled into view first).
    void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int column = 1);
    // A key to the widget that has the keyboard.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A right click on the row, then a click on the entry of the menu that opens. Where the
    // platform makes no context-menu event of the click, the event follows it as the window
    // system would send it.
    void ChooseContextMenuEntry(int row, const char* entry);
    // Opens the menu bar's menu and clicks the entry, both by mouse.
    void ChooseMenuEntry(const char* menu, const char* entry);
    // The selected rows dragged onto `row`: the grid's own drag data, then drag-enter,
    // drag-move and drop events on the row. False when the grid refused the drag there.
    bool DropSelectionOn(int row);

  private:
    MainWindow& window_;
    ChannelGrid& grid_;
    bool ready_ = false;
};

}  // namespace zr::test
