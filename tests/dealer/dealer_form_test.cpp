// Window values <-> record: the band question, trimming, firmware normalisation, and the
// built-in texts that depend on the language.
#include <gtest/gtest.h>

#include "app/core/base/ScriptedPrompter.h"
#include "dealer/DealerForm.h"

namespace zr {
namespace {

// Record shared by the form cases: its band is 1 and its factory flag is set, so a window showing
// band 1 matches it, while one showing 0 or 2 differs.
DealerRecord Sample() {
    DealerRecord r = DefaultDealerRecord({2024, 1, 2, "02.01.2024"});
    r.BandIndex = 1;
    r.FactoryMode = 1;
    return r;
}

TEST(GetDataByShow, BandChangeAsksFirst) {
    struct Case {
        int Selection;
        PromptAnswer Answer;
        bool Asked;
        int Band;            // record afterwards
        int ShownSelection;  // list afterwards
    };
    // Selection 1 equals the record's band, so nothing is asked. Selection 2 differs and Ok takes
    // it. Selection 0 differs and Cancel keeps band 1 in the record and also puts the list back to
    // 1.
    const Case cases[] = {
        {1, PromptAnswer::Ok, false, 1, 1},
        {2, PromptAnswer::Ok, true, 2, 2},
        {0, PromptAnswer::Cancel, true, 1, 1},
    };
    for (const auto& c : cases) {
        DealerRecord r = Sample();
        DealerForm f = DealerFormFromRecord(r);
        f.BandSelection = c.Selection;
        ScriptedPrompter prompter;
        prompter.Answers = {c.Answer};
        GetDataByShow(f, r, prompter, DealerLanguage::English);
        // The prompter logs one entry per question, so the size of its log shows whether the band
        // question was raised.
        EXPECT_EQ(prompter.Log.size(), c.Asked ? 1u : 0u) << c.Selection;
        if (c.Asked) {
            EXPECT_EQ(prompter.Log[0].Text, "Frequencys is different. Overwrite?");
            EXPECT_EQ(prompter.Log[0].Buttons, PromptButtons::OkCancel);
            EXPECT_EQ(prompter.Log[0].Icon, PromptIcon::Warning);
        }
        EXPECT_EQ(r.BandIndex, c.Band);
        EXPECT_EQ(f.BandSelection, c.ShownSelection);
    }
}

TEST(GetDataByShow, ChineseQuestion) {
    DealerRecord r = Sample();
    DealerForm f = DealerFormFromRecord(r);
    f.BandSelection = 0;
    ScriptedPrompter prompter;
    prompter.Answers = {PromptAnswer::Ok};
    // This is the same band change as above with only the language changed: the question text
    // switches, and the script still answers Ok.
    GetDataByShow(f, r, prompter, DealerLanguage::Chinese);
    ASSERT_EQ(prompter.Log.size(), 1u);
    EXPECT_EQ(prompter.Log[0].Text, "频段类型不同。是否覆盖？");
}

TEST(GetDataByShow, TakesBoxesTrimmedAndKeepsTheRadiosFactoryFlag) {
    DealerRecord r = Sample();
    DealerForm f = DealerFormFromRecord(r);
    // The factory box is cleared on purpose, because the record's FactoryMode must stay 1; the
    // window cannot drop that flag.
    f.Factory = false;
    f.Stun = true;
    f.Kill = true;
    f.FrequencySetting = true;
    f.ProgrammingPassword = "12  ";
    f.DealerCode = "SHOP 1   ";
    f.Seller = "  Wang";
    f.RfFirmware = "1.5";
    f.LcdFirmware = "beta";
    ScriptedPrompter prompter;
    GetDataByShow(f, r, prompter, DealerLanguage::English);
    EXPECT_EQ(r.FactoryMode, 1);
    EXPECT_EQ(r.Stun, 1);
    EXPECT_EQ(r.Kill, 1);
    EXPECT_EQ(r.FrequencySetting, 1);
    // Trailing spaces are cut but leading ones stay, as the seller shows. Firmware text goes
    // through NormaliseFirmware, so 1.5 becomes V1.05 and beta falls back to V2.00.
    EXPECT_EQ(r.ProgrammingPassword.Trimmed(), "12");
    EXPECT_EQ(r.DealerCode.Trimmed(), "SHOP 1");
    EXPECT_EQ(r.Seller.Trimmed(), "  Wang");
    EXPECT_EQ(r.RfFirmware.Trimmed(), "V1.05");
    EXPECT_EQ(r.LcdFirmware.Trimmed(), "V2.00");
}

TEST(DealerFormFromRecord, BandOutsideTheListShowsTheFirstEntry) {
    DealerRecord r;
    // A band index past the end of the list shows the first entry, while 2 lies inside the list
    // and is shown as is.
    r.BandIndex = 5;
    EXPECT_EQ(DealerFormFromRecord(r).BandSelection, 0);
    r.BandIndex = 2;
    EXPECT_EQ(DealerFormFromRecord(r).BandSelection, 2);
}

TEST(DealerTexts, IdentityMessageInBothLanguages) {
    // The message joins a fixed heading, the model and the version with CR LF pairs, and its
    // wording follows the language.
    EXPECT_EQ(DealerIdentityMessage("ZRR5920", "V100", DealerLanguage::English),
              "Model Type or Version Error!\r\nRadio Model:ZRR5920\r\nRadio Version:V100");
    EXPECT_EQ(DealerIdentityMessage("ZRR5920", "V100", DealerLanguage::Chinese),
              "机型或频段错误!\r\n对讲机机型:ZRR5920\r\n对讲机版本:V100");
}

TEST(DealerTexts, LanguageFollowsTheLocale) {
    // Of the ids tried, only 0x0804 gives Chinese; all the others, zero included, give English.
    EXPECT_EQ(DealerLanguageForLocale(0x0804), DealerLanguage::Chinese);
    for (std::uint16_t id : {0x0409, 0x0404, 0x0C04, 0x0407, 0x0000}) {
        EXPECT_EQ(DealerLanguageForLocale(id), DealerLanguage::English) << id;
    }
}

}  // namespace
}  // namespace zr
