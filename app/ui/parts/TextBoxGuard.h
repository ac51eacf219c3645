// What the dialogs' text boxes share: no context menu on a right click, and Ctrl+X, Ctrl+C
// and Ctrl+V swallowed, so that text moves only by typing; and the box's character rule,
// judged on the text itself, so that text arriving any other way (a middle-click paste, a
// drop, an input method, a key with Alt or AltGr) is held to the same rule. One guard object
// serves every box it is installed on; removing it gives a box its usual behaviour back.
#pragma once

#include <QObject>

#include "app/core/base/TextBoxRule.h"

class QLineEdit;
class QWidget;

namespace zr {

class TextBoxGuard : public QObject {
    Q_OBJECT
  public:
    explicit TextBoxGuard(QObject* parent = nullptr) : QObject(parent) {}

    void Install(QWidget* box);
    // The guard and the box's character rule (replacing an earlier rule, as when a cell
    // editor moves to another column).
    void Install(QLineEdit* box, TextBoxRule rule);
    void Remove(QWidget* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zr
