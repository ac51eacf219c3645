// The main window: construction, language texts, layout and command dispatch. The file and
// radio commands themselves live in FileCommands and RadioCommands.
#include "app/ui/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "app/link/ReadBackups.h"
#include "app/link/SessionTexts.h"
#include "common/serial/LinkMachine.h"
#include "app/startup/CountryData.h"
#include "app/startup/ViewSettings.h"
#include "app/ui/shell/AboutDialog.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/ChannelGridActions.h"
#include "app/ui/channels/ChannelListPrint.h"
#include "app/ui/channels/CsvChannelCommands.h"
#include "app/ui/shell/CloseQuestion.h"
#include "app/ui/shell/FileCommands.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/shell/LanguageDialog.h"
#include "app/ui/shell/MainLayout.h"
#include "app/ui/shell/QtTranslations.h"
#include "app/ui/shell/RecentFiles.h"
#include "app/ui/radio/ModelDialog.h"
#include "app/ui/radio/PortDialog.h"
#include "app/ui/radio/RadioCommands.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/ToolIcons.h"
#include "app/ui/parts/UiTexts.h"

namespace zr {
namespace {

// Window position, size and the verify choice are stored under this group of the user settings.
// OpenWindowStore opens the store already inside it.
const char* const SettingsGroup = "Settings";

// Key is stored as the item's data and matched in TreeNodeClicked. TextKey is looked up in the
// current language, and when it is 0, Literal is shown as it is.
struct TreeNode {
    const char* Key;
    int TextKey;  // 0: the literal below
    const char* Literal;
};

// The tree's nodes below the root, in order; a click acts by key, never by position.
constexpr TreeNode TreeNodes[] = {
    {"N1", 0, "CH"},       {"N4", 5021, nullptr}, {"N16", 5000, nullptr}, {"N5", 5023, nullptr},
    {"N7", 5025, nullptr}, {"N8", 5804, nullptr}, {"N9", 5028, nullptr},
};

}  // namespace

// The build order matters. BuildEditCommands needs the menus, grid_ from BuildCentre and radio_.
// The Action(...) calls below dereference entries from BuildMenus without a check.
// ResetEditHistory comes last, so the loaded data is the first history state.
MainWindow::MainWindow(AppContext& app, QWidget* parent)
    : QMainWindow(parent), app_(app), splitterTwips_(DefaultSplitterTwips) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramIcon());
    BuildMenus();
    BuildToolBar();
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("sbStatusBar"));
    setStatusBar(status);
    BuildCentre();
    radio_ = new RadioCommands(app_, *this);
    BuildEditCommands();
    // After a successful read, this slot and the history reset connected in BuildEditCommands both
    // run.
    connect(radio_, &RadioCommands::SessionEnded, this, &MainWindow::ShowSessionEnd);

    // Loading, in the window's order: export off, entries shown or hidden, texts, view
    // checks, position, grid, tree and data.
    app_.Export.Active = false;
    ApplyVisibilityRules();
    FollowLanguageWithQtTexts(app_.LanguageIndex());
    // Entries were created with empty captions; their texts come from the keys SetLangKey
    // attached.
    ApplyFormTexts(this, app_.Texts);
    Action("MnuViewToolBar")->setChecked(true);
    Action("MnuViewStatusBar")->setChecked(true);
    // For example, 3000 twips at 96 dpi (15 twips per pixel) gives a minimum of 200 pixels.
    setMinimumWidth(Px(MinWindowWidthTwips));
    RestoreWindowRect();
    {
        // Off unless this user asked for it: a write stays as quick as it always was.
        const bool verify = OpenWindowStore()->value("VerifyAfterWrite", false).toBool();
        // The stored choice sets both the check mark and the radio commands, so the two agree from
        // the start.
        Action("MnuSetVerify")->setChecked(verify);
        radio_->SetVerifyAfterWrite(verify);
    }
    LoadShowTree();
    // The data is shown first; the following reset then takes the loaded set as the first undo
    // state.
    ShowListByData();
    ResetEditHistory();
}

MainWindow::~MainWindow() = default;

