// The text encodings a channel list arrives in: spreadsheets save UTF-8 (with or without a
// byte-order mark) or, as "Unicode text", UTF-16 with a byte-order mark. The reader of the
// list works on UTF-8, so UTF-16 is turned into it first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zr {

struct CsvBytesText {
    std::optional<std::string> Text;  // UTF-8 (or the file's own bytes); none when unreadable
    std::string Error;                // why not
    bool MarkMissing = false;         // the reason is UTF-16 without its byte-order mark
};

// UTF-16 LE or BE with its byte-order mark becomes UTF-8 (without a mark); UTF-16 without a
// mark, which cannot be told from other bytes reliably, is refused with that reason when its
// first line shows it; anything else passes through untouched.
CsvBytesText CsvTextFromBytes(std::string_view bytes);

}  // namespace zr
