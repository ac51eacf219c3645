// The grid driver of the window tests.
#include "support/GridDriver.h"

#include <QInputMethodEvent>

#include <QApplication>
#include <QHash>
#include <QTest>
#include <QWheelEvent>

namespace zr::test {
namespace {

// Key names a step may use, built once on first call. Run looks a whole step up here only after
// every prefixed form has failed to match, so a name never carries an argument.
const QHash<QString, Qt::Key>& NamedKeys() {
    static const QHash<QString, Qt::Key> keys = {
        {"Enter", Qt::Key_Return}, {"Tab", Qt::Key_Tab},     {"Backtab", Qt::Key_Backtab},
        {"Esc", Qt::Key_Escape},   {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right}, {"Backspace", Qt::Key_Backspace},
        {"PgDn", Qt::Key_PageDown}};
    return keys;
}

// Names a widget for error text and focus checks: its object name, or its class name when it has
// none, so an unnamed editor still reads as, say, QLineEdit. A null widget reads "nothing".
QString Describe(const QWidget* widget) {
    if (widget == nullptr) return QStringLiteral("nothing");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

}  // namespace

// The result is whether the window became active within QTest's wait; showing and activating alone
// do not wait.
bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Each change "k=text" replaces entry k. Only the first '=' splits, so "2=a=b" sets entry 2 to
// "a=b", and a later change to the same index wins.
QStringList WithChanges(QStringList start, const QStringList& changed) {
    for (const QString& change : changed) {
        start[change.section('=', 0, 0).toInt()] = change.section('=', 1);
    }
    return start;
}

// Cell text is "R,C", with R counted from 1 and C used as the table column, so "3,1" is table row
// 2, column 1. Anything but two comma parts, a non-number or a cell with no item yields null and
// sets `error`.
QTableWidgetItem* GridDriver::Item(const QString& cell, QString& error) const {
    const QStringList parts = cell.split(',');
    QTableWidgetItem* item =
        parts.size() == 2 ? grid_.item(parts[0].toInt() - 1, parts[1].toInt()) : nullptr;
    if (item == nullptr) error = QStringLiteral("no cell ") + cell;
    return item;
}

QString GridDriver::Run(const QString& steps) {
    // SkipEmptyParts lets steps be separated by several spaces.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        // Whatever the windows queued for the loop (a deferred select-all) runs between two
        // user actions, as it does for a person typing.
        QCoreApplication::processEvents();
        QString error;
        // This is everything after the first colon, colons included, so "type:a:b" types "a:b".
        const QString arg = step.section(':', 1);
        if (step.startsWith("click:")) {
            error = Click(arg, false);
        } else if (step.startsWith("dbl:")) {
            error = Click(arg, true);
        } else if (step.startsWith("wheel:")) {
            error = Wheel(arg.toInt());
        } else if (step.startsWith("type:")) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr) return QStringLiteral("nothing has the keyboard for ") + step;
            QTest::keyClicks(focused, arg);
        } else if (step.startsWith("ime:")) {
            // Text an input method commits, which no key press carries.
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr) return QStringLiteral("nothing has the keyboard for ") + step;
            QInputMethodEvent commit;
            commit.setCommitString(arg);
            QCoreApplication::sendEvent(focused, &commit);
        } else if (NamedKeys().contains(step)) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr) return QStringLiteral("nothing has the keyboard for ") + step;
            const Qt::Key key = NamedKeys().value(step);
            // Backtab is sent with Shift held, as a Shift+Tab press arrives from a keyboard.
            QTest::keyClick(focused, key, key == Qt::Key_Backtab ? Qt::ShiftModifier
                                                                 : Qt::NoModifier);
        } else {
            error = QStringLiteral("unknown step ") + step;
        }
        // The first failing step ends the run, and the later steps are not made.
        if (!error.isEmpty()) return error;
    }
    // Lets what the last step queued run before the caller checks the result.
    QCoreApplication::processEvents();
    return {};
}