// Adding 0.5 before truncating rounds to the nearest pixel for values of zero or more. For
// example, 2400 twips at 96 dpi gives 160 px, and at 120 dpi (12 twips per pixel) gives 200 px.
int MainWindow::Px(int twips) const {
    return static_cast<int>(twips / TwipsPerPixel(logicalDpiX()) + 0.5);
}

// This is the inverse of Px. For example, 161 px at 96 dpi gives 2415 twips, so a round trip can
// move a value by up to a pixel.
int MainWindow::Twips(int px) const {
    return static_cast<int>(px * TwipsPerPixel(logicalDpiX()) + 0.5);
}

// These return null when nothing was registered under the name.
QAction* MainWindow::Action(const QString& name) const { return actions_.value(name); }
QMenu* MainWindow::Menu(const QString& name) const { return menus_.value(name); }

// The menu is registered by object name so Menu() can find it. Its caption stays empty until the
// texts are applied.
QMenu* MainWindow::AddMenu(const char* name, int key) {
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(QLatin1String(name));
    SetLangKey(menu, key);
    menus_.insert(menu->objectName(), menu);
    return menu;
}

// With a null slot, the caller connects its own handler to the returned action. Registration is by
// object name, so a later action with the same name replaces the earlier one in actions_.
QAction* MainWindow::AddAction(QMenu* menu, const char* name, int key, void (MainWindow::*slot)()) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    SetLangKey(action, key);
    if (slot) connect(action, &QAction::triggered, this, slot);
    actions_.insert(action->objectName(), action);
    return action;
}

