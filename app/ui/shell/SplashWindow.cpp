// The splash window.
#include "app/ui/shell/SplashWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace zr {

QString SplashPictureName(int languageIndex) {
    // Index 2 picks the Chinese picture; every other index, the English one.
    return languageIndex == 2 ? QStringLiteral("StartC.jpg") : QStringLiteral("StartE.jpg");
}

SplashWindow::SplashWindow(const QString& programFolder, int languageIndex,
                           std::function<void()> showMain)
    : QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      timer_(new QTimer(this)),
      showMain_(std::move(showMain)) {
    setObjectName(QStringLiteral("frmSplash"));
    // The close in Finish therefore also frees the window.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString name = SplashPictureName(languageIndex);
    QPixmap picture;
    // The program folder is tried before its "pictures" folder; a file that exists but fails to
    // load moves on to the next place.
    for (const QString& path : {programFolder + QLatin1Char('/') + name,
                                programFolder + QStringLiteral("/pictures/") + name}) {
        if (QFile::exists(path) && picture.load(path)) break;
    }
    if (picture.isNull()) {
        // A missing picture still gives a window the user can click away.
        setText(QStringLiteral("ZR_R5920"));
        setAlignment(Qt::AlignCenter);
        resize(400, 240);
    } else {
        setPixmap(picture);
        resize(picture.size());
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred on the primary screen's available area; with no screen the window keeps its
        // default position.
        move(screen->availableGeometry().center() - rect().center());
    }
    timer_->setSingleShot(true);
    timer_->setInterval(SplashMs);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::Finish);
    timer_->start();
}

void SplashWindow::Finish() {
    timer_->stop();
    // showMain_ is emptied before it is called, so a click after the timer fired, a second click,
    // or a re-entry during showMain returns here and the main window is shown once.
    if (!showMain_) return;
    auto showMain = std::move(showMain_);
    showMain_ = nullptr;
    // The main window first: closing the only window would end the program.
    showMain();
    close();
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    // Accepted so the press goes no further.
    event->accept();
    Finish();
}

}  // namespace zr
