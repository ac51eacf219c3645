/*
 * Runs one read, write or embedded-information read of the radio without windows, and blocks until
 * that session has ended. Run builds a LinkSessions around a PrintingPrompter, which prints each
 * message and answers the questions itself, and a WindowlessHost, which turns progress into a
 * terminal line and answers the password request. Both share one ProgressLine and clear it before
 * they print. The session's OnEnded callback records the outcome and quits a local Qt event loop,
 * so the three public entry points return only after the transfer is over. Texts come from the
 * English language file, and FallbackText fills any key that file leaves empty.
 */
#include "app/link/UnattendedSession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <ostream>

#include "app/core/base/Prompter.h"
#include "app/link/LinkSessions.h"
#include "app/link/ProgressLine.h"
#include "app/startup/LanguageTexts.h"
#include "common/platform/UserFolders.h"
#include "common/serial/SerialPort.h"

namespace zr {
namespace {

// English wording for the session's message keys when the language file gives nothing; any other
// key, VerifyCaption included, gives an empty string.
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
        case linktext::PartlyWritten:
            return "The radio is now partly written. The data file is unchanged: write it to the "
                   "radio again.";
        case linktext::VerifyDiffers:
            return "Reading the radio back found blocks that differ from what was written "
                   "(addresses):";
        case linktext::LastReadBackup:
            return "The last read of this radio is kept in the backups folder as %1";
        case linktext::BackupsFolder:
            return "Earlier reads of radios are kept in the backups folder %1";
        case linktext::NoBackupYet:
            return "No read of a radio has been kept as a backup yet.";
        case linktext::PasswordNotTheRadios:
            return "The programming password entered is not the radio's.";
        case linktext::PasswordNotEntered:
            return "No programming password was entered, and the radio holds one.";
        default:
            return {};
    }
}

// Says how many more times a block may be tried: the count starts again for every other
// block (or phase), so a long transfer on a bad line is not cut short by faults spread over it.
class RetryBudget {
  public:
    explicit RetryBudget(int retries) : retries_(retries) {}
    // Starts a fresh count whenever the block address or the verifying flag differs from the last
    // call, so the same address read back during verification gets its own count. With 5 retries,
    // the first five calls for one block return true and the sixth returns false; with 0 retries
    // every call returns false.
    bool Take(int block, bool verifying) {
        if (block != block_ || verifying != verifying_) {
            block_ = block;
            verifying_ = verifying;
            used_ = 0;
        }
        if (used_ >= retries_) return false;
        ++used_;
        return true;
    }
    int Used() const { return used_; }
    int Retries() const { return retries_; }

  private:
    int retries_;
    int used_ = 0;
    int block_ = -1;
    bool verifying_ = false;
};

// Answers the session's questions in place of message boxes. It answers Retry only to a
// Retry/Cancel question, and only when Retry allows it; it answers Ok to an Ok-only message and
// Cancel to every other button set. No question that would start or change something is answered
// yes.
class PrintingPrompter : public Prompter {
  public:
    PrintingPrompter(std::ostream& out, ProgressLine& progress) : out_(out), progress_(progress) {}
    // Whether a communication error is answered Retry.
    std::function<bool()> Retry = [] { return false; };

    PromptAnswer Ask(const std::string& text, const std::string&, PromptButtons buttons,
                     PromptIcon) override {
        // Clears the progress line first so that the message is not printed onto it.
        progress_.Clear();
        if (!text.empty()) out_ << text << '\n';
        if (buttons == PromptButtons::RetryCancel && Retry()) return PromptAnswer::Retry;
        // Nobody is there to answer: go no further than the plain acknowledgement.
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
    // No file can be chosen without a dialog, so both file questions come back empty.
    std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return {}; }

  private:
    std::ostream& out_;
    ProgressLine& progress_;
};

