// The character rules of every dialog box, as the windows and the command line apply them: a
// text arriving whole is held (small letters raised where the box says so) or refused whole.
// Non-ASCII look-alikes never become ASCII on the way: a full-width digit, a dotless i that
// upper-cases to "I", a Kelvin sign.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/core/base/TextBoxRule.h"
#include "app/core/channels/ChannelEditRules.h"
#include "app/core/contacts/CommuBookRules.h"
#include "app/core/dtmf/DtmfRules.h"
#include "app/core/fivetone/FiveToneRules.h"
#include "app/core/radio/EmbeddedArea.h"
#include "app/core/settings/OptionRules.h"
#include "app/core/twotone/TwoToneRules.h"

namespace zr {
namespace {

// Each row offers one whole text to one box's rule through AcceptedText and compares the result
// with the expected stored text. A refused row expects an empty optional, so a rule that keeps
// part of a bad text fails the check.
TEST(TextBoxRules, EveryBoxHoldsOnlyItsCharacters) {
    // One row of the table: a label for the failure message, the rule under test, the text offered
    // and the text expected to be stored.
    struct Case {
        const char* box;
        TextBoxRule rule;
        // The offered text is UTF-32, so a full-width digit, the dotless i or the Kelvin sign
        // reaches the rule as one code point rather than as several UTF-8 bytes.
        std::u32string offered;
        // Each held text in the table is plain ASCII, so a narrow string is enough to compare
        // against.
        std::optional<std::string> held;
    };
    // Default-constructed and so empty; rows use this name wherever the rule must refuse.
    const std::optional<std::string> refused;
    // Most boxes have an accepted and a refused row at their length limit. The rx box holds the
    // nine characters of "430.12500" and refuses ten, the power-on password takes six digits but
    // not seven, and the kill code takes fourteen but not fifteen. The second BookEditorRule
    // argument raises the name limit: "ABCDEFG" is refused with 0 but "ABCDEFX" is held with 7.
    // The last row shows that an empty text is held as empty, not refused.
    const Case cases[] = {
        {"channel rx", RxBoxRule(), U"430.12500", "430.12500"},
        {"channel rx", RxBoxRule(), U"430.125001", refused},  // ten characters
        {"channel rx", RxBoxRule(), U"43a", refused},
        {"channel rx", RxBoxRule(), U"４３０", refused},  // full-width digits
        {"channel rx", RxBoxRule(), U"430,1", refused},
        {"channel tx", TxBoxRule(), U"abc -+", "abc -+"},
        {"channel tx", TxBoxRule(), U"430é", refused},
        {"channel tx", TxBoxRule(), U"4\t3", refused},
        {"channel name", NameBoxRule(), U"a", "A"},
        {"channel name", NameBoxRule(), U"-", "-"},
        {"channel name", NameBoxRule(), U" ", refused},
        {"channel name", NameBoxRule(), U"AB", refused},
        {"channel name", NameBoxRule(), U"Ä", refused},
        {"channel ctcss", CustomCtcssBoxRule(), U"123.4", "123.4"},
        {"channel ctcss", CustomCtcssBoxRule(), U"123.45", refused},
        {"channel ctcss", CustomCtcssBoxRule(), U"1e2", refused},
        {"power-on password", PowerOnPasswordBoxRule(), U"123456", "123456"},
        {"power-on password", PowerOnPasswordBoxRule(), U"1234567", refused},
        {"power-on password", PowerOnPasswordBoxRule(), U"12a", refused},
        {"power-on password", PowerOnPasswordBoxRule(), U"１２", refused},
        {"power-on text", PowerOnTextBoxRule(), U"z", "Z"},
        {"power-on text", PowerOnTextBoxRule(), U"-", "-"},
        {"power-on text", PowerOnTextBoxRule(), U" ", refused},
        {"power-on text", PowerOnTextBoxRule(), U"ı", refused},  // dotless i
        {"book call id", BookEditorRule(BookCallIdColumn, 0), U"12345", "12345"},
        {"book call id", BookEditorRule(BookCallIdColumn, 0), U"123456", refused},
        {"book call id", BookEditorRule(BookCallIdColumn, 0), U"1a", refused},
        {"book name", BookEditorRule(BookNameColumn, 0), U"ab 1", "AB 1"},
        {"book name", BookEditorRule(BookNameColumn, 0), U"a~", refused},
        {"book name", BookEditorRule(BookNameColumn, 0), U"ABCDEFG", refused},
        // A seven-character name from a file may be edited without losing its last letter.
        {"book name", BookEditorRule(BookNameColumn, 7), U"ABCDEFX", "ABCDEFX"},
        {"program password", ProgrammingPasswordRule(), U"a1 ~", "a1 ~"},
        {"program password", ProgrammingPasswordRule(), U"ab", "ab"},
        {"program password", ProgrammingPasswordRule(), U"12345", refused},
        {"program password", ProgrammingPasswordRule(), U"1ü", refused},
        {"dtmf code", DtmfCodeBoxRule(0), U"0123456789abcd*#", "0123456789ABCD*#"},
        {"dtmf code", DtmfCodeBoxRule(0), U"e", refused},
        {"dtmf kill code", DtmfCodeBoxRule(DtmfKillBox), U"12345678901234", "12345678901234"},
        {"dtmf kill code", DtmfCodeBoxRule(DtmfKillBox), U"123456789012345", refused},
        {"dtmf own id", DtmfOwnIdBoxRule(), U"12345", "12345"},
        {"dtmf own id", DtmfOwnIdBoxRule(), U"1a", refused},
        {"called party", CalledPartyBoxRule(), U"007", "007"},
        {"called party", CalledPartyBoxRule(), U"0077", refused},
        {"5tone own id", FiveToneOwnIdBoxRule(), U"12345", "12345"},
        {"5tone own id", FiveToneOwnIdBoxRule(), U"1234a", refused},
        {"5tone ptt code", PttCodeBoxRule(), U"0a1b2c3d4e5f", "0A1B2C3D4E5F"},
        {"5tone ptt code", PttCodeBoxRule(), U"1g", refused},
        {"5tone info code", InfoCodeBoxRule(), U"abcdef012345", "ABCDEF012345"},
        {"5tone info code", InfoCodeBoxRule(), U"abcdef0123456", refused},
        {"5tone info name", InfoNameBoxRule(), U"Ab c~", "Ab c~"},
        {"5tone info name", InfoNameBoxRule(), U"Abé", refused},
        {"special id", SpecialIdBoxRule(), U"1234a", "1234A"},
        {"special id", SpecialIdBoxRule(), U"1234b", refused},
        {"data message", DataMessageBoxRule(), U"hello12", "HELLO12"},
        {"data message", DataMessageBoxRule(), U"ıK", refused},  // dotless i, Kelvin sign
        {"data message", DataMessageBoxRule(), U"a b", refused},
        {"2tone tone", ToneFieldRule(), U"1000.5", "1000.5"},
        {"2tone tone", ToneFieldRule(), U"1,5", refused},
        {"2tone tone", ToneFieldRule(), U"1000.55", refused},
        {"any box", PttCodeBoxRule(), U"", ""},
    };
    // EXPECT rather than ASSERT, so every row is checked even after one fails.
    for (const Case& c : cases) {
        // Each char32_t is narrowed to a char for printing, so only ASCII texts print as offered;
        // the box label is what locates a failing row.
        EXPECT_EQ(AcceptedText(c.rule, c.offered), c.held)
            << c.box << " \"" << std::string(c.offered.begin(), c.offered.end()) << "\"";
    }
}

}  // namespace
}  // namespace zr
