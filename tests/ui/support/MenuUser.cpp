// Menu choices by mouse on the shown main window.
#include "support/MenuUser.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "app/ui/shell/MainWindow.h"

namespace zr::test {

namespace {

// Opens `menu` from the menu bar; false (with the test failed) when it does not show.
bool OpenFromMenuBar(MainWindow& window, QMenu* menu) {
    // QVERIFY and QTRY_VERIFY return from the enclosing function on failure, so they run in a
    // lambda returning void. The outcome is then read from currentTestFailed.
    [&] {
        QVERIFY(menu);
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                          bar->actionGeometry(menu->menuAction()).center());
        // Polls until the menu shows, up to QTRY_VERIFY's default timeout.
        QTRY_VERIFY(menu->isVisible());
    }();
    return !QTest::currentTestFailed();
}

}  // namespace

void ChooseMenuEntry(MainWindow& window, const char* menu, const char* entry) {
    QMenu* popup = window.Menu(QLatin1String(menu));
    QAction* action = window.Action(QLatin1String(entry));
    // The action is checked before any menu opens, so a wrong name fails without a click.
    QVERIFY(action);
    if (!OpenFromMenuBar(window, popup)) return;
    QVERIFY(action->isVisible() && action->isEnabled());
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(action).center());
    // Waits for the menu to close after the click on the entry.
    QTRY_VERIFY(!popup->isVisible());
}

void ChooseSubmenuEntry(MainWindow& window, const char* menu, const char* submenu, int index) {
    QMenu* popup = window.Menu(QLatin1String(menu));
    QMenu* sub = window.Menu(QLatin1String(submenu));
    QVERIFY(sub);
    if (!OpenFromMenuBar(window, popup)) return;
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier,
                      popup->actionGeometry(sub->menuAction()).center());
    QTRY_VERIFY(sub->isVisible());
    // value() returns null for an index outside the submenu, and the next check turns that into a
    // failure.
    QAction* entry = sub->actions().value(index);
    QVERIFY(entry);
    QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, sub->actionGeometry(entry).center());
    // The top menu, not only the submenu, must close.
    QTRY_VERIFY(!popup->isVisible());
}

}  // namespace zr::test
