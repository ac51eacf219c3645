// Data files: exact layout, byte-identical round trips, refusals, and the modified check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "support/Links.h"
#include "support/Scratch.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch folder and a workspace reset to band 0 defaults. The folder is
// removed afterwards, whatever the test left in it.
class DataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = MakeTestFolder("zr_datafile");
        ws_.Band.Select(0);
        // With no folder given, the set comes from the built-in defaults, so every test starts
        // from the same five channels.
        NewDataSet(ws_, {});
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // A failed read only marks the test as failed and still returns whatever was read, so callers
    // go on comparing sizes and bytes.
    static std::vector<std::uint8_t> Bytes(const std::string& path) {
        std::vector<std::uint8_t> b;
        EXPECT_TRUE(ReadWholeFile(path, b));
        return b;
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
    Workspace ws_;
};

// The file is a fixed 45962 bytes. It holds an 8-byte model text at 0, a little-endian word at 8
// (0 here), a 4-byte version at 10, the channel count at 6964, and channel slots from 10640. Each
// slot carries its number in its first two bytes and a nine-digit receive frequency text at offset
// 6. A successful save also clears Untitled.
TEST_F(DataFileTest, SavedFileHasTheFixedLayout) {
    ASSERT_EQ(SaveDataFile(ws_, Path("a.dat")), DataFileError::None);
    auto b = Bytes(Path("a.dat"));
    ASSERT_EQ(b.size(), 45962u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "R5920-P ");
    EXPECT_EQ(b[8] | (b[9] << 8), 0);
    EXPECT_EQ(std::string(b.begin() + 10, b.begin() + 14), "V100");
    // ChannelCount at 6964, then the first channel slot at 10640 (VFO1 = 201).
    EXPECT_EQ(b[6964], 5);
    EXPECT_EQ(b[10640] | (b[10641] << 8), 201);
    EXPECT_EQ(std::string(b.begin() + 10646, b.begin() + 10655), "043550000");
    EXPECT_FALSE(ws_.Untitled);
}

TEST_F(DataFileTest, OpenThenSaveIsByteIdenticalIncludingSpareBytes) {
    // Fill every byte that no window edits with a pattern: they must all survive.
    auto bytes = SerializeDataSet(ws_.Working);
    // Byte i gets (i * 7 + 3) mod 256, for example byte 14 gets 101. Almost every byte therefore
    // differs from its neighbours, and any byte that is rebuilt from a default rather than copied
    // shows up.
    for (std::size_t i = 14; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    bytes[6964] = 7;  // keep a sane channel count
    bytes[6965] = 0;
    Write(Path("in.dat"), bytes);

    Workspace ws;
    ASSERT_EQ(OpenDataFile(ws, Path("in.dat")), DataFileError::None);
    // A freshly opened file counts as unmodified, so Saved must hold exactly what was read.
    EXPECT_FALSE(IsModified(ws));
    ASSERT_EQ(SaveDataFile(ws, Path("out.dat")), DataFileError::None);
    EXPECT_EQ(Bytes(Path("out.dat")), bytes);
}

// Each bad file (one byte short, one byte long, wrong model, wrong version) must be refused with
// its own error. Working and Saved must come out exactly as they went in.
TEST_F(DataFileTest, RefusalsLeaveTheWorkingSetAlone) {
    auto good = SerializeDataSet(ws_.Working);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        DataFileError expected;
    };
    auto withModel = [&](const char* model) {
        auto b = good;
        std::copy_n(model, 8, b.begin());
        return b;
    };
    auto withVersion = [&](const char* version) {
        auto b = good;
        std::copy_n(version, 4, b.begin() + 10);
        return b;
    };
    std::vector<Case> cases = {
        {"short", std::vector<std::uint8_t>(good.begin(), good.end() - 1),
         DataFileError::FileDataError},
        {"long",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }(),
         DataFileError::FileDataError},
        {"model", withModel("R5920-X "), DataFileError::ModelError},
        {"version", withVersion("V101"), DataFileError::VersionError},
    };
    // An unsaved change made before the opens shows that a refusal neither reloads nor resets the
    // working set.
    ws_.Working.Channels[0].Name.Assign("MINE");
    const auto working = ws_.Working;
    const auto saved = ws_.Saved;
    for (const auto& c : cases) {
        Write(Path(c.name), c.bytes);
        EXPECT_EQ(OpenDataFile(ws_, Path(c.name)), c.expected) << c.name;
        EXPECT_EQ(ws_.Working, working) << c.name;
        EXPECT_EQ(ws_.Saved, saved) << c.name;
    }
    // A folder named like a data file fails the same way as a path that does not exist.
    fs::create_directory(Path("folder.dat"));
    for (const char* unreadable : {"missing", "folder.dat"}) {
        EXPECT_EQ(OpenDataFile(ws_, Path(unreadable)), DataFileError::FileError) << unreadable;
        EXPECT_EQ(ws_.Working, working) << unreadable;
    }
}

// The 8-byte model field here ends in a NUL where the real model text has a blank. It must still
// be accepted, so the compare stops at the NUL.
TEST_F(DataFileTest, ModelTextIsCutAtItsNul) {
    auto b = SerializeDataSet(ws_.Working);
    const char model[8] = {'R', '5', '9', '2', '0', '-', 'P', '\0'};
    std::copy_n(model, 8, b.begin());
    // Not "nul.dat": that names a device on Windows.
    Write(Path("cut.dat"), b);
    EXPECT_EQ(OpenDataFile(ws_, Path("cut.dat")), DataFileError::None);
}

