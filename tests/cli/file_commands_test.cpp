// zr5920 new, encode, decode and info as scripts see them: the band a decode gives its data
// set, the failure texts of encode and decode, and the rows info lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/RunCli.h"

namespace zr::clitest {
namespace {

constexpr std::size_t BandOffset = 8;           // band index inside a data file
constexpr std::size_t FirstSlotOffset = 10640;  // channel slot 0
constexpr std::size_t SlotSize = 174;

class FileCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "a.dat"}).Status, 0);
        ASSERT_EQ(Run({"new", "band2.dat", "--band", "2"}).Status, 0);
        ASSERT_EQ(Run({"encode", "a.dat", "a.img"}).Status, 0);
    }
    CliRun Run(const std::vector<std::string>& args) const { return RunZr5920(args, dir_.Path()); }

    // a.dat with the channel of slot `slot` renumbered.
    void WriteRenumbered(const std::string& name, std::size_t slot, int number) const {
        std::string bytes = ReadFile(dir_ / "a.dat");
        bytes[FirstSlotOffset + SlotSize * slot] = static_cast<char>(number & 0xFF);
        bytes[FirstSlotOffset + SlotSize * slot + 1] = static_cast<char>((number >> 8) & 0xFF);
        WriteFile(dir_ / name, bytes);
    }

    // A 16-bit member of channel slot `slot` in a data file's bytes.
    static int SlotMember(const std::string& bytes, std::size_t slot, std::size_t offset) {
        const auto at = FirstSlotOffset + SlotSize * slot + offset;
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                           << 8;
    }
    static void SetSlotMember(std::string& bytes, std::size_t slot, std::size_t offset, int value) {
        const auto at = FirstSlotOffset + SlotSize * slot + offset;
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
    }

    ScratchFolder dir_;
};

TEST_F(FileCommands, DecodeTakesTheBandOptionElseTheBasesBand) {
    struct Case {
        std::vector<std::string> extra;
        char band;
    };
    const Case cases[] = {
        {{}, 0},
        {{"--band", "2"}, 2},
        {{"--base", "band2.dat"}, 2},
        {{"--base", "band2.dat", "--band", "1"}, 1},
        {{"--base", "a.dat", "--band", "2"}, 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"decode", "a.img", "out.dat"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto run = Run(args);
        ASSERT_EQ(run.Status, 0) << run.Err;
        const auto out = ReadFile(dir_ / "out.dat");
        ASSERT_EQ(out.size(), 45962u);
        EXPECT_EQ(out[BandOffset], c.band) << testing::PrintToString(c.extra);
        EXPECT_EQ(out[BandOffset + 1], 0);
    }
}

// A new file holds its channels in the slot order VFO1, VFO2, TRF, 1, 2; decoding lists them
// by number. The steps, which the image does not hold, stay with their channels.
TEST_F(FileCommands, DecodeOntoABaseKeepsEachChannelsStep) {
    constexpr std::size_t NumberAt = 0, StepAt = 26;
    std::string base = ReadFile(dir_ / "a.dat");
    const int steps[] = {0, 2, 8, 6, 3};  // slots 0..4: 201, 202, 203, 1, 2
    for (std::size_t slot = 0; slot < 5; ++slot) SetSlotMember(base, slot, StepAt, steps[slot]);
    WriteFile(dir_ / "base.dat", base);

    const auto run = Run({"decode", "a.img", "out.dat", "--base", "base.dat"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const auto out = ReadFile(dir_ / "out.dat");
    const int expected[][2] = {{1, 6}, {2, 3}, {201, 0}, {202, 2}, {203, 8}};
    for (std::size_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(SlotMember(out, slot, NumberAt), expected[slot][0]);
        EXPECT_EQ(SlotMember(out, slot, StepAt), expected[slot][1])
            << "channel " << expected[slot][0];
    }
}

TEST_F(FileCommands, FailuresSayTheProgramsOwnTextAndWriteNothing) {
    // A channel numbered 0 has no place in the image: the channel encoder refuses it.
    WriteRenumbered("zero.dat", 3, 0);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"encode", "zero.dat", "x.img"}, "SetCommDataByFrequencyError\n"},
        {{"decode", "missing.img", "x.dat"},
         "missing.img: file error. The file or its folder does not exist.\n"},
        {{"decode", "a.img", "x.dat", "--base", "missing.dat"},
         "missing.dat: file error. The file or its folder does not exist.\n"},
        {{"decode", "a.img", "no/x.dat"},
         "no/x.dat: file error. The file or its folder does not exist.\n"},
    };
    const auto before = dir_.Names();
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        EXPECT_EQ(run.Status, 1) << c.args[1];
        EXPECT_EQ(run.Err, c.message) << c.args[1];
        EXPECT_EQ(dir_.Names(), before) << c.args[1];
    }
}

TEST_F(FileCommands, InfoListsTheRowsTheGridShows) {
    const std::string head =
        "Band: Band 1 (0) UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} "
        "VHF{Rx(144 - 148 MHz) Tx(144 - 148 MHz)}\n"
        "Channels: 5\n";
    const auto all = Run({"info", "a.dat"});
    ASSERT_EQ(all.Status, 0) << all.Err;
    EXPECT_EQ(all.Out, head +
                           "VFO1\t435.50000\t435.50000\t\n"
                           "VFO2\t146.50000\t146.50000\t\n"
                           "TRF\t435.50000\t436.50000\t\n"
                           "1\t435.50000\t435.50000\t\n"
                           "2\t146.50000\t146.50000\t\n");

    // Numbers without a grid row are not shown; the count is the file's.
    WriteRenumbered("odd.dat", 3, 0);
    WriteRenumbered("odd2.dat", 4, 204);
    for (const char* name : {"odd.dat", "odd2.dat"}) {
        const auto run = Run({"info", name});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out.rfind(head, 0), 0u) << name;
        EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 2 + 4) << name;
    }
}

// What the radio is sent for a new file's special channel comes back as the file shows it.
TEST_F(FileCommands, TheSpecialChannelSurvivesEncodeAndDecode) {
    const auto run = Run({"decode", "a.img", "back.dat"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const auto info = Run({"info", "back.dat"});
    EXPECT_NE(info.Out.find("TRF\t435.50000\t436.50000\t\n"), std::string::npos) << info.Out;
}

}  // namespace
}  // namespace zr::clitest
