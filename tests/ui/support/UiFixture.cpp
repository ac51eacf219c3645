// Test fixture for the windows.
#include "support/UiFixture.h"

#include <QDir>
#include <QFile>
#include <filesystem>

#include "app/core/radio/Defaults.h"
#include "app/startup/StartupSequence.h"

namespace zr::test {
namespace {

// Creates the target folder first, then copies each entry, recursing into subfolders. Each copied
// file gets owner read and write permissions, so tests can change it whatever mode the source file
// had.
void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + "/" + entry.fileName();
        if (entry.isDir()) {
            CopyTree(entry.filePath(), target);
        } else {
            QFile::copy(entry.filePath(), target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
}

}  // namespace

// The language files, and the Init folder if the source tree has one, go into the scratch folder
// before the settings point at it. The language is selected before AppContext is built from these
// settings. The working data set is created only after App exists, from its init folder.
UiFixture::UiFixture(int languageIndex) {
    // If ZR_SOURCE_DIR is unset, this is just "/resources".
    const QString resources = qEnvironmentVariable("ZR_SOURCE_DIR") + "/resources";
    CopyTree(resources + "/language", dir_.path() + "/language");
    if (QDir(resources + "/Init").exists()) CopyTree(resources + "/Init", dir_.path() + "/Init");
    Settings.ProgramFolder = dir_.path().toStdString();
    Settings.EditionString = "Soft_China";
    Settings.PortNumber = 1;
    SelectLanguage(Settings, static_cast<std::int16_t>(languageIndex));
    App = std::make_unique<AppContext>(Settings, Prompter);
    App->WindowSettingsFile = dir_.path() + "/window-settings.ini";
    NewDataSet(App->Ws, App->InitFolder());
}

// These three helpers convert the app's UTF-8 std::string texts to QString, so tests can compare
// them directly with widget texts.
QString UiFixture::Text(int key) const { return QString::fromStdString(App->Texts.LangText(key)); }

QString UiFixture::Msg(const char* key) const {
    return QString::fromStdString(App->Texts.MsgText(key));
}

QString UiFixture::BuiltInText(zr::BuiltIn which) const {
    return QString::fromStdString(App->BuiltInText(which));
}

// Converts to UTF-8 first because the prompter records its texts as std::string.
bool Showed(const ScriptedPrompter& prompter, const QString& text) {
    return prompter.Showed(text.toStdString());
}

}  // namespace zr::test
