// The main window as a user meets it: texts in both languages and after a switch, the
// entries that stay hidden or depend on start-up files, placeholders for windows still to
// come, the view toggles, and what is stored at exit.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/startup/ViewSettings.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/shell/LanguageDialog.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/parts/UiTexts.h"
#include "app/ui/shell/CloseQuestion.h"
#include "app/ui/shell/QtTranslations.h"
#include "common/widgets/QtPrompter.h"
#include "support/LanguageSwitch.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Looks only at the direct children of the first top-level item, matching the key kept under
// Qt::UserRole in column 0; returns an empty string when no child matches.
QString NodeText(QTreeWidget& tree, const QString& key) {
    QTreeWidgetItem* root = tree.topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->data(0, Qt::UserRole).toString() == key) return root->child(i)->text(0);
    }
    return {};
}

// Answers the next modal dialog once it is open.
template <class Dialog, class F>
void WhenModal(F act) {
    // The zero timer fires once the event loop runs, which is inside the modal dialog's own loop.
    // So it must be set before the action that opens the dialog. A failing check returns only from
    // this lambda.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
    });
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheTextsOfTheStartLanguage_data();
    void showsTheTextsOfTheStartLanguage();
    void languageSwitchRelabelsTheWindow();
    void hiddenEntriesStayHidden();
    void startFilesDecideSomeEntries();
    void windowsNotBuiltYetSaySo();
    void viewTogglesHideAndShowTheBars();
    void closingStoresPositionAndViewSettings();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void narrowResizeIsRefused();
    void qtOwnTextsFollowTheLanguage();
};

void MainWindowTest::showsTheTextsOfTheStartLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(EnglishLanguage);
    QTest::newRow("Chinese") << int(ChineseLanguage);
}

void MainWindowTest::showsTheTextsOfTheStartLanguage() {
    QFETCH(int, language);
    UiFixture f(language);
    MainWindow window(*f.App);

    // Menu object names paired with the text key of each title.
    const struct {
        const char* Menu;
        int Key;
    } menus[] = {{"mnuFile", 1000}, {"MnuModel", 1060}, {"mnuEdit", 1010}, {"MnuSet", 1030},
                 {"mnuPro", 1040},  {"MnuView", 1020},  {"MnuHelp", 1050}};
    for (const auto& m : menus) {
        // Each text is checked to be non-empty first, so an empty text and an empty title cannot
        // match and pass.
        QVERIFY2(!f.Text(m.Key).isEmpty(), m.Menu);
        QCOMPARE(window.Menu(m.Menu)->title(), f.Text(m.Key));
    }
    QCOMPARE(window.Action("mnuFileNew")->text(), f.Text(1001));
    QCOMPARE(window.Action("MnuProWrite")->text(), f.Text(1042));
    // Tooltips are the plain caption, with no '&' accelerator mark.
    QCOMPARE(window.Action("TCommRead")->toolTip(), PlainCaption(f.Text(1041)));
    QVERIFY(!window.Action("TCommRead")->toolTip().contains('&'));
    // Node N1 reads "CH" in either language.
    QCOMPARE(NodeText(window.Tree(), "N1"), QString("CH"));
    QCOMPARE(NodeText(window.Tree(), "N9"), f.Text(5028));
    QCOMPARE(window.Grid().model()->headerData(0, Qt::Horizontal).toString(), f.Text(1101));
    // The header of column 7 puts two texts on two lines.
    QCOMPARE(window.Grid().model()->headerData(7, Qt::Horizontal).toString(),
             f.Text(1107) + "\n" + f.Text(1112));
    // The title holds the program, the model with its band ranges, then the text under 2012 with
    // the file name "new.dat".
    QCOMPARE(window.windowTitle(),
             "ZR_R5920[R5920-P:UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)} VHF{Rx(144 - 148 MHz) "
             "Tx(144 - 148 MHz)}][" +
                 f.Text(2012) + ":new.dat]");
    QCOMPARE(window.font().family(), QString::fromStdString(f.App->Texts.FontName()));
}

