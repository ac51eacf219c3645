// Code-page conversion of record texts at the window edge.
#include "app/ui/RecordText.h"

#include <QtCore5Compat/QTextCodec>

namespace zr {
namespace {

QTextCodec* CodecFor(int languageIndex) {
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    static QTextCodec* const western = QTextCodec::codecForName("windows-1252");
    QTextCodec* codec = languageIndex == 2 ? gbk : western;
    return codec ? codec : QTextCodec::codecForName("ISO-8859-1");
}

}  // namespace

QString RecordTextToQString(std::string_view raw, int languageIndex) {
    return CodecFor(languageIndex)->toUnicode(raw.data(), static_cast<int>(raw.size()));
}

std::string QStringToRecordText(const QString& text, int languageIndex, std::size_t maxBytes) {
    QTextCodec* codec = CodecFor(languageIndex);
    std::string out;
    // Character by character, so a character that would not fit whole is left out whole.
    for (int i = 0; i < text.size();) {
        const int units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        QByteArray bytes = codec->fromUnicode(text.constData() + i, units, &state);
        if (state.invalidChars > 0 || bytes.isEmpty()) bytes = "?";
        if (out.size() + static_cast<std::size_t>(bytes.size()) > maxBytes) break;
        out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        i += units;
    }
    return out;
}

}  // namespace zr
