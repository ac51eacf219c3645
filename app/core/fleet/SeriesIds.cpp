/*
 * Numbers a series of radios: an IdNumbering holds a first ID, a step and a digit count, and
 * CheckNumbering confirms that every radio's ID stays within Largest before anything is written.
 * SeriesIdText turns a radio's index into zero-padded text. IdsForRadio collects the text of each
 * numbering that is on, and WithSeriesIds puts those IDs into a copy of the data set.
 */
#include "app/core/fleet/SeriesIds.h"

#include <algorithm>

namespace zr {

// Gives 10 to the power of Digits, minus one: 3 digits give 999, 5 give 99999.
std::int64_t IdNumbering::Largest() const {
    std::int64_t largest = 1;
    for (int i = 0; i < Digits; ++i) largest *= 10;
    return largest - 1;
}

IdNumbering DtmfNumbering(std::int64_t start, std::int64_t step) {
    return {true, start, step, DtmfSeriesIdDigits};
}

IdNumbering FiveToneNumbering(std::int64_t start, std::int64_t step) {
    return {true, start, step, FiveToneSeriesIdDigits};
}

// NoRadios is reported even for a numbering that is off; an off numbering needs no further checks.
NumberingProblem CheckNumbering(const IdNumbering& numbering, int radios) {
    if (radios < 1) return NumberingProblem::NoRadios;
    if (!numbering.On) return NumberingProblem::None;
    if (numbering.Step < 1) return NumberingProblem::StepNotPositive;
    const auto largest = numbering.Largest();
    if (numbering.Start < 0 || numbering.Start > largest) return NumberingProblem::StartTooLarge;
    // Divided rather than multiplied, so that no count or step can overflow.
    if ((largest - numbering.Start) / numbering.Step < radios - 1) {
        return NumberingProblem::RunsPastLargest;
    }
    return NumberingProblem::None;
}

// Leading zeros are accepted, so "007" gives 7; a sign, a space or an empty text gives nothing.
std::optional<std::int64_t> ParseIdStart(std::string_view text, int digits) {
    if (text.empty() || text.size() > static_cast<std::size_t>(digits)) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string SeriesIdText(const IdNumbering& numbering, int index) {
    // Example: start 5, step 10, index 2 gives 25, padded to "025" for 3 digits. A value past
    // Largest is not cut, so its text would be longer than Digits.
    auto text = std::to_string(numbering.Start + numbering.Step * index);
    if (text.size() < static_cast<std::size_t>(numbering.Digits)) {
        text.insert(0, static_cast<std::size_t>(numbering.Digits) - text.size(), '0');
    }
    return text;
}

// An ID whose numbering is off stays empty, so WithSeriesIds keeps that ID as it is in the file.
SeriesIds IdsForRadio(const IdNumbering& dtmf, const IdNumbering& fiveTone, int index) {
    SeriesIds ids;
    if (dtmf.On) ids.Dtmf = SeriesIdText(dtmf, index);
    if (fiveTone.On) ids.FiveTone = SeriesIdText(fiveTone, index);
    return ids;
}

RadioDataSet WithSeriesIds(const RadioDataSet& file, const SeriesIds& ids) {
    RadioDataSet set = file;
    if (ids.Dtmf) {
        auto& dtmf = set.Data.Settings.Dtmf;
        // Stored as the DTMF dialog stores an own ID: its digits followed by a NUL.
        dtmf.OwnId.Assign(*ids.Dtmf + '\0');
        dtmf.OwnIdLength = static_cast<std::int16_t>(ids.Dtmf->size());
    }
    if (ids.FiveTone) {
        auto& fiveTone = set.Data.Settings.FiveTone;
        // The 5Tone ID is stored without the NUL, and its length is the digit count.
        fiveTone.OwnId.Assign(*ids.FiveTone);
        fiveTone.OwnIdLength = static_cast<std::uint8_t>(ids.FiveTone->size());
    }
    return set;
}

}  // namespace zr
