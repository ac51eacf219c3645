// What the simulated radio stores: its 12960-byte memory and its 256-byte embedded area, the
// factory contents of that area, the next radio of a series, and the files both live in.
//
// Embedded area, as the simulated radio fills it at the factory (offsets decimal):
//
//    0  model "ZRR5920"        7  version "V110"     11  RF firmware 01 10   13  LCD 01 10
//   15  band                  16  dealer flags       17  spare FF FF FF
//   20  user code "DTKM"      24  password (FF: none) 28  area code (FF: none)
//   32  serial number (16)    48  production date    64  manufacture code (8)
//   72  spare (8, FF)         80  maintenance date   96  dealer code   112 stock date
//  128  sell date            144  seller            160  maintenance description (96)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/core/radio/RadioImage.h"
#include "tools/radio-sim/SimOptions.h"

namespace zr::sim {

inline constexpr std::size_t EmbeddedSize = 256;
inline constexpr std::uint16_t EmbeddedBase = 0x3B00;
using EmbeddedBytes = std::array<std::uint8_t, EmbeddedSize>;

namespace area {
inline constexpr std::size_t Model = 0, ModelLength = 7;
inline constexpr std::size_t Version = 7, VersionLength = 4;
inline constexpr std::size_t Band = 15;
inline constexpr std::size_t Password = 24, PasswordLength = 4;
inline constexpr std::size_t SerialNumber = 32, SerialNumberLength = 16;
}  // namespace area

EmbeddedBytes FactoryArea();

// --band, --password, --area-model and --area-version, over whatever the area held.
void ApplyAreaOptions(const SimOptions& options, EmbeddedBytes& area);

// The area of radio `number` (1 = the first) of a series: the first radio's area with the
// numeric end of its serial number advanced by number - 1.
EmbeddedBytes SeriesRadioArea(const EmbeddedBytes& first, int number);

// A missing file is not an error: `bytes` stays as it was. A file of any other size than
// `bytes` is refused. (Saving goes through WriteFileAtomically, so a reader never sees half a
// file.)
bool LoadExactFile(const std::string& path, std::span<std::uint8_t> bytes, std::string& error);

}  // namespace zr::sim
