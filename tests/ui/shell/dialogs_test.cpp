// The small windows: port choice with a changing port list, model and band with its
// question, the about box, the splash picture, the progress window, the password dialog and
// the embedded-information viewer.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/startup/ProfileFile.h"
#include "app/ui/shell/AboutDialog.h"
#include "app/ui/radio/EmbeddedDialog.h"
#include "app/ui/radio/ModelDialog.h"
#include "app/ui/radio/PasswordDialog.h"
#include "app/ui/radio/PortDialog.h"
#include "app/ui/radio/ProgressWindow.h"
#include "app/ui/shell/SplashWindow.h"
#include "app/ui/parts/TextBoxGuard.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Checks the small windows of the radio and shell parts: each test builds one dialog on a
// UiFixture or on its own, drives it through its lists, buttons, keys or timers, and reads back
// the fixture's settings, profile file, prompter log or the dialog's own accessors. The port
// dialog takes a function that lists ports, so tests change that list between refreshes; one test
// instead points the system port list at a map file in a temporary directory through an
// environment variable. Entries and StoredPort are helpers that read a combo's texts and the port
// saved in the profile.
QStringList Entries(QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
    return entries;
}

// Reads the port that OK wrote to the profile file, so tests see what reaches disk and not only
// the in-memory setting.
std::string StoredPort(const UiFixture& f) {
    return ProfileFile(f.Settings.MySetupPath()).ReadString("language", "comPort");
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void portDialogFollowsTheChangingPortList();
    void portDialogOkStoresTheChoice();
    void portDialogShowsAdaptersAndStoresTheirNumber();
    void portDialogWithoutPortsChoosesNone();
    void portDialogRefreshKeepsTheHighlightedRow();
    void modelDialogAsksBeforeABandChange_data();
    void modelDialogAsksBeforeABandChange();
    void modelDialogBoxFollowsTheBandList();
    void aboutShowsTitleAndVersion();
    void splashHandsOverOnceOnClickOrTimer();
    void progressWindowClosesOnlyAtTheSessionEnd();
    void passwordBoxRules();
    void embeddedViewerShowsTheFields();
    void guardedTextBoxesKeepTheClipboardOut();
};

void DialogsTest::portDialogFollowsTheChangingPortList() {
    UiFixture f;
    f.Settings.PortNumber = 4;
    std::vector<std::string> ports = {"COM1", "COM6"};
    PortDialog dialog(*f.App, [&] { return ports; });
    QCOMPARE(dialog.windowTitle(), f.Text(1401));
    // The list is refreshed every 3000 ms while the dialog is open.
    QCOMPARE(dialog.RefreshTimer().interval(), 3000);
    QVERIFY(dialog.RefreshTimer().isActive());
    // Port 4 is gone: the first entry is chosen.
    QCOMPARE(Entries(dialog.List()), QStringList({"COM1", "COM6"}));
    QCOMPARE(dialog.List().currentText(), QString("COM1"));
    // Choice is the number after COM in the current entry: 1 for COM1, 6 for COM6.
    QCOMPARE(dialog.Choice(), 1);

    dialog.List().setCurrentIndex(1);
    QCOMPARE(dialog.Choice(), 6);
    // An adapter plugged in: listed, the selection stays.
    ports = {"COM1", "COM6", "COM17"};
    // RefreshPorts keeps the chosen entry by its text, so COM6 stays chosen after COM17 is added.
    dialog.RefreshPorts();
    QCOMPARE(Entries(dialog.List()), QStringList({"COM1", "COM6", "COM17"}));
    QCOMPARE(dialog.List().currentText(), QString("COM6"));
    // The chosen one pulled out: back to the first.
    ports = {"COM17", "COM1"};
    dialog.RefreshPorts();
    // The first entry is now COM17, so Choice becomes 17.
    QCOMPARE(dialog.List().currentText(), QString("COM17"));
    QCOMPARE(dialog.Choice(), 17);
    ports.clear();
    dialog.RefreshPorts();
    // An empty list leaves no entry chosen and Choice 0.
    QCOMPARE(dialog.List().currentIndex(), -1);
    QCOMPARE(dialog.Choice(), 0);

    // Cancel stops the refresh timer and leaves the stored port at 4.
    dialog.findChild<QPushButton*>("CommandCancel")->click();
    QVERIFY(!dialog.RefreshTimer().isActive());
    QCOMPARE(f.Settings.PortNumber, std::int16_t(4));
}

