// The simulated radio without a terminal: frames in, echo and replies out, its faults, its
// silence and its series of radios.
#include <gtest/gtest.h>

#include "tools/radio-sim/RadioSimCore.h"

namespace zr::sim {
namespace {

// Drives RadioSimCore directly, with no terminal, by handing it encoded command frames and a clock
// the tests advance themselves, then comparing the emissions it returns. Radio wraps a core built
// on PatternMemory, moves the clock 1000 microseconds per chunk, and splits each answer into the
// echo of the command and the reply after it. FaultyRadio does the same with fault rates set and
// the handshake already taken. Memory checks compare against a fresh PatternMemory, whose byte i
// is i * 7 + 3 truncated to eight bits, so a changed byte stands out.
RadioImage PatternMemory() {
    RadioImage memory;
    for (std::size_t i = 0; i < RadioImage::Size; ++i) {
        memory.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return memory;
}

// Default options with only the fault rates set, so each fault test meets one kind of fault alone.
SimOptions WithFaults(const FaultRates& rates) {
    SimOptions options;
    options.Faults = rates;
    return options;
}

// Joins the bytes of every emission in order and drops their NotBeforeUs times; tests that check
// timing or noise read Emissions themselves.
Bytes Concat(const std::vector<Emission>& emissions) {
    Bytes all;
    for (const auto& e : emissions) all.insert(all.end(), e.Data.begin(), e.Data.end());
    return all;
}

// A write command is a whole block frame: the address and 16 bytes of `fill`. It is also what the
// core sends back for a read, which is why tests compare a read reply with Write(address, fill).
Bytes Write(std::uint16_t address, std::uint8_t fill) {
    BlockFrame block{address, {}};
    block.Data.fill(fill);
    return block.Encode();
}

Bytes Read(std::uint16_t address) { return ReadBlockCommand{address}.Encode(); }

// The core keeps programming mode and partial frames between calls, while `last` holds only the
// most recent output, so Events checks see the last command alone.
struct Radio {
    explicit Radio(SimOptions setup = {}, EmbeddedBytes area = FactoryArea())
        : core(std::move(setup), PatternMemory(), area) {}

    // What the line carries back for `command`: the echo followed by the reply.
    Bytes Send(const Bytes& command) {
        // Each chunk arrives 1000 microseconds after the one before. The clock moves only here or
        // where a test adds to `now`, which keeps frame-gap timing deterministic.
        last = core.Receive(command, now += 1000);
        return Concat(last.Emissions);
    }
    // Only the reply after the echo.
    Bytes Reply(const Bytes& command) {
        Bytes line = Send(command);
        EXPECT_GE(line.size(), command.size());
        EXPECT_TRUE(std::equal(command.begin(), command.end(), line.begin()));
        // Everything past the echo; an empty result means the radio kept silent.
        return Bytes(line.begin() + static_cast<long>(command.size()), line.end());
    }
    // ASSERT returns only from Handshake, so a failed handshake is recorded but the calling test
    // keeps running.
    void Handshake() { ASSERT_EQ(Reply(HandshakeCommand()), HandshakeReply()); }

    RadioSimCore core;
    SimOutput last;
    std::int64_t now = 0;
};

// The reply a read of `address` should get from `memory`: the 16 bytes starting there, framed as a
// block.
Bytes ExpectedBlockReply(const RadioImage& memory, std::uint16_t address) {
    BlockFrame block{address, {}};
    std::copy_n(memory.bytes.begin() + address, BlockLength, block.Data.begin());
    return block.Encode();
}

TEST(RadioSimCore, AnswersAWholeSessionAndEchoesEveryByte) {
    Radio radio;
    radio.Handshake();
    EXPECT_EQ(radio.Reply(IdentRequest()), IdentReply::FromTexts("R5920-P", 0, "V100").Encode());
    EXPECT_EQ(radio.Reply(Read(0x1940)), ExpectedBlockReply(PatternMemory(), 0x1940));

    EXPECT_EQ(radio.Reply(Write(0x0020, 0xA5)), Bytes{AckByte});
    EXPECT_EQ(radio.Reply(Read(0x0020)), Write(0x0020, 0xA5));
    // The write covers 0x0020 to 0x002F; its unchanged neighbours on both sides show that the 16
    // bytes stayed inside.
    EXPECT_EQ(radio.core.Memory().bytes[0x001F], PatternMemory().bytes[0x001F]);
    EXPECT_EQ(radio.core.Memory().bytes[0x0030], PatternMemory().bytes[0x0030]);

    EXPECT_EQ(radio.Reply(EndCommand()), Bytes{AckByte});
    ASSERT_EQ(radio.last.Events.size(), 1u);
    const auto& session = radio.last.Events[0].Session;
    // The reads of 0x1940 and 0x0020 count. The handshake, ident and END do not.
    EXPECT_EQ(session.BlocksRead, 2);
    EXPECT_EQ(session.BlocksWritten, 1);
    EXPECT_FALSE(session.EmbeddedWritten);
    // In: 7 + 1 + 4 + 22 + 4 + 3; out: 3 + 16 + 22 + 1 + 22 + 1.
    EXPECT_EQ(session.BytesIn, 41u);
    EXPECT_EQ(session.BytesOut, 65u);

    // After END the radio is out of programming mode again.
    EXPECT_EQ(radio.Reply(Read(0x0000)), Bytes{});
}

TEST(RadioSimCore, IdentifiesWithItsOptionsAndTheBandOfItsArea) {
    EmbeddedBytes area = FactoryArea();
    // The band in the ident reply comes from the area, not the options, so area byte 2 shows up as
    // BandByte 2.
    area[area::Band] = 2;
    SimOptions setup;
    setup.Model = "R5920-X";
    setup.Version = "V101";
    Radio radio(setup, area);
    radio.Handshake();
    auto ident = IdentReply::Parse(radio.Reply(IdentRequest()));
    ASSERT_TRUE(ident);
    EXPECT_EQ(ident->Model(), "R5920-X");
    EXPECT_EQ(ident->Version(), "V101");
    EXPECT_EQ(ident->BandByte, 2);
}

TEST(RadioSimCore, ServesAndStoresTheEmbeddedArea) {
    Radio radio;
    radio.Handshake();
    BlockFrame expected{0x3B10, {}};
    // The area is mapped from 0x3B00, so a read of 0x3B10 returns area bytes 16 to 31.
    std::copy_n(FactoryArea().begin() + 16, BlockLength, expected.Data.begin());
    EXPECT_EQ(radio.Reply(Read(0x3B10)), expected.Encode());

    // 0x3BF0 is the last block of the area; the write fills area offsets 0xF0 through 0xFF.
    EXPECT_EQ(radio.Reply(Write(0x3BF0, 0x11)), Bytes{AckByte});
    EXPECT_EQ(radio.core.Area()[0xF0], 0x11);
    EXPECT_EQ(radio.core.Area()[0xFF], 0x11);
    radio.Reply(EndCommand());
    EXPECT_TRUE(radio.last.Events.at(0).Session.EmbeddedWritten);
}

TEST(RadioSimCore, LeavesFramesItCannotTakeUnanswered) {
    Bytes badChecksum = Write(0x0000, 0x55);
    // Changing byte 20 spoils the checksum without touching the address or data. This is the same
    // byte the corrupt fault spoils.
    ++badChecksum[20];
    Bytes badLength = Read(0x0000);
    // 0x20 in byte 3 asks for a length other than the one block the core serves.
    badLength[3] = 0x20;
    const struct {
        const char* name;
        Bytes frame;
    } cases[] = {
        {"read beyond the memory", Read(0x32A0)},
        {"read between memory and area", Read(0x3A00)},
        {"read past the area", Read(0x3BF8)},
        {"write with a wrong checksum", badChecksum},
        {"write beyond the memory", Write(0x3300, 0x55)},
        {"read of another length", badLength},
    };
    // A fresh radio for each case, so one rejected frame cannot leave state behind for the next
    // case.
    for (const auto& c : cases) {
        Radio radio;
        radio.Handshake();
        EXPECT_EQ(radio.Reply(c.frame), Bytes{}) << c.name;
        EXPECT_EQ(radio.core.Memory(), PatternMemory()) << c.name;
        // The radio is still listening afterwards.
        EXPECT_EQ(radio.Reply(Read(0x0010)), ExpectedBlockReply(PatternMemory(), 0x0010)) << c.name;
    }
}

TEST(RadioSimCore, TakesNothingButTheHandshakeOutsideProgrammingMode) {
    Radio radio;
    EXPECT_EQ(radio.Reply(Read(0x0000)), Bytes{});
    EXPECT_EQ(radio.Reply(IdentRequest()), Bytes{});
    EXPECT_EQ(radio.Reply(Write(0x0000, 0x77)), Bytes{});
    EXPECT_EQ(radio.core.Memory(), PatternMemory());
    // Noise before the handshake on the same line does not hide it.
    Bytes noisy = {0x00, 'P', 'R', 0xFF};
    Bytes handshake = HandshakeCommand();
    noisy.insert(noisy.end(), handshake.begin(), handshake.end());
    // The handshake is found after four stray bytes, and the reply holds only the handshake
    // answer, with nothing for the noise.
    EXPECT_EQ(radio.Reply(noisy), HandshakeReply());
}

TEST(RadioSimCore, JoinsAFrameSplitAcrossChunksButForgetsAStaleOne) {
    Radio radio;
    radio.Handshake();
    Bytes frame = Write(0x0040, 0x3C);
    // Five bytes are not a whole frame, so the core holds them and answers nothing until the tail
    // arrives 1000 microseconds later, inside the frame gap.
    Bytes head(frame.begin(), frame.begin() + 5), tail(frame.begin() + 5, frame.end());
    EXPECT_EQ(radio.Reply(head), Bytes{});
    EXPECT_EQ(radio.Reply(tail), Bytes{AckByte});

    // A stray 'R' left alone for longer than a frame may take must not eat the next command.
    EXPECT_EQ(radio.Reply(Bytes{ReadLetter}), Bytes{});
    // With the 1000 added by Send, the read arrives FrameGapUs + 1000 after the lone 'R'. That is
    // past the gap, so the 'R' is dropped and the read is parsed from its first byte.
    radio.now += RadioSimCore::FrameGapUs;
    EXPECT_EQ(radio.Reply(Read(0x0040)), Write(0x0040, 0x3C));
}

// A radio meeting one fault on every frame, already in programming mode.
struct FaultyRadio {
    // A rate of 1 makes the fault strike every frame, the handshake included, so `handshake` is
    // kept for tests that look at it.
    explicit FaultyRadio(FaultRates rates)
        : core(WithFaults(rates), PatternMemory(), FactoryArea()) {
        handshake = Take(HandshakeCommand());
    }
    SimOutput Take(const Bytes& command) { return core.Receive(command, now += 1000); }

    RadioSimCore core;
    std::int64_t now = 0;
    SimOutput handshake;
};

// The reply a clean read of 0x0100 gets; the fault tests compare against it.
const Bytes kReadReply = ExpectedBlockReply(PatternMemory(), 0x0100);

TEST(RadioSimFaults, DropLosesTheReplyButNotTheBlock) {
    FaultyRadio radio({.Drop = 1});
    EXPECT_EQ(radio.handshake.Emissions.size(), 1u);  // the echo alone
    EXPECT_EQ(radio.Take(Read(0x0100)).Emissions.size(), 1u);
    EXPECT_EQ(radio.Take(Write(0x0100, 0x42)).Emissions.size(), 1u);
    // The lost acknowledgement hides a write that still landed.
    EXPECT_EQ(radio.core.Memory().bytes[0x0100], 0x42);
}

TEST(RadioSimFaults, CorruptSpoilsOnlyTheChecksumOfDataReplies) {
    FaultyRadio radio({.Corrupt = 1});
    Bytes reply = radio.Take(Read(0x0100)).Emissions.at(1).Data;
    EXPECT_FALSE(BlockFrame::Parse(reply));
    // Restoring byte 20 alone makes the reply match, so the corruption touched nothing else.
    reply[20] = kReadReply[20];
    EXPECT_EQ(reply, kReadReply);
    // An acknowledgement byte carries no checksum and comes through unchanged.
    EXPECT_EQ(radio.Take(Write(0x0100, 0x42)).Emissions.at(1).Data, Bytes{AckByte});
}

TEST(RadioSimFaults, NakRefusesTheBlockAndTheEnd) {
    FaultyRadio radio({.Nak = 1});
    EXPECT_EQ(radio.Take(Read(0x0100)).Emissions.at(1).Data, kReadReply);
    EXPECT_EQ(radio.Take(Write(0x0100, 0x42)).Emissions.at(1).Data, Bytes{RepeatByte});
    EXPECT_EQ(radio.core.Memory(), PatternMemory());
    auto end = radio.Take(EndCommand());
    EXPECT_EQ(end.Emissions.at(1).Data, Bytes{RepeatByte});
    // A refused END closes no session, so no session event is raised.
    EXPECT_TRUE(end.Events.empty());
    EXPECT_EQ(radio.Take(Read(0x0100)).Emissions.at(1).Data, kReadReply);  // still in session
}

TEST(RadioSimFaults, IgnoredWriteIsAcknowledgedButNotStoredOnce) {
    SimOptions options;
    options.IgnoreWrite = 0x0100;
    Radio radio(options);
    radio.Handshake();
    EXPECT_EQ(radio.Reply(Write(0x0110, 0x11)), Bytes{AckByte});
    EXPECT_EQ(radio.Reply(Write(0x0100, 0x42)), Bytes{AckByte});
    // The trace names the block whose write was swallowed.
    EXPECT_EQ(radio.last.Trace, std::vector<std::string>{"W 0100 unstored"});
    EXPECT_EQ(radio.core.Memory().bytes[0x0100], PatternMemory().bytes[0x0100]);
    EXPECT_EQ(radio.core.Memory().bytes[0x0110], 0x11);
    // Only the first write of the block is lost.
    EXPECT_EQ(radio.Reply(Write(0x0100, 0x43)), Bytes{AckByte});
    EXPECT_EQ(radio.core.Memory().bytes[0x0100], 0x43);
}

TEST(RadioSimFaults, LateReplyWaitsButTheEchoDoesNot) {
    FaultyRadio radio({.Late = 1, .LateMs = 450});
    auto read = radio.Take(Read(0x0100));
    ASSERT_EQ(read.Emissions.size(), 2u);
    EXPECT_EQ(read.Emissions[0].NotBeforeUs, 0);
    // LateMs is in milliseconds and NotBeforeUs in microseconds. The reply may leave no earlier
    // than now + 450000, while the echo leaves at once.
    EXPECT_EQ(read.Emissions[1].NotBeforeUs, radio.now + 450'000);
    EXPECT_EQ(read.Emissions[1].Data, kReadReply);
}

TEST(RadioSimFaults, NoiseComesBeforeTheEcho) {
    FaultyRadio radio({.Noise = 1});
    // Noise, echo and reply make three emissions, even for the handshake.
    ASSERT_EQ(radio.handshake.Emissions.size(), 3u);
    auto read = radio.Take(Read(0x0100));
    ASSERT_EQ(read.Emissions.size(), 3u);
    // The noise before the echo is between one and four bytes.
    EXPECT_GE(read.Emissions[0].Data.size(), 1u);
    EXPECT_LE(read.Emissions[0].Data.size(), 4u);
    EXPECT_EQ(read.Emissions[1].Data, Read(0x0100));
    EXPECT_EQ(read.Emissions[2].Data, kReadReply);
}

// The same seed meets the same faults; the faults fall at a rate near the one asked for.
TEST(RadioSimCore, DrawsFaultsReproduciblyFromItsSeed) {
    auto dropped = [](std::uint64_t seed) {
        RadioSimCore core(WithFaults({.Drop = 0.1, .Seed = seed}), PatternMemory(), FactoryArea());
        std::vector<bool> lost;
        std::int64_t now = 0;
        core.Receive(HandshakeCommand(), now += 1000);
        // A read answered by the echo alone, as one emission, counts as dropped.
        for (int i = 0; i < 1000; ++i) {
            lost.push_back(core.Receive(Read(0x0000), now += 1000).Emissions.size() == 1);
        }
        return lost;
    };
    auto first = dropped(7);
    // Seed 7 repeats its sequence exactly, and seed 8 gives a different one.
    EXPECT_EQ(first, dropped(7));
    EXPECT_NE(first, dropped(8));
    // Drop 0.1 over 1000 reads expects about 100 losses. The range 50 to 150 leaves room for
    // chance and still catches a rate far off.
    auto count = std::count(first.begin(), first.end(), true);
    EXPECT_GT(count, 50);
    EXPECT_LT(count, 150);
}

TEST(RadioSimCore, GoesSilentAfterItsBlocksButTheCableStillEchoes) {
    SimOptions setup;
    setup.SilentAfter = 2;
    Radio radio(setup);
    radio.Handshake();
    radio.Reply(IdentRequest());
    // SilentAfter 2: this read is the first block and raises nothing. The ident before it does not
    // count.
    EXPECT_EQ(radio.Reply(Read(0x0000)).size(), BlockFrame::Size);
    EXPECT_TRUE(radio.last.Events.empty());
    // The second block is still acknowledged, and going silent is reported with it.
    EXPECT_EQ(radio.Reply(Write(0x0010, 0x01)), Bytes{AckByte});
    ASSERT_EQ(radio.last.Events.size(), 1u);
    EXPECT_EQ(radio.last.Events[0].What, SimEvent::Kind::WentSilent);

    // Once silent, only the cable's echo comes back for any command, the handshake and END
    // included.
    for (const auto& command : {Read(0x0020), HandshakeCommand(), EndCommand()}) {
        EXPECT_EQ(radio.Send(command), command);
    }
}

// Dealer-style session: read the area, write a block of it, END.
void WriteDealerSession(Radio& radio) {
    radio.Handshake();
    radio.Reply(Read(0x3B00));
    ASSERT_EQ(radio.Reply(Write(0x3B60, 0x33)), Bytes{AckByte});
    ASSERT_EQ(radio.Reply(EndCommand()), Bytes{AckByte});
}

// The serial number as text: exactly SerialNumberLength bytes from its offset in the area.
std::string SerialOf(const EmbeddedBytes& area) {
    return std::string(area.begin() + area::SerialNumber,
                       area.begin() + area::SerialNumber + area::SerialNumberLength);
}

TEST(RadioSimCore, StandsForASeriesOfRadios) {
    SimOptions setup;
    setup.Series = 3;
    setup.SwapPolls = 2;
    setup.StayPolls = 1;
    Radio radio(setup);
    WriteDealerSession(radio);
    // The first radio of the series is numbered 1.
    EXPECT_EQ(radio.last.Events.at(0).Session.Radio, 1);

    // The written radio still answers one poll, then nobody answers two.
    radio.Handshake();
    // With StayPolls 1, the Handshake above was the written radio's last answer. With SwapPolls 2,
    // this poll and the next go unanswered, and the second brings radio 2.
    EXPECT_EQ(radio.Reply(HandshakeCommand()), Bytes{});
    EXPECT_EQ(radio.core.Radio(), 1);
    EXPECT_EQ(radio.Reply(HandshakeCommand()), Bytes{});
    ASSERT_EQ(radio.last.Events.size(), 1u);
    EXPECT_EQ(radio.last.Events[0].What, SimEvent::Kind::RadioConnected);
    EXPECT_EQ(radio.last.Events[0].Radio, 2);

    // The next radio: the first one's area, a serial number one higher, none of its writes.
    EXPECT_EQ(SerialOf(radio.core.Area()), "2024010100000002");
    // WriteDealerSession filled offset 0x60 through 0x3B60, and the new radio has the factory byte
    // there.
    EXPECT_EQ(radio.core.Area()[0x60], FactoryArea()[0x60]);
    WriteDealerSession(radio);
    radio.Handshake();
    radio.Reply(HandshakeCommand());
    radio.Reply(HandshakeCommand());
    EXPECT_EQ(radio.core.Radio(), 3);
    EXPECT_EQ(SerialOf(radio.core.Area()), "2024010100000003");

    // The last radio of the series stays on the cable.
    WriteDealerSession(radio);
    // Every one of the three handshakes is answered, so radio 3 is never swapped away.
    for (int i = 0; i < 3; ++i) radio.Handshake();
    EXPECT_EQ(radio.core.Radio(), 3);
}

TEST(RadioSimCore, ASessionWithoutEmbeddedWritesKeepsTheRadio) {
    SimOptions setup;
    setup.Series = 2;
    Radio radio(setup);
    radio.Handshake();
    // Series 2 without SwapAfterAnyWrite: a session that reads the area and writes only memory
    // leaves radio 1 on the cable.
    radio.Reply(Read(0x3B00));
    radio.Reply(Write(0x0000, 0x01));
    radio.Reply(EndCommand());
    radio.Handshake();
    EXPECT_EQ(radio.core.Radio(), 1);
}

// Programming-application session: write one memory block, END.
void WriteMemorySession(Radio& radio, std::uint8_t fill) {
    radio.Handshake();
    ASSERT_EQ(radio.Reply(Write(0x0020, fill)), Bytes{AckByte});
    ASSERT_EQ(radio.Reply(EndCommand()), Bytes{AckByte});
}

// Polls until the next radio answers; how many went unanswered.
int PollsUntilAnswered(Radio& radio) {
    int unanswered = 0;
    while (radio.Reply(HandshakeCommand()) != HandshakeReply() && unanswered < 100) ++unanswered;
    return unanswered;
}

// Three radios as the programming application's write-series meets them.
SimOptions WriteSeriesSetup() {
    SimOptions setup;
    setup.Series = 3;
    setup.SwapPolls = 2;
    // Any session that writes, memory-only ones included, moves the series on.
    setup.SwapAfterAnyWrite = true;
    return setup;
}

TEST(RadioSimCore, AnySessionThatWritesSwapsTheRadioWhenAskedAndEachHasItsOwnMemory) {
    Radio radio(WriteSeriesSetup());
    WriteMemorySession(radio, 0x11);
    EXPECT_EQ(PollsUntilAnswered(radio), 2);
    EXPECT_EQ(radio.core.Radio(), 2);
    // The serial counts up with the radio number here too.
    EXPECT_EQ(SerialOf(radio.core.Area()), "2024010100000002");
    // None of the first radio's writes.
    EXPECT_EQ(radio.core.Memory().bytes[0x20], PatternMemory().bytes[0x20]);
}

TEST(RadioSimCore, TheFailingRadioStopsAnsweringInTheMiddleOfItsWrite) {
    SimOptions setup = WriteSeriesSetup();
    setup.SeriesFail = 1;
    Radio radio(setup);
    radio.Handshake();
    for (int i = 0; i < 8; ++i) ASSERT_EQ(radio.Reply(Write(0x0100, 1)), Bytes{AckByte});
    // With SeriesFail 1, eight writes are acknowledged and the ninth, to 0x0110, goes unanswered
    // and raises RadioPulled.
    EXPECT_EQ(radio.Reply(Write(0x0110, 1)), Bytes{});
    ASSERT_EQ(radio.last.Events.size(), 1u);
    EXPECT_EQ(radio.last.Events[0].What, SimEvent::Kind::RadioPulled);
    // Once the radio is pulled nothing answers, END included, until the next radio answers after
    // the swap polls.
    EXPECT_EQ(radio.Reply(Write(0x0110, 1)), Bytes{});
    EXPECT_EQ(radio.Reply(EndCommand()), Bytes{});
    EXPECT_EQ(PollsUntilAnswered(radio), 2);
    EXPECT_EQ(radio.core.Radio(), 2);
}

TEST(RadioSimCore, TheRadioPutBackComesOnceMoreWithWhatWasWritten) {
    SimOptions setup = WriteSeriesSetup();
    setup.SeriesRepeat = 1;
    Radio radio(setup);
    WriteMemorySession(radio, 0x11);
    // SeriesRepeat 1 brings radio 1 back once, with its serial and its memory as written.
    PollsUntilAnswered(radio);
    EXPECT_EQ(radio.core.Radio(), 1);
    EXPECT_EQ(SerialOf(radio.core.Area()), "2024010100000001");
    EXPECT_EQ(radio.core.Memory().bytes[0x20], 0x11);
    // Only looked at this time, and still taken off again.
    ASSERT_EQ(radio.Reply(Read(0x3B00)).size(), BlockFrame::Size);
    ASSERT_EQ(radio.Reply(EndCommand()), Bytes{AckByte});
    EXPECT_EQ(PollsUntilAnswered(radio), 2);
    EXPECT_EQ(radio.core.Radio(), 2);
}

TEST(SeriesRadioArea, AdvancesTheDigitsAtTheEndOfTheSerialNumber) {
    const struct {
        std::string serial;
        int number;
        std::string expected;
    } cases[] = {
        {"2024010100000001", 1, "2024010100000001"},
        {"2024010100000009", 2, "2024010100000010"},
        {"2024010100000001", 12, "2024010100000012"},
        {"AB99", 2, "AB00"},  // the digits roll over within their width
        {"ABC", 5, "ABC"},
    };
    for (const auto& c : cases) {
        // Zero-filled, so the zero bytes after the copied serial end the C string read back below.
        EmbeddedBytes first{};
        std::copy(c.serial.begin(), c.serial.end(), first.begin() + area::SerialNumber);
        auto area = SeriesRadioArea(first, c.number);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&area[area::SerialNumber])), c.expected)
            << c.serial << " radio " << c.number;
    }
}

}  // namespace
}  // namespace zr::sim
