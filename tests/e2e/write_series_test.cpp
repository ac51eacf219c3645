// zr5920 write-series against radio-sim standing for a series of radios: every radio written
// holds the data file's image with exactly its own IDs, a radio pulled off in the middle of its
// write is logged as failed and its IDs go to the next, a radio put back on the cable is not
// written twice, and the CSV log gets one row per radio.
#include <gtest/gtest.h>

#include "app/core/fleet/SeriesIds.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/ImageCodec.h"
#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

// Runs the zr5920 program's write-series command against a simulated cable that offers radios one
// after another, then checks each radio's memory file, the printed lines and the CSV log. The
// WriteSeries fixture writes the data file in SetUp. For any series index it rebuilds the image a
// radio given that index's IDs must hold. Tests compare only the blocks TransferredBlocks picks
// for the used channels. Lines and RowsWithoutTime split the program's output and the log into
// lines, so a whole output is compared in one check.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        auto end = text.find('\n', at);
        // A last line with no newline still counts, and a trailing newline adds no empty line,
        // because `at` then equals the size and the loop stops: "a\nb" gives "a","b" and "a\n"
        // gives only "a".
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// The CSV rows without their first column, the time.
std::vector<std::string> RowsWithoutTime(const std::string& path) {
    auto bytes = ReadBytes(path);
    std::vector<std::string> rows;
    for (const auto& line : Lines(std::string(bytes.begin(), bytes.end()))) {
        // Drops everything up to and including the first comma; on a line with no comma, npos + 1
        // wraps to 0, so the whole line is kept.
        rows.push_back(line.substr(line.find(',') + 1));
    }
    return rows;
}

class WriteSeries : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skips rather than fails when Zr5920Knows says the program lacks the command.
        if (!Zr5920Knows("write-series")) GTEST_SKIP() << "zr5920 has no 'write-series' yet";
        // Every test passes `in` to the program, so the file must exist before any RunZr5920.
        MakeDataFile(dir, in, used);
    }
    // What the radio given IDs number `index` must hold in every block a write moves.
    RadioImage Expected(int index) const {
        Workspace ws;
        EXPECT_EQ(OpenDataFile(ws, in), DataFileError::None);
        // Uses the same starts and step the tests give on the command line (101, 12001, step 1),
        // so index 0 gets 101/12001 and index 2 gets 103/12003, as the printed lines show.
        auto set = WithSeriesIds(
            ws.Working, IdsForRadio(DtmfNumbering(101, 1), FiveToneNumbering(12001, 1), index));
        RadioImage image{};
        EXPECT_TRUE(EncodeAll(set, image, nullptr).Ok);
        return image;
    }

    TempDir dir;
    const std::string in = dir.File("plan.dat");
    const ChannelSet used = AllChannelsBut({7, 8, 150});
};