// The set is changed first, so that a save that wrongly counted as done would show up as
// unmodified.
TEST_F(DataFileTest, FailedSaveLeavesNoPartialFileAndCountsAsUnsaved) {
    ws_.Working.Channels[3].Name.Assign("NEW");
    ASSERT_TRUE(IsModified(ws_));
    // A folder in the way makes the final rename fail after the data were written.
    fs::create_directory(Path("taken.dat"));
    // One target fails at the rename onto an existing folder, the other because its folder does
    // not exist. After either, the set stays modified and untitled.
    for (const auto& target : {Path("taken.dat"), Path("no/such/folder.dat")}) {
        EXPECT_EQ(SaveDataFile(ws_, target), DataFileError::FileError) << target;
        EXPECT_TRUE(IsModified(ws_)) << target;
        EXPECT_TRUE(ws_.Untitled) << target;
    }
    EXPECT_TRUE(fs::is_directory(Path("taken.dat")));
    // The only entry left in the folder is the blocking folder, so no temporary file survives a
    // failed save.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DataFileTest, SavingThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
    Write(Path("real.dat"), {1, 2, 3});
    if (!MakeFileLink("real.dat", Path("link.dat"))) {
        GTEST_SKIP() << "this Windows user may not make symbolic links (developer mode is off)";
    }
    ASSERT_TRUE(LinksTo(Path("link.dat"), Path("real.dat")));
    // The second save starts from the link that the first save had to leave in place. Exactly two
    // entries each time means no temporary file remains and the link was not swapped for a plain
    // file.
    for (int save = 0; save < 2; ++save) {
        ASSERT_EQ(SaveDataFile(ws_, Path("link.dat")), DataFileError::None) << save;
        EXPECT_TRUE(LinksTo(Path("link.dat"), Path("real.dat"))) << save;
        EXPECT_EQ(Bytes(Path("real.dat")).size(), 45962u) << save;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2) << save;
    }
    // The folder's removal does not get past a Unix link under Wine.
    RemoveLink(Path("link.dat"));
}

// Slot 100 lies past the five channels in use, so the save fills it from the Saved copy rather
// than from Working.
TEST_F(DataFileTest, UnusedSlotsKeepWhatTheSavedCopyHeld) {
    ws_.Saved.Channels[100].Name.Assign("OLD");
    ASSERT_EQ(SaveDataFile(ws_, Path("s.dat")), DataFileError::None);
    auto b = Bytes(Path("s.dat"));
    // 10640 + 174 * 100 = 28040. Its name field starts 66 bytes in and is six bytes wide, padded
    // with blanks.
    const std::size_t slot100 = 10640 + 174 * 100;
    EXPECT_EQ(std::string(b.begin() + slot100 + 66, b.begin() + slot100 + 72), "OLD   ");
}

// IsModified ignores the FM table, a step change on its own, trailing blanks against a NUL in a
// name, slot order and the band selection. It reports a changed name, a channel number, the
// channel count, a roger beep, DTMF, a scan byte and a contact.
TEST_F(DataFileTest, ModifiedCheckFollowsWhatMatters) {
    struct Case {
        const char* name;
        std::function<void(Workspace&)> change;
        bool modified;
    };
    std::vector<Case> cases = {
        {"nothing", [](Workspace&) {}, false},
        {"fm table",
         [](Workspace& w) { w.Working.Data.FmChannelTable[3].Frequency.Assign("00880000"); },
         false},
        {"step only", [](Workspace& w) { w.Working.Channels[0].Step = 7; }, false},
        {"name", [](Workspace& w) { w.Working.Channels[0].Name.Assign("ABC"); }, true},
        {"trailing blanks vs nul",
         [](Workspace& w) { w.Working.Channels[0].Name.Assign(std::string(1, '\0')); }, false},
        {"channel moved", [](Workspace& w) { w.Working.Channels[3].Number = 9; }, true},
        {"slot order only",
         [](Workspace& w) { std::swap(w.Working.Channels[0], w.Working.Channels[1]); }, false},
        {"channel count", [](Workspace& w) { w.Working.Data.ChannelCount = 4; }, true},
        {"roger beep", [](Workspace& w) { w.Working.Data.RogerBeepTable[7].Interval = 1; }, true},
        {"dtmf", [](Workspace& w) { w.Working.Data.Settings.Dtmf.PauseTime = 11; }, true},
        {"scan byte", [](Workspace& w) { w.Working.Data.Settings.Scan.Bytes[9] = 1; }, true},
        {"contact", [](Workspace& w) { w.Working.Data.Book[5].Name.Assign("BOB"); }, true},
        {"band only", [](Workspace& w) { w.Band.Select(2); }, false},
    };
    for (const auto& c : cases) {
        // Each case changes its own copy, so no change carries over into the next.
        Workspace w = ws_;
        c.change(w);
        EXPECT_EQ(IsModified(w), c.modified) << c.name;
    }
}

TEST_F(DataFileTest, DamagedChannelCountCannotOverrun) {
    auto b = SerializeDataSet(ws_.Working);
    // 0xFF then 0x7F read little-endian gives 32767, far more than the slots. Opening must not
    // read past them, and the count must still be written back unchanged.
    b[6964] = 0xFF;
    b[6965] = 0x7F;  // 32767 channels
    Write(Path("big.dat"), b);
    ASSERT_EQ(OpenDataFile(ws_, Path("big.dat")), DataFileError::None);
    EXPECT_FALSE(IsModified(ws_));
    ASSERT_EQ(SaveDataFile(ws_, Path("big2.dat")), DataFileError::None);
    EXPECT_EQ(Bytes(Path("big2.dat")), b);
}

}  // namespace
}  // namespace zr