// Stands in for the main window: the progress window becomes a line on ProgressOut, and the
// password dialog becomes a single optional typed prompt. The save, redisplay and
// information-viewer calls do nothing.
class WindowlessHost : public SessionHost {
  public:
    WindowlessHost(std::ostream& out, ProgressLine& progress,
                   const std::function<std::optional<std::string>()>& prompt, bool given)
        : out_(out), progress_(progress), prompt_(prompt), given_(given) {}
    // The session, once it exists, for the blocks and the phase.
    const LinkSessions* Sessions = nullptr;

    void ShowProgress(const std::string&, const std::string&) override {}
    void SetProgressValue(int percent) override {
        // Progress reported before Run sets Sessions is dropped, because the phase and the block
        // counts come from the session's machine.
        if (!Sessions) return;
        const auto& machine = Sessions->Machine();
        const bool writing = Sessions->Kind() == SessionKind::Write && !machine.Verifying();
        // Verifying takes precedence over the session kind, so the read-back of a verified write
        // is reported as Verifying, not Writing.
        const char* phase = machine.Verifying() ? "Verifying" : writing ? "Writing" : "Reading";
        // A verified write reads every block back after it: that time is still to come.
        const int later = writing && Sessions->VerifyAfterWrite() ? machine.BlocksTotal() : 0;
        // For a verified write of 40 blocks, 40 is passed as the work still to come once the
        // blocks written reach the total.
        progress_.Show(phase, percent, machine.BlocksDone(), machine.BlocksTotal(), later);
    }
    void CloseProgress() override { progress_.Clear(); }
    void EmbeddedReadProgress(int done, int total) override {
        // The embedded read gives no percent, so one is derived from the block counts. Dividing by
        // total + 1 avoids dividing by zero when total is 0 and keeps the figure under 100: block
        // 9 of 9 gives 900 / 10 = 90.
        progress_.Show("Reading", done * 100 / (total + 1), done, total);
    }
    std::optional<std::string> AskPassword(const std::string&, const std::string&,
                                           const std::string& entered) override {
        progress_.Clear();
        // One typed try, as in the password dialog; a password given beforehand is not
        // second-guessed. Why the session then fails, the session's own message says.
        if (!given_ && prompt_ && !prompted_) {
            prompted_ = true;
            // A prompt that returns nothing falls through to the empty answer. A later request in
            // the same run never prompts again, because prompted_ stays set.
            if (auto typed = prompt_()) return typed;
        }
        // The hint about --password is printed only when nothing was entered beforehand and no
        // prompt was made; after a typed try, the session's own message gives the reason.
        if (entered.empty() && !prompted_) {
            out_ << "The radio is protected by a programming password: give it with --password "
                    "or ZR5920_PASSWORD.\n";
        }
        return std::nullopt;
    }
    void SaveData() override {}
    void ShowListByData() override {}
    void ShowEmbeddedInfo(const EmbeddedInfo&) override {}

  private:
    std::ostream& out_;
    ProgressLine& progress_;
    // Refers to UnattendedOptions::PasswordPrompt rather than holding a copy; the options outlive
    // the host, which exists only inside Run.
    const std::function<std::optional<std::string>()>& prompt_;
    // True when a password was given beforehand; then the prompt is never used.
    bool given_;
    bool prompted_ = false;
};

enum class Kind { Read, Write, Embedded };

