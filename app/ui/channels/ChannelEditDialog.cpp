// The channel edit dialog.
#include "app/ui/channels/ChannelEditDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/DisplayText.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {
namespace {

// Title text; the window title adds '--- CH ' and the channel number.
constexpr int CaptionKey = 1300;
// Stored steps 0 to 8 are kept as they are; any other value opens and saves as 0.
constexpr int StepCount = 9;
// DTMF codes are listed as M1 to M16 and stored as positions, M1 being 0.
constexpr int DtmfCodeCount = 16;
// Squelch mode texts start at this key, one per mode in stored order.
constexpr int SquelchFirstKey = 1784;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) { return text.toStdString(); }

// A list position as stored; a list without a selection leaves the member as it was, so that
// a value the list cannot show survives an OK.
void StorePosition(const QComboBox* list, std::int16_t& member) {
    if (list->currentIndex() >= 0) member = static_cast<std::int16_t>(list->currentIndex());
}

// The selection of a position the list may not have: none then.
void SelectPosition(QComboBox* list, int position) {
    // On a three-entry list, 2 selects the third entry while 3 or -1 leave no selection.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

// Numbers shown in a list, as stored: 0 without a selection.
std::int16_t ShownNumber(const QComboBox* list) {
    if (list->currentIndex() < 0) return 0;
    // The list shows code numbers, so an entry reading '12' stores 12, not its position.
    return static_cast<std::int16_t>(list->currentText().toInt());
}

// A hidden widget keeps its space, so the form does not shift as tone and code controls appear and
// vanish.
void KeepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Two controls that take turns in one place.
QGridLayout* SharedPlace(QWidget* first, QWidget* second) {
    // Both widgets sit in the same cell; the callers show at most one of them at a time.
    auto* place = new QGridLayout;
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(first, 0, 0);
    place->addWidget(second, 0, 0);
    KeepPlaceWhenHidden(first);
    KeepPlaceWhenHidden(second);
    return place;
}

}  // namespace

// Edits the channel numbered app.EditRow; after OK the dialog asks the window to redraw the grid
// at that channel. True only for OK.
bool OpenChannelEditDialog(MainWindow& window) {
    AppContext& app = window.App();
    ChannelEditDialog dialog(
        app, app.EditRow, [&window](int row) { window.ReShowGrid(row); }, &window);
    return dialog.exec() == QDialog::Accepted;
}

// Order matters: controls exist before the layout places them, lists are filled before the record
// is loaded, and FillControls needs both to select the record's values.
ChannelEditDialog::ChannelEditDialog(AppContext& app, int channelNumber,
                                     std::function<void(int)> reShowGrid, QWidget* parent)
    : QDialog(parent),
      app_(app),
      number_(channelNumber),
      reShowGrid_(std::move(reShowGrid)),
      guard_(new TextBoxGuard(this)) {
    setObjectName(QStringLiteral("FrmCHEdit"));
    setModal(true);
    BuildControls();
    BuildLayout();
    ApplyFormTexts(this, app_.Texts);
    // Set after ApplyFormTexts, so this title replaces any that call sets.
    setWindowTitle(Q(app_.Text(CaptionKey)) + QStringLiteral("--- CH ") +
                   Q(ChannelNumberText(number_)));
    FillLists();
    // edit_ is the record the dialog works on, loaded from the working set by channel number.
    edit_ = LoadEditRecord(app_.Ws.Working, number_);
    FillControls();
}

// ---- building ------------------------------------------------------------------------------

QComboBox* ChannelEditDialog::AddList(const char* name) {
    // Every list gets this dialog's event filter, so Enter moves to the next control.
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->installEventFilter(this);
    return list;
}

QLabel* ChannelEditDialog::AddLabel(int key) { return new QLabel(Q(app_.Text(key)), this); }

