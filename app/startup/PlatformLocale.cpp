// Locale queries and the process-local number-format fix (see PlatformLocale.h).
#include "app/startup/PlatformLocale.h"

#include <QLocale>
#include <clocale>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

#include "app/startup/StartupSequence.h"

namespace zr {

namespace {
constexpr std::uint16_t EnglishUsLocaleId = 0x0409;
}

void FixNumberFormat() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

std::uint16_t LocaleIdFromName(std::string_view posixName) {
    // "zh_CN", "zh_CN.UTF-8", "zh_CN.GB18030@whatever": language and territory decide.
    auto base = posixName.substr(0, posixName.find_first_of(".@"));
    return base == "zh_CN" ? ChinesePrcLocaleId : EnglishUsLocaleId;
}

std::uint16_t SystemDefaultLocaleId() {
#ifdef _WIN32
    // Windows sets none of the POSIX variables; the user's display language decides.
    return ::GetUserDefaultUILanguage() == ChinesePrcLocaleId ? ChinesePrcLocaleId
                                                              : EnglishUsLocaleId;
#else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return LocaleIdFromName(value);
    }
    return EnglishUsLocaleId;
#endif
}

std::string UserDecimalSeparator() {
    auto separator = QLocale::system().decimalPoint().toStdString();
    return separator.empty() ? std::string(".") : separator;
}

}  // namespace zr