// The prompter, host, port, timer and budget are locals that the session and the lambdas refer to,
// so none of them may outlive this call. The result is read only after the event loop returns.
UnattendedResult Run(Kind kind, Workspace& ws, RadioImage& image, EmbeddedArea& area,
                     const UnattendedOptions& options, std::ostream& messages) {
    const auto begun = std::chrono::steady_clock::now();
    // The progress line gets the seconds elapsed since Run began, measured on the steady clock, so
    // changes to the system clock do not disturb it.
    ProgressLine progress(options.ProgressOut, [begun] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    });
    PrintingPrompter prompter(messages, progress);
    WindowlessHost host(messages, progress, options.PasswordPrompt, options.Password.has_value());
    SerialPort port;
    QtReplyTimer timer;
    LinkSessions sessions(ws, image, area, prompter, host, UnattendedTexts(), port, timer);
    // Set only after the session exists, because the session needs the host first; until then
    // SetProgressValue ignores progress.
    host.Sessions = &sessions;
    RetryBudget budget(options.Retries);
    // Each Retry answer is charged to the block the machine is at and to its phase. Once that
    // block's budget is spent, the prompter answers Cancel.
    prompter.Retry = [&] {
        const auto& machine = sessions.Machine();
        if (!budget.Take(machine.BlockAddress(), machine.Verifying())) return false;
        messages << "Trying again (" << budget.Used() << " of " << budget.Retries() << ")\n";
        return true;
    };
    ReadBackups backups;
    // Only a read keeps a backup; a write's failure message says where earlier ones are.
    if (options.KeepBackup && kind != Kind::Embedded) sessions.SetBackups(&backups);
    // Checked before the session is started, so a password the radio cannot hold ends the run with
    // Ok false.
    if (options.Password && !AcceptedText(ProgrammingPasswordRule(), *options.Password)) {
        // The password box would never have taken it, so the radio cannot hold it.
        messages << "The password is at most 4 printable ASCII characters.\n";
        return {};
    }
    if (options.Password) sessions.SetEnteredPassword(*options.Password);
    sessions.SetVerifyAfterWrite(options.Verify);

    UnattendedResult result;
    QEventLoop loop;
    // Called when the session ends, with its success; quitting the loop is what lets Run go on.
    sessions.OnEnded = [&](SessionKind, bool ok) {
        result.Ok = ok;
        loop.quit();
    };
    bool started = kind == Kind::Read    ? sessions.Read(options.Port, false)
                   : kind == Kind::Write ? sessions.Write(options.Port, false)
                                         : sessions.ReadEmbedded(options.Port);
    // When the start call returns false, Run returns the default result, with Ok false, without
    // entering the loop.
    if (!started) return result;
    // The loop is entered only while the session is still running. A session that has already
    // ended has already called quit, and exec would then wait for a quit that has already
    // happened.
    if (sessions.Running()) loop.exec();
    progress.Clear();  // the embedded read has no window to close that would clear it
    result.Backup = sessions.LastBackup();
    // Only a successful read copies the session's last read image into the caller's image.
    if (result.Ok && kind == Kind::Read) image = sessions.LastReadImage();
    // A non-empty backup stem means the read was also kept; the message names both files, stem.img
    // and stem.dat, in the backups folder.
    if (result.Ok && !result.Backup.empty()) {
        messages << "What was read is also kept in " << backups.Folder() << '/' << result.Backup
                 << ".{img,dat}\n";
    } else if (result.Ok && kind == Kind::Read && options.KeepBackup) {
        messages << "Warning: no backup of this read could be kept in " << backups.Folder() << '\n';
    }
    return result;
}

}  // namespace

// Each lookup builds a LanguageTexts from the copied settings, so the language file is consulted
// again for every text, and an empty result is replaced by FallbackText. The language is always
// English.
SessionTexts UnattendedTexts() {
    ProgramSettings settings;
    settings.ProgramFolder = ProgramFolder();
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

// The image and the area are locals that end with this call; only the workspace is the caller's.
UnattendedResult RunUnattendedWrite(Workspace& ws, const UnattendedOptions& options,
                                    std::ostream& messages) {
    RadioImage image;
    EmbeddedArea area;
    return Run(Kind::Write, ws, image, area, options, messages);
}

// Only the area is the caller's; the workspace and the image are discarded when the call returns.
UnattendedResult RunUnattendedEmbedded(EmbeddedArea& area, const UnattendedOptions& options,
                                       std::ostream& messages) {
    Workspace ws;
    RadioImage image;
    return Run(Kind::Embedded, ws, image, area, options, messages);
}

}  // namespace zr
