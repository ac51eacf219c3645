// The file dialogs start in the last folder used, remembered per user across runs (the
// user's documents folder the first time), and File > Recent files lists and opens the last
// few data files.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QtTest>

#include "app/core/radio/DataFile.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/shell/RecentFiles.h"
#include "support/GridUser.h"
#include "support/MenuUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::GridUser;
using zr::test::ChooseSubmenuEntry;
using zr::test::UiFixture;

namespace {

// A data file with one named channel in a folder of its own below the fixture's folder.
std::string MakeDataFile(UiFixture& f, const QString& folder, const char* name,
                         const char* channel) {
    // The folder is made first so that the save below has somewhere to write; every caller passes
    // its own folder name, which lets several files share one file name, as "x.dat" does in the
    // recent-list test.
    QDir().mkpath(f.Folder() + "/" + folder);
    const std::string path = (f.Folder() + "/" + folder + "/" + name).toStdString();
    // The working set is copied before the channel is named and put back after the save, so making
    // a file leaves the fixture's workspace as it was, and files made one after another do not
    // leak into the set a window later shows.
    Workspace ws = f.App->Ws;
    test::SetNamedChannels(*f.App, {{1, channel}});
    // QTest::qFail marks the running test as failed but does not leave this helper, so the path is
    // still returned to the caller.
    if (SaveDataFile(f.App->Ws, path) != DataFileError::None) {
        QTest::qFail("the data file was not saved", __FILE__, __LINE__);
    }
    f.App->Ws = ws;
    return path;
}

QStringList RecentEntries(MainWindow& window) {
    // The list is built as the File menu opens.
    QMenu* file = window.Menu("mnuFile");
    // Emitting aboutToShow directly fills the recent submenu as opening the File menu would,
    // without the menu appearing on screen.
    QMetaObject::invokeMethod(file, "aboutToShow");
    QStringList entries;
    // Each entry's text is read in menu order, in the form "&1 " followed by the cleaned path.
    for (QAction* action : window.Menu("mnuFileRecent")->actions()) entries << action->text();
    return entries;
}

void ChooseRecentEntry(MainWindow& window, int index) {
    // The index counts from zero among the submenu's actions, so 2 chooses the third entry.
    ChooseSubmenuEntry(window, "mnuFile", "mnuFileRecent", index);
}

}  // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void dialogsStartInTheLastFolderUsed();
    void recentFilesListAndOpenTheLastFew();
    void aRecentFileThatIsGoneIsDropped();
};

void RecentFilesTest::dialogsStartInTheLastFolderUsed() {
    UiFixture f;
    const std::string first = MakeDataFile(f, "first", "a.dat", "A");
    // The expected first folder follows a fallback: when the platform reports no documents folder,
    // the home folder is expected instead.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    {
        MainWindow window(*f.App);
        GridUser user(window);
        QVERIFY(user.Ready());
        f.Prompter.FileNames = {first};
        // No answers the question about saving the current set that Open may ask before replacing
        // it.
        f.Prompter.Answers = {PromptAnswer::No};
        user.Key(Qt::Key_O, Qt::ControlModifier);
        // The first Open starts in the documents folder even though the file it opens lies in the
        // fixture's "first" folder.
        QCOMPARE(QString::fromStdString(f.Prompter.FileRequests.back().Directory), documents);
        QCOMPARE(test::NamedChannels(f.App->Ws.Working), (test::RowNames{{1, "A"}}));

        // Saved elsewhere: that folder is the last one now, for Open and for Save As of an
        // untitled set.
        QDir().mkpath(f.Folder() + "/second");
        const std::string second = (f.Folder() + "/second/b.dat").toStdString();
        // Marking the set untitled makes Ctrl+S go through the file dialog, which returns the path
        // in "second" and so makes that folder the last one used.
        f.App->Ws.Untitled = true;
        f.Prompter.FileNames = {second};
        user.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.App->Ws.CurrentPath, second);
        // A nullopt file name stands for the user cancelling the dialog; only the folder the
        // dialog started in is checked.
        f.Prompter.FileNames = {std::nullopt};
        user.Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(f.Prompter.FileRequests.back().Directory),
                 f.Folder() + "/second");
        // The set was just saved, so New should ask only the reset question, which is why a single
        // Ok answer is queued.
        QVERIFY(!IsModified(f.App->Ws));
        f.Prompter.Answers = {PromptAnswer::Ok};  // the reset confirmation
        user.Key(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(f.App->Ws.Untitled);
        f.Prompter.FileNames = {std::nullopt};
        window.FileSaveAs();
        QCOMPARE(QString::fromStdString(f.Prompter.FileRequests.back().Directory),
                 f.Folder() + "/second");
        // An untitled set offers "new.dat" as the suggested name.
        QCOMPARE(f.Prompter.FileRequests.back().SuggestedName, std::string("new.dat"));
    }
    // The next run of the program, for the same user.
    UiFixture next;
    // The second fixture shares the first one's window settings file, so the folder found here
    // must have been written to that file when the first window closed at the end of the block
    // above.
    next.App->WindowSettingsFile = f.App->WindowSettingsFile;
    MainWindow window(*next.App);
    next.Prompter.FileNames = {std::nullopt};
    window.FileOpen();
    QCOMPARE(QString::fromStdString(next.Prompter.FileRequests.back().Directory),
             f.Folder() + "/second");
}

