// Edit > Edit selected channels as a user meets it on the shown main window: rows selected
// with the mouse, the dialog opened from the menu, the right-click menu or Enter, settings unlocked
// by their tick boxes and chosen with keys, OK clicked; the grid shows the new settings, a channel
// that cannot take a value is named in the report and left alone, and one Ctrl+Z takes the
// whole edit back. Enter on one row still opens the channel dialog; Cancel changes nothing.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/ui/channels/ChannelBulkEditDialog.h"
#include "app/ui/channels/ChannelEditDialog.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/shell/DialogOpeners.h"
#include "app/ui/shell/MainWindow.h"
#include "support/GridUser.h"
#include "support/ModalUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::GridUser;
using zr::test::UiFixture;
using zr::test::WhenModalShows;

namespace {

constexpr int BandwidthColumn = 5, ScanColumn = 6, PowerColumn = 7, EncodeColumn = 9;

void Click(QWidget* widget) {
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// A click on the box itself, left of its text.
void ClickBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// The tick box unlocks its setting; then `downs` presses of the down arrow on its list.
void TickAndChoose(QDialog& dialog, const char* field, int downs) {
    auto* tick = dialog.findChild<QCheckBox*>(QStringLiteral("Tick") + QLatin1String(field));
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("ComboBulk") + QLatin1String(field));
    QVERIFY(tick && list);
    QVERIFY(!list->isEnabled());
    ClickBox(tick);
    QVERIFY(tick->isChecked() && list->isEnabled());
    for (int k = 0; k < downs; ++k) QTest::keyClick(list, Qt::Key_Down);
}

// The list opened by a click, the arrow keys moved through its pop-up to the entry, Enter.
void ChooseInPopup(QComboBox* list, const QString& entry) {
    QVERIFY(list && list->isVisible() && list->isEnabled());
    Click(list);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const int target = list->findText(entry);
    QVERIFY(target >= 0);
    while (view->currentIndex().row() < target) QTest::keyClick(view, Qt::Key_Down);
    while (view->currentIndex().row() > target) QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), entry);
}

QString Cell(MainWindow& window, int row, int column) {
    return window.Grid().Model().CellText(row, column);
}

}  // namespace

class ChannelBulkEditTest : public QObject {
    Q_OBJECT
  private slots:
    void ticksSettingsIntoTheSelectionAndOneUndoTakesThemBack();
    void rightClickMenuEditsTheSelection();
    void enterOpensTheDialogForSeveralRowsOnly_data();
    void enterOpensTheDialogForSeveralRowsOnly();
};

void ChannelBulkEditTest::ticksSettingsIntoTheSelectionAndOneUndoTakesThemBack() {
    UiFixture f;
    QVERIFY2(!f.Text(7001).isEmpty() && !f.Text(7010).isEmpty(), "no language texts");
    zr::test::SetNamedChannels(*f.App,
                               {{1, "A"}, {2, "B"}, {3, "C"}, {5, "E"}, {7, "G"}, {201, "V"}});
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    const RadioDataSet before = f.App->Ws.Working;

    // Rows 2..5 (4 is empty) and VFO1, by the mouse.
    user.Click(2);
    user.Click(5, Qt::ShiftModifier);
    user.Click(201, Qt::ControlModifier);
    QCOMPARE(window.Grid().SelectedRows(), (std::vector<int>{2, 3, 4, 5, 201}));

    bool driven = false;
    WhenModalShows<QDialog>(
        [&f](QDialog& dialog) {
            QVERIFY(qobject_cast<ChannelBulkEditDialog*>(&dialog));
            QCOMPARE(dialog.windowTitle(), f.Text(7001));
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblHint"))->text().contains("5"));
            TickAndChoose(dialog, "Power", 2);  // High, Middle, Low
            TickAndChoose(dialog, "Scan", 0);   // Off
            TickAndChoose(dialog, "TxTone", 0);
            ChooseInPopup(dialog.findChild<QComboBox*>(QStringLiteral("ComboBulkTxTone")),
                          QStringLiteral("CTCSS"));
            ChooseInPopup(dialog.findChild<QComboBox*>(QStringLiteral("ComboBulkTxToneCtcss")),
                          QStringLiteral("88.5"));
            Click(&static_cast<ChannelBulkEditDialog&>(dialog).OkButton());
        },
        driven);
    user.ChooseMenuEntry("mnuEdit", "mnuEditBulk");
    QTRY_VERIFY(driven);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    for (int row : {2, 3, 5}) {
        QCOMPARE(Cell(window, row, PowerColumn), f.Text(1204));
        QCOMPARE(Cell(window, row, ScanColumn), f.Text(1144));
        QCOMPARE(Cell(window, row, EncodeColumn), QStringLiteral("88.5"));
    }
    // Rows outside the selection, the empty row and the refused VFO are as they were.
    for (int row : {1, 7, 201}) QCOMPARE(Cell(window, row, PowerColumn), f.Text(1205));
    QCOMPARE(Cell(window, 4, PowerColumn), QString());
    QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
    const QString report = QString::fromStdString(f.Prompter.Log[0].Text);
    QVERIFY2(report.contains("VFO1: " + f.Text(7010)), qPrintable(report));

    QVERIFY(window.History().CanUndo());
    // Back at the window, as the window system gives it the keyboard again.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.App->Ws.Working == before);
    QCOMPARE(Cell(window, 3, PowerColumn), f.Text(1205));
    QVERIFY(!window.History().CanUndo());
}

