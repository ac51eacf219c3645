// The three band variants of the radio: their description texts and the receive/transmit
// limits parsed out of a description.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zr {

struct BandLimits {
    double RxLow = 0, RxHigh = 0, TxLow = 0, TxHigh = 0;
    bool operator==(const BandLimits&) const = default;
};

// Slot 0 is the UHF part of a description, slot 1 the VHF part.
using BandSlots = std::array<BandLimits, 2>;

inline constexpr int BandCount = 3;

std::string BandListText(int index);  // "Band 1".."Band 3"
std::string BandText(int index);      // empty outside 0..2
std::string BandTextTwoLines(int index);

// Leaves `slots` unchanged where the description has no such part.
void ParseBandLimits(const std::string& description, BandSlots& slots);

struct BandState {
    std::int16_t Index = 0;
    std::string Text = BandText(0);
    BandSlots Limits = [] {
        BandSlots s{};
        ParseBandLimits(BandText(0), s);
        return s;
    }();

    // The index becomes the working band: text and limits follow it.
    void Select(int index);
};

}  // namespace zr
