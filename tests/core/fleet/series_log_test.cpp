// The record of a series: the CSV rows, appending to a log that exists, and the rule that a
// radio is written once per series.
#include <gtest/gtest.h>

#include "app/core/fleet/SeriesLog.h"
#include "tests/core/support/Scratch.h"

namespace zr {
namespace {

// Builds a row with a fixed time, model and IDs. Verified is true only for Written, so only
// written rows read yes.
SeriesRow Row(std::string serial, RadioResult result, SeriesFault fault = SeriesFault::None) {
    SeriesRow row;
    row.Time = 1'796'000'000;  // 2026-11-30 00:53:20 UTC
    row.SerialNumber = std::move(serial);
    row.Model = "R5920-P";
    // Band 0 is written as 1 in the CSV.
    row.Band = 0;
    row.DtmfId = "101";
    row.FiveToneId = "12001";
    row.Verified = result == RadioResult::Written;
    row.Result = result;
    row.Fault = fault;
    return row;
}

TEST(SeriesLog, OneLinePerRadioWithEveryColumn) {
    // The columns in order are time, serial, model, band, DTMF ID, five-tone ID, verified and
    // result; a failure adds its fault text after "failed:".
    const std::pair<SeriesRow, std::string> cases[] = {
        {Row("2024010100000001", RadioResult::Written),
         "2026-11-30 00:53:20,2024010100000001,R5920-P,1,101,12001,yes,written\n"},
        {Row("", RadioResult::Failed, SeriesFault::NoAnswer),
         "2026-11-30 00:53:20,,R5920-P,1,101,12001,no,failed: the radio stopped answering\n"},
        {Row("A1", RadioResult::AlreadyWritten),
         "2026-11-30 00:53:20,A1,R5920-P,1,101,12001,no,"
         "already written\n"},
        // What the radio reports is quoted where a reader would split it or run it.
        {Row("1,2\"3", RadioResult::Stopped),
         "2026-11-30 00:53:20,\"1,2\"\"3\",R5920-P,1,101,12001,no,stopped\n"},
        {Row("=HYPERLINK(1)", RadioResult::Written),
         "2026-11-30 00:53:20,'=HYPERLINK(1),R5920-P,1,101,12001,yes,written\n"},
    };
    // A serial holding a comma and a quote is wrapped in quotes with the quote doubled; one
    // starting with = gets an apostrophe in front.
    for (const auto& [row, want] : cases) EXPECT_EQ(SeriesLogLine(row), want);
}

TEST(SeriesLog, AppendsToALogThatExistsWithTheHeaderOnlyOnce) {
    const auto path = MakeTestFolder("series_log") / "fleet.csv";
    // The first append creates the file with the header; the second finds the file and adds only
    // its two lines.
    ASSERT_TRUE(AppendSeriesLog(path, {Row("S1", RadioResult::Written)}).Ok());
    ASSERT_TRUE(AppendSeriesLog(path, {Row("S2", RadioResult::Written),
                                       Row("S3", RadioResult::Failed, SeriesFault::WrongBand)})
                    .Ok());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes).Ok());
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text, SeriesLogHeader() + SeriesLogLine(Row("S1", RadioResult::Written)) +
                        SeriesLogLine(Row("S2", RadioResult::Written)) +
                        SeriesLogLine(Row("S3", RadioResult::Failed, SeriesFault::WrongBand)));
}

TEST(SeriesLog, ALogCutShortStillGetsWholeLines) {
    const auto path = MakeTestFolder("series_log") / "fleet.csv";
    // The log ends partway through a row, with no closing newline.
    const std::string cut = SeriesLogHeader() + "2026-11-30 00:53:20,S1";
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(cut.begin(), cut.end())).Ok());
    ASSERT_TRUE(AppendSeriesLog(path, {Row("S2", RadioResult::Written)}).Ok());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes).Ok());
    // The append first ends the cut line with a newline, so S2's row starts on its own line, and
    // the partial text stays as it was.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              cut + "\n" + SeriesLogLine(Row("S2", RadioResult::Written)));
}

TEST(SeriesLog, ALogInAMissingFolderIsReported) {
    const auto path = MakeTestFolder("series_log") / "no" / "fleet.csv";
    // The folder "no" does not exist, and the append reports failure instead.
    EXPECT_FALSE(AppendSeriesLog(path, {Row("S1", RadioResult::Written)}).Ok());
}

TEST(SeriesDuplicates, OnlyARadioWrittenInThisSeriesCountsAsWritten) {
    const std::vector<SeriesRow> rows = {Row("S1", RadioResult::Written),
                                         Row("S2", RadioResult::Failed, SeriesFault::WrongBand),
                                         Row("", RadioResult::Written)};
    // S1 has a Written row in this series.
    EXPECT_TRUE(AlreadyWrittenInSeries(rows, "S1"));
    EXPECT_FALSE(AlreadyWrittenInSeries(rows, "S2"));  // failed: writing it again is the fix
    // S3 has no row at all.
    EXPECT_FALSE(AlreadyWrittenInSeries(rows, "S3"));
    EXPECT_FALSE(AlreadyWrittenInSeries(rows, ""));  // tells no radio from another
}

}  // namespace
}  // namespace zr
