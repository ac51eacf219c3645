// The programming application's start-up decisions: edition, language, serial port and
// view settings, and the one settings-file write of each start (first-run flag and port).
//
// What the programs do around it, in this order, and who does it:
//   1. construct the Qt application, then FixNumberFormat() (PlatformLocale.h): from here
//      every number is formatted and parsed with "." whatever the user's locale;
//   2. ResetExportSelection (app/core/export/ExportState.h) and the fast-transfer address table of
//      the link;
//   3. clear the main window's run-time flags (the initialise menu command's among them);
//   4. RunStartupSequence below, with the system's locale id, the user's decimal separator
//      and the serial layer's port enumeration;
//   5. identity defaults and band limits (Workspace), the channel dialog's edit target = 0,
//      the link's read and write block lengths of 16 bytes;
//   6. clear the channel grid's edit target; create the new default data set and the
//      embedded-information defaults;
//   7. show the splash picture ("StartE.jpg" for English, "StartC.jpg" for Chinese) modeless;
//      after 2000 ms or a click it closes and the main window opens;
//   8. look for the factory marker file TestData.ini;
//   9. at exit the main window writes `View` back with WriteViewSettings. The user's decimal
//      separator is never changed, so there is nothing to restore.
// The built-in two-language texts need no filling: BuiltInTexts.h holds them as constants.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/ProgramSettings.h"

namespace zr {

inline constexpr std::uint16_t ChinesePrcLocaleId = 0x0804;

struct StartupEnvironment {
    std::filesystem::path ProgramFolder;
    std::uint16_t SystemLocaleId = 0;  // see SystemDefaultLocaleId()
    std::string UserDecimalSeparator;  // see UserDecimalSeparator()
    // The usable serial port numbers in the order the system lists them.
    std::function<std::vector<std::int16_t>()> ListPorts;
    std::filesystem::path UserFolder = {};  // see ProgramSettings::UserFolder
};

// English for the English edition, otherwise Chinese exactly on a Chinese (PRC) system.
std::int16_t ChooseLanguageIndex(std::string_view editionString, std::uint16_t systemLocaleId);

// "language/chinese.ini" for Chinese, "language/english.ini" for anything else.
std::string LanguageFileFor(std::int16_t languageIndex);

// Sets `LanguageIndex` and `LanguageFile` together, as the language dialog does.
void SelectLanguage(ProgramSettings& settings, std::int16_t languageIndex);

// The configured port when the system still has it, else the first listed port, else 0.
std::int16_t ValidatePortNumber(std::int16_t configured, const std::vector<std::int16_t>& ports);

// Reads CountryData.ini from the program folder and mysetup.ini and Setting.ini from there or
// from the user's copies, decides language and port, and writes back mysetup.ini:
// "IsFirstRun=0" when it read true and "comPort" on every start. A failed write changes
// nothing in the result.
ProgramSettings RunStartupSequence(const StartupEnvironment& environment);

}  // namespace zr
