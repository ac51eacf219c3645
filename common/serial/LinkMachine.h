// The programming application's link session as a pure state machine: received chunks, timer
// expiries and the user's answers go in; bytes to send, timer and port requests and session
// events come out. It knows nothing of ports, timers or windows, so it is driven the same way
// by the Qt adapter and by tests with scripted chunks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "common/serial/AddressMap.h"
#include "common/serial/LinkFrames.h"
#include "common/serial/ReplyRecognition.h"

namespace zr {

enum class SessionKind { Idle, Read, Write, ReadEmbedded };
enum class LinkState { Idle, HandshakeSent, IdentRequested, Blocks, EndSent };

inline constexpr int ReplyTimeoutMs = 300;
inline constexpr int PasswordBlockAddress = 0x3B10;
inline constexpr int EmbeddedAreaAddress = 0x3B00;
inline constexpr int EmbeddedLastBlock = 0x3BF0;

// What the radio must report to be served. The band is compared only when set (a write must
// not put one band's frequencies into a radio of another).
struct IdentityRule {
    std::string Model = "R5920-P";
    std::string Version = "V100";
    std::optional<int> Band;
};

struct IdentityVerdict {
    bool WrongModel = false;
    bool WrongVersion = false;  // only reported when the model is right
    bool WrongBand = false;
    bool Ok() const { return !WrongModel && !WrongVersion && !WrongBand; }
    bool operator==(const IdentityVerdict&) const = default;
};

IdentityVerdict CheckRadioIdentity(const IdentReply& ident, const IdentityRule& rule);

// Data bytes 8..11 of block 0x3B10 up to the first 00 or FF, then trimmed like a fixed text.
std::string ProgrammingPasswordOf(const BlockFrame& passwordBlock);

enum class FinishReason {
    Completed,
    EndUnanswered,    // counted as success: the radio took every block
    IdentityRefused,  // see the verdict
    PasswordRefused,
    Cancelled,  // the user gave up after a communication error
    VerifyMismatch,  // every block went out, but reading them back found some that differ
};

namespace action {
struct Send {
    Bytes Data;
    std::size_t Threshold = 1;  // deliver received data once this many bytes wait
    bool operator==(const Send&) const = default;
};
struct StartTimer {
    int Milliseconds = ReplyTimeoutMs;
    bool operator==(const StartTimer&) const = default;
};
struct StopTimer {
    bool operator==(const StopTimer&) const = default;
};
struct OpenPort {
    bool operator==(const OpenPort&) const = default;
};
struct ClosePort {
    bool operator==(const ClosePort&) const = default;
};
// The communication-error question (Retry or Cancel); answer with OnRetryAnswer.
struct AskRetry {
    bool operator==(const AskRetry&) const = default;
};
struct Progress {
    int Percent = 0;
    bool operator==(const Progress&) const = default;
};
// Every block of a write went out; the same blocks are now read back and compared. Progress
// starts again from 0 for this phase.
struct VerifyStarted {
    bool operator==(const VerifyStarted&) const = default;
};
// The radio holds a password the user has not entered; answer with OnPasswordAnswer.
struct NeedPassword {
    std::string Entered;
    bool operator==(const NeedPassword&) const = default;
};
struct Finished {
    bool Ok = false;
    FinishReason Reason = FinishReason::Completed;
    IdentityVerdict Verdict;
    bool operator==(const Finished&) const = default;
};
}  // namespace action

using LinkAction = std::variant<action::Send, action::StartTimer, action::StopTimer,
                                action::OpenPort, action::ClosePort, action::AskRetry,
                                action::Progress, action::VerifyStarted, action::NeedPassword,
                                action::Finished>;
using LinkActions = std::vector<LinkAction>;

struct LinkSetup {
    SessionKind Kind = SessionKind::Read;
    IdentityRule Identity;
    // A write's skip list, built from the channels of the data set before the session starts.
    RangeList WriteSkipList;
    std::string EnteredPassword;
    // A write reads back every block it wrote before END and fails on any difference.
    bool Verify = false;
};

class LinkMachine {
  public:
    static constexpr std::size_t ImageSize = 12960;
    static constexpr std::size_t EmbeddedSize = 256;

