// Read, Write and the embedded-information read from the main window's commands against
// radio-sim: the questions before, the progress window, the password dialog, the texts at
// the end and the refreshed grid.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/radio/EmbeddedDialog.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/radio/PasswordDialog.h"
#include "app/ui/radio/ProgressWindow.h"
#include "app/ui/radio/RadioCommands.h"
#include "common/serial/SerialPort.h"
#include "support/LanguageSwitch.h"
#include "support/SimRadio.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::SimRadio;
using zr::test::UiFixture;

namespace {

// Far beyond any transfer at full speed; reaching it means the session hung.
constexpr int SafetyLimitMs = 120'000;

// Builds a record with NewChannelRecord for the given number and receive frequency, then sets its
// name; used both to fill the simulated radio's image and to add channels to the working set.
ChannelRecord Channel(int number, const char* rx, const char* name) {
    ChannelRecord r = NewChannelRecord(number, rx);
    r.Name.Assign(name);
    return r;
}

// A radio's memory holding a few channels of band 0.
RadioImage RadioWithChannels() {
    // A fresh data set gets channels 10 and 150. The image is cleared before encoding, so bytes
    // that EncodeAll does not set keep ClearImage's contents. The write test builds its expected
    // image the same way. A failed encode ends the run with its failure text, so no test starts
    // against a half-built memory.
    Workspace ws;
    NewDataSet(ws, "");
    AppendChannel(ws.Working, Channel(10, "435.125", "RPT"));
    AppendChannel(ws.Working, Channel(150, "145.500", "CALL"));
    RadioImage image;
    ClearImage(image, nullptr);
    const EncodeResult result = EncodeAll(ws.Working, image, nullptr);
    if (!result.Ok) qFatal("%s", result.FailureText.c_str());
    return image;
}

// Watches the progress windows: whether one was shown, modal, with which caption, and the
// percentage it showed last.
class ProgressWatch : public QObject {
  public:
    // The filter is installed on the whole application, so it sees Show and Hide of any
    // ProgressWindow created later. The destructor removes it, so a watch counts only sessions run
    // while it exists.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool Shown = false;
    bool Modal = false;
    QString Caption;
    QString LastPercent;

  protected:
    // qobject_cast picks out ProgressWindow objects and ignores every other object and event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<ProgressWindow*>(watched)) {
            if (event->type() == QEvent::Show) {
                Shown = true;
                // Only application modality counts as modal here; any other modality leaves Modal
                // false.
                Modal = window->windowModality() == Qt::ApplicationModal;
                Caption = window->windowTitle();
                // The session starts only after the window is up.
                LastPercent = window->PercentText();
            } else if (event->type() == QEvent::Hide) {
                // Reading the percentage again on Hide means LastPercent ends with what the window
                // showed as it closed, which the tests compare with "99%".
                LastPercent = window->PercentText();
            }
        }
        // Returning false passes each event on to its target, so the watch only observes.
        return false;
    }
};

// Answers the embedded-information viewer whenever it is up: notes its fields and closes it.
class EmbeddedWatch {
  public:
    // A zero-interval timer checks on each event-loop pass whether the active modal widget is an
    // EmbeddedDialog. The watch must therefore exist before the session that opens the viewer.
    EmbeddedWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<EmbeddedDialog*>(QApplication::activeModalWidget())) {
                Serial = dialog->FieldText("SerialNumber");
                Band = dialog->FieldText("Band");
                Firmware = dialog->FieldText("RfFirmware");
                // The fields are copied before the click, while the dialog still exists; the click
                // then closes it.
                dialog->findChild<QPushButton*>("CommandClose")->click();
            }
        });
        timer_.start(0);
    }
    // These keep the last viewer's texts and stay unchanged if no viewer appears, which is why the
    // language test clears Serial before each session.
    QString Serial, Band, Firmware;

  private:
    // As a member, the timer stops and is destroyed together with the watch.
    QTimer timer_;
};

