// The text-box guard of the dialogs.
#include "app/ui/parts/TextBoxGuard.h"

#include "common/widgets/TextBoxRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace zr {

void TextBoxGuard::Install(QWidget* box) {
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // One guard can watch any number of boxes, because eventFilter works only from the watched
    // event, not from stored state.
    box->installEventFilter(this);
}

void TextBoxGuard::Install(QLineEdit* box, TextBoxRule rule) {
    // The rule is applied before the filter is installed.
    ApplyTextBoxRule(box, std::move(rule));
    // Installing the filter twice would only move it to the front.
    box->removeEventFilter(this);
    Install(static_cast<QWidget*>(box));
}

void TextBoxGuard::Remove(QWidget* box) {
    // Removing the guard always restores the default context menu policy, whatever the box had
    // before Install.
    box->setContextMenuPolicy(Qt::DefaultContextMenu);
    box->removeEventFilter(this);
}

bool TextBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Right presses and right double-clicks are swallowed, while other buttons pass on.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
            break;
        case QEvent::ContextMenu:
            return true;
        // Accepting ShortcutOverride keeps a window shortcut on the same keys from firing. The
        // KeyPress that follows is then swallowed too.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The keypad bit is masked off, so a Ctrl key combined with keypad state still counts
            // as plain Ctrl.
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (modifiers == Qt::ControlModifier &&
                (key->key() == Qt::Key_X || key->key() == Qt::Key_C || key->key() == Qt::Key_V)) {
                event->accept();
                return true;
            }
            // matches() also catches the platform's other bindings for cut, copy and paste, not
            // only the Ctrl letters.
            if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
                key->matches(QKeySequence::Paste)) {
                event->accept();
                return true;
            }
            break;
        }
        default:
            break;
    }
    // The base filter lets every other event through to the box.
    return QObject::eventFilter(watched, event);
}

}  // namespace zr
