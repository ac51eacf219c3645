// The whole-set encode: the block encoders run in their fixed order, the first failure stops
// the chain with its own text, and blocks whose records are empty still reach the image.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

// One byte per block that the defaults (plus one contact) always make non-zero.
struct Block {
    const char* name;
    std::size_t marker;
};
const Block kBlocks[] = {
    {"channels", 6464},   // valid bitmap: channels 1 and 2
    {"options", 12806},   // speaker volume 1
    {"5tone", 7236},      // own-ID tone period 70
    {"dtmf", 6864},       // separator 14
    {"contacts", 10464},  // first call ID digit
};

RadioDataSet DefaultSet() {
    Workspace ws;
    NewDataSet(ws, {});
    ws.Working.Data.Book[0].CallID.Assign(std::string("12") + '\0');
    return ws.Working;
}

TEST(EncodeAll, TheFirstFailingEncoderStopsTheOnesAfterIt) {
    struct Case {
        int failing;  // index into kBlocks; 5 = none fails
        const char* text;
        std::function<void(RadioDataSet&)> breakIt;
    };
    const Case cases[] = {
        {0, "SetCommDataByFrequencyError", [](RadioDataSet& s) { s.Channels[3].Number = 0; }},
        {1, "SetCommDataByOptionError",
         [](RadioDataSet& s) { s.Data.Settings.Option.KeyFunction[5] = 300; }},
        {2, "SetCommDataBy5ToneError",
         [](RadioDataSet& s) {
             s.Data.Settings.FiveTone.OwnIdLength = 5;
             s.Data.Settings.FiveTone.OwnId.Assign("12A45");
         }},
        {3, "SetCommDataByDTMFError",
         [](RadioDataSet& s) {
             s.Data.Settings.Dtmf.MemoryCode[0].Code.Assign("1G");
             s.Data.Settings.Dtmf.MemoryCode[0].Length = 2;
         }},
        {5, "", [](RadioDataSet&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        auto set = DefaultSet();
        c.breakIt(set);
        RadioImage image;
        ClearImage(image, nullptr);
        const auto result = EncodeAll(set, image, nullptr);
        EXPECT_EQ(result.Ok, c.failing == 5);
        EXPECT_EQ(result.FailureText, c.text);
        for (int b = 0; b < 5; ++b) {
            if (b == c.failing) continue;  // what it wrote before failing may stay
            EXPECT_EQ(image[kBlocks[b].marker] != 0, b < c.failing) << kBlocks[b].name;
        }
    }
}

TEST(EncodeAll, AnEmptyChannelTableLeavesTheChannelAreaZero) {
    auto set = DefaultSet();
    set.Data.ChannelCount = 0;
    RadioImage image;
    ClearImage(image, nullptr);
    ASSERT_TRUE(EncodeAll(set, image, nullptr).Ok);
    const auto zero = [&](std::size_t from, std::size_t to) {
        return std::all_of(image.bytes.begin() + from, image.bytes.begin() + to,
                           [](std::uint8_t b) { return b == 0; });
    };
    EXPECT_TRUE(zero(0, 6528));       // memory channels, VFOs and both bitmaps
    EXPECT_TRUE(zero(12928, 12960));  // special channel
    for (int b = 1; b < 5; ++b) EXPECT_NE(image[kBlocks[b].marker], 0) << kBlocks[b].name;
}

}  // namespace
}  // namespace zr
