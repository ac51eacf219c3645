// ZR_R5920_SetO: the dealer settings tool. It starts directly with its one window.
#include <QApplication>
#include <QDate>
#include <QLocale>

#include "app/startup/PlatformLocale.h"
#include "app/startup/ProgramArguments.h"
#include "common/widgets/QtPrompter.h"
#include "dealer/DealerSettings.h"
#include "dealer/FrmMain.h"

namespace {

// The program's name, its description, a false flag and a note on where the settings are kept,
// handed to both parses of the command line.
const zr::WindowProgram Program{
    "ZR_R5920_SetO",
    "Reads the dealer information of R5920 radios and writes the part a dealer may change,\n"
    "for one radio or for a series connected one after the other.",
    false,
    "The settings are kept per user (on Linux in ~/.config/zr5920/dealer/mysetup.ini) when\n"
    "the program's own folder cannot be written."};

}  // namespace

int main(int argc, char* argv[]) {
    // This first pass runs before any QApplication exists; if it answers the command line, its
    // status ends the program at once.
    if (auto status = zr::AnswerCommandLine(
            zr::ParseWindowArguments(Program, {argv + 1, argv + argc}), false)) {
        return *status;
    }
    QApplication app(argc, argv);
    // The same arguments are answered again, now with true and a QApplication in place, and a
    // status here also ends the program before any window is built.
    if (auto status = zr::AnswerCommandLine(
            zr::ParseWindowArguments(Program, {argv + 1, argv + argc}), true)) {
        return *status;
    }
    QApplication::setApplicationName(QStringLiteral("ZR_R5920_SetO"));

    // The date is read once, so a window left open past midnight keeps the day it started with.
    const QDate today = QDate::currentDate();
    zr::FrmMain::Setup setup;
    setup.SettingsFile =
        zr::DealerSettingsPath(QCoreApplication::applicationDirPath().toStdU16String());
    setup.Language = zr::DealerLanguageForLocale(zr::SystemDefaultLocaleId());
    // QDate gives the month as 1..12 and the day as 1..31; the fourth value is the system locale's
    // short form of the same date.
    setup.Today = {today.year(), today.month(), today.day(),
                   QLocale::system().toString(today, QLocale::ShortFormat).toStdString()};

    zr::QtPrompter prompter;
    prompter.SetDefaultTitle("ZR_R5920_SetO");
    // The prompter is declared before the window, so it is destroyed after the window that holds a
    // reference to it.
    zr::FrmMain window(prompter, setup);
    // The prompter gets the window as its parent only once the window exists.
    prompter.SetParent(&window);
    window.show();
    // The status returned by the event loop becomes the program's exit status.
    return QApplication::exec();
}
