// What the 2Tone dialog decides, apart from the widgets: which tone fields a sequence uses,
// the list positions of the header's timings, the corrections made when the record is shown,
// what OK stores into the header, what a tone-list cell shows and what an edit of it stores,
// and where the grid's cursor goes. Plain C++ over TwoToneRecord.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/base/GridCell.h"
#include "app/core/base/TextBoxRule.h"
#include "app/core/twotone/TwoToneRecord.h"

namespace zr {

inline constexpr int TwoToneSequenceCount = 15;
inline constexpr int TwoToneEntryCount = 32;
// Entries 0..19 keep their tones; only their names can be edited.
inline constexpr int TwoToneFixedEntries = 20;
// Grid rows: row 0 is the header, row r shows entry r - 1.
inline constexpr int TwoToneGridRows = TwoToneEntryCount + 1;
inline constexpr int ToneOneColumn = 1, ToneTwoColumn = 2, NameColumn = 3;
inline constexpr int ToneTextChars = 6, TwoToneNameChars = 7;
// What a tone field (A..D) holds, whatever way the text arrives: digits and ".".
TextBoxRule ToneFieldRule();

// "A-B" ... "Long C".
std::vector<std::string> TwoToneSequenceItems();
// The tone fields (0..3 = A..D) a sequence names; `Second` is -1 for a "Long" sequence.
struct SequenceTones {
    int First;
    int Second;
};
SequenceTones TonesOfSequence(int sequence);
std::array<bool, 4> ToneFieldsInUse(int sequence);

std::vector<std::string> TwoToneDurationItems();  // "0.5" .. "10.0"
std::vector<std::string> TwoToneGapItems();       // "0" .. "2000"
std::vector<std::string> TwoToneResetItems();     // "0.0" .. "25.0"

// The header as the controls show it: list positions, check box and tone field texts.
struct TwoToneControlState {
    int Sequence = 0;
    int Response = 0;
    int FirstDuration = 0;   // text 60045
    int SecondDuration = 0;  // text 60046
    int LongDuration = 0;    // text 60047
    int Gap = 0;             // text 60048
    int Reset = 0;           // text 60307
    bool Sidetone = false;
    std::array<std::string, 4> Tones;  // A..D

    bool operator==(const TwoToneControlState&) const = default;
};

// Showing the record: corrects the side tone, empty divisors and tones A..D that hold no
// frequency in the record itself, and returns what the controls show. Values outside a list
// show that list's default item.
TwoToneControlState ShowTwoToneRecord(TwoToneRecord& record);

// A tone field as left: the number typed kept to 288..3106 Hz; empty gives 288.
std::string LeaveToneField(std::string_view typed);

// OK: the controls into the header; the encode tones and their divisors follow the sequence.
void StoreTwoToneControls(const TwoToneControlState& state, TwoToneRecord& record);

// The texts of one grid row, columns 1..3; empty while the entry is vacant.
std::array<std::string, 3> TwoToneRowTexts(const TwoToneEntry& entry);

// An edit of grid cell (row, column) committed into the record; `text` is the editor's text
// (record bytes for a name).
void CommitTwoToneCell(TwoToneRecord& record, int row, int column, std::string_view text);

// Where entering a cell really goes: a row without tone 1 is edited from its tone 1, unless
// the user just left that row's tone-1 editor with a number in it.
GridCell EnteredCell(GridCell wanted, bool toneOneEmpty, bool justLeftToneOneWithNumber);

// Enter in the tone editor (columns 1, 2) or the name editor (column 3).
GridCell CellAfterEnter(GridCell current, std::string_view editorText);

}  // namespace zr
