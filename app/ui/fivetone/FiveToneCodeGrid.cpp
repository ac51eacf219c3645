// The code-list grid of the 5Tone dialog and its floating editors.
#include "app/ui/fivetone/FiveToneCodeGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {

namespace {

constexpr int CodeRows = 100;

// Name characters: printable ASCII without the two the radio's name font lacks.
std::string NameCharacters() {
    std::string allowed;
    for (char c = 0x20; c < 0x7F; ++c) {
        if (c != '\\' && c != '~') allowed.push_back(c);
    }
    return allowed;
}

bool IsEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CodeCharValidator::CodeCharValidator(std::string allowed, int maxLength, bool uppercase,
                                     QObject* parent)
    : QValidator(parent),
      allowed_(std::move(allowed)),
      maxLength_(maxLength),
      uppercase_(uppercase) {}

QValidator::State CodeCharValidator::validate(QString& input, int&) const {
    if (uppercase_) input = input.toUpper();
    if (input.size() > maxLength_) return Invalid;
    for (QChar c : input) {
        if (c.unicode() > 127 ||
            allowed_.find(static_cast<char>(c.unicode())) == std::string::npos) {
            return Invalid;
        }
    }
    return Acceptable;
}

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
      nameEditor_(new QLineEdit(viewport())) {
    setObjectName(QStringLiteral("MSFlexGrid5Tone"));
    codeEditor_->setObjectName(QStringLiteral("Text5ToneCode"));
    standardEditor_->setObjectName(QStringLiteral("Combo5ToneStandard"));
    periodEditor_->setObjectName(QStringLiteral("Combo5TonePeriod"));
    nameEditor_->setObjectName(QStringLiteral("Text5ToneName"));
    codeEditor_->setValidator(
        new CodeCharValidator(std::string(HexDigits), MaxListCodeLength, true, codeEditor_));
    nameEditor_->setValidator(new CodeCharValidator(NameCharacters(), 7, false, nameEditor_));
    for (auto name : FiveToneStandardNames())
        standardEditor_->addItem(QString::fromLatin1(name.data(), name.size()));
    for (int p = MinTonePeriod; p <= MaxTonePeriod; ++p) periodEditor_->addItem(QString::number(p));
    guard.Install(codeEditor_);
    guard.Install(nameEditor_);
    for (QWidget* editor :
         {static_cast<QWidget*>(codeEditor_), static_cast<QWidget*>(standardEditor_),
          static_cast<QWidget*>(periodEditor_), static_cast<QWidget*>(nameEditor_)}) {
        editor->installEventFilter(this);
        editor->hide();
    }

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { EnterCell(row + 1, column); });
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { EnterCell(row + 1, column); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (column == CodeColumn && !CellText(row + 1, KindColumn).isEmpty())
            ResetSpecialCode(row + 1);
    });
    connect(standardEditor_, &QComboBox::activated, this, &FiveToneCodeGrid::StandardEditorChosen);
    // Editors float over cells: a scroll would leave them over the wrong one.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { CloseEditor(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { CloseEditor(); });
}

void FiveToneCodeGrid::SetupGrid() {
    const int headerKeys[] = {60053, 60062, 60079, 60061, 60080, 60305};
    QStringList headers;
    for (int key : headerKeys) headers << Utf8(app_.Texts.OptionText(key));
    setHorizontalHeaderLabels(headers);
    for (int column = 0; column < columnCount(); ++column) {
        if (auto* item = horizontalHeaderItem(column)) item->setForeground(QColor(0, 0, 155));
    }
    const int rowHeight = fontMetrics().height() + 8;
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumHeight(rowHeight * 3 / 2);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(CodeColumn, QHeaderView::Stretch);
    const int widths[] = {40, 90, 300, 100, 110, 0};
    for (int column = 0; column < columnCount(); ++column) setColumnWidth(column, widths[column]);
    setColumnHidden(NameColumn, true);
    for (int row = 0; row < CodeRows; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            setItem(row, column, item);
        }
        item(row, NumberColumn)->setText(QString::number(row));
        item(row, NumberColumn)->setForeground(QColor(0, 0, 255));
    }
    setMinimumWidth(40 + 90 + 300 + 100 + 110 + verticalScrollBar()->sizeHint().width() + 4);
}

CodeRowLabels FiveToneCodeGrid::Labels() const {
    return {app_.Texts.OptionText(60073), app_.Texts.OptionText(60084)};
}

void FiveToneCodeGrid::GridRows() {
    for (int row = 1; row <= CodeRows; ++row) ShowRow(row);
}

void FiveToneCodeGrid::ShowRow(int row) {
    auto& entry = record_.CodeList[static_cast<std::size_t>(row - 1)];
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
    item(row - 1, column)->setText(text);
}

QString FiveToneCodeGrid::CellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell ? cell->text() : QString();
}

int FiveToneCodeGrid::CurrentCodeRow() const { return currentRow() + 1; }

