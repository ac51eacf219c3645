// New, Open, Save and Save As with their questions answered through the Prompter.
#include <QFile>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/shell/FileCommands.h"
#include "app/ui/shell/MainWindow.h"
#include "support/GridUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Adds channel 77 with a receive frequency so the workspace counts as modified. A failing QVERIFY
// here returns only from this helper, not from the calling test, so the test then goes on with an
// unchanged workspace.
void ChangeSomething(AppContext& app) {
    ChannelRecord r = DefaultChannelRecord(77);
    r.Valid = 1;
    r.RxFreq.Assign("043777500");
    QVERIFY(AppendChannel(app.Ws.Working, r));
    QVERIFY(IsModified(app.Ws));
}

// Collects the text of each prompt shown, in the order it was shown, so a test can compare the
// whole run of questions at once.
std::vector<std::string> Texts(const ScriptedPrompter& p) {
    std::vector<std::string> texts;
    for (const auto& shown : p.Log) texts.push_back(shown.Text);
    return texts;
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void newAsksAboutChangesAndThenTheReset_data();
    void newAsksAboutChangesAndThenTheReset();
    void openWithChangesCancelStopsBeforeTheDialog();
    void openLoadsAFileAndShowsIt();
    void openRefusesBadFilesAndKeepsEverything();
    void openRefusesAFifoOrADeviceAtOnce();
    void saveOnAnUntitledSetGoesToSaveAs();
    void saveWritesTheOpenFileWithoutAQuestion();
    void saveAsAsksNoQuestionAndCancelIsSilent();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
};

// Each row picks the menu entry (initialise chooses MnuSetInit over mnuFileNew), the answers to
// the changes question and the reset question, whether the data ends up reset, and whether a Save
// As file dialog was requested.
void FileCommandsTest::newAsksAboutChangesAndThenTheReset_data() {
    QTest::addColumn<bool>("initialise");
    QTest::addColumn<int>("changesAnswer");
    QTest::addColumn<int>("resetAnswer");
    QTest::addColumn<bool>("renewed");
    QTest::addColumn<bool>("saveDialog");
    // Cancel on the changes question does not end the command: the reset question still comes, and
    // Ok on it resets.
    QTest::newRow("cancel still asks the reset")
        << false << int(PromptAnswer::Cancel) << int(PromptAnswer::Ok) << true << false;
    QTest::newRow("no, then cancel the reset")
        << false << int(PromptAnswer::No) << int(PromptAnswer::Cancel) << false << false;
    // Yes leads to Save As, whose dialog this test cancels, and the reset still goes ahead after
    // it.
    QTest::newRow("yes saves first")
        << false << int(PromptAnswer::Yes) << int(PromptAnswer::Ok) << true << true;
    // Initialise asks before it resets, as New and a band change do.
    QTest::newRow("initialise asks the reset")
        << true << int(PromptAnswer::No) << int(PromptAnswer::Ok) << true << false;
    QTest::newRow("initialise, cancel the reset")
        << true << int(PromptAnswer::No) << int(PromptAnswer::Cancel) << false << false;
}

