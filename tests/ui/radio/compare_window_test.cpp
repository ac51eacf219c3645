// Program > "Compare with radio" on the shown main window against radio-sim: the progress
// window, then the differences in a table of their own, and the working set, its saved copy
// and the file state exactly as they were.
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/compare/CompareTexts.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/radio/CompareWindow.h"
#include "app/ui/radio/ProgressWindow.h"
#include "app/ui/radio/RadioCommands.h"
#include "app/ui/shell/MainWindow.h"
#include "support/SimRadio.h"
#include "support/MenuUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::SimRadio;
using zr::test::ChooseMenuEntry;
using zr::test::UiFixture;

namespace {

constexpr int SafetyLimitMs = 120'000;

// The data set of the file and of the radio before any change: the new data set of band 0
// with two named channels.
RadioDataSet TwoChannels() {
    Workspace ws;
    NewDataSet(ws, "");
    ChannelRecord r = NewChannelRecord(10, "435.125");
    r.Name.Assign("RPT");
    AppendChannel(ws.Working, r);
    r = NewChannelRecord(150, "145.500");
    r.Name.Assign("CALL");
    AppendChannel(ws.Working, r);
    return ws.Working;
}

RadioImage ImageOf(RadioDataSet set) {
    RadioImage image;
    const EncodeResult result = EncodeAll(set, image, nullptr);
    if (!result.Ok) qFatal("%s", result.FailureText.c_str());
    return image;
}

ChannelRecord& Channel(RadioDataSet& set, int number) {
    for (auto& r : set.Channels) {
        if (r.Number == number) return r;
    }
    qFatal("no channel %d", number);
}

// Opens the Program menu and chooses "Compare with radio" with the mouse, as a user does.
void ChooseCompareFromTheMenu(MainWindow& window, const QString& menuText) {
    QAction* compare = window.Action("mnuProCompare");
    QVERIFY(compare);
    QCOMPARE(compare->text(), menuText);
    ChooseMenuEntry(window, "mnuPro", "mnuProCompare");
}

QStringList RowTexts(QTableWidget& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c) texts << table.item(row, c)->text();
    return texts;
}

}  // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void differencesAreShownAndNothingIsTouched();
};

void CompareWindowTest::differencesAreShownAndNothingIsTouched() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    SimRadio radio(f.Folder(), ImageOf(TwoChannels()));
    QVERIFY(radio.Started());

    // The file: the radio's data with channel 10 renamed, saved; then an unsaved change.
    Workspace& ws = f.App->Ws;
    ws.Working = TwoChannels();
    Channel(ws.Working, 10).Name.Assign("RPX");
    const std::string path = f.FolderPath("file.dat");
    QCOMPARE(SaveDataFile(ws, path), DataFileError::None);
    Channel(ws.Working, 150).TxPower = 2;
    QVERIFY(IsModified(ws));
    const RadioDataSet working = ws.Working;
    const RadioDataSet saved = ws.Saved;

    MainWindow window(*f.App);
    window.ShowListByData();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString caption = window.windowTitle();
    const QString grid10 = window.Grid().Model().CellText(10, 3);

    QSignalSpy ended(&window.Radio(), &RadioCommands::SessionEnded);
    bool progressShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { progressShown |= !!window.Radio().Progress(); });
    watch.start(0);
    ChooseCompareFromTheMenu(window, f.Text(zr::comparetext::MenuCompareWithRadio));
    QVERIFY(ended.wait(SafetyLimitMs) || !ended.isEmpty());
    QVERIFY(ended.first().at(1).toBool());
    watch.stop();
    QVERIFY(progressShown);

    QTRY_VERIFY(window.Radio().Compare());
    CompareWindow& shown = *window.Radio().Compare();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QCOMPARE(shown.windowTitle(), f.Text(zr::comparetext::WindowCaption));
    QCOMPARE(shown.windowModality(), Qt::ApplicationModal);
    QTableWidget& table = shown.Table();
    QVERIFY(table.isVisible());
    QCOMPARE(table.horizontalHeaderItem(2)->text(), f.Text(zr::comparetext::ColumnInWindow));
    // What is compared is the data in the window, saved to a file or not.
    QVERIFY(!table.horizontalHeaderItem(2)->text().contains("file", Qt::CaseInsensitive));
    QCOMPARE(table.horizontalHeaderItem(3)->text(), f.Text(zr::comparetext::ColumnRadio));
    QCOMPARE(table.rowCount(), 2);
    const QString channel = f.Text(zr::comparetext::Channel);
    QCOMPARE(RowTexts(table, 0), QStringList({channel + " 10", f.Text(1103), "RPX", "RPT"}));
    QCOMPARE(RowTexts(table, 1),
             QStringList({channel + " 150", f.Text(1109), f.Text(1204), f.Text(1205)}));

    // Nothing of the file changed, nothing was asked or announced.
    QVERIFY(ws.Working == working);
    QVERIFY(ws.Saved == saved);
    QVERIFY(IsModified(ws));
    QCOMPARE(ws.CurrentPath, path);
    QVERIFY(!ws.Untitled);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.Grid().Model().CellText(10, 3), grid10);
    QVERIFY(f.Prompter.Log.empty());

    QPushButton* close = shown.findChild<QPushButton*>("CommandClose");
    QVERIFY(close);
    QCOMPARE(close->text(), f.BuiltInText(BuiltIn::CloseButton));
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!window.Radio().Compare());

    // The file made equal to the radio: the window says so, without a table.
    ws.Working = TwoChannels();
    ended.clear();
    ChooseCompareFromTheMenu(window, f.Text(zr::comparetext::MenuCompareWithRadio));
    QVERIFY(ended.wait(SafetyLimitMs) || !ended.isEmpty());
    QTRY_VERIFY(window.Radio().Compare());
    QVERIFY(QTest::qWaitForWindowActive(window.Radio().Compare()));
    QCOMPARE(window.Radio().Compare()->Summary().text(), f.Text(zr::comparetext::NoDifferences));
    QVERIFY(!window.Radio().Compare()->Summary().text().contains("file", Qt::CaseInsensitive));
    QVERIFY(!window.Radio().Compare()->Table().isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window.Radio().Compare());
    QVERIFY(f.Prompter.Log.empty());
}

QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
