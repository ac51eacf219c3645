/*
 * Implements LinkPort over QSerialPort and ReplyTimer over a single-shot QTimer. Open resolves a
 * COM name through PortDirectory, claims the device in a process-wide set and, on Unix, with an
 * advisory lock, and turns any failure into a PortStatus. Send discards buffered input and sets
 * how many bytes OnReadyRead gathers before handing one chunk to OnChunk.
 */
#include "common/serial/SerialPort.h"

#include <cerrno>
#include <filesystem>
#include <set>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace zr {
namespace {

// Devices held by the ports of this process, by canonical path.
std::set<std::string>& HeldDevices() {
    static std::set<std::string> held;
    return held;
}

// Resolves symlinks so that two names for one device are held as one; when resolution fails, the
// name as given is used.
std::string CanonicalDevice(const std::string& device) {
    std::error_code error;
    const auto canonical = std::filesystem::canonical(device, error);
    return error ? device : canonical.string();
}

PortStatus BusyStatus(const std::string& port, const std::string& device) {
    PortStatus busy;
    busy.Failure = PortFailure::Busy;
    busy.Port = port;
    busy.Device = device;
    return busy;
}

}  // namespace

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
    const std::string canonical = CanonicalDevice(device);
    // The claim is made before opening, so a second port of this process on the same device fails
    // as Busy without touching it.
    if (!HeldDevices().insert(canonical).second) return BusyStatus(port, device);
    if (port_.open(QIODevice::ReadWrite)) {
#ifdef Q_OS_UNIX
        // Other programs of ours may hold the device under another name.
        if (::flock(port_.handle(), LOCK_EX | LOCK_NB) != 0) {
            port_.close();
            HeldDevices().erase(canonical);
            return BusyStatus(port, device);
        }
#endif
        heldDevice_ = canonical;
        PortStatus opened;
        opened.Port = port;
        opened.Device = device;
        return opened;
    }

    HeldDevices().erase(canonical);
    int openErrno = 0;
    // The Qt error becomes an errno for the classifier. A value of -1 matches no case, so it ends
    // as Other unless the device checks say missing or not permitted.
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
    // Cleared so that this attempt's error is not reported by a later one.
    port_.clearError();
    return status;
}

void SerialPort::Close() {
    // Closing the descriptor also drops its advisory lock.
    if (port_.isOpen()) port_.close();
    if (!heldDevice_.empty()) HeldDevices().erase(heldDevice_);
    heldDevice_.clear();
    pending_.clear();
}

bool SerialPort::IsOpen() const { return port_.isOpen(); }

bool SerialPort::Send(ByteView bytes, std::size_t threshold) {
    if (!port_.isOpen()) return false;
    // Stale input is dropped before writing, so the next chunk starts with this command's echo.
    port_.clear(QSerialPort::AllDirections);
    pending_.clear();
    threshold_ = threshold == 0 ? 1 : threshold;
    auto written =
        port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // True only when write accepted every byte; it does not wait for them to leave the port.
    return written == static_cast<qint64>(bytes.size());
}

void SerialPort::OnReadyRead() {
    auto data = port_.readAll();
    pending_.insert(pending_.end(), data.begin(), data.end());
    // With threshold 22 and reads of 8, 8 and 8 bytes, one 24-byte chunk is delivered on the third
    // read; without OnChunk, bytes keep gathering.
    if (pending_.size() < threshold_ || !OnChunk) return;
    Bytes chunk;
    // The buffer is emptied before the callback, so OnChunk may call Send or Close.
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
