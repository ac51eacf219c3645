// The band table: description texts, their two-line form and the limits parsed from them.
#include "app/core/radio/Band.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

// Each of the three table entries is checked four ways. Its text parses into slot 0 (UHF) and slot
// 1 (VHF). Select copies the same entry's index, text and parsed limits into the state. Its list
// label is numbered from one, so entry 0 reads "Band 1".
TEST(Band, LimitsOfEveryBand) {
    struct Case {
        int index;
        BandLimits uhf, vhf;
    };
    // Each BandLimits lists Rx low, Rx high, Tx low, Tx high, in the order the description text
    // gives them.
    const Case cases[] = {
        {0, {430, 440, 430, 440}, {144, 148, 144, 148}},
        {1, {400, 490, 400, 490}, {136, 174, 136, 174}},
        {2, {430, 440, 430, 440}, {144, 146, 144, 146}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The slots start zeroed, so any value the parse fails to write shows up as a mismatch.
        BandSlots slots{};
        ParseBandLimits(BandText(c.index), slots);
        EXPECT_EQ(slots[0], c.uhf);
        EXPECT_EQ(slots[1], c.vhf);

        BandState state;
        state.Select(c.index);
        EXPECT_EQ(state.Index, c.index);
        EXPECT_EQ(state.Text, BandText(c.index));
        EXPECT_EQ(state.Limits, slots);
        EXPECT_EQ(BandListText(c.index), "Band " + std::to_string(c.index + 1));
    }
}

TEST(Band, DefaultStateIsBand1) {
    BandState state;
    EXPECT_EQ(state.Index, 0);
    EXPECT_EQ(state.Limits[0], (BandLimits{430, 440, 430, 440}));
    EXPECT_EQ(state.Limits[1], (BandLimits{144, 148, 144, 148}));
}

// The two-line form is the same description with a CRLF between the UHF part and the VHF part.
TEST(Band, TwoLineForm) {
    EXPECT_EQ(
        BandTextTwoLines(1),
        "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)}\r\nVHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}");
}

// -1 and 3 lie just outside the three entries. Every text comes back empty, and Select clears Text
// but keeps the limits already held, here those of entry 1.
TEST(Band, IndexOutsideTheTableKeepsTheLimits) {
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(BandText(index), "");
        EXPECT_EQ(BandTextTwoLines(index), "");
        EXPECT_EQ(BandListText(index), "");

        BandState state;
        state.Select(1);
        const auto limits = state.Limits;
        state.Select(index);
        EXPECT_EQ(state.Text, "");
        EXPECT_EQ(state.Limits, limits);
    }
}

// A text with only a UHF part writes slot 0 and leaves slot 1's {1, 2, 3, 4} untouched.
TEST(Band, DescriptionWithOnlyOnePart) {
    BandSlots slots{};
    slots[1] = {1, 2, 3, 4};
    ParseBandLimits("UHF{Rx(410 - 470 MHz) Tx(420 - 450 MHz)}", slots);
    EXPECT_EQ(slots[0], (BandLimits{410, 470, 420, 450}));
    EXPECT_EQ(slots[1], (BandLimits{1, 2, 3, 4}));
}

}  // namespace
}  // namespace zr
