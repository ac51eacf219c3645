/*
 * Converts between UTF-8 text and GBK bytes using only the core's GBK table. Decoding indexes the
 * table directly by lead and trail byte. Encoding searches a reverse list of character and code
 * pairs that is built on first use and then kept. Both directions pass ASCII through unchanged and
 * share a small UTF-8 reader and writer.
 */
#include "app/core/base/Gbk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/core/base/GbkTable.h"

namespace zr {
namespace {

// Character -> GBK code, sorted by character; built once from the table.
const std::vector<std::pair<std::uint16_t, std::uint16_t>>& Reverse() {
    // A function-local static, so the list is built once, on the first encoding, and reused by
    // every later call.
    static const auto table = [] {
        std::vector<std::pair<std::uint16_t, std::uint16_t>> pairs;
        pairs.reserve(22000);
        pairs.emplace_back(GbkSingleByte80, 0x80);
        for (int i = 0; i < GbkLeadCount * GbkTrailCount; ++i) {
            if (GbkDoubleByteTable[i] == 0) continue;
            // Index i turns back into its bytes as lead = 0x81 + i / 191 and trail = 0x40 + i %
            // 191; i = 192 gives lead 0x82, trail 0x41, code 0x8241. Zero entries have no
            // character and get no pair.
            const int lead = GbkFirstLead + i / GbkTrailCount;
            const int trail = GbkFirstTrail + i % GbkTrailCount;
            pairs.emplace_back(GbkDoubleByteTable[i],
                               static_cast<std::uint16_t>(lead << 8 | trail));
        }
        // Sorting by character lets lower_bound find one; where several codes share a character,
        // the lowest code sorts first and is the one encoding picks.
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    return table;
}

// Decodes one UTF-8 character at `i`; false on a malformed or overlong sequence.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t first = byte(i);
    int extra = 0;
    if (first < 0x80) {
        cp = first;
    } else if (first >= 0xC2 && first <= 0xDF) {
        cp = first & 0x1F;
        extra = 1;
    } else if (first >= 0xE0 && first <= 0xEF) {
        cp = first & 0x0F;
        extra = 2;
    } else if (first >= 0xF0 && first <= 0xF4) {
        cp = first & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // Every continuation byte must lie inside the text, so a sequence cut off at the end is
    // refused rather than read past.
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        const std::uint8_t next = byte(i + k);
        if ((next & 0xC0) != 0x80) return false;
        cp = cp << 6 | (next & 0x3F);
    }
    // Overlong forms are refused by the smallest value each length may carry: E0 80 80 decodes to
    // 0, below 0x800. Surrogates and values above 0x10FFFF are refused as well.
    static constexpr std::array<char32_t, 4> Smallest = {0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
    return true;
}

// At most three bytes are written, which covers every value up to 0xFFFF that the 16-bit table can
// hold.
void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

bool AppendGbkFromUtf8(std::string_view utf8, std::string& out) {
    const auto& reverse = Reverse();
    // Bytes gather in a local string and join `out` only at the end, so a refusal part way leaves
    // `out` as it was.
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        if (!NextCodePoint(utf8, i, cp)) return false;
        if (cp < 0x80) {
            bytes += static_cast<char>(cp);
            continue;
        }
        if (cp > 0xFFFF) return false;
        const auto found = std::lower_bound(
            reverse.begin(), reverse.end(),
            std::pair<std::uint16_t, std::uint16_t>(static_cast<std::uint16_t>(cp), 0));
        if (found == reverse.end() || found->first != cp) return false;
        // A code above 0xFF is two bytes, lead first; only the single-byte 0x80 entry is one byte.
        if (found->second > 0xFF) bytes += static_cast<char>(found->second >> 8);
        bytes += static_cast<char>(found->second & 0xFF);
    }
    out += bytes;
    return true;
}

std::string Utf8FromGbk(std::string_view gbk) {
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    for (std::size_t i = 0; i < gbk.size();) {
        const auto lead = static_cast<std::uint8_t>(gbk[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        if (lead == 0x80) {
            AppendUtf8(GbkSingleByte80, out);
            ++i;
            continue;
        }
        // A byte that cannot lead a pair, or a lead that is the last byte, becomes one U+FFFD, and
        // decoding resumes at the next byte.
        if (lead < GbkFirstLead || lead == 0xFF || i + 1 >= gbk.size()) {
            AppendUtf8(0xFFFD, out);
            ++i;
            continue;
        }
        const auto trail = static_cast<std::uint8_t>(gbk[i + 1]);
        // Trail bytes run 0x40..0xFE, so a trail outside that range gives 0 and is handled like a
        // gap in the table.
        const std::uint16_t cp = trail >= GbkFirstTrail && trail < GbkFirstTrail + GbkTrailCount
                                     ? GbkDoubleByteTable[(lead - GbkFirstLead) * GbkTrailCount +
                                                          (trail - GbkFirstTrail)]
                                     : 0;
        if (cp == 0) {
            // Only the lead is lost: the next byte may start a character of its own.
            AppendUtf8(0xFFFD, out);
            ++i;
            continue;
        }
        AppendUtf8(cp, out);
        i += 2;
    }
    return out;
}

}  // namespace zr
