// Display texts of channel and option values, shared by the channel grid, the channel and
// function settings dialogs and the production export. Texts that depend on the language
// come through the caller's lookup.
#pragma once

#include <string>
#include <string_view>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/base/TextLookup.h"

namespace zr {

// Language key of the "none"/"off" text shown for signalling and tones that are not set.
inline constexpr int NoneTextKey = 1206;

// kind is one of "Step", "WN", "Scan", "Power", "OptSig", "TxForbid"; any other kind or a
// value outside the kind's table gives "".
std::string FormatItemText(std::string_view kind, int value, const TextLookup& texts);

// kind "Decode" (receive tone), "Encode" (transmit tone) or "OptSig" (optional signalling);
// any other kind gives "". Out-of-range values change only the text, never the record.
std::string FormatSignalText(std::string_view kind, const ChannelRecord& record,
                             const TextLookup& texts);

// The octal form of value cut to its last `digits` digits or padded with "0" to them.
// Negative values are taken as their 16-bit pattern, the width of record members.
std::string OctalDigits(int value, int digits);

}  // namespace zr
