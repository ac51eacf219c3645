// The 5Tone dialog: general section, PTT-ID frames, info codes and the load / OK / Cancel
// lifecycle around the code-list grid.
#include "app/ui/fivetone/FiveToneDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/Conversions.h"
#include "app/core/fivetone/FiveToneCodeText.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/fivetone/FiveToneCodeGrid.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/fivetone/FiveToneCallComposer.h"
#include "app/ui/parts/TextBoxGuard.h"
#include "common/widgets/TextBoxRules.h"

namespace zr {

namespace {

// Edits a copy (work_) of the working settings' 5Tone record: the general fields, the PTT-ID begin
// and end frames, eight info codes shown one at a time through one frame, and the list-code grid,
// which edits work_.FiveTone directly. ShowFiveToneData moves the record into the widgets, and
// SaveFiveToneData moves the widgets back into it, bringing codes to their stored form against an
// own ID. Leaving the own-ID field renews every code that carries the own ID. OK validates the own
// ID and the info codes, then copies work_ back to the working settings and accepts; until then
// nothing outside the dialog changes, so Cancel drops everything. Own IDs are exactly 5 digits.
constexpr int OwnIdDigits = 5;
// All eight info codes share one set of widgets; curInfoCodeId_ says which entry they show.
constexpr int InfoCodeCount = 8;

// Item i is standard number i, so a combo index stores directly as a standard.
void FillStandards(QComboBox* box) {
    for (auto name : FiveToneStandardNames()) {
        box->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
}

void FillPeriods(QComboBox* box) {
    for (int p = MinTonePeriod; p <= MaxTonePeriod; ++p) box->addItem(QString::number(p));
}

// A period outside the list is first brought to its effective value, so the index is always valid.
int PeriodIndex(int period) { return EffectiveTonePeriod(period) - MinTonePeriod; }

// The reverse of PeriodIndex.
int ChosenPeriod(const QComboBox& box) { return box.currentIndex() + MinTonePeriod; }

// For example, value 5 with a count of 3 gives 0.
int IndexOrFirst(int value, int count) { return value >= 0 && value < count ? value : 0; }

std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

void OpenFiveToneDialog(MainWindow& main) {
    FiveToneDialog dialog(main.App(), &main);
    // Only an accepted dialog changes data, so only then is the main list redrawn.
    if (dialog.exec() == QDialog::Accepted) main.ShowListByData();
}

FiveToneDialog::FiveToneDialog(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), guard_(new TextBoxGuard(this)) {
    setObjectName(QStringLiteral("Frm5Tone"));
    setModal(true);
    setWindowTitle(Option(60052));

    toneTable_ = new QPlainTextEdit(this);
    toneTable_->setObjectName(QStringLiteral("TextToneTable"));
    toneTable_->setReadOnly(true);
    toneTable_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Wide enough for the table's heading line plus a 40-pixel margin.
    toneTable_->setMinimumWidth(
        toneTable_->fontMetrics().horizontalAdvance(QStringLiteral("Tone Frequency(Hz)")) + 40);

    QWidget* general = BuildGeneral();
    // The frames are returned by value into the members. Their lambdas refer to those members, not
    // to the local copy inside BuildPttFrame.
    pttBegin_ = BuildPttFrame(60302, SpecialMode::PttIdBegin);
    pttEnd_ = BuildPttFrame(60303, SpecialMode::PttIdEnd);
    QWidget* info = BuildInfoCodes();

    grid_ = new FiveToneCodeGrid(
        app_, work_.FiveTone, [this] { return OwnIdText(); }, *guard_, this);
    connect(grid_, &FiveToneCodeGrid::StandardChosen, this, &FiveToneDialog::ShowToneTable);
    listSpecial_ = new QPushButton(Option(60062), this);
    listSpecial_->setObjectName(QStringLiteral("CommandSpecial"));
    // Not auto-default, so pressing Enter while the button has focus does not click it.
    listSpecial_->setAutoDefault(false);
    connect(listSpecial_, &QPushButton::clicked, this,
            [this] { OpenSpecial(SpecialMode::ListCode); });

    const OkCancelButtons buttons = AddToneOkCancelButtons(this, app_.Texts);
    ok_ = buttons.Ok;
    cancel_ = buttons.Cancel;
    // OK goes through CommandOK_Click, which validates before accepting.
    connect(ok_, &QPushButton::clicked, this, &FiveToneDialog::CommandOK_Click);

    auto* middle = new QVBoxLayout;
    middle->addWidget(pttBegin_.Frame);
    middle->addWidget(pttEnd_.Frame);
    middle->addWidget(info);
    middle->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(general);
    top->addLayout(middle);
    top->addWidget(toneTable_);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listSpecial_);
    listRow->addStretch(1);
    // On screen the grid follows the list-code "Special" button and comes before OK.
    setTabOrder(listSpecial_, grid_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(listRow);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons.Row);

    for (QWidget* box : {static_cast<QWidget*>(ownId_), static_cast<QWidget*>(pttBegin_.Code),
                         static_cast<QWidget*>(pttEnd_.Code), static_cast<QWidget*>(infoCode_),
                         static_cast<QWidget*>(infoName_)}) {
        guard_->Install(box);
    }
    for (QWidget* field : findChildren<QWidget*>()) {
        // The grid's floating editors sit on its viewport and are filtered by the grid itself, so
        // they are left out here.
        const bool own = field->parentWidget() != grid_->viewport();
        if (own && (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) ||
                    qobject_cast<QCheckBox*>(field))) {
            field->installEventFilter(this);
        }
    }

