// Record texts (channel names, contact names, embedded-area fields) are raw single-byte
// code-page bytes, exactly as the radio and the data files hold them. This is the one place
// where they become display strings and back.
//
// Code page: GBK (code page 936) while the program speaks Chinese, Windows-1252 otherwise:
// the two code pages the radio's users' systems wrote these bytes with. Only the display
// follows the language; the stored bytes never change by a language switch.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace zr {

QString RecordTextToQString(std::string_view raw, int languageIndex);

// At most `maxBytes` bytes, never cutting a two-byte character in half; characters the code
// page lacks become "?".
std::string QStringToRecordText(const QString& text, int languageIndex, std::size_t maxBytes);

// UTF-8 texts of the language files and the built-in tables.
inline QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace zr
