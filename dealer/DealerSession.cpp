// Read, Write and multi-radio writing of the dealer tool.
#include "dealer/DealerSession.h"

#include <algorithm>

namespace zr {

// The constructor binds the port's chunk callback and the timer's expiry callback to this session;
// the destructor clears both, so neither can call into a session that no longer exists.
DealerSession::DealerSession(LinkPort& port, ReplyTimer& timer, DealerView& view,
                             Prompter& prompter, DealerLanguage language, DealerRecord record)
    : port_(port),
      timer_(timer),
      view_(view),
      prompter_(prompter),
      language_(language),
      record_(std::move(record)) {
    port_.OnChunk = [this](const Bytes& chunk) { OnChunk(chunk); };
    timer_.OnExpired = [this] { OnReplyTimeout(); };
}

DealerSession::~DealerSession() {
    port_.OnChunk = nullptr;
    timer_.OnExpired = nullptr;
}

// The blocks written, in the order written: the first is sent from AfterPreRead, and each
// acknowledgement moves index_ on to the next.
const std::vector<std::uint16_t>& DealerSession::WriteOrder() {
    static const std::vector<std::uint16_t> order{0x3B00, 0x3B10, 0x3B60, 0x3B70,
                                                  0x3B80, 0x3B90, 0x3BF0};
    return order;
}

const std::vector<std::uint16_t>& DealerSession::ReadBeforeWrite() {
    // 0x3B60..0x3B90 are wholly the dealer's fields; the other written blocks also hold the
    // radio's own identity, codes and description, which must go back unchanged.
    static const std::vector<std::uint16_t> blocks{0x3B00, 0x3B10, 0x3BF0};
    return blocks;
}

// Surrounding spaces are dropped and one to three digits are required: " 12 " gives 12, while
// "1a", "1234" and an all-blank text give nullopt. "0" is accepted, and RadioWritten then ends the
// series after the first radio, because current_ 2 already exceeds a target of 0.
std::optional<int> DealerSession::ParseRadioCount(const std::string& text) {
    std::string_view t = text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.empty() || t.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// ---- buttons ----

bool DealerSession::Begin(DealerState state) {
    // The state is set before the port opens and put back to Idle when opening fails; the failure
    // reason, when there is one, is added after a CR LF line break.
    if (state_ != DealerState::Idle) return false;  // one session at a time
    state_ = state;
    const PortStatus status = port_.Open(view_.PortName());
    if (!status.Ok()) {
        state_ = DealerState::Idle;
        std::string text = DealerTextOf(DealerText::CannotOpenPort, language_);
        if (auto reason = PortFailureReason(status); !reason.empty()) text += "\r\n" + reason;
        prompter_.Show(text, PromptIcon::Critical,
                       DealerTextOf(DealerText::WindowTitle, language_));
        return false;
    }
    return true;
}

// Read and Write both begin with a handshake; OnHandshakeAnswered chooses the next step by state_.
void DealerSession::StartRead() {
    if (!Begin(DealerState::Read)) return;
    view_.ShowButtons(DealerButtonsLook::SessionRunning);
    SendHandshake();
}

void DealerSession::StartWrite() {
    if (!Begin(DealerState::Write)) return;
    view_.ShowButtons(DealerButtonsLook::SessionRunning);
    SendHandshake();
}

// The same button starts and stops a series. The buttons and radio number are shown before Begin,
// so when the port cannot open, EndSeries puts the idle buttons back and clears the number.
void DealerSession::ToggleMultiWrite(const std::string& radioCountText) {
    if (state_ == DealerState::MultiWrite) {
        EndSeries();
        return;
    }
    if (state_ != DealerState::Idle) return;
    auto count = ParseRadioCount(radioCountText);
    if (!count) {
        Show(DealerText::RadioCountNotWhole, PromptIcon::Warning);
        return;
    }
    view_.ShowButtons(DealerButtonsLook::SeriesRunning);
    target_ = *count;
    current_ = 1;
    polls_ = 0;
    view_.ShowRadioNumber(std::to_string(current_));
    if (!Begin(DealerState::MultiWrite)) {
        EndSeries();
        return;
    }
    view_.ShowStatus(DealerTextOf(DealerText::WritingData, language_));
    SendHandshake();
}

// Stops the timer and port without any message or change to the view, unlike Finish.
void DealerSession::Shutdown() {
    timer_.Stop();
    port_.Close();
    state_ = DealerState::Idle;
    step_ = Step::None;
}

// ---- sending ----

void DealerSession::SendCommand(const Bytes& bytes, std::size_t threshold, Expect expect) {
    // The command and its threshold are kept so a repeat request can send them again; repeats_
    // starts at 0 on every send.
    lastCommand_ = bytes;
    lastThreshold_ = threshold;
    expect_ = expect;
    repeats_ = 0;
    // The handshake answer is gathered anew for each command, so bytes of an earlier reply do not
    // join the next one.
    handshake_.Clear();
    port_.Send(bytes, threshold);
    timer_.Start(ReplyTimeoutMs);
}

void DealerSession::SendHandshake() {
    step_ = Step::Handshake;
    SendCommand(HandshakeCommand(), HandshakeThreshold, Expect::Handshake);
}

void DealerSession::SendReadBlock(std::uint16_t address) {
    address_ = address;
    SendCommand(ReadBlockCommand{address}.Encode(), ReadThreshold, Expect::Block);
}

void DealerSession::SendWriteBlock(std::uint16_t address) {
    address_ = address;
    BlockFrame frame;
    frame.Address = address;
    // The block's data comes from area_ at its offset from AreaStart; by then area_ holds the
    // pre-read blocks with the dealer fields encoded over them.
    std::copy_n(area_.bytes.begin() + (address - AreaStart), BlockLength, frame.Data.begin());
    SendCommand(frame.Encode(), WriteThreshold, Expect::Ack);
}

void DealerSession::SendEnd(Step step) {
    step_ = step;
    SendCommand(EndCommand(), EndThreshold, Expect::Ack);
}

// ---- receiving ----

void DealerSession::OnChunk(ByteView chunk) {
    // Chunks are ignored while idle, with no step, or while Preparing, when the band question is
    // open and the session must not move on.
    if (state_ == DealerState::Idle || step_ == Step::None || step_ == Step::Preparing) return;
    const std::size_t echo = lastCommand_.size();
    switch (expect_) {
        case Expect::Handshake:
            // Append returns true only once the whole handshake answer has arrived, which may take
            // several chunks.
            if (handshake_.Append(chunk)) {
                timer_.Stop();
                OnHandshakeAnswered();
            }
            return;
        case Expect::Ack:
            if (IsAcknowledgement(chunk, echo)) {
                timer_.Stop();
                OnAccepted();
            } else if (IsRepeatRequest(chunk, echo)) {
                // The radio did not take the command: send the same one again rather than
                // moving on, so no block is left unwritten behind a success message.
                if (++repeats_ > RepeatLimit) {
                    CommunicationError();
                    return;
                }
                // SendCommand sets repeats_ back to 0, so the count is saved and restored around
                // it to keep RepeatLimit counting across repeats. Any other reply is ignored and
                // the running timer decides.
                const int repeats = repeats_;
                timer_.Stop();
                SendCommand(lastCommand_, lastThreshold_, expect_);
                repeats_ = repeats;
            }
            return;
        case Expect::Block: {
            // The reply must match the expected form exactly; anything else is left to the timer.
            auto frame = ParseBlockReply(chunk, echo, ReplyFit::Exact);
            // A block carrying another address than the one asked for would leave the asked-for
            // block stale in the area buffer and later be written back: treat it as no reply.
            if (!frame || frame->Address != address_) return;
            timer_.Stop();
            std::copy(frame->Data.begin(), frame->Data.end(),
                      area_.bytes.begin() + (address_ - AreaStart));
            OnAccepted();
            return;
        }
    }
}

// A read goes through the whole area from its first block; a write, and each radio of a series,
// first reads the blocks that must go back unchanged.
void DealerSession::OnHandshakeAnswered() {
    if (state_ == DealerState::Read) {
        step_ = Step::ReadBlocks;
        SendReadBlock(AreaStart);
        return;
    }
    // From the second radio on, polls_ counts the timeouts since the last write. An answer after
    // fewer than two of them is taken as the radio just written and polling goes on; after at
    // least two, the answer is the next radio.
    if (state_ == DealerState::MultiWrite && current_ > 1) {
        if (polls_ < 2) {
            // Still the radio just written: it never left the cable.
            polls_ = 0;
            SendHandshake();
            return;
        }
        view_.ShowStatus(DealerTextOf(DealerText::WritingData, language_));
    }
    polls_ = 0;
    step_ = Step::PreRead;
    index_ = 0;
    SendReadBlock(ReadBeforeWrite()[0]);
}

void DealerSession::OnAccepted() {
    switch (step_) {
        case Step::ReadBlocks:
            // The identity is checked as soon as the first block is in, so an unknown radio is
            // refused before the rest is read.
            if (address_ == AreaStart) {
                if (auto identity = CheckDealerIdentity(area_); !identity.Ok) {
                    refused_ = identity;
                    SendEnd(Step::EndRefused);
                    return;
                }
            }
            // Reading stops after the block at AreaLastBlock, with each block BlockLength further
            // on than the one before.
            if (address_ >= AreaLastBlock) {
                SendEnd(Step::EndDone);
            } else {
                SendReadBlock(static_cast<std::uint16_t>(address_ + BlockLength));
            }
            return;
        case Step::PreRead:
            // Only a single write takes the band from the radio; in a series the record's band
            // stays as it is for every radio.
            if (state_ == DealerState::Write && address_ == AreaStart) {
                // A single write compares the window's band with the radio's own.
                record_.BandIndex = area_.bytes[embedded::BandIndex];
            }
            if (++index_ < ReadBeforeWrite().size()) {
                SendReadBlock(ReadBeforeWrite()[index_]);
            } else {
                AfterPreRead();
            }
            return;
        case Step::WriteBlocks:
            if (++index_ < WriteOrder().size()) {
                SendWriteBlock(WriteOrder()[index_]);
            } else {
                SendEnd(Step::EndDone);
            }
            return;
        // The acknowledgement of the end command completes the exchange, whether it ended in a
        // refusal or in success.
        case Step::EndRefused:
        case Step::EndDone:
            AfterEnd();
            return;
        default:
            return;
    }
}

// The identity is checked again over the pre-read blocks before any byte is written.
void DealerSession::AfterPreRead() {
    auto identity = CheckDealerIdentity(area_);
    if (!identity.Ok) {
        refused_ = identity;
        SendEnd(Step::EndRefused);
        return;
    }
    // Preparing stops OnChunk from acting while GetDataByShow may hold the band question open.
    step_ = Step::Preparing;
    const DealerState state = state_;
    DealerForm form = view_.ReadForm();
    GetDataByShow(form, record_, prompter_, language_);
    view_.ShowBandSelection(form.BandSelection);
    // A series stopped by its button while the question was open has left Write or MultiWrite, so
    // nothing is written.
    if (state_ != state) return;  // stopped while the band question was open
    EncodeDealerArea(record_, area_);
    step_ = Step::WriteBlocks;
    index_ = 0;
    SendWriteBlock(WriteOrder()[0]);
}

// On a refusal the session ends first, then the message shows the model and version the radio
// holds, converted for display by the view.
void DealerSession::AfterEnd() {
    const DealerState state = state_;
    if (step_ == Step::EndRefused) {
        if (state == DealerState::MultiWrite) {
            EndSeries();
        } else {
            Finish();
        }
        prompter_.Show(DealerIdentityMessage(view_.DisplayText(refused_.Model),
                                             view_.DisplayText(refused_.Version), language_),
                       PromptIcon::Warning, DealerTextOf(DealerText::WindowTitle, language_));
        return;
    }
    switch (state) {
        case DealerState::Read:
            Finish();
            // The port is closed before the area is decoded and the completion box opens.
            DecodeDealerArea(area_, record_);
            ShowRecord();
            Show(DealerText::ReadComplete);
            return;
        case DealerState::Write:
            // After a successful write the serial number advances, so the window already shows the
            // number for the next radio.
            StepSerialNumber(record_);
            ShowRecord();
            Finish();
            Show(DealerText::WriteComplete);
            return;
        case DealerState::MultiWrite:
            RadioWritten();
            return;
        case DealerState::Idle:
            return;
    }
}

// Ends once current_ exceeds target_: with a target of 3, the third radio raises current_ to 4 and
// the series ends. Otherwise a handshake starts polling for the next radio.
void DealerSession::RadioWritten() {
    StepSerialNumber(record_);
    ShowRecord();
    ++current_;
    view_.ShowRadioNumber(std::to_string(current_));
    if (target_ < current_) {
        EndSeries();
        Show(DealerText::MulWriteComplete);
        return;
    }
    polls_ = 0;
    SendHandshake();
    view_.ShowStatus(DealerTextOf(DealerText::WaitingNext, language_));
}

// While a series waits for its next radio, a timeout is one poll and only more than PollLimit of
// them count as a failure; a timeout at any other point is a communication error.
void DealerSession::OnReplyTimeout() {
    if (state_ == DealerState::Idle) return;
    if (state_ == DealerState::MultiWrite && step_ == Step::Handshake && current_ > 1) {
        // Waiting for the next radio: the timer is the polling clock.
        if (++polls_ > PollLimit) {
            CommunicationError();
            return;
        }
        SendHandshake();
        return;
    }
    CommunicationError();
}

// ---- endings ----

void DealerSession::CommunicationError() {
    // A series also clears its radio number and status; either way the session ends before the
    // error box opens.
    if (state_ == DealerState::MultiWrite) {
        EndSeries();
    } else {
        Finish();
    }
    Show(DealerText::CommunicationError, PromptIcon::Critical);
}

// Stops the timer before closing the port, so no late expiry acts on a closed session, and puts
// the buttons back to idle.
void DealerSession::Finish() {
    timer_.Stop();
    port_.Close();
    state_ = DealerState::Idle;
    step_ = Step::None;
    view_.ShowButtons(DealerButtonsLook::Idle);
}

void DealerSession::EndSeries() {
    Finish();
    view_.ShowRadioNumber({});
    view_.ShowStatus({});
}

void DealerSession::ShowRecord() { view_.ShowForm(DealerFormFromRecord(record_)); }

// Every box of the session carries the window title in the session's language.
void DealerSession::Show(DealerText text, PromptIcon icon) {
    prompter_.Show(DealerTextOf(text, language_), icon,
                   DealerTextOf(DealerText::WindowTitle, language_));
}

}  // namespace zr
