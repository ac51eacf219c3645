// The 2Tone entry list driven as a user drives it: the dialog shown and active, its list page
// chosen by a click on the tab, clicks on cells, keys to whatever has the keyboard, wheel
// notches over the grid; then where the keyboard is, what every entry holds, and what OK
// stores.
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "app/ui/twotone/TwoToneDialog.h"
#include "app/ui/twotone/TwoToneGrid.h"
#include "support/GridDriver.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Divisors here are 6,000,000 / tenths, as the grid's own commits compute them, so an entry the
// steps leave alone still compares equal after OK.
TwoToneEntry UsedEntry(int tone1Tenths, int tone2Tenths, const char* name) {
    TwoToneEntry e;
    e.Vacant = 0;
    SetHiLo(e.Tone1Frequency, static_cast<std::uint16_t>(tone1Tenths));
    SetHiLo(e.Tone1Divisor, static_cast<std::uint16_t>(6000000 / tone1Tenths));
    SetHiLo(e.Tone2Frequency, static_cast<std::uint16_t>(tone2Tenths));
    SetHiLo(e.Tone2Divisor, static_cast<std::uint16_t>(tone2Tenths ? 6000000 / tone2Tenths : 0));
    e.Name.Assign(name);
    return e;
}

// An entry as the cases write it: "-" when vacant, else tone 1|tone 2|name as the row shows.
QString Describe(const TwoToneEntry& entry) {
    if (entry.Vacant != 0) return QStringLiteral("-");
    const auto texts = TwoToneRowTexts(entry);
    return QString::fromStdString(texts[0] + '|' + texts[1] + '|' + texts[2]);
}

QStringList DescribeAll(const TwoToneRecord& record) {
    QStringList all;
    for (const auto& entry : record.Entries) all << Describe(entry);
    return all;
}

}  // namespace

class TwoToneGridTest : public QObject {
    Q_OBJECT
  private slots:
    void keysAndClicks_data();
    void keysAndClicks();
};

// A step is a click on (row, column), typed text, a key, or wheel notches over the grid. In each
// case the expected entries are the start ones with the "changed" items applied.
void TwoToneGridTest::keysAndClicks_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("keyboard");  // see GridDriver::CheckFocus; "closed": dialog gone
    QTest::addColumn<QStringList>("changed");  // "k=entry" for entry k; all others as before

    // Start: entry 0 of new data, free entries 20 (rows 21) and 21 (row 22) in use.
    QTest::newRow("a tone typed into tone 1 of a free entry is kept on Enter")
        << "wheel:10 click:25,1 type:1000 Enter" << "TextToneEdit@25,2"
        << QStringList{"24=1000.0||"};
    QTest::newRow("a whole free entry typed with Enter")
        << "wheel:10 click:25,1 type:1000 Enter type:1500 Enter type:PAGE Enter"
        << "TextToneEdit@26,1" << QStringList{"24=1000.0|1500.0|PAGE"};
    QTest::newRow("Enter on an empty tone 1 goes to the next row")
        << "wheel:10 click:25,1 Enter" << "TextToneEdit@26,1" << QStringList{};
    QTest::newRow("a click on an empty row's name starts at its tone 1")
        << "wheel:10 click:25,3" << "TextToneEdit@25,1" << QStringList{};
    QTest::newRow("a fixed entry keeps its tones and the cursor goes on")
        << "click:5,1 type:500 Enter" << "TextToneEdit@5,2" << QStringList{};
    QTest::newRow("a fixed entry takes a name")
        << "click:1,3 type:X Enter" << "TextToneEdit@2,1" << QStringList{"0=321.7|928.1|X"};
    QTest::newRow("emptying tone 1 frees that entry only")
        << "wheel:10 click:22,1 Backspace Enter" << "TextToneEdit@23,1" << QStringList{"21=-"};
    QTest::newRow("emptying tone 2")
        << "wheel:10 click:21,2 Backspace Enter" << "TextNameEdit@21,3"
        << QStringList{"20=1000.0||A"};
    QTest::newRow("scrolling commits the edit and leaves the keyboard on the grid")
        << "wheel:10 click:21,3 type:NEW wheel:-3" << "grid@21,3"
        << QStringList{"20=1000.0|1500.0|NEW"};
    QTest::newRow("text typed after a scroll lands in the cell it is shown in")
        << "wheel:10 click:21,3 type:NEW wheel:-10 type:Z type:Y Enter" << "TextToneEdit@22,1"
        << QStringList{"20=1000.0|1500.0|ZY"};
    QTest::newRow("Escape drops the typed tone")
        << "wheel:10 click:21,1 type:2000 Esc" << "grid@21,1" << QStringList{};
    QTest::newRow("Escape on the grid cancels the dialog")
        << "wheel:10 click:21,1 type:2000 Esc Esc" << "closed" << QStringList{};
    QTest::newRow("Tab keeps the name and leaves the grid")
        << "wheel:10 click:21,3 type:T Tab" << "CommandOK" << QStringList{"20=1000.0|1500.0|T"};
    QTest::newRow("Down moves the editor to the next row")
        << "wheel:10 click:21,1 type:2000 Down" << "TextToneEdit@22,1"
        << QStringList{"20=2000.0|1500.0|A"};
    QTest::newRow("typing on the grid edits its current cell")
        << "wheel:10 click:21,1 Esc type:3 type:5 type:0 Enter" << "TextToneEdit@21,2"
        << QStringList{"20=350.0|1500.0|A"};
    // The pending 2500 goes into entry 20's tone 1 before the click moves the editor. Entry 21
    // keeps tone 1200.0, has no tone 2, and takes the name C.
    QTest::newRow("a click on another cell commits into the cell that was edited")
        << "wheel:10 click:21,1 type:2500 click:22,3 type:C Enter" << "TextToneEdit@23,1"
        << QStringList{"20=2500.0|1500.0|A", "21=1200.0||C"};
}

