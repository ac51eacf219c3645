// The entry list of `Frm2Tone`: 32 numbered tone pairs under a header of column titles, with a
// tone editor (columns 1, 2) and a name editor (column 3) floating over the cell being edited.
// It edits the dialog's working record directly. An editor always commits into the cell it
// was opened for, and the grid's current cell follows the open editor.
#pragma once

#include <QTableWidget>

#include "app/core/twotone/TwoToneRules.h"
#include "app/ui/parts/FloatingEditors.h"
#include "app/ui/shell/AppContext.h"

class QLineEdit;

namespace zr {

class TextBoxGuard;

class TwoToneGrid : public QTableWidget {
    Q_OBJECT
  public:
    TwoToneGrid(AppContext& app, TwoToneRecord& record, TextBoxGuard& guard,
                QWidget* parent = nullptr);

    // Rows are numbered as the list shows them: row 0 is the titles, row r entry r - 1.
    void ShowRows();
    void SetReady(bool ready) { ready_ = ready; }
    QString CellText(int row, int column) const;
    // The grid's current cell, row 0 when there is none.
    GridCell CurrentCell() const { return {currentRow() + 1, currentColumn()}; }

    // Entering a cell (click or cursor), Enter in the open editor, scrolling.
    void EnterCell(int row, int column);
    void EditorEnter();
    // Commits and closes the open editor, if any.
    void CommitOpenEdit();

    QLineEdit& ToneEditor() { return *toneEditor_; }
    QLineEdit& NameEditor() { return *nameEditor_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Typing into the grid edits its current cell; Enter opens the cell's editor.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowRow(int row);
    // The editor open over editCell_, or null.
    QLineEdit* OpenEditor() const;
    void OpenEditorAt(GridCell cell);
    // Escape: the open edit is dropped.
    void AbandonEdit();

    AppContext& app_;
    TwoToneRecord& record_;
    QLineEdit* toneEditor_;
    QLineEdit* nameEditor_;
    FloatingEditors editors_;
    GridCell editCell_{};  // the cell the open editor edits
    int leftToneOneWithNumberRow_ = 0;
    bool ready_ = false;
};

}  // namespace zr