// Runs a command and waits until its session has ended; the result flag of the session.
bool RunSession(MainWindow& window, const char* action) {
    // The spy is made before the trigger, so a SessionEnded emitted while trigger() is still
    // running is caught. QSignalSpy::wait only waits for a new emission. Without the isEmpty
    // check, a session that ended inside trigger() would make this wait out the full limit and
    // report failure. On success, the second argument of the first emission is the session's
    // result flag.
    QSignalSpy ended(&window.Radio(), &RadioCommands::SessionEnded);
    window.Action(action)->trigger();
    if (ended.isEmpty() && !ended.wait(SafetyLimitMs)) return false;
    return ended.first().at(1).toBool();
}

}  // namespace

// Each slot builds its own UiFixture, main window and simulator, so prompt answers and logs do not
// carry over between slots.
class RadioCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void readFillsTheGridFromTheRadio();
    void writePutsTheDataSetIntoTheRadio();
    void passwordIsAskedOnceInARun();
    void wrongPasswordFailsTheRead();
    void writeToARadioOfAnotherBandIsRefused();
    void embeddedInformationIsShown();
    void unusablePortIsReported();
    void cancelAtTheConfirmationStartsNothing();
    void sessionsWorkInAnyOrderWithLanguageSwitches();
};

void RadioCommandsTest::readFillsTheGridFromTheRadio() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    // The simulator is started with "--band 1"; the read must move the workspace's band index to
    // 1, as checked at the end.
    SimRadio radio(f.Folder(), RadioWithChannels(), {"--band", "1"});
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    // Channel 33 is added only to the working set. The read replaces the whole set, so its
    // frequency cell is empty afterwards.
    AppendChannel(f.App->Ws.Working, Channel(33, "436.000", "LOST"));  // unsaved, and lost
    // Answers are used in order: No for the first question (text 9001), Ok for the read
    // confirmation. The end message is the third entry of the log.
    f.Prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};
    ProgressWatch progress;
    bool loopRanDuringSession = false;
    QSignalSpy ended(&window.Radio(), &RadioCommands::SessionEnded);
    // The zero-delay call runs at the first pass of the event loop after trigger(). Finding ended
    // still empty there shows that events were handled while the session was under way.
    QTimer::singleShot(0, [&] { loopRanDuringSession = ended.isEmpty(); });

    window.Action("TCommRead")->trigger();
    QVERIFY(ended.wait(SafetyLimitMs) || !ended.isEmpty());
    QVERIFY(ended.first().at(1).toBool());

    QVERIFY(loopRanDuringSession);  // the window kept handling events meanwhile
    // Three prompts: the question before the read, the confirmation and the end message (text
    // 2004).
    QCOMPARE(f.Prompter.Log.size(), size_t(3));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text), f.Msg("9001"));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[1].Text),
             f.BuiltInText(BuiltIn::ReadConfirmation));
    QCOMPARE(f.Prompter.Log[1].Buttons, PromptButtons::OkCancel);
    QCOMPARE(QString::fromStdString(f.Prompter.Log[2].Text), f.Text(2004));
    QVERIFY(progress.Shown && progress.Modal);
    QCOMPARE(progress.Caption, f.BuiltInText(BuiltIn::ProgressReadTitle));
    // Blocks done over blocks total + 1: the last block shows 99%.
    QCOMPARE(progress.LastPercent, QString("99%"));
    // Progress() may still be set when SessionEnded arrives, so it is polled until it clears.
    QTRY_VERIFY(!window.Radio().Progress());

    ChannelGrid& grid = window.Grid();
    // Column 1 shows the receive frequency with five decimals ("435.125" becomes "435.12500");
    // column 3 shows the name.
    QCOMPARE(grid.Model().CellText(10, 1), QString("435.12500"));
    QCOMPARE(grid.Model().CellText(10, 3), QString("RPT"));
    QCOMPARE(grid.Model().CellText(150, 3), QString("CALL"));
    QVERIFY(grid.Model().CellText(33, 1).isEmpty());
    QCOMPARE(f.App->Ws.Band.Index, std::int16_t(1));
    QVERIFY(window.windowTitle().contains(QString::fromStdString(BandText(1))));
    // After the read, the caption ends with new.dat, the workspace is untitled and it does not
    // count as modified.
    QVERIFY(window.windowTitle().endsWith(":new.dat]"));
    QVERIFY(f.App->Ws.Untitled);
    QVERIFY(!IsModified(f.App->Ws));
}

