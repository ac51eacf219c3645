/*
 * Connects a LinkMachine to a real port and timer: chunks and expiries enter through the hooks set
 * in the constructor and go to the machine, and Carry performs the actions it returns in order,
 * putting the user's questions to the listener and feeding the answers back. The name given to
 * OpenPort is reused for every later reopen.
 */
#include "common/serial/LinkDriver.h"

#include <deque>

namespace zr {

// Each received chunk goes to the machine, and its answer is carried out at once.
struct LinkDriver::ChunkHook {
    LinkDriver* Driver;
    void operator()(const Bytes& chunk) const { Driver->Carry(Driver->machine_.OnChunk(chunk)); }
};

struct LinkDriver::ExpiryHook {
    LinkDriver* Driver;
    void operator()() const { Driver->Carry(Driver->machine_.OnTimeout()); }
};

LinkDriver::LinkDriver(LinkMachine& machine, LinkPort& port, ReplyTimer& timer,
                       LinkListener& listener)
    : machine_(machine), port_(port), timer_(timer), listener_(listener) {
    port_.OnChunk = ChunkHook{this};
    timer_.OnExpired = ExpiryHook{this};
}

LinkDriver::~LinkDriver() {
    // std::function::target yields null for any callable that is not a ChunkHook, so a callback
    // set by someone else stays.
    const auto* chunk = port_.OnChunk.target<ChunkHook>();
    if (chunk && chunk->Driver == this) port_.OnChunk = nullptr;
    const auto* expiry = timer_.OnExpired.target<ExpiryHook>();
    // The timer is stopped only while the hook is this driver's, so a newer driver's timer keeps
    // running.
    if (expiry && expiry->Driver == this) {
        timer_.OnExpired = nullptr;
        timer_.Stop();
    }
}

PortStatus LinkDriver::OpenPort(const std::string& port) {
    portName_ = port;
    return port_.Open(port);
}

void LinkDriver::ClosePort() {
    timer_.Stop();
    port_.Close();
}

void LinkDriver::Start(const LinkSetup& setup) { Carry(machine_.Start(setup)); }

void LinkDriver::SendNow(const action::Send& send) {
    PortStatus failure;
    // A port closed by a ClosePort action is reopened under the remembered name before sending.
    if (!port_.IsOpen()) {
        failure = port_.Open(portName_);
    }
    if (failure.Ok() && !port_.Send(send.Data, send.Threshold)) {
        failure.Failure = PortFailure::WriteFailed;
        failure.Port = portName_;
    }
    // One message at a time: resends keep failing while it is open.
    if (!failure.Ok() && !reportingFailure_) {
        reportingFailure_ = true;
        listener_.PortFailed(failure);
        reportingFailure_ = false;
    }
}

void LinkDriver::Carry(LinkActions actions) {
    // Answers and replies may produce further actions; carry them in order without
    // recursing once per exchange.
    std::deque<LinkAction> queue(actions.begin(), actions.end());
    while (!queue.empty()) {
        auto next = std::move(queue.front());
        queue.pop_front();
        LinkActions more;
        if (auto* send = std::get_if<action::Send>(&next)) {
            SendNow(*send);
            // Called after every send, even a failed one.
            listener_.FrameSent();
        } else if (auto* start = std::get_if<action::StartTimer>(&next)) {
            timer_.Start(start->Milliseconds);
        } else if (std::holds_alternative<action::StopTimer>(next)) {
            timer_.Stop();
        } else if (std::holds_alternative<action::OpenPort>(next)) {
            auto status = port_.Open(portName_);
            if (!status.Ok()) listener_.PortFailed(status);
        } else if (std::holds_alternative<action::ClosePort>(next)) {
            port_.Close();
        } else if (std::holds_alternative<action::AskRetry>(next)) {
            // The answer comes back synchronously; the machine's reply is queued behind the
            // actions already waiting.
            more = machine_.OnRetryAnswer(listener_.AskRetry());
        } else if (auto* need = std::get_if<action::NeedPassword>(&next)) {
            more = machine_.OnPasswordAnswer(listener_.AskPassword(need->Entered));
        } else if (auto* progress = std::get_if<action::Progress>(&next)) {
            listener_.Progress(progress->Percent);
        } else if (std::holds_alternative<action::VerifyStarted>(next)) {
            listener_.VerifyStarted();
        } else if (auto* finished = std::get_if<action::Finished>(&next)) {
            // The listener may end the session's owner; nothing of this driver is touched
            // after it.
            auto result = *finished;
            // Actions queued after Finished are dropped; the machine queues StopTimer and
            // ClosePort before it, so those are already done.
            listener_.Finished(result);
            return;
        }
        queue.insert(queue.end(), more.begin(), more.end());
    }
}

}  // namespace zr
