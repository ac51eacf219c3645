// Replies behind the cable's echo, and the handshake found anywhere in a noisy stream.
#include <gtest/gtest.h>

#include "common/serial/ReplyRecognition.h"

namespace zr {
namespace {

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

BlockFrame Block(std::uint16_t address, std::uint8_t fill) {
    BlockFrame b;
    b.Address = address;
    b.Data.fill(fill);
    return b;
}

// The chunk passes only when it is the echo followed by exactly one 0x06. A 0x0A there is a repeat
// request instead, and an extra byte, a bare echo or a bare ack all fail.
TEST(ReplyRecognition, AcknowledgementNeedsExactlyEchoAndAck) {
    const auto echo = EndCommand();
    struct Case {
        Bytes chunk;
        bool ack;
    };
    const Case cases[] = {
        {Concat({echo, {0x06}}), true},
        {Concat({echo, {0x0A}}), false},
        {Concat({echo, {0x06, 0x06}}), false},
        {echo, false},
        {Bytes{0x06}, false},
    };
    // The second argument is the echo length, which is skipped before the reply is judged.
    for (const auto& c : cases) EXPECT_EQ(IsAcknowledgement(c.chunk, echo.size()), c.ack);
    EXPECT_TRUE(IsRepeatRequest(Concat({echo, {0x0A}}), echo.size()));
}

TEST(ReplyRecognition, IdentReplyIsTakenFromBehindTheEcho) {
    auto reply = IdentReply::FromTexts("R5920-P", 1, "V100").Encode();
    auto ident = ParseIdentReply(Concat({IdentRequest(), reply}), 1);
    ASSERT_TRUE(ident);
    EXPECT_EQ(ident->Model(), "R5920-P");
    EXPECT_FALSE(ParseIdentReply(reply, 1)) << "reply without its echo is one byte short";
    EXPECT_FALSE(ParseIdentReply(Bytes{0x02}, 1));
}

TEST(ReplyRecognition, BlockReplyExactAndAtLeast) {
    const auto echo = ReadBlockCommand{0x0120}.Encode();
    const auto frame = Block(0x0120, 0x5A).Encode();
    const auto exact = Concat({echo, frame});

    // A whole frame right after the echo is accepted under both fits and decodes back to the same
    // block.
    for (auto fit : {ReplyFit::Exact, ReplyFit::AtLeast}) {
        auto block = ParseBlockReply(exact, echo.size(), fit);
        ASSERT_TRUE(block);
        EXPECT_EQ(*block, Block(0x0120, 0x5A));
    }

    // A longer reply whose checksum covers everything up to the byte before it.
    Bytes longer(frame.begin(), frame.begin() + 20);
    // The frame is cut after 20 bytes, one extra byte is added, and a checksum is computed over
    // everything from the second byte on. A trailing 0x06 follows.
    longer.push_back(0x77);
    longer.push_back(Checksum(ByteView(longer).subspan(1)));
    longer.push_back(0x06);
    auto chunk = Concat({echo, longer});
    // `Exact` rejects the longer reply, while `AtLeast` checks the checksum before the final byte
    // and still recovers the block data.
    EXPECT_FALSE(ParseBlockReply(chunk, echo.size(), ReplyFit::Exact));
    auto block = ParseBlockReply(chunk, echo.size(), ReplyFit::AtLeast);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Data, Block(0x0120, 0x5A).Data);

    // Noise appended to a good frame breaks the long checksum.
    auto noisy = Concat({exact, {0x06}});
    // The extra 0x06 leaves the checksum byte away from the expected place, so the check fails. A
    // frame short by one byte fails as well.
    EXPECT_FALSE(ParseBlockReply(noisy, echo.size(), ReplyFit::AtLeast));
    EXPECT_FALSE(
        ParseBlockReply(Bytes(exact.begin(), exact.end() - 1), echo.size(), ReplyFit::AtLeast));
}

TEST(HandshakeSearch, FindsTheSequenceAtAnyPosition) {
    const auto seq = HandshakeSequence();
    // The noise grows in steps of 7 for as long as noise plus sequence still fit in
    // `ProgrammingCapacity`. The trailing 0x00 shows that bytes after the sequence do not hide a
    // match.
    for (std::size_t noise = 0; noise + seq.size() <= HandshakeSearch::ProgrammingCapacity;
         noise += 7) {
        HandshakeSearch search;
        Bytes chunk(noise, 0x55);
        chunk.insert(chunk.end(), seq.begin(), seq.end());
        chunk.push_back(0x00);
        EXPECT_TRUE(search.Append(chunk)) << "noise " << noise;
    }
}

TEST(HandshakeSearch, FindsTheSequenceOnlyWhenItsLastByteArrives) {
    const auto seq = HandshakeSequence();
    HandshakeSearch search;
    // `Append` reports a match only on the call that completes the sequence, so each earlier byte
    // returns false.
    EXPECT_FALSE(search.Append(Bytes{0x00, 0xFF}));
    for (std::size_t i = 0; i + 1 < seq.size(); ++i) {
        EXPECT_FALSE(search.Append(Bytes{seq[i]})) << "byte " << i;
    }
    EXPECT_TRUE(search.Append(Bytes{seq.back()}));
}

TEST(HandshakeSearch, NeedsTheWholeSequenceInOrder) {
    HandshakeSearch search;
    // A run of the right bytes followed by a wrong one never matches, and neither do the right
    // parts in the wrong order.
    EXPECT_FALSE(search.Append(ToBytes("PROGRAMKM")));
    EXPECT_FALSE(search.Append(ToBytes("\x15")));
    HandshakeSearch other;
    EXPECT_FALSE(other.Append(ToBytes("KM\x06PROGRAM")));
}

TEST(HandshakeSearch, KeepsTheNewestBytesWhenFull) {
    const auto seq = HandshakeSequence();
    HandshakeSearch search(HandshakeSearch::DealerCapacity);
    // The sequence straddles the point where the buffer overflows.
    EXPECT_FALSE(search.Append(Bytes(95, 0x20)));
    EXPECT_FALSE(search.Append(Bytes(seq.begin(), seq.begin() + 4)));
    EXPECT_TRUE(search.Append(Bytes(seq.begin() + 4, seq.end())));
    EXPECT_EQ(search.Count(), HandshakeSearch::DealerCapacity);

    // A single chunk longer than the buffer keeps its tail.
    HandshakeSearch big;
    auto chunk = Concat({Bytes(300, 0x20), seq});
    // When one chunk is larger than the buffer, only its tail is kept. A sequence at the end
    // survives, and one at the front is lost.
    EXPECT_TRUE(big.Append(chunk));
    HandshakeSearch lost;
    EXPECT_FALSE(lost.Append(Concat({seq, Bytes(300, 0x20)})));

    search.Clear();
    EXPECT_EQ(search.Count(), 0u);
}

}  // namespace
}  // namespace zr
