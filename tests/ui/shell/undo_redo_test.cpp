// Undo and redo in the main window: every kind of change, made as the user makes it (grid
// keys, menus, drops, dialogs and their OK), is undone by Ctrl+Z and redone by Ctrl+Y and
// Ctrl+Shift+Z, giving back the exact working set and band; every other way a whole data set
// arrives (New, Open, Recent files, Open backup, Read) starts a new history; undoing Initialise
// or a band change brings back the file they replaced; the status bar tells whether there are
// unsaved changes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/EditHistory.h"
#include "app/core/radio/ImageCodec.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/radio/RadioCommands.h"
#include "app/ui/shell/DialogOpeners.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/shell/RecentFiles.h"
#include "support/CaseRows.h"
#include "support/GridUser.h"
#include "support/MenuUser.h"
#include "support/ModalUser.h"
#include "support/SimRadio.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::ClickOk;
using zr::test::GridUser;
using zr::test::UiFixture;
using zr::test::WhenModal;

namespace {

// Model > Model info: the band list one step down, OK.
void ChooseSecondBand(GridUser& u) {
    // The handler is registered before the menu command because the dialog is modal and blocks
    // until it is answered.
    WhenModal([](QWidget& dialog) {
        auto* band = dialog.findChild<QComboBox*>(QStringLiteral("ComboBand"));
        QVERIFY(band);
        band->setFocus();
        // Down moves the band list from index 0 to index 1, and the next line checks that it did.
        QTest::keyClick(band, Qt::Key_Down);
        QCOMPARE(band->currentIndex(), 1);
        ClickOk(dialog);
    });
    u.ChooseMenuEntry("MnuModel", "MnuModelInfo");
}

using Command = std::function<void(GridUser&, UiFixture&)>;

// A named command that acts on the window as the user would; the name labels the data row.
struct Case {
    const char* Name;
    Command Run;
};

// A function-local static list, so the _data function and the test function see the same order and
// a row's index picks the same case.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"grid copy and paste",
         [](GridUser& u, UiFixture&) {
             // Row 1 is copied and pasted at row 9.
             u.Click(1);
             u.Key(Qt::Key_C, Qt::ControlModifier);
             u.Click(9);
             u.Key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"grid cut",
         [](GridUser& u, UiFixture&) {
             u.Click(2);
             u.Key(Qt::Key_X, Qt::ControlModifier);
         }},
        {"grid delete of a selection",
         [](GridUser& u, UiFixture&) {
             u.Click(1);
             // Shift+Down extends the selection to rows 1 and 2 before Delete clears them.
             u.Key(Qt::Key_Down, Qt::ShiftModifier);
             u.Key(Qt::Key_Delete);
         }},
        {"insert row",
         [](GridUser& u, UiFixture&) {
             u.Click(1);
             u.Key(Qt::Key_Insert);
         }},
        {"delete row",
         [](GridUser& u, UiFixture&) {
             u.Click(1);
             u.Key(Qt::Key_Delete, Qt::ControlModifier);
         }},
        {"move up",
         [](GridUser& u, UiFixture&) {
             u.Click(3);
             // Alt+Up moves row 3 up one place.
             u.Key(Qt::Key_Up, Qt::AltModifier);
         }},
        {"sort by name",
         [](GridUser& u, UiFixture&) { u.ChooseMenuEntry("mnuEdit", "mnuEditSortName"); }},
        {"drag",
         [](GridUser& u, UiFixture&) {
             u.Click(1);
             // DropSelectionOn reports whether the drop on row 50 took place.
             QVERIFY(u.DropSelectionOn(50));
         }},
        {"channel edit dialog OK",
         [](GridUser& u, UiFixture&) {
             // The handler is set before Return opens the edit dialog for row 7; it clicks into
             // the receive frequency field and types 435.5 before OK.
             WhenModal([](QWidget& dialog) {
                 auto* rx = dialog.findChild<QLineEdit*>(QStringLiteral("TextRxFreq"));
                 QVERIFY(rx);
                 QTest::mouseClick(rx, Qt::LeftButton);
                 QTest::keyClicks(rx, QStringLiteral("435.5"));
                 ClickOk(dialog);
             });
             u.Click(7);
             u.Key(Qt::Key_Return);
         }},
        {"function settings OK",
         [](GridUser& u, UiFixture&) {
             WhenModal([](QWidget& dialog) {
                 auto* vox = dialog.findChild<QCheckBox*>(QStringLiteral("CheckVox"));
                 QVERIFY(vox);
                 // One click toggles the VOX box whatever its starting state, so the settings
                 // always change.
                 QTest::mouseClick(vox, Qt::LeftButton);
                 ClickOk(dialog);
             });
             u.ChooseMenuEntry("mnuEdit", "MnuViewSetMode");
         }},
        {"initialise",
         [](GridUser& u, UiFixture& f) {
             // Answers are used in order: No to saving first, then Ok to the reset.
             f.Prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};  // no save; reset
             u.ChooseMenuEntry("MnuSet", "MnuSetInit");
         }},
        {"band change",
         [](GridUser& u, UiFixture& f) {
             f.Prompter.Answers = {PromptAnswer::Ok};  // "Frequency data will be cleared."
             ChooseSecondBand(u);
         }},
    };
    return cases;
}

