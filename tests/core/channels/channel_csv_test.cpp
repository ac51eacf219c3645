// Channel lists as CSV: every Duplex and Tone mode a row can hold, values the radio cannot
// hold (out of band, off the tables, unknown words), files with columns missing or in
// another order, the rows a list skips, and export then import giving the same channels.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/channels/ChannelCsv.h"
#include "app/core/channels/ChannelCsvReasons.h"
#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/CsvText.h"

namespace zr {
namespace {

// A default band state's limits, which the reason texts below show as 430-440 and 144-148 MHz.
BandSlots Band0() { return BandState{}.Limits; }

// The sixteen columns import reads; the export writes five more after Power.
const std::string Header =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power\r\n";

// The members a list carries, as one text a case can look into.
std::string Describe(const ChannelRecord& r) {
    // Every member ends in a space so an expected piece matches whole values. Name is bracketed so
    // its padding spaces show.
    std::ostringstream s;
    s << "Number=" << r.Number << " Valid=" << r.Valid << " RxFreq=" << r.RxFreq.Raw()
      << " TxMode=" << r.TxMode << " TxFreq=" << r.TxFreq.Raw() << " TxProhibit=" << r.TxProhibit
      << " TxToneType=" << r.TxToneType << " RxToneType=" << r.RxToneType
      << " TxCtcss=" << r.TxCtcss << " RxCtcss=" << r.RxCtcss << " TxDcs=" << r.TxDcs
      << " RxDcs=" << r.RxDcs << " CustomCtcss=" << r.CustomCtcss << " Bandwidth=" << r.Bandwidth
      << " Step=" << r.Step << " ScanAdd=" << r.ScanAdd << " TxPower=" << r.TxPower << " Name=["
      << r.Name.Raw() << "] ";
    return s.str();
}

RadioDataSet SetWithChannels(std::initializer_list<int> numbers) {
    RadioDataSet set;
    // VFOs and the special channel go first at 435.5 and memory channels after them at 435.0, so
    // Channels[3] is the first listed memory number.
    for (int n : {201, 202, 203}) AppendChannel(set, NewChannelRecord(n, "435.5"));
    for (int n : numbers) AppendChannel(set, NewChannelRecord(n, "435.0"));
    return set;
}

std::string LoadRecordName(const RadioDataSet& set, int number) {
    // Trimmed, so a padded six-character name compares equal to its plain text.
    return LoadEditRecord(set, number).Name.Trimmed();
}

CsvImportRow PlanOneRow(const std::string& header, const std::string& row) {
    // Each row is planned alone against a set holding channel 1, without replace, so no other row
    // can make it a duplicate.
    const CsvImportPlan plan = PlanChannelImport(header + row + "\r\n", SetWithChannels({1}), Band0(), false);
    EXPECT_TRUE(plan.Readable) << plan.Error;
    EXPECT_EQ(plan.Rows.size(), 1u) << row;
    // An empty plan returns a default row, so the outcome checks report the failure instead of
    // reading past an empty vector.
    return plan.Rows.empty() ? CsvImportRow{} : plan.Rows.front();
}

struct RowCase {
    std::string row;
    CsvRowOutcome outcome;
    std::vector<std::string> expect;  // "Member=value " pieces of Describe, or the reason text
};

void CheckRows(const std::string& header, const std::vector<RowCase>& cases) {
    for (const auto& c : cases) {
        const CsvImportRow row = PlanOneRow(header, c.row);
        std::string said = Describe(row.Record);
        // Reasons are appended after "| ", so expected pieces may name stored values, reasons or
        // both.
        for (const auto& reason : row.Reasons) said += "| " + EnglishCsvReason(reason);
        EXPECT_EQ(row.Outcome, c.outcome) << c.row << "\n" << said;
        for (const auto& piece : c.expect) {
            EXPECT_NE(said.find(piece), std::string::npos) << c.row << "\n  wants " << piece << "\n  got   " << said;
        }
    }
}

// Frequencies are nine digits in 10 Hz units: 430.125 MHz is 043012500 and a 7.6 MHz offset is
// 000760000. Duplex "+", "-" and "split" give TxMode 1, 2 and 3. "off" keeps TxMode 0 and sets
// TxProhibit whatever the offset, and "+" with an empty offset stores zero.
TEST(ChannelCsvImport, EveryDuplexMode) {
    using O = CsvRowOutcome;
    // The transmit frequency is checked against the band on its own: 438 + 5 = 443 is above 440
    // and 145 - 10 = 135 is below 144, so those rows are refused although their receive frequency
    // fits.
    CheckRows(Header, {
        {"5,,430.125,,0", O::Imported, {"Number=5 Valid=1 RxFreq=043012500 TxMode=0 TxFreq=000000000 TxProhibit=0"}},
        {"5,,430.000,+,5.000000", O::Imported, {"TxMode=1 TxFreq=000500000 "}},
        {"5,,438.000,-,7.6", O::Imported, {"TxMode=2 TxFreq=000760000 "}},
        {"5,,145.500,-,0.600000", O::Imported, {"RxFreq=014550000 TxMode=2 TxFreq=000060000 "}},
        // "split": Offset holds the transmit frequency, in any band the radio transmits on.
        {"5,,430.000,split,144.000000", O::Imported, {"TxMode=3 TxFreq=014400000 "}},
        {"5,,430.000,split,435.000000", O::Imported, {"TxMode=3 TxFreq=043500000 "}},
        {"5,,430.000,off,0", O::Imported, {"TxMode=0 TxFreq=000000000 TxProhibit=1"}},
        {"5,,430.000,OFF,5", O::Imported, {"TxProhibit=1"}},
        {"5,,430.000,+,", O::Imported, {"TxMode=1 TxFreq=000000000 "}},
        // Transmit outside the band, through an offset or a split frequency.
        {"5,,438.000,+,5", O::Refused, {"Transmit frequency 443.000000 MHz lies outside the band (430-440, 144-148 MHz)."}},
        {"5,,145.000,-,10", O::Refused, {"Transmit frequency 135.000000 MHz lies outside"}},
        {"5,,145.000,split,150", O::Refused, {"Transmit frequency 150.000000 MHz"}},
        {"5,,145.000,+,x", O::Refused, {"Offset \"x\" is not a number."}},
        {"5,,145.000,repeater,1", O::Refused, {"Duplex \"repeater\" is not a known value."}},
    });
}

// 145.123456 has a digit below 10 Hz, so it is cut and the row is Adjusted; 145.1234500 loses only
// zeros and is Imported. 440.00001 shows the upper edge is 440 exactly. Leading zeros are
// accepted, but a sign or an inner space makes the text no number.
TEST(ChannelCsvImport, ReceiveFrequencyChecks) {
    using O = CsvRowOutcome;
    CheckRows(Header, {
        {"7,,144", O::Imported, {"RxFreq=014400000 "}},
        {"7,,440.00000", O::Imported, {"RxFreq=044000000 "}},
        {"7,,145.123456", O::Adjusted, {"RxFreq=014512345 ", "Frequency 145.123456 MHz is cut to 145.123450 MHz (10 Hz steps)."}},
        {"7,,145.1234500", O::Imported, {"RxFreq=014512345 "}},
        {"7,,450.000000", O::Refused, {"Frequency 450.000000 MHz lies outside the band (430-440, 144-148 MHz)."}},
        {"7,,440.00001", O::Refused, {"lies outside the band"}},
        {"7,,", O::Refused, {"The row has no frequency."}},
        {"7,,4 30", O::Refused, {"Frequency \"4 30\" is not a number."}},
        {"7,,-430", O::Refused, {"is not a number."}},
        // Leading zeros are the same number; a number too long for the field is out of band.
        {"7,,0000435.000", O::Imported, {"RxFreq=043500000 "}},
        {"7,,43000", O::Refused, {"Frequency 43000 MHz lies outside the band (430-440, 144-148 MHz)."}},
        {("7,," + std::string(400, '9')).c_str(), O::Refused, {"MHz lies outside the band"}},
        {"7,,435,+,123456789", O::Refused, {"Offset 123456789 MHz is above 80 MHz."}},
        {"7,,435,split,99999", O::Refused, {"Transmit frequency 99999 MHz lies outside the band"}},
    });
}

TEST(ChannelCsvImport, EveryToneAndCrossMode) {
    using O = CsvRowOutcome;
    // Transmit CTCSS 88.5 is index 9, receive 100.0 index 13; DCS 023 is code 19, 754 is 492.
    const std::string f = "9,,435.000,,0,";
    // With Tone empty the values are still stored and only the tone types stay off. TSQL takes
    // cToneFreq for both directions (67.0 is unused, both get 13). DTCS takes DtcsCode for both,
    // the polarity's first letter for transmit and the second for receive, with R adding 512. An
    // empty polarity means NN, and "23" reads as 023.
    CheckRows(Header, {
        {"9,,435.000,,0,,88.5,100.0,023,NN,754", O::Imported,
         {"TxToneType=0 RxToneType=0 TxCtcss=9 RxCtcss=13 TxDcs=19 RxDcs=492 "}},
        {(f + "Tone,88.5,100.0").c_str(), O::Imported, {"TxToneType=1 RxToneType=0 TxCtcss=9 RxCtcss=13 "}},
        {(f + "TSQL,67.0,100.0").c_str(), O::Imported, {"TxToneType=1 RxToneType=1 TxCtcss=13 RxCtcss=13 "}},
        {(f + "DTCS,,,023,NN,754").c_str(), O::Imported, {"TxToneType=2 RxToneType=2 ", "TxDcs=19 RxDcs=19 "}},
        {(f + "DTCS,,,023,RN").c_str(), O::Imported, {"TxDcs=531 RxDcs=19 "}},
        {(f + "DTCS,,,023,nr").c_str(), O::Imported, {"TxDcs=19 RxDcs=531 "}},
        {(f + "DTCS,,,023,RR").c_str(), O::Imported, {"TxDcs=531 RxDcs=531 "}},
        {(f + "DTCS,,,23,").c_str(), O::Imported, {"TxDcs=19 RxDcs=19 "}},
        {(f + "Cross,88.5,100.0,023,NN,754,Tone->Tone").c_str(), O::Imported,
         {"TxToneType=1 RxToneType=1 TxCtcss=9 RxCtcss=13 "}},
        {(f + "Cross,88.5,100.0,023,NR,754,Tone->DTCS").c_str(), O::Imported,
         {"TxToneType=1 RxToneType=2 TxCtcss=9 RxCtcss=13 TxDcs=19 RxDcs=1004 "}},
        {(f + "Cross,88.5,100.0,023,RN,754,DTCS->Tone").c_str(), O::Imported,
         {"TxToneType=2 RxToneType=1 TxCtcss=9 RxCtcss=13 TxDcs=531 RxDcs=492 "}},
        {(f + "Cross,88.5,100.0,023,NN,754,DTCS->DTCS").c_str(), O::Imported,
         {"TxToneType=2 RxToneType=2 TxCtcss=9 RxCtcss=13 TxDcs=19 RxDcs=492 "}},
        {(f + "Cross,88.5,100.0,023,NN,754,->Tone").c_str(), O::Imported, {"TxToneType=0 RxToneType=1 "}},
        {(f + "Cross,88.5,100.0,023,NN,754,->DTCS").c_str(), O::Imported, {"TxToneType=0 RxToneType=2 ", "RxDcs=492 "}},
        {(f + "Cross,88.5,100.0,023,NN,754,DTCS->").c_str(), O::Imported, {"TxToneType=2 RxToneType=0 ", "TxDcs=19 "}},
        {(f + "Cross,88.5,100.0,023,NN,754,").c_str(), O::Imported, {"TxToneType=1 RxToneType=1 "}},
        {(f + "Cross,88.5,100.0,023,NN,754,Tone->").c_str(), O::Refused, {"CrossMode \"Tone->\" is not a known value."}},
        {(f + "Cross,88.5,100.0,023,NN,754,Tone->DCS").c_str(), O::Refused, {"CrossMode \"Tone->DCS\""}},
        {(f + "Squelch").c_str(), O::Refused, {"Tone \"Squelch\" is not a known value."}},
        // Tones off the table become the channel's one user-defined tone, kept within 50..260 Hz.
        {(f + "Tone,88.6").c_str(), O::Imported, {"TxCtcss=51 ", "CustomCtcss=886 "}},
        {(f + "TSQL,,123.45").c_str(), O::Adjusted, {"TxCtcss=51 RxCtcss=51 ", "CustomCtcss=1235 ",
                                                      "cToneFreq 123.45 Hz is stored as the user-defined tone 123.5 Hz."}},
        {(f + "Tone,50").c_str(), O::Imported, {"TxCtcss=51 ", "CustomCtcss=500 "}},
        {(f + "Tone,260.0").c_str(), O::Imported, {"TxCtcss=51 ", "CustomCtcss=2600 "}},
        {(f + "Cross,88.6,88.6,,,,Tone->Tone").c_str(), O::Imported, {"TxCtcss=51 RxCtcss=51 ", "CustomCtcss=886 "}},
        {(f + "Cross,88.6,91.1,,,,Tone->Tone").c_str(), O::Refused,
         {"cToneFreq 91.1 Hz would be a second user-defined tone besides 88.6 Hz."}},
        {(f + "Tone,abc").c_str(), O::Refused, {"rToneFreq \"abc\" is not a number."}},
        {(f + "Tone,").c_str(), O::Refused, {"rToneFreq \"\" is not a number."}},
        {(f + "DTCS,,,028,NN").c_str(), O::Refused, {"DtcsCode \"028\" is no DCS code (000..777)."}},
        {(f + "DTCS,,,1023,NN").c_str(), O::Refused, {"DtcsCode \"1023\" is no DCS code"}},
        {(f + "Cross,,,023,NN,,Tone->DTCS").c_str(), O::Refused, {"rToneFreq \"\" is not a number."}},
        {(f + "DTCS,,,023,NX").c_str(), O::Refused, {"DtcsPolarity \"NX\" is not a known value."}},
        // Unused columns with values the radio cannot keep are left alone, not refused.
        {(f + ",999,abc,9,XX,888").c_str(), O::Imported, {"TxToneType=0 RxToneType=0 TxCtcss=0 RxCtcss=0 TxDcs=17 RxDcs=17 "}},
    });
}

// A tone the radio cannot make is refused like a frequency outside the band, never moved
// onto the nearest edge.
TEST(ChannelCsvImport, TonesOutsideTheRadiosRangeAreRefused) {
    // Each tone is tried in both the rToneFreq and cToneFreq columns.
    const std::string f = "9,,435.000,,0,";
    std::vector<RowCase> cases;
    // 49.9 and 260.05 sit just outside the 50..260 Hz range. "-5" is reported as outside the
    // range, not as no number, unlike a negative frequency.
    const std::string tones[] = {"300", "0", "-5", "49.9", "260.05", std::string(400, '9')};
    for (const auto& tone : tones) {
        cases.push_back({f + "Tone," + tone, CsvRowOutcome::Refused,
                         {"rToneFreq " + tone + " Hz lies outside the radio's tones (50.0-260.0 Hz)."}});
        cases.push_back({f + "TSQL,," + tone, CsvRowOutcome::Refused, {"cToneFreq " + tone + " Hz lies outside"}});
    }
    CheckRows(Header, cases);
}

TEST(ChannelCsvImport, ModeStepSkipPowerAndName) {
    using O = CsvRowOutcome;
    // f fills the columns up to Mode with empty values for channel 3 at 435 MHz.
    const std::string f = "3,,435.000,,0,,,,,,,,";
    // TStep maps to a Step index (6.25 to 2, 12.5 to 4, 50 to 8), and an empty TStep to 1, which
    // export writes as 5.00. Skip "S" clears ScanAdd. An 8.33 step, a P skip or an unknown power
    // is Adjusted to a kept value, but an unknown Mode or Skip word refuses the row.
    CheckRows(Header, {
        {(f + "NFM,12.5,S,Low").c_str(), O::Imported, {"Bandwidth=0 Step=4 ScanAdd=0 TxPower=2 "}},
        {(f + "FM,6.25,,High").c_str(), O::Imported, {"Bandwidth=2 Step=2 ScanAdd=1 TxPower=0 "}},
        {(f + "20KHz,50,,Mid").c_str(), O::Imported, {"Bandwidth=1 Step=8 ScanAdd=1 TxPower=1 "}},
        {(f + "fm,,,middle").c_str(), O::Imported, {"Bandwidth=2 Step=1 ", "TxPower=1 "}},
        {(f + "AM").c_str(), O::Refused, {"Mode \"AM\" is not a known value."}},
        {(f + "FM,8.33").c_str(), O::Adjusted, {"Step=1 ", "TStep 8.33 kHz is not offered; 5.00 kHz is kept."}},
        {(f + "FM,,P").c_str(), O::Adjusted, {"ScanAdd=1 ", "Skip \"P\": no priority scan here"}},
        {(f + "FM,,X").c_str(), O::Refused, {"Skip \"X\" is not a known value."}},
        {(f + "FM,,,5.0W").c_str(), O::Adjusted, {"TxPower=0 ", "Power \"5.0W\" is unknown; High is kept."}},
        {"3,RPT-1,435", O::Imported, {"Name=[RPT-1 ]"}},
        {"3,rpt1,435", O::Adjusted, {"Name=[RPT1  ]", "Name \"rpt1\" is stored as \"RPT1\"."}},
        {"3,Home Base,435", O::Adjusted, {"Name=[HOME B]", "Name \"Home Base\" is stored as \"HOME B\"."}},
        {"3,\"Wx, 1\",435", O::Adjusted, {"Name=[WX 1  ]"}},
        {"3,K\xC3\xB6ln,435", O::Adjusted, {"Name=[KLN   ]"}},
        {"3,,435", O::Imported, {"Name=[      ]"}},
    });
}

TEST(ChannelCsvImport, LocationsOutsideTheMemoryChannelsAreSkippedAndDuplicatesRefused) {
    const std::string text = Header + "0,A,435\r\n201,B,435\r\n-3,C,435\r\nx,D,435\r\n4.5,E,435\r\n"
                                      "12,F,435\r\n12,G,436\r\n200,H,435\r\n" +
                             std::string(400, '1') + ",I,435\r\n";
    const CsvImportPlan plan = PlanChannelImport(text, SetWithChannels({1}), Band0(), false);
    ASSERT_TRUE(plan.Readable);
    ASSERT_EQ(plan.Rows.size(), 9u);
    const CsvRowOutcome expected[] = {CsvRowOutcome::Skipped, CsvRowOutcome::Skipped, CsvRowOutcome::Skipped,
                                      CsvRowOutcome::Refused, CsvRowOutcome::Refused, CsvRowOutcome::Imported,
                                      CsvRowOutcome::Refused, CsvRowOutcome::Imported, CsvRowOutcome::Skipped};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(plan.Rows[i].Outcome, expected[i]) << "row " << i;
    EXPECT_EQ(EnglishCsvReason(plan.Rows[1].Reasons.at(0)), "Location 201 is no memory channel (1..200).");
    EXPECT_EQ(EnglishCsvReason(plan.Rows[3].Reasons.at(0)), "Location \"x\" is not a number.");
    EXPECT_EQ(EnglishCsvReason(plan.Rows[6].Reasons.at(0)), "The location was already imported from line 7.");
    EXPECT_EQ(plan.Rows[6].Line, 8);
    // Only the first 12 and the 200 can be imported.
    EXPECT_EQ(plan.Importable(), 2);
}

// A row makes its channel from what it says and a new channel's defaults: a channel already at
// the location (here on Low power, with busy lock) gives it nothing, and the plan names the
// columns the file lacks.
TEST(ChannelCsvImport, ColumnsInAnyOrderUnknownOnesIgnoredMissingOnesTakeANewChannelsValues) {
    RadioDataSet set = SetWithChannels({4});
    ChannelRecord& four = set.Channels[3];
    four.TxPower = 2;
    four.BusyLock = 2;
    four.Bandwidth = 1;
    four.Step = 6;
    four.TxToneType = 1;
    four.Name = FixedText<6>::FromString("OLD");
    // Only the first few columns, in another order, with a column no reader knows.
    const std::string text = "\xEF\xBB\xBF" "Frequency,Extra,LOCATION , name\n438.5,zz,4,NEW\n145.2,,9,\n";
    const CsvImportPlan plan = PlanChannelImport(text, set, Band0(), false);
    ASSERT_TRUE(plan.Readable) << plan.Error;
    ASSERT_EQ(plan.Rows.size(), 2u);
    const std::pair<int, const char*> rows[] = {{4, "438.5"}, {9, "145.2"}};
    // Each record equals a fresh NewChannelRecord on its frequency with only the row's name added,
    // so channel 4's Low power, busy lock, bandwidth, step, tone and old name are not carried
    // over.
    for (std::size_t i = 0; i < 2; ++i) {
        auto expected = NewChannelRecord(rows[i].first, rows[i].second);
        if (i == 0) expected.Name = FixedText<6>::FromString("NEW");
        EXPECT_EQ(plan.Rows[i].Outcome, CsvRowOutcome::Imported);
        EXPECT_EQ(Describe(plan.Rows[i].Record), Describe(expected));
        EXPECT_TRUE(plan.Rows[i].Record == expected);
    }
    // The standard columns the file lacks, in the standard header's order; Location, Name and
    // Frequency are present.
    const std::vector<std::string> missing = {"Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq",
                                              "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode",
                                              "Mode", "TStep", "Skip", "Power"};
    EXPECT_EQ(plan.MissingColumns, missing);
    // The full standard header lacks nothing, even with no rows under it.
    EXPECT_TRUE(PlanChannelImport(Header, set, Band0(), false).MissingColumns.empty());
}

// Spreadsheets save "Unicode text" as UTF-16 with a byte-order mark: read as its UTF-8 twin.
TEST(ChannelCsvImport, Utf16ListsWithAByteOrderMarkAreRead) {
    const std::string utf8 = Header + "4,K\xC3\xB6ln,438.5\r\n9,\xF0\x9F\x93\xBB,145.2\r\n";
    // The same text as UTF-16 behind a byte-order mark; the code point above U+FFFF becomes a
    // surrogate pair.
    const std::u16string utf16 = u"\uFEFF" + std::u16string(Header.begin(), Header.end()) +
                                 u"4,K\u00F6ln,438.5\r\n9,\U0001F4FB,145.2\r\n";
    std::string le, be;
    // Each code unit is split into its two bytes, low first for little-endian and high first for
    // big-endian.
    for (char16_t c : utf16) {
        le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    }
    const auto set = SetWithChannels({});
    const CsvImportPlan want = PlanChannelImport(utf8, set, Band0(), false);
    ASSERT_EQ(want.Importable(), 2);
    // Both byte orders must give records and names equal to those of the UTF-8 plan.
    for (const auto& bytes : {le, be}) {
        const CsvImportPlan plan = PlanChannelImport(bytes, set, Band0(), false);
        ASSERT_TRUE(plan.Readable) << plan.Error;
        ASSERT_EQ(plan.Rows.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(plan.Rows[i].Record == want.Rows[i].Record) << i;
            EXPECT_EQ(plan.Rows[i].Name, want.Rows[i].Name);
        }
    }
    // Without its mark the file is refused, and the encoding is named as the reason.
    const CsvImportPlan unmarked = PlanChannelImport(le.substr(2), set, Band0(), false);
    EXPECT_FALSE(unmarked.Readable);
    EXPECT_NE(unmarked.Error.find("UTF-16"), std::string::npos) << unmarked.Error;
}

TEST(ChannelCsvImport, FilesThatCannotBeReadChangeNothing) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "the file holds no header line"},
        {"Location,Name\n1,A\n", "line 1: the header names no Location and Frequency columns"},
        {"\n\nName,Frequency\n", "line 3: the header names no Location and Frequency columns"},
        {Header + "1,\"open,435\n", "line 2: a quoted field is not closed"},
    };
    for (const auto& c : cases) {
        const CsvImportPlan plan = PlanChannelImport(c.text, SetWithChannels({1}), Band0(), false);
        EXPECT_FALSE(plan.Readable) << c.text;
        EXPECT_EQ(plan.Error, c.error);
        EXPECT_TRUE(plan.Rows.empty());
    }
}

