// Lookups in the current language file and the built-in two-language texts.
#include <gtest/gtest.h>

#include "app/startup/LanguageTexts.h"
#include "app/startup/StartupSequence.h"
#include "support/TempFolder.h"

namespace zr {
namespace {

using test::TempFolder;

// Settings is declared before Texts, so it is built first when Texts is made from it; later tests
// change Settings after construction and the lookups follow the change.
struct Languages {
    TempFolder Dir;
    ProgramSettings Settings;
    LanguageTexts Texts{Settings};

    Languages() {
        Settings.ProgramFolder = Dir.Path();
        // The English file mixes padded and quoted values, a negative key, keys 10001 and 10221
        // that the built-in texts must override, and MSG keys that are not decimal numbers.
        Dir.Put("language/english.ini",
                "[OTHER]\n20=Sans Serif\n21= 9 \n101=  OK  \n1300=Channel Edit\n1301=\" Quoted \"\n"
                "10001=from the file\n10221=from the file\n-1=negative\n"
                "[MSG]\n9001=Save first?\n900C = ID too short \n900D=' Too long '\n"
                "[OPTION]\n60024=OK\n");
        Dir.Put("language/chinese.ini",
                "[OTHER]\n21=nine\n101=确定\n[MSG]\n9001=是否保存？\n[OPTION]\n60024=确定\n");
        SelectLanguage(Settings, EnglishLanguage);
    }
};

TEST(LangText, ReadsSectionOtherTrimmed) {
    Languages l;
    EXPECT_EQ(l.Texts.LangText(101), "OK");
    EXPECT_EQ(l.Texts.LangText(1300), "Channel Edit");
    EXPECT_EQ(l.Texts.LangText(1301), "Quoted");  // blanks inside the quotes go too
    EXPECT_EQ(l.Texts.LangText(-1), "negative");
    EXPECT_EQ(l.Texts.LangText(102), "");   // missing key
    // 9001 exists only under [MSG], so LangText, which reads [OTHER], finds nothing.
    EXPECT_EQ(l.Texts.LangText(9001), "");  // a key of another section is not found here
}

TEST(LangText, BuiltInKeysIgnoreTheFile) {
    Languages l;
    EXPECT_EQ(l.Texts.LangText(10221), "&Roger Beep");
    // 10001 is in the file yet reads empty, so the file's value for it is not used either.
    EXPECT_EQ(l.Texts.LangText(10001), "");
    EXPECT_EQ(l.Texts.LangText(10220), "");
    SelectLanguage(l.Settings, ChineseLanguage);
    EXPECT_EQ(l.Texts.LangText(10221), "RB音(&R)");
}

TEST(LangText, FollowsALanguageChangeAndAMissingFileGivesEmptyTexts) {
    Languages l;
    SelectLanguage(l.Settings, ChineseLanguage);
    EXPECT_EQ(l.Texts.LangText(101), "确定");
    EXPECT_EQ(l.Texts.MsgText("9001"), "是否保存？");
    EXPECT_EQ(l.Texts.OptionText(60024), "确定");

    // Pointing the settings at an absent file empties the file-based texts, while the built-in
    // text still answers in Chinese.
    l.Settings.LanguageFile = "language/missing.ini";
    EXPECT_EQ(l.Texts.LangText(101), "");
    EXPECT_EQ(l.Texts.MsgText("9001"), "");
    EXPECT_EQ(l.Texts.LangText(10221), "RB音(&R)");
}

TEST(LangText, OtherSectionsAndNonDecimalKeys) {
    Languages l;
    EXPECT_EQ(l.Texts.MsgText("9001"), "Save first?");
    // Lower-case 900c finds the key written 900C, and the blanks around both the key and the value
    // are dropped.
    EXPECT_EQ(l.Texts.MsgText("900c"), "ID too short");
    EXPECT_EQ(l.Texts.MsgText("900D"), "Too long");
    EXPECT_EQ(l.Texts.OptionText(60024), "OK");
    EXPECT_EQ(l.Texts.OptionText(60025), "");
    // Lookup() hands out a callable that answers like LangText.
    EXPECT_EQ(l.Texts.Lookup()(1300), "Channel Edit");
}

TEST(LangText, FontSizeOnlyWhenAWholeNumber) {
    Languages l;
    EXPECT_EQ(l.Texts.FontName(), "Sans Serif");
    EXPECT_EQ(l.Texts.FontSize(), 9);
    SelectLanguage(l.Settings, ChineseLanguage);
    // The Chinese file's key 21 holds a word, not a number, so there is no size; it has no key 20,
    // so the font name is empty.
    EXPECT_EQ(l.Texts.FontSize(), std::nullopt);
    EXPECT_EQ(l.Texts.FontName(), "");
}

TEST(BuiltInTexts, ChosenByLanguageIndexWithCrLfKept) {
    struct Case {
        BuiltIn Which;
        std::int16_t Language;
        std::string_view Text;
    };
    // Language 1 picks English and 2 Chinese; the CR LF inside the confirmations is part of the
    // expected text.
    const Case cases[] = {
        {BuiltIn::ReadConfirmation, 1, "Read data from radio.\r\nDo you wish continue?"},
        {BuiltIn::ReadConfirmation, 2, "从对讲机读取数据。\r\n是否继续？"},
        {BuiltIn::WriteConfirmation, 2, "向对讲机写入数据。\r\n是否继续？"},
        {BuiltIn::WrongModel, 1, "Model type is wrong. Overwrite?"},
        {BuiltIn::WrongModel, 2, "机型类型错误。"},
        {BuiltIn::FileError, 1, "file error."},
        {BuiltIn::OverwriteQuestion, 2, "文件将被覆盖，是否继续？"},
        // Shown after the quoted file name.
        {BuiltIn::OverwriteQuestion, 1, " will be overwritten. Continue?"},
        {BuiltIn::UnsavedChangesQuestion, 1, "The data have been changed. Save them now?"},
        {BuiltIn::DataFileType, 2, "数据文件"},
        {BuiltIn::ProgressLabel, 2, "完成进度:"},
        {BuiltIn::CloseButton, 2, "关闭(&C)"},
        {BuiltIn::HelpButton, 1, "&Help"},
        {BuiltIn::HelpButton, 0, "&Help"},  // anything but Chinese is English
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuiltInText(c.Which, c.Language), c.Text) << static_cast<int>(c.Which);
    }
    Languages l;
    SelectLanguage(l.Settings, ChineseLanguage);
    EXPECT_EQ(l.Texts.BuiltInText(BuiltIn::BandChangeTitle), "警告");
}

TEST(BuiltInTexts, EveryTextExistsInBothLanguages) {
    // Walks the enum from 0 to HelpButton, so this covers every text only while HelpButton stays
    // the last value and the values have no gaps.
    for (int i = 0; i <= static_cast<int>(BuiltIn::HelpButton); ++i) {
        auto which = static_cast<BuiltIn>(i);
        EXPECT_FALSE(BuiltInText(which, 1).empty()) << i;
        EXPECT_FALSE(BuiltInText(which, 2).empty()) << i;
        // Requiring the two texts to differ catches a Chinese entry that merely repeats the
        // English one.
        EXPECT_NE(BuiltInText(which, 1), BuiltInText(which, 2)) << i;
    }
}

}  // namespace
}  // namespace zr
