// zr5920 edit-channels as scripts use it: the settings land in the listed channels and in no
// other, the report on standard error, a refused channel writes nothing and exits 1 unless
// --skip-bad, usage errors exit 2, and an output naming the input is refused with both files
// left as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunCli.h"

namespace zr::clitest {
namespace {

// The column row of the list imported in SetUp. Every CSV row here ends in CR LF, the same
// separator that Channels splits csv-export's output on.
const std::string Header = "Location,Name,Frequency\r\n";

class EditChannelsCommand : public ::testing::Test {
  protected:
    // Channels 1, 2 (from New), 3 and 35 in use.
    void SetUp() override {
        // new.dat is the base that csv-import fills. ASSERT in SetUp stops the test before its
        // body when this step fails.
        ASSERT_EQ(Run({"new", "new.dat"}).Status, 0);
        // Adds channels 3 and 35 to the two that New makes, so 1, 2, 3 and 35 are in use. Numbers
        // 4 to 34 are left empty, and the edit tests count those as empty rows.
        WriteFile(dir_ / "list.csv", Header + "3,C,435.1\r\n35,D,435.2\r\n");
        // a.dat is the input that every test edits, and new.dat is never written again.
        const auto imported = Run({"csv-import", "new.dat", "list.csv", "a.dat"});
        ASSERT_EQ(imported.Status, 0) << imported.Err;
    }
    // Every run has the scratch folder as its working folder, so the bare file names in args
    // resolve inside it.
    CliRun Run(const std::vector<std::string>& args) const { return RunZr5920(args, dir_.Path()); }
    // Location, Mode, Skip and Power of every memory channel, as csv-export writes them.
    std::vector<std::string> Channels(const std::string& dat) const {
        // Each call overwrites rows.csv with the export of `dat`.
        const auto run = Run({"csv-export", dat, "rows.csv"});
        EXPECT_EQ(run.Status, 0) << run.Err;
        std::vector<std::string> rows;
        std::string csv = ReadFile(dir_ / "rows.csv");
        // Drops the column row. find gives the end of the first line, and +2 steps over the CR LF.
        csv.erase(0, csv.find("\r\n") + 2);
        // Each pass takes one CR LF line, and the loop step erases it together with its
        // terminator. A last piece without CR LF is never read.
        for (std::size_t end; (end = csv.find("\r\n")) != std::string::npos;
             csv.erase(0, end + 2)) {
            std::vector<std::string> fields;
            // The added comma makes the last field end in a comma too, so the inner loop collects
            // every field, empty ones included. For example, "a,,b" becomes "a,,b," and gives "a",
            // "" and "b".
            std::string line = csv.substr(0, end) + ",";
            for (std::size_t comma; (comma = line.find(',')) != std::string::npos;
                 line.erase(0, comma + 1)) {
                fields.push_back(line.substr(0, comma));
            }
            // An empty field leaves two spaces together. In "1 NFM  High" the Skip column is
            // empty.
            rows.push_back(fields[0] + " " + fields[12] + " " + fields[14] + " " + fields[15]);
        }
        return rows;
    }

