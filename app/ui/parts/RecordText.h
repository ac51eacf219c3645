// The programming application's record-text edge: the code page follows the language index
// (2 = Chinese). See common/widgets/RecordText.h.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/widgets/RecordText.h"

namespace zr {

inline TextCodePage CodePageFor(int languageIndex) {
    return languageIndex == 2 ? TextCodePage::Chinese : TextCodePage::Western;
}

inline QString RecordTextToQString(std::string_view raw, int languageIndex) {
    return RecordBytesToQString(raw, CodePageFor(languageIndex));
}

inline std::string QStringToRecordText(const QString& text, int languageIndex, std::size_t maxBytes) {
    return QStringToRecordBytes(text, CodePageFor(languageIndex), maxBytes);
}

// UTF-8 texts of the language files and the built-in tables.
inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace zr
