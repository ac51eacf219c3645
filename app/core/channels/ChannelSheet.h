// Channel rows exchanged with a spreadsheet through the clipboard. A copy is tab-separated
// text, the CSV column names on its first line, which a spreadsheet pastes as a table. A paste
// takes tab- or comma-separated text, with or without that header line (without it the
// columns are in the CSV column order), and puts its rows on consecutive grid rows from the
// one pasted at, each row checked exactly as a CSV import checks it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/channels/ChannelCsv.h"

namespace zr {

// The header and one line per channel in use on the rows (grid rows 1..203), top to bottom;
// empty rows give no line. Lines end in CR LF.
std::string ChannelRowsSheetText(const RadioDataSet& set, const std::vector<int>& rows);

// The plan of pasting `text` at grid row `firstRow`: the k-th channel row goes to row
// firstRow + k. A row that would land beyond channel 200 is skipped. Not readable when the
// text cannot be split into rows (an unclosed quote) or holds no row at all.
CsvImportPlan PlanSheetPaste(std::string_view text, const RadioDataSet& set, const BandSlots& bands,
                             int firstRow);

}  // namespace zr
