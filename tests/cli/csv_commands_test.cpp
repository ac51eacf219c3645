// zr5920 csv-export and csv-import as scripts use them: a list exported and imported again
// leaves the data file byte for byte as it was; the report on standard error; a refused row
// or an unreadable list writes nothing and exits 1; --skip-bad and --replace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunCli.h"

namespace zr::clitest {
namespace {

// A header in CRLF lines naming the eight columns the fixture lists use.
const std::string Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq\r\n";
// The report's first line when a list carries only the Header's columns; the eight names here are
// the ones the Header lacks.
const std::string HeaderLacks =
    "Columns the file does not have: DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, "
    "Skip, Power. Those fields take a new channel's values.\n";

class CsvCommands : public ::testing::Test {
  protected:
    // Every test starts from a fresh a.dat created by the new command in its own scratch folder,
    // and a failure here stops the test.
    void SetUp() override { ASSERT_EQ(Run({"new", "a.dat"}).Status, 0); }
    // The scratch folder is the working directory, so the relative file names in every test
    // resolve inside it.
    CliRun Run(const std::vector<std::string>& args) const { return RunZr5920(args, dir_.Path()); }
    // The channel rows of a data file, as csv-export writes them (header left out).
    std::string ChannelRows(const std::string& dat) const {
        // Exports to a fixed rows.csv, overwriting the file each time this is called.
        const auto run = Run({"csv-export", dat, "rows.csv"});
        EXPECT_EQ(run.Status, 0) << run.Err;
        const std::string csv = ReadFile(dir_ / "rows.csv");
        // Everything up to and including the first CRLF, the header line, is cut off.
        return csv.substr(csv.find("\r\n") + 2);
    }

