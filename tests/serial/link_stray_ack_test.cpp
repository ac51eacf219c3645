// A written block's acknowledgement is a bare 06 that names no block. When a block needed a
// resend, the reply to its first send may still come after the resend was acknowledged; it
// must never be taken for the next block's, or a block the radio refused would count as
// written.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/serial/LinkMachine.h"
#include "support/FakeRadio.h"

namespace zr {
namespace {

using testing::FakeRadio;
using testing::LinkRun;

struct StrayFixture {
    std::array<std::uint8_t, 12960> image{};
    std::array<std::uint8_t, 256> embedded{};
    LinkMachine machine{image, embedded};
    FakeRadio radio;
    LinkRun run{machine, radio};

    StrayFixture() { radio.SetPassword(""); }

    void StartWrite() {
        LinkSetup setup;
        setup.Kind = SessionKind::Write;
        setup.Identity.Band = 0;
        setup.WriteSkipList = SkipListForUnusedChannels({});
        run.Run(machine.Start(setup));
    }
    int SendsOf(const Bytes& command) const {
        return static_cast<int>(std::count(run.Sent.begin(), run.Sent.end(), command));
    }
};

BlockFrame WriteOf(const std::array<std::uint8_t, 12960>& image, int address) {
    BlockFrame frame;
    frame.Address = static_cast<std::uint16_t>(address);
    std::copy_n(image.begin() + address, 16, frame.Data.begin());
    return frame;
}

// Block A's first reply comes late: after A was sent again and acknowledged. The radio then
// refuses block B (0A). The late 06 arrives either while the machine still waits (it is
// dropped) or, had the machine gone on at once, right behind B's echo.
TEST(LinkStrayAck, LateReplyToAResentBlockIsNotTakenForTheNextOne) {
    StrayFixture f;
    const int a = 0x1990, b = 0x19A0;
    const Bytes writeA = WriteOf(f.image, a).Encode(), writeB = WriteOf(f.image, b).Encode();
    bool strayOwed = false, aDelayed = false, bRefused = false;
    int strayDropped = 0;
    f.run.Faults = [&](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
        if (command == writeA) {
            // The first reply is on its way, late; it arrives once the resend is answered.
            strayOwed = aDelayed;
            aDelayed = true;
            return strayOwed ? std::optional<Bytes>(chunk) : std::nullopt;
        }
        if (command == writeB && !bRefused) {
            bRefused = true;
            Bytes line = command;
            if (strayOwed) {
                strayOwed = false;
                line.push_back(AckByte);  // the late 06 of A, right behind B's echo
            } else {
                line.push_back(RepeatByte);  // B's own reply: refused
            }
            return line;
        }
        return chunk;
    };
    f.run.WhileWaiting = [&]() -> std::optional<Bytes> {
        if (!strayOwed) return std::nullopt;
        strayOwed = false;
        ++strayDropped;
        return Bytes{AckByte};
    };
    f.StartWrite();

    ASSERT_TRUE(f.run.Result);
    EXPECT_TRUE(f.run.Result->Ok);
    EXPECT_EQ(f.SendsOf(writeA), 2);
    EXPECT_EQ(strayDropped, 1);
    // B was refused, so it went out again.
    EXPECT_EQ(f.SendsOf(writeB), 2);
}

// A block acknowledged at its first send costs no wait: the next one follows at once.
TEST(LinkStrayAck, NoWaitWithoutAResend) {
    StrayFixture f;
    int waits = 0;
    f.run.WhileWaiting = [&]() -> std::optional<Bytes> {
        ++waits;
        return std::nullopt;
    };
    f.StartWrite();
    ASSERT_TRUE(f.run.Result && f.run.Result->Ok);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(f.run.Timeouts, 0);
}

}  // namespace
}  // namespace zr
