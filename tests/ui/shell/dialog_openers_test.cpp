// Every settings window reachable from the main window opens its own dialog, not the
// "not available yet" placeholder.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include "app/ui/shell/DialogOpeners.h"
#include "app/ui/shell/MainWindow.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

// Opens every settings window the main window can reach, using the openers installed by
// InstallDialogOpeners, and checks by object name that each one shows its own dialog. A zero-delay
// timer queued before each opening finds the modal dialog, records its name and rejects it, so the
// blocking open returns.
class DialogOpenersTest : public QObject {
    Q_OBJECT
  private slots:
    void everyEntryOpensItsDialog();
};

void DialogOpenersTest::everyEntryOpensItsDialog() {
    struct Case {
        WindowId Id;
        const char* Dialog;
    };
    const Case cases[] = {
        {WindowId::ChannelEdit, "FrmCHEdit"},   {WindowId::FunctionSettings, "FrmOption"},
        {WindowId::KeyAssignment, "FrmKey"},    {WindowId::Dtmf, "FrmDTMF"},
        {WindowId::TwoTone, "Frm2Tone"},        {WindowId::FiveTone, "Frm5Tone"},
        {WindowId::ContactBook, "FrmCommuBook"}, {WindowId::ProductionExport, "Frm_AutoTest"},
    };
    UiFixture f;
    MainWindow window(*f.App);
    InstallDialogOpeners(window);
    f.App->EditRow = 1;
    f.App->EditColumn = 1;
    for (const Case& c : cases) {
        QString opened;
        // If no modal dialog is up when the timer fires, opened stays empty and the comparison
        // fails for that case.
        QTimer::singleShot(0, [&opened] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = dialog->objectName();
                dialog->reject();
            }
        });
        window.OpenWindow(c.Id);
        QCOMPARE(opened, QString::fromLatin1(c.Dialog));
    }
    // No prompt was recorded across all the openings.
    QVERIFY(f.Prompter.Log.empty());
}

QTEST_MAIN(DialogOpenersTest)
#include "dialog_openers_test.moc"
