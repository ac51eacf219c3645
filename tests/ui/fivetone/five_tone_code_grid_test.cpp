// The 5Tone code list driven as a user drives it: the dialog shown and active, clicks on cells,
// keys to whatever has the keyboard, wheel notches over the grid; then where the keyboard is,
// what every list entry holds, and what OK stores.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "app/ui/fivetone/FiveToneCodeGrid.h"
#include "app/ui/fivetone/FiveToneDialog.h"
#include "support/GridDriver.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Builds an entry in use for the code: Vacant cleared, period 70, and Length equal to the code's
// character count, so "123" gives Length 3. Standard is not set here.
FiveToneCodeEntry InUse(std::string_view code) {
    FiveToneCodeEntry entry;
    entry.Vacant = 0;
    entry.TonePeriod = 70;
    entry.Code.Assign(code);
    entry.Length = static_cast<std::uint8_t>(code.size());
    return entry;
}

// An entry as the cases write it: "-" when vacant, else code/standard/period.
QString Describe(const FiveToneCodeEntry& entry) {
    // Any nonzero Vacant counts as vacant, whatever Code still holds.
    if (entry.Vacant != 0) return QStringLiteral("-");
    // For code "98", standard 0 and period 70 this gives "98/0/70", the same form the changed
    // column writes after "k=".
    return QString::fromStdString(entry.Code.Trimmed()) + '/' + QString::number(entry.Standard) +
           '/' + QString::number(entry.TonePeriod);
}

// One string per CodeList entry, in list order, so index k of the result is the k that a "k=entry"
// row refers to.
QStringList DescribeAll(const FiveToneRecord& record) {
    QStringList all;
    for (const auto& entry : record.CodeList) all << Describe(entry);
    return all;
}

// The start: rows 1..4 and 6 hold ordinary codes, row 5 is vacant, row 7 holds an ANI code
// (a special code, not edited in place), the rest are vacant.
void FillList(FiveToneRecord& record) {
    // The row 7 code ends in this own ID, which is what makes it the own-ID ANI form that the grid
    // treats as special.
    record.OwnId.Assign("12345");
    record.OwnIdLength = 5;
    // Every entry starts vacant with period 70, so anything not set below describes as "-",
    // including all rows from 8 on.
    for (auto& entry : record.CodeList) entry = FiveToneCodeEntry{.Vacant = 1, .TonePeriod = 70};
    // Index k is grid row k+1; the nullptr at index 4 keeps row 5 vacant.
    const char* codes[] = {"123", "234", "345", "456", nullptr, "567", "13579D12345"};
    for (int k = 0; k < 7; ++k) {
        if (codes[k] != nullptr) record.CodeList[k] = InUse(codes[k]);
    }
}

}  // namespace

class FiveToneCodeGridTest : public QObject {
    Q_OBJECT
  private slots:
    void keysAndClicks_data();
    void keysAndClicks();
};

