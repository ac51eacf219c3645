// The signalling identities a series of radios is numbered with: which own IDs count up, from
// where and by how much, the text each radio gets, and the copy of the data set that carries
// them. The file the user loaded is never touched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/radio/RadioDataSet.h"

namespace zr {

// The radio keeps three digits of the DTMF own ID and five of the 5Tone one; a longer DTMF ID
// would be cut to its first three digits, giving every radio of a series the same one.
inline constexpr int DtmfSeriesIdDigits = 3;
inline constexpr int FiveToneSeriesIdDigits = 5;

struct IdNumbering {
    bool On = false;
    std::int64_t Start = 0;
    std::int64_t Step = 1;
    int Digits = DtmfSeriesIdDigits;

    std::int64_t Largest() const;
};

IdNumbering DtmfNumbering(std::int64_t start, std::int64_t step);
IdNumbering FiveToneNumbering(std::int64_t start, std::int64_t step);

enum class NumberingProblem {
    None,
    NoRadios,  // a series of fewer than one radio
    StepNotPositive,
    StartTooLarge,    // the first ID is past the largest
    RunsPastLargest,  // the last radio's ID would be
};

// Whether `radios` radios can each get their own ID.
NumberingProblem CheckNumbering(const IdNumbering& numbering, int radios);

// A start typed as digits only, no longer than the ID; nothing otherwise.
std::optional<std::int64_t> ParseIdStart(std::string_view text, int digits);

// The ID of the radio at `index` (0 for the first written), zero-padded to the ID's length.
std::string SeriesIdText(const IdNumbering& numbering, int index);

struct SeriesIds {
    std::optional<std::string> Dtmf;
    std::optional<std::string> FiveTone;
};

SeriesIds IdsForRadio(const IdNumbering& dtmf, const IdNumbering& fiveTone, int index);

// A copy of `file` with the IDs that are set; everything else as it is.
RadioDataSet WithSeriesIds(const RadioDataSet& file, const SeriesIds& ids);

}  // namespace zr