void ChannelEditDialog::BuildControls() {
    // Text boxes take their typing rule from the guard and refuse drops; their focus and key
    // events go through eventFilter.
    auto textBox = [this](const char* name, TextBoxRule rule) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setAcceptDrops(false);
        guard_->Install(box, std::move(rule));
        box->installEventFilter(this);
        return box;
    };
    auto checkBox = [this](const char* name, int key) {
        auto* box = new QCheckBox(Q(app_.Text(key)), this);
        box->setObjectName(QLatin1String(name));
        box->installEventFilter(this);
        return box;
    };

    rxBox_ = textBox("TextRxFreq", RxBoxRule());
    txBox_ = textBox("TextTxFreq", TxBoxRule());
    // One box per name character, each just wider than a 'W'; each box keeps one character, saved
    // as at most one byte.
    for (std::size_t k = 0; k < nameBoxes_.size(); ++k) {
        const QByteArray name = "TextName" + QByteArray::number(static_cast<int>(k) + 1);
        nameBoxes_[k] = textBox(name.constData(), NameBoxRule());
        nameBoxes_[k]->setAlignment(Qt::AlignCenter);
        nameBoxes_[k]->setFixedWidth(nameBoxes_[k]->fontMetrics().horizontalAdvance('W') + 14);
    }
    bandwidthList_ = AddList("ComboWN");
    powerList_ = AddList("ComboPower");
    signalList_ = AddList("ComboOptSig");
    dtmfCodeList_ = AddList("ComboDTMF");
    fiveToneCodeList_ = AddList("Combo5Tone");
    twoToneCodeList_ = AddList("Combo2Tone");
    // Never shown: it only holds the 2Tone code numbers so the stored code survives an OK.
    twoToneCodeList_->hide();
    rxToneTypeList_ = AddList("ComboRxTone");
    txToneTypeList_ = AddList("ComboTxTone");
    rxCtcssList_ = AddList("ComboRxCTCSS");
    txCtcssList_ = AddList("ComboTxCTCSS");
    rxDcsList_ = AddList("ComboRxDCS");
    txDcsList_ = AddList("ComboTxDCS");
    rxInverted_ = checkBox("CheckRxInverted", 1301);
    txInverted_ = checkBox("CheckTxInverted", 1301);
    customCtcssBox_ = textBox("TextDefineCTCSS", CustomCtcssBoxRule());
    dtmfPttIdList_ = AddList("ComboDtmfPttId");
    fiveTonePttIdList_ = AddList("Combo5TonePttId");
    squelchList_ = AddList("ComboSquelch");
    squelchAll_ = AddList("ComboSquelchAll");
    // Never shown: it lists every squelch mode, its position being the stored mode, while
    // squelchList_ shows only the modes offered now; texts translate between the two.
    squelchAll_->hide();
    busyLockList_ = AddList("ComboBusyLock");
    switch1114List_ = AddList("Combo1114");
    switch1213List_ = AddList("Combo1213");
    txProhibitBox_ = checkBox("CheckTxProhibit", 1105);
    reverseBox_ = checkBox("CheckReverse", 1207);
    scanBox_ = checkBox("CheckScan", 1111);

    // The handlers test filling_ because FillControls sets the controls one by one: ApplyToneType
    // and ApplySignalling select a first value, and running them after the record's value was set
    // would overwrite it.
    connect(rxBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // An empty receive box disables every other control; any text enables them again.
        if (!filling_) SetEnabledState(!text.isEmpty());
    });
    connect(signalList_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ApplySignalling();
    });
    connect(rxToneTypeList_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ApplyToneType(true);
    });
    connect(txToneTypeList_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ApplyToneType(false);
    });
    // Reverse changes which side's tone type the offered squelch modes follow.
    connect(reverseBox_, &QCheckBox::toggled, this, [this] {
        if (!filling_) RebuildSquelchList();
    });
    // The PTT ID lists adjust each other through OtherPttIdAfter; they have no filling_ test, so
    // FillControls blocks their signals while loading them.
    connect(dtmfPttIdList_, &QComboBox::currentIndexChanged, this, [this](int position) {
        fiveTonePttIdList_->setCurrentIndex(
            OtherPttIdAfter(position, fiveTonePttIdList_->currentIndex()));
    });
    connect(fiveTonePttIdList_, &QComboBox::currentIndexChanged, this, [this](int position) {
        dtmfPttIdList_->setCurrentIndex(OtherPttIdAfter(position, dtmfPttIdList_->currentIndex()));
    });
}

