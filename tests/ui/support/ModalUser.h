// The user at a modal window that a menu entry, a key or a click opens: the step that opens it
// runs until the window closes, so what the user does there is scheduled beforehand.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace zr::test {

// Runs `drive` on the next modal window of type Dialog once it is shown and active, and
// sets `driven` then; a test checks `driven` to know the window did open.
template <class Dialog>
void WhenModalShows(std::function<void(Dialog&)> drive, bool& driven) {
    QTimer::singleShot(0, [drive, &driven] {
        QTRY_VERIFY(qobject_cast<Dialog*>(QApplication::activeModalWidget()));
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        driven = true;
        drive(*dialog);
    });
}

}  // namespace zr::test
