// The language switch through the main window's menu, driven by keys and a click.
#include "support/LanguageSwitch.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/ui/shell/LanguageDialog.h"
#include "app/ui/shell/MainWindow.h"

namespace zr::test {

bool SwitchLanguageByMenu(MainWindow& window, int languageIndex) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;

    bool confirmed = false;
    // The dialog runs its own event loop inside the menu's key press; it is answered from
    // there once it has the keyboard.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<LanguageDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow()) return;
        watcher.stop();
        QWidget* focused = QApplication::focusWidget();
        if (focused != &dialog->List()) return dialog->reject();
        QTest::keyClick(focused, Qt::Key_Home);
        for (int i = 1; i < languageIndex; ++i) QTest::keyClick(focused, Qt::Key_Down);
        auto* ok = dialog->findChild<QPushButton*>("CommandOK");
        QTest::mouseClick(ok, Qt::LeftButton);
        confirmed = true;
    });
    watcher.start(0);

    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || menu != window.Menu("MnuSet")) return false;
    QTest::keyClick(menu, Qt::Key_L);
    watcher.stop();
    return confirmed;
}

}  // namespace zr::test
