// Decoding, encoding and the identity check of the dealer's part of the embedded area.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dealer/DealerCodec.h"

namespace zr {
namespace {

// Copies every character, embedded NULs included, so a field's terminator can be written
// explicitly. The bytes must fit from offset onward.
void Put(EmbeddedArea& area, std::size_t offset, const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        area.bytes[offset + i] = static_cast<std::uint8_t>(bytes[i]);
}

// A radio's area as it might come from the factory: erased bytes are 0xFF, texts end in 0x00
// or 0xFF, one text fills its whole field.
EmbeddedArea SampleArea() {
    EmbeddedArea a;
    // 0xFF stands for an erased byte, so any byte not set below reads as erased.
    a.bytes.fill(0xFF);
    // Bytes 0..6 hold the model and 7..10 the version; CheckDealerIdentity reads both from here.
    Put(a, 0, "ZRR5920V110");
    // The version is shown as the first byte in hex without padding, then a dot, then the second
    // byte as two hex digits. So 0x01,0x10 reads "V1.10" and 0x0A,0x00 reads "VA.00".
    a.bytes[11] = 0x01, a.bytes[12] = 0x10;  // RF V1.10
    a.bytes[13] = 0x0A, a.bytes[14] = 0x00;  // LCD VA.00
    a.bytes[15] = 2;
    // 0xF9 sets bit 0 (factory) and bit 3 (kill), and clears bit 1 (frequency setting) and bit 2
    // (stun). The high bits are set too.
    a.bytes[16] = 0xF9;  // high bits set, factory and kill
    Put(a, 20, "DTKM");
    Put(a, 24, std::string("12\0\0", 4));
    Put(a, 28, "86");                // ends with 0xFF
    // All 16 bytes are filled with no terminator, so decode takes the whole field.
    Put(a, 32, "2024010100000123");  // all 16 bytes, no terminator
    Put(a, 48, std::string("2024-01-01  \0", 13));
    Put(a, 64, std::string("01-1-E-1"));
    Put(a, 80, std::string("\0", 1));
    Put(a, 96, std::string("DEALER 7\0", 9));
    Put(a, 112, std::string("2024-02-02\0", 11));
    Put(a, 128, std::string("\0", 1));
    Put(a, 144, std::string("Li\xC0\xEE\0", 5));  // code-page bytes pass through untouched
    // The 80 'd's fill 160..239; "TAIL" at 240 lies beyond MaintenanceDescription and must not
    // appear in it.
    Put(a, 160, std::string(80, 'd'));
    Put(a, 240, "TAIL");
    return a;
}

// Each text ends at its first 0x00 or 0xFF, or at the end of its field.
TEST(DecodeDealerArea, TakesEveryFieldByItsStopRule) {
    DealerRecord r;
    DecodeDealerArea(SampleArea(), r);
    EXPECT_EQ(r.ModelText.Trimmed(), "ZRR5920");
    EXPECT_EQ(r.RfFirmware.Trimmed(), "V1.10");
    EXPECT_EQ(r.LcdFirmware.Trimmed(), "VA.00");
    EXPECT_EQ(r.BandIndex, 2);
    EXPECT_EQ(r.FactoryMode, 1);
    EXPECT_EQ(r.FrequencySetting, 0);
    EXPECT_EQ(r.Stun, 0);
    EXPECT_EQ(r.Kill, 1);
    EXPECT_EQ(r.UserCode.Trimmed(), "DTKM");
    EXPECT_EQ(r.ProgrammingPassword.Trimmed(), "12");
    EXPECT_EQ(r.AreaCode.Trimmed(), "86");
    EXPECT_EQ(r.SerialNumber.Trimmed(), "2024010100000123");
    EXPECT_EQ(r.ProductionDate.Trimmed(), "2024-01-01");
    EXPECT_EQ(r.ManufactureCode.Trimmed(), "01-1-E-1");
    EXPECT_EQ(r.MaintenanceDate.Trimmed(), "");
    EXPECT_EQ(r.DealerCode.Trimmed(), "DEALER 7");
    EXPECT_EQ(r.StockDate.Trimmed(), "2024-02-02");
    EXPECT_EQ(r.SellDate.Trimmed(), "");
    EXPECT_EQ(r.Seller.Trimmed(), "Li\xC0\xEE");
    EXPECT_EQ(r.MaintenanceDescription.Trimmed(), std::string(80, 'd'));
}

TEST(DecodeDealerArea, ErasedAreaGivesEmptyTexts) {
    EmbeddedArea a;
    a.bytes.fill(0xFF);
    DealerRecord r;
    DecodeDealerArea(a, r);
    EXPECT_EQ(r.SerialNumber.Trimmed(), "");
    EXPECT_EQ(r.Seller.Trimmed(), "");
    // An erased version decodes as "VFF.FF" rather than as empty, and an erased band reads 255.
    EXPECT_EQ(r.RfFirmware.Trimmed(), "VFF.FF");
    EXPECT_EQ(r.BandIndex, 255);
}

TEST(EncodeDealerArea, TouchesOnlyTheDealerBytes) {
    EmbeddedArea before;
    // The i * 7 + 3 pattern wraps past 255 and gives neighbouring bytes different values, so a
    // stray write shows.
    for (std::size_t i = 0; i < before.bytes.size(); ++i)
        before.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    DealerRecord r;
    r.BandIndex = 1;
    r.Stun = 1;
    r.ProgrammingPassword.Assign("ab");
    r.DealerCode.Assign("D1");
    r.StockDate.Assign("2024-05-06");
    r.SellDate.Assign("2024-05-07");
    r.Seller.Assign("0123456789ABCDEF");
    // Fields the tool never writes, all different from the area.
    r.SerialNumber.Assign("X");
    r.UserCode.Assign("U");
    r.AreaCode.Assign("A");
    r.MaintenanceDescription.Assign("M");
    r.FactoryMode = 1;

    EmbeddedArea after = before;
    EncodeDealerArea(r, after);

    // The bytes encode may change: 15 is the band, 16 the flags, 24..27 the password, and 96..159
    // the dealer code, stock date, sell date and seller at 16 bytes each.
    std::set<std::size_t> writable{15, 16};
    for (std::size_t i = 24; i < 28; ++i) writable.insert(i);
    for (std::size_t i = 96; i < 160; ++i) writable.insert(i);
    for (std::size_t i = 0; i < before.bytes.size(); ++i) {
        if (!writable.count(i)) {
            EXPECT_EQ(after.bytes[i], before.bytes[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(after.bytes[15], 1);
    // Bit 0 and bits 4..7 come from the radio (mask 0xF1), so r.FactoryMode = 1 is not written;
    // stun sets 0x04.
    EXPECT_EQ(after.bytes[16], (before.bytes[16] & 0xF1) | 0x04);
    EXPECT_EQ(after.bytes[24], 'a');
    EXPECT_EQ(after.bytes[25], 'b');
    EXPECT_EQ(after.bytes[26], 0);
    EXPECT_EQ(after.bytes[27], 0);
    EXPECT_EQ(after.bytes[96], 'D');
    EXPECT_EQ(after.bytes[97], '1');
    for (std::size_t i = 98; i < 112; ++i) EXPECT_EQ(after.bytes[i], 0) << i;
    // The 16-character seller fills 144..159 with no terminator.
    EXPECT_EQ(after.bytes[159], 'F');
}

TEST(EncodeDealerArea, FlagByteKeepsFactoryAndHighBits) {
    struct Case {
        std::uint8_t Radio;
        int FreqSet, Stun, Kill;
        std::uint8_t Written;
    };
    // For example, 0x11 with stun set keeps 0x11 and adds 0x04, giving 0x15. 0x0E with nothing set
    // clears bits 1..3 and gives 0x00.
    const Case cases[] = {
        {0x11, 0, 1, 0, 0x15},
        {0xFF, 0, 0, 0, 0xF1},
        {0x00, 1, 1, 1, 0x0E},
        {0x0E, 0, 0, 0, 0x00},
    };
    for (const auto& c : cases) {
        EmbeddedArea a{};
        a.bytes[16] = c.Radio;
        DealerRecord r;
        r.FrequencySetting = static_cast<std::int16_t>(c.FreqSet);
        r.Stun = static_cast<std::int16_t>(c.Stun);
        r.Kill = static_cast<std::int16_t>(c.Kill);
        EncodeDealerArea(r, a);
        EXPECT_EQ(a.bytes[16], c.Written) << int(c.Radio);
    }
}

TEST(DealerArea, DecodeThenEncodeKeepsAZeroFilledArea) {
    EmbeddedArea a = SampleArea();
    // The dealer fields as this tool itself leaves them: texts filled with 0x00.
    for (std::size_t i = 96; i < 160; ++i) {
        // Encode pads texts with 0x00, so the round trip matches only when 0xFF padding has first
        // been turned into 0x00.
        if (a.bytes[i] == 0xFF) a.bytes[i] = 0x00;
    }
    a.bytes[26] = a.bytes[27] = 0x00;
    DealerRecord r;
    DecodeDealerArea(a, r);
    EmbeddedArea again = a;
    EncodeDealerArea(r, again);
    EXPECT_EQ(again, a);
}

TEST(CheckDealerIdentity, NeedsModelAndVersion) {
    struct Case {
        std::string Bytes;  // area bytes 0..10
        bool Ok;
        const char* Model;
        const char* Version;
    };
    // Ok only for model "ZRR5920" with version "V110". The model is read from bytes 0..6 and the
    // version from 7..10, each up to a 0x00 or 0xFF; a trailing space is dropped. So "V1\xFF0"
    // gives "V1", and the '0' after the 0xFF is never read.
    const Case cases[] = {
        {"ZRR5920V110", true, "ZRR5920", "V110"},
        {"ZRR5920V100", false, "ZRR5920", "V100"},
        {std::string("ZRR59\xFF\xFFV110", 11), false, "ZRR59", "V110"},
        {std::string("ZRR5920V11\0", 11), false, "ZRR5920", "V11"},
        {std::string("ZRR5920V1\xFF\x30", 11), false, "ZRR5920", "V1"},
        {"ZRR5920V11 ", false, "ZRR5920", "V11"},
        {"XYZ1234V110", false, "XYZ1234", "V110"},
        {std::string(11, '\0'), false, "", ""},
    };
    for (const auto& c : cases) {
        EmbeddedArea a{};
        Put(a, 0, c.Bytes);
        const auto id = CheckDealerIdentity(a);
        EXPECT_EQ(id.Ok, c.Ok) << c.Bytes;
        EXPECT_EQ(id.Model, c.Model);
        EXPECT_EQ(id.Version, c.Version);
    }
}

}  // namespace
}  // namespace zr
