// The channel block of the radio image and the codec for one 32-byte channel entry.
//
//   0x0000..0x18FF  memory channels 1..200, channel n at (n-1)*32
//   0x1900..0x191F  VFO1 (201)          0x1920..0x193F  VFO2 (202)
//   0x1940..0x1958  valid bitmap        0x1960..0x1978  scan bitmap
//                   channel n is bit (n-1) mod 8 of byte (n-1) div 8
//   0x3280..0x329F  special channel (203)
//
// One entry (bit 0 = least significant):
//
//   0..3   receive frequency, 8 BCD digits, most significant pair first
//   4..7   transmit frequency or offset, the same way; the special channel always holds
//          its transmit frequency there (and mode 3 in byte 9)
//   8      left as the image holds it
//   9      TxMode b0-1 | TxPower b2-3 | Switch1213 b4 | 0 b5-6 | Switch1114 b7
//   10     TxProhibit b0 | Reverse b1 | Bandwidth b2-3
//   11     TxToneType b0-1 | RxToneType b2-3 | DtmfCode b4-7
//   12 RxCtcss   13 TxCtcss   14,15 RxDcs (LE)   16,17 TxDcs (LE)   18 BusyLock
//   19     DtmfPttId b0-3 | FiveTonePttId b4-7
//   20 SquelchMode   21 OptSignal   22 TwoToneCode   23 FiveToneCode
//   24..29 name, one byte per character, blank-padded
//   30,31  CustomCtcss (LE)
#pragma once

#include <cstddef>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/radio/ImageCodec.h"
#include "app/core/radio/RadioImage.h"

namespace zr {

namespace channel_block {
inline constexpr std::size_t EntrySize = 32;
inline constexpr std::size_t Vfo1Base = 0x1900;
inline constexpr std::size_t Vfo2Base = 0x1920;
inline constexpr std::size_t ValidBitmap = 0x1940;
inline constexpr std::size_t ScanBitmap = 0x1960;
inline constexpr int BitmapBytes = 64;  // both bitmaps with the gap between them
inline constexpr std::size_t SpecialBase = 0x3280;
}  // namespace channel_block

inline constexpr const char* ChannelEncodeFailureText = "SetCommDataByFrequencyError";

// Writes one record's entry at `base`. A value that does not fit its field, or a frequency
// text that is not hexadecimal, fails without touching the image.
EncodeResult EncodeChannel(const ChannelRecord& record, RadioImage& image, std::size_t base);

// Fills the image members of `record` from the entry at `base`; sets Valid to 0 when the
// entry holds no receive frequency. Members the image does not hold keep their values.
void DecodeChannel(ChannelRecord& record, const RadioImage& image, std::size_t base);

}  // namespace zr