TEST(ChannelCsvImport, ApplyReplacesAtLocationsOrStartsFromAnEmptyTable) {
    // Channel 8 at 999 MHz is refused, so neither apply mode creates it.
    const std::string text = Header + "2,NEW,436\r\n7,SEVEN,437\r\n8,,999\r\n";
    for (const bool replace : {false, true}) {
        RadioDataSet set = SetWithChannels({1, 2, 3});
        // The existing note reads MemoryChannelA as the channel number minus one (2 for channel
        // 3). After replace it is expected to be 6, which is channel 7.
        set.Data.Settings.Option.MemoryChannelA = 2;  // channel 3
        const CsvImportPlan plan = PlanChannelImport(text, set, Band0(), replace);
        // Without replace, the existing channels stay, 2 is overwritten in place and 7 is
        // appended. With replace, only the imported memory channels remain, with the VFOs and the
        // special channel kept ahead of them.
        ApplyChannelImport(set, plan, replace);
        std::vector<int> numbers;
        for (int i = 0; i < set.Data.ChannelCount; ++i) numbers.push_back(set.Channels[i].Number);
        const std::vector<int> want = replace ? std::vector<int>{201, 202, 203, 2, 7}
                                              : std::vector<int>{201, 202, 203, 1, 2, 3, 7};
        EXPECT_EQ(numbers, want) << "replace " << replace;
        EXPECT_EQ(LoadRecordName(set, 2), "NEW");
        EXPECT_EQ(LoadRecordName(set, 7), "SEVEN");
        EXPECT_FALSE(FindChannel(set, 8));
        // Channel 3 left with --replace, so the selection that named it was repaired.
        EXPECT_EQ(set.Data.Settings.Option.MemoryChannelA, replace ? 6 : 2);
    }
}

