// radio-sim as a program: its terminal, its symlink, its report lines and its files, driven
// through the terminal as a port would be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

#include "common/serial/LinkFrames.h"
#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

// The computer's end of the cable, opened the way a serial port is.
class Port {
  public:
    explicit Port(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY)) {
        termios raw{};
        ::tcgetattr(fd_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(fd_, TCSANOW, &raw);
    }
    ~Port() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool IsOpen() const { return fd_ >= 0; }

    // Sends `command` and returns the next `expected` bytes: the echo and the reply. Fewer
    // when they do not come before the safety limit.
    Bytes Exchange(const Bytes& command, std::size_t expected) {
        if (::write(fd_, command.data(), command.size()) != static_cast<ssize_t>(command.size())) {
            return {};
        }
        Bytes got;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SafetyLimitMs);
        while (got.size() < expected && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) continue;
            std::uint8_t buffer[256];
            auto n = ::read(fd_, buffer, std::min(sizeof buffer, expected - got.size()));
            if (n > 0) got.insert(got.end(), buffer, buffer + n);
        }
        return got;
    }
    // The reply to `command`, without its echo.
    Bytes Reply(const Bytes& command, std::size_t replyLength) {
        Bytes line = Exchange(command, command.size() + replyLength);
        if (line.size() < command.size()) return {};
        return Bytes(line.begin() + static_cast<long>(command.size()), line.end());
    }

  private:
    int fd_;
};

Bytes WriteFrame(std::uint16_t address, std::uint8_t fill) {
    BlockFrame block{address, {}};
    block.Data.fill(fill);
    return block.Encode();
}

TEST(SimTerminal, ServesAPortThatIsOpenedAgainAndSavesWhatWasWritten) {
    TempDir dir;
    const std::string link = dir.File("radio-port");
    SimulatedRadio radio(dir, {"--link", link});
    ASSERT_FALSE(radio.Port().empty());
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    {
        Port port(link);
        ASSERT_TRUE(port.IsOpen());
        EXPECT_EQ(port.Reply(HandshakeCommand(), 3), HandshakeReply());
        EXPECT_EQ(port.Reply(WriteFrame(0x0100, 0x5A), 1), Bytes{AckByte});
        EXPECT_EQ(port.Reply(EndCommand(), 1), Bytes{AckByte});
    }
    // The memory file is complete once END is acknowledged, while radio-sim still runs.
    EXPECT_EQ(radio.Memory().bytes[0x0100], 0x5A);
    {
        Port port(radio.Port());
        ASSERT_TRUE(port.IsOpen());
        EXPECT_EQ(port.Reply(HandshakeCommand(), 3), HandshakeReply());
        EXPECT_EQ(port.Reply(ReadBlockCommand{0x0100}.Encode(), 22), WriteFrame(0x0100, 0x5A));
    }
    auto result = radio.Stop();
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Out.find("end: radio=1 read=0 written=1 in=32 out=5\n"), std::string::npos)
        << result.Out;
    EXPECT_NE(::lstat(link.c_str(), &st), 0) << "the symlink outlived radio-sim";
    EXPECT_EQ(radio.TracedFrames(),
              (std::vector<std::string>{"PROGRAM", "W 0100", "END", "PROGRAM", "R 0100"}));
}

TEST(SimTerminal, SavesEachRadioOfASeriesOnceItIsWritten) {
    TempDir dir;
    SimulatedRadio radio(dir, {"--series", "2", "--swap-polls", "2"});
    ASSERT_FALSE(radio.Port().empty());
    Port port(radio.Port());
    for (std::uint8_t fill : {0x01, 0x02}) {
        ASSERT_EQ(port.Reply(HandshakeCommand(), 3), HandshakeReply());
        ASSERT_EQ(port.Reply(WriteFrame(0x3B60, fill), 1), Bytes{AckByte});
        ASSERT_EQ(port.Reply(EndCommand(), 1), Bytes{AckByte});
        // Nobody answers while the radios are swapped: only the echo comes back.
        for (int poll = 0; fill == 0x01 && poll < 2; ++poll) {
            EXPECT_EQ(port.Exchange(HandshakeCommand(), 7), HandshakeCommand());
        }
    }
    auto result = radio.Stop();
    EXPECT_NE(result.Out.find("radio: 2\n"), std::string::npos) << result.Out;

    sim::EmbeddedBytes first{}, second{};
    ReadExactly(radio.EmbeddedFile + ".1", first);
    ReadExactly(radio.EmbeddedFile + ".2", second);
    EXPECT_EQ(first[0x60], 0x01);
    EXPECT_EQ(second[0x60], 0x02);
    EXPECT_EQ(first[0x2F], '1');  // the last digit of the serial number
    EXPECT_EQ(second[0x2F], '2');
    EXPECT_EQ(radio.Area(), second);
}

}  // namespace
}  // namespace zr::e2e
