// The 2Tone entry list and its floating editors.
#include "app/ui/twotone/TwoToneGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "app/core/channels/Conversions.h"
#include "app/ui/parts/GridLook.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {
namespace {

// The validator is a child of `parent`, so it is deleted with the editor. The whole text must
// match the pattern.
QRegularExpressionValidator* Allowing(const char* pattern, QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), parent);
}

}  // namespace

// `editors_` is given both line edits in its initialiser, so they must be declared before it in
// the class, as they are.
TwoToneGrid::TwoToneGrid(AppContext& app, TwoToneRecord& record, TextBoxGuard& guard,
                         QWidget* parent)
    : QTableWidget(TwoToneEntryCount, 4, parent),
      app_(app),
      record_(record),
      toneEditor_(new QLineEdit(viewport())),
      nameEditor_(new QLineEdit(viewport())),
      editors_(*this, {toneEditor_, nameEditor_}) {
    setObjectName(QStringLiteral("Grid2Tone"));
    // Qt's own item editing is off: every edit goes through the two floating line edits.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList titles;
    for (int key : {60053, 60054, 60055, 60304}) titles << Utf8(app_.Texts.OptionText(key));
    SetUpGridLook(*this, titles);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    // Column 0 stays as wide as "0000" plus 8 pixels; columns 1 to 3 share the rest.
    setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    for (int column = 1; column < 4; ++column) {
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    }

    toneEditor_->setObjectName(QStringLiteral("TextToneEdit"));
    toneEditor_->setMaxLength(ToneTextChars);
    // Digits and dots only, up to 6 characters. "88.5" passes, while "88,5" is refused keystroke
    // by keystroke.
    toneEditor_->setValidator(Allowing("[0-9.]{0,6}", toneEditor_));
    nameEditor_->setObjectName(QStringLiteral("TextNameEdit"));
    nameEditor_->setMaxLength(TwoToneNameChars);
    // Printable ASCII without "\" and "~".
    nameEditor_->setValidator(Allowing("[ -\\[\\]-}]{0,7}", nameEditor_));
    for (QLineEdit* editor : {toneEditor_, nameEditor_}) {
        editor->setAlignment(Qt::AlignCenter);
        guard.Install(editor);
        // The grid sees the editors' key and focus events first, which `eventFilter` uses for
        // Enter and leaving keys.
        editor->installEventFilter(this);
    }

    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Qt rows start at 0 and the list's rows at 1 (row 0 is the titles). A row of -1 means no
        // current cell and opens nothing.
        if (!editors_.Quiet() && row >= 0) EnterCell(row + 1, column);
    });
    // A click on the already current cell does not change the current cell, so this reopens its
    // editor.
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { EnterCell(row + 1, column); });
    // Editors float over cells: a scroll would leave them over the wrong one.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!editors_.Quiet()) CommitOpenEdit();
        });
    }
}

void TwoToneGrid::ShowRows() {
    for (int row = 1; row <= TwoToneEntryCount; ++row) ShowRow(row);
}

void TwoToneGrid::ShowRow(int row) {
    // List row r shows `record_.Entries[r - 1]`; row 1 is entry 0.
    const std::array<std::string, 3> texts = TwoToneRowTexts(record_.Entries[row - 1]);
    item(row - 1, ToneOneColumn)->setText(QString::fromStdString(texts[0]));
    item(row - 1, ToneTwoColumn)->setText(QString::fromStdString(texts[1]));
    item(row - 1, NameColumn)->setText(RecordTextToQString(texts[2], app_.LanguageIndex()));
}

QString TwoToneGrid::CellText(int row, int column) const {
    // Row 0 reads the header title. A missing item gives an empty string.
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell != nullptr ? cell->text() : QString();
}

QLineEdit* TwoToneGrid::OpenEditor() const {
    // Row 0 in `editCell_` means no edit is open.
    if (editCell_.Row == 0) return nullptr;
    QLineEdit* editor = editCell_.Column == NameColumn ? nameEditor_ : toneEditor_;
    return editor->isHidden() ? nullptr : editor;
}