    // Received blocks are stored into, and written blocks taken from, these two buffers.
    LinkMachine(std::span<std::uint8_t, ImageSize> image,
                std::span<std::uint8_t, EmbeddedSize> embedded);

    LinkActions Start(const LinkSetup& setup);
    LinkActions OnChunk(ByteView chunk);
    LinkActions OnTimeout();
    LinkActions OnRetryAnswer(bool retry);
    // Empty when the user cancelled the password dialog.
    LinkActions OnPasswordAnswer(const std::optional<std::string>& entered);

    SessionKind Kind() const { return kind_; }
    LinkState State() const { return state_; }
    const std::optional<IdentReply>& Identity() const { return identity_; }
    const std::string& EnteredPassword() const { return entered_; }
    int BlockAddress() const { return blockAddress_; }
    // Blocks of the current phase (the transfer, then a write's verify phase).
    int BlocksDone() const { return blocksDone_; }
    int BlocksTotal() const { return blocksTotal_; }
    // Stays set after the end, so that the owner can tell a write's two phases apart.
    bool Verifying() const { return verifying_; }
    // The block addresses whose read-back differed from what was written, in order.
    const std::vector<int>& Mismatches() const { return mismatches_; }

  private:
    enum class MapMode { None, IncludeList, SkipList };
    enum class Expect { Handshake, Ident, PasswordBlock, DataBlock, Ack };
    enum class Waiting { Nothing, RetryAnswer, PasswordAnswer };

    void Restart(LinkActions& out);
    void Send(LinkActions& out, Bytes command, Expect expect, std::size_t replyLength);
    void Advance(LinkActions& out);
    void ContinueBlocks(LinkActions& out);
    void NextBlock(LinkActions& out);
    void SendBlock(LinkActions& out);
    void OnPasswordBlock(LinkActions& out, const BlockFrame& block);
    void OnDataBlock(LinkActions& out, const BlockFrame& block);
    void StartVerify(LinkActions& out);
    void FinishAtEnd(LinkActions& out, FinishReason reason);
    void Finish(LinkActions& out, bool ok, FinishReason reason, IdentityVerdict verdict = {});
    bool EchoMatches(ByteView chunk) const;

    std::span<std::uint8_t, ImageSize> image_;
    std::span<std::uint8_t, EmbeddedSize> embedded_;

    SessionKind kind_ = SessionKind::Idle;
    LinkState state_ = LinkState::Idle;
    Waiting waiting_ = Waiting::Nothing;
    IdentityRule rule_;
    std::string entered_;
    std::string pendingPassword_;  // the radio's, while the user is asked
    std::optional<IdentReply> identity_;

    int blockAddress_ = 0;
    int endAddress_ = 0;
    // The block at blockAddress_ went out and was not yet answered; after a restart it is
    // sent again instead of being left out.
    bool blockPending_ = false;

    Bytes lastCommand_;
    Expect expect_ = Expect::Handshake;
    // A written block was acknowledged only after a resend: the lost-looking reply to an
    // earlier send may still come, and a bare 06 names no block. Until the reply timer runs
    // out once more, whatever arrives is dropped, so it is never taken for the next block's.
    bool settling_ = false;
    std::size_t threshold_ = 1;
    int resendCount_ = 0;
    HandshakeSearch handshake_{HandshakeSearch::ProgrammingCapacity};

    MapMode mode_ = MapMode::None;
    RangeList include_;
    RangeList skip_;
    int blocksDone_ = 0;
    int blocksTotal_ = 0;
    int lastPercent_ = 0;

    bool verify_ = false;
    bool verifying_ = false;
    std::vector<int> mismatches_;
};

}  // namespace zr
