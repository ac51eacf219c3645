// Differences between two record sets: one change per case, each found once, in the grid's or
// the dialogs' terms, and nothing reported for what a radio image cannot hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/core/compare/CompareTexts.h"
#include "app/core/compare/DataSetDiff.h"
#include "app/core/contacts/CommuBookRules.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

// Language texts show up as "<key>" so that a test sees which key was asked for.
const TextLookup Texts = [](int key) { return "<" + std::to_string(key) + ">"; };

// Builds a fresh working set from an empty option list, with the default model text and the
// workspace band index copied into the data, so every case starts from the same record set.
RadioDataSet DefaultSet() {
    Workspace ws;
    NewDataSet(ws, {});
    ws.Working.Data.ModelText.Assign(DefaultModelText);
    ws.Working.Data.BandIndex = ws.Band.Index;
    return ws.Working;
}

// Finds a channel by Number among the first ChannelCount records. It throws when none matches, so
// a case with a wrong number fails instead of editing another channel.
ChannelRecord& Channel(RadioDataSet& set, int number) {
    for (int i = 0; i < set.Data.ChannelCount; ++i) {
        if (set.Channels[i].Number == number) return set.Channels[i];
    }
    throw std::logic_error("no channel " + std::to_string(number));
}

// Formats each difference as one line, used only in failure messages.
std::string Describe(const std::vector<Difference>& diffs) {
    std::string text;
    for (const auto& d : diffs)
        text += d.Where + " | " + d.Field + " | " + d.A + " | " + d.B + "\n";
    return text;
}

TEST(CompareDataSets, EqualSetsHaveNoDifference) {
    const auto set = DefaultSet();
    // Comparing a set with itself must report nothing.
    EXPECT_TRUE(CompareDataSets(set, set, {}, Texts).empty());
}

