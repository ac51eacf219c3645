/*
 * Runs one write series: StartSeries checks the count and the enabled ID numberings and passes a
 * SeriesSetup to SeriesDriver. The driver reports back through the SeriesListener overrides, which
 * fill one table row per radio number and the status line. SeriesEnded re-enables the inputs,
 * passes the possibly changed password on and offers to save the rows. stopped_ and closing_ are
 * shared between the stop paths and SeriesEnded and decide what the end shows. While a series
 * runs, ShowRunning keeps every input and the Start and Close buttons disabled.
 */
#include "app/ui/fleet/SeriesWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/core/fleet/SeriesTexts.h"
#include "app/link/SessionTexts.h"
#include "app/ui/parts/FileErrorText.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/radio/PasswordDialog.h"
#include "common/serial/SerialPort.h"

namespace zr {
namespace {

// The order sets the table column indices and must match the header labels set in the constructor;
// ColumnCount (6) sizes the table and the item loop in RowOf.
enum Column { ColNumber, ColSerial, ColDtmf, ColFiveTone, ColResult, ColTime, ColumnCount };

constexpr int MaxRadios = 999;

// The box may hold up to `digits` characters, and only those accepted as DigitCharacter.
TextBoxRule DigitsRule(int digits) { return {static_cast<std::size_t>(digits), DigitCharacter}; }

// The box is a Qt child of `parent`, which deletes it; the guard rule is installed before the box
// is returned.
QLineEdit* DigitsBox(QWidget* parent, const char* name, int digits, const QString& text,
                     TextBoxGuard& guard) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    guard.Install(box, DigitsRule(digits));
    return box;
}

QLabel* KeyedLabel(QWidget* parent, int key) {
    auto* label = new QLabel(parent);
    SetLangKey(label, key);
    return label;
}

}  // namespace

// serial_ and timer_ are Qt children deleted with the dialog. The header declares them before
// driver_, so both exist when the driver is built from them. The cast names the private listener
// base as the object to call back.
SeriesWindow::SeriesWindow(AppContext& app, std::string port, bool verify,
                           std::string enteredPassword, QWidget* parent)
    : QDialog(parent),
      app_(app),
      port_(std::move(port)),
      entered_(std::move(enteredPassword)),
      serial_(new SerialPort(this)),
      timer_(new QtReplyTimer(this)),
      driver_(
          std::make_unique<SeriesDriver>(*serial_, *timer_, static_cast<SeriesListener&>(*this))) {
    setObjectName(QStringLiteral("FrmSeries"));
    SetLangKey(this, seriestext::WindowCaption);

    // Three digits caps the typed count at 999; the default plan is 10 radios.
    countBox_ = DigitsBox(this, "txtCount", 3, QStringLiteral("10"), guard_);
    dtmfOn_ = new QCheckBox(this);
    dtmfOn_->setObjectName(QStringLiteral("chkDtmf"));
    SetLangKey(dtmfOn_, seriestext::NumberDtmf);
    dtmfFrom_ = DigitsBox(this, "txtDtmfFrom", DtmfSeriesIdDigits, QStringLiteral("101"), guard_);
    dtmfStep_ = DigitsBox(this, "txtDtmfStep", DtmfSeriesIdDigits, QStringLiteral("1"), guard_);
    fiveToneOn_ = new QCheckBox(this);
    fiveToneOn_->setObjectName(QStringLiteral("chkFiveTone"));
    SetLangKey(fiveToneOn_, seriestext::NumberFiveTone);
    fiveToneFrom_ =
        DigitsBox(this, "txtFiveToneFrom", FiveToneSeriesIdDigits, QStringLiteral("12001"), guard_);
    fiveToneStep_ =
        DigitsBox(this, "txtFiveToneStep", FiveToneSeriesIdDigits, QStringLiteral("1"), guard_);
    verify_ = new QCheckBox(this);
    verify_->setObjectName(QStringLiteral("chkVerify"));
    SetLangKey(verify_, seriestext::VerifyEach);
    verify_->setChecked(verify);

    auto* plan = new QGridLayout;
    plan->addWidget(KeyedLabel(this, seriestext::RadioCount), 0, 0, 1, 2);
    plan->addWidget(countBox_, 0, 2);
    // Each numbering fills one grid line: checkbox, "From" label, start box, "Step" label, step
    // box in columns 0 to 4. Row 0 holds the count, so the loop starts at 1 and leaves `line` at 3
    // for the verify checkbox.
    const std::pair<QCheckBox*, std::pair<QLineEdit*, QLineEdit*>> ids[] = {
        {dtmfOn_, {dtmfFrom_, dtmfStep_}}, {fiveToneOn_, {fiveToneFrom_, fiveToneStep_}}};
    int line = 1;
    for (const auto& [on, boxes] : ids) {
        plan->addWidget(on, line, 0);
        plan->addWidget(KeyedLabel(this, seriestext::From), line, 1, Qt::AlignRight);
        plan->addWidget(boxes.first, line, 2);
        plan->addWidget(KeyedLabel(this, seriestext::Step), line, 3, Qt::AlignRight);
        plan->addWidget(boxes.second, line, 4);
        ++line;
    }
    plan->addWidget(verify_, line, 0, 1, 2);

    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("grdRadios"));
    // The table is read-only; only RowOf and RadioDone write its cells.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(ColResult, QHeaderView::Stretch);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    // Start and Stop use ActionRole so clicking them does not close the dialog. Close uses
    // RejectRole and reaches the reject override, which stops a running series first.
    start_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    start_->setObjectName(QStringLiteral("cmdStart"));
    SetLangKey(start_, seriestext::Start);
    start_->setDefault(true);
    stop_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    stop_->setObjectName(QStringLiteral("cmdStop"));
    SetLangKey(stop_, seriestext::Stop);
    close_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    close_->setObjectName(QStringLiteral("CommandClose"));
    connect(start_, &QPushButton::clicked, this, &SeriesWindow::StartSeries);
    connect(stop_, &QPushButton::clicked, this, &SeriesWindow::StopSeries);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(plan);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    layout->addWidget(buttons);

    ApplyFormTexts(this, app_.Texts);
    SetCloseHelpTexts(this, app_.Texts);
    // The labels are set after ApplyFormTexts, in the same order as the Column enum.
    table_->setHorizontalHeaderLabels(
        {Text(seriestext::ColumnNumber), Text(seriestext::ColumnSerial),
         Text(seriestext::ColumnDtmf), Text(seriestext::ColumnFiveTone),
         Text(seriestext::ColumnResult), Text(seriestext::ColumnTime)});
    // Starts idle: inputs enabled, Stop disabled.
    ShowRunning(false);
    resize(760, 480);
}

