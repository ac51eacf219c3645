// The function settings dialog: its lists and what they store, the working-mode enabling
// rules, the power-on text and password boxes, OK and Cancel, and opening from the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/settings/KeyDialog.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/settings/OptionDialog.h"
#include "app/core/settings/OptionRules.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Checks the function settings dialog and the rules behind it. Tests either set fields of the
// OptionRecord in the fixture's working data set, build an OptionDialog on the app, act on its
// lists, boxes and checks, and read the record back after CommandOK_Click or Cancel, or they call
// the list, working-mode and power-on-text rules directly without a dialog. UseChannels decides
// which memory channels the channel lists offer, so it must run before the dialog is built.
// Keyboard tests first call ShowActive, and the focus-walk test compares the real Tab and Enter
// order with OnScreenOrder, which sorts the reachable controls by their place on screen.
OptionRecord& Option(UiFixture& f) { return f.App->Ws.Working.Data.Settings.Option; }

// Only the channels given are in use.
void UseChannels(UiFixture& f, std::initializer_list<int> numbers) {
    RadioDataSet& set = f.App->Ws.Working;
    // Zeroing the count before appending drops every channel already in the set, so an empty list
    // leaves no channel in use.
    set.Data.ChannelCount = 0;
    for (int number : numbers) AppendChannel(set, NewChannelRecord(number, "435.000"));
}

void ShowActive(QDialog& dialog) {
    // Key clicks and hasFocus only behave as a user would see them in the active window, so
    // keyboard tests call this before typing; the QVERIFY fails the test if activation never
    // comes.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// The controls a user can reach, in reading order of the screen: the frames column by column,
// each column from the top; inside a frame row by row, each row from the left; the buttons
// below everything.
QList<QWidget*> OnScreenOrder(QDialog& dialog) {
    // Frame is the rectangle of the nearest enclosing QGroupBox and Rect the control's own, both
    // in dialog coordinates so controls in different frames compare directly.
    struct Placed {
        QWidget* Widget;
        QRect Frame;  // empty for the buttons, which lie outside the frames
        QRect Rect;
    };
    std::vector<Placed> placed;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w);
        // Only controls the Tab key can land on count: hidden, disabled or non-tab-focusable ones
        // are left out, matching what the focus walk can visit.
        if (!control || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // The line edit inside an editable combo box is skipped, since the focus walk lands on the
        // combo itself.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        const QRect rect(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        QWidget* frame = w->parentWidget();
        while (frame && !qobject_cast<QGroupBox*>(frame)) frame = frame->parentWidget();
        const QRect frameRect =
            frame ? QRect(frame->mapTo(&dialog, QPoint(0, 0)), frame->size()) : QRect();
        placed.push_back({w, frameRect, rect});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Controls in different frames order by frame alone: frameless ones (the buttons) after
        // all framed ones, then frames by left edge, then by top, so a frame at left 10, top 200
        // comes before one at left 300, top 10.
        if (a.Frame != b.Frame) {
            if (a.Frame.isNull() != b.Frame.isNull()) return b.Frame.isNull();
            if (a.Frame.left() != b.Frame.left()) return a.Frame.left() < b.Frame.left();
            return a.Frame.top() < b.Frame.top();
        }
        // Same row when each one's middle lies within the other's height.
        const bool sameRow = a.Rect.top() <= b.Rect.center().y() &&
                             b.Rect.center().y() <= a.Rect.bottom() &&
                             b.Rect.top() <= a.Rect.center().y() &&
                             a.Rect.center().y() <= b.Rect.bottom();
        // Inside one frame, controls not on one row go by the height of their middle, and controls
        // on one row by their left edge; a check at y 20 to 40 and a list at y 18 to 42 share a
        // row, since each middle (30) lies inside the other.
        if (!sameRow) return a.Rect.center().y() < b.Rect.center().y();
        return a.Rect.left() < b.Rect.left();
    });
    QList<QWidget*> order;
    for (const Placed& p : placed) order << p.Widget;
    return order;
}

QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    // A null entry, as when no widget has the focus, shows as "(none)", so the comparison prints
    // it instead of dereferencing null.
    for (QWidget* w : widgets) names << (w ? w->objectName() : QString("(none)"));
    return names;
}

}  // namespace

