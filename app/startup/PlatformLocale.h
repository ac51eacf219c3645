// The little the programs need of the system's locale. Numbers inside the programs always
// use "." as decimal point (frequencies, tones, timings are typed, shown and parsed that
// way), but the user's own settings are never touched: the fix is confined to this process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

// Makes number formatting and parsing in this process locale-independent: the C library's
// numeric category and Qt's default locale both become "C". Call it after the Qt
// application object is constructed (which loads the user's locale into the C library)
// and before any window is shown.
void FixNumberFormat();

// The locale identifier of a POSIX locale name ("zh_CN.UTF-8" gives 0x0804); 0x0409 for
// every other name, since only Chinese (PRC) changes what the programs do.
std::uint16_t LocaleIdFromName(std::string_view posixName);

// The system's language for messages: on Windows the user's display language, elsewhere
// LC_ALL, LC_MESSAGES or LANG (the first set).
std::uint16_t SystemDefaultLocaleId();

// The decimal separator of the user's locale, recorded at start; "." when unknown.
std::string UserDecimalSeparator();

}  // namespace zr
