// A small reader and writer of comma-separated text as spreadsheets and other radio
// programmers exchange it (and of the tab-separated text spreadsheets put on the clipboard,
// quoted the same way): fields in double quotes may hold separators, line breaks and doubled
// quotes; lines end in CR LF, LF or a lone CR; a UTF-8 byte-order mark at the start is
// skipped. Bytes are passed through untouched, so names stay as the file holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

struct CsvRow {
    int Line = 0;  // the line, counted from 1, on which the row begins
    std::vector<std::string> Fields;
};

struct CsvParse {
    bool Ok = false;
    std::string Error;  // why the text is no CSV, with its line; empty when Ok
    int ErrorLine = 0;  // that line
    std::vector<CsvRow> Rows;
};

// Blank lines give no row. A quoted field still open at the end of the text makes the whole
// text unreadable: its rows cannot be told apart any more. Characters after a closing quote
// are kept as part of the field, as most spreadsheets do.
CsvParse ParseCsv(std::string_view text, char separator = ',');

// One field as written: quoted when it holds the separator, a quote, a line break or starts or
// ends with a blank, with inner quotes doubled.
std::string CsvField(std::string_view value, char separator = ',');
// One line of fields ending in CR LF.
std::string CsvLine(const std::vector<std::string>& fields, char separator = ',');

}  // namespace zr
