// Rows between two running programs through the X clipboard, on a private Xvfb display: rows
// copied in one program's grid reach another program as a spreadsheet table, and pasted into
// its grid they go through the report and the CSV checks. The other program is this test
// program started again in a helper role.
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstring>

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelSheet.h"
#include "app/ui/shell/MainWindow.h"
#include "support/GridUser.h"
#include "support/ModalUser.h"
#include "support/OwnDisplay.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::GridUser;
using zr::test::UiFixture;

namespace {

const char* const CopyRole = "--copy-rows";
const char* const ReadRole = "--read-clipboard";

QString Describe(const test::RowNames& rows) {
    QStringList parts;
    for (const auto& [row, name] : rows)
        parts << QStringLiteral("%1:%2").arg(row).arg(name.c_str());
    return parts.join(' ');
}

// The other program, copying: its grid's rows 4 and 5 selected and Ctrl+C pressed, then it
// keeps the clipboard until it is ended.
int CopyInOwnWindow() {
    UiFixture f;
    test::SetNamedChannels(*f.App, {{4, "RPT"}, {5, "WX"}});
    f.App->Ws.Working.Channels[0].TxPower = 2;
    MainWindow window(*f.App);
    GridUser user(window);
    if (!user.Ready()) return 1;
    user.Click(4);
    user.Click(5, Qt::ShiftModifier);
    user.Key(Qt::Key_C, Qt::ControlModifier);
    std::printf("copied\n");
    std::fflush(stdout);
    return QApplication::exec();
}

// The other program, reading: what a spreadsheet would be given.
int PrintClipboardText() {
    std::printf("%s", QGuiApplication::clipboard()->text().toUtf8().constData());
    return 0;
}

}  // namespace

class SheetClipboardX11Test : public QObject {
    Q_OBJECT
  private slots:
    void rowsCopiedInAnotherProgramArePastedAfterTheReport();
    void anotherProgramReadsTheCopiedRowsAsATable();
};

void SheetClipboardX11Test::rowsCopiedInAnotherProgramArePastedAfterTheReport() {
    UiFixture f;
    QVERIFY2(!f.Text(7107).isEmpty(), "no language texts");
    test::SetNamedChannels(*f.App, {{1, "A"}, {2, "B"}, {3, "C"}});
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());

    QProcess copier;
    copier.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copier.start(QCoreApplication::applicationFilePath(), {CopyRole});
    QVERIFY(copier.waitForReadyRead(60000));
    QCOMPARE(copier.readLine().trimmed(), QByteArray("copied"));

    // Back at this program's window, as a user switching over.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    user.Click(3);
    QTRY_VERIFY_WITH_TIMEOUT(window.Action("mnuEditPaste")->isEnabled(), 20000);
    QString title;
    test::WhenModal([&title](QWidget& report) {
        title = report.windowTitle();
        test::ClickOk(report);
    });
    user.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(title, f.Text(7107));
    QCOMPARE(Describe(test::NamedChannels(f.App->Ws.Working)), QString("1:A 2:B 3:RPT 4:WX"));
    QCOMPARE(LoadEditRecord(f.App->Ws.Working, 3).TxPower, std::int16_t(2));

    copier.terminate();
    QVERIFY(copier.waitForFinished(30000));
}

void SheetClipboardX11Test::anotherProgramReadsTheCopiedRowsAsATable() {
    UiFixture f;
    test::SetNamedChannels(*f.App, {{1, "A"}, {2, "B"}, {3, "C"}});
    MainWindow window(*f.App);
    GridUser user(window);
    QVERIFY(user.Ready());
    user.Click(1);
    user.Click(2, Qt::ShiftModifier);
    user.Key(Qt::Key_C, Qt::ControlModifier);

    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(QCoreApplication::applicationFilePath(), {ReadRole});
    // This program answers the reader's request from its event loop, so it keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 60000);
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(reader.readAllStandardOutput().toStdString(),
             ChannelRowsSheetText(f.App->Ws.Working, {1, 2}));
}

// The X server's client libraries keep caches that the leak checker of the sanitizer build
// reports at exit. Those are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:libfontconfig\nleak:libxcb\nleak:libX11\n";
}

int main(int argc, char** argv) {
    const bool helper =
        argc > 1 && (!std::strcmp(argv[1], CopyRole) || !std::strcmp(argv[1], ReadRole));
    // A helper runs on the display its parent started.
    if (!helper && !zr::test::UseOwnDisplay()) return 1;
    QApplication app(argc, argv);
    if (helper) return !std::strcmp(argv[1], CopyRole) ? CopyInOwnWindow() : PrintClipboardText();
    SheetClipboardX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "sheet_clipboard_x11_test.moc"
