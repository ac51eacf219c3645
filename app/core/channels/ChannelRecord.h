// One channel of the data set: 1..200 memory channels, 201/202 the VFOs, 203 the special
// channel. Members in declaration order are also the data-file layout (174 bytes).
#pragma once

#include <array>
#include <cstdint>

#include "app/core/base/FixedText.h"

namespace zr {

inline constexpr int MemoryChannelCount = 200;
inline constexpr int Vfo1Number = 201;
inline constexpr int Vfo2Number = 202;
inline constexpr int SpecialChannelNumber = 203;
// Equal to SpecialChannelNumber: there are as many slots as channel numbers 1..203.
inline constexpr int ChannelSlotCount = 203;

struct ChannelRecord {
    std::int16_t Number = 0;
    // Only 1 counts as in use; the grid code compares with 1, not with non-zero.
    std::int16_t Valid = 0;
    std::int16_t ScanAdd = 0;
    FixedText<9> RxFreq;  // 9 digits in units of 10 Hz; "FFFFFFFFF" or empty = none
    FixedText<9> TxFreq;  // offset (TxMode 1, 2) or transmit frequency (TxMode 3)
    std::int16_t TxMode = 0;
    std::int16_t Step = 0;
    std::int16_t TxPower = 0;
    std::int16_t Switch1114 = 0;
    std::int16_t TxProhibit = 0;
    std::int16_t Reverse = 0;
    std::int16_t Bandwidth = 0;
    std::int16_t TxToneType = 0;
    std::int16_t RxToneType = 0;
    std::int16_t DtmfCode = 0;
    std::int16_t TxCtcss = 0;
    std::int16_t RxCtcss = 0;
    std::int16_t TxDcs = 0;
    std::int16_t RxDcs = 0;
    std::int16_t BusyLock = 0;
    std::int16_t DtmfPttId = 0;
    std::int16_t FiveTonePttId = 0;
    std::int16_t SquelchMode = 0;
    std::int16_t OptSignal = 0;
    std::int16_t TwoToneCode = 0;
    std::int16_t FiveToneCode = 0;
    FixedText<6> Name;
    std::int16_t CustomCtcss = 0;
    std::int16_t Switch1213 = 0;
    // The sizes add up to the 174 bytes: 26 two-byte numbers (52), two 9-character frequencies
    // (18), the 6-character name and these 98 bytes.
    std::array<std::uint8_t, 98> Reserved{};

    // Calls f on each member in declaration order, which is the file layout order; Self is
    // deduced, so the one list serves const and non-const records. A member added to the struct
    // must be added here at the same position, or anything that walks the members through this
    // list skips it.
    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Number), f(r.Valid), f(r.ScanAdd), f(r.RxFreq), f(r.TxFreq), f(r.TxMode);
        f(r.Step), f(r.TxPower), f(r.Switch1114), f(r.TxProhibit), f(r.Reverse);
        f(r.Bandwidth), f(r.TxToneType), f(r.RxToneType), f(r.DtmfCode), f(r.TxCtcss);
        f(r.RxCtcss), f(r.TxDcs), f(r.RxDcs), f(r.BusyLock), f(r.DtmfPttId);
        f(r.FiveTonePttId), f(r.SquelchMode), f(r.OptSignal), f(r.TwoToneCode);
        f(r.FiveToneCode), f(r.Name), f(r.CustomCtcss), f(r.Switch1213), f(r.Reserved);
    }

    // Compares every member, Reserved included, so two records that differ only in reserved bytes
    // are unequal.
    bool operator==(const ChannelRecord&) const = default;
};

using ChannelTable = std::array<ChannelRecord, ChannelSlotCount>;

}  // namespace zr