// driver_, a member, is destroyed right after this body and before QDialog deletes serial_ and
// timer_, so the driver never outlives the port and timer it references. closing_ is set before
// Stop so that a SeriesEnded call from here returns without touching widgets.
SeriesWindow::~SeriesWindow() {
    // Nothing is asked of a user who is closing the program.
    closing_ = true;
    driver_->Stop();
}

QString SeriesWindow::Text(int key) const { return Utf8(app_.Text(key)); }

// Close is disabled too, but closing the window or Escape still works through closeEvent and
// reject.
void SeriesWindow::ShowRunning(bool running) {
    for (QWidget* input :
         std::initializer_list<QWidget*>{countBox_, dtmfOn_, dtmfFrom_, dtmfStep_, fiveToneOn_,
                                         fiveToneFrom_, fiveToneStep_, verify_, start_, close_}) {
        input->setEnabled(!running);
    }
    stop_->setEnabled(running);
}

// ParseIdStart gives no value for text it cannot read; a count that is missing or below 1, such as
// "0", stops here with focus on the count box.
void SeriesWindow::StartSeries() {
    const auto number = [](QLineEdit* box, int digits) {
        return ParseIdStart(box->text().toStdString(), digits);
    };
    const auto count = number(countBox_, 3);
    if (!count || *count < 1) {
        app_.Ask.Show(app_.Text(seriestext::NoCount), PromptIcon::Warning);
        countBox_->setFocus();
        return;
    }
    SeriesSetup setup;
    setup.Port = port_;
    setup.File = app_.Ws.Working;
    setup.Band = app_.Ws.Band.Index;
    setup.Count = static_cast<int>(*count);
    setup.Verify = verify_->isChecked();
    setup.EnteredPassword = entered_;
    struct Plan {
        QCheckBox* On;
        QLineEdit* From;
        QLineEdit* Step;
        int Digits;
        int Name;
        IdNumbering* Into;
    };
    // Numberings that are switched off leave setup.Dtmf and setup.FiveTone as default-built. An
    // enabled one needs a start; a missing step becomes 0. When CheckNumbering reports any
    // problem, focus goes to the step box if the step is below 1, else to the start box.
    const Plan plans[] = {
        {dtmfOn_, dtmfFrom_, dtmfStep_, DtmfSeriesIdDigits, seriestext::DtmfName, &setup.Dtmf},
        {fiveToneOn_, fiveToneFrom_, fiveToneStep_, FiveToneSeriesIdDigits,
         seriestext::FiveToneName, &setup.FiveTone}};
    for (const auto& plan : plans) {
        if (!plan.On->isChecked()) continue;
        const auto from = number(plan.From, plan.Digits);
        const auto step = number(plan.Step, plan.Digits);
        if (!from) {
            app_.Ask.Show(Text(seriestext::NoStart).arg(Text(plan.Name)).toStdString(),
                          PromptIcon::Warning);
            plan.From->setFocus();
            return;
        }
        *plan.Into = {true, *from, step.value_or(0), plan.Digits};
        if (CheckNumbering(*plan.Into, setup.Count) != NumberingProblem::None) {
            app_.Ask.Show(Text(seriestext::RunsPastLargest)
                              .arg(Text(plan.Name))
                              .arg(plan.Into->Largest())
                              .toStdString(),
                          PromptIcon::Warning);
            (step.value_or(0) < 1 ? plan.Step : plan.From)->setFocus();
            return;
        }
    }
    // Inputs are locked before Start, so callbacks made during Start see the running state. If
    // Start is refused they are unlocked again, and only an encoding refusal gets a message here.
    // `setup` is moved away and is not used after this.
    table_->setRowCount(0);
    stopped_ = false;
    count_ = setup.Count;
    ShowRunning(true);
    const auto start = driver_->Start(std::move(setup));
    if (start.Refusal == SeriesRefusal::Encoding) {
        app_.Ask.Show(start.EncodeFailure, PromptIcon::Critical);
    }
    if (!start.Ok()) ShowRunning(false);
}

