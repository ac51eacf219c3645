// Decoding the radio's embedded-information area field by field.
#include <gtest/gtest.h>

#include <cstring>

#include "app/core/radio/EmbeddedArea.h"

namespace zr {
namespace {

// Copies the raw bytes at the offset with no terminator, so a field ends only where its bytes or
// the decoder's rules say.
void Put(EmbeddedArea& area, std::size_t offset, const std::string& bytes) {
    std::memcpy(area.bytes.data() + offset, bytes.data(), bytes.size());
}

// Both bytes are printed in hex. The minor byte always takes two digits and the major byte has no
// leading zero, so 0x0A, 0x00 gives "VA.00" and 0x10 gives ".10".
TEST(EmbeddedArea, FirmwareTexts) {
    struct Case {
        std::uint8_t major, minor;
        const char* text;
    };
    const Case cases[] = {{1, 0x10, "V1.10"},
                          {2, 5, "V2.05"},
                          {0x0A, 0x00, "VA.00"},
                          {0xFF, 0xFF, "VFF.FF"},
                          {0, 0, "V0.00"}};
    for (const auto& c : cases) EXPECT_EQ(FirmwareText(c.major, c.minor), c.text);
}

TEST(EmbeddedArea, DecodesAWrittenArea) {
    EmbeddedArea area;
    area.bytes.fill(0x00);
    // The 11 bytes cover the model field (7 bytes from 0) and the version field (4 bytes from 7).
    Put(area, 0, "R5920-PV100");
    Put(area, 11, "\x01\x10\x02\x05");
    area.bytes[15] = 5;
    // The user code reads only "U1". The 0xFF ends the field, and "9876" from offset 24 does not
    // run into it.
    Put(area, 20, "U1\xFFX");
    Put(area, 24, "9876");
    // Trailing blanks are trimmed, so "AB  " gives "AB". The same happens to the maintenance date
    // at 80.
    Put(area, 28, "AB  ");
    Put(area, 32, "SN0123456789ABCD");  // all 16 bytes, no terminator
    Put(area, 48, "2024-01-02");
    Put(area, 64, "MC1");
    Put(area, 80, "2024-03-04  ");
    Put(area, 96, "DEALER");
    Put(area, 112, "2024-05-06");
    Put(area, 128, "2024-07-08");
    // The seller text is passed through byte for byte, with no code page conversion.
    Put(area, 144, "\xD5\xC5\xC8\xFD");  // two characters of the Chinese code page
    Put(area, 160, "Fixed the PTT");

    auto info = DecodeEmbeddedArea(area);
    EXPECT_EQ(info.ModelText, "R5920-P");
    EXPECT_EQ(info.VersionText, "V100");
    EXPECT_EQ(info.RfFirmware, "V1.10");
    EXPECT_EQ(info.LcdFirmware, "V2.05");
    EXPECT_EQ(info.BandIndex, 5);
    EXPECT_EQ(info.UserCode, "U1");
    EXPECT_EQ(info.AreaCode, "AB");
    EXPECT_EQ(info.SerialNumber, "SN0123456789ABCD");
    EXPECT_EQ(info.ProductionDate, "2024-01-02");
    EXPECT_EQ(info.ManufactureCode, "MC1");
    EXPECT_EQ(info.MaintenanceDate, "2024-03-04");
    EXPECT_EQ(info.DealerCode, "DEALER");
    EXPECT_EQ(info.StockDate, "2024-05-06");
    EXPECT_EQ(info.SellDate, "2024-07-08");
    EXPECT_EQ(info.Seller, "\xD5\xC5\xC8\xFD");
    EXPECT_EQ(info.MaintenanceDescription, "Fixed the PTT");
}

// In an erased area every byte is 0xFF. The model, user code and area code come out empty. The
// serial number (16), manufacture code (8) and maintenance description (96) keep every 0xFF, and
// the firmware and band fields read their 0xFF values as they are.
TEST(EmbeddedArea, ErasedRadioEndsShortFieldsButKeepsFFInLongOnes) {
    EmbeddedArea area;
    area.bytes.fill(0xFF);
    auto info = DecodeEmbeddedArea(area);
    EXPECT_EQ(info.ModelText, "");
    EXPECT_EQ(info.UserCode, "");
    EXPECT_EQ(info.AreaCode, "");
    EXPECT_EQ(info.SerialNumber, std::string(16, '\xFF'));
    EXPECT_EQ(info.ManufactureCode, std::string(8, '\xFF'));
    EXPECT_EQ(info.MaintenanceDescription, std::string(96, '\xFF'));
    EXPECT_EQ(info.RfFirmware, "VFF.FF");
    EXPECT_EQ(info.BandIndex, 0xFF);
}

}  // namespace
}  // namespace zr