void ChannelEditDialog::BuildLayout() {
    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    okButton_ = buttons.Ok;
    // Both buttons get the filter, so Enter on them moves focus on instead of pressing them.
    okButton_->installEventFilter(this);
    buttons.Cancel->installEventFilter(this);
    connect(okButton_, &QPushButton::clicked, this, &ChannelEditDialog::CommandOK_Click);

    auto* names = new QHBoxLayout;
    names->setSpacing(3);
    for (QLineEdit* box : nameBoxes_) names->addWidget(box);
    names->addStretch(1);

    auto* signalling = new QHBoxLayout;
    signalling->addWidget(signalList_, 1);
    // The DTMF and 5Tone code lists share one place beside the signal list.
    signalling->addLayout(SharedPlace(dtmfCodeList_, fiveToneCodeList_), 1);

    // Type list, then the CTCSS and DCS lists sharing one place, then the inverted box, whose
    // space stays when hidden.
    auto toneRow = [](QComboBox* type, QComboBox* ctcss, QComboBox* dcs, QCheckBox* inverted) {
        auto* row = new QHBoxLayout;
        row->addWidget(type, 1);
        row->addLayout(SharedPlace(ctcss, dcs), 1);
        KeepPlaceWhenHidden(inverted);
        row->addWidget(inverted);
        return row;
    };

    // Tone labels read text 1107, a space, then text 1112 or 1113, the same wording the bulk
    // dialog gives its tone ticks.
    rxToneLabel_ = new QLabel(Q(app_.Text(1107) + " " + app_.Text(1112)), this);
    txToneLabel_ = new QLabel(Q(app_.Text(1107) + " " + app_.Text(1113)), this);

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(6);
    // Label in the given column, then the field or sub-layout in the next; only a single field
    // becomes the label's buddy.
    auto place = [form](int row, int column, QLabel* label, QWidget* field, QLayout* fields) {
        form->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignVCenter);
        if (field) {
            label->setBuddy(field);
            form->addWidget(field, row, column + 1);
        } else {
            form->addLayout(fields, row, column + 1);
        }
    };
    place(0, 0, AddLabel(1101), rxBox_, nullptr);
    place(1, 0, AddLabel(1140), txBox_, nullptr);
    place(2, 0, AddLabel(1103), nullptr, names);
    place(3, 0, AddLabel(1106), bandwidthList_, nullptr);
    place(4, 0, AddLabel(1109), powerList_, nullptr);
    place(5, 0, AddLabel(1110), nullptr, signalling);
    place(6, 0, AddLabel(1717), busyLockList_, nullptr);
    place(7, 0, AddLabel(1745), squelchList_, nullptr);

    // An 18-pixel spacer in column 2 parts the left pair of columns 0 and 1 from the right pair 3
    // and 4; both field columns stretch.
    form->addItem(new QSpacerItem(18, 1), 0, 2);
    place(0, 3, rxToneLabel_, nullptr,
          toneRow(rxToneTypeList_, rxCtcssList_, rxDcsList_, rxInverted_));
    place(1, 3, txToneLabel_, nullptr,
          toneRow(txToneTypeList_, txCtcssList_, txDcsList_, txInverted_));
    // The tone labels were placed with layouts, so their buddies are set here.
    rxToneLabel_->setBuddy(rxToneTypeList_);
    txToneLabel_->setBuddy(txToneTypeList_);
    place(2, 3, AddLabel(1160), customCtcssBox_, nullptr);
    place(3, 3, AddLabel(1743), dtmfPttIdList_, nullptr);
    place(4, 3, AddLabel(1744), fiveTonePttIdList_, nullptr);
    place(5, 3, AddLabel(1114), switch1114List_, nullptr);
    place(6, 3, AddLabel(1213), switch1213List_, nullptr);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(4, 1);

    auto* checks = new QHBoxLayout;
    checks->addWidget(txProhibitBox_);
    checks->addSpacing(16);
    checks->addWidget(reverseBox_);
    checks->addSpacing(16);
    checks->addWidget(scanBox_);
    checks->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(checks);
    layout->addSpacing(6);
    layout->addLayout(buttons.Row);

    // Tab and Enter follow the rows: left column, tone settings, right column, check boxes.
    QList<QWidget*> order{rxBox_, txBox_};
    for (QLineEdit* box : nameBoxes_) order << box;
    order << bandwidthList_ << powerList_ << signalList_ << dtmfCodeList_ << fiveToneCodeList_
          << busyLockList_ << squelchList_ << rxToneTypeList_ << rxCtcssList_ << rxDcsList_
          << rxInverted_ << txToneTypeList_ << txCtcssList_ << txDcsList_ << txInverted_
          << customCtcssBox_ << dtmfPttIdList_ << fiveTonePttIdList_ << switch1114List_
          << switch1213List_ << txProhibitBox_ << reverseBox_ << scanBox_ << okButton_
          << buttons.Cancel;
    // Each consecutive pair is chained; Qt's focus chain passes over hidden and disabled controls,
    // so the shared places cost no extra Tab presses.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void ChannelEditDialog::FillLists() {
    // Filling an empty list selects its first entry and emits currentIndexChanged; the blockers
    // keep the handlers connected in BuildControls from running on half-filled lists.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(bandwidthList_),    QSignalBlocker(powerList_),
        QSignalBlocker(signalList_),       QSignalBlocker(rxToneTypeList_),
        QSignalBlocker(txToneTypeList_),   QSignalBlocker(dtmfPttIdList_),
        QSignalBlocker(fiveTonePttIdList_)};
    const TextLookup lookup = app_.Texts.Lookup();
    auto text = [this](int key) { return Q(app_.Text(key)); };

    // Three bandwidth texts from the form item table's 'WN' entries, the position being the stored
    // value.
    for (int wn = 0; wn < 3; ++wn) bandwidthList_->addItem(Q(FormatItemText("WN", wn, lookup)));
    for (int key : {1205, 1221, 1204}) powerList_->addItem(text(key));
    // None first, then the entries the 2Tone switch allows, so a signal's position varies with the
    // switch and is matched by text.
    signalList_->addItem(text(NoneTextKey));
    for (const auto& entry : SignallingListTail(app_.Settings.View.TwoToneEnabled != 0)) {
        signalList_->addItem(Q(entry));
    }

    dtmfCodeList_->clear();
    fiveToneCodeList_->clear();
    twoToneCodeList_->clear();
    for (int m = 1; m <= DtmfCodeCount; ++m) dtmfCodeList_->addItem(QStringLiteral("M%1").arg(m));
    const auto& settings = app_.Ws.Working.Data.Settings;
    // 5Tone and 2Tone code numbers come from the working set's settings; either list may be empty.
    for (int n : FiveToneCodeNumbers(settings.FiveTone))
        fiveToneCodeList_->addItem(QString::number(n));
    for (int n : TwoToneCodeNumbers(settings.TwoTone))
        twoToneCodeList_->addItem(QString::number(n));

    for (QComboBox* type : {rxToneTypeList_, txToneTypeList_}) {
        type->addItems({text(NoneTextKey), QStringLiteral("CTCSS"), QStringLiteral("DCS")});
    }
    for (QComboBox* ctcss : {rxCtcssList_, txCtcssList_}) {
        // The table's tones, then the custom entry, so the custom tone takes the last position.
        for (std::string_view tone : CtcssTable) ctcss->addItem(Q(tone));
        ctcss->addItem(Q(CustomCtcssListText));
    }
    for (QComboBox* dcs : {rxDcsList_, txDcsList_}) {
        for (int code = 0; code < DcsCodeCount; ++code) dcs->addItem(Q(DcsCodeText(code)));
    }
    for (QComboBox* ptt : {dtmfPttIdList_, fiveTonePttIdList_}) {
        for (int key : {1755, 1765, 1766, 1767}) ptt->addItem(text(key));
    }
    // Every squelch mode goes into the hidden full list; squelchList_ is filled later by
    // RebuildSquelchList.
    for (int mode = 0; mode < SquelchModeCount; ++mode) {
        squelchAll_->addItem(text(SquelchFirstKey + mode));
    }
    busyLockList_->addItems({text(1755), QStringLiteral("Repeater"), QStringLiteral("Busy")});
    for (QComboBox* onOff : {switch1114List_, switch1213List_}) {
        onOff->addItems({text(1755), text(1756)});
    }
    // A selection list starts without a selection until the record's value is set.
    for (QComboBox* list : findChildren<QComboBox*>()) list->setCurrentIndex(-1);
}