void MainWindow::BuildMenus() {
    QMenu* file = AddMenu("mnuFile", 1000);
    AddAction(file, "mnuFileNew", 1001, &MainWindow::FileNew)->setShortcut(QKeySequence("Ctrl+N"));
    AddAction(file, "mnuFileOpen", 1002, &MainWindow::FileOpen)
        ->setShortcut(QKeySequence("Ctrl+O"));
    AddAction(file, "mnuFileOpenBackup", 8507, &MainWindow::FileOpenBackup);
    AddAction(file, "mnuFileSave", 1003, &MainWindow::FileSave)
        ->setShortcut(QKeySequence("Ctrl+S"));
    AddAction(file, "mnuFileSaveAs", 1004, &MainWindow::FileSaveAs);
    file->addSeparator();
    connect(AddAction(file, "mnuFileImportCsv", 8300), &QAction::triggered, this,
            [this] {
                if (ImportChannelsFromCsv(app_, *grid_, this)) RecordEdit();  // one undo step
            });
    connect(AddAction(file, "mnuFileExportCsv", 8301), &QAction::triggered, this,
            [this] { ExportChannelsToCsv(app_); });
    connect(AddAction(file, "mnuFileExportPdf", 7100), &QAction::triggered, this,
            [this] { ExportChannelListPdf(app_); });
    // The separator is named and registered so that BuildEditCommands can insert the recent files
    // submenu in front of it.
    QAction* printSeparator = file->addSeparator();
    printSeparator->setObjectName(QStringLiteral("mnuFilePrintSeparator"));
    actions_.insert(printSeparator->objectName(), printSeparator);
    connect(AddAction(file, "mnuFilePrint", 1005), &QAction::triggered, this,
            [this] { PrintChannelList(app_, this); });
    file->addSeparator();
    // Exit goes through close(), so closeEvent's question applies here too.
    connect(AddAction(file, "mnuFileExit", 1006), &QAction::triggered, this, &QWidget::close);

    QMenu* model = AddMenu("MnuModel", 1060);
    AddAction(model, "MnuModelInfo", 1061, &MainWindow::OpenModelDialog);

    QMenu* edit = AddMenu("mnuEdit", 1010);
    connect(AddAction(edit, "mnuEditCH", 1011), &QAction::triggered, this,
            [this] { EditChannel(grid_->CurrentRow(), grid_->CurrentColumn()); });
    // Each entry created through this helper calls OpenWindow with its id. The registered opener
    // is looked up at click time, not now.
    const auto opens = [this](QAction* action, WindowId id) {
        connect(action, &QAction::triggered, this, [this, id] { OpenWindow(id); });
    };
    opens(AddAction(edit, "MnuViewSetMode", 1021), WindowId::FunctionSettings);
    opens(AddAction(edit, "MnuViewDTMF", 1023), WindowId::Dtmf);
    opens(AddAction(edit, "MnuView2Tone", 1024), WindowId::TwoTone);
    opens(AddAction(edit, "MnuView5Tone", 1025), WindowId::FiveTone);
    opens(AddAction(edit, "MnuViewKey", 5002), WindowId::KeyAssignment);
    opens(AddAction(edit, "MnuCommBook", 1804), WindowId::ContactBook);
    connect(AddAction(edit, "MnuEMg", 1028), &QAction::triggered, this,
            [this] { radio_->ReadRMGDataFromRadio(); });
    // These entries get no handler, so triggering one does nothing; ApplyVisibilityRules hides
    // them.
    AddAction(edit, "MnuViewRadio", 1022);
    AddAction(edit, "MnuViewScan", 2401);
    AddAction(edit, "MnuViewAlert", 2601);
    AddAction(edit, "MnuViewToneTip", RogerBeepKey);
    AddAction(edit, "mnuTestData", 8001);

    QMenu* set = AddMenu("MnuSet", 1030);
    AddAction(set, "MnuSetCom", 1031, &MainWindow::OpenPortDialog);
    AddAction(set, "MnuSetLanguage", 1032, &MainWindow::OpenLanguageDialog);
    AddAction(set, "MnuSetInit", 1033, &MainWindow::SetInit);
    // ToggleVerifyAfterWrite reads the check state after Qt has flipped it.
    AddAction(set, "MnuSetVerify", 8506, &MainWindow::ToggleVerifyAfterWrite)->setCheckable(true);

    QMenu* program = AddMenu("mnuPro", 1040);
    connect(AddAction(program, "mnuProRead", 1041), &QAction::triggered, this,
            [this] { radio_->Read(); });
    connect(AddAction(program, "MnuProWrite", 1042), &QAction::triggered, this,
            [this] { radio_->Write(); });
    connect(AddAction(program, "mnuProCompare", 8600), &QAction::triggered, this,
            [this] { radio_->CompareWithRadio(); });
    connect(AddAction(program, "mnuProWriteSeries", 7200), &QAction::triggered, this,
            [this] { radio_->WriteSeries(); });
    AddAction(program, "mnuProReadReset", 1043);
    AddAction(program, "mnuProWriteReset", 1044);

    QMenu* view = AddMenu("MnuView", 1020);
    AddAction(view, "MnuViewToolBar", 1026, &MainWindow::ToggleToolBar)->setCheckable(true);
    AddAction(view, "MnuViewStatusBar", 1027, &MainWindow::ToggleStatusBar)->setCheckable(true);

    QMenu* help = AddMenu("MnuHelp", 1050);
    opens(AddAction(help, "MnuHelpContent", 1051), WindowId::HelpContents);
    AddAction(help, "MnuHelpAbout", 1052, &MainWindow::OpenAbout);
    opens(AddAction(help, "MnuHelpAutoTest", 1053), WindowId::ProductionExport);
}

void MainWindow::BuildToolBar() {
    // The toolbar cannot be moved, and its own toggle action is disabled, so only the View menu
    // entry shows or hides it.
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    toolBar_->toggleViewAction()->setEnabled(false);
    struct Button {
        const char* Key;
        int TipKey;
        ToolIcon Icon;
    };
    // Entries with a null Key are separators, and their Icon is never used.
    const Button buttons[] = {
        {"TNewFile", 1001, ToolIcon::NewFile},      {"TOpenFile", 1002, ToolIcon::OpenFile},
        {"TSaveFile", 1003, ToolIcon::SaveFile},    {nullptr, 0, ToolIcon::About},
        {"TCommRead", 1041, ToolIcon::ReadRadio},   {"TCommPort", 1031, ToolIcon::PortSettings},
        {"TCommWrite", 1042, ToolIcon::WriteRadio}, {nullptr, 0, ToolIcon::About},
        {"TAbout", 1052, ToolIcon::About},
    };
    for (const Button& b : buttons) {
        if (!b.Key) {
            toolBar_->addSeparator();
            continue;
        }
        // The tooltip comes from TipKey. The key is captured by value, and ToolButtonClicked
        // dispatches on it.
        QAction* action = toolBar_->addAction(MakeToolIcon(b.Icon), QString());
        action->setObjectName(QLatin1String(b.Key));
        SetLangTipKey(action, b.TipKey);
        const QString key = action->objectName();
        connect(action, &QAction::triggered, this, [this, key] { ToolButtonClicked(key); });
        // Registration lets Action() find the toolbar buttons by name as well.
        actions_.insert(key, action);
    }
}

