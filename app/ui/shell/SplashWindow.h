// `frmSplash`: the start-up picture in the language of this start. After 2000 ms or a click
// it closes and hands over to the main window.
#pragma once

#include <QLabel>
#include <functional>

class QTimer;

namespace zr {

inline constexpr int SplashMs = 2000;

// "StartE.jpg" for English, "StartC.jpg" for Chinese.
QString SplashPictureName(int languageIndex);

class SplashWindow : public QLabel {
    Q_OBJECT
  public:
    // `programFolder` holds the pictures (or its "pictures" folder does).
    SplashWindow(const QString& programFolder, int languageIndex, std::function<void()> showMain);

    QTimer& Timer() { return *timer_; }
    // Timer or click: stop the timer, close, show the main window; only the first counts.
    void Finish();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QTimer* timer_;
    std::function<void()> showMain_;
};

}  // namespace zr