// ---- filling -------------------------------------------------------------------------------

void ChannelEditDialog::FillControls() {
    // Keeps the change handlers idle until the end; the helpers they would call are invoked here
    // directly, in a chosen order.
    filling_ = true;
    ConversionNotices notices;

    // All value controls start hidden; ApplySignalling and ApplyToneType show the ones the
    // record's choices need.
    for (QWidget* hidden : std::initializer_list<QWidget*>{rxCtcssList_, txCtcssList_, rxDcsList_,
                                                           txDcsList_, rxInverted_, txInverted_,
                                                           dtmfCodeList_, fiveToneCodeList_}) {
        hidden->hide();
    }
    // A record not in use (Valid other than 1) opens with an empty receive box; conversion
    // problems are gathered in notices and shown once at the end.
    rxBox_->setText(edit_.Valid == 1 ? Q(DigitsToMHz(edit_.RxFreq.Raw(), &notices)) : QString());
    txMode_ = edit_.TxMode;
    offsetText_ = Q(DigitsToMHz(edit_.TxFreq.Raw(), &notices));
    // The transmit box shows what TxDisplayText derives from the receive text, the transmit mode
    // and the offset text.
    txBox_->setText(Q(TxDisplayText(S(rxBox_->text()), txMode_, S(offsetText_))));

    // nameRaw_ keeps each character's stored bytes, so a box left unchanged saves them exactly
    // even when the code page cannot show them.
    const auto names = NameBoxTexts(edit_.Name);
    for (std::size_t k = 0; k < nameBoxes_.size(); ++k) {
        nameRaw_[k] = names[k];
        nameBoxes_[k]->setText(RecordTextToQString(names[k], app_.LanguageIndex()));
    }

    // Unlike SelectPosition, an unknown value selects the first entry: a stored bandwidth of 7
    // opens as position 0.
    auto selectOrFirst = [](QComboBox* list, int position) {
        list->setCurrentIndex(position >= 0 && position < list->count() ? position : 0);
    };
    // The step has no control; it is kept here and written back unchanged apart from this range
    // check.
    step_ = edit_.Step >= 0 && edit_.Step < StepCount ? edit_.Step : 0;
    selectOrFirst(bandwidthList_, edit_.Bandwidth);
    selectOrFirst(powerList_, edit_.TxPower);

    // Found by text, since positions depend on the 2Tone switch. A signal the list lacks gives -1,
    // and a match at position 0 is not taken for a stored signal, so both open as none.
    const int signal = signalList_->findText(Q(SignalTextOf(edit_.OptSignal)));
    signalList_->setCurrentIndex(edit_.OptSignal >= 1 && signal >= 1 ? signal : 0);
    // Called directly while filling_ is set; it picks the first code, which the record's code
    // replaces further down.
    ApplySignalling();
    // Each ApplyToneType resets its CTCSS and DCS lists to the first entry, which is why the
    // record's tone values are selected only at the end.
    SelectPosition(rxToneTypeList_, edit_.RxToneType);
    ApplyToneType(true);
    SelectPosition(txToneTypeList_, edit_.TxToneType);
    ApplyToneType(false);
    {
        // Blocked so loading one PTT ID list does not move the other away from its stored value.
        const QSignalBlocker a(dtmfPttIdList_), b(fiveTonePttIdList_);
        SelectPosition(dtmfPttIdList_, edit_.DtmfPttId);
        SelectPosition(fiveTonePttIdList_, edit_.FiveTonePttId);
    }

    // The reverse box decides which tone type the squelch list follows, so it is set before
    // the squelch mode is chosen: otherwise a mode offered only for the reversed side would
    // be lost on opening.
    SelectPosition(busyLockList_, edit_.BusyLock);
    SelectPosition(switch1114List_, edit_.Switch1114);
    SelectPosition(switch1213List_, edit_.Switch1213);
    txProhibitBox_->setChecked(edit_.TxProhibit == 1);
    reverseBox_->setChecked(edit_.Reverse == 1);
    scanBox_->setChecked(edit_.ScanAdd == 1);
    // Built from the final tone types, reverse and signal; then the stored mode is selected in the
    // full list and its text looked up among the offered ones, falling back to the first offered
    // mode.
    RebuildSquelchList();
    SelectPosition(squelchAll_, edit_.SquelchMode);
    const int squelch = squelchList_->findText(squelchAll_->currentText());
    squelchList_->setCurrentIndex(squelchAll_->currentIndex() >= 0 && squelch >= 0 ? squelch : 0);

    customCtcssBox_->setText(Q(CustomCtcssBoxText(edit_.CustomCtcss)));

    // DTMF codes by position; 5Tone codes by the number shown, the first entry when the stored
    // number is not listed.
    if (edit_.OptSignal == 1) {
        SelectPosition(dtmfCodeList_, edit_.DtmfCode);
    } else if (edit_.OptSignal == 3 && fiveToneCodeList_->count() > 0) {
        const int code = fiveToneCodeList_->findText(QString::number(edit_.FiveToneCode));
        fiveToneCodeList_->setCurrentIndex(code >= 0 ? code : 0);
    }
    // The 2Tone selection has no control of its own; it is kept while its entry is in use.
    twoToneCodeList_->setCurrentIndex(
        twoToneCodeList_->findText(QString::number(edit_.TwoToneCode)));

    // DcsCode and IsDcsInverted split a stored DCS value into the list position and the inverted
    // tick; DcsStoredValue joins them again on save.
    SelectPosition(rxCtcssList_, edit_.RxCtcss);
    SelectPosition(rxDcsList_, DcsCode(edit_.RxDcs));
    rxInverted_->setChecked(IsDcsInverted(edit_.RxDcs));
    SelectPosition(txCtcssList_, edit_.TxCtcss);
    SelectPosition(txDcsList_, DcsCode(edit_.TxDcs));
    txInverted_->setChecked(IsDcsInverted(edit_.TxDcs));

    // OpensEnabled decides from the record whether the controls start enabled.
    SetEnabledState(OpensEnabled(edit_));
    filling_ = false;
    // Shown after filling_ is cleared, one message per collected notice.
    ShowNotices(notices);
}

