// The contact-book dialog: the grid and its floating cell editor, OK and Cancel, import and
// export with their failures (a failed import leaves the dialog open and the book as it was).
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "app/core/contacts/CommuBookFile.h"
#include "app/ui/contacts/CommuBookDialog.h"
#include "app/ui/shell/MainWindow.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// The book inside the fixture's working set: the dialog copies it when constructed and OK writes
// back into it, so tests compare against it to see whether a change reached the book.
CommuBook& Book(UiFixture& f) { return f.App->Ws.Working.Data.Book; }

// The template argument is the stored width: five bytes for the call ID and seven for the name,
// matching the Raw() lengths the tests compare.
void SetEntry(CommuBook& book, int index, const std::string& id, const std::string& name) {
    book[index].CallID = StoredBookText<5>(id);
    book[index].Name = StoredBookText<7>(name);
}

// A dialog must be shown and active before focus checks such as Editor().hasFocus() can pass.
void ShowActive(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

}  // namespace

class CommuBookDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void opensWithTheBookInTheGrid();
    void editorSitsOverTheCellAndTakesOnlyItsCharacters();
    void enterCommitsAndMovesToTheNextCell();
    void cellsPassedThroughKeepTheirBytes();
    void indexColumnIsNotEditable();
    void cancelDropsTheEdits();
    void failedImportKeepsTheDialogAndTheBook();
    void importReplacesTheCopyAndTheEditorText();
    void exportWritesTheCommittedCopy();
    void menuOpensTheDialog();
};

// CellText counts grid rows from 1 while the book counts from 0, so row 1 shows entry 0 and row
// 128, the last of the 128 rows, shows entry 127; entry 1 was never set, so its call ID cell is
// empty.
void CommuBookDialogTest::opensWithTheBookInTheGrid() {
    UiFixture f;
    SetEntry(Book(f), 0, "300", "HOME");
    SetEntry(Book(f), 127, "12345", "BASE7CH");
    CommuBookDialog dialog(*f.App);
    QCOMPARE(dialog.windowTitle(), f.Text(1800));
    QTableWidget& grid = dialog.Grid();
    QCOMPARE(grid.rowCount(), 128);
    QCOMPARE(grid.horizontalHeaderItem(0)->text(), f.Text(3007));
    QCOMPARE(grid.horizontalHeaderItem(1)->text(), QString("Call ID"));
    QCOMPARE(grid.horizontalHeaderItem(2)->text(), f.Text(1801));
    QCOMPARE(grid.columnWidth(1), 2 * grid.columnWidth(0));
    QCOMPARE(grid.columnWidth(2), 3 * grid.columnWidth(0));
    QCOMPARE(dialog.CellText(1, 0), QString("0"));
    QCOMPARE(dialog.CellText(1, 1), QString("300"));
    QCOMPARE(dialog.CellText(1, 2), QString("HOME"));
    QCOMPARE(dialog.CellText(2, 1), QString());
    QCOMPARE(dialog.CellText(128, 0), QString("127"));
    QCOMPARE(dialog.CellText(128, 2), QString("BASE7CH"));
    QCOMPARE(dialog.findChild<QPushButton*>("CommandInput")->text(), f.Text(1802));
    QCOMPARE(dialog.findChild<QPushButton*>("CommandOutput")->text(), f.Text(1803));
    QVERIFY(!dialog.Editor().isVisibleTo(&dialog));
    QCOMPARE(dialog.EditRow(), 0);
}

