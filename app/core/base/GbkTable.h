// The core's GBK table, generated from the system converter (scripts/generate-gbk-table).
#pragma once

#include <cstdint>

namespace zr {

inline constexpr int GbkFirstLead = 0x81;  // lead bytes 0x81..0xFE
inline constexpr int GbkLeadCount = 126;
inline constexpr int GbkFirstTrail = 0x40;  // trail bytes 0x40..0xFE
inline constexpr int GbkTrailCount = 191;

// The character of the single byte 0x80 (the euro sign).
extern const std::uint16_t GbkSingleByte80;
// Character of lead l, trail t at [(l - 0x81) * 191 + (t - 0x40)]; 0 where GBK has none.
extern const std::uint16_t GbkDoubleByteTable[GbkLeadCount * GbkTrailCount];

}  // namespace zr