// A snapshot of the workspace that can be compared with == against later snapshots.
EditState State(const UiFixture& f) { return CaptureEditState(f.App->Ws); }

// Two data files in the fixture's folder, "first.dat" and "second.dat", with their channels.
const test::RowNames FirstRows = {{1, "F1"}, {2, "F2"}, {201, "FV"}};
const test::RowNames SecondRows = {{1, "S1"}, {2, "S2"}, {201, "SV"}};

void SaveDataFiles(UiFixture& f) {
    test::SetNamedChannels(*f.App, FirstRows);
    // Both files are written from the fixture's workspace, which is left holding SecondRows
    // afterwards.
    QCOMPARE(SaveDataFile(f.App->Ws, f.FolderPath("first.dat")), DataFileError::None);
    test::SetNamedChannels(*f.App, SecondRows);
    QCOMPARE(SaveDataFile(f.App->Ws, f.FolderPath("second.dat")), DataFileError::None);
}

// Ctrl+O of first.dat, then a change of it: the history has a step to undo.
void OpenFirstAndChangeIt(GridUser& u, UiFixture& f) {
    f.Prompter.Answers = {PromptAnswer::No};
    f.Prompter.FileNames = {f.FolderPath("first.dat")};
    u.Key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(test::NamedChannels(f.App->Ws.Working), FirstRows);
    // Deleting row 2 leaves the history with one step to undo.
    u.Click(2);
    u.Key(Qt::Key_Delete);
}

// Each way in which a whole new data set arrives (reading the radio has its own test).
const std::vector<Case>& NewDataSetCases() {
    static const std::vector<Case> cases = {
        {"New",
         [](GridUser& u, UiFixture& f) {
             f.Prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};  // no save; reset
             u.Key(Qt::Key_N, Qt::ControlModifier);
         }},
        {"Open",
         [](GridUser& u, UiFixture& f) {
             f.Prompter.Answers = {PromptAnswer::No};
             f.Prompter.FileNames = {f.FolderPath("second.dat")};
             u.Key(Qt::Key_O, Qt::ControlModifier);
         }},
        {"Recent files",
         [](GridUser& u, UiFixture& f) {
             f.Prompter.Answers = {PromptAnswer::No};
             // After the Ctrl+O of first.dat, which follows the noting of second.dat, first.dat is
             // entry 0 and second.dat is entry 1, so index 1 opens second.dat.
             test::ChooseSubmenuEntry(u.Window(), "mnuFile", "mnuFileRecent", 1);
         }},
        {"Open backup",
         [](GridUser& u, UiFixture& f) {
             f.Prompter.Answers = {PromptAnswer::No};
             f.Prompter.FileNames = {f.FolderPath("second.dat")};
             u.ChooseMenuEntry("mnuFile", "mnuFileOpenBackup");
         }},
    };
    return cases;
}

