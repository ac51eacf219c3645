// The bulk edit of selected channels: every field on the channel kinds whose rules differ
// (memory channel, separate transmit frequency, VFO, TRF, a channel keeping a user-defined
// tone, a squelch mode that needs tones and signalling), what a refusal leaves, the plan over
// empty and repeated rows, the settings and channel lists as zr5920 reads them, and the report.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/core/channels/ChannelBulkEdit.h"
#include "app/core/channels/ChannelBulkFields.h"
#include "app/core/channels/ChannelBulkReport.h"
#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelTableOps.h"

namespace zr {
namespace {

// Channel numbers for the memory channels KindsSet builds, one for each kind, so that a FieldCase
// can name any kind just by its number.
constexpr int Memory = 5, Split = 6, UserTx = 7, TonedSquelch = 8, BothPtt = 9;
// The single 5Tone code KindsSet leaves in use. "signal=5Tone" with no code is expected to land on
// it, and code 13 is refused as not in use.
constexpr int InUseFiveToneCode = 12;

// One channel of every kind; 5Tone code 12 the only one in use.
RadioDataSet KindsSet() {
    RadioDataSet set;
    for (int n : {Memory, Split, UserTx, TonedSquelch, BothPtt, Vfo1Number, Vfo2Number,
                  SpecialChannelNumber}) {
        // Every channel starts from NewChannelRecord on the same receive text; only the branches
        // below make the kinds differ.
        ChannelRecord r = NewChannelRecord(n, "435.0");
        if (n == Split) {
            r.TxMode = 3;
            r.TxFreq.Assign("014500000");
        }
        // A transmit CTCSS at CustomCtcssIndex with CustomCtcss 1000 is the channel's user-defined
        // tone. The cases show it as 100.0 Hz, so the value is in tenths of a hertz
        // (user-ctcss=150 is expected to store 1500).
        if (n == UserTx) {
            r.TxToneType = 1;
            r.TxCtcss = CustomCtcssIndex;
            r.CustomCtcss = 1000;
        }
        // A receive tone plus signalling is what lets squelch modes other than carrier be offered.
        // Mode 4 must survive an edit that touches neither, as the "power=Low" case checks.
        if (n == TonedSquelch) {
            r.RxToneType = 1;
            r.OptSignal = 1;
            r.SquelchMode = 4;
        }
        if (n == BothPtt) r.FiveTonePttId = 2;
        AppendChannel(set, r);
    }
    // Every 5Tone code is marked vacant first, so exactly one code counts as in use.
    for (auto& entry : set.Data.Settings.FiveTone.CodeList) entry.Vacant = 1;
    set.Data.Settings.FiveTone.CodeList[InUseFiveToneCode].Vacant = 0;
    return set;
}

// Each piece starts with a space and the text ends with one. An expected piece such as " Power=2 "
// can therefore match only that whole value, never a prefix like " Power=20".
std::string Describe(const ChannelRecord& r) {
    std::ostringstream s;
    s << " Power=" << r.TxPower << " Bandwidth=" << r.Bandwidth << " ScanAdd=" << r.ScanAdd
      << " RxToneType=" << r.RxToneType << " RxCtcss=" << r.RxCtcss << " RxDcs=" << r.RxDcs
      << " TxToneType=" << r.TxToneType << " TxCtcss=" << r.TxCtcss << " TxDcs=" << r.TxDcs
      << " CustomCtcss=" << r.CustomCtcss << " OptSignal=" << r.OptSignal
      << " DtmfCode=" << r.DtmfCode << " FiveToneCode=" << r.FiveToneCode
      << " DtmfPttId=" << r.DtmfPttId << " FiveTonePttId=" << r.FiveTonePttId
      << " SquelchMode=" << r.SquelchMode << " BusyLock=" << r.BusyLock
      << " Switch1114=" << r.Switch1114 << " Switch1213=" << r.Switch1213
      << " TxProhibit=" << r.TxProhibit << " Reverse=" << r.Reverse << ' ';
    return s.str();
}

// Every setting is expected to parse, giving an empty error string. A failure is reported with the
// setting's text, but the edit is still returned with the settings that did parse.
ChannelBulkEdit EditOf(const std::vector<std::string>& settings) {
    ChannelBulkEdit edit;
    for (const auto& setting : settings) {
        EXPECT_EQ(AddBulkSetting(edit, setting), "") << setting;
    }
    return edit;
}

// One bulk-edit case: the settings, the one channel it is planned on, and the substrings that must
// all appear in the described result.
struct FieldCase {
    std::vector<std::string> settings;
    int channel;
    // "Member=value" pieces the stored record shows, or the refusal's English text.
    std::vector<std::string> stored;
};

TEST(ChannelBulkEdit, FieldValueAndChannelKind) {
    const std::vector<FieldCase> cases = {
        {{"power=Low"}, Memory, {" Power=2 "}},
        {{"Power=middle"}, Vfo1Number, {" Power=1 "}},
        {{"bandwidth=12.5", "power=Low"}, Memory, {" Power=2 Bandwidth=0 "}},
        {{"bandwidth=25KHz"}, SpecialChannelNumber, {" Bandwidth=2 "}},
        {{"Mode=20KHz"}, Memory, {" Bandwidth=1 "}},
        {{"mode=fm"}, Memory, {" Bandwidth=2 "}},
        {{"scan=off"}, Memory, {" ScanAdd=0 "}},
        {{"Skip=S"}, Memory, {" ScanAdd=0 "}},
        {{"scan=off"}, Vfo2Number, {"a VFO or TRF has no scan setting."}},
        {{"power=Low", "scan=on"}, SpecialChannelNumber, {"a VFO or TRF has no scan setting."}},
        {{"option1=on"}, Memory, {" Switch1114=1 "}},
        {{"option1=on"}, Vfo1Number, {" Switch1114=1 "}},
        {{"option1=on"}, Split, {"Channel Option 1 is not offered"}},
        {{"option1=on"}, SpecialChannelNumber, {"Channel Option 1 is not offered"}},
        {{"option2=on"}, SpecialChannelNumber, {" Switch1213=1 "}},
        // A tone type of none keeps the hidden values; a DCS keeps the CTCSS value.
        {{"rx-tone=88.5"}, Memory, {" RxToneType=1 RxCtcss=9 RxDcs=17 "}},
        {{"rx-tone=D023I"}, Memory, {" RxToneType=2 RxCtcss=0 RxDcs=531 "}},
        {{"rx-tone=d023n"}, Memory, {" RxDcs=19 "}},
        {{"tx-tone=off"}, UserTx, {" TxToneType=0 TxCtcss=51 TxDcs=17 CustomCtcss=1000 "}},
        {{"tx-tone=Define"}, Memory, {" TxToneType=1 TxCtcss=51 TxDcs=17 CustomCtcss=2511 "}},
        // A tone off the table becomes the channel's one user-defined tone...
        {{"tx-tone=123.4"}, Memory, {" TxCtcss=51 TxDcs=17 CustomCtcss=1234 "}},
        {{"tx-tone=123.4"}, UserTx, {" TxCtcss=51 TxDcs=17 CustomCtcss=1234 "}},
        // ...but never changes a direction the edit leaves alone.
        {{"rx-tone=123.4"}, UserTx, {"keeps the user-defined tone 100.0 Hz"}},
        {{"rx-tone=100"}, UserTx, {" RxToneType=1 RxCtcss=13 "}},
        {{"user-ctcss=150"}, UserTx, {" TxCtcss=51 TxDcs=17 CustomCtcss=1500 "}},
        {{"rx-tone=123.4", "user-ctcss=123.4"}, UserTx, {" RxCtcss=51 ", " CustomCtcss=1234 "}},
        {{"signal=DTMF:M3"}, Memory, {" OptSignal=1 DtmfCode=2 "}},
        {{"signal=dtmf"}, Memory, {" OptSignal=1 DtmfCode=0 "}},
        {{"signal=5Tone:12"}, Memory, {" OptSignal=3 DtmfCode=0 FiveToneCode=12 "}},
        {{"signal=5Tone"}, Memory, {" FiveToneCode=12 "}},
        {{"signal=5Tone 13"}, Memory, {"5Tone code 13 is not in use."}},
        {{"signal=none"}, TonedSquelch, {" OptSignal=0 ", " SquelchMode=0 "}},
        {{"dtmf-pttid=press"}, BothPtt, {" DtmfPttId=1 FiveTonePttId=0 "}},
        {{"dtmf-pttid=off", "option2=on"}, BothPtt, {" DtmfPttId=0 FiveTonePttId=2 "}},
        {{"5tone-pttid=both"}, Memory, {" DtmfPttId=0 FiveTonePttId=3 "}},
        // Squelch modes as the dialog offers them for the channel's tones and signalling.
        {{"squelch=tone"}, Memory, {"the squelch mode is not offered"}},
        {{"squelch=tone"}, TonedSquelch, {" SquelchMode=1 "}},
        {{"rx-tone=88.5", "signal=DTMF", "squelch=tone-and-signal"}, Memory, {" SquelchMode=3 "}},
        {{"tx-tone=88.5", "reverse=on", "squelch=tone"},
         Memory,
         {" SquelchMode=1 ", " Reverse=1 "}},
        {{"squelch=carrier"}, TonedSquelch, {" SquelchMode=0 "}},
        {{"rx-tone=off"}, TonedSquelch, {" RxToneType=0 ", " SquelchMode=0 "}},
        {{"power=Low"}, TonedSquelch, {" SquelchMode=4 "}},
        {{"busy-lock=Busy", "tx-prohibit=on"}, Vfo2Number, {" BusyLock=2 ", " TxProhibit=1 "}},
    };
    const RadioDataSet set = KindsSet();
    for (const FieldCase& c : cases) {
        std::string label;
        for (const auto& s : c.settings) label += s + " ";
        label += "on " + std::to_string(c.channel);
        // Planning on a single channel number must give exactly one row, so front() is the result
        // for c.channel.
        const BulkEditPlan plan = PlanBulkEdit(set, {c.channel}, EditOf(c.settings));
        ASSERT_EQ(plan.Channels.size(), 1u) << label;
        const BulkChannelResult& result = plan.Channels.front();
        // The refusal text is appended after the record, so one list of expected pieces can hold
        // stored values, a reason, or both.
        std::string said = Describe(result.Record);
        if (result.Reason)
            said += "| " + FillBulkReason(BulkReasonEnglish(*result.Reason), result.Value);
        for (const auto& piece : c.stored) {
            EXPECT_NE(said.find(piece), std::string::npos)
                << label << "\n  wants " << piece << "\n  got   " << said;
        }
        // A refused channel keeps every setting, the fields it could take included.
        if (result.Outcome == BulkOutcome::Refused) {
            EXPECT_EQ(result.Record, LoadEditRecord(set, c.channel)) << label;
        } else {
            // Any case that is not refused must really change its channel, so a case whose values
            // the channel already holds would fail here.
            EXPECT_EQ(result.Outcome, BulkOutcome::Changed) << label;
        }
    }
}

TEST(ChannelBulkEdit, TwoToneOnlyWhereTheListOffersIt) {
    RadioDataSet set = KindsSet();
    // Makes 2Tone entry 3 in use. Channels[0] is the Memory channel because KindsSet appends it
    // first.
    set.Data.Settings.TwoTone.Entries[3].Vacant = 0;
    ChannelRecord& memory = set.Channels[0];
    memory.TwoToneCode = 3;
    const ChannelBulkEdit edit = EditOf({"signal=2Tone"});

    // The last argument says whether the list offers 2Tone. With it offered both channels change,
    // and the Memory channel keeps its own in-use code 3 rather than taking another.
    const BulkEditPlan offered = PlanBulkEdit(set, {Memory, Split}, edit, {true});
    EXPECT_EQ(offered.Count(BulkOutcome::Changed), 2);
    EXPECT_EQ(offered.Channels[0].Record.TwoToneCode, 3);  // its entry is in use
    EXPECT_EQ(offered.Channels[1].Record.OptSignal, 2);

    // The same edit with 2Tone not offered is refused with its own reason kind.
    const BulkEditPlan hidden = PlanBulkEdit(set, {Memory}, edit, {false});
    EXPECT_EQ(hidden.Channels[0].Reason, BulkReasonKind::TwoToneNotOffered);
}

TEST(ChannelBulkEdit, PlanSkipsEmptyRowsAndStoresOnlyChangedChannels) {
    RadioDataSet set = KindsSet();
    const RadioDataSet before = set;
    // 1 is empty, 5 comes twice, 201 refuses the scan, 8 already has scan on.
    const BulkEditPlan plan =
        PlanBulkEdit(set, {1, Memory, Memory, Vfo1Number, TonedSquelch, Split},
                     EditOf({"scan=on", "power=Low"}));
    // Six numbers give five rows because the repeated Memory number is planned once. Channel 1 is
    // skipped, VFO1 is refused for scan, and 5, 8 and 6 are changed by the power setting.
    EXPECT_EQ(plan.Channels.size(), 5u);
    EXPECT_EQ(plan.Count(BulkOutcome::Skipped), 1);
    EXPECT_EQ(plan.Count(BulkOutcome::Refused), 1);
    EXPECT_EQ(plan.Count(BulkOutcome::Changed), 3);
    // PlanBulkEdit only reads the set; nothing is stored until ApplyBulkEdit runs.
    EXPECT_EQ(set, before) << "planning changes nothing";

    // Applying writes only the changed records. The refused VFO1 and the unselected UserTx channel
    // must come out equal to before, and the skipped empty row adds no channel.
    ApplyBulkEdit(set, plan);
    for (int n : {Memory, TonedSquelch, Split}) EXPECT_EQ(LoadEditRecord(set, n).TxPower, 2) << n;
    EXPECT_EQ(LoadEditRecord(set, Vfo1Number), LoadEditRecord(before, Vfo1Number));
    EXPECT_EQ(LoadEditRecord(set, UserTx), LoadEditRecord(before, UserTx));
    EXPECT_EQ(set.Data.ChannelCount, before.Data.ChannelCount);

    // Planning the same power again after applying finds nothing to change and reports Unchanged,
    // not Changed.
    const BulkEditPlan again = PlanBulkEdit(set, {Memory}, EditOf({"power=Low"}));
    EXPECT_EQ(again.Channels[0].Outcome, BulkOutcome::Unchanged);
}

TEST(ChannelBulkEdit, ReportGroupsChannelsByReason) {
    // Row 2 is empty in KindsSet, so it counts as a skipped empty row. The three refusals share
    // one reason line, listed by their names.
    const BulkEditPlan plan =
        PlanBulkEdit(KindsSet(), {Memory, Vfo1Number, Vfo2Number, SpecialChannelNumber, 2},
                     EditOf({"scan=off"}));
    EXPECT_EQ(EnglishBulkReport(plan),
              "refused VFO1, VFO2, TRF: a VFO or TRF has no scan setting.\n"
              "1 changed, 0 unchanged, 3 refused, 1 empty rows skipped.\n");
    // ChannelListText sorts the numbers and writes the run 1..5 as "1-5", but writes the pair 199,
    // 200 singly. It names 201 and 203 as VFO1 and TRF.
    EXPECT_EQ(ChannelListText({35, 1, 2, 3, 20, 4, 5, 201, 200, 199, 203}),
              "1-5, 20, 35, 199, 200, VFO1, TRF");
}

TEST(ChannelBulkFields, SettingsThatCannotBeRead) {
    for (const char* setting :
         {"power", "power=Huge", "bogus=1", "scan=maybe", "bandwidth=15", "rx-tone=D028N",
          "rx-tone=300", "rx-tone=D0234N", "user-ctcss=40", "user-ctcss=x", "signal=DTMF:M17",
          "signal=5Tone:100", "signal=2Tone:1", "signal=DTMF:M1.5", "squelch=loud", "dtmf-pttid=2",
          "Skip=P"}) {
        // A setting that cannot be read returns its error and adds nothing, so the edit stays
        // empty. The list covers a missing value, unknown names and words, values off each field's
        // table, and codes out of range.
        ChannelBulkEdit edit;
        EXPECT_NE(AddBulkSetting(edit, setting), "") << setting;
        EXPECT_TRUE(edit.Empty()) << setting;
    }
}

TEST(ChannelBulkFields, EditsThatClash) {
    // Both PTT ids set to something other than off clash; one of them off does not.
    EXPECT_NE(BulkEditClash(EditOf({"dtmf-pttid=press", "5tone-pttid=release"})), "");
    EXPECT_EQ(BulkEditClash(EditOf({"dtmf-pttid=press", "5tone-pttid=off"})), "");
    // Two different off-table tones would need two user-defined tones on one channel. The last
    // line agrees because every direction names the same tone.
    EXPECT_NE(BulkEditClash(EditOf({"rx-tone=123.4", "tx-tone=100.1"})), "");
    EXPECT_NE(BulkEditClash(EditOf({"rx-tone=123.4", "user-ctcss=100"})), "");
    EXPECT_EQ(BulkEditClash(EditOf({"rx-tone=123.4", "tx-tone=123.4", "user-ctcss=123.4"})), "");
}

TEST(ChannelBulkFields, ChannelLists) {
    // "1-20,35" expands to 1..20 and then 35: 21 numbers ending in 35.
    const auto numbers = ParseChannelNumbers("1-20,35");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->size(), 21u);
    EXPECT_EQ(numbers->back(), 35);
    // Names are read regardless of case and spaces, and VFO1..TRF become 201..203 in the order
    // written. A bare "201" written as a number is refused below.
    EXPECT_EQ(ParseChannelNumbers(" vfo1 - TRF , 200"), (std::vector<int>{201, 202, 203, 200}));
    for (const char* bad : {"", "0", "201", "5-3", "1,,2", "1-", "x", "1.5"}) {
        EXPECT_FALSE(ParseChannelNumbers(bad)) << bad;
    }
}

TEST(ChannelBulkFields, HelpNamesEveryField) {
    std::string names;
    // The help lists the fields in this order, with "Skip" as an entry of its own.
    for (const auto& field : BulkFieldsHelp()) names += std::string(field.Name) + " ";
    EXPECT_EQ(names,
              "power bandwidth scan Skip rx-tone tx-tone user-ctcss signal dtmf-pttid "
              "5tone-pttid squelch busy-lock option1 option2 tx-prohibit reverse ");
}

}  // namespace
}  // namespace zr
