// Writing a series of radios: polling while the written radio stays on the cable, the next
// radio only after two unanswered polls, the poll limit, Stop, counters and status texts.
// The reply timer is fired by hand, so polling needs no clock.
#include <gtest/gtest.h>

#include <set>

#include "support/DealerFakes.h"

namespace zr {
namespace {

using test::Bench;
using test::FakeRadio;

// Each radio has its own codes and description tail, which must survive its write.
FakeRadio NthRadio(int n) {
    // Bytes 20, 28, 17 and 250 lie outside the writable set, so each radio's values there must
    // come through its write unchanged. Byte 16 is writable, but its 0xF1 bits must stay, and 0x10
    // * n + 1 sets bits inside that mask.
    FakeRadio r;
    r.Area.bytes[20] = static_cast<std::uint8_t>('A' + n);
    r.Area.bytes[28] = static_cast<std::uint8_t>('0' + n);
    r.Area.bytes[17] = static_cast<std::uint8_t>(n);
    r.Area.bytes[250] = static_cast<std::uint8_t>(n);
    r.Area.bytes[16] = static_cast<std::uint8_t>(0x10 * n + 1);
    return r;
}

// Bytes 15, 16, 24 to 27 and 96 to 159 may change, and any other changed byte fails the check.
// Byte 16 must also keep its bits under 0xF1.
bool OnlyDealerBytesDiffer(const EmbeddedArea& before, const EmbeddedArea& after) {
    std::set<std::size_t> writable{15, 16, 24, 25, 26, 27};
    for (std::size_t i = 96; i < 160; ++i) writable.insert(i);
    for (std::size_t i = 0; i < before.bytes.size(); ++i) {
        if (!writable.count(i) && before.bytes[i] != after.bytes[i]) return false;
    }
    return (after.bytes[16] & 0xF1) == (before.bytes[16] & 0xF1);
}

// The written radio leaves the cable for two polls and the next one is plugged in.
void SwapRadio(Bench& b, FakeRadio next) {
    // One pump lets the pending poll go out with no radio to answer it. The two expiries then
    // count two unanswered polls, which is what lets the session take the next radio.
    b.Radio.Present = false;
    b.Pump();
    b.Expire();
    b.Expire();
    b.Radio = std::move(next);
}

TEST(MultiWrite, ThreeRadiosInTurn) {
    Bench b;
    b.View.Form.DealerCode = "SHOP-9";
    // The count arrives as window text. A valid count starts the series, shows radio 1, and
    // switches the buttons to the series look only once.
    b.Session.ToggleMultiWrite("3");
    EXPECT_EQ(b.View.Looks, std::vector{DealerButtonsLook::SeriesRunning});
    EXPECT_EQ(b.View.RadioNumber, "1");
    EXPECT_EQ(b.View.Status, "Writting Data...");

    b.Radio = NthRadio(1);
    for (int n = 1; n <= 3; ++n) {
        const EmbeddedArea before = b.Radio.Area;
        // Over 200 pump rounds the radio is written once and then keeps answering polls, so the
        // session must not write it a second time.
        b.Pump(200);  // written, then polled while it stays on the cable
        EXPECT_EQ(b.Radio.Written, DealerSession::WriteOrder()) << "radio " << n << " once";
        EXPECT_TRUE(OnlyDealerBytesDiffer(before, b.Radio.Area)) << "radio " << n;
        DealerRecord inRadio;
        DecodeDealerArea(b.Radio.Area, inRadio);
        EXPECT_EQ(inRadio.DealerCode.Trimmed(), "SHOP-9");
        if (n < 3) {
            // More than two handshakes shows that polling went on after the write while the radio
            // stayed on the cable.
            EXPECT_GT(b.Radio.Handshakes, 2) << "kept polling radio " << n;
            EXPECT_EQ(b.View.RadioNumber, std::to_string(n + 1));
            EXPECT_EQ(b.View.Status, "Waitting next...");
            EXPECT_TRUE(b.Prompter.Log.empty());
            SwapRadio(b, NthRadio(n + 1));
        }
    }
    EXPECT_EQ(b.Messages(), std::vector<std::string>{"MulWrite Complete!"});
    EXPECT_FALSE(b.Io.Opened);
    EXPECT_EQ(b.Session.State(), DealerState::Idle);
    EXPECT_EQ(b.View.Looks.back(), DealerButtonsLook::Idle);
    EXPECT_EQ(b.View.RadioNumber, "");
    EXPECT_EQ(b.View.Status, "");
    // The serial starts at 00000001 and steps once per written radio, so three writes leave
    // 00000004 for the next radio.
    EXPECT_EQ(b.View.Form.SerialNumber, "2024010200000004");
}

TEST(MultiWrite, SmallTargetsStillWriteOneRadio) {
    // Counts below two still write the radio on the cable once and then finish, and spaces around
    // the number are accepted.
    for (const char* count : {"0", "1", " 1 "}) {
        Bench b;
        b.Session.ToggleMultiWrite(count);
        b.Pump();
        EXPECT_EQ(b.Radio.Written, DealerSession::WriteOrder()) << count;
        EXPECT_EQ(b.Messages(), std::vector<std::string>{"MulWrite Complete!"}) << count;
        EXPECT_FALSE(b.Io.Opened);
    }
}

TEST(MultiWrite, OneUnansweredPollIsNotANewRadio) {
    Bench b;
    b.Session.ToggleMultiWrite("2");
    b.Pump(100);
    b.Radio.Present = false;
    b.Pump();
    // A single expiry counts one missed poll, which is not enough to treat the next answer as a
    // new radio.
    b.Expire();
    EXPECT_EQ(b.Session.PollCount(), 1);
    b.Radio.Present = true;
    b.Radio.Written.clear();
    // When the same radio answers again, the poll counter is back at 0, nothing is written, and
    // the number shown stays 2.
    b.Pump(100);
    EXPECT_TRUE(b.Radio.Written.empty());
    EXPECT_EQ(b.Session.PollCount(), 0);
    EXPECT_EQ(b.View.RadioNumber, "2");
}

TEST(MultiWrite, PollLimitEndsTheSeries) {
    Bench b;
    b.Session.ToggleMultiWrite("2");
    b.Pump(100);
    b.Radio.Present = false;
    b.Pump();
    // PollLimit expiries after the radio leaves keep the port open with no message; only the next
    // expiry ends the series with a communication error.
    for (int i = 0; i < DealerSession::PollLimit; ++i) b.Expire();
    EXPECT_TRUE(b.Io.Opened);
    EXPECT_TRUE(b.Prompter.Log.empty());
    b.Expire();
    EXPECT_EQ(b.Messages(), std::vector<std::string>{"Communication Error!"});
    EXPECT_FALSE(b.Io.Opened);
    EXPECT_EQ(b.View.Looks.back(), DealerButtonsLook::Idle);
    EXPECT_EQ(b.View.RadioNumber, "");
}

TEST(MultiWrite, StopWhileWaitingClosesThePortSilently) {
    Bench b;
    b.Session.ToggleMultiWrite("5");
    b.Pump(100);
    b.Radio.Present = false;
    b.Pump();
    b.Expire();
    // Toggling again while the series waits stops it: the port and timer close and no message is
    // shown.
    b.Session.ToggleMultiWrite("5");
    EXPECT_FALSE(b.Io.Opened);
    EXPECT_FALSE(b.Io.TimerRunning);
    EXPECT_TRUE(b.Prompter.Log.empty());
    EXPECT_EQ(b.Session.State(), DealerState::Idle);
    EXPECT_EQ(b.View.Looks.back(), DealerButtonsLook::Idle);
    EXPECT_EQ(b.View.RadioNumber, "");
    EXPECT_EQ(b.View.Status, "");
    // A late answer from the cable changes nothing.
    const auto sent = b.Io.Log.size();
    // A complete handshake reply that arrives after the stop must not make the session send any
    // further command.
    b.Session.OnChunk(Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'K', 'M', AckByte});
    EXPECT_EQ(b.Io.Log.size(), sent);
}

TEST(MultiWrite, RadioCountMustBeAWholeNumber) {
    // Empty, non-numeric, fractional, negative, exponent and out-of-range counts are all refused
    // before the port opens. Each gives one message and leaves the buttons unchanged.
    for (const char* count : {"", "abc", "1.5", "-1", "1e2", "1000"}) {
        Bench b;
        b.Session.ToggleMultiWrite(count);
        EXPECT_EQ(b.Io.Opens, 0) << count;
        EXPECT_TRUE(b.Io.Log.empty()) << count;
        EXPECT_TRUE(b.View.Looks.empty()) << count;
        ASSERT_EQ(b.Prompter.Log.size(), 1u) << count;
        EXPECT_EQ(b.Prompter.Log[0].Text,
                  "Radio Count must be a whole number from 0 to 999. Nothing was written.");
    }
}

TEST(MultiWrite, FailuresOnTheSecondRadioEndTheSeries) {
    struct Case {
        const char* Name;
        std::function<void(FakeRadio&)> Make;
        std::string Message;
    };
    // The second radio either reports another model and version or answers only three commands.
    // Both cases end the series before anything is written to that radio.
    const Case cases[] = {
        {"other version", [](FakeRadio& r) { r.SetIdentity("ZRR5920", "V100"); },
         "Model Type or Version Error!\r\nRadio Model:ZRR5920\r\nRadio Version:V100"},
        {"silent while written", [](FakeRadio& r) { r.SilentAfter = 3; }, "Communication Error!"},
    };
    for (const auto& c : cases) {
        Bench b;
        b.Session.ToggleMultiWrite("3");
        b.Pump(100);
        FakeRadio second = NthRadio(2);
        c.Make(second);
        SwapRadio(b, second);
        b.Pump(100);
        // An identity mismatch ends the series by itself, but a silent radio leaves the reply
        // timer running. Only in that case is one expiry fired to end the series.
        if (b.Io.TimerRunning && b.Io.Opened) b.Expire();
        EXPECT_TRUE(b.Radio.Written.empty()) << c.Name;
        EXPECT_EQ(b.Messages(), std::vector<std::string>{c.Message}) << c.Name;
        EXPECT_FALSE(b.Io.Opened) << c.Name;
        EXPECT_EQ(b.View.Looks.back(), DealerButtonsLook::Idle) << c.Name;
    }
}

TEST(MultiWrite, BandComesFromTheWindowNotFromEachRadio) {
    Bench b;
    // The band question is raised once, for the first radio. The second radio's own byte 15 of 2
    // is then overwritten with the window's 1 without asking again.
    b.View.Form.BandSelection = 1;  // record's band is 0
    b.Prompter.Answers = {PromptAnswer::Ok};
    b.Session.ToggleMultiWrite("2");
    b.Pump(100);
    EXPECT_EQ(b.Radio.Area.bytes[15], 1);
    FakeRadio second = NthRadio(2);
    second.Area.bytes[15] = 2;
    SwapRadio(b, second);
    b.Pump(100);
    EXPECT_EQ(b.Radio.Area.bytes[15], 1);
    // One question for the whole series, then the completion message.
    EXPECT_EQ(b.Messages(), (std::vector<std::string>{"Frequencys is different. Overwrite?",
                                                      "MulWrite Complete!"}));
}

}  // namespace
}  // namespace zr
