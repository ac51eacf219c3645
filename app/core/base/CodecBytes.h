// Small helpers the block codecs share: writing a record value into one image byte, and the
// hex-digit characters in which DTMF and 5Tone codes are stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/core/radio/RadioImage.h"

namespace zr {

// Writes `value` when it fits an unsigned byte; false (and nothing written) when it does not.
inline bool PutByte(RadioImage& image, std::size_t offset, int value) {
    if (value < 0 || value > 255) return false;
    image[offset] = static_cast<std::uint8_t>(value);
    return true;
}

// 0..15 for "0".."9", "A".."F" and "a".."f"; -1 for anything else.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Upper-case digit of the low nibble of `value`.
inline char HexDigitChar(int value) { return "0123456789ABCDEF"[value & 0x0F]; }

}  // namespace zr