void TwoToneGridTest::keysAndClicks() {
    QFETCH(QString, steps);
    QFETCH(QString, keyboard);
    QFETCH(QStringList, changed);
    UiFixture f;
    TwoToneRecord& stored = f.App->Ws.Working.Data.Settings.TwoTone;
    // These entries are set before the dialog is built, because it copies the settings when it is
    // constructed.
    stored.Entries[20] = UsedEntry(10000, 15000, "A");
    stored.Entries[21] = UsedEntry(12000, 0, "B");
    const RadioDataSet before = f.App->Ws.Working;

    TwoToneDialog dialog(*f.App, {});
    // Keys and clicks only reach the widgets once the dialog is shown and active.
    QVERIFY(zr::test::ShowActive(dialog));
    QTabBar& tabs = *dialog.Pages().tabBar();
    // The list is on the second page; the click goes through the tab bar as a user's would.
    QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(1).center());
    QCOMPARE(dialog.Pages().currentIndex(), 1);
    // The start state is read from the dialog's copy, so the expectations include what showing the
    // dialog already did.
    const TwoToneRecord start = dialog.WorkingCopy().TwoTone;
    const QStringList expected = zr::test::WithChanges(DescribeAll(start), changed);

    TwoToneGrid& grid = dialog.Grid();
    const QString error =
        zr::test::RunGridCase(grid, steps, keyboard, start.Entries,
                              dialog.WorkingCopy().TwoTone.Entries, expected, Describe);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // When Escape has closed the dialog, there is no grid left to check. It must have been
    // rejected, with the data set unchanged.
    if (keyboard == "closed") {
        QVERIFY(!dialog.isVisible() && dialog.result() == QDialog::Rejected);
        QVERIFY(f.App->Ws.Working == before);
        return;
    }
    // The column titles are a header, not a row, and stay in view however the rows scrolled.
    QCOMPARE(grid.rowCount(), 32);
    QVERIFY(grid.horizontalHeader()->isVisible());
    // The header must be taller than a row. CellText with row 0 reads the header labels, not a
    // data row.
    QCOMPARE(grid.horizontalHeader()->height() > grid.rowHeight(0), true);
    for (int column = 0; column < 4; ++column) {
        const int key = std::array{60053, 60054, 60055, 60304}[column];
        QCOMPARE(grid.CellText(0, column), QString::fromStdString(f.App->Texts.OptionText(key)));
        QVERIFY(!grid.CellText(0, column).isEmpty());
    }

    // OK copies the working entries back, so the stored record must now match the expected
    // descriptions.
    QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(DescribeAll(stored), expected);
}

QTEST_MAIN(TwoToneGridTest)
#include "two_tone_grid_test.moc"