QString StatusText(MainWindow& window) {
    auto* label = window.statusBar()->findChild<QLabel*>(QStringLiteral("lblModified"));
    // A missing label yields an empty string, so comparisons fail rather than dereferencing null.
    return label ? label->text() : QString();
}

}  // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT
  private slots:
    void everyKindOfChangeIsUndoneAndRedone_data();
    void everyKindOfChangeIsUndoneAndRedone();
    void openingAFileAndNewStartANewHistory();
    void everyNewDataSetStartsANewHistory_data();
    void everyNewDataSetStartsANewHistory();
    void undoingAReplacementBringsBackItsFile_data();
    void undoingAReplacementBringsBackItsFile();
    void readingTheRadioStartsANewHistory();
    void theStatusBarTellsOfUnsavedChanges();
};

void UndoRedoTest::everyKindOfChangeIsUndoneAndRedone_data() { test::AddCaseRows(Cases()); }

void UndoRedoTest::everyKindOfChangeIsUndoneAndRedone() {
    QFETCH(int, index);
    UiFixture f;
    // Rows 1 to 4 named D, C, B, A and channel 201 named V; the sort case reorders them, and row
    // 1's "D" is checked after undo.
    test::SetNamedChannels(*f.App, {{1, "D"}, {2, "C"}, {3, "B"}, {4, "A"}, {201, "V"}});
    MainWindow window(*f.App);
    InstallDialogOpeners(window);
    GridUser user(window);
    QVERIFY(user.Ready());
    QAction* undo = window.Action("mnuEditUndo");
    QAction* redo = window.Action("mnuEditRedo");
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());

    const EditState before = State(f);
    Cases()[index].Run(user, f);
    // A QVERIFY that fails inside a command returns only from its lambda, so the test stops here
    // itself.
    if (QTest::currentTestFailed()) return;
    // Waits until any dialog the command opened has closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Back at the main window, as after any dialog.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const EditState after = State(f);
    // A command that changed nothing would make the undo checks below pass without testing
    // anything.
    QVERIFY2(!(after == before), "the command changed nothing");
    QVERIFY(undo->isEnabled());

    // Focus goes back to the grid so the undo and redo keys reach the window's shortcuts.
    window.Grid().setFocus();
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(State(f) == before);
    // The band text is compared on its own as well, since the band change case replaces it.
    QCOMPARE(f.App->Ws.Band.Text, before.Band.Text);
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QCOMPARE(window.Grid().Model().CellText(1, 3), QString("D"));

    // Ctrl+Y and Ctrl+Shift+Z are both checked as redo, with Ctrl+Z between them going back again.
    user.Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(State(f) == after);
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(State(f) == before);
    user.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(State(f) == after);
    // After redo the caption names the band of the redone state.
    QVERIFY(window.CaptionText().contains(QString::fromStdString(f.App->Ws.Band.Text)));
}

void UndoRedoTest::openingAFileAndNewStartANewHistory() {
    UiFixture f;
    test::SetNamedChannels(*f.App, {{1, "A"}, {2, "B"}});
    const std::string path = f.FolderPath("two.dat");
    QCOMPARE(SaveDataFile(f.App->Ws, path), DataFileError::None);
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    QAction* undo = window.Action("mnuEditUndo");

    user.Click(1);
    user.Key(Qt::Key_Delete);
    QVERIFY(undo->isEnabled());
    f.Prompter.Answers = {PromptAnswer::No};  // do not save first
    f.Prompter.FileNames = {path};
    // Opening the same file drops the edit and its history; the Ctrl+Z below must leave the
    // reopened rows as they are.
    user.Key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(test::NamedChannels(f.App->Ws.Working), (test::RowNames{{1, "A"}, {2, "B"}}));
    QVERIFY(!undo->isEnabled());
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::NamedChannels(f.App->Ws.Working), (test::RowNames{{1, "A"}, {2, "B"}}));

    user.Click(2);
    user.Key(Qt::Key_Delete);
    QVERIFY(undo->isEnabled());
    f.Prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};  // no save; reset
    user.Key(Qt::Key_N, Qt::ControlModifier);
    // New clears both directions of the history.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!window.Action("mnuEditRedo")->isEnabled());
}