void RecentFilesTest::recentFilesListAndOpenTheLastFew() {
    UiFixture f;
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    // With no files used yet, the recent submenu starts disabled; its title is language text 8404.
    QVERIFY(!window.Menu("mnuFileRecent")->menuAction()->isEnabled());
    QCOMPARE(window.Menu("mnuFileRecent")->title(), f.Text(8404));

    std::vector<std::string> files;
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // Eight files, "A" to "H", are opened in order, each as x.dat in its own folder f0 to f7, so
    // the entries differ only by folder.
    for (int i = 0; i < 8; ++i) {
        files.push_back(MakeDataFile(f, QStringLiteral("f%1").arg(i), "x.dat", names[i]));
        f.Prompter.FileNames = {files.back()};
        f.Prompter.Answers = {PromptAnswer::No};
        user.Key(Qt::Key_O, Qt::ControlModifier);
    }
    const QStringList entries = RecentEntries(window);
    // Only RecentFileCount entries remain after eight opens, with the oldest ones dropped.
    QCOMPARE(entries.size(), RecentFileCount);
    for (int i = 0; i < RecentFileCount; ++i) {
        // Entries run newest first: entry 0 is "&1 " plus files[7] ("H"), entry 1 is "&2 " plus
        // files[6] ("G"), and so on.
        const QString expected = QStringLiteral("&%1 ").arg(i + 1) +
                                 QDir::cleanPath(QString::fromStdString(files[7 - i]));
        QCOMPARE(entries[i], expected);
    }

    // Choosing the third entry ("F") opens it and puts it first.
    f.Prompter.Answers = {PromptAnswer::No};
    // Entry i holds files[7 - i], so index 2 is files[5], the file named "F"; this needs
    // RecentFileCount to be at least three.
    ChooseRecentEntry(window, 2);
    QCOMPARE(test::NamedChannels(f.App->Ws.Working), (test::RowNames{{1, "F"}}));
    QCOMPARE(QString::fromStdString(f.App->Ws.CurrentPath), QString::fromStdString(files[5]));
    QVERIFY(
        RecentEntries(window).first().endsWith(QDir::cleanPath(QString::fromStdString(files[5]))));
    // A set opened from the recent list starts with nothing to undo.
    QVERIFY(!window.Action("mnuEditUndo")->isEnabled());
}

void RecentFilesTest::aRecentFileThatIsGoneIsDropped() {
    UiFixture f;
    const std::string kept = MakeDataFile(f, "kept", "k.dat", "K");
    const std::string gone = MakeDataFile(f, "gone", "g.dat", "G");
    NoteDataFileUsed(*f.App, kept);
    // The file noted last comes first in the list, so entry 0 below is the file about to be
    // deleted.
    NoteDataFileUsed(*f.App, gone);
    QVERIFY(QFile::remove(QString::fromStdString(gone)));
    test::SetNamedChannels(*f.App, {{7, "X"}});  // unsaved changes, not to be asked about
    // The set is modified, yet the single prompt in the log shows that the missing file is
    // reported without first asking to save.
    QVERIFY(IsModified(f.App->Ws));
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    const RadioDataSet before = f.App->Ws.Working;
    f.Prompter.Answers = {PromptAnswer::Yes};
    ChooseRecentEntry(window, 0);
    // The working set is unchanged and no file dialog was opened: the choice stops at the error
    // message.
    QVERIFY(f.App->Ws.Working == before);
    QVERIFY(f.Prompter.FileRequests.empty());
    QCOMPARE(f.Prompter.Log.size(), std::size_t(1));
    // Checking for the placeholder keeps the next comparison from passing on a text that never
    // includes the path.
    QVERIFY(f.Text(8702).contains("%1"));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
             f.Text(8702).arg(QDir::cleanPath(QString::fromStdString(gone))));
    const QStringList entries = RecentEntries(window);
    // The missing file is removed from the list, and only the kept file is left.
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries[0].endsWith(QStringLiteral("k.dat")));
}

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