// Nine memory channels covering each duplex mode, tone pairings, both DCS polarities, a
// user-defined tone, other bandwidths, a step, powers and names. Every value fits, so each row
// should import unchanged.
RadioDataSet RoundTripFixture() {
    RadioDataSet set = SetWithChannels({});
    const auto add = [&set](int number, const char* rx, auto&& edit) {
        ChannelRecord r = NewChannelRecord(number, rx);
        edit(r);
        AppendChannel(set, r);
    };
    add(1, "435.0", [](ChannelRecord& r) { r.Name = FixedText<6>::FromString("SIMPLX"); });
    add(2, "438.125", [](ChannelRecord& r) {
        r.TxMode = 2, r.TxFreq.Assign("000760000"), r.TxToneType = 1, r.TxCtcss = 9, r.RxCtcss = 3;
    });
    add(3, "145.6", [](ChannelRecord& r) {
        r.TxMode = 1, r.TxFreq.Assign("000060000"), r.TxToneType = 1, r.RxToneType = 1;
        r.TxCtcss = 20, r.RxCtcss = 20, r.Bandwidth = 0, r.TxPower = 2, r.ScanAdd = 0;
    });
    // 430.00001 has a digit in the 10 Hz place, which the export must write in full as 430.000010.
    add(4, "430.00001", [](ChannelRecord& r) {
        r.TxMode = 3, r.TxFreq.Assign("014400000"), r.TxToneType = 2, r.RxToneType = 2;
        r.TxDcs = 19 + 512, r.RxDcs = 19, r.Step = 4;
    });
    add(5, "144.5", [](ChannelRecord& r) {
        r.TxProhibit = 1, r.RxToneType = 2, r.RxDcs = 492, r.TxDcs = 100, r.Bandwidth = 1;
    });
    add(6, "439.99999", [](ChannelRecord& r) {
        r.TxToneType = 1, r.RxToneType = 2, r.TxCtcss = 51, r.CustomCtcss = 1234, r.RxDcs = 7 + 512;
        r.Name = FixedText<6>::FromString("A-1");
    });
    // Channel 7 keeps a receive user-defined tone while its receive tone type is off, and the
    // export still writes it in cToneFreq as 70.0.
    add(7, "146.0", [](ChannelRecord& r) { r.TxToneType = 2, r.TxDcs = 83, r.RxCtcss = 51, r.CustomCtcss = 700; });
    add(8, "146.0", [](ChannelRecord& r) { r.TxToneType = 0, r.RxToneType = 1, r.RxCtcss = 50, r.TxPower = 1; });
    add(200, "430.0", [](ChannelRecord& r) { r.TxToneType = 2, r.RxToneType = 1, r.TxDcs = 511, r.RxCtcss = 0; });
    return set;
}

