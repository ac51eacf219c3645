// zr5920 over a bad line: with a few percent of replies lost, spoilt, noisy, late or refused a
// read and a write still move every block right; a radio that goes silent mid-transfer ends
// the session as failed, with no file written.
#include <gtest/gtest.h>

#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

struct FaultCase {
    const char* name;
    std::vector<std::string> options;
    // Trace marks showing that the faults really happened. Checksums are only spoilt in data
    // replies and 0A only replaces acknowledgements, so a read and a write meet different ones.
    std::vector<const char*> readMarks, writeMarks;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Faults : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        for (const char* command : {"read", "write"}) {
            if (!Zr5920Knows(command)) GTEST_SKIP() << "zr5920 has no '" << command << "' yet";
        }
    }
    void ExpectFaultsMet(const std::vector<std::string>& trace,
                         const std::vector<const char*>& marks) {
        for (const char* mark : marks) {
            bool met = std::any_of(trace.begin(), trace.end(), [&](const std::string& line) {
                return line.find(mark) != std::string::npos;
            });
            EXPECT_TRUE(met) << "no frame met '" << mark << "'";
        }
    }
    TempDir dir;
    const ChannelSet used = AllChannelsBut({10, 11, 12, 13, 180});
};

TEST_P(Faults, ReadStillReturnsEveryBlock) {
    auto run = ReadThrough(dir, GetParam().options, used, 5);
    ASSERT_EQ(run.Result.ExitCode, 0) << run.Result.Err;
    ExpectFaultsMet(run.Trace, GetParam().readMarks);
    EXPECT_TRUE(run.Exact);
}

TEST_P(Faults, WriteStillStoresEveryBlock) {
    auto run = WriteThrough(dir, GetParam().options, used);
    ASSERT_EQ(run.Result.ExitCode, 0) << run.Result.Err;
    ExpectFaultsMet(run.Trace, GetParam().writeMarks);
    EXPECT_TRUE(run.Exact);
}

// The seeds are fixed so that a run is repeatable; the rates stay low enough that no block
// meets three faults in a row, so these runs end well without a single Retry (the recovery
// tests take the heavier mixes).
INSTANTIATE_TEST_SUITE_P(Line, Faults,
                         ::testing::Values(FaultCase{"DroppedAndCorrupted",
                                                     {"--drop", "0.02", "--corrupt", "0.02",
                                                      "--seed", "3"},
                                                     {"dropped", "corrupt"},
                                                     {"dropped"}},
                                           FaultCase{"NoisyLateAndRefused",
                                                     {"--noise", "0.02", "--late", "0.01", "--nak",
                                                      "0.02", "--seed", "4"},
                                                     {"noise", "late"},
                                                     {"noise", "late", "nak"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class SilentRadio : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* command : {"read", "write"}) {
            if (!Zr5920Knows(command)) GTEST_SKIP() << "zr5920 has no '" << command << "' yet";
        }
    }
    TempDir dir;
};

TEST_F(SilentRadio, EndsAReadAsFailedWithNoFileWritten) {
    SimulatedRadio radio(dir, {"--silent-after", "100"});
    ASSERT_FALSE(radio.Port().empty());
    const auto out = dir.File("out.dat"), image = dir.File("out.img");
    auto result = RunZr5920(dir, {"read", "--port", radio.Port(), out, "--image", image});
    auto sim = radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_FALSE(result.Err.empty());
    EXPECT_NE(sim.Out.find("\nsilent\n"), std::string::npos);
    EXPECT_FALSE(FileExists(out));
    EXPECT_FALSE(FileExists(image));
}

TEST_F(SilentRadio, EndsAWriteAsFailed) {
    const auto in = dir.File("in.dat");
    MakeDataFile(dir, in, {1, 2, 3});
    SimulatedRadio radio(dir, {"--silent-after", "20"});
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_FALSE(result.Err.empty());
}

}  // namespace
}  // namespace zr::e2e
