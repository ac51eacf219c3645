// The link session against a radio in memory: exchange order, identity and password checks,
// the reply timer with its resends, progress, and chunks that must never move the session.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/serial/LinkMachine.h"
#include "support/FakeRadio.h"

namespace zr {
namespace {

using testing::FakeRadio;
using testing::LinkRun;
using testing::MarkChannels;

// Returns the channel numbers 1..200 minus the listed ones, in the form MarkChannels takes.
std::vector<int> AllChannelsBut(std::initializer_list<int> unused) {
    std::vector<int> channels;
    for (int n = 1; n <= 200; ++n) {
        if (std::find(unused.begin(), unused.end(), n) == unused.end()) channels.push_back(n);
    }
    return channels;
}

// The addresses a read or write visits in its block phase, 0x0000 upward.
std::vector<int> Upward(const std::vector<AddressRange>& skipped) {
    std::vector<int> addresses;
    // Steps in 16-byte blocks up to 0x3290, the last block of the 12960-byte image. Range ends
    // count as skipped.
    for (int a = 0; a <= 0x3290; a += 16) {
        bool skip = false;
        for (const auto& r : skipped) skip = skip || (a >= r.Start && a <= r.End);
        if (!skip) addresses.push_back(a);
    }
    return addresses;
}

void FillPattern(FakeRadio& radio) {
    for (std::size_t i = 0; i < radio.Image.size(); ++i) {
        // The i*7+3 pattern gives each block distinct contents, so a block stored from the wrong
        // address fails SameBlock.
        radio.Image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    // No channel in use until a test marks some.
    std::fill(radio.Image.begin() + 0x1940, radio.Image.begin() + 0x1959, 0);
    for (std::size_t i = 0; i < radio.Embedded.size(); ++i) {
        // The embedded area gets its own pattern, so it cannot pass for bytes of Image.
        radio.Embedded[i] = static_cast<std::uint8_t>(0x80 + i);
    }
    radio.SetPassword("");
}

// Members are built in declaration order. image and embedded must exist before machine is given
// them, and machine and radio must exist before run; reordering them would pass in objects not yet
// built.
struct Fixture {
    std::array<std::uint8_t, 12960> image{};
    std::array<std::uint8_t, 256> embedded{};
    LinkMachine machine{image, embedded};
    FakeRadio radio;
    LinkRun run{machine, radio};

    Fixture() { FillPattern(radio); }

    LinkSetup Setup(SessionKind kind) {
        LinkSetup setup;
        setup.Kind = kind;
        // The identity cases show that only writes compare the band, and a radio answering band 0
        // is accepted.
        if (kind == SessionKind::Write) setup.Identity.Band = 0;
        return setup;
    }
    void Start(const LinkSetup& setup) { run.Run(machine.Start(setup)); }
    // Compares the 16 bytes at address in the image the machine filled with the same bytes in the
    // radio's memory.
    bool SameBlock(int address) const {
        return std::equal(image.begin() + address, image.begin() + address + 16,
                          radio.Image.begin() + address);
    }
};

TEST(LinkMachine, ReadVisitsBitmapFirstThenEveryUsedBlock) {
    Fixture f;
    MarkChannels(f.radio.Image, AllChannelsBut({5, 6, 7, 8, 9}));
    f.Start(f.Setup(SessionKind::Read));

    ASSERT_TRUE(f.run.Result);
    EXPECT_TRUE(f.run.Result->Ok);
    EXPECT_EQ(f.run.Result->Reason, FinishReason::Completed);

    // The password block 0x3B10 comes first, then the four bitmap blocks, then the upward pass.
    std::vector<int> want = {0x3B10, 0x1940, 0x1950, 0x1960, 0x1970};
    // The upward pass leaves out channels 5..9, the bitmap already fetched, and 0x30F0..0x31FF.
    auto rest = Upward({{0x0080, 0x011F}, {0x1940, 0x197F}, {0x30F0, 0x31FF}});
    want.insert(want.end(), rest.begin(), rest.end());
    EXPECT_EQ(f.radio.BlockAddresses(), want);
    EXPECT_EQ(f.run.Sent.front(), HandshakeCommand());
    EXPECT_EQ(f.run.Sent[1], IdentRequest());
    EXPECT_EQ(f.run.Sent.back(), EndCommand());
    EXPECT_EQ(f.run.Timeouts, 0);

    // Every block not in the transfer must still be zero, so nothing was written outside the
    // visited addresses.
    for (int a = 0; a < 12960; a += 16) {
        bool transferred = std::find(want.begin(), want.end(), a) != want.end();
        if (transferred) {
            EXPECT_TRUE(f.SameBlock(a)) << std::hex << a;
        } else {
            EXPECT_TRUE(std::all_of(f.image.begin() + a, f.image.begin() + a + 16,
                                    [](auto b) { return b == 0; }))
                << std::hex << a;
        }
    }
    ASSERT_TRUE(f.machine.Identity());
    // The fake radio answers with this model unless a test sets its Ident.
    EXPECT_EQ(f.machine.Identity()->Model(), "R5920-P");
}

TEST(LinkMachine, ThresholdsAreEchoPlusReply) {
    Fixture f;
    MarkChannels(f.radio.Image, {1});
    f.Start(f.Setup(SessionKind::Read));
    ASSERT_TRUE(f.run.Result && f.run.Result->Ok);
    EXPECT_EQ(f.run.Thresholds.front(), 1u);
    // Each threshold is the echo length plus the reply length. The ident request is 1+16 = 17, a
    // block read is 4+22 = 26, and END is 3+1 = 4.
    EXPECT_EQ(f.run.Thresholds[1], 17u);
    EXPECT_EQ(f.run.Thresholds[2], 26u);
    EXPECT_EQ(f.run.Thresholds.back(), 4u);

    Fixture w;
    // An empty ChannelsInUse means no channel is in use, so the write leaves out every channel
    // record.
    ChannelsInUse inUse;
    auto setup = w.Setup(SessionKind::Write);
    setup.WriteSkipList = SkipListForUnusedChannels(inUse);
    w.Start(setup);
    ASSERT_TRUE(w.run.Result && w.run.Result->Ok);
    // The write's entries follow the handshake, the ident request and the password read. Index 3
    // is the first written block: 22 echoed bytes plus a 1-byte ack, so 23.
    EXPECT_EQ(w.run.Thresholds[3], 23u);
}

TEST(LinkMachine, WriteSendsTheImageExceptUnusedChannels) {
    Fixture f;
    for (std::size_t i = 0; i < f.image.size(); ++i)
        f.image[i] = static_cast<std::uint8_t>(i ^ 0x5A);
    f.radio.Image.fill(0xEE);
    ChannelsInUse inUse;
    // Channels 1, 2 and 100 stay unset. Channel 100's record lies at 99*0x20 = 0x0C60.
    for (int n : AllChannelsBut({1, 2, 100})) inUse.set(static_cast<std::size_t>(n - 1));
    auto setup = f.Setup(SessionKind::Write);
    setup.WriteSkipList = SkipListForUnusedChannels(inUse);
    f.Start(setup);

    ASSERT_TRUE(f.run.Result && f.run.Result->Ok);
    auto written = Upward({{0x0000, 0x003F}, {0x0C60, 0x0C7F}, {0x30F0, 0x31FF}});
    auto blocks = f.radio.BlockAddresses();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front(), 0x3B10) << "the password block is read first";
    EXPECT_EQ(std::vector<int>(blocks.begin() + 1, blocks.end()), written);
    for (int a : written) EXPECT_TRUE(f.SameBlock(a)) << std::hex << a;
    // Blocks the write skipped keep the 0xEE fill.
    EXPECT_EQ(f.radio.Image[0x0000], 0xEE);
    EXPECT_EQ(f.radio.Image[0x30F0], 0xEE);
}

TEST(LinkMachine, ReadEmbeddedFetchesTheAreaWithoutPasswordOrProgress) {
    Fixture f;
    // A stored password must not stop the embedded read or raise the password dialog.
    f.radio.SetPassword("1234");
    f.Start(f.Setup(SessionKind::ReadEmbedded));
    ASSERT_TRUE(f.run.Result && f.run.Result->Ok);
    std::vector<int> want;
    // The embedded read covers 16 blocks, 0x3B00..0x3BF0, which is 256 bytes, the size of
    // embedded.
    for (int a = 0x3B00; a <= 0x3BF0; a += 16) want.push_back(a);
    EXPECT_EQ(f.radio.BlockAddresses(), want);
    EXPECT_EQ(f.embedded, f.radio.Embedded);
    EXPECT_TRUE(f.run.Percents.empty());
    EXPECT_EQ(f.run.PasswordAsks, 0);
}

TEST(LinkMachine, ProgressCountsEveryBlockOnceUpTo99) {
    Fixture f;
    ChannelsInUse inUse;
    inUse.set();
    auto setup = f.Setup(SessionKind::Write);
    setup.WriteSkipList = SkipListForUnusedChannels(inUse);
    f.Start(setup);
    ASSERT_TRUE(f.run.Result && f.run.Result->Ok);
    // With every channel in use, only the 17 blocks of 0x30F0..0x31FF drop out: 810-17 = 793.
    EXPECT_EQ(f.machine.BlocksTotal(), 793);
    EXPECT_EQ(f.machine.BlocksDone(), 793);
    std::vector<int> want(100);
    for (int i = 0; i < 100; ++i) want[i] = i;
    // Each percent from 0 to 99 is reported exactly once, in order, and 100 is never reported.
    EXPECT_EQ(f.run.Percents, want);

    // A read shows nothing while it fetches the bitmap, then counts the second phase only.
    Fixture r;
    r.Start(r.Setup(SessionKind::Read));
    ASSERT_TRUE(r.run.Result && r.run.Result->Ok);
    // FillPattern left every channel unused, so 400 record blocks drop out, and the 4 bitmap
    // blocks belong to the uncounted first phase: 389.
    EXPECT_EQ(r.machine.BlocksTotal(), 810 - 17 - 400 - 4);
    EXPECT_EQ(r.machine.BlocksDone(), r.machine.BlocksTotal());
    EXPECT_EQ(r.run.Percents.front(), 0);
    // This evaluates to 99 in integer arithmetic.
    EXPECT_EQ(r.run.Percents.back(), 389 * 100 / 390);
    EXPECT_TRUE(std::is_sorted(r.run.Percents.begin(), r.run.Percents.end()));
}

TEST(LinkMachine, IdentityIsCheckedBeforeAnyBlockMoves) {
    struct Case {
        const char* model;
        const char* version;
        int radioBand;
        SessionKind kind;
        bool ok, wrongModel, wrongVersion, wrongBand;
    };
    const Case cases[] = {
        {"R5920-P", "V100", 1, SessionKind::Read, true, false, false, false},
        {"R5920-P", "V100", 1, SessionKind::ReadEmbedded, true, false, false, false},
        {"R5920-P", "V100", 0, SessionKind::Write, true, false, false, false},
        {"R5920-X", "V100", 0, SessionKind::Read, false, true, false, false},
        {"R5920-P", "V101", 0, SessionKind::ReadEmbedded, false, false, true, false},
        {"R5920-P", "V100", 2, SessionKind::Write, false, false, false, true},
        // Both messages: the model first, then the band.
        {"R5920", "V100", 1, SessionKind::Write, false, true, false, true},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh fixture, so no session state carries over between cases.
        Fixture f;
        f.radio.Ident = IdentReply::FromTexts(c.model, c.radioBand, c.version);
        f.Start(f.Setup(c.kind));
        ASSERT_TRUE(f.run.Result) << c.model << c.version;
        EXPECT_EQ(f.run.Result->Ok, c.ok) << c.model << c.version;
        const auto& v = f.run.Result->Verdict;
        EXPECT_EQ(v.WrongModel, c.wrongModel);
        EXPECT_EQ(v.WrongVersion, c.wrongVersion);
        EXPECT_EQ(v.WrongBand, c.wrongBand);
        if (!c.ok) {
            EXPECT_EQ(f.run.Result->Reason, FinishReason::IdentityRefused);
            // A refused identity ends the session before any block command, and the port is closed
            // exactly once.
            EXPECT_TRUE(f.radio.BlockAddresses().empty());
            EXPECT_EQ(f.run.Closes, 1);
        }
    }
}

TEST(LinkMachine, PasswordDialogRestartsTheSession) {
    struct Case {
        std::string stored;
        std::string entered;
        std::vector<std::optional<std::string>> answers;
        int asks;
        bool ok;
    };
    // Trailing spaces are ignored in both the stored and the answered password: "12  " matches
    // "12", and "1234  " matches "1234". A nullopt answer cancels the session.
    const Case cases[] = {
        {"", "", {}, 0, true},
        {"1234", "1234", {}, 0, true},
        {"12  ", "12", {}, 0, true},
        {"1234", "", {"1234"}, 1, true},
        {"1234", "", {"1234  "}, 1, true},
        {"1234", "", {"9999"}, 1, false},
        {"1234", "", {std::nullopt}, 1, false},
        {"1234", "1111", {std::nullopt}, 1, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        MarkChannels(f.radio.Image, {1});
        f.radio.SetPassword(c.stored);
        f.run.Passwords = c.answers;
        auto setup = f.Setup(SessionKind::Read);
        setup.EnteredPassword = c.entered;
        f.Start(setup);
        ASSERT_TRUE(f.run.Result);
        EXPECT_EQ(f.run.Result->Ok, c.ok) << c.stored << "/" << c.entered;
        EXPECT_EQ(f.run.PasswordAsks, c.asks) << c.stored << "/" << c.entered;
        auto handshakes = std::count(f.run.Sent.begin(), f.run.Sent.end(), HandshakeCommand());
        // An accepted dialog answer restarts the session with a second handshake. Every other case
        // sends only one.
        EXPECT_EQ(handshakes, c.asks && c.ok ? 2 : 1);
        if (!c.ok) {
            EXPECT_EQ(f.run.Result->Reason, FinishReason::PasswordRefused);
            // On refusal, the only block read is the password block.
            EXPECT_EQ(f.radio.BlockAddresses(), std::vector<int>{0x3B10});
        } else {
            EXPECT_EQ(f.machine.EnteredPassword(), c.stored == "12  " ? "12" : c.stored);
        }
    }
}

TEST(LinkMachine, UnansweredCommandIsSentThreeTimesThenTheUserIsAsked) {
    for (bool retry : {false, true}) {
        Fixture f;
        MarkChannels(f.radio.Image, {1});
        // 0x0010 is the second block of the upward pass. Its first three sends get no answer.
        const auto lost = ReadBlockCommand{0x0010}.Encode();
        int drops = 0;
        f.run.Faults = [&](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
            if (command == lost && drops < 3) {
                ++drops;
                return std::nullopt;
            }
            return chunk;
        };
        f.run.RetryAnswers = {retry};
        f.Start(f.Setup(SessionKind::Read));
        ASSERT_TRUE(f.run.Result);
        EXPECT_EQ(f.run.Asks, 1);
        EXPECT_EQ(f.run.Timeouts, 3);
        // A command is sent three times before the user is asked. Answering retry adds a fourth
        // send.
        EXPECT_EQ(std::count(f.run.Sent.begin(), f.run.Sent.end(), lost), retry ? 4 : 3);
        if (!retry) {
            EXPECT_FALSE(f.run.Result->Ok);
            EXPECT_EQ(f.run.Result->Reason, FinishReason::Cancelled);
            continue;
        }
        // Retry starts over with the handshake and asks for the failed block again, so no
        // block is left out of the image.
        EXPECT_TRUE(f.run.Result->Ok);
        // The retry reuses the open port, so Opens stays at 1.
        EXPECT_EQ(f.run.Opens, 1);
        EXPECT_EQ(std::count(f.run.Sent.begin(), f.run.Sent.end(), HandshakeCommand()), 2);
        EXPECT_TRUE(f.SameBlock(0x0010));
        EXPECT_EQ(f.machine.BlocksDone(), f.machine.BlocksTotal());
    }
}

TEST(LinkMachine, EndWithoutAcknowledgementCountsAsSuccess) {
    Fixture f;
    MarkChannels(f.radio.Image, {1});
    f.run.Faults = [](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
        if (command == EndCommand()) return std::nullopt;
        return chunk;
    };
    f.Start(f.Setup(SessionKind::Read));
    ASSERT_TRUE(f.run.Result);
    EXPECT_TRUE(f.run.Result->Ok);
    EXPECT_EQ(f.run.Result->Reason, FinishReason::EndUnanswered);
    // END is sent three times in all, and its silence never raises the retry question.
    EXPECT_EQ(std::count(f.run.Sent.begin(), f.run.Sent.end(), EndCommand()), 3);
    EXPECT_EQ(f.run.Asks, 0);
}

// Each fault replaces the first answer to the block at 0x0020 (or the write's ack there);
// none may advance the session, and the resend then fetches the right block.
TEST(LinkMachine, BadChunksNeverAdvanceTheSession) {
    using Mutation = std::function<Bytes(const Bytes& command, const Bytes& chunk)>;
    // Produces a read answer from a second radio with the same pattern, which gives a valid frame
    // for a different address.
    auto previousRead = [](int address) {
        FakeRadio other;
        FillPattern(other);
        return other.Answer(ReadBlockCommand{static_cast<std::uint16_t>(address)}.Encode());
    };
    struct Case {
        const char* what;
        SessionKind kind;
        Mutation mutate;
    };
    const Case cases[] = {
        {"wrong checksum", SessionKind::Read,
         [](const Bytes&, const Bytes& c) {
             auto b = c;
             // The chunk starts with the 4-byte echo of the read command, so 4+20 is the frame's
             // checksum and 4+9 is one of its data bytes.
             b[4 + 20] ^= 0x01;
             return b;
         }},
        {"wrong data", SessionKind::Read,
         [](const Bytes&, const Bytes& c) {
             auto b = c;
             b[4 + 9] ^= 0x01;
             return b;
         }},
        {"cut short", SessionKind::Read,
         [](const Bytes&, const Bytes& c) { return Bytes(c.begin(), c.end() - 1); }},
        {"noise first", SessionKind::Read,
         [](const Bytes&, const Bytes& c) {
             auto b = Bytes{0x00};
             b.insert(b.end(), c.begin(), c.end());
             return b;
         }},
        {"late answer to the block before", SessionKind::Read,
         [&](const Bytes&, const Bytes&) { return previousRead(0x0010); }},
        {"right frame for another address", SessionKind::Read,
         [&](const Bytes& cmd, const Bytes&) {
             auto other = previousRead(0x0030);
             // Copying the command over the start makes the echo match, so only the frame's
             // address is wrong.
             std::copy(cmd.begin(), cmd.end(), other.begin());
             return other;
         }},
        {"bare ack instead of data", SessionKind::Read,
         [](const Bytes& cmd, const Bytes&) {
             auto b = cmd;
             b.push_back(0x06);
             return b;
         }},
        {"identification instead of data", SessionKind::Read,
         [](const Bytes& cmd, const Bytes&) {
             auto b = cmd;
             auto ident = IdentReply::FromTexts("R5920-P", 0, "V100").Encode();
             b.insert(b.end(), ident.begin(), ident.end());
             // The reply is padded with 0x06 to the length of a real block reply, so only its
             // content can get it refused.
             b.resize(cmd.size() + 22, 0x06);
             return b;
         }},
        {"duplicate ack of the block before", SessionKind::Write,
         [](const Bytes& cmd, const Bytes&) {
             auto before = BlockFrame::Parse(cmd);
             // Writing the echo of a frame for 0x0010 followed by an ack looks like a reply meant
             // for the previous block.
             before->Address = 0x0010;
             auto b = before->Encode();
             b.push_back(0x06);
             return b;
         }},
        {"0x0A instead of ack", SessionKind::Write,
         [](const Bytes& cmd, const Bytes&) {
             auto b = cmd;
             b.push_back(0x0A);
             return b;
         }},
    };
    for (const auto& c : cases) {
        Fixture f;
        // With channels 1 and 2 in use, 0x0020 is channel 2's first block.
        MarkChannels(f.radio.Image, {1, 2});
        if (c.kind == SessionKind::Write) {
            for (std::size_t i = 0; i < f.image.size(); ++i)
                f.image[i] = static_cast<std::uint8_t>(i);
            f.radio.Image.fill(0);
        }
        bool done = false;
        f.run.Faults = [&](const Bytes& command, Bytes chunk, int) -> std::optional<Bytes> {
            auto read = ReadBlockCommand::Parse(command);
            auto write = BlockFrame::Parse(command);
            // The target is either a read command or a write frame for 0x0020. The done flag
            // ensures only its first answer is altered.
            bool target = (read && read->Address == 0x0020) || (write && write->Address == 0x0020);
            if (target && !done) {
                done = true;
                return c.mutate(command, chunk);
            }
            return chunk;
        };
        auto setup = f.Setup(c.kind);
        ChannelsInUse inUse;
        inUse.set(0);
        inUse.set(1);
        setup.WriteSkipList = SkipListForUnusedChannels(inUse);
        f.Start(setup);
        ASSERT_TRUE(f.run.Result) << c.what;
        EXPECT_TRUE(f.run.Result->Ok) << c.what;
        // A resent write then also waits the timer out once, for a late reply to its first
        // send (see link_write_test).
        EXPECT_EQ(f.run.Timeouts, c.kind == SessionKind::Write ? 2 : 1) << c.what;
        auto blocks = f.radio.BlockAddresses();
        // 0x0020 is visited twice: once for the altered answer, and once for the resend that must
        // succeed.
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0x0020), 2) << c.what;
        EXPECT_TRUE(f.SameBlock(0x0020)) << c.what;
        EXPECT_EQ(f.machine.BlocksDone(), f.machine.BlocksTotal()) << c.what;
    }
}

TEST(LinkMachine, HandshakeIsFoundBehindNoiseAndByteByByte) {
    std::array<std::uint8_t, 12960> image{};
    std::array<std::uint8_t, 256> embedded{};
    LinkMachine machine(image, embedded);
    machine.Start({SessionKind::ReadEmbedded, {}, {}, {}});
    // Noise followed by only the start of the sequence must produce no action.
    EXPECT_TRUE(machine.OnChunk(Bytes{0x00, 0xFF, 'P', 'R'}).empty());
    auto seq = HandshakeSequence();
    // Feeds every byte except the last, one chunk at a time. None of them may complete the match.
    for (std::size_t i = 0; i + 1 < seq.size(); ++i) {
        EXPECT_TRUE(machine.OnChunk(Bytes{seq[i]}).empty()) << i;
    }
    auto actions = machine.OnChunk(Bytes{seq.back()});
    EXPECT_EQ(machine.State(), LinkState::IdentRequested);
    ASSERT_FALSE(actions.empty());
    EXPECT_TRUE(std::find(actions.begin(), actions.end(),
                          LinkAction{action::Send{IdentRequest(), 17}}) != actions.end());
}

TEST(LinkMachine, ResentHandshakeStartsItsSearchAfresh) {
    std::array<std::uint8_t, 12960> image{};
    std::array<std::uint8_t, 256> embedded{};
    LinkMachine machine(image, embedded);
    machine.Start({SessionKind::ReadEmbedded, {}, {}, {}});
    auto seq = HandshakeSequence();
    EXPECT_TRUE(machine.OnChunk(Bytes(seq.begin(), seq.begin() + 5)).empty());
    auto resend = machine.OnTimeout();
    // A timeout gives two actions, the first of which resends the handshake.
    ASSERT_EQ(resend.size(), 2u);
    EXPECT_EQ(std::get<action::Send>(resend[0]).Data, HandshakeCommand());
    // The last five bytes alone must not complete the match, because the resend cleared the bytes
    // already seen.
    EXPECT_TRUE(machine.OnChunk(Bytes(seq.begin() + 5, seq.end())).empty());
    // The whole sequence, sent after the resend, does complete the handshake.
    EXPECT_FALSE(machine.OnChunk(seq).empty());
}

TEST(LinkMachine, NothingMovesWhileTheUserIsAskedOrAfterTheEnd) {
    Fixture f;
    f.radio.SetPassword("1234");
    auto actions = f.machine.Start(f.Setup(SessionKind::Read));
    for (const auto& command :
         {HandshakeCommand(), IdentRequest(), ReadBlockCommand{0x3B10}.Encode()}) {
        // The test drives the machine directly with the radio's answers. Because the radio holds
        // "1234" and nothing was entered, the password block read ends with NeedPassword.
        actions = f.machine.OnChunk(f.radio.Answer(command));
    }
    ASSERT_TRUE(std::holds_alternative<action::NeedPassword>(actions.back()));
    // While the dialog is open, timeouts, chunks and retry answers are all ignored.
    EXPECT_TRUE(f.machine.OnTimeout().empty());
    EXPECT_TRUE(f.machine.OnChunk(f.radio.Answer(HandshakeCommand())).empty());
    EXPECT_TRUE(f.machine.OnRetryAnswer(true).empty());

    f.machine.OnPasswordAnswer(std::nullopt);
    // A cancelled dialog returns the machine to Idle, after which nothing moves it again.
    EXPECT_EQ(f.machine.State(), LinkState::Idle);
    EXPECT_TRUE(f.machine.OnTimeout().empty());
    EXPECT_TRUE(f.machine.OnChunk(f.radio.Answer(HandshakeCommand())).empty());
}

}  // namespace
}  // namespace zr
