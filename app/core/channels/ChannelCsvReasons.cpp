// Wordings of the import reasons.
#include "app/core/channels/ChannelCsvReasons.h"

#include <array>

#include "app/core/base/Wordings.h"

namespace zr {
namespace {

// Each entry ties a reason kind to the key of its language-file text and to its English wording. A
// wording names only the placeholders it needs: NoFrequency uses none, and NameChanged skips %1.
// Because the array's size is declared as 18, an entry added here must also raise that count.
constexpr std::array<KeyedWording<CsvReasonKind>, 18> Wordings = {{
    {CsvReasonKind::NameChanged, 8320, "Name \"%2\" is stored as \"%3\"."},
    {CsvReasonKind::FrequencyCut, 8321, "%1 %2 MHz is cut to %3 MHz (10 Hz steps)."},
    {CsvReasonKind::UserTone, 8322, "%1 %2 Hz is stored as the user-defined tone %3 Hz."},
    {CsvReasonKind::StepNotOffered, 8323, "TStep %2 kHz is not offered; %3 kHz is kept."},
    {CsvReasonKind::PowerUnknown, 8324, "Power \"%2\" is unknown; %3 is kept."},
    {CsvReasonKind::PriorityScan, 8325,
     "Skip \"%2\": no priority scan here; the channel is scanned."},
    {CsvReasonKind::NotANumber, 8326, "%1 \"%2\" is not a number."},
    {CsvReasonKind::UnknownValue, 8327, "%1 \"%2\" is not a known value."},
    {CsvReasonKind::NoFrequency, 8328, "The row has no frequency."},
    {CsvReasonKind::RxOutOfBand, 8329, "Frequency %2 MHz lies outside the band (%3)."},
    {CsvReasonKind::TxOutOfBand, 8330, "Transmit frequency %2 MHz lies outside the band (%3)."},
    {CsvReasonKind::OffsetTooLarge, 8331, "Offset %2 MHz is above 80 MHz."},
    {CsvReasonKind::BadDcsCode, 8332, "%1 \"%2\" is no DCS code (000..777)."},
    {CsvReasonKind::ToneOutOfRange, 8750,
     "%1 %2 Hz lies outside the radio's tones (50.0-260.0 Hz)."},
    {CsvReasonKind::TwoUserTones, 8333,
     "%1 %2 Hz would be a second user-defined tone besides %3 Hz."},
    {CsvReasonKind::DuplicateLocation, 8334, "The location was already imported from line %2."},
    {CsvReasonKind::TableFull, 8335, "The channel table is full."},
    {CsvReasonKind::NotAMemoryChannel, 8336, "Location %2 is no memory channel (1..200)."},
}};

}  // namespace

// The key and the English wording come from the same entry found by FindWording, so a kind's
// translated and English texts always stay paired.
int CsvReasonTextKey(CsvReasonKind kind) { return FindWording(Wordings, kind).Key; }
std::string_view CsvReasonEnglish(CsvReasonKind kind) {
    return FindWording(Wordings, kind).English;
}

// Column, Value and Kept fill %1, %2 and %3 in that order, whether the wording is English or from
// a language file. For example, FrequencyCut with the column "Frequency", the value "145.123456"
// and the kept value "145.12345" reads "Frequency 145.123456 MHz is cut to 145.12345 MHz (10 Hz
// steps)."
std::string FillCsvReason(std::string_view wording, const CsvReason& reason) {
    return FillPlaceholders(wording, {reason.Column, reason.Value, reason.Kept});
}

}  // namespace zr
