// Program > "Write series..." on the shown main window against radio-sim standing for several
// radios: the plan typed into the window, each radio's row, a radio put back on the cable told
// and not written twice, Stop in the middle, the log offered at the end, and the data file in
// the main window exactly as it was.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/fleet/SeriesLog.h"
#include "app/core/fleet/SeriesTexts.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/ui/fleet/SeriesWindow.h"
#include "app/ui/radio/RadioCommands.h"
#include "app/ui/shell/MainWindow.h"
#include "common/widgets/TextBoxRules.h"
#include "support/MenuUser.h"
#include "support/SimRadio.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::ChooseMenuEntry;
using zr::test::SimRadio;
using zr::test::UiFixture;
namespace st = zr::seriestext;

namespace {

// Far beyond any series of a few radios at full speed; reaching it means the series hung.
constexpr int SafetyLimitMs = 120'000;

QStringList RowTexts(QTableWidget& table, int row) {
    QStringList texts;
    for (int c = 0; c < table.columnCount() - 1; ++c) texts << table.item(row, c)->text();
    return texts;
}

// Drives the series window through real mouse and key events on widgets found by object name, so
// each box's input rule acts as it would for a user.
class SeriesUser {
  public:
    explicit SeriesUser(SeriesWindow& window) : window_(window) {}

    template <class T>
    T* Find(const char* name) {
        T* found = window_.findChild<T*>(QLatin1String(name));
        // qFatal ends the whole run instead of failing one test, because every caller uses the
        // returned pointer at once.
        if (!found) qFatal("no %s", name);
        return found;
    }
    // Clicks into the box, rubs out its text and types `text`.
    void Type(const char* box, const QString& text) {
        auto* edit = Find<QLineEdit>(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        // Takes the length once and then removes one character at a time from the end, as a user
        // would, so the box's rule sees each deletion.
        for (qsizetype n = edit->text().size(); n > 0; --n) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QTest::keyClicks(edit, text);
    }
    void Tick(const char* box) {
        auto* check = Find<QCheckBox>(box);
        // Clicks 6 pixels in from the left edge at half the height, not at the centre of the check
        // box.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

  private:
    SeriesWindow& window_;
};

// init and cleanup run around each test slot, so every test gets a new fixture, workspace and main
// window.
class SeriesWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void eachRadioGetsItsOwnIdsAndThePutBackOneIsTold();
    void stopInTheMiddleLeavesTheRadioAsStopped();
    void aPlanPastTheLargestIdIsRefused();

  private:
    // Opens the window from the Program menu of the shown main window.
    SeriesWindow& Open();

    std::unique_ptr<UiFixture> f;
    std::unique_ptr<MainWindow> main;
    // The workspace as init left it; the tests compare against these copies to show that a series
    // changed nothing.
    RadioDataSet working, saved;
};

// Saves channel 10 to plan.dat and then adds channel 11 without saving, so Working and Saved
// differ and the workspace counts as modified.
void SeriesWindowTest::init() {
    f = std::make_unique<UiFixture>();
    // Every expected string below comes from f->Text, so missing language texts would compare
    // empty with empty and prove nothing.
    QVERIFY2(!f->Text(st::WindowCaption).isEmpty(), "no language texts");
    f->Settings.PortNumber = zr::test::SimPortNumber;
    Workspace& ws = f->App->Ws;
    NewDataSet(ws, "");
    AppendChannel(ws.Working, NewChannelRecord(10, "435.125"));
    QCOMPARE(SaveDataFile(ws, f->FolderPath("plan.dat")), DataFileError::None);
    // An unsaved change, which the series must neither save nor lose.
    AppendChannel(ws.Working, NewChannelRecord(11, "435.150"));
    QVERIFY(IsModified(ws));
    working = ws.Working;
    saved = ws.Saved;
    main = std::make_unique<MainWindow>(*f->App);
    // The window must be shown and active before the menus can be opened by user input.
    main->ShowListByData();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
}

// main is reset first because it was built on *f->App, which f owns.
void SeriesWindowTest::cleanup() {
    main.reset();
    f.reset();
}

SeriesWindow& SeriesWindowTest::Open() {
    QAction* entry = main->Action("mnuProWriteSeries");
    // Checks the entry's caption against the language text before choosing it through the menu
    // bar, as a user would.
    if (!entry || entry->text() != f->Text(st::MenuWriteSeries)) qFatal("no menu entry");
    ChooseMenuEntry(*main, "mnuPro", "mnuProWriteSeries");
    // The window appears after the menu choice returns, so this polls until the radio commands
    // hold it.
    if (!QTest::qWaitFor([&] { return main->Radio().Series() != nullptr; })) qFatal("no window");
    SeriesWindow& window = *main->Radio().Series();
    if (!QTest::qWaitForWindowActive(&window)) qFatal("window not active");
    return window;
}

void SeriesWindowTest::eachRadioGetsItsOwnIdsAndThePutBackOneIsTold() {
    // With these options the second radio to arrive reports the same identity as the first (row 2
    // below), and the window must tell this and skip it.
    SimRadio radio(f->Folder(), RadioImage{},
                   {"--series", "3", "--swap-after", "any", "--series-repeat", "1"});
    QVERIFY(radio.Started());
    SeriesWindow& window = Open();
    QCOMPARE(window.windowTitle(), f->Text(st::WindowCaption));
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        QVERIFY2(TextBoxIsGuarded(*edit), qPrintable(edit->objectName()));
    }

