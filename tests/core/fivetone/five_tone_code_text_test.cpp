// Repeat-tone rules of 5Tone code texts and their display inverse.
#include <gtest/gtest.h>

#include "app/core/fivetone/FiveToneCodeText.h"

namespace zr {
namespace {

TEST(FiveToneCodeText, ApplyRepeatTonesComparesWithItsOwnOutput) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (auto c : std::initializer_list<Case>{
             {"", ""},
             {"1", "1"},
             {"12345", "12345"},
             {"111", "1E1"},
             {"1111", "1E1E"},
             {"11223", "1E2E3"},
             {"11E", "1EE"},  // an "E" already present is compared like any digit
             // Data code: header follows the rule, the message bytes after position 8 do not.
             {"E111111E4411", "E1E1E1EE4411"},
             // Only "E1" marks a data code.
             {"E2111111E4411", "E21E1E1EE4E1E"},
         }) {
        EXPECT_EQ(ApplyRepeatTones(c.in), c.out) << c.in;
    }
}

TEST(FiveToneCodeText, AniRepeatTonesKeepSeparatorAndFirstOwnIdDigit) {
    struct Case {
        const char* in;
        const char* ani;
        const char* plain;
    };
    for (auto c : std::initializer_list<Case>{
             {"12343331234", "12343331234", "12343E31234"},
             {"11111D11111", "1E1E1D1E1E1", "1E1E1D1E1E1"},
             {"E1111", "E1E1E", "E1E1E"},
             {"E111111E4411", "E1E1E11E4E1E", "E1E1E1EE4411"},  // no data exemption
         }) {
        EXPECT_EQ(ApplyAniRepeatTones(c.in), c.ani) << c.in;
        EXPECT_EQ(ApplyRepeatTones(c.in), c.plain) << c.in;
    }
}

TEST(FiveToneCodeText, OwnIdAniCodeAndNormalisation) {
    struct Case {
        const char* code;
        const char* ownId;
        bool ani;
        const char* normalised;
    };
    for (auto c : std::initializer_list<Case>{
             {"12343331234", "31234", true, "12343331234"},
             {"12343331234", "99999", false, "12343E31234"},
             {"12345D3E234", "33234", true, "12345D3E234"},  // own ID with its repeat tones
             {"12345D33234", "33234", true, "12345D3E234"},
             {"12345DSelfID", "SelfID", true, "12345DSelfID"},
             {"12345DSelfID", "54321", true, "12345DSelfID"},
             {"12345D54321", "SelfID", false, "12345D54321"},
             {"12345D54321", "5432", false, "12345D54321"},  // own ID not 5 characters
             {"1234D54321", "54321", false, "1234D54321"},   // 10 characters
             {"123456SelfID", "", false, "123456SelfID"},
             {"111", "12345", false, "1E1"},
         }) {
        EXPECT_EQ(IsOwnIdAniCode(c.code, c.ownId), c.ani) << c.code << " / " << c.ownId;
        EXPECT_EQ(NormaliseCode(c.code, c.ownId), c.normalised) << c.code << " / " << c.ownId;
    }
}

TEST(FiveToneCodeText, Mid5ToneNoEUndoesRepeatTonesForDisplay) {
    struct Case {
        const char* text;
        int start;
        int count;
        const char* out;
    };
    for (auto c : std::initializer_list<Case>{
             {"1E1", 1, 3, "111"},
             {"E1E1234E41", 3, 5, "11234"},  // the ID of a data code
             {"1EE", 1, 3, "11E"},           // the character before in the text, not the result
             {"12345", 4, 5, "45"},          // beyond the end: nothing
             {"12345", 6, 2, ""},
             {"12345", 2, 0, ""},
             {"123", 0, 2, "1"},   // position 0 lies outside the text
             {"E12", 1, 2, "E1"},  // nothing before a leading "E"
         }) {
        EXPECT_EQ(Mid5ToneNoE(c.text, c.start, c.count), c.out)
            << c.text << " " << c.start << " " << c.count;
    }
    for (const char* code : {"111", "1122334455", "90009", "12212"}) {
        const auto stored = ApplyRepeatTones(code);
        EXPECT_EQ(Mid5ToneNoE(stored, 1, static_cast<int>(stored.size())), code) << stored;
    }
}

}  // namespace
}  // namespace zr
