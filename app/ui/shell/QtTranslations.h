// Qt's own texts (the standard buttons of message boxes and button boxes, the file dialogs)
// in the interface language: with the Chinese interface the qtbase Chinese translations that
// the system's Qt ships, with the English one Qt's built-in English. Follows every language
// switch; the translator belongs to the application object.
#pragma once

#include <QString>

namespace zr {

// Where the system's Qt keeps the Chinese translations of its own texts.
QString QtChineseTranslationFile();

// Installs or removes Qt's translations for `languageIndex`. False when the Chinese ones
// cannot be loaded; Qt's texts stay English then.
bool FollowLanguageWithQtTexts(int languageIndex);

}  // namespace zr
