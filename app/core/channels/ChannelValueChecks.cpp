// Checks of single channel values.
#include "app/core/channels/ChannelValueChecks.h"

#include <cmath>

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/Conversions.h"

namespace zr {
namespace {

// Five fraction digits of MHz make one 10 Hz unit, so ParseMHzUnits shifts exactly this many
// fraction digits into Units and only inspects any further ones.
constexpr int FractionDigits = 5;  // 10 Hz in MHz
constexpr std::int64_t UnitsPerMHz = 100000;
// The record holds nine digits, so UnitsToDigits returns an empty text for any value above this.
constexpr std::int64_t MaxUnits = 999999999;  // nine digits

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string LimitText(double value) { return FormatNumber(value, "0"); }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Sign characters fail AllDigits, so negative texts give none. Example: "430.125" splits into
// "430" and "125", the fraction is padded to "12500", and Units becomes 43012500. ".5" is accepted
// as 50000 units, while "." alone gives none.
std::optional<MHzUnits> ParseMHzUnits(std::string_view text) {
    text = TrimBlanks(text);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

    MHzUnits result;
    std::string_view significant = whole;
    while (significant.size() > 1 && significant.front() == '0') significant.remove_prefix(1);
    // More than four significant digits means 10000 MHz or more; the result returns with Units 0
    // and Cut false.
    if (significant.size() > 4) {
        result.Beyond = true;
        return result;
    }
    for (char c : whole) result.Units = result.Units * 10 + (c - '0');
    for (int i = 0; i < FractionDigits; ++i) {
        const int digit = i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0;
        result.Units = result.Units * 10 + digit;
    }
    // "145.1234560" keeps Cut false because the extra digit is 0; "145.123456" sets it.
    for (std::size_t i = FractionDigits; i < fraction.size(); ++i) {
        if (fraction[i] != '0') result.Cut = true;
    }
    return result;
}

std::string UnitsToDigits(std::int64_t units) {
    if (units < 0 || units > MaxUnits) return {};
    std::string digits = std::to_string(units);
    // 43012500 is padded on the left to "043012500".
    return std::string(9 - digits.size(), '0') + digits;
}

double UnitsToMHz(std::int64_t units) { return static_cast<double>(units) / UnitsPerMHz; }

// 43012500 splits into 430 and 12500, giving "430.12500" plus a sixth decimal "0". A remainder of
// 50 is padded to "00050".
std::string UnitsToSixDecimals(std::int64_t units) {
    if (units < 0) return {};
    const std::string fraction = std::to_string(units % UnitsPerMHz);
    return std::to_string(units / UnitsPerMHz) + "." + std::string(5 - fraction.size(), '0') +
           fraction + "0";
}

std::string DigitsToSixDecimals(std::string_view digits) {
    const std::string trimmed = TrimFixedText(digits);
    // At most nine digits keeps stoll in range; "FFFFFFFFF" fails AllDigits and gives an empty
    // text.
    if (trimmed.empty() || trimmed.size() > 9 || !AllDigits(trimmed)) return {};
    return UnitsToSixDecimals(std::stoll(trimmed));
}

// Both limits are inclusive, and when ranges overlap the earlier slot wins.
int ReceiveSlotOf(double mhz, const BandSlots& bands) {
    for (std::size_t slot = 0; slot < bands.size(); ++slot) {
        if (bands[slot].RxLow <= mhz && mhz <= bands[slot].RxHigh) return static_cast<int>(slot);
    }
    return -1;
}

bool InTransmitRange(double mhz, const BandLimits& slot) {
    return slot.TxLow <= mhz && mhz <= slot.TxHigh;
}

bool InAnyTransmitRange(double mhz, const BandSlots& bands) {
    for (const auto& slot : bands) {
        if (InTransmitRange(mhz, slot)) return true;
    }
    return false;
}

std::string RangesText(const BandSlots& bands, bool transmit) {
    std::string text;
    for (const auto& slot : bands) {
        if (!text.empty()) text += ", ";
        // LimitText rounds half away from zero to whole MHz, so a limit of 144.5 reads "145".
        text += transmit ? LimitText(slot.TxLow) + "-" + LimitText(slot.TxHigh)
                         : LimitText(slot.RxLow) + "-" + LimitText(slot.RxHigh);
    }
    // With no slots the result is just " MHz".
    return text + " MHz";
}

std::optional<int> StandardCtcssIndex(std::string_view hzText) {
    const auto hz = ParseNumber(TrimBlanks(hzText));
    if (!hz) return std::nullopt;
    // Tones are compared in whole tenths, so "88.50" matches "88.5". "88.55" is refused because it
    // is not a whole number of tenths within 1e-6, and "88" becomes 880, which is compared like
    // any other value.
    const long tenths = std::lround(*hz * 10);
    if (std::fabs(*hz * 10 - static_cast<double>(tenths)) > 1e-6) return std::nullopt;
    for (int i = 0; i < CtcssToneCount; ++i) {
        // Every table entry is a number text, so the dereference always has a value.
        if (std::lround(*ParseNumber(CtcssTable[i]) * 10) == tenths) return i;
    }
    return std::nullopt;
}

int UserToneTenths(double hz) {
    // The value is first rounded half away from zero to one decimal, so 88.45 is passed on as
    // "88.5".
    return CustomCtcssTenths(FormatNumber(hz, "0.0"));
}

// One to three octal digits after an optional D. "023" gives 2*8+3 = 19, and "777" gives 511, the
// largest result. "8" is refused, and so is any text longer than three digits.
std::optional<int> DcsCodeOfText(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && (text.front() == 'D' || text.front() == 'd')) text.remove_prefix(1);
    if (text.empty() || text.size() > 3) return std::nullopt;
    int code = 0;
    for (char c : text) {
        if (c < '0' || c > '7') return std::nullopt;
        code = code * 8 + (c - '0');
    }
    return code;
}

// Blanks are kept before the per-character filter. The first trim makes the six-character cut
// count from the first kept character; the second removes a blank left at the cut, so "ABCDE F"
// gives "ABCDE".
std::string NameBoxesText(std::string_view text) {
    std::string name;
    for (unsigned char c : text) {
        if (c == ' ') {
            name += ' ';
        } else if (auto kept = NameBoxCharacter(c)) {
            name += *kept;
        }
    }
    std::string_view kept = TrimBlanks(name);
    kept = TrimBlanks(kept.substr(0, 6));
    return std::string(kept);
}

}  // namespace zr
