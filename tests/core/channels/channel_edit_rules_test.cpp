// Rules of the channel edit dialog: how typed frequencies become a transmit mode and offset,
// what the name boxes take and store, which squelch modes are offered and what OK does with
// an empty receive frequency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelTableOps.h"

namespace zr {
namespace {

using Notices = std::vector<ConversionNotice>;

// Every frequency call in these tests uses the limits of a default-constructed BandState as its
// band table, so the in-band and out-of-band cases below follow from those defaults.
BandSlots Band0() { return BandState{}.Limits; }

// Channels are appended in the order given, all at receive 435.0, so Channels[i] holds the i-th
// number; the load test relies on Channels[1] being channel 9.
RadioDataSet SetWithChannels(std::initializer_list<int> numbers) {
    RadioDataSet set;
    for (int n : numbers) AppendChannel(set, NewChannelRecord(n, "435.0"));
    return set;
}

// Each case is traced in two steps: the boxes become a mode and offset text, and then saving turns
// them into stored digits. For example, 430 to 435 is mode 1 with offset 5, stored as "000500000".
// Mode 3 stores the transmit frequency itself, so 144 becomes "014400000", four integer digits and
// five decimals.
TEST(ChannelEditFrequencies, TypedTransmitFrequencyBecomesModeAndStoredDigits) {
    struct Case {
        const char* rx;
        const char* tx;
        int mode;
        const char* offset;    // after leaving the transmit box
        const char* txDigits;  // stored at OK
    };
    const Case cases[] = {
        {"430.000", "435.000", 1, "5.00000", "000500000"},
        {"435", "430", 2, "5.00000", "000500000"},
        {"430.000", "144.000", 3, "144.00000", "014400000"},
        {"430.000", "430.000", 0, "0.00000", "000000000"},
        {"145.5", "146.1", 1, "0.60000", "000060000"},
        // A transmit frequency in the other band is taken as it stands, not as an offset.
        {"145", "438.125", 3, "438.12500", "043812500"},
        // An empty transmit box is simplex, not the band's edge after a warning.
        {"145.6", "", 0, "0.00000", "000000000"},
        {"430.125", "", 0, "0.00000", "000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + " / " + c.tx);
        ConversionNotices notices;
        // A default record for channel 7 supplies the stored fallbacks. No case here should need
        // them, as the empty notice check at the end shows.
        const ChannelRecord start = DefaultChannelRecord(7);
        const TxEntry entry =
            TxEntryFromBoxes(c.rx, c.tx, start.RxFreq.Raw(), start.TxFreq.Raw(), Band0(), &notices);
        EXPECT_EQ(entry.TxMode, c.mode);
        EXPECT_EQ(entry.OffsetText, c.offset);

        // Each case saves into its own copy of the default record, so one case's result cannot
        // carry over into the next.
        ChannelRecord record = start;
        const SavedFrequencies saved = SaveFrequencies(record, entry.RxText, entry.OffsetText,
                                                       entry.TxMode, Band0(), &notices);
        EXPECT_EQ(record.TxMode, c.mode);
        EXPECT_EQ(record.TxFreq.Raw(), c.txDigits);
        // The receive frequency is stored exactly as MHzToDigits renders the typed text, with no
        // band adjustment.
        EXPECT_EQ(record.RxFreq.Raw(), MHzToDigits(c.rx));
        EXPECT_EQ(saved.RxText, entry.RxText);
        EXPECT_TRUE(notices.Items.empty());
    }
}

TEST(ChannelEditFrequencies, OutOfBandValuesAreReplacedAfterAWarning) {
    ConversionNotices notices;
    ChannelRecord record = NewChannelRecord(3, "435.0");
    // Receive 450 falls back on the stored 435; transmit 500 lies in no band.
    const TxEntry entry =
        TxEntryFromBoxes("450", "500", record.RxFreq.Raw(), record.TxFreq.Raw(), Band0(), &notices);
    // The rejected 450 is replaced by the stored 435, shown with five decimals.
    EXPECT_EQ(entry.RxText, "435.00000");
    // One OutOfRange notice is raised for the receive box and one for the transmit box, in that
    // order.
    EXPECT_EQ(notices.Items, (Notices{ConversionNotice::OutOfRange, ConversionNotice::OutOfRange}));

    // A separate transmit frequency outside the receive ranges falls back on the receive one.
    notices.Items.clear();
    // Mode 3 stays mode 3, but the 500 is replaced by the receive frequency's digits.
    const SavedFrequencies saved =
        SaveFrequencies(record, "435.00000", "500.00000", 3, Band0(), &notices);
    EXPECT_EQ(saved.TxMode, 3);
    EXPECT_EQ(record.TxFreq.Raw(), "043500000");
    EXPECT_EQ(notices.Items, Notices{ConversionNotice::OutOfRange});

    // An offset that leaves the band is cut at the band edge.
    notices.Items.clear();
    ChannelRecord offset = NewChannelRecord(3, "438.0");
    // 438 plus 5 would leave Band0, so the stored offset comes out as 2.00000, which puts transmit
    // at 440.0.
    SaveFrequencies(offset, "438.0", "5", 1, Band0(), &notices);
    EXPECT_EQ(offset.TxMode, 1);
    EXPECT_EQ(offset.TxFreq.Raw(), "000200000");
}

// Mode 0 shows the receive text, mode 1 adds the offset, mode 2 subtracts it (430.125 - 0.6 =
// 429.525) and mode 3 shows the offset alone. An empty receive or offset text, or a mode outside 0
// to 3, gives an empty box.
TEST(ChannelEditFrequencies, TransmitBoxText) {
    struct Case {
        const char* rx;
        int mode;
        const char* offset;
        const char* shown;
    };
    const Case cases[] = {
        {"430.12500", 0, "0.00000", "430.12500"},
        {"430.12500", 1, "5.00000", "435.12500"},
        {"430.12500", 2, "0.6", "429.52500"},
        {"430.12500", 3, "144.00000", "144.00000"},
        {"", 0, "", ""},
        {"", 1, "5.00000", ""},
        {"430.0", 4, "5.00000", ""},
        {"430.0", -1, "5.00000", ""},
        {"430.0", 1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TxDisplayText(c.rx, c.mode, c.offset), c.shown) << c.rx << " " << c.mode;
    }
}

// Lowercase letters are stored as uppercase, and digits, uppercase letters and the hyphen are
// kept. Space, underscore, period and non-ASCII letters give no character at all.
TEST(ChannelEditName, TypedCharacters) {
    struct Case {
        char32_t typed;
        std::optional<char> stored;
    };
    const Case cases[] = {{U'a', 'A'}, {U'z', 'Z'}, {U'Q', 'Q'}, {U'0', '0'}, {U'9', '9'},
                          {U'-', '-'}, {U' ', {}},  {U'_', {}},  {U'.', {}},  {U'é', {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(NameBoxCharacter(c.typed), c.stored) << static_cast<int>(c.typed);
    }
}

TEST(ChannelEditName, BoxesAndStoredName) {
    FixedText<6> decoded;
    // A NUL byte and trailing spaces both come back as empty boxes.
    decoded.bytes = {'A', 'B', '\0', ' ', ' ', ' '};
    const auto boxes = NameBoxTexts(decoded);
    EXPECT_EQ(boxes, (std::array<std::string, 6>{"A", "B", "", "", "", ""}));
    // Rebuilding the name pads it to six characters with spaces.
    EXPECT_EQ(NameFromBoxes(boxes).Raw(), "AB    ");
    // An empty box inside the name stays a space in place.
    EXPECT_EQ(NameFromBoxes({"X", "", "Y", "", "", "9"}).Raw(), "X Y  9");
    // A full six-character name fills the last box too.
    EXPECT_EQ(NameBoxTexts(FixedText<6>::FromString("ABCDEF"))[5], "F");
}

TEST(ChannelEditKeys, NumberAndTransmitBoxes) {
    // Of the characters tried, the number box takes only digits and the period.
    for (char32_t c : {U'0', U'5', U'9', U'.'}) EXPECT_TRUE(NumberBoxAccepts(c));
    for (char32_t c : {U'a', U'-', U' ', U',', U'é'}) EXPECT_FALSE(NumberBoxAccepts(c));
    // The transmit box also takes letters, the hyphen, the space and code 8, but refuses codes 3,
    // 22 and 24 and non-ASCII letters.
    for (char32_t c : {U'a', U'-', U' ', U'4', char32_t{8}}) EXPECT_TRUE(TxBoxAccepts(c));
    for (char32_t c : {char32_t{3}, char32_t{22}, char32_t{24}, U'é'})
        EXPECT_FALSE(TxBoxAccepts(c));
}

// Box text is stored in tenths, so 88.5 becomes 885 and 123.45 rounds to 1235. Values above the
// top are held at 2600 and 40 is raised to 500. An empty or non-numeric box stores 2511, which
// shows again as "251.1".
TEST(ChannelEditValues, CustomCtcssAndDcs) {
    struct Case {
        const char* box;
        int stored;
    };
    const Case cases[] = {{"300", 2600}, {"", 2511},       {"abc", 2511}, {"40", 500},
                          {"88.5", 885}, {"123.45", 1235}, {"260", 2600}};
    for (const Case& c : cases) EXPECT_EQ(CustomCtcssTenths(c.box), c.stored) << c.box;
    EXPECT_EQ(CustomCtcssBoxText(2511), "251.1");
    EXPECT_EQ(CustomCtcssBoxText(885), "88.5");

    // With the flag set, index 19 is stored as 531. A negative index stores 0 whatever the flag.
    EXPECT_EQ(DcsStoredValue(19, true), 531);
    EXPECT_EQ(DcsStoredValue(19, false), 19);
    EXPECT_EQ(DcsStoredValue(-1, true), 0);
}

// With neither a tone type nor signalling, only mode 0 is offered. Signalling alone adds 2, a tone
// type alone adds 1, and both together open all of 0 to 4.
TEST(ChannelEditLists, SquelchModesOffered) {
    struct Case {
        int toneType;
        int signalling;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {0, 0, {0}},    {0, 1, {0, 2}},          {0, 3, {0, 2}},         {1, 0, {0, 1}},
        {2, 0, {0, 1}}, {1, 2, {0, 1, 2, 3, 4}}, {2, 3, {0, 1, 2, 3, 4}}};
    for (const Case& c : cases) {
        EXPECT_EQ(OfferedSquelchModes(c.toneType, c.signalling), c.offered)
            << c.toneType << " " << c.signalling;
    }
    // With tone type 0 and mode 2, the third argument alone decides whether the tone type comes
    // out as 0 or 2.
    EXPECT_EQ(SquelchToneType(0, 2, false), 0);
    EXPECT_EQ(SquelchToneType(0, 2, true), 2);
}

TEST(ChannelEditLists, SignallingEntriesAndStoredValue) {
    // The flag only inserts "2Tone" between the other two entries.
    EXPECT_EQ(SignallingListTail(false), (std::vector<std::string>{"DTMF", "5Tone"}));
    EXPECT_EQ(SignallingListTail(true), (std::vector<std::string>{"DTMF", "2Tone", "5Tone"}));
    // Values 0 to 3 survive the trip to text and back. Value 7 has no text, and "None" reads as 0.
    for (int value : {0, 1, 2, 3}) EXPECT_EQ(OptSignalOf(SignalTextOf(value)), value);
    EXPECT_EQ(SignalTextOf(7), "");
    EXPECT_EQ(OptSignalOf("None"), 0);

    FiveToneRecord five;
    for (auto& entry : five.CodeList) entry.Vacant = 1;
    five.CodeList[42].Vacant = 0;
    five.CodeList[3].Vacant = 0;
    // Codes are listed by index in ascending order, whatever order they were marked used in.
    EXPECT_EQ(FiveToneCodeNumbers(five), (std::vector<int>{3, 42}));
    TwoToneRecord two;
    for (auto& entry : two.Entries) entry.Vacant = 1;
    EXPECT_TRUE(TwoToneCodeNumbers(two).empty());
}

TEST(ChannelEditLists, PttIdListsExcludeEachOther) {
    // When the other list already holds the value being chosen, it is cleared to 0; otherwise it
    // keeps its value.
    EXPECT_EQ(OtherPttIdAfter(2, 3), 0);
    EXPECT_EQ(OtherPttIdAfter(0, 3), 3);
}

TEST(ChannelEditEnabling, WhichControlsTheEnabledStateLeavesOff) {
    struct Case {
        int number;
        int txMode;
        bool scan;
        bool switch1114;
    };
    const Case cases[] = {{1, 0, true, true},
                          {200, 3, true, false},
                          {201, 1, false, true},
                          {202, 0, false, true},
                          {203, 0, false, false}};
    // Of the numbers tried, scanning is on only for 1 and 200. The 1114 switch is off for 200 in
    // mode 3 and for 203.
    for (const Case& c : cases) {
        EXPECT_EQ(ScanBoxEnabled(c.number), c.scan) << c.number;
        EXPECT_EQ(Switch1114Enabled(c.number, c.txMode), c.switch1114) << c.number;
    }

    // A record opens enabled only with Valid set and a non-empty receive frequency. A default
    // record does not open enabled.
    ChannelRecord used = NewChannelRecord(4, "435");
    EXPECT_TRUE(OpensEnabled(used));
    used.Valid = 0;
    EXPECT_FALSE(OpensEnabled(used));
    EXPECT_FALSE(OpensEnabled(DefaultChannelRecord(4)));
    ChannelRecord blank = NewChannelRecord(4, "435");
    blank.RxFreq.Assign("");
    EXPECT_FALSE(OpensEnabled(blank));
}

TEST(ChannelEditLoad, UsedRecordOrDefault) {
    RadioDataSet set = SetWithChannels({5, 9});
    set.Channels[1].Name.Assign("NINE");
    // A used record with a matching number comes back whole, including its edited name; any other
    // number gets a default record.
    EXPECT_EQ(LoadEditRecord(set, 9), set.Channels[1]);
    EXPECT_EQ(LoadEditRecord(set, 6), DefaultChannelRecord(6));
    // Slots past the used count do not count.
    set.Channels[2] = NewChannelRecord(6, "440");
    EXPECT_EQ(LoadEditRecord(set, 6), DefaultChannelRecord(6));
}

TEST(ChannelEditOk, EmptyReceiveFrequency) {
    struct Case {
        std::vector<int> used;
        int number;
        EmptyRxOutcome outcome;
    };
    // Numbers 201 to 203 always give VfoCannotBeNull, even in an empty table. A number that is not
    // stored gives NothingStored. Channel 1 is deleted only when another memory channel like 5
    // remains.
    const Case cases[] = {
        {{1, 201, 202}, 201, EmptyRxOutcome::VfoCannotBeNull},
        {{1, 201, 202}, 202, EmptyRxOutcome::VfoCannotBeNull},
        {{}, 203, EmptyRxOutcome::VfoCannotBeNull},
        {{1, 201, 202}, 7, EmptyRxOutcome::NothingStored},
        {{1, 5, 201, 202}, 1, EmptyRxOutcome::Delete},
        // The VFOs fill the table, but channel 1 is the last memory channel.
        {{1, 201, 202, 203}, 1, EmptyRxOutcome::KeepOneChannel},
        {{1, 201}, 1, EmptyRxOutcome::KeepOneChannel},
        {{1, 2}, 2, EmptyRxOutcome::KeepOneChannel},
    };
    for (const Case& c : cases) {
        RadioDataSet set;
        for (int n : c.used) AppendChannel(set, NewChannelRecord(n, "435"));
        EXPECT_EQ(DecideEmptyRx(set, c.number), c.outcome) << c.number;
    }
    // Only an empty box is "no frequency"; a text that is no number never deletes a channel.
    EXPECT_EQ(ReadRxBox(""), RxBoxContent::Empty);
    for (const char* text : {"abc", ".", "4.3.5", "..", "-"}) {
        EXPECT_EQ(ReadRxBox(text), RxBoxContent::NotNumber) << text;
    }
    for (const char* text : {"4", "430.125", ".5", "145."}) {
        EXPECT_EQ(ReadRxBox(text), RxBoxContent::Number) << text;
    }
}

}  // namespace
}  // namespace zr