void RadioCommandsTest::writePutsTheDataSetIntoTheRadio() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    // The simulator starts from a default RadioImage{}, so the blocks the write must set are
    // compared with an image built here.
    SimRadio radio(f.Folder(), RadioImage{});
    QVERIFY(radio.Started());
    AppendChannel(f.App->Ws.Working, Channel(3, "438.250", "W3"));
    AppendChannel(f.App->Ws.Working, Channel(200, "144.800", "LAST"));
    MainWindow window(*f.App);
    // Only one answer is given: the log holds the write confirmation and the end message (text
    // 2005), and nothing else is asked.
    f.Prompter.Answers = {PromptAnswer::Ok};
    ProgressWatch progress;

    QVERIFY(RunSession(window, "MnuProWrite"));
    QCOMPARE(f.Prompter.Log.size(), size_t(2));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
             f.BuiltInText(BuiltIn::WriteConfirmation));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[1].Text), f.Text(2005));
    QCOMPARE(progress.Caption, f.BuiltInText(BuiltIn::ProgressWriteTitle));
    QCOMPARE(progress.LastPercent, QString("99%"));

    // The expected memory is built like the radio's image in RadioWithChannels: clear, then encode
    // a copy of the working set, so the set in the workspace is left as it is.
    RadioImage expected;
    ClearImage(expected, nullptr);
    RadioDataSet copy = f.App->Ws.Working;
    QVERIFY(EncodeAll(copy, expected, nullptr).Ok);
    const RadioImage written = radio.Memory();
    // Channels 1 and 2 come from NewDataSet, as the comment says; 3 and 200 are added by this
    // test.
    const std::vector<int> used = {1, 2, 3, 200};  // the new data set's two and ours
    // The image is walked in 16-byte blocks. Blocks from 0x30F0 to 0x31FF are skipped. So is any
    // block in the first 200*32 bytes whose channel, block/32+1, is not in used. Example: block 64
    // gives channel 3 and is compared; block 96 gives channel 4 and is skipped.
    for (std::size_t block = 0; block < RadioImage::Size; block += 16) {
        const bool neverSent = block >= 0x30F0 && block <= 0x31FF;
        const bool unusedChannel = block < 200 * 32 && std::find(used.begin(), used.end(),
                                                                 int(block / 32) + 1) == used.end();
        const bool equal =
            std::equal(expected.bytes.begin() + block, expected.bytes.begin() + block + 16,
                       written.bytes.begin() + block);
        if (neverSent || unusedChannel) continue;
        // The failure message names the block offset in four hex digits, so offset 4096 prints
        // "block 1000".
        QVERIFY2(equal, qPrintable(QString("block %1").arg(block, 4, 16, QChar('0'))));
    }
}

void RadioCommandsTest::passwordIsAskedOnceInARun() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    // The simulator asks for the password "7Q2".
    SimRadio radio(f.Folder(), RadioWithChannels(), {"--password", "7Q2"});
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    // With the fallback answering every prompt Ok, the three sessions need no per-session answer
    // lists.
    f.Prompter.Fallback = PromptAnswer::Ok;
    int asked = 0;
    QTimer watcher;
    // The dialog is filled and closed in the same timer tick, so each password dialog raises asked
    // by one.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++asked;
        QCOMPARE(dialog->windowTitle(), f.Text(3100));
        QCOMPARE(dialog->Box().echoMode(), QLineEdit::Password);
        // The box holds at most four characters. The typed "7Q2 " fills it with a trailing space,
        // yet the read still succeeds against the simulator's "7Q2".
        QCOMPARE(dialog->Box().maxLength(), 4);
        dialog->Box().setText("7Q2 ");
        dialog->findChild<QPushButton*>("CommandOK")->click();
    });
    watcher.start(0);

    QVERIFY(RunSession(window, "mnuProRead"));
    QCOMPARE(asked, 1);
    QCOMPARE(window.Grid().Model().CellText(10, 3), QString("RPT"));
    // Typed once, known for the rest of the run.
    QVERIFY(RunSession(window, "MnuProWrite"));
    // After a write and a second read, the count is still one.
    QVERIFY(RunSession(window, "mnuProRead"));
    QCOMPARE(asked, 1);
}

