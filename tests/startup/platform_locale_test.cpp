// The locale layer: which names count as Chinese (PRC), which variables decide, and that
// the number-format fix gives "." even where the user's locale says ",".
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/startup/PlatformLocale.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zr {
namespace {

TEST(PlatformLocale, OnlyChinesePrcNamesGiveTheChineseId) {
    for (auto [name, id] : {std::pair<const char*, int>{"zh_CN", 0x0804},
                            {"zh_CN.UTF-8", 0x0804},
                            {"zh_CN.GB18030", 0x0804},
                            {"zh_CN@x", 0x0804},
                            {"zh_TW.UTF-8", 0x0409},
                            {"zh", 0x0409},
                            {"de_DE.UTF-8", 0x0409},
                            {"C", 0x0409},
                            {"", 0x0409}}) {
        EXPECT_EQ(LocaleIdFromName(name), id) << name;
    }
}

// Sets the three variables for one case and puts the previous values back afterwards.
class LocaleEnvironment {
  public:
    LocaleEnvironment(const char* all, const char* messages, const char* lang) {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(Names[i]);
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(0, all), Set(1, messages), Set(2, lang);
    }
    ~LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
    }

  private:
    static constexpr const char* Names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    static void Set(int i, const char* value) {
#ifdef _WIN32
        _putenv_s(Names[i], value ? value : "");  // an empty value removes the variable there
#else
        value ? ::setenv(Names[i], value, 1) : ::unsetenv(Names[i]);
#endif
    }
    std::optional<std::string> saved_[3];
};

#ifdef _WIN32
// Windows sets no LANG: the user's display language decides, whatever the variables say.
// Under Wine the display language follows the Unix locale Wine was started in; the Windows
// test run starts this program once in a Chinese one (ZR_EXPECT_CHINESE_UI=1).
TEST(PlatformLocale, WindowsDisplayLanguageDecides) {
    const bool chineseUi = ::GetUserDefaultUILanguage() == 0x0804;
    if (const char* expect = std::getenv("ZR_EXPECT_CHINESE_UI")) {
        ASSERT_EQ(chineseUi, std::string(expect) == "1")
            << "display language " << std::hex << ::GetUserDefaultUILanguage();
    }
    const int id = chineseUi ? 0x0804 : 0x0409;
    const char* other = chineseUi ? "en_US.UTF-8" : "zh_CN.UTF-8";
    struct Case {
        const char *All, *Messages, *Lang;
    };
    for (const Case& c : {Case{nullptr, nullptr, nullptr}, Case{other, other, other},
                          Case{nullptr, nullptr, other}}) {
        LocaleEnvironment env(c.All, c.Messages, c.Lang);
        EXPECT_EQ(SystemDefaultLocaleId(), id) << (c.Lang ? c.Lang : "-");
    }
}
#else
TEST(PlatformLocale, FirstSetVariableOfLcAllLcMessagesLangDecides) {
    struct Case {
        const char *All, *Messages, *Lang;
        int Id;
    };
    const Case cases[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", 0x0804}, {nullptr, "zh_CN", "en_US", 0x0804},
        {"en_GB", "zh_CN", "zh_CN", 0x0409},       {"", "", "zh_CN", 0x0804},
        {nullptr, nullptr, nullptr, 0x0409},
    };
    for (const auto& c : cases) {
        LocaleEnvironment env(c.All, c.Messages, c.Lang);
        EXPECT_EQ(SystemDefaultLocaleId(), c.Id)
            << (c.All ? c.All : "-") << " " << (c.Messages ? c.Messages : "-") << " "
            << (c.Lang ? c.Lang : "-");
    }
}
#endif

TEST(PlatformLocale, NumberFormatUsesAPointAfterTheFix) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(QLocale().toString(430.125, 'f', 5), "430,12500");

    FixNumberFormat();

    EXPECT_EQ(QLocale().toString(430.125, 'f', 5), "430.12500");
    bool ok = false;
    EXPECT_EQ(QLocale().toDouble("430.125", &ok), 430.125);
    EXPECT_TRUE(ok);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", 88.5);
    EXPECT_STREQ(buffer, "88.5");
    EXPECT_EQ(std::strtod("251.1", nullptr), 251.1);
}

}  // namespace
}  // namespace zr