    SeriesUser user(window);
    // The box refuses "x", so only "2" is left.
    user.Type("txtCount", "2x");  // the letter is refused
    QCOMPARE(user.Find<QLineEdit>("txtCount")->text(), QString("2"));
    user.Tick("chkDtmf");
    user.Type("txtDtmfFrom", "101");
    user.Tick("chkFiveTone");
    user.Type("txtFiveToneFrom", "12001");
    user.Type("txtFiveToneStep", "10");
    user.Tick("chkVerify");
    QVERIFY(user.Find<QCheckBox>("chkVerify")->isChecked());
    const std::string log = f->FolderPath("fleet.csv");
    // The prompter answers the save-log question with Yes and then hands over this path as the
    // chosen file.
    f->Prompter.Answers = {PromptAnswer::Yes};
    f->Prompter.FileNames = {log};
    user.Click("cmdStart");
    // The series runs while the event loop turns, so it is still running right after Start, and
    // the test waits for the end.
    QVERIFY(window.Running());
    QVERIFY(!user.Find<QPushButton>("cmdStart")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), SafetyLimitMs);

    QTableWidget& table = window.Table();
    // Three rows for a count of 2: the put-back radio gets a row but is not counted, so the status
    // reads 2 of 2.
    QCOMPARE(table.rowCount(), 3);
    const QString verified = f->Text(st::ResultVerified);
    // DTMF rises by one and 5Tone by the step: the first written radio gets 101 and 12001, the
    // next gets 102 and 12011. The repeated radio uses up no IDs.
    QCOMPARE(RowTexts(table, 0), QStringList({"1", "2024010100000001", "101", "12001", verified}));
    QCOMPARE(RowTexts(table, 1),
             QStringList({"2", "2024010100000001", "", "", f->Text(st::ResultAlreadyWritten)}));
    QCOMPARE(RowTexts(table, 2), QStringList({"3", "2024010100000002", "102", "12011", verified}));
    QVERIFY(!table.item(0, 5)->text().isEmpty());
    QCOMPARE(window.Status().text(), f->Text(st::Finished).arg(2).arg(2));
    QVERIFY(zr::test::Showed(f->Prompter,
                             f->Text(st::AlreadyWrittenMessage).arg(2).arg("2024010100000001")));

    // Each radio holds exactly its own IDs: DTMF digits at 6870, 5Tone digits at 7237.
    const std::pair<int, std::vector<int>> radios[] = {{1, {1, 0, 1, 1, 2, 0, 0, 1}},
                                                       {2, {1, 0, 2, 1, 2, 0, 1, 1}}};
    for (const auto& [k, digits] : radios) {
        // One memory file for each distinct radio, numbered 1 and 2. The third row's radio is file
        // 2, holding 1,0,2 and 1,2,0,1,1, which are 102 and 12011.
        QFile file(radio.MemoryFile() + "." + QString::number(k));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray memory = file.readAll();
        QCOMPARE(memory.size(), qsizetype(RadioImage::Size));
        std::vector<int> got;
        // Each digit is stored as its number, not as a character, so the bytes compare with plain
        // ints.
        for (int at : {6870, 6871, 6872, 7237, 7238, 7239, 7240, 7241}) got.push_back(memory[at]);
        QCOMPARE(got, digits);
    }

