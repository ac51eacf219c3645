// The floating in-cell editors of the dialogs' grids (5Tone code list, 2Tone entries). An item
// view moves its current cell by itself when the focus widget inside it is hidden (Qt passes
// the focus on as a Tab key, which the view turns into a step to the next cell); an editor that
// reacted to that would commit into the wrong cell. So the grid's own moves are made quietly,
// hiding an editor hands the keyboard to the grid first, and the grid never turns Tab into a
// cell step.
#pragma once

#include <QTableWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QEvent;
class QKeyEvent;
class QLineEdit;

namespace zr {

class FloatingEditors {
  public:
    FloatingEditors(QTableWidget& grid, std::initializer_list<QWidget*> editors);

    // True while the grid moves its current cell or scrolls by itself.
    bool Quiet() const { return quiet_ > 0; }

    // Hides every editor; one that held the keyboard hands it to the grid.
    void HideAll();
    // Makes the table cell current and scrolls it into view, both quietly, then shows `editor`
    // over it with the keyboard (null: the cell becomes current with the grid focused).
    void ShowOver(QWidget* editor, int tableRow, int column);
    // The keyboard leaves the grid for the next (or previous) field of the dialog.
    void LeaveGrid(bool forward);

    // Tab and Shift+Tab in an editor commit it and move the keyboard on to the dialog's next
    // or previous field; Escape drops the edit and leaves the keyboard on the grid. Returns
    // whether the event was one of these keys.
    bool LeavingKey(const QEvent* event, const std::function<void()>& commit,
                    const std::function<void()>& drop);
    // A key on the grid itself that starts editing its current cell: Enter, or a key that types
    // text (no Ctrl, Alt or Meta).
    static bool StartsEditing(const QKeyEvent* event);
    // Hands such a key to the editor opened for it: the editor gets the keyboard and the typed
    // text (Enter only opens it).
    static void TypeInto(QWidget* editor, QKeyEvent* event);

    // A text editor that gets the keyboard has its whole text selected once the event loop
    // turns, unless something was typed into it before then (a key typed on the grid that
    // opened it must not be selected away by the next one).
    static void SelectAllOnFocus(QLineEdit* editor);

    enum class Key { Other, Enter, Tab, Backtab, Escape };
    static Key KeyOf(const QEvent* event);

  private:
    class QuietScope;
    QTableWidget& grid_;
    std::vector<QWidget*> editors_;
    int quiet_ = 0;
};

}  // namespace zr
