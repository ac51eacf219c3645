// Qt's translations of its own texts, switched with the interface language.
#include "app/ui/shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/startup/ProgramSettings.h"

namespace zr {
namespace {

const char* const TranslatorName = "QtOwnTexts";
const char* const ChineseCatalogue = "qtbase_zh_CN";

}  // namespace

QString QtChineseTranslationFile() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1Char('/') +
           QLatin1String(ChineseCatalogue) + QStringLiteral(".qm");
}

bool FollowLanguageWithQtTexts(int languageIndex) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return false;
    // Whatever was installed before goes; removing it sends the LanguageChange event that
    // makes Qt's widgets take their texts again.
    for (QTranslator* old : application->findChildren<QTranslator*>(
             QLatin1String(TranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (languageIndex != ChineseLanguage) return true;
    auto* translator = new QTranslator(application);
    translator->setObjectName(QLatin1String(TranslatorName));
    if (!translator->load(QtChineseTranslationFile())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace zr
