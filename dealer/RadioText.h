// The dealer window's edge between radio texts (single-byte code-page bytes, as the area
// holds them) and display strings. GBK while the tool speaks Chinese, Windows-1252 otherwise,
// as in the programming application; only the display follows the language.
#pragma once

#include <QString>
#include <QValidator>
#include <cstddef>
#include <string>
#include <string_view>

#include "dealer/DealerTexts.h"

namespace zr {

QString RadioTextToQString(std::string_view raw, DealerLanguage language);

// At most `maxBytes` bytes, never cutting a two-byte character in half; characters the code
// page lacks become "?". The validator below keeps such characters out of the boxes.
std::string QStringToRadioText(const QString& text, DealerLanguage language, std::size_t maxBytes);

// Accepts a box's text only when it fits its radio field: every character in the code page
// (printable ASCII only, for the password) and at most `maxBytes` bytes in all.
class RadioTextValidator : public QValidator {
  public:
    enum class Characters { CodePage, PrintableAscii };

    RadioTextValidator(std::size_t maxBytes, DealerLanguage language, Characters characters,
                       QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

  private:
    std::size_t maxBytes_;
    DealerLanguage language_;
    Characters characters_;
};

}  // namespace zr