void DialogsTest::portDialogOkStoresTheChoice() {
    UiFixture f;
    f.Settings.PortNumber = 6;
    PortDialog dialog(*f.App, [] { return std::vector<std::string>{"COM3", "COM6", "COM12"}; });
    QCOMPARE(dialog.List().currentText(), QString("COM6"));
    dialog.List().setCurrentIndex(2);
    dialog.findChild<QPushButton*>("CommandOK")->click();
    // OK writes the port both to the settings and, as text, to the profile, and stops the timer.
    QCOMPARE(f.Settings.PortNumber, std::int16_t(12));
    QCOMPARE(StoredPort(f), std::string("12"));
    QVERIFY(!dialog.RefreshTimer().isActive());
}

void DialogsTest::portDialogShowsAdaptersAndStoresTheirNumber() {
    UiFixture f;
    f.Settings.PortNumber = 3;
    PortDialog dialog(*f.App, [] {
        // Entries may carry a description after the port name; the stored number is taken from the
        // leading COM17.
        return std::vector<std::string>{"COM3 (Communications Port)", "COM17 (USB-Serial Controller)"};
    });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.List().currentText(), QString("COM3 (Communications Port)"));
    dialog.List().setFocus();
    // The focus arrives through the event loop, so QTRY_VERIFY waits for it before the key press.
    QTRY_VERIFY(dialog.List().hasFocus());
    // Down on a focused, closed combo moves to the next entry.
    QTest::keyClick(&dialog.List(), Qt::Key_Down);
    QCOMPARE(dialog.List().currentText(), QString("COM17 (USB-Serial Controller)"));
    auto* ok = dialog.findChild<QPushButton*>("CommandOK");
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    QCOMPARE(f.Settings.PortNumber, std::int16_t(17));
    QCOMPARE(StoredPort(f), std::string("17"));
}

void DialogsTest::portDialogWithoutPortsChoosesNone() {
    UiFixture f;
    f.Settings.PortNumber = 3;
    const std::string before = StoredPort(f);
    PortDialog dialog(*f.App, [] { return std::vector<std::string>{}; });
    QCOMPARE(dialog.List().count(), 0);
    dialog.findChild<QPushButton*>("CommandOK")->click();
    // With no ports, OK sets the port to 0 but writes nothing, so the profile keeps its earlier
    // value.
    QCOMPARE(f.Settings.PortNumber, std::int16_t(0));
    QCOMPARE(StoredPort(f), before);
}

