// The contact-book dialog.
#include "app/ui/contacts/CommuBookDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/core/contacts/CommuBookFile.h"
#include "app/core/contacts/CommuBookRules.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/FileErrorText.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"
#include "app/ui/settings/OptionDialog.h"
#include "common/widgets/TextBoxRules.h"

namespace zr {
namespace {

constexpr int CaptionKey = 1800;
constexpr int NameHeaderKey = 1801;
constexpr int ImportKey = 1802;
constexpr int ExportKey = 1803;
constexpr int IndexHeaderKey = 3007;

// Only entry rows 1 to BookRowCount − 1 in the call-ID and name columns take the editor; row 0 and
// the index column never do.
bool Editable(int row, int column) {
    return row >= 1 && row < BookRowCount &&
           (column == BookCallIdColumn || column == BookNameColumn);
}

}  // namespace

CommuBookDialog::CommuBookDialog(AppContext& app, QWidget* parent)
    : QDialog(parent),
      app_(app),
      grid_(new QTableWidget(CommuBookSize, 3, this)),
      editor_(new QLineEdit(grid_->viewport())),
      keys_(new DialogKeys(this)) {
    setObjectName(QStringLiteral("FrmCommuBook"));
    setModal(true);
    SetLangKey(this, CaptionKey);

    grid_->setObjectName(QStringLiteral("GridBook"));
    // The call-ID header is the same in every language; the other two come from the language
    // texts.
    grid_->setHorizontalHeaderLabels({Utf8(app_.Text(IndexHeaderKey)), QStringLiteral("Call ID"),
                                      Utf8(app_.Text(NameHeaderKey))});
    grid_->verticalHeader()->hide();
    // The table's own editing is off; every edit goes through the floating editor.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setTabKeyNavigation(true);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Widths are multiples of one unit, five digits wide plus 8 pixels: 1, 2 and 3 units for the
    // three columns, and the grid is fixed at 6 units plus scroll bar and frames.
    const int unit = grid_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8;
    for (int column = 0; column < 3; ++column) grid_->setColumnWidth(column, unit * (column + 1));
    grid_->setFixedWidth(unit * 6 + grid_->verticalScrollBar()->sizeHint().width() +
                         2 * grid_->frameWidth());
    // The grid is tall enough for about 14 rows at the default row height.
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * 14);

    editor_->setObjectName(QStringLiteral("TextEditor"));
    editor_->setAlignment(Qt::AlignCenter);
    editor_->hide();
    auto* guard = new TextBoxGuard(this);
    // The guard starts with the call-ID rule for an empty text; LoadEditor applies each loaded
    // cell's own rule.
    guard->Install(editor_, BookEditorRule(BookCallIdColumn, 0));
    keys_->InstallTextBox(
        editor_, {[this](int code) { return BookEditorChar(editColumn_, code); }, 0, false});

    auto* importButton = new QPushButton(this);
    importButton->setObjectName(QStringLiteral("CommandInput"));
    SetLangKey(importButton, ImportKey);
    auto* exportButton = new QPushButton(this);
    exportButton->setObjectName(QStringLiteral("CommandOutput"));
    SetLangKey(exportButton, ExportKey);
    importButton->setAutoDefault(false);
    exportButton->setAutoDefault(false);
    connect(importButton, &QPushButton::clicked, this, &CommuBookDialog::CommandInput_Click);
    connect(exportButton, &QPushButton::clicked, this, &CommuBookDialog::CommandOutput_Click);

    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    // No button is default or auto-default, so Enter pressed in the editor or the grid presses
    // none of them.
    buttons.Ok->setDefault(false);
    buttons.Ok->setAutoDefault(false);
    buttons.Cancel->setAutoDefault(false);
    // OK commits the open edit and writes the copy back before accepting.
    connect(buttons.Ok, &QPushButton::clicked, this, &CommuBookDialog::CommandOK_Click);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(importButton);
    fileButtons->addWidget(exportButton);
    fileButtons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(fileButtons);
    layout->addLayout(buttons.Row);
    ApplyFormTexts(this, app_.Texts);

    // The grid is filled before the signals below are connected and before ready_ is set, so
    // filling it starts no edit.
    GetBookData();
    ShowBookData();
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        // A table row becomes a grid row by adding one; negative values mean there is no current
        // cell.
        if (ready_ && row >= 0 && column >= 0) EnterCell(row + 1, column);
    });
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CommuBookDialog::PlaceEditor);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CommuBookDialog::PlaceEditor);
    ready_ = true;
}

// Copies the whole book; nothing in the working set changes until SetBookData.
void CommuBookDialog::GetBookData() { working_ = app_.Ws.Working.Data.Book; }

void CommuBookDialog::SetBookData() { app_.Ws.Working.Data.Book = working_; }

void CommuBookDialog::ShowBookData() {
    // Every call replaces all items with new ones from working_, dropping any text shown in the
    // old ones.
    for (int row = 1; row < BookRowCount; ++row) {
        const auto texts = BookRowTexts(working_, row);
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(
                column == BookIndexColumn
                    ? Utf8(texts[column])
                    : RecordTextToQString(texts[column], app_.LanguageIndex()));
            item->setTextAlignment(Qt::AlignCenter);
            // Items are selectable but not editable, leaving the floating editor the only way in.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid_->setItem(row - 1, column, item);
        }
    }
}

QString CommuBookDialog::CellText(int row, int column) const {
    const QTableWidgetItem* item = grid_->item(row - 1, column);
    return item ? item->text() : QString();
}

