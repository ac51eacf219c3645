// Decisions of the function settings and key assignment dialogs, free of widgets: which lists
// there are and what they hold, which item shows a stored value, what a choice stores, the
// working-mode enabling rules, the characters the text boxes admit, and the names of the
// programmable key functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/settings/OptionRecord.h"
#include "app/core/base/TextLookup.h"
#include "app/core/base/TextBoxRule.h"

namespace zr {

// ---- FrmOption lists -----------------------------------------------------------------------

enum class OptionListKind {
    Index,          // stores the selected position
    Number,         // stores the number its text shows
    ChannelNumber,  // stores the channel number shown minus one
};

struct OptionList {
    int Number;  // the list's number; its label is language text 5100 + Number
    int Frame;   // 0..6; the frame caption is language text 5400 + Frame
    std::int16_t OptionRecord::*Member;
    OptionListKind Kind;
};

inline constexpr int OptionFrameCount = 7;
inline constexpr int OptionFrameKeyBase = 5400;
inline constexpr int OptionListLabelKeyBase = 5100;
inline constexpr int ChannelLockList = 0;
inline constexpr int DisplayModeList = 1;
inline constexpr int VfoMemoryAList = 2;
inline constexpr int VfoMemoryBList = 5;
inline constexpr int VoxDelayList = 31;
inline constexpr int VoxLevelList = 33;
inline constexpr int VoxDelayLabelKey = 5501;
inline constexpr int VoxLevelLabelKey = 5500;
inline constexpr int VoxCheckKey = 5502;
inline constexpr int PasswordCheckKey = 5200;
inline constexpr int PowerOnTextLabelKey = 1739;
inline constexpr int OptionCaptionKey = 1701;
inline constexpr int PowerOnTextBoxCount = 7;
inline constexpr int PowerOnPasswordLength = 6;

// Every list of the dialog, frame by frame in the order they are laid out.
const std::vector<OptionList>& OptionLists();
const OptionList* FindOptionList(int number);
// The label key of a list (the two VOX lists have keys of their own).
int OptionListLabelKey(int number);

// The items of a list; `channels` are the used memory channel numbers for lists 3 and 6.
std::vector<std::string> OptionListItems(int number, const TextLookup& texts,
                                         const std::vector<int>& channels);

// The item a list shows for the record: the value's position, or for number lists the item
// whose text is the value (plus one for channels); item 0 when none fits.
int ShownOptionItem(const OptionList& list, const OptionRecord& record,
                    const std::vector<std::string>& items);
// The user chose item `item`: its value goes into the record.
void StoreOptionChoice(const OptionList& list, OptionRecord& record, int item,
                       const std::vector<std::string>& items);

// The working-mode rules, from what lists 0 (channel lock) and 1 (display mode) show.
struct WorkingModeState {
    bool DisplayListEnabled;
    std::optional<int> ForcedDisplayItem;  // the item list 1 must show, when forced
    bool VfoListsEnabled;                  // lists 2 and 5
};
WorkingModeState WorkingModeRules(int lockItem, int displayItem);

// ---- FrmOption text boxes ------------------------------------------------------------------

// A character typed into a power-on text box: the character stored (lower case made upper
// case), or 0 when refused.
char PowerOnTextChar(int code);
// A printable character typed into the password box is admitted only when it is a digit.
bool PasswordCharAccepted(int code);

// What the password box and each power-on text box hold, whatever way the text arrives: the
// keypad enters digits only, and the display shows digits, capitals and "-".
TextBoxRule PowerOnPasswordBoxRule();
TextBoxRule PowerOnTextBoxRule();

// What the seven power-on text boxes show: the displayed text padded to seven characters; a
// blank is an empty box (0 here).
std::array<char, PowerOnTextBoxCount> PowerOnTextBoxes(const FixedText<8>& text);
// The text OK stores from the boxes' characters; an empty box (0) gives a blank.
FixedText<8> JoinPowerOnText(const std::array<char, PowerOnTextBoxCount>& boxes);
// The password OK stores from the box's text: trailing blanks dropped.
FixedText<6> PasswordFromBox(std::string_view text);

// ---- FrmKey --------------------------------------------------------------------------------

inline constexpr int KeyCaptionKey = 5000;
inline constexpr int KeyModeGroupKey = 5008;
inline constexpr int ShortcutGroupKey = 5007;
inline constexpr int KeyNullCode = 18;

// "A/B" .. "VOX" for codes 1..17, "NULL" for every other code.
std::string KeyFunctionName(int code);
// The code of a name (right-trimmed, cut at the first NUL); 0 for an unknown name.
int KeyFunctionCode(std::string_view name);
// Items of a key list (codes 1..18) and of a shortcut list (codes 2..17).
std::vector<std::string> KeyListItems();
std::vector<std::string> ShortcutListItems();
// The item showing `code` in `items`, or item 0 when its name is not there.
int ShownKeyItem(int code, const std::vector<std::string>& items);

}  // namespace zr
