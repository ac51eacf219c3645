// The DTMF dialog.
#include "app/ui/dtmf/DtmfDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/parts/DialogParts.h"
#include "app/ui/dtmf/DtmfCallComposer.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {
namespace {

// Wait between CommandOK_Click starting okTimer_ and OKTimer_Timer storing the record. The store
// therefore runs later from the event loop, after the click's own handling has finished.
constexpr int OkDelayMs = 50;
// At 15 twips a pixel, 100 twips is about 6.7 px, rounded up to 7.
constexpr int LabelGapPx = 7;  // 100 twips between a label and its list

// Items are appended in vector order, so list index n is the nth item. ShowState and ControlState
// read and write these indexes directly as the record's values.
void FillList(QComboBox* list, const std::vector<std::string>& items) {
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
}

}  // namespace

// The dialog lives on the stack for the whole modal loop. Only OK stores anything, so Cancel
// leaves the record as it stood after the constructor's OpenDtmfRecord call.
void OpenDtmfDialog(AppContext& app, QWidget* parent) {
    DtmfDialog dialog(app, parent);
    dialog.exec();
}

// The list is owned by the dialog and shows at most 16 rows before scrolling. It is filtered by
// eventFilter, so Enter moves the focus on instead of reaching the list.
QComboBox* DtmfDialog::NewList(const char* name, const std::vector<std::string>& items) {
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setMaxVisibleItems(16);
    FillList(list, items);
    list->installEventFilter(this);
    return list;
}