// Each private slot is one test; a slot ending in _data fills the rows, and its namesake runs once
// for each row.
class OptionDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void listItems_data();
    void listItems();
    void shownAndStoredValues_data();
    void shownAndStoredValues();
    void workingModeRules_data();
    void workingModeRules();
    void powerOnTextRules();
    void lockedChannelForcesTheDisplayOnlyOnScreen();
    void choosingLockedStoresTheDisplayMode();
    void channelListsOfferUsedMemoryChannels();
    void powerOnTextBoxesTakeOneCharacterEach();
    void passwordBoxTakesDigitsAndIsStoredWhenOff();
    void voxCheckEnablesItsLists();
    void enterMovesTheFocusOn();
    void tabAndEnterFollowTheFramesOnScreen_data();
    void tabAndEnterFollowTheFramesOnScreen();
    void cancelKeepsTheRecord();
    void menuAndTreeOpenTheDialog();
};

// Rows name a list by its number and give its item count and its first and last texts; vox delay,
// for one, runs in half-second steps from 0.5 S to 4.5 S, which is nine items.
void OptionDialogTest::listItems_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // This fixture only supplies the expected texts, so the rows use the fixture's texts rather
    // than fixed strings.
    UiFixture f;
    QTest::newRow("vox delay") << 31 << 9 << "0.5 S"
                               << "4.5 S";
    QTest::newRow("vox level") << 33 << 9 << "1"
                               << "9";
    // The time-out list holds 31 items: a text item first and, last, 30 with a unit text; mic
    // brightness likewise has a text item before the numbers up to 31, 32 items in all.
    QTest::newRow("time-out") << 24 << 31 << f.Text(5303) << "30 " + f.Text(5306);
    QTest::newRow("scan resume") << 21 << 3 << "5 " + f.Text(5307) << "15 " + f.Text(5307);
    QTest::newRow("mic brightness") << 9 << 32 << f.Text(5303) << "31";
    QTest::newRow("volume") << 11 << 36 << "1"
                            << "36";
    QTest::newRow("tail mode") << 14 << 5 << f.Text(5303) << f.Text(5332);
    QTest::newRow("channel lock") << 0 << 2 << f.Text(1796) << f.Text(1797);
}

void OptionDialogTest::listItems() {
    QFETCH(int, list);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    UiFixture f;
    OptionDialog dialog(*f.App);
    QComboBox& combo = dialog.List(list);
    QCOMPARE(combo.count(), count);
    QCOMPARE(combo.itemText(0), first);
    QCOMPARE(combo.itemText(count - 1), last);
}

// Each row gives a list number, the stored value, the item shown for it, the item then chosen and
// the value that choice stores. Index lists store the item number, and out-of-range values (9, -1)
// show as item 0; number lists store the item plus one, so 3 shows item 2 and item 0 stores 1;
// volume shows 36 as item 35.
void OptionDialogTest::shownAndStoredValues_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("stored");
    // Channels 1, 2, 3 and 7 in use.
    QTest::newRow("index") << 20 << 2 << 2 << 1 << 1;
    QTest::newRow("index beyond the list") << 20 << 9 << 0 << 2 << 2;
    QTest::newRow("negative index") << 12 << -1 << 0 << 1 << 1;
    QTest::newRow("number") << 7 << 3 << 2 << 0 << 1;
    QTest::newRow("number not offered") << 7 << 0 << 0 << 2 << 3;
    QTest::newRow("volume") << 11 << 36 << 35 << 4 << 5;
    // Channel lists offer only the channels in use and store the channel number less one: value 6
    // is channel 7, item 3 of {1, 2, 3, 7}, and item 2, channel 3, stores 2; value 4 is channel 5,
    // not in use, so item 0 shows, and item 3, channel 7, stores 6.
    QTest::newRow("channel") << 3 << 6 << 3 << 2 << 2;
    QTest::newRow("channel not in use") << 6 << 4 << 0 << 3 << 6;
}

