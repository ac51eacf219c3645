// The program-wide settings that start-up fixes and the rest of the programming application
// reads for the whole run. Only the language dialog changes anything here afterwards
// (`LanguageIndex`, `LanguageFile`), and that change is not saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/startup/SettingsFileLocation.h"
#include "app/startup/ViewSettings.h"

namespace zr {

// Where the settings files lie, relative to the program folder.
inline constexpr std::string_view CountryDataFileName = "CountryData.ini";
inline constexpr std::string_view MySetupFileName = "language/mysetup.ini";
inline constexpr std::string_view ViewSettingsFileName = "Setting.ini";
inline constexpr std::string_view EnglishLanguageFile = "language/english.ini";
inline constexpr std::string_view ChineseLanguageFile = "language/chinese.ini";

inline constexpr std::int16_t EnglishLanguage = 1;
inline constexpr std::int16_t ChineseLanguage = 2;

struct ProgramSettings {
    std::filesystem::path ProgramFolder;
    // Where the user's own copies of mysetup.ini and Setting.ini go when the program folder
    // cannot be written (same names below it); empty: always the program folder's files.
    std::filesystem::path UserFolder;

    std::string EditionString;
    std::int16_t LanguageIndex = EnglishLanguage;
    std::string LanguageFile = std::string(EnglishLanguageFile);  // relative to ProgramFolder
    std::int16_t PortNumber = 0;                                  // COMn; 0 = no port
    bool IsFirstRun = false;                                      // as read at this start
    bool IsVista = false;  // the fixed port list of one old platform version; never here
    std::string SavedDecimalSeparator;  // the user's, recorded only: it is never changed
    ViewSettings View;

    double FmLowMHz = 76.0;
    double FmHighMHz = 108.0;

    std::filesystem::path CountryDataPath() const { return ProgramFolder / CountryDataFileName; }
    // The copy to read and write now (see SettingsFileToUse).
    std::filesystem::path MySetupPath() const { return UserSettingsFile(MySetupFileName); }
    std::filesystem::path ViewSettingsPath() const {
        return UserSettingsFile(ViewSettingsFileName);
    }
    std::filesystem::path LanguageFilePath() const { return ProgramFolder / LanguageFile; }

private:
    std::filesystem::path UserSettingsFile(std::string_view name) const {
        return SettingsFileToUse(ProgramFolder / name,
                                 UserFolder.empty() ? std::filesystem::path() : UserFolder / name);
    }
};

}  // namespace zr