// record_ is a reference into the working set's DTMF settings, so OKTimer_Timer writes straight
// into the working set. specialRunner_ starts as a modal exec and can be replaced through
// SetSpecialRunner.
DtmfDialog::DtmfDialog(AppContext& app, QWidget* parent)
    : QDialog(parent),
      app_(app),
      record_(app.Ws.Working.Data.Settings.Dtmf),
      guard_(new TextBoxGuard(this)),
      okTimer_(new QTimer(this)),
      specialRunner_([](DtmfSpecialDialog& special) { special.exec(); }) {
    setObjectName(QStringLiteral("FrmDTMF"));
    setModal(true);
    setWindowTitle(QStringLiteral("DTMF"));
    const auto text = [&](int key) { return Utf8(app_.Text(key)); };
    const auto option = [&](int key) { return Utf8(app_.Texts.OptionText(key)); };

    // The width fits DtmfMemoryCodeChars '#' characters in the dialog's font, plus 16 px. Every
    // code box gets the same minimum width.
    const int codeWidth =
        fontMetrics().horizontalAdvance(QString(DtmfMemoryCodeChars, QLatin1Char('#'))) + 16;
    for (int box = 0; box < DtmfCodeBoxCount; ++box) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("TextCode%1").arg(box));
        edit->setMinimumWidth(codeWidth);
        // Each box gets its own rule from DtmfCodeBoxRule(box), so the boxes need not all accept
        // the same input.
        guard_->Install(edit, DtmfCodeBoxRule(box));
        edit->installEventFilter(this);
        codeBoxes_[box] = edit;
    }
    ownIdBox_ = new QLineEdit(this);
    ownIdBox_->setObjectName(QStringLiteral("TextOwnID"));
    guard_->Install(ownIdBox_, DtmfOwnIdBoxRule());
    ownIdBox_->installEventFilter(this);

    // The ANI list has two entries; the handler connected further down turns a change to index 0
    // back into index 1.
    aniList_ = NewList("ComboANI", {app_.Text(1755), app_.Text(1756)});
    sendTimeList_ = NewList("ComboSendTime", DtmfSendTimeItems(app_.Text(1780)));
    separatorList_ = NewList("ComboSeparator", DtmfSeparatorItems());
    // The group code list is the separator items with one extra entry in front. Its index is
    // therefore one higher than the separator list's for the same item.
    std::vector<std::string> groupItems = DtmfSeparatorItems();
    groupItems.insert(groupItems.begin(), app_.Text(1755));
    groupCodeList_ = NewList("ComboGroupCode", groupItems);
    decodeResponseList_ =
        NewList("ComboDecodeResponse", {app_.Text(1650), app_.Text(1651), app_.Text(1653)});
    firstDigitDelayList_ = NewList("ComboFirstDigitDelay", DtmfFirstDigitDelayItems());
    preSendDelayList_ = NewList("ComboPreSendDelay", DtmfSendDelayItems());
    resetTimeList_ = NewList("ComboResetTime", DtmfResetTimeItems());
    postSendDelayList_ = NewList("ComboPostSendDelay", DtmfSendDelayItems());
    pauseTimeList_ = NewList("ComboPauseTime", DtmfPauseTimeItems(app_.Text(1755)));
    sidetoneBox_ = new QCheckBox(text(1612), this);
    sidetoneBox_->setObjectName(QStringLiteral("CheckSidetone"));
    sidetoneBox_->installEventFilter(this);
    // Focus runs down the codes, then down the parameters as they stand.
    setTabOrder(codeBoxes_[DtmfStunBox], aniList_);
    setTabOrder(aniList_, sendTimeList_);
    setTabOrder(sendTimeList_, ownIdBox_);
    setTabOrder(ownIdBox_, separatorList_);

    // Memory codes in two columns of eight, then the four codes with their own labels.
    auto* memoryFrame = new QGroupBox(text(1602), this);
    auto* memoryLayout = new QVBoxLayout(memoryFrame);
    auto* hint = new QLabel(text(1603), memoryFrame);
    hint->setWordWrap(true);
    memoryLayout->addWidget(hint);
    auto* memoryGrid = new QGridLayout;
    memoryGrid->setHorizontalSpacing(LabelGapPx);
    // Entries 0..7 go in columns 0–1 and entries 8..15 in columns 2–3. For example, j = 10 gives
    // row 2, column 2, with the label "M11".
    for (int j = 0; j < 16; ++j) {
        auto* label = new QLabel(QStringLiteral("M%1").arg(j + 1), memoryFrame);
        label->setBuddy(codeBoxes_[j]);
        const int row = j % 8, column = (j / 8) * 2;
        memoryGrid->addWidget(label, row, column, Qt::AlignRight);
        memoryGrid->addWidget(codeBoxes_[j], row, column + 1);
    }
    // Column 2 holds the labels M9..M16, and its minimum width keeps them clear of the first
    // half's boxes.
    memoryGrid->setColumnMinimumWidth(2, 40);
    memoryLayout->addLayout(memoryGrid);

    auto* codeGrid = new QGridLayout;
    codeGrid->setHorizontalSpacing(LabelGapPx);
    // Each pair is a code box index and the option text key of its label. With i % 2 as the row
    // and (i / 2) * 2 as the column, begin sits at (0,0), end at (1,0), kill at (0,2) and stun at
    // (1,2), each box one column right of its label.
    const std::array<std::pair<int, int>, 4> namedCodes = {
        {{DtmfBeginBox, 60302}, {DtmfEndBox, 60303}, {DtmfKillBox, 60069}, {DtmfStunBox, 60093}}};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(option(namedCodes[i].second), this);
        label->setBuddy(codeBoxes_[namedCodes[i].first]);
        codeGrid->addWidget(label, i % 2, (i / 2) * 2, Qt::AlignRight);
        codeGrid->addWidget(codeBoxes_[namedCodes[i].first], i % 2, (i / 2) * 2 + 1);
    }

    auto* parameterGrid = new QGridLayout;
    parameterGrid->setHorizontalSpacing(LabelGapPx);
    // Pairs of a text key and a field, laid out one row each in this order. The labels are
    // right-aligned in column 0 and the fields sit in column 1.
    const std::array<std::pair<int, QWidget*>, 11> parameters = {{{1740, aniList_},
                                                                  {1741, sendTimeList_},
                                                                  {3002, ownIdBox_},
                                                                  {1604, separatorList_},
                                                                  {1605, groupCodeList_},
                                                                  {1606, decodeResponseList_},
                                                                  {1607, firstDigitDelayList_},
                                                                  {1608, preSendDelayList_},
                                                                  {1609, resetTimeList_},
                                                                  {1610, postSendDelayList_},
                                                                  {1611, pauseTimeList_}}};
    int row = 0;
    for (const auto& [key, field] : parameters) {
        auto* label = new QLabel(text(key), this);
        label->setBuddy(field);
        parameterGrid->addWidget(label, row, 0, Qt::AlignRight);
        parameterGrid->addWidget(field, row, 1);
        ++row;
    }
    parameterGrid->addWidget(sidetoneBox_, row, 1);
    // The sidetone box takes the row after the last parameter, and the empty row below it absorbs
    // spare height so the parameters stay at the top.
    parameterGrid->setRowStretch(row + 1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(memoryFrame);
    left->addLayout(codeGrid);
    auto* columns = new QHBoxLayout;
    // The memory and code column gets three parts of the spare width and the parameters get two.
    columns->addLayout(left, 3);
    columns->addSpacing(12);
    columns->addLayout(parameterGrid, 2);

    auto* special = new QPushButton(text(3003), this);
    special->setObjectName(QStringLiteral("CommandSpecial"));
    // Not auto-default, so focusing Special does not make it the button that a dialog-level Enter
    // presses.
    special->setAutoDefault(false);
    connect(special, &QPushButton::clicked, this, &DtmfDialog::CommandSpecial_Click);
    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    connect(buttons.Ok, &QPushButton::clicked, this, &DtmfDialog::CommandOK_Click);
    // Index 0 puts Special at the left of the row holding OK and Cancel.
    buttons.Row->insertWidget(0, special);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons.Row);

    okTimer_->setObjectName(QStringLiteral("OKTimer"));
    okTimer_->setSingleShot(true);
    okTimer_->setInterval(OkDelayMs);
    connect(okTimer_, &QTimer::timeout, this, &DtmfDialog::OKTimer_Timer);

    // Only an actual change emits this signal. A setCurrentIndex(0) on a list that already shows
    // index 0 does nothing here.
    connect(aniList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index == 0) aniList_->setCurrentIndex(1);  // ANI cannot be switched off here
    });
    // SeparatorChanged returns early while loading_ is true. This keeps ShowState from rewriting
    // codes as it sets the separator list.
    connect(separatorList_, &QComboBox::currentIndexChanged, this, [this] { SeparatorChanged(); });

    // ShowState runs while loading_ is still true. Only after it returns do separator changes
    // rewrite the codes.
    ShowState(OpenDtmfRecord(record_));
    loading_ = false;
}

