// The channel block of the radio image: entry bytes, bitmaps, decoding rules and failures.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/core/channels/ChannelCodec.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/Conversions.h"
#include "support/ExportMarks.h"

namespace zr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Filling the image with this value first lets each case see which bytes EncodeChannel writes.
// Byte 8 of every expected entry keeps the fill, so the encoder never writes it.
constexpr std::uint8_t Untouched = 0xAA;  // what byte 8 holds before encoding

// Copies the 32-byte entry starting at base; every entry in these tests is that long.
Bytes EntryAt(const RadioImage& image, std::size_t base) {
    return Bytes(image.bytes.begin() + static_cast<std::ptrdiff_t>(base),
                 image.bytes.begin() + static_cast<std::ptrdiff_t>(base + 32));
}

void PutBytes(RadioImage& image, std::size_t at, const Bytes& bytes) {
    for (std::size_t k = 0; k < bytes.size(); ++k) image[at + k] = bytes[k];
}

// A default record made valid with the given nine-digit receive text, such as "043012500" for
// 430.125 MHz.
ChannelRecord Channel(int number, const char* rx) {
    auto r = DefaultChannelRecord(number);
    r.Valid = 1;
    r.RxFreq.Assign(rx);
    return r;
}

// Every field at a value that shows its position: no two fields share a bit pattern.
ChannelRecord BusyChannel() {
    auto r = Channel(1, "043012500");
    r.TxFreq.Assign("000500000");
    r.TxMode = 1;
    r.TxPower = 2;
    r.Switch1213 = 1;
    r.Switch1114 = 1;
    r.TxProhibit = 1;
    r.Bandwidth = 2;
    r.TxToneType = 1;
    r.RxToneType = 2;
    r.DtmfCode = 15;
    r.RxCtcss = 12;
    r.TxCtcss = 51;
    r.RxDcs = 19;
    // Adding 512 to a DCS index marks the inverted polarity, as the CSV cases show (023 "RN" gives
    // 531 = 19 + 512).
    r.TxDcs = 19 + 512;
    r.BusyLock = 2;
    r.DtmfPttId = 3;
    r.FiveTonePttId = 1;
    r.SquelchMode = 4;
    r.OptSignal = 3;
    r.TwoToneCode = 31;
    r.FiveToneCode = 99;
    r.Name.Assign("AB-1");
    r.CustomCtcss = 2511;
    return r;
}