    ScratchFolder dir_;
};

// A new file already holds channels 1 (435.5 MHz) and 2 (146.5 MHz), so after importing locations
// 7 and 9 the exported list has four rows.
TEST_F(CsvCommands, ExportThenImportLeavesTheFileAsItWas) {
    WriteFile(dir_ / "list.csv", Header + "7,rpt,438.125,-,7.6,Tone,88.5,88.5\r\n"
                                          "9,WX,145.5,,0,TSQL,,100.0\r\n");
    ASSERT_EQ(Run({"csv-import", "a.dat", "list.csv", "b.dat"}).Status, 0);
    const auto exported = Run({"csv-export", "b.dat", "b.csv"});
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    // A clean export says nothing on standard error.
    EXPECT_EQ(exported.Err, "");

    const auto again = Run({"csv-import", "b.dat", "b.csv", "c.dat"});
    ASSERT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(again.Err,
              "line 2, location 1: imported\nline 3, location 2: imported\n"
              "line 4, location 7: imported\nline 5, location 9: imported\n"
              "4 imported, 0 adjusted, 0 refused, 0 skipped.\n");
    EXPECT_EQ(ReadFile(dir_ / "c.dat"), ReadFile(dir_ / "b.dat"));
    // The name "rpt" is stored upper-cased as "RPT", and the TSQL row's empty rToneFreq ends up as
    // 100.0 like its cToneFreq.
    EXPECT_EQ(ChannelRows("b.dat"),
              "1,,435.500000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
              "2,,146.500000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
              "7,RPT,438.125000,-,7.600000,Tone,88.5,88.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
              "9,WX,145.500000,,0.000000,TSQL,100.0,100.0,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n");
}

TEST_F(CsvCommands, ARefusedRowWritesNothingUnlessSkipBad) {
    // Row 3 has a lower-case name, row 5 lies at 450 MHz outside both bands, and location 0 is
    // outside 1..200: one adjusted, one refused and one skipped row.
    WriteFile(dir_ / "list.csv", Header + "3,home,145.5,-,0.6\r\n5,x,450\r\n0,z,435\r\n");
    const std::string report =
        HeaderLacks +
        "line 2, location 3: adjusted: Name \"home\" is stored as \"HOME\".\n"
        "line 3, location 5: refused: Frequency 450.000000 MHz lies outside the band "
        "(430-440, 144-148 MHz).\n"
        "line 4, location 0: skipped: Location 0 is no memory channel (1..200).\n"
        "0 imported, 1 adjusted, 1 refused, 1 skipped.\n";

    // The folder's names are taken before the import so the test can show that the refused run
    // created no file.
    const auto before = dir_.Names();
    const auto refused = Run({"csv-import", "a.dat", "list.csv", "b.dat"});
    EXPECT_EQ(refused.Status, 1);
    // The full report is printed first, and the refusal line follows it.
    EXPECT_EQ(refused.Err,
              report + "Nothing written: rows were refused (--skip-bad imports the others).\n");
    EXPECT_EQ(dir_.Names(), before);

    // With --skip-bad the same report is given without the refusal line, and only the adjusted row
    // joins channels 1 and 2.
    const auto skipped = Run({"csv-import", "a.dat", "list.csv", "b.dat", "--skip-bad"});
    EXPECT_EQ(skipped.Status, 0);
    EXPECT_EQ(skipped.Err, report);
    EXPECT_EQ(ChannelRows("b.dat"),
              "1,,435.500000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
              "2,,146.500000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
              "3,HOME,145.500000,-,0.600000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n");
}

// Whatever the channel at a location held, the row's channel is made from the row and a new
// channel's defaults (here: High power, not the old Low), reported as plainly imported, with
// the columns the list lacks named once.
TEST_F(CsvCommands, ARowMakesItsChannelAfreshAndTheReportNamesTheMissingColumns) {
    // Location 1 first gets Low power, FM and a 25 kHz step, so the second import can show that
    // these are not carried over.
    WriteFile(dir_ / "low.csv", "Location,Frequency,Power,Mode,TStep\r\n1,435.5,Low,FM,25\r\n");
    ASSERT_EQ(Run({"csv-import", "a.dat", "low.csv", "low.dat"}).Status, 0);
    ASSERT_NE(ChannelRows("low.dat").find(
                  "1,,435.500000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,FM,25.00,,Low"),
              std::string::npos);

    // The list now names only Name and Frequency, so every other field of location 1 takes a new
    // channel's value.
    WriteFile(dir_ / "short.csv", "Location,Name,Frequency\r\n1,NEW,438\r\n");
    const auto run = Run({"csv-import", "low.dat", "short.csv", "out.dat"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Thirteen columns are named as missing, once, before the row lines.
    EXPECT_EQ(
        run.Err,
        "Columns the file does not have: Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, "
        "DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power. Those fields take a new "
        "channel's values.\n"
        "line 2, location 1: imported\n"
        "1 imported, 0 adjusted, 0 refused, 0 skipped.\n");
    // Location 1 is back to NFM, 5.00 and High, while channel 2 is left as it was.
    EXPECT_EQ(ChannelRows("out.dat"),
              "1,NEW,438.000000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n"
              "2,,146.500000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n");
}

// Spreadsheets' "Unicode text" is UTF-16 with a byte-order mark.
TEST_F(CsvCommands, AUtf16ListIsRead) {
    const std::string text = "Location,Name,Frequency\r\n7,UTF,438.5\r\n";
    // The FF FE byte-order mark marks little-endian UTF-16.
    std::string utf16 = "\xFF\xFE";
    // Each ASCII byte followed by a zero byte is its UTF-16LE code unit; "L" becomes 'L', '\0'.
    for (char c : text) utf16 += {c, '\0'};
    WriteFile(dir_ / "utf16.csv", utf16);
    const auto run = Run({"csv-import", "a.dat", "utf16.csv", "out.dat"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(ChannelRows("out.dat").find("7,UTF,438.500000,"), std::string::npos);
    // Dropping the two mark bytes leaves the same text, which is then refused with status 1.
    WriteFile(dir_ / "bare.csv", utf16.substr(2));
    const auto bare = Run({"csv-import", "a.dat", "bare.csv", "bare.dat"});
    EXPECT_EQ(bare.Status, 1);
    EXPECT_NE(bare.Err.find("bare.csv: the file is UTF-16 text without a byte-order mark"),
              std::string::npos)
        << bare.Err;
}

TEST_F(CsvCommands, ReplaceStartsFromAnEmptyChannelTable) {
    // The lines end in LF alone, not CRLF, and the list is still read.
    WriteFile(dir_ / "list.csv", "Location,Frequency\n2,430.5\n");
    // --replace starts from an empty channel table, so channel 1 of the new file is gone and only
    // location 2 remains.
    ASSERT_EQ(Run({"csv-import", "a.dat", "list.csv", "b.dat", "--replace"}).Status, 0);
    EXPECT_EQ(ChannelRows("b.dat"),
              "2,,430.500000,,0.000000,,62.5,62.5,021,NN,021,Tone->Tone,NFM,5.00,,High,,,,,\r\n");
    // The VFOs and the special channel are no rows of a list and stay.
    const auto info = Run({"info", "b.dat"});
    // The one imported memory channel together with the VFO and special entries gives the count of
    // 4.
    EXPECT_NE(info.Out.find("Channels: 4\n"), std::string::npos) << info.Out;

    // A list that leaves no memory channel at all is refused as the channel dialog would.
    WriteFile(dir_ / "none.csv", "Location,Frequency\n201,430.5\n");
    const auto before = dir_.Names();
    const auto empty = Run({"csv-import", "a.dat", "none.csv", "c.dat", "--replace", "--skip-bad"});
    EXPECT_EQ(empty.Status, 1);
    EXPECT_NE(empty.Err.find("Nothing written: --replace needs at least one channel"), std::string::npos);
    EXPECT_EQ(dir_.Names(), before);
}

// Each case checks only the start of the error text, and the folder's names must be unchanged
// after every run.
TEST_F(CsvCommands, UnreadableInputsAndUsageErrors) {
    WriteFile(dir_ / "noheader.csv", "Name,Mode\nA,FM\n");
    WriteFile(dir_ / "open.csv", "Location,Frequency\n1,\"435\n");
    WriteFile(dir_ / "list.csv", "Location,Frequency\n1,435\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // the start of what is said
    };
    const Case cases[] = {
        {{"csv-import", "a.dat", "missing.csv", "b.dat"},
         1,
         "missing.csv: file error. The file or its folder does not exist.\n"},
        {{"csv-import", "a.dat", "noheader.csv", "b.dat"},
         1,
         "noheader.csv: line 1: the header names no Location and Frequency columns\n"},
        {{"csv-import", "a.dat", "open.csv", "b.dat"},
         1,
         "open.csv: line 2: a quoted field is not closed\n"},
        {{"csv-import", "missing.dat", "list.csv", "b.dat"},
         1,
         "missing.dat: file error. The file or its folder does not exist.\n"},
        {{"csv-export", "missing.dat", "b.csv"},
         1,
         "missing.dat: file error. The file or its folder does not exist.\n"},
        {{"csv-export", "a.dat", "nofolder/b.csv"},
         1,
         "nofolder/b.csv: file error. The file or its folder does not exist.\n"},
        {{"csv-import", "a.dat", "list.csv"}, 2, "usage: csv-import IN.dat LIST.csv OUT.dat"},
        {{"csv-import", "a.dat", "list.csv", "b.dat", "--all"}, 2, "usage: csv-import"},
        {{"csv-export", "a.dat"}, 2, "usage: csv-export IN.dat OUT.csv\n"},
    };
    const auto before = dir_.Names();
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        EXPECT_EQ(run.Status, c.status) << c.args[2];
        // Comparing a prefix of the size of the expected text lets longer messages still match.
        EXPECT_EQ(run.Err.substr(0, c.err.size()), c.err) << c.args[2];
        EXPECT_EQ(dir_.Names(), before) << c.args[2];
    }
    // The report comes first; the output that could not be written is named last.
    const auto unwritable = Run({"csv-import", "a.dat", "list.csv", "nofolder/b.dat"});
    EXPECT_EQ(unwritable.Status, 1);
    const std::string last = "nofolder/b.dat: file error. The file or its folder does not exist.\n";
    ASSERT_GE(unwritable.Err.size(), last.size());
    // Only the tail of the error text is compared, so whatever the report says before it does not
    // matter.
    EXPECT_EQ(unwritable.Err.substr(unwritable.Err.size() - last.size()), last) << unwritable.Err;
}

}  // namespace
}  // namespace zr::clitest
