// Runs a LinkMachine over a LinkPort and a ReplyTimer: carries out what the machine asks for
// and hands the user's part (questions, progress, the end) to a listener. Single thread:
// everything happens in port and timer events.
#pragma once

#include <optional>
#include <string>

#include "common/serial/LinkMachine.h"
#include "common/serial/LinkPort.h"

namespace zr {

class LinkListener {
  public:
    virtual ~LinkListener() = default;
    // The port could not be opened again or not be written; the session goes on and its
    // reply timer decides.
    virtual void PortFailed(const PortStatus& status) = 0;
    // The radio stopped answering: true to try again, false to give up.
    virtual bool AskRetry() = 0;
    // The radio holds a password other than `entered`; empty when the user cancels.
    virtual std::optional<std::string> AskPassword(const std::string& entered) = 0;
    virtual void Progress(int percent) = 0;
    // A write's blocks all went out and are now read back; progress starts again.
    virtual void VerifyStarted() {}
    // A frame went out, so a caller can follow a transfer the machine reports no progress
    // for (the embedded read).
    virtual void FrameSent() {}
    // The port is closed and the timer stopped by then.
    virtual void Finished(const action::Finished& result) = 0;
};

class LinkDriver {
  public:
    LinkDriver(LinkMachine& machine, LinkPort& port, ReplyTimer& timer, LinkListener& listener);
    ~LinkDriver();
    LinkDriver(const LinkDriver&) = delete;
    LinkDriver& operator=(const LinkDriver&) = delete;

    PortStatus OpenPort(const std::string& port);
    void ClosePort();
    void Start(const LinkSetup& setup);
    bool Running() const { return machine_.State() != LinkState::Idle; }

  private:
    // The hooks this driver sets on the port and the timer, recognisable again so that its
    // destructor clears only its own and never those of a driver that took them over.
    struct ChunkHook;
    struct ExpiryHook;

    void Carry(LinkActions actions);
    void SendNow(const action::Send& send);

    LinkMachine& machine_;
    LinkPort& port_;
    ReplyTimer& timer_;
    LinkListener& listener_;
    std::string portName_;
    bool reportingFailure_ = false;
};

}  // namespace zr
