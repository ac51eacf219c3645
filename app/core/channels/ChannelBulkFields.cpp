// Reading bulk-edit settings and channel lists from text.
#include "app/core/channels/ChannelBulkFields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>

#include "app/core/channels/ChannelCsv.h"
#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelValueChecks.h"
#include "app/core/channels/Conversions.h"

namespace zr {
namespace {

// DTMF memories are written M1..M16 and stored 0..15; 5Tone codes run 0..99. The user tone's Hz
// bounds are inclusive and match the 500..2600 tenths that CustomCtcss holds.
constexpr int DtmfMemoryCount = 16;
constexpr int FiveToneCodeCount = 100;
constexpr double UserToneLowHz = 50.0, UserToneHighHz = 260.0;

// The cast to unsigned char keeps std::tolower defined for bytes above 127. Only single-byte
// letters change case.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The position of the word in the list, letter case aside.
std::optional<int> WordIndex(std::string_view word, std::initializer_list<std::string_view> words) {
    // Both sides are lowered before comparing, so the first match gives its position in the list,
    // for example "ON" against {"off", "on"} gives 1.
    int index = 0;
    for (std::string_view w : words) {
        if (Lower(w) == Lower(word)) return index;
        ++index;
    }
    return std::nullopt;
}

std::optional<int> OnOff(std::string_view value) {
    // Both word pairs give 0 for off and 1 for on, so "yes" reads the same as "on".
    if (auto on = WordIndex(value, {"off", "on"})) return on;
    return WordIndex(value, {"no", "yes"});
}

std::optional<int> Power(std::string_view value) {
    if (auto index = WordIndex(value, {CsvPowerNames[0], CsvPowerNames[1], CsvPowerNames[2]})) {
        return index;
    }
    // "Mid" and "Medium" are extra spellings that both give the middle power, index 1.
    if (WordIndex(value, {"Mid", "Medium"})) return 1;
    return std::nullopt;
}

std::optional<int> Bandwidth(std::string_view value) {
    if (auto index = WordIndex(value, {CsvModeNames[0], CsvModeNames[1], CsvModeNames[2]})) {
        return index;
    }
    // A trailing "khz" or "k" is cut only when something stays before it. The number must then
    // match 12.5, 20 or 25 within 1e-6, for example "25K" gives "25" and so index 2.
    std::string number = Lower(value);
    for (std::string_view unit : {"khz", "k"}) {
        if (number.size() > unit.size() && number.ends_with(unit)) {
            number.resize(number.size() - unit.size());
            break;
        }
    }
    const auto khz = ParseNumber(number);
    if (!khz) return std::nullopt;
    constexpr std::array<double, 3> Widths = {12.5, 20, 25};
    for (std::size_t i = 0; i < Widths.size(); ++i) {
        if (std::fabs(*khz - Widths[i]) < 1e-6) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> UserToneTenthsOf(std::string_view value) {
    // The range is checked in Hz, both ends included, and then rounded to tenths: 88.54 gives 885,
    // and 260 gives 2600.
    const auto hz = ParseNumber(value);
    if (!hz || *hz < UserToneLowHz || *hz > UserToneHighHz) return std::nullopt;
    return static_cast<int>(std::lround(*hz * 10));
}

// "off", a CTCSS tone in Hz (a tone off the table becomes the user-defined one), "Define"
// (the channel's own user-defined tone) or a DCS code "D023N" / "D023I" ("R" as a CSV list's
// polarity writes an inverted code).
std::optional<BulkTone> Tone(std::string_view value) {
    // The user-defined word is tried before the DCS branch, which takes any text beginning with D.
    // It carries no UserTenths, so the channel keeps its own user tone.
    if (WordIndex(value, {"off", "none"})) return BulkTone{};
    if (WordIndex(value, {CustomCtcssListText})) return BulkTone{1, CustomCtcssIndex, {}};
    if (!value.empty() && (value.front() == 'D' || value.front() == 'd')) {
        bool inverted = false;
        const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(value.back())));
        if (last == 'N' || last == 'I' || last == 'R') {
            inverted = last != 'N';
            value.remove_suffix(1);
        }
        const auto code = DcsCodeOfText(value);
        if (!code) return std::nullopt;
        return BulkTone{2, DcsStoredValue(*code, inverted), {}};
    }
    // A value on the standard table is tried first, so a tone such as 88.5 never becomes the
    // user-defined tone.
    if (auto standard = StandardCtcssIndex(value)) return BulkTone{1, *standard, {}};
    if (auto tenths = UserToneTenthsOf(value)) return BulkTone{1, CustomCtcssIndex, tenths};
    return std::nullopt;
}

std::optional<int> NumberIn(std::string_view text, int low, int high) {
    const auto number = ParseNumber(text);
    // Fractions are refused by comparing with the floor, and both bounds are included, so "3.5"
    // fails and "7" passes.
    if (!number || *number != std::floor(*number) || *number < low || *number > high) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// "none", "DTMF" with a memory "M1".."M16", "2Tone", "5Tone" with a code number; the code
// after a space or a colon ("DTMF:M3", "5Tone 12"), the list's first entry without one.
std::optional<BulkSignal> Signal(std::string_view value) {
    if (WordIndex(value, {"none", "off"})) return BulkSignal{};
    // Only the code after the first colon or space is trimmed, not the kind. The kind's position
    // plus one gives OptSignal: DTMF 1, 2Tone 2, 5Tone 3.
    const auto split = value.find_first_of(": ");
    const std::string_view kind = value.substr(0, split);
    const std::string_view code =
        split == std::string_view::npos ? std::string_view() : TrimBlanks(value.substr(split + 1));
    const auto which = WordIndex(kind, {DtmfSignalText, TwoToneSignalText, FiveToneSignalText});
    if (!which) return std::nullopt;
    BulkSignal signal{*which + 1, std::nullopt};
    // Without a code, Code stays empty, and the edit then takes the list's first entry.
    if (code.empty()) return signal;
    if (signal.OptSignal == 1) {
        const std::string_view memory =
            code.front() == 'M' || code.front() == 'm' ? code.substr(1) : code;
        const auto number = NumberIn(memory, 1, DtmfMemoryCount);
        if (!number) return std::nullopt;
        // Memory "M3" is stored as 2, since memories count from 0.
        signal.Code = *number - 1;
    } else if (signal.OptSignal == 3) {
        signal.Code = NumberIn(code, 0, FiveToneCodeCount - 1);
        if (!signal.Code) return std::nullopt;
    } else {
        // Only DTMF and 5Tone take a code, so "2Tone:5" is refused.
        return std::nullopt;
    }
    return signal;
}

std::optional<int> PttId(std::string_view value) {
    // Each word's position is the stored value, so these lists must keep the radio's numbering
    // order; the same holds for Squelch and BusyLock.
    return WordIndex(value, {"off", "press", "release", "both"});
}

std::optional<int> Squelch(std::string_view value) {
    return WordIndex(value, {"carrier", "tone", "signal", "tone-and-signal", "tone-or-signal"});
}

std::optional<int> BusyLock(std::string_view value) {
    return WordIndex(value, {"off", "repeater", "busy"});
}

// A CSV list's Skip column: "S" leaves the channel out of the scan, an empty one scans it.
std::optional<int> Skip(std::string_view value) {
    // The sense is the reverse of ScanAdd: an empty value, as in "Skip=", means scanned (1), and
    // "S" means not scanned (0).
    if (value.empty()) return 1;
    if (WordIndex(value, {"S"})) return 0;
    return std::nullopt;
}

// Names holds the field's own name first, then any CSV column name it also answers to. Values is
// both the help text and the wording of the error message.
struct Field {
    std::vector<std::string_view> Names;
    std::string_view Values;
    std::function<bool(ChannelBulkEdit&, std::string_view)> Store;
};

// Builds a Store from a pointer to the edit's member. The member is written only when the parse
// succeeds, so a bad value leaves the edit as it was.
template <class T, class Parse>
auto Into(std::optional<T> ChannelBulkEdit::*member, Parse parse) {
    return [member, parse](ChannelBulkEdit& edit, std::string_view value) {
        const auto parsed = parse(value);
        if (parsed) edit.*member = *parsed;
        return parsed.has_value();
    };
}

const std::vector<Field>& Fields() {
    // The table is built once. "scan" and "Skip" both write ScanAdd, so whichever is given later
    // in the settings wins.
    static const std::vector<Field> fields = {
        {{"power", "Power"}, "High, Middle, Low", Into(&ChannelBulkEdit::TxPower, Power)},
        {{"bandwidth", "Mode"},
         "12.5, 20, 25 (kHz) or NFM, 20KHz, FM",
         Into(&ChannelBulkEdit::Bandwidth, Bandwidth)},
        {{"scan"}, "on, off", Into(&ChannelBulkEdit::ScanAdd, OnOff)},
        {{"Skip"},
         "S (not scanned) or empty (scanned), as a CSV list writes it",
         Into(&ChannelBulkEdit::ScanAdd, Skip)},
        {{"rx-tone"},
         "off, a CTCSS tone in Hz (88.5; off the table: the user-defined tone), Define, "
         "a DCS code D023N or D023I",
         Into(&ChannelBulkEdit::RxTone, Tone)},
        {{"tx-tone"}, "as rx-tone", Into(&ChannelBulkEdit::TxTone, Tone)},
        {{"user-ctcss"},
         "the user-defined CTCSS tone, 50.0..260.0 Hz",
         Into(&ChannelBulkEdit::CustomCtcss, UserToneTenthsOf)},
        {{"signal"},
         "none, DTMF:M1..DTMF:M16, 2Tone, 5Tone:0..5Tone:99 (a code in use)",
         Into(&ChannelBulkEdit::Signal, Signal)},
        {{"dtmf-pttid"}, "off, press, release, both", Into(&ChannelBulkEdit::DtmfPttId, PttId)},
        {{"5tone-pttid"},
         "off, press, release, both",
         Into(&ChannelBulkEdit::FiveTonePttId, PttId)},
        {{"squelch"},
         "carrier, tone, signal, tone-and-signal, tone-or-signal",
         Into(&ChannelBulkEdit::SquelchMode, Squelch)},
        {{"busy-lock"}, "off, repeater, busy", Into(&ChannelBulkEdit::BusyLock, BusyLock)},
        {{"option1"}, "on, off (Channel Option 1)", Into(&ChannelBulkEdit::Switch1114, OnOff)},
        {{"option2"}, "on, off (Channel Option 2)", Into(&ChannelBulkEdit::Switch1213, OnOff)},
        {{"tx-prohibit"}, "on, off", Into(&ChannelBulkEdit::TxProhibit, OnOff)},
        {{"reverse"}, "on, off", Into(&ChannelBulkEdit::Reverse, OnOff)},
    };
    return fields;
}

// Wraps the text in double quotes for messages, without escaping any quote inside it.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    return quoted + '"';
}

std::optional<int> ChannelOf(std::string_view text) {
    // VFO1, VFO2 and TRF become Vfo1Number plus 0, 1 or 2, so the three special numbers are taken
    // to follow each other in that order.
    if (auto special = WordIndex(text, {"VFO1", "VFO2", "TRF"})) return Vfo1Number + *special;
    return NumberIn(text, 1, MemoryChannelCount);
}

}  // namespace

const std::vector<BulkFieldHelp>& BulkFieldsHelp() {
    // Built once from Fields(), with only each field's first name, so the aliases Power and Mode
    // are not listed. The views point into the static table's text.
    static const std::vector<BulkFieldHelp> help = [] {
        std::vector<BulkFieldHelp> list;
        for (const Field& field : Fields()) list.push_back({field.Names.front(), field.Values});
        return list;
    }();
    return help;
}

std::string AddBulkSetting(ChannelBulkEdit& edit, std::string_view setting) {
    // The split is at the first '=', so a value may itself contain '='. Both halves are trimmed,
    // so "Mode = 25k" sets Bandwidth to 2.
    const auto equals = setting.find('=');
    if (equals == std::string_view::npos) return Quoted(setting) + " is no field=value";
    const std::string_view name = TrimBlanks(setting.substr(0, equals));
    const std::string_view value = TrimBlanks(setting.substr(equals + 1));
    for (const Field& field : Fields()) {
        const bool named =
            std::any_of(field.Names.begin(), field.Names.end(),
                        [name](std::string_view n) { return Lower(n) == Lower(name); });
        if (!named) continue;
        // The first field whose name matches decides. An empty return means the setting was
        // stored.
        if (field.Store(edit, value)) return {};
        return std::string(name) + " takes " + std::string(field.Values) + ", not " + Quoted(value);
    }
    return std::string("no field ") + Quoted(name);
}

std::optional<std::vector<int>> ParseChannelNumbers(std::string_view text) {
    // Each comma-separated part is one channel or an inclusive range, so "18-20,5" gives 18, 19,
    // 20, 5, and duplicates stay. An empty part, as in "1,,2" or a trailing comma, fails, because
    // "" is no channel.
    std::vector<int> numbers;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view part = TrimBlanks(text.substr(0, comma));
        const auto dash = part.find('-');
        if (dash == std::string_view::npos) {
            const auto number = ChannelOf(part);
            if (!number) return std::nullopt;
            numbers.push_back(*number);
        } else {
            const auto first = ChannelOf(TrimBlanks(part.substr(0, dash)));
            const auto last = ChannelOf(TrimBlanks(part.substr(dash + 1)));
            // A part such as "-5" has an empty first half and fails here, as does "20-18".
            if (!first || !last || *first > *last) return std::nullopt;
            for (int n = *first; n <= *last; ++n) numbers.push_back(n);
        }
        // The last part has no comma after it, so the whole list is complete.
        if (comma == std::string_view::npos) return numbers;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace zr
