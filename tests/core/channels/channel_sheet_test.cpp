// Channel rows through the clipboard as a spreadsheet holds them: the copy's text, and pastes
// of tab- or comma-separated rows with or without the header line landing on consecutive rows
// from the row pasted at, each row judged by the CSV import's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelRowOps.h"
#include "app/core/channels/ChannelSheet.h"
#include "app/core/channels/ChannelTableOps.h"

namespace zr {
namespace {

// The limits a default-constructed BandState holds.
BandSlots Band0() { return BandState{}.Limits; }

RadioDataSet SetWith(const std::vector<std::pair<int, const char*>>& channels) {
    RadioDataSet set;
    for (const auto& [number, name] : channels) {
        // Each channel's frequency follows the last digit of its number: 5 gets "435.05" and 201
        // gets "435.01".
        ChannelRecord r = NewChannelRecord(number, "435.0" + std::to_string(number % 10));
        r.Name.Assign(name);
        AppendChannel(set, r);
    }
    return set;
}

// "location:outcome" for every row of the plan.
std::string Describe(const CsvImportPlan& plan) {
    if (!plan.Readable) return "unreadable: " + plan.Error;
    std::string text;
    for (const CsvImportRow& row : plan.Rows) {
        // Outcome names are indexed by the enum's integer value; refused rows print no name.
        static const char* const outcome[] = {"imported", "adjusted", "refused", "skipped"};
        if (!text.empty()) text += ' ';
        text += row.LocationText + ":" + outcome[static_cast<int>(row.Outcome)];
        if (row.Outcome != CsvRowOutcome::Refused) text += "(" + row.Name + ")";
    }
    return text;
}

TEST(ChannelSheet, CopyGivesTheHeaderAndOneTabSeparatedLinePerChannelInUse) {
    const RadioDataSet set = SetWith({{1, "A"}, {2, "B"}, {5, "C"}, {201, "V"}});
    // The rows are passed in any order and include the empty row 3. The text lists channels in row
    // order 1, 5, 201 and skips the empty row.
    const std::string text = ChannelRowsSheetText(set, {201, 5, 3, 1});
    // The header names the columns every copied line carries, and ends in CR LF like the lines
    // below it.
    std::string want =
        "Location\tName\tFrequency\tDuplex\tOffset\tTone\trToneFreq\tcToneFreq\t"
        "DtcsCode\tDtcsPolarity\tRxDtcsCode\tCrossMode\tMode\tTStep\tSkip\tPower\t"
        "Comment\tURCALL\tRPT1CALL\tRPT2CALL\tDVCODE\r\n";
    for (int number : {1, 5, 201}) {
        want += CsvLine(ChannelCsvFields(LoadEditRecord(set, number)), '\t');
    }
    EXPECT_EQ(text, want);
    // Channel 5's "435.05" appears with six decimals.
    EXPECT_NE(text.find("\r\n5\tC\t435.050000\t"), std::string::npos) << text;
}

TEST(ChannelSheet, PastedRowsLandFromTheRowPastedAt) {
    // Each case pastes text at row at and gives the plan as Describe writes it. Lowercase x
    // becomes X and counts as adjusted. Without a header the columns follow the CSV order, and the
    // first column, Location, is ignored. A row that would land on 201 is skipped, a row of empty
    // cells is refused, and a header alone yields no rows.
    const struct {
        const char* name;
        std::string text;
        int at;
        std::string plan;
    } cases[] = {
        {"tabs with the header, its own column order",
         "Name\tFrequency\tLocation\nx\t435.1\t7\nY\t145.5\t3\n", 10,
         "10:adjusted(X) 11:imported(Y)"},
        {"tabs without a header: CSV column order, Location ignored", "99\tAB\t436\n\tCD\t437\n", 4,
         "4:imported(AB) 5:imported(CD)"},
        {"commas without a header", "1,EF,438.5\n", 20, "20:imported(EF)"},
        {"header in another letter case, no Location column", "NAME,FREQUENCY\nGH,439\n", 2,
         "2:imported(GH)"},
        {"one row out of band is refused, the others go on",
         "Name\tFrequency\nA\t435\nB\t500\nC\t436\n", 1, "1:imported(A) 2:refused 3:imported(C)"},
        {"rows past channel 200 are skipped", "A\t\t435\nB\t\t436\n", 200,
         "200:imported() 201:skipped()"},
        {"quoted cell with a tab", "Name\tFrequency\n\"J\tK\"\t435\n", 9, "9:adjusted(JK)"},
        {"spreadsheet's empty row", "A\t\t435\n\t\t\n", 30, "30:imported() 31:refused"},
        {"header only", "Location\tFrequency\n", 1, ""},
        {"an unclosed quote", "\"A\t435\n", 1, "unreadable: line 1: a quoted field is not closed"},
        {"nothing", "", 1, "unreadable: the text holds no rows"},
    };
    for (const auto& c : cases) {
        // Every case plans against the same set holding only channel 1, so rows land from at
        // whatever is in use there.
        const RadioDataSet set = SetWith({{1, "OLD"}});
        EXPECT_EQ(Describe(PlanSheetPaste(c.text, set, Band0(), c.at)), c.plan) << c.name;
    }
}

// What one window copies, another pastes: the same channels on other rows, every member the
// columns carry, and nothing else touched.
TEST(ChannelSheet, CopiedRowsPastedElsewhereGiveTheSameChannels) {
    RadioDataSet from = SetWith({{3, "RPT"}, {4, "SIMPLX"}, {6, "LOW"}});
    ChannelRecord& repeater = from.Channels[0];
    repeater.TxMode = 2;
    repeater.TxFreq.Assign("000500000");
    repeater.TxToneType = 1;
    repeater.TxCtcss = 12;
    repeater.Bandwidth = 2;
    from.Channels[2].TxPower = 2;
    from.Channels[2].ScanAdd = 0;
    // Row 5 is empty and gives no line, so three channel lines are copied.
    const std::string text = ChannelRowsSheetText(from, {3, 4, 5, 6});

    RadioDataSet to = SetWith({{1, "KEEP"}, {51, "GONE"}});
    // Pasted at 50, the three lines land on consecutive rows 50, 51 and 52, and channel 51 "GONE"
    // is replaced.
    const CsvImportPlan plan = PlanSheetPaste(text, to, Band0(), 50);
    ASSERT_EQ(plan.Count(CsvRowOutcome::Imported), 3) << Describe(plan);
    ApplyChannelImport(to, plan, false);
    // Only the channel number may differ; every member the columns carry must match the source
    // row.
    for (const auto& [fromRow, toRow] : {std::pair{3, 50}, {4, 51}, {6, 52}}) {
        ChannelRecord want = LoadEditRecord(from, fromRow);
        want.Number = static_cast<std::int16_t>(toRow);
        EXPECT_EQ(CsvLine(ChannelCsvFields(LoadEditRecord(to, toRow))),
                  CsvLine(ChannelCsvFields(want)))
            << "row " << toRow;
    }
    EXPECT_EQ(LoadEditRecord(to, 1).Name.Trimmed(), "KEEP");
    // Nothing lands past the third line.
    EXPECT_FALSE(FindChannel(to, 53));
}

}  // namespace
}  // namespace zr
