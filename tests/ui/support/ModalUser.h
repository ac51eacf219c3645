// The user at a modal window that a menu entry, a key or a click opens: the step that opens it
// runs until the window closes, so what the user does there is scheduled beforehand.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

class QWidget;

namespace zr::test {

// Runs `drive` on the next modal window of type Dialog once it is shown and active, and
// sets `driven` then; a test checks `driven` to know the window did open. The window is
// watched for by a timer rather than waited for, so that a step which opens it from inside
// another event loop (a context menu's) is not held up by the wait.
template <class Dialog>
void WhenModalShows(std::function<void(Dialog&)> drive, bool& driven) {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [timer, drive, &driven] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        driven = true;
        drive(*dialog);
    });
    timer->start(10);
}

// Acts on the next modal window once it is open and active, from the event loop that the
// window's own exec runs.
void WhenModal(std::function<void(QWidget&)> act);

// A mouse click on the window's OK button ("CommandOK").
void ClickOk(QWidget& dialog);

}  // namespace zr::test