// Each case encodes one record at base 64, the third slot. It then checks that bytes 63 and 96,
// just outside the 32-byte entry, keep their fill.
TEST(EncodeChannel, EntryBytes) {
    struct Case {
        const char* what;
        std::function<ChannelRecord()> record;
        Bytes entry;
    };
    // Rows of eight bytes: frequencies, modes and tones, tones and codes, name and tone.
    // clang-format off
    const std::vector<Case> cases = {
        {"every field", BusyChannel,
         {0x43, 0x01, 0x25, 0x00, 0x00, 0x50, 0x00, 0x00,
          Untouched, 0x99, 0x09, 0xF9, 0x0C, 0x33, 0x13, 0x00,
          0x13, 0x02, 0x02, 0x13, 0x04, 0x03, 0x1F, 0x63,
          'A', 'B', '-', '1', 0x20, 0x20, 0xCF, 0x09}},
        {"defaults", [] { return Channel(5, "014550000"); },
         {0x14, 0x55, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          Untouched, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x00,
          0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0xCF, 0x09}},
        {"short receive text is padded on the right, name stops at its NUL",
         [] {
             auto r = Channel(5, "0435");
             r.Name.Assign(std::string("AB\0", 3));
             return r;
         },
         {0x43, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          Untouched, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x00,
          0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          'A', 'B', 0x20, 0x20, 0x20, 0x20, 0xCF, 0x09}},
        {"no receive frequency is the erased pattern; name bytes are raw",
         [] {
             auto r = Channel(5, "");
             r.Name.Assign("\xC4\xE3z");
             return r;
         },
         {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,
          Untouched, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x00,
          0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0xC4, 0xE3, 'z', 0x20, 0x20, 0x20, 0xCF, 0x09}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RadioImage image;
        image.bytes.fill(Untouched);
        auto result = EncodeChannel(c.record(), image, 64);
        ASSERT_TRUE(result.Ok);
        EXPECT_EQ(EntryAt(image, 64), c.entry);
        EXPECT_EQ(image[63], Untouched);
        EXPECT_EQ(image[96], Untouched);
    }
}

// The valid bitmap starts at 6464 and the scan bitmap at 6496, 25 bytes each, one bit per memory
// channel. Channel n is bit (n-1)%8 of byte (n-1)/8: channel 8 is 0x80 of byte 0 and with channel
// 1 gives 0x81, and channel 200 is 0x80 of byte 24.
TEST(EncodeChannels, BitmapPositions) {
    RadioDataSet set;
    for (int n : {1, 8, 9, 200}) AppendChannel(set, Channel(n, "043012500"));
    // Channel 8 is valid but not scanned, so its bit appears only in the valid bitmap; scan byte 0
    // is 0x01.
    set.Channels[1].ScanAdd = 0;  // channel 8 not scanned

    RadioImage image;
    ASSERT_TRUE(EncodeChannels(set, image, nullptr).Ok);

    Bytes valid(25), scan(25);
    for (std::size_t k = 0; k < 25; ++k) {
        valid[k] = image[6464 + k];
        scan[k] = image[6496 + k];
    }
    Bytes expectedValid(25), expectedScan(25);
    expectedValid[0] = 0x81;   // channels 1 and 8
    expectedValid[1] = 0x01;   // channel 9
    expectedValid[24] = 0x80;  // channel 200
    expectedScan[0] = 0x01;
    expectedScan[1] = 0x01;
    expectedScan[24] = 0x80;
    EXPECT_EQ(valid, expectedValid);
    EXPECT_EQ(scan, expectedScan);
    // Memory channel n's entry starts at (n-1)*32: 199*32 = 6368 for channel 200, then 7*32 for
    // channel 8 and 8*32 for channel 9.
    EXPECT_EQ(image[6368], 0x43);  // channel 200's entry starts at 6368
    EXPECT_EQ(image[7 * 32], 0x43);
    EXPECT_EQ(image[8 * 32], 0x43);
}

TEST(EncodeChannels, VfosAndSpecialChannelHaveFixedEntriesAndNoBits) {
    RadioDataSet set;
    // Appended in the order 203, 201, 202, yet each entry lands at its number's fixed place: 6400,
    // 6432 and 12928.
    AppendChannel(set, Channel(203, "043000000"));
    AppendChannel(set, Channel(201, "043100000"));
    AppendChannel(set, Channel(202, "014600000"));

    RadioImage image;
    ASSERT_TRUE(EncodeChannels(set, image, nullptr).Ok);

    EXPECT_EQ(image[6400], 0x43);
    // The nine-digit text loses its first digit and the other eight go two to a byte. So
    // "043100000" starts 0x43 0x10, and "014600000" starts 0x14.
    EXPECT_EQ(image[6401], 0x10);
    EXPECT_EQ(image[6432], 0x14);
    EXPECT_EQ(image[12928], 0x43);
    EXPECT_EQ(image[12929], 0x00);
    // A zero image holding only the three entries. Equality means the encoder wrote no bitmap bit
    // or any other byte for these channels.
    RadioImage onlyEntries;
    for (std::size_t base : {6400u, 6432u, 12928u})
        PutBytes(onlyEntries, base, EntryAt(image, base));
    EXPECT_EQ(image, onlyEntries);  // nothing else written, bitmaps included
}

TEST(EncodeChannels, ValueThatDoesNotFitStopsWithTheFailureText) {
    // Each case spoils channel 2, placed between the good channels 1 and 3, to show where encoding
    // stops.
    struct Case {
        const char* what;
        std::function<void(ChannelRecord&)> spoil;
    };
    const std::vector<Case> cases = {
        {"TxMode 4", [](ChannelRecord& r) { r.TxMode = 4; }},
        {"TxPower -1", [](ChannelRecord& r) { r.TxPower = -1; }},
        {"Switch1114 2", [](ChannelRecord& r) { r.Switch1114 = 2; }},
        {"Bandwidth 4", [](ChannelRecord& r) { r.Bandwidth = 4; }},
        {"DtmfCode 16", [](ChannelRecord& r) { r.DtmfCode = 16; }},
        {"RxCtcss 256", [](ChannelRecord& r) { r.RxCtcss = 256; }},
        {"TxDcs -1", [](ChannelRecord& r) { r.TxDcs = -1; }},
        {"FiveTonePttId 16", [](ChannelRecord& r) { r.FiveTonePttId = 16; }},
        {"CustomCtcss -5", [](ChannelRecord& r) { r.CustomCtcss = -5; }},
        {"receive text not hexadecimal", [](ChannelRecord& r) { r.RxFreq.Assign("04301250G"); }},
        {"transmit text blank", [](ChannelRecord& r) { r.TxFreq.Assign(""); }},
        {"Valid 2 would mark the next channel", [](ChannelRecord& r) { r.Valid = 2; }},
        {"ScanAdd -1", [](ChannelRecord& r) { r.ScanAdd = -1; }},
        {"number 0", [](ChannelRecord& r) { r.Number = 0; }},
        {"number 204", [](ChannelRecord& r) { r.Number = 204; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RadioDataSet set;
        AppendChannel(set, Channel(1, "043012500"));
        auto bad = Channel(2, "043012500");
        c.spoil(bad);
        AppendChannel(set, bad);
        AppendChannel(set, Channel(3, "043012500"));

        RadioImage image;
        // Encoding stops at the first record whose value does not fit its field. Channel 1's entry
        // and valid bit stay written, channel 2's slot stays all zero rather than half written,
        // and channel 3 is never reached.
        auto result = EncodeChannels(set, image, nullptr);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.FailureText, "SetCommDataByFrequencyError");
        EXPECT_EQ(image[0], 0x43);                 // the channel before stays written
        EXPECT_EQ(EntryAt(image, 32), Bytes(32));  // the failing one is not half written
        EXPECT_EQ(image[64], 0x00);                // and nothing after it
        EXPECT_EQ(image[6464], 0x01);
    }
}

TEST(EncodeChannels, EmptyTableLeavesTheBlockZero) {
    RadioDataSet set;
    // Assigning a slot directly does not raise ChannelCount, so the encoder sees an empty table
    // and the image stays equal to a fresh one.
    set.Channels[0] = Channel(1, "043012500");  // beyond ChannelCount: ignored
    RadioImage image;
    EXPECT_TRUE(EncodeChannels(set, image, nullptr).Ok);
    EXPECT_EQ(image, RadioImage{});
}

TEST(EncodeChannels, ReportsToTheRunningExport) {
    RadioDataSet set;
    // Table order is 3, 201, 1. The export state counts and lists only the two memory channels,
    // with channel 3's item first and channel 1's at index 9.
    AppendChannel(set, Channel(3, "043012500"));
    AppendChannel(set, Channel(201, "043012500"));
    AppendChannel(set, Channel(1, "043012500"));

    ExportState state;
    state.Active = true;
    RadioImage image;
    ASSERT_TRUE(EncodeChannels(set, image, &state).Ok);

    EXPECT_EQ(MarkedBlocks(state), (std::set<int>{0, 1, 4, 5, 404, 405, 406, 407}));
    EXPECT_EQ(state.ChannelCount, 2);           // VFOs and the special channel are not listed
    EXPECT_EQ(state.Items[0], "显示信道ID|3");  // in table order
    EXPECT_EQ(state.Items[9], "显示信道ID|1");

    // Recording needs both an active export and a nonzero ExportChannels; the first state set only
    // Active, so its default flag allows it. With either one missing, the mask stays at its
    // default and the count at zero.
    for (auto [active, flag] : {std::pair(false, 1), std::pair(true, 0)}) {
        ExportState quiet;
        quiet.Active = active;
        quiet.ExportChannels = static_cast<std::int16_t>(flag);
        ASSERT_TRUE(EncodeChannels(set, image, &quiet).Ok);
        EXPECT_EQ(quiet.BlockMask, ExportState{}.BlockMask);
        EXPECT_EQ(quiet.ChannelCount, 0);
    }
}

// Decoding rebuilds the table, so the count of 17 set beforehand is replaced. An all-zero image
// still gives 201..203 because their zero entries hold the receive text "000000000". No memory
// channel appears because no valid bit is set.
TEST(DecodeChannels, AllZeroImageGivesTheTwoVfosAndTheSpecialChannel) {
    RadioImage image;
    RadioDataSet set;
    set.Data.ChannelCount = 17;
    DecodeChannels(image, set);
    ASSERT_EQ(set.Data.ChannelCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(set.Channels[i].Number, 201 + i);
        EXPECT_EQ(set.Channels[i].Valid, 1);
        EXPECT_EQ(set.Channels[i].ScanAdd, 0);
        EXPECT_EQ(set.Channels[i].RxFreq.Raw(), "000000000");
    }
}

// A memory channel is read only when its valid bit is set and its receive bytes decode; the other
// entries need only bytes that decode. Channel 2 (erased), channel 4 (no bit), VFO1 (erased) and
// the special channel (a nibble above 9) drop out, leaving 1, 3 and the all-zero VFO2.
TEST(DecodeChannels, SkipsEntriesWithoutAReceiveFrequency) {
    RadioImage image;
    PutBytes(image, 6400, {0xFF, 0xFF, 0xFF, 0xFF});   // VFO1 erased
    PutBytes(image, 12928, {0x43, 0x0A, 0x00, 0x00});  // special channel not BCD
    image[6464] = 0x07;                                // channels 1..3 marked valid
    PutBytes(image, 0, {0x43, 0x01, 0x25, 0x00});
    PutBytes(image, 32, {0xFF, 0xFF, 0xFF, 0xFF});
    PutBytes(image, 64, {0x14, 0x55, 0x00, 0x00});
    PutBytes(image, 96, {0x43, 0x00, 0x00, 0x00});  // channel 4 not marked valid

    RadioDataSet set;
    DecodeChannels(image, set);
    std::vector<int> numbers;
    for (int i = 0; i < set.Data.ChannelCount; ++i) numbers.push_back(set.Channels[i].Number);
    // Channels[1] is channel 3, whose bytes 0x14 0x55 read back as "014550000" with the leading
    // zero restored.
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 202}));
    EXPECT_EQ(set.Channels[1].RxFreq.Raw(), "014550000");
}