void FileCommandsTest::newAsksAboutChangesAndThenTheReset() {
    QFETCH(bool, initialise);
    QFETCH(int, changesAnswer);
    QFETCH(int, resetAnswer);
    QFETCH(bool, renewed);
    QFETCH(bool, saveDialog);
    UiFixture f;
    MainWindow window(*f.App);
    ChangeSomething(*f.App);
    window.ShowListByData();
    // Answers are used in the order the questions are asked: first the changes question, then the
    // reset.
    f.Prompter.Answers = {PromptAnswer(changesAnswer), PromptAnswer(resetAnswer)};
    f.Prompter.FileNames = {std::nullopt};  // the Save As of "yes" is cancelled

    window.Action(initialise ? "MnuSetInit" : "mnuFileNew")->trigger();

    // In every row both questions are shown, in this order, whatever the first answer was.
    const std::vector<std::string> expected = {f.Msg("9001").toStdString(),
                                               f.BuiltInText(BuiltIn::NewDataReset).toStdString()};
    QCOMPARE(Texts(f.Prompter), expected);
    QCOMPARE(f.Prompter.Log[0].Buttons, PromptButtons::YesNoCancel);
    QCOMPARE(f.Prompter.Log[0].Icon, PromptIcon::Warning);
    QCOMPARE(f.Prompter.Log[1].Buttons, PromptButtons::OkCancel);
    QCOMPARE(f.Prompter.Log[1].Icon, PromptIcon::Warning);
    QCOMPARE(f.Prompter.FileRequests.size(), size_t(saveDialog ? 1 : 0));
    // Channel 77 survives and its grid cell keeps its text only when the reset was cancelled, and
    // only then is the set still modified.
    QCOMPARE(FindChannel(f.App->Ws.Working, 77), !renewed);
    QCOMPARE(window.Grid().Model().CellText(77, 1).isEmpty(), renewed);
    QCOMPARE(IsModified(f.App->Ws), !renewed);
}

// Cancel on the unsaved-changes question makes OpenCommand return false before any file dialog is
// requested, and the data stays as it was.
void FileCommandsTest::openWithChangesCancelStopsBeforeTheDialog() {
    UiFixture f;
    ChangeSomething(*f.App);
    f.Prompter.Answers = {PromptAnswer::Cancel};
    QVERIFY(!OpenCommand(*f.App));
    QCOMPARE(Texts(f.Prompter), std::vector<std::string>{
                                    f.BuiltInText(BuiltIn::UnsavedChangesQuestion).toStdString()});
    QCOMPARE(f.Prompter.Log[0].Buttons, PromptButtons::YesNoCancel);
    QVERIFY(f.Prompter.FileRequests.empty());
    QVERIFY(FindChannel(f.App->Ws.Working, 77));
}

// Fixture f saves its modified set to a file; a second fixture g, with nothing changed, opens that
// file through the menu.
void FileCommandsTest::openLoadsAFileAndShowsIt() {
    UiFixture f;
    ChangeSomething(*f.App);
    const std::string path = f.FolderPath("saved.dat");
    QCOMPARE(SaveDataFile(f.App->Ws, path), DataFileError::None);
    f.App->Ws.Band.Select(1);

    UiFixture g;
    MainWindow window(*g.App);
    g.Prompter.FileNames = {path};
    window.Action("mnuFileOpen")->trigger();
    QVERIFY(g.Prompter.Log.empty());  // nothing changed, nothing asked
    // The dialog filter is the built-in data file type name followed by " (*.dat)".
    QCOMPARE(QString::fromStdString(g.Prompter.FileRequests[0].Filter),
             g.BuiltInText(BuiltIn::DataFileType) + " (*.dat)");
    QCOMPARE(g.App->Ws.CurrentPath, path);
    QVERIFY(!g.App->Ws.Untitled);
    // The stored receive frequency "043777500" shows in column 1 of row 77 as "437.77500".
    QCOMPARE(window.Grid().Model().CellText(77, 1), QString("437.77500"));
    // After opening, the title ends with ":" and the full path, then "]".
    QVERIFY(window.windowTitle().endsWith(":" + QString::fromStdString(path) + "]"));
}