// EnterCell(3, 1) means grid row 3 counted from 1, so the editor covers item(2, 1) and edits book
// entry 2; it opens with the cell's text selected, so the typing below replaces it.
void CommuBookDialogTest::editorSitsOverTheCellAndTakesOnlyItsCharacters() {
    UiFixture f;
    SetEntry(Book(f), 2, "77", "");
    CommuBookDialog dialog(*f.App);
    ShowActive(dialog);
    dialog.EnterCell(3, 1);
    QLineEdit& editor = dialog.Editor();
    QVERIFY(editor.isVisible());
    QVERIFY(editor.hasFocus());
    QCOMPARE(editor.geometry(), dialog.Grid().visualItemRect(dialog.Grid().item(2, 1)));
    QCOMPARE(editor.text(), QString("77"));
    QCOMPARE(editor.selectedText(), QString("77"));
    // Of "1a-2 3456" only digits get in, and only five of them: the letter, dash, blank and the
    // sixth digit are dropped.
    QTest::keyClicks(&editor, "1a-2 3456");
    QCOMPARE(editor.text(), QString("12345"));

    // Moving to the name cell commits the typed call ID, while the book still holds "77" in its
    // stored form: the digits, a NUL, then blanks up to five bytes.
    dialog.EnterCell(3, 2);
    QCOMPARE(Book(f)[2].CallID.Raw(), std::string("77\0  ", 5));  // only the copy changed
    QCOMPARE(dialog.Working()[2].CallID.Raw(), std::string("12345"));
    QCOMPARE(dialog.CellText(3, 1), QString("12345"));
    QTest::keyClicks(&dialog.Editor(), "ab\\~c d");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(&dialog.Editor(), &accented);
    QTest::keyClicks(&dialog.Editor(), "efgh");
    // Traced: letters are raised to capitals, the backslash, tilde and é are dropped, the blank is
    // kept, and after six characters, "ABC DE", the rest of "efgh" is refused.
    QCOMPARE(dialog.Editor().text(), QString("ABC DE"));
    dialog.findChild<QPushButton*>("CommandOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // After OK a full five-digit call ID is stored with no NUL, while the six-character name gets
    // one in its seventh byte.
    QCOMPARE(Book(f)[2].CallID.Raw(), std::string("12345"));
    QCOMPARE(Book(f)[2].Name.Raw(), std::string("ABC DE\0", 7));
}

// Return in the call-ID column moves to the name column of the same row; Enter in the name column
// wraps to the next row's index column, where the editor hides. Neither closes the dialog.
void CommuBookDialogTest::enterCommitsAndMovesToTheNextCell() {
    UiFixture f;
    CommuBookDialog dialog(*f.App);
    ShowActive(dialog);
    dialog.EnterCell(1, 1);
    QTest::keyClicks(&dialog.Editor(), "42");
    QTest::keyClick(&dialog.Editor(), Qt::Key_Return);
    QCOMPARE(dialog.EditRow(), 1);
    QCOMPARE(dialog.EditColumn(), 2);
    QVERIFY(dialog.Editor().hasFocus());
    // Two digits are stored as text, one NUL, then blanks to five bytes.
    QCOMPARE(dialog.Working()[0].CallID.Raw(), std::string("42\0  ", 5));
    QVERIFY(dialog.isVisible());
    // Emptying a cell stores a NUL of its own before the blanks.
    QTest::keyClick(&dialog.Editor(), Qt::Key_Backspace);
    QTest::keyClick(&dialog.Editor(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(dialog.EditRow(), 2);
    QCOMPARE(dialog.EditColumn(), 0);
    QVERIFY(!dialog.Editor().isVisible());
    QCOMPARE(dialog.Working()[0].Name.Raw(), std::string("\0\0     ", 7));
}

// Under the Chinese-language fixture, entry 5 holds what the editors would not take from typing:
// five 0xFF bytes as call ID and a seven-letter name with no NUL.
void CommuBookDialogTest::cellsPassedThroughKeepTheirBytes() {
    UiFixture f(ChineseLanguage);
    Book(f)[5].CallID = FixedText<5>::FromString("\xff\xff\xff\xff\xff");
    Book(f)[5].Name = FixedText<7>::FromString("ABCDEFG");
    const CommuBookEntry before = Book(f)[5];
    CommuBookDialog dialog(*f.App);
    // Entering and leaving each cell without typing commits it; the entry must still compare equal
    // afterwards, so an untouched cell is written back byte for byte.
    dialog.EnterCell(6, 1);
    dialog.EnterCell(6, 2);
    QCOMPARE(dialog.Editor().text(), QString("ABCDEFG"));  // seven from a file, kept
    dialog.EnterCell(7, 2);
    dialog.CommandOK_Click();
    QVERIFY(Book(f)[5] == before);
}

// setCurrentCell takes 0-based grid coordinates, so grid row 4 is EditRow 5; in the index column
// the editor stays hidden.
void CommuBookDialogTest::indexColumnIsNotEditable() {
    UiFixture f;
    CommuBookDialog dialog(*f.App);
    dialog.Grid().setCurrentCell(4, 0);
    QCOMPARE(dialog.EditRow(), 5);
    QVERIFY(!dialog.Editor().isVisibleTo(&dialog));
    dialog.Grid().setCurrentCell(4, 2);  // a grid click takes effect like EnterCell
    QVERIFY(dialog.Editor().isVisibleTo(&dialog));
    QCOMPARE(dialog.EditColumn(), 2);
}

void CommuBookDialogTest::cancelDropsTheEdits() {
    UiFixture f;
    const CommuBook before = Book(f);
    CommuBookDialog dialog(*f.App);
    // EnterCell(2, 2) commits "NEW" into the working copy, so Cancel is tested against an edit
    // that really reached the copy.
    dialog.EnterCell(1, 2);
    dialog.Editor().setText("NEW");
    dialog.EnterCell(2, 2);
    dialog.findChild<QPushButton*>("CommandCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(Book(f) == before);
}

void CommuBookDialogTest::failedImportKeepsTheDialogAndTheBook() {
    UiFixture f;
    SetEntry(Book(f), 0, "9", "KEEP");
    const std::string missing = f.FolderPath("missing.cb");
    const std::string shortFile = f.FolderPath("short.cb");
    QFile file(QString::fromStdString(shortFile));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100, 'x'));
    file.close();

    CommuBookDialog dialog(*f.App);
    // Each case pairs a path with the text key of the reason expected in the message.
    const std::pair<std::string, int> cases[] = {{missing, 8200}, {shortFile, 8208}};
    for (const auto& [path, reasonKey] : cases) {
        f.Prompter.Log.clear();
        f.Prompter.FileNames = {path};
        dialog.findChild<QPushButton*>("CommandInput")->click();
        QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
        QVERIFY(!f.Text(reasonKey).isEmpty());
        // The message has three lines: the built-in file-error text, the reason text, then the
        // path.
        QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
                 f.BuiltInText(BuiltIn::FileError) + "\n" + f.Text(reasonKey) + "\n" +
                     QString::fromStdString(path));
        QCOMPARE(dialog.result(), 0);  // still open
        QCOMPARE(dialog.CellText(1, 2), QString("KEEP"));
        QVERIFY(dialog.Working() == Book(f));
        QCOMPARE(f.App->Ws.CommuBookFileName, path);
    }
    // A cancelled file dialog changes nothing and says nothing.
    f.Prompter.Log.clear();
    // The remembered name stays the last path tried, and the file request suggested that same
    // path.
    dialog.findChild<QPushButton*>("CommandInput")->click();
    QVERIFY(f.Prompter.Log.empty());
    QCOMPARE(f.App->Ws.CommuBookFileName, shortFile);
    QCOMPARE(f.Prompter.FileRequests.back().SuggestedName, shortFile);
}

// The editor is open on entry 0's call ID, showing "555", when the import runs; the import must
// replace both the working copy and the editor text, or committing the editor would write "555"
// back over the imported "777".
void CommuBookDialogTest::importReplacesTheCopyAndTheEditorText() {
    UiFixture f;
    CommuBook stored = Book(f);
    SetEntry(stored, 0, "777", "FILE");
    const std::string path = f.FolderPath("book.cb");
    QVERIFY(WriteCommuBookFile(path, stored));
    SetEntry(Book(f), 0, "555", "OLD");
    const CommuBook before = Book(f);

    CommuBookDialog dialog(*f.App);
    dialog.EnterCell(1, 1);
    QCOMPARE(dialog.Editor().text(), QString("555"));
    f.Prompter.FileNames = {path};
    dialog.CommandInput_Click();
    QVERIFY(f.Prompter.Log.empty());
    QCOMPARE(dialog.CellText(1, 2), QString("FILE"));
    QCOMPARE(dialog.Editor().text(), QString("777"));
    dialog.EnterCell(1, 2);  // commits the editor over the imported entry
    QVERIFY(dialog.Working() == stored);

    dialog.reject();
    QVERIFY(Book(f) == before);
    CommuBookDialog again(*f.App);
    f.Prompter.FileNames = {path};
    again.CommandInput_Click();
    again.CommandOK_Click();
    QVERIFY(Book(f) == stored);
}

// The name typed into entry 3 is never committed by EnterCell, yet the written file holds it, so
// export commits the open editor first; "TYPED" is stored as five letters, a NUL and one blank.
void CommuBookDialogTest::exportWritesTheCommittedCopy() {
    UiFixture f;
    const std::string path = f.FolderPath("out.cb");
    CommuBookDialog dialog(*f.App);
    dialog.EnterCell(4, 2);
    dialog.Editor().setText("TYPED");
    f.Prompter.FileNames = {path};
    dialog.findChild<QPushButton*>("CommandOutput")->click();
    QVERIFY(f.Prompter.Log.empty());
    CommuBook written{};
    QVERIFY(ReadCommuBookFile(path, written));
    QCOMPARE(written[3].Name.Raw(), std::string("TYPED\0 ", 7));
    QVERIFY(written == dialog.Working());
    QCOMPARE(f.App->Ws.CommuBookFileName, path);
    QCOMPARE(dialog.result(), 0);

    // Writing into a folder that does not exist shows the same reason key as a missing file on
    // import, and the dialog stays open.
    f.Prompter.FileNames = {f.FolderPath("no-such-folder/out.cb")};
    dialog.CommandOutput_Click();
    QVERIFY(!f.Text(8200).isEmpty());
    QVERIFY(zr::test::Showed(f.Prompter, f.BuiltInText(BuiltIn::FileError) + "\n" + f.Text(8200) +
                                             "\n" + f.FolderPath("no-such-folder/out.cb").c_str()));
    QCOMPARE(dialog.result(), 0);
    QVERIFY(Book(f)[3].Name.Trimmed().empty());  // the book itself waits for OK
}

// The single-shot timer runs inside the modal dialog's event loop once trigger() opens it; any
// other modal window is closed so trigger() returns and found stays false.
void CommuBookDialogTest::menuOpensTheDialog() {
    UiFixture f;
    MainWindow window(*f.App);
    window.SetWindowOpener(WindowId::ContactBook,
                           [&] { OpenCommuBookDialog(window.App(), &window); });
    bool found = false;
    QTimer::singleShot(0, &window, [&] {
        if (auto* dialog = qobject_cast<CommuBookDialog*>(QApplication::activeModalWidget())) {
            found = true;
            dialog->EnterCell(1, 2);
            dialog->Editor().setText("VIA MENU");
            dialog->CommandOK_Click();
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    window.Action("MnuCommBook")->trigger();
    QVERIFY(found);
    // The eight-character "VIA MENU", set without typing, is cut to the seven stored bytes with no
    // NUL.
    QCOMPARE(Book(f)[0].Name.Raw(), std::string("VIA MEN"));
}

QTEST_MAIN(CommuBookDialogTest)
#include "commu_book_dialog_test.moc"
