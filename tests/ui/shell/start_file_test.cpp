// `ZR_R5920 FILE`: the main window as the start shows it, with the file of the command line
// opened, or with the new data set and the reason when the file cannot be opened.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/shell/RecentFiles.h"
#include "support/MenuUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Shown and active, as the start leaves it just before the file is opened.
void ShowActive(MainWindow& window) {
    // The window is shown and activated before OpenStartFile, as the helper's comment describes.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY and QCOMPARE return only from this helper; the test that calls it goes on after a
    // failure.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

}  // namespace

class StartFileTest : public QObject {
    Q_OBJECT
  private slots:
    void theFileIsOpenedAndShownAsTheCurrentFile_data();
    void theFileIsOpenedAndShownAsTheCurrentFile();
    void aFileThatCannotBeOpenedLeavesTheNewDataSet_data();
    void aFileThatCannotBeOpenedLeavesTheNewDataSet();
};

void StartFileTest::theFileIsOpenedAndShownAsTheCurrentFile_data() {
    QTest::addColumn<bool>("relative");
    QTest::newRow("full path") << false;
    QTest::newRow("relative to the working folder") << true;
}

void StartFileTest::theFileIsOpenedAndShownAsTheCurrentFile() {
    QFETCH(bool, relative);
    // A separate fixture writes the file, so the window's fixture f starts with the new data set
    // and an empty recent list.
    UiFixture maker;
    ChannelRecord r = DefaultChannelRecord(12);
    r.Valid = 1;
    // The stored frequency "043512500" is expected to appear in the grid as "435.12500" in column
    // 1 of row 12.
    r.RxFreq.Assign("043512500");
    QVERIFY(AppendChannel(maker.App->Ws.Working, r));
    const QString path = QDir(maker.Folder()).absoluteFilePath("club.dat");
    QCOMPARE(SaveDataFile(maker.App->Ws, path.toStdString()), DataFileError::None);

    UiFixture f;
    MainWindow window(*f.App);
    ShowActive(window);
    const QString previous = QDir::currentPath();
    // The working folder is changed only around OpenStartFile, so the relative name "club.dat"
    // resolves inside the maker's folder; it is restored right afterwards.
    QDir::setCurrent(maker.Folder());
    window.OpenStartFile(relative ? QStringLiteral("club.dat") : path);
    QDir::setCurrent(previous);

    QVERIFY(f.Prompter.Log.empty());
    // The caption ends with the absolute path in both rows, so a relative argument must have been
    // made absolute before it was shown and remembered.
    QVERIFY(window.windowTitle().endsWith(":" + path + "]"));
    QCOMPARE(window.Grid().Model().CellText(12, 1), QString("435.12500"));
    QCOMPARE(RecentDataFiles(*f.App).value(0), path);

    // The user's Save now means this file: it is written there again, with no file dialog.
    QVERIFY(QFile::remove(path));
    zr::test::ChooseMenuEntry(window, "mnuFile", "mnuFileSave");
    QVERIFY(f.Prompter.Log.empty());
    QVERIFY(f.Prompter.FileRequests.empty());
    UiFixture reader;
    QCOMPARE(OpenDataFile(reader.App->Ws, path.toStdString()), DataFileError::None);
    QVERIFY(FindChannel(reader.App->Ws.Working, 12));
}

void StartFileTest::aFileThatCannotBeOpenedLeavesTheNewDataSet_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("reasonKey");  // 0: no file error, `message` instead
    QTest::addColumn<QString>("message");
    // A buffer of DataFileSize spaces whose first seven bytes are replaced with a different model
    // string.
    QByteArray otherModel(int(DataFileSize), ' ');
    otherModel.replace(0, 7, "R9999-P");
    QTest::newRow("missing") << "missing.dat" << QByteArray() << 8200 << QString();
    QTest::newRow("a folder") << "folder.dat" << QByteArray() << 8201 << QString();
    // One byte under DataFileSize, all zeros.
    QTest::newRow("too short") << "short.dat" << QByteArray(int(DataFileSize) - 1, '\0') << 0
                               << "File Data Error!";
    QTest::newRow("another model") << "model.dat" << otherModel << 0 << "Model Error!";
}

void StartFileTest::aFileThatCannotBeOpenedLeavesTheNewDataSet() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, reasonKey);
    QFETCH(QString, message);
    UiFixture f;
    const QString path = QDir(f.Folder()).absoluteFilePath(name);
    // For the "a folder" row a directory stands at the path; "missing" rows leave nothing there at
    // all.
    if (name == "folder.dat") QVERIFY(QDir().mkdir(path));
    if (!bytes.isEmpty()) WriteBytes(path, bytes);
    const RadioDataSet fresh = f.App->Ws.Working;
    MainWindow window(*f.App);
    ShowActive(window);
    const QString caption = window.windowTitle();

    window.OpenStartFile(path);

    if (reasonKey) {
        QVERIFY2(!f.Text(reasonKey).isEmpty(), "the language texts are missing");
        // Rows with a reason key expect three lines: the built-in file error text, the language
        // text for the reason, and the path.
        message = f.BuiltInText(BuiltIn::FileError) + "\n" + f.Text(reasonKey) + "\n" + path;
    }
    QCOMPARE(f.Prompter.Log.size(), size_t(1));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text), message);
    QCOMPARE(f.Prompter.Log[0].Buttons, PromptButtons::Ok);
    // The window keeps the fresh set, unmodified, with its caption unchanged and nothing added to
    // the recent list.
    QVERIFY(f.App->Ws.Working == fresh);
    QVERIFY(!IsModified(f.App->Ws));
    QCOMPARE(window.windowTitle(), caption);
    QVERIFY(RecentDataFiles(*f.App).isEmpty());

    // Still the untitled new data set: Save asks where to put it.
    f.Prompter.FileNames = {std::nullopt};
    zr::test::ChooseMenuEntry(window, "mnuFile", "mnuFileSave");
    // One file dialog shows that Save treated the set as untitled.
    QCOMPARE(f.Prompter.FileRequests.size(), size_t(1));
}

QTEST_MAIN(StartFileTest)
#include "start_file_test.moc"
