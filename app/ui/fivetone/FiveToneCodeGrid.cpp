// The code-list grid of the 5Tone dialog and its floating editors.
#include "app/ui/fivetone/FiveToneCodeGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "app/ui/parts/GridLook.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {

namespace {

// Shows the 100 list codes of the working record in a six-column grid and edits them through four
// floating editors (code, standard, period, name) that are children of the viewport. A click, a
// change of current cell or a typed key reaches EnterCell, which first commits the open editor
// into its cell and into record_, then opens the editor of the new cell through OpenEditorAt.
// OpenEditorAt keeps a copy of the entry so that Escape can restore it. curRow_ and curCol_ hold
// the open cell, with rows counted from 1, and are 0 when none is open. ready_ keeps every entry
// path shut until the dialog has filled the grid.
constexpr int CodeRows = 100;

// Name characters: printable ASCII without the two the radio's name font lacks.
std::string NameCharacters() {
    std::string allowed;
    for (char c = 0x20; c < 0x7F; ++c) {
        if (c != '\\' && c != '~') allowed.push_back(c);
    }
    return allowed;
}

}  // namespace

FiveToneCodeGrid::FiveToneCodeGrid(AppContext& app, FiveToneRecord& record,
                                   std::function<std::string()> ownId, TextBoxGuard& guard,
                                   QWidget* parent)
    : QTableWidget(CodeRows, 6, parent),
      app_(app),
      record_(record),
      ownId_(std::move(ownId)),
      codeEditor_(new QLineEdit(viewport())),
      standardEditor_(new QComboBox(viewport())),
      periodEditor_(new QComboBox(viewport())),
      nameEditor_(new QLineEdit(viewport())),
      editors_(*this, {codeEditor_, standardEditor_, periodEditor_, nameEditor_}) {
    setObjectName(QStringLiteral("MSFlexGrid5Tone"));
    codeEditor_->setObjectName(QStringLiteral("Text5ToneCode"));
    standardEditor_->setObjectName(QStringLiteral("Combo5ToneStandard"));
    periodEditor_->setObjectName(QStringLiteral("Combo5TonePeriod"));
    nameEditor_->setObjectName(QStringLiteral("Text5ToneName"));
    for (auto name : FiveToneStandardNames())
        standardEditor_->addItem(QString::fromLatin1(name.data(), name.size()));
    // Item i is period MinTonePeriod + i, so an item index and its period differ by MinTonePeriod;
    // the period fallback in OpenEditorAt relies on this.
    for (int p = MinTonePeriod; p <= MaxTonePeriod; ++p) periodEditor_->addItem(QString::number(p));
    // Judged as ASCII before any upper-casing, so that a ligature or a dotless i cannot turn
    // into hex digits on the way in.
    guard.Install(codeEditor_, CharacterSetRule(std::string(HexDigits), MaxListCodeLength, true));
    // Names are kept to 7 characters from NameCharacters.
    guard.Install(nameEditor_, CharacterSetRule(NameCharacters(), 7, false));
    for (QWidget* editor :
         {static_cast<QWidget*>(codeEditor_), static_cast<QWidget*>(standardEditor_),
          static_cast<QWidget*>(periodEditor_), static_cast<QWidget*>(nameEditor_)}) {
        // Key and focus events of every editor pass through eventFilter, where Enter, Escape and
        // the leaving keys are handled.
        editor->installEventFilter(this);
    }

    // Qt's own item editors never open; the floating editors do all the editing.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    // Qt rows count from 0 and grid rows from 1, hence row + 1. A cleared current cell has row -1
    // and opens nothing.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (!editors_.Quiet() && row >= 0) EnterCell(row + 1, column);
    });
    // Catches a click on the cell that is already current, which raises no currentCellChanged.
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { EnterCell(row + 1, column); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // A non-empty kind cell marks a special code, which is offered for reset instead of being
        // edited.
        if (column == CodeColumn && !CellText(row + 1, KindColumn).isEmpty())
            ResetSpecialCode(row + 1);
    });
    // activated fires only on a user's choice, so the setCurrentIndex in OpenEditorAt does not
    // reset the row's period.
    connect(standardEditor_, &QComboBox::activated, this, &FiveToneCodeGrid::StandardEditorChosen);
    // Editors float over cells: a scroll would leave them over the wrong one.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // Closing commits the edit; it is not dropped.
            if (!editors_.Quiet()) CloseEditor();
        });
    }
}

