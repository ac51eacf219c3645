// Checks of single channel values typed or read from outside the channel edit dialog: exact
// MHz texts, the band a frequency belongs to, tone and DCS texts, names. They follow the
// dialog's own rules (band ranges, CTCSS table and user-defined tone, DCS list, name boxes)
// but tell the caller what they changed instead of replacing values silently.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/base/FixedText.h"
#include "app/core/radio/Band.h"

namespace zr {

// The text without blanks (spaces, tabs) at either end, as list fields are compared.
std::string_view TrimBlanks(std::string_view text);

// A frequency in the record's unit of 10 Hz, read exactly from a MHz text such as
// "430.125000". Digits past the fifth decimal do not fit the record and are cut.
struct MHzUnits {
    std::int64_t Units = 0;  // 10 Hz
    bool Cut = false;        // a digit past the fifth decimal was not 0
    bool Beyond = false;     // 10000 MHz or more: a number, but no frequency field holds it
};
std::optional<MHzUnits> ParseMHzUnits(std::string_view text);

// Nine-digit record text of a frequency in 10 Hz ("043012500"); empty when it does not fit.
std::string UnitsToDigits(std::int64_t units);
double UnitsToMHz(std::int64_t units);
// A record digit text as MHz with six decimals ("430.125000"); empty when it holds no
// frequency or is no digit text.
std::string DigitsToSixDecimals(std::string_view digits);
// Ten-Hz units as MHz with six decimals.
std::string UnitsToSixDecimals(std::int64_t units);

// The first band slot whose receive range holds the frequency; -1 when none.
int ReceiveSlotOf(double mhz, const BandSlots& bands);
// Whether the transmit range of a slot holds the frequency.
bool InTransmitRange(double mhz, const BandLimits& slot);
// Whether any transmit range holds the frequency.
bool InAnyTransmitRange(double mhz, const BandSlots& bands);
// The receive or transmit ranges as a user reads them: "430-440, 144-148 MHz".
std::string RangesText(const BandSlots& bands, bool transmit);

// The standard CTCSS index of a tone text ("88.5", "88.50", "88"); none for any other tone.
std::optional<int> StandardCtcssIndex(std::string_view hzText);
// The tone the user-defined CTCSS box keeps for a value, in tenths of Hz: 50.0..260.0.
int UserToneTenths(double hz);

// A DCS code from its octal text ("023", "23", "D023"); none when it is no code of the list.
std::optional<int> DcsCodeOfText(std::string_view text);

// The name the name boxes keep for a text: small letters become capitals, a blank stays as
// an empty box does, other characters are left out, blanks at both ends are dropped and the
// rest is cut to six characters.
std::string NameBoxesText(std::string_view text);

}  // namespace zr