// Enables or disables everything but the receive box. When enabling, the scan box and the 1114
// list then follow their own rules, from the channel number and, for 1114, the transmit mode.
void ChannelEditDialog::SetEnabledState(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             txBox_,          customCtcssBox_,    bandwidthList_,  powerList_,      signalList_,
             dtmfCodeList_,   fiveToneCodeList_,  rxToneTypeList_, txToneTypeList_, rxCtcssList_,
             txCtcssList_,    rxDcsList_,         txDcsList_,      rxInverted_,     txInverted_,
             dtmfPttIdList_,  fiveTonePttIdList_, squelchList_,    busyLockList_,   switch1114List_,
             switch1213List_, txProhibitBox_,     reverseBox_,     scanBox_}) {
        control->setEnabled(enabled);
    }
    for (QLineEdit* box : nameBoxes_) box->setEnabled(enabled);
    if (!enabled) return;
    scanBox_->setEnabled(ScanBoxEnabled(number_));
    switch1114List_->setEnabled(Switch1114Enabled(number_, txMode_));
}

void ChannelEditDialog::RebuildSquelchList() {
    // Remembers the shown mode by text, sets the hidden full list to it (or to its first mode),
    // rebuilds the offered modes and selects the same text again, or the first offered mode when
    // it is no longer offered or nothing was selected.
    const QString noted = squelchList_->currentText();
    const bool wasSelected = squelchList_->currentIndex() >= 0;
    const int inAll = wasSelected ? squelchAll_->findText(noted) : -1;
    squelchAll_->setCurrentIndex(inAll >= 0 ? inAll : 0);

    // Raw positions go in, -1 included when a type list has no selection; reverse decides which
    // side counts.
    const int toneType = SquelchToneType(rxToneTypeList_->currentIndex(),
                                         txToneTypeList_->currentIndex(), reverseBox_->isChecked());
    const QSignalBlocker block(squelchList_);
    squelchList_->clear();
    // The offered mode numbers are positions in the full list, whose texts fill the shown one; the
    // signal position also affects which modes are offered.
    for (int mode : OfferedSquelchModes(toneType, signalList_->currentIndex())) {
        squelchList_->addItem(squelchAll_->itemText(mode));
    }
    const int again = wasSelected ? squelchList_->findText(noted) : -1;
    squelchList_->setCurrentIndex(again >= 0 ? again : 0);
}