TEST(ChannelCsvRoundTrip, ExportThenImportGivesTheSameChannels) {
    const RadioDataSet original = RoundTripFixture();
    const std::string csv = ExportChannelsCsv(original);

    // Into the same set: nothing changes, byte for byte.
    RadioDataSet same = original;
    // Importing a set's own export into it must change nothing: all nine rows Imported, none
    // Adjusted, and the set equal afterwards.
    const CsvImportPlan again = PlanChannelImport(csv, same, Band0(), false);
    ASSERT_TRUE(again.Readable);
    EXPECT_EQ(again.Count(CsvRowOutcome::Imported), 9) << csv;
    ApplyChannelImport(same, again, false);
    EXPECT_TRUE(same == original) << csv;

    // Into an empty channel table: every member the list carries comes back.
    RadioDataSet fresh = SetWithChannels({});
    // Into an empty table with replace, each record must match the original in every member
    // Describe prints, and a second export must give identical text.
    const CsvImportPlan plan = PlanChannelImport(csv, fresh, Band0(), true);
    EXPECT_EQ(plan.Count(CsvRowOutcome::Imported), 9);
    ApplyChannelImport(fresh, plan, true);
    ASSERT_EQ(fresh.Data.ChannelCount, original.Data.ChannelCount);
    for (int i = 0; i < original.Data.ChannelCount; ++i) {
        EXPECT_EQ(Describe(fresh.Channels[i]), Describe(original.Channels[i]));
    }
    EXPECT_EQ(ExportChannelsCsv(fresh), csv);
}

