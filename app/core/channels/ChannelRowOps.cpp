// Edits of whole grid rows.
#include "app/core/channels/ChannelRowOps.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>

#include "app/core/channels/ChannelTableOps.h"

namespace zr {
namespace {

// order[i] is the row whose channel goes to row i + 1.
using RowOrder = std::array<int, MemoryChannelCount>;

// order[i] = i + 1 leaves every memory channel on its row: order[0] = 1, order[199] = 200.
RowOrder IdentityOrder() {
    RowOrder order{};
    std::iota(order.begin(), order.end(), 1);
    return order;
}

bool AllMemoryRows(const std::vector<int>& rows) {
    return std::all_of(rows.begin(), rows.end(), IsMemoryRow);
}

// A slot that holds the number but has Valid other than 1 does not make the row in use.
bool RowInUse(const RadioDataSet& set, int row) {
    const int slot = FindChannelSlot(set, row);
    return slot >= 0 && set.Channels[slot].Valid == 1;
}

// Renumbers the memory channels by `order`. The memory channel selections of the function
// settings name channels by number, so they follow the channel they named.
void ApplyOrder(RadioDataSet& set, const RowOrder& order) {
    // Inverts order: if order[4] = 9, channel 9 goes to row 5, so newRow[9] = 5. Index 0 is not
    // used. order must name each of 1..200 once.
    std::array<int, MemoryChannelCount + 1> newRow{};
    for (int i = 0; i < MemoryChannelCount; ++i) newRow[order[i]] = i + 1;
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        std::int16_t& number = set.Channels[i].Number;
        // Only numbers 1..200 are renumbered; records numbered 201..203 keep their numbers.
        if (IsMemoryRow(number)) number = static_cast<std::int16_t>(newRow[number]);
    }
    auto& option = set.Data.Settings.Option;
    for (std::int16_t* selection : {&option.MemoryChannelA, &option.MemoryChannelB}) {
        // A selection holds the channel number less one (0 for channel 1), hence the +1 before the
        // lookup and the -1 after it.
        const int number = *selection + 1;
        if (IsMemoryRow(number)) *selection = static_cast<std::int16_t>(newRow[number] - 1);
    }
}

// What the channel edit dialog would refuse about `after`: a VFO or the special channel left
// without its channel, or no memory channel left where there was one; Changed when neither.
RowEditResult CheckKeptChannels(const RadioDataSet& before, const RadioDataSet& after) {
    // For each of rows 201..203, a row in use before must still be in use after; a row that was
    // empty may stay empty.
    for (int row = Vfo1Number; row <= SpecialChannelNumber; ++row) {
        if (RowInUse(before, row) && !RowInUse(after, row)) return RowEditResult::EmptiesSpecialRow;
    }
    if (CountMemoryChannels(before) > 0 && CountMemoryChannels(after) == 0) {
        return RowEditResult::LastNormalChannel;
    }
    return RowEditResult::Changed;
}

// Every edit ends here: `result` replaces the data set unless the dialog's rules refuse it,
// with the memory channel selections moved off channels that are gone.
RowEditResult Conclude(RadioDataSet& set, RadioDataSet result) {
    // A refusal returns before set is assigned, so the caller's data set stays as it was.
    if (const RowEditResult refusal = CheckKeptChannels(set, result); IsRefusal(refusal)) {
        return refusal;
    }
    // The repair runs before the comparison, so an edit whose only effect is a repaired selection
    // is reported as Changed.
    RepairMemoryChannelRefs(result);
    // Equal here means the edit moved nothing, for example moving two rows that are both empty.
    if (result == set) return RowEditResult::Unchanged;
    set = std::move(result);
    return RowEditResult::Changed;
}

// Renumbers a copy by `order` and concludes the edit with it.
RowEditResult ConcludeOrder(RadioDataSet& set, const RowOrder& order) {
    RadioDataSet result = set;
    ApplyOrder(result, order);
    return Conclude(set, std::move(result));
}

// The rows 1..200 that are not among `rows` (ascending).
std::vector<int> OtherMemoryRows(const std::vector<int>& rows) {
    // binary_search needs `rows` ascending; every caller passes the output of SortedGridRows.
    std::vector<int> others;
    for (int row = 1; row <= MemoryChannelCount; ++row) {
        if (!std::binary_search(rows.begin(), rows.end(), row)) others.push_back(row);
    }
    return others;
}

// The single-row paste rule. False when a new channel finds no free slot.
bool PasteOne(RadioDataSet& set, int row, const ChannelRecord& copied) {
    // A copied empty row (Valid other than 1) deletes the target's channel if there is one and
    // cannot fail.
    const int slot = FindChannelSlot(set, row);
    if (copied.Valid != 1) {
        if (slot >= 0) DeleteChannel(set, row);
        return true;
    }
    // The copy takes the target row's number, so channel 5 pasted onto row 9 becomes a record
    // numbered 9; an existing slot is overwritten in place, otherwise the record is appended,
    // which fails only when all 203 slots are used.
    ChannelRecord record = copied;
    record.Number = static_cast<std::int16_t>(row);
    if (slot >= 0) {
        set.Channels[slot] = record;
        return true;
    }
    return AppendChannel(set, record);
}

// A receive frequency as a number of 10 Hz steps; channels without one sort last.
long long FrequencyKey(const ChannelRecord& r) {
    // An all-digit text such as "014652000" becomes 14652000; "FFFFFFFFF", an empty text or any
    // other character gives the largest long long, so such channels sort after every frequency.
    const std::string digits = r.RxFreq.Trimmed();
    const bool number = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    return number ? std::stoll(digits) : std::numeric_limits<long long>::max();
}

}  // namespace

