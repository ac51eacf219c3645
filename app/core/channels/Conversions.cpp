// Frequency, tone and text conversions shared by the channel codec, the grid and the dialogs.
#include "app/core/channels/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/core/channels/DisplayText.h"
#include "app/core/base/FixedText.h"

namespace zr {
namespace {

// Nine F characters mark a channel field without a frequency; FM fields use eight.
constexpr std::string_view NoChannelFrequency = "FFFFFFFFF";
constexpr std::string_view NoFmFrequency = "FFFFFFFF";

// With no notice list the notice is dropped.
void Note(ConversionNotices* notices, ConversionNotice notice) {
    if (notices) notices->Items.push_back(notice);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The sign, digits and point of a number text, blanks and "+" removed; nothing when the text
// is not a number.
std::optional<std::string> NumberCore(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // "+" is dropped and "-" kept, so " -.5 " gives "-.5". "." alone fails because it has no
    // digit, and "1.2.3" fails on its second point.
    std::string core;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') core += '-';
        text.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    for (char c : text) {
        if (IsDigit(c)) {
            ++digits;
        } else if (c == '.') {
            if (++points > 1) return std::nullopt;
        } else {
            return std::nullopt;
        }
        core += c;
    }
    if (digits == 0) return std::nullopt;
    return core;
}

// The number of a number text times 10^power, read from the decimal text itself so that
// scaling adds no binary rounding of its own (88.075 x 100 is exactly 8807.5).
std::optional<double> ParseScaled(std::string_view text, int power) {
    // The power is appended as a decimal exponent, so from_chars does a single rounding: "88.075"
    // with power 2 reads "88.075e2" = 8807.5. Trailing characters (ptr != end) and infinite
    // results are refused.
    auto core = NumberCore(text);
    if (!core) return std::nullopt;
    if (power != 0) *core += "e" + std::to_string(power);
    double value = 0;
    const char* end = core->data() + core->size();
    auto [ptr, ec] = std::from_chars(core->data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

double RoundHalfAway(double value) {
    // Rounding goes through the decimal text, so 2.5 gives 3 and -2.5 gives -3. A non-finite value
    // formats to an empty text and yields 0.
    auto rounded = ParseNumber(FormatNumber(value, "0"));
    return rounded ? *rounded : 0;
}

// Adds one unit in the last place of a decimal digit string; "99" becomes "100".
void IncrementDigits(std::string& digits) {
    // Carry runs from the right: "199" becomes "200", and an all-nine text gets a leading "1".
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

template <std::size_t N>
std::string_view View(const FixedText<N>& text) {
    // The view covers all N bytes, padding included, so callers trim it.
    return std::string_view(text.bytes.data(), N);
}

// "#0" has one zero, so at least one integer digit is written: 0.5 gives "0.50000".
std::string FormatMHz(double value) { return FormatNumber(value, "#0.00000"); }

// First band slot whose range [low, high] holds the value, or -1.
template <class Range>
int SlotHolding(double value, const BandSlots& bands, Range range) {
    for (int slot = 0; slot < static_cast<int>(bands.size()); ++slot) {
        auto [low, high] = range(bands[slot]);
        if (low <= value && value <= high) return slot;
    }
    return -1;
}
auto RxRange = [](const BandLimits& b) { return std::pair(b.RxLow, b.RxHigh); };
auto TxRange = [](const BandLimits& b) { return std::pair(b.TxLow, b.TxHigh); };

}  // namespace

bool IsNumeric(std::string_view text) { return NumberCore(text).has_value(); }

std::optional<double> ParseNumber(std::string_view text) { return ParseScaled(text, 0); }

// With "#0.00", minIntDigits is 1 and decimals is 2. The value 2.675 prints as "2.675"; its third
// fraction digit is '5', so "267" is incremented to "268", giving "2.68".
std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    auto point = pattern.find('.');
    std::string_view intPattern = pattern.substr(0, point);
    std::string_view fracPattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    const auto minIntDigits =
        static_cast<std::size_t>(std::count(intPattern.begin(), intPattern.end(), '0'));
    const auto decimals =
        static_cast<std::size_t>(std::count(fracPattern.begin(), fracPattern.end(), '0'));

    // The shortest fixed form is the decimal the value was read from or computed as; rounding
    // that, rather than the binary value, gives the digits a user expects.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return {};
    std::string text(buffer, end);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    auto dot = text.find('.');
    std::string intDigits = text.substr(0, dot);
    std::string fracDigits = dot == std::string::npos ? std::string() : text.substr(dot + 1);

    // Only the first dropped digit decides the rounding, read from the shortest fixed form.
    const bool roundUp = fracDigits.size() > decimals && fracDigits[decimals] >= '5';
    fracDigits.resize(decimals, '0');
    std::string digits = intDigits + fracDigits;
    if (roundUp) IncrementDigits(digits);
    // Incrementing can lengthen the digits. With 9.995 and "#0.00", "999" becomes "1000", split as
    // "10" and "00", giving "10.00".
    intDigits = digits.substr(0, digits.size() - decimals);
    fracDigits = digits.substr(digits.size() - decimals);

    while (intDigits.size() > 1 && intDigits.front() == '0') intDigits.erase(0, 1);
    // A pattern without a zero before the point writes 0.5 as ".50".
    if (minIntDigits == 0 && intDigits == "0") intDigits.clear();
    if (intDigits.size() < minIntDigits) intDigits.insert(0, minIntDigits - intDigits.size(), '0');

    std::string result;
    // The sign is judged on the rounded digits, so -0.001 with "#0.00" gives "0.00", not "-0.00".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (negative && !zero) result += '-';
    result += intDigits;
    if (decimals > 0) result += "." + fracDigits;
    return result;
}

// "043012500" becomes "0430.12500", which is 430.125 and formats as "430.12500". A text of four
// digits or fewer gets a point appended: "430" reads 430.
std::string DigitsToMHz(std::string_view digits, ConversionNotices* notices) {
    const auto t = TrimFixedText(digits);
    if (t.empty() || t == NoChannelFrequency) return {};
    std::optional<double> value;
    if (IsNumeric(t)) {
        // The first four digits are MHz.
        value = ParseNumber(t.size() > 4 ? t.substr(0, 4) + "." + t.substr(4) : t + ".");
    }
    if (!value) {
        Note(notices, ConversionNotice::NotNumeric);
        return {};
    }
    return FormatMHz(*value);
}

std::string MHzToDigits(std::string_view mhz) {
    if (mhz.empty() || !IsNumeric(mhz)) return {};
    auto point = mhz.find('.');
    // "435" is formatted as "0435" and followed by five zero decimals.
    if (point == std::string_view::npos) {
        if (mhz.size() < 4) return FormatNumber(*ParseNumber(mhz), "0000") + "00000";
        return "0" + std::string(mhz.substr(0, 3));
    }
    // Digits past the fifth decimal are cut, not rounded: 145.123456 stays 145.12345.
    auto units = ParseScaled(mhz.substr(0, point + 6), 5);
    return units ? FormatNumber(*units, "000000000") : std::string();
}

std::string TxFrequencyText(const ChannelRecord& record, ConversionNotices* notices) {
    // TxMode 0 transmits on the receive frequency, and 3 stores the transmit frequency itself.
    // Modes 1 and 2 store an offset that is added or subtracted: rx 430.125 with offset 5 in mode
    // 2 gives "425.12500". Any other mode gives an empty text.
    switch (record.TxMode) {
        case 0:
            return DigitsToMHz(View(record.RxFreq), notices);
        case 3:
            return DigitsToMHz(View(record.TxFreq), notices);
        case 1:
        case 2: {
            auto rx = ParseNumber(DigitsToMHz(View(record.RxFreq), notices));
            if (!rx) return {};
            auto offsetText = DigitsToMHz(View(record.TxFreq), notices);
            auto offset = ParseNumber(offsetText);
            // An unreadable offset returns its own text, which is empty when the field holds no
            // frequency.
            if (!offset) return offsetText;
            return FormatNumber(record.TxMode == 1 ? *rx + *offset : *rx - *offset, "000.00000");
        }
        default:
            return {};
    }
}

// Reads bands[0] and bands[1], so at least two slots are needed. With slots 144-148 and 430-440,
// typed 200 and previous 0, the distances are 56, 52, 230 and 240, so 148 is returned. On a tie
// the earlier limit stays.
double CheckRx(double typed, double previous, const BandSlots& bands, ConversionNotices* notices) {
    if (SlotHolding(typed, bands, RxRange) >= 0) return typed;
    Note(notices, ConversionNotice::OutOfRange);
    if (previous != 0) return previous;
    double nearest = bands[0].RxLow;
    for (double limit : {bands[0].RxHigh, bands[1].RxLow, bands[1].RxHigh}) {
        if (std::fabs(limit - typed) < std::fabs(nearest - typed)) nearest = limit;
    }
    return nearest;
}

std::string NormaliseRxText(std::string_view typed, std::string_view storedDigits,
                            const BandSlots& bands, ConversionNotices* notices) {
    // A blank stored field gives 0, and a bad entry then falls back to a range limit.
    const double previous = ParseNumber(DigitsToMHz(storedDigits, notices)).value_or(0);
    double value;
    if (auto number = ParseNumber(typed)) {
        value = CheckRx(*number, previous, bands, notices);
    } else {
        // A text that is not a number gets no nearest-limit search: it takes previous, or else the
        // first slot's lower receive limit.
        Note(notices, ConversionNotice::OutOfRange);
        value = previous != 0 ? previous : bands[0].RxLow;
    }
    return FormatNumber(value, "000.00000");
}

double ClampTx(double tx, double rx, const BandSlots& bands, ConversionNotices* notices) {
    const int slot = SlotHolding(rx, bands, RxRange);
    // A receive frequency in no band leaves nothing to clamp against, so rx itself is returned
    // with no notice.
    if (slot < 0) return rx;
    const auto& band = bands[slot];
    if (band.TxLow <= tx && tx <= band.TxHigh) return tx;
    Note(notices, ConversionNotice::OutOfRange);
    // The value snaps to the nearer transmit limit; on a tie it takes TxLow.
    return std::fabs(band.TxHigh - tx) < std::fabs(band.TxLow - tx) ? band.TxHigh : band.TxLow;
}

std::string OffsetText(std::string_view offset, std::string_view rxMHz, std::int16_t& txMode,
                       const BandSlots& bands, ConversionNotices* notices) {
    auto off = ParseNumber(offset);
    auto rx = ParseNumber(rxMHz);
    if (!off || !rx) return FormatMHz(0);
    if (txMode != 1 && txMode != 2) return FormatMHz(*off);

    // rx 145.0 with offset 5 in mode 1 against a 144-148 transmit range gives tx 150, which is
    // clamped to 148, so the offset is 3.00000 and the mode stays 1. A clamp below rx switches the
    // mode to 2; a clamp onto rx leaves it unchanged.
    const double tx = txMode == 1 ? *rx + *off : *rx - *off;
    const double clamped = ClampTx(tx, *rx, bands, notices);
    if (clamped > *rx) txMode = 1;
    if (clamped < *rx) txMode = 2;
    auto result = FormatMHz(std::fabs(clamped - *rx));
    // Offsets are limited to 80 MHz.
    if (RoundHalfAway(*ParseNumber(result)) > 80) return FormatMHz(80);
    return result;
}

bool SameBand(std::string_view rxMHz, std::string_view txMHz, const BandSlots& bands) {
    auto rx = ParseNumber(rxMHz);
    auto tx = ParseNumber(txMHz);
    if (!rx || !tx) return false;
    // rx is looked up in receive ranges and tx in transmit ranges; both must resolve to the same
    // slot index.
    const int rxSlot = SlotHolding(*rx, bands, RxRange);
    const int txSlot = SlotHolding(*tx, bands, TxRange);
    return rxSlot >= 0 && rxSlot == txSlot;
}

std::string FmDigitsToText(std::string_view digits, ConversionNotices* notices) {
    const auto t = TrimFixedText(digits);
    if (t.empty() || t == NoFmFrequency) return {};
    if (!IsNumeric(t)) {
        Note(notices, ConversionNotice::NotNumeric);
        // A text that is not a number falls back to the lower limit as "76.0000", in a pattern
        // with more decimals than the "#0.00" used below.
        return FormatNumber(FmLowMHz, "#0.0000");
    }
    // Only a plain 8-digit text is in digit form; anything else already reads as MHz.
    const bool digitForm = t.find('.') == std::string::npos && t.size() == 8;
    // "01015000" reads as "0101.5000", which is 101.5 and formats as "101.50".
    auto value = ParseNumber(digitForm ? t.substr(0, 4) + "." + t.substr(4) : t);
    return FormatNumber(value.value_or(0), "#0.00");
}

std::string FmTextToDigits(std::string_view mhz) {
    // "101.5" scaled by 10^4 gives 1015000, written as "01015000".
    auto units = ParseScaled(mhz, 4);
    return units ? FormatNumber(*units, "00000000") : std::string();
}

std::string NormaliseFmText(std::string_view typed, ConversionNotices* notices) {
    auto value = ParseNumber(typed);
    if (!value || *value < FmLowMHz || *value > FmHighMHz) {
        Note(notices, ConversionNotice::OutOfRange);
        // Only a value above the range takes the upper limit; one below it, or a text that is not
        // a number, takes 76.
        return FormatNumber(value && *value > FmHighMHz ? FmHighMHz : FmLowMHz, "#0.0000");
    }
    // Snap to the 50 kHz grid, halfway values upwards.
    auto n = static_cast<long long>(RoundHalfAway(ParseScaled(typed, 2).value_or(0)));
    const auto r = n % 5;
    if (r > 0) n = n - r + (r > 2 ? 5 : 0);
    return FormatNumber(static_cast<double>(n) / 100, "#0.0000");
}

std::string CheckCustomCtcss(std::string_view typed) {
    double hz = DefaultCustomCtcss / 10.0;
    // A text that is not a number keeps 251.1 Hz from DefaultCustomCtcss.
    if (auto value = ParseNumber(typed)) hz = std::clamp(*value, 50.0, 260.0);
    return FormatNumber(hz, "#0.0");
}

std::string DcsCodeText(int code) { return OctalDigits(code, 3); }

std::string ChannelNumberText(int number) {
    switch (number) {
        case Vfo1Number:
            return "VFO1";
        case Vfo2Number:
            return "VFO2";
        case SpecialChannelNumber:
            return "RT";
        default:
            return std::to_string(number);
    }
}

std::string HexByte(std::uint8_t value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The high nibble comes first, in capitals: 0x4E gives "4E".
    return {kHex[value >> 4], kHex[value & 0x0F]};
}

double ValueOrDefault(std::string_view text, double fallback) {
    return ParseNumber(text).value_or(fallback);
}

std::string FileNameOfPath(std::string_view path) {
    // A path ending in a separator gives an empty name.
    auto separator = path.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

}  // namespace zr