TEST(ChannelCsvExport, RowsOfEveryKind) {
    const std::string csv = ExportChannelsCsv(RoundTripFixture());
    // Every column is written for every row, including tones, codes and polarity outside the
    // channel's Tone mode, and frequencies with six decimals. Tone, TSQL and DTCS cover the
    // matching type pairs, and any other pairing is written as Cross.
    const std::string want =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
        "1,SIMPLX,435.000000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
        "2,,438.125000,-,7.600000,Tone,88.5,71.9,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
        "3,,145.600000,+,0.600000,TSQL,127.3,127.3,021,NN,021,Tone->Tone,NFM,5.00,S,Low,,,,,\r\n"
        "4,,430.000010,split,144.000000,DTCS,62.5,62.5,023,RN,023,Tone->Tone,NFM,12.50,,High,,,,,\r\n"
        "5,,144.500000,off,0.000000,Cross,62.5,62.5,144,NN,754,->DTCS,20KHz,5.00,,High,,,,,\r\n"
        "6,A-1,439.999990,,0.000000,Cross,123.4,62.5,021,NR,007,Tone->DTCS,NFM,5.00,,High,,,,,\r\n"
        "7,,146.000000,,0.000000,Cross,62.5,70.0,123,NN,021,DTCS->,NFM,5.00,,High,,,,,\r\n"
        "8,,146.000000,,0.000000,Cross,62.5,254.1,021,NN,021,->Tone,NFM,5.00,,Middle,,,,,\r\n"
        "200,,430.000000,,0.000000,Cross,62.5,62.5,777,NN,021,DTCS->Tone,NFM,5.00,,High,,,,,\r\n";
    EXPECT_EQ(csv, want);
}