void MainWindowTest::languageSwitchRelabelsTheWindow() {
    UiFixture f(EnglishLanguage);
    MainWindow window(*f.App);
    const QString englishFile = f.Text(1000);
    const QString englishTip = window.Action("TNewFile")->toolTip();

    // Picks the second entry in the language list and confirms; the first entry is the one current
    // at start.
    WhenModal<LanguageDialog>([](LanguageDialog& dialog) {
        QCOMPARE(dialog.List().currentIndex(), 0);
        dialog.List().setCurrentIndex(1);
        dialog.findChild<QPushButton*>("CommandOK")->click();
    });
    window.Action("MnuSetLanguage")->trigger();

    // Confirming stores both the new language index and its language file in the settings.
    QCOMPARE(f.Settings.LanguageIndex, ChineseLanguage);
    QCOMPARE(f.Settings.LanguageFile, std::string("language/chinese.ini"));
    QVERIFY(f.Text(1000) != englishFile);
    QCOMPARE(window.Menu("mnuFile")->title(), f.Text(1000));
    QCOMPARE(window.Action("mnuFileOpen")->text(), f.Text(1002));
    QCOMPARE(NodeText(window.Tree(), "N4"), f.Text(5021));
    QCOMPARE(window.Grid().model()->headerData(2, Qt::Horizontal).toString(), f.Text(1103));
    QVERIFY(window.windowTitle().contains(f.Text(2012) + ":new.dat"));
    // Tooltips follow the switch too: a half-translated toolbar helps nobody.
    QVERIFY(window.Action("TNewFile")->toolTip() != englishTip);
    QCOMPARE(window.Action("TNewFile")->toolTip(), PlainCaption(f.Text(1001)));

    // Cancel leaves the language as it is.
    WhenModal<LanguageDialog>([](LanguageDialog& dialog) {
        QCOMPARE(dialog.List().currentIndex(), 1);
        dialog.List().setCurrentIndex(0);
        dialog.findChild<QPushButton*>("CommandCancel")->click();
    });
    window.Action("MnuSetLanguage")->trigger();
    QCOMPARE(f.Settings.LanguageIndex, ChineseLanguage);
}

void MainWindowTest::hiddenEntriesStayHidden() {
    UiFixture f;
    MainWindow window(*f.App);
    // Entries that must stay hidden in every start, and below them entries that must stay visible.
    for (const char* name : {"MnuViewRadio", "MnuViewScan", "MnuViewAlert", "MnuViewToneTip",
                             "mnuTestData", "mnuProReadReset", "mnuProWriteReset", "MnuHelpContent",
                             "MnuHelpAutoTest", "MnuView2Tone"}) {
        QVERIFY2(!window.Action(name)->isVisible(), name);
    }
    for (const char* name :
         {"mnuFileNew", "mnuFilePrint", "MnuViewDTMF", "MnuView5Tone", "MnuEMg", "mnuProRead"}) {
        QVERIFY2(window.Action(name)->isVisible(), name);
    }
    // Relabelling after a switch does not bring hidden entries back.
    window.Form_ReLoad();
    QVERIFY(!window.Action("mnuTestData")->isVisible());
}