// Hides the side's three value controls, rebuilds the squelch list for the new type, then shows
// the CTCSS list, or the DCS list with the inverted box, reset to the first entry and unticked.
void ChannelEditDialog::ApplyToneType(bool receiveSide) {
    QComboBox* type = receiveSide ? rxToneTypeList_ : txToneTypeList_;
    QComboBox* ctcss = receiveSide ? rxCtcssList_ : txCtcssList_;
    QComboBox* dcs = receiveSide ? rxDcsList_ : txDcsList_;
    QCheckBox* inverted = receiveSide ? rxInverted_ : txInverted_;
    ctcss->hide();
    dcs->hide();
    inverted->hide();
    RebuildSquelchList();
    if (type->currentIndex() == 1) {
        ctcss->show();
        ctcss->setCurrentIndex(0);
    } else if (type->currentIndex() == 2) {
        dcs->show();
        dcs->setCurrentIndex(0);
        inverted->show();
        inverted->setEnabled(true);
        inverted->setChecked(false);
    }
}

// Shows the code list matching the signal's text, reset to its first entry or to none when empty,
// and rebuilds the squelch list, whose offered modes depend on the signal.
void ChannelEditDialog::ApplySignalling() {
    dtmfCodeList_->hide();
    fiveToneCodeList_->hide();
    QComboBox* shown = nullptr;
    const QString text = signalList_->currentText();
    if (text == Q(DtmfSignalText)) shown = dtmfCodeList_;
    if (text == Q(FiveToneSignalText)) shown = fiveToneCodeList_;
    if (shown) {
        shown->show();
        shown->setEnabled(true);
        shown->setCurrentIndex(shown->count() > 0 ? 0 : -1);
    }
    RebuildSquelchList();
}

// ---- leaving boxes, OK ---------------------------------------------------------------------

void ChannelEditDialog::TxBox_LostFocus() {
    ConversionNotices notices;
    // TxEntryFromBoxes reads both boxes against the record's raw frequencies and the band limits,
    // and returns the normalised box texts with the transmit mode and offset text that saving
    // uses.
    const TxEntry entry = TxEntryFromBoxes(S(rxBox_->text()), S(txBox_->text()), edit_.RxFreq.Raw(),
                                           edit_.TxFreq.Raw(), app_.Ws.Band.Limits, &notices);
    rxBox_->setText(Q(entry.RxText));
    txBox_->setText(Q(entry.TxText));
    txMode_ = entry.TxMode;
    offsetText_ = Q(entry.OffsetText);
    ShowNotices(notices);
}

