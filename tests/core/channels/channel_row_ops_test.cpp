// Edits of whole grid rows: start rows + edit -> what every row holds afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/channels/ChannelRowOps.h"
#include "app/core/channels/ChannelTableOps.h"

namespace zr {
namespace {

// Row -> the name of the channel on it (each test channel has its own name).
using Rows = std::vector<std::pair<int, std::string>>;

// Channels on the rows; the receive frequency of each is given in MHz, or 430 + row / 100.
RadioDataSet SetWith(const Rows& rows, const std::vector<const char*>& frequencies = {}) {
    RadioDataSet set;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [row, name] = rows[i];
        // Without a given frequency each row picks its own, so no two channels match: row 7 gives
        // 430 + 0.07, which std::to_string writes as "430.070000".
        const std::string mhz =
            i < frequencies.size() ? frequencies[i] : std::to_string(430 + row / 100.0);
        ChannelRecord r = NewChannelRecord(row, mhz);
        r.Name.Assign(name);
        // A refused append fails the test here, so a start layout is never short of a channel.
        EXPECT_TRUE(AppendChannel(set, r));
    }
    return set;
}

// Reads the grid back as the user sees it: rows 1 through SpecialChannelNumber in order, with a
// negative slot meaning the row is empty and left out. Comparing two Rows therefore checks both
// which rows are in use and which channel sits on each.
Rows Layout(const RadioDataSet& set) {
    Rows rows;
    for (int row = 1; row <= SpecialChannelNumber; ++row) {
        const int slot = FindChannelSlot(set, row);
        if (slot >= 0) rows.emplace_back(row, set.Channels[slot].Name.Trimmed());
    }
    return rows;
}

using Edit = std::function<RowEditResult(RadioDataSet&)>;

// One edit checked against a start layout: Apply runs the edit, Result is what it must return, and
// End is the layout after it.
struct Case {
    const char* Name;
    Rows Start;
    Edit Apply;
    RowEditResult Result;
    Rows End;  // for a refusal or no change: the start
};

// Row 4 is left empty so copies and deletes can carry an empty row. WithSpecials has only two
// memory channels, beside both VFO rows and the special row.
const Rows Five = {{1, "A"}, {2, "B"}, {3, "C"}, {5, "E"}, {Vfo1Number, "V"}};
const Rows WithSpecials = {
    {1, "A"}, {2, "B"}, {Vfo1Number, "V"}, {Vfo2Number, "W"}, {SpecialChannelNumber, "T"}};

// Every grid row, VFO and special rows included, for the delete-everything case.
std::vector<int> AllGridRows() {
    std::vector<int> rows;
    for (int row = 1; row <= SpecialChannelNumber; ++row) rows.push_back(row);
    return rows;
}

// Copies from a fresh set built from the start layout, so the clipboard does not depend on the set
// being edited. A row with no channel is copied as an empty row.
ChannelRows Copied(const Rows& start, std::vector<int> rows) {
    return CopyRows(SetWith(start), rows);
}

// For every result but Changed the whole set must equal the start. A refused or empty edit may not
// touch any member, not only the layout.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RadioDataSet set = SetWith(c.Start);
        const RadioDataSet before = set;
        EXPECT_EQ(c.Apply(set), c.Result);
        EXPECT_EQ(Layout(set), c.End);
        if (c.Result != RowEditResult::Changed) {
            EXPECT_EQ(set, before);
        }
    }
}

