// Waiting for the next radio of a series: the cable is polled with the handshake, and a radio
// counts as new only when an answer follows at least two polls nobody answered, i.e. once the
// cable was seen empty. The radio just written, left on the cable, keeps answering and is
// never taken for the next one.
#pragma once

#include <functional>

#include "common/serial/LinkPort.h"
#include "common/serial/ReplyRecognition.h"

namespace zr {

class CableWatch {
  public:
    static constexpr int PollMs = 300;
    static constexpr int EmptyPolls = 2;

    CableWatch(LinkPort& port, ReplyTimer& timer) : port_(port), timer_(timer) {}

    // Starts polling; `NewRadio` is called once a new radio answers, and polling stops.
    // `seenEmpty`: the cable was already heard empty, so the first answer is a new radio.
    void Begin(bool seenEmpty = false);
    void End();
    bool Watching() const { return watching_; }
    int Unanswered() const { return unanswered_; }

    void OnChunk(ByteView chunk);
    void OnTimeout();

    std::function<void()> NewRadio;

  private:
    void Poll();

    LinkPort& port_;
    ReplyTimer& timer_;
    HandshakeSearch handshake_;
    bool watching_ = false;
    bool pollSent_ = false;  // else pausing between the answered polls
    int unanswered_ = 0;
};

}  // namespace zr
