// The link state machine of the programming application: chunks, expiries and answers in,
// actions out.
#include "common/serial/LinkMachine.h"

#include <algorithm>

// GCC 12 at -O2 reports moves of the std::variant of actions as possibly uninitialised
// (a known false positive of that compiler); every action here is fully constructed.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace zr {
namespace {

constexpr std::size_t kHandshakeReplyLength = 3;
constexpr std::size_t kAckReplyLength = 1;
// Same as ImageLastBlock: the first block address past it ends a read or a write.
constexpr int kReadEndAddress = 0x3290;
// An embedded read steps 0x3B00, 0x3B10 up to 0x3BF0, sixteen blocks or 256 bytes, the size of the
// embedded buffer; 0x3C00 lies past this end.
constexpr int kEmbeddedEndAddress = 0x3BFF;
constexpr std::size_t kPasswordOffset = 8, kPasswordLength = 4;

// Cut at the first NUL, trailing blanks removed: how stored and typed passwords compare.
std::string TrimPassword(std::string text) {
    // "12  " followed by a NUL and more text becomes "12".
    auto nul = text.find('\0');
    if (nul != std::string::npos) text.resize(nul);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

IdentityVerdict CheckRadioIdentity(const IdentReply& ident, const IdentityRule& rule) {
    IdentityVerdict verdict;
    // The version is compared only when the model matches; the band is checked either way, so a
    // wrong model and a wrong band both show in one verdict.
    if (ident.Model() != rule.Model) {
        verdict.WrongModel = true;
    } else if (ident.Version() != rule.Version) {
        verdict.WrongVersion = true;
    }
    if (rule.Band && ident.BandByte != *rule.Band) verdict.WrongBand = true;
    return verdict;
}

std::string ProgrammingPasswordOf(const BlockFrame& passwordBlock) {
    std::string text;
    // Reads at most four bytes: '1', '2', ' ', FF gives "12" after trimming, and a 00 or FF at
    // byte 8 gives an empty password, which OnPasswordBlock takes as none set.
    for (std::size_t i = kPasswordOffset; i < kPasswordOffset + kPasswordLength; ++i) {
        auto b = passwordBlock.Data[i];
        if (b == 0x00 || b == 0xFF) break;
        text.push_back(static_cast<char>(b));
    }
    return TrimPassword(text);
}

// Only views are kept: the machine writes into and reads from the caller's buffers, which must
// outlive it.
LinkMachine::LinkMachine(std::span<std::uint8_t, ImageSize> image,
                         std::span<std::uint8_t, EmbeddedSize> embedded)
    : image_(image), embedded_(embedded) {}

LinkActions LinkMachine::Start(const LinkSetup& setup) {
    kind_ = setup.Kind;
    rule_ = setup.Identity;
    entered_ = setup.EnteredPassword;
    identity_.reset();
    waiting_ = Waiting::Nothing;
    blockPending_ = false;
    blocksDone_ = 0;
    lastPercent_ = 0;
    verify_ = setup.Verify && kind_ == SessionKind::Write;
    verifying_ = false;
    mismatches_.clear();
    if (kind_ == SessionKind::ReadEmbedded) {
        // Sixteen below the first block, since NextBlock adds 16 before the first send: 0x3B00 -
        // 16 + 16 = 0x3B00.
        blockAddress_ = EmbeddedAreaAddress - 16;
        endAddress_ = kEmbeddedEndAddress;
        mode_ = MapMode::None;
        blocksTotal_ = 0;
    } else {
        blockAddress_ = ImageFirstBlock - 16;
        endAddress_ = kReadEndAddress;
        if (kind_ == SessionKind::Read) {
            // A read first visits only the include list; its skip list and total are known only
            // once those blocks arrive, so no progress is counted until then.
            mode_ = MapMode::IncludeList;
            include_ = ReadIncludeList();
            skip_ = {};
            blocksTotal_ = 0;
        } else {
            mode_ = MapMode::SkipList;
            skip_ = setup.WriteSkipList;
            // A write knows its total up front, so progress counts from its first block.
            blocksTotal_ = BlocksToTransfer(skip_);
        }
    }
    LinkActions out;
    Restart(out);
    return out;
}

void LinkMachine::Restart(LinkActions& out) {
    // Used at the start, after a correct password and after a retry; blockAddress_ and
    // blockPending_ are kept, so once handshake and identification pass again the transfer resumes
    // at the unanswered block.
    state_ = LinkState::HandshakeSent;
    settling_ = false;
    lastPercent_ = 0;
    Send(out, HandshakeCommand(), Expect::Handshake, kHandshakeReplyLength);
}

void LinkMachine::Send(LinkActions& out, Bytes command, Expect expect, std::size_t replyLength) {
    expect_ = expect;
    // The cable echoes what is sent, so data is delivered once echo and reply are both there: 4 +
    // 22 = 26 bytes for a read command, 22 + 1 = 23 for a written block. The handshake takes every
    // chunk and collects it in handshake_.
    threshold_ = expect == Expect::Handshake ? 1 : command.size() + replyLength;
    lastCommand_ = std::move(command);
    resendCount_ = 0;
    handshake_.Clear();
    out.push_back(action::Send{lastCommand_, threshold_});
    out.push_back(action::StartTimer{ReplyTimeoutMs});
}

bool LinkMachine::EchoMatches(ByteView chunk) const {
    return chunk.size() >= lastCommand_.size() &&
           std::equal(lastCommand_.begin(), lastCommand_.end(), chunk.begin());
}

LinkActions LinkMachine::OnChunk(ByteView chunk) {
    LinkActions out;
    // Chunks are dropped while the user is being asked or a late reply may still arrive.
    if (state_ == LinkState::Idle || waiting_ != Waiting::Nothing || settling_) return out;

    if (expect_ == Expect::Handshake) {
        if (handshake_.Append(chunk) ||
            (EchoMatches(chunk) && IsAcknowledgement(chunk, lastCommand_.size()))) {
            Advance(out);
        }
        return out;
    }
    // A reply only counts when it follows the echo of the command now outstanding: a late or
    // repeated answer to an earlier command never moves the session on.
    if (!EchoMatches(chunk)) return out;
    const auto echo = lastCommand_.size();

    switch (expect_) {
        case Expect::Ack:
            if (IsAcknowledgement(chunk, echo)) {
                blockPending_ = false;
                // OnTimeout advances once the extra period runs out; blockPending_ is already
                // cleared, so the acknowledged block is not sent again.
                if (resendCount_ > 0 && state_ == LinkState::Blocks) {
                    settling_ = true;
                    out.push_back(action::StopTimer{});
                    out.push_back(action::StartTimer{ReplyTimeoutMs});
                } else {
                    Advance(out);
                }
            }
            break;
        case Expect::Ident:
            if (auto ident = ParseIdentReply(chunk, echo)) {
                // Kept even when refused, so the owner can show what answered.
                identity_ = ident;
                auto verdict = CheckRadioIdentity(*ident, rule_);
                if (verdict.Ok()) {
                    Advance(out);
                } else {
                    Finish(out, false, FinishReason::IdentityRefused, verdict);
                }
            }
            break;
        case Expect::PasswordBlock:
            if (auto block = ParseBlockReply(chunk, echo, ReplyFit::Exact);
                block && block->Address == PasswordBlockAddress) {
                OnPasswordBlock(out, *block);
            }
            break;
        case Expect::DataBlock:
            if (auto block = ParseBlockReply(chunk, echo, ReplyFit::AtLeast);
                block && block->Address == blockAddress_) {
                OnDataBlock(out, *block);
            }
            break;
        case Expect::Handshake:
            break;
    }
    return out;
}

void LinkMachine::OnDataBlock(LinkActions& out, const BlockFrame& block) {
    auto address = static_cast<std::size_t>(block.Address);
    if (verifying_) {
        // Written blocks all lie in the image. A block read twice after a restart is counted
        // once.
        const bool same = std::equal(block.Data.begin(), block.Data.end(), image_.begin() + address);
        if (!same && (mismatches_.empty() || mismatches_.back() != block.Address)) {
            mismatches_.push_back(block.Address);
        }
    } else if (address + BlockLength <= image_.size()) {
        std::copy(block.Data.begin(), block.Data.end(), image_.begin() + address);
    } else if (address >= EmbeddedAreaAddress &&
               address <= static_cast<std::size_t>(EmbeddedLastBlock)) {
        std::copy(block.Data.begin(), block.Data.end(),
                  embedded_.begin() + (address - EmbeddedAreaAddress));
    }
    blockPending_ = false;
    Advance(out);
}

void LinkMachine::OnPasswordBlock(LinkActions& out, const BlockFrame& block) {
    auto stored = ProgrammingPasswordOf(block);
    // No stored password, or the one already entered, goes straight on to the blocks.
    if (stored.empty() || stored == entered_) {
        Advance(out);
        return;
    }
    // The timer stops while the dialog is open; chunks and expiries are ignored until
    // OnPasswordAnswer.
    out.push_back(action::StopTimer{});
    waiting_ = Waiting::PasswordAnswer;
    pendingPassword_ = stored;
    out.push_back(action::NeedPassword{entered_});
}

LinkActions LinkMachine::OnPasswordAnswer(const std::optional<std::string>& entered) {
    LinkActions out;
    if (waiting_ != Waiting::PasswordAnswer) return out;
    waiting_ = Waiting::Nothing;
    // On cancel entered_ keeps the password that already failed, so the session ends as refused.
    if (entered) entered_ = TrimPassword(*entered);
    if (entered_ == pendingPassword_) {
        // From the handshake again; the same stored password then matches and the blocks follow.
        Restart(out);
    } else {
        Finish(out, false, FinishReason::PasswordRefused);
    }
    return out;
}

void LinkMachine::Advance(LinkActions& out) {
    // Every step stops the timer first; a Send after it starts it again.
    out.push_back(action::StopTimer{});
    switch (state_) {
        case LinkState::HandshakeSent:
            if (kind_ != SessionKind::ReadEmbedded) out.push_back(action::Progress{0});
            state_ = LinkState::IdentRequested;
            Send(out, IdentRequest(), Expect::Ident, IdentReply::Size);
            break;
        case LinkState::IdentRequested:
            state_ = LinkState::Blocks;
            // An embedded read skips the password block and goes straight to its blocks.
            if (kind_ == SessionKind::ReadEmbedded) {
                ContinueBlocks(out);
            } else {
                Send(out, ReadBlockCommand{PasswordBlockAddress}.Encode(), Expect::PasswordBlock,
                     BlockFrame::Size);
            }
            break;
        case LinkState::Blocks:
            ContinueBlocks(out);
            break;
        case LinkState::EndSent:
            FinishAtEnd(out, FinishReason::Completed);
            break;
        case LinkState::Idle:
            break;
    }
}

void LinkMachine::ContinueBlocks(LinkActions& out) {
    if (blockPending_) {
        SendBlock(out);
    } else {
        NextBlock(out);
    }
}

void LinkMachine::NextBlock(LinkActions& out) {
    // Steps one block; the mapping then moves the address into an include range or past a skip
    // range.
    blockAddress_ += 16;
    if (mode_ == MapMode::IncludeList) {
        auto mapped = MapThroughIncludeList(include_, blockAddress_);
        if (mapped >= 0) {
            blockAddress_ = mapped;
        } else {
            // Past every include range the bitmap is in the image, so the skip list for unused
            // channels is built from it and the second phase starts again at block 0.
            skip_ = ReadSkipList(image_);
            blocksTotal_ = BlocksToTransfer(skip_);
            mode_ = MapMode::SkipList;
            blockAddress_ = ImageFirstBlock;
        }
    }
    if (mode_ == MapMode::SkipList) blockAddress_ = MapThroughSkipList(skip_, blockAddress_);

    // A write with verification reads everything back before END.
    if (blockAddress_ > endAddress_ && verify_ && !verifying_) {
        StartVerify(out);
        return;
    }
    if (blockAddress_ > endAddress_) {
        state_ = LinkState::EndSent;
        // Its 06 reaches Advance in state EndSent and finishes the session.
        Send(out, EndCommand(), Expect::Ack, kAckReplyLength);
        return;
    }
    if (mode_ == MapMode::SkipList) {
        ++blocksDone_;
        // With 800 blocks in total, block 8 gives 800/801 = 0 and block 9 gives 1; the +1 keeps
        // the last block at 99, and a Progress goes out only when the percent changes.
        auto percent = std::min(100, blocksDone_ * 100 / (blocksTotal_ + 1));
        if (percent != lastPercent_) {
            lastPercent_ = percent;
            out.push_back(action::Progress{percent});
        }
    }
    SendBlock(out);
}

// The radio stays in programming mode: the blocks just written are read back in the same
// order, with the same skip list, before END.
void LinkMachine::StartVerify(LinkActions& out) {
    verifying_ = true;
    // Same start, mode and skip list as the transfer, so the same blocks are visited in the same
    // order against an unchanged blocksTotal_.
    blockAddress_ = ImageFirstBlock - 16;
    blocksDone_ = 0;
    lastPercent_ = 0;
    out.push_back(action::VerifyStarted{});
    out.push_back(action::Progress{0});
    NextBlock(out);
}

void LinkMachine::SendBlock(LinkActions& out) {
    // Set before sending, so a restart resends this block.
    blockPending_ = true;
    auto address = static_cast<std::uint16_t>(blockAddress_);
    // During verification a write reads, so each block is checked against the image instead of
    // being sent.
    if (kind_ == SessionKind::Write && !verifying_) {
        BlockFrame frame;
        frame.Address = address;
        std::copy_n(image_.begin() + blockAddress_, BlockLength, frame.Data.begin());
        Send(out, frame.Encode(), Expect::Ack, kAckReplyLength);
    } else {
        Send(out, ReadBlockCommand{address}.Encode(), Expect::DataBlock, BlockFrame::Size);
    }
}

LinkActions LinkMachine::OnTimeout() {
    LinkActions out;
    if (state_ == LinkState::Idle || waiting_ != Waiting::Nothing) return out;
    if (settling_) {
        settling_ = false;
        Advance(out);
        return out;
    }
    // Two resends of the same bytes, bypassing Send so the count is kept: with the 300 ms timer
    // the third expiry comes about 900 ms after the first send.
    if (resendCount_ < 2) {
        ++resendCount_;
        handshake_.Clear();
        out.push_back(action::Send{lastCommand_, threshold_});
        out.push_back(action::StartTimer{ReplyTimeoutMs});
    } else if (state_ == LinkState::EndSent) {
        // Every block already went out, so an unanswered END still counts as done unless
        // verification found differences.
        FinishAtEnd(out, FinishReason::EndUnanswered);
    } else {
        // The port stays closed while the user decides; a retry reopens it.
        out.push_back(action::ClosePort{});
        waiting_ = Waiting::RetryAnswer;
        out.push_back(action::AskRetry{});
    }
    return out;
}

LinkActions LinkMachine::OnRetryAnswer(bool retry) {
    LinkActions out;
    if (waiting_ != Waiting::RetryAnswer) return out;
    waiting_ = Waiting::Nothing;
    if (retry) {
        // Reopen first, then the handshake; the transfer resumes where it stopped.
        out.push_back(action::OpenPort{});
        Restart(out);
    } else {
        Finish(out, false, FinishReason::Cancelled);
    }
    return out;
}

void LinkMachine::FinishAtEnd(LinkActions& out, FinishReason reason) {
    // Differences found by the read-back turn even an acknowledged END into a failure.
    if (!mismatches_.empty()) {
        Finish(out, false, FinishReason::VerifyMismatch);
    } else {
        Finish(out, true, reason);
    }
}

void LinkMachine::Finish(LinkActions& out, bool ok, FinishReason reason, IdentityVerdict verdict) {
    // verifying_ and mismatches_ are left as they are, for the owner to read after the end.
    state_ = LinkState::Idle;
    settling_ = false;
    kind_ = SessionKind::Idle;
    waiting_ = Waiting::Nothing;
    // Finished comes last, after the timer and port requests, since the driver stops carrying
    // actions at it.
    out.push_back(action::StopTimer{});
    out.push_back(action::ClosePort{});
    out.push_back(action::Finished{ok, reason, verdict});
}

}  // namespace zr
