// Defaults and value rules of the dealer record.
#include "dealer/DealerRecord.h"

#include <algorithm>
#include <cstdio>

namespace zr {

namespace {

// An empty string is not counted as digits, so an empty tail leaves the serial number as it is.
bool IsDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Writes at least two digits: 3 becomes "03".
std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// value + 1, written with at least eight digits. Callers pass at most eight digits, so the
// sum always fits.
std::string CountUp(std::string_view digits) {
    // Builds the number digit by digit: "00000009" gives 9, then 10, written as "00000010";
    // "99999999" gives "100000000", which has nine digits.
    unsigned long long value = 0;
    for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%08llu", value + 1);
    return buffer;
}

}  // namespace

// Eight digits of year, month and day followed by "00000001", sixteen characters in all, which
// fills the SerialNumber field exactly.
DealerRecord DefaultDealerRecord(const DealerToday& today) {
    DealerRecord r;
    char serial[32];
    std::snprintf(serial, sizeof serial, "%04d%02d%02d00000001", today.Year, today.Month,
                  today.Day);
    r.SerialNumber.Assign(serial);
    r.ProductionDate.Assign(today.ShortDate);
    // A two-digit month then "-1-E-1": month 3 gives "03-1-E-1", eight characters, the whole
    // ManufactureCode field.
    r.ManufactureCode.Assign(TwoDigits(today.Month) + "-1-E-1");
    r.UserCode.Assign("DTKM");
    r.RfFirmware.Assign("V1.10");
    r.LcdFirmware.Assign("V1.10");
    r.ModelText.Assign(DealerModelText);
    return r;
}

// Longer than eight characters: the first eight stay and the rest counts up only if it is all
// digits, so "ABCD1234" followed by "00000041" ends in "00000042". Up to eight characters: counted
// up only when all digits. Any other text is returned unchanged.
std::string NextSerialNumber(std::string_view serial) {
    if (serial.size() > 8) {
        std::string_view tail = serial.substr(8);
        if (IsDigits(tail)) return std::string(serial.substr(0, 8)) + CountUp(tail);
    } else if (IsDigits(serial)) {
        return CountUp(serial);
    }
    return std::string(serial);
}

void StepSerialNumber(DealerRecord& record) {
    // Assign cuts to the field's 16 characters: a nine-digit tail loses its last digit.
    record.SerialNumber.Assign(NextSerialNumber(record.SerialNumber.Trimmed()));
}

// Traced: "v2.1" gives rest "2.1", major "2", minor "1", so the result is "V2.01"; "12.345" has a
// three-digit minor and "1.5.2" has the non-digit minor "5.2", so both fall back to "V2.00".
std::string NormaliseFirmware(std::string_view text) {
    const std::string fallback = "V2.00";
    if (text.empty()) return fallback;
    std::string_view rest;
    if (text.front() == 'V' || text.front() == 'v') {
        rest = text.substr(1);
    } else if (text.front() >= '0' && text.front() <= '9') {
        rest = text;
    } else {
        return fallback;
    }
    auto dot = rest.find('.');
    if (dot == std::string_view::npos) return fallback;
    std::string_view major = rest.substr(0, dot);
    std::string_view minor = rest.substr(dot + 1);
    if (!IsDigits(major) || !IsDigits(minor) || major.size() > 2 || minor.size() > 2) {
        return fallback;
    }
    // Only a one-digit minor gets a leading 0; the major is kept as given, so "1.5" becomes
    // "V1.05".
    return "V" + std::string(major) + "." + (minor.size() == 1 ? "0" : "") + std::string(minor);
}

}  // namespace zr
