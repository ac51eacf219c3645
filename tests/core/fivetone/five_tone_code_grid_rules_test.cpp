// Where the code-list grid's keys and clicks lead: which entries open an editor and where
// Enter goes from each editor.
#include <gtest/gtest.h>

#include "app/core/fivetone/FiveToneRules.h"

namespace zr {
namespace {

TEST(FiveToneCodeGridRules, EnteringACell) {
    struct Case {
        GridCell wanted;
        GridCell open;
        const char* kind;
        const char* code;  // column 2 of the wanted row after the open edit was committed
        bool ignored;
        bool opens;
    };
    for (auto c : std::initializer_list<Case>{
             {{3, 2}, {3, 2}, "", "12", true, true},      // the open cell itself
             {{3, 2}, {0, 0}, "ANI", "13579D", true, true},  // special codes are not edited
             {{3, 3}, {0, 0}, "ANI", "13579D", false, true},
             {{3, 2}, {2, 4}, "", "", false, true},      // an empty code cell opens
             {{3, 3}, {2, 2}, "", "", false, false},     // no standard for an empty row
             {{3, 4}, {2, 2}, "", "", false, false},
             {{3, 5}, {2, 2}, "", "", false, false},
             {{3, 4}, {2, 2}, "PTTID", "", false, true},  // a PTT-ID code shows no code
             {{3, 3}, {3, 2}, "", "12", false, true},
             {{3, 1}, {3, 2}, "", "", false, true},      // columns 0 and 1 take the cursor
             {{3, 0}, {3, 2}, "", "", false, true},
         }) {
        EXPECT_EQ(CodeCellEntryIgnored(c.wanted, c.open, c.kind), c.ignored)
            << c.wanted.Row << "," << c.wanted.Column;
        EXPECT_EQ(CodeCellOpens(c.wanted, c.kind, c.code), c.opens)
            << c.wanted.Row << "," << c.wanted.Column;
    }
}

TEST(FiveToneCodeGridRules, EnterMovesOn) {
    struct Case {
        GridCell open;
        const char* text;
        GridCell next;
    };
    for (auto c : std::initializer_list<Case>{
             {{5, 2}, "12", {5, 3}},   // a code goes on to its standard
             {{5, 2}, "", {6, 2}},     // an empty code to the next row's code
             {{100, 2}, "", {1, 2}},   // from the last row to the first
             {{5, 3}, "", {5, 4}},     // standard to period
             {{5, 4}, "12", {6, 2}},   // period to the next row's code
             {{100, 4}, "", {1, 2}},
             {{5, 5}, "", {6, 1}},     // name to the next row's kind column
             {{100, 5}, "", {1, 1}},
         }) {
        EXPECT_EQ(CodeCellAfterEnter(c.open, c.text), c.next) << c.open.Row << "," << c.open.Column;
    }
}

}  // namespace
}  // namespace zr
