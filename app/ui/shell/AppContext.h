// Everything the programming application's windows share for the whole run: the settings
// fixed at start-up, the language texts, the one working data set with its saved copy, the
// channel clipboard, the production export's state and the one Prompter through which every
// message box, question and file dialog goes. The windows hold a reference to it; tests
// build one over a scratch program folder and a scripted Prompter.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

#include "app/core/radio/EmbeddedArea.h"
#include "app/core/export/ExportState.h"
#include "app/core/base/Prompter.h"
#include "app/core/radio/RadioImage.h"
#include "app/core/radio/Workspace.h"
#include "app/startup/LanguageTexts.h"
#include "app/startup/ProgramSettings.h"
#include "app/ui/channels/ChannelClipboard.h"

namespace zr {

class PrintPreview;

inline constexpr const char* ProgramTitle = "ZR_R5920";
inline constexpr const char* FactoryMarkerFileName = "TestData.ini";
inline constexpr const char* InitFolderName = "Init";

struct AppContext {
    AppContext(ProgramSettings& settings, Prompter& prompter)
        : Settings(settings), Texts(settings), Ask(prompter) {}

    ProgramSettings& Settings;
    LanguageTexts Texts;
    Prompter& Ask;
    // The print preview; Qt's own while none is set (tests set theirs).
    PrintPreview* Preview = nullptr;

    Workspace Ws;
    ChannelClipboard Clipboard;
    ExportState Export;
    RadioImage Image;              // only for transfers
    EmbeddedArea Embedded;         // the last embedded information read
    bool KeepReadBackups = false;  // keep what every successful read found in the radio
    bool FactoryMode = false;      // TestData.ini found beside the program at start
    // The grid cell the channel edit dialog works on; 0 while none was chosen.
    int EditRow = 0;
    int EditColumn = 0;

    // The per-user store of the window position; empty means the user's standard one.
    QString WindowSettingsFile;

    int LanguageIndex() const { return Settings.LanguageIndex; }
    std::string InitFolder() const { return (Settings.ProgramFolder / InitFolderName).string(); }

    // Texts of the current language as UTF-8.
    std::string Text(int key) const { return Texts.LangText(key); }
    std::string BuiltInText(BuiltIn which) const { return std::string(Texts.BuiltInText(which)); }
};

// True when the factory marker file lies in the program folder.
bool FindFactoryMarker(const std::filesystem::path& programFolder);

}  // namespace zr
