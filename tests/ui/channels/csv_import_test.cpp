// The File menu's CSV exchange as a user meets it: the import report shown with every row and
// its reason before anything changes, OK clicked stores the channels in one step and shows
// them in the grid, Cancel clicked changes nothing, an unreadable list says "file error.",
// and the export writes the list the core makes.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "app/core/channels/ChannelCsv.h"
#include "app/core/radio/DataFile.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/CsvImportReport.h"
#include "app/ui/shell/MainWindow.h"
#include "support/MenuUser.h"
#include "support/ModalUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::ChooseMenuEntry;
using zr::test::UiFixture;
using zr::test::WhenModalShows;

namespace {

const char* const List =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
    "5,rpt,438.125,-,7.6,Tone,88.5\r\n"
    "1,HOME,145.5\r\n"
    "6,x,450\r\n"
    "300,y,435\r\n";

// Writes the raw bytes with no encoding step, so tests can put broken or UTF-16 data on disk; the
// QFile destructor closes the file before the import reads it. A failed open returns only from
// this helper.
void WriteText(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the text of every column of one report row; each cell must hold an item.
QStringList RowTexts(QTableWidget& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c) texts << table.item(row, c)->text();
    return texts;
}

}  // namespace

// Each slot drives the File menu the way a user would; file dialogs are answered from
// Prompter.FileNames, and messages land in Prompter.Log.
class CsvImportTest : public QObject {
    Q_OBJECT
  private slots:
    void reportListsEveryRowAndOkStoresTheChannels();
    void cancelChangesNothing();
    void aRowMakesItsChannelAfresh();
    void anUnreadableListChangesNothing_data();
    void anUnreadableListChangesNothing();
    void aListWithNothingToImportCannotBeConfirmed();
    void exportWritesEveryUsedMemoryChannel();
};

void CsvImportTest::reportListsEveryRowAndOkStoresTheChannels() {
    UiFixture f;
    MainWindow window(*f.App);
    // Shown and active first, so the menu entry can be chosen and the modal report driven over the
    // window.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!f.Text(8303).isEmpty());
    const std::string path = f.FolderPath("list.csv");
    WriteText(path, List);
    f.Prompter.FileNames.push_back(path);
    const RadioDataSet before = f.App->Ws.Working;

    bool driven = false;
    // The handler runs while the report is open, inside the menu call below; driven records that
    // it ran, so a report that never appears fails the check after the menu call.
    WhenModalShows<CsvImportReport>(
        [&](CsvImportReport& report) {
            QCOMPARE(report.windowTitle(), f.Text(8303));
            // Nothing changed while the report is shown.
            QVERIFY(f.App->Ws.Working == before);
            QTableWidget& rows = report.Rows();
            QCOMPARE(rows.rowCount(), 4);
            QCOMPARE(rows.horizontalHeaderItem(0)->text(), f.Text(8304));
            // Each row holds the file line, the location, the name as it will be stored, the
            // status text and the reason.
            QCOMPARE(RowTexts(rows, 0), (QStringList{"2", "5", "RPT", f.Text(8310),
                                                     "Name \"rpt\" is stored as \"RPT\"."}));
            QCOMPARE(RowTexts(rows, 1), (QStringList{"3", "1", "HOME", f.Text(8309), ""}));
            QCOMPARE(RowTexts(rows, 2),
                     (QStringList{"4", "6", "x", f.Text(8311),
                                  "Frequency 450.000000 MHz lies outside the band (430-440, "
                                  "144-148 MHz)."}));
            QCOMPARE(RowTexts(rows, 3), (QStringList{"5", "300", "y", f.Text(8312),
                                                     "Location 300 is no memory channel (1..200)."}));
            QVERIFY(report.Summary().text().startsWith(
                "1 imported, 1 adjusted, 1 refused, 1 skipped."));
            QVERIFY(report.OkButton().isEnabled());
            QTest::mouseClick(&report.OkButton(), Qt::LeftButton);
        },
        driven);
    ChooseMenuEntry(window, "mnuFile", "mnuFileImportCsv");
    QVERIFY(driven);

    QCOMPARE(f.Prompter.FileRequests.size(), std::size_t(1));
    QCOMPARE(f.Prompter.FileRequests[0].Filter, std::string("CSV File (*.csv)"));
    ChannelGrid& grid = window.Grid();
    // Row 5's TX frequency comes from Duplex "-" and Offset 7.6: 438.125 - 7.6 = 430.525. The tone
    // 88.5 lands in column 9, the TX tone.
    QCOMPARE(grid.Model().CellText(5, 1), QString("438.12500"));
    QCOMPARE(grid.Model().CellText(5, 2), QString("430.52500"));
    QCOMPARE(grid.Model().CellText(5, 3), QString("RPT"));
    QCOMPARE(grid.Model().CellText(5, 9), QString("88.5"));
    QCOMPARE(grid.Model().CellText(1, 1), QString("145.50000"));
    QCOMPARE(grid.Model().CellText(6, 1), QString(""));
    // The refused and skipped rows left everything else as it was.
    QCOMPARE(f.App->Ws.Working.Data.ChannelCount, before.Data.ChannelCount + 1);
    QVERIFY(IsModified(f.App->Ws));
    QVERIFY(f.Prompter.Log.empty());
}