void CommuBookDialog::EnterCell(int row, int column) {
    // Entering the cell whose editor is already showing does nothing, so the typing in it is kept.
    if (row == editRow_ && column == editColumn_ && editor_->isVisible()) return;
    // Moving to another cell commits the old one first, while editRow_ and editColumn_ still name
    // it.
    if (row != editRow_ || column != editColumn_) {
        CommitEditCell();
        editRow_ = row;
        editColumn_ = column;
    }
    // Hiding the focused editor would pass the focus on, and the grid would take that as a
    // move to the next cell.
    if (editor_->hasFocus()) grid_->setFocus();
    editor_->hide();
    // The current cell is set with the grid's signals blocked, so this does not call back into
    // EnterCell.
    if (row >= 1 && row < BookRowCount) {
        const QSignalBlocker blocker(grid_);
        grid_->setCurrentCell(row - 1, column);
    }
    // Index cells and rows outside the entries leave the editor hidden.
    if (Editable(row, column)) LoadEditor();
}

void CommuBookDialog::LoadEditor() {
    // editRow_ is a grid row, so entry editRow_ − 1 of the copy is loaded.
    const CommuBookEntry& entry = working_[editRow_ - 1];
    // The trimmed bytes are kept beside their text so that a cell left unchanged commits exactly
    // these bytes.
    loadedBytes_ = editColumn_ == BookCallIdColumn ? entry.CallID.Trimmed() : entry.Name.Trimmed();
    loadedText_ = RecordTextToQString(loadedBytes_, app_.LanguageIndex());
    // The limit holds typing only: a longer text from a file or the radio is shown whole.
    keys_->SetMaxLength(editor_, BookEditorMaxLength(editColumn_));
    // The rule is sized by the loaded text's length in code points, so a text longer than the
    // typing limit stays whole.
    ApplyTextBoxRule(editor_, BookEditorRule(editColumn_, static_cast<std::size_t>(
                                                              loadedText_.toUcs4().size())));
    editor_->setText(loadedText_);
    // The cell is scrolled into view before placing, so the editor lands on the visible cell.
    grid_->scrollToItem(grid_->item(editRow_ - 1, editColumn_));
    PlaceEditor();
    editor_->show();
    editor_->setFocus();
    // All the text is selected, so the first key typed replaces it.
    editor_->selectAll();
}

void CommuBookDialog::PlaceEditor() {
    // Runs on every scroll and resize; with no editable cell the editor stays where it is.
    if (!Editable(editRow_, editColumn_)) return;
    editor_->setGeometry(grid_->visualItemRect(grid_->item(editRow_ - 1, editColumn_)));
}

void CommuBookDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceEditor();
}

void CommuBookDialog::CommitEditCell() {
    if (!Editable(editRow_, editColumn_)) return;
    // The width handed to the conversion: 5 for the call ID, 7 for the name.
    const std::size_t width = editColumn_ == BookCallIdColumn ? 5 : 7;
    const std::string typed =
        editor_->text() == loadedText_
            ? loadedBytes_
            : QStringToRecordText(editor_->text(), app_.LanguageIndex(), width);
    // CommitBookCell stores the text and returns what the cell should now show, which the grid
    // then displays.
    const std::string shown = CommitBookCell(working_, editRow_, editColumn_, typed);
    grid_->item(editRow_ - 1, editColumn_)
        ->setText(RecordTextToQString(shown, app_.LanguageIndex()));
}

bool CommuBookDialog::FreLoadBookFile(const std::string& path) {
    // The file is read into a copy, so a failed read leaves working_ and the grid as they were.
    CommuBook loaded = working_;
    if (const auto read = ReadCommuBookFile(Utf8Path(path), loaded); !read) {
        app_.Ask.Show(FileErrorMessage(app_, read.Fault, path), PromptIcon::Critical);
        return false;
    }
    working_ = loaded;
    ShowBookData();
    // The editor still holds the old entry's text; left there, the next commit would write
    // it over the imported entry.
    if (Editable(editRow_, editColumn_)) LoadEditor();
    return true;
}

bool CommuBookDialog::FreSaveBookFile(const std::string& path) {
    // The open edit is committed first so that the file holds what the grid shows.
    CommitEditCell();
    if (const auto written = WriteCommuBookFile(Utf8Path(path), working_); !written) {
        app_.Ask.Show(FileErrorMessage(app_, written.Fault, path), PromptIcon::Critical);
        return false;
    }
    return true;
}

void CommuBookDialog::CommandInput_Click() {
    FileDialogRequest request;
    request.Title = PlainCaption(Utf8(app_.Text(ImportKey))).toStdString();
    request.SuggestedName = app_.Ws.CommuBookFileName;
    const auto path = app_.Ask.OpenFileName(request);
    if (!path || path->empty()) return;
    // The path is remembered before the load, even if the load then fails, and offered next time.
    app_.Ws.CommuBookFileName = *path;
    FreLoadBookFile(*path);
}

void CommuBookDialog::CommandOutput_Click() {
    FileDialogRequest request;
    request.Title = PlainCaption(Utf8(app_.Text(ExportKey))).toStdString();
    request.SuggestedName = app_.Ws.CommuBookFileName;
    const auto path = app_.Ask.SaveFileName(request);
    if (!path || path->empty()) return;
    // As with import, the path is remembered before the write is tried.
    app_.Ws.CommuBookFileName = *path;
    FreSaveBookFile(*path);
}

void CommuBookDialog::CommandOK_Click() {
    CommitEditCell();
    // Only OK writes the copy back; Cancel or closing the window leaves the contact book as it
    // was.
    SetBookData();
    accept();
}

bool OpenCommuBookDialog(AppContext& app, QWidget* parent) {
    CommuBookDialog dialog(app, parent);
    // The dialog lives on the stack for the modal run only.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zr
