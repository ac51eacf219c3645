// The channel grid as a spreadsheet: rows selected by clicks and keys, then copied, cut,
// pasted, deleted, inserted, removed, moved, sorted and dragged by keys, menus and drops.
// Each case: start channels + what the user does -> the channel on every row, and the
// message shown when the edit is refused. Also the grid's current cell from the start and
// after a refill, and the header over the row labels.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/ChannelGridActions.h"
#include "app/ui/shell/MainWindow.h"
#include "support/GridUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::GridUser;
using zr::test::RowNames;
using zr::test::UiFixture;

namespace {

using Step = std::function<void(GridUser&)>;

// Each Step builder wraps one user action in a closure so that a Case can list its actions as
// plain data. The closure captures its arguments by value, so it stays valid after the builder
// returns. The cases use Shift to select a range of rows and Ctrl to add single rows.
Step Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](GridUser& user) { user.Click(row, modifiers); };
}

// Every keyboard edit in the table goes through this path, including Ctrl+C, Ctrl+X, Ctrl+V, Del,
// Ctrl+Del, Ins, Alt+Up and Alt+Down.
Step Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](GridUser& user) { user.Key(key, modifiers); };
}

// Always picks from the main window's mnuEdit menu. The entry is the action's object name, the
// same name that window.Action looks up, not the text the user sees.
Step Menu(const char* entry) {
    return [=](GridUser& user) { user.ChooseMenuEntry("mnuEdit", entry); };
}

// A right click on the row, then the entry of the menu that opens.
Step RightClickMenu(int row, const char* entry) {
    // The row is passed along with the entry, so a case needs no Click first. For example, the
    // right-click insert case inserts at row 3 without any earlier click.
    return [=](GridUser& user) { user.ChooseContextMenuEntry(row, entry); };
}

// The selected rows dragged and dropped onto `row`.
Step DragSelectionTo(int row) {
    // A failing QVERIFY only returns from this lambda. The loop in editsTheRowsAsTheUserDoes then
    // checks QTest::currentTestFailed to stop the remaining steps.
    return [=](GridUser& user) { QVERIFY(user.DropSelectionOn(row)); };
}

// One row of the data-driven test. Start is loaded before the window is built, Steps run in order,
// and End is compared against the working set afterwards. Only one message check runs per case:
// Refusal is tested first, then DialogRefusal, and otherwise no message may have been shown.
struct Case {
    const char* Name;
    RowNames Start;
    std::vector<Step> Steps;
    // Lists every non-empty row. Any row from 1 to SpecialChannelNumber that is missing here must
    // show an empty name cell.
    RowNames End;
    int Refusal = 0;  // language text of the message shown, 0: none
    // The channel dialog's own refusal, shown with text 8700 (nothing was changed) below it.
    const char* DialogRefusal = nullptr;
};

// Abcd fills memory channels 1 to 4. WithVfos adds rows 201, 202 and 203, which the case names
// call VFO1, VFO2 and TRF.
const RowNames Abcd = {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}};
const RowNames WithVfos = {{1, "A"}, {2, "B"}, {201, "V"}, {202, "W"}, {203, "T"}};
// These strings are matched literally against the shown message, followed by a newline and text
// 8700, so they must equal the dialog's wording exactly.
const char* const VfoWords = "VFO can't be null!";
const char* const KeepOneWords = "Leave at least one normal channel!";
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers Alt = Qt::AltModifier;

