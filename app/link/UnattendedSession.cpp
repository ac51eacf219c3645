#include "app/link/UnattendedSession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <ostream>

#include "app/core/base/Prompter.h"
#include "app/link/LinkSessions.h"
#include "app/startup/LanguageTexts.h"
#include "common/serial/SerialPort.h"

namespace zr {
namespace {

std::string FallbackText(int key) {
    switch (key) {
        case linktext::PortFailure:
            return "The serial port cannot be opened or written to.";
        case linktext::CommunicationError:
            return "The radio does not answer.";
        case linktext::ReadDone:
            return "Reading from the radio completed.";
        case linktext::WriteDone:
            return "Writing to the radio completed.";
        case linktext::ReadFailed:
            return "Reading from the radio failed.";
        case linktext::WriteFailed:
            return "Writing to the radio failed.";
        case linktext::EmbeddedFailed:
            return "Reading the radio information failed.";
        case linktext::PasswordCaption:
            return "Password";
        case linktext::PasswordLabel:
            return "Programming password";
        default:
            return {};
    }
}

class PrintingPrompter : public Prompter {
  public:
    explicit PrintingPrompter(std::ostream& out) : out_(out) {}
    PromptAnswer Ask(const std::string& text, const std::string&, PromptButtons buttons,
                     PromptIcon) override {
        if (!text.empty()) out_ << text << '\n';
        // Nobody is there to answer: go no further than the plain acknowledgement.
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return {}; }

  private:
    std::ostream& out_;
};

class WindowlessHost : public SessionHost {
  public:
    explicit WindowlessHost(std::ostream& out) : out_(out) {}
    void ShowProgress(const std::string&, const std::string&) override {}
    void SetProgressValue(int) override {}
    void CloseProgress() override {}
    std::optional<std::string> AskPassword(const std::string&, const std::string&,
                                           const std::string& entered) override {
        out_ << (entered.empty()
                     ? "The radio is protected by a programming password: give it with "
                       "--password."
                     : "The programming password given with --password is not the radio's.")
             << '\n';
        return std::nullopt;
    }
    void SaveData() override {}
    void ShowListByData() override {}
    void ShowEmbeddedInfo(const EmbeddedInfo&) override {}

  private:
    std::ostream& out_;
};

enum class Kind { Read, Write, Embedded };

UnattendedResult Run(Kind kind, Workspace& ws, RadioImage& image, EmbeddedArea& area,
                     const UnattendedOptions& options, std::ostream& messages) {
    PrintingPrompter prompter(messages);
    WindowlessHost host(messages);
    SerialPort port;
    QtReplyTimer timer;
    LinkSessions sessions(ws, image, area, prompter, host, UnattendedTexts(), port, timer);
    ReadBackups backups;
    if (options.KeepBackup) sessions.SetBackups(&backups);
    if (options.Password && !AcceptedText(ProgrammingPasswordRule(), *options.Password)) {
        // The password box would never have taken it, so the radio cannot hold it.
        messages << "The password is at most 4 printable ASCII characters.\n";
        return {};
    }
    if (options.Password) sessions.SetEnteredPassword(*options.Password);

    UnattendedResult result;
    QEventLoop loop;
    sessions.OnEnded = [&](SessionKind, bool ok) {
        result.Ok = ok;
        loop.quit();
    };
    bool started = kind == Kind::Read    ? sessions.Read(options.Port, false)
                   : kind == Kind::Write ? sessions.Write(options.Port, false)
                                         : sessions.ReadEmbedded(options.Port);
    if (!started) return result;
    if (sessions.Running()) loop.exec();
    result.Backup = sessions.LastBackup();
    if (result.Ok && kind == Kind::Read) image = sessions.LastReadImage();
    if (result.Ok && !result.Backup.empty()) {
        messages << "What was read is also kept in " << backups.Folder() << '/' << result.Backup
                 << ".{img,dat}\n";
    } else if (result.Ok && kind == Kind::Read && options.KeepBackup) {
        messages << "Warning: no backup of this read could be kept in " << backups.Folder() << '\n';
    }
    return result;
}

}  // namespace

SessionTexts UnattendedTexts() {
    ProgramSettings settings;
    settings.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    settings.LanguageIndex = EnglishLanguage;
    settings.LanguageFile = std::string(EnglishLanguageFile);
    SessionTexts texts;
    texts.Other = [settings](int key) {
        auto text = LanguageTexts(settings).LangText(key);
        return text.empty() ? FallbackText(key) : text;
    };
    texts.Msg = [settings](std::string_view key) { return LanguageTexts(settings).MsgText(key); };
    texts.LanguageIndex = [] { return EnglishLanguage; };
    return texts;
}

UnattendedResult RunUnattendedRead(Workspace& ws, RadioImage& image,
                                   const UnattendedOptions& options, std::ostream& messages) {
    EmbeddedArea area;
    return Run(Kind::Read, ws, image, area, options, messages);
}

UnattendedResult RunUnattendedWrite(Workspace& ws, const UnattendedOptions& options,
                                    std::ostream& messages) {
    RadioImage image;
    EmbeddedArea area;
    return Run(Kind::Write, ws, image, area, options, messages);
}

UnattendedResult RunUnattendedEmbedded(EmbeddedArea& area, const UnattendedOptions& options,
                                       std::ostream& messages) {
    Workspace ws;
    RadioImage image;
    return Run(Kind::Embedded, ws, image, area, options, messages);
}

}  // namespace zr
