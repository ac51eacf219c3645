// The QSerialPort adapter over a pseudo-terminal: the receive threshold holds a reply back
// until it is whole, and a send starts from empty buffers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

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

// One device under two names (its path, a link to it, a COMn map entry) must not be opened
// twice: two writers on one radio interleave their frames.
TEST(SerialPort, ADeviceHeldUnderOneNameIsBusyUnderEveryOther) {
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("zr_port_lock_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path link = folder / "radio";
    fs::create_symlink(pty.path, link);
    std::ofstream(folder / "ports.ini") << "COM9 = " << link.string() << "\n";
    ::setenv("ZR5920_PORT_MAP", (folder / "ports.ini").c_str(), 1);

    struct Case {
        const char* name;
        std::string first, second;
    };
    const Case cases[] = {
        {"path then COM name", pty.path, "COM9"},
        {"COM name then path", "COM9", pty.path},
        {"link then path", link.string(), pty.path},
        {"same path twice", pty.path, pty.path},
    };
    for (const auto& c : cases) {
        SerialPort holder, second;
        ASSERT_TRUE(holder.Open(c.first).Ok()) << c.name;
        const auto status = second.Open(c.second);
        EXPECT_EQ(status.Failure, PortFailure::Busy) << c.name;
        EXPECT_FALSE(second.IsOpen()) << c.name;
        EXPECT_TRUE(holder.IsOpen()) << c.name;
        holder.Close();
        EXPECT_TRUE(second.Open(c.second).Ok()) << c.name << ": free again once closed";
    }

    // Another program holding the device by its advisory lock.
    const int other = ::open(pty.path.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    SerialPort port;
    EXPECT_EQ(port.Open("COM9").Failure, PortFailure::Busy);
    ::close(other);
    EXPECT_TRUE(port.Open("COM9").Ok());

    ::unsetenv("ZR5920_PORT_MAP");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace zr
