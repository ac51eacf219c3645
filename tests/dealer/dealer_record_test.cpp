// Value rules of the dealer record: defaults, the serial-number step, firmware text form.
#include <gtest/gtest.h>

#include "dealer/DealerRecord.h"

namespace zr {
namespace {

TEST(StepSerialNumber, CountsUpTheNumericTail) {
    struct Case {
        const char* Before;
        const char* After;
    };
    // Past the first eight characters, the digits form the tail that is counted up. A short
    // all-digit text counts as a tail widened to eight digits. A tail with a non-digit, a text
    // with no digit tail, or an empty text is left as it is. Example: 99999999 + 1 gives the nine
    // digits 100000000. After the eight-character head that makes 17 characters, which are cut to
    // 16.
    const Case cases[] = {
        {"2024010100000009", "2024010100000010"},
        {"2024010199999999", "2024010110000000"},  // nine-digit sum, cut to 16 characters
        {"ABCDEFGH12", "ABCDEFGH00000013"},        // tail widened to eight digits
        {"ABC", "ABC"},
        {"ABCDEFGH", "ABCDEFGH"},
        {"ABCDEFGH1234567X", "ABCDEFGH1234567X"},
        {"12345", "00012346"},
        {"99999999", "100000000"},
        {"", ""},
    };
    for (const auto& c : cases) {
        DealerRecord r;
        r.SerialNumber.Assign(c.Before);
        StepSerialNumber(r);
        EXPECT_EQ(r.SerialNumber.Trimmed(), c.After) << c.Before;
    }
}

TEST(NormaliseFirmware, AcceptsOnlyMajorDotMinor) {
    struct Case {
        const char* Text;
        const char* Normalised;
    };
    // The accepted form is an optional V or v, a major of one or two digits, a dot, then a minor
    // of one or two digits. The minor is padded to two digits but the major is not. Anything else,
    // empty text included, becomes V2.00.
    const Case cases[] = {
        {"1.5", "V1.05"},     {"V1.10", "V1.10"}, {"v2.1", "V2.01"},   {"V12.34", "V12.34"},
        {"V12.345", "V2.00"}, {"abc", "V2.00"},   {"VA.00", "V2.00"},  {"12", "V2.00"},
        {"V1.", "V2.00"},     {"V.5", "V2.00"},   {"V123.1", "V2.00"}, {"", "V2.00"},
        {"V1.5.3", "V2.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NormaliseFirmware(c.Text), c.Normalised) << c.Text;
}

TEST(DefaultDealerRecord, IsBuiltFromToday) {
    // The serial is the date's digits followed by 00000001, and the production date copies the
    // given text. Every other field is a fixed value, a blank or a zero flag.
    const auto r = DefaultDealerRecord({2024, 3, 7, "07/03/2024"});
    EXPECT_EQ(r.SerialNumber.Trimmed(), "2024030700000001");
    EXPECT_EQ(r.ProductionDate.Trimmed(), "07/03/2024");
    EXPECT_EQ(r.ManufactureCode.Trimmed(), "03-1-E-1");
    EXPECT_EQ(r.UserCode.Trimmed(), "DTKM");
    EXPECT_EQ(r.RfFirmware.Trimmed(), "V1.10");
    EXPECT_EQ(r.LcdFirmware.Trimmed(), "V1.10");
    EXPECT_EQ(r.ModelText.Trimmed(), "ZRR5920");
    EXPECT_EQ(r.ProgrammingPassword.Trimmed(), "");
    EXPECT_EQ(r.DealerCode.Trimmed(), "");
    EXPECT_EQ(r.BandIndex, 0);
    EXPECT_EQ(r.Stun + r.Kill + r.FactoryMode + r.FrequencySetting, 0);
}

}  // namespace
}  // namespace zr
