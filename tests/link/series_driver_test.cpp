// Writing a series of radios over a fake cable: each radio gets the data set with exactly its
// own IDs, a radio left on the cable is not taken for the next, one that fails is logged and
// the series goes on, one put back is not written twice, and Stop ends it at once.
#include <gtest/gtest.h>

#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "app/link/SeriesDriver.h"
#include "support/SeriesCable.h"
#include "support/SessionFakes.h"

namespace zr {
namespace {

using testing::FakeTimer;
using testing::SeriesCable;

class Listener : public SeriesListener {
  public:
    std::vector<std::string> Events;
    int Ended = 0;
    std::function<void(int, SeriesPhase, int)> OnProgress;
    std::function<void(const SeriesRow&)> OnDone;
    void RadioStarted(int number) override { Events.push_back("start " + std::to_string(number)); }
    void RadioProgress(int number, SeriesPhase phase, int percent) override {
        if (OnProgress) OnProgress(number, phase, percent);
    }
    void RadioDone(const SeriesRow& row) override {
        Events.push_back("done " + std::to_string(row.Number) + " " + SeriesResultText(row));
        if (OnDone) OnDone(row);
    }
    void Waiting(int next) override { Events.push_back("wait " + std::to_string(next)); }
    void SeriesEnded() override { ++Ended; }
    std::optional<std::string> Password;
    int PasswordAsks = 0;
    std::optional<std::string> AskPassword(const std::string&) override {
        ++PasswordAsks;
        return Password;
    }
    void PortFailed(const PortStatus&) override { Events.push_back("port"); }
};

RadioDataSet FileWithChannels() {
    Workspace ws;
    SetDtmfDefaults(ws.Working.Data.Settings.Dtmf);
    SetFiveToneDefaults(ws.Working.Data.Settings.FiveTone);
    AddDefaultChannels(ws);
    return ws.Working;
}

class Series : public ::testing::Test {
  protected:
    SeriesSetup Setup(int count) {
        SeriesSetup setup;
        setup.Port = "COM3";
        setup.File = file;
        setup.Count = count;
        setup.Dtmf = DtmfNumbering(101, 1);
        setup.FiveTone = FiveToneNumbering(12001, 10);
        return setup;
    }
    // The image a radio must hold in every written block: the file with these IDs.
    RadioImage Expected(int index) {
        auto set = WithSeriesIds(
            file, IdsForRadio(DtmfNumbering(101, 1), FiveToneNumbering(12001, 10), index));
        RadioImage image{};
        EncodeAll(set, image, nullptr);
        return image;
    }
    void Pump(SeriesDriver& driver, SeriesCable& cable, int limit = 500000) {
        testing::Pump(driver, cable, timer, limit);
    }
    // The written blocks of a radio equal `want`'s (the never-written range and unused
    // channels stay zero on both sides of a fresh radio).
    static bool Holds(const testing::FakeRadio& radio, const RadioImage& want) {
        for (std::size_t b = 0; b < RadioImage::Size; b += 16) {
            if (b >= 12528 && b < 12800) continue;
            if (!std::equal(want.bytes.begin() + b, want.bytes.begin() + b + 16,
                            radio.Image.begin() + b)) {
                return false;
            }
        }
        return true;
    }
    static int WritesTo(const testing::FakeRadio& radio) {
        int writes = 0;
        for (const auto& c : radio.Commands) writes += BlockFrame::Parse(c).has_value();
        return writes;
    }

