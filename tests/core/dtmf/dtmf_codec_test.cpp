// DTMF settings to and from the image: the parameter bytes, the code slots (stun before
// kill), the presence bits, the own-ID normalisation, corrections, failures and export marks.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/radio/ImageCodec.h"
#include "support/ExportMarks.h"

namespace zr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the n bytes starting at offset; the caller must keep offset + n within the image, because
// the iterators are not checked.
Bytes Slice(const RadioImage& image, std::size_t offset, std::size_t n) {
    return Bytes(image.bytes.begin() + offset, image.bytes.begin() + offset + n);
}

// Writes through the image's own indexing, one byte at a time, so each test can lay out a slot or
// a parameter block at any offset.
void PutBytes(RadioImage& image, std::size_t offset, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image[offset + i] = bytes[i];
}

// A code slot: the given digit values, then 0xFF up to 16 bytes.
Bytes CodeSlot(Bytes digits) {
    // Pads with 0xFF and also cuts anything longer than 16 values; for example, {1} becomes 1
    // followed by fifteen 0xFF bytes, which is how an unused or short slot looks in the image.
    digits.resize(16, 0xFF);
    return digits;
}

// Gives every test the same baseline record. Its twelve encoded parameter bytes are checked in the
// first test, and the non-zero Ani, SendTime and PttIdMode let the decode tests show that those
// three fields are left alone.
std::unique_ptr<RadioDataSet> FilledSet() {
    auto set = std::make_unique<RadioDataSet>();
    auto& d = set->Data.Settings.Dtmf;
    d.Separator = 11;
    d.GroupCode = 15;
    d.DecodeResponse = 2;
    d.PreSendDelay = 250;
    d.FirstDigitDelay = 100;
    d.ResetTime = 7;
    d.OwnIdLength = 3;
    // The NUL after the digits matches the form encode stores back (three digits, then NUL), so
    // the round-trip test finds this field unchanged.
    d.OwnId.Assign(std::string("987") + '\0');
    d.Sidetone = 1;
    d.PostSendDelay = 30;
    d.PauseTime = 75;
    d.Ani = 1;
    d.SendTime = 2;
    d.PttIdMode = 3;
    return set;
}

template <std::size_t N>
void SetCode(DtmfCodeEntry<N>& entry, const std::string& text, int length) {
    entry.Code.Assign(text);
    entry.Length = static_cast<std::int16_t>(length);
}

// With no codes set, the 20 code slots from 6544 to 6863 (16 memory codes, then begin, end, stun
// and kill) must be all 0xFF. The parameters at 6864 must be filled, and every other offset,
// including the presence bytes at 12910 and 12911, must stay 0.
TEST(DtmfCodec, EncodeWritesParametersAndEmptyCodesAndNothingElse) {
    auto set = FilledSet();
    RadioImage image;
    ASSERT_TRUE(EncodeDtmf(*set, image, nullptr).Ok);

    std::map<std::size_t, int> expected;
    for (std::size_t i = 6544; i < 6864; ++i) expected[i] = 0xFF;
    // In order: separator, group code, decode response, pre-send delay, first-digit delay, reset
    // time, the own ID "987" as the digit values 9, 8, 7, sidetone, post-send delay, pause time.
    const Bytes parameters = {11, 15, 2, 250, 100, 7, 9, 8, 7, 1, 30, 75};
    for (std::size_t i = 0; i < parameters.size(); ++i) expected[6864 + i] = parameters[i];
    for (std::size_t i = 0; i < RadioImage::Size; ++i) {
        auto it = expected.find(i);
        EXPECT_EQ(image[i], it == expected.end() ? 0 : it->second) << "offset " << i;
    }
}