void FileCommandsTest::openRefusesBadFilesAndKeepsEverything() {
    struct Case {
        const char* Name;
        QByteArray Bytes;
        const char* Message;
    };
    // A file of the full DataFileSize made of spaces, with a different model tag in its first 7
    // bytes; the short case is one byte under DataFileSize.
    QByteArray wrongModel(int(DataFileSize), ' ');
    wrongModel.replace(0, 7, "R9999-P");
    const Case cases[] = {
        {"short.dat", QByteArray(int(DataFileSize) - 1, '\0'), "File Data Error!"},
        {"model.dat", wrongModel, "Model Error!"},
        {"missing.dat", QByteArray(), nullptr},
    };
    // Each case gets its own fixture and folder. A file is written only when a message is given,
    // so missing.dat is never created.
    for (const Case& c : cases) {
        UiFixture f;
        const std::string path = f.FolderPath(c.Name);
        if (c.Message) {
            QFile file(QString::fromStdString(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.Bytes);
        }
        ChangeSomething(*f.App);
        const RadioDataSet before = f.App->Ws.Working;
        // No to the unsaved-changes question lets the command go on to the file dialog, which
        // returns the bad path.
        f.Prompter.Answers = {PromptAnswer::No};
        f.Prompter.FileNames = {path};
        QVERIFY(!OpenCommand(*f.App));
        QVERIFY(!f.Text(8200).isEmpty());
        // Bad contents give the fixed message; a missing file gives the built-in FileError text,
        // the text under key 8200 and the path, one per line.
        const std::string expected =
            c.Message ? c.Message
                      : (f.BuiltInText(BuiltIn::FileError) + "\n" + f.Text(8200)).toStdString() +
                            "\n" + path;
        QCOMPARE(f.Prompter.Log.back().Text, expected);
        QCOMPARE(f.Prompter.Log.back().Buttons, PromptButtons::Ok);
        // A refused file leaves the data and the current name "new.dat" exactly as before.
        QVERIFY(f.App->Ws.Working == before);
        QCOMPARE(f.App->Ws.CurrentPath, std::string("new.dat"));
    }
}

void FileCommandsTest::openRefusesAFifoOrADeviceAtOnce() {
    // Reading either would never end and freeze the window.
#ifdef _WIN32
    QSKIP("Windows has neither FIFOs nor device files in the file system");
#else
    UiFixture f;
    const std::string fifo = f.FolderPath("radio.dat");
    // The FIFO gets a .dat name, so its extension alone does not set it apart from a data file;
    // 0600 makes it the owner's only.
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    const QString reason = f.Text(8202);
    QVERIFY(!reason.isEmpty());
    // f has no unsaved changes, so no question comes first; each path gets the same FileError text
    // with the reason under key 8202 and its own path.
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        f.Prompter.FileNames = {path};
        QVERIFY(!OpenCommand(*f.App));
        QCOMPARE(QString::fromStdString(f.Prompter.Log.back().Text),
                 f.BuiltInText(BuiltIn::FileError) + "\n" + reason + "\n" +
                     QString::fromStdString(path));
        QCOMPARE(f.App->Ws.CurrentPath, std::string("new.dat"));
    }
#endif
}

// Save on an untitled set asks nothing, requests the file dialog once, writes a file of exactly
// DataFileSize bytes and puts the new path in the title.
void FileCommandsTest::saveOnAnUntitledSetGoesToSaveAs() {
    UiFixture f;
    MainWindow window(*f.App);
    const std::string path = f.FolderPath("first.dat");
    f.Prompter.FileNames = {path};
    window.Action("TSaveFile")->trigger();
    QVERIFY(f.Prompter.Log.empty());
    QCOMPARE(f.Prompter.FileRequests.size(), size_t(1));
    QCOMPARE(QFileInfo(QString::fromStdString(path)).size(), qint64(DataFileSize));
    QVERIFY(!f.App->Ws.Untitled);
    QVERIFY(window.windowTitle().contains(QString::fromStdString(path)));
}

// Save writes the file open in the window without asking whether to overwrite it.
void FileCommandsTest::saveWritesTheOpenFileWithoutAQuestion() {
    // The file is saved first, so the window opens a titled set; Insert on row 1 then makes it
    // modified.
    UiFixture f;
    const std::string path = f.FolderPath("radio.dat");
    test::SetNamedChannels(*f.App, {{1, "A"}, {77, "B"}});
    QCOMPARE(SaveDataFile(f.App->Ws, path), DataFileError::None);
    MainWindow window(*f.App);
    test::GridUser user(window);
    QVERIFY(user.Ready());
    user.Click(1);
    user.Key(Qt::Key_Insert);
    QVERIFY(IsModified(f.App->Ws));

    // Ctrl+S writes back to radio.dat. Rereading the file into a fresh workspace shows the named
    // channels on disk match the ones in the window.
    user.Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f.Prompter.Log.empty());
    QVERIFY(f.Prompter.FileRequests.empty());
    QVERIFY(!IsModified(f.App->Ws));
    Workspace reread;
    QCOMPARE(OpenDataFile(reread, path), DataFileError::None);
    QCOMPARE(test::NamedChannels(reread.Working), test::NamedChannels(f.App->Ws.Working));
}

