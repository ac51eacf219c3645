// Contact-book rules outside the image: call-ID test, cell editor characters, cell commits.
#include "app/core/contacts/CommuBookRules.h"

#include <algorithm>

namespace zr {

bool IsNumericCallId(std::string_view id) {
    // Empty is refused, so a cleared ID sorts last. "00012" passes, while "12a", " 12" and "-1" do
    // not.
    return !id.empty() &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int BookEditorMaxLength(int column) {
    switch (column) {
        case BookCallIdColumn:
            return 5;
        case BookNameColumn:
            return 6;  // a seventh character only arrives from files or the radio
        default:
            return 0;
    }
}

char BookEditorChar(int column, int code) {
    if (column != BookCallIdColumn && column != BookNameColumn) return 0;
    // Codes outside 1..127 are refused outright, which also keeps the case fold below inside
    // ASCII.
    if (code <= 0 || code > 127) return 0;
    // 'a' (97) minus the 32 between 'a' and 'A' gives 'A' (65).
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    const bool digit = code >= '0' && code <= '9';
    // The call ID column takes digits only. The name column takes digits, upper-case letters and
    // blanks.
    if (column == BookCallIdColumn) return digit ? static_cast<char>(code) : 0;
    const bool letter = code >= 'A' && code <= 'Z';
    return (digit || letter || code == ' ') ? static_cast<char>(code) : 0;
}

TextBoxRule BookEditorRule(int column, std::size_t loadedLength) {
    const auto limit = static_cast<std::size_t>(BookEditorMaxLength(column));
    // The larger limit wins: a name of seven characters from a file keeps its seventh, although
    // typing allows six. Characters at or above 128 are refused.
    return {std::max(limit, loadedLength), [column](char32_t c) {
                return c < 128 ? BookEditorChar(column, static_cast<int>(c)) : '\0';
            }};
}

std::string CommitBookCell(CommuBook& book, int row, int column, std::string_view editorText) {
    // Rows outside 1..128 store nothing and hand the text back unchanged.
    if (row < 1 || row > CommuBookSize) return std::string(editorText);
    std::string t = TrimFixedText(editorText);
    const std::string shown = t;
    // An emptied cell still stores a NUL of its own before the one that ends the text.
    if (t.empty()) t = std::string(1, '\0');
    CommuBookEntry& entry = book[row - 1];
    switch (column) {
        case BookCallIdColumn:
            // An ID of five characters fills the field with no NUL after it. A shorter one gets
            // its ending NUL and blanks through StoredBookText.
            if (t.size() > 4) {
                entry.CallID.Assign(t);
            } else {
                entry.CallID = StoredBookText<5>(t);
            }
            // The trimmed text is returned, so a cleared cell shows empty although a NUL is
            // stored.
            return shown;
        case BookNameColumn:
            // A name of seven characters fills the field, so no NUL is added after it.
            if (t.size() < 7) t.push_back('\0');
            entry.Name.Assign(t);
            return shown;
        default:
            return std::string(editorText);
    }
}

std::array<std::string, 3> BookRowTexts(const CommuBook& book, int row) {
    if (row < 1 || row > CommuBookSize) return {};
    const CommuBookEntry& entry = book[row - 1];
    // The index column shows row - 1: row 1 shows "0", the entry number that decoding gives entry
    // 0.
    return {std::to_string(row - 1), entry.CallID.Trimmed(), entry.Name.Trimmed()};
}

}  // namespace zr