QWidget* FiveToneCodeGrid::OpenEditor() const {
    if (curRow_ == 0) return nullptr;
    switch (curCol_) {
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

void FiveToneCodeGrid::HideEditors() {
    codeEditor_->hide();
    standardEditor_->hide();
    periodEditor_->hide();
    nameEditor_->hide();
}

void FiveToneCodeGrid::EnterCell(int row, int column) {
    if (!ready_ || row < 1 || row > CodeRows) return;
    if (row == curRow_ && column == curCol_) return;
    if (column == CodeColumn && !CellText(row, KindColumn).isEmpty()) return;
    CommitGridEdit(curRow_, curCol_);
    if (column > CodeColumn && CellText(row, CodeColumn).isEmpty() &&
        CellText(row, KindColumn) != QLatin1String(PttIdKindText.data(), PttIdKindText.size())) {
        return;
    }
    curRow_ = row;
    curCol_ = column;
    HideEditors();
    const QRect cell = visualItemRect(item(row - 1, column));
    const QString text = CellText(row, column);
    switch (column) {
        case CodeColumn:
            codeEditor_->setText(text);
            codeEditor_->setGeometry(cell);
            codeEditor_->show();
            codeEditor_->setFocus();
            codeEditor_->selectAll();
            break;
        case StandardColumn: {
            const int index = standardEditor_->findText(text);
            standardEditor_->setCurrentIndex(index < 0 ? 0 : index);
            standardEditor_->setGeometry(cell);
            standardEditor_->show();
            standardEditor_->setFocus();
            break;
        }
        case PeriodColumn: {
            const int index = periodEditor_->findText(text.isEmpty() ? QStringLiteral("70") : text);
            periodEditor_->setCurrentIndex(index < 0 ? FallbackTonePeriod - MinTonePeriod : index);
            periodEditor_->setGeometry(cell);
            periodEditor_->show();
            periodEditor_->setFocus();
            break;
        }
        case NameColumn:
            nameEditor_->setText(text);
            nameEditor_->setGeometry(cell);
            nameEditor_->show();
            nameEditor_->setFocus();
            nameEditor_->selectAll();
            break;
        default:
            break;
    }
}

void FiveToneCodeGrid::CommitGridEdit(int row, int column) {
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
            const std::string name = TrimFixedText(nameEditor_->text().toLatin1().toStdString());
            entry.Name.Assign(name);
            shown = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
            break;
        }
        default:
            return;
    }
    SetCell(row, column, shown);
}

void FiveToneCodeGrid::CloseEditor() {
    if (curRow_ == 0) return;
    CommitGridEdit(curRow_, curCol_);
    HideEditors();
    curRow_ = 0;
    curCol_ = 0;
}

void FiveToneCodeGrid::StandardEditorChosen(int index) {
    if (curRow_ < 1 || index < 0) return;
    const int period = StandardTonePeriod(index);
    record_.CodeList[static_cast<std::size_t>(curRow_ - 1)].TonePeriod =
        static_cast<std::uint8_t>(period);
    SetCell(curRow_, PeriodColumn, QString::number(period));
    emit StandardChosen(index);
}

void FiveToneCodeGrid::ResetSpecialCode(int row) {
    const auto answer = app_.Ask.Ask(ResetSpecialQuestion, ProgramTitle, PromptButtons::OkCancel,
                                     PromptIcon::Question);
    if (answer != PromptAnswer::Ok) return;
    auto& entry = record_.CodeList[static_cast<std::size_t>(row - 1)];
    entry.Length = 0;
    entry.Code.Assign("");
    SetCell(row, KindColumn, QString());
    SetCell(row, CodeColumn, QString());
    setCurrentCell(row - 1, CodeColumn);
    EnterCell(row, CodeColumn);
}

void FiveToneCodeGrid::SetSpecialTexts(int row, const QString& kind, const QString& code) {
    SetCell(row, KindColumn, kind);
    SetCell(row, CodeColumn, code);
}

void FiveToneCodeGrid::MoveTo(int row, int column) {
    if (row > CodeRows) row = 1;
    setCurrentCell(row - 1, column);
    EnterCell(row, column);
}

bool FiveToneCodeGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == codeEditor_ || watched == nameEditor_)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    if (!IsEnter(event) || curRow_ == 0) return QTableWidget::eventFilter(watched, event);
    const int row = curRow_;
    if (watched == codeEditor_) {
        if (codeEditor_->text().isEmpty()) {
            MoveTo(row + 1, CodeColumn);
        } else {
            MoveTo(row, StandardColumn);
        }
    } else if (watched == standardEditor_) {
        MoveTo(row, PeriodColumn);
    } else if (watched == periodEditor_) {
        MoveTo(row + 1, CodeColumn);
    } else if (watched == nameEditor_) {
        MoveTo(row + 1, KindColumn);
    } else {
        return QTableWidget::eventFilter(watched, event);
    }
    return true;
}

}  // namespace zr
