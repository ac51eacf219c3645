// zr5920 diff on pairs of data files and images as scripts see it: one line per difference in
// the grid's and the dialogs' English texts, exit 0 equal, 1 different, 2 usage, 3 unreadable.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/core/contacts/CommuBookRules.h"
#include "app/core/radio/DataFile.h"
#include "support/RunCli.h"

namespace zr::clitest {
namespace {

// Each test's a.dat has contact 0 named BOB with call ID 22222, and a.img is encoded from that
// same edited file.
class DiffCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "a.dat"}).Status, 0);
        auto a = Load("a.dat");
        a.Data.Book[0].CallID = StoredBookText<5>("22222");
        a.Data.Book[0].Name = StoredBookText<7>("BOB");
        Save("a.dat", a);
        // Encoding after the contact edit makes the image hold the same data as a.dat.
        ASSERT_EQ(Run({"encode", "a.dat", "a.img"}).Status, 0);
    }
    CliRun Run(const std::vector<std::string>& args) const { return RunZr5920(args, dir_.Path()); }

    // EXPECT rather than ASSERT lets the test go on with whatever the parse left in the set when
    // the file cannot be read.
    RadioDataSet Load(const std::string& name) const {
        const auto text = ReadFile(dir_ / name);
        RadioDataSet set;
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        EXPECT_TRUE(ParseDataSet(bytes, set)) << name;
        return set;
    }
    void Save(const std::string& name, const RadioDataSet& set) const {
        const auto bytes = SerializeDataSet(set);
        WriteFile(dir_ / name, std::string(bytes.begin(), bytes.end()));
    }
    // a.dat with one change, saved as b.dat.
    void WriteChanged(const std::function<void(RadioDataSet&)>& change) const {
        auto set = Load("a.dat");
        change(set);
        Save("b.dat", set);
    }

    ScratchFolder dir_;
};

// Looks the channel up by its Number rather than by its position and throws logic_error when no
// record has number 1.
ChannelRecord& Channel1(RadioDataSet& set) {
    for (auto& r : set.Channels) {
        if (r.Number == 1) return r;
    }
    throw std::logic_error("the new data set has no channel 1");
}

TEST_F(DiffCommand, PairsOfFilesAndImages) {
    struct Case {
        const char* name;
        std::function<void(RadioDataSet&)> change;
        std::vector<std::string> pair;
        int status;
        std::string out;
    };
    // The equal cases use a change that does nothing, so b.dat is a rewrite of a.dat.
    const auto none = [](RadioDataSet&) {};
    const Case cases[] = {
        {"equal files", none, {"a.dat", "b.dat"}, 0, ""},
        {"one channel field",
         [](RadioDataSet& s) { Channel1(s).TxPower = 2; },
         {"a.dat", "b.dat"},
         1,
         "Channel 1, Power: \"High\" | \"Low\"\n"},
        {"one function setting",
         [](RadioDataSet& s) { s.Data.Settings.Option.SpeakerSwitch = 2; },
         {"a.dat", "b.dat"},
         1,
         "Function Settings, Speaker: \"Internal\" | \"Internal and External\"\n"},
        {"one key",
         [](RadioDataSet& s) { s.Data.Settings.Option.ShortcutKey[3] = 17; },
         {"b.dat", "a.dat"},
         1,
         "Keys, Shortcut Keys PD: \"VOX\" | \"POW\"\n"},
        {"a contact renamed",
         [](RadioDataSet& s) { s.Data.Book[0].Name = StoredBookText<7>("ROBERT"); },
         {"a.dat", "b.dat"},
         1,
         "Contact Book, BOB: \"22222\" | \"(none)\"\n"
         "Contact Book, ROBERT: \"(none)\" | \"22222\"\n"},
        {"image of the same file", none, {"a.img", "b.dat"}, 0, ""},
        {"image against a changed channel",
         [](RadioDataSet& s) { Channel1(s).TxPower = 2; },
         {"b.dat", "a.img"},
         1,
         "Channel 1, Power: \"Low\" | \"High\"\n"},
        {"what an image cannot hold is left out",
         [](RadioDataSet& s) { s.Data.Settings.TwoTone.Entries[2].Name.Assign("GATE"); },
         {"a.img", "b.dat"},
         0,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteChanged(c.change);
        std::vector<std::string> args = {"diff"};
        args.insert(args.end(), c.pair.begin(), c.pair.end());
        const auto run = Run(args);
        EXPECT_EQ(run.Status, c.status) << run.Out << run.Err;
        if (c.status == 0) {
            EXPECT_EQ(run.Out, "");
        }
        // A case with no expected text but status 1 must still print exactly one line.
        if (!c.out.empty()) {
            EXPECT_EQ(run.Out, c.out);
        } else if (c.status == 1) {
            EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1) << run.Out;
        }
    }
}

