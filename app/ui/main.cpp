// ZR_R5920: the programming application. Start-up decides language, port and view settings,
// prepares a new data set and shows the splash picture, which hands over to the main window.
#include <QApplication>
#include <memory>

#include "app/core/radio/Defaults.h"
#include "app/startup/PlatformLocale.h"
#include "app/startup/ProgramArguments.h"
#include "app/startup/StartupSequence.h"
#include "app/ui/parts/ToolIcons.h"
#include "app/ui/shell/AppContext.h"
#include "app/ui/shell/DialogOpeners.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/shell/SplashWindow.h"
#include "common/platform/UserFolders.h"
#include "common/serial/PortDirectory.h"
#include "common/widgets/QtPrompter.h"

namespace {

// Name, description, a flag and a folder note, passed to ParseWindowArguments on both parses.
const zr::WindowProgram Program{
    "ZR_R5920",
    "Reads, edits and writes the memory of the R5920 dual-band mobile radio over its\n"
    "programming cable, and keeps it in data files.",
    true,
    "Settings, recent files, the port map and read backups are kept per user (on Linux\n"
    "below ~/.config/zr5920 and ~/.local/share/zr5920)."};

}  // namespace

int main(int argc, char* argv[]) {
    // The arguments are read once before QApplication exists, and main returns any status
    // AnswerCommandLine gives, so such requests finish without starting the GUI. They are parsed
    // again afterwards for the second check and the start file.
    if (auto status = zr::AnswerCommandLine(
            zr::ParseWindowArguments(Program, {argv + 1, argv + argc}), false)) {
        return *status;
    }
    QApplication application(argc, argv);
    const zr::WindowArguments arguments =
        zr::ParseWindowArguments(Program, {argv + 1, argv + argc});
    if (auto status = zr::AnswerCommandLine(arguments, true)) return *status;
    QApplication::setApplicationName(QLatin1String(zr::ProgramTitle));
    QApplication::setOrganizationName(QStringLiteral("zr5920"));
    QApplication::setWindowIcon(zr::ProgramIcon());
    zr::FixNumberFormat();

    zr::StartupEnvironment environment;
    environment.ProgramFolder = QCoreApplication::applicationDirPath().toStdU16String();
    environment.UserFolder = zr::UserConfigFolder();
    environment.SystemLocaleId = zr::SystemDefaultLocaleId();
    environment.UserDecimalSeparator = zr::UserDecimalSeparator();
    // Port numbers are narrowed to int16 for the start-up sequence.
    environment.ListPorts = [] {
        std::vector<std::int16_t> numbers;
        for (const zr::PortEntry& port : zr::PortDirectory().ListSerialPorts()) {
            numbers.push_back(static_cast<std::int16_t>(port.Number));
        }
        return numbers;
    };
    zr::ProgramSettings settings = zr::RunStartupSequence(environment);

    zr::QtPrompter prompter;
    prompter.SetDefaultTitle(zr::ProgramTitle);
    zr::AppContext app(settings, prompter);
    app.KeepReadBackups = true;
    zr::ResetExportSelection(app.Export);
    zr::NewDataSet(app.Ws, app.InitFolder());

    // The splash callback captures mainWindow, app, prompter and arguments by reference; all live
    // until main returns, so the callback is only valid while exec runs.
    std::unique_ptr<zr::MainWindow> mainWindow;
    auto* splash = new zr::SplashWindow(
        QString::fromStdString(settings.ProgramFolder.string()), settings.LanguageIndex, [&] {
            mainWindow = std::make_unique<zr::MainWindow>(app);
            zr::InstallDialogOpeners(*mainWindow);
            prompter.SetParent(mainWindow.get());
            mainWindow->show();
            if (!arguments.File.empty()) {
                mainWindow->OpenStartFile(QString::fromLocal8Bit(arguments.File));
            }
        });
    splash->show();
    // repaint paints at once, so the splash is drawn before the blocking work below and before the
    // event loop starts.
    splash->repaint();
    // Set before exec, so FactoryMode is decided before the event loop starts.
    app.FactoryMode = zr::FindFactoryMarker(settings.ProgramFolder);

    const int status = application.exec();
    // Cleared while mainWindow still exists; it is destroyed at return before prompter, which is
    // declared earlier.
    prompter.SetParent(nullptr);
    return status;
}
