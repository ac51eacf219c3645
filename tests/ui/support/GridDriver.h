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

// The entries that a case expects unchanged but that differ from the start in any byte.
template <class Entries, class Describe>
QStringList ChangedBehindTheScenes(const Entries& now, const Entries& start,
                                   const QStringList& expected, Describe describe) {
    QStringList changed;
    for (int k = 0; k < static_cast<int>(start.size()); ++k) {
        if (expected[k] == describe(start[k]) && !(now[k] == start[k])) {
            changed << QString::number(k);
        }
    }
    return changed;
}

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

}  // namespace zr::test
