// The bulk edit dialog of the selected channels.
#include "app/ui/channels/ChannelBulkEditDialog.h"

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
#include <algorithm>

#include "app/core/channels/ChannelBulkReport.h"
#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/Conversions.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"
#include "app/ui/shell/AppContext.h"

namespace zr {
namespace {

constexpr int CaptionKey = 7001;
constexpr int HintKey = 7002;
constexpr int ReportHeadKey = 7004;
// Text keys shared by several lists: off and on for the two-entry lists and the PTT ID lists'
// first entry, and none as the first tone type and first signal.
constexpr int OffKey = 1755, OnKey = 1756, NoneKey = 1206;
// The DTMF code list shows M1 to M16; a code is stored as its position, so M1 is 0.
constexpr int DtmfMemoryCount = 16;
// Squelch mode texts use consecutive keys, one per mode from 0 to SquelchModeCount - 1.
constexpr int SquelchFirstKey = 1784;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Nothing when the list has no selection, as an empty list built by AddList has.
std::optional<int> Position(const QComboBox* list) {
    return list->currentIndex() >= 0 ? std::optional<int>(list->currentIndex()) : std::nullopt;
}

// A heading line, then one line per refusal group reading 'channels: reason' with the reason text
// filled with the refused value, then the summary filled from the plan, all joined with newlines.
QString ReportText(const AppContext& app, const BulkEditPlan& plan) {
    QStringList lines{Utf8(app.Text(ReportHeadKey))};
    for (const BulkRefusalLine& line : RefusalLines(plan)) {
        lines << Utf8(line.Channels) + QStringLiteral(": ") +
                     Utf8(FillBulkReason(app.Text(BulkReasonTextKey(line.Kind)), line.Value));
    }
    lines << Utf8(FillBulkSummary(app.Text(BulkSummaryTextKey), plan));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Cancel, and OK with no tick set, return false before the working set is touched. Otherwise the
// core plans the edit for the given rows, the plan is applied to the working set, the report is
// shown only when at least one channel was refused, and the result is true only when at least one
// channel changed.
bool EditSelectedChannels(AppContext& app, const std::vector<int>& rows, QWidget* parent) {
    ChannelBulkEditDialog dialog(app, static_cast<int>(rows.size()), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const ChannelBulkEdit edit = dialog.Edit();
    if (edit.Empty()) return false;
    // The plan gets the same 2Tone switch that chooses the signal list's entries in the dialog.
    const BulkEditRules rules{app.Settings.View.TwoToneEnabled != 0};
    const BulkEditPlan plan = PlanBulkEdit(app.Ws.Working, rows, edit, rules);
    ApplyBulkEdit(app.Ws.Working, plan);
    if (plan.Count(BulkOutcome::Refused) > 0) {
        app.Ask.Show(ReportText(app, plan).toStdString(), PromptIcon::Warning, ProgramTitle);
    }
    return plan.Count(BulkOutcome::Changed) > 0;
}

ChannelBulkEditDialog::ChannelBulkEditDialog(AppContext& app, int selectedCount, QWidget* parent)
    : QDialog(parent), app_(app), guard_(new TextBoxGuard(this)) {
    setObjectName(QStringLiteral("FrmCHBulkEdit"));
    setModal(true);
    const auto text = [&app](int key) { return Q(app.Text(key)); };
    const QStringList offOn{text(OffKey), text(OnKey)};
    const QStringList pttIds{text(OffKey), text(1765), text(1766), text(1767)};

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(6);
    setLayout(new QVBoxLayout);
    // The hint's placeholder takes the number of selected channels.
    auto* hint = new QLabel(text(HintKey).arg(selectedCount), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setWordWrap(true);
    layout()->addWidget(hint);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);

    int row = 0;
    // Adds one form row: a tick box named 'Tick' plus the name, and the row's controls side by
    // side. Each control starts disabled and follows the tick's state, and every widget gets this
    // dialog's event filter so Enter moves on. rows_ records which controls each tick unlocks;
    // Edit() reads nothing else to decide what is ticked.
    const auto add = [this, form, &row](const char* name, int key, std::vector<QWidget*> controls) {
        auto* tick = new QCheckBox(Q(app_.Text(key)), this);
        tick->setObjectName(QStringLiteral("Tick") + QLatin1String(name));
        tick->installEventFilter(this);
        auto* place = new QHBoxLayout;
        for (QWidget* control : controls) {
            control->setEnabled(false);
            control->installEventFilter(this);
            place->addWidget(control, 1);
            connect(tick, &QCheckBox::toggled, control, &QWidget::setEnabled);
        }
        form->addWidget(tick, row, 0);
        form->addLayout(place, row++, 1);
        rows_.push_back({tick, std::move(controls)});
    };

    // The edit carries list positions, so 12.5KHz is 0, 20KHz 1 and 25KHz 2.
    bandwidth_ = AddList("Bandwidth", {"12.5KHz", "20KHz", "25KHz"});
    add("Bandwidth", 1106, {bandwidth_});
    power_ = AddList("Power", {text(1205), text(1221), text(1204)});
    add("Power", 1109, {power_});
    scan_ = AddList("Scan", offOn);
    add("Scan", 1111, {scan_});

    // Builds one tone row of four controls under one tick: the type list (none, CTCSS, DCS), the
    // CTCSS list with the table's tones and the custom entry last, the DCS code list and the
    // inverted box.
    const auto tone = [this, &text, &add](const char* name, int key) {
        ToneControls controls;
        controls.Type =
            AddList(name, {text(NoneKey), QStringLiteral("CTCSS"), QStringLiteral("DCS")});
        QStringList tones;
        for (std::string_view hz : CtcssTable) tones << Q(hz);
        tones << Q(CustomCtcssListText);
        controls.Ctcss = AddList((std::string(name) + "Ctcss").c_str(), tones);
        QStringList codes;
        for (int code = 0; code < DcsCodeCount; ++code) codes << Q(DcsCodeText(code));
        controls.Dcs = AddList((std::string(name) + "Dcs").c_str(), codes);
        controls.Inverted = new QCheckBox(text(1301), this);
        controls.Inverted->setObjectName(QStringLiteral("Check") + QLatin1String(name) +
                                         "Inverted");
        add(name, key, {controls.Type, controls.Ctcss, controls.Dcs, controls.Inverted});
        // rows_.back() is the row just added; its text becomes text 1107, a space and the row's
        // own text.
        rows_.back().Tick->setText(text(1107) + QLatin1Char(' ') + text(key));
        // controls is a local, so the lambda holds its own copy of the four pointers.
        connect(controls.Type, &QComboBox::currentIndexChanged, this,
                [this, controls] { ShowToneValue(controls); });
        // Shows the value controls for the initial type, position 0 (none), which hides all three.
        ShowToneValue(controls);
        return controls;
    };
    rxTone_ = tone("RxTone", 1112);
    txTone_ = tone("TxTone", 1113);

    customCtcss_ = new QLineEdit(this);
    customCtcss_->setObjectName(QStringLiteral("TextBulkDefineCTCSS"));
    customCtcss_->setAcceptDrops(false);
    // The guard filters typing by the custom CTCSS rule; the box starts with the text of
    // DefaultCustomCtcss.
    guard_->Install(customCtcss_, CustomCtcssBoxRule());
    customCtcss_->setText(Q(CustomCtcssBoxText(DefaultCustomCtcss)));
    add("DefineCTCSS", 1160, {customCtcss_});

    QStringList signalTexts{text(NoneKey)};
    // None first, then the entries the 2Tone switch allows; positions therefore shift with the
    // switch, and the code controls are chosen by text.
    for (const std::string& entry : SignallingListTail(app.Settings.View.TwoToneEnabled != 0)) {
        signalTexts << Q(entry);
    }
    signal_ = AddList("Signal", signalTexts);
    QStringList memories;
    for (int m = 1; m <= DtmfMemoryCount; ++m) memories << QStringLiteral("M%1").arg(m);
    dtmfCode_ = AddList("DtmfCode", memories);
    QStringList fiveToneCodes;
    // Codes come from the working set's 5Tone settings; with none the list is empty, has no
    // selection, and Edit() then sets no code.
    for (int code : FiveToneCodeNumbers(app.Ws.Working.Data.Settings.FiveTone)) {
        fiveToneCodes << QString::number(code);
    }
    fiveToneCode_ = AddList("FiveToneCode", fiveToneCodes);
    add("Signal", 1110, {signal_, dtmfCode_, fiveToneCode_});
    connect(signal_, &QComboBox::currentIndexChanged, this, &ChannelBulkEditDialog::ShowSignalCode);
    // Called once so both code lists start hidden while the signal is none.
    ShowSignalCode();

    dtmfPttId_ = AddList("DtmfPttId", pttIds);
    add("DtmfPttId", 1743, {dtmfPttId_});
    fiveTonePttId_ = AddList("FiveTonePttId", pttIds);
    add("FiveTonePttId", 1744, {fiveTonePttId_});
    // Each PTT ID list, on a change, sets the other to the position OtherPttIdAfter gives for the
    // new position and the other's current one.
    connect(dtmfPttId_, &QComboBox::currentIndexChanged, this, [this](int position) {
        fiveTonePttId_->setCurrentIndex(OtherPttIdAfter(position, fiveTonePttId_->currentIndex()));
    });
    connect(fiveTonePttId_, &QComboBox::currentIndexChanged, this, [this](int position) {
        dtmfPttId_->setCurrentIndex(OtherPttIdAfter(position, dtmfPttId_->currentIndex()));
    });

    // Every squelch mode is offered here, not a subset chosen by tone types as in the single
    // channel dialog.
    QStringList squelchModes;
    for (int mode = 0; mode < SquelchModeCount; ++mode)
        squelchModes << text(SquelchFirstKey + mode);
    squelch_ = AddList("Squelch", squelchModes);
    add("Squelch", 1745, {squelch_});
    busyLock_ =
        AddList("BusyLock", {text(OffKey), QStringLiteral("Repeater"), QStringLiteral("Busy")});
    add("BusyLock", 1717, {busyLock_});
    switch1114_ = AddList("Switch1114", offOn);
    add("Switch1114", 1114, {switch1114_});
    switch1213_ = AddList("Switch1213", offOn);
    add("Switch1213", 1213, {switch1213_});
    txProhibit_ = AddList("TxProhibit", offOn);
    add("TxProhibit", 1105, {txProhibit_});
    reverse_ = AddList("Reverse", offOn);
    add("Reverse", 1207, {reverse_});

    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    ok_ = buttons.Ok;
    ok_->installEventFilter(this);
    buttons.Cancel->installEventFilter(this);
    // OK first replaces the custom CTCSS text with its checked form, so Edit() reads a checked
    // value even when the box still had focus.
    connect(ok_, &QPushButton::clicked, this, [this] {
        customCtcss_->setText(Q(CheckCustomCtcss(customCtcss_->text().toStdString())));
        accept();
    });
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons.Row);
    ApplyFormTexts(this, app_.Texts);
    // Set after ApplyFormTexts, so the title is text 7001 whatever that call sets.
    setWindowTitle(text(CaptionKey));
}

// Object name 'ComboBulk' plus the name; position 0 starts selected, or no position for an empty
// list.
QComboBox* ChannelBulkEditDialog::AddList(const char* name, const QStringList& entries) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("ComboBulk") + QLatin1String(name));
    list->setEditable(false);
    list->addItems(entries);
    list->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    return list;
}

// Only visibility changes: type 1 shows the CTCSS list, type 2 the DCS list and the inverted box,
// none or no selection shows neither.
void ChannelBulkEditDialog::ShowToneValue(const ToneControls& tone) {
    const int type = tone.Type->currentIndex();
    tone.Ctcss->setVisible(type == 1);
    tone.Dcs->setVisible(type == 2);
    tone.Inverted->setVisible(type == 2);
}

// Compared by text because the entries' positions depend on the 2Tone switch; a signal without a
// code list hides both.
void ChannelBulkEditDialog::ShowSignalCode() {
    const QString text = signal_->currentText();
    dtmfCode_->setVisible(text == Q(DtmfSignalText));
    fiveToneCode_->setVisible(text == Q(FiveToneSignalText));
}

// Type is the list position, 0 without a selection. For CTCSS the value is the list position, the
// custom entry being last; for DCS the code position and the inverted flag are merged by
// DcsStoredValue. Type 0 leaves Value as constructed.
BulkTone ChannelBulkEditDialog::ToneOf(const ToneControls& tone) const {
    BulkTone value;
    value.Type = std::max(tone.Type->currentIndex(), 0);
    if (value.Type == 1) value.Value = std::max(tone.Ctcss->currentIndex(), 0);
    if (value.Type == 2)
        value.Value = DcsStoredValue(tone.Dcs->currentIndex(), tone.Inverted->isChecked());
    return value;
}

// A control counts as ticked when a checked row lists it. A ticked list gives its position, or
// nothing without a selection; an unticked one gives nothing. Tone rows test their type list,
// which shares the tick with the rest of the row.
ChannelBulkEdit ChannelBulkEditDialog::Edit() const {
    const auto ticked = [this](const QWidget* control) {
        return std::any_of(rows_.begin(), rows_.end(), [control](const Row& row) {
            return row.Tick->isChecked() && std::find(row.Controls.begin(), row.Controls.end(),
                                                      control) != row.Controls.end();
        });
    };
    const auto list = [&ticked](const QComboBox* control) {
        return ticked(control) ? Position(control) : std::nullopt;
    };
    ChannelBulkEdit edit;
    edit.Bandwidth = list(bandwidth_);
    edit.TxPower = list(power_);
    edit.ScanAdd = list(scan_);
    if (ticked(rxTone_.Type)) edit.RxTone = ToneOf(rxTone_);
    if (ticked(txTone_.Type)) edit.TxTone = ToneOf(txTone_);
    if (ticked(customCtcss_))
        edit.CustomCtcss = CustomCtcssTenths(customCtcss_->text().toStdString());
    if (ticked(signal_)) {
        // OptSignalOf maps the entry text to the stored signal. DTMF (1) takes the memory
        // position; 5Tone (3) takes the number shown, so selecting '7' in a list of '3' and '7'
        // gives 7, not 1.
        BulkSignal signal{OptSignalOf(signal_->currentText().toStdString()), std::nullopt};
        if (signal.OptSignal == 1) signal.Code = Position(dtmfCode_);
        if (signal.OptSignal == 3 && fiveToneCode_->currentIndex() >= 0) {
            signal.Code = fiveToneCode_->currentText().toInt();
        }
        edit.Signal = signal;
    }
    edit.DtmfPttId = list(dtmfPttId_);
    edit.FiveTonePttId = list(fiveTonePttId_);
    edit.SquelchMode = list(squelch_);
    edit.BusyLock = list(busyLock_);
    edit.Switch1114 = list(switch1114_);
    edit.Switch1213 = list(switch1213_);
    edit.TxProhibit = list(txProhibit_);
    edit.Reverse = list(reverse_);
    return edit;
}

// Focus leaving the custom CTCSS box normalises its text, except when the window loses activation
// or a pop-up opens.
bool ChannelBulkEditDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter moves on as Tab does, as in every dialog of the program.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == customCtcss_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            customCtcss_->setText(Q(CheckCustomCtcss(customCtcss_->text().toStdString())));
        }
    }
    // Everything else, including the FocusOut just handled, still goes to the base filter.
    return QDialog::eventFilter(watched, event);
}

}  // namespace zr