// Begin, end, stun and kill go to 6800, 6816, 6832 and 6848, so stun sits before kill. Memory code
// j goes to 6544 + 16 * j. Each character is stored as its hex value, for example 'D' as 13.
TEST(DtmfCodec, CodesGoToTheirSlotsWithStunBeforeKill) {
    auto set = FilledSet();
    auto& d = set->Data.Settings.Dtmf;
    SetCode(d.BeginCode, "1", 1);
    SetCode(d.EndCode, "2", 1);
    SetCode(d.StunCode, "0123456789ABCD", 14);
    SetCode(d.KillCode, "4", 1);
    for (int j = 0; j < 16; ++j) {
        // Sets j = 0, 3, 6, 9, 12 and 15 (M1, M4, M7, M10, M13, M16), each to the single hex
        // character j, so M13 holds "C" and must encode as 12.
        if (j % 3 == 0) SetCode(d.MemoryCode[j], std::string(1, "0123456789ABCDEF"[j]), 1);
    }
    RadioImage image;
    ASSERT_TRUE(EncodeDtmf(*set, image, nullptr).Ok);

    EXPECT_EQ(Slice(image, 6800, 16), CodeSlot({1}));
    EXPECT_EQ(Slice(image, 6816, 16), CodeSlot({2}));
    EXPECT_EQ(Slice(image, 6832, 16), CodeSlot({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(Slice(image, 6848, 16), CodeSlot({4}));
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(Slice(image, 6544 + 16 * j, 16),
                  j % 3 == 0 ? CodeSlot({static_cast<std::uint8_t>(j)}) : CodeSlot({}))
            << "M" << j + 1;
    }
    // M1, M4, M7 in the first byte; M10, M13, M16 in the second.
    EXPECT_EQ(image[12910], 0b0100'1001);
    // Bit j % 8 of byte 12910 + j / 8 marks memory code j: j = 0, 3 and 6 give 0b0100'1001, and j
    // = 9, 12 and 15 give bits 1, 4 and 7 of the second byte, 0b1001'0010.
    EXPECT_EQ(image[12911], 0b1001'0010);
}

// The written digits are the first min(Length, characters before any NUL) characters, upper or
// lower case hex. A Length above 16 or below 0, or empty text, leaves the slot all 0xFF and the
// presence bit clear.
TEST(DtmfCodec, CodeLengthAndTextDecideWhatIsWritten) {
    struct Case {
        std::string text;
        int length;
        Bytes digits;
        bool present;
    };
    const std::vector<Case> cases = {
        {"12EF", 4, {1, 2, 14, 15}, true},  // typed as 12*#
        {"12ef", 4, {1, 2, 14, 15}, true},
        {"0123456789ABCDEF", 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true},
        {"12EF", 2, {1, 2}, true},
        {"12", 5, {1, 2}, true},  // Length beyond the text
        {"12EF", 20, {}, false},  // Length beyond the slot
        {"12EF", 17, {}, false},
        {"12EF", -1, {}, false},
        {"", 3, {}, false},
        {std::string("12\0"
                     "34",
                     5),
         5,
         {1, 2},
         true},  // cut at the NUL
    };
    for (const auto& c : cases) {
        auto set = FilledSet();
        // MemoryCode[9] is M10: its slot starts at 6544 + 144 = 6688 and its presence flag is bit
        // 1 of byte 12911, hence 0x02.
        SetCode(set->Data.Settings.Dtmf.MemoryCode[9], c.text, c.length);
        RadioImage image;
        ASSERT_TRUE(EncodeDtmf(*set, image, nullptr).Ok) << c.text;
        EXPECT_EQ(Slice(image, 6544 + 16 * 9, 16), CodeSlot(c.digits)) << c.text << "/" << c.length;
        EXPECT_EQ(image[12911], c.present ? 0x02 : 0x00) << c.text << "/" << c.length;
        EXPECT_EQ(image[12910], 0);
    }
}

// The own ID is read up to any NUL and cut to three characters. A short ID is padded with '0' ("5"
// becomes 5, 0, 0). "12A" falls back to 000, while "1.5" and "-12" stop the encode in the failure
// test. The record keeps the normalised text plus a NUL in its five-character field, and
// OwnIdLength becomes 3.
TEST(DtmfCodec, OwnIdIsNormalisedToThreeDigitsAndStoredBack) {
    struct Case {
        std::string ownId;
        Bytes digits;
        std::string stored;  // the 5-character field after encoding
    };
    const std::vector<Case> cases = {
        {"12", {1, 2, 0}, std::string("120\0 ", 5)},
        {"", {0, 0, 0}, std::string("000\0 ", 5)},
        {"12A", {0, 0, 0}, std::string("000\0 ", 5)},
        {"1234", {1, 2, 3}, std::string("123\0 ", 5)},
        {"5", {5, 0, 0}, std::string("500\0 ", 5)},
        {std::string("07\0", 3), {0, 7, 0}, std::string("070\0 ", 5)},
    };
    for (const auto& c : cases) {
        auto set = FilledSet();
        set->Data.Settings.Dtmf.OwnId.Assign(c.ownId);
        RadioImage image;
        ASSERT_TRUE(EncodeDtmf(*set, image, nullptr).Ok) << c.ownId;
        EXPECT_EQ(Slice(image, 6870, 3), c.digits) << c.ownId;
        EXPECT_EQ(set->Data.Settings.Dtmf.OwnId.Raw(), c.stored) << c.ownId;
        EXPECT_EQ(set->Data.Settings.Dtmf.OwnIdLength, 3);
    }
}

// Here a bad choice is replaced, not refused: separators 9 and 16 become 14 while 10 stays; group
// codes 0 and 300 become 255; decode response 3 becomes 0; a first-digit delay of 251 becomes 0
// while 250 stays.
TEST(DtmfCodec, OutOfRangeChoicesAreWrittenAsTheirFallback) {
    struct Case {
        const char* what;
        std::function<void(DtmfRecord&)> set;
        std::size_t offset;
        int expected;
    };
    const std::vector<Case> cases = {
        {"separator 9", [](DtmfRecord& d) { d.Separator = 9; }, 6864, 14},
        {"separator 16", [](DtmfRecord& d) { d.Separator = 16; }, 6864, 14},
        {"separator 10", [](DtmfRecord& d) { d.Separator = 10; }, 6864, 10},
        {"group 0", [](DtmfRecord& d) { d.GroupCode = 0; }, 6865, 255},
        {"group 300", [](DtmfRecord& d) { d.GroupCode = 300; }, 6865, 255},
        {"decode response 3", [](DtmfRecord& d) { d.DecodeResponse = 3; }, 6866, 0},
        {"first digit 251", [](DtmfRecord& d) { d.FirstDigitDelay = 251; }, 6868, 0},
        {"first digit 250", [](DtmfRecord& d) { d.FirstDigitDelay = 250; }, 6868, 250},
    };
    for (const auto& c : cases) {
        auto set = FilledSet();
        c.set(set->Data.Settings.Dtmf);
        RadioImage image;
        ASSERT_TRUE(EncodeDtmf(*set, image, nullptr).Ok) << c.what;
        EXPECT_EQ(image[c.offset], c.expected) << c.what;
    }
}

// Unlike the fallbacks, these values end the encode with Ok false and this FailureText. Decode
// response -1 fails although 3 only falls back, and pre-send delay 256 fails although 250 is
// accepted.
TEST(DtmfCodec, BadCharacterOrValueStopsTheEncode) {
    struct Case {
        const char* what;
        std::function<void(DtmfRecord&)> damage;
    };
    const std::vector<Case> cases = {
        {"letter in a code", [](DtmfRecord& d) { SetCode(d.MemoryCode[3], "12G", 3); }},
        {"blank inside a code", [](DtmfRecord& d) { SetCode(d.MemoryCode[3], "1 2", 3); }},
        {"own ID with a point", [](DtmfRecord& d) { d.OwnId.Assign("1.5"); }},
        {"own ID with a sign", [](DtmfRecord& d) { d.OwnId.Assign("-12"); }},
        {"pre-send delay 256", [](DtmfRecord& d) { d.PreSendDelay = 256; }},
        {"decode response -1", [](DtmfRecord& d) { d.DecodeResponse = -1; }},
        {"reset time 300", [](DtmfRecord& d) { d.ResetTime = 300; }},
        {"pause time -1", [](DtmfRecord& d) { d.PauseTime = -1; }},
    };
    for (const auto& c : cases) {
        auto set = FilledSet();
        SetCode(set->Data.Settings.Dtmf.BeginCode, "1", 1);
        SetCode(set->Data.Settings.Dtmf.MemoryCode[2], "7", 1);
        c.damage(set->Data.Settings.Dtmf);
        RadioImage image;
        auto result = EncodeDtmf(*set, image, nullptr);
        EXPECT_FALSE(result.Ok) << c.what;
        EXPECT_EQ(result.FailureText, "SetCommDataByDTMFError") << c.what;
        // The separator is already in the image when any of these checks fails, and nothing is
        // rolled back.
        EXPECT_EQ(image[6864], 11) << c.what;  // written before the failure, left in place
    }

    // Stopped in the middle of the memory codes: what came before stays, nothing after.
    auto set = FilledSet();
    // Memory codes are written in order M1 to M16, each with its presence bit, so the failure at
    // M4 leaves M3's slot and bit 2 (0x04) in place. M5's slot stays at the untouched 0, not even
    // 0xFF.
    SetCode(set->Data.Settings.Dtmf.MemoryCode[2], "7", 1);
    SetCode(set->Data.Settings.Dtmf.MemoryCode[3], "X", 1);
    SetCode(set->Data.Settings.Dtmf.MemoryCode[4], "8", 1);
    RadioImage image;
    ASSERT_FALSE(EncodeDtmf(*set, image, nullptr).Ok);
    EXPECT_EQ(Slice(image, 6544 + 32, 16), CodeSlot({7}));
    EXPECT_EQ(image[6544 + 64], 0);
    EXPECT_EQ(image[12910], 0x04);
}

// Decode takes at most 16 bytes per slot and stops at the first byte above 15, turning 0..15 into
// '0'..'9', 'A'..'F'. It then adds a NUL and pads the field with spaces to its width (24 for
// begin, 14 for kill). Length is the count read. With 16 digits the 14-wide kill field keeps only
// 14 characters and no NUL, yet Length is still 16.
TEST(DtmfCodec, DecodeReadsDigitsUpToTheFirstByteAboveFifteen) {
    struct Case {
        Bytes slot;
        std::string begin;  // 24-character field
        std::string kill;   // 14-character field
        int length;
    };
    const Bytes all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const std::vector<Case> cases = {
        {{0x0F, 0x03, 0xFF}, std::string("F3\0", 3), std::string("F3\0", 3), 2},
        {{1, 2, 3, 0xFF, 4, 5}, std::string("123\0", 4), std::string("123\0", 4), 3},
        {{0x10, 1, 2}, std::string(1, '\0'), std::string(1, '\0'), 0},
        {all, std::string("0123456789ABCDEF\0", 17), "0123456789ABCD", 16},
    };
    for (const auto& c : cases) {
        RadioImage image;
        // Filling with 0xFF makes every byte outside the test slots a terminator.
        image.bytes.fill(0xFF);
        PutBytes(image, 6800, c.slot);
        PutBytes(image, 6848, c.slot);
        // A 0 there is a valid digit, so the 16-digit case would show a reader that runs past the
        // slot's end.
        image[6800 + 16] = 0;  // the next slot's digit must not be read on
        image[6848 + 16] = 0;
        auto set = FilledSet();
        DecodeDtmf(image, *set);
        const auto& d = set->Data.Settings.Dtmf;
        EXPECT_EQ(d.BeginCode.Code.Raw(), c.begin + std::string(24 - c.begin.size(), ' '));
        EXPECT_EQ(d.BeginCode.Length, c.length);
        EXPECT_EQ(d.KillCode.Code.Raw(), c.kill + std::string(14 - c.kill.size(), ' '));
        EXPECT_EQ(d.KillCode.Length, c.length);
    }
}

// Out-of-range bytes are fixed in the record, using the same fallbacks as encode. The decode
// response and first-digit delay are also fixed in the image. The own ID digits 1, 10, 3 give
// "000" because 10 is not a decimal digit, while 9, 9, 9 give "999".
TEST(DtmfCodec, DecodeCorrectsBadParametersInRecordAndImage) {
    struct Case {
        Bytes parameters;  // 6864..6875
        int separator, group, decodeResponse, firstDigitDelay;
        std::string ownId;
    };
    const std::vector<Case> cases = {
        {{9, 0, 7, 33, 251, 12, 1, 10, 3, 1, 44, 55}, 14, 255, 0, 0, std::string("000\0 ", 5)},
        {{12, 13, 2, 33, 250, 12, 4, 5, 6, 1, 44, 55}, 12, 13, 2, 250, std::string("456\0 ", 5)},
        {{16, 255, 3, 33, 255, 12, 9, 9, 9, 1, 44, 55}, 14, 255, 0, 0, std::string("999\0 ", 5)},
    };
    for (const auto& c : cases) {
        RadioImage image;
        PutBytes(image, 6864, c.parameters);
        auto set = FilledSet();
        auto& d = set->Data.Settings.Dtmf;
        // Set to 5 so the test can show that decode always resets the own ID length to 3.
        d.OwnIdLength = 5;
        DecodeDtmf(image, *set);
        EXPECT_EQ(d.Separator, c.separator);
        EXPECT_EQ(d.GroupCode, c.group);
        EXPECT_EQ(d.DecodeResponse, c.decodeResponse);
        EXPECT_EQ(image[6866], c.decodeResponse);
        EXPECT_EQ(d.FirstDigitDelay, c.firstDigitDelay);
        EXPECT_EQ(image[6868], c.firstDigitDelay);
        EXPECT_EQ(d.PreSendDelay, 33);
        EXPECT_EQ(d.ResetTime, 12);
        EXPECT_EQ(d.OwnId.Raw(), c.ownId);
        EXPECT_EQ(d.OwnIdLength, 3);
        EXPECT_EQ(d.Sidetone, 1);
        EXPECT_EQ(d.PostSendDelay, 44);
        EXPECT_EQ(d.PauseTime, 55);
        // Not in this block: kept as they were.
        EXPECT_EQ(d.Ani, 1);
        EXPECT_EQ(d.SendTime, 2);
        EXPECT_EQ(d.PttIdMode, 3);
    }
}

// Each code carries a trailing NUL so its raw field equals what decode builds. The decoded record
// starts cleared except Ani, SendTime and PttIdMode, which the DTMF block does not hold and decode
// keeps as found.
TEST(DtmfCodec, DecodeRestoresWhatWasEncoded) {
    auto original = FilledSet();
    auto& d = original->Data.Settings.Dtmf;
    SetCode(d.BeginCode, std::string("12EF") + '\0', 4);
    SetCode(d.EndCode, std::string("0") + '\0', 1);
    SetCode(d.StunCode, std::string("ABC") + '\0', 3);
    SetCode(d.KillCode, std::string("DEF9") + '\0', 4);
    for (int j = 0; j < 16; ++j) {
        // Memory code j gets the last 16 - j characters: M1 all sixteen digits, M16 only "0".
        const std::string code = std::string("FEDCBA9876543210").substr(j);
        SetCode(d.MemoryCode[j], code + '\0', static_cast<int>(code.size()));
    }
    RadioImage image;
    ASSERT_TRUE(EncodeDtmf(*original, image, nullptr).Ok);
    auto decoded = FilledSet();
    decoded->Data.Settings.Dtmf = {};
    decoded->Data.Settings.Dtmf.Ani = 1;
    decoded->Data.Settings.Dtmf.SendTime = 2;
    decoded->Data.Settings.Dtmf.PttIdMode = 3;
    DecodeDtmf(image, *decoded);
    EXPECT_EQ(decoded->Data.Settings.Dtmf, original->Data.Settings.Dtmf);
}

TEST(DtmfCodec, ExportMarksTheCodeAreaAndPresenceBitsOnlyWhenChosen) {
    struct Case {
        bool active;
        std::int16_t dtmf;
        bool marks;
    };
    // Marks appear only when the export is Active and ExportDtmf is non-zero. They cover 16-byte
    // blocks 409 to 429 (bytes 6544 to 6879) and block 806, which holds the presence bytes 12910
    // and 12911.
    for (auto c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        auto set = FilledSet();
        ExportState state;
        state.Active = c.active;
        state.ExportDtmf = c.dtmf;
        RadioImage image;
        ASSERT_TRUE(EncodeDtmf(*set, image, &state).Ok);
        const auto expected = Blocks({Blocks(409, 429), Blocks(806, 806)});
        EXPECT_EQ(MarkedBlocks(state), c.marks ? expected : std::set<int>{});
    }
}

}  // namespace
}  // namespace zr
