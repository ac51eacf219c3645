// What a link session needs of a serial port and of its reply timer, so that sessions run
// the same over QSerialPort/QTimer and over the fakes of the tests.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "common/serial/LinkFrames.h"
#include "common/serial/PortFailure.h"

namespace zr {

class LinkPort {
  public:
    virtual ~LinkPort() = default;

    // Closes the port if it is open, then opens `port` ("COMn" or a device path) at 9600 baud,
    // 8N1, no handshaking, receive threshold 1.
    virtual PortStatus Open(const std::string& port) = 0;
    virtual void Close() = 0;  // closing a closed port does nothing
    virtual bool IsOpen() const = 0;
    // Empties both buffers, sets the receive threshold and writes the bytes in one piece.
    virtual bool Send(ByteView bytes, std::size_t threshold) = 0;

    // Called with everything waiting, once at least the threshold of bytes has arrived.
    std::function<void(const Bytes& chunk)> OnChunk;
};

class ReplyTimer {
  public:
    virtual ~ReplyTimer() = default;
    virtual void Start(int milliseconds) = 0;  // restarts a running timer
    virtual void Stop() = 0;
    std::function<void()> OnExpired;
};

}  // namespace zr