void DialogsTest::portDialogRefreshKeepsTheHighlightedRow() {
#ifdef _WIN32
    QSKIP("Windows lists its own COM ports; the port map that plugs ports in here is Linux's");
#endif
    // Ports of a directory of our own: port-map entries naming files that come and go.
    QTemporaryDir devices;
    const auto plug = [&](const char* name) {
        QFile file(devices.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    plug("a");
    plug("b");
    plug("c");
    QFile map(devices.filePath("ports.ini"));
    QVERIFY(map.open(QIODevice::WriteOnly));
    // COM44 names file d, which is only created later in the test, at which point COM44 must
    // appear in the list.
    map.write(QString("COM41 = %1\nCOM42 = %2\nCOM43 = %3\nCOM44 = %4\n")
                  .arg(devices.filePath("a"), devices.filePath("b"), devices.filePath("c"),
                       devices.filePath("d"))
                  .toUtf8());
    map.close();
    // The old value of the map variable is saved so it can be restored at the end.
    const QByteArray oldMap = qgetenv("ZR5920_PORT_MAP");
    qputenv("ZR5920_PORT_MAP", devices.filePath("ports.ini").toUtf8());

    UiFixture f;
    f.Settings.PortNumber = 42;
    PortDialog dialog(*f.App, SystemPortList());
    QComboBox& list = dialog.List();
    const int first = list.findText("COM41");
    QVERIFY(first >= 0);
    QCOMPARE(list.currentText(), QString("COM42"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The user opens the list and moves the highlight down one row without choosing.
    QTest::mouseClick(&list, Qt::LeftButton);
    QAbstractItemView* view = list.view();
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    const int highlighted = view->currentIndex().row();
    QCOMPARE(list.itemText(highlighted), QString("COM43"));

    // Removing rows marks a rebuild of the list, so the spy counts rebuilds.
    QSignalSpy rebuilt(list.model(), &QAbstractItemModel::rowsRemoved);
    // Invoking the timer's timeout runs a refresh at once instead of waiting 3000 ms.
    const auto tick = [&] { QMetaObject::invokeMethod(&dialog.RefreshTimer(), "timeout"); };
    for (int i = 0; i < 3; ++i) tick();
    // Three refreshes over an unchanged port list rebuild nothing, so the open popup and its
    // highlighted COM43 survive while the choice stays COM42.
    QCOMPARE(rebuilt.count(), 0);
    QVERIFY(view->isVisible());
    QCOMPARE(view->currentIndex().row(), highlighted);
    QCOMPARE(list.currentText(), QString("COM42"));

    // A port plugged in: the list follows, the choice stays.
    plug("d");
    tick();
    QVERIFY(list.findText("COM44") >= 0);
    QCOMPARE(list.currentText(), QString("COM42"));
    QCOMPARE(dialog.Choice(), 42);
    // Once d exists the list has been rebuilt; a further refresh with nothing new rebuilds it no
    // more.
    const int rebuilds = rebuilt.count();
    QVERIFY(rebuilds > 0);
    tick();
    QCOMPARE(rebuilt.count(), rebuilds);

    dialog.reject();
    // Restoring the environment keeps the port map out of the tests that run later in the same
    // process.
    if (oldMap.isNull()) {
        qunsetenv("ZR5920_PORT_MAP");
    } else {
        qputenv("ZR5920_PORT_MAP", oldMap);
    }
}

// Each row gives the band chosen, the queued prompt answer (-1: none), whether the question is
// asked and whether the data is renewed.
void DialogsTest::modelDialogAsksBeforeABandChange_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("same band, no question") << 0 << -1 << false << false;
    QTest::newRow("cancel keeps everything") << 1 << int(PromptAnswer::Cancel) << true << false;
    QTest::newRow("ok renews the data") << 1 << int(PromptAnswer::Ok) << true << true;
}

void DialogsTest::modelDialogAsksBeforeABandChange() {
    QFETCH(int, band);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, renewed);
    UiFixture f;
    ChannelRecord extra = NewChannelRecord(9, "435.000");
    AppendChannel(f.App->Ws.Working, extra);
    // An extra channel 9 and a filled clipboard make a renewal visible, since both are gone
    // afterwards.
    f.App->Clipboard.Filled = true;
    const RadioDataSet before = f.App->Ws.Working;
    // Answers are queued on the fixture's prompter, which records each prompt in Log.
    if (answer >= 0) f.Prompter.Answers = {PromptAnswer(answer)};

    ModelDialog dialog(*f.App);
    QCOMPARE(dialog.windowTitle(), f.Text(2300));
    QCOMPARE(dialog.BandList().currentIndex(), 0);
    dialog.BandList().setCurrentIndex(band);
    dialog.findChild<QPushButton*>("CommandOK")->click();

    // OK accepts the dialog in every row, even when the question is answered with Cancel.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.Prompter.Log.size(), size_t(asked ? 1 : 0));
    if (asked) {
        QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text),
                 f.BuiltInText(BuiltIn::BandChangeQuestion));
        QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Title),
                 f.BuiltInText(BuiltIn::BandChangeTitle));
        QCOMPARE(f.Prompter.Log[0].Buttons, PromptButtons::OkCancel);
        QCOMPARE(f.Prompter.Log[0].Icon, PromptIcon::Warning);
    }
    QCOMPARE(dialog.DataRenewed(), renewed);
    // Without renewal the band stays 0 and the data and clipboard stay as they were; with it the
    // band becomes the chosen one, the set is replaced and the clipboard is emptied.
    QCOMPARE(f.App->Ws.Band.Index, std::int16_t(renewed ? band : 0));
    QCOMPARE(f.App->Ws.Working == before, !renewed);
    QCOMPARE(f.App->Clipboard.Filled, !renewed);
    if (renewed) {
        // The new set's default channels lie in the new band; the limits follow it.
        QCOMPARE(f.App->Ws.Band.Limits[0].RxLow, 400.0);
        QCOMPARE(f.App->Ws.Band.Limits[1].RxHigh, 174.0);
        // Channel 9 is gone from the new set.
        QVERIFY(!FindChannel(f.App->Ws.Working, 9));
        QCOMPARE(f.App->Ws.Working.Channels[0].RxFreq.Trimmed(), std::string("044550000"));
    }
}

