// The 2Tone dialog.
#include "app/ui/twotone/TwoToneDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/Conversions.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {
namespace {

constexpr int LabelGapPx = 7;
const QColor HeaderTextColour(0, 0, 155);
const QColor NumberTextColour(0, 0, 255);

QRegularExpressionValidator* Allowing(const char* pattern, QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), parent);
}

}  // namespace

void OpenTwoToneDialog(MainWindow& main) {
    TwoToneDialog dialog(
        main.App(), [&main] { main.ShowListByData(); }, &main);
    dialog.exec();
}

QComboBox* TwoToneDialog::NewList(const char* name, const std::vector<std::string>& items) {
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setMaxVisibleItems(16);
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
    list->installEventFilter(this);
    return list;
}

TwoToneDialog::TwoToneDialog(AppContext& app, std::function<void()> refillGrid, QWidget* parent)
    : QDialog(parent),
      app_(app),
      refillGrid_(std::move(refillGrid)),
      work_(app.Ws.Working.Data.Settings),
      guard_(new TextBoxGuard(this)),
      pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Frm2Tone"));
    setModal(true);
    const auto option = [&](int key) { return Utf8(app_.Texts.OptionText(key)); };
    setWindowTitle(option(60051));

    auto* settingsPage = new QWidget(pages_);
    sequenceList_ = NewList("ComboSequence", TwoToneSequenceItems());
    responseList_ = NewList(
        "ComboResponse",
        {app_.Texts.OptionText(60057), app_.Texts.OptionText(60058), app_.Texts.OptionText(60059)});
    firstDurationList_ = NewList("ComboFirstDuration", TwoToneDurationItems());
    secondDurationList_ = NewList("ComboSecondDuration", TwoToneDurationItems());
    longDurationList_ = NewList("ComboLongDuration", TwoToneDurationItems());
    gapList_ = NewList("ComboGap", TwoToneGapItems());
    resetList_ = NewList("ComboReset", TwoToneResetItems());
    sidetoneBox_ = new QCheckBox(option(60312), this);
    sidetoneBox_->setObjectName(QStringLiteral("CheckSidetone"));
    sidetoneBox_->installEventFilter(this);
    for (int tone = 0; tone < 4; ++tone) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("TextTone%1").arg(QChar('A' + tone)));
        guard_->Install(field, ToneFieldRule());
        field->installEventFilter(this);
        toneFields_[tone] = field;
    }

    auto* form = new QGridLayout(settingsPage);
    form->setHorizontalSpacing(LabelGapPx);
    int row = 0;
    const auto addRow = [&](const QString& label, QWidget* field) {
        auto* text = new QLabel(label, settingsPage);
        text->setBuddy(field);
        form->addWidget(text, row, 0, Qt::AlignRight);
        form->addWidget(field, row, 1);
        ++row;
    };
    addRow(option(60049), sequenceList_);
    addRow(option(60050), responseList_);
    for (int tone = 0; tone < 4; ++tone) {
        addRow(QString(QChar('A' + tone)) + option(60056), toneFields_[tone]);
    }
    addRow(option(60045), firstDurationList_);
    addRow(option(60046), secondDurationList_);
    addRow(option(60047), longDurationList_);
    addRow(option(60048), gapList_);
    addRow(option(60307), resetList_);
    form->addWidget(sidetoneBox_, row, 1);
    form->setRowStretch(row + 1, 1);
    form->setColumnStretch(1, 1);
    pages_->addTab(settingsPage, option(60043));

    grid_ = new QTableWidget(TwoToneGridRows, 4, pages_);
    grid_->setObjectName(QStringLiteral("Grid2Tone"));
    BuildGrid();
    pages_->addTab(grid_, option(60044));

    const OkCancelButtons buttons = AddToneOkCancelButtons(this, app_.Texts);
    connect(buttons.Ok, &QPushButton::clicked, this, &TwoToneDialog::CommandOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons.Row);
    resize(460, 520);

    connect(sequenceList_, &QComboBox::currentIndexChanged, this, &TwoToneDialog::SequenceChanged);
    ShowRecord();
    gridReady_ = true;
}