void UndoRedoTest::everyNewDataSetStartsANewHistory_data() { test::AddCaseRows(NewDataSetCases()); }

// After the new data set arrives and one row is changed, undo goes back to the new data set
// and no further: the data of the file before never come back under the new one's name.
void UndoRedoTest::everyNewDataSetStartsANewHistory() {
    QFETCH(int, index);
    UiFixture f;
    SaveDataFiles(f);
    // Noting second.dat puts it in the recent list for the "Recent files" case.
    NoteDataFileUsed(*f.App, f.FolderPath("second.dat"));
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    OpenFirstAndChangeIt(user, f);
    if (QTest::currentTestFailed()) return;
    QAction* undo = window.Action("mnuEditUndo");
    QVERIFY(undo->isEnabled());

    NewDataSetCases()[index].Run(user, f);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!undo->isEnabled());
    const test::RowNames arrived = test::NamedChannels(f.App->Ws.Working);
    const std::string path = f.App->Ws.CurrentPath;
    // New gives an empty set and the other cases give second.dat, so neither the path nor the rows
    // may be first.dat's.
    QVERIFY(path != f.FolderPath("first.dat"));
    QVERIFY(arrived != FirstRows);

    user.Click(1);
    user.Key(Qt::Key_Delete);
    QVERIFY(undo->isEnabled());
    // The second Ctrl+Z finds nothing to undo, so the set stays at what arrived rather than going
    // back to first.dat.
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::NamedChannels(f.App->Ws.Working), arrived);
    // Row 2, column 3 shows the name of the second arrived row, so the grid was refreshed after
    // undo.
    QCOMPARE(window.Grid().Model().CellText(2, 3), QString::fromStdString(arrived[1].second));
    QCOMPARE(f.App->Ws.CurrentPath, path);
    QVERIFY(!undo->isEnabled());
}

void UndoRedoTest::undoingAReplacementBringsBackItsFile_data() {
    QTest::addColumn<bool>("bandChange");
    QTest::newRow("Initialise") << false;
    QTest::newRow("band change") << true;
}

// Initialise and a band change are undone like any edit, and the file comes back with the
// data: the caption names it, nothing counts as unsaved, and Save writes it there.
void UndoRedoTest::undoingAReplacementBringsBackItsFile() {
    QFETCH(bool, bandChange);
    UiFixture f;
    SaveDataFiles(f);
    const std::string first = f.FolderPath("first.dat");
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    OpenFirstAndChangeIt(user, f);
    if (QTest::currentTestFailed()) return;
    // Saving after the change makes the file on disk hold the changed set and clears the unsaved
    // state.
    user.Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!IsModified(f.App->Ws));
    const RadioDataSet changed = f.App->Ws.Working;
    f.Prompter.Answers = {PromptAnswer::Ok};  // reset, or clear for the band
    // The log is cleared so the check for the reset question sees only prompts from this step.
    f.Prompter.Log.clear();
    if (bandChange) {
        ChooseSecondBand(user);
    } else {
        user.ChooseMenuEntry("MnuSet", "MnuSetInit");
    }
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(!QApplication::activeModalWidget());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (!bandChange) {
        // Asked before anything is thrown away, as a band change asks.
        QVERIFY(test::Showed(f.Prompter, f.BuiltInText(BuiltIn::NewDataReset)));
    }
    QVERIFY(f.App->Ws.Untitled);

    window.Grid().setFocus();
    // One undo brings back the data, the path, the titled state, the caption and the saved status
    // text 8403.
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.App->Ws.Working == changed);
    QCOMPARE(f.App->Ws.CurrentPath, first);
    QVERIFY(!f.App->Ws.Untitled);
    QVERIFY(window.windowTitle().endsWith(":" + QString::fromStdString(first) + "]"));
    QCOMPARE(StatusText(window), f.Text(8403));

    // Save goes to the file, not to Save As.
    user.Click(1);
    user.Key(Qt::Key_Delete);
    const std::size_t dialogs = f.Prompter.FileRequests.size();
    user.Key(Qt::Key_S, Qt::ControlModifier);
    // An unchanged count of file requests shows that Save wrote straight to first.dat, which is
    // then read back and compared.
    QCOMPARE(f.Prompter.FileRequests.size(), dialogs);
    Workspace reread;
    QCOMPARE(OpenDataFile(reread, first), DataFileError::None);
    QCOMPARE(test::NamedChannels(reread.Working), test::NamedChannels(f.App->Ws.Working));

    user.Key(Qt::Key_Y, Qt::ControlModifier);
    user.Key(Qt::Key_Y, Qt::ControlModifier);
    // After two Ctrl+Y the set is untitled "new.dat" again, with band index 1 only in the band
    // change row.
    QCOMPARE(f.App->Ws.CurrentPath, std::string("new.dat"));
    QVERIFY(f.App->Ws.Untitled);
    QCOMPARE(f.App->Ws.Band.Index, bandChange ? 1 : 0);
}