void TwoToneGrid::CommitOpenEdit() {
    QLineEdit* editor = OpenEditor();
    const GridCell cell = editCell_;
    // The edit cell is cleared and the editors hidden before the record changes; the text is still
    // read from the hidden editor below.
    editCell_ = {};
    editors_.HideAll();
    if (editor == nullptr) return;
    const QString text = editor->text();
    if (editor == nameEditor_) {
        CommitTwoToneCell(record_, cell.Row, cell.Column,
                          QStringToRecordText(text, app_.LanguageIndex(), TwoToneNameChars));
        leftToneOneWithNumberRow_ = 0;
    } else {
        CommitTwoToneCell(record_, cell.Row, cell.Column, text.toStdString());
        const bool number = ParseNumber(text.toStdString()).has_value();
        // This remembers the row whose tone 1 was just left holding a number. For example,
        // committing "88.5" into tone 1 of row 3 sets 3, while a non-number, a tone 2 or a name
        // commit sets 0. `EnterCell` passes it on to `EnteredCell`.
        leftToneOneWithNumberRow_ = cell.Column == ToneOneColumn && number ? cell.Row : 0;
    }
    // The row is redrawn from the record, so the cell shows the stored form rather than the typed
    // text.
    ShowRow(cell.Row);
}

void TwoToneGrid::AbandonEdit() {
    editCell_ = {};
    editors_.HideAll();
}

void TwoToneGrid::EnterCell(int row, int column) {
    // Until `SetReady(true)`, no cell opens an editor.
    if (!ready_) return;
    // Entering the cell already being edited keeps the typed text rather than committing and
    // reopening it.
    if (GridCell{row, column} == editCell_ && OpenEditor() != nullptr) return;
    // The open edit goes in first, so that the row's tone 1 below is what the record holds.
    CommitOpenEdit();
    // The title row, column 0 and cells past the last entry only commit the open edit.
    if (row < 1 || row > TwoToneEntryCount || column < ToneOneColumn || column > NameColumn) {
        return;
    }
    // `EnteredCell` may move the editor elsewhere, given whether tone 1 of the row is empty and
    // whether tone 1 of this row was just left with a number.
    OpenEditorAt(EnteredCell({row, column}, CellText(row, ToneOneColumn).isEmpty(),
                             leftToneOneWithNumberRow_ == row));
}

void TwoToneGrid::OpenEditorAt(GridCell cell) {
    editCell_ = cell;
    QLineEdit* editor = cell.Column == NameColumn ? nameEditor_ : toneEditor_;
    editor->setText(CellText(cell.Row, cell.Column));
    editors_.ShowOver(editor, cell.Row - 1, cell.Column);
    // Everything is selected, so the first key typed replaces the cell's text.
    editor->selectAll();
}

void TwoToneGrid::EditorEnter() {
    QLineEdit* editor = OpenEditor();
    if (editor == nullptr) return;
    // The next cell is worked out from the text before committing, because `CommitOpenEdit` clears
    // `editCell_`.
    const GridCell next = CellAfterEnter(editCell_, editor->text().toStdString());
    CommitOpenEdit();
    EnterCell(next.Row, next.Column);
}

bool TwoToneGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != toneEditor_ && watched != nameEditor_) {
        return QTableWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        FloatingEditors::SelectAllOnFocus(static_cast<QLineEdit*>(watched));
    }
    if (FloatingEditors::KeyOf(event) == FloatingEditors::Key::Enter) {
        EditorEnter();
        return true;
    }
    if (editors_.LeavingKey(event, [this] { CommitOpenEdit(); }, [this] { AbandonEdit(); })) {
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void TwoToneGrid::keyPressEvent(QKeyEvent* event) {
    // Keys that do not start editing, such as cursor keys, keep the table's own handling.
    if (!ready_ || currentRow() < 0 || !FloatingEditors::StartsEditing(event)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    EnterCell(currentRow() + 1, currentColumn());
    // The key that opened the editor is typed into it, so the first character is not lost.
    if (QLineEdit* editor = OpenEditor()) FloatingEditors::TypeInto(editor, event);
}

}  // namespace zr
