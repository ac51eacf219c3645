/*
 * Runs one radio session at a time (read, write or read of the embedded area) over the link driver
 * and tells the user how it ended. Read, Write and ReadEmbedded each pass through Prepare, which
 * refuses while a session runs and opens the port, then any confirmations, then StartLink. The
 * driver is built with this object, and the handlers Progress, FrameSent, VerifyStarted, AskRetry,
 * AskPassword and Finished turn its events into host and prompter calls. kind_, progressShown_,
 * entered_, lastRead_, lastBackup_ and compareReceiver_ carry state from the start of a session to
 * its end and into the next one.
 */
#include "app/link/LinkSessions.h"

#include <algorithm>
#include <cstdio>

#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {

// Only the first ChannelCount slots count, kept to 0..ChannelSlotCount; channel n sets bit n - 1,
// and numbers outside 1..LinkChannelCount are skipped. A duplicate number sets the same bit again.
ChannelsInUse ChannelsInDataSet(const RadioDataSet& set) {
    ChannelsInUse inUse;
    int used = std::clamp<int>(set.Data.ChannelCount, 0, ChannelSlotCount);
    for (int i = 0; i < used; ++i) {
        int n = set.Channels[static_cast<std::size_t>(i)].Number;
        if (n >= 1 && n <= LinkChannelCount) inUse.set(static_cast<std::size_t>(n - 1));
    }
    return inUse;
}

LinkSessions::LinkSessions(Workspace& ws, RadioImage& image, EmbeddedArea& embedded,
                           Prompter& prompter, SessionHost& host, SessionTexts texts,
                           LinkPort& port, ReplyTimer& timer)
    : ws_(ws),
      image_(image),
      embedded_(embedded),
      prompter_(prompter),
      host_(host),
      texts_(std::move(texts)),
      machine_(image.bytes, embedded.bytes),
      driver_(machine_, port, timer, *this) {}

bool LinkSessions::Prepare(SessionKind kind, const std::string& port) {
    // One session at a time: the embedded read has no modal window that would keep the user
    // from starting another, and a second one would take the port from under the first.
    if (Running()) return false;
    kind_ = kind;
    progressShown_ = false;
    compareReceiver_ = nullptr;
    // Closes any port left open before this session opens its own.
    driver_.ClosePort();
    auto status = driver_.OpenPort(port);
    if (!status.Ok()) {
        // The kind goes back to Idle on failure, as Abandon and Finished also leave it.
        kind_ = SessionKind::Idle;
        PortFailed(status);
        return false;
    }
    return true;
}

bool LinkSessions::Confirm(BuiltIn question) {
    // Only OK counts as consent; Cancel or any other answer returns false.
    auto answer =
        prompter_.Ask(texts_.BuiltIn(question), {}, PromptButtons::OkCancel, PromptIcon::Question);
    return answer == PromptAnswer::Ok;
}

// For a session that Prepare opened but that will not start.
void LinkSessions::Abandon() {
    driver_.ClosePort();
    kind_ = SessionKind::Idle;
}

void LinkSessions::StartLink(LinkSetup setup) {
    // The password typed in an earlier session, saved in Finished, overrides whatever the caller
    // put in setup.
    setup.EnteredPassword = entered_;
    driver_.Start(setup);
}

bool LinkSessions::Read(const std::string& port, bool askFirst) {
    if (Running()) return false;
    // The running check comes before this question, so no save prompt appears while a session is
    // busy; only Yes saves first.
    if (askFirst && IsModified(ws_)) {
        auto answer = prompter_.Ask(texts_.MsgText(linktext::SaveBeforeRead), {},
                                    PromptButtons::YesNoCancel, PromptIcon::Warning);
        if (answer == PromptAnswer::Yes) host_.SaveData();
    }
    if (!Prepare(SessionKind::Read, port)) return false;
    if (askFirst && !Confirm(BuiltIn::ReadConfirmation)) {
        Abandon();
        return false;
    }
    // The image is cleared so that it holds only what this read brings in.
    ClearImage(image_, nullptr);
    host_.ShowProgress(texts_.BuiltIn(BuiltIn::ProgressReadTitle),
                       texts_.BuiltIn(BuiltIn::ProgressLabel));
    progressShown_ = true;
    StartLink({SessionKind::Read, {}, {}, {}});
    return true;
}

