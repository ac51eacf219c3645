// The three transfers the user starts from the main window: read the whole radio into the
// working set, write the working set into the radio, and read the radio's embedded
// information. Each asks its questions, opens the port, runs the link session and, at its
// end, closes the port and tells the user how it went. A session runs in port and timer
// events after its start returns.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "app/core/base/Prompter.h"
#include "app/core/radio/EmbeddedArea.h"
#include "app/core/radio/RadioImage.h"
#include "app/core/radio/Workspace.h"
#include "app/link/ReadBackups.h"
#include "app/link/SessionHost.h"
#include "app/link/SessionTexts.h"
#include "common/serial/LinkDriver.h"

namespace zr {

inline constexpr const char* ReadResultPath = "new.dat";

// Channel numbers 1..200 that have a record in the working set.
ChannelsInUse ChannelsInDataSet(const RadioDataSet& set);

class LinkSessions : private LinkListener {
  public:
    LinkSessions(Workspace& ws, RadioImage& image, EmbeddedArea& embedded, Prompter& prompter,
                 SessionHost& host, SessionTexts texts, LinkPort& port, ReplyTimer& timer);

    // Each returns true when the link session started; false when it ended before (port,
    // a question answered Cancel, an encoder that failed, or another session still running).
    // `askFirst` false skips the questions before the start (the command-line tool).
    bool Read(const std::string& port, bool askFirst = true);
    bool Write(const std::string& port, bool askFirst = true);
    bool ReadEmbedded(const std::string& port);

    // A read for comparing: no question first, the progress and password windows as for a
    // read, the usual backup, and then the radio's data, decoded onto a new data set of its
    // band, go to `received` instead of the working set, whose data, saved copy and file
    // state stay as they are. A failure is reported as a failed read.
    using ReadReceiver = std::function<void(const RadioDataSet& radio)>;
    bool ReadForCompare(const std::string& port, ReadReceiver received);

    bool Running() const { return kind_ != SessionKind::Idle; }
    SessionKind Kind() const { return kind_; }

    // `EnteredPassword`: kept for the program run, never stored.
    const std::string& EnteredPassword() const { return entered_; }
    void SetEnteredPassword(std::string password) { entered_ = std::move(password); }

    // A write then reads back every block it wrote and fails on any difference.
    void SetVerifyAfterWrite(bool on) { verifyAfterWrite_ = on; }
    bool VerifyAfterWrite() const { return verifyAfterWrite_; }
    // The running or last session's blocks and phase, for a progress display.
    const LinkMachine& Machine() const { return machine_; }

    // Where successful reads are kept; none when null.
    void SetBackups(ReadBackups* backups) { backups_ = backups; }
    // The stem of the last backup written, empty when the last read kept none.
    const std::string& LastBackup() const { return lastBackup_; }
    // The data file of that backup, or empty.
    std::string LastBackupFile() const;
    // The image exactly as the last successful read received it; decoding corrects a few
    // bytes of the session image in place.
    const RadioImage& LastReadImage() const { return lastRead_; }
    std::function<std::time_t()> Clock = [] { return std::time(nullptr); };

    // Called once a started session has ended and its messages were shown.
    std::function<void(SessionKind kind, bool ok)> OnEnded;

  private:
    bool Prepare(SessionKind kind, const std::string& port);
    bool Confirm(BuiltIn question);
    void Abandon();
    void StartLink(LinkSetup setup);

    void PortFailed(const PortStatus& status) override;
    bool AskRetry() override;
    std::optional<std::string> AskPassword(const std::string& entered) override;
    void Progress(int percent) override;
    void VerifyStarted() override;
    void FrameSent() override;
    std::string WriteFailureText(const action::Finished& result) const;
    std::string FailureText(SessionKind kind, const action::Finished& result) const;
    void Finished(const action::Finished& result) override;
    void Succeeded(SessionKind kind);

    Workspace& ws_;
    RadioImage& image_;
    EmbeddedArea& embedded_;
    Prompter& prompter_;
    SessionHost& host_;
    SessionTexts texts_;
    LinkMachine machine_;
    LinkDriver driver_;

    SessionKind kind_ = SessionKind::Idle;
    bool progressShown_ = false;
    bool verifyAfterWrite_ = false;
    std::string entered_;
    ReadBackups* backups_ = nullptr;
    std::string lastBackup_;
    RadioImage lastRead_;

    void CompareReadSucceeded();
    ReadReceiver compareReceiver_;  // set while a read for comparing runs
};

}  // namespace zr
