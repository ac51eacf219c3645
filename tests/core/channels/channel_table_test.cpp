// Channel table operations and the repairs of references to channels and code entries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/base/ValidCodeIndex.h"

namespace zr {
namespace {

// Appends in the given order, duplicates included, so slot order is the order listed.
RadioDataSet SetWith(std::initializer_list<int> numbers) {
    RadioDataSet set;
    for (int n : numbers) AppendChannel(set, NewChannelRecord(n, "435.5"));
    return set;
}

// Channel numbers of the slots in use, from slot 0 up to ChannelCount, in slot order.
std::vector<int> Numbers(const RadioDataSet& set) {
    std::vector<int> numbers;
    for (int i = 0; i < set.Data.ChannelCount; ++i) numbers.push_back(set.Channels[i].Number);
    return numbers;
}

TEST(ChannelTable, FindDeleteAppend) {
    auto set = SetWith({5, 201, 3, 5});
    set.Channels[4].Number = 4;  // a slot beyond ChannelCount is not in use

    EXPECT_TRUE(FindChannel(set, 3));
    EXPECT_FALSE(FindChannel(set, 4));

    // The name on slot 0 marks the first 5, so the check below shows which of the two duplicates
    // DeleteChannel removed.
    set.Channels[0].Name.Assign("FIRST");
    DeleteChannel(set, 5);
    EXPECT_EQ(Numbers(set), (std::vector<int>{201, 3, 5}));
    EXPECT_EQ(set.Channels[2].Name.Trimmed(), "");  // the first 5 went, the second moved up

    // A number held by no slot leaves the table as it was.
    DeleteChannel(set, 99);
    EXPECT_EQ(Numbers(set), (std::vector<int>{201, 3, 5}));

    // Append fills the next slot after the last one in use, not a place chosen by number.
    EXPECT_TRUE(AppendChannel(set, NewChannelRecord(200, "145")));
    EXPECT_EQ(Numbers(set), (std::vector<int>{201, 3, 5, 200}));
}

TEST(ChannelTable, FullOrDamagedCountsStayInsideTheTable) {
    RadioDataSet full;
    for (int n = 1; n <= ChannelSlotCount; ++n)
        ASSERT_TRUE(AppendChannel(full, DefaultChannelRecord(n)));
    const auto before = full;
    // With every slot taken the append is refused, and the set stays equal to before.
    EXPECT_FALSE(AppendChannel(full, DefaultChannelRecord(1)));
    EXPECT_EQ(full, before);

    // A ChannelCount above the table size or below zero must not send lookups or deletes outside
    // the slots. UsedChannelSlots stays between 0 and ChannelSlotCount.
    for (std::int16_t count : {std::int16_t{300}, std::int16_t{-2}}) {
        RadioDataSet damaged;
        damaged.Data.ChannelCount = count;
        EXPECT_FALSE(FindChannel(damaged, 1234));
        DeleteChannel(damaged, 0);
        EXPECT_LE(UsedChannelSlots(damaged), ChannelSlotCount);
        EXPECT_GE(UsedChannelSlots(damaged), 0);
    }
}

// DefaultChannelRecord gives an unused record with these member values. NewChannelRecord differs
// from it only in number, receive frequency and Valid, as the final equality shows.
TEST(ChannelTable, DefaultAndNewRecords) {
    const auto d = DefaultChannelRecord(12);
    EXPECT_EQ(d.Number, 12);
    EXPECT_EQ(d.Valid, 0);
    EXPECT_EQ(d.ScanAdd, 1);
    EXPECT_EQ(d.RxFreq.Raw(), "FFFFFFFFF");
    EXPECT_EQ(d.TxFreq.Raw(), "000000000");
    EXPECT_EQ(d.Step, 1);
    EXPECT_EQ(d.RxDcs, 17);
    EXPECT_EQ(d.TxDcs, 17);
    EXPECT_EQ(d.CustomCtcss, 2511);
    EXPECT_EQ(d.Name.Trimmed(), "");
    EXPECT_EQ(d.TxPower, 0);

    auto n = NewChannelRecord(203, "435.5000");
    // 435.5000 MHz becomes nine digits, three whole and five decimal: 043550000.
    EXPECT_EQ(n.RxFreq.Raw(), "043550000");
    EXPECT_EQ(n.Valid, 1);
    EXPECT_EQ(n.TxMode, 0);
    EXPECT_EQ(n.TxFreq.Raw(), "000000000");
    n.RxFreq = d.RxFreq;
    n.Valid = 0;
    n.Number = 12;
    EXPECT_EQ(n, d);  // everything else is the default
}

TEST(ChannelTable, ListMemoryChannels) {
    struct Case {
        std::initializer_list<int> numbers;
        std::vector<int> list;
    };
    // Memory channels are 1 through 200, listed ascending whatever the slot order. Numbers from
    // 201 up are left out, and a set with no memory channel gives {1}.
    const Case cases[] = {
        {{}, {1}},
        {{201, 202, 203}, {1}},
        {{7, 201, 3, 200, 12}, {3, 7, 12, 200}},
    };
    for (const auto& c : cases) EXPECT_EQ(ListMemoryChannels(SetWith(c.numbers)), c.list);
}

TEST(ChannelTable, RepairMemoryChannelRefs) {
    struct Case {
        std::initializer_list<int> numbers;
        std::int16_t a, b;
        std::int16_t repairedA, repairedB;
    };
    // References are 0-based, and the memory channels in slot order are 5, 9, 3. References 4 and
    // 8 (channels 5 and 9) stay. References to channel 2, to 201 or below zero fall back to the
    // last memory channel in slot order, 3, stored as 2. With no memory channel both become 0.
    const Case cases[] = {
        {{5, 201, 9, 3, 202}, 4, 8, 4, 8},    // both name used channels
        {{5, 201, 9, 3, 202}, 1, 200, 2, 2},  // channel 2 and 201 are no memory channels
        {{5, 201, 9, 3, 202}, -1, 3, 2, 2},
        {{201, 202, 203}, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto set = SetWith(c.numbers);
        set.Data.Settings.Option.MemoryChannelA = c.a;
        set.Data.Settings.Option.MemoryChannelB = c.b;
        RepairMemoryChannelRefs(set);
        EXPECT_EQ(set.Data.Settings.Option.MemoryChannelA, c.repairedA);
        EXPECT_EQ(set.Data.Settings.Option.MemoryChannelB, c.repairedB);
    }
}

TEST(ValidCodeIndex, SelectionLowestInUseOrZero) {
    const std::vector<bool> vacant = {true, true, true, false, true, false};
    auto isVacant = [&](int i) { return vacant[static_cast<std::size_t>(i)]; };
    // Entries 3 and 5 are in use, so a selection on either stays. Any other selection, vacant or
    // outside 0 to 5, becomes 3, the lowest entry in use. With every entry vacant the result is 0.
    const std::pair<int, int> cases[] = {{5, 5}, {3, 3}, {4, 3}, {0, 3}, {-1, 3}, {6, 3}, {99, 3}};
    for (auto [selection, result] : cases) {
        EXPECT_EQ(ValidCodeIndex(selection, isVacant, 6), result) << selection;
    }
    EXPECT_EQ(ValidCodeIndex(
                  4, [](int) { return true; }, 6),
              0);
}

// 2Tone entries 4 and 9 and 5Tone codes 3 and 60 in use; all others vacant.
RadioDataSet SignallingFixture() {
    RadioDataSet set;
    for (auto& e : set.Data.Settings.TwoTone.Entries) e.Vacant = 1;
    for (auto& e : set.Data.Settings.FiveTone.CodeList) e.Vacant = 1;
    set.Data.Settings.TwoTone.Entries[4].Vacant = 0;
    set.Data.Settings.TwoTone.Entries[9].Vacant = 0;
    set.Data.Settings.FiveTone.CodeList[3].Vacant = 0;
    set.Data.Settings.FiveTone.CodeList[60].Vacant = 0;

    // Each added channel gets the next number, so slots 0 to 6 hold channels 1 to 7.
    auto add = [&](std::int16_t optSignal, std::int16_t twoTone, std::int16_t fiveTone) {
        auto r = NewChannelRecord(set.Data.ChannelCount + 1, "435");
        r.OptSignal = optSignal;
        r.TwoToneCode = twoTone;
        r.FiveToneCode = fiveTone;
        AppendChannel(set, r);
    };
    add(2, 9, 50);
    add(2, 7, 50);
    add(3, 7, 60);
    add(3, 7, 50);
    add(3, 7, 120);
    add(0, 7, 50);
    add(1, 31, 99);
    // The slot past ChannelCount holds a copy with 2Tone code 7, so a repair that touched it would
    // show.
    set.Channels[ChannelSlotCount - 1] = set.Channels[1];  // unused slot: left alone
    return set;
}

TEST(RepairSignalRefs, ChannelsGetCodesInUse) {
    for (auto dialog : {SignalDialog::TwoTone, SignalDialog::FiveTone}) {
        auto set = SignallingFixture();
        RepairSignalRefs(set, dialog);
        // OptSignal 2 channels keep 2Tone 9, which is in use, and 7 becomes 4, the lowest in use.
        // OptSignal 3 channels keep 5Tone 60, while 50 and 120 become 3. OptSignal 0 and 1
        // channels keep their codes. The results are the same for both dialogs.
        const std::pair<int, int> expected[] = {{9, 50}, {4, 50}, {7, 60}, {7, 3},
                                                {7, 3},  {7, 50}, {31, 99}};
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(set.Channels[i].TwoToneCode, expected[i].first);
            EXPECT_EQ(set.Channels[i].FiveToneCode, expected[i].second);
        }
        EXPECT_EQ(set.Channels[ChannelSlotCount - 1].TwoToneCode, 7);
    }
}

TEST(RepairSignalRefs, AlertCodeOnlyAfterTheFiveToneDialogAndOnlyForType2) {
    struct Case {
        SignalDialog dialog;
        std::uint8_t type, code, repaired;
        bool noneInUse;
    };
    // The alert ID code is repaired only after the 5Tone dialog with type 2. There 7 and 200
    // become 3, 60 stays, and with every code vacant the code becomes 0. Type 1, or the 2Tone
    // dialog, leaves 7 as it is.
    const Case cases[] = {
        {SignalDialog::FiveTone, 2, 7, 3, false}, {SignalDialog::FiveTone, 2, 60, 60, false},
        {SignalDialog::FiveTone, 1, 7, 7, false}, {SignalDialog::TwoTone, 2, 7, 7, false},
        {SignalDialog::FiveTone, 2, 7, 0, true},  {SignalDialog::FiveTone, 2, 200, 3, false},
    };
    for (const auto& c : cases) {
        auto set = SignallingFixture();
        if (c.noneInUse) {
            for (auto& e : set.Data.Settings.FiveTone.CodeList) e.Vacant = 1;
        }
        auto& alert = set.Data.Settings.Alert.Bytes;
        alert[AlertRecord::IdCodeType] = c.type;
        alert[AlertRecord::IdCode] = c.code;
        RepairSignalRefs(set, c.dialog);
        EXPECT_EQ(alert[AlertRecord::IdCode], c.repaired);
    }
}

}  // namespace
}  // namespace zr
