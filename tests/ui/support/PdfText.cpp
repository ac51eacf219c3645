// pdftotext as the reader of the tests.
#include "support/PdfText.h"

#include <QProcess>
#include <QtTest>

namespace zr::test {

QStringList PdfPages(const QString& pdfPath) {
    QProcess reader;
    // -layout keeps a table's row on one line.
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                  pdfPath, QStringLiteral("-")});
    // The checks sit in a lambda because QVERIFY and QCOMPARE return nothing on failure, which
    // this function's QStringList result does not allow.
    [&] {
        QVERIFY2(reader.waitForFinished(60000), "pdftotext (poppler-utils) could not be run");
        QCOMPARE(reader.exitCode(), 0);
    }();
    if (QTest::currentTestFailed()) return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    // A form feed after the last page leaves a blank last part, which is dropped so the list holds
    // only pages.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

bool HasLineWith(const QString& page, const QStringList& words) {
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        // Words are matched against whole space-separated tokens, so with words {"3", "", "Alpha"}
        // a line "3   Alpha   430.05" matches while "3 Alphabet" does not. An empty word always
        // matches.
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (std::all_of(words.begin(), words.end(), [&cells](const QString& word) {
                return word.isEmpty() || cells.contains(word);
            })) {
            return true;
        }
    }
    return false;
}

}  // namespace zr::test
