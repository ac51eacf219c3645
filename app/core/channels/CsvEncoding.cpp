// UTF-16 channel lists turned into UTF-8.
#include "app/core/channels/CsvEncoding.h"

#include <algorithm>
#include <cstdint>

namespace zr {
namespace {

// Each code point is split into 6-bit groups behind a lead byte that marks the length. Combined
// surrogate pairs reach at most four bytes.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

CsvBytesText FromUtf16(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        // Each code unit is built from two bytes in the order the byte-order mark chose.
        return static_cast<std::uint32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    // An odd byte count leaves no text, only the message.
    if (bytes.size() % 2 != 0)
        return {std::nullopt, "the UTF-16 text ends in half a character", false};
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t code = unit(i);
        // A high surrogate combines only when both bytes of the next unit exist. D83D followed by
        // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size()) {
            const auto low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                // Together with the loop step this skips the low unit that was just used.
                i += 2;
            }
        }
        // A lone surrogate is no character; it takes the replacement character's place.
        if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
        AppendUtf8(text, code);
    }
    return {text, {}, false};
}

// ASCII text saved as UTF-16 has a zero byte beside every character of its first line.
bool LooksLikeUtf16(std::string_view bytes) {
    // Only the first 64 bytes are examined, and at least a third must be zero. "ab" in
    // little-endian UTF-16 is 4 bytes with 2 zeros, and 6 >= 4 passes; fewer than 4 bytes never
    // pass.
    const auto end = std::min<std::size_t>(bytes.size(), 64);
    if (end < 4) return false;
    int zeros = 0;
    for (std::size_t i = 0; i < end; ++i) zeros += bytes[i] == '\0' ? 1 : 0;
    return zeros * 3 >= static_cast<int>(end);
}

}  // namespace

// A byte-order mark is checked first and removed before decoding. Without one, zero-rich bytes
// produce the message with the flag set; any other bytes are passed on unchanged, including a
// UTF-8 byte-order mark.
CsvBytesText CsvTextFromBytes(std::string_view bytes) {
    const auto mark = bytes.substr(0, 2);
    if (mark == std::string_view("\xFF\xFE", 2)) return FromUtf16(bytes.substr(2), false);
    if (mark == std::string_view("\xFE\xFF", 2)) return FromUtf16(bytes.substr(2), true);
    if (LooksLikeUtf16(bytes)) {
        return {std::nullopt,
                "the file is UTF-16 text without a byte-order mark; save it as UTF-8, or as "
                "UTF-16 with a byte-order mark",
                true};
    }
    return {std::string(bytes), {}, false};
}

}  // namespace zr
