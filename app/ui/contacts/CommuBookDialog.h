// `FrmCommuBook`: the contact-book dialog. A grid of the 128 entries with a floating cell
// editor over the call-ID and name cells, and import and export of contact-book files. It
// works on a copy of the book that OK writes back.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "app/core/contacts/CommuBook.h"
#include "app/ui/shell/AppContext.h"

class QLineEdit;
class QTableWidget;

namespace zr {

class DialogKeys;

class CommuBookDialog : public QDialog {
    Q_OBJECT
  public:
    CommuBookDialog(AppContext& app, QWidget* parent = nullptr);

    // Contact book to the working copy, working copy back, grid from the working copy.
    void GetBookData();
    void SetBookData();
    void ShowBookData();
    // File to working copy and grid; false (shown as "file error.", nothing changed) on failure.
    bool FreLoadBookFile(const std::string& path);
    // Edit cell committed, working copy to file; false (shown as "file error.") on failure.
    bool FreSaveBookFile(const std::string& path);

    void CommandInput_Click();
    void CommandOutput_Click();
    void CommandOK_Click();

    // Makes a cell the edit cell as a click or the keyboard does; grid coordinates with the
    // header as row 0 and entry k in row k + 1.
    void EnterCell(int row, int column);

    QTableWidget& Grid() { return *grid_; }
    QLineEdit& Editor() { return *editor_; }
    const CommuBook& Working() const { return working_; }
    int EditRow() const { return editRow_; }
    int EditColumn() const { return editColumn_; }
    // The text grid row `row` (1..128) shows in `column`.
    QString CellText(int row, int column) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CommitEditCell();
    void LoadEditor();
    void PlaceEditor();

    AppContext& app_;
    CommuBook working_{};
    QTableWidget* grid_;
    QLineEdit* editor_;
    DialogKeys* keys_;
    int editRow_ = 0;
    int editColumn_ = 0;
    bool ready_ = false;
    // What the editor was loaded with, so that a cell passed through unchanged keeps its
    // bytes even where the code page has no form for them.
    QString loadedText_;
    std::string loadedBytes_;
};

// Opens FrmCommuBook modally over `parent`; true when the user confirmed with OK.
bool OpenCommuBookDialog(AppContext& app, QWidget* parent);

}  // namespace zr
