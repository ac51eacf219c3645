// The QSerialPort adapter over a pseudo-terminal: the receive threshold holds a reply back
// until it is whole, and a send starts from empty buffers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include "common/serial/SerialPort.h"

namespace zr {
namespace {

struct Pty {
    int master = -1, slave = -1;
    std::string path;
    Pty() {
        char name[256];
        termios raw{};
        cfmakeraw(&raw);
        if (::openpty(&master, &slave, name, &raw, nullptr) == 0) path = name;
    }
    ~Pty() {
        if (master >= 0) ::close(master);
        if (slave >= 0) ::close(slave);
    }
    void Write(const Bytes& bytes) const { (void)!::write(master, bytes.data(), bytes.size()); }
    // QSerialPort writes from the event loop, so run it until the bytes come out.
    Bytes Read(std::size_t n) const {
        Bytes out;
        QEventLoop loop;
        QSocketNotifier notifier(master, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
            std::uint8_t buffer[64];
            auto r = ::read(master, buffer, sizeof buffer);
            if (r > 0) out.insert(out.end(), buffer, buffer + r);
            if (r <= 0 || out.size() >= n) loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        return out;
    }
};

// Runs the event loop until a chunk arrives; the guard only keeps a broken build from
// hanging the suite.
std::vector<Bytes> WaitForChunk(SerialPort& port) {
    std::vector<Bytes> chunks;
    QEventLoop loop;
    port.OnChunk = [&](const Bytes& c) {
        chunks.push_back(c);
        loop.quit();
    };
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return chunks;
}

TEST(SerialPort, DeliversTheReplyOnlyWhenTheThresholdIsReached) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path).Ok());

    auto command = ReadBlockCommand{0x0100}.Encode();
    ASSERT_TRUE(port.Send(command, 26));
    EXPECT_EQ(pty.Read(4), command);

    Bytes reply = command;
    BlockFrame block;
    block.Address = 0x0100;
    auto frame = block.Encode();
    reply.insert(reply.end(), frame.begin(), frame.end());
    pty.Write(Bytes(reply.begin(), reply.begin() + 10));
    pty.Write(Bytes(reply.begin() + 10, reply.end()));
    auto chunks = WaitForChunk(port);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0], reply);

    port.Close();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.Send(command, 26));
}

TEST(SerialPort, OpeningAMissingDeviceSaysSo) {
    SerialPort port;
    auto status = port.Open("/dev/zr5920-no-such-device");
    EXPECT_EQ(status.Failure, PortFailure::NotFound);
    EXPECT_FALSE(port.IsOpen());
}

}  // namespace
}  // namespace zr