// Changed and Unchanged are the only results that are not refusals.
bool IsRefusal(RowEditResult result) {
    return result != RowEditResult::Changed && result != RowEditResult::Unchanged;
}

bool IsMemoryRow(int row) { return row >= 1 && row <= MemoryChannelCount; }
bool IsGridRow(int row) { return row >= 1 && row <= SpecialChannelNumber; }

// Only slots below UsedChannelSlots are searched; if two slots hold the same number, the lower
// slot is returned.
int FindChannelSlot(const RadioDataSet& set, int number) {
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        if (set.Channels[i].Number == number) return i;
    }
    return -1;
}

// Rows outside 1..203 are dropped, then the rest are sorted and duplicates removed: {5, 3, 5, 300}
// gives {3, 5}.
std::vector<int> SortedGridRows(std::vector<int> rows) {
    std::erase_if(rows, [](int row) { return !IsGridRow(row); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

ChannelRows CopyRows(const RadioDataSet& set, const std::vector<int>& rows) {
    ChannelRows copied;
    for (int row : SortedGridRows(rows)) {
        const int slot = FindChannelSlot(set, row);
        // A row without a channel in use is copied as a default record with Valid 0, so pasting it
        // empties the target row.
        if (slot >= 0 && set.Channels[slot].Valid == 1) {
            copied.push_back(set.Channels[slot]);
        } else {
            ChannelRecord empty = DefaultChannelRecord(row);
            empty.Valid = 0;
            copied.push_back(empty);
        }
    }
    return copied;
}

RowEditResult EmptyRows(RadioDataSet& set, const std::vector<int>& rows) {
    RadioDataSet result = set;
    for (int row : SortedGridRows(rows)) {
        // The rows are deleted on a copy, so a refusal (emptying VFO1, say) leaves set whole.
        if (RowInUse(result, row)) DeleteChannel(result, row);
    }
    return Conclude(set, std::move(result));
}

RowEditResult PasteRows(RadioDataSet& set, int first, const ChannelRows& rows) {
    // An empty copy, or a target outside 1..203, does nothing.
    if (rows.empty() || !IsGridRow(first)) return RowEditResult::Unchanged;
    const int count = static_cast<int>(rows.size());
    // A single row may land on a VFO or the special channel. Several rows must start on a memory
    // row and end by 200: 3 rows from row 199 would reach 201, giving PastLastChannel.
    if (count > 1) {
        if (!IsMemoryRow(first)) return RowEditResult::OntoSpecialRows;
        if (first + count - 1 > MemoryChannelCount) return RowEditResult::PastLastChannel;
    }
    RadioDataSet result = set;
    for (int k = 0; k < count; ++k) {
        // Returning here leaves set untouched, since only `result` has been changed.
        if (!PasteOne(result, first + k, rows[static_cast<std::size_t>(k)])) {
            return RowEditResult::TableFull;
        }
    }
    return Conclude(set, std::move(result));
}

RowEditResult InsertRows(RadioDataSet& set, int first, int count) {
    if (!IsMemoryRow(first)) return RowEditResult::SpecialRowsStay;
    if (count < 1) return RowEditResult::Unchanged;
    if (first + count - 1 > MemoryChannelCount) return RowEditResult::PastLastChannel;
    // With count 3, pushedOut is 198: rows 198..200 would move beyond 200, so all three must be
    // empty.
    const int pushedOut = MemoryChannelCount - count + 1;  // first row pushed past 200
    for (int row = pushedOut; row <= MemoryChannelCount; ++row) {
        if (FindChannelSlot(set, row) >= 0) return RowEditResult::NoRoom;
    }
    // The order keeps the rows before `first`, puts the empty rows pushedOut..200 at `first`, then
    // the channels from `first` on: first 5, count 2 gives 1..4, 199, 200, 5..198, so channel 5
    // becomes 7.
    RowOrder order{};
    int i = 0;
    for (int row = 1; row < first; ++row) order[i++] = row;
    for (int row = pushedOut; row <= MemoryChannelCount; ++row) order[i++] = row;
    for (int row = first; row < pushedOut; ++row) order[i++] = row;
    return ConcludeOrder(set, order);
}

RowEditResult InsertRowsAtSelection(RadioDataSet& set, const std::vector<int>& rows) {
    const std::vector<int> selected = SortedGridRows(rows);
    if (!AllMemoryRows(selected)) return RowEditResult::SpecialRowsStay;
    if (selected.empty()) return RowEditResult::Unchanged;
    // Only the first selected row and the selection size count: rows 4, 9 and 12 insert 3 empty
    // rows at row 4.
    return InsertRows(set, selected.front(), static_cast<int>(selected.size()));
}

RowEditResult RemoveRows(RadioDataSet& set, const std::vector<int>& rows) {
    const std::vector<int> removed = SortedGridRows(rows);
    if (!AllMemoryRows(removed)) return RowEditResult::SpecialRowsStay;
    if (removed.empty()) return RowEditResult::Unchanged;
    RadioDataSet result = set;
    for (int row : removed) {
        while (FindChannelSlot(result, row) >= 0) DeleteChannel(result, row);
    }
    RowOrder order{};
    // The other rows keep their order from row 1 on, and the emptied rows go to the end: removing
    // 2 and 5 gives 1, 3, 4, 6..200, 2, 5, so channel 3 becomes 2 and channel 6 becomes 4.
    std::vector<int> sequence = OtherMemoryRows(removed);
    sequence.insert(sequence.end(), removed.begin(), removed.end());
    std::copy(sequence.begin(), sequence.end(), order.begin());
    // Renumbering the copy that already lost the deleted channels concludes deletion and
    // renumbering as one edit.
    ApplyOrder(result, order);
    return Conclude(set, std::move(result));
}

RowEditResult MoveRows(RadioDataSet& set, const std::vector<int>& rows, int step) {
    const std::vector<int> moved = SortedGridRows(rows);
    if (!AllMemoryRows(moved)) return RowEditResult::SpecialRowsStay;
    // A step other than -1 or 1 moves nothing.
    if (moved.empty() || (step != -1 && step != 1)) return RowEditResult::Unchanged;
    // If any selected row is at the edge it moves towards, the whole selection stays put, not only
    // that row.
    if ((step < 0 && moved.front() == 1) || (step > 0 && moved.back() == MemoryChannelCount)) {
        return RowEditResult::Unchanged;
    }
    RowOrder order = IdentityOrder();
    if (step < 0) {
        // Ascending swaps move a block as one: for rows 3 and 4, the order becomes 1, 3, 2, 4,
        // then 1, 3, 4, 2, so channel 2 ends on row 4.
        for (int row : moved) std::swap(order[row - 2], order[row - 1]);
    } else {
        // Going down, the swaps run from the bottom of the block so that it moves as one.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            std::swap(order[*it - 1], order[*it]);
        }
    }
    return ConcludeOrder(set, order);
}

RowEditResult MoveRowsTo(RadioDataSet& set, const std::vector<int>& rows, int target) {
    const std::vector<int> moved = SortedGridRows(rows);
    if (!AllMemoryRows(moved) || !IsMemoryRow(target)) return RowEditResult::SpecialRowsStay;
    if (moved.empty()) return RowEditResult::Unchanged;
    std::vector<int> sequence = OtherMemoryRows(moved);
    // `last` is the highest insert index at which the whole block still fits: moving 3 rows to
    // target 199 inserts at index 197, onto rows 198..200.
    const int last = MemoryChannelCount - static_cast<int>(moved.size());
    const auto at = sequence.begin() + std::clamp(target - 1, 0, last);
    sequence.insert(at, moved.begin(), moved.end());
    RowOrder order{};
    std::copy(sequence.begin(), sequence.end(), order.begin());
    return ConcludeOrder(set, order);
}

RowEditResult SortRows(RadioDataSet& set, const std::vector<int>& rows, ChannelSortKey key) {
    const std::vector<int> places = SortedGridRows(rows);
    if (!AllMemoryRows(places)) return RowEditResult::SpecialRowsStay;
    std::vector<int> channels;
    std::vector<int> empty;
    // Rows without a channel in use are kept apart and placed after the sorted channels.
    for (int row : places) (RowInUse(set, row) ? channels : empty).push_back(row);

    struct Key {
        bool NoName;
        std::string Name;
        long long Frequency;
    };
    // Indexed by row number; only rows with a channel get keys, and the comparison reads only
    // those rows.
    std::array<Key, MemoryChannelCount + 1> keys{};
    for (int row : channels) {
        const ChannelRecord& r = set.Channels[FindChannelSlot(set, row)];
        keys[row] = {r.Name.Trimmed().empty(), r.Name.Trimmed(), FrequencyKey(r)};
    }
    const auto before = [&](int a, int b) {
        const Key& x = keys[a];
        const Key& y = keys[b];
        if (key == ChannelSortKey::Frequency) {
            // Channels with equal frequencies are ordered by name; channels equal in both keep
            // their grid order through the stable sort.
            return std::tie(x.Frequency, x.Name) < std::tie(y.Frequency, y.Name);
        }
        // false sorts before true, so channels with a blank name come after all named ones.
        return std::tie(x.NoName, x.Name, x.Frequency) < std::tie(y.NoName, y.Name, y.Frequency);
    };
    std::stable_sort(channels.begin(), channels.end(), before);

    channels.insert(channels.end(), empty.begin(), empty.end());
    RowOrder order = IdentityOrder();
    // places[k] receives the k-th sorted channel: sorting rows 2, 5 and 7 with channel 7 first
    // sets order[1] = 7, moving it to row 2. Rows outside places keep their channels.
    for (std::size_t k = 0; k < places.size(); ++k) order[places[k] - 1] = channels[k];
    return ConcludeOrder(set, order);
}

}  // namespace zr
