// Conversions between what records store (frequency digit texts, tone indexes) and what the
// dialogs show and accept (MHz texts, tone texts), the band checks applied to typed
// frequencies, the CTCSS and DCS tables, and a few small text helpers.
//
// Numbers are read and written with "." as decimal point whatever the C or C++ locale says.
// Nothing here shows a message: a conversion that replaces a value the user should hear about
// adds a notice, and the caller shows the notices in order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/radio/Band.h"
#include "app/core/channels/ChannelRecord.h"

namespace zr {

// Language key of the warning shown when a typed value is out of range or not a number.
inline constexpr int OutOfRangeTextKey = 2001;
// Shown, as it stands, when a stored text that should hold a number does not.
inline constexpr std::string_view NotNumericText = "Not IsNumeric";

enum class ConversionNotice {
    OutOfRange,  // language text OutOfRangeTextKey, warning icon, OK only
    NotNumeric,  // NotNumericText, OK only
};

struct ConversionNotices {
    std::vector<ConversionNotice> Items;
};

// ---- numbers -------------------------------------------------------------------------------

// What counts as a number text: optional blanks, an optional "+" or "-", digits with at most
// one ".", at least one digit, optional blanks. This is what a user types into a number box
// and what the old runtime's check let through, minus exponents, thousands separators and
// currency signs: no field here holds them, and accepting "E" would turn image bytes such as
// 0x4E into numbers.
bool IsNumeric(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// Formats with a number pattern such as "#0.00000", "000.00000" or "0000": the zeros before
// the point are the least number of integer digits, the zeros after it the decimals. Rounds
// half away from zero on the value's shortest decimal form, so 2.675 gives "2.68" as a user
// would expect although the binary value lies just below.
std::string FormatNumber(double value, std::string_view pattern);

// ---- channel frequencies -------------------------------------------------------------------

// "043012500" -> "430.12500"; empty for no frequency ("FFFFFFFFF" or blank).
std::string DigitsToMHz(std::string_view digits, ConversionNotices* notices = nullptr);
// "435.125" -> "043512500" (decimals past the fifth are dropped); "435" -> "043500000".
// A text of four or more digits without a point keeps only its first three ("4351" -> "0435",
// which the channel encoder pads on the right). Empty for an empty or non-numeric text.
std::string MHzToDigits(std::string_view mhz);
// The transmit frequency a channel uses, in MHz; empty when it has none.
std::string TxFrequencyText(const ChannelRecord& record, ConversionNotices* notices = nullptr);

// A typed receive frequency that lies in no receive range is replaced by `previous` when that
// is not 0, else by the nearest range limit.
double CheckRx(double typed, double previous, const BandSlots& bands,
               ConversionNotices* notices = nullptr);
// A typed receive text, checked against the bands, as "000.00000"; `storedDigits` supplies
// the value to fall back on.
std::string NormaliseRxText(std::string_view typed, std::string_view storedDigits,
                            const BandSlots& bands, ConversionNotices* notices = nullptr);
// A transmit frequency kept inside the transmit range of the receive frequency's band.
double ClampTx(double tx, double rx, const BandSlots& bands, ConversionNotices* notices = nullptr);
// The offset for TxMode 1 or 2 after clamping the transmit frequency into the band; `txMode`
// follows the direction of the clamped offset.
std::string OffsetText(std::string_view offset, std::string_view rxMHz, std::int16_t& txMode,
                       const BandSlots& bands, ConversionNotices* notices = nullptr);
bool SameBand(std::string_view rxMHz, std::string_view txMHz, const BandSlots& bands);

// ---- FM broadcast frequencies --------------------------------------------------------------

inline constexpr double FmLowMHz = 76.0;
inline constexpr double FmHighMHz = 108.0;

std::string FmDigitsToText(std::string_view digits, ConversionNotices* notices = nullptr);
std::string FmTextToDigits(std::string_view mhz);
// Within 76.0..108.0 MHz on the 0.05 MHz grid, as "#0.0000".
std::string NormaliseFmText(std::string_view typed, ConversionNotices* notices = nullptr);

// ---- tones ---------------------------------------------------------------------------------

inline constexpr int CtcssToneCount = 51;
inline constexpr int CustomCtcssIndex = 51;  // the channel's own CustomCtcss tone
inline constexpr std::string_view CustomCtcssListText = "Define";
inline constexpr std::array<std::string_view, CtcssToneCount> CtcssTable = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",
    "88.5",  "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8",
    "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7",
    "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5",
    "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1",
    "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

inline constexpr int DefaultCustomCtcss = 2511;  // tenths of Hz
// A typed user-defined tone limited to 50.0..260.0 Hz, 251.1 when not a number, as "#0.0".
std::string CheckCustomCtcss(std::string_view typed);

// A stored DCS value is the code 0..511 plus DcsInverted when the code is inverted.
inline constexpr int DcsCodeCount = 512;
inline constexpr int DcsInverted = 512;
inline int DcsCode(int stored) { return stored % DcsCodeCount; }
inline bool IsDcsInverted(int stored) { return stored / DcsInverted == 1; }
// Three octal digits, "000".."777": the DCS list entries.
std::string DcsCodeText(int code);

// ---- small texts ---------------------------------------------------------------------------

// 1..200 as the number, "VFO1", "VFO2", and "RT" for the special channel.
std::string ChannelNumberText(int number);
std::string HexByte(std::uint8_t value);
double ValueOrDefault(std::string_view text, double fallback);
// The name after the last path separator. Both "\" and "/" separate: paths here come from
// this system's file dialogs as well as from the old Windows settings.
std::string FileNameOfPath(std::string_view path);

}  // namespace zr