void MainWindowTest::startFilesDecideSomeEntries() {
    struct Case {
        const char* Edition;
        bool Factory;
        std::int16_t TwoTone;
    };
    // The factory marker TestData.ini disables the language menu and shows the automatic-test
    // entry; a non-zero two-tone setting shows MnuView2Tone.
    for (const Case c : {Case{"Soft_English", true, 1}, Case{"Soft_China", false, 0}}) {
        UiFixture f;
        f.Settings.EditionString = c.Edition;
        f.Settings.View.TwoToneEnabled = c.TwoTone;
        // Only an empty marker file is created here. Factory mode comes from FindFactoryMarker,
        // before the window is built, so the window sees it at construction.
        if (c.Factory) QFile(f.Folder() + "/TestData.ini").open(QIODevice::WriteOnly);
        f.App->FactoryMode = FindFactoryMarker(f.Settings.ProgramFolder);
        QCOMPARE(f.App->FactoryMode, c.Factory);
        MainWindow window(*f.App);
        QCOMPARE(window.Action("MnuSetLanguage")->isEnabled(), !c.Factory);
        QCOMPARE(window.Action("MnuHelpAutoTest")->isVisible(), c.Factory);
        QCOMPARE(window.Action("MnuView2Tone")->isVisible(), c.TwoTone != 0);
    }
}

void MainWindowTest::windowsNotBuiltYetSaySo() {
    UiFixture f;
    MainWindow window(*f.App);
    const std::string notYet = NotAvailableText(EnglishLanguage).toStdString();

    // A placeholder window shows one message, the not-available text, titled with the plain
    // caption of its menu entry.
    window.Action("MnuViewSetMode")->trigger();
    QCOMPARE(f.Prompter.Log.size(), size_t(1));
    QCOMPARE(f.Prompter.Log.back().Text, notYet);
    QCOMPARE(QString::fromStdString(f.Prompter.Log.back().Title), PlainCaption(f.Text(1021)));

    // N8 adds a second message, while N1 and N0 add none, so the count stays at 2.
    window.TreeNodeClicked("N8");
    QCOMPARE(f.Prompter.Log.size(), size_t(2));
    window.TreeNodeClicked("N1");  // the grid itself
    window.TreeNodeClicked("N0");  // the root does nothing
    QCOMPARE(f.Prompter.Log.size(), size_t(2));

    // Enter on a grid cell opens the channel edit window on that cell.
    window.Grid().SetCurrentCell(5, 3);
    // Return adds a third message and records the cell as row 5, column 3 in the application
    // context.
    QTest::keyClick(&window.Grid(), Qt::Key_Return);
    QCOMPARE(f.Prompter.Log.size(), size_t(3));
    QCOMPARE(f.App->EditRow, 5);
    QCOMPARE(f.App->EditColumn, 3);

    // A later window plugs in without touching the menus.
    int opened = 0;
    // An opener set for ChannelEdit replaces the placeholder, so the menu action now calls it and
    // shows no message.
    window.SetWindowOpener(WindowId::ChannelEdit, [&] { ++opened; });
    window.Action("mnuEditCH")->trigger();
    QCOMPARE(opened, 1);
}

void MainWindowTest::viewTogglesHideAndShowTheBars() {
    UiFixture f;
    MainWindow window(*f.App);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* toolBar = window.findChild<QToolBar*>("tbToolBar");
    QVERIFY(toolBar->isVisible());
    // The tree's top in window coordinates, taken so the test can see it move up once the toolbar
    // is hidden.
    const int treeTop = window.Tree().mapTo(&window, QPoint()).y();

    window.Action("MnuViewToolBar")->trigger();
    QVERIFY(!window.Action("MnuViewToolBar")->isChecked());
    QVERIFY(!toolBar->isVisible());
    // QTRY_VERIFY retries while events are processed, because the layout moves the tree only after
    // the hide has been handled.
    QTRY_VERIFY(window.Tree().mapTo(&window, QPoint()).y() < treeTop);

    window.Action("MnuViewStatusBar")->trigger();
    QVERIFY(!window.statusBar()->isVisible());
    window.Action("MnuViewToolBar")->trigger();
    window.Action("MnuViewStatusBar")->trigger();
    QVERIFY(toolBar->isVisible());
    QVERIFY(window.statusBar()->isVisible());
}