// Built once on the first call as a function-local static and returned by reference. This way the
// _data function and the test body index the same vector, and each Name becomes a QTest row tag. A
// new case only needs an entry here.
const std::vector<Case>& Cases() {
    // As a worked case, "shift click, copy, paste below" copies rows 1 to 3, so a paste at row 10
    // writes A, B, C onto rows 10, 11, 12. In the ctrl-click cut case, the rows 1 and 3 that were
    // cut land packed onto 7 and 8, and row 9 of the 7 to 9 selection stays empty.
    static const std::vector<Case> cases = {
        {"shift click, copy, paste below",
         Abcd,
         {Click(1), Click(3, Shift), Press(Qt::Key_C, Ctrl), Click(10), Press(Qt::Key_V, Ctrl)},
         {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {10, "A"}, {11, "B"}, {12, "C"}}},
        {"ctrl clicks, cut, paste fills from the top of the selection",
         Abcd,
         {Click(1), Click(3, Ctrl), Press(Qt::Key_X, Ctrl), Click(7), Click(9, Shift),
          Press(Qt::Key_V, Ctrl)},
         {{2, "B"}, {4, "D"}, {7, "A"}, {8, "C"}}},
        {"shift down twice, delete",
         Abcd,
         {Click(2), Press(Qt::Key_Down, Shift), Press(Qt::Key_Down, Shift), Press(Qt::Key_Delete)},
         {{1, "A"}}},
        {"a copied empty row empties the target",
         Abcd,
         {Click(5), Press(Qt::Key_C, Ctrl), Click(2), Press(Qt::Key_V, Ctrl)},
         {{1, "A"}, {3, "C"}, {4, "D"}}},
        {"paste past channel 200 is refused",
         Abcd,
         {Click(1), Click(3, Shift), Press(Qt::Key_C, Ctrl), Click(199), Press(Qt::Key_V, Ctrl)},
         Abcd,
         8421},
        {"several rows onto VFO1 are refused",
         Abcd,
         {Click(1), Click(2, Shift), Press(Qt::Key_C, Ctrl), Click(201), Press(Qt::Key_V, Ctrl)},
         Abcd,
         8420},
        {"one row onto TRF",
         Abcd,
         {Click(2), Press(Qt::Key_C, Ctrl), Click(203), Press(Qt::Key_V, Ctrl)},
         {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {203, "B"}}},
        {"VFO1 pasted onto a memory row",
         {{1, "A"}, {201, "V"}},
         {Click(201), Press(Qt::Key_C, Ctrl), Click(5), Press(Qt::Key_V, Ctrl)},
         {{1, "A"}, {5, "V"}, {201, "V"}}},
        {"insert a row",
         Abcd,
         {Click(2), Press(Qt::Key_Insert)},
         {{1, "A"}, {3, "B"}, {4, "C"}, {5, "D"}}},
        {"insert two rows then paste into them",
         Abcd,
         {Click(4), Press(Qt::Key_C, Ctrl), Click(2), Click(3, Shift), Press(Qt::Key_Insert),
          Press(Qt::Key_V, Ctrl)},
         {{1, "A"}, {2, "D"}, {4, "B"}, {5, "C"}, {6, "D"}}},
        {"insert with channel 200 in use is refused",
         {{1, "A"}, {200, "Z"}},
         {Click(1), Press(Qt::Key_Insert)},
         {{1, "A"}, {200, "Z"}},
         8422},
        {"delete rows closes the gap",
         Abcd,
         {Click(2), Press(Qt::Key_Down, Shift), Press(Qt::Key_Delete, Ctrl)},
         {{1, "A"}, {2, "D"}}},
        {"move a selection up twice",
         Abcd,
         {Click(3), Press(Qt::Key_Down, Shift), Press(Qt::Key_Up, Alt), Press(Qt::Key_Up, Alt)},
         {{1, "C"}, {2, "D"}, {3, "A"}, {4, "B"}}},
        {"move down, then up again",
         Abcd,
         {Click(1), Press(Qt::Key_Down, Alt), Press(Qt::Key_Down, Alt), Press(Qt::Key_Up, Alt)},
         {{1, "B"}, {2, "A"}, {3, "C"}, {4, "D"}}},
        {"Edit menu: cut and paste",
         Abcd,
         {Click(1), Menu("mnuEditCut"), Click(6), Menu("mnuEditPaste")},
         {{2, "B"}, {3, "C"}, {4, "D"}, {6, "A"}}},
        {"Edit menu: sort by name",
         {{1, "D"}, {3, "B"}, {8, "A"}, {9, "C"}, {202, "V"}},
         {Menu("mnuEditSortName")},
         {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {202, "V"}}},
        {"Edit menu: sort by frequency",
         {{5, "A"}, {2, "B"}, {9, "C"}},
         {Menu("mnuEditSortFrequency")},
         {{1, "B"}, {2, "A"}, {3, "C"}}},
        {"right-click menu: delete rows",
         Abcd,
         {Click(1), Click(2, Shift), RightClickMenu(2, "mnuEditDeleteRow")},
         {{1, "C"}, {2, "D"}}},
        {"right-click menu: insert row",
         Abcd,
         {RightClickMenu(3, "mnuEditInsertRow")},
         {{1, "A"}, {2, "B"}, {4, "C"}, {5, "D"}}},
        // The channel dialog never empties a VFO or TRF row nor takes the last memory
        // channel; neither does the grid, whichever way the rows would be emptied.
        {"delete on VFO1 is refused",
         WithVfos,
         {Click(201), Press(Qt::Key_Delete)},
         WithVfos,
         0,
         VfoWords},
        {"cut on TRF is refused and copies nothing",
         WithVfos,
         {Click(203), Press(Qt::Key_X, Ctrl), Click(5), Press(Qt::Key_V, Ctrl)},
         WithVfos,
         0,
         VfoWords},
        {"select all, delete is refused whole",
         WithVfos,
         {Click(1), Press(Qt::Key_A, Ctrl), Press(Qt::Key_Delete)},
         WithVfos,
         0,
         VfoWords},
        {"an empty row pasted onto VFO2 is refused",
         WithVfos,
         {Click(5), Press(Qt::Key_C, Ctrl), Click(202), Press(Qt::Key_V, Ctrl)},
         WithVfos,
         0,
         VfoWords},
        {"deleting every memory channel is refused",
         WithVfos,
         {Click(1), Click(2, Shift), Press(Qt::Key_Delete)},
         WithVfos,
         0,
         KeepOneWords},
        {"delete rows of every memory channel is refused",
         WithVfos,
         {Click(1), Click(2, Shift), Press(Qt::Key_Delete, Ctrl)},
         WithVfos,
         0,
         KeepOneWords},
        {"empty rows pasted over every memory channel are refused",
         WithVfos,
         {Click(5), Click(6, Shift), Press(Qt::Key_C, Ctrl), Click(1), Press(Qt::Key_V, Ctrl)},
         WithVfos,
         0,
         KeepOneWords},
        // Row moves with a VFO or TRF row among the rows say why nothing moves.
        {"delete rows with VFO1 selected",
         WithVfos,
         {Click(2), Click(201, Shift), Press(Qt::Key_Delete, Ctrl)},
         WithVfos,
         8701},
        {"insert on VFO2", WithVfos, {Click(202), Press(Qt::Key_Insert)}, WithVfos, 8701},
        {"move TRF up", WithVfos, {Click(203), Press(Qt::Key_Up, Alt)}, WithVfos, 8701},
        {"move a memory channel and VFO1 down",
         WithVfos,
         {Click(1), Click(201, Ctrl), Press(Qt::Key_Down, Alt)},
         WithVfos,
         8701},
        {"drag two rows down",
         Abcd,
         {Click(1), Click(2, Shift), DragSelectionTo(6)},
         {{1, "C"}, {2, "D"}, {6, "A"}, {7, "B"}}},
        {"drag a row up",
         Abcd,
         {Click(4), DragSelectionTo(1)},
         {{1, "D"}, {2, "A"}, {3, "B"}, {4, "C"}}},
    };
    return cases;
}

