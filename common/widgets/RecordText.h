// Record texts (channel names, contact names, embedded-area fields) are raw single-byte
// code-page bytes, exactly as the radio and the data files hold them. This is the one place
// where both programs turn them into display strings and back.
//
// Code page: GBK (code page 936) while a program speaks Chinese, Windows-1252 otherwise: the
// two code pages the radio's users' systems wrote these bytes with. Only the display follows
// the language; the stored bytes never change by a language switch.
#pragma once

#include <QString>
#include <QValidator>
#include <cstddef>
#include <string>
#include <string_view>

namespace zr {

enum class TextCodePage { Western, Chinese };

QString RecordBytesToQString(std::string_view raw, TextCodePage codePage);

// At most `maxBytes` bytes, never cutting a two-byte character in half; characters the code
// page lacks become "?". `RecordTextValidator` keeps such characters out of text boxes.
std::string QStringToRecordBytes(const QString& text, TextCodePage codePage, std::size_t maxBytes);

// Accepts a box's text only when it fits its record field: every character in the code page
// (or printable ASCII only) and at most `maxBytes` bytes in all.
class RecordTextValidator : public QValidator {
  public:
    enum class Characters { CodePage, PrintableAscii };

    RecordTextValidator(std::size_t maxBytes, TextCodePage codePage, Characters characters,
                        QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

  private:
    std::size_t maxBytes_;
    TextCodePage codePage_;
    Characters characters_;
};

}  // namespace zr
