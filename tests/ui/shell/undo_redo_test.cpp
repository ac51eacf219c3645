// Undo and redo in the main window: every kind of change, made as the user makes it (grid
// keys, menus, drops, dialogs and their OK), is undone by Ctrl+Z and redone by Ctrl+Y and
// Ctrl+Shift+Z, giving back the exact working set and band; opening a file and New start a
// new history; the status bar tells whether there are unsaved changes.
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
#include "support/GridUser.h"
#include "support/ModalUser.h"
#include "support/SimRadio.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::ClickOk;
using zr::test::GridUser;
using zr::test::UiFixture;
using zr::test::WhenModal;

namespace {

using Command = std::function<void(GridUser&, UiFixture&)>;

struct Case {
    const char* Name;
    Command Run;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"grid copy and paste",
         [](GridUser& u, UiFixture&) {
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
             u.Key(Qt::Key_Up, Qt::AltModifier);
         }},
        {"sort by name",
         [](GridUser& u, UiFixture&) { u.ChooseMenuEntry("mnuEdit", "mnuEditSortName"); }},
        {"drag",
         [](GridUser& u, UiFixture&) {
             u.Click(1);
             QVERIFY(u.DropSelectionOn(50));
         }},
        {"channel edit dialog OK",
         [](GridUser& u, UiFixture&) {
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
                 QTest::mouseClick(vox, Qt::LeftButton);
                 ClickOk(dialog);
             });
             u.ChooseMenuEntry("mnuEdit", "MnuViewSetMode");
         }},
        {"initialise",
         [](GridUser& u, UiFixture& f) {
             f.Prompter.Answers = {PromptAnswer::No};  // do not save first
             u.ChooseMenuEntry("MnuSet", "MnuSetInit");
         }},
        {"band change",
         [](GridUser& u, UiFixture& f) {
             f.Prompter.Answers = {PromptAnswer::Ok};  // "Frequency data will be cleared."
             WhenModal([](QWidget& dialog) {
                 auto* band = dialog.findChild<QComboBox*>(QStringLiteral("ComboBand"));
                 QVERIFY(band);
                 band->setFocus();
                 QTest::keyClick(band, Qt::Key_Down);
                 QCOMPARE(band->currentIndex(), 1);
                 ClickOk(dialog);
             });
             u.ChooseMenuEntry("MnuModel", "MnuModelInfo");
         }},
    };
    return cases;
}

EditState State(const UiFixture& f) { return CaptureEditState(f.App->Ws); }

QString StatusText(MainWindow& window) {
    auto* label = window.statusBar()->findChild<QLabel*>(QStringLiteral("lblModified"));
    return label ? label->text() : QString();
}

}  // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT
  private slots:
    void everyKindOfChangeIsUndoneAndRedone_data();
    void everyKindOfChangeIsUndoneAndRedone();
    void openingAFileAndNewStartANewHistory();
    void readingTheRadioStartsANewHistory();
    void theStatusBarTellsOfUnsavedChanges();
};

void UndoRedoTest::everyKindOfChangeIsUndoneAndRedone_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i) QTest::newRow(Cases()[i].Name) << i;
}

void UndoRedoTest::everyKindOfChangeIsUndoneAndRedone() {
    QFETCH(int, index);
    UiFixture f;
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
    if (QTest::currentTestFailed()) return;
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Back at the main window, as after any dialog.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const EditState after = State(f);
    QVERIFY2(!(after == before), "the command changed nothing");
    QVERIFY(undo->isEnabled());

    window.Grid().setFocus();
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(State(f) == before);
    QCOMPARE(f.App->Ws.Band.Text, before.Band.Text);
    QVERIFY(!undo->isEnabled() && redo->isEnabled());
    QCOMPARE(window.Grid().Model().CellText(1, 3), QString("D"));

    user.Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(State(f) == after);
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(State(f) == before);
    user.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(State(f) == after);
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
    QVERIFY(!undo->isEnabled());
    QVERIFY(!window.Action("mnuEditRedo")->isEnabled());
}

void UndoRedoTest::readingTheRadioStartsANewHistory() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    Workspace radioSet;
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
    f.Prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};  // no save; read
    QSignalSpy ended(&window.Radio(), &RadioCommands::SessionEnded);
    user.ChooseMenuEntry("mnuPro", "mnuProRead");
    QVERIFY(ended.wait(120'000) || !ended.isEmpty());
    QVERIFY(ended.first().at(1).toBool());
    QTRY_VERIFY(!window.Radio().Progress());
    const RadioDataSet read = f.App->Ws.Working;
    QVERIFY(!undo->isEnabled());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    user.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(f.App->Ws.Working == read);
}

void UndoRedoTest::theStatusBarTellsOfUnsavedChanges() {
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
        user.Key(Qt::Key_S, Qt::ControlModifier);  // untitled: goes to Save As
        QCOMPARE(StatusText(window), saved);
        // The caption keeps its form: no marker is added to it.
        QCOMPARE(window.windowTitle(), window.CaptionText());
    }
}

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
