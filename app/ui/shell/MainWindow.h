// `frmMain`: the programming application's main window and the hub of every command: the
// function tree on the left, the channel grid on the right with a draggable splitter bar
// between them, menus, toolbar and status bar.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "app/core/radio/EditHistory.h"
#include "app/ui/shell/AppContext.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QSettings;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zr {

class ChannelGrid;
class RadioCommands;

// The windows reached from the tree and the menus. Those not built yet say so.
enum class WindowId {
    ChannelEdit,       // FrmCHEdit
    FunctionSettings,  // FrmOption
    KeyAssignment,     // FrmKey
    Dtmf,              // FrmDTMF
    TwoTone,           // Frm2Tone
    FiveTone,          // Frm5Tone
    ContactBook,       // FrmCommuBook
    ProductionExport,  // Frm_AutoTest
    HelpContents,
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(AppContext& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppContext& App() { return app_; }
    ChannelGrid& Grid() { return *grid_; }
    QTreeWidget& Tree() { return *tree_; }
    RadioCommands& Radio() { return *radio_; }
    // A menu entry or toolbar action by its name ("mnuFileNew", "TCommRead", ...).
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;

    // Window caption and the whole grid from the working set.
    void ShowListByData();
    // One grid row from the working set.
    void ReShowGrid(int row);
    // Texts of the current language on every control, the tree rebuilt, the grid refilled.
    void Form_ReLoad();
    // Lays out tree, splitter bar and grid for a splitter position in twips.
    void SizeControls(int splitterTwips);
    void LoadShowTree();

    // The caption `ShowListByData` sets.
    QString CaptionText() const;
    int SplitterTwips() const { return splitterTwips_; }

    // A replacement for a window that is not built yet or a later one; see WindowId.
    void SetWindowOpener(WindowId id, std::function<void()> opener);

    // Commands, as the menus, toolbar and tree run them.
    void FileNew();
    void FileOpen();
    // File > Open backup...: the Open dialog in the folder where reads are kept.
    void FileOpenBackup();
    void FileSave();
    void FileSaveAs();
    void SetInit();
    void OpenModelDialog();
    void OpenPortDialog();
    void OpenLanguageDialog();
    void OpenAbout();
    void EditChannel(int row, int column);
    void OpenWindow(WindowId id);
    void ToggleToolBar();
    void ToggleStatusBar();
    // Settings > Verify after writing, remembered per user.
    void ToggleVerifyAfterWrite();
    void TreeNodeClicked(const QString& key);
    void ToolButtonClicked(const QString& key);

    // Undo and redo (EditCommands.cpp). Every command that changed the working set calls
    // RecordEdit once afterwards, which makes it one undo step; opening a file, reading the
    // radio and New start a new history.
    void RecordEdit();
    // As RecordEdit, for a command whose new data set took the file's place (Initialise, band
    // change): undoing it brings back the file too.
    void RecordNewFile();
    void UndoEdit();
    void RedoEdit();
    void ResetEditHistory();
    const EditHistory& History() const { return history_; }
    // Opens a file of File > Recent files.
    void OpenRecentFile(const QString& path);
    // Opens the file named on the command line, into the new data set of the start.
    void OpenStartFile(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolBar();
    void BuildCentre();
    QAction* AddAction(QMenu* menu, const char* name, int key,
                       void (MainWindow::*slot)() = nullptr);
    QMenu* AddMenu(const char* name, int key);
    void ApplyVisibilityRules();
    // The per-user store of the window position, at its section "Settings".
    std::unique_ptr<QSettings> OpenWindowStore() const;
    void RestoreWindowRect();
    void SaveWindowRect();
    void ShowSessionEnd(int kind, bool ok);
    void ShowNotAvailable(const QString& title);
    // Edit menu: undo, redo and the grid's row edits; File > Recent files; the status bar's
    // unsaved-changes text (EditCommands.cpp).
    void BuildEditCommands();
    void FillRecentFilesMenu();
    // Undo and redo enabled as the history allows, and the unsaved-changes text.
    void ShowEditState();
    int Px(int twips) const;
    int Twips(int px) const;

    AppContext& app_;
    QTreeWidget* tree_ = nullptr;
    QWidget* centre_ = nullptr;
    QWidget* splitterBar_ = nullptr;  // imgSplitter
    QFrame* dragBar_ = nullptr;       // picSplitter
    ChannelGrid* grid_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    RadioCommands* radio_ = nullptr;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<int, std::function<void()>> openers_;
    int splitterTwips_;
    bool splitterMoving_ = false;
    EditHistory history_;
    QLabel* modifiedLabel_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace zr