// Every control is set from the state. pttIdMode_ has no control; it is kept only so that
// ControlState can hand it back unchanged.
void DtmfDialog::ShowState(const DtmfControlState& s) {
    aniList_->setCurrentIndex(s.Ani);
    sendTimeList_->setCurrentIndex(s.SendTime);
    pttIdMode_ = s.PttIdMode;
    ownIdBox_->setText(QString::fromStdString(s.OwnId));
    separatorList_->setCurrentIndex(s.Separator);
    groupCodeList_->setCurrentIndex(s.GroupCode);
    decodeResponseList_->setCurrentIndex(s.DecodeResponse);
    firstDigitDelayList_->setCurrentIndex(s.FirstDigitDelay);
    preSendDelayList_->setCurrentIndex(s.PreSendDelay);
    resetTimeList_->setCurrentIndex(s.ResetTime);
    postSendDelayList_->setCurrentIndex(s.PostSendDelay);
    pauseTimeList_->setCurrentIndex(s.PauseTime);
    sidetoneBox_->setChecked(s.Sidetone);
    SetCodes(s.Codes);
}

// The mirror of ShowState, field for field, so storing an unedited dialog gives back the state it
// was shown with.
DtmfControlState DtmfDialog::ControlState() const {
    DtmfControlState s;
    s.Ani = aniList_->currentIndex();
    s.SendTime = sendTimeList_->currentIndex();
    s.PttIdMode = pttIdMode_;
    s.OwnId = ownIdBox_->text().toStdString();
    s.Separator = separatorList_->currentIndex();
    s.GroupCode = groupCodeList_->currentIndex();
    s.DecodeResponse = decodeResponseList_->currentIndex();
    s.FirstDigitDelay = firstDigitDelayList_->currentIndex();
    s.PreSendDelay = preSendDelayList_->currentIndex();
    s.ResetTime = resetTimeList_->currentIndex();
    s.PostSendDelay = postSendDelayList_->currentIndex();
    s.PauseTime = pauseTimeList_->currentIndex();
    s.Sidetone = sidetoneBox_->isChecked();
    for (int box = 0; box < DtmfCodeBoxCount; ++box) {
        s.Codes[box] = codeBoxes_[box]->text().toStdString();
    }
    return s;
}

