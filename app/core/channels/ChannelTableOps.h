// Operations on the channel table of a data set: the first ChannelCount slots are in use and
// each record carries its own channel Number, so slots are found by scanning, not by index.
// Also the repairs of settings that refer to channels or to signalling code entries.
#pragma once

#include <string_view>
#include <vector>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

// Slots in use, kept within the table even when a damaged file gave a count outside it.
int UsedChannelSlots(const RadioDataSet& set);

bool FindChannel(const RadioDataSet& set, int number);
// Removes the first used slot with that number; later slots move up one place.
void DeleteChannel(RadioDataSet& set, int number);
// Stores the record in the first free slot; false, with nothing changed, when all 203 slots
// are in use.
bool AppendChannel(RadioDataSet& set, const ChannelRecord& record);

ChannelRecord DefaultChannelRecord(int number);
// A used channel receiving on the given MHz text and transmitting on the same frequency.
ChannelRecord NewChannelRecord(int number, std::string_view rxMHz);

// Numbers of the used memory channels (1..200), ascending; {1} when there is none, so that a
// selection list always has an entry.
std::vector<int> ListMemoryChannels(const RadioDataSet& set);
// Used slots holding a memory channel (1..200).
int CountMemoryChannels(const RadioDataSet& set);

// After channels were edited: the function settings' memory channel A and B selections
// (0-based channel numbers) that no longer name a used memory channel fall back to the last
// used memory channel in table order, or to 0.
void RepairMemoryChannelRefs(RadioDataSet& set);

enum class SignalDialog { TwoTone, FiveTone };

// After OK in the 2Tone or 5Tone dialog: channels signalling with 2Tone or 5Tone get a code
// entry that is in use; after the 5Tone dialog also the emergency alert's 5Tone code.
void RepairSignalRefs(RadioDataSet& set, SignalDialog confirmed);

}  // namespace zr