// The children of centre_ are placed by hand in SizeControls, not by a layout. The centre's event
// filter redoes the placement on each resize.
void MainWindow::BuildCentre() {
    centre_ = new QWidget(this);
    centre_->setObjectName(QStringLiteral("centre"));
    setCentralWidget(centre_);

    tree_ = new QTreeWidget(centre_);
    tree_->setObjectName(QStringLiteral("tvTreeView"));
    tree_->setHeaderHidden(true);
    // A click passes on the key stored in the item, so the order of the tree does not decide what
    // a node does.
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        TreeNodeClicked(item->data(0, Qt::UserRole).toString());
    });

    splitterBar_ = new QWidget(centre_);
    splitterBar_->setObjectName(QStringLiteral("imgSplitter"));
    splitterBar_->setCursor(Qt::SplitHCursor);
    // The filter turns presses, moves and releases on the bar into the splitter drag.
    splitterBar_->installEventFilter(this);

    grid_ = new ChannelGrid(app_, centre_);
    connect(grid_, &ChannelGrid::EditChannelRequested, this, [this](int row, int column) {
        // Enter or a double click on several selected rows edits them all at once.
        if (grid_->SelectedRows().size() > 1) return grid_->Actions().EditSelected();
        EditChannel(row, column);
    });

    // The feedback bar is visible only during a drag and is raised above the grid.
    dragBar_ = new QFrame(centre_);
    dragBar_->setObjectName(QStringLiteral("picSplitter"));
    dragBar_->setAutoFillBackground(true);
    QPalette palette = dragBar_->palette();
    palette.setColor(QPalette::Window, QColor(96, 96, 96));
    dragBar_->setPalette(palette);
    dragBar_->hide();
    dragBar_->raise();

    centre_->installEventFilter(this);
}

void MainWindow::ApplyVisibilityRules() {
    // The language entry is disabled in the English edition.
    Action("MnuSetLanguage")->setEnabled(app_.Settings.EditionString != EnglishEdition);
    // The production entry is shown only in factory mode.
    Action("MnuHelpAutoTest")->setVisible(app_.FactoryMode);
    for (const char* hidden :
         {"MnuViewRadio", "MnuViewScan", "MnuViewAlert", "MnuViewToneTip", "mnuTestData",
          "mnuProReadReset", "mnuProWriteReset", "MnuHelpContent"}) {
        Action(hidden)->setVisible(false);
    }
    Action("MnuView5Tone")->setVisible(true);
    Action("MnuViewDTMF")->setVisible(true);
    // Two-tone is shown only when TwoToneEnabled is not 0.
    Action("MnuView2Tone")->setVisible(app_.Settings.View.TwoToneEnabled != 0);
}

// The caller's pointer owns the store. A temporary such as OpenWindowStore()->value(...) is
// destroyed at the end of its statement.
std::unique_ptr<QSettings> MainWindow::OpenWindowStore() const {
    auto store = OpenUserSettings(app_);
    store->beginGroup(QLatin1String(SettingsGroup));
    return store;
}

void MainWindow::RestoreWindowRect() {
    // Without a screen, 1024 by 768 is assumed.
    const QRect screen =
        this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const std::unique_ptr<QSettings> store = OpenWindowStore();
    const int left = store->value("MainLeft", 0).toInt();
    const int top = store->value("MainTop", 0).toInt();
    // Values are stored in twips. The first run has nothing stored and sizes the window to the
    // whole available screen, placed at 0,0.
    const int width = store->value("MainWidth", Twips(screen.width())).toInt();
    const int height = store->value("MainHeight", Twips(screen.height())).toInt();
    move(Px(left), Px(top));
    resize(Px(width), Px(height));
}

