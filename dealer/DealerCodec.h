// Between the dealer record and the tool's copy of the radio's 256-byte embedded area (layout
// and offsets in app/core/radio/EmbeddedArea.h).
//
//   written by the tool: 15 band, 16 flag bits 1..3, 24..27 password,
//                        96..159 dealer code, stock date, sell date, seller
//   flags: bit 0 factory mode (radio's own), 1 frequency setting, 2 stun, 3 kill, 4..7 kept
//
// The dealer tool takes only the first 80 bytes of the description, and, unlike the viewer,
// lets 0xFF end every text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/core/radio/EmbeddedArea.h"
#include "dealer/DealerRecord.h"

namespace zr {

namespace dealer_area {
inline constexpr std::size_t DescriptionLength = 80;

inline constexpr std::uint8_t FactoryBit = 0x01;
inline constexpr std::uint8_t FrequencySettingBit = 0x02;
inline constexpr std::uint8_t StunBit = 0x04;
inline constexpr std::uint8_t KillBit = 0x08;
}  // namespace dealer_area

void DecodeDealerArea(const EmbeddedArea& area, DealerRecord& record);
void EncodeDealerArea(const DealerRecord& record, EmbeddedArea& area);

struct DealerIdentity {
    bool Ok = false;
    std::string Model;
    std::string Version;
};

DealerIdentity CheckDealerIdentity(const EmbeddedArea& area);

}  // namespace zr
