// Code-page conversion of record texts at the window edge.
#include "common/widgets/RecordText.h"

#include "app/core/base/Gbk.h"
#include "app/core/base/Windows1252.h"

namespace zr {
namespace {

// Both code pages come from the core's own tables, the ones the export file uses too.
// The bytes of one character (one or two UTF-16 units at `i`); empty when the code page
// lacks it.
QByteArray EncodeOne(TextCodePage codePage, const QString& text, int i, int& units) {
    units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    if (codePage == TextCodePage::Chinese) {
        std::string gbk;
        if (!AppendGbkFromUtf8(text.mid(i, units).toStdString(), gbk)) return {};
        return QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size()));
    }
    unsigned char byte = 0;
    if (units != 1 || !Windows1252FromUnicode(text.at(i).unicode(), byte)) return {};
    return QByteArray(1, static_cast<char>(byte));
}

}  // namespace

QString RecordBytesToQString(std::string_view raw, TextCodePage codePage) {
    if (codePage == TextCodePage::Chinese) return QString::fromStdString(Utf8FromGbk(raw));
    QString text;
    text.reserve(static_cast<qsizetype>(raw.size()));
    for (const char byte : raw)
        text += QChar(UnicodeFromWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

std::string QStringToRecordBytes(const QString& text, TextCodePage codePage, std::size_t maxBytes) {
    std::string out;
    // Character by character, so a character that would not fit whole is left out whole.
    for (int i = 0; i < text.size();) {
        int units = 1;
        QByteArray bytes = EncodeOne(codePage, text, i, units);
        if (bytes.isEmpty()) bytes = "?";
        if (out.size() + static_cast<std::size_t>(bytes.size()) > maxBytes) break;
        out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        i += units;
    }
    return out;
}

RecordTextValidator::RecordTextValidator(std::size_t maxBytes, TextCodePage codePage,
                                         Characters characters, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), codePage_(codePage), characters_(characters) {}

QValidator::State RecordTextValidator::validate(QString& input, int&) const {
    std::size_t total = 0;
    for (int i = 0; i < input.size();) {
        if (characters_ == Characters::PrintableAscii) {
            const char16_t c = input.at(i).unicode();
            if (c < 0x20 || c > 0x7E) return Invalid;
            ++total;
            ++i;
        } else {
            int units = 1;
            const QByteArray bytes = EncodeOne(codePage_, input, i, units);
            if (bytes.isEmpty()) return Invalid;
            total += static_cast<std::size_t>(bytes.size());
            i += units;
        }
        if (total > maxBytes_) return Invalid;
    }
    return Acceptable;
}

}  // namespace zr
