// The core's own GBK converter: known texts, strict refusals, a lossless round trip of every
// code, and the system converter (iconv, or code page 936 on Windows) agreeing on every
// character.
#include "app/core/base/Gbk.h"

#include <gtest/gtest.h>

#include <string>

#include "app/core/base/GbkTable.h"

#if defined(_WIN32)
#include <windows.h>
#elif __has_include(<iconv.h>)
#include <iconv.h>
#define ZR_HAVE_ICONV 1
#endif

namespace zr {
namespace {

using namespace std::string_literals;

TEST(Gbk, KnownTextsConvertBothWays) {
    struct Case {
        std::string utf8, gbk;
    };
    const Case cases[] = {
        {"", ""},
        {"ID|5 Off", "ID|5 Off"},
        {"显示信道ID", "\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID"},
        {"错误！文件无法操作！",
         "\xB4\xED\xCE\xF3\xA3\xA1\xCE\xC4\xBC\xFE\xCE\xDE\xB7\xA8\xB2\xD9\xD7\xF7\xA3\xA1"},
        {"€", "\x80"},
        {"丂", "\x81\x40"},  // the first double-byte code
        // Codes code page 936 gives private-use characters: they must save back unchanged.
        {"\uE000", "\xAA\xA1"},  // first user-defined area
        {"\uE234", "\xF8\xA1"},  // second
        {"\uE4C6", "\xA1\x40"},  // third
        {"\uE766", "\xA2\xAB"},  // the first code outside those areas
        {"X\uE815Y", "X\xFE\x50Y"},
    };
    for (const auto& c : cases) {
        std::string out = "pre:";
        ASSERT_TRUE(AppendGbkFromUtf8(c.utf8, out)) << c.utf8;
        EXPECT_EQ(out, "pre:" + c.gbk) << c.utf8;
        EXPECT_EQ(Utf8FromGbk(c.gbk), c.utf8) << c.utf8;
    }
}

TEST(Gbk, RefusesWhatItCannotConvertAndChangesNothing) {
    const std::string refused[] = {
        "\xFF\xFE"s,           // not UTF-8
        "A\xC3"s,              // cut in the middle of a character
        "\xC0\x80"s,           // overlong NUL
        "\xED\xA0\x80"s,       // a surrogate
        "A\xF0\x9F\x98\x80"s,  // beyond the basic plane
        "\xEA\xB0\x80"s,       // Hangul: GBK lacks it
    };
    for (const auto& text : refused) {
        std::string out = "kept";
        EXPECT_FALSE(AppendGbkFromUtf8(text, out)) << testing::PrintToString(text);
        EXPECT_EQ(out, "kept");
    }
    // Bytes that start no character show as the replacement character; only they are lost.
    EXPECT_EQ(Utf8FromGbk("\xFF"
                          "A\x81\x30"
                          "B\xCF"s),
              "\xEF\xBF\xBD"
              "A\xEF\xBF\xBD"
              "0B\xEF\xBF\xBD");
}

TEST(Gbk, EveryCodeOfTheTableTravelsBothWays) {
    int codes = 0;
    for (int lead = GbkFirstLead; lead < GbkFirstLead + GbkLeadCount; ++lead) {
        for (int trail = GbkFirstTrail; trail < GbkFirstTrail + GbkTrailCount; ++trail) {
            if (GbkDoubleByteTable[(lead - GbkFirstLead) * GbkTrailCount + trail - GbkFirstTrail] ==
                0)
                continue;
            ++codes;
            const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
            std::string back;
            ASSERT_TRUE(AppendGbkFromUtf8(Utf8FromGbk(gbk), back)) << lead << " " << trail;
            ASSERT_EQ(back, gbk) << lead << " " << trail;
        }
    }
    // Every code of the double-byte space but trail 0x7F.
    EXPECT_EQ(codes, GbkLeadCount * (GbkTrailCount - 1));
}

#if defined(ZR_HAVE_ICONV)
// The table was made from this converter once; it must still say the same for every
// character of the basic plane, both ways.
std::string Iconv(const char* to, const char* from, const std::string& text, bool& ok) {
    iconv_t cd = ::iconv_open(to, from);
    std::string in = text;
    std::string out(4 * text.size() + 8, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    ok = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
         inLeft == 0;
    ::iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// iconv's GBK lacks the private-use characters of code page 936 (checked on Windows).
bool Cp936PrivateUse(char32_t cp) { return cp >= 0xE000 && cp <= 0xE864; }

TEST(Gbk, AgreesWithTheSystemConverterOnEveryCharacter) {
    int mismatches = 0;
    for (char32_t cp = 1; cp <= 0xFFFF && mismatches < 5; ++cp) {
        if ((cp >= 0xD800 && cp <= 0xDFFF) || Cp936PrivateUse(cp)) continue;
        const std::string utf32{static_cast<char>(cp & 0xFF), static_cast<char>(cp >> 8), '\0',
                                '\0'};
        bool systemOk = false;
        const std::string utf8 = Iconv("UTF-8", "UTF-32LE", utf32, systemOk);
        const std::string expected = Iconv("GBK", "UTF-8", utf8, systemOk);
        std::string ours;
        const bool oursOk = AppendGbkFromUtf8(utf8, ours);
        if (oursOk != systemOk || (oursOk && ours != expected)) {
            ++mismatches;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string gbk =
                lead == 0x80 ? "\x80"s
                             : std::string{static_cast<char>(lead), static_cast<char>(trail)};
            bool systemOk = false;
            const std::string expected = Iconv("UTF-8", "GBK", gbk, systemOk);
            if (systemOk) {
                EXPECT_EQ(Utf8FromGbk(gbk), expected) << lead << " " << trail;
            } else if (lead != 0xFF && trail != 0x7F) {
                // One private-use character (U+E000..U+E864 all begin with the byte 0xEE).
                const std::string text = Utf8FromGbk(gbk);
                EXPECT_TRUE(text.size() == 3 && text[0] == '\xEE') << lead << " " << trail;
            }
            if (lead == 0x80) break;
        }
    }
}
#endif

#if defined(_WIN32)
// Windows' own converter for code page 936, both ways; the table must say the same for every
// double-byte code, private-use ones included.
TEST(Gbk, AgreesWithCodePage936OnEveryDoubleByteCode) {
    int mismatches = 0;
    for (int lead = GbkFirstLead; lead < GbkFirstLead + GbkLeadCount && mismatches < 5; ++lead) {
        for (int trail = GbkFirstTrail; trail < GbkFirstTrail + GbkTrailCount; ++trail) {
            const char gbk[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            wchar_t wide[2] = {};
            const int units = ::MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk, 2, wide, 2);
            const std::uint16_t ours =
                GbkDoubleByteTable[(lead - GbkFirstLead) * GbkTrailCount + trail - GbkFirstTrail];
            const std::uint16_t system = units == 1 ? static_cast<std::uint16_t>(wide[0]) : 0;
            if (ours != system) {
                ++mismatches;
                ADD_FAILURE() << std::hex << lead << trail << ": ours " << ours << ", system "
                              << system;
                continue;
            }
            if (system == 0) continue;
            char back[4] = {};
            BOOL lossy = FALSE;
            const int bytes = ::WideCharToMultiByte(936, 0, wide, 1, back, 4, nullptr, &lossy);
            EXPECT_TRUE(bytes == 2 && !lossy && back[0] == gbk[0] && back[1] == gbk[1])
                << std::hex << lead << trail;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace
}  // namespace zr