// Boxes whose text already matches are skipped, so setText does not reset their cursor, selection
// or undo history.
void DtmfDialog::SetCodes(const std::array<std::string, DtmfCodeBoxCount>& codes) {
    for (int box = 0; box < DtmfCodeBoxCount; ++box) {
        const QString code = QString::fromStdString(codes[box]);
        if (codeBoxes_[box]->text() != code) codeBoxes_[box]->setText(code);
    }
}

QString DtmfDialog::SeparatorText() const { return separatorList_->currentText(); }
QString DtmfDialog::OwnIdText() const { return ownIdBox_->text(); }

// An index outside 0..DtmfCodeBoxCount-1 is ignored rather than written.
void DtmfDialog::SetCodeBoxText(int index, const QString& text) {
    if (index >= 0 && index < DtmfCodeBoxCount) codeBoxes_[index]->setText(text);
}

// The codes are read from the boxes, FollowSeparator rewrites them for the new separator text and
// the own ID, and only the boxes that changed are written back.
void DtmfDialog::SeparatorChanged() {
    if (loading_) return;
    DtmfControlState s = ControlState();
    FollowSeparator(s.Codes, SeparatorText().toStdString(), s.OwnId);
    SetCodes(s.Codes);
}

// The ID is padded first, then written back before ControlState is read. FollowOwnId then works on
// the padded ID, and the codes are updated from it. This runs on every focus-out of the box and
// once more from CommandOK_Click.
void DtmfDialog::TextOwnID_LostFocus() {
    const std::string ownId = PadOwnId(ownIdBox_->text().toStdString());
    ownIdBox_->setText(QString::fromStdString(ownId));
    DtmfControlState s = ControlState();
    FollowOwnId(s.Codes, SeparatorText().toStdString(), ownId);
    SetCodes(s.Codes);
}

// Nothing opens unless SpecialCallFor accepts the code box that last had the focus. The composer
// is built over this dialog and run through specialRunner_.
void DtmfDialog::CommandSpecial_Click() {
    if (!SpecialCallFor(CurDTMFEditID)) return;
    DtmfSpecialDialog special(app_, *this);
    specialRunner_(special);
}

// If the kill and stun codes clash, the kill box gets the focus, a warning is shown and the dialog
// stays open. Otherwise the own ID is settled now and storing waits for okTimer_.
void DtmfDialog::CommandOK_Click() {
    if (KillCodeClashesWithStun(codeBoxes_[DtmfKillBox]->text().toStdString(),
                                codeBoxes_[DtmfStunBox]->text().toStdString())) {
        codeBoxes_[DtmfKillBox]->setFocus();
        app_.Ask.Show(app_.Text(3001), PromptIcon::Warning);
        return;
    }
    TextOwnID_LostFocus();
    okTimer_->start();
}

// ControlState is read here, after the own ID handling in CommandOK_Click, and is stored into
// record_ before accept closes the dialog.
void DtmfDialog::OKTimer_Timer() {
    okTimer_->stop();
    StoreDtmfRecord(ControlState(), record_);
    accept();
}

// Enter or Return is consumed and moves the focus to the next field. Focus-in on a code box
// records its index in CurDTMFEditID. Focus-out of the own ID box pads it. Every other event
// passes on to QDialog.
bool DtmfDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            for (int box = 0; box < DtmfCodeBoxCount; ++box) {
                if (watched == codeBoxes_[box]) CurDTMFEditID = box;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                // The select-all is queued with a zero delay, so it runs after the focus event and
                // any mouse press that placed the cursor, which would otherwise clear the
                // selection.
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            }
            break;
        case QEvent::FocusOut:
            if (watched == ownIdBox_) TextOwnID_LostFocus();
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zr
