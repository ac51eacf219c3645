// A scratch program folder with the real language files, the settings of one start in a
// chosen language, a scripted Prompter and the windows' shared context over them.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/core/base/ScriptedPrompter.h"
#include "app/startup/ProgramSettings.h"
#include "app/ui/shell/AppContext.h"

namespace zr::test {

class UiFixture {
  public:
    explicit UiFixture(int languageIndex = EnglishLanguage);

    QString Folder() const { return dir_.path(); }
    std::string FolderPath(const char* name) const {
        return (dir_.path() + "/" + name).toStdString();
    }
    // Texts of the current language, as the windows should show them.
    QString Text(int key) const;
    QString Msg(const char* key) const;
    QString BuiltInText(zr::BuiltIn which) const;

    ProgramSettings Settings;
    ScriptedPrompter Prompter;
    std::unique_ptr<AppContext> App;

  private:
    QTemporaryDir dir_;
};

// Whether the prompter showed a text (UTF-8 compare).
bool Showed(const ScriptedPrompter& prompter, const QString& text);

}  // namespace zr::test
