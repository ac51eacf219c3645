// The channel list on paper as a user gets it: File > "Export channel list as PDF..." writes a
// PDF that, read back, holds every channel in use with its grid texts, the heading (file,
// model, band, date) and the table header on every page, in Chinese with the Chinese
// interface; File > Print... shows the preview of the same pages and prints them.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/parts/PrintPreview.h"
#include "app/ui/shell/MainWindow.h"
#include "support/GridDriver.h"
#include "support/GridUser.h"
#include "support/MenuUser.h"
#include "support/ModalUser.h"
#include "support/PdfText.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::ChooseMenuEntry;
using zr::test::UiFixture;

namespace {

// Every memory channel in use, each with its own name, so the list runs over several pages.
void FillAllChannels(AppContext& app) {
    test::RowNames rows;
    for (int row = 1; row <= MemoryChannelCount; ++row)
        rows.emplace_back(row, "C" + std::to_string(row));
    test::SetNamedChannels(app, rows);
    AppendChannel(app.Ws.Working, NewChannelRecord(Vfo1Number, "145.5"));
}

// File > Export channel list as PDF..., the file dialog answered with `name` in the test's
// folder; the pages written there.
QStringList ExportTo(MainWindow& window, UiFixture& f, const char* name) {
    f.Prompter.FileNames.push_back(f.FolderPath(name));
    ChooseMenuEntry(window, "mnuFile", "mnuFileExportPdf");
    return QFile::exists(QString::fromStdString(f.FolderPath(name)))
               ? test::PdfPages(QString::fromStdString(f.FolderPath(name)))
               : QStringList();
}

// A printer that is a PDF file: what the user would get from the preview's print button.
class PrintToFile : public PrintPreview {
  public:
    explicit PrintToFile(QString path) : path_(std::move(path)) {}
    bool Show(QPrinter& printer, const std::function<void(QPrinter&)>& paint, QWidget*) override {
        ++shown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        paint(printer);
        return true;
    }
    int shown = 0;

  private:
    QString path_;
};

// Every channel on a line of its own with its number, name and both frequencies; the heading
// and the table header on every page.
void CheckList(const QStringList& pages, UiFixture& f, MainWindow& window) {
    QVERIFY(pages.size() > 1);
    const QString file = f.Text(2012) + ": " + QString::fromStdString(f.App->Ws.CurrentPath);
    for (const QString& page : pages) {
        QVERIFY2(page.contains(file), qPrintable(page.left(300)));
        QVERIFY(page.contains(f.Text(7103) + ": R5920-P"));
        QVERIFY(page.contains(f.Text(7104) + ": " + QString::fromStdString(f.App->Ws.Band.Text)));
        QVERIFY(page.contains(QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY(page.contains(f.Text(1101)));
        QVERIFY(page.contains(f.Text(1110)));
    }
    const QString all = pages.join('\n');
    const ChannelGridModel& grid = window.Grid().Model();
    int found = 0;
    for (int row = 1; row <= Vfo1Number; ++row) {
        const QStringList cells = {row == Vfo1Number ? "VFO1" : QString::number(row),
                                   grid.CellText(row, 3), grid.CellText(row, 1),
                                   grid.CellText(row, 2)};
        if (cells[2].isEmpty()) continue;
        QVERIFY2(test::HasLineWith(all, cells), qPrintable(cells.join(' ')));
        ++found;
    }
    QCOMPARE(found, MemoryChannelCount + 1);
}

}  // namespace

class ChannelListPrintTest : public QObject {
    Q_OBJECT
  private slots:
    void exportWritesEveryChannel_data();
    void exportWritesEveryChannel();
    void printShowsThePreviewOfTheSamePages();
    void theQtPreviewShowsEveryPage();
    void whereTheFileGoes();
};

void ChannelListPrintTest::exportWritesEveryChannel_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(EnglishLanguage);
    QTest::newRow("Chinese") << int(ChineseLanguage);
}

void ChannelListPrintTest::exportWritesEveryChannel() {
    QFETCH(int, language);
    UiFixture f(language);
    QVERIFY2(!f.Text(7100).isEmpty(), "no language texts");
    FillAllChannels(*f.App);
    // GBK bytes of a Chinese character, then a Latin letter: Chinese on the Chinese list.
    f.App->Ws.Working.Channels[41].Name.Assign("\xB1\xE0Z");
    MainWindow window(*f.App);
    QVERIFY(test::ShowActive(window));

    const QStringList pages = ExportTo(window, f, "list.pdf");
    QCOMPARE(f.Prompter.FileRequests.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.Prompter.FileRequests[0].Filter), f.Text(7101) + " (*.pdf)");
    CheckList(pages, f, window);
    const QString name =
        language == ChineseLanguage ? QString::fromUtf8("编Z") : QString::fromUtf8("±àZ");
    QCOMPARE(window.Grid().Model().CellText(42, 3), name);
    QVERIFY(test::HasLineWith(pages.join('\n'), {"42", name}));
    if (language == ChineseLanguage) QVERIFY(pages[0].contains(QString::fromUtf8("接收频率")));
    QVERIFY(f.Prompter.Log.empty());
}

