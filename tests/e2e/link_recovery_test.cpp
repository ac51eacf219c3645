// zr5920 on a line bad enough that three tries of a command are not always enough: with
// Retry answered for a block a few times the transfers still end exactly right, with
// --retries 0 they fail cleanly; a write that stops after some blocks says the radio is
// partly written; --verify catches a radio that acknowledged a block it never kept; and
// nothing but messages reaches standard error when it is not a terminal.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

constexpr const char* kPartlyWritten = "partly written";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What a progress line would leave on standard error.
void ExpectNoProgress(const ProcessResult& result) {
    EXPECT_FALSE(Contains(result.Err, "\r")) << result.Err;
    EXPECT_FALSE(Contains(result.Err, " blocks")) << result.Err;
}

struct LineCase {
    const char* name;
    std::vector<std::string> faults;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class BadLine : public ::testing::TestWithParam<LineCase> {
  protected:
    TempDir dir;
    // Few channels: the fewest blocks a transfer moves, so the faults cost little time.
    const ChannelSet used = {1, 2, 3, 77};
};

TEST_P(BadLine, ReadEndsExact) {
    auto run = ReadThrough(dir, GetParam().faults, used, 11);
    ASSERT_EQ(run.Result.ExitCode, 0) << run.Result.Err;
    EXPECT_TRUE(run.Exact);
    EXPECT_TRUE(Contains(run.Result.Err, "Trying again")) << "no block needed a retry";
    ExpectNoProgress(run.Result);
}

TEST_P(BadLine, WriteEndsExact) {
    auto run = WriteThrough(dir, GetParam().faults, used);
    ASSERT_EQ(run.Result.ExitCode, 0) << run.Result.Err;
    EXPECT_TRUE(run.Exact);
    EXPECT_TRUE(Contains(run.Result.Err, "Trying again")) << "no block needed a retry";
    ExpectNoProgress(run.Result);
}

// The rates of the requirement, unpaced; a run at 9600 baud is the benchmark's business.
// The seeds are chosen so that each run does meet a block that needs the question answered.
INSTANTIATE_TEST_SUITE_P(
    Retries, BadLine,
    ::testing::Values(LineCase{"TenPercentDropped", {"--drop", "0.1", "--seed", "23"}},
                      LineCase{"FivePercentOfEach",
                               {"--drop", "0.05", "--corrupt", "0.05", "--noise", "0.05", "--nak",
                                "0.05", "--late", "0.05", "--seed", "22"}}),
    [](const auto& info) { return std::string(info.param.name); });

class RetriesOff : public ::testing::Test {
  protected:
    TempDir dir;
    // Half the replies lost: three tries of some command fail long before the end.
    const std::vector<std::string> awful = {"--drop", "0.5", "--seed", "5"};
};

TEST_F(RetriesOff, ReadFailsWithNoFileWritten) {
    WriteBytes(dir.File("radio.img"), RandomMemory(3, {1}).bytes);
    SimulatedRadio radio(dir, awful);
    ASSERT_FALSE(radio.Port().empty());
    const auto out = dir.File("out.dat"), image = dir.File("out.img");
    auto result = RunZr5920(
        dir, {"read", "--port", radio.Port(), out, "--image", image, "--retries", "0"});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(Contains(result.Err, "The radio does not answer")) << result.Err;
    EXPECT_FALSE(Contains(result.Err, "Trying again")) << result.Err;
    EXPECT_FALSE(FileExists(out));
    EXPECT_FALSE(FileExists(image));
}

TEST_F(RetriesOff, WriteFailsAndSaysSo) {
    const auto in = dir.File("in.dat");
    MakeDataFile(dir, in, {1});
    SimulatedRadio radio(dir, awful);
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in, "--retries", "0"});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(Contains(result.Err, "The radio does not answer")) << result.Err;
    EXPECT_FALSE(Contains(result.Err, "Trying again")) << result.Err;
}

TEST(RetryOption, NeedsACount) {
    TempDir dir;
    // At most 100: a number too long for any count is too many, not "no number".
    for (const char* bad : {"-1", "many", "2x", "101", "99999999999999999999"}) {
        auto result = RunZr5920(dir, {"read", "--port", "COM9", dir.File("o.dat"), "--retries", bad});
        EXPECT_EQ(result.ExitCode, 2) << bad;
        EXPECT_TRUE(Contains(result.Err, "--retries takes a count from 0 to 100")) << result.Err;
    }
}

// A write that stops after its first block leaves the radio neither as it was nor as the file
// says; one refused before any block left it as it was.
struct StopCase {
    const char* name;
    std::vector<std::string> radio;
    bool blocksSent;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class FailedWrite : public ::testing::TestWithParam<StopCase> {};

TEST_P(FailedWrite, SaysWhetherTheRadioIsPartlyWritten) {
    TempDir dir;
    const auto in = dir.File("in.dat");
    MakeDataFile(dir, in, {1, 2, 3});
    const auto before = ReadBytes(in);
    SimulatedRadio radio(dir, GetParam().radio);
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in, "--retries", "1"});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(Contains(result.Err, "Writing to the radio failed")) << result.Err;
    EXPECT_EQ(Contains(result.Err, kPartlyWritten), GetParam().blocksSent) << result.Err;
    EXPECT_EQ(Contains(result.Err, "data file is unchanged"), GetParam().blocksSent);
    // Nothing was ever read here: no folder is named that holds nothing to write back.
    EXPECT_EQ(Contains(result.Err, "No read of a radio has been kept as a backup yet."),
              GetParam().blocksSent)
        << result.Err;
    EXPECT_FALSE(Contains(result.Err, "backups folder")) << result.Err;
    EXPECT_EQ(ReadBytes(in), before);
}