    // The log as offered at the end.
    QFile written(QString::fromStdString(log));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split('\n', Qt::SkipEmptyParts);
    // The header plus three rows. split drops the newlines, so one is added back to compare the
    // header.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0] + "\n", QString::fromStdString(SeriesLogHeader()));
    // Only the ends of these lines are compared.
    QVERIFY(lines[2].endsWith(",2024010100000001,R5920-P,1,,,no,already written"));
    QVERIFY(lines[3].endsWith(",2024010100000002,R5920-P,1,102,12011,yes,written"));

    // The data file in the main window is as it was.
    QVERIFY(f->App->Ws.Working == working);
    QVERIFY(f->App->Ws.Saved == saved);
    // The unsaved change is still there and still unsaved, and no undo step was added.
    QVERIFY(IsModified(f->App->Ws));
    QVERIFY(!main->History().CanUndo());

    user.Click("CommandClose");
    // Closing clears the window from the radio commands after a moment, so this polls.
    QTRY_VERIFY(!main->Radio().Series());
}

void SeriesWindowTest::stopInTheMiddleLeavesTheRadioAsStopped() {
    // No --series-repeat here, so each radio is a different one.
    SimRadio radio(f->Folder(), RadioImage{}, {"--series", "3", "--swap-after", "any"});
    QVERIFY(radio.Started());
    SeriesWindow& window = Open();
    SeriesUser user(window);
    user.Type("txtCount", "3");
    f->Prompter.Answers = {PromptAnswer::No};  // no log
    user.Click("cmdStart");
    // Radio 2 is being written.
    QTRY_VERIFY_WITH_TIMEOUT(window.Driver().Rows().size() == 1 &&
                                 window.Driver().Machine().Kind() == SessionKind::Write &&
                                 window.Driver().Machine().BlocksDone() > 10,
                             SafetyLimitMs);
    user.Click("cmdStop");

    // Checked straight after the click: Stop takes effect before the click returns.
    QVERIFY(!window.Running());
    QCOMPARE(window.Table().rowCount(), 2);
    QCOMPARE(window.Table().item(1, 4)->text(), f->Text(st::ResultStopped));
    // One radio finished out of the three planned.
    QCOMPARE(window.Status().text(), f->Text(st::Stopped).arg(1).arg(3));
    QVERIFY(user.Find<QPushButton>("cmdStart")->isEnabled());
    QVERIFY(!user.Find<QPushButton>("cmdStop")->isEnabled());
    QVERIFY(zr::test::Showed(f->Prompter, f->Text(st::SaveLogQuestion)));
    QVERIFY(f->Prompter.FileRequests.empty());
    QVERIFY(!QFile::exists(radio.MemoryFile() + ".2"));  // its write never ended
    QVERIFY(f->App->Ws.Working == working);
}

void SeriesWindowTest::aPlanPastTheLargestIdIsRefused() {
    // No radio is started: the plan is refused before any radio is contacted.
    SeriesWindow& window = Open();
    SeriesUser user(window);
    user.Type("txtCount", "10");
    user.Tick("chkDtmf");
    // Ten radios from 995 would run up to 1004, past the largest DTMF ID of 999.
    user.Type("txtDtmfFrom", "995");
    user.Click("cmdStart");

    QVERIFY(!window.Running());
    QCOMPARE(window.Table().rowCount(), 0);
    QVERIFY(zr::test::Showed(f->Prompter,
                             f->Text(st::RunsPastLargest).arg(f->Text(st::DtmfName)).arg(999)));
    // After the message, the focus returns to the box that caused the refusal.
    QTRY_VERIFY(user.Find<QLineEdit>("txtDtmfFrom")->hasFocus());
}

}  // namespace

// QTEST_MAIN builds the application and runs each private slot. The moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(SeriesWindowTest)
#include "series_window_test.moc"