void DialogsTest::modelDialogBoxFollowsTheBandList() {
    UiFixture f;
    f.App->Ws.Band.Select(2);
    ModelDialog dialog(*f.App);
    // The list opens on the band selected in the app, and the read-only box shows that band's UHF
    // and VHF ranges.
    QCOMPARE(dialog.BandList().currentIndex(), 2);
    QCOMPARE(
        dialog.BandBox().toPlainText(),
        QString(
            "UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)}\nVHF{Rx(144 - 146 MHz) Tx(144 - 146 MHz)}"));
    QVERIFY(dialog.BandBox().isReadOnly());
    // The box follows the list at once, before OK.
    dialog.BandList().setCurrentIndex(1);
    QVERIFY(dialog.BandBox().toPlainText().startsWith("UHF{Rx(400 - 490 MHz)"));
    QCOMPARE(dialog.findChild<QComboBox*>("ComboModel")->currentText(), QString("ZR_R5920"));
    // Cancel keeps band 2 and asks nothing, though the list was showing band 1.
    dialog.findChild<QPushButton*>("CommandCancel")->click();
    QCOMPARE(f.App->Ws.Band.Index, std::int16_t(2));
    QVERIFY(f.Prompter.Log.empty());
}

void DialogsTest::aboutShowsTitleAndVersion() {
    // VersionLabelText gives the version with a leading space, and the label puts it after text
    // 2200.
    QCOMPARE(VersionLabelText(""), QString(" 3.0.1"));
    UiFixture f;
    AboutDialog about(*f.App);
    QCOMPARE(about.findChild<QLabel*>("lblTitle")->text(), QString("ZR_R5920"));
    QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(), f.Text(2200) + " 3.0.1");
    QCOMPARE(about.findChild<QLabel*>("lblDisclaimer")->text(), f.Text(2100));
    QCOMPARE(about.findChild<QLabel*>("lblDescription")->text(), f.Text(2101));
    QCOMPARE(about.findChild<QPushButton*>("cmdOK")->text(), f.Text(101));
}

void DialogsTest::splashHandsOverOnceOnClickOrTimer() {
    const QString pictures = qEnvironmentVariable("ZR_SOURCE_DIR") + "/resources/pictures";
    // The picture name follows the language number, 1 and 2 here.
    QCOMPARE(SplashPictureName(1), QString("StartE.jpg"));
    QCOMPARE(SplashPictureName(2), QString("StartC.jpg"));
    // Runs once handing over by a click and once by the timer.
    for (const bool click : {true, false}) {
        int shown = 0;
        auto* splash = new SplashWindow(pictures, 2, [&] { ++shown; });
        // The QPointer turns null once the splash is deleted, so alive tells whether the splash
        // still exists.
        QPointer<SplashWindow> alive(splash);
        QVERIFY(!splash->pixmap().isNull());
        QCOMPARE(splash->Timer().interval(), 2000);
        QVERIFY(splash->Timer().isSingleShot());
        splash->show();
        if (click) {
            QTest::mouseClick(splash, Qt::LeftButton);
        } else {
            emit splash->Timer().timeout({});  // the timer's expiry, without waiting for it
        }
        // Either way, the hand-over callback runs exactly once.
        QCOMPARE(shown, 1);
        if (alive) {
            QVERIFY(!alive->Timer().isActive());
            alive->Finish();  // a second click or a late timer does nothing more
        }
        QCOMPARE(shown, 1);
        QTRY_VERIFY(!alive);  // closed and gone
    }
}

void DialogsTest::progressWindowClosesOnlyAtTheSessionEnd() {
    ProgressWindow window("Read data from radio", "Completion percentage:");
    window.show();
    QCOMPARE(window.PercentText(), QString("0%"));
    QCOMPARE(window.Value(), 0);
    QVERIFY(window.findChildren<QPushButton*>().isEmpty());
    // SetProgressValue updates both the value and the percent text.
    window.SetProgressValue(42);
    QCOMPARE(window.PercentText(), QString("42%"));
    QCOMPARE(window.Value(), 42);
    // The window has no buttons and close() returns false, so neither a close request nor Escape
    // hides it; only CloseProgress does.
    QVERIFY(!window.close());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    window.CloseProgress();
    QVERIFY(!window.isVisible());
}

