// The dealer window's record-text edge: the code page follows the tool's language. See
// common/widgets/RecordText.h.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/widgets/RecordText.h"
#include "dealer/DealerTexts.h"

namespace zr {

inline TextCodePage CodePageFor(DealerLanguage language) {
    return language == DealerLanguage::Chinese ? TextCodePage::Chinese : TextCodePage::Western;
}

inline QString RadioTextToQString(std::string_view raw, DealerLanguage language) {
    return RecordBytesToQString(raw, CodePageFor(language));
}

inline std::string QStringToRadioText(const QString& text, DealerLanguage language, std::size_t maxBytes) {
    return QStringToRecordBytes(text, CodePageFor(language), maxBytes);
}

using RadioTextValidator = RecordTextValidator;

}  // namespace zr