void MainWindow::SaveWindowRect() {
    const std::unique_ptr<QSettings> store = OpenWindowStore();
    // Storing twips keeps the stored figures independent of the screen's dpi.
    store->setValue("MainLeft", Twips(x()));
    store->setValue("MainTop", Twips(y()));
    store->setValue("MainWidth", Twips(width()));
    store->setValue("MainHeight", Twips(height()));
}

// For example, "Title[M:B][label:C:/a.dat]", where the label text comes from key 2012.
QString MainWindow::CaptionText() const {
    const Workspace& ws = app_.Ws;
    return QLatin1String(ProgramTitle) + QLatin1Char('[') + Utf8(ws.ModelText) + QLatin1Char(':') +
           Utf8(ws.Band.Text) + QStringLiteral("][") + Utf8(app_.Text(2012)) + QLatin1Char(':') +
           Utf8(ws.CurrentPath) + QLatin1Char(']');
}

// This runs after any replacement of the data: caption, grid contents and undo state.
void MainWindow::ShowListByData() {
    setWindowTitle(CaptionText());
    grid_->Refill();
    ShowEditState();
}

void MainWindow::ReShowGrid(int row) { grid_->ReShowGrid(row); }

// The tree is rebuilt because its texts are fixed when LoadShowTree creates the items.
void MainWindow::Form_ReLoad() {
    FollowLanguageWithQtTexts(app_.LanguageIndex());
    ApplyFormTexts(this, app_.Texts);
    LoadShowTree();
    ShowListByData();
}

// The root carries key N0, which TreeNodeClicked ignores.
void MainWindow::LoadShowTree() {
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_, {QLatin1String(ProgramTitle)});
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    for (const TreeNode& node : TreeNodes) {
        const QString text =
            node.TextKey ? Utf8(app_.Text(node.TextKey)) : QLatin1String(node.Literal);
        auto* item = new QTreeWidgetItem(root, {text});
        item->setData(0, Qt::UserRole, QLatin1String(node.Key));
    }
    root->setExpanded(true);
}

// For example, a centre 800 px wide at 96 dpi is 12000 twips. A splitter at 2400 stays there, and
// the grid starts at 2440 with width max(9560, 10700) = 10700, so it reaches past the right edge.
void MainWindow::SizeControls(int splitterTwips) {
    MainLayoutInput in;
    in.SplitterX = splitterTwips;
    in.InnerWidth = Twips(centre_->width());
    in.InnerHeight = Twips(centre_->height());
    // Toolbar and status bar lie outside the centre area here; their heights do not count.
    in.ToolBarHeight = 0;
    in.StatusBarHeight = 0;
    const MainLayout layout = ComputeMainLayout(in);
    // The clamped value is kept for the next resize or toggle.
    splitterTwips_ = layout.SplitterX;
    const auto place = [this](QWidget* w, const LayoutRect& r) {
        w->setGeometry(Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height));
    };
    place(tree_, layout.Tree);
    place(splitterBar_, layout.SplitterBar);
    place(grid_, layout.Grid);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The width check comes after the base handler has processed the event.
    QMainWindow::resizeEvent(event);
    // The window manager normally keeps to the minimum width; a direct resize below it is
    // set back here as well.
    if (width() < minimumWidth()) resize(minimumWidth(), height());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A resize of the centre places everything again around the stored splitter.
    if (watched == centre_ && event->type() == QEvent::Resize) {
        SizeControls(splitterTwips_);
    } else if (watched == splitterBar_) {
        const auto type = event->type();
        // Events other than these three pass through untouched.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease) {
            return QMainWindow::eventFilter(watched, event);
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (type) {
            case QEvent::MouseButtonPress:
                // A left press shows the feedback bar over the splitter, half its width but at
                // least 2 px, and 20 twips' worth shorter. Returning true keeps the press from
                // reaching the bar.
                if (mouse->button() == Qt::LeftButton) {
                    dragBar_->setGeometry(splitterBar_->x(), splitterBar_->y(),
                                          std::max(splitterBar_->width() / 2, 2),
                                          std::max(splitterBar_->height() - Px(20), 0));
                    dragBar_->show();
                    dragBar_->raise();
                    splitterMoving_ = true;
                    return true;
                }
                break;
            case QEvent::MouseMove:
                if (splitterMoving_) {
                    // The pointer is mapped into centre coordinates. For example, a 1200 px window
                    // at 96 dpi is 18000 twips; a pointer at 700 px (10500 twips) is clamped to
                    // 9000 twips, so the bar goes to 600 px.
                    const int pointer =
                        splitterBar_->mapTo(centre_, mouse->position().toPoint()).x();
                    const int x = ClampSplitterDrag(Twips(pointer), Twips(width()));
                    dragBar_->move(Px(x), dragBar_->y());
                    return true;
                }
                break;
            case QEvent::MouseButtonRelease:
                if (splitterMoving_) {
                    // The layout changes only on release, taken from the bar's x, which
                    // ComputeMainLayout clamps again.
                    SizeControls(Twips(dragBar_->x()));
                    dragBar_->hide();
                    splitterMoving_ = false;
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Asked before anything else closes, so that staying leaves every window as it was.
    if (!MayCloseWithoutLoss(app_)) {
        event->ignore();
        return;
    }
    // The other visible top-level windows are closed in reverse order of the application's list.
    const auto windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it != this && (*it)->isVisible()) (*it)->close();
    }
    // A minimized window's geometry is not stored, so the next start does not restore it.
    if (!isMinimized()) SaveWindowRect();
    WriteViewSettings(app_.Settings.ViewSettingsPath(), app_.Settings.View);
    event->accept();
}

