// What the dialogs' text boxes share: no context menu on a right click, and Ctrl+X, Ctrl+C
// and Ctrl+V swallowed, so that text moves only by typing. One guard object serves every box
// it is installed on; removing it gives a box its usual behaviour back.
#pragma once

#include <QObject>

class QWidget;

namespace zr {

class TextBoxGuard : public QObject {
    Q_OBJECT
  public:
    explicit TextBoxGuard(QObject* parent = nullptr) : QObject(parent) {}

    void Install(QWidget* box);
    void Remove(QWidget* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zr
