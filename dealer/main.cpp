// ZR_R5920_SetO: the dealer settings tool. It starts directly with its one window.
#include <QApplication>
#include <QDate>
#include <QLocale>

#include "app/startup/PlatformLocale.h"
#include "common/widgets/QtPrompter.h"
#include "dealer/DealerSettings.h"
#include "dealer/FrmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZR_R5920_SetO"));

    const QDate today = QDate::currentDate();
    zr::FrmMain::Setup setup;
    setup.SettingsFile =
        zr::DealerSettingsPath(QCoreApplication::applicationDirPath().toStdU16String());
    setup.Language = zr::DealerLanguageForLocale(zr::SystemDefaultLocaleId());
    setup.Today = {today.year(), today.month(), today.day(),
                   QLocale::system().toString(today, QLocale::ShortFormat).toStdString()};

    zr::QtPrompter prompter;
    prompter.SetDefaultTitle("ZR_R5920_SetO");
    zr::FrmMain window(prompter, setup);
    prompter.SetParent(&window);
    window.show();
    return QApplication::exec();
}