TEST_F(WriteSeries, AFailedRadioAndOnePutBackLeaveEveryOtherWithExactlyItsOwnIds) {
    const std::string log = dir.File("fleet.csv");
    // The log already holds a header and one row; the expected rows show the run appends after
    // them without a second header.
    const std::string earlier =
        "time,serial number,model,band,dtmf id,5tone id,verified,result\n"
        "2026-01-01 00:00:00,OLD,R5920-P,1,,,no,written\n";
    WriteBytes(log, std::vector<std::uint8_t>(earlier.begin(), earlier.end()));
    // Five radios are met in all: "--count 3" asks for three written radios, so the run goes past
    // the failed radio 2 and radio 4, which reports radio 3's serial again.
    SimulatedRadio radio(dir, {"--series", "4", "--swap-after", "any", "--series-fail", "2",
                               "--series-repeat", "3"});
    ASSERT_FALSE(radio.Port().empty());

    auto result = RunZr5920(
        dir, {"write-series", "--port", radio.Port(), in, "--count", "3", "--dtmf-id-from", "101",
              "--fivetone-id-from", "12001", "--verify", "--log", log});
    auto sim = radio.Stop();
    EXPECT_EQ(result.ExitCode, 1) << result.Err;  // radio 2 was not written

    const auto blocks = TransferredBlocks(used);
    // Radios 1, 3 and 4 of the cable were written, with the IDs of the first, second and
    // third radio written.
    const std::pair<int, int> radioAndIds[] = {{1, 0}, {3, 1}, {4, 2}};
    // Memory files are numbered by place on the cable, Expected by order of successful write;
    // radio 3 gets index 1 because radio 2's IDs 102/12002 were handed on.
    for (const auto& [k, ids] : radioAndIds) {
        const auto memory = ReadBytes(radio.MemoryFile + "." + std::to_string(k));
        EXPECT_TRUE(SameBlocks(memory, Expected(ids).bytes, blocks)) << "radio " << k;
    }
    EXPECT_FALSE(FileExists(radio.MemoryFile + ".2"));  // never finished
    // Confirms the failure came from the simulator pulling radio 2.
    EXPECT_NE(sim.Out.find("pulled: 2\n"), std::string::npos) << sim.Out;

    EXPECT_EQ(Lines(result.Out),
              (std::vector<std::string>{
                  "Radio 1: serial 2024010100000001, DTMF ID 101, 5Tone ID 12001: written, "
                  "verified",
                  "Radio 2: serial 2024010100000002: failed: the radio stopped answering",
                  "Radio 3: serial 2024010100000003, DTMF ID 102, 5Tone ID 12002: written, "
                  "verified",
                  "Radio 4: serial 2024010100000003: already written in this series; it was not "
                  "written again",
                  "Radio 5: serial 2024010100000004, DTMF ID 103, 5Tone ID 12003: written, "
                  "verified",
                  "3 of 3 radios written and verified; 1 failed; 1 put back and left alone.",
              }));
    // The failed radio is logged with the IDs it was meant to get; the put-back radio is logged
    // with empty IDs and "already written".
    EXPECT_EQ(RowsWithoutTime(log),
              (std::vector<std::string>{
                  "serial number,model,band,dtmf id,5tone id,verified,result",
                  "OLD,R5920-P,1,,,no,written",
                  "2024010100000001,R5920-P,1,101,12001,yes,written",
                  "2024010100000002,R5920-P,1,102,12002,no,failed: the radio stopped answering",
                  "2024010100000003,R5920-P,1,102,12002,yes,written",
                  "2024010100000003,R5920-P,1,,,no,already written",
                  "2024010100000004,R5920-P,1,103,12003,yes,written",
              }));
}

TEST_F(WriteSeries, ASeriesWhereEveryRadioIsWrittenSucceeds) {
    SimulatedRadio radio(dir, {"--series", "2", "--swap-after", "any"});
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"write-series", "--port", radio.Port(), in, "--count", "2",
                                  "--dtmf-id-from", "101", "--fivetone-id-from", "12001"});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // Without --verify the summary has the short form, with no "verified".
    EXPECT_EQ(Lines(result.Out).back(), "2 of 2 radios written.");
    for (int k : {1, 2}) {
        // None failed, so cable radio k holds the IDs of index k - 1.
        EXPECT_TRUE(SameBlocks(ReadBytes(radio.MemoryFile + "." + std::to_string(k)),
                               Expected(k - 1).bytes, TransferredBlocks(used)))
            << "radio " << k;
    }
}

TEST_F(WriteSeries, APlanThatCannotGiveEveryRadioItsIdIsRefusedBeforeThePortIsOpened) {
    // Exit 1 for plans that run past the ID range, exit 2 for unusable values. Ten DTMF IDs from
    // 995 would reach 1004, and the 1000 case shows 1000 is refused. Three 5Tone IDs from 99990
    // with step 5 would need 99990 + 2 × 5 = 100000.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--count", "10", "--dtmf-id-from", "995"}, 1},
        {{"--count", "3", "--fivetone-id-from", "99990", "--step", "5"}, 1},
        {{"--count", "0"}, 2},
        {{"--count", "2", "--dtmf-id-from", "1000"}, 2},
        {{"--count", "2", "--fivetone-id-from", "12a"}, 2},
        {{"--count", "2", "--step", "0"}, 2},
        {{"--dtmf-id-from", "101"}, 2},
    };
    for (const auto& [options, exitCode] : cases) {
        // The port path does not exist, so each case must be refused before any attempt to open
        // it; the next check confirms Err never mentions the serial port.
        std::vector<std::string> args = {"write-series", "--port", dir.File("no-such-port"), in};
        args.insert(args.end(), options.begin(), options.end());
        auto result = RunZr5920(dir, args);
        EXPECT_EQ(result.ExitCode, exitCode) << options[1] << "\n" << result.Err;
        EXPECT_EQ(result.Err.find("serial port"), std::string::npos) << result.Err;
    }
}

}  // namespace
}  // namespace zr::e2e