QString GridDriver::Click(const QString& cell, bool twice) {
    QString error;
    QTableWidgetItem* item = Item(cell, error);
    if (item == nullptr) return error;
    const QRect rect = grid_.visualItemRect(item);
    // Only the cell's centre must be inside the viewport; a partly hidden cell still takes the
    // click.
    if (!grid_.viewport()->rect().contains(rect.center())) {
        return QStringLiteral("cell ") + cell + QStringLiteral(" is not in view");
    }
    // Each press lands on whatever is shown there at that moment, an open editor included;
    // a release goes where its press went. A double click is press, release, press, the
    // double-click event and release, as the window system delivers it.
    const auto under = [&] {
        QWidget* target = grid_.viewport()->childAt(rect.center());
        return target != nullptr ? target : grid_.viewport();
    };
    const auto at = [&](QWidget* target) { return target->mapFrom(grid_.viewport(), rect.center()); };
    QWidget* first = under();
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, at(first));
    if (twice) {
        // The target is looked up again because the first click may have opened an editor over the
        // cell.
        QWidget* second = under();
        QTest::mousePress(second, Qt::LeftButton, Qt::NoModifier, at(second));
        QTest::mouseDClick(second, Qt::LeftButton, Qt::NoModifier, at(second));
        QTest::mouseRelease(second, Qt::LeftButton, Qt::NoModifier, at(second));
    }
    return {};
}

QString GridDriver::Wheel(int notches) {
    const QPoint inViewport = grid_.viewport()->rect().center();
    QWidget* target = grid_.viewport()->childAt(inViewport);
    if (target == nullptr) target = grid_.viewport();
    const QPoint local = target->mapFrom(grid_.viewport(), inViewport);
    const QPoint global = target->mapToGlobal(local);
    // One event is sent per notch, each with an angle of 120, one standard notch in eighths of a
    // degree. A positive `notches` sends -120, which scrolls down, and zero sends nothing.
    for (int n = 0; n < std::abs(notches); ++n) {
        QWheelEvent wheel(QPointF(local), QPointF(global), QPoint(),
                          QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    return {};
}

QString GridDriver::CheckFocus(const QString& where) const {
    const QWidget* focused = QApplication::focusWidget();
    // Without '@' the text is compared whole with Describe of the focused widget, so "nothing"
    // expects no widget to have the keyboard.
    if (!where.contains('@')) {
        if (Describe(focused) != where) return "keyboard at " + Describe(focused) + ", not " + where;
        return {};
    }
    const QString name = where.section('@', 0, 0);
    const QString cell = where.section('@', 1);
    QString error;
    QTableWidgetItem* item = Item(cell, error);
    if (item == nullptr) return error;
    // This is rebuilt in the same "R,C" form as `cell`, so "3,1" matches only when currentRow is 2
    // and currentColumn is 1. "03,1" finds its item but never matches here.
    const QString current =
        QString("%1,%2").arg(grid_.currentRow() + 1).arg(grid_.currentColumn());
    // Differences are gathered, each ending in "; ", rather than returned at the first, so one
    // check reports all of them.
    if (current != cell) error += "current cell " + current + "; ";
    QStringList shown;
    // Visible direct children of the viewport count as shown editors.
    for (QWidget* child : grid_.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) shown << Describe(child);
    }
    if (name == "grid") {
        if (focused != &grid_) error += "keyboard at " + Describe(focused) + "; ";
        if (!shown.isEmpty()) error += "editors shown: " + shown.join(',') + "; ";
        return error;
    }
    if (Describe(focused) != name) error += "keyboard at " + Describe(focused) + "; ";
    // The named editor must be the only one shown.
    if (shown != QStringList{name}) error += "editors shown: " + shown.join(',') + "; ";
    auto* editor = grid_.viewport()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (editor == nullptr) return error + "no editor " + name;
    const QRect rect = grid_.visualItemRect(item);
    // The editor must cover exactly the cell's visual rectangle, and the whole cell, not only its
    // centre, must be in view.
    if (editor->geometry() != rect) error += "editor not over its cell; ";
    if (!grid_.viewport()->rect().contains(rect)) error += "cell not in view; ";
    return error;
}

}  // namespace zr::test
