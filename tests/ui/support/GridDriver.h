// Drives a dialog's grid as a user does: clicks on cells through the viewport, keys to the
// widget that has the keyboard, wheel notches over the grid, and says where the keyboard ended.
// Rows are numbered as the dialogs number them: row r is table row r - 1 (the titles are the
// grid's header, not a row).
#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace zr::test {

// Shows a window and makes it the active one, as a user's window is.
bool ShowActive(QWidget& window);

// Every entry as a case expects it: the start with the case's "k=entry" changes.
QStringList WithChanges(QStringList start, const QStringList& changed);

class GridDriver {
  public:
    explicit GridDriver(QTableWidget& grid) : grid_(grid) {}

    // Steps separated by spaces: "click:R,C", "dbl:R,C", "type:TEXT", "wheel:N" (N notches
    // down, negative up), or a key: Enter, Tab, Backtab, Esc, Up, Down, Left, Right, Backspace,
    // PgDn. Returns what went wrong, empty when every step could be made.
    QString Run(const QString& steps);

    // Where the keyboard is, checked against "EDITOR@R,C" (an editor, found by object name,
    // shown over cell R,C, which is in view and current), "grid@R,C" (the grid itself with no
    // editor shown, R,C current) or "NAME" (any other widget by object name). Returns what
    // differs, empty when it matches.
    QString CheckFocus(const QString& where) const;

  private:
    QString Click(const QString& cell, bool twice);
    QString Wheel(int notches);
    QTableWidgetItem* Item(const QString& cell, QString& error) const;

    QTableWidget& grid_;
};

// One case of a grid table: the steps, then (unless the dialog was closed) what every entry
// holds, that the entries the case leaves alone are unchanged to the byte, and where the
// keyboard is. `now` is the dialog's working list, `start` a copy taken before the steps.
// Returns what went wrong, empty when all holds.
template <class Entries, class Describe>
QString RunGridCase(QTableWidget& grid, const QString& steps, const QString& keyboard,
                    const Entries& start, const Entries& now, const QStringList& expected,
                    Describe describe) {
    GridDriver driver(grid);
    QString error = driver.Run(steps);
    if (!error.isEmpty() || keyboard == QLatin1String("closed")) return error;
    for (int k = 0; k < static_cast<int>(start.size()); ++k) {
        const QString holds = describe(now[k]);
        if (holds != expected[k]) {
            error += QString("entry %1 holds %2, not %3; ").arg(k).arg(holds, expected[k]);
        } else if (holds == describe(start[k]) && !(now[k] == start[k])) {
            error += QString("entry %1 changed behind the scenes; ").arg(k);
        }
    }
    return error + driver.CheckFocus(keyboard);
}

}  // namespace zr::test