void TwoToneDialog::BuildGrid() {
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid_->setColumnWidth(0, grid_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    for (int column = 1; column < 4; ++column) {
        grid_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    }
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    grid_->setRowHeight(0, grid_->verticalHeader()->defaultSectionSize() * 3 / 2);
    const std::array<int, 4> headerKeys = {60053, 60054, 60055, 60304};
    for (int row = 0; row < TwoToneGridRows; ++row) {
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            if (row == 0) {
                item->setText(Utf8(app_.Texts.OptionText(headerKeys[column])));
                item->setForeground(HeaderTextColour);
            } else if (column == 0) {
                item->setText(QString::number(row - 1));
                item->setForeground(NumberTextColour);
            }
            grid_->setItem(row, column, item);
        }
    }

    toneEditor_ = new QLineEdit(grid_->viewport());
    toneEditor_->setObjectName(QStringLiteral("TextToneEdit"));
    toneEditor_->setMaxLength(ToneTextChars);
    toneEditor_->setValidator(Allowing("[0-9.]{0,6}", toneEditor_));
    nameEditor_ = new QLineEdit(grid_->viewport());
    nameEditor_->setObjectName(QStringLiteral("TextNameEdit"));
    nameEditor_->setMaxLength(TwoToneNameChars);
    // Printable ASCII without "\" and "~".
    nameEditor_->setValidator(Allowing("[ -\\[\\]-}]{0,7}", nameEditor_));
    for (QLineEdit* editor : {toneEditor_, nameEditor_}) {
        editor->setAlignment(Qt::AlignCenter);
        editor->hide();
        guard_->Install(editor);
        editor->installEventFilter(this);
    }

    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (!moving_) EnterCell(row, column);
    });
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (OpenEditor() == nullptr) EnterCell(row, column);
    });
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TwoToneDialog::GridScrolled);
}

void TwoToneDialog::ShowRecord() {
    const TwoToneControlState s = ShowTwoToneRecord(work_.TwoTone);
    sequenceList_->setCurrentIndex(s.Sequence);
    responseList_->setCurrentIndex(s.Response);
    firstDurationList_->setCurrentIndex(s.FirstDuration);
    secondDurationList_->setCurrentIndex(s.SecondDuration);
    longDurationList_->setCurrentIndex(s.LongDuration);
    gapList_->setCurrentIndex(s.Gap);
    resetList_->setCurrentIndex(s.Reset);
    sidetoneBox_->setChecked(s.Sidetone);
    for (int tone = 0; tone < 4; ++tone)
        toneFields_[tone]->setText(QString::fromStdString(s.Tones[tone]));
    SequenceChanged(s.Sequence);
    for (int row = 1; row < TwoToneGridRows; ++row) ShowRow(row);
}

void TwoToneDialog::ShowRow(int row) {
    const std::array<std::string, 3> texts = TwoToneRowTexts(work_.TwoTone.Entries[row - 1]);
    grid_->item(row, ToneOneColumn)->setText(QString::fromStdString(texts[0]));
    grid_->item(row, ToneTwoColumn)->setText(QString::fromStdString(texts[1]));
    grid_->item(row, NameColumn)->setText(RecordTextToQString(texts[2], app_.LanguageIndex()));
}

QString TwoToneDialog::CellText(int row, int column) const {
    return grid_->item(row, column)->text();
}

void TwoToneDialog::SequenceChanged(int sequence) {
    const std::array<bool, 4> used = ToneFieldsInUse(sequence);
    for (int tone = 0; tone < 4; ++tone) toneFields_[tone]->setEnabled(used[tone]);
}

void TwoToneDialog::ToneFieldLeft(int tone) {
    toneFields_[tone]->setText(
        QString::fromStdString(LeaveToneField(toneFields_[tone]->text().toStdString())));
}

