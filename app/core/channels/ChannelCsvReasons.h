// The words for why an imported row was adjusted, refused or skipped. The programming
// application takes them from its language files by key; zr5920 and the tests use the
// English wording kept here. In a wording %1 stands for the column, %2 for the file's value
// and %3 for what was kept.
#pragma once

#include <string>
#include <string_view>

#include "app/core/channels/ChannelCsv.h"

namespace zr {

int CsvReasonTextKey(CsvReasonKind kind);
std::string_view CsvReasonEnglish(CsvReasonKind kind);

// A wording with its placeholders filled from the reason.
std::string FillCsvReason(std::string_view wording, const CsvReason& reason);
inline std::string EnglishCsvReason(const CsvReason& reason) {
    return FillCsvReason(CsvReasonEnglish(reason.Kind), reason);
}

}  // namespace zr
