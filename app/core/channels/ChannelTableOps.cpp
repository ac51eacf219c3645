// Channel table operations and the repairs of references into the table and the code lists.
#include "app/core/channels/ChannelTableOps.h"

#include <algorithm>

#include "app/core/base/ValidCodeIndex.h"
#include "app/core/channels/Conversions.h"

namespace zr {
namespace {

bool IsMemoryChannel(int number) { return number >= 1 && number <= MemoryChannelCount; }

}  // namespace

// The stored ChannelCount limited to 0..203, so loops bounded by it stay inside the 203-slot
// table.
int UsedChannelSlots(const RadioDataSet& set) {
    return std::clamp<int>(set.Data.ChannelCount, 0, ChannelSlotCount);
}

bool FindChannel(const RadioDataSet& set, int number) {
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        if (set.Channels[i].Number == number) return true;
    }
    return false;
}

// Only the first slot with the number is removed; the later used slots shift down by one, so the
// used slots stay together at the front. A number that is not found changes nothing.
void DeleteChannel(RadioDataSet& set, int number) {
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        if (set.Channels[i].Number != number) continue;
        std::copy(set.Channels.begin() + i + 1, set.Channels.begin() + used,
                  set.Channels.begin() + i);
        set.Data.ChannelCount = static_cast<std::int16_t>(used - 1);
        return;
    }
}

// Returns false and changes nothing when all 203 slots are used.
bool AppendChannel(RadioDataSet& set, const ChannelRecord& record) {
    const int used = UsedChannelSlots(set);
    if (used >= ChannelSlotCount) return false;
    set.Channels[used] = record;
    set.Data.ChannelCount = static_cast<std::int16_t>(used + 1);
    return true;
}

// A record for the number that is not in use (Valid 0), with RxFreq "FFFFFFFFF", the form the
// record treats as no frequency, and a zero TxFreq.
ChannelRecord DefaultChannelRecord(int number) {
    ChannelRecord r;
    r.Number = static_cast<std::int16_t>(number);
    r.Valid = 0;
    r.ScanAdd = 1;
    r.RxFreq.Assign("FFFFFFFFF");
    r.TxFreq.Assign("000000000");
    r.TxMode = 0;
    r.Step = 1;  // 5 kHz
    r.RxDcs = r.TxDcs = 17;
    r.CustomCtcss = DefaultCustomCtcss;
    return r;
}

// Marked in use (Valid 1), with the receive frequency converted from MHz to the 9-digit form by
// MHzToDigits.
ChannelRecord NewChannelRecord(int number, std::string_view rxMHz) {
    ChannelRecord r = DefaultChannelRecord(number);
    r.RxFreq.Assign(MHzToDigits(rxMHz));
    r.TxMode = 0;
    r.TxFreq.Assign("000000000");
    r.Valid = 1;
    return r;
}

std::vector<int> ListMemoryChannels(const RadioDataSet& set) {
    std::vector<int> numbers;
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        if (IsMemoryChannel(set.Channels[i].Number)) numbers.push_back(set.Channels[i].Number);
    }
    std::sort(numbers.begin(), numbers.end());
    // With no memory channel the list is {1}, so it is never empty.
    if (numbers.empty()) numbers.push_back(1);
    return numbers;
}

int CountMemoryChannels(const RadioDataSet& set) {
    const int used = UsedChannelSlots(set);
    return static_cast<int>(
        std::count_if(set.Channels.begin(), set.Channels.begin() + used,
                      [](const ChannelRecord& r) { return IsMemoryChannel(r.Number); }));
}

// fallback ends as the last memory channel in slot order, less one, or 0 when there is none; a
// selection that names a number outside 1..200, or one not in the table, is set to it.
void RepairMemoryChannelRefs(RadioDataSet& set) {
    const int used = UsedChannelSlots(set);
    int fallback = 0;
    for (int i = 0; i < used; ++i) {
        if (IsMemoryChannel(set.Channels[i].Number)) fallback = set.Channels[i].Number - 1;
    }
    auto& option = set.Data.Settings.Option;
    for (std::int16_t* selection : {&option.MemoryChannelA, &option.MemoryChannelB}) {
        const int number = *selection + 1;
        if (!(IsMemoryChannel(number) && FindChannel(set, number))) {
            *selection = static_cast<std::int16_t>(fallback);
        }
    }
}

// Only records with OptSignal 2 have TwoToneCode checked, and only those with OptSignal 3 have
// FiveToneCode checked, each through ValidCodeIndex against the Vacant flags of its own list.
void RepairSignalRefs(RadioDataSet& set, SignalDialog confirmed) {
    const auto& twoTone = set.Data.Settings.TwoTone.Entries;
    const auto& fiveTone = set.Data.Settings.FiveTone.CodeList;
    auto twoToneVacant = [&](int i) { return twoTone[static_cast<std::size_t>(i)].Vacant != 0; };
    auto fiveToneVacant = [&](int i) { return fiveTone[static_cast<std::size_t>(i)].Vacant != 0; };
    const int twoToneCount = static_cast<int>(twoTone.size());
    const int fiveToneCount = static_cast<int>(fiveTone.size());

    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        auto& r = set.Channels[i];
        if (r.OptSignal == 2) {
            r.TwoToneCode = static_cast<std::int16_t>(
                ValidCodeIndex(r.TwoToneCode, twoToneVacant, twoToneCount));
        } else if (r.OptSignal == 3) {
            r.FiveToneCode = static_cast<std::int16_t>(
                ValidCodeIndex(r.FiveToneCode, fiveToneVacant, fiveToneCount));
        }
    }

    auto& alert = set.Data.Settings.Alert.Bytes;
    // The alert's ID code is checked only when the confirmed dialog is FiveTone and its code type
    // byte is 2, against the same five-tone list.
    if (confirmed == SignalDialog::FiveTone && alert[AlertRecord::IdCodeType] == 2) {
        alert[AlertRecord::IdCode] = static_cast<std::uint8_t>(
            ValidCodeIndex(alert[AlertRecord::IdCode], fiveToneVacant, fiveToneCount));
    }
}

}  // namespace zr