void FiveToneCodeGrid::SetupGrid() {
    const int headerKeys[] = {60053, 60062, 60079, 60061, 60080, 60305};
    QStringList headers;
    // One header text per column, looked up in the language's option texts.
    for (int key : headerKeys) headers << Utf8(app_.Texts.OptionText(key));
    SetUpGridLook(*this, headers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(CodeColumn, QHeaderView::Stretch);
    // The code column stretches. The hidden name column gets width 0.
    const int widths[] = {40, 90, 300, 100, 110, 0};
    for (int column = 0; column < columnCount(); ++column) setColumnWidth(column, widths[column]);
    setColumnHidden(NameColumn, true);
    // The visible widths add up to 640, so the grid is at least 640 pixels plus a vertical scroll
    // bar plus 4 wide.
    setMinimumWidth(40 + 90 + 300 + 100 + 110 + verticalScrollBar()->sizeHint().width() + 4);
}

CodeRowLabels FiveToneCodeGrid::Labels() const {
    return {app_.Texts.OptionText(60073), app_.Texts.OptionText(60084)};
}

void FiveToneCodeGrid::GridRows() {
    // Redraws all 100 rows from record_, for example after the dialog has reloaded or renormalised
    // the record.
    for (int row = 1; row <= CodeRows; ++row) ShowRow(row);
}

void FiveToneCodeGrid::ShowRow(int row) {
    // Grid row r is list entry r - 1.
    auto& entry = record_.CodeList[static_cast<std::size_t>(row - 1)];
    // ownId_ is read on every call, so each row is shown against the own ID currently typed in the
    // dialog.
    const CodeRowTexts texts = ShowCodeRow(entry, ownId_(), Labels());
    SetCell(row, KindColumn, Utf8(texts.Kind));
    // A data code's message bytes are record text, the label before them a language text.
    SetCell(row, CodeColumn,
            Utf8(texts.Code) + RecordTextToQString(texts.Message, app_.LanguageIndex()));
    SetCell(row, StandardColumn, QString::fromStdString(texts.Standard));
    SetCell(row, PeriodColumn, QString::fromStdString(texts.Period));
    SetCell(row, NameColumn, RecordTextToQString(texts.Name, app_.LanguageIndex()));
}

void FiveToneCodeGrid::SetCell(int row, int column, const QString& text) {
    // item() is dereferenced without a check, so the cell must already hold an item.
    item(row - 1, column)->setText(text);
}

QString FiveToneCodeGrid::CellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row - 1, column);
    // A cell without an item reads as empty text.
    return cell ? cell->text() : QString();
}

// currentRow() is -1 when nothing is current, which gives 0.
int FiveToneCodeGrid::CurrentCodeRow() const { return currentRow() + 1; }

QWidget* FiveToneCodeGrid::EditorOf(int column) const {
    switch (column) {
        case CodeColumn:
            return codeEditor_;
        case StandardColumn:
            return standardEditor_;
        case PeriodColumn:
            return periodEditor_;
        case NameColumn:
            return nameEditor_;
        default:
            return nullptr;
    }
}

QWidget* FiveToneCodeGrid::OpenEditor() const {
    if (curRow_ == 0) return nullptr;
    QWidget* editor = EditorOf(curCol_);
    // Null when no cell is open, when the column has no editor, or when that editor is hidden.
    return editor != nullptr && !editor->isHidden() ? editor : nullptr;
}

