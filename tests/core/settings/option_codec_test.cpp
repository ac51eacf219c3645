// Function settings to and from the image: every byte at its place, the text fields, the
// flag byte, the failure that stops the chain, and the export marks.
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

// Copies n bytes starting at offset; offset + n must not pass the end of the image.
Bytes Slice(const RadioImage& image, std::size_t offset, std::size_t n) {
    return Bytes(image.bytes.begin() + offset, image.bytes.begin() + offset + n);
}

// Writes through the image's operator[], so the bytes must fit in the image from offset onward.
void PutBytes(RadioImage& image, std::size_t offset, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image[offset + i] = bytes[i];
}

// Every byte of the image must be as listed, and zero where not listed.
void ExpectImage(const RadioImage& image, const std::map<std::size_t, int>& expected) {
    // Every byte is checked, so a stray write anywhere fails with its offset, not only a wrong
    // value at a listed place.
    for (std::size_t i = 0; i < RadioImage::Size; ++i) {
        auto it = expected.find(i);
        EXPECT_EQ(image[i], it == expected.end() ? 0 : it->second) << "offset " << i;
    }
}

std::unique_ptr<RadioDataSet> FilledSet() {
    // Each encoded field gets a distinct value, mostly non-zero, so a byte written at the wrong
    // place shows up. Spare1 and Spare2 are never encoded and let the decode test check that they
    // are left alone.
    auto set = std::make_unique<RadioDataSet>();
    auto& o = set->Data.Settings.Option;
    o.KeyBeep = 5;
    o.FrequencyStep = 8;
    o.DisplayMode = 2;
    o.Spare1 = 77;
    o.SquelchA = 3;
    o.SquelchB = 9;
    o.SpeakerVolume = 36;
    o.PowerOnPasswordOn = 1;
    o.PowerOnPassword.Assign("12");
    o.ScanMode = 1;
    o.ScanResumeTime = 2;
    o.AutoPowerOn = 1;
    o.MainSubDirection = 1;
    o.Setting5123 = 1;
    o.Backlight = 0;  // the reset value, outside what the dialog offers
    o.Tot = 30;
    o.AutoPowerOff = 3;
    o.ToneBurst = 2;
    o.DisplayDirection = 1;
    o.MicKeyBrightness = 31;
    o.SpeakerSwitch = 2;
    o.ShortcutKey = {17, 16, 15, 14};
    o.TailElimMode = 4;
    o.TailElimFreq = 2;
    o.KnobMode = 1;
    o.PowerOnReset = 1;
    o.ChannelLock = 1;
    // Gives the values 18 down to 7, which the expected map places at 12880 to 12891.
    for (int k = 0; k < 12; ++k) o.KeyFunction[k] = static_cast<std::int16_t>(18 - k);
    o.MemoryChannelA = 199;
    o.VfoMemoryA = 1;
    o.MemoryChannelB = 42;
    o.VfoMemoryB = 1;
    o.PowerOnText.Assign("AB-9");
    o.VoxOn = 1;
    o.VoxDelay = 5;
    o.VoxLevel = 7;
    o.Spare2[3] = 1234;
    // DTMF SendTime is encoded among the option bytes, at 12826.
    set->Data.Settings.Dtmf.SendTime = 4;
    return set;
}

