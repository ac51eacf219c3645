// Comma-separated text, read and written.
#include "app/core/channels/CsvText.h"

namespace zr {
namespace {

// The UTF-8 byte-order mark, which ParseCsv drops only at the very start of the text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// An empty line reaches endRow with one empty field, because endRow always files the current
// field; a line holding only a quoted empty field ("") has the same shape and is dropped too.
bool IsBlankRow(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().empty();
}

}  // namespace

CsvParse ParseCsv(std::string_view text, char separator) {
    CsvParse result;
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());

    // line counts physical lines, including breaks inside quoted fields, while rowLine keeps the
    // line a row began on; a row whose quoted field spans three lines reports its first.
    int line = 1;
    int rowLine = 1;
    int quoteLine = 0;  // where the open quoted field began
    bool inQuotes = false;
    bool fieldWasQuoted = false;
    std::string field;
    std::vector<std::string> fields;

    // Closes the last field and files the row under its starting line unless blank; field is
    // cleared after the move so the next field starts empty.
    const auto endRow = [&] {
        fields.push_back(std::move(field));
        field.clear();
        fieldWasQuoted = false;
        if (!IsBlankRow(fields)) result.Rows.push_back({rowLine, std::move(fields)});
        fields.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                // A doubled quote inside a quoted field is one literal quote; any other quote
                // closes the field. Later characters are appended plainly, since fieldWasQuoted
                // stays set: "a"b,c gives the fields ab and c.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
                continue;
            }
            // A CR followed by LF counts once (at the LF), so a CR LF inside quotes advances one
            // line; the break itself stays in the field.
            if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) ++line;
            field += c;
            continue;
        }
        if (c == separator) {
            fields.push_back(std::move(field));
            field.clear();
            fieldWasQuoted = false;
            continue;
        }
        switch (c) {
            case '"':
                // A quote opens a quoted field only at the field's start; elsewhere it is a
                // character like any other.
                if (field.empty() && !fieldWasQuoted) {
                    inQuotes = true;
                    fieldWasQuoted = true;
                    quoteLine = line;
                } else {
                    field += c;
                }
                break;
            case '\r':
                // CR LF is consumed as one break; a lone CR falls through and ends the row like
                // LF.
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                [[fallthrough]];
            case '\n':
                endRow();
                // The next row starts on the following line.
                rowLine = ++line;
                break;
            default:
                field += c;
        }
    }
    // Ok stays false and no rows are returned; the error names the line where the quote opened.
    if (inQuotes) {
        result.Error = "line " + std::to_string(quoteLine) + ": a quoted field is not closed";
        result.ErrorLine = quoteLine;
        result.Rows.clear();
        return result;
    }
    // Text without a final line break still yields its last row; "a," leaves field empty but
    // fields holding "a", so the row a plus an empty field comes out.
    if (!field.empty() || fieldWasQuoted || !fields.empty()) endRow();
    result.Ok = true;
    return result;
}

std::string CsvField(std::string_view value, char separator) {
    // find_first_of reads this as a C string, so the '\0' ends the set of four characters
    // searched.
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    const bool needsQuotes = value.find_first_of(special) != std::string_view::npos ||
                             (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!needsQuotes) return std::string(value);
    // Inner quotes doubled: say "hi" is written as "say ""hi""".
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        line += CsvField(fields[i], separator);
    }
    // An empty fields vector still gives a line of just CR LF.
    line += "\r\n";
    return line;
}

}  // namespace zr