// Once a read was kept, a write that stops half-way says where it is.
TEST(FailedWriteAfterARead, NamesTheBackupsFolder) {
    TempDir dir;
    WriteBytes(dir.File("radio.img"), RandomMemory(7, {1}).bytes);
    {
        SimulatedRadio radio(dir, {});
        ASSERT_FALSE(radio.Port().empty());
        auto read = RunZr5920(dir, {"read", "--port", radio.Port(), dir.File("read.dat")});
        ASSERT_EQ(read.ExitCode, 0) << read.Err;
    }
    const auto in = dir.File("in.dat");
    MakeDataFile(dir, in, {1, 2, 3});
    SimulatedRadio radio(dir, {"--silent-after", "30"});
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in, "--retries", "0"});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(Contains(result.Err, "Earlier reads of radios are kept in the backups folder " +
                                         dir.File(".local/share/zr5920/backups")))
        << result.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Stops, FailedWrite,
    ::testing::Values(StopCase{"SilentAfterSomeBlocks", {"--silent-after", "30"}, true},
                      StopCase{"SilentFromTheStart", {"--silent-after", "0"}, false},
                      StopCase{"RadioOfAnotherBand", {"--band", "2"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class Verify : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeDataFile(dir, in, used);
        ASSERT_EQ(RunZr5920(dir, {"encode", in, expected}).ExitCode, 0);
    }
    TempDir dir;
    const ChannelSet used = {1, 2, 3};
    const std::string in = dir.File("in.dat"), expected = dir.File("expected.img");
};

TEST_F(Verify, CatchesABlockTheRadioAcknowledgedButDidNotKeep) {
    SimulatedRadio radio(dir, {"--ignore-write", "0040"});
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in, "--verify"});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(Contains(result.Err, "differ from what was written (addresses): 0040\n"))
        << result.Err;
    EXPECT_TRUE(Contains(result.Err, kPartlyWritten)) << result.Err;
    auto trace = radio.Trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "W 0040 unstored"), trace.end());
    EXPECT_FALSE(SameBlocks(radio.Memory().bytes, ReadBytes(expected), {0x0040}));
}

TEST_F(Verify, WithoutItTheLostBlockGoesUnnoticed) {
    SimulatedRadio radio(dir, {"--ignore-write", "0040"});
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_FALSE(SameBlocks(radio.Memory().bytes, ReadBytes(expected), {0x0040}));
}

TEST_F(Verify, ReadsBackEveryWrittenBlockInOneSession) {
    SimulatedRadio radio(dir, {});
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in, "--verify"});
    radio.Stop();
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_TRUE(Contains(result.Err, "reads back the same")) << result.Err;
    EXPECT_TRUE(SameBlocks(radio.Memory().bytes, ReadBytes(expected), TransferredBlocks(used)));
    // The writes, then the same blocks read, then one END.
    const auto frames = radio.TracedFrames();
    std::vector<std::string> writes, reads;
    for (const auto& f : frames) {
        if (f.rfind("W ", 0) == 0) writes.push_back(f.substr(2));
        if (f.rfind("R ", 0) == 0 && f != "R 3B10") reads.push_back(f.substr(2));
    }
    EXPECT_EQ(writes, reads);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "END"), 1);
    EXPECT_EQ(frames.back(), "END");
    ExpectNoProgress(result);
}

TEST(PasswordFromTheEnvironment, OpensAProtectedRadio) {
    TempDir dir;
    WriteBytes(dir.File("radio.img"), RandomMemory(4, {1}).bytes);
    SimulatedRadio radio(dir, {"--password", "7Q2"});
    ASSERT_FALSE(radio.Port().empty());
    const auto out = dir.File("out.dat");
    // No terminal to ask on: the message names both ways to give it.
    auto refused = RunZr5920(dir, {"read", "--port", radio.Port(), out});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(Contains(refused.Err, "ZR5920_PASSWORD")) << refused.Err;
    auto read = RunZr5920(dir, {"read", "--port", radio.Port(), out}, {{"ZR5920_PASSWORD", "7Q2"}});
    EXPECT_EQ(read.ExitCode, 0) << read.Err;
    // The command line wins over the environment.
    auto wrong = RunZr5920(dir, {"read", "--port", radio.Port(), out, "--password", "1111"},
                           {{"ZR5920_PASSWORD", "7Q2"}});
    EXPECT_EQ(wrong.ExitCode, 1);
    radio.Stop();
}

}  // namespace
}  // namespace zr::e2e
