// The production export dialog: its design state, the export state's lifetime, the save
// dialog's cancel, and the file an export writes for each choice of groups.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <set>

#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/export/AutoTestDialog.h"
#include "app/ui/shell/MainWindow.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Replaces the working set's channels with one record per given number, all on the same frequency;
// ChannelCount is reset to zero first, so the list holds exactly these numbers in the given order.
void UseChannels(UiFixture& f, std::initializer_list<int> numbers) {
    RadioDataSet& set = f.App->Ws.Working;
    set.Data.ChannelCount = 0;
    for (int number : numbers) AppendChannel(set, NewChannelRecord(number, "435.000"));
}

// Reads the whole file and splits it on newlines. An unopenable file gives an empty list, so the
// callers' size checks fail instead of crashing. The empty piece after the final newline is
// dropped.
QList<QByteArray> FileLines(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines) line.chop(1);  // the CR
    return lines;
}

// Mask entries set in an export file.
std::set<int> MaskOf(const QList<QByteArray>& lines) {
    std::set<int> mask;
    const int channels = lines.value(0).split(',').value(0).toInt();
    const int first = 1 + 9 * channels;
    for (int b = 0; b < ExportState::BlockCount; ++b) {
        // Only a line reading exactly "1" counts. value() returns an empty array past the end, so
        // a short file gives a smaller set, not an out-of-range access.
        if (lines.value(first + b) == "1") mask.insert(b);
    }
    return mask;
}

// Inclusive at both ends: Range(404, 407) holds 404, 405, 406 and 407, and a from greater than to
// gives an empty set.
std::set<int> Range(int from, int to) {
    std::set<int> r;
    for (int i = from; i <= to; ++i) r.insert(i);
    return r;
}

using Mask = std::set<int>;

}  // namespace

// Registers the set type with Qt's meta-type system, so a QTest data column can carry it and
// QFETCH can read it back.
Q_DECLARE_METATYPE(Mask)

class AutoTestDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void designStateAndExportLifetime();
    void cancelledSaveDialogKeepsTheDialogOpen();
    void exportMarksTheChosenGroups_data();
    void exportMarksTheChosenGroups();
    void channelsOutsideTheMemoryAreNotListed();
    void unwritableFileIsReportedAndTheDialogCloses();
    void encoderFailureStillWritesTheFile();
    void extensionIsAddedOnlyWhenMissing();
    void helpMenuOpensTheDialog();
};

// Constructing the dialog turns Export.Active on. Both ways out turn it off again: the Command2
// button, and plain destruction of the second dialog. The first of the five checkboxes starts
// checked and disabled, and the other four start unchecked and enabled.
void AutoTestDialogTest::designStateAndExportLifetime() {
    UiFixture f;
    QVERIFY(!f.App->Export.Active);
    {
        AutoTestDialog dialog(*f.App);
        QVERIFY(f.App->Export.Active);
        QCOMPARE(dialog.windowTitle(), QString("电调生产频设置"));
        const QStringList captions = {"信道", "整机功能", "DTMF", "5Tone", "通讯簿"};
        for (int i = 0; i < 5; ++i) {
            QCheckBox& check = dialog.Check(AutoTestDialog::CheckIndexes[i]);
            QCOMPARE(check.text(), captions[i]);
            QCOMPARE(check.isChecked(), i == 0);
            QCOMPARE(check.isEnabled(), i != 0);
        }
        QCOMPARE(dialog.findChild<QPushButton*>("Command1")->text(), QString("导出"));
        // Command2 rejects the dialog, and the check right after it shows that the export state is
        // released at that moment, not only when the dialog object is destroyed.
        dialog.findChild<QPushButton*>("Command2")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!f.App->Export.Active);
    }
    {
        AutoTestDialog dialog(*f.App);
        QVERIFY(f.App->Export.Active);
    }
    QVERIFY(!f.App->Export.Active);
}

