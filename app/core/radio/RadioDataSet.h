// The record set that the windows edit and a data file stores: one RadioDataRecord and the
// 203-slot channel table. Declaration order is the data-file order.
#pragma once

#include <array>
#include <cstdint>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/contacts/CommuBook.h"
#include "app/core/dtmf/DtmfRecord.h"
#include "app/core/fivetone/FiveToneRecord.h"
#include "app/core/base/FixedText.h"
#include "app/core/settings/OptionRecord.h"
#include "app/core/settings/ScanAlertRecords.h"
#include "app/core/twotone/TwoToneRecord.h"

namespace zr {

// Groups the per-feature settings records; ForEachMember visits them in declaration order, which
// is their data-file order, so moving a member changes the file layout.
struct SettingsRecord {
    DtmfRecord Dtmf;
    TwoToneRecord TwoTone;
    FiveToneRecord FiveTone;
    OptionRecord Option;
    ScanRecord Scan;
    AlertRecord Alert;

    // Taking Self as a template lets the one visitor serve both const and non-const records; the
    // comma operator evaluates the calls left to right.
    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Dtmf), f(r.TwoTone), f(r.FiveTone), f(r.Option), f(r.Scan), f(r.Alert);
    }
    bool operator==(const SettingsRecord&) const = default;
};

struct FmChannelEntry {
    std::int16_t Number = 0;
    std::int16_t FirstFlag = 0;
    FixedText<8> Frequency;  // 4 digits MHz + 4 digits fraction
    std::int16_t SecondFlag = 0;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Number), f(r.FirstFlag), f(r.Frequency), f(r.SecondFlag);
    }
    bool operator==(const FmChannelEntry&) const = default;
};

// One step of a roger beep: Frequency 100 with Length 20 means 1000 Hz for 200 ms; Frequency 0
// makes that step silent.
struct RogerBeepTone {
    std::int16_t Frequency = 0;  // 10 Hz units, 0 = pause
    std::int16_t Length = 0;     // 10 ms units

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Frequency), f(r.Length);
    }
    bool operator==(const RogerBeepTone&) const = default;
};

// Each pattern always carries all 14 tone slots, used or not.
struct RogerBeepPattern {
    std::array<RogerBeepTone, 14> Tones{};
    std::int16_t Repeat = 0;
    std::int16_t Interval = 0;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Tones), f(r.Repeat), f(r.Interval);
    }
    bool operator==(const RogerBeepPattern&) const = default;
};

inline constexpr int FmChannelSlots = 100;
inline constexpr int RogerBeepPatterns = 8;

struct RadioDataRecord {
    FixedText<8> ModelText;
    std::int16_t BandIndex = 0;
    FixedText<4> VersionText;
    SettingsRecord Settings;
    std::int16_t ChannelCount = 0;
    std::int16_t Spare = 0;
    // A fixed array of FmChannelSlots entries; unused entries keep their zero defaults.
    std::array<FmChannelEntry, FmChannelSlots> FmChannelTable{};
    CommuBook Book{};
    std::array<RogerBeepPattern, RogerBeepPatterns> RogerBeepTable{};

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        // The calls are split over two statements only for width; the order across both is still
        // the file order.
        f(r.ModelText), f(r.BandIndex), f(r.VersionText), f(r.Settings), f(r.ChannelCount);
        f(r.Spare), f(r.FmChannelTable), f(r.Book), f(r.RogerBeepTable);
    }
    bool operator==(const RadioDataRecord&) const = default;
};

// Defaulted equality compares the record and every channel member by member, which is what lets a
// working copy be compared with a saved one.
struct RadioDataSet {
    RadioDataRecord Data;
    ChannelTable Channels{};

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Data), f(r.Channels);
    }
    bool operator==(const RadioDataSet&) const = default;
};

}  // namespace zr