// Each change must start the output with a line prefixed by its own block's name.
TEST_F(DiffCommand, SettingsBlocksNameThemselves) {
    struct Case {
        std::function<void(RadioDataSet&)> change;
        std::string line;
    };
    const Case cases[] = {
        {[](RadioDataSet& s) { s.Data.Settings.Dtmf.StunCode.Code.Assign("123"); },
         "DTMF, StunCode: \"\" | \"123\"\n"},
        {[](RadioDataSet& s) { s.Data.Settings.FiveTone.CodeList[1].Name.Assign("GATE"); },
         "5Tone, Code 2 Name: \""},
        {[](RadioDataSet& s) { s.Data.Settings.TwoTone.Entries[2].Name.Assign("GATE"); },
         "2Tone, Entry 3 Name: \""},
    };
    for (const auto& c : cases) {
        WriteChanged(c.change);
        const auto run = Run({"diff", "a.dat", "b.dat"});
        EXPECT_EQ(run.Status, 1);
        // rfind from position 0 only finds the line at the very start, so this checks a prefix.
        EXPECT_EQ(run.Out.rfind(c.line, 0), 0u) << run.Out;
    }
}

// Without its language texts diff would print keys instead of field names: it compares
// nothing, names the folders it looked in, and does not say "different".
TEST_F(DiffCommand, WithoutLanguageTextsNothingIsCompared) {
    // The program copied on its own into a folder with no language texts next to it.
    const std::filesystem::path alone = dir_.Path() / "alone" / "zr5920";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(Zr5920Path(), alone);
    auto changed = ReadFile(dir_ / "a.dat");
    changed[10640 + 28] = 2;  // channel slot 0's power
    WriteFile(dir_ / "b.dat", changed);
    // With its texts the same pair is different, so the status 3 below comes from the missing
    // texts alone.
    ASSERT_EQ(Run({"diff", "a.dat", "b.dat"}).Status, 1);
    const auto run = RunProgram(alone, {"diff", "a.dat", "b.dat"}, dir_.Path());
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("language/english.ini"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(alone.parent_path().string()), std::string::npos) << run.Err;
}

TEST_F(DiffCommand, UsageAndUnreadableSidesHaveTheirOwnStatus) {
    // 100 zero bytes are too short to be read as either kind of file.
    WriteFile(dir_ / "short.dat", std::string(100, '\0'));
    auto wrongModel = ReadFile(dir_ / "a.dat");
    // Only the first byte is changed, and the file is then refused with "Model Error!".
    wrongModel[0] = 'X';
    WriteFile(dir_ / "model.dat", wrongModel);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // Wrong argument counts and stray options give status 2, and unreadable sides give 3; standard
    // output stays empty in every case.
    const Case cases[] = {
        {{"diff", "a.dat"}, 2, "usage:"},
        {{"diff", "a.dat", "a.dat", "a.dat"}, 2, "usage:"},
        {{"diff", "a.dat", "--port"}, 2, "usage:"},
        {{"diff", "a.dat", "a.dat", "--band", "7"}, 2, "usage:"},
        {{"diff", "a.dat", "missing.dat"},
         3,
         "missing.dat: file error. The file or its folder does not exist."},
        {{"diff", "short.dat", "a.dat"}, 3, "short.dat: neither a data file"},
        {{"diff", "a.dat", "model.dat"}, 3, "model.dat: Model Error!"},
        {{"diff", "a.dat", "--port", "/nonexistent/tty"}, 3, "could not be read"},
    };
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        EXPECT_EQ(run.Status, c.status) << testing::PrintToString(c.args) << run.Err;
        EXPECT_NE(run.Err.find(c.err), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

}  // namespace
}  // namespace zr::clitest
