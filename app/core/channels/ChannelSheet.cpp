// Channel rows to and from spreadsheet text.
#include "app/core/channels/ChannelSheet.h"

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelRowOps.h"

namespace zr {
namespace {

constexpr char Tab = '\t';

// Spreadsheets put tabs between the cells they copy; a line of text without one is taken as
// comma-separated, as a CSV file's lines are.
char SeparatorOf(std::string_view text) {
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    return firstLine.find(Tab) != std::string_view::npos ? Tab : ',';
}

}  // namespace

std::string ChannelRowsSheetText(const RadioDataSet& set, const std::vector<int>& rows) {
    std::string text =
        CsvLine(std::vector<std::string>(CsvColumnNames.begin(), CsvColumnNames.end()), Tab);
    for (int row : SortedGridRows(rows)) {
        if (FindChannelSlot(set, row) < 0) continue;
        const ChannelRecord record = LoadEditRecord(set, row);
        if (record.Valid == 1) text += CsvLine(ChannelCsvFields(record), Tab);
    }
    return text;
}

CsvImportPlan PlanSheetPaste(std::string_view text, const RadioDataSet& set, const BandSlots& bands,
                             int firstRow) {
    CsvParse parsed = ParseCsv(text, SeparatorOf(text));
    if (!parsed.Ok || parsed.Rows.empty()) {
        CsvImportPlan plan;
        plan.Error = parsed.Ok ? "the text holds no rows" : parsed.Error;
        return plan;
    }
    CsvRow header{0, std::vector<std::string>(CsvColumnNames.begin(), CsvColumnNames.end())};
    if (IsChannelListHeader(parsed.Rows.front().Fields)) {
        header = std::move(parsed.Rows.front());
        parsed.Rows.erase(parsed.Rows.begin());
    }
    return PlanChannelRows(header, parsed.Rows, set, bands, {false, firstRow});
}

}  // namespace zr
