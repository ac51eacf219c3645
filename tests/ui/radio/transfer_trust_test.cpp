// What makes a transfer trustworthy in the main window: Settings > Verify after writing,
// chosen with the mouse and remembered for the user, catching a radio that acknowledged a block
// it did not keep; a write that stops half-way telling the user the radio is partly written
// and where the last read of it is kept; the status bar naming a read's backup; and
// File > Open backup... starting the Open dialog in the backups folder.
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "app/ui/radio/ProgressWindow.h"
#include "app/ui/radio/RadioCommands.h"
#include "app/ui/shell/MainWindow.h"
#include "support/SimRadio.h"
#include "support/MenuUser.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::SimRadio;
using zr::test::ChooseMenuEntry;
using zr::test::UiFixture;

namespace {

constexpr int SafetyLimitMs = 120'000;

// The captions of every progress window shown, in order.
class ProgressCaptions : public QObject {
  public:
    // The filter is application-wide and records a title at each Show, so Seen lists every
    // progress window in the order it appeared.
    ProgressCaptions() { qApp->installEventFilter(this); }
    ~ProgressCaptions() override { qApp->removeEventFilter(this); }
    QStringList Seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<ProgressWindow*>(watched);
            window && event->type() == QEvent::Show) {
            Seen << window->windowTitle();
        }
        return false;
    }
};

// A fresh data set plus an unnamed channel 10, encoded into a cleared image; qFatal stops the run
// if encoding fails.
RadioImage RadioWithChannels() {
    Workspace ws;
    NewDataSet(ws, "");
    AppendChannel(ws.Working, NewChannelRecord(10, "435.125"));
    RadioImage image;
    ClearImage(image, nullptr);
    if (!EncodeAll(ws.Working, image, nullptr).Ok) qFatal("encode");
    return image;
}

// Like a command run, but chosen through the menus with the mouse. The spy exists before the
// click, and the isEmpty check avoids waiting for a second emission after the session has already
// ended.
bool RunSession(MainWindow& window, const char* menuName, const char* actionName) {
    QSignalSpy ended(&window.Radio(), &RadioCommands::SessionEnded);
    ChooseMenuEntry(window, menuName, actionName);
    if (ended.isEmpty() && !ended.wait(SafetyLimitMs)) return false;
    return ended.first().at(1).toBool();
}

