// Fixed-length texts as they stand in records, data files and the radio: raw single-byte
// characters, never converted. Conversion to display strings happens only at the UI edge.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zr {

// The displayed form of a stored text: cut at the first NUL, trailing spaces removed.
inline std::string TrimFixedText(std::string_view text) {
    auto nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

template <std::size_t N>
struct FixedText {
    static constexpr std::size_t Size = N;

    // An unassigned text reads as empty: all spaces, the way an assignment of "" pads it.
    std::array<char, N> bytes = [] {
        std::array<char, N> a{};
        a.fill(' ');
        return a;
    }();

    // Assignment pads with spaces on the right and cuts what does not fit.
    static FixedText FromString(std::string_view value) {
        FixedText t;
        t.Assign(value);
        return t;
    }
    void Assign(std::string_view value) {
        bytes.fill(' ');
        std::copy_n(value.begin(), std::min(value.size(), N), bytes.begin());
    }

    std::string Raw() const { return std::string(bytes.begin(), bytes.end()); }
    std::string Trimmed() const { return TrimFixedText(std::string_view(bytes.data(), N)); }

    bool operator==(const FixedText&) const = default;
};

}  // namespace zr