TEST(CompareDataSets, OneChangeGivesOneLine) {
    struct Case {
        const char* name;
        // Each case changes a copy of the default set in one place. An expected A or B left empty
        // is not checked.
        std::function<void(RadioDataSet&)> change;
        Difference expected;
    };
    // Members the grid shows are reported under language keys with the grid's texts, and other
    // members under their own name with raw values. OptSignal 2 shows as none in the grid, so it
    // is reported by name with 0 and 2.
    const Case cases[] = {
        {"name",
         [](RadioDataSet& s) { Channel(s, 1).Name.Assign("CH-1"); },
         {"<8616> 1", "<1103>", "", "CH-1"}},
        {"power with the grid's text",
         [](RadioDataSet& s) { Channel(s, 1).TxPower = 2; },
         {"<8616> 1", "<1109>", "<1205>", "<1204>"}},
        {"receive tone as the grid shows it",
         [](RadioDataSet& s) {
             // Type 2 selects DCS, and 19 + 512 is shown as D023I, the same text the grid gives
             // that code.
             Channel(s, 1).RxToneType = 2;
             Channel(s, 1).RxDcs = 19 + 512;
         },
         {"<8616> 1", "<1107> <1112>", "<1206>", "D023I"}},
        {"a member the grid does not show",
         [](RadioDataSet& s) { Channel(s, 1).BusyLock = 1; },
         {"<8616> 1", "BusyLock", "0", "1"}},
        {"2Tone signalling, which the grid shows as none",
         [](RadioDataSet& s) { Channel(s, 1).OptSignal = 2; },
         {"<8616> 1", "OptSignal", "0", "2"}},
        {"a channel only on one side",
         [](RadioDataSet& s) { Channel(s, 1).Valid = 0; },
         {"<8616> 1", "<8617>", "<8618>", "<8619>"}},
        {"function setting with its list text",
         [](RadioDataSet& s) { s.Data.Settings.Option.SpeakerSwitch = 2; },
         {"<8607>", "<5112>", "<5342>", "<5344>"}},
        {"programmable key",
         [](RadioDataSet& s) { s.Data.Settings.Option.KeyFunction[7] = 17; },
         {"<8608>", "<5008> 2 P2", "", "VOX"}},
        {"DTMF",
         [](RadioDataSet& s) { s.Data.Settings.Dtmf.KillCode.Code.Assign("12E"); },
         {"<8609>", "KillCode", "", "12E"}},
        {"5Tone",
         [](RadioDataSet& s) { s.Data.Settings.FiveTone.CodeList[4].Name.Assign("BASE"); },
         {"<8610>", "Code 5 Name", "", "BASE"}},
        {"2Tone",
         [](RadioDataSet& s) { SetHiLo(s.Data.Settings.TwoTone.Entries[0].Tone1Frequency, 10000); },
         {"<8611>", "Entry 1 Tone1Frequency", "", "10000"}},
        {"band", [](RadioDataSet& s) { s.Data.BandIndex = 1; }, {"<8613>", "<8615>", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = DefaultSet();
        auto b = a;
        c.change(b);
        const auto diffs = CompareDataSets(a, b, {}, Texts);
        // Exactly one line per change, so a change is never reported in both grid and member
        // terms.
        ASSERT_EQ(diffs.size(), 1u) << Describe(diffs);
        EXPECT_EQ(diffs[0].Where, c.expected.Where);
        EXPECT_EQ(diffs[0].Field, c.expected.Field);
        if (!c.expected.A.empty()) {
            EXPECT_EQ(diffs[0].A, c.expected.A);
        }
        if (!c.expected.B.empty()) {
            EXPECT_EQ(diffs[0].B, c.expected.B);
        }
        // The two sides of a reported line always differ, even where A or B is not pinned.
        EXPECT_NE(diffs[0].A, diffs[0].B);
    }
}

TEST(CompareDataSets, ContactsAreMatchedByName) {
    auto a = DefaultSet();
    auto& book = a.Data.Book;
    book[0].CallID = StoredBookText<5>("12345");
    book[0].Name = StoredBookText<7>("ALICE");
    book[1].CallID = StoredBookText<5>("22222");
    book[1].Name = StoredBookText<7>("BOB");

    auto moved = a;
    // Swapping two entries changes only their places, and that gives no difference.
    std::swap(moved.Data.Book[0], moved.Data.Book[1]);
    EXPECT_TRUE(CompareDataSets(a, moved, {}, Texts).empty()) << "another row is no difference";

    auto renamed = a;
    renamed.Data.Book[1].Name = StoredBookText<7>("ROBERT");
    // A renamed contact yields two lines. BOB's line has his call ID on side A and key 8620 on
    // side B, and ROBERT's line has the reverse.
    const auto diffs = CompareDataSets(a, renamed, {}, Texts);
    ASSERT_EQ(diffs.size(), 2u) << Describe(diffs);
    EXPECT_EQ(diffs[0].Where, "<8612>");
    EXPECT_EQ(diffs[0].Field, "BOB");
    EXPECT_EQ(diffs[0].A, "22222");
    EXPECT_EQ(diffs[0].B, "<8620>");
    EXPECT_EQ(diffs[1].Field, "ROBERT");
    EXPECT_EQ(diffs[1].A, "<8620>");
    EXPECT_EQ(diffs[1].B, "22222");
    // Contact lines are flagged with RecordField.
    EXPECT_TRUE(diffs[0].RecordField);
}

TEST(CompareDataSets, ASetAndItsImageAreEqualInImageScope) {
    auto file = DefaultSet();
    // A channel frequency is set so the image carries a non-default value.
    Channel(file, 1).RxFreq.Assign("043512500");
    Channel(file, 1).Step = 5;                 // not in the image
    file.Data.Settings.TwoTone.Header[4] = 3;  // not in the image
    file.Data.Settings.Dtmf.PttIdMode = 1;     // not in the image
    RadioImage image;
    auto encoded = file;
    // Encoding works on a copy so that file keeps its own state for the comparison.
    ASSERT_TRUE(EncodeAll(encoded, image, nullptr).Ok);
    auto fromImage = DefaultSet();
    DecodeAll(image, fromImage);

    // With the image-only option on, members the image cannot hold, such as the three marked ones,
    // are left out. The set and its decoded image then compare equal.
    EXPECT_TRUE(CompareDataSets(file, fromImage, {true}, Texts).empty())
        << Describe(CompareDataSets(file, fromImage, {true}, Texts));
    // With the option off, at least those three members differ.
    EXPECT_GE(CompareDataSets(file, fromImage, {false}, Texts).size(), 3u);

    // A change the image does hold is still reported, as a single line.
    Channel(fromImage, 1).TxPower = 2;
    const auto diffs = CompareDataSets(file, fromImage, {true}, Texts);
    ASSERT_EQ(diffs.size(), 1u) << Describe(diffs);
    EXPECT_EQ(diffs[0].Field, "<1109>");
}

TEST(CompareDataSets, MissingTextsShowTheirKey) {
    auto a = DefaultSet();
    auto b = a;
    b.Data.Settings.Dtmf.Sidetone = 1;
    // An empty lookup makes texts fall back to their key in brackets.
    const auto diffs = CompareDataSets(a, b, {}, TextLookup{});
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].Where, "[8609]");
}

}  // namespace
}  // namespace zr
