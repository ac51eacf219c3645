// Start-up decisions and the settings-file writes of each start (see StartupSequence.h).
#include "app/startup/StartupSequence.h"

#include <algorithm>

#include "app/startup/CountryData.h"
#include "app/startup/MySetup.h"
#include "app/startup/ProfileFile.h"

namespace zr {

// The English edition always gets English. Any other edition gets Chinese only when the system
// locale is ChinesePrcLocaleId.
std::int16_t ChooseLanguageIndex(std::string_view editionString, std::uint16_t systemLocaleId) {
    if (editionString == EnglishEdition) return EnglishLanguage;
    return systemLocaleId == ChinesePrcLocaleId ? ChineseLanguage : EnglishLanguage;
}

std::string LanguageFileFor(std::int16_t languageIndex) {
    // Any index other than ChineseLanguage, including an out-of-range one, gives the English file.
    return std::string(languageIndex == ChineseLanguage ? ChineseLanguageFile
                                                        : EnglishLanguageFile);
}

void SelectLanguage(ProgramSettings& settings, std::int16_t languageIndex) {
    settings.LanguageIndex = languageIndex;
    settings.LanguageFile = LanguageFileFor(languageIndex);
}

// With configured 3 and ports {1, 4} the result is 1. With no ports it is 0, meaning no port.
std::int16_t ValidatePortNumber(std::int16_t configured, const std::vector<std::int16_t>& ports) {
    if (std::find(ports.begin(), ports.end(), configured) != ports.end()) return configured;
    return ports.empty() ? 0 : ports.front();
}

ProgramSettings RunStartupSequence(const StartupEnvironment& environment) {
    ProgramSettings settings;
    // Both folders must be set before MySetupPath, since it chooses between them. That choice may
    // create the user folder and copy mysetup.ini into it.
    settings.ProgramFolder = environment.ProgramFolder;
    settings.UserFolder = environment.UserFolder;
    settings.EditionString = ReadEditionString(settings.CountryDataPath());
    settings.SavedDecimalSeparator = environment.UserDecimalSeparator;
    SelectLanguage(settings,
                   ChooseLanguageIndex(settings.EditionString, environment.SystemLocaleId));
    settings.IsVista = false;

    const auto setup = ReadMySetup(settings.MySetupPath());
    settings.IsFirstRun = setup.IsFirstRun;
    settings.PortNumber = setup.PortNumber;
    // IsVista was just set to false, so the port is always checked against the listed ports.
    if (!settings.IsVista) {
        const auto ports =
            environment.ListPorts ? environment.ListPorts() : std::vector<std::int16_t>{};
        settings.PortNumber = ValidatePortNumber(settings.PortNumber, ports);
    }

    const ProfileFile mySetup(settings.MySetupPath());
    // The first-run flag is cleared only when it was set. The checked port is written back at
    // every start, and a failed write is ignored.
    if (settings.IsFirstRun) mySetup.WriteString(MySetupSection, FirstRunKey, "0");
    mySetup.WriteString(MySetupSection, PortKey, std::to_string(settings.PortNumber));

    // Setting.ini is read only after mysetup.ini has been written.
    settings.View = ReadViewSettings(settings.ViewSettingsPath());
    return settings;
}

}  // namespace zr
