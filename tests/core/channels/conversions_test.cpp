// Frequency, tone and text conversions: the values users type and the texts records hold.
#include "app/core/channels/Conversions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

namespace zr {
namespace {

using Notices = std::vector<ConversionNotice>;
constexpr auto OutOfRange = ConversionNotice::OutOfRange;
constexpr auto NotNumeric = ConversionNotice::NotNumeric;

// The limits of a BandState with the given band selected. As the cases below bear out, Band(0)
// spans 144 to 148 and 430 to 440 MHz.
BandSlots Band(int index) {
    BandState band;
    band.Select(index);
    return band.Limits;
}

TEST(Numbers, WhatCountsAsANumber) {
    struct Case {
        const char* text;
        bool numeric;
        double value;
    };
    // Only plain decimals count. Surrounding spaces, one sign, a leading or trailing point and
    // leading zeros are accepted. Exponents, commas, hex, inner spaces, or a lone sign or point
    // are not.
    const Case cases[] = {
        {"435.125", true, 435.125},
        {"  12.5 ", true, 12.5},
        {"+3", true, 3},
        {"-3.", true, -3},
        {".5", true, 0.5},
        {"007", true, 7},
        {"", false, 0},
        {"   ", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e3", false, 0},
        {"1,5", false, 0},
        {"12a", false, 0},
        {"1.2.3", false, 0},
        {"4E12FF00", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        auto value = ParseNumber(c.text);
        // ParseNumber succeeds exactly where IsNumeric says yes.
        ASSERT_EQ(value.has_value(), c.numeric);
        if (value) {
            EXPECT_DOUBLE_EQ(*value, c.value);
        }
    }
}

TEST(Numbers, PatternsRoundHalfAwayFromZeroOnTheDecimalValue) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Rounding works half away from zero on the decimal value. So 2.675 gives 2.68 although the
    // double lies below it, and -1.5 gives -0002. 9.99996 carries into 10.0000, and -0.001 rounds
    // to 0.00 with no minus sign.
    const Case cases[] = {
        {430.125, "#0.00000", "430.12500"},
        {0.5, "#0.00000", "0.50000"},
        {50, "000.00000", "050.00000"},
        {2.675, "#0.00", "2.68"},  // binary value lies just below .675
        {0.125, "#0.00", "0.13"},  // exactly half in binary too
        {145.1 + 0.6, "000.00000", "145.70000"},
        {9.99996, "#0.0000", "10.0000"},
        {-1.5, "0000", "-0002"},
        {-0.001, "#0.00", "0.00"},
        {14512345, "000000000", "014512345"},
        {88.05, "#0.0000", "88.0500"},
        {251.1, "#0.0", "251.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text);
    }
}

TEST(Numbers, DecimalPointStaysAPointUnderACommaLocale) {
    // A C++ global locale whose numbers use "," must not leak into the texts.
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Installs a global locale whose decimal point is a comma, and keeps the old one for
    // restoring.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Also switches the C library's numeric locale where that locale exists, so both C and C++
    // formatting are covered.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // used where installed

    EXPECT_EQ(MHzToDigits("435.125"), "043512500");
    EXPECT_EQ(DigitsToMHz("043012500"), "430.12500");
    EXPECT_EQ(CheckCustomCtcss("88.5"), "88.5");

    // Restores both locales so later tests start from the ones they expect.
    std::setlocale(LC_NUMERIC, before.c_str());
    std::locale::global(previous);
}

TEST(ChannelFrequency, MHzToDigits) {
    // MHz times 100000 as nine digits: 145.5 gives 14550000, padded to 014550000. Digits past the
    // fifth decimal are dropped, and text that is no number gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"145.5", "014550000"},
        {"145.123456", "014512345"},  // cut, not rounded
        {"435.125", "043512500"},
        {"435.", "043500000"},
        {"0.00001", "000000001"},
        {"99", "009900000"},
        {"435", "043500000"},
        {"4351", "0435"},  // the encoder pads it to 435.00000 MHz
        {"", ""},
        {"abc", ""},
    };
    for (const auto& [mhz, digits] : cases) {
        SCOPED_TRACE(mhz);
        EXPECT_EQ(MHzToDigits(mhz), digits);
    }
}

TEST(ChannelFrequency, DigitsToMHz) {
    struct Case {
        std::string digits;
        const char* mhz;
        Notices notices;
    };
    // Nine digits are read as three whole and five decimal, with leading whole zeros dropped.
    // All-F, blank or NUL-filled text means no frequency and gives an empty text with no notice.
    // Any other non-digit gives an empty text with NotNumeric.
    const Case cases[] = {
        {"043012500", "430.12500", {}},
        {"014550000", "145.50000", {}},
        {"000000000", "0.00000", {}},
        {"0435     ", "435.00000", {}},  // a short text typed as "4351"
        {"FFFFFFFFF", "", {}},
        {"         ", "", {}},
        {std::string("\0        ", 9), "", {}},
        {"04301250X", "", {NotNumeric}},
        {"0430.1250", "", {NotNumeric}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        ConversionNotices notices;
        EXPECT_EQ(DigitsToMHz(c.digits, &notices), c.mhz);
        EXPECT_EQ(notices.Items, c.notices);
    }
}

TEST(ChannelFrequency, TxFrequencyTextFollowsTheMode) {
    struct Case {
        std::int16_t mode;
        const char* rx;
        const char* tx;
        const char* text;
    };
    // Mode 0 shows the receive frequency, mode 1 adds the transmit digits as an offset (430.125 +
    // 5 = 435.125) and mode 2 subtracts them. Mode 3 shows the transmit digits themselves. An
    // empty side or mode 4 gives an empty text.
    const Case cases[] = {
        {0, "043012500", "000500000", "430.12500"}, {1, "043012500", "000500000", "435.12500"},
        {2, "043012500", "000500000", "425.12500"}, {3, "043012500", "014400000", "144.00000"},
        {1, "005000000", "000100000", "051.00000"},  // sums keep three integer digits
        {0, "005000000", "000000000", "50.00000"},  {1, "FFFFFFFFF", "000500000", ""},
        {1, "043012500", "FFFFFFFFF", ""},          {3, "043012500", "FFFFFFFFF", ""},
        {4, "043012500", "000500000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + " mode " + std::to_string(c.mode));
        ChannelRecord r;
        r.TxMode = c.mode;
        r.RxFreq.Assign(c.rx);
        r.TxFreq.Assign(c.tx);
        EXPECT_EQ(TxFrequencyText(r), c.text);
    }
}

TEST(BandChecks, NormaliseRxTextWithBand0) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* text;
        Notices notices;
    };
    // A typed value inside a band is formatted as it is. Otherwise it gives OutOfRange and the
    // stored value if that is in range, else the nearest limit: 100 gives 144, and 289 is 141 from
    // both 148 and 430. Non-numbers count as out of range. A stored text with a non-digit adds
    // NotNumeric first.
    const Case cases[] = {
        {"435.125", "FFFFFFFFF", "435.12500", {}},
        {"145", "043500000", "145.00000", {}},
        {"440", "FFFFFFFFF", "440.00000", {}},  // limits belong to the band
        {"450", "043500000", "435.00000", {OutOfRange}},
        {"450", "FFFFFFFFF", "440.00000", {OutOfRange}},
        {"100", "FFFFFFFFF", "144.00000", {OutOfRange}},
        {"289", "FFFFFFFFF", "430.00000", {OutOfRange}},  // tie 430/148: first limit wins
        {"288", "FFFFFFFFF", "148.00000", {OutOfRange}},
        {"", "FFFFFFFFF", "430.00000", {OutOfRange}},
        {"abc", "014600000", "146.00000", {OutOfRange}},
        {"450", "0X3500000", "440.00000", {NotNumeric, OutOfRange}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.stored);
        ConversionNotices notices;
        EXPECT_EQ(NormaliseRxText(c.typed, c.stored, Band(0), &notices), c.text);
        EXPECT_EQ(notices.Items, c.notices);
    }
}

TEST(BandChecks, ClampTxKeepsTheTransmitRangeOfTheReceiveBand) {
    struct Case {
        double tx, rx, result;
        bool warned;
    };
    // The transmit frequency is held to the band of the receive frequency, with one notice when it
    // moves. So 443 for 438 becomes 440, and 435 for a 146 MHz channel becomes 148.
    const Case cases[] = {
        {435, 438, 435, false}, {443, 438, 440, true}, {425, 438, 430, true},
        {150, 146, 148, true},  {435, 146, 148, true},  // UHF transmit for a VHF channel
        {500, 300, 300, false},                         // receive in no band: no check
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tx) + " for " + std::to_string(c.rx));
        ConversionNotices notices;
        EXPECT_DOUBLE_EQ(ClampTx(c.tx, c.rx, Band(0), &notices), c.result);
        EXPECT_EQ(notices.Items.size(), c.warned ? 1u : 0u);
    }
}

TEST(BandChecks, OffsetTextClampsAndFollowsTheDirection) {
    struct Case {
        int band;
        const char* offset;
        const char* rx;
        std::int16_t mode, modeAfter;
        const char* text;
        bool warned;
    };
    // The offset is cut so that receive plus or minus it stays in band: 438 + 5 would pass 440 and
    // 432 - 5 would pass 430, so both give 2. A negative offset turns mode 1 into 2 and shows its
    // size. Mode 0 keeps any offset. A non-numeric offset or an empty receive gives 0. Band 1 caps
    // at 80 MHz: 80.4 stays and 80.5 becomes 80.
    const Case cases[] = {
        {0, "5", "438.00000", 1, 1, "2.00000", true},
        {0, "5", "432.00000", 2, 2, "2.00000", true},
        {0, "1", "435.00000", 1, 1, "1.00000", false},
        {0, "-1", "435.00000", 1, 2, "1.00000", false},
        {0, "0.6", "145.1", 1, 1, "0.60000", false},
        {0, "0", "435.00000", 2, 2, "0.00000", false},
        {0, "1.5", "435.00000", 0, 0, "1.50000", false},
        {0, "x", "435.00000", 1, 1, "0.00000", false},
        {0, "1", "", 1, 1, "0.00000", false},
        {1, "85", "400.00000", 1, 1, "80.00000", false},  // offsets stop at 80 MHz
        {1, "80.4", "400.00000", 1, 1, "80.40000", false},
        {1, "80.5", "400.00000", 1, 1, "80.00000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.offset) + " from " + c.rx);
        ConversionNotices notices;
        std::int16_t mode = c.mode;
        EXPECT_EQ(OffsetText(c.offset, c.rx, mode, Band(c.band), &notices), c.text);
        EXPECT_EQ(mode, c.modeAfter);
        EXPECT_EQ(notices.Items.size(), c.warned ? 1u : 0u);
    }
}

TEST(BandChecks, SameBand) {
    struct Case {
        const char* rx;
        const char* tx;
        bool same;
    };
    // Two frequencies are the same band only when both lie in one band. 430 and 144 are in
    // different bands, 450 and 300 are in none, and an empty side never matches.
    const Case cases[] = {
        {"430.00000", "435.00000", true},  {"146.00000", "144.00000", true},
        {"430.00000", "144.00000", false}, {"430.00000", "450.00000", false},
        {"300.00000", "300.00000", false}, {"", "435.00000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + " / " + c.tx);
        EXPECT_EQ(SameBand(c.rx, c.tx, Band(0)), c.same);
    }
}

TEST(FmFrequency, DigitsAndTexts) {
    struct Case {
        const char* digits;
        const char* text;
        Notices notices;
    };
    // Eight digits are read as MHz with four decimals and shown to two, so 00881250 is 88.125 and
    // shows as 88.13. A short text such as 0088 reads as 88.00, and a text already holding a point
    // passes as it is. All-F or blank gives empty, and a non-digit gives 76.0000 with NotNumeric.
    const Case cases[] = {
        {"00880000", "88.00", {}}, {"01000000", "100.00", {}},
        {"00881250", "88.13", {}}, {"88.05", "88.05", {}},
        {"0088", "88.00", {}},     {"FFFFFFFF", "", {}},
        {"        ", "", {}},      {"0088X000", "76.0000", {NotNumeric}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        ConversionNotices notices;
        EXPECT_EQ(FmDigitsToText(c.digits, &notices), c.text);
        EXPECT_EQ(notices.Items, c.notices);
    }
    // Back to eight digits with four decimals: 88.05 becomes 00880500.
    EXPECT_EQ(FmTextToDigits("88.05"), "00880500");
    EXPECT_EQ(FmTextToDigits("108.0000"), "01080000");
    EXPECT_EQ(FmTextToDigits(""), "");
}

TEST(FmFrequency, NormaliseFmTextSnapsToTheGrid) {
    struct Case {
        const char* typed;
        const char* text;
        bool warned;
    };
    // Typed values snap to the 0.05 MHz grid, halves upward (88.075 becomes 88.10), and are held
    // within 76 to 108 MHz. Only clamping or a non-number gives OutOfRange; 107.99 snapping to 108
    // does not.
    const Case cases[] = {
        {"88.07", "88.0500", false}, {"88.08", "88.1000", false},   {"88.075", "88.1000", false},
        {"88.1", "88.1000", false},  {"107.99", "108.0000", false}, {"76", "76.0000", false},
        {"120", "108.0000", true},   {"50", "76.0000", true},       {"x", "76.0000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ConversionNotices notices;
        EXPECT_EQ(NormaliseFmText(c.typed, &notices), c.text);
        EXPECT_EQ(notices.Items, c.warned ? Notices{OutOfRange} : Notices{});
    }
}

TEST(Tones, CustomCtcssAndTables) {
    // Custom CTCSS is held to 50.0 through 260.0 with one decimal, so 123.45 rounds to 123.5.
    // Empty or non-numeric text gives 251.1.
    const std::pair<const char*, const char*> cases[] = {
        {"40", "50.0"}, {"300", "260.0"}, {"123.45", "123.5"}, {" 88.5 ", "88.5"},
        {"", "251.1"},  {"abc", "251.1"}, {"260", "260.0"},
    };
    for (const auto& [typed, text] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(CheckCustomCtcss(typed), text);
    }
    EXPECT_EQ(CtcssTable.front(), "62.5");
    EXPECT_EQ(CtcssTable[13], "100.0");
    EXPECT_EQ(CtcssTable.back(), "254.1");
    // DCS codes show as three octal digits: 19 is 023 and 511 is 777. Values above 511 carry the
    // inversion flag, so 531 is code 19 inverted.
    EXPECT_EQ(DcsCodeText(0), "000");
    EXPECT_EQ(DcsCodeText(19), "023");
    EXPECT_EQ(DcsCodeText(511), "777");
    EXPECT_EQ(DcsCode(531), 19);
    EXPECT_TRUE(IsDcsInverted(531));
    EXPECT_FALSE(IsDcsInverted(19));
}

TEST(SmallTexts, NamesNumbersAndPaths) {
    // Rows 1 to 200 show their number, while 201, 202 and 203 show names instead.
    const std::pair<int, const char*> channels[] = {
        {1, "1"}, {200, "200"}, {201, "VFO1"}, {202, "VFO2"}, {203, "RT"}};
    for (const auto& [number, text] : channels) EXPECT_EQ(ChannelNumberText(number), text);

    EXPECT_EQ(HexByte(0), "00");
    EXPECT_EQ(HexByte(0x0A), "0A");
    EXPECT_EQ(HexByte(0xFF), "FF");

    // Only a point counts as the decimal separator, so 3,5 falls back to the default like empty
    // text does.
    EXPECT_DOUBLE_EQ(ValueOrDefault(" 3.5 ", 7), 3.5);
    EXPECT_DOUBLE_EQ(ValueOrDefault("3,5", 7), 7);
    EXPECT_DOUBLE_EQ(ValueOrDefault("", 7), 7);

    // Both kinds of separator end the directory part, and a path ending in a separator has an
    // empty file name.
    const std::pair<const char*, const char*> paths[] = {
        {"C:\\data\\radio.dat", "radio.dat"},
        {"/home/user/radio.dat", "radio.dat"},
        {"radio.dat", "radio.dat"},
        {"C:\\data\\", ""},
    };
    for (const auto& [path, name] : paths) EXPECT_EQ(FileNameOfPath(path), name);
}

}  // namespace
}  // namespace zr
