// What a write guarantees beyond sending its blocks. A written block's acknowledgement is a
// bare 06 that names no block, so a late one to a resent block must never be taken for the
// next block's. And a write may read its blocks back before END: the same blocks in the same
// order, compared with what was sent; a difference fails the write with its addresses, a lost
// reply in the verify phase is resent or retried like any other, and nothing is written twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/serial/LinkMachine.h"
#include "support/FakeRadio.h"

namespace zr {
namespace {

using testing::FakeRadio;
using testing::LinkRun;

// The radio memory holds a pattern; the image to write holds another, so a block that was
// not stored always reads back different.
struct VerifyFixture {
    std::array<std::uint8_t, 12960> image{};
    std::array<std::uint8_t, 256> embedded{};
    LinkMachine machine{image, embedded};
    FakeRadio radio;
    LinkRun run{machine, radio};
    std::vector<int> verifyStarts;  // index into run.Percents where each verify phase began

    VerifyFixture() {
        for (std::size_t i = 0; i < image.size(); ++i) {
            image[i] = static_cast<std::uint8_t>(i * 5 + 1);
            radio.Image[i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
        radio.SetPassword("");
    }

    // Channels 1 and 2 only: 4 record blocks and the rest of the image.
    void StartWrite(bool verify) {
        LinkSetup setup;
        setup.Kind = SessionKind::Write;
        setup.Identity.Band = 0;
        ChannelsInUse inUse;
        inUse.set(0);
        inUse.set(1);
        setup.WriteSkipList = SkipListForUnusedChannels(inUse);
        setup.Verify = verify;
        auto actions = machine.Start(setup);
        run.Run(actions);
    }

    int SendsOf(const Bytes& command) const {
        return static_cast<int>(std::count(run.Sent.begin(), run.Sent.end(), command));
    }
    std::vector<int> Writes() const { return Addresses(true); }
    std::vector<int> Reads() const { return Addresses(false); }
    std::vector<int> Addresses(bool writes) const {
        std::vector<int> out;
        for (const auto& c : radio.Commands) {
            if (auto w = BlockFrame::Parse(c); w && writes) out.push_back(w->Address);
            if (auto r = ReadBlockCommand::Parse(c); r && !writes && r->Address != 0x3B10) {
                out.push_back(r->Address);
            }
        }
        return out;
    }
};

// A read reply for `address` carrying other data under a right checksum: a radio that
// acknowledged the write without keeping it.
std::optional<Bytes> ForgetBlock(const Bytes& command, Bytes chunk, int address) {
    auto read = ReadBlockCommand::Parse(command);
    if (!read || read->Address != address) return chunk;
    BlockFrame stale;
    stale.Address = read->Address;
    std::fill(stale.Data.begin(), stale.Data.end(), std::uint8_t{0xEE});
    Bytes out = command;
    auto reply = stale.Encode();
    out.insert(out.end(), reply.begin(), reply.end());
    return out;
}

TEST(LinkVerify, ReadsBackEveryWrittenBlockInOrderBeforeEnd) {
    VerifyFixture f;
    f.StartWrite(true);
    ASSERT_TRUE(f.run.Result);
    EXPECT_TRUE(f.run.Result->Ok);
    EXPECT_EQ(f.run.Result->Reason, FinishReason::Completed);
    const auto writes = f.Writes();
    EXPECT_EQ(writes.size(), 810u - 17u - 396u);
    EXPECT_EQ(f.Reads(), writes);
    EXPECT_EQ(f.run.Sent.back(), EndCommand());
    // Only one END: the radio stays in programming mode between the two phases.
    EXPECT_EQ(std::count(f.run.Sent.begin(), f.run.Sent.end(), EndCommand()), 1);
    EXPECT_TRUE(f.machine.Verifying());
    EXPECT_TRUE(f.machine.Mismatches().empty());
    EXPECT_EQ(f.machine.BlocksDone(), f.machine.BlocksTotal());

    // Progress runs up twice: 0..99 for the write, again from 0 for the verify phase.
    const auto& p = f.run.Percents;
    auto restart = std::find(p.begin() + 1, p.end(), 0);
    ASSERT_NE(restart, p.end());
    EXPECT_TRUE(std::is_sorted(p.begin(), restart));
    EXPECT_TRUE(std::is_sorted(restart, p.end()));
    EXPECT_EQ(*(restart - 1), 99);
    EXPECT_EQ(p.back(), 99);
}

TEST(LinkVerify, WithoutVerifyNothingIsReadBack) {
    VerifyFixture f;
    f.StartWrite(false);
    ASSERT_TRUE(f.run.Result && f.run.Result->Ok);
    EXPECT_TRUE(f.Reads().empty());
    EXPECT_FALSE(f.machine.Verifying());
}

TEST(LinkVerify, ABlockTheRadioDidNotKeepFailsTheWriteWithItsAddress) {
    struct Case {
        const char* name;
        std::vector<int> forgotten;
    };
    for (const Case& c : {Case{"one", {0x0020}}, Case{"two", {0x0010, 0x3290}}}) {
        SCOPED_TRACE(c.name);
        VerifyFixture f;
        f.run.Faults = [&](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
            for (int address : c.forgotten) {
                if (auto r = ReadBlockCommand::Parse(command); r && r->Address == address) {
                    return ForgetBlock(command, chunk, address);
                }
            }
            return chunk;
        };
        f.StartWrite(true);
        ASSERT_TRUE(f.run.Result);
        EXPECT_FALSE(f.run.Result->Ok);
        EXPECT_EQ(f.run.Result->Reason, FinishReason::VerifyMismatch);
        EXPECT_EQ(f.machine.Mismatches(), c.forgotten);
        // Every block is still compared and the session still ends properly.
        EXPECT_EQ(f.Reads(), f.Writes());
        EXPECT_EQ(f.run.Sent.back(), EndCommand());
    }
}

TEST(LinkVerify, AMismatchStillFailsWhenEndGoesUnanswered) {
    VerifyFixture f;
    f.run.Faults = [&](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
        if (command == EndCommand()) return std::nullopt;
        return ForgetBlock(command, chunk, 0x2000);
    };
    f.StartWrite(true);
    ASSERT_TRUE(f.run.Result);
    EXPECT_FALSE(f.run.Result->Ok);
    EXPECT_EQ(f.run.Result->Reason, FinishReason::VerifyMismatch);
    EXPECT_EQ(f.machine.Mismatches(), std::vector<int>{0x2000});
}

TEST(LinkVerify, ALostReplyInTheVerifyPhaseIsRetriedWithoutWritingAgain) {
    VerifyFixture f;
    const auto lost = ReadBlockCommand{0x2400}.Encode();
    int drops = 0;
    f.run.Faults = [&](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
        if (command == lost && drops < 4) {
            ++drops;
            return std::nullopt;
        }
        return chunk;
    };
    f.run.RetryAnswers = {true};
    f.StartWrite(true);
    ASSERT_TRUE(f.run.Result);
    EXPECT_TRUE(f.run.Result->Ok) << static_cast<int>(f.run.Result->Reason);
    EXPECT_EQ(f.run.Asks, 1);
    // After the retry the session shakes hands again and goes on reading where it stopped.
    EXPECT_EQ(std::count(f.run.Sent.begin(), f.run.Sent.end(), HandshakeCommand()), 2);
    auto writes = f.Writes();
    std::sort(writes.begin(), writes.end());
    EXPECT_EQ(std::adjacent_find(writes.begin(), writes.end()), writes.end());
    auto reads = f.Reads();
    reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
    EXPECT_EQ(reads, f.Writes());
    EXPECT_TRUE(f.machine.Mismatches().empty());
}

TEST(LinkVerify, CancelInTheVerifyPhaseFailsTheWrite) {
    VerifyFixture f;
    const auto lost = ReadBlockCommand{0x2400}.Encode();
    f.run.Faults = [&](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
        return command == lost ? std::nullopt : std::optional<Bytes>(chunk);
    };
    f.StartWrite(true);
    ASSERT_TRUE(f.run.Result);
    EXPECT_FALSE(f.run.Result->Ok);
    EXPECT_EQ(f.run.Result->Reason, FinishReason::Cancelled);
    EXPECT_TRUE(f.machine.Verifying());
    EXPECT_EQ(f.machine.BlockAddress(), 0x2400);
}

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
    VerifyFixture f;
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
    f.StartWrite(false);

    ASSERT_TRUE(f.run.Result);
    EXPECT_TRUE(f.run.Result->Ok);
    EXPECT_EQ(f.SendsOf(writeA), 2);
    EXPECT_EQ(strayDropped, 1);
    // B was refused, so it went out again.
    EXPECT_EQ(f.SendsOf(writeB), 2);
}

// A block acknowledged at its first send costs no wait: the next one follows at once.
TEST(LinkStrayAck, NoWaitWithoutAResend) {
    VerifyFixture f;
    int waits = 0;
    f.run.WhileWaiting = [&]() -> std::optional<Bytes> {
        ++waits;
        return std::nullopt;
    };
    f.StartWrite(false);
    ASSERT_TRUE(f.run.Result && f.run.Result->Ok);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(f.run.Timeouts, 0);
}

}  // namespace
}  // namespace zr
