// The few texts the windows hold themselves, in English and Chinese, for situations the
// language files have no key for.
#pragma once

#include <QString>

namespace zr {

// A window reached from the tree or a menu that this version does not have yet.
QString NotAvailableText(int languageIndex);
// The about box's button that starts the system information tool.
QString SystemInfoButtonText(int languageIndex);
// Shown, in this wording in both languages, when no system information tool is found.
QString SystemInfoUnavailableText();
// The about box's caption when its language text is empty.
QString AboutCaptionFallback(int languageIndex);

}  // namespace zr
