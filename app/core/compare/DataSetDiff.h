// The differences between two record sets in the terms the user knows: the channel grid's
// texts channel by channel, and the settings member by member, block by block. Texts that
// depend on the language come through the caller's lookup.
#pragma once

#include <string>
#include <vector>

#include "app/core/base/TextLookup.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

struct Difference {
    std::string Where;  // "Channel 12", "DTMF", ...
    std::string Field;  // a grid header, a member name, or a contact's name
    std::string A;
    std::string B;
    // A and B are record texts in the radio's code page, not UTF-8.
    bool RecordText = false;
    // So is the field (a contact's name).
    bool RecordField = false;

    bool operator==(const Difference&) const = default;
};

struct CompareOptions {
    // Set when a side came from a radio image: what the image does not carry (the 2Tone,
    // scan, alert, FM and roger-beep records, a channel's step, the DTMF ANI and PTT-ID mode)
    // then holds defaults on that side and is left out rather than reported as different.
    // Both sides are then compared as a radio would hold them after a write.
    bool ImageOnly = false;
};

// Each set's model text and band index are its own RadioDataRecord's.
std::vector<Difference> CompareDataSets(const RadioDataSet& a, const RadioDataSet& b,
                                        const CompareOptions& options, const TextLookup& texts);

}  // namespace zr
