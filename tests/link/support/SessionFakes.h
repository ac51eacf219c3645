// Fakes for running the sessions without a port, a timer or windows: the port answers from a
// FakeRadio, the timer fires when the test pumps and nothing else is pending.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/link/SessionHost.h"
#include "common/serial/LinkPort.h"
#include "tests/serial/support/FakeRadio.h"

namespace zr::testing {

// A port whose answer to a send waits until the test delivers it, so a test plays the event
// loop: what the line carries back arrives only when Deliver is called.
class PendingPort : public LinkPort {
  public:
    PortStatus Open(const std::string& port) override {
        PortStatus s;
        s.Port = port;
        open_ = true;
        return s;
    }
    void Close() override {
        open_ = false;
        pending_.reset();
    }
    bool IsOpen() const override { return open_; }

    bool HasPending() const { return pending_.has_value(); }
    void Deliver() {
        auto chunk = std::move(*pending_);
        pending_.reset();
        if (open_ && OnChunk) OnChunk(chunk);
    }

  protected:
    bool open_ = false;
    std::optional<Bytes> pending_;
};

class FakePort : public PendingPort {
  public:
    explicit FakePort(FakeRadio& radio) : radio_(radio) {}

    // What the next opens return (by default success).
    PortFailure OpenFailure = PortFailure::None;
    // Given the command and the radio's full answer, what arrives (nullopt: nothing).
    std::function<std::optional<Bytes>(const Bytes& command, Bytes chunk)> Faults;
    int Opens = 0;
    int Sends = 0;

    PortStatus Open(const std::string& port) override {
        ++Opens;
        PortStatus s;
        s.Port = port;
        s.Device = "/dev/fake";
        s.Failure = OpenFailure;
        open_ = s.Ok();
        return s;
    }
    bool Send(ByteView bytes, std::size_t) override {
        if (!open_) return false;
        ++Sends;
        Bytes command(bytes.begin(), bytes.end());
        auto chunk = radio_.Answer(command);
        pending_ = Faults ? Faults(command, chunk) : std::optional<Bytes>(chunk);
        return true;
    }

  private:
    FakeRadio& radio_;
};

class FakeTimer : public ReplyTimer {
  public:
    void Start(int ms) override {
        running_ = true;
        lastMs = ms;
    }
    void Stop() override { running_ = false; }
    bool Running() const { return running_; }
    void Fire() {
        running_ = false;
        if (OnExpired) OnExpired();
    }
    int lastMs = 0;

  private:
    bool running_ = false;
};

class FakeHost : public SessionHost {
  public:
    std::vector<int> Progress;
    std::string ProgressCaption;
    bool ProgressOpen = false;
    int ProgressCloses = 0;
    std::vector<std::optional<std::string>> PasswordAnswers;  // in order; Cancel after
    int PasswordAsks = 0;
    std::string PasswordCaption;
    int Saves = 0;
    int Redisplays = 0;
    std::optional<EmbeddedInfo> Shown;

    void ShowProgress(const std::string& caption, const std::string&) override {
        ProgressCaption = caption;
        ProgressOpen = true;
        Progress.push_back(0);
    }
    void SetProgressValue(int percent) override { Progress.push_back(percent); }
    void CloseProgress() override {
        ProgressOpen = false;
        ++ProgressCloses;
    }
    std::optional<std::string> AskPassword(const std::string& caption, const std::string&,
                                           const std::string&) override {
        PasswordCaption = caption;
        auto i = PasswordAsks++;
        return i < static_cast<int>(PasswordAnswers.size()) ? PasswordAnswers[i] : std::nullopt;
    }
    void SaveData() override { ++Saves; }
    void ShowListByData() override { ++Redisplays; }
    void ShowEmbeddedInfo(const EmbeddedInfo& info) override { Shown = info; }
    void EmbeddedReadProgress(int done, int total) override {
        EmbeddedBlocks.push_back(std::to_string(done) + "/" + std::to_string(total));
    }
    std::vector<std::string> EmbeddedBlocks;  // "done/total" as the embedded read reports them
};

// Runs the event loop of a session: deliver what the port holds, else let the timer expire.
template <class Sessions, class Port>
void Pump(Sessions& sessions, Port& port, FakeTimer& timer, int limit = 200000) {
    for (int i = 0; i < limit && sessions.Running(); ++i) {
        if (port.HasPending()) {
            port.Deliver();
        } else if (timer.Running()) {
            timer.Fire();
        } else {
            break;
        }
    }
}

}  // namespace zr::testing