TEST(OptionCodec, EncodeWritesEveryByteAtItsPlaceAndNothingElse) {
    auto set = FilledSet();
    RadioImage image;
    ASSERT_TRUE(EncodeOptions(*set, image, nullptr).Ok);

    // The text goes to 6528 with spaces after it up to 7 bytes. 12827 is the flag byte: KnobMode
    // 0x01 + PowerOnReset 0x04 + ChannelLock 0x10 = 0x15. The password goes to 12864, with zeros
    // after it.
    std::map<std::size_t, int> expected = {
        {6528, 'A'},
        {6529, 'B'},
        {6530, '-'},
        {6531, '9'},
        {6532, ' '},
        {6533, ' '},
        {6534, ' '},
        {12800, 5},
        {12801, 8},
        {12802, 2},
        /* 12803 unused */ {12804, 3},
        {12805, 9},
        {12806, 36},
        {12807, 1},
        {12808, 1},
        {12809, 2},
        {12810, 1},
        {12811, 1},
        {12812, 1},
        {12813, 0},
        {12814, 30},
        {12815, 3},
        {12816, 2},
        {12817, 1},
        {12818, 31},
        {12819, 2},
        {12820, 17},
        {12821, 16},
        {12822, 15},
        {12823, 14},
        {12824, 4},
        {12825, 2},
        {12826, 4},
        {12827, 0x15},
        {12828, 1},
        {12829, 7},
        {12830, 5},  // level before delay
        {12864, '1'},
        {12865, '2'},
        {12896, 199},
        {12897, 1},
        /* 12898..12902 unused */ {12903, 42},
        {12904, 1},
    };
    // KeyFunction[k] goes to 12880 + k, so 18 is at 12880 and 7 is at 12891.
    for (int k = 0; k < 12; ++k) expected[12880 + k] = 18 - k;
    ExpectImage(image, expected);
}

TEST(OptionCodec, TextFieldsAreTrimmedAndFilled) {
    struct Case {
        std::string powerOnText;  // raw field contents
        std::string password;
        Bytes textBytes;
        Bytes passwordBytes;
    };
    // The text field is 7 bytes, filled with 0x20. The password is 6 bytes, filled with 0. An
    // embedded NUL ends either field, so "AB\0CD" writes "AB" and "1\0002" writes "1". "ABCDEFGH"
    // is cut to its first 7 characters.
    const std::vector<Case> cases = {
        {"ABC", "12", {'A', 'B', 'C', 0x20, 0x20, 0x20, 0x20}, {'1', '2', 0, 0, 0, 0}},
        {std::string(1, '\0'), "", Bytes(7, 0x20), Bytes(6, 0)},
        {std::string("AB\0CD", 5),
         std::string("1\0002", 3),
         {'A', 'B', 0x20, 0x20, 0x20, 0x20, 0x20},
         {'1', 0, 0, 0, 0, 0}},
        {"A B", "123456", {'A', 0x20, 'B', 0x20, 0x20, 0x20, 0x20}, {'1', '2', '3', '4', '5', '6'}},
        {"ABCDEFGH", "", {'A', 'B', 'C', 'D', 'E', 'F', 'G'}, Bytes(6, 0)},  // 7 bytes in the image
    };
    for (const auto& c : cases) {
        auto set = FilledSet();
        set->Data.Settings.Option.PowerOnText.Assign(c.powerOnText);
        set->Data.Settings.Option.PowerOnPassword.Assign(c.password);
        RadioImage image;
        ASSERT_TRUE(EncodeOptions(*set, image, nullptr).Ok);
        EXPECT_EQ(Slice(image, 6528, 7), c.textBytes) << c.powerOnText;
        // The stored text holds 8 characters, but only 7 reach the image; byte 6535 after them
        // stays zero.
        EXPECT_EQ(image[6535], 0) << c.powerOnText;
        EXPECT_EQ(Slice(image, 12864, 6), c.passwordBytes) << c.password;
    }
}

