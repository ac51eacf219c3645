/*
 * Holds the three fixed band description texts and derives everything else from them: list names,
 * a two-line display form, and numeric receive/transmit limits per UHF and VHF part. Between cuts
 * out a delimited piece, ParseRange reads the two numbers in it, and ParseBandLimits does this for
 * each part. BandState::Select keeps index, text and limits in step by deriving the latter two
 * from the index.
 */
#include "app/core/radio/Band.h"

#include <cstdlib>

namespace zr {
namespace {

const std::array<const char*, BandCount> kDescriptions = {
    "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 148 MHz) Tx(144 - 148 MHz)}",
    "UHF{Rx(400 - 490 MHz) Tx(400 - 490 MHz)} VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}",
    "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 146 MHz) Tx(144 - 146 MHz)}",
};

// The text after `open` up to the next `close`; empty when `open` is absent.
std::string Between(const std::string& text, const std::string& open, char close,
                    bool* found = nullptr) {
    // Only the first occurrence of `open` counts; `found` lets callers tell an absent marker from
    // an empty piece.
    auto start = text.find(open);
    if (found) *found = start != std::string::npos;
    if (start == std::string::npos) return {};
    start += open.size();
    auto end = text.find(close, start);
    // When `close` is missing the piece runs to the end of the text. Example: open "Rx(" and close
    // ')' on "UHF{Rx(430 - 440 MHz) ..." give "430 - 440 MHz".
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// "430 - 440 MHz": the low limit is before the first space, the high one between the second
// and the third space.
void ParseRange(const std::string& range, double& low, double& high) {
    auto s1 = range.find(' ');
    // atof yields 0 for text that is no number. For "430 - 440 MHz": s1 is 3, so low is 430.
    low = std::atof(range.substr(0, s1).c_str());
    if (s1 == std::string::npos) return;
    auto s2 = range.find(' ', s1 + 1);
    // With fewer than two spaces `high` keeps its previous value.
    if (s2 == std::string::npos) return;
    auto s3 = range.find(' ', s2 + 1);
    // For "430 - 440 MHz": s2 is 5 and s3 is 9, so the piece is "440".
    high = std::atof(range.substr(s2 + 1, s3 == std::string::npos ? std::string::npos : s3 - s2 - 1)
                         .c_str());
}

}  // namespace

std::string BandListText(int index) {
    if (index < 0 || index >= BandCount) return {};
    return "Band " + std::to_string(index + 1);
}

std::string BandText(int index) {
    if (index < 0 || index >= BandCount) return {};
    return kDescriptions[index];
}

std::string BandTextTwoLines(int index) {
    auto text = BandText(index);
    if (text.empty()) return {};
    // Rebuilds both parts around a CRLF; a part missing from the description would come out empty
    // between its braces.
    return "UHF{" + Between(text, "UHF{", '}') + "}\r\nVHF{" + Between(text, "VHF{", '}') + "}";
}

void ParseBandLimits(const std::string& description, BandSlots& slots) {
    const char* parts[] = {"UHF{", "VHF{"};
    for (int slot = 0; slot < 2; ++slot) {
        bool found = false;
        auto part = Between(description, parts[slot], '}', &found);
        // An absent part leaves its slot untouched.
        if (!found) continue;
        ParseRange(Between(part, "Rx(", ')'), slots[slot].RxLow, slots[slot].RxHigh);
        ParseRange(Between(part, "Tx(", ')'), slots[slot].TxLow, slots[slot].TxHigh);
    }
}

void BandState::Select(int index) {
    // An index outside 0..2 gives an empty Text, so ParseBandLimits finds no part and Limits keep
    // their previous values.
    Index = static_cast<std::int16_t>(index);
    Text = BandText(index);
    ParseBandLimits(Text, Limits);
}

}  // namespace zr