void MainWindow::ToggleToolBar() {
    // The bar lies outside the centre area. Toggling it resizes the centre, and the explicit call
    // places the controls at once.
    toolBar_->setVisible(Action("MnuViewToolBar")->isChecked());
    SizeControls(splitterTwips_);
}

void MainWindow::ToggleStatusBar() {
    statusBar()->setVisible(Action("MnuViewStatusBar")->isChecked());
    SizeControls(splitterTwips_);
}

void MainWindow::FileNew() {
    // New and Open start a fresh history. SetInit records the new data as a step instead.
    if (!NewCommand(app_)) return;
    ShowListByData();
    ResetEditHistory();
}

void MainWindow::SetInit() {
    if (!NewCommand(app_)) return;
    ShowListByData();
    RecordNewFile();
}

void MainWindow::FileOpen() {
    if (!OpenCommand(app_)) return;
    ShowListByData();
    ResetEditHistory();
}

void MainWindow::FileOpenBackup() {
    // The dialog starts in the read backups folder, not the last folder used.
    if (!OpenCommand(app_, ReadBackups::DefaultFolder())) return;
    ShowListByData();
    ResetEditHistory();
}

void MainWindow::ToggleVerifyAfterWrite() {
    const bool verify = Action("MnuSetVerify")->isChecked();
    // The choice is stored at once, so a later start picks it up even if the window never closes
    // normally.
    OpenWindowStore()->setValue("VerifyAfterWrite", verify);
    radio_->SetVerifyAfterWrite(verify);
}

// After a read, where its backup was kept: the status bar says it without another message.
void MainWindow::ShowSessionEnd(int kind, bool ok) {
    // Only a successful read that kept a backup file shows anything.
    if (kind != static_cast<int>(SessionKind::Read) || !ok) return;
    const std::string file = radio_->LastBackupFile();
    if (file.empty()) return;
    // %1 in the text is replaced by the backup file's path.
    statusBar()->showMessage(Utf8(app_.Text(linktext::BackupKept)).replace(QLatin1String("%1"),
                                                                           Utf8(file)));
}

void MainWindow::FileSave() {
    // The caption and history are refreshed whatever SaveCommand returned.
    SaveCommand(app_);
    setWindowTitle(CaptionText());
    RecordEdit();  // the file the steps belong to may have a new name and content
}

void MainWindow::FileSaveAs() {
    SaveAsCommand(app_);
    setWindowTitle(CaptionText());
    RecordEdit();
}

void MainWindow::OpenModelDialog() {
    ModelDialog dialog(app_, this);
    dialog.exec();
    // Only a dialog that reports renewed data changes the grid and the history.
    if (!dialog.DataRenewed()) return;
    ShowListByData();
    RecordNewFile();
}

void MainWindow::OpenPortDialog() {
    PortDialog dialog(app_, SystemPortList(), this);
    dialog.exec();
}