void CsvImportTest::cancelChangesNothing() {
    UiFixture f;
    MainWindow window(*f.App);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const std::string path = f.FolderPath("list.csv");
    WriteText(path, List);
    f.Prompter.FileNames.push_back(path);
    const RadioDataSet before = f.App->Ws.Working;
    // Row 5's RX text before the import, to show that after Cancel the grid still shows the old
    // channel.
    const QString row5 = window.Grid().Model().CellText(5, 1);

    bool driven = false;
    WhenModalShows<CsvImportReport>(
        [](CsvImportReport& report) {
            // Cancel is found by its object name.
            auto* cancel = report.findChild<QPushButton*>("CommandCancel");
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        },
        driven);
    ChooseMenuEntry(window, "mnuFile", "mnuFileImportCsv");
    QVERIFY(driven);
    QVERIFY(f.App->Ws.Working == before);
    QVERIFY(!IsModified(f.App->Ws));
    QCOMPARE(window.Grid().Model().CellText(5, 1), row5);
}

// Channel 1 on Low power with busy lock, a list that carries neither: the row is plainly
// imported, the report names what the file lacks, and OK gives channel 1 a new channel's values.
void CsvImportTest::aRowMakesItsChannelAfresh() {
    UiFixture f;
    auto& channels = f.App->Ws.Working.Channels;
    // A pointer into the working channel table; the BusyLock check at the end reads through it, so
    // it relies on the import rewriting channel 1 in the same slot.
    auto* one =
        std::find_if(channels.begin(), channels.end(), [](auto& r) { return r.Number == 1; });
    QVERIFY(one != channels.end());
    one->TxPower = 2;
    one->BusyLock = 2;
    MainWindow window(*f.App);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Column 7, power, shows the text for TxPower 2 before the import and the text for a new
    // channel's power after it.
    QCOMPARE(window.Grid().Model().CellText(1, 7), f.Text(1204));
    const std::string path = f.FolderPath("list.csv");
    WriteText(path, "Location,Frequency,Name\r\n1,145.5,HOME\r\n");
    f.Prompter.FileNames.push_back(path);

    bool driven = false;
    WhenModalShows<CsvImportReport>(
        [&](CsvImportReport& report) {
            QCOMPARE(RowTexts(report.Rows(), 0), (QStringList{"2", "1", "HOME", f.Text(8309), ""}));
            QString lacks = f.Text(8751);
            QVERIFY(lacks.contains("%1"));
            // The columns the file lacks, in the order the message lists them; the file gives only
            // Location, Frequency and Name.
            lacks.replace("%1",
                          "Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, "
                          "RxDtcsCode, CrossMode, Mode, TStep, Skip, Power");
            QVERIFY2(report.Summary().text().contains(lacks), qPrintable(report.Summary().text()));
            QTest::mouseClick(&report.OkButton(), Qt::LeftButton);
        },
        driven);
    ChooseMenuEntry(window, "mnuFile", "mnuFileImportCsv");
    QVERIFY(driven);
    QCOMPARE(window.Grid().Model().CellText(1, 1), QString("145.50000"));
    QCOMPARE(window.Grid().Model().CellText(1, 7), f.Text(1205));
    // BusyLock has no grid column, so it is checked on the record itself: 2 before the import, 0
    // after it.
    QCOMPARE(one->BusyLock, std::int16_t(0));
}

