// Fakes for driving a DealerSession without Qt: a port that records what is sent, a timer
// the test fires by hand, a window that records what it was told, and a small radio that
// answers the dealer frames from its own embedded area.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/core/base/ScriptedPrompter.h"
#include "dealer/DealerSession.h"

namespace zr::test {

struct Sent {
    Bytes Data;
    std::size_t Threshold;
};

// The port and its reply timer in one: the timer never runs out by itself.
class FakeIo : public LinkPort, public ReplyTimer {
  public:
    std::optional<PortStatus> OpenFailure;  // set to make Open fail
    bool Opened = false;
    int Opens = 0;
    std::string OpenedPort;
    bool TimerRunning = false;
    int TimerMs = 0;
    std::vector<Sent> Log;
    std::deque<Sent> Pending;  // not yet answered

    PortStatus Open(const std::string& port) override {
        if (OpenFailure) return *OpenFailure;
        Opened = true;
        ++Opens;
        OpenedPort = port;
        return {};
    }
    void Close() override { Opened = false; }
    bool IsOpen() const override { return Opened; }
    bool Send(ByteView bytes, std::size_t threshold) override {
        Sent sent{Bytes(bytes.begin(), bytes.end()), threshold};
        Log.push_back(sent);
        Pending.clear();  // sending empties the port's buffers
        Pending.push_back(sent);
        return true;
    }
    void Start(int milliseconds) override {
        TimerRunning = true;
        TimerMs = milliseconds;
    }
    void Stop() override { TimerRunning = false; }
};

class FakeView : public DealerView {
  public:
    DealerForm Form;
    std::vector<DealerButtonsLook> Looks;
    std::string RadioNumber = "0";
    std::vector<std::string> RadioNumbers;
    std::string Status;
    std::vector<std::string> Statuses;
    int FormsShown = 0;

    std::string Port = "COM3";

    std::string PortName() override { return Port; }
    DealerForm ReadForm() override { return Form; }
    void ShowForm(const DealerForm& form) override {
        Form = form;
        ++FormsShown;
    }
    void ShowBandSelection(int band) override { Form.BandSelection = band; }
    void ShowButtons(DealerButtonsLook look) override { Looks.push_back(look); }
    void ShowRadioNumber(const std::string& text) override {
        RadioNumber = text;
        RadioNumbers.push_back(text);
    }
    void ShowStatus(const std::string& text) override {
        Status = text;
        Statuses.push_back(text);
    }
    std::string DisplayText(std::string_view radioText) override { return std::string(radioText); }
};

// The radio end of the cable, including the echo.
class FakeRadio {
  public:
    EmbeddedArea Area{};
    bool Present = true;
    std::vector<std::uint16_t> Written;  // block addresses in the order written
    int Handshakes = 0;
    // Answers 0x0A instead of 0x06 to the next N write blocks, or the next N Ends.
    int RepeatWrites = 0;
    int RepeatEnds = 0;
    // Goes silent after answering this many more commands (a pulled cable); -1 never.
    int SilentAfter = -1;

    explicit FakeRadio(const std::string& model = "ZRR5920", const std::string& version = "V110") {
        for (std::size_t i = 0; i < Area.bytes.size(); ++i)
            Area.bytes[i] = static_cast<std::uint8_t>(0x80 + i % 64);
        SetIdentity(model, version);
    }
    void SetIdentity(const std::string& model, const std::string& version) {
        for (std::size_t i = 0; i < 7; ++i) Area.bytes[i] = i < model.size() ? model[i] : 0xFF;
        for (std::size_t i = 0; i < 4; ++i)
            Area.bytes[7 + i] = i < version.size() ? version[i] : 0xFF;
        Area.bytes[15] = 0;
        Area.bytes[16] = 0x11;
    }

    // The chunk the computer receives after sending `command`; empty when nothing comes.
    Bytes Answer(const Bytes& command) {
        if (!Present || SilentAfter == 0) return {};
        if (SilentAfter > 0) --SilentAfter;
        Bytes chunk = command;
        auto append = [&chunk](const Bytes& b) { chunk.insert(chunk.end(), b.begin(), b.end()); };
        auto acknowledge = [&chunk](int& repeats) {
            if (repeats > 0) {
                --repeats;
                chunk.push_back(RepeatByte);
                return false;
            }
            chunk.push_back(AckByte);
            return true;
        };
        if (command == HandshakeCommand()) {
            ++Handshakes;
            append(HandshakeReply());
        } else if (auto read = ReadBlockCommand::Parse(command)) {
            BlockFrame frame;
            frame.Address = read->Address;
            std::copy_n(Area.bytes.begin() + (read->Address - 0x3B00), 16, frame.Data.begin());
            append(frame.Encode());
        } else if (auto write = BlockFrame::Parse(command)) {
            if (acknowledge(RepeatWrites)) {
                std::copy(write->Data.begin(), write->Data.end(),
                          Area.bytes.begin() + (write->Address - 0x3B00));
                Written.push_back(write->Address);
            }
        } else if (command == EndCommand()) {
            acknowledge(RepeatEnds);
        } else {
            return {};
        }
        return chunk;
    }
};

// A session wired to the fakes. Pump() lets the radio answer until the session waits for a
// timer or is done.
struct Bench {
    FakeIo Io;
    FakeView View;
    ScriptedPrompter Prompter;
    FakeRadio Radio;
    DealerSession Session;

    explicit Bench(DealerRecord record = DefaultDealerRecord({2024, 1, 2, "02.01.2024"}),
                   DealerLanguage language = DealerLanguage::English)
        : Session(Io, Io, View, Prompter, language, record) {
        View.Form = DealerFormFromRecord(record);
        Prompter.Fallback = PromptAnswer::Ok;
    }

    void Pump(int maxExchanges = 100000) {
        while (maxExchanges-- > 0 && !Io.Pending.empty() && Io.Opened) {
            Sent next = Io.Pending.front();
            Io.Pending.pop_front();
            Bytes reply = Radio.Answer(next.Data);
            if (reply.empty()) return;
            Io.OnChunk(reply);
        }
    }
    // The reply timer runs out.
    void Expire() {
        ASSERT_TRUE(Io.TimerRunning);
        Io.TimerRunning = false;
        Io.Pending.clear();
        Io.OnExpired();
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& s : Prompter.Log) texts.push_back(s.Text);
        return texts;
    }
};

}  // namespace zr::test