// Turns rows into space-joined "row:name" pairs in RowNames order. For example, {{1,"A"},{10,"A"}}
// becomes "1:A 10:A", so a failing QCOMPARE prints both sides in readable form.
QString Describe(const RowNames& rows) {
    QStringList parts;
    for (const auto& [row, name] : rows)
        parts << QStringLiteral("%1:%2").arg(row).arg(name.c_str());
    return parts.join(' ');
}

}  // namespace

// Each private slot is a Qt Test function. A slot named X_data supplies the rows for X, and X then
// runs once per row.
class ChannelGridRowsTest : public QObject {
    Q_OBJECT
  private slots:
    void editsTheRowsAsTheUserDoes_data();
    void editsTheRowsAsTheUserDoes();
    void bothMenusOfferTheEditsWithTheirShortcuts();
    void memoryChannelsOfTheSettingsLeaveEmptiedRows_data();
    void memoryChannelsOfTheSettingsLeaveEmptiedRows();
    void dropsOntoVfoRowsOrFromElsewhereAreRefused();
    void editChannelAndCopyWorkRightAfterStartAndAfterARefill();
    void theLabelColumnHasItsHeader_data();
    void theLabelColumnHasItsHeader();
};

// Adds one row per Case, tagged with the case's Name and carrying only its index into Cases().
void ChannelGridRowsTest::editsTheRowsAsTheUserDoes_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i) {
        QTest::newRow(Cases()[i].Name) << i;
    }
}