void MainWindowTest::closingStoresPositionAndViewSettings() {
    UiFixture f;
    f.Settings.View = {7, 1, -3, 9};
    {
        MainWindow window(*f.App);
        window.show();
        window.resize(900, 600);
        QVERIFY(window.close());
    }
    QSettings stored(f.App->WindowSettingsFile, QSettings::IniFormat);
    // 15 twips to the pixel at the test screen's 96 dpi.
    QCOMPARE(stored.value("Settings/MainWidth").toInt(), 900 * 15);
    QCOMPARE(stored.value("Settings/MainHeight").toInt(), 600 * 15);
    QVERIFY(stored.contains("Settings/MainLeft"));
    QVERIFY(stored.contains("Settings/MainTop"));
    QCOMPARE(ReadViewSettings(f.Settings.ViewSettingsPath()), (ViewSettings{7, 1, -3, 9}));

    // The next start opens where the last one closed.
    MainWindow again(*f.App);
    QCOMPARE(again.size(), QSize(900, 600));
}

void MainWindowTest::closingWithUnsavedChangesAsks_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<QList<int>>("answers");  // PromptAnswer, in the order asked
    QTest::addColumn<QString>("saveAs");      // the file dialog's answer; "" cancels it
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("savedTo");     // where the changes must be; "" nowhere
    const int yes = int(PromptAnswer::Yes), no = int(PromptAnswer::No),
              cancel = int(PromptAnswer::Cancel);
    // Each row: whether the set is changed, whether it is untitled, the answers, the Save As file
    // name, whether the window closes, and which file must then hold the changes.
    QTest::newRow("nothing changed: no question") << false << false << QList<int>{} << ""
                                                  << true << "";
    // Save writes the open file without a second question.
    QTest::newRow("Yes saves over the file")
        << true << false << QList<int>{yes} << "" << true << "mine.dat";
    QTest::newRow("Yes on an untitled set saves as") << true << true << QList<int>{yes}
                                                     << "named.dat" << true << "named.dat";
    QTest::newRow("Yes, file dialog cancelled: stays")
        << true << true << QList<int>{yes} << "" << false << "";
    // The folder does not exist, so the save fails and the window stays open.
    QTest::newRow("Yes, save fails: stays") << true << true << QList<int>{yes}
                                            << "no-such-folder/x.dat" << false << "";
    QTest::newRow("No closes without saving") << true << false << QList<int>{no} << "" << true
                                              << "";
    QTest::newRow("Cancel stays") << true << false << QList<int>{cancel} << "" << false << "";
}

void MainWindowTest::closingWithUnsavedChangesAsks() {
    QFETCH(bool, changed);
    QFETCH(bool, untitled);
    QFETCH(QList<int>, answers);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(QString, savedTo);
    UiFixture f;
    QVERIFY(!f.Text(SaveBeforeClosingKey).isEmpty());
    Workspace& ws = f.App->Ws;
    // The set is saved to mine.dat first, so it has a real path; each row then sets the untitled
    // flag and adds the change itself.
    const std::string mine = f.FolderPath("mine.dat");
    QCOMPARE(SaveDataFile(ws, mine), DataFileError::None);
    const RadioDataSet saved = ws.Working;
    ws.Untitled = untitled;
    if (changed) {
        ChannelRecord r = NewChannelRecord(77, "439.000");
        QVERIFY(AppendChannel(ws.Working, r));
    }
    const RadioDataSet edited = ws.Working;
    for (int a : answers) f.Prompter.Answers.push_back(PromptAnswer(a));
    if (!saveAs.isEmpty()) f.Prompter.FileNames.push_back(f.FolderPath(qPrintable(saveAs)));
    // Any question beyond the queued answers gets Cancel, so an extra question stops the close
    // instead of blocking; the empty-queue checks below then show that no answer was left unused.
    f.Prompter.Fallback = PromptAnswer::Cancel;

    MainWindow window(*f.App);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // File > Exit by the keyboard, as a user closes the program.
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu, window.Menu("mnuFile"));
    QTest::keyClick(menu, Qt::Key_X);

    // The window counts as closed exactly when it is no longer visible.
    QCOMPARE(!window.isVisible(), closes);
    if (changed) {
        QVERIFY(!f.Prompter.Log.empty());
        QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text), f.Text(SaveBeforeClosingKey));
        QCOMPARE(f.Prompter.Log[0].Buttons, PromptButtons::YesNoCancel);
    } else {
        QVERIFY(f.Prompter.Log.empty());
    }
    // Every answer was used: no question was skipped or added.
    QVERIFY(f.Prompter.Answers.empty());
    QVERIFY(f.Prompter.FileNames.empty());
    QVERIFY(ws.Working == edited);  // closing never changes the data
    Workspace reread;
    QCOMPARE(OpenDataFile(reread, mine), DataFileError::None);
    // mine.dat holds the edited set only when Yes saved over it; in every other row it still holds
    // the set saved at the start.
    QVERIFY(reread.Working == (savedTo == "mine.dat" ? edited : saved));
    if (!savedTo.isEmpty()) {
        QCOMPARE(OpenDataFile(reread, f.FolderPath(qPrintable(savedTo))), DataFileError::None);
        QVERIFY(reread.Working == edited);
        QVERIFY(!IsModified(ws));
    }
    // When the window stays open, the set is still modified exactly when it was changed.
    if (!closes) QVERIFY(IsModified(ws) == changed);
}

