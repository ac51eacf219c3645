// The small settings files: the edition marker in CountryData.ini, the first-run flag and
// port in mysetup.ini, and the binary view settings in Setting.ini.
#include <gtest/gtest.h>

#include "app/startup/CountryData.h"
#include "app/startup/MySetup.h"
#include "app/startup/ViewSettings.h"
#include "support/TempFolder.h"

namespace zr {
namespace {

using test::TempFolder;

TEST(CountryData, FirstItemIsReadAsALineInputField) {
    struct Case {
        std::string_view Text, Edition;
    };
    const Case cases[] = {
        {"Soft_English", "Soft_English"},
        {"Soft_English\r\nsecond line", "Soft_English"},
        {"Soft_English   \n", "Soft_English"},         // trailing blanks cut
        {"  Soft_English", "Soft_English"},            // leading blanks skipped
        {"Soft_English,Soft_China", "Soft_English"},   // up to the first comma
        {"\"Soft_English\"\n", "Soft_English"},        // enclosing quotes removed
        {"\"Soft_English, x\"\n", "Soft_English, x"},  // a comma inside quotes stays
        {std::string_view("Soft_English\0junk", 17), "Soft_English"},  // cut at the NUL
        {"\xEF\xBB\xBFSoft_English", "Soft_English"},                  // as a UTF-8 editor saves it
        {"soft_english", "soft_english"},  // kept as is; only exact matches
        {"\nSoft_English", ""},            // an empty first line is the item
    };
    for (const auto& c : cases) EXPECT_EQ(ParseEditionString(c.Text), c.Edition) << c.Text;
}

TEST(CountryData, MissingOrEmptyFileIsTheDefaultEdition) {
    TempFolder dir;
    EXPECT_EQ(ReadEditionString(dir / "CountryData.ini"), "Soft_China");
    dir.Put("CountryData.ini", "");
    EXPECT_EQ(ReadEditionString(dir / "CountryData.ini"), "Soft_China");
    dir.Put("CountryData.ini", "Soft_English\r\n");
    EXPECT_EQ(ReadEditionString(dir / "CountryData.ini"), "Soft_English");
}

TEST(MySetup, ValuesAreReadAsTheDeliveredFilesWriteThem) {
    for (auto [text, expected] :
         {std::pair{"1", true}, std::pair{"0", false}, std::pair{"True", true},
          std::pair{"FALSE", false}, std::pair{"-1", true}, std::pair{"", false},
          std::pair{"yes", false}, std::pair{"1x", false}}) {
        EXPECT_EQ(ParseFirstRunText(text), expected) << text;
    }
    for (auto [text, expected] : {std::pair<const char*, int>{"3", 3},
                                  {"+12", 12},
                                  {"0", 0},
                                  {"", 1},
                                  {"COM3", 1},
                                  {"3.5", 1},
                                  {"70000", 1}}) {
        EXPECT_EQ(ParsePortText(text), expected) << text;
    }
}

TEST(MySetup, ReadsBothKeysOfSectionLanguage) {
    TempFolder dir;
    dir.Put("mysetup.ini", "[Language]\nSkin=1\nisfirstrun = 1 \nCOMPORT= 7\nStopBit=1\n");
    auto setup = ReadMySetup(dir / "mysetup.ini");
    EXPECT_TRUE(setup.IsFirstRun);
    EXPECT_EQ(setup.PortNumber, 7);

    auto missing = ReadMySetup(dir / "absent.ini");
    EXPECT_FALSE(missing.IsFirstRun);
    EXPECT_EQ(missing.PortNumber, FallbackPortNumber);
}

TEST(ViewSettingsFile, RoundTripsFourLittleEndianValues) {
    TempFolder dir;
    ViewSettings settings{-2, 1, 0x1234, 32767};
    ASSERT_TRUE(WriteViewSettings(dir / "Setting.ini", settings));
    EXPECT_EQ(dir.Get("Setting.ini"), std::string("\xFE\xFF\x01\x00\x34\x12\xFF\x7F", 8));
    EXPECT_EQ(ReadViewSettings(dir / "Setting.ini"), settings);
}

TEST(ViewSettingsFile, MissingOrShortFileGivesZeros) {
    TempFolder dir;
    EXPECT_EQ(ReadViewSettings(dir / "Setting.ini"), ViewSettings{});
    dir.Put("Setting.ini", std::string("\x01\x00\x01\x00\x01", 5));
    EXPECT_EQ(ReadViewSettings(dir / "Setting.ini"), ViewSettings{});
    // Anything after the eighth byte is not ours and does not disturb the values.
    dir.Put("Setting.ini", std::string("\x00\x00\x01\x00\x00\x00\x00\x00\x09", 9));
    EXPECT_EQ(ReadViewSettings(dir / "Setting.ini").TwoToneEnabled, 1);
}

}  // namespace
}  // namespace zr
