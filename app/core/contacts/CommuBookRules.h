// Rules of the contact book that are not about bytes in the image: what counts as a call ID,
// how an edited cell is stored, which typed characters its editor admits, what a row shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/core/contacts/CommuBook.h"
#include "app/core/base/TextBoxRule.h"

namespace zr {

// Plain ASCII digits only, at least one: the editor admits nothing else, and anything else
// (signs, blanks, 0xFF from an erased radio) cannot be stored by the radio as an ID.
bool IsNumericCallId(std::string_view id);

// A text as a contact-book field holds it: the text, one NUL when there is room, blanks up to
// the field's width; a text as long as the field or longer keeps its first N characters.
template <std::size_t N>
FixedText<N> StoredBookText(std::string_view text) {
    std::string stored(text);
    stored.push_back('\0');
    return FixedText<N>::FromString(stored);
}

// Grid columns of the contact-book dialog; row 0 is the header, row k + 1 is entry k.
enum BookColumn { BookIndexColumn = 0, BookCallIdColumn = 1, BookNameColumn = 2 };
inline constexpr int BookRowCount = CommuBookSize + 1;

// The longest text the cell editor takes in a column (0 for the columns it never edits).
int BookEditorMaxLength(int column);

// A character typed into the cell editor of `column`: the character to insert (lower case
// turned to upper case), or 0 when it is refused. Editing keys (Backspace, Delete, arrows)
// are not typed characters and stay with the editor.
char BookEditorChar(int column, int code);

// What the cell editor of `column` holds, whatever way the text arrives. The limit holds for
// new text only: a longer text loaded from a file or the radio (`loadedLength`) may stay.
TextBoxRule BookEditorRule(int column, std::size_t loadedLength);

// Stores the editor's text into the entry of grid row `row` and returns what the cell shows
// afterwards; the header row and the index column are left alone (returns the text as is).
std::string CommitBookCell(CommuBook& book, int row, int column, std::string_view editorText);

// The three texts of grid row `row` (1..128): index, displayed call ID, displayed name.
std::array<std::string, 3> BookRowTexts(const CommuBook& book, int row);

}  // namespace zr