void CsvImportTest::anUnreadableListChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("reasonKey");
    // The missing-file case writes nothing because exists is false; every other case puts its
    // bytes on disk, the empty file included.
    QTest::newRow("missing file") << QByteArray() << false << 8200;
    QTest::newRow("no Location column") << QByteArray("Name,Frequency\nA,435\n") << true << 8756;
    QTest::newRow("unclosed quote") << QByteArray("Location,Frequency\n1,\"435\n") << true << 8757;
    QTest::newRow("empty file") << QByteArray() << true << 8755;
    // The length 28 is passed because the literal holds NUL bytes, and the plain char* constructor
    // would stop at the first of them: 14 characters of two bytes each.
    QTest::newRow("UTF-16 without its mark")
        << QByteArray("L\0o\0c\0a\0t\0i\0o\0n\0,\0F\0r\0e\0q\0\n\0", 28) << true << 8758;
}

void CsvImportTest::anUnreadableListChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(int, reasonKey);
    UiFixture f;
    MainWindow window(*f.App);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const std::string path = f.FolderPath("list.csv");
    if (exists) WriteText(path, bytes);
    f.Prompter.FileNames.push_back(path);
    const RadioDataSet before = f.App->Ws.Working;

    ChooseMenuEntry(window, "mnuFile", "mnuFileImportCsv");
    QVERIFY(f.App->Ws.Working == before);
    QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
    // "file error.", why in the window's language, and which file.
    QString reason = f.Text(reasonKey);
    QVERIFY(!reason.isEmpty());
    // %1 is the file line the reason points at: 2 for the unclosed quote, whose bytes start with
    // the header and open the quote on the second line, and 1 otherwise. replace does nothing
    // where a text holds no %1.
    reason.replace("%1", bytes.startsWith("Location,Frequency") ? "2" : "1");
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
             "file error.\n" + reason + "\n" + QString::fromStdString(path));
}

void CsvImportTest::aListWithNothingToImportCannotBeConfirmed() {
    UiFixture f;
    MainWindow window(*f.App);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const std::string path = f.FolderPath("list.csv");
    // Location 0 is no memory channel and 500 MHz lies outside the band, so no row can be
    // imported.
    WriteText(path, "Location,Frequency\n0,435\n7,500\n");
    f.Prompter.FileNames.push_back(path);
    const RadioDataSet before = f.App->Ws.Working;

    bool driven = false;
    WhenModalShows<CsvImportReport>(
        [&f](CsvImportReport& report) {
            // With nothing to import, OK is disabled and the summary ends with the text for that
            // case.
            QVERIFY(!report.OkButton().isEnabled());
            QVERIFY(report.Summary().text().endsWith(f.Text(8315)));
            // Enter takes the default button, which is Cancel here.
            QTest::keyClick(&report, Qt::Key_Return);
        },
        driven);
    ChooseMenuEntry(window, "mnuFile", "mnuFileImportCsv");
    QVERIFY(driven);
    QVERIFY(f.App->Ws.Working == before);
}

void CsvImportTest::exportWritesEveryUsedMemoryChannel() {
    UiFixture f;
    MainWindow window(*f.App);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const std::string path = f.FolderPath("out.csv");
    f.Prompter.FileNames.push_back(path);
    ChooseMenuEntry(window, "mnuFile", "mnuFileExportCsv");
    // The file must match, byte for byte, what ExportChannelsCsv makes from the same working set.
    std::vector<std::uint8_t> bytes;
    QVERIFY(ReadWholeFile(path, bytes));
    QCOMPARE(std::string(bytes.begin(), bytes.end()), ExportChannelsCsv(f.App->Ws.Working));
    // The user is told where the list went.
    QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
    QVERIFY(f.Text(8703).contains("%1"));
    // The message is the text with %1 replaced by the path, shown with the information icon.
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
             f.Text(8703).arg(QString::fromStdString(path)));
    QCOMPARE(f.Prompter.Log[0].Icon, PromptIcon::Information);

    // A folder that does not exist cannot take the file.
    f.Prompter.Log.clear();
    f.Prompter.FileNames.push_back(f.FolderPath("missing/out.csv"));
    ChooseMenuEntry(window, "mnuFile", "mnuFileExportCsv");
    QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
             f.BuiltInText(BuiltIn::FileError) + "\n" + f.Text(8200) + "\n" +
                 QString::fromStdString(f.FolderPath("missing/out.csv")));
}

// QTEST_MAIN builds the application object the widgets need and runs each private slot in turn.
QTEST_MAIN(CsvImportTest)
#include "csv_import_test.moc"
