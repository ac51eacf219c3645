// The radio's configuration memory as exchanged over the cable: 12960 bytes whose offsets
// are the radio addresses 0x0000..0x329F.
//
//   0x0000..0x18FF  memory channels 1..200, 32 bytes each
//   0x1900..0x193F  VFO1, VFO2
//   0x1940..0x1958  channel valid bitmap      0x1960..0x1978  channel scan bitmap
//   0x1980..0x1986  power-on display text
//   0x1990..0x1ADB  DTMF codes and settings
//   0x1AE0..0x1C5F  5Tone info codes, PTT-ID codes, general settings
//   0x1C60..0x28DF  5Tone code list, 100 x 32 bytes
//   0x28E0..0x30DF  contact book
//   0x30E0..0x30EC  5Tone code presence bitmap
//   0x30F0..0x31FF  never transferred
//   0x3200..0x326F  function settings, power-on password, keys, channel selection, DTMF bitmap
//   0x3280..0x329F  special channel 203
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zr {

struct RadioImage {
    static constexpr std::size_t Size = 12960;
    std::array<std::uint8_t, Size> bytes{};

    std::uint8_t& operator[](std::size_t offset) { return bytes.at(offset); }
    std::uint8_t operator[](std::size_t offset) const { return bytes.at(offset); }

    bool operator==(const RadioImage&) const = default;
};

// Little helpers so that codecs assemble values byte by byte instead of casting structs.
inline void PutLe16(RadioImage& image, std::size_t offset, std::uint16_t value) {
    image[offset] = static_cast<std::uint8_t>(value & 0xFF);
    image[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline std::uint16_t GetLe16(const RadioImage& image, std::size_t offset) {
    return static_cast<std::uint16_t>(image[offset] | (image[offset + 1] << 8));
}
inline void PutBe16(RadioImage& image, std::size_t offset, std::uint16_t value) {
    image[offset] = static_cast<std::uint8_t>(value >> 8);
    image[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
}
inline std::uint16_t GetBe16(const RadioImage& image, std::size_t offset) {
    return static_cast<std::uint16_t>((image[offset] << 8) | image[offset + 1]);
}
inline void OrBit(RadioImage& image, std::size_t byteOffset, int bit, bool on) {
    if (on) image[byteOffset] = static_cast<std::uint8_t>(image[byteOffset] | (1u << bit));
}
inline bool GetBit(const RadioImage& image, std::size_t byteOffset, int bit) {
    return (image[byteOffset] >> bit) & 1u;
}

}  // namespace zr
