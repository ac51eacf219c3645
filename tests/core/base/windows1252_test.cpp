// The core's western code page: the characters the radio's stored names use, the characters it
// refuses, and every byte surviving a round trip (a name read and saved again is unchanged).
#include "app/core/base/Windows1252.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(Windows1252, KnownBytesAndCharacters) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {0x00, u'\0'},  {0x41, u'A'},      {0x7F, 0x007F}, {0x80, u'€'},
        {0x81, 0x0081}, {0x8A, u'Š'},      {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x92, u'\u2019'}, {0x99, u'™'},   {0x9D, 0x009D},
        {0x9F, u'Ÿ'},   {0xA0, 0x00A0},    {0xE9, u'é'},   {0xFF, u'ÿ'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeFromWindows1252(c.byte), c.character) << int{c.byte};
        unsigned char byte = 0;
        ASSERT_TRUE(Windows1252FromUnicode(c.character, byte)) << int{c.byte};
        EXPECT_EQ(byte, c.byte);
    }
}

TEST(Windows1252, RefusesCharactersItLacks) {
    // The ISO-8859-1 controls that windows-1252 replaced, and everything beyond the page.
    const char32_t refused[] = {0x0080, 0x0082, 0x009F, 0x0100, 0x20AD,
                                0x4E2D, 0xFFFD, 0xD800, 0x1F600};
    for (const char32_t character : refused) {
        unsigned char byte = 0x55;
        EXPECT_FALSE(Windows1252FromUnicode(character, byte)) << std::hex << static_cast<unsigned long>(character);
        EXPECT_EQ(byte, 0x55) << "the byte is left alone on refusal";
    }
}

TEST(Windows1252, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        unsigned char back = 0;
        ASSERT_TRUE(
            Windows1252FromUnicode(UnicodeFromWindows1252(static_cast<unsigned char>(b)), back))
            << b;
        EXPECT_EQ(back, b);
    }
}

}  // namespace
}  // namespace zr
