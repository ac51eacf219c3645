// Numbering a series: which IDs a plan can hand out, the text each radio gets, and that the
// copy carrying them reaches the radio's image with exactly those digits.
#include <gtest/gtest.h>

#include "app/core/fleet/SeriesIds.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

// One numbering plan, a count of radios and the problem CheckNumbering must report for them.
struct NumberingCase {
    IdNumbering Numbering;
    int Radios;
    NumberingProblem Want;
};

TEST(SeriesNumbering, RefusesASeriesThatCannotGiveEveryRadioItsOwnId) {
    // DTMF IDs have three digits, so 999 is the largest: start 990 with 10 radios ends at 999,
    // while 11 radios would need 1000. Start 0 step 111 ends at 0 + 9 × 111 = 999, but start 1
    // ends at 1000. Five-tone 99990 step 5 gives 99995 for two radios and 100000 for three.
    const NumberingCase cases[] = {
        {DtmfNumbering(101, 1), 10, NumberingProblem::None},
        {DtmfNumbering(990, 1), 10, NumberingProblem::None},  // 990..999
        {DtmfNumbering(990, 1), 11, NumberingProblem::RunsPastLargest},
        {DtmfNumbering(0, 111), 10, NumberingProblem::None},  // ..999
        {DtmfNumbering(1, 111), 10, NumberingProblem::RunsPastLargest},
        {DtmfNumbering(1000, 1), 1, NumberingProblem::StartTooLarge},
        {DtmfNumbering(5, 0), 2, NumberingProblem::StepNotPositive},
        {DtmfNumbering(5, 1), 0, NumberingProblem::NoRadios},
        {FiveToneNumbering(99990, 5), 2, NumberingProblem::None},
        {FiveToneNumbering(99990, 5), 3, NumberingProblem::RunsPastLargest},
        {FiveToneNumbering(1, 2'000'000'000), 2, NumberingProblem::RunsPastLargest},
        {IdNumbering{}, 900, NumberingProblem::None},  // not numbered at all
    };
    for (const auto& c : cases) {
        // The message prints the plan and count, so a failing case can be told from the others.
        EXPECT_EQ(CheckNumbering(c.Numbering, c.Radios), c.Want)
            << "start " << c.Numbering.Start << " step " << c.Numbering.Step << " digits "
            << c.Numbering.Digits << " radios " << c.Radios;
    }
}

TEST(SeriesNumbering, IdsKeepTheirLengthWithLeadingZeros) {
    // Radio i gets start + i × step padded to the ID length: 7 + 2 × 5 = 17 gives "017", and 12001
    // + 3 × 10 gives "12031".
    EXPECT_EQ(SeriesIdText(DtmfNumbering(7, 1), 0), "007");
    EXPECT_EQ(SeriesIdText(DtmfNumbering(7, 5), 2), "017");
    EXPECT_EQ(SeriesIdText(DtmfNumbering(101, 1), 898), "999");
    EXPECT_EQ(SeriesIdText(FiveToneNumbering(12001, 10), 3), "12031");
    EXPECT_EQ(SeriesIdText(FiveToneNumbering(42, 1), 0), "00042");
}

TEST(SeriesNumbering, StartIsDigitsNoLongerThanTheId) {
    // Only a run of one to three digits parses for a DTMF start; empty text, a fourth digit, a
    // letter, a sign or a leading space gives no value.
    const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
        {"101", 101},
        {"007", 7},
        {"0", 0},
        {"", std::nullopt},
        {"1000", std::nullopt},
        {"1a", std::nullopt},
        {"-1", std::nullopt},
        {" 12", std::nullopt},
    };
    for (const auto& [text, want] : cases) {
        EXPECT_EQ(ParseIdStart(text, DtmfSeriesIdDigits), want) << "'" << text << "'";
    }
    EXPECT_EQ(ParseIdStart("99999", FiveToneSeriesIdDigits), 99999);
}

// Both own IDs come from the defaults, giving a set that EncodeAll accepts.
RadioDataSet DefaultSet() {
    RadioDataSet set;
    SetDtmfDefaults(set.Data.Settings.Dtmf);
    SetFiveToneDefaults(set.Data.Settings.FiveTone);
    return set;
}

TEST(SeriesIdsInTheImage, EachRadioGetsExactlyItsOwnDigits) {
    const auto file = DefaultSet();
    const auto dtmf = DtmfNumbering(101, 1), fiveTone = FiveToneNumbering(1200, 7);
    for (int index : {0, 1, 5}) {
        // WithSeriesIds returns a new set carrying radio index's IDs; the file itself is const.
        auto set = WithSeriesIds(file, IdsForRadio(dtmf, fiveTone, index));
        RadioImage image{};
        ASSERT_TRUE(EncodeAll(set, image, nullptr).Ok);
        const int d = 101 + index;
        // The DTMF own ID sits one digit per byte at 6870 to 6872, so radio 5 gets 106 as 1, 0, 6.
        EXPECT_EQ((std::vector<int>{image.bytes[6870], image.bytes[6871], image.bytes[6872]}),
                  (std::vector<int>{d / 100, d / 10 % 10, d % 10}))
            << "radio " << index;
        // Radio 5 gets 1200 + 7 × 5 = 1235, written from 7237 as 0, 1, 2, 3, 5 with its leading
        // zero.
        const int f = 1200 + 7 * index;
        std::vector<int> digits;
        for (int i = 0; i < 5; ++i) digits.push_back(image.bytes[7237 + i]);
        EXPECT_EQ(digits,
                  (std::vector<int>{f / 10000, f / 1000 % 10, f / 100 % 10, f / 10 % 10, f % 10}))
            << "radio " << index;
        EXPECT_EQ(image.bytes[7235], 5);  // all five digits count
    }
}

TEST(SeriesIdsInTheImage, AnIdNotNumberedKeepsTheFilesAndTheFileStaysAsItWas) {
    auto file = DefaultSet();
    // The file's own IDs differ from any ID these plans hand out, so a kept ID can be seen.
    file.Data.Settings.Dtmf.OwnId.Assign(std::string("456") + '\0');
    file.Data.Settings.FiveTone.OwnId.Assign("13579");
    file.Data.Settings.FiveTone.OwnIdLength = 5;
    const auto before = file;

    // A default IdNumbering leaves the DTMF ID unnumbered.
    auto set = WithSeriesIds(file, IdsForRadio({}, FiveToneNumbering(1, 1), 0));
    EXPECT_EQ(file, before);
    EXPECT_EQ(set.Data.Settings.Dtmf, file.Data.Settings.Dtmf);
    EXPECT_EQ(set.Data.Settings.FiveTone.OwnId.Trimmed(), "00001");

    // This time the five-tone ID is the unnumbered one.
    set = WithSeriesIds(file, IdsForRadio(DtmfNumbering(9, 1), {}, 0));
    EXPECT_EQ(set.Data.Settings.FiveTone, file.Data.Settings.FiveTone);
    EXPECT_EQ(set.Data.Settings.Dtmf.OwnId.Trimmed(), "009");
}

}  // namespace
}  // namespace zr