void FiveToneCodeGridTest::keysAndClicks_data() {
    // Space-separated tokens run by RunGridCase; in "r,c" row r is list index r-1, and the
    // keyboard names show column 2 as the code, 3 as the standard and 4 as the period.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("keyboard");  // see GridDriver::CheckFocus; "closed": dialog gone
    QTest::addColumn<QStringList>("changed");  // "k=entry" for list code k; all others as before

    QTest::newRow("Enter on an empty code leaves the next code alone")
        << "click:5,2 Enter" << "Text5ToneCode@6,2" << QStringList{};
    // Backspace empties row 1, so the first Enter makes entry 0 vacant and moves to row 2; the
    // next three step through row 2's code, standard and period editors and land on row 3, leaving
    // "234" untouched.
    QTest::newRow("repeated Enter walks the list without wiping it")
        << "click:1,2 Backspace Enter Enter Enter Enter" << "Text5ToneCode@3,2"
        << QStringList{"0=-"};
    QTest::newRow("Enter through a row's editors")
        << "click:4,2 type:98 Enter Enter Enter" << "Text5ToneCode@5,2"
        << QStringList{"3=98/0/70"};
    // The click on row 4's period commits 98 into entry 0; Enter in the period editor then moves
    // to row 5's code, and entry 3 keeps "456".
    QTest::newRow("Enter in the period editor stores no code typed elsewhere")
        << "click:1,2 type:98 click:4,4 Enter" << "Text5ToneCode@5,2"
        << QStringList{"0=98/0/70"};
    // Six Downs in row 1's standard editor select standard 6, which arrives with period 100. The
    // following Enters pass through the period editor to row 2.
    QTest::newRow("standard chosen after Enter on a code is stored with its period")
        << "click:1,2 type:5 Enter Down Down Down Down Down Down Enter Enter"
        << "Text5ToneCode@2,2" << QStringList{"0=5/6/100"};
    // Two Up presses in row 2's period editor take 70 to 68.
    QTest::newRow("period chosen in its editor")
        << "click:2,4 Up Up Enter" << "Text5ToneCode@3,2" << QStringList{"1=234/0/68"};
    QTest::newRow("scrolling commits the edit and leaves the keyboard on the grid")
        << "click:2,2 type:78 wheel:3" << "grid@2,2" << QStringList{"1=78/0/70"};
    // After the scroll, the keyboard is on the grid at (2,2), so typing opens that cell again and
    // replaces "78" with "56".
    QTest::newRow("text typed after a scroll lands in the cell it is shown in")
        << "click:2,2 type:78 wheel:3 type:5 type:6 Enter" << "Combo5ToneStandard@2,3"
        << QStringList{"1=56/0/70"};
    QTest::newRow("Tab keeps the code and leaves the grid")
        << "click:1,2 type:9 Tab" << "CommandOK" << QStringList{"0=9/0/70"};
    QTest::newRow("Shift+Tab keeps the code and leaves the grid backwards")
        << "click:1,2 type:9 Backtab" << "CommandSpecial" << QStringList{"0=9/0/70"};
    QTest::newRow("Escape drops the typed code")
        << "click:1,2 type:9 Esc" << "grid@1,2" << QStringList{};
    QTest::newRow("Escape drops a chosen standard and its period")
        << "click:1,3 Down Down Down Down Down Down Esc" << "grid@1,3" << QStringList{};
    QTest::newRow("Escape on the grid cancels the dialog")
        << "click:1,2 type:9 Esc Esc" << "closed" << QStringList{};
    QTest::newRow("Down moves the editor to the next code")
        << "click:1,2 type:9 Down" << "Text5ToneCode@2,2" << QStringList{"0=9/0/70"};
    // Esc leaves the grid on (1,2); the typed 8 then 9 replace "123" with "89".
    QTest::newRow("typing on the grid edits its current cell")
        << "click:1,2 Esc type:8 type:9 Enter" << "Combo5ToneStandard@1,3"
        << QStringList{"0=89/0/70"};
    QTest::newRow("a click on another code commits into the cell that was edited")
        << "click:1,2 type:9 click:3,2 type:1 Enter" << "Combo5ToneStandard@3,3"
        << QStringList{"0=9/0/70", "2=1/0/70"};
    // Emptying row 6 makes entry 5 vacant. Enter then stops on row 7 without opening an editor,
    // because row 7 holds the special code.
    QTest::newRow("Enter before a special code stops on it in the grid")
        << "click:6,2 Backspace Enter" << "grid@7,2" << QStringList{"5=-"};
    QTest::newRow("Down from the special code opens the next code")
        << "click:6,2 Backspace Enter Down" << "Text5ToneCode@8,2" << QStringList{"5=-"};
    // Nothing is taken from the committed text, so the editor stays empty and Enter moves on to
    // row 6 as it would for an empty code.
    QTest::newRow("a committed ligature is no pair of hex digits")
        << "click:5,2 ime:\uFB00 Enter" << "Text5ToneCode@6,2" << QStringList{};
    // A lowercase hex digit is stored in upper case. Because the editor is not empty, Enter goes
    // to the row's standard rather than down.
    QTest::newRow("a committed hex digit is taken")
        << "click:5,2 ime:c Enter" << "Combo5ToneStandard@5,3" << QStringList{"4=C/0/70"};
    // This row relies on the single Ok answer queued in keysAndClicks for the reset question.
    QTest::newRow("double click resets a special code and edits it")
        << "dbl:7,2 type:42 Enter" << "Combo5ToneStandard@7,3" << QStringList{"6=42/0/70"};
}

void FiveToneCodeGridTest::keysAndClicks() {
    QFETCH(QString, steps);
    QFETCH(QString, keyboard);
    QFETCH(QStringList, changed);
    UiFixture f;
    // The list is filled before the dialog is built because the dialog loads its copy from the
    // working set.
    FillList(f.App->Ws.Working.Data.Settings.FiveTone);
    // Answers a prompt raised during the steps, such as the special-code reset, with Ok.
    f.Prompter.Answers = {PromptAnswer::Ok};
    // Snapshot for the "closed" rows, where Escape must leave the working set as it was.
    const RadioDataSet before = f.App->Ws.Working;

    FiveToneDialog dialog(*f.App);
    // The steps send real key and mouse events, so the dialog has to be shown and active for them
    // to reach their widgets.
    QVERIFY(zr::test::ShowActive(dialog));
    const FiveToneRecord start = dialog.Working().FiveTone;
    // Expected entries are the loaded list's descriptions with each "k=entry" applied; every other
    // entry must stay as loaded.
    const QStringList expected = zr::test::WithChanges(DescribeAll(start), changed);

    // Empty error text means every check in the run passed; anything else is the failure message.
    const QString error =
        zr::test::RunGridCase(dialog.Grid(), steps, keyboard, start.CodeList,
                              dialog.Working().FiveTone.CodeList, expected, Describe);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (keyboard == "closed") {
        QVERIFY(!dialog.isVisible() && dialog.result() == QDialog::Rejected);
        QVERIFY(f.App->Ws.Working == before);
        return;
    }

    // OK is clicked with the mouse so that the stored list checked below is what the dialog copies
    // back.
    QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(DescribeAll(f.App->Ws.Working.Data.Settings.FiveTone), expected);
}

QTEST_MAIN(FiveToneCodeGridTest)
#include "five_tone_code_grid_test.moc"
