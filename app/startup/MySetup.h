// language/mysetup.ini: the first-run flag and the serial port number, in section
// "language". Further keys that older set-ups left there are kept but have no effect.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zr {

inline constexpr std::string_view MySetupSection = "language";
inline constexpr std::string_view FirstRunKey = "IsFirstRun";
inline constexpr std::string_view PortKey = "comPort";

// Port used when the file holds no usable number; start-up then checks it like any other.
inline constexpr std::int16_t FallbackPortNumber = 1;

struct MySetup {
    bool IsFirstRun = false;
    std::int16_t PortNumber = FallbackPortNumber;
};

// "1"/"0" and "True"/"False" (any case) as the delivered files write them, any other whole
// number as non-zero = true. Missing or unreadable text counts as false.
bool ParseFirstRunText(std::string_view text);

// A whole number in the 16-bit range; anything else gives FallbackPortNumber.
std::int16_t ParsePortText(std::string_view text);

MySetup ReadMySetup(const std::filesystem::path& file);

}  // namespace zr