TEST(OptionCodec, DecodeKeepsOnlyAllowedTextCharactersAndLeadingPasswordDigits) {
    struct Case {
        Bytes textBytes;
        Bytes passwordBytes;
        std::string text;  // field as stored: 8 characters
        std::string password;
    };
    // On decode, a text byte that is not an upper-case letter, a digit, '-' or a space becomes a
    // space, so 0, lower case, '!', 0xFF and 0x80 all turn into spaces. The password keeps only
    // its leading run of digits: '1','2',0xFF,'3' gives "12" and spaces, and a leading 'A' gives
    // all spaces. The 'X' at 6535 and the '7' at 12870 are never read, so the last character stays
    // a space.
    const std::vector<Case> cases = {
        {{'A', 'B', 0, 'C', 0, 0, 0}, {'1', '2', 0xFF, '3', '4', 0}, "AB C    ", "12    "},
        {{'a', 'b', 'c', ' ', '!', 0xFF, 0x80},
         {'A', '1', '2', '3', '4', '5'},
         "        ",
         "      "},
        {{'-', '0', '9', 'Z', 'A', '-', '-'}, {'1', '2', '3', '4', '5', '6'}, "-09ZA-- ", "123456"},
    };
    for (const auto& c : cases) {
        auto set = FilledSet();
        RadioImage image;
        PutBytes(image, 6528, c.textBytes);
        image[6535] = 'X';  // outside the field
        PutBytes(image, 12864, c.passwordBytes);
        image[12870] = '7';
        DecodeOptions(image, *set);
        EXPECT_EQ(set->Data.Settings.Option.PowerOnText.Raw(), c.text);
        EXPECT_EQ(set->Data.Settings.Option.PowerOnPassword.Raw(), c.password);
    }
}

TEST(OptionCodec, FlagByteHoldsSixBits) {
    using Flag = std::int16_t OptionRecord::*;
    // Each of the six flags has its own bit in byte 12827.
    const std::vector<std::pair<Flag, int>> flags = {
        {&OptionRecord::KnobMode, 0x01},     {&OptionRecord::TrfEnable, 0x02},
        {&OptionRecord::PowerOnReset, 0x04}, {&OptionRecord::Setting5126, 0x08},
        {&OptionRecord::ChannelLock, 0x10},  {&OptionRecord::SqlKeyFunction, 0x20},
    };
    auto set = FilledSet();
    auto& o = set->Data.Settings.Option;
    for (const auto& [flag, bit] : flags) {
        // All six flags are cleared first, so only the flag under test adds to the byte.
        for (const auto& [other, unused] : flags) o.*other = 0;
        o.*flag = 1;
        RadioImage image;
        ASSERT_TRUE(EncodeOptions(*set, image, nullptr).Ok);
        EXPECT_EQ(image[12827], bit);

        // Decode must ignore bits 6 and 7, so a set high bit must not turn any flag on.
        image[12827] = static_cast<std::uint8_t>(0xC0 | bit);  // bits 6, 7 mean nothing
        DecodeOptions(image, *set);
        for (const auto& [other, otherBit] : flags) EXPECT_EQ(o.*other, other == flag ? 1 : 0);
    }
    for (const auto& [flag, unused] : flags) o.*flag = 1;
    RadioImage image;
    ASSERT_TRUE(EncodeOptions(*set, image, nullptr).Ok);
    // With all six flags set, the bits add up to 0x3F.
    EXPECT_EQ(image[12827], 0x3F);
}

TEST(OptionCodec, ValueOutsideAByteStopsTheEncodeWhereItStands) {
    struct Case {
        const char* what;
        std::function<void(RadioDataSet&)> damage;
        std::size_t lastWritten;  // written before the failure
        std::size_t firstUnwritten;
    };
    // Encoding writes in order and stops at the first value outside 0..255. Bytes before that
    // point are written and bytes after it stay zero. For example, KeyBeep -1 fails at 12800 after
    // the text at 6528 is written. ChannelLock 16 pushes the flag byte past 255, so it fails at
    // 12827 after SendTime at 12826. MemoryChannelB 1000 fails after VfoMemoryA at 12897, leaving
    // 12903 zero.
    const std::vector<Case> cases = {
        {"key beep -1", [](RadioDataSet& s) { s.Data.Settings.Option.KeyBeep = -1; }, 6528, 12800},
        {"shortcut 256", [](RadioDataSet& s) { s.Data.Settings.Option.ShortcutKey[2] = 256; },
         12821, 12822},
        {"send time 300", [](RadioDataSet& s) { s.Data.Settings.Dtmf.SendTime = 300; }, 12825,
         12826},
        {"flag sum 256", [](RadioDataSet& s) { s.Data.Settings.Option.ChannelLock = 16; }, 12826,
         12827},
        {"vox delay 999", [](RadioDataSet& s) { s.Data.Settings.Option.VoxDelay = 999; }, 12829,
         12830},
        {"key 300", [](RadioDataSet& s) { s.Data.Settings.Option.KeyFunction[5] = 300; }, 12884,
         12885},
        {"channel B 1000", [](RadioDataSet& s) { s.Data.Settings.Option.MemoryChannelB = 1000; },
         12897, 12903},
    };
    for (const auto& c : cases) {
        auto set = FilledSet();
        c.damage(*set);
        RadioImage image;
        auto result = EncodeOptions(*set, image, nullptr);
        EXPECT_FALSE(result.Ok) << c.what;
        // Every one of these failures reports the same text, whichever field caused it.
        EXPECT_EQ(result.FailureText, "SetCommDataByOptionError") << c.what;
        EXPECT_NE(image[c.lastWritten], 0) << c.what;
        EXPECT_EQ(image[c.firstUnwritten], 0) << c.what;
    }
}