// Every row gets a fresh fixture. The start channels are set before MainWindow is constructed so
// the window is built from them, and GridUser must report Ready before any step runs.
void ChannelGridRowsTest::editsTheRowsAsTheUserDoes() {
    QFETCH(int, index);
    const Case& c = Cases()[index];
    UiFixture f;
    test::SetNamedChannels(*f.App, c.Start);
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    for (const Step& step : c.Steps) {
        step(user);
        // Stops at the first failed step so that later steps cannot act on a broken state and hide
        // the first failure.
        if (QTest::currentTestFailed()) return;
    }
    // The working set is the authority for the expected rows. Both sides go through Describe so
    // that a mismatch shows every row.
    QCOMPARE(Describe(test::NamedChannels(f.App->Ws.Working)), Describe(c.End));
    // The grid shows what the working set holds.
    for (int row = 1; row <= SpecialChannelNumber; ++row) {
        const auto it = std::find_if(c.End.begin(), c.End.end(),
                                     [row](const auto& entry) { return entry.first == row; });
        const QString shown = user.Grid().Model().CellText(row, 3);
        QCOMPARE(shown, it == c.End.end() ? QString() : QString::fromStdString(it->second));
    }
    // The text is first checked to be non-empty, so the Showed check cannot pass merely on an
    // empty message.
    if (c.Refusal) {
        QVERIFY(!f.Text(c.Refusal).isEmpty());
        QVERIFY(test::Showed(f.Prompter, f.Text(c.Refusal)));
    } else if (c.DialogRefusal) {
        QVERIFY(!f.Text(8700).isEmpty());
        const QString shown = QString::fromLatin1(c.DialogRefusal) + '\n' + f.Text(8700);
        QVERIFY2(test::Showed(f.Prompter, shown), qPrintable(shown));
        QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
    } else {
        QVERIFY(f.Prompter.Log.empty());
    }
}

// Every edit is a single QAction shared by the grid's right-click menu and the Edit menu. Its text
// comes from the listed language key, and its shortcut must match exactly. The two sort entries
// expect an empty QKeySequence, meaning they have no shortcut.
void ChannelGridRowsTest::bothMenusOfferTheEditsWithTheirShortcuts() {
    UiFixture f;
    MainWindow window(*f.App);
    const QList<QAction*> context = window.Grid().actions();
    const QList<QAction*> edit = window.Menu("mnuEdit")->actions();
    const struct {
        const char* Name;
        int Key;
        QKeySequence Shortcut;
    } entries[] = {
        {"mnuEditCut", 8410, QKeySequence("Ctrl+X")},
        {"mnuEditCopy", 8411, QKeySequence("Ctrl+C")},
        {"mnuEditPaste", 8412, QKeySequence("Ctrl+V")},
        {"mnuEditDelete", 8413, QKeySequence("Del")},
        {"mnuEditInsertRow", 8414, QKeySequence("Ins")},
        {"mnuEditDeleteRow", 8415, QKeySequence("Ctrl+Del")},
        {"mnuEditMoveUp", 8416, QKeySequence("Alt+Up")},
        {"mnuEditMoveDown", 8417, QKeySequence("Alt+Down")},
        {"mnuEditSortFrequency", 8418, QKeySequence()},
        {"mnuEditSortName", 8419, QKeySequence()},
    };
    for (const auto& e : entries) {
        QAction* action = window.Action(e.Name);
        QVERIFY2(action, e.Name);
        QVERIFY(context.contains(action));
        QVERIFY(edit.contains(action));
        QVERIFY(!f.Text(e.Key).isEmpty());
        QCOMPARE(action->text(), f.Text(e.Key));
        QCOMPARE(action->shortcut(), e.Shortcut);
    }
    // With ActionsContextMenu, the grid's right-click menu is built from window.Grid().actions(),
    // which the loop above showed holds every edit.
    QCOMPARE(window.Grid().contextMenuPolicy(), Qt::ActionsContextMenu);
}

// As after the channel dialog's delete, the band A and B memory channels of the function
// settings never stay on a channel that a grid edit took away.
void ChannelGridRowsTest::memoryChannelsOfTheSettingsLeaveEmptiedRows_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Del") << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Del") << int(Qt::ControlModifier);
}