void UndoRedoTest::readingTheRadioStartsANewHistory() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    Workspace radioSet;
    // The radio's memory is built from a set holding channel 10 at 435.125, encoded into a cleared
    // image.
    NewDataSet(radioSet, "");
    AppendChannel(radioSet.Working, NewChannelRecord(10, "435.125"));
    RadioImage memory;
    ClearImage(memory, nullptr);
    QVERIFY(EncodeAll(radioSet.Working, memory, nullptr).Ok);
    zr::test::SimRadio radio(f.Folder(), memory);
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    QAction* undo = window.Action("mnuEditUndo");

    user.Click(1);
    user.Key(Qt::Key_Insert);
    QVERIFY(undo->isEnabled());
    // No declines saving the edited set; Ok lets the read go ahead.
    f.Prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};  // no save; read
    QSignalSpy ended(&window.Radio(), &RadioCommands::SessionEnded);
    user.ChooseMenuEntry("mnuPro", "mnuProRead");
    // Waits up to 120 seconds; the second test also accepts a signal that came before the wait
    // began.
    QVERIFY(ended.wait(120'000) || !ended.isEmpty());
    // The SessionEnded signal's second argument must be true.
    QVERIFY(ended.first().at(1).toBool());
    QTRY_VERIFY(!window.Radio().Progress());
    const RadioDataSet read = f.App->Ws.Working;
    QVERIFY(!undo->isEnabled());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // With a new history there is nothing to undo, so the read set stays.
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.App->Ws.Working == read);
}

void UndoRedoTest::theStatusBarTellsOfUnsavedChanges() {
    // Both languages are checked; texts 8402 and 8403 must exist and differ, or the status
    // comparisons would prove nothing.
    for (int language : {int(EnglishLanguage), int(ChineseLanguage)}) {
        UiFixture f(language);
        const QString unsaved = f.Text(8402);
        const QString saved = f.Text(8403);
        QVERIFY(!unsaved.isEmpty() && !saved.isEmpty() && unsaved != saved);
        MainWindow window(*f.App);
        GridUser user(window);
        QVERIFY(user.Ready());
        QCOMPARE(StatusText(window), saved);

        user.Click(1);
        user.Key(Qt::Key_Insert);
        QCOMPARE(StatusText(window), unsaved);
        user.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(StatusText(window), saved);
        user.Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(StatusText(window), unsaved);

        f.Prompter.FileNames = {f.FolderPath("saved.dat")};
        // The untitled set goes through Save As, answered with saved.dat, after which the status
        // shows saved.
        user.Key(Qt::Key_S, Qt::ControlModifier);  // untitled: goes to Save As
        QCOMPARE(StatusText(window), saved);
        // The caption keeps its form: no marker is added to it.
        QCOMPARE(window.windowTitle(), window.CaptionText());
    }
}

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
