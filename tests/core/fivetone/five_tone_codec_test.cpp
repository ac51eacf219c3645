// 5Tone record to and from the image: general values and own-ID digits, code slots with the
// pad nibble, info-code slots, presence bits, slot bounds for damaged lengths, failures and
// export marks.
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

// Info-code slots are 32 bytes each from image offset 6880, so slot 6 starts at 7072.
constexpr std::size_t InfoSlot(int i) { return 6880 + 32 * i; }
// List-code slots are 32 bytes each from offset 7264, so entry 10 starts at 7584 and entry 11 at
// 7616, which the damaged-length test checks for spill-over.
constexpr std::size_t ListSlot(int k) { return 7264 + 32 * k; }

// No bound is checked here, so the caller must keep offset + n within the image.
Bytes Slice(const RadioImage& image, std::size_t offset, std::size_t n) {
    return Bytes(image.bytes.begin() + offset, image.bytes.begin() + offset + n);
}

// Lays a prepared slot or digit run into a zero image before a decode; the caller keeps it inside
// the image.
void PutBytes(RadioImage& image, std::size_t offset, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image[offset + i] = bytes[i];
}

// A 32-byte slot from (position, bytes) pieces, zero elsewhere.
Bytes Slot(std::initializer_list<std::pair<int, Bytes>> pieces) {
    // Pieces are laid in list order on a zeroed buffer, so a later piece overwrites an earlier one
    // where they overlap; every piece must end by byte 31.
    Bytes slot(32, 0);
    for (const auto& [at, bytes] : pieces) {
        for (std::size_t i = 0; i < bytes.size(); ++i) slot[at + i] = bytes[i];
    }
    return slot;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Builds a record with nothing in use: every list entry is vacant, the tone periods are 70 and the
// own ID is a single zero character, so a test can change one field and watch only its bytes move.
std::unique_ptr<RadioDataSet> EmptySet() {
    auto set = std::make_unique<RadioDataSet>();
    auto& f = set->Data.Settings.FiveTone;
    f.OwnIdTonePeriod = 70;
    f.OwnId.Assign(std::string(1, '\0'));
    f.PttIdBeginCode.TonePeriod = f.PttIdEndCode.TonePeriod = 70;
    // Vacant entries keep their slots and presence bits zero in the encoded image, as the first
    // encode test checks byte by byte.
    for (auto& code : f.CodeList) {
        code.Vacant = 1;
        code.TonePeriod = 70;
    }
    return set;
}

// The encoder writes standard 3 and period 40 unchanged; length is passed apart from the code so a
// test can make the two disagree.
FiveToneCodeEntry InUse(const std::string& code, int length, const std::string& name = "") {
    FiveToneCodeEntry e;
    e.Vacant = 0;
    e.Standard = 3;
    e.Length = static_cast<std::uint8_t>(length);
    e.TonePeriod = 40;
    e.Code.Assign(code);
    e.Name.Assign(name);
    return e;
}

TEST(FiveToneCodec, EncodeWritesGeneralValuesOwnIdAndNothingElse) {
    auto set = EmptySet();
    auto& f = set->Data.Settings.FiveTone;
    f.Spare = 9;
    f.DecodeResponse = 2;
    f.OwnIdStandard = 13;
    f.OwnIdLength = 5;
    f.OwnIdTonePeriod = 120;
    f.OwnId.Assign("01234");
    f.Setting60307 = 250;
    f.Setting60081 = 255;
    f.Setting60308 = 1;
    f.Setting60309 = 75;
    f.FirstDigitDelay = 255;
    f.PauseTime = 20;
    f.PauseCode = 0xF;
    f.Sidetone = 1;
    f.AniSeparator = 13;
    RadioImage image;
    ASSERT_TRUE(EncodeFiveTone(*set, image, nullptr).Ok);

    // The own ID "01234" is written one digit per byte from 7237, giving 0, 1, 2, 3, 4; the byte
    // at 7242 is not listed, so it must stay zero.
    std::map<std::size_t, int> expected = {
        {7232, 9},  {7233, 2},      {7234, 13},     {7235, 5}, {7236, 120}, {7237, 0},
        {7238, 1},  {7239, 2},      {7240, 3},      {7241, 4}, {7243, 255}, {7244, 1},
        {7245, 75}, {7246, 250},    {7247, 255},    {7248, 1}, {7249, 13},  {7250, 0xF},
        {7251, 20}, {7136 + 3, 70}, {7168 + 3, 70},  // PTT-ID slots: standard 0, length 0, period
    };
    // Walks the whole image, so any byte written outside the expected offsets, vacant list slots
    // included, fails with its offset.
    for (std::size_t i = 0; i < RadioImage::Size; ++i) {
        auto it = expected.find(i);
        EXPECT_EQ(image[i], it == expected.end() ? 0 : it->second) << "offset " << i;
    }
}

TEST(FiveToneCodec, OwnIdDigitsBeyondItsLengthAreZero) {
    struct Case {
        std::string ownId;
        int length;
        Bytes digits;
    };
    // Only digits up to the length are written: "98765" with length 3 gives 9, 8, 7, 0, 0; a
    // length of 9 still writes no more than five digit bytes.
    for (const auto& c : std::vector<Case>{{"98765", 3, {9, 8, 7, 0, 0}},
                                           {"98", 2, {9, 8, 0, 0, 0}},
                                           {std::string(1, '\0'), 0, {0, 0, 0, 0, 0}},
                                           {"987654", 9, {9, 8, 7, 6, 5}}}) {
        auto set = EmptySet();
        set->Data.Settings.FiveTone.OwnId.Assign(c.ownId);
        set->Data.Settings.FiveTone.OwnIdLength = static_cast<std::uint8_t>(c.length);
        RadioImage image;
        ASSERT_TRUE(EncodeFiveTone(*set, image, nullptr).Ok) << c.ownId;
        EXPECT_EQ(Slice(image, 7237, 5), c.digits) << c.ownId;
        EXPECT_EQ(image[7242], 0);
    }
}

TEST(FiveToneCodec, ListCodeSlotPacksTwoDigitsPerByte) {
    struct Case {
        const char* what;
        FiveToneCodeEntry entry;
        Bytes slot;
    };
    const std::string name7 = "ABCDEFG";
    auto withPeriod = [](FiveToneCodeEntry e, int period) {
        e.TonePeriod = static_cast<std::uint8_t>(period);
        return e;
    };
    // Slot layout shown by these cases: byte 1 standard, byte 2 length, byte 3 period, digits two
    // per byte from byte 4 with nibble E for any missing digit, and a seven-character name from
    // byte 24 padded with spaces; "12345" packs as 0x12, 0x34, 0x5E.
    const std::vector<Case> cases = {
        {"odd length gets the pad nibble", InUse("12345", 5, "NAME"),
         Slot({{1, {3, 5, 40, 0x12, 0x34, 0x5E}}, {24, Text("NAME   ")}})},
        {"length beyond the text repeats", InUse("12", 4),
         Slot({{1, {3, 4, 40, 0x12, 0xEE}}, {24, Text("       ")}})},
        {"length cuts the text", InUse("ABCDEF", 3),
         Slot({{1, {3, 3, 40, 0xAB, 0xCE}}, {24, Text("       ")}})},
        {"lower case digits", InUse("ab", 2), Slot({{1, {3, 2, 40, 0xAB}}, {24, Text("       ")}})},
        {"in use with no digits", InUse("", 0, "X"),
         Slot({{1, {3, 0, 40}}, {24, Text("X      ")}})},
        {"name as stored", InUse("1", 1, std::string("A\0B", 3)),
         Slot({{1, {3, 1, 40, 0x1E}}, {24, {'A', 0, 'B', ' ', ' ', ' ', ' '}}})},
        {"full name", InUse("1", 1, name7), Slot({{1, {3, 1, 40, 0x1E}}, {24, Text(name7)}})},
        {"period 25", withPeriod(InUse("1", 1), 25),
         Slot({{1, {3, 1, 70, 0x1E}}, {24, Text("       ")}})},
        {"period 200", withPeriod(InUse("1", 1), 200),
         Slot({{1, {3, 1, 70, 0x1E}}, {24, Text("       ")}})},
        {"period 30", withPeriod(InUse("1", 1), 30),
         Slot({{1, {3, 1, 30, 0x1E}}, {24, Text("       ")}})},
        {"period 120", withPeriod(InUse("1", 1), 120),
         Slot({{1, {3, 1, 120, 0x1E}}, {24, Text("       ")}})},
    };
    // Periods 25 and 200 are written as 70, while 30 and 120 are written as they are.
    for (const auto& c : cases) {
        auto set = EmptySet();
        set->Data.Settings.FiveTone.CodeList[5] = c.entry;
        RadioImage image;
        ASSERT_TRUE(EncodeFiveTone(*set, image, nullptr).Ok) << c.what;
        EXPECT_EQ(Slice(image, ListSlot(5), 32), c.slot) << c.what;
        // Entry 5 sets bit 5 of the first presence byte, 0x20; entry k uses bit k mod 8 of byte
        // 12512 + k / 8.
        EXPECT_EQ(image[12512], 0x20) << c.what;
        // The record keeps its own values: corrections are made on a copy.
        EXPECT_EQ(set->Data.Settings.FiveTone.CodeList[5], c.entry) << c.what;
    }
}

TEST(FiveToneCodec, PresenceBitsAndSlotsFollowVacant) {
    auto set = EmptySet();
    auto& list = set->Data.Settings.FiveTone.CodeList;
    // These indices sit at both ends of presence bytes, where an off-by-one in the bit or byte
    // would show.
    for (int k : {0, 7, 8, 95, 96, 99}) list[k] = InUse("9", 1);
    list[1] = InUse("9", 1);
    list[1].Vacant = 1;
    // Damaged data: only 0 counts as in use, and nothing spills into a neighbour's bit.
    list[2] = InUse("9", 1);
    list[2].Vacant = -1;
    list[3] = InUse("9", 1);
    list[3].Vacant = 2;
    RadioImage image;
    ASSERT_TRUE(EncodeFiveTone(*set, image, nullptr).Ok);

    // Entries 0 and 7 give 0x81 in byte 0, entry 8 gives 0x01 in byte 1, entry 95 gives 0x80 in
    // byte 11, and entries 96 and 99 give 0x09 in byte 12; entries 1 to 3 leave their bits clear.
    const Bytes presence = {0x81, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x09};
    EXPECT_EQ(Slice(image, 12512, 13), presence);
    // One hundred entries need only 13 bitmap bytes, so the next three bytes stay zero.
    EXPECT_EQ(Slice(image, 12525, 3), Bytes(3, 0));
    for (int k = 0; k < 100; ++k) {
        const bool inUse = k == 0 || k == 7 || k == 8 || k == 95 || k == 96 || k == 99;
        // An in-use entry packs "9" as 0x9E at byte 4 with its period 40 at byte 3; vacant and
        // damaged entries leave both bytes zero.
        EXPECT_EQ(image[ListSlot(k) + 4], inUse ? 0x9E : 0) << "entry " << k;
        EXPECT_EQ(image[ListSlot(k) + 3], inUse ? 40 : 0) << "entry " << k;
    }
}

TEST(FiveToneCodec, PttIdCodesHaveNoName) {
    auto set = EmptySet();
    auto& f = set->Data.Settings.FiveTone;
    f.PttIdBeginCode = InUse("E601234", 7, "BEGIN");
    f.PttIdEndCode = InUse("123", 3, "END");
    f.PttIdEndCode.Vacant = 1;  // the slot is written all the same, without digits
    RadioImage image;
    ASSERT_TRUE(EncodeFiveTone(*set, image, nullptr).Ok);
    // PTT-ID slots use the list layout, but bytes from 24 stay zero, so BEGIN is dropped;
    // "E601234" with length 7 packs as 0xE6, 0x01, 0x23, 0x4E.
    EXPECT_EQ(Slice(image, 7136, 32), Slot({{1, {3, 7, 40, 0xE6, 0x01, 0x23, 0x4E}}}));
    EXPECT_EQ(Slice(image, 7168, 32), Slot({{1, {3, 3, 40}}}));
}

TEST(FiveToneCodec, InfoCodeSlotHoldsOneDigitPerByte) {
    struct Case {
        std::string code;
        int length;
        std::string name;
        Bytes slot;
    };
    // Info slot layout: byte 0 function, 1 response, 2 length, then one digit per byte from byte
    // 3, with a letter as its value (A is 10) and 14 for a missing digit, and a seven-character
    // name from byte 16. A name of only a space and a zero byte is also written as zeros.
    const std::vector<Case> cases = {
        {"1A3", 3, "KILL", Slot({{0, {4, 2, 3, 1, 10, 3}}, {16, Text("KILL   ")}})},
        {"12", 4, "", Slot({{0, {4, 2, 4, 1, 2, 14, 14}}})},  // empty name: all zero
        {"12345", 2, "ABCDEFG", Slot({{0, {4, 2, 2, 1, 2}}, {16, Text("ABCDEFG")}})},
        {std::string("1\0002", 3), 1, std::string(" \0", 2), Slot({{0, {4, 2, 1, 1}}})},
    };
    for (const auto& c : cases) {
        auto set = EmptySet();
        auto& info = set->Data.Settings.FiveTone.InfoCodes[6];
        info.Function = 4;
        info.Response = 2;
        info.Length = static_cast<std::uint8_t>(c.length);
        info.Code.Assign(c.code);
        info.Name.Assign(c.name);
        RadioImage image;
        ASSERT_TRUE(EncodeFiveTone(*set, image, nullptr).Ok) << c.code;
        EXPECT_EQ(Slice(image, InfoSlot(6), 32), c.slot) << c.code;
    }
}

TEST(FiveToneCodec, DamagedLengthsStayInsideTheirSlot) {
    auto set = EmptySet();
    auto& f = set->Data.Settings.FiveTone;
    f.CodeList[10] = InUse(std::string(40, '7'), 200, "NAME");
    f.PttIdBeginCode = InUse(std::string(40, '7'), 41);
    f.InfoCodes[2].Length = 30;
    f.InfoCodes[2].Code.Assign(std::string(12, '5'));
    f.InfoCodes[2].Name.Assign("N");
    RadioImage image;
    ASSERT_TRUE(EncodeFiveTone(*set, image, nullptr).Ok);

    // The 200-digit list code is cut to 40 digits in the 20 bytes from 4 to 23, so the name at
    // byte 24 and entry 11's slot are untouched.
    EXPECT_EQ(Slice(image, ListSlot(10), 32),
              Slot({{1, {3, 40, 40}}, {4, Bytes(20, 0x77)}, {24, Text("NAME   ")}}));
    EXPECT_EQ(Slice(image, ListSlot(11), 32), Bytes(32, 0));
    // The PTT-ID code with length 41 is cut to 40 in the same way.
    EXPECT_EQ(Slice(image, 7136, 32), Slot({{1, {3, 40, 40}}, {4, Bytes(20, 0x77)}}));
    // The info code is cut to the 12 digits it holds in bytes 3 to 14 although its length says 30,
    // so the length byte holds 12.
    EXPECT_EQ(Slice(image, InfoSlot(2), 32),
              Slot({{0, {0, 0, 12}}, {3, Bytes(12, 5)}, {16, Text("N      ")}}));
    // The next info slot stays all zero, so nothing spilled over.
    EXPECT_EQ(Slice(image, InfoSlot(3), 32), Slot({}));

    // Read back, the length byte is taken as it stands; only the slot's digits are read.
    image[ListSlot(10) + 2] = 255;
    image[InfoSlot(2) + 2] = 254;
    DecodeFiveTone(image, *set);
    EXPECT_EQ(f.CodeList[10].Length, 255);
    EXPECT_EQ(f.CodeList[10].Code.Raw(), std::string(40, '7'));
    EXPECT_EQ(f.InfoCodes[2].Length, 254);
    EXPECT_EQ(f.InfoCodes[2].Code.Raw(), std::string(12, '5'));
}

// Each case breaks one value; 256 and -1 fall outside a byte. The own ID "012" with length 5 fails
// instead of being padded, unlike list codes, which are filled with E.
TEST(FiveToneCodec, BadCharacterOrValueStopsTheEncode) {
    struct Case {
        const char* what;
        std::function<void(FiveToneRecord&)> damage;
    };
    const std::vector<Case> cases = {
        {"letter in the own ID",
         [](FiveToneRecord& f) {
             f.OwnId.Assign("01A34");
             f.OwnIdLength = 5;
         }},
        {"own ID shorter than its length",
         [](FiveToneRecord& f) {
             f.OwnId.Assign("012");
             f.OwnIdLength = 5;
         }},
        {"first digit delay 256", [](FiveToneRecord& f) { f.FirstDigitDelay = 256; }},
        {"pause code -1", [](FiveToneRecord& f) { f.PauseCode = -1; }},
        {"letter in a PTT-ID code", [](FiveToneRecord& f) { f.PttIdEndCode = InUse("12G", 3); }},
        {"letter in an info code",
         [](FiveToneRecord& f) {
             f.InfoCodes[1].Code.Assign("XY");
             f.InfoCodes[1].Length = 2;
         }},
        {"letter in a list code", [](FiveToneRecord& f) { f.CodeList[40] = InUse("1Z", 2); }},
    };
    for (const auto& c : cases) {
        auto set = EmptySet();
        // A nonzero Spare makes the first general byte visible, so each case can show that the
        // encode had already run before it refused.
        set->Data.Settings.FiveTone.Spare = 5;
        c.damage(set->Data.Settings.FiveTone);
        RadioImage image;
        auto result = EncodeFiveTone(*set, image, nullptr);
        EXPECT_FALSE(result.Ok) << c.what;
        EXPECT_EQ(result.FailureText, "SetCommDataBy5ToneError") << c.what;
        EXPECT_EQ(image[7232], 5) << c.what;  // written before the failure, left in place
    }

    // Stopped in the list: entries before it are written, entries after are not.
    auto set = EmptySet();
    auto& list = set->Data.Settings.FiveTone.CodeList;
    list[3] = InUse("1", 1);
    list[4] = InUse("G", 1);
    list[5] = InUse("1", 1);
    RadioImage image;
    ASSERT_FALSE(EncodeFiveTone(*set, image, nullptr).Ok);
    // Entry 3 was packed as 0x1E before the G in entry 4 stopped the encode.
    EXPECT_EQ(image[ListSlot(3) + 4], 0x1E);
    EXPECT_EQ(image[ListSlot(5) + 4], 0);
    // Entry 5's presence bit 0x20 stays clear along with its slot.
    EXPECT_EQ(image[12512] & 0x20, 0);
}

TEST(FiveToneCodec, DecodeCodeSlots) {
    struct Case {
        const char* what;
        Bytes slot;
        int length, period;
        std::string code, name;  // code trimmed, name trimmed
    };
    // The decode reads the standard from byte 1, here 2 unlike the encoder's 3, and applies the
    // same period rule: 25 and 200 come back as 70.
    const std::vector<Case> cases = {
        {"pad nibble drops off", Slot({{1, {2, 5, 50, 0x12, 0x34, 0x5E}}, {24, Text("AB")}}), 5, 50,
         "12345", "AB"},
        {"period 25", Slot({{1, {2, 2, 25, 0xAB}}}), 2, 70, "AB", ""},
        {"period 200", Slot({{1, {2, 2, 200, 0xAB}}}), 2, 70, "AB", ""},
        {"name ends at 0x00", Slot({{1, {2, 0, 30}}, {24, {'A', 'B', 0, 'C'}}}), 0, 30, "", "AB"},
        {"name ends at 0xFF", Slot({{1, {2, 0, 120}}, {24, {'A', 'B', 'C', 0xFF, 'D'}}}), 0, 120,
         "", "ABC"},
        {"seven-letter name", Slot({{1, {2, 1, 70, 0x1E}}, {24, Text("ABCDEFG")}, {31, {'H'}}}), 1,
         70, "1", "ABCDEFG"},
    };
    for (const auto& c : cases) {
        auto set = EmptySet();
        auto& entry = set->Data.Settings.FiveTone.CodeList[20];
        // The preset name shows that the decode replaces the name even where the slot holds none.
        entry.Name.Assign("OLD");
        RadioImage image;
        PutBytes(image, ListSlot(20), c.slot);
        image[12512 + 2] = 0x10;  // entry 20 in use
        DecodeFiveTone(image, *set);
        EXPECT_EQ(entry.Vacant, 0) << c.what;
        EXPECT_EQ(entry.Standard, 2) << c.what;
        EXPECT_EQ(entry.Length, c.length) << c.what;
        EXPECT_EQ(entry.TonePeriod, c.period) << c.what;
        EXPECT_EQ(entry.Code.Trimmed(), c.code) << c.what;
        EXPECT_EQ(entry.Name.Trimmed(), c.name) << c.what;
    }
}

TEST(FiveToneCodec, DecodeLeavesVacantEntriesAsTheyWereAndReadsInfoCodes) {
    auto set = EmptySet();
    auto& f = set->Data.Settings.FiveTone;
    f.CodeList[0] = InUse("777", 3, "KEEP");
    f.PttIdBeginCode.Name.Assign("PTT");
    RadioImage image;
    PutBytes(image, ListSlot(0), Slot({{1, {1, 2, 40, 0x12}}}));  // bit clear: not read
    // An info slot of 0xFF bytes decodes to function, response and length 0 with an empty name.
    PutBytes(image, InfoSlot(0), Slot({{0, {0xFF, 0xFF, 0xFF}}, {16, {0}}}));
    PutBytes(image, InfoSlot(1), Slot({{0, {3, 1, 3, 0x0A, 0x01, 0x1F}}, {16, Text("KILL")}}));
    // The PTT-ID slot is read without a presence bit: its code becomes "5" once the pad nibble is
    // dropped, but its name bytes are ignored.
    PutBytes(image, 7136, Slot({{1, {0, 1, 70, 0x5E}}, {24, Text("XX")}}));
    DecodeFiveTone(image, *set);

    // Entry 0's bit is clear, so it stays vacant with its own code and name.
    EXPECT_EQ(f.CodeList[0].Vacant, 1);
    EXPECT_EQ(f.CodeList[0].Code.Trimmed(), "777");
    EXPECT_EQ(f.CodeList[0].Name.Trimmed(), "KEEP");
    EXPECT_EQ(f.PttIdBeginCode.Code.Trimmed(), "5");
    EXPECT_EQ(f.PttIdBeginCode.Name.Trimmed(), "PTT");

    EXPECT_EQ(f.InfoCodes[0].Function, 0);
    EXPECT_EQ(f.InfoCodes[0].Response, 0);
    EXPECT_EQ(f.InfoCodes[0].Length, 0);
    EXPECT_EQ(f.InfoCodes[0].Name.Trimmed(), "");
    EXPECT_EQ(f.InfoCodes[1].Function, 3);
    EXPECT_EQ(f.InfoCodes[1].Length, 3);
    EXPECT_EQ(f.InfoCodes[1].Code.Trimmed(), "A11");  // A, 1, 1F cut to three characters
    EXPECT_EQ(f.InfoCodes[1].Name.Trimmed(), "KILL");
}

TEST(FiveToneCodec, DecodeOwnIdWritesEachDigitByteAsItsNumber) {
    struct Case {
        Bytes digits;
        int length;
        std::string ownId;  // the 6-character field
    };
    // Each digit byte becomes the decimal text of its value, so 12 gives two characters and pushes
    // the rest along; after the digits counted by the length comes a zero character, and spaces
    // fill the rest of the six-character field.
    const std::vector<Case> cases = {
        {{0, 1, 2, 3, 4}, 5, std::string("01234\0", 6)},
        {{0, 1, 2, 3, 4}, 3, std::string("012\0  ", 6)},
        {{0, 1, 2, 3, 4}, 0, std::string("\0     ", 6)},
        {{12, 1, 2, 3, 4}, 5, "121234"},
        {{9, 9, 9, 9, 9}, 255, "999990"},  // damaged length: the field bounds the text
    };
    for (const auto& c : cases) {
        auto set = EmptySet();
        RadioImage image;
        PutBytes(image, 7237, c.digits);
        image[7235] = static_cast<std::uint8_t>(c.length);
        DecodeFiveTone(image, *set);
        EXPECT_EQ(set->Data.Settings.FiveTone.OwnId.Raw(), c.ownId);
        // The length byte is copied as it stands, 255 included.
        EXPECT_EQ(set->Data.Settings.FiveTone.OwnIdLength, c.length);
    }
}

TEST(FiveToneCodec, DecodeRestoresWhatWasEncoded) {
    auto original = EmptySet();
    auto& f = original->Data.Settings.FiveTone;
    f.Spare = 1;
    f.DecodeResponse = 2;
    f.OwnIdStandard = 4;
    f.OwnIdLength = 5;
    f.OwnIdTonePeriod = 90;
    // The trailing zero character matches what the decode writes after the five digits, so the
    // whole-record comparison holds.
    f.OwnId.Assign(std::string("54321") + '\0');
    f.Setting60307 = 25;
    f.Setting60081 = 30;
    f.Setting60308 = 40;
    f.Setting60309 = 5;
    f.FirstDigitDelay = 11;
    f.PauseTime = 12;
    f.PauseCode = 0xB;
    f.Sidetone = 1;
    f.AniSeparator = 14;
    f.PttIdBeginCode = InUse("E654321", 7);
    f.PttIdEndCode = InUse("E254321", 7);
    // The eight info codes have lengths 5 to 12, and 12 is the most an info slot holds.
    for (int i = 0; i < 8; ++i) {
        auto& info = f.InfoCodes[i];
        info.Function = static_cast<std::uint8_t>(i % 7);
        info.Response = 1;
        info.Length = static_cast<std::uint8_t>(i + 5);
        info.Code.Assign(std::string("0123456789AB").substr(0, i + 5));
        info.Name.Assign("INFO" + std::to_string(i));
    }
    // Every third entry gets 16 - k mod 11 characters; entry 3, for example, gets "4567890ABCDEF"
    // with length 13. All fit the 40-digit slot, and period 40 is kept by the encoder.
    for (int k = 0; k < 100; k += 3) {
        f.CodeList[k] = InUse(std::string("1234567890ABCDEF").substr(k % 11), 16 - k % 11,
                              "C" + std::to_string(k));
    }
    RadioImage image;
    ASSERT_TRUE(EncodeFiveTone(*original, image, nullptr).Ok);

    auto decoded = EmptySet();
    DecodeFiveTone(image, *decoded);
    // Whole-record equality means every field survives the round trip, untouched defaults
    // included.
    EXPECT_EQ(decoded->Data.Settings.FiveTone, f);
}

TEST(FiveToneCodec, ExportMarksFixedPartPresenceAndEachWrittenEntry) {
    struct Case {
        bool active;
        std::int16_t fiveTone;
        bool marks;
    };
    // Marks are expected only when the state is active and ExportFiveTone is nonzero.
    for (auto c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        auto set = EmptySet();
        set->Data.Settings.FiveTone.CodeList[0] = InUse("1", 1);
        set->Data.Settings.FiveTone.CodeList[99] = InUse("1", 1);
        ExportState state;
        state.Active = c.active;
        state.ExportFiveTone = c.fiveTone;
        RadioImage image;
        ASSERT_TRUE(EncodeFiveTone(*set, image, &state).Ok);
        // The fixed part, the presence bitmap and the two written list entries.
        const auto expected = Blocks({Blocks(430, 455), Blocks(652, 653), Blocks(782, 782)});
        EXPECT_EQ(MarkedBlocks(state), c.marks ? expected : std::set<int>{});
    }
}

}  // namespace
}  // namespace zr