void ChannelGridRowsTest::memoryChannelsOfTheSettingsLeaveEmptiedRows() {
    QFETCH(int, modifiers);
    UiFixture f;
    test::SetNamedChannels(*f.App, {{1, "A"}, {3, "C"}, {7, "G"}, {201, "V"}});
    auto& option = f.App->Ws.Working.Data.Settings.Option;
    option.MemoryChannelA = 2;  // channel 3
    option.MemoryChannelB = 0;  // channel 1
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    // Row 3 holds channel C, which band A points to, so either delete key empties the channel that
    // the setting names.
    user.Click(3);
    user.Key(Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    // Del leaves 1 and 7; Ctrl+Del closes the gap, 7 becomes 6. Either way A goes to the last
    // memory channel of the table and B stays with channel 1.
    const int last = modifiers == Qt::NoModifier ? 7 : 6;
    QCOMPARE(option.MemoryChannelA, last - 1);
    QCOMPARE(option.MemoryChannelB, 0);
}

// There are two refusals to check. A drop of the selection onto VFO1 must report failure, and a
// drag carrying plain text from outside the grid must not be accepted when it enters. In both
// cases the channels must stay exactly Abcd.
void ChannelGridRowsTest::dropsOntoVfoRowsOrFromElsewhereAreRefused() {
    UiFixture f;
    test::SetNamedChannels(*f.App, Abcd);
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    ChannelGrid& grid = user.Grid();
    user.Click(1);
    QVERIFY(!user.DropSelectionOn(Vfo1Number));
    // The model's rows are zero-based while channel numbers start at 1, so VFO1 sits at model row
    // Vfo1Number minus 1.
    const QModelIndex vfo = grid.model()->index(Vfo1Number - 1, 0);
    const QPoint at = grid.visualRect(vfo).center();

    QMimeData foreign;
    foreign.setText(QStringLiteral("1"));
    // Only the drag-enter event is sent. Because it is not accepted, the viewport would never
    // receive a drop for this data.
    QDragEnterEvent other(at, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &other);
    QVERIFY(!other.isAccepted());
    QCOMPARE(test::NamedChannels(f.App->Ws.Working), Abcd);
}

void ChannelGridRowsTest::editChannelAndCopyWorkRightAfterStartAndAfterARefill() {
    UiFixture f;
    test::SetNamedChannels(*f.App, Abcd);
    MainWindow window(*f.App);
    int opened = 0;
    // The channel editor is replaced by a closure that records App::EditRow at the moment it would
    // open. This shows which row the editor targets without opening a dialog.
    window.SetWindowOpener(WindowId::ChannelEdit, [&] { opened = f.App->EditRow; });
    GridUser user(window);
    QVERIFY(user.Ready());

    // No click yet: the grid has a current cell from the start.
    user.ChooseMenuEntry("mnuEdit", "mnuEditCH");
    // With no click made, the grid's current row is 1, so both opening the editor and copying act
    // on channel A.
    QCOMPARE(opened, 1);
    user.Key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(f.App->Clipboard.Filled);
    QCOMPARE(f.App->Clipboard.Rows.size(), std::size_t(1));
    QCOMPARE(f.App->Clipboard.Rows[0].Name.Trimmed(), std::string("A"));

    // A refill (here by the language being applied again) keeps the current cell.
    user.Click(3);
    // Form_ReLoad refills the grid. The checks after it show that the current row is still 3 and
    // not reset to the first row.
    window.Form_ReLoad();
    opened = 0;
    user.ChooseMenuEntry("mnuEdit", "mnuEditCH");
    QCOMPARE(opened, 3);
    user.Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.App->Clipboard.Rows[0].Name.Trimmed(), std::string("C"));
    user.Key(Qt::Key_Return);
    // Since opened is not reset before Return, this check only rules out Return targeting a row
    // other than 3.
    QCOMPARE(opened, 3);
}

// Each language builds its own fixture, so the header text comes from that language's text 3006.
void ChannelGridRowsTest::theLabelColumnHasItsHeader_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(EnglishLanguage);
    QTest::newRow("Chinese") << int(ChineseLanguage);
}

void ChannelGridRowsTest::theLabelColumnHasItsHeader() {
    QFETCH(int, language);
    UiFixture f(language);
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    // The first QAbstractButton found below the grid is taken as the header over the row labels.
    // It must be visible and show text 3006.
    auto* corner = window.Grid().findChild<QAbstractButton*>();
    QVERIFY(corner && corner->isVisible());
    QVERIFY(!f.Text(3006).isEmpty());
    QCOMPARE(corner->text(), f.Text(3006));

    // The text is drawn: the corner shows pixels in the header text colour's blue.
    const QImage image = corner->grab().toImage();
    // Counts pixels whose blue exceeds both red and green by more than 60. For example,
    // (40,40,200) counts but (120,120,160) does not. More than three such pixels show that the
    // text was actually drawn, not just set.
    int bluish = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 60) ++bluish;
        }
    }
    QVERIFY(bluish > 3);
}

QTEST_MAIN(ChannelGridRowsTest)
#include "channel_grid_rows_test.moc"
