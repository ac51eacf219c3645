// The main window's undo and redo, the grid's row edits in the Edit menu, File > Recent files,
// the file named on the command line and the status bar's unsaved-changes text.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "app/core/radio/DataFile.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/ChannelGridActions.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/radio/RadioCommands.h"
#include "app/ui/shell/FileCommands.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/shell/RecentFiles.h"
#include "common/serial/LinkMachine.h"

namespace zr {
namespace {

// Text keys for the undo and redo captions, the two status bar texts and the recent files submenu.
// SetLangKey attaches a key to an entry, and app_.Text looks a key up in the current language.
constexpr int UndoTextKey = 8400;
constexpr int RedoTextKey = 8401;
constexpr int UnsavedTextKey = 8402;
constexpr int SavedTextKey = 8403;
constexpr int RecentFilesTextKey = 8404;
// SessionEnded passes the session kind as a plain int, so the read kind is converted once here and
// compared as an int.
constexpr int ReadSessionKind = static_cast<int>(SessionKind::Read);

}  // namespace

// Menu("mnuEdit") and Action("mnuEditCH") come from what BuildMenus registered, and grid_ and
// radio_ must already exist, so the constructor calls this after BuildMenus, BuildCentre and the
// creation of radio_.
void MainWindow::BuildEditCommands() {
    QMenu* edit = Menu(QStringLiteral("mnuEdit"));
    // Every insert goes in front of this entry. The Edit menu therefore runs: undo, redo,
    // separator, the grid's row actions, separator, and then the entries BuildMenus added.
    QAction* first = Action(QStringLiteral("mnuEditCH"));
    QAction* undo = AddAction(edit, "mnuEditUndo", UndoTextKey, &MainWindow::UndoEdit);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = AddAction(edit, "mnuEditRedo", RedoTextKey, &MainWindow::RedoEdit);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->insertAction(first, undo);
    edit->insertAction(first, redo);
    edit->insertSeparator(first);
    // The grid's actions are registered by object name so that Action() finds them too; separators
    // are put into the menu but not registered.
    for (QAction* action : grid_->Actions().All()) {
        edit->insertAction(first, action);
        if (!action->isSeparator()) actions_.insert(action->objectName(), action);
    }
    edit->insertSeparator(first);
    // Each change the grid reports becomes one undo step.
    connect(grid_, &ChannelGrid::ChannelsChanged, this, &MainWindow::RecordEdit);

    QMenu* file = Menu(QStringLiteral("mnuFile"));
    recentMenu_ = new QMenu(file);
    recentMenu_->setObjectName(QStringLiteral("mnuFileRecent"));
    SetLangKey(recentMenu_, RecentFilesTextKey);
    // The submenu goes before the named print separator from BuildMenus, so it sits after the
    // export entries.
    file->insertMenu(Action(QStringLiteral("mnuFilePrintSeparator")), recentMenu_);
    menus_.insert(recentMenu_->objectName(), recentMenu_);
    // The list is rebuilt each time the File menu opens, so files used since the last opening
    // appear.
    connect(file, &QMenu::aboutToShow, this, &MainWindow::FillRecentFilesMenu);
    // One fill now gives the submenu its enabled state before File is first opened.
    FillRecentFilesMenu();

    // A read replaces the working set as an open does.
    connect(radio_, &RadioCommands::SessionEnded, this, [this](int kind, bool ok) {
        // Only a read that succeeded resets the history; a failed read or any other session kind
        // keeps the undo steps.
        if (kind == ReadSessionKind && ok) ResetEditHistory();
    });

    // A permanent widget is not hidden by statusBar()->showMessage, so the saved or unsaved text
    // stays next to temporary messages.
    modifiedLabel_ = new QLabel(statusBar());
    modifiedLabel_->setObjectName(QStringLiteral("lblModified"));
    statusBar()->addPermanentWidget(modifiedLabel_);
}

void MainWindow::FillRecentFilesMenu() {
    // The entries from the last fill are removed before the current list is added.
    recentMenu_->clear();
    const QStringList files = RecentDataFiles(app_);
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* entry = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace('&', "&&")));
        // The path is captured by value, so each entry opens its own file after the loop has
        // ended.
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    // An empty list disables the submenu.
    recentMenu_->menuAction()->setEnabled(!files.isEmpty());
}

void MainWindow::OpenRecentFile(const QString& path) {
    // This is false when the file has gone, the user cancelled or the open failed; the grid and
    // history then stay as they were.
    if (!OpenRecentCommand(app_, path.toStdString())) return;
    ShowListByData();
    ResetEditHistory();
}

void MainWindow::OpenStartFile(const QString& path) {
    // The path is made absolute against the current folder before it is opened, so what is
    // recorded for it does not depend on the folder the program started in.
    if (!OpenStartFileCommand(app_, QFileInfo(path).absoluteFilePath().toStdString())) return;
    ShowListByData();
    ResetEditHistory();
}

void MainWindow::RecordEdit() {
    // The state is captured after the change, so it becomes the newest step.
    history_.Commit(CaptureEditState(app_.Ws));
    ShowEditState();
}

void MainWindow::RecordNewFile() {
    // SetInit and a renewed model dialog call this, while New, Open and a read go through
    // ResetEditHistory.
    history_.CommitNewFile(CaptureEditState(app_.Ws));
    ShowEditState();
}

void MainWindow::ResetEditHistory() {
    // The current state becomes the new starting point, with nothing to undo or redo.
    history_.Reset(CaptureEditState(app_.Ws));
    ShowEditState();
}

void MainWindow::UndoEdit() {
    // The current state is handed in along with the request. An empty result means there was
    // nothing to undo, and the data is left alone.
    if (const auto state = history_.Undo(CaptureEditState(app_.Ws))) {
        RestoreEditState(app_.Ws, *state);
        // The caption and grid are redrawn only when a state was restored.
        ShowListByData();
    }
    // This runs in both cases, so the menu entries and status text always follow the history.
    ShowEditState();
}

void MainWindow::RedoEdit() {
    if (const auto state = history_.Redo(CaptureEditState(app_.Ws))) {
        RestoreEditState(app_.Ws, *state);
        ShowListByData();
    }
    ShowEditState();
}

void MainWindow::ShowEditState() {
    // These lookups and the label check let this run before BuildEditCommands has created the
    // entries and the label. ShowListByData can call this that early.
    if (QAction* undo = Action(QStringLiteral("mnuEditUndo"))) undo->setEnabled(history_.CanUndo());
    if (QAction* redo = Action(QStringLiteral("mnuEditRedo"))) redo->setEnabled(history_.CanRedo());
    if (modifiedLabel_) {
        // IsModified picks between the unsaved and saved texts.
        modifiedLabel_->setText(
            QString::fromStdString(app_.Text(IsModified(app_.Ws) ? UnsavedTextKey : SavedTextKey)));
    }
}

}  // namespace zr
