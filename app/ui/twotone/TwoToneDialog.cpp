// The 2Tone dialog.
#include "app/ui/twotone/TwoToneDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/Conversions.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/twotone/TwoToneGrid.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {
namespace {

// Pixels between the label column and the field column of the settings page.
constexpr int LabelGapPx = 7;

QRegularExpressionValidator* Allowing(const char* pattern, QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), parent);
}

}  // namespace

// The dialog lives on the stack and exec blocks; Cancel leaves the working set as it was, since
// every edit went to the dialog's copy.
void OpenTwoToneDialog(MainWindow& main) {
    TwoToneDialog dialog(
        main.App(), [&main] { main.ShowListByData(); }, &main);
    dialog.exec();
}

// The event filter gives every list the Enter-moves-on behaviour of eventFilter.
QComboBox* TwoToneDialog::NewList(const char* name, const std::vector<std::string>& items) {
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setMaxVisibleItems(16);
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
    list->installEventFilter(this);
    return list;
}

// work_ is a copy of the working set's SettingsRecord taken here; everything the dialog and its
// grid change goes into that copy until OK.
TwoToneDialog::TwoToneDialog(AppContext& app, std::function<void()> refillGrid, QWidget* parent)
    : QDialog(parent),
      app_(app),
      refillGrid_(std::move(refillGrid)),
      work_(app.Ws.Working.Data.Settings),
      guard_(new TextBoxGuard(this)),
      pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("Frm2Tone"));
    setModal(true);
    // Looks up a text of the current language by its number and turns it into a QString.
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
    // Four fields for tones A..D, named TextToneA..TextToneD, checked by the shared guard and
    // filtered for Enter, select-all on focus and tidying on leaving.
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
    // Each row puts a right-aligned label in column 0, made the field's buddy so its shortcut
    // focuses the field, and the field in column 1.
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
    // The check box sits in the field column under the last row; the stretch row below keeps all
    // rows at the top.
    form->addWidget(sidetoneBox_, row, 1);
    form->setRowStretch(row + 1, 1);
    form->setColumnStretch(1, 1);
    pages_->addTab(settingsPage, option(60043));

    // The grid edits work_.TwoTone in place and shares the dialog's text guard.
    grid_ = new TwoToneGrid(app_, work_.TwoTone, *guard_, pages_);
    pages_->addTab(grid_, option(60044));

    const OkCancelButtons buttons = AddToneOkCancelButtons(this, app_.Texts);
    ok_ = buttons.Ok;
    connect(buttons.Ok, &QPushButton::clicked, this, &TwoToneDialog::CommandOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons.Row);
    resize(460, 520);

    // Connected before ShowRecord, so the lists set there already enable the tone fields through
    // SequenceChanged.
    connect(sequenceList_, &QComboBox::currentIndexChanged, this, &TwoToneDialog::SequenceChanged);
    ShowRecord();
    // The grid is marked ready only after ShowRecord has filled its rows.
    grid_->SetReady(true);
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
    // Called directly because setCurrentIndex signals nothing when the index does not change, such
    // as sequence 0 on a freshly filled list.
    SequenceChanged(s.Sequence);
    grid_->ShowRows();
}

QString TwoToneDialog::CellText(int row, int column) const { return grid_->CellText(row, column); }

QLineEdit& TwoToneDialog::ToneEditor() { return grid_->ToneEditor(); }

QLineEdit& TwoToneDialog::NameEditor() { return grid_->NameEditor(); }

void TwoToneDialog::SequenceChanged(int sequence) {
    // Each tone field is enabled only where ToneFieldsInUse marks it for this sequence; a disabled
    // field keeps its text, and ControlState still reads it.
    const std::array<bool, 4> used = ToneFieldsInUse(sequence);
    for (int tone = 0; tone < 4; ++tone) toneFields_[tone]->setEnabled(used[tone]);
}

void TwoToneDialog::ToneFieldLeft(int tone) {
    // The field's text is replaced by what LeaveToneField makes of it.
    toneFields_[tone]->setText(
        QString::fromStdString(LeaveToneField(toneFields_[tone]->text().toStdString())));
}

TwoToneControlState TwoToneDialog::ControlState() const {
    TwoToneControlState s;
    // currentIndex is -1 for a list with nothing selected.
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

void TwoToneDialog::EnterCell(int row, int column) { grid_->EnterCell(row, column); }

void TwoToneDialog::EditorEnter() { grid_->EditorEnter(); }

void TwoToneDialog::GridScrolled() { grid_->CommitOpenEdit(); }

void TwoToneDialog::CommandOK_Click() {
    // The header controls go into the copy first, then the grid's open editor is committed so a
    // half-typed cell is kept, then the copy replaces the whole SettingsRecord; only after that
    // does RepairSignalRefs fix the live working set's channels, and the refill shows them.
    StoreTwoToneControls(ControlState(), work_.TwoTone);
    grid_->CommitOpenEdit();
    app_.Ws.Working.Data.Settings = work_;
    RepairSignalRefs(app_.Ws.Working, SignalDialog::TwoTone);
    if (refillGrid_) refillGrid_();
    accept();
}

bool TwoToneDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return or Enter moves focus to the next control and is consumed, so the watched
            // control never sees the key.
            if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
            focusNextChild();
            return true;
        }
        case QEvent::FocusIn:
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                // Deferred to the event loop so the selection is made after the focus change has
                // finished.
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            }
            break;
        case QEvent::FocusOut:
            for (int tone = 0; tone < 4; ++tone) {
                // Leaving a tone field tidies its text.
                if (watched == toneFields_[tone]) ToneFieldLeft(tone);
            }
            break;
        default:
            break;
    }
    // Every event, handled or not above except Enter, also reaches QDialog's filter.
    return QDialog::eventFilter(watched, event);
}

}  // namespace zr
