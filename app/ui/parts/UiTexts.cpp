// Built-in window texts.
#include "app/ui/parts/UiTexts.h"

namespace zr {
namespace {

// Index 2 picks the Chinese text and any other index picks English; both literals are read as
// UTF-8.
QString Pick(int languageIndex, const char* english, const char* chinese) {
    return QString::fromUtf8(languageIndex == 2 ? chinese : english);
}

}  // namespace

QString NotAvailableText(int languageIndex) {
    return Pick(languageIndex, "This window is not available in this version yet.",
                "此版本尚未提供该窗口。");
}

QString SystemInfoButtonText(int languageIndex) {
    return Pick(languageIndex, "&System Info...", "系统信息(&S)...");
}

// Takes no language index; every language gets this same text.
QString SystemInfoUnavailableText() { return QString::fromUtf8("此时系统信息不可用"); }

QString AboutCaptionFallback(int languageIndex) {
    return Pick(languageIndex, "About ZR_R5920", "关于 ZR_R5920");
}

}  // namespace zr