TEST(ChannelRowOps, CopyCutPasteAndDelete) {
    using R = RowEditResult;
    RunCases({
        {"paste a run with an empty row onto used rows",
         Five,
         [](RadioDataSet& s) {
             // Rows 1, 4 and 5 land on 2, 3 and 4. A goes on 2, the copied empty row clears C from
             // 3, and E goes on 4, while the E on 5 stays.
             return PasteRows(s, 2, Copied(Five, {1, 4, 5}));
         },
         R::Changed,
         {{1, "A"}, {2, "A"}, {4, "E"}, {5, "E"}, {Vfo1Number, "V"}}},
        {"paste a run ending on channel 200",
         Five,
         [](RadioDataSet& s) {
             // Two rows from 199 end exactly on 200, the last memory row, so the paste is allowed.
             return PasteRows(s, 199, Copied(Five, {1, 2}));
         },
         R::Changed,
         {{1, "A"}, {2, "B"}, {3, "C"}, {5, "E"}, {199, "A"}, {200, "B"}, {Vfo1Number, "V"}}},
        {"a run past channel 200 is refused", Five,
         [](RadioDataSet& s) {
             // A third row would reach 201, so the whole paste is refused and no row changes.
             return PasteRows(s, 199, Copied(Five, {1, 2, 3}));
         },
         R::PastLastChannel, Five},
        {"a run onto the VFO rows is refused", Five,
         [](RadioDataSet& s) {
             // Two rows starting on a VFO row are refused. The next case shows that a single row
             // may go onto the special row, adding a channel there.
             return PasteRows(s, Vfo2Number, Copied(Five, {1, 2}));
         },
         R::OntoSpecialRows, Five},
        {"one row goes onto a VFO row",
         Five,
         [](RadioDataSet& s) { return PasteRows(s, SpecialChannelNumber, Copied(Five, {3})); },
         R::Changed,
         {{1, "A"}, {2, "B"}, {3, "C"}, {5, "E"}, {Vfo1Number, "V"}, {203, "C"}}},
        {"a VFO copied onto a memory row",
         Five,
         [](RadioDataSet& s) { return PasteRows(s, 7, Copied(Five, {Vfo1Number})); },
         R::Changed,
         {{1, "A"}, {2, "B"}, {3, "C"}, {5, "E"}, {7, "V"}, {Vfo1Number, "V"}}},
        {"nothing copied", Five, [](RadioDataSet& s) { return PasteRows(s, 1, {}); }, R::Unchanged,
         Five},
        {"delete a selection",
         Five,
         [](RadioDataSet& s) {
             // Row 4 holds no channel, so only A and C go.
             return EmptyRows(s, {1, 3, 4});
         },
         R::Changed,
         {{2, "B"}, {5, "E"}, {Vfo1Number, "V"}}},
        {"delete a selection holding a VFO row", Five,
         [](RadioDataSet& s) {
             // One VFO row in the selection refuses the whole delete, so rows 1 and 3 keep their
             // channels too.
             return EmptyRows(s, {1, 3, Vfo1Number});
         },
         R::EmptiesSpecialRow, Five},
        {"delete every row", WithSpecials,
         [](RadioDataSet& s) { return EmptyRows(s, AllGridRows()); }, R::EmptiesSpecialRow,
         WithSpecials},
        {"delete every memory channel", WithSpecials,
         [](RadioDataSet& s) {
             // Row 3 is already empty, so this would leave no memory channel; at least one must
             // stay.
             return EmptyRows(s, {1, 2, 3});
         },
         R::LastNormalChannel, WithSpecials},
        {"an empty row pasted onto the special channel", WithSpecials,
         [](RadioDataSet& s) { return PasteRows(s, SpecialChannelNumber, Copied(Five, {4})); },
         R::EmptiesSpecialRow, WithSpecials},
        {"empty rows pasted over the last memory channels", WithSpecials,
         [](RadioDataSet& s) {
             // Two copied empty rows pasted over A and B would also leave no memory channel, so
             // paste keeps the same rule.
             return PasteRows(s, 1, Copied(Five, {4, 6}));
         },
         R::LastNormalChannel, WithSpecials},
        {"delete empty rows", Five,
         [](RadioDataSet& s) {
             // Neither row holds a channel, so nothing changes and the set stays equal.
             return EmptyRows(s, {4, 150});
         },
         R::Unchanged, Five},
    });
}

