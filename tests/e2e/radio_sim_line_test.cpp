// radio-sim's line pacing and its command line.
#include <gtest/gtest.h>

#include "tools/radio-sim/LinePacer.h"
#include "tools/radio-sim/SimOptions.h"

namespace zr::sim {
namespace {

// The times at which each byte of everything queued is handed over, found by asking the pacer
// when the next byte is due and taking exactly then.
std::vector<std::pair<std::uint8_t, std::int64_t>> Timeline(LinePacer& pacer) {
    std::vector<std::pair<std::uint8_t, std::int64_t>> timeline;
    while (auto due = pacer.NextDueUs()) {
        Bytes out;
        pacer.TakeDue(*due - 1, out);
        EXPECT_TRUE(out.empty()) << "a byte came before its time";
        pacer.TakeDue(*due, out);
        EXPECT_FALSE(out.empty());
        for (auto b : out) timeline.emplace_back(b, *due);
    }
    return timeline;
}

TEST(LinePacer, HandsOverEachByteWhenItsTenBitsHaveArrived) {
    LinePacer pacer(9600);
    pacer.Queue({{1, 2, 3}, 0}, 1'000'000);
    pacer.Queue({{4}, 0}, 1'000'000);
    auto timeline = Timeline(pacer);
    // 10 bits at 9600 baud: 1041.67 us per byte, counted from the start without drift.
    const std::vector<std::pair<std::uint8_t, std::int64_t>> expected = {
        {1, 1'001'041}, {2, 1'002'083}, {3, 1'003'125}, {4, 1'004'166}};
    EXPECT_EQ(timeline, expected);
}

TEST(LinePacer, StartsNoEarlierThanTheBytesArriveOrTheLineIsFree) {
    LinePacer pacer(10'000);  // 1000 us per byte
    pacer.Queue({{1, 2}, 0}, 0);
    pacer.Queue({{3}, 0}, 500);     // while the line is busy: right after it
    pacer.Queue({{4}, 0}, 10'000);  // line idle by then: from its own arrival
    auto timeline = Timeline(pacer);
    const std::vector<std::pair<std::uint8_t, std::int64_t>> expected = {
        {1, 1000}, {2, 2000}, {3, 3000}, {4, 11'000}};
    EXPECT_EQ(timeline, expected);
}

TEST(LinePacer, LetsLaterBytesPassALateReply) {
    LinePacer pacer(10'000);
    pacer.Queue({{9}, 50'000}, 0);  // a late reply
    pacer.Queue({{1}, 0}, 0);       // the echo of the next command
    auto timeline = Timeline(pacer);
    const std::vector<std::pair<std::uint8_t, std::int64_t>> expected = {{1, 1000}, {9, 51'000}};
    EXPECT_EQ(timeline, expected);
}

TEST(LinePacer, WithoutARateEverythingIsDueAtOnceInOrder) {
    LinePacer pacer(0);
    pacer.Queue({{1, 2}, 0}, 5);
    pacer.Queue({{3}, 0}, 5);
    Bytes out;
    pacer.TakeDue(5, out);
    EXPECT_EQ(out, (Bytes{1, 2, 3}));
    EXPECT_FALSE(pacer.NextDueUs());
}

TEST(SimOptions, ParsesEveryKindOfValue) {
    SimOptions o;
    std::string error;
    ASSERT_TRUE(ParseSimOptions(
        {"--link", "/tmp/r", "--band", "2", "--password", "1234", "--baud", "0", "--drop", "0.05",
         "--seed", "42", "--late-ms", "350", "--series", "3", "--ignore-write", "01A0",
         "--verbose"},
        o, error))
        << error;
    EXPECT_EQ(o.LinkPath, "/tmp/r");
    EXPECT_EQ(o.Band, 2);
    EXPECT_EQ(o.Password, "1234");
    EXPECT_EQ(o.Baud, 0);
    EXPECT_DOUBLE_EQ(o.Faults.Drop, 0.05);
    EXPECT_EQ(o.Faults.Seed, 42u);
    EXPECT_EQ(o.Faults.LateMs, 350);
    EXPECT_EQ(o.Series, 3);
    EXPECT_EQ(o.IgnoreWrite, 0x01A0);
    EXPECT_TRUE(o.Verbose);
}

TEST(SimOptions, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> cases = {
        {"--drop", "1.5"}, {"--drop", "-0.1"},           {"--drop", "x"},   {"--band", "256"},
        {"--band", "1x"},  {"--password", "12345"},      {"--series", "0"}, {"--baud"},
        {"--unknown"},     {"--area-model", "ZRR59200"}, {"--ignore-write", "0041"},
        {"--ignore-write", "1G00"}, {"--ignore-write", "10000"}, {"--ignore-write", ""},
    };
    for (const auto& args : cases) {
        SimOptions o;
        std::string error;
        EXPECT_FALSE(ParseSimOptions(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace zr::sim