void ChannelBulkEditTest::rightClickMenuEditsTheSelection() {
    UiFixture f;
    QVERIFY2(!f.Text(7000).isEmpty(), "no language texts");
    zr::test::SetNamedChannels(*f.App, {{1, "A"}, {2, "B"}, {3, "C"}});
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());

    user.Click(1);
    user.Click(2, Qt::ShiftModifier);
    bool driven = false;
    WhenModalShows<ChannelBulkEditDialog>(
        [](ChannelBulkEditDialog& dialog) {
            TickAndChoose(dialog, "Bandwidth", 2);  // 25 kHz
            Click(&dialog.OkButton());
        },
        driven);
    user.ChooseContextMenuEntry(2, "mnuEditBulk");
    QTRY_VERIFY(driven);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    for (int row : {1, 2}) QCOMPARE(Cell(window, row, BandwidthColumn), QStringLiteral("25KHz"));
    QCOMPARE(Cell(window, 3, BandwidthColumn), QStringLiteral("12.5KHz"));
    QVERIFY(f.Prompter.Log.empty());
    QVERIFY(window.History().CanUndo());
}

void ChannelBulkEditTest::enterOpensTheDialogForSeveralRowsOnly_data() {
    QTest::addColumn<int>("shiftDowns");  // rows added to the selection below row 2
    QTest::addColumn<bool>("bulk");
    QTest::newRow("one row: the channel dialog") << 0 << false;
    QTest::newRow("two rows: the bulk edit") << 1 << true;
    QTest::newRow("four rows with an empty one: the bulk edit") << 3 << true;
}

void ChannelBulkEditTest::enterOpensTheDialogForSeveralRowsOnly() {
    QFETCH(int, shiftDowns);
    QFETCH(bool, bulk);
    UiFixture f;
    QVERIFY2(!f.Text(7001).isEmpty(), "no language texts");
    zr::test::SetNamedChannels(*f.App, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    InstallDialogOpeners(window);
    const RadioDataSet before = f.App->Ws.Working;

    user.Click(2);
    for (int k = 0; k < shiftDowns; ++k) user.Key(Qt::Key_Down, Qt::ShiftModifier);
    bool driven = false;
    WhenModalShows<QDialog>(
        [bulk](QDialog& dialog) {
            QCOMPARE(qobject_cast<ChannelBulkEditDialog*>(&dialog) != nullptr, bulk);
            QCOMPARE(qobject_cast<ChannelEditDialog*>(&dialog) != nullptr, !bulk);
            if (bulk) TickAndChoose(dialog, "Power", 1);
            Click(dialog.findChild<QPushButton*>(QStringLiteral("CommandCancel")));
        },
        driven);
    user.Key(Qt::Key_Return);
    QTRY_VERIFY(driven);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(f.App->Ws.Working == before);
    QVERIFY(!window.History().CanUndo());
    QVERIFY(f.Prompter.Log.empty());
}

QTEST_MAIN(ChannelBulkEditTest)
#include "channel_bulk_edit_test.moc"
