// The radio's 256-byte area of factory and dealer information (radio addresses
// 0x3B00..0x3BFF), read by the embedded-information session and shown read-only, and its
// decoded form. Texts stay raw code-page bytes here; the viewer converts them for display.
//
//   0  model[7]   7 version[4]  11 RF fw maj,min  13 LCD fw maj,min  15 band  16 dealer flags
//   17 (kept)     20 user code[4]  24 password[4]  28 area code[4]
//   32 serial number[16]   48 production date[16]   64 manufacture code[8]   72 (kept)
//   80 maintenance date[16]  96 dealer code[16]  112 stock date[16]  128 sell date[16]
//   144 seller[16]  160 maintenance description[96]
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/core/base/TextBoxRule.h"

namespace zr {

struct EmbeddedArea {
    static constexpr std::size_t Size = 256;
    std::array<std::uint8_t, Size> bytes{};

    bool operator==(const EmbeddedArea&) const = default;
};

namespace embedded {
inline constexpr std::size_t Model = 0, ModelLength = 7;
inline constexpr std::size_t Version = 7, VersionLength = 4;
inline constexpr std::size_t RfFirmware = 11;
inline constexpr std::size_t LcdFirmware = 13;
inline constexpr std::size_t BandIndex = 15;
inline constexpr std::size_t DealerFlags = 16;
inline constexpr std::size_t UserCode = 20;
inline constexpr std::size_t ProgrammingPassword = 24;
inline constexpr std::size_t AreaCode = 28;
inline constexpr std::size_t ShortTextLength = 4;
inline constexpr std::size_t SerialNumber = 32;
inline constexpr std::size_t ProductionDate = 48;
inline constexpr std::size_t ManufactureCode = 64, ManufactureCodeLength = 8;
inline constexpr std::size_t MaintenanceDate = 80;
inline constexpr std::size_t DealerCode = 96;
inline constexpr std::size_t StockDate = 112;
inline constexpr std::size_t SellDate = 128;
inline constexpr std::size_t Seller = 144;
inline constexpr std::size_t LongTextLength = 16;
inline constexpr std::size_t MaintenanceDescription = 160, MaintenanceDescriptionLength = 96;
}  // namespace embedded

// What the programming-password boxes of both programs and the command line's password take:
// the password travels to the radio as up to four ASCII characters.
inline TextBoxRule ProgrammingPasswordRule() {
    return {embedded::ShortTextLength, PrintableAsciiCharacter};
}

struct EmbeddedInfo {
    std::string ModelText;    // not shown: the identification reply is what is checked
    std::string VersionText;  // not shown
    std::string RfFirmware;   // "V1.10"
    std::string LcdFirmware;
    std::int16_t BandIndex = 0;
    std::string UserCode;
    std::string AreaCode;
    std::string SerialNumber;
    std::string ProductionDate;
    std::string ManufactureCode;
    std::string MaintenanceDate;
    std::string DealerCode;
    std::string StockDate;
    std::string SellDate;
    std::string Seller;
    std::string MaintenanceDescription;

    bool operator==(const EmbeddedInfo&) const = default;
};

// "V", the major byte in hexadecimal without leading zero, ".", the minor byte as two
// hexadecimal digits: 1, 0x10 give "V1.10".
std::string FirmwareText(std::uint8_t major, std::uint8_t minor);

EmbeddedInfo DecodeEmbeddedArea(const EmbeddedArea& area);

}  // namespace zr