    // The lists must be filled before ShowFiveToneData sets their indices, the grid must be set up
    // before its rows are drawn, and SetReady comes last so that loading opens no editor.
    FillLists();
    grid_->SetupGrid();
    // Assigning copies into the existing work_ object, so the grid's reference to work_.FiveTone
    // stays valid.
    work_ = app_.Ws.Working.Data.Settings;
    ShowFiveToneData();
    grid_->SetReady(true);
    resize(sizeHint().width(), 780);
}

FiveToneDialog::~FiveToneDialog() = default;

QString FiveToneDialog::Option(int key) const { return Utf8(app_.Texts.OptionText(key)); }

// Chosen over work_.FiveTone.OwnId so that codes are shown and normalised against what is typed
// now.
std::string FiveToneDialog::OwnIdText() const { return Latin1(ownId_->text()); }

QWidget* FiveToneDialog::BuildGeneral() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Each call places a label and its field in the next grid row, with the label as the field's
    // buddy.
    auto add = [&](QString label, QWidget* field, const char* name) {
        field->setObjectName(QLatin1String(name));
        auto* caption = new QLabel(label, box);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    auto combo = [&] { return new QComboBox(box); };
    ownId_ = new QLineEdit(box);
    ApplyTextBoxRule(ownId_, FiveToneOwnIdBoxRule());
    add(Option(60072), ownId_, "TextOwnID");
    add(Utf8(app_.Text(3004)), ownIdStandard_ = combo(), "ComboOwnIDStandard");
    add(Option(60070), decodeResponse_ = combo(), "ComboDecodeResponse");
    add(Option(60071), ownIdPeriod_ = combo(), "ComboOwnIDPeriod");
    add(Option(60081), setting60081_ = combo(), "Combo60081");
    add(Option(60307), setting60307_ = combo(), "Combo60307");
    add(Option(60308), setting60308_ = combo(), "Combo60308");
    add(Option(60309), setting60309_ = combo(), "Combo60309");
    add(Option(60310), firstDigitDelay_ = combo(), "ComboFirstDigitDelay");
    add(Option(60311), pauseTime_ = combo(), "ComboPauseTime");
    add(Option(60314), pauseCode_ = combo(), "ComboPauseCode");
    sidetone_ = new QCheckBox(Option(60312), box);
    sidetone_->setObjectName(QStringLiteral("CheckSidetone"));
    grid->addWidget(sidetone_, row++, 0, 1, 2);
    // A stretch row below the last field keeps the fields packed at the top.
    grid->setRowStretch(row, 1);

    connect(ownIdStandard_, &QComboBox::activated, this,
            [this](int standard) { StandardChosen(*ownIdPeriod_, standard); });
    connect(pauseCode_, &QComboBox::currentIndexChanged, this,
            [this](int index) { pauseTime_->setEnabled(index > 0); });
    return box;
}

FiveToneDialog::PttFrame FiveToneDialog::BuildPttFrame(int captionKey, SpecialMode mode) {
    PttFrame frame{};
    frame.Frame = new QGroupBox(Option(captionKey), this);
    frame.Code = new QLineEdit(frame.Frame);
    ApplyTextBoxRule(frame.Code, PttCodeBoxRule());
    frame.Standard = new QComboBox(frame.Frame);
    frame.Period = new QComboBox(frame.Frame);
    frame.Special = new QPushButton(Option(60062), frame.Frame);
    frame.Special->setAutoDefault(false);
    const QString suffix =
        mode == SpecialMode::PttIdBegin ? QStringLiteral("Begin") : QStringLiteral("End");
    frame.Code->setObjectName(QStringLiteral("TextPttId") + suffix);
    frame.Standard->setObjectName(QStringLiteral("ComboPttIdStandard") + suffix);
    frame.Period->setObjectName(QStringLiteral("ComboPttIdPeriod") + suffix);
    frame.Special->setObjectName(QStringLiteral("CommandSpecial") + suffix);

    auto* grid = new QGridLayout(frame.Frame);
    auto* label = new QLabel(Option(60079), frame.Frame);
    label->setBuddy(frame.Code);
    grid->addWidget(label, 0, 0);
    grid->addWidget(frame.Code, 0, 1, 1, 3);
    grid->addWidget(frame.Standard, 1, 1);
    grid->addWidget(frame.Period, 1, 2);
    grid->addWidget(frame.Special, 1, 3);
    grid->setColumnStretch(1, 1);

    // This binds to the member that will receive the returned frame, so the lambdas reach its
    // widgets after construction is finished.
    PttFrame& stored = mode == SpecialMode::PttIdBegin ? pttBegin_ : pttEnd_;
    connect(frame.Standard, &QComboBox::activated, this,
            [this, &stored](int standard) { StandardChosen(*stored.Period, standard); });
    connect(frame.Code, &QLineEdit::editingFinished, this,
            [this, &stored] { PttCodeLeft(stored); });
    connect(frame.Special, &QPushButton::clicked, this, [this, mode] { OpenSpecial(mode); });
    return frame;
}

QWidget* FiveToneDialog::BuildInfoCodes() {
    auto* box = new QWidget(this);
    infoNumber_ = new QComboBox(box);
    infoNumber_->setObjectName(QStringLiteral("ComboInfoCode"));
    for (int n = 1; n <= InfoCodeCount; ++n) infoNumber_->addItem(QString::number(n));
    infoFrame_ = new QGroupBox(box);
    infoFrame_->setObjectName(QStringLiteral("FrameInfoCode"));
    infoFunction_ = new QComboBox(infoFrame_);
    infoFunction_->setObjectName(QStringLiteral("ComboInfoFunction"));
    // The function list has 7 items; ShowInfoCode and InfoFunctionChanged index it by the stored
    // function number.
    for (int key : {60098, 60075, 60074, 60069, 60093, 60082, 60099})
        infoFunction_->addItem(Option(key));
    infoResponse_ = new QComboBox(infoFrame_);
    infoResponse_->setObjectName(QStringLiteral("ComboInfoResponse"));
    infoCode_ = new QLineEdit(infoFrame_);
    infoCode_->setObjectName(QStringLiteral("TextInfoCode"));
    ApplyTextBoxRule(infoCode_, InfoCodeBoxRule());
    infoName_ = new QLineEdit(infoFrame_);
    infoName_->setObjectName(QStringLiteral("TextInfoName"));
    ApplyTextBoxRule(infoName_, InfoNameBoxRule());

    auto* form = new QGridLayout(infoFrame_);
    int row = 0;
    for (auto [key, field] : {std::pair<int, QWidget*>{60096, infoFunction_},
                              {60070, infoResponse_},
                              {60097, infoCode_},
                              {60306, infoName_}}) {
        auto* label = new QLabel(Option(key), infoFrame_);
        label->setBuddy(field);
        form->addWidget(label, row, 0);
        form->addWidget(field, row, 1);
        ++row;
    }
    form->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* numberLabel = new QLabel(Option(60095), box);
    layout->addLayout(LabelledRow(numberLabel, infoNumber_));
    layout->addWidget(infoFrame_);

    // Both are currentIndexChanged connections and so also fire on changes made by code;
    // SelectInfoCode and ShowInfoCode block them and call the handlers directly.
    connect(infoNumber_, &QComboBox::currentIndexChanged, this, &FiveToneDialog::InfoNumberChosen);
    connect(infoFunction_, &QComboBox::currentIndexChanged, this,
            &FiveToneDialog::InfoFunctionChanged);
    return box;
}

void FiveToneDialog::FillLists() {
    for (QComboBox* box : {ownIdStandard_, pttBegin_.Standard, pttEnd_.Standard})
        FillStandards(box);
    for (QComboBox* box : {ownIdPeriod_, pttBegin_.Period, pttEnd_.Period}) FillPeriods(box);
    for (int key : {60057, 60058, 60059}) decodeResponse_->addItem(Option(key));
    for (QComboBox* box : {setting60081_, setting60308_, firstDigitDelay_}) {
        // Each of these lists holds 255 items, from 10 to 2550 in steps of 10.
        for (int ms = 10; ms <= 2550; ms += 10) box->addItem(QString::number(ms));
    }
    // 256 items, starting from 0.
    for (int ms = 0; ms <= 2550; ms += 10) pauseTime_->addItem(QString::number(ms));
    for (int tenths = 0; tenths <= 250; ++tenths) {
        // 251 items, from 0.0 to 25.0.
        setting60307_->addItem(QString::fromStdString(FormatNumber(tenths / 10.0, "#0.0")));
    }
    setting60309_->addItem(Utf8(app_.Text(1755)));
    // Text 1755 comes first, then the 71 numbers 5 to 75.
    for (int n = 5; n <= 75; ++n) setting60309_->addItem(QString::number(n));
    pauseCode_->addItem(Utf8(app_.Text(1755)));
    for (const char* digit : {"B", "C", "D", "F"}) pauseCode_->addItem(QLatin1String(digit));
}

void FiveToneDialog::ShowToneTable(int standard) {
    const ToneTableLabels labels{app_.Texts.OptionText(60085), app_.Texts.OptionText(60086),
                                 app_.Texts.OptionText(60087), app_.Texts.OptionText(60088)};
    // An index outside the standards, such as -1 from an empty combo, gives an empty name.
    const std::string_view name = standard >= 0 && standard < FiveToneStandardCount
                                      ? FiveToneStandardNames()[static_cast<std::size_t>(standard)]
                                      : std::string_view();
    // The box shows lines; the stored text ends its lines with CR LF.
    toneTable_->setPlainText(
        Utf8(ToneTableText(name, labels)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FiveToneDialog::StandardChosen(QComboBox& period, int standard) {
    // The period follows the chosen standard's default, and the tone table follows the standard.
    period.setCurrentIndex(PeriodIndex(StandardTonePeriod(standard)));
    ShowToneTable(standard);
}

void FiveToneDialog::ShowFiveToneData() {
    FiveToneRecord& r = work_.FiveTone;
    ownId_->setText(QString::fromLatin1(r.OwnId.Trimmed().c_str()));
    ownIdStandard_->setCurrentIndex(IndexOrFirst(r.OwnIdStandard, FiveToneStandardCount));
    decodeResponse_->setCurrentIndex(IndexOrFirst(r.DecodeResponse, 3));
    // The record itself is corrected, so a period outside the range is also saved in its effective
    // form.
    r.OwnIdTonePeriod = static_cast<std::uint8_t>(EffectiveTonePeriod(r.OwnIdTonePeriod));
    ownIdPeriod_->setCurrentIndex(PeriodIndex(r.OwnIdTonePeriod));
    setting60081_->setCurrentIndex(ChoiceIndexOf(GeneralChoice::TenMsFrom10, r.Setting60081));
    setting60307_->setCurrentIndex(ChoiceIndexOf(GeneralChoice::Tenths, r.Setting60307));
    setting60308_->setCurrentIndex(ChoiceIndexOf(GeneralChoice::TenMsFrom10, r.Setting60308));
    // Values 0 to 4 are not in the 5 to 75 list, so they become 0, the first item.
    if (r.Setting60309 <= 4) r.Setting60309 = 0;
    setting60309_->setCurrentIndex(ChoiceIndexOf(GeneralChoice::CodeInterval, r.Setting60309));
    firstDigitDelay_->setCurrentIndex(ChoiceIndexOf(GeneralChoice::TenMsFrom10, r.FirstDigitDelay));
    pauseTime_->setCurrentIndex(ChoiceIndexOf(GeneralChoice::TenMsFrom0, r.PauseTime));
    pauseCode_->setCurrentIndex(ChoiceIndexOf(GeneralChoice::PauseCode, r.PauseCode));
    // Set here as well, since setCurrentIndex raises no signal when the index does not change.
    pauseTime_->setEnabled(pauseCode_->currentIndex() > 0);
    sidetone_->setChecked(r.Sidetone == 1);

    // When this runs again after an own-ID change, InfoNumberChosen first saves the info code on
    // screen, so its edits survive the reload.
    SelectInfoCode(0);
    grid_->GridRows();
    ShowPttCode(pttBegin_, r.PttIdBeginCode);
    ShowPttCode(pttEnd_, r.PttIdEndCode);
    // The table shows the PTT-ID end frame's standard.
    ShowToneTable(pttEnd_.Standard->currentIndex());
}

void FiveToneDialog::ShowPttCode(PttFrame& frame, FiveToneCodeEntry& entry) {
    // Qualified with zr:: so the free function is called and not this member of the same name.
    frame.Code->setText(QString::fromLatin1(zr::ShowPttCode(entry).c_str()));
    frame.Standard->setCurrentIndex(IndexOrFirst(entry.Standard, FiveToneStandardCount));
    frame.Period->setCurrentIndex(PeriodIndex(entry.TonePeriod));
}

// Codes are normalised against the own ID as typed.
void FiveToneDialog::SaveFiveToneData() { SaveFiveToneData(OwnIdText()); }

void FiveToneDialog::SaveFiveToneData(const std::string& normaliseWith) {
    FiveToneRecord& r = work_.FiveTone;
    const std::string ownId = OwnIdText();
    r.OwnId.Assign(ownId);
    // The length follows the own-ID text as typed.
    r.OwnIdLength = static_cast<std::uint8_t>(ownId.size());
    r.OwnIdStandard = static_cast<std::uint8_t>(ownIdStandard_->currentIndex());
    r.DecodeResponse = static_cast<std::uint8_t>(decodeResponse_->currentIndex());
    r.OwnIdTonePeriod = static_cast<std::uint8_t>(ChosenPeriod(*ownIdPeriod_));
    auto stored = [](GeneralChoice choice, const QComboBox* box) {
        return StoredValueOf(choice, box->currentIndex());
    };
    r.Setting60081 = static_cast<std::uint8_t>(stored(GeneralChoice::TenMsFrom10, setting60081_));
    r.Setting60307 = static_cast<std::uint8_t>(stored(GeneralChoice::Tenths, setting60307_));
    r.Setting60308 = static_cast<std::uint8_t>(stored(GeneralChoice::TenMsFrom10, setting60308_));
    r.Setting60309 = static_cast<std::uint8_t>(stored(GeneralChoice::CodeInterval, setting60309_));
    r.FirstDigitDelay =
        static_cast<std::int16_t>(stored(GeneralChoice::TenMsFrom10, firstDigitDelay_));
    r.PauseTime = static_cast<std::int16_t>(stored(GeneralChoice::TenMsFrom0, pauseTime_));
    r.PauseCode = static_cast<std::int16_t>(stored(GeneralChoice::PauseCode, pauseCode_));
    r.Sidetone = sidetone_->isChecked() ? 1 : 0;

    SavePttCode(pttBegin_, r.PttIdBeginCode, normaliseWith);
    SavePttCode(pttEnd_, r.PttIdEndCode, normaliseWith);
    SaveListCodes(r, normaliseWith);
}

void FiveToneDialog::SavePttCode(PttFrame& frame, FiveToneCodeEntry& entry,
                                 const std::string& ownId) {
    const std::string code = NormaliseCode(Latin1(frame.Code->text()), ownId);
    entry.Code.Assign(code);
    // The stored length never exceeds the code field's size.
    entry.Length = static_cast<std::uint8_t>(std::min(code.size(), entry.Code.Size));
    entry.Standard = static_cast<std::uint8_t>(frame.Standard->currentIndex());
    entry.TonePeriod = static_cast<std::uint8_t>(ChosenPeriod(*frame.Period));
}

void FiveToneDialog::OwnIdLeft() {
    const std::string ownId = OwnIdText();
    // Only a short ID is refused here; CommandOK_Click requires exactly 5 digits.
    if (ownId.size() < OwnIdDigits) {
        app_.Ask.Show(app_.Texts.MsgText("900C"), PromptIcon::Warning, ProgramTitle);
        // Deferred one event-loop turn, because the focus is still on its way to another widget
        // when this runs.
        QTimer::singleShot(0, ownId_, [this] { ownId_->setFocus(); });
        return;
    }
    previousOwnId_ = work_.FiveTone.OwnId.Trimmed();
    // Stored before the grid commits.
    work_.FiveTone.OwnId.Assign(ownId);
    // An open grid edit is committed before the whole record is saved and renewed.
    grid_->CloseEditor();
    // Codes are brought to their stored form against the own ID they still carry, so that an
    // ANI code keeps its separator; the new own ID then replaces the old one in them.
    SaveFiveToneData(previousOwnId_.size() == OwnIdDigits ? previousOwnId_ : ownId);
    UpdateOwnIdCodes(work_.FiveTone, previousOwnId_, ownId);
    ShowFiveToneData();
}

void FiveToneDialog::PttCodeLeft(PttFrame& frame) {
    const std::string code = NormaliseCode(Latin1(frame.Code->text()), OwnIdText());
    frame.Code->setText(QString::fromLatin1(code.c_str()));
}

void FiveToneDialog::OpenSpecial(SpecialMode mode) {
    // An open grid edit is committed first, so the composer sees the row as it is on screen.
    if (mode == SpecialMode::ListCode) grid_->CloseEditor();
    // CurrentCodeRow gives 0 when no grid row is current.
    SpecialCallDialog dialog(app_, mode, work_.FiveTone, grid_->CurrentCodeRow(), OwnIdText(),
                             this);
    if (dialog.exec() != QDialog::Accepted) return;
    const SpecialCallResult& result = dialog.Result();
    if (mode == SpecialMode::ListCode) {
        // The message is letters and digits only, so the whole cell is one language text.
        grid_->SetSpecialTexts(dialog.ListIndex() + 1, Utf8(result.Kind), Utf8(result.CodeCell));
        return;
    }
    PttFrame& frame = mode == SpecialMode::PttIdBegin ? pttBegin_ : pttEnd_;
    // Only the box is set; the record gets the code on save.
    frame.Code->setText(QString::fromLatin1(result.Code.c_str()));
}

void FiveToneDialog::SelectInfoCode(int index) {
    {
        // Blocked so InfoNumberChosen is not run a second time through the signal; the direct call
        // below runs it even when the index does not change.
        const QSignalBlocker block(infoNumber_);
        infoNumber_->setCurrentIndex(index);
    }
    InfoNumberChosen(index);
}

void FiveToneDialog::InfoNumberChosen(int index) {
    if (index < 0) return;
    // The outgoing entry is saved from the widgets before they are refilled; 0 means none is shown
    // yet.
    if (curInfoCodeId_ > 0) SaveInfoCode(curInfoCodeId_);
    curInfoCodeId_ = index + 1;
    infoFrame_->setTitle(Utf8(app_.Text(3005)) + QString::number(curInfoCodeId_));
    ShowInfoCode();
}

void FiveToneDialog::ShowInfoCode() {
    if (curInfoCodeId_ < 1) return;
    const InfoCodeEntry& entry =
        work_.FiveTone.InfoCodes[static_cast<std::size_t>(curInfoCodeId_ - 1)];
    const int function = IndexOrFirst(entry.Function, infoFunction_->count());
    {
        // Blocked, then InfoFunctionChanged is called directly, so the response list is rebuilt
        // even when the function does not change, and before the response index is set.
        const QSignalBlocker block(infoFunction_);
        infoFunction_->setCurrentIndex(function);
    }
    InfoFunctionChanged(function);
    // A response the shortened list of function 1 lacks shows as its first item.
    infoResponse_->setCurrentIndex(IndexOrFirst(entry.Response, infoResponse_->count()));
    const std::size_t length = std::min<std::size_t>(entry.Length, entry.Code.Size);
    // Shows only the first Length bytes of the code, and never more than the field holds.
    infoCode_->setText(QString::fromLatin1(entry.Code.Raw().substr(0, length).c_str()));
    // Functions 0 and 6 have no name.
    const bool named = function != 0 && function != 6;
    infoName_->setText(named ? QString::fromLatin1(entry.Name.Trimmed().c_str()) : QString());
}

void FiveToneDialog::SaveInfoCode(int number) {
    // Numbers outside 1 to 8 are ignored.
    if (number < 1 || number > InfoCodeCount) return;
    InfoCodeEntry& entry = work_.FiveTone.InfoCodes[static_cast<std::size_t>(number - 1)];
    entry.Function = static_cast<std::uint8_t>(infoFunction_->currentIndex());
    entry.Response = static_cast<std::uint8_t>(infoResponse_->currentIndex());
    const std::string code = Latin1(infoCode_->text());
    entry.Code.Assign(code);
    entry.Length = static_cast<std::uint8_t>(std::min(code.size(), entry.Code.Size));
    // A disabled name box was cleared by InfoFunctionChanged, so an empty name is stored then.
    entry.Name.Assign(TrimFixedText(Latin1(infoName_->text())));
}

void FiveToneDialog::InfoFunctionChanged(int function) {
    const InfoFunctionRule rule = InfoFunctionRuleFor(function);
    // The previous response is kept when it is still within the new list.
    const int kept = infoResponse_->currentIndex();
    infoResponse_->clear();
    const int keys[] = {60057, 60058, 60059};
    // A rule offers at most the three responses in keys.
    for (int i = 0; i < rule.ResponseItems; ++i) infoResponse_->addItem(Option(keys[i]));
    infoResponse_->setCurrentIndex(rule.ForcedResponse ? *rule.ForcedResponse
                                                       : IndexOrFirst(kept, rule.ResponseItems));
    infoResponse_->setEnabled(rule.ResponseEnabled);
    infoName_->setEnabled(rule.NameEnabled);
    // Clearing means a function without a name saves an empty name.
    if (!rule.NameEnabled) infoName_->clear();
}

bool FiveToneDialog::IsInfoKillStunWakenOK() {
    const InfoCheck check = CheckInfoKillStunWaken(work_.FiveTone.InfoCodes);
    if (check.KillOrStunWithoutWaken) {
        // Both warnings can appear for the same check.
        app_.Ask.Show(app_.Texts.OptionText(60300), PromptIcon::Warning, ProgramTitle);
    }
    if (check.ClashingCode)
        app_.Ask.Show(app_.Texts.OptionText(60301), PromptIcon::Warning, ProgramTitle);
    return check.Ok();
}

void FiveToneDialog::CommandOK_Click() {
    // Only exactly 5 digits pass.
    if (OwnIdText().size() != OwnIdDigits) {
        app_.Ask.Show(app_.Texts.MsgText("900C"), PromptIcon::Warning, ProgramTitle);
        ownId_->setFocus();
        return;
    }
    // An own ID typed and confirmed without leaving its field still renews the codes.
    if (OwnIdText() != work_.FiveTone.OwnId.Trimmed()) OwnIdLeft();
    grid_->CloseEditor();
    // Saving comes after the grid commit, so the grid's last edit is in work_ first.
    SaveFiveToneData();
    if (curInfoCodeId_ > 0) SaveInfoCode(curInfoCodeId_);
    // A failed check leaves the dialog open, with the edits already saved into work_.
    if (!IsInfoKillStunWakenOK()) return;
    app_.Ws.Working.Data.Settings = work_;
    // Runs after the copy, on the working data that was just updated.
    RepairSignalRefs(app_.Ws.Working, SignalDialog::FiveTone);
    accept();
}

bool FiveToneDialog::LeavingForButton() const {
    const QWidget* next = QApplication::focusWidget();
    // During a focus-out, QApplication::focusWidget() is already the widget taking the focus.
    return next == ok_ || next == cancel_;
}

bool FiveToneDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter or Return in any filtered field moves the focus on and is consumed, so it
            // never presses a default button.
            focusNextChild();
            return true;
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        // Deferred one event-loop turn, so the selection is made after the focus change has
        // finished.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        // A message box or a popup taking the focus, or OK and Cancel (which check or drop
        // everything themselves), do not count as leaving the own-ID field.
        if (edit == ownId_ && event->type() == QEvent::FocusOut && isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !LeavingForButton()) {
                OwnIdLeft();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zr
