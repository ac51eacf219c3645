// Windows-1252: the western code page in which the radio's users' systems wrote record texts
// (channel and contact names) while not speaking Chinese. The core's own table, beside the
// GBK one, so every system reads and writes the same bytes without a code-page library.
#pragma once

namespace zr {

// Every byte has a character: the five bytes Windows leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as the C1 controls of the same number, as Windows itself reads them, so a
// stored name survives a round trip byte for byte.
char16_t UnicodeFromWindows1252(unsigned char byte);

// The byte of `character`; false when the code page lacks it.
bool Windows1252FromUnicode(char32_t character, unsigned char& byte);

}  // namespace zr
