// A user at the channel grid.
#include "support/GridUser.h"

#include "support/MenuUser.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/core/channels/ChannelRowOps.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/shell/MainWindow.h"

namespace zr::test {
namespace {

// Once the pop-up menu opens, clicks its entry and sets `done`.
void ClickPopupEntryWhenOpen(const char* entry, std::shared_ptr<bool> done) {
    // The timer has no parent and polls every 10 ms until a QMenu is the active pop-up, then stops
    // and deletes itself. Its ticks can run inside the menu's own event loop, which the opening
    // click does not leave until the menu closes.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, entry, done] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup) return;
        timer->stop();
        timer->deleteLater();
        *done = true;
        // `done` records that the menu opened, not that the entry was found. When no action has
        // the object name `entry`, the menu is closed without a choice.
        for (QAction* action : popup->actions()) {
            if (action->objectName() == QLatin1String(entry)) {
                QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
                                  popup->actionGeometry(action).center());
                return;
            }
        }
        popup->close();
    });
    timer->start(10);
}

}  // namespace

void SetNamedChannels(AppContext& app, const RowNames& rows) {
    RadioDataSet& set = app.Ws.Working;
    // The count is reset first, so only the given rows remain after the appends.
    set.Data.ChannelCount = 0;
    for (const auto& [row, name] : rows) {
        // std::to_string prints six decimals, so row 5 gives "430.050000": 10 kHz per row above
        // 430 MHz.
        ChannelRecord r = NewChannelRecord(row, std::to_string(430 + row / 100.0));
        r.Name.Assign(name);
        AppendChannel(set, r);
    }
}

RowNames NamedChannels(const RadioDataSet& set) {
    RowNames rows;
    // Rows from 1 to SpecialChannelNumber are visited in order, so the result is sorted by row. A
    // row with no slot, or a slot whose Valid is not 1, is left out.
    for (int row = 1; row <= SpecialChannelNumber; ++row) {
        const int slot = FindChannelSlot(set, row);
        if (slot >= 0 && set.Channels[slot].Valid == 1) {
            rows.emplace_back(row, set.Channels[slot].Name.Trimmed());
        }
    }
    return rows;
}

GridUser::GridUser(MainWindow& window) : window_(window), grid_(window.Grid()) {
    window_.show();
    window_.activateWindow();
    // The grid gets the keyboard even when activation timed out; Ready reports the outcome.
    ready_ = QTest::qWaitForWindowActive(&window_);
    grid_.setFocus();
}

void GridUser::Click(int row, Qt::KeyboardModifiers modifiers, int column) {
    // Row and column are both counted from 1, so column 1 is model column 0.
    const QModelIndex index = grid_.model()->index(row - 1, column - 1);
    grid_.scrollTo(index);
    QTest::mouseClick(grid_.viewport(), Qt::LeftButton, modifiers,
                      grid_.visualRect(index).center());
}

void GridUser::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Falls back to the grid when no widget has the keyboard.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &grid_;
    QTest::keyClick(target, key, modifiers);
}

void GridUser::ChooseContextMenuEntry(int row, const char* entry) {
    const QModelIndex index = grid_.model()->index(row - 1, 0);
    grid_.scrollTo(index);
    const QPoint at = grid_.visualRect(index).center();
    auto done = std::make_shared<bool>(false);
    ClickPopupEntryWhenOpen(entry, done);
    QTest::mouseClick(grid_.viewport(), Qt::RightButton, Qt::NoModifier, at);
    // When the right click already opened the menu, `done` is set and no second event is sent.
    if (!*done) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid_.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid_.viewport(), &menu);
    }
    QVERIFY(*done);
}

void GridUser::ChooseMenuEntry(const char* menu, const char* entry) {
    test::ChooseMenuEntry(window_, menu, entry);
}

bool GridUser::DropSelectionOn(int row) {
    // The unique_ptr owns the drag data that mimeData returns and frees it after the drop.
    const std::unique_ptr<QMimeData> data(
        grid_.model()->mimeData(grid_.selectionModel()->selectedIndexes()));
    const QModelIndex index = grid_.model()->index(row - 1, 0);
    grid_.scrollTo(index);
    const QPoint at = grid_.visualRect(index).center();
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_.viewport(), &enter);
    // Each stage ends the drag when the grid does not accept it, so a refused drag-enter gets no
    // move or drop.
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_.viewport(), &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid_.viewport(), &drop);
    return drop.isAccepted();
}

}  // namespace zr::test
