// The dealer tool's Read and Write sessions and its link rules, driven with scripted chunks
// and a hand-fired reply timer.
#include <gtest/gtest.h>

#include <set>

#include "support/DealerFakes.h"

namespace zr {
namespace {

using test::Bench;

// Collects, in order, the address of each sent command that parses as a block read, and skips all
// other commands.
std::vector<std::uint16_t> ReadAddresses(const std::vector<test::Sent>& log) {
    std::vector<std::uint16_t> out;
    for (const auto& s : log) {
        if (auto r = ReadBlockCommand::Parse(s.Data)) out.push_back(r->Address);
    }
    return out;
}

// Collects the addresses of sent commands that parse as block frames, which are the write
// commands.
std::vector<std::uint16_t> WriteAddresses(const std::vector<test::Sent>& log) {
    std::vector<std::uint16_t> out;
    for (const auto& s : log) {
        if (auto w = BlockFrame::Parse(s.Data)) out.push_back(w->Address);
    }
    return out;
}

// Holds the same writable byte set that the multi-write check uses, but without the byte 16 mask.
std::set<std::size_t> BytesTheToolMayChange() {
    std::set<std::size_t> bytes{15, 16, 24, 25, 26, 27};
    for (std::size_t i = 96; i < 160; ++i) bytes.insert(i);
    return bytes;
}

TEST(DealerRead, ReadsTheWholeAreaAndShowsIt) {
    Bench b;
    b.Session.StartRead();
    ASSERT_TRUE(b.Io.Opened);
    EXPECT_EQ(b.Io.OpenedPort, "COM3");
    // The session starts with a handshake and a 500 ms reply timer. A threshold of 10 matches the
    // handshake reply fed in the link cases: the nine letters PROGRAMKM plus one AckByte.
    EXPECT_EQ(b.Io.TimerMs, 500);
    ASSERT_EQ(b.Io.Log.size(), 1u);
    EXPECT_EQ(b.Io.Log[0].Data, HandshakeCommand());
    EXPECT_EQ(b.Io.Log[0].Threshold, 10u);
    b.Pump();

    std::vector<std::uint16_t> expected;
    // Sixteen reads, from 0x3B00 to 0x3BF0 in steps of 16, cover the whole area. Each read waits
    // for 26 bytes: the 4-byte echo of the command followed by the returned block frame.
    for (int a = 0x3B00; a <= 0x3BF0; a += 16) expected.push_back(static_cast<std::uint16_t>(a));
    EXPECT_EQ(ReadAddresses(b.Io.Log), expected);
    for (const auto& s : b.Io.Log) {
        if (ReadBlockCommand::Parse(s.Data)) {
            EXPECT_EQ(s.Threshold, 26u);
        }
    }
    // End closes the exchange with a 4-byte reply threshold, and the port and timer close only
    // after it.
    EXPECT_EQ(b.Io.Log.back().Data, EndCommand());
    EXPECT_EQ(b.Io.Log.back().Threshold, 4u);
    EXPECT_FALSE(b.Io.Opened);
    EXPECT_FALSE(b.Io.TimerRunning);
    EXPECT_EQ(b.Session.State(), DealerState::Idle);
    EXPECT_EQ(b.Messages(), std::vector<std::string>{"Read Complete!"});

    DealerRecord decoded;
    DecodeDealerArea(b.Radio.Area, decoded);
    // Both the record and the window come from decoding the fake radio's area, and the buttons
    // pass through the running look and back to idle.
    EXPECT_EQ(b.Session.Record(), decoded);
    EXPECT_EQ(b.View.Form, DealerFormFromRecord(decoded));
    EXPECT_EQ(b.View.Looks,
              (std::vector{DealerButtonsLook::SessionRunning, DealerButtonsLook::Idle}));
}

TEST(DealerRead, OtherModelOrVersionEndsAfterTheFirstBlock) {
    struct Case {
        const char* Model;
        const char* Version;
        const char* Message;
    };
    const Case cases[] = {
        {"ZRR5920", "V100",
         "Model Type or Version Error!\r\nRadio Model:ZRR5920\r\nRadio Version:V100"},
        {"ZRX9", "V110", "Model Type or Version Error!\r\nRadio Model:ZRX9\r\nRadio Version:V110"},
    };
    // A known model with another version and an unknown model both stop after the first block.
    // Both send End and leave the record as it was.
    for (const auto& c : cases) {
        Bench b;
        b.Radio.SetIdentity(c.Model, c.Version);
        const DealerRecord before = b.Session.Record();
        b.Session.StartRead();
        b.Pump();
        EXPECT_EQ(ReadAddresses(b.Io.Log), std::vector<std::uint16_t>{0x3B00});
        EXPECT_EQ(b.Io.Log.back().Data, EndCommand());
        EXPECT_EQ(b.Messages(), std::vector<std::string>{c.Message});
        EXPECT_FALSE(b.Io.Opened);
        EXPECT_EQ(b.Session.Record(), before);
    }
}

TEST(DealerWrite, ChangesOnlyTheDealerBytesOfTheRadio) {
    Bench b;
    const EmbeddedArea before = b.Radio.Area;
    b.View.Form.DealerCode = "D-77";
    b.View.Form.Seller = "Wang";
    b.View.Form.ProgrammingPassword = "12";
    b.View.Form.Stun = true;
    b.Session.StartWrite();
    b.Pump();

    // A write first reads the blocks listed by ReadBeforeWrite, then sends each block of
    // WriteOrder once. Each frame waits for 23 bytes: its own echo plus one AckByte.
    EXPECT_EQ(ReadAddresses(b.Io.Log), DealerSession::ReadBeforeWrite());
    EXPECT_EQ(WriteAddresses(b.Io.Log), DealerSession::WriteOrder());
    EXPECT_EQ(b.Radio.Written, DealerSession::WriteOrder());
    for (const auto& s : b.Io.Log) {
        if (BlockFrame::Parse(s.Data)) {
            EXPECT_EQ(s.Threshold, 23u);
        }
    }
    EXPECT_EQ(b.Messages(), std::vector<std::string>{"Write Complete!"});
    EXPECT_FALSE(b.Io.Opened);

    // Every byte outside the writable set must equal the radio's value from before, so the write
    // keeps whatever the radio already held there.
    const auto writable = BytesTheToolMayChange();
    for (std::size_t i = 0; i < before.bytes.size(); ++i) {
        if (!writable.count(i)) {
            EXPECT_EQ(b.Radio.Area.bytes[i], before.bytes[i]) << "byte " << i;
        }
    }
    DealerRecord inRadio;
    DecodeDealerArea(b.Radio.Area, inRadio);
    EXPECT_EQ(inRadio.DealerCode.Trimmed(), "D-77");
    EXPECT_EQ(inRadio.Seller.Trimmed(), "Wang");
    EXPECT_EQ(inRadio.ProgrammingPassword.Trimmed(), "12");
    EXPECT_EQ(b.Radio.Area.bytes[16], 0x15);
    // The next radio gets the next serial number.
    EXPECT_EQ(b.View.Form.SerialNumber, "2024010200000002");
}

TEST(DealerWrite, BandQuestionComparesWithTheRadiosBand) {
    struct Case {
        int RadioBand;
        int Selection;
        PromptAnswer Answer;
        int Written;
        std::size_t Questions;
    };
    // The question compares the window with the band read from the radio's byte 15, not with the
    // record. On Cancel the radio keeps its band and the window is set to show that band.
    const Case cases[] = {
        {2, 2, PromptAnswer::Ok, 2, 0},  // window equals the radio: no question
        {0, 2, PromptAnswer::Ok, 2, 1},
        {0, 2, PromptAnswer::Cancel, 0, 1},
    };
    for (const auto& c : cases) {
        Bench b;
        b.Radio.Area.bytes[15] = static_cast<std::uint8_t>(c.RadioBand);
        b.View.Form.BandSelection = c.Selection;
        b.Prompter.Answers = {c.Answer};
        b.Session.StartWrite();
        b.Pump();
        EXPECT_EQ(b.Radio.Area.bytes[15], c.Written);
        EXPECT_EQ(b.Prompter.Log.size(), c.Questions + 1);  // + "Write Complete!"
        EXPECT_EQ(b.View.Form.BandSelection, c.Written);
    }
}

TEST(DealerLink, HandshakeFoundBehindNoiseAndAcrossChunks) {
    Bench b;
    b.Session.StartRead();
    // The reply is split over three chunks, with two junk bytes in front. No read goes out until
    // the AckByte that follows PROGRAMKM arrives in a fourth chunk.
    const Bytes pieces[] = {{0x00, 0x55, 'P', 'R', 'O'}, {'G', 'R', 'A', 'M', 'K'}, {'M'}};
    for (const auto& p : pieces) {
        b.Session.OnChunk(p);
        EXPECT_EQ(b.Io.Log.size(), 1u);
    }
    b.Session.OnChunk(Bytes{AckByte});
    ASSERT_EQ(b.Io.Log.size(), 2u);
    EXPECT_EQ(ReadAddresses(b.Io.Log), std::vector<std::uint16_t>{0x3B00});
}

// A reply that is not exactly the block asked for advances nothing; with no resends the
// reply timer then ends the session.
TEST(DealerLink, MalformedBlockRepliesAreIgnoredUntilTheTimerRunsOut) {
    auto good = [] {
        BlockFrame f;
        f.Address = 0x3B00;
        Bytes chunk = ReadBlockCommand{0x3B00}.Encode();
        Bytes frame = f.Encode();
        chunk.insert(chunk.end(), frame.begin(), frame.end());
        return chunk;
    };
    struct Case {
        const char* Name;
        std::function<void(Bytes&)> Spoil;
    };
    // The read command takes 4 bytes, so offset 4 is the frame's first byte and 4 + 20 is its
    // checksum. The address and length spoils adjust the checksum to match, so only the named
    // field is wrong.
    const Case cases[] = {
        {"checksum", [](Bytes& c) { c[4 + 20] ^= 1; }},
        {"address", [](Bytes& c) { c[4 + 2] = 0x10, c[4 + 20] += 0x10; }},
        {"length byte", [](Bytes& c) { c[4 + 3] = 8, c[4 + 20] -= 8; }},
        {"closing byte", [](Bytes& c) { c.back() = 0x15; }},
        {"extra byte", [](Bytes& c) { c.push_back(AckByte); }},
        {"short", [](Bytes& c) { c.pop_back(); }},
        {"letter", [](Bytes& c) { c[4] = 'X'; }},
    };
    for (const auto& c : cases) {
        Bench b;
        b.Session.StartRead();
        b.Session.OnChunk(Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'K', 'M', AckByte});
        Bytes chunk = good();
        c.Spoil(chunk);
        b.Session.OnChunk(chunk);
        // The log still holds only the handshake and the first read, because the spoilt reply
        // moved nothing on.
        EXPECT_EQ(b.Io.Log.size(), 2u) << c.Name;
        // One expiry of the reply timer ends the session with a critical communication error and
        // without a resend.
        b.Expire();
        EXPECT_EQ(b.Io.Log.size(), 2u) << c.Name << ": no resend";
        EXPECT_FALSE(b.Io.Opened) << c.Name;
        EXPECT_EQ(b.Messages(), std::vector<std::string>{"Communication Error!"}) << c.Name;
        EXPECT_EQ(b.Prompter.Log[0].Icon, PromptIcon::Critical);
        EXPECT_EQ(b.Session.State(), DealerState::Idle);
    }
}

TEST(DealerLink, AcknowledgementMustBeExactlyEchoAndAck) {
    Bench b;
    // The radio falls silent after four commands, so the write acknowledgements can be fed in by
    // hand.
    b.Radio.SilentAfter = 4;  // handshake and the three reads
    b.Session.StartWrite();
    b.Pump();
    ASSERT_EQ(WriteAddresses(b.Io.Log), std::vector<std::uint16_t>{0x3B00});
    const Bytes echo = b.Io.Log.back().Data;
    Bytes extra = echo;
    extra.push_back(AckByte);
    extra.push_back(AckByte);
    Bytes bare{AckByte};
    // An echo with two AckBytes and a bare AckByte are both refused. Only the exact echo plus one
    // AckByte moves the write on to 0x3B10.
    b.Session.OnChunk(extra);
    b.Session.OnChunk(bare);
    EXPECT_EQ(WriteAddresses(b.Io.Log).size(), 1u);
    Bytes ack = echo;
    ack.push_back(AckByte);
    b.Session.OnChunk(ack);
    EXPECT_EQ(WriteAddresses(b.Io.Log), (std::vector<std::uint16_t>{0x3B00, 0x3B10}));
}

TEST(DealerLink, RepeatReplySendsTheSameCommandAgain) {
    Bench b;
    // The radio refuses the first write once and End twice, and each refusal resends the same
    // command. So 0x3B00 goes out twice and End three times, yet the radio stores each block only
    // once.
    b.Radio.RepeatWrites = 1;
    b.Radio.RepeatEnds = 2;
    b.Session.StartWrite();
    b.Pump();
    auto writes = WriteAddresses(b.Io.Log);
    std::vector<std::uint16_t> expected = DealerSession::WriteOrder();
    expected.insert(expected.begin(), 0x3B00);  // the refused first block goes out twice
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(b.Radio.Written, DealerSession::WriteOrder());
    int ends = 0;
    for (const auto& s : b.Io.Log) ends += s.Data == EndCommand();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(b.Messages(), std::vector<std::string>{"Write Complete!"});
}

TEST(DealerLink, RadioThatKeepsRefusingEndsInCommunicationError) {
    Bench b;
    // One refusal more than RepeatLimit ends the session before any block is stored.
    b.Radio.RepeatWrites = DealerSession::RepeatLimit + 1;
    b.Session.StartWrite();
    b.Pump();
    EXPECT_EQ(b.Messages(), std::vector<std::string>{"Communication Error!"});
    EXPECT_FALSE(b.Io.Opened);
    EXPECT_TRUE(b.Radio.Written.empty());
}

TEST(DealerLink, UnansweredEndIsACommunicationError) {
    Bench b;
    // Seventeen answers cover the handshake and the 16 reads, which leaves End unanswered. Its
    // timeout counts as an error, and the data read is not put into the record.
    b.Radio.SilentAfter = 17;  // handshake and 16 blocks, not End
    const DealerRecord before = b.Session.Record();
    b.Session.StartRead();
    b.Pump();
    ASSERT_EQ(b.Io.Log.back().Data, EndCommand());
    b.Expire();
    EXPECT_EQ(b.Messages(), std::vector<std::string>{"Communication Error!"});
    EXPECT_EQ(b.Session.Record(), before);
    EXPECT_FALSE(b.Io.Opened);
}

TEST(DealerLink, PortThatWillNotOpenIsReportedWithItsReason) {
    Bench b;
    b.View.Port = "COM0";
    PortStatus failure;
    // The open failure is reported under the session's heading with the text from
    // PortFailureReason, and nothing is sent.
    failure.Failure = PortFailure::NoPortChosen;
    failure.Port = "COM0";
    b.Io.OpenFailure = failure;
    b.Session.StartRead();
    EXPECT_TRUE(b.Io.Log.empty());
    ASSERT_EQ(b.Prompter.Log.size(), 1u);
    EXPECT_EQ(b.Prompter.Log[0].Text,
              "Cannot Open Communication Port.\r\n" + PortFailureReason(failure));
    EXPECT_EQ(b.Prompter.Log[0].Icon, PromptIcon::Critical);
    EXPECT_EQ(b.Session.State(), DealerState::Idle);
}

TEST(DealerLink, SecondSessionIsNotStartedWhileOneRuns) {
    Bench b;
    // While a read runs, Write and the multi-write toggle are ignored: the port is opened once,
    // only the handshake is sent, and the state stays Read.
    b.Session.StartRead();
    b.Session.StartWrite();
    b.Session.ToggleMultiWrite("3");
    EXPECT_EQ(b.Io.Opens, 1);
    EXPECT_EQ(b.Io.Log.size(), 1u);
    EXPECT_EQ(b.Session.State(), DealerState::Read);
}

}  // namespace
}  // namespace zr
