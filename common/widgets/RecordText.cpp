// Code-page conversion of record texts at the window edge.
#include "common/widgets/RecordText.h"

#include <QtCore5Compat/QTextCodec>

namespace zr {
namespace {

QTextCodec* CodecFor(TextCodePage codePage) {
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    static QTextCodec* const western = QTextCodec::codecForName("windows-1252");
    QTextCodec* codec = codePage == TextCodePage::Chinese ? gbk : western;
    return codec ? codec : QTextCodec::codecForName("ISO-8859-1");
}

// The bytes of one character (one or two UTF-16 units at `i`); empty when the code page
// lacks it.
QByteArray EncodeOne(QTextCodec* codec, const QString& text, int i, int& units) {
    units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    QByteArray bytes = codec->fromUnicode(text.constData() + i, units, &state);
    if (state.invalidChars > 0) return {};
    return bytes;
}

}  // namespace

QString RecordBytesToQString(std::string_view raw, TextCodePage codePage) {
    return CodecFor(codePage)->toUnicode(raw.data(), static_cast<int>(raw.size()));
}

std::string QStringToRecordBytes(const QString& text, TextCodePage codePage, std::size_t maxBytes) {
    QTextCodec* codec = CodecFor(codePage);
    std::string out;
    // Character by character, so a character that would not fit whole is left out whole.
    for (int i = 0; i < text.size();) {
        int units = 1;
        QByteArray bytes = EncodeOne(codec, text, i, units);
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
    QTextCodec* codec = CodecFor(codePage_);
    std::size_t total = 0;
    for (int i = 0; i < input.size();) {
        if (characters_ == Characters::PrintableAscii) {
            const char16_t c = input.at(i).unicode();
            if (c < 0x20 || c > 0x7E) return Invalid;
            ++total;
            ++i;
        } else {
            int units = 1;
            const QByteArray bytes = EncodeOne(codec, input, i, units);
            if (bytes.isEmpty()) return Invalid;
            total += static_cast<std::size_t>(bytes.size());
            i += units;
        }
        if (total > maxBytes_) return Invalid;
    }
    return Acceptable;
}

}  // namespace zr