    // A fresh folder for each test, removed when the test ends.
    ScratchFolder dir_;
};

TEST_F(EditChannelsCommand, WritesTheSettingsIntoTheListedChannelsOnly) {
    // "2-20,35" covers channels 2, 3 and 35 among those in use. Numbers 4 to 20 are empty, and
    // channel 1 lies outside the list.
    const auto run = Run({"edit-channels", "a.dat", "b.dat", "--channels", "2-20,35", "--set",
                          "power=Low", "--set", "scan=off", "--set", "bandwidth=25"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Of the 19 numbers 2 to 20, two are in use, which leaves 17 empty rows. The 3 changed
    // channels are 2, 3 and 35.
    EXPECT_EQ(run.Err, "3 changed, 0 unchanged, 0 refused, 17 empty rows skipped.\n");
    // Channel 1 keeps NFM, no skip and High. Every edited row shows FM, S for scan=off, and Low.
    EXPECT_EQ(Channels("b.dat"),
              (std::vector<std::string>{"1 NFM  High", "2 FM S Low", "3 FM S Low", "35 FM S Low"}));
}

TEST_F(EditChannelsCommand, ARefusedChannelWritesNothingUnlessSkipBad) {
    // The range VFO1-TRF spans the three special channels, and each of them is refused for scan.
    const std::vector<std::string> edit = {"a.dat",      "b.dat", "--channels",
                                           "1,VFO1-TRF", "--set", "scan=off"};
    // The report is identical with and without --skip-bad. Only the closing line and the exit
    // status differ.
    const std::string report =
        "refused VFO1, VFO2, TRF: a VFO or TRF has no scan setting.\n"
        "1 changed, 0 unchanged, 3 refused, 0 empty rows skipped.\n";
    // Built as a list so that the second run can append --skip-bad to the same arguments.
    std::vector<std::string> args = {"edit-channels"};
    args.insert(args.end(), edit.begin(), edit.end());

    const auto refused = Run(args);
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Err,
              report + "Nothing written: channels were refused (--skip-bad edits the others).\n");
    // A refused run creates no output at all, not even a partial b.dat.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "b.dat"));

    args.push_back("--skip-bad");
    const auto skipped = Run(args);
    ASSERT_EQ(skipped.Status, 0) << skipped.Err;
    // With --skip-bad the report ends without the "Nothing written" line.
    EXPECT_EQ(skipped.Err, report);
    // front() is channel 1, which gains S while NFM and High stay.
    EXPECT_EQ(Channels("b.dat").front(), "1 NFM S High");
}

TEST_F(EditChannelsCommand, UsageErrorsWriteNothing) {
    // In order: no --set, no --channels, channel 0, an unknown power value, an unknown field, both
    // pttid fields set at once, no output file, and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"a.dat", "b.dat", "--set", "power=Low"},
        {"a.dat", "b.dat", "--channels", "1-3"},
        {"a.dat", "b.dat", "--channels", "0-3", "--set", "power=Low"},
        {"a.dat", "b.dat", "--channels", "1", "--set", "power=Huge"},
        {"a.dat", "b.dat", "--channels", "1", "--set", "colour=red"},
        {"a.dat", "b.dat", "--channels", "1", "--set", "dtmf-pttid=press", "--set",
         "5tone-pttid=press"},
        {"a.dat", "--channels", "1", "--set", "power=Low"},
        {"a.dat", "b.dat", "--channels", "1", "--set", "power=Low", "--force"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"edit-channels"};
        args.insert(args.end(), c.begin(), c.end());
        const auto run = Run(args);
        EXPECT_EQ(run.Status, 2) << run.Err;
        EXPECT_NE(run.Err.find("usage: edit-channels"), std::string::npos) << run.Err;
    }
    // b.dat is the output named in every case, so a single check after all runs covers them.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "b.dat"));
}

TEST_F(EditChannelsCommand, TheOutputMustNotNameTheInput) {
    // The input's bytes before any run, compared after the refused runs.
    const std::string before = ReadFile(dir_ / "a.dat");
    // Another name of the same file, made the same way on every system.
    std::filesystem::create_hard_link(dir_ / "a.dat", dir_ / "link.dat");
    // a.dat, ./a.dat and the hard link are three names of one file, so the refusal cannot rest on
    // comparing the strings.
    for (const std::string out : {"a.dat", "./a.dat", "link.dat"}) {
        const auto run =
            Run({"edit-channels", "a.dat", out, "--channels", "1", "--set", "power=Low"});
        EXPECT_EQ(run.Status, 2) << out;
        EXPECT_NE(run.Err.find("must not name IN.dat"), std::string::npos) << run.Err;
    }
    EXPECT_EQ(ReadFile(dir_ / "a.dat"), before);
    // link.dat shares a.dat's contents, so both must still equal `before`.
    EXPECT_EQ(ReadFile(dir_ / "link.dat"), before);
}

TEST_F(EditChannelsCommand, HelpListsTheFields) {
    // Help goes to standard output with status 0. The loop checks the synopsis and some field
    // names with their values.
    const auto run = Run({"--help"});
    ASSERT_EQ(run.Status, 0);
    for (const char* field : {"edit-channels IN.dat OUT.dat", "power: High, Middle, Low",
                              "rx-tone:", "squelch: carrier", "option2:"}) {
        EXPECT_NE(run.Out.find(field), std::string::npos) << field;
    }
}

}  // namespace
}  // namespace zr::clitest
