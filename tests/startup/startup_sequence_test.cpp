// The start-up decisions over a fake program folder: language by edition and system locale,
// the mysetup.ini rewrite with the port check, and the view settings.
#include <gtest/gtest.h>

#include <optional>

#include "app/startup/StartupSequence.h"
#include "support/TempFolder.h"

namespace zr {
namespace {

using test::TempFolder;

// Locale ids handed to the start-up as the system locale; together with ChinesePrcLocaleId from
// the header they pick the rows of the language table below.
constexpr std::uint16_t EnglishUs = 0x0409;
constexpr std::uint16_t ChineseTaiwan = 0x0404;

// A fake program folder: Ports is what the injected port lister returns and PortListings counts
// its calls, so a test can check that one start lists the ports once.
struct ProgramFolder {
    TempFolder Dir;
    std::vector<std::int16_t> Ports{1};
    int PortListings = 0;

    ProgramSettings Start(std::uint16_t localeId = EnglishUs, std::string separator = ".") {
        // The lambda reads Ports at each call, so changing Ports between two starts changes what
        // the next start sees; it captures this, so the ProgramFolder must outlive the call.
        return RunStartupSequence({Dir.Path(), localeId, std::move(separator), [this] {
                                       ++PortListings;
                                       return Ports;
                                   }});
    }
};

// Traced from the rows: a CountryData.ini naming Soft_English gives English whatever the locale,
// with the line end dropped from the edition; no file or an empty one gives Soft_China, and then
// the PRC locale picks Chinese and others English; the match on Soft_English is case-sensitive, so
// soft_english behaves like the Chinese edition while keeping its own spelling.
TEST(StartupLanguage, EditionAndSystemLocaleChooseTheLanguage) {
    struct Case {
        std::optional<std::string_view> CountryData;  // nullopt: no file
        std::uint16_t Locale;
        std::int16_t Index;
        std::string_view Edition;
    };
    const Case cases[] = {
        {"Soft_English\r\n", ChinesePrcLocaleId, 1, "Soft_English"},
        {"Soft_English\r\n", EnglishUs, 1, "Soft_English"},
        {std::nullopt, ChinesePrcLocaleId, 2, "Soft_China"},
        {std::nullopt, EnglishUs, 1, "Soft_China"},
        {"", ChinesePrcLocaleId, 2, "Soft_China"},
        {"", EnglishUs, 1, "Soft_China"},
        {"Soft_China", ChineseTaiwan, 1, "Soft_China"},
        {"soft_english", ChinesePrcLocaleId, 2, "soft_english"},
    };
    for (const auto& c : cases) {
        ProgramFolder program;
        if (c.CountryData) program.Dir.Put("CountryData.ini", *c.CountryData);
        auto settings = program.Start(c.Locale);
        SCOPED_TRACE(std::string(c.CountryData.value_or("(no file)")) + " locale " +
                     std::to_string(c.Locale));
        EXPECT_EQ(settings.LanguageIndex, c.Index);
        // The file name follows the index: 2 is Chinese, anything else here is English.
        EXPECT_EQ(settings.LanguageFile,
                  c.Index == 2 ? "language/chinese.ini" : "language/english.ini");
        EXPECT_EQ(settings.EditionString, c.Edition);
    }
}

TEST(StartupLanguage, TheLanguageDialogsChoiceSetsBothValues) {
    ProgramSettings settings;
    SelectLanguage(settings, 2);
    EXPECT_EQ(settings.LanguageIndex, 2);
    EXPECT_EQ(settings.LanguageFile, "language/chinese.ini");
    SelectLanguage(settings, 1);
    EXPECT_EQ(settings.LanguageFile, "language/english.ini");
}

// Rows: 3 is listed so it stays; 7 is gone so the first listed, 3, is used; with no ports the
// result is 0; a configured 0 is treated like any unlisted port.
TEST(StartupPort, AConfiguredPortThatIsGoneBecomesTheFirstListedOne) {
    struct Case {
        std::int16_t Configured;
        std::vector<std::int16_t> Ports;
        std::int16_t Result;
    };
    const Case cases[] = {
        {3, {1, 3}, 3}, {7, {3, 1}, 3}, {7, {}, 0}, {0, {2}, 2}, {0, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidatePortNumber(c.Configured, c.Ports), c.Result) << c.Configured;
    }
}

// IsFirstRun reports what the file held at start, while the file gets IsFirstRun=0 and the checked
// port, keeping the other keys, their order and the CRLF line ends.
TEST(StartupMySetup, FirstRunIsClearedAndThePortAlwaysWritten) {
    ProgramFolder program;
    program.Dir.Put("language/mysetup.ini",
                    "[language]\r\nIsFirstRun=1\r\ncomPort=7\r\nSkin=2\r\nHandshaking=0\r\n");
    program.Ports = {3, 1};

    auto settings = program.Start();
    EXPECT_TRUE(settings.IsFirstRun);  // what this start found
    EXPECT_EQ(settings.PortNumber, 3);
    EXPECT_EQ(program.Dir.Get("language/mysetup.ini"),
              "[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nSkin=2\r\nHandshaking=0\r\n");

    // The next start finds no first run and leaves the flag alone.
    auto again = program.Start();
    EXPECT_FALSE(again.IsFirstRun);
    EXPECT_EQ(again.PortNumber, 3);
    EXPECT_EQ(program.Dir.Get("language/mysetup.ini"),
              "[language]\r\nIsFirstRun=0\r\ncomPort=3\r\nSkin=2\r\nHandshaking=0\r\n");
}

// " false " does not count as a first run and its line is left as it was, while "True" does and is
// rewritten; comPort loses its spaces because it is written back even when unchanged, and it is
// appended with the file's own line end when missing.
TEST(StartupMySetup, PortIsRewrittenEvenWhenUnchangedAndAddedWhenMissing) {
    ProgramFolder program;
    program.Dir.Put("language/mysetup.ini", "[language]\nIsFirstRun= false \ncomPort= 2 \n");
    program.Ports = {1, 2};
    EXPECT_EQ(program.Start().PortNumber, 2);
    EXPECT_EQ(program.Dir.Get("language/mysetup.ini"),
              "[language]\nIsFirstRun= false \ncomPort=2\n");
    EXPECT_EQ(program.PortListings, 1);

    program.Dir.Put("language/mysetup.ini", "[language]\nIsFirstRun=True\n");
    program.Ports = {};
    EXPECT_EQ(program.Start().PortNumber, 0);
    EXPECT_EQ(program.Dir.Get("language/mysetup.ini"), "[language]\nIsFirstRun=0\ncomPort=0\n");
}

// Without a mysetup.ini there is no first run and nothing is written, not even the language folder
// or a Setting.ini.
TEST(StartupMySetup, AMissingLanguageFolderIsNotCreated) {
    ProgramFolder program;
    program.Ports = {4};
    auto settings = program.Start();
    EXPECT_EQ(settings.PortNumber, 4);
    EXPECT_FALSE(settings.IsFirstRun);
    EXPECT_EQ(program.Dir.Listing(), "");
}

TEST(StartupSettings, ViewSettingsSeparatorAndFixedValues) {
    ProgramFolder program;
    // Eight bytes, two per value with the low byte first, expected to read as the view settings 5,
    // 1, 0, 2.
    program.Dir.Put("Setting.ini", std::string("\x05\x00\x01\x00\x00\x00\x02\x00", 8));
    auto settings = program.Start(EnglishUs, ",");
    EXPECT_EQ(settings.View, (ViewSettings{5, 1, 0, 2}));
    EXPECT_EQ(settings.SavedDecimalSeparator, ",");
    EXPECT_FALSE(settings.IsVista);
    // The FM range is fixed whatever the files hold.
    EXPECT_EQ(settings.FmLowMHz, 76.0);
    EXPECT_EQ(settings.FmHighMHz, 108.0);
    EXPECT_EQ(settings.ProgramFolder, program.Dir.Path());
    EXPECT_EQ(settings.LanguageFilePath(), program.Dir / "language/english.ini");
}

}  // namespace
}  // namespace zr