// The menus are driven with the mouse, so the window must be shown and active. QVERIFY here
// returns only from this helper, so the calling test goes on after a failure.
void ShowActive(MainWindow& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class TransferTrustTest : public QObject {
    Q_OBJECT
  private slots:
    // init and cleanup run around each test. Every test sees ZR5920_BACKUP_DIR set to the same
    // backups_ folder, which lives as long as the test object.
    void init() { qputenv("ZR5920_BACKUP_DIR", backups_.path().toUtf8()); }
    void cleanup() { qunsetenv("ZR5920_BACKUP_DIR"); }

    void verifySettingIsRememberedAndCatchesAnUnkeptBlock();
    void stoppedWriteSaysPartlyWrittenAndNamesTheBackup();
    void openBackupStartsInTheBackupsFolder();

  private:
    QTemporaryDir backups_;
};

void TransferTrustTest::verifySettingIsRememberedAndCatchesAnUnkeptBlock() {
    UiFixture f;
    // contains("") and startsWith("") are always true, so empty texts would make the message
    // checks below pass vacuously.
    QVERIFY(!f.Text(8500).isEmpty() && !f.Text(8502).isEmpty() && !f.Text(8506).isEmpty());
    f.Settings.PortNumber = zr::test::SimPortNumber;
    {
        MainWindow window(*f.App);
        ShowActive(window);
        QAction* verify = window.Action("MnuSetVerify");
        QCOMPARE(verify->text(), f.Text(8506));
        QVERIFY(verify->isCheckable());
        QVERIFY(!verify->isChecked());  // off until the user asks
        ChooseMenuEntry(window, "MnuSet", "MnuSetVerify");
        QVERIFY(verify->isChecked());
    }
    QSettings store(f.App->WindowSettingsFile, QSettings::IniFormat);
    QVERIFY(store.allKeys().filter("VerifyAfterWrite").size() == 1);

    MainWindow window(*f.App);
    ShowActive(window);
    QVERIFY(window.Action("MnuSetVerify")->isChecked());

    // The simulator is started with "--ignore-write 0040". The failure message below must name
    // 0040 after text 8502.
    SimRadio radio(f.Folder(), RadioImage{}, {"--ignore-write", "0040"});
    QVERIFY(radio.Started());
    AppendChannel(f.App->Ws.Working, NewChannelRecord(3, "438.250"));
    f.Prompter.Answers = {PromptAnswer::Ok};
    ProgressCaptions captions;
    QVERIFY(!RunSession(window, "mnuPro", "MnuProWrite"));

    // A write with verification shows two progress windows: the write's and then one captioned
    // with text 8500.
    QCOMPARE(captions.Seen, QStringList({f.BuiltInText(BuiltIn::ProgressWriteTitle), f.Text(8500)}));
    const QString message = QString::fromStdString(f.Prompter.Log.back().Text);
    QVERIFY2(message.startsWith(f.Text(2007)), qPrintable(message));
    QVERIFY2(message.contains(f.Text(8502) + " 0040\n"), qPrintable(message));
    QVERIFY2(message.contains(f.Text(8501)), qPrintable(message));
    QTRY_VERIFY(!window.Radio().Progress());

    // Unticked, the same radio's loss goes unnoticed: the write reports success.
    ChooseMenuEntry(window, "MnuSet", "MnuSetVerify");
    QVERIFY(!window.Action("MnuSetVerify")->isChecked());
    f.Prompter.Answers = {PromptAnswer::Ok};
    // With verification off, the same option on the simulator gives the success text 2005.
    SimRadio again(f.Folder(), RadioImage{}, {"--ignore-write", "0040"});
    QVERIFY(again.Started());
    QVERIFY(RunSession(window, "mnuPro", "MnuProWrite"));
    QCOMPARE(QString::fromStdString(f.Prompter.Log.back().Text), f.Text(2005));
}

void TransferTrustTest::stoppedWriteSaysPartlyWrittenAndNamesTheBackup() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    // KeepReadBackups makes the read leave a data file whose path LastBackupFile returns.
    f.App->KeepReadBackups = true;
    MainWindow window(*f.App);
    ShowActive(window);
    f.Prompter.Fallback = PromptAnswer::Ok;
    std::string backup;
    {
        SimRadio radio(f.Folder(), RadioWithChannels());
        QVERIFY(radio.Started());
        QVERIFY(RunSession(window, "mnuPro", "mnuProRead"));
        backup = window.Radio().LastBackupFile();
        QVERIFY(!backup.empty());
        QVERIFY(QFile::exists(QString::fromStdString(backup)));
        // rfind(prefix, 0) == 0 tests that the path starts with the backups folder.
        QVERIFY(backup.rfind(backups_.path().toStdString(), 0) == 0);
        QCOMPARE(window.statusBar()->currentMessage(),
                 f.Text(8505).replace("%1", QString::fromStdString(backup)));
    }
    // The radio goes off the cable after a few blocks of the write.
    SimRadio radio(f.Folder(), RadioImage{}, {"--silent-after", "12"});
    QVERIFY(radio.Started());
    f.Prompter.Log.clear();
    // Ok confirms the write, and Cancel answers the second prompt (text 2003), which stops
    // retrying.
    f.Prompter.Answers = {PromptAnswer::Ok, PromptAnswer::Cancel};  // write; then give up
    QVERIFY(!RunSession(window, "mnuPro", "MnuProWrite"));

    QCOMPARE(f.Prompter.Log.size(), size_t(3));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[1].Text), f.Text(2003));
    const QString message = QString::fromStdString(f.Prompter.Log[2].Text);
    // The end message has three lines: text 2007, text 8501, and text 8503 with %1 replaced by the
    // backup's path.
    QCOMPARE(message, f.Text(2007) + "\n" + f.Text(8501) + "\n" +
                          f.Text(8503).replace("%1", QString::fromStdString(backup)));
}

void TransferTrustTest::openBackupStartsInTheBackupsFolder() {
    UiFixture f;
    MainWindow window(*f.App);
    ShowActive(window);
    QCOMPARE(window.Action("mnuFileOpenBackup")->text(), f.Text(8507));
    // A data file kept by an earlier read.
    Workspace kept;
    NewDataSet(kept, "");
    AppendChannel(kept.Working, NewChannelRecord(42, "439.000"));
    // A data file is saved into the backups folder. FileNames supplies it as the path the Open
    // dialog returns.
    const std::string file = backups_.path().toStdString() + "/20250101-120000.dat";
    QCOMPARE(SaveDataFile(kept, file), DataFileError::None);
    f.Prompter.FileNames = {file};

    ChooseMenuEntry(window, "mnuFile", "mnuFileOpenBackup");
    QCOMPARE(f.Prompter.FileRequests.size(), size_t(1));
    // The request must start in the backups folder and filter "*.dat". The file then opens: its
    // path is current, it appears in the caption and its channel 42 is present.
    QCOMPARE(f.Prompter.FileRequests[0].Directory, backups_.path().toStdString());
    QCOMPARE(f.Prompter.FileRequests[0].Filter, f.App->BuiltInText(BuiltIn::DataFileType) + " (*.dat)");
    QCOMPARE(f.App->Ws.CurrentPath, file);
    QVERIFY(window.windowTitle().endsWith(":" + QString::fromStdString(file) + "]"));
    QVERIFY(FindChannel(f.App->Ws.Working, 42));
}

QTEST_MAIN(TransferTrustTest)
#include "transfer_trust_test.moc"