bool LinkSessions::Write(const std::string& port, bool askFirst) {
    if (!Prepare(SessionKind::Write, port)) return false;
    if (askFirst && !Confirm(BuiltIn::WriteConfirmation)) {
        Abandon();
        return false;
    }
    ClearImage(image_, nullptr);
    // EncodeOk stays true only when encoding succeeds.
    ws_.EncodeOk = true;
    auto encoded = EncodeAll(ws_.Working, image_, nullptr);
    if (!encoded.Ok) {
        ws_.EncodeOk = false;
        prompter_.Show(encoded.FailureText, PromptIcon::Critical);
        // Nothing was sent; the port is not kept open for a session that will not come.
        Abandon();
        return false;
    }
    LinkSetup setup;
    setup.Kind = SessionKind::Write;
    setup.Identity.Band = ws_.Band.Index;
    // Channels the working data does not use go into the skip list for the write.
    setup.WriteSkipList = SkipListForUnusedChannels(ChannelsInDataSet(ws_.Working));
    setup.Verify = verifyAfterWrite_;
    host_.ShowProgress(texts_.BuiltIn(BuiltIn::ProgressWriteTitle),
                       texts_.BuiltIn(BuiltIn::ProgressLabel));
    progressShown_ = true;
    StartLink(setup);
    return true;
}

// No confirmation and no progress window; FrameSent reports this session's progress instead.
bool LinkSessions::ReadEmbedded(const std::string& port) {
    if (!Prepare(SessionKind::ReadEmbedded, port)) return false;
    StartLink({SessionKind::ReadEmbedded, {}, {}, {}});
    return true;
}

void LinkSessions::PortFailed(const PortStatus& status) {
    auto text = texts_.Text(linktext::PortFailure);
    auto reason = PortFailureReason(status);
    // The reason goes on a new line, and only when there is a failure text before it.
    if (!reason.empty()) text += (text.empty() ? "" : "\n") + reason;
    prompter_.Show(text, PromptIcon::Critical);
}

bool LinkSessions::AskRetry() {
    return prompter_.Ask(texts_.Text(linktext::CommunicationError), {}, PromptButtons::RetryCancel,
                         PromptIcon::Warning) == PromptAnswer::Retry;
}

std::optional<std::string> LinkSessions::AskPassword(const std::string& entered) {
    return host_.AskPassword(texts_.Text(linktext::PasswordCaption),
                             texts_.Text(linktext::PasswordLabel), entered);
}

void LinkSessions::Progress(int percent) {
    // Does nothing for sessions without a progress window, such as the embedded read.
    if (progressShown_) host_.SetProgressValue(percent);
}

void LinkSessions::FrameSent() {
    if (kind_ != SessionKind::ReadEmbedded) return;
    constexpr int blocks = static_cast<int>(EmbeddedArea::Size) / 16;
    // Counts 16-byte blocks from the start of the area: an address 0x20 past EmbeddedAreaAddress
    // is block 2, reported as 3 of blocks. Addresses outside the area report nothing.
    const int block = (machine_.BlockAddress() - EmbeddedAreaAddress) / 16;
    if (block < 0 || block >= blocks) return;
    host_.EmbeddedReadProgress(block + 1, blocks);
}

void LinkSessions::VerifyStarted() {
    // Reopens the progress window with the verify caption, but only for a session that showed one.
    if (progressShown_) {
        host_.ShowProgress(texts_.Text(linktext::VerifyCaption),
                           texts_.BuiltIn(BuiltIn::ProgressLabel));
    }
}

std::string LinkSessions::LastBackupFile() const {
    if (!backups_ || lastBackup_.empty()) return {};
    // Empty when no backup was kept in this run; otherwise the folder, "/", the name and ".dat".
    return backups_->Folder() + "/" + lastBackup_ + ".dat";
}