// A cancelled Save As returns false, shows no message and keeps the current path; the dialog was
// offered the current path as its suggested name.
void FileCommandsTest::saveAsAsksNoQuestionAndCancelIsSilent() {
    UiFixture f;
    const std::string old = f.FolderPath("old.dat");
    QCOMPARE(SaveDataFile(f.App->Ws, old), DataFileError::None);
    f.Prompter.FileNames = {std::nullopt};
    QVERIFY(!SaveAsCommand(*f.App));
    QCOMPARE(f.App->Ws.CurrentPath, old);
    QCOMPARE(f.Prompter.FileRequests.back().SuggestedName, old);

    const std::string other = f.FolderPath("other.dat");
    // Creates an empty other.dat, so the second Save As has to overwrite an existing file, which
    // it does without an overwrite question.
    QFile(QString::fromStdString(other)).open(QIODevice::WriteOnly);  // exists already
    f.Prompter.FileNames = {other};
    QVERIFY(SaveAsCommand(*f.App));
    QVERIFY(f.Prompter.Log.empty());
    QCOMPARE(f.App->Ws.CurrentPath, other);
    QCOMPARE(QFileInfo(QString::fromStdString(other)).size(), qint64(DataFileSize));
}

// Each row pairs a target name inside the fixture folder with the text key expected as the reason
// for the failure.
void FileCommandsTest::saveFailureIsReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reasonKey");
    QTest::newRow("folder missing") << "no-such-folder/x.dat" << 8200;
    QTest::newRow("a folder") << "folder.dat" << 8201;
    QTest::newRow("read-only file") << "locked.dat" << 8203;
}

void FileCommandsTest::saveFailureIsReported() {
    QFETCH(QString, name);
    QFETCH(int, reasonKey);
    UiFixture f;
    // Every row creates both the folder.dat directory and the read-only locked.dat, so the
    // snapshot of the folder is the same whichever row runs.
    QVERIFY(QDir(f.Folder()).mkdir("folder.dat"));
    QFile locked(f.Folder() + "/locked.dat");
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.write("old contents");
    locked.close();
    // Read-only by its bits: refused even for an administrator, whom the system would let write.
    QVERIFY(locked.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ChangeSomething(*f.App);
    // Lists every entry, hidden ones included, so any file a failed save leaves behind changes the
    // list.
    const auto entries = [&] {
        return QDir(f.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QStringList before = entries();
    const std::string path = f.FolderPath(name.toStdString().c_str());
    f.Prompter.FileNames = {path};
    QVERIFY(!SaveAsCommand(*f.App));
    const QString reason = f.Text(reasonKey);
    QVERIFY(!reason.isEmpty());
    // The reason, and which file it was.
    QCOMPARE(
        QString::fromStdString(f.Prompter.Log.back().Text),
        f.BuiltInText(BuiltIn::FileError) + "\n" + reason + "\n" + QString::fromStdString(path));
    // After the failure the set is still untitled and modified, and it keeps the name "new.dat".
    QVERIFY(f.App->Ws.Untitled);
    QVERIFY(IsModified(f.App->Ws));
    QCOMPARE(f.App->Ws.CurrentPath, std::string("new.dat"));
    // The read-only file still holds its old contents, and the folder holds no more and no fewer
    // entries than before.
    QVERIFY(locked.open(QIODevice::ReadOnly));
    QCOMPARE(locked.readAll(), QByteArray("old contents"));
    QCOMPARE(entries(), before);
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
