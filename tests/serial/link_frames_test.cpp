// Frames on the wire: exact bytes, and parsing that refuses anything a radio could garble.
#include <gtest/gtest.h>

#include "common/serial/LinkFrames.h"

namespace zr {
namespace {

// The data runs 0xF0..0xFF, so every byte differs and a single changed byte shows up.
BlockFrame SampleBlock() {
    BlockFrame block;
    block.Address = 0x1940;
    for (std::size_t i = 0; i < BlockLength; ++i)
        block.Data[i] = static_cast<std::uint8_t>(0xF0 + i);
    return block;
}

TEST(Checksum, SumsModulo256) {
    struct Case {
        Bytes bytes;
        std::uint8_t sum;
    };
    // 0xFF+0x01 wraps to 0x00. The cast reduces 19*0xFF modulo 256 the same way the sum must.
    const Case cases[] = {
        {{}, 0x00},
        {{0x3B, 0x10, 0x10}, 0x5B},
        {{0xFF, 0x01}, 0x00},
        {Bytes(19, 0xFF), static_cast<std::uint8_t>(19 * 0xFF)},
    };
    for (const auto& c : cases) EXPECT_EQ(Checksum(c.bytes), c.sum);
}

TEST(LinkFrames, CommandsHaveTheirWireBytes) {
    EXPECT_EQ(HandshakeCommand(), ToBytes("PROGRAM"));
    // These are the ten bytes the machine waits for after sending PROGRAM: the echoed command, two
    // letters, and 0x06.
    EXPECT_EQ(HandshakeSequence(), (Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'K', 'M', 0x06}));
    EXPECT_EQ(IdentRequest(), Bytes{0x02});
    EXPECT_EQ(EndCommand(), ToBytes("END"));
    // A read command is 'R', the big-endian address, and then the block length 0x10.
    EXPECT_EQ(ReadBlockCommand{0x3B10}.Encode(), (Bytes{'R', 0x3B, 0x10, 0x10}));
}

TEST(LinkFrames, BlockFrameCarriesAddressBigEndianAndChecksum) {
    BlockFrame block;
    block.Address = 0x0102;
    block.Data.fill(0x01);
    auto bytes = block.Encode();
    ASSERT_EQ(bytes.size(), 22u);
    EXPECT_EQ(bytes[0], 'W');
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[2], 0x02);
    EXPECT_EQ(bytes[3], 0x10);
    // The checksum covers the address bytes, the length byte and the 16 data bytes, but not the
    // letter: 0x01+0x02+0x10+16*0x01 = 0x23.
    EXPECT_EQ(bytes[20], 0x01 + 0x02 + 0x10 + 16);
    EXPECT_EQ(bytes[21], 0x06);
    EXPECT_EQ(BlockFrame::Parse(bytes), block);
}

TEST(LinkFrames, BlockFrameParseRefusesDamagedFrames) {
    const auto good = SampleBlock().Encode();
    struct Case {
        const char* what;
        std::size_t index;
        std::uint8_t value;
    };
    // Changing the address byte alone is also refused, because the address is part of the checksum
    // sum.
    const Case cases[] = {
        {"letter", 0, 'R'},     {"length byte", 3, 0x08},   {"data byte", 10, 0x00},
        {"checksum", 20, 0x00}, {"closing byte", 21, 0x15}, {"address", 2, 0x41},
    };
    for (const auto& c : cases) {
        auto bad = good;
        bad[c.index] = c.value;
        EXPECT_FALSE(BlockFrame::Parse(bad)) << c.what;
    }
    // Parse demands exactly 22 bytes. A frame one byte short and one with an extra 0x06 are both
    // refused.
    auto shorter = Bytes(good.begin(), good.end() - 1);
    auto longer = good;
    longer.push_back(0x06);
    EXPECT_FALSE(BlockFrame::Parse(shorter));
    EXPECT_FALSE(BlockFrame::Parse(longer));
}

TEST(LinkFrames, ReadBlockCommandParsesOnlyWholeCommands) {
    EXPECT_EQ(ReadBlockCommand::Parse(Bytes{'R', 0x32, 0x90, 0x10}), ReadBlockCommand{0x3290});
    // The length byte must be 0x10. A three-byte command and the letter 'W' are refused as well.
    EXPECT_FALSE(ReadBlockCommand::Parse(Bytes{'R', 0x32, 0x90, 0x20}));
    EXPECT_FALSE(ReadBlockCommand::Parse(Bytes{'R', 0x32, 0x90}));
    EXPECT_FALSE(ReadBlockCommand::Parse(Bytes{'W', 0x32, 0x90, 0x10}));
}

TEST(IdentReply, DecodesModelVersionAndBand) {
    struct Case {
        Bytes model;
        std::uint8_t band;
        Bytes version;
        std::string wantModel, wantVersion;
    };
    const Case cases[] = {
        {ToBytes("R5920-P"), 1, ToBytes("V100"), "R5920-P", "V100"},
        // The model stops at its first FF or 00; the version only leaves them out.
        {{'R', '5', 0xFF, 'X', 'X', 'X', 'X'}, 0, {0x56, 0x31, 0xFF, 0x30}, "R5", "V10"},
        {{'R', '5', '9', 0x00, '2', '0', 0xFF}, 2, {0x00, 'V', 0x00, '1'}, "R59", "V1"},
        {Bytes(7, 0xFF), 0, Bytes(4, 0xFF), "", ""},
    };
    for (const auto& c : cases) {
        // The reply is built as 'I', 7 model bytes, the band byte, 4 version bytes, two arbitrary
        // bytes, and a closing 0x06, 16 bytes in all.
        Bytes reply{'I'};
        reply.insert(reply.end(), c.model.begin(), c.model.end());
        reply.push_back(c.band);
        reply.insert(reply.end(), c.version.begin(), c.version.end());
        reply.insert(reply.end(), {0xAA, 0xBB, 0x06});
        auto ident = IdentReply::Parse(reply);
        ASSERT_TRUE(ident);
        EXPECT_EQ(ident->Model(), c.wantModel);
        EXPECT_EQ(ident->Version(), c.wantVersion);
        EXPECT_EQ(ident->BandByte, c.band);
        // Encode must give back the exact input, including the two arbitrary bytes and the FF or
        // 00 bytes that the texts drop.
        EXPECT_EQ(ident->Encode(), reply);
    }
}

TEST(IdentReply, FromTextsRoundTripsThroughTheWire) {
    // A version shorter than its four-byte field must still come back as "V1" after a round trip.
    auto ident = IdentReply::FromTexts("R5920-P", 2, "V1");
    auto parsed = IdentReply::Parse(ident.Encode());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Model(), "R5920-P");
    EXPECT_EQ(parsed->Version(), "V1");
    EXPECT_EQ(parsed->BandByte, 2);
}

TEST(IdentReply, ParseRefusesWrongFraming) {
    auto good = IdentReply::FromTexts("R5920-P", 0, "V100").Encode();
    auto wrongLetter = good;
    wrongLetter[0] = 'W';
    auto wrongEnd = good;
    wrongEnd.back() = 0x0A;
    EXPECT_FALSE(IdentReply::Parse(wrongLetter));
    EXPECT_FALSE(IdentReply::Parse(wrongEnd));
    // A reply missing its closing byte is refused too, so length is checked as well as framing.
    EXPECT_FALSE(IdentReply::Parse(Bytes(good.begin(), good.end() - 1)));
}

}  // namespace
}  // namespace zr