// stopped_ is set before Stop so that the end status reads Stopped, not Finished.
void SeriesWindow::StopSeries() {
    stopped_ = true;
    driver_->Stop();
}

// closing_ stays false on this path, so SeriesEnded still updates the window and may offer the
// log.
void SeriesWindow::closeEvent(QCloseEvent* event) {
    if (driver_->Running()) StopSeries();
    QDialog::closeEvent(event);
}

void SeriesWindow::reject() {
    if (driver_->Running()) StopSeries();
    QDialog::reject();
}

// Linear search by the number text. A new row is appended with an empty item in every column, so
// later item() calls on it never return null. Example: with rows for radios 1 and 2, RowOf(3)
// appends row index 2.
int SeriesWindow::RowOf(int number) {
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, ColNumber)->text().toInt() == number) return row;
    }
    const int row = table_->rowCount();
    table_->insertRow(row);
    for (int column = 0; column < ColumnCount; ++column) {
        table_->setItem(row, column, new QTableWidgetItem());
    }
    table_->item(row, ColNumber)->setText(QString::number(number));
    return row;
}

// Failed is the only result that falls through to the fault switch; any fault not listed,
// including none, reads as no answer.
QString SeriesWindow::ResultText(const SeriesRow& row) const {
    switch (row.Result) {
        case RadioResult::Written:
            return Text(row.Verified ? seriestext::ResultVerified : seriestext::ResultWritten);
        case RadioResult::AlreadyWritten:
            return Text(seriestext::ResultAlreadyWritten);
        case RadioResult::Stopped:
            return Text(seriestext::ResultStopped);
        case RadioResult::Failed:
            break;
    }
    switch (row.Fault) {
        case SeriesFault::WrongModel:
            return Text(seriestext::FaultWrongModel);
        case SeriesFault::WrongVersion:
            return Text(seriestext::FaultWrongVersion);
        case SeriesFault::WrongBand:
            return Text(seriestext::FaultWrongBand);
        case SeriesFault::PasswordRefused:
            return Text(seriestext::FaultPassword);
        case SeriesFault::VerifyMismatch:
            return Text(seriestext::FaultVerify);
        default:
            return Text(seriestext::FaultNoAnswer);
    }
}

// The row is made when the radio starts, so it is visible before any result arrives.
void SeriesWindow::RadioStarted(int number) {
    table_->scrollToItem(table_->item(RowOf(number), ColNumber));
    status_->setText(Text(seriestext::ReadingRadio).arg(number));
}

