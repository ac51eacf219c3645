// The contact book: 128 entries of call ID and name (14 bytes each in files).
#pragma once

#include <array>
#include <cstdint>

#include "app/core/base/FixedText.h"

namespace zr {

struct CommuBookEntry {
    std::int16_t No = 0;
    FixedText<5> CallID;  // digits; shorter IDs end with one NUL, then blanks
    FixedText<7> Name;    // shorter names end with one NUL, then blanks

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.No), f(r.CallID), f(r.Name);
    }
    bool operator==(const CommuBookEntry&) const = default;
};

inline constexpr int CommuBookSize = 128;
using CommuBook = std::array<CommuBookEntry, CommuBookSize>;

}  // namespace zr
