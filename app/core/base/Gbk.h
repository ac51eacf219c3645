// GBK (code page 936): the Chinese code page of the export file the factory tooling reads and
// of the radio's Chinese texts. The one converter of the programs, from the core's own table,
// so it gives the same bytes on every system.
#pragma once

#include <string>
#include <string_view>

namespace zr {

// Appends the GBK bytes of `utf8` to `out`. Strict: false (and `out` untouched) when `utf8`
// is not valid UTF-8 or holds a character GBK lacks; nothing is replaced silently.
bool AppendGbkFromUtf8(std::string_view utf8, std::string& out);

// The UTF-8 text of GBK bytes; a byte that starts no GBK character becomes U+FFFD.
std::string Utf8FromGbk(std::string_view gbk);

}  // namespace zr
