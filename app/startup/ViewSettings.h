// Setting.ini: four 16-bit little-endian values and nothing else (8 bytes). Only the second,
// `TwoToneEnabled`, is consulted; the other three are carried through unchanged.
#pragma once

#include <cstdint>
#include <filesystem>

namespace zr {

struct ViewSettings {
    std::int16_t Value1 = 0;
    std::int16_t TwoToneEnabled = 0;  // non-zero shows the 2Tone menu entry and signalling
    std::int16_t Value3 = 0;
    std::int16_t Value4 = 0;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Value1), f(r.TwoToneEnabled), f(r.Value3), f(r.Value4);
    }

    bool operator==(const ViewSettings&) const = default;
};

// All zeros when the file is missing, unreadable or shorter than 8 bytes; bytes beyond the
// eighth are ignored.
ViewSettings ReadViewSettings(const std::filesystem::path& file);

// False on any file error; callers at exit ignore it.
bool WriteViewSettings(const std::filesystem::path& file, const ViewSettings& settings);

}  // namespace zr
