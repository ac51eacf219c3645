// Widget-free rules of the 5Tone dialog, its code list, info codes and special-call composer.
#include "app/core/fivetone/FiveToneRules.h"

#include <algorithm>

#include "app/core/fivetone/FiveToneCodeText.h"

namespace zr {

namespace {

// One row per standard, in the stored index order 0..13 that FiveToneStandardNames also follows;
// ToneTableText prints its 16 tones, its period and, with RepeatLine, an extra repeat line.
struct ToneTable {
    std::string_view Name;
    std::array<std::string_view, 16> Tones;  // digits 0..F; empty: no tone
    // In ms; StandardTonePeriod returns it, e.g. index 6 (CCIR1) gives 100.
    int Period;
    bool RepeatLine;
};

// clang-format off
constexpr std::array<ToneTable, FiveToneStandardCount> ToneTables = {{
    {"ZVEI1", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"}, 70, true},
    {"ZVEI2", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"}, 70, false},
    {"ZVEI3", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""}, 70, true},
    {"PZVEI", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"}, 70, false},
    {"DZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"}, 70, false},
    {"PDZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""}, 70, false},
    {"CCIR1", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 100, false},
    {"CCIR2", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 70, false},
    {"PCCIR", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""}, 100, false},
    {"EEA", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"}, 40, false},
    {"EURO SIGNAL", {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""}, 100, true},
    {"NATEL", {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"}, 70, true},
    {"MODAT", {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""}, 40, true},
    {"CCITT", {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, 70, true},
}};
// clang-format on

constexpr std::array<int, 5> PauseCodeValues = {0, 0xB, 0xC, 0xD, 0xF};

// substr clamps to the text's length, so a text shorter than the prefix simply fails to match
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Either letter case is accepted, so 'c' gives 12; any other character gives -1, which callers use
// to drop it.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The message bytes of a data code: pairs of hex digits after its first 8 characters.
std::string DataCodeMessage(std::string_view code) {
    std::string message;
    // Callers must pass at least 8 characters, or size() - 8 wraps around; ShowCodeRow checks
    // this. An odd trailing character is dropped: 13 characters give (13 - 8) / 2 = 2 pairs.
    const std::size_t pairs = (code.size() - 8) / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        const int high = HexValue(code[8 + 2 * i]);
        const int low = HexValue(code[9 + 2 * i]);
        // A pair holding a non-hex character adds no byte at all, not a zero, so the bytes after
        // it move up.
        if (high < 0 || low < 0) continue;
        message.push_back(static_cast<char>(high * 16 + low));
    }
    return message;
}

// Length limits the text to its used part and is itself capped at the field size, so a stored
// length of 20 reads 12 characters.
std::string CodeText(const InfoCodeEntry& entry) {
    return entry.Code.Raw().substr(0, std::min<std::size_t>(entry.Length, entry.Code.Size));
}

}  // namespace

const std::array<std::string_view, FiveToneStandardCount>& FiveToneStandardNames() {
    // Built once, on the first call, from ToneTables; because it is static, the returned reference
    // stays valid afterwards.
    static const auto names = [] {
        std::array<std::string_view, FiveToneStandardCount> n{};
        for (int i = 0; i < FiveToneStandardCount; ++i) n[i] = ToneTables[i].Name;
        return n;
    }();
    return names;
}

std::optional<int> FiveToneStandardIndex(std::string_view name) {
    for (int i = 0; i < FiveToneStandardCount; ++i) {
        if (ToneTables[i].Name == name) return i;
    }
    return std::nullopt;
}

int StandardTonePeriod(int standard) {
    // Any index outside 0..13 gives 70, including 14 and 15, which pass the entry repairs.
    if (standard < 0 || standard >= FiveToneStandardCount) return FallbackTonePeriod;
    return ToneTables[standard].Period;
}

std::string ToneTableText(std::string_view standardName, const ToneTableLabels& labels) {
    std::string text = std::string(standardName) + "\r\n" + labels.Frequency + "(Hz)\r\n";
    const auto index = FiveToneStandardIndex(standardName);
    // A name that is not found still yields its own line and the frequency heading.
    if (!index) return text;
    const ToneTable& table = ToneTables[*index];
    for (int digit = 0; digit < 16; ++digit) {
        text += HexDigits[digit];
        text += ' ';
        text += table.Tones[digit];
        text += "\r\n";
    }
    text += labels.Period + "(ms) " + std::to_string(table.Period) + "\r\n";
    text += labels.Group + " A\r\n";
    if (table.RepeatLine) text += labels.Repeat + " E\r\n";
    return text;
}

int EffectiveTonePeriod(int period) {
    return period >= MinTonePeriod && period <= MaxTonePeriod ? period : FallbackTonePeriod;
}

// The counts follow the stored ranges: 1..255 gives 255 items, 0..255 gives 256, 0..250 gives 251,
// and CodeInterval is Off plus the 71 values 5..75.
int ChoiceItemCount(GeneralChoice choice) {
    switch (choice) {
        case GeneralChoice::TenMsFrom10:
            return 255;
        case GeneralChoice::TenMsFrom0:
            return 256;
        case GeneralChoice::Tenths:
            return 251;
        case GeneralChoice::CodeInterval:
            return 1 + 71;
        case GeneralChoice::PauseCode:
            return static_cast<int>(PauseCodeValues.size());
    }
    return 0;
}

int ChoiceIndexOf(GeneralChoice choice, int stored) {
    switch (choice) {
        case GeneralChoice::TenMsFrom10:
            // Out-of-range values show item 0; a stored 0 therefore shows item 0 and is stored
            // back as 1.
            return stored >= 1 && stored <= 255 ? stored - 1 : 0;
        case GeneralChoice::TenMsFrom0:
            return stored >= 0 && stored <= 255 ? stored : 0;
        case GeneralChoice::Tenths:
            return stored >= 0 && stored <= 250 ? stored : 0;
        case GeneralChoice::CodeInterval:
            // Stored 5 shows item 1 and 75 shows item 71; 0 or 3 show Off.
            return stored >= 5 && stored <= 75 ? stored - 4 : 0;
        case GeneralChoice::PauseCode: {
            // Stored 0xC finds item 2; a value not in the table, such as 7, shows item 0 and is
            // therefore stored back as 0.
            const auto it = std::find(PauseCodeValues.begin(), PauseCodeValues.end(), stored);
            return it == PauseCodeValues.end() ? 0 : static_cast<int>(it - PauseCodeValues.begin());
        }
    }
    return 0;
}

int StoredValueOf(GeneralChoice choice, int index) {
    // Clamping first keeps every case in range, e.g. index 300 in TenMsFrom0 stores 255.
    index = std::clamp(index, 0, ChoiceItemCount(choice) - 1);
    switch (choice) {
        case GeneralChoice::TenMsFrom10:
            return index + 1;
        case GeneralChoice::TenMsFrom0:
        case GeneralChoice::Tenths:
            return index;
        case GeneralChoice::CodeInterval:
            // This mirrors ChoiceIndexOf: item 1 stores 5 and item 71 stores 75.
            return index == 0 ? 0 : index + 4;
        case GeneralChoice::PauseCode:
            return PauseCodeValues[static_cast<std::size_t>(index)];
    }
    return 0;
}

std::string FitCodeToLength(std::string_view code, int length) {
    // A negative length gives an empty text; "12345" at length 3 gives "123", and at length 7 it
    // gives "12345EE".
    std::string fitted(code.substr(0, static_cast<std::size_t>(std::max(length, 0))));
    while (static_cast<int>(fitted.size()) < length) fitted.push_back('E');
    return fitted;
}

std::string ShowPttCode(FiveToneCodeEntry& entry) {
    // The repairs write back into the entry, so showing a code can change the record before it is
    // saved.
    if (entry.Length > MaxListCodeLength) entry.Length = 0;
    if (entry.Standard > 15) entry.Standard = 0;
    return FitCodeToLength(entry.Code.Trimmed(), entry.Length);
}

std::string WithOwnId(std::string_view code, std::string_view previousOwnId, std::string_view ownId,
                      std::size_t minLength) {
    std::string result(code);
    // With a minimum of 2, a bare "E2" is completed with the own ID; with a minimum of 3 it is
    // left unchanged.
    if (result.size() < minLength) return result;
    if (StartsWith(result, "E2") || StartsWith(result, "E6")) {
        // The whole tail after the prefix is replaced: "E2123" with own ID "45678" becomes
        // "E245678".
        result = result.substr(0, 2) + std::string(ownId);
    }
    // This runs on the result of the prefix step, so a code rewritten there is checked again and
    // may be rewritten a second time.
    if (IsOwnIdAniCode(result, previousOwnId)) result = result.substr(0, 6) + std::string(ownId);
    return result;
}

void SaveListCodes(FiveToneRecord& record, std::string_view ownId) {
    for (auto& entry : record.CodeList) {
        std::string code = entry.Code.Trimmed();
        // The current own ID is passed as both the old and the new one, so codes are re-stamped
        // with it; codes of two characters or fewer are stored without normalising.
        if (code.size() > 2) code = NormaliseCode(WithOwnId(code, ownId, ownId, 3), ownId);
        entry.Code.Assign(code);
        // Length and period are recomputed for every entry, vacant ones included.
        entry.Length = static_cast<std::uint8_t>(entry.Code.Trimmed().size());
        entry.TonePeriod = static_cast<std::uint8_t>(EffectiveTonePeriod(entry.TonePeriod));
    }
}

void UpdateOwnIdCodes(FiveToneRecord& record, std::string_view previousOwnId,
                      std::string_view ownId) {
    auto update = [&](FiveToneCodeEntry& entry) {
        // The minimum is 2 here but 3 in SaveListCodes, so a bare "E2" or "E6" also gains the new
        // own ID.
        entry.Code.Assign(WithOwnId(entry.Code.Trimmed(), previousOwnId, ownId, 2));
    };
    for (auto& entry : record.CodeList) update(entry);
    update(record.PttIdBeginCode);
    update(record.PttIdEndCode);
}

CodeRowTexts ShowCodeRow(FiveToneCodeEntry& entry, std::string_view ownId,
                         const CodeRowLabels& labels) {
    // These repairs run before the vacant check, so even a vacant entry is rewritten into range.
    if (entry.Length > MaxListCodeLength) entry.Length = 0;
    if (entry.Standard > 15) entry.Standard = 0;
    entry.TonePeriod = static_cast<std::uint8_t>(EffectiveTonePeriod(entry.TonePeriod));

    CodeRowTexts row;
    // A vacant row shows only the first standard name and period 70; its kind, code and name stay
    // empty.
    if (entry.Vacant != 0) {
        row.Standard = FiveToneStandardNames()[0];
        row.Period = std::to_string(FallbackTonePeriod);
        return row;
    }
    const std::string code = entry.Code.Trimmed();
    bool special = false;
    // The 8-character minimum is what DataCodeMessage needs to avoid wrapping.
    if (StartsWith(code, "E1") && code.size() >= 8) {
        row.Kind = labels.DataCode;
        row.Code = Mid5ToneNoE(code, 3, 5) + std::string(8, ' ') + labels.Message;
        row.Message = DataCodeMessage(code);
        special = true;
    } else if (StartsWith(code, "E6") && code.size() >= 6) {
        row.Kind = PttIdKindText;
        special = true;
    }
    // This is checked after the prefix cases, so an own-ID ANI code takes its Kind and Code from
    // here even when an earlier branch already set them.
    if (IsOwnIdAniCode(code, ownId)) {
        row.Kind = AniKindText;
        row.Code = Mid5ToneNoE(code, 1, 5) + code.substr(5, 1);
        special = true;
    }
    // Only ordinary codes are cut or padded to Length.
    if (!special) row.Code = FitCodeToLength(code, entry.Length);
    // Standards 14 and 15 pass the repair above but have no name: shown as the first one.
    row.Standard =
        FiveToneStandardNames()[entry.Standard < FiveToneStandardCount ? entry.Standard : 0];
    row.Period = std::to_string(entry.TonePeriod);
    row.Name = entry.Name.Trimmed();
    return row;
}

std::string CommitListCode(FiveToneCodeEntry& entry, std::string_view editorText,
                           std::string_view ownId) {
    const std::string code = NormaliseCode(editorText, ownId);
    entry.Code.Assign(code);
    // Length never exceeds the field's capacity, but the returned cell text is the whole
    // normalised code.
    entry.Length = static_cast<std::uint8_t>(std::min(code.size(), entry.Code.Size));
    // An empty editor text marks the entry vacant, and ShowCodeRow then shows it blank.
    entry.Vacant = code.empty() ? 1 : 0;
    return code;
}

bool CodeCellEntryIgnored(GridCell wanted, GridCell open, std::string_view kind) {
    if (wanted == open) return true;
    // A row whose kind column is filled has a code cell that cannot be edited directly.
    return wanted.Column == CodeTextColumn && !kind.empty();
}

bool CodeCellOpens(GridCell wanted, std::string_view kind, std::string_view codeText) {
    // Columns 0..2 always open; later columns need code text or the PTT-ID kind.
    if (wanted.Column <= CodeTextColumn) return true;
    return !codeText.empty() || kind == PttIdKindText;
}

GridCell CodeCellAfterEnter(GridCell open, std::string_view editorText) {
    // Row 100 wraps to row 1, never to row 0.
    const int nextRow = open.Row >= CodeListRows ? 1 : open.Row + 1;
    switch (open.Column) {
        case CodeTextColumn:
            // An empty code skips the rest of its row; a filled code moves on to its standard
            // cell.
            return editorText.empty() ? GridCell{nextRow, CodeTextColumn}
                                      : GridCell{open.Row, CodeStandardColumn};
        case CodeStandardColumn:
            return {open.Row, CodePeriodColumn};
        case CodePeriodColumn:
            return {nextRow, CodeTextColumn};
        default:
            return {nextRow, CodeKindColumn};
    }
}

// Function 0 and any value above 6 keep the defaults: three items, no forced response, response
// editable, name unused.
InfoFunctionRule InfoFunctionRuleFor(int function) {
    InfoFunctionRule rule;
    switch (function) {
        case 1:
            rule.ResponseItems = 2;
            rule.ForcedResponse = 0;
            rule.NameEnabled = true;
            break;
        case 2:
            rule.ForcedResponse = 0;
            rule.ResponseEnabled = false;
            rule.NameEnabled = true;
            break;
        case 3:
        case 4:
        case 5:
            rule.ForcedResponse = 2;
            rule.ResponseEnabled = false;
            rule.NameEnabled = true;
            break;
        case 6:
            rule.ForcedResponse = 0;
            rule.ResponseEnabled = false;
            break;
        default:
            break;
    }
    return rule;
}

InfoCheck CheckInfoKillStunWaken(const std::array<InfoCodeEntry, 8>& codes) {
    InfoCheck check;
    bool killOrStun = false;
    bool waken = false;
    for (const auto& i : codes) {
        if (i.Function == InfoKillFunction || i.Function == InfoStunFunction) killOrStun = true;
        if (i.Function == InfoWakenFunction) waken = true;
        // Only kill, stun and waken codes are checked, but each is compared against all eight
        // entries, whatever their function.
        if (i.Function < InfoKillFunction || i.Function > InfoWakenFunction) continue;
        for (const auto& j : codes) {
            // A match with an entry of the same function is not a clash; a kill entry and a waken
            // entry with equal text are.
            if (j.Function != i.Function && CodeText(j) == CodeText(i)) check.ClashingCode = true;
        }
    }
    check.KillOrStunWithoutWaken = killOrStun && !waken;
    return check;
}

SpecialCallResult ComposeSpecialCall(const SpecialCallInput& input, const CodeRowLabels& labels) {
    SpecialCallResult result;
    const bool list = input.Mode == SpecialMode::ListCode;
    if (input.Kind == SpecialKind::DataCode) {
        // Each message byte becomes two hex digits, so byte 77 (4 * 16 + 13) adds "4D".
        const std::string base = "E1" + input.Id + "E";
        std::string hex;
        for (unsigned char c : input.Message) {
            hex += HexDigits[c >> 4];
            hex += HexDigits[c & 0xF];
        }
        if (list) {
            // List mode passes the code through ApplyRepeatTones, first on the prefix and then on
            // the whole code; the PTT-ID modes use NormaliseCode with the own ID instead.
            result.Code = ApplyRepeatTones(ApplyRepeatTones(base) + hex);
            result.Kind = labels.DataCode;
            result.CodeCell = input.Id + " " + labels.Message + input.Message;
        } else {
            result.Code = NormaliseCode(base + hex, input.OwnId);
        }
        return result;
    }
    // The separator is clamped first, so 20 gives 'F' and -1 gives '0'.
    const char separator = HexDigits[static_cast<std::size_t>(std::clamp(input.Separator, 0, 15))];
    const std::string idAndSeparator = input.Id + separator;
    if (list) {
        // The list code carries OwnIdPlaceholder, while the PTT-ID fields get the current own-ID
        // text.
        result.Code = NormaliseCode(idAndSeparator + std::string(OwnIdPlaceholder), input.OwnId);
        result.Kind = AniKindText;
        result.CodeCell = idAndSeparator;
    } else {
        result.Code = NormaliseCode(idAndSeparator + input.OwnId, input.OwnId);
    }
    return result;
}

TextBoxRule FiveToneOwnIdBoxRule() { return {FiveToneOwnIdChars, DigitCharacter}; }

// The code boxes are capped at 24 (PTT) and 12 (info) hex digits; the ID box takes 5 characters
// and the message box 8.
TextBoxRule PttCodeBoxRule() { return CharacterSetRule(std::string(HexDigits), MaxPttCodeLength, true); }

TextBoxRule InfoCodeBoxRule() {
    return CharacterSetRule(std::string(HexDigits), MaxInfoCodeLength, true);
}

TextBoxRule InfoNameBoxRule() { return {InfoNameChars, PrintableAsciiCharacter}; }

TextBoxRule SpecialIdBoxRule() {
    return CharacterSetRule(std::string(SpecialIdCharacters), SpecialIdLength, true);
}

TextBoxRule DataMessageBoxRule() {
    return CharacterSetRule("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", MaxDataMessageLength, true);
}

}  // namespace zr
