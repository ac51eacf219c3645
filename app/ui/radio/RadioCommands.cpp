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

RadioCommands::RadioCommands(AppContext& app, MainWindow& window)
    : QObject(&window),
      app_(app),
      window_(window),
      port_(new SerialPort(this)),
      timer_(new QtReplyTimer(this)) {
    if (app_.KeepReadBackups) backups_ = std::make_unique<ReadBackups>();
}

RadioCommands::~RadioCommands() {
    if (progress_) delete progress_;
}

LinkSessions& RadioCommands::Sessions() {
    // The sessions hold the texts of one language; after a switch they are built again once
    // no session runs, keeping the password the user entered in this run.
    if (sessions_ && (sessions_->Running() || sessionsLanguage_ == app_.LanguageIndex())) {
        return *sessions_;
    }
    std::string entered = sessions_ ? sessions_->EnteredPassword() : std::string();
    SessionTexts texts;
    AppContext* app = &app_;
    texts.Other = [app](int key) { return app->Texts.LangText(key); };
    texts.Msg = [app](std::string_view key) { return app->Texts.MsgText(key); };
    texts.LanguageIndex = app_.Settings.LanguageIndex;
    SessionHost& host = *this;
    sessions_ = std::make_unique<LinkSessions>(app_.Ws, app_.Image, app_.Embedded, app_.Ask, host,
                                               texts, *port_, *timer_);
    sessions_->SetEnteredPassword(std::move(entered));
    sessions_->SetBackups(backups_.get());
    sessions_->OnEnded = [this](SessionKind kind, bool ok) {
        emit SessionEnded(static_cast<int>(kind), ok);
    };
    sessionsLanguage_ = app_.LanguageIndex();
    return *sessions_;
}

std::string RadioCommands::PortName() const {
    return "COM" + std::to_string(app_.Settings.PortNumber);
}

bool RadioCommands::Running() const { return sessions_ && sessions_->Running(); }

void RadioCommands::Read() { Sessions().Read(PortName()); }
void RadioCommands::Write() {
    LinkSessions& sessions = Sessions();
    sessions.SetVerifyAfterWrite(verifyAfterWrite_);
    sessions.Write(PortName());
}

std::string RadioCommands::LastBackupFile() const {
    return sessions_ ? sessions_->LastBackupFile() : std::string();
}
void RadioCommands::ReadRMGDataFromRadio() { Sessions().ReadEmbedded(PortName()); }

void RadioCommands::ShowProgress(const std::string& caption, const std::string& label) {
    if (progress_) delete progress_;
    progress_ = new ProgressWindow(Utf8(caption), Utf8(label), &window_);
    progress_->setAttribute(Qt::WA_DeleteOnClose);
    // Shown without a nested event loop: the session starts right after this returns.
    progress_->show();
}

void RadioCommands::SetProgressValue(int percent) {
    if (progress_) progress_->SetProgressValue(percent);
}

void RadioCommands::CloseProgress() {
    if (progress_) progress_->CloseProgress();
}

std::optional<std::string> RadioCommands::AskPassword(const std::string& caption,
                                                      const std::string& label,
                                                      const std::string& entered) {
    PasswordDialog dialog(app_, Utf8(caption), Utf8(label), entered, &window_);
    dialog.exec();
    return dialog.Answer();
}

void RadioCommands::SaveData() { window_.FileSave(); }

void RadioCommands::ShowListByData() { window_.ShowListByData(); }

void RadioCommands::ShowEmbeddedInfo(const EmbeddedInfo& info) {
    EmbeddedDialog dialog(app_, &window_);
    dialog.ShowByData(info);
    dialog.exec();
}

}  // namespace zr