// The prompter is given no file name here, so both save requests come back cancelled. The dialog
// stays open with no result and the export state stays active. Nothing is logged and no .EPM file
// appears. The second click making a second request shows that a cancel leaves the export button
// usable.
void AutoTestDialogTest::cancelledSaveDialogKeepsTheDialogOpen() {
    UiFixture f;
    AutoTestDialog dialog(*f.App);
    dialog.Check(4).setChecked(true);
    auto* exportButton = dialog.findChild<QPushButton*>("Command1");
    exportButton->click();
    exportButton->click();
    QCOMPARE(f.Prompter.FileRequests.size(), std::size_t(2));
    QCOMPARE(f.Prompter.FileRequests[0].Filter, std::string("电调生产频 (*.EPM)"));
    QCOMPARE(dialog.result(), 0);
    QVERIFY(f.App->Export.Active);
    QVERIFY(f.Prompter.Log.empty());
    QCOMPARE(QDir(f.Folder()).entryList({"*.EPM"}, QDir::Files).size(), 0);
}

// Each row names one checkbox index to tick (-1 ticks none) and the mask entries that group adds
// on top of the base set; the function settings row adds 800 to 806 plus 408.
void AutoTestDialogTest::exportMarksTheChosenGroups_data() {
    QTest::addColumn<int>("box");  // -1 for the channels alone
    QTest::addColumn<Mask>("extra");
    QTest::newRow("channels only") << -1 << Mask{};
    QTest::newRow("function settings") << 4 << [] {
        Mask m = Range(800, 806);
        m.insert(408);
        return m;
    }();
    QTest::newRow("dtmf") << 6 << [] {
        Mask m = Range(409, 429);
        m.insert(806);
        return m;
    }();
    QTest::newRow("contact book") << 10 << Range(654, 781);
}

void AutoTestDialogTest::exportMarksTheChosenGroups() {
    QFETCH(int, box);
    QFETCH(Mask, extra);
    UiFixture f;
    UseChannels(f, {1, 3, 201, 203});
    const std::string path = f.FolderPath("factory.EPM");
    f.Prompter.FileNames = {path};
    AutoTestDialog dialog(*f.App);
    if (box >= 0) dialog.Check(box).setChecked(true);
    dialog.findChild<QPushButton*>("Command1")->click();
    QVERIFY(f.Prompter.Log.empty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!f.App->Export.Active);

    const QList<QByteArray> lines = FileLines(path);
    QCOMPARE(lines.size(), 1 + 18 + 810 + 12960);
    QCOMPARE(lines[0], QByteArray("2,9"));
    QVERIFY(lines[9].endsWith("|Off\""));  // row 8 of the first channel
    // Channel 1 gives entries 0 and 1, and channel 3 gives 4 and 5; each channel number n marks
    // 2n−2 and 2n−1, as channel 2 gives 2 and 3 in the encoder test. Entries 404 to 407 are set in
    // every export these tests make.
    Mask expected = {0, 1, 4, 5, 404, 405, 406, 407};
    expected.insert(extra.begin(), extra.end());
    QCOMPARE(MaskOf(lines), expected);
}

// None of channels 201 to 203 is listed, so the header counts 0 channels, no channel lines are
// written (1 + 810 + 12960 lines), and only 404 to 407 are set.
void AutoTestDialogTest::channelsOutsideTheMemoryAreNotListed() {
    UiFixture f;
    UseChannels(f, {201, 202, 203});
    const std::string path = f.FolderPath("vfo.EPM");
    f.Prompter.FileNames = {path};
    AutoTestDialog dialog(*f.App);
    // Calling the slot directly runs the same export as clicking Command1, with no extra box
    // ticked.
    dialog.Command1_Click();
    const QList<QByteArray> lines = FileLines(path);
    QCOMPARE(lines.size(), 1 + 810 + 12960);
    QCOMPARE(lines[0], QByteArray("0,9"));
    QCOMPARE(MaskOf(lines), Range(404, 407));
}

