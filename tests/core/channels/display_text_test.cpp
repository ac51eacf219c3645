// Display texts of channel values: literal tables, language texts and out-of-range values.
#include <gtest/gtest.h>

#include <string>

#include "app/core/channels/DisplayText.h"

namespace zr {
namespace {

// Language texts show up as "<key>" so that a test sees which key was asked for.
const TextLookup Texts = [](int key) { return "<" + std::to_string(key) + ">"; };

TEST(FormatItemText, Tables) {
    struct Case {
        const char* kind;
        int value;
        const char* text;
    };
    // Step and WN map indexes to literal texts and give an empty string past their table, negative
    // indexes included. Scan, Power and TxForbid map to language keys, and OptSig mixes both, with
    // index 2 empty. An unknown kind yields nothing.
    const Case cases[] = {
        {"Step", 0, "2.5K"},       {"Step", 2, "6.25K"},
        {"Step", 8, "50K"},        {"Step", 9, ""},
        {"Step", -1, ""},          {"WN", 0, "12.5KHz"},
        {"WN", 2, "25KHz"},        {"WN", 3, ""},
        {"Scan", 0, "<1144>"},     {"Scan", 1, "<1145>"},
        {"Power", 0, "<1205>"},    {"Power", 1, "<1221>"},
        {"Power", 2, "<1204>"},    {"Power", 3, ""},
        {"OptSig", 0, "<1206>"},   {"OptSig", 1, "DTMF"},
        {"OptSig", 2, ""},         {"OptSig", 3, "5tone"},
        {"TxForbid", 0, "<1755>"}, {"TxForbid", 1, "<1756>"},
        {"Other", 0, ""},
    };
    for (const auto& c : cases) {
        // The trace names the kind and value of a failing case.
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatItemText(c.kind, c.value, Texts), c.text);
    }
    EXPECT_EQ(FormatItemText("Scan", 1, TextLookup{}), "");  // no language loaded
}

TEST(FormatSignalText, TonesBothDirections) {
    struct Case {
        // Tone type 1 reads the CTCSS index and type 2 the DCS code. The same cases are run for
        // both directions.
        std::int16_t type, ctcss, dcs, custom;
        const char* text;
    };
    // CTCSS index 51 shows CustomCtcss in tenths (885 gives 88.5), while 52 and -3 fall back to
    // the index-0 text. DCS 19 is octal 023, and adding 512 turns N into I. 1024 and -1 keep only
    // the low octal digits. Types 0 and 3 give key 1206.
    const Case cases[] = {
        {1, 0, 0, 2511, "62.5"},     {1, 50, 0, 2511, "254.1"},  {1, 51, 0, 885, "88.5"},
        {1, 51, 0, 1234, "123.4"},   {1, 52, 0, 2511, "62.5"},   {1, -3, 0, 2511, "62.5"},
        {2, 0, 19, 2511, "D023N"},   {2, 0, 531, 2511, "D023I"}, {2, 0, 511, 2511, "D777N"},
        {2, 0, 1024, 2511, "D000N"}, {2, 0, -1, 2511, "D000N"},  {0, 5, 19, 2511, "<1206>"},
        {3, 5, 19, 2511, "<1206>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ChannelRecord decode;
        decode.RxToneType = c.type;
        decode.RxCtcss = c.ctcss;
        decode.RxDcs = c.dcs;
        decode.CustomCtcss = c.custom;
        decode.TxToneType = 2;  // the other direction must not leak in
        decode.TxDcs = 100;
        // Comparing against this copy checks that formatting leaves the record unchanged.
        const auto before = decode;
        EXPECT_EQ(FormatSignalText("Decode", decode, Texts), c.text);
        EXPECT_EQ(decode, before);

        ChannelRecord encode;
        encode.TxToneType = c.type;
        encode.TxCtcss = c.ctcss;
        encode.TxDcs = c.dcs;
        encode.CustomCtcss = c.custom;
        // Encode reads only the Tx fields and the shared CustomCtcss.
        EXPECT_EQ(FormatSignalText("Encode", encode, Texts), c.text);
    }
}

TEST(FormatSignalText, OptionalSignalling) {
    struct Case {
        std::int16_t signal, dtmf, fiveTone;
        const char* text;
    };
    // DTMF shows M and the code plus one, so 2 gives M3. 5tone shows its code as is. Signal values
    // 0, 2 and 7 give key 1206.
    const Case cases[] = {
        {1, 2, 0, "DTMF M3"}, {1, 15, 0, "DTMF M16"}, {3, 0, 2, "5tone 2"}, {3, 0, 99, "5tone 99"},
        {2, 0, 0, "<1206>"},  {0, 0, 0, "<1206>"},    {7, 0, 0, "<1206>"},
    };
    for (const auto& c : cases) {
        ChannelRecord r;
        r.OptSignal = c.signal;
        r.DtmfCode = c.dtmf;
        r.FiveToneCode = c.fiveTone;
        EXPECT_EQ(FormatSignalText("OptSig", r, Texts), c.text);
    }
    // Step is not a signal kind and yields an empty text.
    EXPECT_EQ(FormatSignalText("Step", ChannelRecord{}, Texts), "");
}

TEST(OctalDigits, CutOrPadded) {
    struct Case {
        int value, digits;
        const char* text;
    };
    // Only the lowest digits are kept. 512 is 1000 in octal, so three digits give 000, and 531 =
    // 512 + 19 gives 023. 8 pads to 0010 in four digits. -1 with six digits gives 177777, so it is
    // taken as 16 set bits.
    const Case cases[] = {
        {19, 3, "023"},  {0, 3, "000"}, {511, 3, "777"}, {512, 3, "000"},
        {531, 3, "023"}, {8, 1, "0"},   {8, 4, "0010"},  {-1, 6, "177777"},
    };
    for (const auto& c : cases) EXPECT_EQ(OctalDigits(c.value, c.digits), c.text) << c.value;
}

}  // namespace
}  // namespace zr