    RadioDataSet file = FileWithChannels();
    FakeTimer timer;
    Listener listener;
};

TEST_F(Series, EveryRadioHoldsTheFileWithExactlyItsOwnIds) {
    SeriesCable cable(3);
    SeriesDriver driver(cable, timer, listener);
    const RadioDataSet before = file;
    ASSERT_TRUE(driver.Start(Setup(3)).Ok());
    Pump(driver, cable);

    EXPECT_FALSE(driver.Running());
    EXPECT_TRUE(driver.AllWritten());
    EXPECT_EQ(listener.Ended, 1);
    ASSERT_EQ(driver.Rows().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const auto& row = driver.Rows()[k];
        EXPECT_EQ(row.SerialNumber, "SN" + std::to_string(1000 + k));
        EXPECT_EQ(row.DtmfId, std::to_string(101 + k));
        EXPECT_EQ(row.FiveToneId, std::to_string(12001 + 10 * k));
        EXPECT_EQ(row.Result, RadioResult::Written);
        EXPECT_EQ(row.Model, "R5920-P");
        EXPECT_TRUE(Holds(cable.Radios[k], Expected(k))) << "radio " << k;
    }
    EXPECT_EQ(file, before);
}

TEST_F(Series, AFailedRadioIsLoggedAndTheNextGetsItsIds) {
    // Retries or not: the radio taken off does not answer its serial number read, or the
    // next one already answers it with its own; it is never written with the rest of the
    // blocks of the radio before it.
    const std::pair<int, int> retriesAndEmptyPolls[] = {{0, 3}, {2, 3}, {2, 1}};
    for (const auto& [retries, emptyPolls] : retriesAndEmptyPolls) {
        SCOPED_TRACE(std::to_string(retries) + " retries, " + std::to_string(emptyPolls));
        SeriesCable cable(4);
        cable.FailRadio = 1;
        cable.EmptyPollsAfterFailing = emptyPolls;
        SeriesDriver driver(cable, timer, listener);
        auto setup = Setup(3);
        setup.Retries = retries;
        ASSERT_TRUE(driver.Start(setup).Ok());
        Pump(driver, cable);

        ASSERT_EQ(driver.Rows().size(), 4u);
        EXPECT_EQ(driver.Rows()[1].Result, RadioResult::Failed);
        EXPECT_EQ(driver.Rows()[1].Fault, SeriesFault::NoAnswer);
        EXPECT_EQ(driver.Rows()[1].SerialNumber, "SN1001");
        EXPECT_EQ(driver.Rows()[2].DtmfId, "102");  // no ID is lost to the radio that failed
        EXPECT_TRUE(Holds(cable.Radios[2], Expected(1)));
        EXPECT_TRUE(Holds(cable.Radios[3], Expected(2)));
        EXPECT_EQ(driver.WrittenCount(), 3);
        EXPECT_FALSE(driver.AllWritten());
    }
}

TEST_F(Series, ARadioThatWentQuietIsWrittenAgainOnceItShowsItIsTheSameRadio) {
    SeriesCable cable(2);
    cable.HiccupRadio = 0;
    SeriesDriver driver(cable, timer, listener);
    auto setup = Setup(2);
    setup.Retries = 1;
    ASSERT_TRUE(driver.Start(setup).Ok());
    Pump(driver, cable);

    ASSERT_EQ(driver.Rows().size(), 2u);
    EXPECT_EQ(driver.Rows()[0].Result, RadioResult::Written);
    EXPECT_EQ(driver.Rows()[0].DtmfId, "101");
    EXPECT_TRUE(Holds(cable.Radios[0], Expected(0)));
    EXPECT_TRUE(Holds(cable.Radios[1], Expected(1)));
    EXPECT_TRUE(driver.AllWritten());
}

TEST_F(Series, ARadioPutBackIsNotWrittenTwice) {
    SeriesCable cable(3);
    cable.RepeatRadio = 1;
    SeriesDriver driver(cable, timer, listener);
    ASSERT_TRUE(driver.Start(Setup(3)).Ok());
    Pump(driver, cable);

    ASSERT_EQ(driver.Rows().size(), 4u);
    EXPECT_EQ(driver.Rows()[2].SerialNumber, "SN1001");
    EXPECT_EQ(driver.Rows()[2].Result, RadioResult::AlreadyWritten);
    EXPECT_EQ(driver.Rows()[3].SerialNumber, "SN1002");
    EXPECT_EQ(driver.Rows()[3].DtmfId, "103");
    EXPECT_TRUE(Holds(cable.Radios[1], Expected(1)));
    const int writes = WritesTo(cable.Radios[0]);
    EXPECT_EQ(WritesTo(cable.Radios[1]), writes);  // one write's worth, not two
    EXPECT_TRUE(driver.AllWritten());
}

TEST_F(Series, TheRadioLeftOnTheCableIsNotTakenForTheNext) {
    SeriesCable cable(2);
    cable.Swaps = false;
    SeriesDriver driver(cable, timer, listener);
    ASSERT_TRUE(driver.Start(Setup(2)).Ok());
    // Long enough for many polls, all answered by the radio just written.
    Pump(driver, cable, 20000);

    EXPECT_TRUE(driver.Running());
    EXPECT_EQ(driver.Rows().size(), 1u);
    EXPECT_EQ(cable.OnCable(), 0);
    driver.Stop();
    EXPECT_FALSE(driver.Running());
    EXPECT_FALSE(cable.IsOpen());
    EXPECT_EQ(listener.Ended, 1);
    EXPECT_EQ(driver.Rows().size(), 1u);  // stopped while waiting: no radio to log
}

TEST_F(Series, StopDuringAWriteLogsTheRadioAsStoppedAndSendsNothingMore) {
    SeriesCable cable(3);
    SeriesDriver driver(cable, timer, listener);
    ASSERT_TRUE(driver.Start(Setup(3)).Ok());
    listener.OnProgress = [&](int number, SeriesPhase phase, int percent) {
        if (number == 2 && phase == SeriesPhase::Writing && percent >= 30) driver.Stop();
    };
    Pump(driver, cable);

    EXPECT_FALSE(driver.Running());
    ASSERT_EQ(driver.Rows().size(), 2u);
    EXPECT_EQ(driver.Rows()[1].Result, RadioResult::Stopped);
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(cable.IsOpen());
    EXPECT_FALSE(cable.HasPending());
}

TEST_F(Series, ARadioOfAnotherBandIsRefusedAndTheSeriesGoesOn) {
    SeriesCable cable(3);
    cable.Radios[1].Ident = IdentReply::FromTexts("R5920-P", 2, "V100");
    SeriesDriver driver(cable, timer, listener);
    listener.OnDone = [&](const SeriesRow& row) {
        if (row.Number == 2) cable.TakeOff();
    };
    ASSERT_TRUE(driver.Start(Setup(2)).Ok());
    Pump(driver, cable);

    ASSERT_EQ(driver.Rows().size(), 3u);
    EXPECT_EQ(driver.Rows()[1].Fault, SeriesFault::WrongBand);
    EXPECT_EQ(WritesTo(cable.Radios[1]), 0);
    EXPECT_EQ(driver.Rows()[2].DtmfId, "102");
}

TEST_F(Series, ThePasswordTypedForTheFirstRadioServesTheWholeSeries) {
    SeriesCable cable(3);
    for (auto& radio : cable.Radios) radio.SetPassword("1234");
    cable.Radios[2].SetPassword("9999");
    listener.Password = "1234";
    SeriesDriver driver(cable, timer, listener);
    listener.OnDone = [&](const SeriesRow& row) {
        if (row.Number == 3) driver.Stop();
    };
    ASSERT_TRUE(driver.Start(Setup(3)).Ok());
    Pump(driver, cable);

    ASSERT_EQ(driver.Rows().size(), 3u);
    EXPECT_EQ(driver.Rows()[0].Result, RadioResult::Written);
    EXPECT_EQ(driver.Rows()[1].Result, RadioResult::Written);
    // Asked once for the first radio, and again only for the radio holding another one.
    EXPECT_EQ(driver.Rows()[2].Fault, SeriesFault::PasswordRefused);
    EXPECT_EQ(listener.PasswordAsks, 2);
    EXPECT_EQ(driver.EnteredPassword(), "1234");
}

TEST_F(Series, APlanPastTheLargestIdOpensNoPort) {
    SeriesCable cable(1);
    SeriesDriver driver(cable, timer, listener);
    auto setup = Setup(10);
    setup.Dtmf = DtmfNumbering(995, 1);
    const auto start = driver.Start(setup);
    EXPECT_EQ(start.Refusal, SeriesRefusal::Numbering);
    EXPECT_EQ(start.Dtmf, NumberingProblem::RunsPastLargest);
    EXPECT_EQ(start.FiveTone, NumberingProblem::None);
    EXPECT_FALSE(cable.IsOpen());
    EXPECT_FALSE(driver.Running());
}

}  // namespace
}  // namespace zr
