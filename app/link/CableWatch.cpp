#include "app/link/CableWatch.h"

namespace zr {

void CableWatch::Begin(bool seenEmpty) {
    watching_ = true;
    unanswered_ = seenEmpty ? EmptyPolls : 0;
    Poll();
}

void CableWatch::End() {
    watching_ = false;
    pollSent_ = false;
    timer_.Stop();
}

void CableWatch::Poll() {
    handshake_.Clear();
    pollSent_ = true;
    port_.Send(HandshakeCommand(), 1);
    timer_.Start(PollMs);
}

void CableWatch::OnChunk(ByteView chunk) {
    if (!watching_ || !pollSent_ || !handshake_.Append(chunk)) return;
    timer_.Stop();
    if (unanswered_ >= EmptyPolls) {
        End();
        if (NewRadio) NewRadio();
        return;
    }
    // Still the radio just written. Pause before the next poll rather than keep the line
    // busy with handshakes it answers at once.
    unanswered_ = 0;
    pollSent_ = false;
    timer_.Start(PollMs);
}

void CableWatch::OnTimeout() {
    if (!watching_) return;
    if (pollSent_) ++unanswered_;
    Poll();
}

}  // namespace zr
