// Display texts of channel values for the grid, the dialogs and the production export.
#include "app/core/channels/DisplayText.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/core/channels/Conversions.h"

namespace zr {
namespace {

// One entry per value 0..n-1: a literal text, or a language key when the literal is empty.
struct ItemText {
    std::string_view Literal;
    // A nonzero Key selects the language lookup; zero selects Literal.
    int Key = 0;
};

struct ItemKind {
    std::string_view Name;
    std::vector<ItemText> Values;
};

// Built once on first call; each table is indexed by the record value. OptSig's third entry has
// neither literal nor key, so value 2 gives "".
const std::array<ItemKind, 6>& ItemKinds() {
    static const std::array<ItemKind, 6> kinds = {{
        {"Step",
         {{"2.5K"}, {"5K"}, {"6.25K"}, {"10K"}, {"12.5K"}, {"20K"}, {"25K"}, {"30K"}, {"50K"}}},
        {"WN", {{"12.5KHz"}, {"20KHz"}, {"25KHz"}}},
        {"Scan", {{{}, 1144}, {{}, 1145}}},
        {"Power", {{{}, 1205}, {{}, 1221}, {{}, 1204}}},
        // 2Tone has no text of its own in this list.
        {"OptSig", {{{}, NoneTextKey}, {"DTMF"}, {}, {"5tone"}}},
        {"TxForbid", {{{}, 1755}, {{}, 1756}}},
    }};
    return kinds;
}

// Without a lookup every language text is "".
std::string Lookup(const TextLookup& texts, int key) { return texts ? texts(key) : std::string(); }

std::string ToneText(int toneType, int ctcss, int dcs, const ChannelRecord& record,
                     const TextLookup& texts) {
    switch (toneType) {
        case 1: {
            // An index out of range is replaced by 0 on the local copy only. CustomCtcssIndex
            // shows the record's CustomCtcss, held in tenths: 885 gives "88.5".
            if (ctcss < 0 || ctcss > CustomCtcssIndex) ctcss = 0;
            if (ctcss == CustomCtcssIndex) return FormatNumber(record.CustomCtcss / 10.0, "#0.0");
            return std::string(CtcssTable[ctcss]);
        }
        case 2: {
            if (dcs < 0 || dcs > 1023) dcs = 0;
            return "D" + DcsCodeText(DcsCode(dcs)) + (IsDcsInverted(dcs) ? "I" : "N");
        }
        default:
            return Lookup(texts, NoneTextKey);
    }
}

}  // namespace

std::string FormatItemText(std::string_view kind, int value, const TextLookup& texts) {
    for (const auto& item : ItemKinds()) {
        if (item.Name != kind) continue;
        // A value past the kind's table gives "".
        if (value < 0 || value >= static_cast<int>(item.Values.size())) return {};
        const auto& text = item.Values[static_cast<std::size_t>(value)];
        return text.Key ? Lookup(texts, text.Key) : std::string(text.Literal);
    }
    return {};
}

std::string FormatSignalText(std::string_view kind, const ChannelRecord& record,
                             const TextLookup& texts) {
    if (kind == "Decode")
        return ToneText(record.RxToneType, record.RxCtcss, record.RxDcs, record, texts);
    if (kind == "Encode")
        return ToneText(record.TxToneType, record.TxCtcss, record.TxDcs, record, texts);
    if (kind == "OptSig") {
        switch (record.OptSignal) {
            case 1:
                // DtmfCode is stored from 0 and shown from 1: 0 gives "DTMF M1".
                return "DTMF M" + std::to_string(record.DtmfCode + 1);
            case 3:
                return "5tone " + std::to_string(record.FiveToneCode);
            default:
                return Lookup(texts, NoneTextKey);
        }
    }
    return {};
}

std::string OctalDigits(int value, int digits) {
    // A negative value takes its 16-bit pattern: -1 becomes 0xFFFF, "177777".
    auto bits = static_cast<std::uint32_t>(value < 0 ? static_cast<std::uint16_t>(value) : value);
    std::string octal;
    do {
        octal.insert(octal.begin(), static_cast<char>('0' + (bits & 7)));
        bits >>= 3;
    } while (bits != 0);
    // Digits are checked only after the conversion; zero or negative gives "".
    if (digits <= 0) return {};
    const auto n = static_cast<std::size_t>(digits);
    // Keeps the low digits or pads: 8 ("10") with digits 1 gives "0", with digits 4 gives "0010".
    if (octal.size() > n) return octal.substr(octal.size() - n);
    return std::string(n - octal.size(), '0') + octal;
}

}  // namespace zr