void MainWindowTest::narrowResizeIsRefused() {
    UiFixture f;
    MainWindow window(*f.App);
    window.show();
    window.resize(50, 400);
    // A requested width of 50 is raised to the minimum of 200 pixels.
    QCOMPARE(window.width(), 200);  // 3000 twips
}

// The captions of the standard buttons of a message box the program asks through, and of a
// button box, in the order Yes, No, Cancel, OK.
QStringList StandardButtonTexts() {
    QStringList texts;
    QTimer watcher;
    // Polls on every pass of the event loop until a message box is the active modal. Then it reads
    // the Yes, No and Cancel captions, with an empty string for any missing button, and clicks
    // Cancel so that Ask returns.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        watcher.stop();
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
            texts << (box->button(b) ? box->button(b)->text() : QString());
        }
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    // Started before Ask, which blocks in the message box's own loop until Cancel is clicked.
    watcher.start(0);
    QtPrompter prompter;
    prompter.Ask("?", "ZR_R5920", PromptButtons::YesNoCancel, PromptIcon::Question);
    QDialogButtonBox buttons(QDialogButtonBox::Ok);
    // The OK caption comes from a plain button box, not from a message box.
    texts << buttons.button(QDialogButtonBox::Ok)->text();
    return texts;
}

void MainWindowTest::qtOwnTextsFollowTheLanguage() {
    // Debian's qt6-translations-l10n; without it the Chinese interface is half English.
    QVERIFY2(QFile::exists(QtChineseTranslationFile()), qPrintable(QtChineseTranslationFile()));
    // Expected captions in the order Yes, No, Cancel, OK.
    const QStringList english = {"&Yes", "&No", "Cancel", "OK"};
    const QStringList chinese = {QString::fromUtf8("是(&Y)"), QString::fromUtf8("否(&N)"),
                                 QString::fromUtf8("取消"), QString::fromUtf8("确定")};
    UiFixture f(ChineseLanguage);
    MainWindow window(*f.App);
    QCOMPARE(StandardButtonTexts(), chinese);
    // Switching back and forth by the menu shows that Qt's own captions follow every switch, not
    // just the first.
    QVERIFY(zr::test::SwitchLanguageByMenu(window, EnglishLanguage));
    QCOMPARE(StandardButtonTexts(), english);
    QVERIFY(zr::test::SwitchLanguageByMenu(window, ChineseLanguage));
    QCOMPARE(StandardButtonTexts(), chinese);
    QVERIFY(zr::test::SwitchLanguageByMenu(window, EnglishLanguage));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