TEST(OptionCodec, DecodeTakesBytesAsTheyAreAndRestoresWhatWasEncoded) {
    auto original = FilledSet();
    RadioImage image;
    ASSERT_TRUE(EncodeOptions(*original, image, nullptr).Ok);

    auto decoded = std::make_unique<RadioDataSet>();
    // These two spares are not in the image, so decode keeps whatever the target already holds.
    // Setting them to match the original is what lets the whole record compare equal.
    decoded->Data.Settings.Option.Spare1 = 77;  // never in the image: kept as it is
    decoded->Data.Settings.Option.Spare2[3] = 1234;
    DecodeOptions(image, *decoded);
    EXPECT_EQ(decoded->Data.Settings.Option, original->Data.Settings.Option);
    EXPECT_EQ(decoded->Data.Settings.Dtmf.SendTime, 4);

    // No range check on reading: 255 stays 255.
    for (std::size_t offset : {12800u, 12813u, 12820u, 12829u, 12880u, 12891u, 12896u, 12904u}) {
        // Decode checks no range, so each 0xFF is read back as 255 even where encode would accept
        // nothing that large.
        image[offset] = 0xFF;
    }
    // 12803 is an unused byte; its 0x55 must not reach Spare1 or any other field.
    image[12803] = 0x55;
    DecodeOptions(image, *decoded);
    const auto& o = decoded->Data.Settings.Option;
    EXPECT_EQ(o.KeyBeep, 255);
    EXPECT_EQ(o.Backlight, 255);
    EXPECT_EQ(o.ShortcutKey[0], 255);
    EXPECT_EQ(o.VoxLevel, 255);
    EXPECT_EQ(o.KeyFunction[0], 255);
    EXPECT_EQ(o.KeyFunction[11], 255);
    EXPECT_EQ(o.MemoryChannelA, 255);
    EXPECT_EQ(o.VfoMemoryB, 255);
    EXPECT_EQ(o.Spare1, 77);
}

TEST(OptionCodec, ExportMarksTheTextAndSettingsBlocksOnlyWhenChosen) {
    struct Case {
        bool active;
        std::int16_t functions;
        bool marks;
    };
    // Marks are made only when the export is Active and ExportFunctions is non-zero.
    for (auto c : {Case{true, 1, true}, Case{true, 0, false}, Case{false, 1, false}}) {
        auto set = FilledSet();
        ExportState state;
        state.Active = c.active;
        state.ExportFunctions = c.functions;
        RadioImage image;
        ASSERT_TRUE(EncodeOptions(*set, image, &state).Ok);
        // These are 16-byte blocks: 6528 / 16 = 408 holds the text, and 12800 / 16 = 800 through
        // 12904 / 16 = 806 hold the settings.
        const auto expected = Blocks({Blocks(408, 408), Blocks(800, 806)});
        EXPECT_EQ(MarkedBlocks(state), c.marks ? expected : std::set<int>{});
    }
}

}  // namespace
}  // namespace zr
