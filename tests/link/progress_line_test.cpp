// zr5920's progress line: what it says at each point of a transfer, and that rewriting it in
// place never leaves the tail of a longer text behind.
#include <gtest/gtest.h>

#include <sstream>

#include "app/link/ProgressLine.h"

namespace zr {
namespace {

TEST(ProgressLine, TextTellsPhaseShareBlocksAndTimes) {
    struct Case {
        ProgressSnapshot snapshot;
        const char* text;
    };
    const Case cases[] = {
        // A read's first phase: the total is not known yet.
        {{"Reading", 0, 0, 0, 0.4}, "Reading     0%  0:00 spent"},
        // Nothing done yet: no guess at the time left.
        {{"Writing", 0, 0, 397, 1.0}, "Writing     0%  0/397 blocks  0:01 spent"},
        {{"Writing", 45, 180, 397, 12.0},
         "Writing    45%  180/397 blocks  0:12 spent, about 0:14 left"},
        // A verified write still has every block to read back after the last one written.
        {{"Writing", 45, 180, 397, 12.0, 397},
         "Writing    45%  180/397 blocks  0:12 spent, about 0:41 left"},
        {{"Verifying", 99, 397, 397, 30.0},
         "Verifying  99%  397/397 blocks  0:30 spent, about 0:00 left"},
        {{"Reading", 50, 1, 2, 3725.0},
         "Reading    50%  1/2 blocks  1:02:05 spent, about 1:02:05 left"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgressLineText(c.snapshot), c.text);
}

TEST(ProgressLine, RewritesOneLineAndClearsItForMessages) {
    std::ostringstream out;
    double now = 100;
    ProgressLine line(&out, [&] { return now; });
    line.Show("Writing", 10, 40, 397);
    now = 110;
    line.Show("Verifying", 0, 0, 397);  // a new phase counts its own time
    const std::string first = "\rWriting    10%  40/397 blocks  0:00 spent, about 0:00 left";
    const std::string second = "\rVerifying   0%  0/397 blocks  0:00 spent";
    // The shorter second text covers the whole of the first.
    const std::string padding(first.size() - second.size(), ' ');
    EXPECT_EQ(out.str(), first + second + padding);
    EXPECT_EQ(out.str().find('\n'), std::string::npos);

    out.str("");
    line.Clear();
    EXPECT_EQ(out.str(), "\r" + std::string(second.size() - 1, ' ') + "\r");
    out.str("");
    line.Clear();  // nothing on the line: nothing written
    EXPECT_EQ(out.str(), "");
}

TEST(ProgressLine, WithoutAStreamNothingHappens) {
    int clockReads = 0;
    ProgressLine line(nullptr, [&] { return double(++clockReads); });
    line.Show("Reading", 5, 1, 10);
    line.Clear();
    EXPECT_EQ(clockReads, 0);
}

}  // namespace
}  // namespace zr