void OptionDialogTest::shownAndStoredValues() {
    QFETCH(int, list);
    QFETCH(int, value);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(int, stored);
    const OptionList* optionList = FindOptionList(list);
    QVERIFY(optionList);
    const auto items =
        OptionListItems(list, [](int key) { return std::to_string(key); }, {1, 2, 3, 7});
    OptionRecord record;
    // Member points to the OptionRecord field the list edits, so one piece of code reads and
    // writes whichever field the row's list names; the cast matches the field's 16-bit type.
    record.*optionList->Member = static_cast<std::int16_t>(value);
    QCOMPARE(ShownOptionItem(*optionList, record, items), shown);
    StoreOptionChoice(*optionList, record, chosen, items);
    QCOMPARE(int(record.*optionList->Member), stored);
}

// With the channel free, the display list stays open and only display mode 1 closes the VFO lists;
// with it locked, the display list closes, item 1 is forced and the VFO lists close whatever the
// display mode.
void OptionDialogTest::workingModeRules_data() {
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("display");
    QTest::addColumn<bool>("displayEnabled");
    QTest::addColumn<int>("forced");  // -1: none
    QTest::addColumn<bool>("vfoEnabled");
    QTest::newRow("free, display 0") << 0 << 0 << true << -1 << true;
    QTest::newRow("free, display 1") << 0 << 1 << true << -1 << false;
    QTest::newRow("free, display 2") << 0 << 2 << true << -1 << true;
    QTest::newRow("locked forces display 1") << 1 << 0 << false << 1 << false;
    QTest::newRow("locked, display 2") << 1 << 2 << false << 1 << false;
}

void OptionDialogTest::workingModeRules() {
    QFETCH(int, lock);
    QFETCH(int, display);
    QFETCH(bool, displayEnabled);
    QFETCH(int, forced);
    QFETCH(bool, vfoEnabled);
    const WorkingModeState state = WorkingModeRules(lock, display);
    QCOMPARE(state.DisplayListEnabled, displayEnabled);
    // value_or(-1) turns an absent forced item into the row's -1.
    QCOMPARE(state.ForcedDisplayItem.value_or(-1), forced);
    QCOMPARE(state.VfoListsEnabled, vfoEnabled);
}

void OptionDialogTest::powerOnTextRules() {
    // Lowercase letters come back uppercase; capitals, digits and '-' stay; space, '%', '_' and
    // the byte 0xE9 give 0, which means refused.
    const std::vector<std::pair<int, char>> typed = {{'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'},
                                                     {'0', '0'}, {'-', '-'}, {' ', 0},
                                                     {'%', 0},   {'_', 0},   {0xE9, 0}};
    for (const auto& [code, expected] : typed) QCOMPARE(PowerOnTextChar(code), expected);

    // A NUL ends the text; blanks inside it are empty boxes.
    const auto boxes = PowerOnTextBoxes(FixedText<8>::FromString(std::string("AB C\0XY", 7)));
    // The eight-byte text gives seven boxes, and the XY after the NUL never reaches them; joining
    // writes empty boxes back as spaces and pads to eight, so "AB C" is followed by four spaces.
    QCOMPARE(boxes, (std::array<char, 7>{'A', 'B', 0, 'C', 0, 0, 0}));
    QCOMPARE(JoinPowerOnText(boxes).Raw(), std::string("AB C    "));
    // A text that starts with NUL leaves every box empty.
    QCOMPARE(PowerOnTextBoxes(FixedText<8>::FromString(std::string("\0", 1))),
             (std::array<char, 7>{}));
}