void MainWindow::OpenLanguageDialog() {
    LanguageDialog dialog(app_, this);
    if (dialog.exec() == QDialog::Accepted) Form_ReLoad();
}

void MainWindow::OpenAbout() {
    AboutDialog dialog(app_, this);
    dialog.exec();
}

void MainWindow::EditChannel(int row, int column) {
    // Rows and columns below 1 are ignored. The position is left in app_ for the channel edit
    // window to read.
    if (row < 1 || column < 1) return;
    app_.EditRow = row;
    app_.EditColumn = column;
    OpenWindow(WindowId::ChannelEdit);
}

// A second opener for the same id replaces the first.
void MainWindow::SetWindowOpener(WindowId id, std::function<void()> opener) {
    openers_.insert(static_cast<int>(id), std::move(opener));
}

void MainWindow::OpenWindow(WindowId id) {
    // The registered opener runs to completion before RecordEdit captures the state.
    if (const auto it = openers_.constFind(static_cast<int>(id)); it != openers_.constEnd()) {
        (*it)();
        // Whatever the window's OK changed is one step; Cancel changed nothing.
        RecordEdit();
        return;
    }
    // Windows without an opener get a message, titled with their menu entry's caption.
    static const QHash<int, const char*> entries = {
        {int(WindowId::ChannelEdit), "mnuEditCH"},
        {int(WindowId::FunctionSettings), "MnuViewSetMode"},
        {int(WindowId::KeyAssignment), "MnuViewKey"},
        {int(WindowId::Dtmf), "MnuViewDTMF"},
        {int(WindowId::TwoTone), "MnuView2Tone"},
        {int(WindowId::FiveTone), "MnuView5Tone"},
        {int(WindowId::ContactBook), "MnuCommBook"},
        {int(WindowId::ProductionExport), "MnuHelpAutoTest"},
        {int(WindowId::HelpContents), "MnuHelpContent"},
    };
    // An id missing from the table, or an entry that cannot be found, gives an empty title, and
    // ShowNotAvailable then uses ProgramTitle.
    const QAction* entry = Action(QLatin1String(entries.value(static_cast<int>(id))));
    ShowNotAvailable(entry ? PlainCaption(entry->text()) : QString());
}

void MainWindow::ShowNotAvailable(const QString& title) {
    app_.Ask.Show(NotAvailableText(app_.LanguageIndex()).toStdString(), PromptIcon::Information,
                  title.isEmpty() ? std::string(ProgramTitle) : title.toStdString());
}

// Keys not listed here, such as the root's N0, do nothing, and N1 only moves the focus to the
// grid.
void MainWindow::TreeNodeClicked(const QString& key) {
    if (key == QLatin1String("N1")) {
        grid_->setFocus();
    } else if (key == QLatin1String("N4")) {
        OpenWindow(WindowId::FunctionSettings);
    } else if (key == QLatin1String("N16")) {
        OpenWindow(WindowId::KeyAssignment);
    } else if (key == QLatin1String("N5")) {
        OpenWindow(WindowId::Dtmf);
    } else if (key == QLatin1String("N7")) {
        OpenWindow(WindowId::FiveTone);
    } else if (key == QLatin1String("N8")) {
        OpenWindow(WindowId::ContactBook);
    } else if (key == QLatin1String("N9")) {
        // N9 starts a radio read instead of opening a window.
        radio_->ReadRMGDataFromRadio();
    }
}

void MainWindow::ToolButtonClicked(const QString& key) {
    // A failing toolbar command is dropped: the window stays usable.
    try {
        // Unknown keys do nothing. An exception of any type ends the command without a message.
        if (key == QLatin1String("TNewFile"))
            FileNew();
        else if (key == QLatin1String("TOpenFile"))
            FileOpen();
        else if (key == QLatin1String("TSaveFile"))
            FileSave();
        else if (key == QLatin1String("TCommRead"))
            radio_->Read();
        else if (key == QLatin1String("TCommPort"))
            OpenPortDialog();
        else if (key == QLatin1String("TCommWrite"))
            radio_->Write();
        else if (key == QLatin1String("TAbout"))
            OpenAbout();
    } catch (...) {
    }
}

}  // namespace zr