void DialogsTest::passwordBoxRules() {
    // The first argument is the box text and the second the language: blanks at the end are
    // trimmed, six letters are cut to four, and under language 2 the two-character text gives four
    // bytes, with the added x giving the same four bytes.
    QCOMPARE(PasswordFromBox("12  ", 1), std::string("12"));
    QCOMPARE(PasswordFromBox("abcdef", 1), std::string("abcd"));
    QCOMPARE(PasswordFromBox(QString::fromUtf8("密码"), 2), std::string("\xC3\xDC\xC2\xEB"));
    QCOMPARE(PasswordFromBox(QString::fromUtf8("密码x"), 2), std::string("\xC3\xDC\xC2\xEB"));

    UiFixture f;
    // The dialog opens with the given text in its box; Cancel leaves Answer false.
    PasswordDialog dialog(*f.App, f.Text(3100), f.Text(3101), "ab");
    QCOMPARE(dialog.Box().text(), QString("ab"));
    dialog.findChild<QPushButton*>("CommandCancel")->click();
    QVERIFY(!dialog.Answer());
}

void DialogsTest::embeddedViewerShowsTheFields() {
    // Band entry 5 falls to 0 while 2 stays 2, so band index 5 below shows as Band 1 with the
    // first band's ranges.
    QCOMPARE(EmbeddedBandEntry(5), 0);
    QCOMPARE(EmbeddedBandEntry(2), 2);
    // Each language gets its own fixture, and the title and close-button text follow it.
    for (int language : {1, 2}) {
        UiFixture f(language);
        EmbeddedInfo info;
        info.AreaCode = "86";
        info.SerialNumber = "ABCDEFGHIJKLMNOP";            // all 16 characters
        info.MaintenanceDescription = "\xB8\xFC\xBB\xBB";  // two GBK characters
        info.RfFirmware = "VA.00";
        info.BandIndex = 5;
        EmbeddedDialog dialog(*f.App);
        dialog.ShowByData(info);
        QCOMPARE(dialog.windowTitle(),
                 language == 1 ? QString("Embedded Message") : QString::fromUtf8("嵌入信息"));
        QCOMPARE(dialog.FieldText("AreaCode"), QString("86"));
        QCOMPARE(dialog.FieldText("SerialNumber"), QString("ABCDEFGHIJKLMNOP"));
        QCOMPARE(dialog.FieldText("RfFirmware"), QString("VA.00"));
        QCOMPARE(dialog.FieldText("Band"), QString("Band 1"));
        QVERIFY(dialog.FieldText("BandText").startsWith("UHF{Rx(430 - 440 MHz)"));
        // The description bytes are compared as text only under language 2.
        if (language == 2)
            QCOMPARE(dialog.FieldText("MaintenanceDescription"), QString::fromUtf8("更换"));
        QCOMPARE(dialog.findChild<QPushButton*>("CommandClose")->text(),
                 f.BuiltInText(BuiltIn::CloseButton));
        // The help button is present but disabled.
        QVERIFY(!dialog.findChild<QPushButton*>("CommandHelp")->isEnabled());
    }
}

void DialogsTest::guardedTextBoxesKeepTheClipboardOut() {
    QLineEdit box("abc");
    TextBoxGuard guard;
    guard.Install(&box);
    // The clipboard holds zz, so any paste that got through would show in the text.
    QGuiApplication::clipboard()->setText("zz");
    box.selectAll();
    // With the guard installed, cutting and pasting by Ctrl+V or Shift+Insert all leave the text
    // as it is, and the box has no context menu.
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("abc"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box.text(), QString("abc"));
    QCOMPARE(box.contextMenuPolicy(), Qt::NoContextMenu);
    // Typing still replaces the selection, so d takes the place of abc.
    QTest::keyClick(&box, Qt::Key_D);
    QCOMPARE(box.text(), QString("d"));  // typing still works

    // After Remove the box pastes again, and zz replaces the selection.
    guard.Remove(&box);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("zz"));
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
