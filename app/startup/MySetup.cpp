// Reading mysetup.ini (see MySetup.h); the start-up sequence does the writing.
#include "app/startup/MySetup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "app/startup/ProfileFile.h"

namespace zr {

namespace {

// Only the ASCII letters A to Z are folded, so names with other bytes must match exactly.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// Parses the whole text as a decimal number after dropping one leading '+', which std::from_chars
// would refuse. Surrounding blanks, trailing text or an empty string give nothing: "12" gives 12,
// "+7" gives 7, "12a" and " 3" give nullopt.
std::optional<long> WholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// "TRUE" and "False" match by name. "2" and "-1" give true, while "yes" or "" give false through
// the failed number.
bool ParseFirstRunText(std::string_view text) {
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    auto n = WholeNumber(text);
    return n && *n != 0;
}

std::int16_t ParsePortText(std::string_view text) {
    // "70000" lies above the 16-bit maximum and gives FallbackPortNumber, but "-5" is kept here.
    // Only ValidatePortNumber at start-up checks it against the ports found.
    auto n = WholeNumber(text);
    if (!n || *n < std::numeric_limits<std::int16_t>::min() ||
        *n > std::numeric_limits<std::int16_t>::max()) {
        return FallbackPortNumber;
    }
    return static_cast<std::int16_t>(*n);
}

MySetup ReadMySetup(const std::filesystem::path& file) {
    // Each ReadString reads the whole file again, and a missing file gives "" for both keys, so
    // the defaults false and FallbackPortNumber result.
    ProfileFile profile(file);
    MySetup setup;
    setup.IsFirstRun = ParseFirstRunText(profile.ReadString(MySetupSection, FirstRunKey));
    setup.PortNumber = ParsePortText(profile.ReadString(MySetupSection, PortKey));
    return setup;
}

}  // namespace zr
