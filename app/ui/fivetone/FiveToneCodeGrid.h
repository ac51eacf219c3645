// The 5Tone code list of `Frm5Tone`: a grid of the 100 list codes with one floating editor
// (code, standard, tone period or name) over the cell being edited. It edits the dialog's
// working record directly; special codes (data, ANI, PTT-ID) are shown by kind, are not
// edited in place and can be reset by a double click. An editor always commits into the cell
// it was opened for, and the grid's current cell follows the open editor.
#pragma once

#include <QString>
#include <QTableWidget>
#include <functional>
#include <string>

#include "app/core/fivetone/FiveToneRecord.h"
#include "app/core/fivetone/FiveToneRules.h"
#include "app/ui/parts/FloatingEditors.h"
#include "app/ui/shell/AppContext.h"

class QComboBox;
class QLineEdit;

namespace zr {

class TextBoxGuard;

inline constexpr const char* ResetSpecialQuestion = "Reset Special Call of this channel,OK or Not?";

class FiveToneCodeGrid : public QTableWidget {
    Q_OBJECT
  public:
    enum Column {
        NumberColumn = CodeNumberColumn,
        KindColumn = CodeKindColumn,
        CodeColumn = CodeTextColumn,
        StandardColumn = CodeStandardColumn,
        PeriodColumn = CodePeriodColumn,
        NameColumn = CodeNameColumn
    };

    FiveToneCodeGrid(AppContext& app, FiveToneRecord& record, std::function<std::string()> ownId,
                     TextBoxGuard& guard, QWidget* parent = nullptr);

    // Rows are numbered as the list shows them: row r (1..100) is list code r - 1.
    void SetupGrid();
    void GridRows();
    void ShowRow(int row);
    void SetReady(bool ready) { ready_ = ready; }

    void EnterCell(int row, int column);
    void CommitGridEdit(int row, int column);
    // Commits and closes the open editor, if any.
    void CloseEditor();
    // Asks, then empties the special code of a row and opens its code editor.
    void ResetSpecialCode(int row);
    // Columns 1 and 2 of a row, as the special-call composer writes them.
    void SetSpecialTexts(int row, const QString& kind, const QString& code);

    int CurTone5Row() const { return curRow_; }
    int CurTone5Col() const { return curCol_; }
    // The grid's current code row (1..100), 0 when none.
    int CurrentCodeRow() const;
    QString CellText(int row, int column) const;

    QLineEdit& CodeEditor() { return *codeEditor_; }
    QComboBox& StandardEditor() { return *standardEditor_; }
    QComboBox& PeriodEditor() { return *periodEditor_; }
    QLineEdit& NameEditor() { return *nameEditor_; }
    // The editor over the open cell, null when none is open.
    QWidget* OpenEditor() const;

  signals:
    // A standard was chosen in the standard editor: the tone table follows it.
    void StandardChosen(int standard);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Typing into the grid edits its current cell; Enter opens the cell's editor.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SetCell(int row, int column, const QString& text);
    void OpenEditorAt(int row, int column);
    // Escape: the open edit is dropped and its entry shown as it was when the editor opened.
    void AbandonEdit();
    QWidget* EditorOf(int column) const;
    void StandardEditorChosen(int index);
    CodeRowLabels Labels() const;

    AppContext& app_;
    FiveToneRecord& record_;
    std::function<std::string()> ownId_;
    QLineEdit* codeEditor_;
    QComboBox* standardEditor_;
    QComboBox* periodEditor_;
    QLineEdit* nameEditor_;
    FloatingEditors editors_;
    int curRow_ = 0;
    int curCol_ = 0;
    FiveToneCodeEntry entryAtOpen_{};
    bool ready_ = false;
};

}  // namespace zr