void FiveToneCodeGrid::EnterCell(int row, int column) {
    // ready_ stays false while the dialog fills the grid, so the signals raised by that filling
    // open no editor.
    if (!ready_ || row < 1 || row > CodeRows || column < NumberColumn || column > NameColumn) {
        return;
    }
    // The kind is read before the commit, which rewrites only the cell being left.
    const std::string kind = CellText(row, KindColumn).toStdString();
    if (CodeCellEntryIgnored({row, column}, {curRow_, curCol_}, kind)) return;
    // The cell being left is committed before the new one is judged, so its edit is saved even
    // when the new cell opens no editor. With no open cell, curRow_ is 0 and the commit does
    // nothing.
    CommitGridEdit(curRow_, curCol_);
    if (!CodeCellOpens({row, column}, kind, CellText(row, CodeColumn).toStdString())) return;
    OpenEditorAt(row, column);
}

void FiveToneCodeGrid::OpenEditorAt(int row, int column) {
    curRow_ = row;
    curCol_ = column;
    // A copy of the entry as it stands now; AbandonEdit puts it back on Escape.
    entryAtOpen_ = record_.CodeList[static_cast<std::size_t>(row - 1)];
    QWidget* editor = EditorOf(column);
    const QString text = CellText(row, column);
    switch (column) {
        case CodeColumn:
            codeEditor_->setText(text);
            break;
        case StandardColumn: {
            const int index = standardEditor_->findText(text);
            // Text that is not one of the standards opens the editor on the first standard.
            standardEditor_->setCurrentIndex(index < 0 ? 0 : index);
            break;
        }
        case PeriodColumn: {
            // An empty period cell opens on 70. Text that is not in the list opens on
            // FallbackTonePeriod, at index FallbackTonePeriod - MinTonePeriod.
            const int index = periodEditor_->findText(text.isEmpty() ? QStringLiteral("70") : text);
            periodEditor_->setCurrentIndex(index < 0 ? FallbackTonePeriod - MinTonePeriod : index);
            break;
        }
        case NameColumn:
            nameEditor_->setText(text);
            break;
        default:
            break;
    }
    editors_.ShowOver(editor, row - 1, column);
    // The whole text is selected, so the first key typed replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->selectAll();
}

void FiveToneCodeGrid::CommitGridEdit(int row, int column) {
    // The number and kind columns have no editor, and row 0 means no cell is open, so nothing is
    // written for them.
    if (row < 1 || row > CodeRows || column <= KindColumn) return;
    auto& entry = record_.CodeList[static_cast<std::size_t>(row - 1)];
    QString shown;
    switch (column) {
        case CodeColumn:
            shown = QString::fromStdString(
                CommitListCode(entry, codeEditor_->text().toStdString(), ownId_()));
            break;
        case StandardColumn:
            shown = standardEditor_->currentText();
            entry.Standard =
                static_cast<std::uint8_t>(std::max(standardEditor_->currentIndex(), 0));
            // A period is filled in, so that a row given a standard always has a period to store.
            if (CellText(row, PeriodColumn).isEmpty())
                SetCell(row, PeriodColumn, QStringLiteral("70"));
            entry.TonePeriod =
                static_cast<std::uint8_t>(EffectiveTonePeriod(CellText(row, PeriodColumn).toInt()));
            break;
        case PeriodColumn:
            shown = periodEditor_->currentText();
            entry.TonePeriod = static_cast<std::uint8_t>(EffectiveTonePeriod(shown.toInt()));
            break;
        case NameColumn: {
            // Converted to Latin-1 and trimmed before storing, and the cell shows the trimmed
            // text.
            const std::string name = TrimFixedText(nameEditor_->text().toLatin1().toStdString());
            entry.Name.Assign(name);
            shown = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
            break;
        }
        default:
            return;
    }
    // The cell always shows the committed value rather than the raw editor text.
    SetCell(row, column, shown);
}

void FiveToneCodeGrid::CloseEditor() {
    if (curRow_ == 0) return;
    CommitGridEdit(curRow_, curCol_);
    // Commit comes before hiding, because CommitGridEdit reads the editors' current contents.
    editors_.HideAll();
    curRow_ = 0;
    curCol_ = 0;
}

void FiveToneCodeGrid::AbandonEdit() {
    if (curRow_ == 0) return;
    // Every change since the editor opened is undone, including the period that
    // StandardEditorChosen set.
    record_.CodeList[static_cast<std::size_t>(curRow_ - 1)] = entryAtOpen_;
    // The whole row is redrawn, so that cells changed as side effects return as well.
    ShowRow(curRow_);
    editors_.HideAll();
    curRow_ = 0;
    curCol_ = 0;
}