void ChannelEditDialog::CustomCtcssBox_LostFocus() {
    // Replaces the box text with its checked form.
    customCtcssBox_->setText(Q(CheckCustomCtcss(S(customCtcssBox_->text()))));
}

void ChannelEditDialog::CommandOK_Click() {
    // The custom CTCSS text is checked first, as focus may still be in its box.
    CustomCtcssBox_LostFocus();
    Workspace& ws = app_.Ws;
    const RxBoxContent rx = ReadRxBox(S(rxBox_->text()));
    // Text that is not a number keeps the dialog open with focus on the receive box; nothing has
    // changed yet.
    if (rx == RxBoxContent::NotNumber) {
        ShowMessage(NotNumericText);
        rxBox_->setFocus();
        return;
    }
    if (rx == RxBoxContent::Empty) {
        // An empty receive box means removing the channel, unless DecideEmptyRx refuses for a VFO
        // or for the last channel, or there is nothing stored to remove.
        switch (DecideEmptyRx(ws.Working, number_)) {
            case EmptyRxOutcome::VfoCannotBeNull:
                ShowMessage(VfoCannotBeNullText);
                rxBox_->setFocus();
                return;
            case EmptyRxOutcome::KeepOneChannel:
                ShowMessage(KeepOneChannelText);
                rxBox_->setFocus();
                return;
            case EmptyRxOutcome::Delete:
                DeleteChannel(ws.Working, number_);
                break;
            case EmptyRxOutcome::NothingStored:
                break;
        }
    } else {
        // The transmit box is read again, since focus may not have left it.
        TxBox_LostFocus();
        if (FindChannel(ws.Working, number_)) {
            ModifyUFreData(number_);
        } else {
            AddNewUFreData(number_);
        }
    }
    // Runs on every path that reaches here, delete included, before the grid is redrawn at this
    // channel and the dialog closes.
    RepairMemoryChannelRefs(ws.Working);
    if (reShowGrid_) reShowGrid_(number_);
    accept();
}

// Looks through the used slots for the channel; the stored record is copied into edit_ and the
// controls' values are written over it. When none matches a message is shown, and the caller
// closes the dialog all the same.
void ChannelEditDialog::ModifyUFreData(int number) {
    RadioDataSet& set = app_.Ws.Working;
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        if (set.Channels[i].Number != number) continue;
        edit_ = set.Channels[i];
        ChannelData_Save();
        set.Channels[i] = edit_;
        return;
    }
    ShowMessage(NoFindDataText);
}

void ChannelEditDialog::AddNewUFreData(int number) {
    // A new record keeps what LoadEditRecord gave and takes the channel number before saving.
    edit_.Number = static_cast<std::int16_t>(number);
    ChannelData_Save();
    AppendChannel(app_.Ws.Working, edit_);
}