// DecodeChannel reads the mode bits from byte 9 and the transmit field from bytes 4..7. For
// channel 203, bits 1 over a frequency give mode 3 and bits 3 over an erased field give mode 0.
// For 201 the bits stand and an erased field reads as zeros, and channel 7's field is kept in mode
// 0.
TEST(DecodeChannel, TransmitModeRules) {
    struct Case {
        int number;
        Bytes tx;
        std::uint8_t modeBits;
        std::int16_t txMode;
        const char* txFreq;
    };
    const Case cases[] = {
        {203, {0x44, 0x00, 0x00, 0x00}, 0x01, 3, "044000000"},
        {203, {0xFF, 0xFF, 0xFF, 0xFF}, 0x03, 0, "000000000"},
        {201, {0x00, 0x50, 0x00, 0x00}, 0x02, 2, "000500000"},
        {201, {0xFF, 0xFF, 0xFF, 0xFF}, 0x02, 2, "000000000"},
        {7, {0x44, 0x00, 0x00, 0x00}, 0x00, 0, "044000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        RadioImage image;
        PutBytes(image, 0, {0x43, 0x00, 0x00, 0x00});
        PutBytes(image, 4, c.tx);
        image[9] = c.modeBits;
        ChannelRecord r;
        r.Number = static_cast<std::int16_t>(c.number);
        r.Valid = 1;
        // TxMode starts at 1 so that a decoded 0 shows the field was really written.
        r.TxMode = 1;
        DecodeChannel(r, image, 0);
        EXPECT_EQ(r.Valid, 1);
        EXPECT_EQ(r.TxMode, c.txMode);
        EXPECT_EQ(r.TxFreq.Raw(), c.txFreq);
    }
}

// Bytes other than capitals, digits and '-' become spaces, and when room remains a NUL follows the
// last kept character. So "ab-1cd" keeps "-1" at positions 2..3 with the NUL at 4, and six spaces
// give a NUL at 0.
TEST(DecodeChannel, NameKeepsDigitsCapitalsAndMinus) {
    struct Case {
        Bytes bytes;
        std::string name;
    };
    const Case cases[] = {
        {{'a', 'b', '-', '1', 'c', 'd'}, std::string("  -1\0 ", 6)},
        {{'A', 'B', 'C', 'D', 'E', 'F'}, "ABCDEF"},
        {{'A', '\0', 'B', 0x20, 0x20, 0x20}, std::string("A B\0  ", 6)},
        {{0x20, 0x20, 0x20, 0x20, 0x20, 0x20}, std::string("\0     ", 6)},
        {{0xC4, 0xE3, 'Z', '9', '-', 0xFF}, std::string("  Z9-\0", 6)},
    };
    for (const auto& c : cases) {
        RadioImage image;
        PutBytes(image, 0, {0x43, 0x00, 0x00, 0x00});
        PutBytes(image, 24, c.bytes);
        ChannelRecord r;
        r.Valid = 1;
        DecodeChannel(r, image, 0);
        EXPECT_EQ(r.Name.Raw(), c.name);
    }
}

// The encoder writes the name bytes as given and the reader drops the lowercase letters, so the
// round trip gives the first name case's result.
TEST(DecodeChannel, NameWrittenAndReadBack) {
    auto written = Channel(1, "043012500");
    written.Name.Assign("ab-1cd");
    RadioImage image;
    ASSERT_TRUE(EncodeChannel(written, image, 0).Ok);
    ChannelRecord read;
    read.Valid = 1;
    DecodeChannel(read, image, 0);
    EXPECT_EQ(read.Name.Raw(), std::string("  -1\0 ", 6));
}

TEST(DecodeChannels, RoundTripKeepsEveryImageMemberAndTheChannelsStep) {
    RadioDataSet written;
    auto busy = BusyChannel();
    busy.Number = 9;
    busy.Name.Assign(std::string("AB-1\0", 5));  // the form a read gives back
    AppendChannel(written, busy);
    AppendChannel(written, Channel(203, "043000000"));
    written.Channels[1].TxMode = 3;
    written.Channels[1].TxFreq.Assign("043500000");
    written.Channels[1].ScanAdd = 0;
    written.Channels[1].Name.Assign(std::string("\0", 1));

    RadioImage image;
    // Byte 8 is set before encoding and survives because the encoder does not write it. The
    // decoder must ignore it, or channel 9 would not compare equal.
    image[8 * 32 + 8] = 0x5A;  // byte 8 holds anything and is not read
    ASSERT_TRUE(EncodeChannels(written, image, nullptr).Ok);
    // These bits are set after encoding, and the decoded record must still equal the written one.
    image[8 * 32 + 9] |= 0x60;  // bits 5..6 of byte 9 mean nothing

    RadioDataSet read;
    auto before = Channel(9, "014500000");
    before.Step = 7;  // the image holds no step: channel 9 keeps its own
    AppendChannel(read, before);
    DecodeChannels(image, read);

    ASSERT_EQ(read.Data.ChannelCount, 4);  // 9, 201, 202 (zero entries), 203
    auto expected = busy;
    expected.Step = 7;
    // The whole record equals what was written except Step, which comes from the read set's own
    // channel 9.
    EXPECT_EQ(read.Channels[0], expected);
    EXPECT_EQ(read.Channels[3].TxMode, 3);
    EXPECT_EQ(read.Channels[3].TxFreq.Raw(), "043500000");
    EXPECT_EQ(read.Channels[3].Name, written.Channels[1].Name);
    EXPECT_EQ(read.Channels[3].ScanAdd, 0);
}

// A base whose channels sit in any slot order (imported, moved): each channel read keeps the
// step and reserved bytes of the base's channel with its number, never of the slot's.
TEST(DecodeChannels, MembersTheImageLacksFollowTheChannelNumber) {
    RadioDataSet radio;
    for (int n : {1, 2, 5, 201, 202, 203}) AppendChannel(radio, Channel(n, "043012500"));
    RadioImage image;
    ASSERT_TRUE(EncodeChannels(radio, image, nullptr).Ok);

    struct Held {
        int number;
        std::int16_t step;
        std::uint8_t reserved;
    };
    // Slot order of the base: 203, 5, 202, 1, 201 and 7 (which the radio does not hold).
    const Held base[] = {{203, 8, 0x33}, {5, 6, 0x55},   {202, 3, 0x22},
                         {1, 0, 0x11},   {201, 4, 0x44}, {7, 2, 0x77}};
    RadioDataSet read;
    for (const auto& h : base) {
        auto r = Channel(h.number, "014500000");
        r.Step = h.step;
        r.Reserved.fill(h.reserved);
        AppendChannel(read, r);
    }
    DecodeChannels(image, read);

    const auto fresh = DefaultChannelRecord(2);
    // The read table lists the channels in number order, not in the base's slot order.
    const Held expected[] = {{1, 0, 0x11},   {2, fresh.Step, fresh.Reserved[0]},
                             {5, 6, 0x55},   {201, 4, 0x44},
                             {202, 3, 0x22}, {203, 8, 0x33}};
    ASSERT_EQ(read.Data.ChannelCount, 6);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].number);
        const auto& r = read.Channels[i];
        EXPECT_EQ(r.Number, expected[i].number);
        EXPECT_EQ(r.Step, expected[i].step);
        // Reserved was filled with one value, so any index shows which base channel the bytes came
        // from.
        EXPECT_EQ(r.Reserved[97], expected[i].reserved);
        EXPECT_EQ(r.RxFreq.Raw(), "043012500");
    }
}

