// The channel grid and the system clipboard, as a user meets them: Ctrl+C leaves the rows on
// the clipboard as a spreadsheet table (and pasted back here they are the same whole channels
// as before); Ctrl+V of cells copied from a spreadsheet, or of rows another main window
// copied, shows the import report first, OK stores the rows from the current row on as one
// undo step, Cancel changes nothing, text without rows is said so.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelSheet.h"
#include "app/core/radio/DataFile.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/CsvImportReport.h"
#include "app/ui/channels/SheetClipboard.h"
#include "app/ui/shell/MainWindow.h"
#include "support/GridUser.h"
#include "support/ModalUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::GridUser;
using zr::test::RowNames;
using zr::test::UiFixture;

namespace {

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const RowNames Abc = {{1, "A"}, {2, "B"}, {3, "C"}};

QString Describe(const RowNames& rows) {
    QStringList parts;
    for (const auto& [row, name] : rows)
        parts << QStringLiteral("%1:%2").arg(row).arg(name.c_str());
    return parts.join(' ');
}

QStringList Column(QTableWidget& table, int column) {
    QStringList texts;
    for (int r = 0; r < table.rowCount(); ++r) texts << table.item(r, column)->text();
    return texts;
}

// What the report showed: its title, and "location outcome" per row.
struct Seen {
    QString Title;
    QStringList Rows;
};

// Once the report is up, notes what it shows and answers with OK or Cancel.
void AnswerReport(bool ok, Seen& seen) {
    test::WhenModal([ok, &seen](QWidget& window) {
        auto* report = qobject_cast<CsvImportReport*>(&window);
        QVERIFY(report);
        seen.Title = report->windowTitle();
        const QStringList locations = Column(report->Rows(), 1);
        const QStringList outcomes = Column(report->Rows(), 3);
        for (int r = 0; r < locations.size(); ++r) seen.Rows << locations[r] + " " + outcomes[r];
        QPushButton* button =
            ok ? &report->OkButton() : report->findChild<QPushButton*>("CommandCancel");
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

// Channels A, B and C in a shown main window whose grid has the keyboard, and the clipboard
// holding `cells` as a spreadsheet leaves them.
struct AbcWindow {
    explicit AbcWindow(const QString& cells)
        : window((test::SetNamedChannels(*f.App, Abc), *f.App)),
          user(window),
          before(f.App->Ws.Working) {
        QGuiApplication::clipboard()->setText(cells);
    }
    UiFixture f;
    MainWindow window;
    GridUser user;
    const RadioDataSet before;
};

}  // namespace

class SheetPasteTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { QGuiApplication::clipboard()->clear(); }
    void copyLeavesASpreadsheetTableAndPastesBackAsWholeChannels();
    void spreadsheetCellsArePastedAfterTheReport_data();
    void spreadsheetCellsArePastedAfterTheReport();
    void cancelChangesNothing();
    void textWithoutRowsIsSaidSo();
    void rowsCopiedInAnotherMainWindowArePastedThroughTheChecks();
};

void SheetPasteTest::copyLeavesASpreadsheetTableAndPastesBackAsWholeChannels() {
    UiFixture f;
    test::SetNamedChannels(*f.App, Abc);
    // A member no column carries: only a copy of whole channels keeps it.
    f.App->Ws.Working.Channels[1].BusyLock = 2;
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    QVERIFY(!window.Action("mnuEditPaste")->isEnabled());

    user.Click(2);
    user.Click(3, Qt::ShiftModifier);
    user.Key(Qt::Key_C, Ctrl);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text().toStdString(), ChannelRowsSheetText(f.App->Ws.Working, {2, 3}));
    QVERIFY(data->text().startsWith("Location\tName\tFrequency\t"));
    QVERIFY(data->hasFormat(ChannelCopyMimeType));

    user.Click(10);
    user.Key(Qt::Key_V, Ctrl);
    QCOMPARE(Describe(test::NamedChannels(f.App->Ws.Working)),
             Describe({{1, "A"}, {2, "B"}, {3, "C"}, {10, "B"}, {11, "C"}}));
    QCOMPARE(LoadEditRecord(f.App->Ws.Working, 10).BusyLock, std::int16_t(2));
    QVERIFY(f.Prompter.Log.empty());
}

void SheetPasteTest::spreadsheetCellsArePastedAfterTheReport_data() {
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QStringList>("report");
    QTest::addColumn<QString>("after");
    const QString imported = "imported", refused = "refused";
    QTest::newRow("tabs with the header")
        << "Location\tName\tFrequency\n1\tHOME\t145.5\n9\tX\t500\n5\tFAR\t438.125\n"
        << QStringList{"2 " + imported, "3 " + refused, "4 " + imported} << "1:A 2:HOME 3:C 4:FAR";
    QTest::newRow("tabs in the CSV column order, no header")
        << "7\tP\t435.125\n8\tQ\t436.25\n"
        << QStringList{"2 " + imported, "3 " + imported} << "1:A 2:P 3:Q";
    QTest::newRow("comma-separated") << "Name,Frequency\nZ,146\n"
                                     << QStringList{"2 " + imported} << "1:A 2:Z 3:C";
}

void SheetPasteTest::spreadsheetCellsArePastedAfterTheReport() {
    QFETCH(QString, cells);
    QFETCH(QStringList, report);
    QFETCH(QString, after);
    AbcWindow w(cells);
    QVERIFY2(!w.f.Text(7107).isEmpty(), "no language texts");
    QVERIFY(w.user.Ready());
    w.user.Click(2);
    QTRY_VERIFY(w.window.Action("mnuEditPaste")->isEnabled());
    Seen seen;
    AnswerReport(true, seen);
    w.user.Key(Qt::Key_V, Ctrl);
    QCOMPARE(seen.Title, w.f.Text(7107));
    QCOMPARE(seen.Rows, report);
    const RowNames now = test::NamedChannels(w.f.App->Ws.Working);
    QCOMPARE(Describe(now), after);
    QCOMPARE(w.window.Grid().Model().CellText(2, 3), QString::fromStdString(now[1].second));
    QVERIFY(IsModified(w.f.App->Ws));

    // Back at the main window, one step back gives the channels as they were.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.window.Grid().setFocus();
    w.user.Key(Qt::Key_Z, Ctrl);
    QVERIFY(w.f.App->Ws.Working == w.before);
    QCOMPARE(w.window.Grid().Model().CellText(2, 3), QString("B"));
}

void SheetPasteTest::cancelChangesNothing() {
    AbcWindow w("Name\tFrequency\nNEW\t435\n");
    QVERIFY(w.user.Ready());
    w.user.Click(1);
    Seen seen;
    AnswerReport(false, seen);
    w.user.Key(Qt::Key_V, Ctrl);
    QCOMPARE(seen.Rows, QStringList{"1 imported"});
    QVERIFY(w.f.App->Ws.Working == w.before);
    QVERIFY(!w.window.History().CanUndo());
}

void SheetPasteTest::textWithoutRowsIsSaidSo() {
    AbcWindow w("\"an open quote\tand no end\n");
    QVERIFY(w.user.Ready());
    w.user.Click(1);
    w.user.Key(Qt::Key_V, Ctrl);
    QVERIFY(!w.f.Text(7108).isEmpty());
    QVERIFY(test::Showed(w.f.Prompter, w.f.Text(7108)));
    QVERIFY(w.f.App->Ws.Working == w.before);
}

// Two main windows, each with its own working set, share the one clipboard as two running
// programs do: what the first copies reaches the second as text through the checks.
void SheetPasteTest::rowsCopiedInAnotherMainWindowArePastedThroughTheChecks() {
    UiFixture first, second;
    test::SetNamedChannels(*first.App, {{4, "RPT"}, {5, "WX"}});
    test::SetNamedChannels(*second.App, Abc);
    MainWindow source(*first.App);
    MainWindow target(*second.App);
    {
        GridUser user(source);
        QVERIFY(user.Ready());
        user.Click(4);
        user.Click(5, Qt::ShiftModifier);
        user.Key(Qt::Key_C, Ctrl);
    }
    GridUser user(target);
    QVERIFY(user.Ready());
    user.Click(3);
    QTRY_VERIFY(target.Action("mnuEditPaste")->isEnabled());
    Seen seen;
    AnswerReport(true, seen);
    user.Key(Qt::Key_V, Ctrl);
    QCOMPARE(seen.Rows, (QStringList{"3 imported", "4 imported"}));
    QCOMPARE(Describe(test::NamedChannels(second.App->Ws.Working)), QString("1:A 2:B 3:RPT 4:WX"));
    QCOMPARE(LoadEditRecord(second.App->Ws.Working, 3).RxFreq.Raw(),
             LoadEditRecord(first.App->Ws.Working, 4).RxFreq.Raw());
    QVERIFY(!first.App->Clipboard.Rows.empty());
    QVERIFY(second.App->Clipboard.Rows.empty());
}

QTEST_MAIN(SheetPasteTest)
#include "sheet_paste_test.moc"
