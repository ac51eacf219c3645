// `FrmProgress`: the transfer's progress, modal for the user while the serial and timer
// events keep running. It has no buttons and closes only when the session ends.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace zr {

class ProgressWindow : public QDialog {
    Q_OBJECT
  public:
    ProgressWindow(const QString& caption, const QString& label, QWidget* parent = nullptr);

    void SetProgressValue(int percent);
    // The session's end: the only way the window closes.
    void CloseProgress();

    int Value() const;
    QString PercentText() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    QProgressBar* bar_;
    QLabel* percent_;
    bool closing_ = false;
};

}  // namespace zr
