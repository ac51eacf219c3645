#include "common/serial/SerialPort.h"

#include <cerrno>

namespace zr {

SerialPort::SerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::OnReadyRead);
}

SerialPort::~SerialPort() { Close(); }

PortStatus SerialPort::Open(const std::string& port) {
    Close();
    auto device = directory_.DeviceFor(port);
    if (device.empty()) return ClassifyOpenFailure(port, device, 0);
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    pending_.clear();
    threshold_ = 1;
    if (port_.open(QIODevice::ReadWrite)) {
        PortStatus opened;
        opened.Port = port;
        opened.Device = device;
        return opened;
    }

    int openErrno = 0;
    switch (port_.error()) {
        case QSerialPort::DeviceNotFoundError:
            openErrno = ENOENT;
            break;
        case QSerialPort::PermissionError:
            openErrno = 0;  // Qt says this for a held port too; the device tells which
            break;
        default:
            openErrno = -1;
            break;
    }
    auto status = ClassifyOpenFailure(port, device, openErrno);
    status.Detail = port_.errorString().toStdString();
    port_.clearError();
    return status;
}

void SerialPort::Close() {
    if (port_.isOpen()) port_.close();
    pending_.clear();
}

bool SerialPort::IsOpen() const { return port_.isOpen(); }

bool SerialPort::Send(ByteView bytes, std::size_t threshold) {
    if (!port_.isOpen()) return false;
    port_.clear(QSerialPort::AllDirections);
    pending_.clear();
    threshold_ = threshold == 0 ? 1 : threshold;
    auto written =
        port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return written == static_cast<qint64>(bytes.size());
}

void SerialPort::OnReadyRead() {
    auto data = port_.readAll();
    pending_.insert(pending_.end(), data.begin(), data.end());
    if (pending_.size() < threshold_ || !OnChunk) return;
    Bytes chunk;
    chunk.swap(pending_);
    OnChunk(chunk);
}

QtReplyTimer::QtReplyTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnExpired) OnExpired();
    });
}

void QtReplyTimer::Start(int milliseconds) { timer_.start(milliseconds); }
void QtReplyTimer::Stop() { timer_.stop(); }

}  // namespace zr