void SeriesWindow::RadioProgress(int number, SeriesPhase phase, int percent) {
    const int key =
        phase == SeriesPhase::Verifying ? seriestext::VerifyingRadio : seriestext::WritingRadio;
    status_->setText(Text(key).arg(number).arg(percent));
}

// The attempt and retry counts are not shown; only the radio number is.
void SeriesWindow::RadioRetried(int number, int, int) {
    status_->setText(Text(seriestext::Retrying).arg(number));
}

void SeriesWindow::RadioDone(const SeriesRow& row) {
    const int at = RowOf(row.Number);
    const int language = app_.LanguageIndex();
    table_->item(at, ColSerial)->setText(RecordTextToQString(row.SerialNumber, language));
    // IDs are shown only for Written or Stopped; AlreadyWritten and Failed rows keep those cells
    // empty.
    const bool gotIds = row.Result == RadioResult::Written || row.Result == RadioResult::Stopped;
    table_->item(at, ColDtmf)->setText(gotIds ? Utf8(row.DtmfId) : QString());
    table_->item(at, ColFiveTone)->setText(gotIds ? Utf8(row.FiveToneId) : QString());
    table_->item(at, ColResult)->setText(ResultText(row));
    table_->item(at, ColTime)->setText(Utf8(SeriesTimeText(row.Time)));
    if (row.Result == RadioResult::AlreadyWritten) {
        // What the user is to do is on screen while the message waits for OK.
        Waiting(row.Number + 1);
        app_.Ask.Show(Text(seriestext::AlreadyWrittenMessage)
                          .arg(row.Number)
                          .arg(RecordTextToQString(row.SerialNumber, language))
                          .toStdString(),
                      PromptIcon::Warning);
    }
}

void SeriesWindow::Waiting(int nextNumber) {
    status_->setText(Text(seriestext::WaitingRadio).arg(nextNumber));
}

// The driver's password replaces entered_, so a later Start here and, through PasswordChanged when
// it is set, the owner both use the password given during the series. The status shows written
// radios against the planned count, for example 3 of 10 after a stop.
void SeriesWindow::SeriesEnded() {
    if (closing_) return;
    ShowRunning(false);
    entered_ = driver_->EnteredPassword();
    if (PasswordChanged) PasswordChanged(entered_);
    const int key = stopped_ ? seriestext::Stopped : seriestext::Finished;
    status_->setText(Text(key).arg(driver_->WrittenCount()).arg(count_));
    if (!driver_->Rows().empty()) OfferLog();
}

// Nothing happens unless the user answers Yes and picks a file; cancelling the file dialog returns
// silently.
void SeriesWindow::OfferLog() {
    if (app_.Ask.Ask(app_.Text(seriestext::SaveLogQuestion), {}, PromptButtons::YesNo,
                     PromptIcon::Question) != PromptAnswer::Yes) {
        return;
    }
    FileDialogRequest request;
    request.Title = app_.Text(seriestext::SaveLogTitle);
    request.Filter = app_.Text(seriestext::LogFilter);
    request.SuggestedName = "fleet.csv";
    const auto path = app_.Ask.SaveFileName(request);
    if (!path) return;
    if (auto outcome = AppendSeriesLog(Utf8Path(*path), driver_->Rows()); !outcome.Ok()) {
        app_.Ask.Show(Text(seriestext::LogFailed)
                          .arg(Utf8(FileErrorMessage(app_, outcome.Fault, *path)))
                          .toStdString(),
                      PromptIcon::Critical);
    }
}

// The exec result is ignored; what the driver gets is dialog.Answer().
std::optional<std::string> SeriesWindow::AskPassword(const std::string& entered) {
    PasswordDialog dialog(app_, Text(linktext::PasswordCaption), Text(linktext::PasswordLabel),
                          entered, this);
    dialog.exec();
    return dialog.Answer();
}

// The reason goes on its own line, with no newline added when the base text is empty.
void SeriesWindow::PortFailed(const PortStatus& status) {
    auto text = app_.Text(linktext::PortFailure);
    const auto reason = PortFailureReason(status);
    if (!reason.empty()) text += (text.empty() ? "" : "\n") + reason;
    app_.Ask.Show(text, PromptIcon::Critical);
}

}  // namespace zr
