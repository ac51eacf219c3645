// The decisions of the 5Tone dialog, its code list, its info codes and the special-call
// composer, kept free of widgets so that they can be checked one by one: what a choice shows
// for a stored value and what it stores back, what a code-list row shows, how codes follow a
// changed own ID, the kill/stun/waken check and the special codes the composer builds.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/base/GridCell.h"
#include "app/core/base/TextBoxRule.h"
#include "app/core/fivetone/FiveToneRecord.h"

namespace zr {

inline constexpr int FiveToneStandardCount = 14;
inline constexpr int MinTonePeriod = 30;
inline constexpr int MaxTonePeriod = 120;
inline constexpr int FallbackTonePeriod = 70;
inline constexpr int MaxListCodeLength = 40;
inline constexpr int MaxPttCodeLength = 24;
inline constexpr int MaxInfoCodeLength = 12;
inline constexpr int SpecialIdLength = 5;
inline constexpr int MaxDataMessageLength = 8;
inline constexpr std::string_view AniKindText = "ANI";
inline constexpr std::string_view PttIdKindText = "PTTID";

// "ZVEI1" .. "CCITT", in the order of the stored standard index.
const std::array<std::string_view, FiveToneStandardCount>& FiveToneStandardNames();
// The index of a standard name, or nothing for a name not in the list.
std::optional<int> FiveToneStandardIndex(std::string_view name);
// The period a standard sends its tones with, also the period set when it is chosen.
int StandardTonePeriod(int standard);

// Labels of the tone-table box from the language file.
struct ToneTableLabels {
    std::string Frequency;  // 60085
    std::string Period;     // 60086
    std::string Group;      // 60087
    std::string Repeat;     // 60088
};
// The tone-table box text, each line ending with CR LF; a name not in the list gives only the
// name and the frequency heading.
std::string ToneTableText(std::string_view standardName, const ToneTableLabels& labels);

// A tone period as stored in an entry: 30..120 as it is, anything else 70.
int EffectiveTonePeriod(int period);

// Choices of the general section: the item index a stored value shows (a value that is not
// one of the items shows the first item) and the value an item index stores.
enum class GeneralChoice {
    TenMsFrom10,   // 10..2550 ms in steps of 10; stored value = ms / 10 (1..255)
    TenMsFrom0,    // 0..2550 ms in steps of 10; stored value = ms / 10 (0..255)
    Tenths,        // 0.0..25.0; stored value = shown x 10
    CodeInterval,  // Off, then 5..75; stored 0 or the number
    PauseCode,     // Off, "B", "C", "D", "F"; stored 0 or the hex value
};
int ChoiceIndexOf(GeneralChoice choice, int stored);
int StoredValueOf(GeneralChoice choice, int index);
int ChoiceItemCount(GeneralChoice choice);

// A code text brought to its stored length: cut when longer, filled with "E" when shorter.
std::string FitCodeToLength(std::string_view code, int length);

// What a PTT-ID code field shows; first repairs a length or standard outside the choices.
std::string ShowPttCode(FiveToneCodeEntry& entry);

// Keeps a list code that carries the own ID in step with it: "E2"/"E6" codes get the own ID
// after their two characters, an own-ID ANI code gets it after its ID and separator. Codes of
// one character or less, and others, stay. `previousOwnId` is the own ID the code may carry.
std::string WithOwnId(std::string_view code, std::string_view previousOwnId, std::string_view ownId,
                      std::size_t minLength);

// Stores the list codes as the dialog saves its data: own-ID forms renewed (a "SelfID"
// placeholder replaced), repeat tones applied, lengths and tone periods made consistent.
void SaveListCodes(FiveToneRecord& record, std::string_view ownId);
// After the own ID changed from `previousOwnId`: list, begin and end codes carrying the old
// own ID carry the new one. Lengths stay as they were.
void UpdateOwnIdCodes(FiveToneRecord& record, std::string_view previousOwnId,
                      std::string_view ownId);

// The texts of one code-list row (columns 1..5); repairs the entry's out-of-range length,
// standard and tone period first.
struct CodeRowTexts {
    std::string Kind;      // empty for ordinary codes
    std::string Code;      // the code, or a readable form of a special code (UTF-8)
    std::string Message;   // a data code's message: raw record bytes shown after Code
    std::string Standard;  // standard name
    std::string Period;
    std::string Name;
};
struct CodeRowLabels {
    std::string DataCode;  // 60073
    std::string Message;   // 60084
};
CodeRowTexts ShowCodeRow(FiveToneCodeEntry& entry, std::string_view ownId,
                         const CodeRowLabels& labels);

// The code editor's text stored into a list entry; returns the text the cell shows.
std::string CommitListCode(FiveToneCodeEntry& entry, std::string_view editorText,
                           std::string_view ownId);

// The code-list grid: row r (1..100) shows list code r - 1; columns 0 number, 1 kind of a
// special code, 2 code, 3 standard, 4 tone period, 5 name.
inline constexpr int CodeListRows = 100;
enum CodeListColumn {
    CodeNumberColumn,
    CodeKindColumn,
    CodeTextColumn,
    CodeStandardColumn,
    CodePeriodColumn,
    CodeNameColumn
};
// Entering `wanted` while the editor of `open` is open (row 0: none) is ignored when it is that
// same cell, or the code cell of a special code (`kind` is column 1 of the wanted row).
bool CodeCellEntryIgnored(GridCell wanted, GridCell open, std::string_view kind);
// After the open edit was committed: whether entering `wanted` opens it (columns 0 and 1 open
// no editor but still become the edited cell); an empty row opens no standard, period or
// name editor unless it holds a PTT-ID code.
bool CodeCellOpens(GridCell wanted, std::string_view kind, std::string_view codeText);
// Where Enter in the editor of `open` goes; `editorText` is the code editor's text.
GridCell CodeCellAfterEnter(GridCell open, std::string_view editorText);

// Info-code function choice: what the response choice offers and whether the user may change
// it, and whether the name field is in use.
struct InfoFunctionRule {
    int ResponseItems = 3;              // 2: "None" and "Alert Tone" only
    std::optional<int> ForcedResponse;  // set by the function
    bool ResponseEnabled = true;
    bool NameEnabled = false;
};
InfoFunctionRule InfoFunctionRuleFor(int function);

inline constexpr int InfoKillFunction = 3;
inline constexpr int InfoStunFunction = 4;
inline constexpr int InfoWakenFunction = 5;

struct InfoCheck {
    bool KillOrStunWithoutWaken = false;  // text 60300
    bool ClashingCode = false;            // text 60301
    bool Ok() const { return !KillOrStunWithoutWaken && !ClashingCode; }
};
InfoCheck CheckInfoKillStunWaken(const std::array<InfoCodeEntry, 8>& codes);

// Special-call composer.
enum class SpecialMode { ListCode = 0, PttIdBegin = 1, PttIdEnd = 2 };
enum class SpecialKind { DataCode = 0, Ani = 1 };

struct SpecialCallInput {
    SpecialMode Mode = SpecialMode::ListCode;
    SpecialKind Kind = SpecialKind::DataCode;
    std::string Id;       // 5 characters
    std::string Message;  // data code only, up to 8 letters and digits
    int Separator = 0;    // ANI only, 0..15
    std::string OwnId;    // the 5Tone dialog's own-ID text
};
struct SpecialCallResult {
    std::string Code;      // the list code or the PTT-ID field text
    std::string Kind;      // list code only: column 1
    std::string CodeCell;  // list code only: column 2
};
// The code the composer writes; `dataLabel`/`messageLabel` are texts 60073 and 60084.
SpecialCallResult ComposeSpecialCall(const SpecialCallInput& input, const CodeRowLabels& labels);

// Characters allowed in the fields of these dialogs (ASCII).
inline constexpr std::string_view HexDigits = "0123456789ABCDEF";
inline constexpr std::string_view SpecialIdCharacters = "0123456789A";

// What the dialogs' boxes hold, whatever way the text arrives; small letters become capitals
// in the code boxes.
inline constexpr std::size_t FiveToneOwnIdChars = 5, InfoNameChars = 7;
TextBoxRule FiveToneOwnIdBoxRule();  // digits
TextBoxRule PttCodeBoxRule();        // hex digits
TextBoxRule InfoCodeBoxRule();       // hex digits
TextBoxRule InfoNameBoxRule();       // printable ASCII
TextBoxRule SpecialIdBoxRule();      // SpecialIdCharacters
TextBoxRule DataMessageBoxRule();    // letters and digits

}  // namespace zr