void ChannelEditDialog::ChannelData_Save() {
    ConversionNotices notices;
    // Saving always marks the record in use; SaveFrequencies stores the frequencies in edit_ and
    // returns the normalised texts and mode shown afterwards.
    edit_.Valid = 1;
    const SavedFrequencies saved = SaveFrequencies(edit_, S(rxBox_->text()), S(offsetText_),
                                                   txMode_, app_.Ws.Band.Limits, &notices);
    rxBox_->setText(Q(saved.RxText));
    offsetText_ = Q(saved.OffsetText);
    txMode_ = saved.TxMode;

    std::array<std::string, NameBoxCount> names;
    for (std::size_t k = 0; k < nameBoxes_.size(); ++k) {
        const QString shown = nameBoxes_[k]->text();
        const bool unchanged = shown == RecordTextToQString(nameRaw_[k], app_.LanguageIndex());
        // An unchanged box keeps its stored byte; a changed one is encoded in at most one byte, so
        // a Western letter fits, a character the code page lacks becomes '?', and a two-byte GBK
        // character becomes an empty string.
        names[k] = unchanged ? nameRaw_[k] : QStringToRecordText(shown, app_.LanguageIndex(), 1);
    }
    edit_.Name = NameFromBoxes(names);

    edit_.Step = static_cast<std::int16_t>(step_);
    StorePosition(bandwidthList_, edit_.Bandwidth);
    StorePosition(powerList_, edit_.TxPower);
    StorePosition(rxToneTypeList_, edit_.RxToneType);
    StorePosition(txToneTypeList_, edit_.TxToneType);
    StorePosition(dtmfPttIdList_, edit_.DtmfPttId);
    StorePosition(fiveTonePttIdList_, edit_.FiveTonePttId);
    StorePosition(busyLockList_, edit_.BusyLock);
    StorePosition(switch1114List_, edit_.Switch1114);
    StorePosition(switch1213List_, edit_.Switch1213);

    // The shown mode's text is found in the full list, whose position is the stored mode; with no
    // selection or no match the old mode stays.
    const int squelch = squelchAll_->findText(squelchList_->currentText());
    if (squelchList_->currentIndex() >= 0 && squelch >= 0) {
        edit_.SquelchMode = static_cast<std::int16_t>(squelch);
    }
    edit_.OptSignal = OptSignalOf(S(signalList_->currentText()));

    // Unlike StorePosition, these lists store 0 without a selection, as does the DTMF code below.
    edit_.RxCtcss = static_cast<std::int16_t>(std::max(rxCtcssList_->currentIndex(), 0));
    edit_.TxCtcss = static_cast<std::int16_t>(std::max(txCtcssList_->currentIndex(), 0));
    edit_.RxDcs = DcsStoredValue(rxDcsList_->currentIndex(), rxInverted_->isChecked());
    edit_.TxDcs = DcsStoredValue(txDcsList_->currentIndex(), txInverted_->isChecked());

    edit_.DtmfCode = static_cast<std::int16_t>(std::max(dtmfCodeList_->currentIndex(), 0));
    // The 2Tone and 5Tone codes store the number shown, 0 without a selection.
    edit_.TwoToneCode = ShownNumber(twoToneCodeList_);
    edit_.FiveToneCode = ShownNumber(fiveToneCodeList_);

    edit_.TxProhibit = txProhibitBox_->isChecked() ? 1 : 0;
    edit_.Reverse = reverseBox_->isChecked() ? 1 : 0;
    edit_.ScanAdd = scanBox_->isChecked() ? 1 : 0;

    // Checked again, then converted to tenths for the record.
    CustomCtcssBox_LostFocus();
    edit_.CustomCtcss = CustomCtcssTenths(S(customCtcssBox_->text()));
    ShowNotices(notices);
}

// ---- messages and keys ---------------------------------------------------------------------

void ChannelEditDialog::ShowNotices(const ConversionNotices& notices) {
    // One message per collected notice: a warning for out of range, the not-numeric message for
    // any other.
    for (ConversionNotice notice : notices.Items) {
        if (notice == ConversionNotice::OutOfRange) {
            app_.Ask.Show(app_.Text(OutOfRangeTextKey), PromptIcon::Warning, ProgramTitle);
        } else {
            ShowMessage(NotNumericText);
        }
    }
}

void ChannelEditDialog::ShowMessage(std::string_view text) {
    app_.Ask.Show(std::string(text), PromptIcon::None, ProgramTitle);
}

bool ChannelEditDialog::eventFilter(QObject* watched, QEvent* event) {
    // Keys first; a filtered key goes no further.
    if (KeyFiltered(watched, event)) return true;
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // Queued, so the selection is made after the focus change and the click that caused it
            // have been handled.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a list's pop-up is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == txBox_) TxBox_LostFocus();
            if (watched == customCtcssBox_) CustomCtcssBox_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool ChannelEditDialog::KeyFiltered(QObject* watched, QEvent* event) {
    // True swallows the key. Enter in any filtered control, buttons included, moves focus on
    // instead.
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    const QString text = key->text();
    if (!box || text.isEmpty()) return false;
    // Only the first code point is tested; 127 (DEL) and codes under 32 count as not printable.
    const char32_t typed = text.toUcs4().value(0);
    const bool printable = typed >= 32 && typed != 127;
    // The transmit box lets TxBoxAccepts decide every key with text, control keys included.
    if (box == txBox_) return !TxBoxAccepts(typed);
    if (box == rxBox_ || box == customCtcssBox_) {
        // The receive and custom CTCSS boxes refuse anything beyond ASCII and any printable
        // character NumberBoxAccepts refuses; control keys pass.
        return typed > 127 || (printable && !NumberBoxAccepts(typed));
    }
    // Name boxes: anything beyond ASCII is refused, control keys pass, and a printable character
    // is mapped by NameBoxCharacter or refused.
    if (typed > 127) return true;
    if (!printable) return false;
    const auto character = NameBoxCharacter(typed);
    if (!character) return true;
    // The mapped character is inserted and focus moves on, to the next name box or after the last
    // one to the bandwidth list; the queued selectAll selects the next box's text, so the
    // following character replaces it.
    box->insert(QString(QChar(*character)));
    focusNextChild();
    return true;
}

}  // namespace zr