// The chosen path lies in a folder that does not exist, so the file cannot be opened. The error
// text with the path is shown, yet the dialog still ends Accepted and releases the export state.
void AutoTestDialogTest::unwritableFileIsReportedAndTheDialogCloses() {
    UiFixture f;
    f.Prompter.FileNames = {f.FolderPath("no-such-folder/out.EPM")};
    AutoTestDialog dialog(*f.App);
    dialog.Command1_Click();
    QVERIFY(f.Prompter.Showed("错误！文件无法操作！\n" + f.FolderPath("no-such-folder/out.EPM")));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!f.App->Export.Active);
}

// Setting KeyFunction[0] to 300 makes the option encoding fail, which shows the named error and
// clears EncodeOk. The file is still written with channel 2's entries 2 and 3, even though both
// extra groups were ticked.
void AutoTestDialogTest::encoderFailureStillWritesTheFile() {
    UiFixture f;
    UseChannels(f, {2});
    f.App->Ws.Working.Data.Settings.Option.KeyFunction[0] = 300;
    const std::string path = f.FolderPath("failed.EPM");
    f.Prompter.FileNames = {path};
    AutoTestDialog dialog(*f.App);
    dialog.Check(4).setChecked(true);
    dialog.Check(10).setChecked(true);
    dialog.Command1_Click();
    QVERIFY(f.Prompter.Showed("SetCommDataByOptionError"));
    QVERIFY(!f.App->Ws.EncodeOk);
    const QList<QByteArray> lines = FileLines(path);
    QCOMPARE(lines.value(0), QByteArray("1,9"));
    // Channels encoded, the function settings stopped before marking, the book never reached.
    QCOMPARE(MaskOf(lines), (Mask{2, 3, 404, 405, 406, 407}));
}

// ".EPM" is appended only when the last path part has no extension. A dot in a folder name such as
// v1.2 does not count, and another extension such as .txt is kept as chosen. The dialog run shows
// that the written file follows the same rule.
void AutoTestDialogTest::extensionIsAddedOnlyWhenMissing() {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/tmp/radio", "/tmp/radio.EPM"},
        {"/tmp/radio.EPM", "/tmp/radio.EPM"},
        {"/tmp/radio.txt", "/tmp/radio.txt"},
        {"/tmp/v1.2/radio", "/tmp/v1.2/radio.EPM"},
    };
    for (const auto& [chosen, written] : cases) QCOMPARE(ExportPathWithExtension(chosen), written);

    UiFixture f;
    f.Prompter.FileNames = {f.FolderPath("plain")};
    AutoTestDialog dialog(*f.App);
    dialog.Command1_Click();
    QVERIFY(QFile::exists(f.Folder() + "/plain.EPM"));
    QVERIFY(!QFile::exists(f.Folder() + "/plain"));
}

// The opener is bound to the ProductionExport id before the menu action fires. The dialog runs
// modally, so the zero-delay timer fires inside its event loop: it records Export.Active while the
// dialog is up, then rejects it so trigger() returns. Any other modal widget is closed so the test
// cannot hang.
void AutoTestDialogTest::helpMenuOpensTheDialog() {
    UiFixture f;
    MainWindow window(*f.App);
    window.SetWindowOpener(WindowId::ProductionExport,
                           [&] { OpenAutoTestDialog(window.App(), &window); });
    bool activeWhileOpen = false;
    QTimer::singleShot(0, &window, [&] {
        if (auto* dialog = qobject_cast<AutoTestDialog*>(QApplication::activeModalWidget())) {
            activeWhileOpen = f.App->Export.Active;
            dialog->reject();
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    window.Action("MnuHelpAutoTest")->trigger();
    QVERIFY(activeWhileOpen);
    QVERIFY(!f.App->Export.Active);
}

QTEST_MAIN(AutoTestDialogTest)
#include "auto_test_dialog_test.moc"