void OptionDialogTest::lockedChannelForcesTheDisplayOnlyOnScreen() {
    UiFixture f;
    // A lock found when the dialog opens shows display item 1 and closes the display and VFO
    // lists, but OK keeps the stored display mode 0, so the forced item is shown only.
    Option(f).ChannelLock = 1;
    Option(f).DisplayMode = 0;
    OptionDialog dialog(*f.App);
    QCOMPARE(dialog.List(ChannelLockList).currentIndex(), 1);
    QCOMPARE(dialog.List(DisplayModeList).currentIndex(), 1);
    QVERIFY(!dialog.List(DisplayModeList).isEnabled());
    QVERIFY(!dialog.List(VfoMemoryAList).isEnabled());
    QVERIFY(!dialog.List(VfoMemoryBList).isEnabled());
    dialog.CommandOK_Click();
    QCOMPARE(Option(f).DisplayMode, std::int16_t(0));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void OptionDialogTest::choosingLockedStoresTheDisplayMode() {
    UiFixture f;
    Option(f).ChannelLock = 0;
    Option(f).DisplayMode = 2;
    OptionDialog dialog(*f.App);
    QVERIFY(dialog.List(DisplayModeList).isEnabled());
    QVERIFY(dialog.List(VfoMemoryAList).isEnabled());
    // Choosing locked while the dialog is open moves the display list to item 1, and unlocking
    // leaves item 1 shown, so the VFO A list stays closed by the display-mode-1 rule.
    dialog.List(ChannelLockList).setCurrentIndex(1);
    QCOMPARE(dialog.List(DisplayModeList).currentIndex(), 1);
    QVERIFY(!dialog.List(VfoMemoryBList).isEnabled());
    dialog.List(ChannelLockList).setCurrentIndex(0);
    QVERIFY(dialog.List(DisplayModeList).isEnabled());
    QVERIFY(!dialog.List(VfoMemoryAList).isEnabled());  // display mode 1 still shown
    dialog.CommandOK_Click();
    QCOMPARE(Option(f).ChannelLock, std::int16_t(0));
    // Unlike a lock found at open, this display change came from a choice made in the dialog, so
    // OK stores display mode 1.
    QCOMPARE(Option(f).DisplayMode, std::int16_t(1));
}

void OptionDialogTest::channelListsOfferUsedMemoryChannels() {
    UiFixture f;
    // With no channel in use, the channel list holds the single entry "1", and OK leaves the
    // stored 4 as it was.
    UseChannels(f, {});
    Option(f).MemoryChannelA = 4;
    {
        OptionDialog dialog(*f.App);
        QCOMPARE(dialog.List(3).count(), 1);
        QCOMPARE(dialog.List(3).currentText(), QString("1"));
        dialog.CommandOK_Click();
        QCOMPARE(Option(f).MemoryChannelA, std::int16_t(4));
    }
    // Channel 201 is not offered, so list 6 holds 3 and 9; choosing 9 stores 8, one less than the
    // channel number, while list 3, left alone, keeps its stored 4 though channel 5 is not
    // offered.
    UseChannels(f, {3, 9, 201});
    OptionDialog dialog(*f.App);
    QCOMPARE(dialog.List(6).count(), 2);
    QCOMPARE(dialog.List(6).itemText(1), QString("9"));
    dialog.List(6).setCurrentIndex(1);
    dialog.CommandOK_Click();
    QCOMPARE(Option(f).MemoryChannelB, std::int16_t(8));
    QCOMPARE(Option(f).MemoryChannelA, std::int16_t(4));
}

void OptionDialogTest::powerOnTextBoxesTakeOneCharacterEach() {
    UiFixture f;
    // "R5 X" fills one box per character, and the space becomes an empty box.
    Option(f).PowerOnText = FixedText<8>::FromString("R5 X");
    OptionDialog dialog(*f.App);
    QStringList shown;
    for (int i = 0; i < 7; ++i) shown << dialog.TextBox(i).text();
    QCOMPARE(shown, QStringList({"R", "5", "", "X", "", "", ""}));

    ShowActive(dialog);
    dialog.TextBox(2).setFocus();
    // Space is refused, so box 2 stays empty and keeps the focus; an accepted character is
    // uppercased and moves the focus to the next box.
    QTest::keyClick(&dialog.TextBox(2), Qt::Key_Space);
    QCOMPARE(dialog.TextBox(2).text(), QString());
    QVERIFY(dialog.TextBox(2).hasFocus());
    QTest::keyClicks(&dialog.TextBox(2), "a");
    QCOMPARE(dialog.TextBox(2).text(), QString("A"));
    QVERIFY(dialog.TextBox(3).hasFocus());
    QTest::keyClicks(&dialog.TextBox(3), "-");  // replaces the X
    QVERIFY(dialog.TextBox(4).hasFocus());
    // The cleared box 0 is stored as a space, so OK writes " 5A-" followed by four spaces: the
    // three empty last boxes plus the padding to eight.
    dialog.TextBox(0).clear();
    dialog.CommandOK_Click();
    QCOMPARE(Option(f).PowerOnText.Raw(), std::string(" 5A-    "));
}

void OptionDialogTest::passwordBoxTakesDigitsAndIsStoredWhenOff() {
    UiFixture f;
    Option(f).PowerOnPasswordOn = 1;
    Option(f).PowerOnPassword = FixedText<6>::FromString("12");
    OptionDialog dialog(*f.App);
    QCOMPARE(dialog.PasswordBox().text(), QString("12"));
    QVERIFY(dialog.PasswordCheck().isChecked());
    ShowActive(dialog);
    QVERIFY(dialog.PasswordBox().isVisible());
    dialog.PasswordBox().setFocus();
    // end(false) puts the cursor after "12" without selecting, so the typing appends.
    dialog.PasswordBox().end(false);
    // Only digits are taken, and the box holds six: letters, the dot and the space are dropped,
    // and 7, 8 and 9 no longer fit, leaving 123456.
    QTest::keyClicks(&dialog.PasswordBox(), "3a.4 56789");
    QCOMPARE(dialog.PasswordBox().text(), QString("123456"));
    QTest::keyClick(&dialog.PasswordBox(), Qt::Key_Backspace);
    QCOMPARE(dialog.PasswordBox().text(), QString("12345"));

    // Unchecking hides the box, yet OK still stores the typed 12345 along with the switch set to
    // 0.
    dialog.PasswordCheck().setChecked(false);
    QVERIFY(!dialog.PasswordBox().isVisible());
    dialog.CommandOK_Click();
    QCOMPARE(Option(f).PowerOnPasswordOn, std::int16_t(0));
    QCOMPARE(Option(f).PowerOnPassword.Trimmed(), std::string("12345"));
}

void OptionDialogTest::voxCheckEnablesItsLists() {
    UiFixture f;
    Option(f).VoxOn = 0;
    Option(f).VoxDelay = 5;
    Option(f).VoxLevel = 7;
    OptionDialog dialog(*f.App);
    // The stored values are item numbers: delay 5 is the sixth half-second step, 3.0 S, and level
    // 7 is the item "8"; both lists stay closed while VOX is off.
    QCOMPARE(dialog.List(VoxDelayList).currentText(), QString("3.0 S"));
    QCOMPARE(dialog.List(VoxLevelList).currentText(), QString("8"));
    QVERIFY(!dialog.List(VoxDelayList).isEnabled());
    QVERIFY(!dialog.List(VoxLevelList).isEnabled());
    dialog.VoxCheck().setChecked(true);
    QVERIFY(dialog.List(VoxDelayList).isEnabled());
    QVERIFY(dialog.List(VoxLevelList).isEnabled());
    dialog.List(VoxLevelList).setCurrentIndex(0);
    // OK stores the new check and level, while the delay, never touched, keeps 5.
    dialog.CommandOK_Click();
    QCOMPARE(Option(f).VoxOn, std::int16_t(1));
    QCOMPARE(Option(f).VoxLevel, std::int16_t(0));
    QCOMPARE(Option(f).VoxDelay, std::int16_t(5));
}

void OptionDialogTest::enterMovesTheFocusOn() {
    UiFixture f;
    OptionDialog dialog(*f.App);
    ShowActive(dialog);
    // Return in a list moves the focus on instead of pressing the default button, so the dialog
    // stays open; keypad Enter in the password box does the same.
    QComboBox& list = dialog.List(18);
    list.setFocus();
    QVERIFY(list.hasFocus());
    QTest::keyClick(&list, Qt::Key_Return);
    QVERIFY(!list.hasFocus());
    QVERIFY(dialog.isVisible());  // not taken as OK
    dialog.PasswordCheck().setChecked(true);
    dialog.PasswordBox().setFocus();
    QTest::keyClick(&dialog.PasswordBox(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!dialog.PasswordBox().hasFocus());
    QVERIFY(dialog.isVisible());
}

void OptionDialogTest::tabAndEnterFollowTheFramesOnScreen_data() {
    QTest::addColumn<bool>("everythingOn");
    QTest::addColumn<int>("key");
    QTest::newRow("Tab, every control enabled") << true << int(Qt::Key_Tab);
    QTest::newRow("Enter, every control enabled") << true << int(Qt::Key_Return);
    // The reduced rows turn VOX and the password off and lock the channel, which hides or disables
    // controls, so the walk must pass over them.
    QTest::newRow("Tab, VOX and password off, channel locked") << false << int(Qt::Key_Tab);
    QTest::newRow("Enter, VOX and password off, channel locked") << false << int(Qt::Key_Return);
}

void OptionDialogTest::tabAndEnterFollowTheFramesOnScreen() {
    QFETCH(bool, everythingOn);
    QFETCH(int, key);
    UiFixture f;
    Option(f).VoxOn = everythingOn ? 1 : 0;
    Option(f).PowerOnPasswordOn = everythingOn ? 1 : 0;
    Option(f).ChannelLock = everythingOn ? 0 : 1;
    Option(f).DisplayMode = 0;
    OptionDialog dialog(*f.App);
    ShowActive(dialog);
    // The expected walk is computed from the controls' places; more than 30 controls, with Cancel
    // last, shows that the sort saw the whole dialog.
    const QList<QWidget*> expected = OnScreenOrder(dialog);
    QVERIFY(expected.size() > 30);
    QCOMPARE(expected.back()->objectName(), QString("CommandCancel"));

    // The user starts at the top left and walks on; Enter on OK would confirm, so an Enter
    // walk ends there.
    QList<QWidget*> visited{QApplication::focusWidget()};
    // Tab presses once per control to come back round to the first, so with 32 controls it makes
    // 32 presses and 33 entries; Enter makes two presses fewer, 30 here, so its 31 entries end on
    // OK, the control just before Cancel.
    const int steps = key == Qt::Key_Tab ? int(expected.size()) : int(expected.size()) - 2;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        visited << QApplication::focusWidget();
    }
    QList<QWidget*> wanted = expected;
    if (key == Qt::Key_Tab) {
        wanted << expected.front();  // round again
    } else {
        wanted = expected.mid(0, expected.size() - 1);  // up to OK
    }
    QCOMPARE(Names(visited), Names(wanted));
    // The dialog still being open shows that no Enter was taken as OK during the walk.
    QVERIFY(dialog.isVisible());
}

void OptionDialogTest::cancelKeepsTheRecord() {
    UiFixture f;
    // The record is copied before the dialog is built, so the comparison after Cancel covers every
    // field.
    const OptionRecord before = Option(f);
    OptionDialog dialog(*f.App);
    dialog.List(20).setCurrentIndex(2);
    dialog.List(ChannelLockList).setCurrentIndex(1);
    dialog.TextBox(0).setText("Z");
    dialog.findChild<QPushButton*>("CommandCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Option(f) == before);
    // The dialog's own working copy still holds the scan-mode choice made in list 20; Cancel
    // leaves it there without copying it into the app's record.
    QVERIFY(dialog.Working().ScanMode == 2);
}

void OptionDialogTest::menuAndTreeOpenTheDialog() {
    UiFixture f;
    MainWindow window(*f.App);
    // Openers are registered per window id, so both the menu action and the tree node reach the
    // dialogs through the window.
    window.SetWindowOpener(WindowId::FunctionSettings,
                           [&] { OpenOptionDialog(window.App(), &window); });
    window.SetWindowOpener(WindowId::KeyAssignment, [&] { OpenKeyDialog(window.App(), &window); });
    int shown = 0;
    // Each call queues one zero-delay answer that runs inside the modal dialog's event loop once
    // the dialog is open, since the opening call blocks until the dialog closes; it must be queued
    // again before every opening.
    const auto answer = [&] {
        QTimer::singleShot(0, &window, [&] {
            if (auto* dialog = qobject_cast<OptionDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->List(20).setCurrentIndex(2);
                dialog->CommandOK_Click();
            } else if (auto* keys = qobject_cast<KeyDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                // Item 16 of the first key list stores 17, as the check below shows.
                keys->KeyList(0).setCurrentIndex(16);
                keys->CommandOK_Click();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
    };
    answer();
    window.Action("MnuViewSetMode")->trigger();
    // List 20 is the scan-mode list, so the menu opening answered with item 2 stores ScanMode 2.
    QCOMPARE(Option(f).ScanMode, std::int16_t(2));
    answer();
    // The tree node N16 opens the key assignment dialog, whose answer stores 17 in the first key
    // function.
    window.TreeNodeClicked("N16");
    QCOMPARE(Option(f).KeyFunction[0], std::int16_t(17));
    QCOMPARE(shown, 2);
}

QTEST_MAIN(OptionDialogTest)
#include "option_dialog_test.moc"