// Lists from outside are anything: damaged copies of a good list and plain noise must give a
// plan whose every stored channel is a memory channel on a frequency of the band.
TEST(ChannelCsvImport, DamagedListsNeverGiveAChannelOutsideTheRules) {
    // Runs 3000 rounds from a fixed seed, so a failure repeats. Every third round starts from
    // empty text and the others from the good export, with 1..40 edits that each replace or insert
    // one character.
    const std::string good = ExportChannelsCsv(RoundTripFixture());
    const std::string alphabet = ",\"\r\n.-+0123456789 SRNTDCxX>\xEF\xBB\xBF";
    std::mt19937 random(5920);
    const BandSlots bands = Band0();
    for (int round = 0; round < 3000; ++round) {
        std::string text = round % 3 == 0 ? std::string() : good;
        const int edits = 1 + static_cast<int>(random() % 40);
        for (int e = 0; e < edits; ++e) {
            // Odd rounds draw from characters the reader treats specially or that appear in the
            // export, including the UTF-8 mark's bytes; even rounds use any byte.
            const char c = round % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random());
            const std::size_t at = text.empty() ? 0 : random() % text.size();
            if (random() % 2 && !text.empty()) {
                text[at] = c;
            } else {
                text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
            }
        }
        RadioDataSet set = RoundTripFixture();
        // Rounds with remainder 1 modulo 4 plan and apply with replace.
        const CsvImportPlan plan = PlanChannelImport(text, set, bands, round % 4 == 1);
        if (!plan.Readable) {
            // An unreadable plan must carry no rows at all.
            EXPECT_TRUE(plan.Rows.empty());
            continue;
        }
        for (const CsvImportRow& row : plan.Rows) {
            // Only rows the plan would store are checked; refused and skipped rows may hold
            // anything.
            if (row.Outcome != CsvRowOutcome::Imported && row.Outcome != CsvRowOutcome::Adjusted) continue;
            const ChannelRecord& r = row.Record;
            ASSERT_GE(r.Number, 1);
            ASSERT_LE(r.Number, MemoryChannelCount);
            ASSERT_EQ(r.Valid, 1);
            // The nine digits divided by 100000 give MHz (043012500 gives 430.125).
            const double rx = std::stod(r.RxFreq.Raw()) / 100000;
            ASSERT_TRUE((rx >= 430 && rx <= 440) || (rx >= 144 && rx <= 148)) << r.RxFreq.Raw();
            ASSERT_TRUE(r.TxMode >= 0 && r.TxMode <= 3);
            ASSERT_TRUE(r.TxCtcss >= 0 && r.TxCtcss <= CustomCtcssIndex);
            ASSERT_TRUE(r.RxCtcss >= 0 && r.RxCtcss <= CustomCtcssIndex);
            ASSERT_TRUE(r.TxDcs >= 0 && r.TxDcs < 1024 && r.RxDcs >= 0 && r.RxDcs < 1024);
            // CustomCtcss must stay within 500..2600, that is 50.0 to 260.0 Hz, even when no tone
            // uses it.
            ASSERT_TRUE(r.CustomCtcss >= 500 && r.CustomCtcss <= 2600);
            for (char c : r.Name.Trimmed()) ASSERT_TRUE(std::isupper(c) || std::isdigit(c) || c == '-' || c == ' ');
        }
        ApplyChannelImport(set, plan, round % 4 == 1);
        // Applying must never grow the table past its slots, with or without replace.
        ASSERT_LE(set.Data.ChannelCount, ChannelSlotCount);
    }
}

}  // namespace
}  // namespace zr
