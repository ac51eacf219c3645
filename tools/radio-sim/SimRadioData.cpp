// The simulated radio's factory embedded area, the areas of a series of radios, and loading
// its files.
#include "tools/radio-sim/SimRadioData.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "app/core/radio/DataFile.h"

namespace zr::sim {
namespace {

// Offsets of the fields only the factory contents need.
constexpr std::size_t kRfFirmware = 11, kLcdFirmware = 13, kFlags = 16, kSpare = 17;
constexpr std::size_t kUserCode = 20, kAreaCode = 28, kProductionDate = 48;
constexpr std::size_t kManufactureCode = 64, kSpare2 = 72;

void PutText(EmbeddedBytes& area, std::size_t at, std::size_t length, std::string_view text,
             std::uint8_t fill) {
    for (std::size_t i = 0; i < length; ++i) {
        area[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : fill;
    }
}

}  // namespace

EmbeddedBytes FactoryArea() {
    EmbeddedBytes area{};  // long texts end at 00: everything not set below
    PutText(area, area::Model, area::ModelLength, "ZRR5920", 0xFF);
    PutText(area, area::Version, area::VersionLength, "V110", 0xFF);
    area[kRfFirmware] = 0x01;
    area[kRfFirmware + 1] = 0x10;
    area[kLcdFirmware] = 0x01;
    area[kLcdFirmware + 1] = 0x10;
    area[area::Band] = 0;
    area[kFlags] = 0;
    PutText(area, kSpare, 3, "", 0xFF);
    PutText(area, kUserCode, 4, "DTKM", 0xFF);
    PutText(area, area::Password, area::PasswordLength, "", 0xFF);
    PutText(area, kAreaCode, 4, "", 0xFF);
    PutText(area, area::SerialNumber, area::SerialNumberLength, "2024010100000001", 0x00);
    PutText(area, kProductionDate, 16, "2024-01-01", 0x00);
    PutText(area, kManufactureCode, 8, "01-1-E-1", 0x00);
    PutText(area, kSpare2, 8, "", 0xFF);
    return area;
}

void ApplyAreaOptions(const SimOptions& options, EmbeddedBytes& area) {
    if (options.Band) area[area::Band] = static_cast<std::uint8_t>(*options.Band);
    // A password shorter than 4 characters ends at 00, the way the dealer tool writes it.
    if (options.Password) {
        PutText(area, area::Password, area::PasswordLength, *options.Password,
                options.Password->empty() ? 0xFF : 0x00);
    }
    if (options.AreaModel) {
        PutText(area, area::Model, area::ModelLength, *options.AreaModel, 0xFF);
    }
    if (options.AreaVersion) {
        PutText(area, area::Version, area::VersionLength, *options.AreaVersion, 0xFF);
    }
}

EmbeddedBytes SeriesRadioArea(const EmbeddedBytes& first, int number) {
    EmbeddedBytes area = first;
    auto begin = area.begin() + area::SerialNumber;
    auto end = std::find(begin, begin + area::SerialNumberLength, 0x00);
    // Add number - 1 to the digits at the end of the serial number, carrying leftwards within
    // them; a serial number without digits at its end stays as it is.
    unsigned long long carry = number > 1 ? static_cast<unsigned long long>(number - 1) : 0;
    for (auto it = end; carry > 0 && it != begin;) {
        --it;
        if (*it < '0' || *it > '9') break;
        unsigned long long digit = (*it - '0') + carry;
        *it = static_cast<std::uint8_t>('0' + digit % 10);
        carry = digit / 10;
    }
    return area;
}

bool LoadExactFile(const std::string& path, std::span<std::uint8_t> bytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    std::vector<std::uint8_t> data;
    if (!ReadWholeFile(path, data)) {
        error = "cannot read " + path;
        return false;
    }
    if (data.size() != bytes.size()) {
        error = path + " holds " + std::to_string(data.size()) + " bytes, not " +
                std::to_string(bytes.size());
        return false;
    }
    std::copy(data.begin(), data.end(), bytes.begin());
    return true;
}

}  // namespace zr::sim
