// The dealer tool's sessions with the radio: Read, Write and the multi-radio series, as a
// state machine fed with received chunks and reply-timer expiries. It knows no Qt: it reaches
// the port and the reply timer through LinkPort and ReplyTimer and the window through
// DealerView, so tests drive every step with scripted chunks and a fake timer. The session
// takes the port's chunks and the timer's expiries itself for as long as it lives.
//
// Where the dealer link differs from the programming application's: no identification frame
// (the radio is identified from its embedded area), one 500 ms reply timer without resends,
// a 10-byte handshake threshold, acknowledgements only for commands that expect one, and a
// one-byte 0x0A reply asking for the command again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/base/Prompter.h"
#include "common/serial/LinkFrames.h"
#include "common/serial/LinkPort.h"
#include "common/serial/ReplyRecognition.h"
#include "dealer/DealerCodec.h"
#include "dealer/DealerForm.h"
#include "dealer/DealerRecord.h"
#include "dealer/DealerTexts.h"

namespace zr {

enum class DealerButtonsLook { Idle, SessionRunning, SeriesRunning };

// The window, as the session uses it.
class DealerView {
  public:
    virtual ~DealerView() = default;
    // The configured port, "COMn" (or a device path).
    virtual std::string PortName() = 0;
    virtual DealerForm ReadForm() = 0;
    virtual void ShowForm(const DealerForm& form) = 0;  // ShowByData
    virtual void ShowBandSelection(int band) = 0;
    virtual void ShowButtons(DealerButtonsLook look) = 0;
    virtual void ShowRadioNumber(const std::string& text) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    // Radio texts (code page) to display texts (UTF-8).
    virtual std::string DisplayText(std::string_view radioText) = 0;
};

enum class DealerState { Idle, Read, Write, MultiWrite };

class DealerSession {
  public:
    static constexpr int ReplyTimeoutMs = 500;
    static constexpr std::int32_t PollLimit = 28800;
    // A radio that keeps answering 0x0A to the same command is given up on after this many.
    static constexpr int RepeatLimit = 3;

    static constexpr std::size_t HandshakeThreshold = 10;
    static constexpr std::size_t ReadThreshold = 26;
    static constexpr std::size_t WriteThreshold = 23;
    static constexpr std::size_t EndThreshold = 4;

    static constexpr std::uint16_t AreaStart = 0x3B00;
    static constexpr std::uint16_t AreaLastBlock = 0x3BF0;

    DealerSession(LinkPort& port, ReplyTimer& timer, DealerView& view, Prompter& prompter,
                  DealerLanguage language, DealerRecord record);
    ~DealerSession();
    DealerSession(const DealerSession&) = delete;
    DealerSession& operator=(const DealerSession&) = delete;

    // Buttons.
    void StartRead();
    void StartWrite();
    // The MulWrite button: starts a series, or stops the running one.
    void ToggleMultiWrite(const std::string& radioCountText);
    // The window is closing.
    void Shutdown();

    // Port and timer events.
    void OnChunk(ByteView chunk);
    void OnReplyTimeout();

    DealerState State() const { return state_; }
    const DealerRecord& Record() const { return record_; }
    const EmbeddedArea& Area() const { return area_; }
    int CurrentNumber() const { return current_; }
    std::int32_t PollCount() const { return polls_; }

    // The blocks a write stores, in the order they are sent.
    static const std::vector<std::uint16_t>& WriteOrder();
    // The blocks read from each radio before it is written: every written block that holds
    // bytes the tool must keep.
    static const std::vector<std::uint16_t>& ReadBeforeWrite();

    // "Radio Count:" as a whole number 0..999; empty when it is not one.
    static std::optional<int> ParseRadioCount(const std::string& text);

  private:
    enum class Step {
        None,
        Handshake,    // handshake sent; in a series also the polling for the next radio
        ReadBlocks,   // Read: blocks 0x3B00..0x3BF0
        PreRead,      // Write / series: ReadBeforeWrite()
        Preparing,    // form to record and encoding; replies are not expected
        WriteBlocks,  // WriteOrder()
        EndRefused,   // End after a wrong model or version
        EndDone,      // End after the last block
    };
    enum class Expect { Handshake, Block, Ack };

    bool Begin(DealerState state);
    void SendCommand(const Bytes& bytes, std::size_t threshold, Expect expect);
    void SendHandshake();
    void SendReadBlock(std::uint16_t address);
    void SendWriteBlock(std::uint16_t address);
    void SendEnd(Step step);

    void OnHandshakeAnswered();
    void OnAccepted();
    void AfterPreRead();
    void AfterEnd();
    void RadioWritten();

    void CommunicationError();
    void EndSeries();
    void Finish();
    void ShowRecord();
    void Show(DealerText text, PromptIcon icon = PromptIcon::Information);

    LinkPort& port_;
    ReplyTimer& timer_;
    DealerView& view_;
    Prompter& prompter_;
    DealerLanguage language_;
    DealerRecord record_;
    EmbeddedArea area_{};

    DealerState state_ = DealerState::Idle;
    Step step_ = Step::None;
    std::size_t index_ = 0;  // position in the block list of the current step
    std::uint16_t address_ = 0;
    Bytes lastCommand_;
    std::size_t lastThreshold_ = 0;
    Expect expect_ = Expect::Handshake;
    int repeats_ = 0;
    HandshakeSearch handshake_{HandshakeSearch::DealerCapacity};
    DealerIdentity refused_;

    int target_ = 0;
    int current_ = 0;
    std::int32_t polls_ = 0;
};

}  // namespace zr