TEST(ChannelRowOps, InsertRemoveAndMove) {
    using R = RowEditResult;
    const Rows full = {{1, "A"}, {199, "Y"}, {200, "Z"}};
    // Insert shifts every memory channel at or after the row down by the count, and the VFO rows
    // stay in place. With channel 200 in use there is no room, even for an insert at 200 itself.
    // Three rows from 199 would run past 200.
    RunCases({
        {"insert one row",
         Five,
         [](RadioDataSet& s) { return InsertRows(s, 2, 1); },
         R::Changed,
         {{1, "A"}, {3, "B"}, {4, "C"}, {6, "E"}, {Vfo1Number, "V"}}},
        {"insert three rows",
         Five,
         [](RadioDataSet& s) { return InsertRows(s, 3, 3); },
         R::Changed,
         {{1, "A"}, {2, "B"}, {6, "C"}, {8, "E"}, {Vfo1Number, "V"}}},
        {"insert with channel 200 in use", full,
         [](RadioDataSet& s) { return InsertRows(s, 1, 1); }, R::NoRoom, full},
        {"insert below the last used rows", full,
         [](RadioDataSet& s) { return InsertRows(s, 200, 1); }, R::NoRoom, full},
        {"insert past channel 200", Five, [](RadioDataSet& s) { return InsertRows(s, 199, 3); },
         R::PastLastChannel, Five},
        {"insert at a selection",
         Five,
         [](RadioDataSet& s) {
             // The selection's order does not matter. Two selected rows insert two rows at the
             // lowest row, 2, so B, C and E move to 4, 5 and 7.
             return InsertRowsAtSelection(s, {3, 2});
         },
         R::Changed,
         {{1, "A"}, {4, "B"}, {5, "C"}, {7, "E"}, {Vfo1Number, "V"}}},
        {"insert at a selection holding a VFO row", Five,
         [](RadioDataSet& s) {
             // Any VFO row in the selection refuses the insert, and so does inserting on a VFO row
             // directly.
             return InsertRowsAtSelection(s, {200, Vfo1Number});
         },
         R::SpecialRowsStay, Five},
        {"insert on a VFO row", Five, [](RadioDataSet& s) { return InsertRows(s, Vfo1Number, 1); },
         R::SpecialRowsStay, Five},
        {"remove rows closes the gaps",
         Five,
         [](RadioDataSet& s) {
             // Removed rows close up: C moves from 3 to 2, and E moves from 5 to 3 because two
             // removed rows lie above it. Row 4 was empty but still counts as a removed row.
             return RemoveRows(s, {2, 4});
         },
         R::Changed,
         {{1, "A"}, {2, "C"}, {3, "E"}, {Vfo1Number, "V"}}},
        {"remove the last channel rows",
         full,
         [](RadioDataSet& s) {
             // Removing the last two rows leaves only A; no rows are taken from elsewhere to fill
             // them.
             return RemoveRows(s, {199, 200});
         },
         R::Changed,
         {{1, "A"}}},
        {"remove every memory channel", WithSpecials,
         [](RadioDataSet& s) {
             // Removal, like delete, must leave at least one memory channel.
             return RemoveRows(s, {1, 2});
         },
         R::LastNormalChannel, WithSpecials},
        {"remove a VFO row", Five,
         [](RadioDataSet& s) {
             // A VFO row in the selection refuses the removal of row 1 as well.
             return RemoveRows(s, {1, Vfo1Number});
         },
         R::SpecialRowsStay, Five},
        {"move a block up",
         Five,
         [](RadioDataSet& s) {
             // The block B, C moves up one, and A, the row it passes, goes below it to row 3.
             return MoveRows(s, {2, 3}, -1);
         },
         R::Changed,
         {{1, "B"}, {2, "C"}, {3, "A"}, {5, "E"}, {Vfo1Number, "V"}}},
        {"move a split selection down",
         Five,
         [](RadioDataSet& s) {
             // Each selected row swaps with the row below it: A and B trade rows 1 and 2, and C
             // moves onto the empty row 4.
             return MoveRows(s, {1, 3}, +1);
         },
         R::Changed,
         {{1, "B"}, {2, "A"}, {4, "C"}, {5, "E"}, {Vfo1Number, "V"}}},
        {"move up from row 1", Five,
         [](RadioDataSet& s) {
             // A selection touching row 1 cannot move up, and one on 200 cannot move down. Both
             // report Unchanged rather than a refusal.
             return MoveRows(s, {1, 2}, -1);
         },
         R::Unchanged, Five},
        {"move down from row 200", full, [](RadioDataSet& s) { return MoveRows(s, {200}, +1); },
         R::Unchanged, full},
        {"move a VFO", Five, [](RadioDataSet& s) { return MoveRows(s, {Vfo1Number}, -1); },
         R::SpecialRowsStay, Five},
        {"drag a block down",
         Five,
         [](RadioDataSet& s) {
             // The dragged rows leave and the rest close up, C to 1 and E to 3. A and B then go in
             // at rows 5 and 6.
             return MoveRowsTo(s, {1, 2}, 5);
         },
         R::Changed,
         {{1, "C"}, {3, "E"}, {5, "A"}, {6, "B"}, {Vfo1Number, "V"}}},
        {"drag a split selection up",
         Five,
         [](RadioDataSet& s) {
             // C and E take rows 1 and 2, A and B shift down to 3 and 4, and the empty row 4 ends
             // on 5.
             return MoveRowsTo(s, {3, 5}, 1);
         },
         R::Changed,
         {{1, "C"}, {2, "E"}, {3, "A"}, {4, "B"}, {Vfo1Number, "V"}}},
        {"drag to the last row keeps the block whole",
         full,
         [](RadioDataSet& s) {
             // A two-row block at 200 would pass the last row, so it starts at 199. After rows 1
             // and 2 go, Y and Z rise to 197 and 198, A lands on 199 and the copied empty row 2
             // lands on 200.
             return MoveRowsTo(s, {1, 2}, 200);
         },
         R::Changed,
         {{197, "Y"}, {198, "Z"}, {199, "A"}}},
        {"drag onto a VFO row", Five,
         [](RadioDataSet& s) { return MoveRowsTo(s, {1}, Vfo2Number); }, R::SpecialRowsStay, Five},
    });
}

