// The link port over QSerialPort: fixed line settings and the receive threshold that the
// protocol relies on (a chunk is handed on only once the whole expected reply is there).
// A port is held by its resolved device, whatever name opened it: while one SerialPort holds
// a device, opening it again under any other name (a link, a COMn map entry) is refused as
// busy, in this program and (by an advisory lock on the device) in any other of ours.
#pragma once

#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include "common/serial/LinkPort.h"
#include "common/serial/PortDirectory.h"

namespace zr {

class SerialPort : public QObject, public LinkPort {
    Q_OBJECT
  public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    PortStatus Open(const std::string& port) override;
    void Close() override;
    bool IsOpen() const override;
    bool Send(ByteView bytes, std::size_t threshold) override;

  private:
    void OnReadyRead();

    QSerialPort port_;
    PortDirectory directory_;
    std::string heldDevice_;  // the canonical device while open
    Bytes pending_;
    std::size_t threshold_ = 1;
};

class QtReplyTimer : public QObject, public ReplyTimer {
    Q_OBJECT
  public:
    explicit QtReplyTimer(QObject* parent = nullptr);
    void Start(int milliseconds) override;
    void Stop() override;

  private:
    QTimer timer_;
};

}  // namespace zr