void RadioCommandsTest::wrongPasswordFailsTheRead() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    // The radio wants "1234", and the watcher always types "9999".
    SimRadio radio(f.Folder(), RadioWithChannels(), {"--password", "1234"});
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    const RadioDataSet before = f.App->Ws.Working;
    f.Prompter.Fallback = PromptAnswer::Ok;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget())) {
            dialog->Box().setText("9999");
            dialog->findChild<QPushButton*>("CommandOK")->click();
        }
    });
    watcher.start(0);

    QVERIFY(!RunSession(window, "mnuProRead"));
    // The failure says why, so the user knows to look for the right password.
    QVERIFY(!f.Text(8753).isEmpty());
    // The end message is text 2006, a line break, then text 8753; the check above keeps 8753 from
    // being empty, which would let this pass on 2006 alone.
    QCOMPARE(QString::fromStdString(f.Prompter.Log.back().Text),
             f.Text(2006) + "\n" + f.Text(8753));
    // A failed read leaves the working set as it was, and channel 10 shows no frequency.
    QVERIFY(f.App->Ws.Working == before);
    QVERIFY(window.Grid().Model().CellText(10, 1).isEmpty());
}

void RadioCommandsTest::writeToARadioOfAnotherBandIsRefused() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    // The simulator is started with "--band 2", and the fixture's data set is not changed first.
    SimRadio radio(f.Folder(), RadioImage{}, {"--band", "2"});
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    f.Prompter.Answers = {PromptAnswer::Ok};
    // Three prompts: the confirmation, the wrong-band text and the end message (text 2007). The
    // radio's memory still equals the default image, so nothing was written.
    QVERIFY(!RunSession(window, "MnuProWrite"));
    QCOMPARE(f.Prompter.Log.size(), size_t(3));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[1].Text), f.BuiltInText(BuiltIn::WrongBand));
    QCOMPARE(QString::fromStdString(f.Prompter.Log[2].Text), f.Text(2007));
    QVERIFY(radio.Memory().bytes == RadioImage{}.bytes);
}

void RadioCommandsTest::embeddedInformationIsShown() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    SimRadio radio(f.Folder(), RadioImage{}, {"--band", "1"});
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    EmbeddedWatch viewer;

    QSignalSpy ended(&window.Radio(), &RadioCommands::SessionEnded);
    // The session is started from tree node "N9" rather than a menu action; the spy already
    // exists, so an early end is still caught.
    window.TreeNodeClicked("N9");
    QVERIFY(ended.wait(SafetyLimitMs) || !ended.isEmpty());
    QVERIFY(ended.first().at(1).toBool());
    QVERIFY(f.Prompter.Log.empty());  // no question, no progress window, no message
    QCOMPARE(viewer.Serial, QString("2024010100000001"));
    QCOMPARE(viewer.Band, QString("Band 2"));
    QCOMPARE(viewer.Firmware, QString("V1.10"));
}

// Port number 0 is used with no simulator. The command does not start a session and reports a
// single message that begins with text 2002.
void RadioCommandsTest::unusablePortIsReported() {
    UiFixture f;
    f.Settings.PortNumber = 0;
    MainWindow window(*f.App);
    window.Action("mnuProRead")->trigger();
    QVERIFY(!window.Radio().Running());
    QCOMPARE(f.Prompter.Log.size(), size_t(1));
    QVERIFY(QString::fromStdString(f.Prompter.Log[0].Text).startsWith(f.Text(2002)));
}

