// The radio commands of the main window over the link sessions.
#include "app/ui/radio/RadioCommands.h"

#include "app/link/LinkSessions.h"
#include "app/ui/radio/EmbeddedDialog.h"
#include "app/ui/shell/FileCommands.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/radio/PasswordDialog.h"
#include "app/ui/radio/ProgressWindow.h"
#include "app/ui/parts/RecordText.h"
#include "common/serial/SerialPort.h"

namespace zr {

// The port and the timer are children of this object; the sessions get references to them.
RadioCommands::RadioCommands(AppContext& app, MainWindow& window)
    : QObject(&window),
      app_(app),
      window_(window),
      port_(new SerialPort(this)),
      timer_(new QtReplyTimer(this)) {
    // Backups exist only when the setting is on; otherwise SetBackups receives null.
    if (app_.KeepReadBackups) backups_ = std::make_unique<ReadBackups>();
    // Built once for the whole run, the only user of the port and the timer; its texts are
    // looked up when shown, so a language switch needs nothing rebuilt.
    SessionTexts texts;
    // The lambdas capture the context's address, not copies of its tables or settings.
    const AppContext* shared = &app_;
    texts.Other = [shared](int key) { return shared->Texts.LangText(key); };
    texts.Msg = [shared](std::string_view key) { return shared->Texts.MsgText(key); };
    texts.LanguageIndex = [shared] { return shared->Settings.LanguageIndex; };
    // This object is the sessions' host, so progress, password prompts, saving and list updates
    // from a session call back into the methods below.
    SessionHost& host = *this;
    sessions_ = std::make_unique<LinkSessions>(app_.Ws, app_.Image, app_.Embedded, app_.Ask, host,
                                               std::move(texts), *port_, *timer_);
    sessions_->SetBackups(backups_.get());
    // The session kind reaches the signal as an int.
    sessions_->OnEnded = [this](SessionKind kind, bool ok) {
        emit SessionEnded(static_cast<int>(kind), ok);
    };
}

RadioCommands::~RadioCommands() {
    if (progress_) delete progress_;
}

std::string RadioCommands::PortName() const {
    // For example, port number 3 gives "COM3".
    return "COM" + std::to_string(app_.Settings.PortNumber);
}

bool RadioCommands::Running() const { return sessions_->Running(); }

void RadioCommands::Read() { sessions_->Read(PortName()); }
void RadioCommands::Write() {
    // The verify setting is passed on right before each write, so a change between writes applies
    // to the next one.
    sessions_->SetVerifyAfterWrite(verifyAfterWrite_);
    sessions_->Write(PortName());
}

std::string RadioCommands::LastBackupFile() const { return sessions_->LastBackupFile(); }
void RadioCommands::ReadRMGDataFromRadio() { sessions_->ReadEmbedded(PortName()); }

void RadioCommands::CompareWithRadio() {
    // The callback runs once the compare read has the radio's data set.
    sessions_->ReadForCompare(PortName(), [this](const RadioDataSet& radio) {
        // The working set as a save would write it: identity texts and the working band.
        RadioDataSet file = app_.Ws.Working;
        file.Data.ModelText.Assign(DefaultModelText);
        file.Data.BandIndex = app_.Ws.Band.Index;
        // The differences come from the adjusted copy against the radio's set, with labels taken
        // from the app's text lookup.
        const auto differences = CompareDataSets(file, radio, {true}, app_.Texts.Lookup());
        // Any earlier compare window is replaced by the new one.
        if (compare_) delete compare_;
        compare_ = new CompareWindow(app_, differences, &window_);
        compare_->setAttribute(Qt::WA_DeleteOnClose);
        // Shown without exec, so the callback returns at once while the window blocks input to the
        // others.
        compare_->setWindowModality(Qt::ApplicationModal);
        compare_->show();
    });
}

void RadioCommands::WriteSeries() {
    // Does nothing while a session runs or while a series window is already open.
    if (sessions_->Running() || series_) return;
    series_ = new SeriesWindow(app_, PortName(), verifyAfterWrite_, sessions_->EnteredPassword(),
                               &window_);
    // A password entered in the series window is passed back so the sessions hold it as entered.
    series_->PasswordChanged = [this](const std::string& password) {
        sessions_->SetEnteredPassword(password);
    };
    series_->setAttribute(Qt::WA_DeleteOnClose);
    series_->setWindowModality(Qt::ApplicationModal);
    series_->show();
}

void RadioCommands::ShowProgress(const std::string& caption, const std::string& label) {
    // Any earlier progress window is replaced.
    if (progress_) delete progress_;
    progress_ = new ProgressWindow(Utf8(caption), Utf8(label), &window_);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without a nested event loop: the session starts right after this returns.
    progress_->show();
}

void RadioCommands::SetProgressValue(int percent) {
    // Updates and the close request are ignored when no progress window exists.
    if (progress_) progress_->SetProgressValue(percent);
}

void RadioCommands::CloseProgress() {
    if (progress_) progress_->CloseProgress();
}

std::optional<std::string> RadioCommands::AskPassword(const std::string& caption,
                                                      const std::string& label,
                                                      const std::string& entered) {
    // Unlike the progress window, the password prompt runs its own event loop and returns only
    // after the user answers.
    PasswordDialog dialog(app_, Utf8(caption), Utf8(label), entered, &window_);
    dialog.exec();
    return dialog.Answer();
}

void RadioCommands::SaveData() { window_.FileSave(); }

void RadioCommands::ShowListByData() { window_.ShowListByData(); }

void RadioCommands::ShowEmbeddedInfo(const EmbeddedInfo& info) {
    // Built fresh for each call, so its captions use the language current at that time; exec
    // blocks until Close.
    EmbeddedDialog dialog(app_, &window_);
    dialog.ShowByData(info);
    dialog.exec();
}

}  // namespace zr