TEST(ChannelRowOps, SortByFrequencyOrName) {
    const Rows start = {{2, "KILO"}, {4, ""}, {5, "ALFA"}, {9, "ECHO"}, {Vfo1Number, "V"}};
    // Receive frequencies in the order of start: KILO 145.5, the unnamed channel 430.1, ALFA
    // 439.9, ECHO 144.8 and the VFO 146.
    const std::vector<const char*> mhz = {"145.5", "430.1", "439.9", "144.8", "146"};
    const auto sorted = [&](std::vector<int> rows, ChannelSortKey key) {
        RadioDataSet set = SetWith(start, mhz);
        EXPECT_EQ(SortRows(set, rows, key), RowEditResult::Changed);
        return Layout(set);
    };
    std::vector<int> all;
    // Every memory row, 1 through MemoryChannelCount; the VFO row is never among them and keeps
    // its channel.
    for (int row = 1; row <= MemoryChannelCount; ++row) all.push_back(row);
    // By frequency the order is ECHO 144.8, KILO 145.5, the unnamed 430.1 and ALFA 439.9, packed
    // into rows 1 to 4 from the lowest selected row.
    EXPECT_EQ(sorted(all, ChannelSortKey::Frequency),
              (Rows{{1, "ECHO"}, {2, "KILO"}, {3, ""}, {4, "ALFA"}, {Vfo1Number, "V"}}));
    // By name, the unnamed channel sorts after every named one.
    EXPECT_EQ(sorted(all, ChannelSortKey::Name),
              (Rows{{1, "ALFA"}, {2, "ECHO"}, {3, "KILO"}, {4, ""}, {Vfo1Number, "V"}}));
    // A selection sorts among its own rows; the others stay.
    EXPECT_EQ(sorted({2, 3, 4, 5}, ChannelSortKey::Name),
              (Rows{{2, "ALFA"}, {3, "KILO"}, {4, ""}, {9, "ECHO"}, {Vfo1Number, "V"}}));

    // Sorting a table that is already in order reports Unchanged, so SortRows does not claim a
    // change on every call.
    RadioDataSet once = SetWith(start, mhz);
    SortRows(once, all, ChannelSortKey::Frequency);
    RadioDataSet twice = once;
    EXPECT_EQ(SortRows(twice, all, ChannelSortKey::Frequency), RowEditResult::Unchanged);
}