void ChannelListPrintTest::printShowsThePreviewOfTheSamePages() {
    UiFixture f;
    FillAllChannels(*f.App);
    PrintToFile printer(f.Folder() + "/printed.pdf");
    f.App->Preview = &printer;
    MainWindow window(*f.App);
    QVERIFY(test::ShowActive(window));

    ChooseMenuEntry(window, "mnuFile", "mnuFilePrint");
    QCOMPARE(printer.shown, 1);
    const QStringList printed = test::PdfPages(f.Folder() + "/printed.pdf");
    CheckList(printed, f, window);

    // The same words on the same pages as the exported PDF.
    const QStringList exported = ExportTo(window, f, "list.pdf");
    QCOMPARE(printed.size(), exported.size());
    const auto words = [](const QString& page) {
        QStringList all = page.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        all.sort();
        return all;
    };
    for (int page = 0; page < printed.size(); ++page) {
        QCOMPARE(words(printed[page]), words(exported[page]));
    }
}

void ChannelListPrintTest::theQtPreviewShowsEveryPage() {
    UiFixture f;
    FillAllChannels(*f.App);
    MainWindow window(*f.App);
    QVERIFY(test::ShowActive(window));
    const int pages = static_cast<int>(ExportTo(window, f, "list.pdf").size());

    int previewed = 0;
    test::WhenModal([&previewed](QWidget& dialog) {
        QVERIFY(qobject_cast<QPrintPreviewDialog*>(&dialog));
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview && preview->isVisible());
        previewed = preview->pageCount();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ChooseMenuEntry(window, "mnuFile", "mnuFilePrint");
    QCOMPARE(previewed, pages);
}

void ChannelListPrintTest::whereTheFileGoes() {
    UiFixture f;
    MainWindow window(*f.App);
    QVERIFY(test::ShowActive(window));
    // A name typed without its ending gets it.
    ExportTo(window, f, "typed");
    QCOMPARE(f.Prompter.FileRequests.at(0).SuggestedName, std::string("new.pdf"));
    QVERIFY(QFile::exists(f.Folder() + "/typed.pdf"));
    QVERIFY(!QFile::exists(f.Folder() + "/typed"));
    QVERIFY(f.Prompter.Log.empty());

    // A folder that does not exist cannot take the file.
    QVERIFY(ExportTo(window, f, "missing/list.pdf").isEmpty());
    QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
             f.BuiltInText(BuiltIn::FileError) + "\n" + f.Text(8200) + "\n" + f.Folder() +
                 "/missing/list.pdf");
}

QTEST_MAIN(ChannelListPrintTest)
#include "channel_list_print_test.moc"