TwoToneControlState TwoToneDialog::ControlState() const {
    TwoToneControlState s;
    s.Sequence = sequenceList_->currentIndex();
    s.Response = responseList_->currentIndex();
    s.FirstDuration = firstDurationList_->currentIndex();
    s.SecondDuration = secondDurationList_->currentIndex();
    s.LongDuration = longDurationList_->currentIndex();
    s.Gap = gapList_->currentIndex();
    s.Reset = resetList_->currentIndex();
    s.Sidetone = sidetoneBox_->isChecked();
    for (int tone = 0; tone < 4; ++tone) s.Tones[tone] = toneFields_[tone]->text().toStdString();
    return s;
}

QLineEdit* TwoToneDialog::OpenEditor() const {
    if (!toneEditor_->isHidden()) return toneEditor_;
    if (!nameEditor_->isHidden()) return nameEditor_;
    return nullptr;
}

void TwoToneDialog::HideEditors() {
    toneEditor_->hide();
    nameEditor_->hide();
}

void TwoToneDialog::CommitOpenEdit() {
    QLineEdit* editor = OpenEditor();
    if (editor == nullptr) return;
    const GridCell cell = editCell_;
    const QString text = editor->text();
    HideEditors();
    if (editor == nameEditor_) {
        CommitTwoToneCell(work_.TwoTone, cell.Row, cell.Column,
                          QStringToRecordText(text, app_.LanguageIndex(), TwoToneNameChars));
        leftToneOneWithNumberRow_ = 0;
    } else {
        CommitTwoToneCell(work_.TwoTone, cell.Row, cell.Column, text.toStdString());
        const bool number = ParseNumber(text.toStdString()).has_value();
        leftToneOneWithNumberRow_ = cell.Column == ToneOneColumn && number ? cell.Row : 0;
    }
    ShowRow(cell.Row);
}

void TwoToneDialog::EnterCell(int row, int column) {
    if (!gridReady_) return;
    // The open edit goes in first, so that the row's tone 1 below is what the record holds.
    CommitOpenEdit();
    if (row < 1 || row >= TwoToneGridRows || column < ToneOneColumn || column > NameColumn) {
        return;
    }
    const bool toneOneEmpty = CellText(row, ToneOneColumn).isEmpty();
    const GridCell cell =
        EnteredCell({row, column}, toneOneEmpty, leftToneOneWithNumberRow_ == row);
    moving_ = true;
    grid_->setCurrentCell(cell.Row, cell.Column);
    moving_ = false;
    OpenEditorAt(cell);
}

void TwoToneDialog::OpenEditorAt(GridCell cell) {
    editCell_ = cell;
    QLineEdit* editor = cell.Column == NameColumn ? nameEditor_ : toneEditor_;
    editor->setText(CellText(cell.Row, cell.Column));
    editor->setGeometry(grid_->visualItemRect(grid_->item(cell.Row, cell.Column)));
    editor->show();
    editor->setFocus();
    editor->selectAll();
}

void TwoToneDialog::EditorEnter() {
    QLineEdit* editor = OpenEditor();
    if (editor == nullptr) return;
    const GridCell next = CellAfterEnter(editCell_, editor->text().toStdString());
    CommitOpenEdit();
    grid_->scrollToItem(grid_->item(next.Row, next.Column));
    EnterCell(next.Row, next.Column);
}

void TwoToneDialog::GridScrolled() {
    CommitOpenEdit();
    HideEditors();
}

void TwoToneDialog::CommandOK_Click() {
    StoreTwoToneControls(ControlState(), work_.TwoTone);
    CommitOpenEdit();
    app_.Ws.Working.Data.Settings = work_;
    RepairSignalRefs(app_.Ws.Working, SignalDialog::TwoTone);
    if (refillGrid_) refillGrid_();
    accept();
}

bool TwoToneDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
            if (watched == toneEditor_ || watched == nameEditor_) {
                EditorEnter();
            } else {
                focusNextChild();
            }
            return true;
        }
        case QEvent::FocusIn:
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            }
            break;
        case QEvent::FocusOut:
            for (int tone = 0; tone < 4; ++tone) {
                if (watched == toneFields_[tone]) ToneFieldLeft(tone);
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zr