// The special channel's transmit field is a frequency of its own in the radio: whatever mode
// the file holds, a write followed by a read shows the same two frequencies.
TEST(SpecialChannel, WriteThenReadShowsTheFilesFrequenciesInEveryTransmitMode) {
    struct Case {
        std::int16_t mode;
        const char* rx;
        const char* txField;  // offset (modes 1, 2) or transmit frequency (3)
        const char* shownTx;
    };
    const Case cases[] = {
        {0, "043550000", "000000000", "435.50000"},
        {1, "043550000", "000100000", "436.50000"},  // what New gives
        {2, "043550000", "000100000", "434.50000"},
        {3, "043550000", "043750000", "437.50000"},
        {0, "044000000", "000000000", "440.00000"},
        {1, "043900000", "000100000", "440.00000"},
        {2, "043100000", "000100000", "430.00000"},
        {3, "043000000", "044000000", "440.00000"},
        {0, "014400000", "000000000", "144.00000"},
        {1, "014750000", "000050000", "148.00000"},
        {2, "014460000", "000060000", "144.00000"},
        {3, "014800000", "014400000", "144.00000"},
        {1, "043012500", "008000000", "510.12500"},  // the largest offset the dialog keeps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.rx + " " + c.txField);
        RadioDataSet file;
        auto trf = Channel(203, c.rx);
        trf.TxMode = c.mode;
        trf.TxFreq.Assign(c.txField);
        AppendChannel(file, trf);
        ASSERT_EQ(TxFrequencyText(trf), c.shownTx);

        RadioImage image;
        ASSERT_TRUE(EncodeChannels(file, image, nullptr).Ok);
        // The special channel is encoded with mode bits 3 whatever the file's mode, so the
        // transmit field the encoder stores is the worked-out frequency.
        EXPECT_EQ(image[12928 + 9] & 0x03, 3);  // the mode bits agree with the field
        RadioDataSet read;
        DecodeChannels(image, read);
        // Channels[2] is the special channel because the two VFOs decode from their zero entries
        // ahead of it.
        const auto& back = read.Channels[2];
        ASSERT_EQ(back.Number, 203);
        // The values are compared in MHz because the decoded digits need only match the file's
        // value, not its text form.
        EXPECT_EQ(DigitsToMHz(back.RxFreq.Raw()), DigitsToMHz(c.rx));
        EXPECT_EQ(TxFrequencyText(back), c.shownTx);
    }
}

// A special channel whose transmit frequency cannot be worked out is not sent at all.
TEST(SpecialChannel, ATransmitFrequencyOutsideTheFieldFailsTheEncoder) {
    struct Case {
        std::int16_t mode;
        const char* txField;
    };
    // Mode 2 with offset 430.125 or 500 from 430.125 gives 0 MHz or a negative frequency; the
    // other two fields are not digit text.
    const Case cases[] = {{2, "043012500"}, {2, "050000000"}, {1, "FFFFFFFFF"}, {1, "99999999 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.txField);
        RadioDataSet file;
        auto trf = Channel(203, "043012500");
        trf.TxMode = c.mode;
        trf.TxFreq.Assign(c.txField);
        AppendChannel(file, trf);
        RadioImage image;
        const auto result = EncodeChannels(file, image, nullptr);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.FailureText, ChannelEncodeFailureText);
        // A refused special channel leaves the image as new.
        EXPECT_EQ(image, RadioImage{});
    }
}

}  // namespace
}  // namespace zr
