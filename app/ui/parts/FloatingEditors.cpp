// Floating grid editors: quiet moves and a keyboard that stays where the grid puts it.
#include "app/ui/parts/FloatingEditors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace zr {

// Counts instead of flagging, so one scope ending cannot clear Quiet() while another scope is
// still open.
class FloatingEditors::QuietScope {
  public:
    explicit QuietScope(FloatingEditors& owner) : owner_(owner) { ++owner_.quiet_; }
    ~QuietScope() { --owner_.quiet_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

  private:
    FloatingEditors& owner_;
};

FloatingEditors::FloatingEditors(QTableWidget& grid, std::initializer_list<QWidget*> editors)
    : grid_(grid), editors_(editors) {
    // With Tab navigation off, a Tab reaching the grid moves focus to the dialog's next widget
    // instead of the next cell, which is what LeaveGrid relies on.
    grid_.setTabKeyNavigation(false);
    // Editors start hidden, and only ShowOver shows them.
    for (QWidget* editor : editors_) editor->hide();
}

void FloatingEditors::HideAll() {
    const QuietScope quiet(*this);
    // The focus is handed to the grid before anything is hidden, so that hiding the focused editor
    // never makes Qt pass focus on as a Tab. isAncestorOf also catches focus held by a child
    // inside an editor.
    const QWidget* focused = QApplication::focusWidget();
    for (QWidget* editor : editors_) {
        if (focused != nullptr && (focused == editor || editor->isAncestorOf(focused))) {
            grid_.setFocus(Qt::OtherFocusReason);
        }
    }
    // Hiding happens only after the focus has been moved away by the loop above.
    for (QWidget* editor : editors_) editor->hide();
}

void FloatingEditors::ShowOver(QWidget* editor, int tableRow, int column) {
    HideAll();
    {
        const QuietScope quiet(*this);
        // Handlers that check Quiet() ignore these two moves, so the cell change does not look
        // like a user action to them.
        grid_.setCurrentCell(tableRow, column);
        grid_.scrollToItem(grid_.item(tableRow, column));
    }
    if (editor == nullptr) {
        if (!grid_.hasFocus()) grid_.setFocus(Qt::OtherFocusReason);
        return;
    }
    // The rectangle is read after the scroll, so it matches where the cell is now.
    editor->setGeometry(grid_.visualItemRect(grid_.item(tableRow, column)));
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

void FloatingEditors::LeaveGrid(bool forward) {
    HideAll();
    if (!grid_.hasFocus()) grid_.setFocus(Qt::OtherFocusReason);
    // The grid takes no Tab itself, so the key moves the keyboard to the dialog's next field.
    QKeyEvent key(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(&grid_, &key);
}

void FloatingEditors::SelectAllOnFocus(QLineEdit* editor) {
    // The text and modified flag are captured now, and the check runs once the event loop turns,
    // after a key forwarded by TypeInto has arrived. If either value changed, the typed text is
    // left unselected. The timer is tied to the editor, so it is dropped if the editor is
    // destroyed.
    QTimer::singleShot(0, editor, [editor, text = editor->text(), typed = editor->isModified()] {
        if (editor->text() == text && editor->isModified() == typed) editor->selectAll();
    });
}

FloatingEditors::Key FloatingEditors::KeyOf(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return Key::Other;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Any Ctrl, Alt or Meta makes the key Other, while Shift alone is allowed through.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return Key::Other;
    }
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Tab:
            // Shift+Tab may arrive as Key_Tab with Shift or as Key_Backtab; both give Backtab.
            return key->modifiers() & Qt::ShiftModifier ? Key::Backtab : Key::Tab;
        case Qt::Key_Backtab:
            return Key::Backtab;
        case Qt::Key_Escape:
            return Key::Escape;
        default:
            return Key::Other;
    }
}

bool FloatingEditors::LeavingKey(const QEvent* event, const std::function<void()>& commit,
                                 const std::function<void()>& drop) {
    const Key key = KeyOf(event);
    if (key == Key::Tab || key == Key::Backtab) {
        // The commit runs before LeaveGrid hides the editor and moves the focus, while the editor
        // and current cell are still the ones edited.
        commit();
        LeaveGrid(key == Key::Tab);
        return true;
    }
    if (key == Key::Escape) {
        // Escape does not leave the grid; hiding the editor is up to drop.
        drop();
        return true;
    }
    return false;
}

bool FloatingEditors::StartsEditing(const QKeyEvent* event) {
    if (KeyOf(event) == Key::Enter) return true;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString text = event->text();
    // Keys such as arrows carry empty text, and control characters are not printable, so neither
    // starts editing.
    return !text.isEmpty() && text.at(0).isPrint();
}

void FloatingEditors::TypeInto(QWidget* editor, QKeyEvent* event) {
    editor->setFocus(Qt::OtherFocusReason);
    // A typed key is re-sent to the editor so its character becomes the first input; Enter only
    // opens the editor and is not forwarded.
    if (KeyOf(event) != Key::Enter) QCoreApplication::sendEvent(editor, event);
}

}  // namespace zr
