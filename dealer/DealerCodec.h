// Between the dealer record and the tool's copy of the radio's 256-byte embedded area.
//
//   offset 0        7       11  13  15   16    17..19  20    24    28    32
//          | model  | ver   |RF |LCD|band|flags| kept  |user |pass |area |
//          |  7     |  4    | 2 | 2 | 1  |  1  |       |  4  |  4  |  4  |
//   32 serial number 16 | 48 production date 16 | 64 manufacture code 8 | 72 kept 8
//   80 maintenance date 16 | 96 dealer code 16 | 112 stock date 16 | 128 sell date 16
//   144 seller 16 | 160 maintenance description 80 | 240..255 kept
//
//   flags: bit 0 factory mode (radio's own), 1 frequency setting, 2 stun, 3 kill, 4..7 kept
//
// The tool writes only band, flag bits 1..3, the password and the four dealer fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dealer/DealerRecord.h"

namespace zr {

using DealerArea = std::array<std::uint8_t, 256>;

namespace dealer_area {
inline constexpr std::size_t Model = 0, ModelSize = 7;
inline constexpr std::size_t Version = 7, VersionSize = 4;
inline constexpr std::size_t RfFirmware = 11;
inline constexpr std::size_t LcdFirmware = 13;
inline constexpr std::size_t Band = 15;
inline constexpr std::size_t Flags = 16;
inline constexpr std::size_t UserCode = 20;
inline constexpr std::size_t Password = 24;
inline constexpr std::size_t AreaCode = 28;
inline constexpr std::size_t SerialNumber = 32;
inline constexpr std::size_t ProductionDate = 48;
inline constexpr std::size_t ManufactureCode = 64;
inline constexpr std::size_t MaintenanceDate = 80;
inline constexpr std::size_t DealerCode = 96;
inline constexpr std::size_t StockDate = 112;
inline constexpr std::size_t SellDate = 128;
inline constexpr std::size_t Seller = 144;
inline constexpr std::size_t Description = 160, DescriptionSize = 80;

inline constexpr std::uint8_t FactoryBit = 0x01;
inline constexpr std::uint8_t FrequencySettingBit = 0x02;
inline constexpr std::uint8_t StunBit = 0x04;
inline constexpr std::uint8_t KillBit = 0x08;
}  // namespace dealer_area

void DecodeDealerArea(const DealerArea& area, DealerRecord& record);
void EncodeDealerArea(const DealerRecord& record, DealerArea& area);

struct DealerIdentity {
    bool Ok = false;
    std::string Model;
    std::string Version;
};

DealerIdentity CheckDealerIdentity(const DealerArea& area);

}  // namespace zr
