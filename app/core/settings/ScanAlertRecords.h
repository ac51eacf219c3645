// Scan (18 bytes) and alert (12 bytes) settings: kept in data files only, never sent to the
// radio. The program only stores their bytes, apart from repairing the alert's 5Tone code.
#pragma once

#include <array>
#include <cstdint>

namespace zr {

struct ScanRecord {
    std::array<std::uint8_t, 18> Bytes{};

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Bytes);
    }
    bool operator==(const ScanRecord&) const = default;
};

struct AlertRecord {
    static constexpr int IdCodeType = 1;  // 2 = an entry of the 5Tone code list
    static constexpr int IdCode = 2;
    std::array<std::uint8_t, 12> Bytes{};

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.Bytes);
    }
    bool operator==(const AlertRecord&) const = default;
};

}  // namespace zr