TEST(ChannelRowOps, MemoryChannelSelectionsFollowTheirChannels) {
    RadioDataSet set = SetWith(Five);
    auto& option = set.Data.Settings.Option;
    option.MemoryChannelA = 2;  // channel 3, "C"
    option.MemoryChannelB = 0;  // channel 1, "A"
    // C moves to row 2 and B to row 3. A's reference follows C from 2 to 1, while B's reference,
    // on the unmoved A, stays 0.
    ASSERT_EQ(MoveRows(set, {3}, -1), RowEditResult::Changed);
    EXPECT_EQ(option.MemoryChannelA, 1);
    EXPECT_EQ(option.MemoryChannelB, 0);
    // Two rows inserted at 1 shift every channel down by two: C goes from row 2 to row 4 (stored
    // 3) and A from row 1 to row 3 (stored 2).
    ASSERT_EQ(InsertRows(set, 1, 2), RowEditResult::Changed);
    EXPECT_EQ(option.MemoryChannelA, 3);
    EXPECT_EQ(option.MemoryChannelB, 2);
    // Sorting reorders the channels, and the references must still name the same channels
    // afterwards.
    ASSERT_EQ(SortRows(set, {1, 2, 3, 4, 5, 6, 7}, ChannelSortKey::Name), RowEditResult::Changed);
    // Turns a stored 0-based reference back into a row and reads that channel's name.
    const auto nameOf = [&](int zeroBased) {
        return set.Channels[FindChannelSlot(set, zeroBased + 1)].Name.Trimmed();
    };
    EXPECT_EQ(nameOf(option.MemoryChannelA), "C");
    EXPECT_EQ(nameOf(option.MemoryChannelB), "A");
}

// As after the channel dialog's delete: a selection left on a gone channel falls back to the
// last memory channel in table order, whichever edit took the channel away.
TEST(ChannelRowOps, MemoryChannelSelectionsLeaveChannelsThatAreGone) {
    struct Case {
        const char* Name;
        Edit Apply;
        int ExpectA, ExpectB;  // 0-based, as stored
    };
    // A starts on B (row 2) and B on A (row 1). Delete and an empty paste leave E on row 5 as the
    // last channel, stored 4. Removing row 2 moves E to row 4, stored 3. Removing rows 1 and 2
    // takes both referenced channels, so both store 2 for E, now on row 3.
    const std::vector<Case> cases = {
        {"delete", [](RadioDataSet& s) { return EmptyRows(s, {2}); }, 4, 0},
        {"cut through an empty paste",
         [](RadioDataSet& s) { return PasteRows(s, 2, Copied(Five, {4})); }, 4, 0},
        {"delete rows", [](RadioDataSet& s) { return RemoveRows(s, {2}); }, 3, 0},
        {"delete rows under both",
         [](RadioDataSet& s) {
             return RemoveRows(s, {1, 2});
         },
         2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RadioDataSet set = SetWith(Five);
        auto& option = set.Data.Settings.Option;
        option.MemoryChannelA = 1;  // channel 2, "B"
        option.MemoryChannelB = 0;  // channel 1, "A"
        ASSERT_EQ(c.Apply(set), RowEditResult::Changed);
        EXPECT_EQ(option.MemoryChannelA, c.ExpectA);
        EXPECT_EQ(option.MemoryChannelB, c.ExpectB);
    }
}

TEST(ChannelRowOps, AFullTablePastesNothing) {
    RadioDataSet set;
    // Slots taken by records no row shows (as a damaged file may give).
    for (int i = 0; i < ChannelSlotCount; ++i) {
        // The first two slots hold channels 1 and 2, and every other slot holds a number from 302
        // up, beyond any grid row.
        ChannelRecord r = NewChannelRecord(i < 2 ? i + 1 : 300 + i, "435");
        ASSERT_TRUE(AppendChannel(set, r));
    }
    const RadioDataSet before = set;
    const ChannelRows copied = CopyRows(set, {1, 2});
    // Row 10 is empty, so the paste needs new slots and none are left. The result is TableFull and
    // the set stays as it was.
    EXPECT_EQ(PasteRows(set, 10, copied), RowEditResult::TableFull);
    EXPECT_EQ(set, before);
}

}  // namespace
}  // namespace zr