// Once a block went out the radio no longer holds what it held before, nor yet the data set:
// the user must know that, that the file is safe, and where to find what the radio held.
std::string LinkSessions::WriteFailureText(const action::Finished& result) const {
    auto text = texts_.Text(linktext::WriteFailed);
    // Without a block sent the radio is unchanged, so the plain failure text is enough.
    const bool blockSent = machine_.Verifying() || machine_.BlocksDone() > 0;
    if (!blockSent) return text;
    auto line = [&text](const std::string& more) {
        if (!more.empty()) text += (text.empty() ? "" : "\n") + more;
    };
    if (result.Reason == FinishReason::VerifyMismatch) {
        std::string addresses;
        for (int address : machine_.Mismatches()) {
            char hex[16];
            // Each address is written in four hex digits and separated by ", ": mismatches at 0x10
            // and 0x1A20 give "0010, 1A20".
            std::snprintf(hex, sizeof hex, "%s%04X", addresses.empty() ? "" : ", ", address);
            addresses += hex;
        }
        line(texts_.Text(linktext::VerifyDiffers) + " " + addresses);
    }
    line(texts_.Text(linktext::PartlyWritten));
    if (backups_) {
        // A folder is named only when there is something in it to write back.
        const auto last = LastBackupFile();
        // The folder counts only when no backup came from this run and the folder already holds
        // one.
        const bool earlier = last.empty() && backups_->HoldsBackup();
        auto named = texts_.Text(!last.empty() ? linktext::LastReadBackup
                                 : earlier     ? linktext::BackupsFolder
                                               : linktext::NoBackupYet);
        // "%1" is replaced by the backup file or the folder; a text without "%1" is used as it
        // stands.
        if (auto at = named.find("%1"); at != std::string::npos) {
            named.replace(at, 2, last.empty() ? backups_->Folder() : last);
        }
        line(named);
    }
    return text;
}

// Why a session with a password ended, under the failure text: the user must know whether
// to type it again or to find the right one.
std::string LinkSessions::FailureText(SessionKind kind, const action::Finished& result) const {
    std::string text = kind == SessionKind::Write  ? WriteFailureText(result)
                       : kind == SessionKind::Read ? texts_.Text(linktext::ReadFailed)
                                                   : texts_.Text(linktext::EmbeddedFailed);
    if (result.Reason == FinishReason::PasswordRefused) {
        const auto reason = texts_.Text(entered_.empty() ? linktext::PasswordNotEntered
                                                         : linktext::PasswordNotTheRadios);
        if (!reason.empty()) text += (text.empty() ? "" : "\n") + reason;
    }
    return text;
}

void LinkSessions::Finished(const action::Finished& result) {
    // The kind is copied before it is reset to Idle, because Succeeded and FailureText need it.
    const auto kind = kind_;
    // Kept so that the next StartLink sends it again, and so that FailureText can tell a missing
    // password from a wrong one.
    entered_ = machine_.EnteredPassword();
    if (result.Reason == FinishReason::IdentityRefused) {
        const auto& v = result.Verdict;
        // Each refused part of the identity shows its own warning before the failure text.
        if (v.WrongModel) prompter_.Show(texts_.BuiltIn(BuiltIn::WrongModel), PromptIcon::Warning);
        if (v.WrongVersion) {
            prompter_.Show(texts_.BuiltIn(BuiltIn::WrongVersion), PromptIcon::Warning);
        }
        if (v.WrongBand) prompter_.Show(texts_.BuiltIn(BuiltIn::WrongBand), PromptIcon::Warning);
    }
    // The progress window and the port close before any result message. OnEnded runs last, once
    // kind_ is Idle.
    if (progressShown_) host_.CloseProgress();
    progressShown_ = false;
    driver_.ClosePort();
    kind_ = SessionKind::Idle;

    if (result.Ok) {
        Succeeded(kind);
    } else {
        prompter_.Show(FailureText(kind, result), PromptIcon::Critical);
    }
    if (OnEnded) OnEnded(kind, result.Ok);
}

void LinkSessions::Succeeded(SessionKind kind) {
    switch (kind) {
        case SessionKind::Read: {
            // A compare read hands its data to the receiver and leaves the workspace untouched.
            if (compareReceiver_) {
                CompareReadSucceeded();
                break;
            }
            const auto& identity = machine_.Identity();
            // lastRead_ keeps the raw image for the backup, copied before it is decoded into the
            // working data.
            lastRead_ = image_;
            AdoptRadioBand(ws_, identity ? identity->BandByte : ws_.Band.Index);
            DecodeAll(image_, ws_.Working);
            ws_.CurrentPath = ReadResultPath;
            ws_.Untitled = true;
            // The snapshot comes after decoding and after the path change, so it holds the data
            // just read.
            TakeSnapshot(ws_);
            lastBackup_ =
                backups_ ? backups_->Keep(lastRead_, ws_.Working, Clock()) : std::string();
            host_.ShowListByData();
            prompter_.Show(texts_.Text(linktext::ReadDone));
            break;
        }
        case SessionKind::Write:
            prompter_.Show(texts_.Text(linktext::WriteDone));
            break;
        case SessionKind::ReadEmbedded:
            // Decodes the embedded area that the session filled and passes the result to the host.
            host_.ShowEmbeddedInfo(DecodeEmbeddedArea(embedded_));
            break;
        case SessionKind::Idle:
            break;
    }
}

}  // namespace zr