void RadioCommandsTest::cancelAtTheConfirmationStartsNothing() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    SimRadio radio(f.Folder(), RadioWithChannels());
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    const RadioDataSet before = f.App->Ws.Working;
    // Cancel answers the first prompt. No session runs, no progress window shows, and the working
    // set is unchanged.
    f.Prompter.Answers = {PromptAnswer::Cancel};
    ProgressWatch progress;
    window.Action("mnuProRead")->trigger();
    QVERIFY(!window.Radio().Running());
    QVERIFY(!progress.Shown);
    QVERIFY(f.App->Ws.Working == before);
    // The port was let go: the next session opens it again.
    f.Prompter.Answers = {PromptAnswer::Ok};
    // A second read on the same port succeeds, which shows that the cancelled attempt did not keep
    // the port.
    QVERIFY(RunSession(window, "mnuProRead"));
}

void RadioCommandsTest::sessionsWorkInAnyOrderWithLanguageSwitches() {
    UiFixture f;
    f.Settings.PortNumber = zr::test::SimPortNumber;
    SimRadio radio(f.Folder(), RadioWithChannels(), {"--band", "1"});
    QVERIFY(radio.Started());
    MainWindow window(*f.App);
    window.show();
    f.Prompter.Fallback = PromptAnswer::Ok;
    // The viewer watch answers the embedded-information step, which shows no prompts.
    EmbeddedWatch viewer;

    // Every kind of session before and after switches both ways, through the menu.
    const struct {
        // Language 0 means the step runs without switching first; other values are passed to
        // SwitchLanguageByMenu.
        int Language;  // 0: no switch before the session
        const char* Action;
        // This is the prompt text expected first in the log; the MnuEMg step leaves the loop
        // before it is checked.
        BuiltIn Confirmation;
    } steps[] = {
        {0, "mnuProRead", BuiltIn::ReadConfirmation},
        {ChineseLanguage, "mnuProRead", BuiltIn::ReadConfirmation},
        {0, "MnuProWrite", BuiltIn::WriteConfirmation},
        {EnglishLanguage, "MnuProWrite", BuiltIn::WriteConfirmation},
        {ChineseLanguage, "MnuEMg", BuiltIn::ReadConfirmation},
        {EnglishLanguage, "mnuProRead", BuiltIn::ReadConfirmation},
    };
    for (const auto& step : steps) {
        // The label reads, for example, "mnuProRead after switch to 0" and marks which step
        // failed.
        const QString label = QString("%1 after switch to %2").arg(step.Action).arg(step.Language);
        if (step.Language != 0) {
            QVERIFY2(zr::test::SwitchLanguageByMenu(window, step.Language), qPrintable(label));
            // A switch made through the menu must be stored in the settings' LanguageIndex.
            QCOMPARE(f.Settings.LanguageIndex, std::int16_t(step.Language));
        }
        // The log and Serial are cleared so that each step's checks see only its own session.
        f.Prompter.Log.clear();
        viewer.Serial.clear();
        QVERIFY2(RunSession(window, step.Action), qPrintable(label));
        QTRY_VERIFY(!window.Radio().Progress());
        // The embedded step asks nothing, so only the viewer's serial is checked.
        if (QLatin1String(step.Action) == QLatin1String("MnuEMg")) {
            QCOMPARE(viewer.Serial, QString("2024010100000001"));
            continue;
        }
        // The questions and the result speak the language now chosen.
        QVERIFY2(!f.Prompter.Log.empty(), qPrintable(label));
        QCOMPARE(QString::fromStdString(f.Prompter.Log.front().Text),
                 f.BuiltInText(step.Confirmation));
        // Reads end with text 2004 and writes with text 2005, as in the single-session tests. The
        // emptiness check keeps the comparison from passing on two empty strings.
        const int done = QLatin1String(step.Action) == QLatin1String("mnuProRead") ? 2004 : 2005;
        QVERIFY(!f.Text(done).isEmpty());
        QCOMPARE(QString::fromStdString(f.Prompter.Log.back().Text), f.Text(done));
    }
    // The last step is a read, so channel 10 shows the radio's name again.
    QCOMPARE(window.Grid().Model().CellText(10, 3), QString("RPT"));

    // The port was let go after the last session: another holder can take it.
    SerialPort other;
    const PortStatus taken = other.Open("COM" + std::to_string(zr::test::SimPortNumber));
    QVERIFY2(taken.Ok(), taken.Detail.c_str());
}

QTEST_MAIN(RadioCommandsTest)
#include "radio_commands_test.moc"