void FiveToneCodeGrid::StandardEditorChosen(int index) {
    if (curRow_ < 1 || index < 0) return;
    // Choosing a standard sets the row's period to that standard's default at once. The standard
    // itself is stored only when the editor commits.
    const int period = StandardTonePeriod(index);
    record_.CodeList[static_cast<std::size_t>(curRow_ - 1)].TonePeriod =
        static_cast<std::uint8_t>(period);
    SetCell(curRow_, PeriodColumn, QString::number(period));
    // The dialog answers this signal by showing the chosen standard's tone table.
    emit StandardChosen(index);
}

void FiveToneCodeGrid::ResetSpecialCode(int row) {
    const auto answer = app_.Ask.Ask(ResetSpecialQuestion, ProgramTitle, PromptButtons::OkCancel,
                                     PromptIcon::Question);
    if (answer != PromptAnswer::Ok) return;
    auto& entry = record_.CodeList[static_cast<std::size_t>(row - 1)];
    // Length 0 and an empty code make this row a plain, empty list code.
    entry.Length = 0;
    entry.Code.Assign("");
    SetCell(row, KindColumn, QString());
    SetCell(row, CodeColumn, QString());
    // Enters the now plain code cell, so the user can type a new code straight away.
    EnterCell(row, CodeColumn);
}

void FiveToneCodeGrid::SetSpecialTexts(int row, const QString& kind, const QString& code) {
    // Writes only the two cells; record_ is not touched here.
    SetCell(row, KindColumn, kind);
    SetCell(row, CodeColumn, code);
}

bool FiveToneCodeGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == codeEditor_ || watched == nameEditor_)) {
        // Both line editors select all their text whenever they take focus.
        FloatingEditors::SelectAllOnFocus(static_cast<QLineEdit*>(watched));
    }
    const bool editor = watched == codeEditor_ || watched == standardEditor_ ||
                        watched == periodEditor_ || watched == nameEditor_;
    // Events of any other object, or those arriving while no cell is open, go on untouched.
    if (!editor || curRow_ == 0) return QTableWidget::eventFilter(watched, event);
    if (FloatingEditors::KeyOf(event) == FloatingEditors::Key::Enter) {
        const GridCell next =
            CodeCellAfterEnter({curRow_, curCol_}, codeEditor_->text().toStdString());
        CommitGridEdit(curRow_, curCol_);
        // No cell counts as open while the next one is judged, which is why an empty cell is
        // passed to CodeCellEntryIgnored.
        curRow_ = 0;
        curCol_ = 0;
        const std::string kind = CellText(next.Row, KindColumn).toStdString();
        const std::string code = CellText(next.Row, CodeColumn).toStdString();
        if (!CodeCellEntryIgnored(next, {}, kind) && CodeCellOpens(next, kind, code)) {
            OpenEditorAt(next.Row, next.Column);
        } else {
            // A cell that opens no editor (a special code) still takes the cursor, so that the
            // keyboard goes on from there in the grid.
            editors_.ShowOver(nullptr, next.Row - 1, next.Column);
        }
        // Enter is consumed, so the editor itself never sees it.
        return true;
    }
    // The first callback commits the edit and closes the editor; the second drops the edit and
    // restores the entry.
    if (editors_.LeavingKey(event, [this] { CloseEditor(); }, [this] { AbandonEdit(); })) {
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void FiveToneCodeGrid::keyPressEvent(QKeyEvent* event) {
    // Keys that start no editing, such as arrows, keep the grid's normal navigation.
    if (!ready_ || currentRow() < 0 || !FloatingEditors::StartsEditing(event)) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const int row = currentRow() + 1;
    const int column = currentColumn();
    EnterCell(row, column);
    QWidget* editor = OpenEditor();
    // The key is typed in only when an editor opened for this very cell, so the first character is
    // not lost; for a cell that opens no editor, the key goes nowhere.
    if (editor != nullptr && curRow_ == row && curCol_ == column) {
        FloatingEditors::TypeInto(editor, event);
    }
}

}  // namespace zr
