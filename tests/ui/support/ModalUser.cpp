// Waiting for a modal window.
#include "support/ModalUser.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace zr::test {

void WhenModal(std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    // Polls every 10 ms from whatever event loop runs, the modal's own exec included. The timer
    // has no parent and deletes itself before `act` runs.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isActiveWindow()) return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start(10);
}

void ClickOk(QWidget& dialog) {
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"));
    // Fails the test and returns when the window has no button named CommandOK.
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

}  // namespace zr::test
