// The channel grid's row edits.
#include "app/ui/channels/ChannelGridActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <algorithm>
#include <string>
#include <string_view>

#include "app/core/channels/ChannelEditRules.h"
#include "app/ui/channels/ChannelBulkEditDialog.h"
#include "app/ui/channels/ChannelClipboard.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/SheetClipboard.h"
#include "app/ui/parts/FormTexts.h"

namespace zr {
namespace {

// Keys passed to app.Text for refusals that the row operations report.
constexpr int NothingChangedKey = 8700;
constexpr int SpecialRowsStayKey = 8701;

// What tells the user why an edit was refused; empty when it was not. The channel dialog's
// own refusals keep its words, with the note that the whole edit was dropped.
std::string RefusalText(const AppContext& app, RowEditResult result) {
    // A channel dialog refusal keeps its own words and adds the nothing-changed note on a line of
    // its own.
    const auto dialogRefusal = [&app](std::string_view words) {
        return std::string(words) + "\n" + app.Text(NothingChangedKey);
    };
    // Changed and Unchanged give an empty text, which Finish reads as no refusal.
    switch (result) {
        case RowEditResult::OntoSpecialRows:
            return app.Text(8420);
        case RowEditResult::PastLastChannel:
            return app.Text(8421);
        case RowEditResult::NoRoom:
            return app.Text(8422);
        case RowEditResult::TableFull:
            return app.Text(8423);
        case RowEditResult::SpecialRowsStay:
            return app.Text(SpecialRowsStayKey);
        case RowEditResult::EmptiesSpecialRow:
            return dialogRefusal(VfoCannotBeNullText);
        case RowEditResult::LastNormalChannel:
            return dialogRefusal(KeepOneChannelText);
        case RowEditResult::Changed:
        case RowEditResult::Unchanged:
            break;
    }
    return {};
}

// RowRange(10, 3) is {10, 11, 12}; a count of 0 gives an empty list.
std::vector<int> RowRange(int first, int count) {
    std::vector<int> rows;
    for (int k = 0; k < count; ++k) rows.push_back(first + k);
    return rows;
}

// Shifted({3, 4}, -1) is {2, 3}, the selection after a move by one row.
std::vector<int> Shifted(std::vector<int> rows, int step) {
    for (int& row : rows) row += step;
    return rows;
}

}  // namespace

// The order of the Add calls is the menu order, both in all_ and in the grid's context menu.
ChannelGridActions::ChannelGridActions(ChannelGrid& grid) : QObject(&grid), grid_(grid) {
    Add("mnuEditCut", 8410, QKeySequence::Cut, &ChannelGridActions::Cut);
    Add("mnuEditCopy", 8411, QKeySequence::Copy, &ChannelGridActions::Copy);
    Add("mnuEditPaste", 8412, QKeySequence::Paste, &ChannelGridActions::Paste);
    Add("mnuEditDelete", 8413, QKeySequence(Qt::Key_Delete), &ChannelGridActions::Delete);
    AddSeparator();
    Add("mnuEditInsertRow", 8414, QKeySequence(Qt::Key_Insert), &ChannelGridActions::InsertRows);
    Add("mnuEditDeleteRow", 8415, QKeySequence(Qt::CTRL | Qt::Key_Delete),
        &ChannelGridActions::RemoveRows);
    Add("mnuEditMoveUp", 8416, QKeySequence(Qt::ALT | Qt::Key_Up), &ChannelGridActions::MoveUp);
    Add("mnuEditMoveDown", 8417, QKeySequence(Qt::ALT | Qt::Key_Down),
        &ChannelGridActions::MoveDown);
    AddSeparator();
    // Sort takes a key, so the sort entries get no command and are connected to lambdas here.
    connect(Add("mnuEditSortFrequency", 8418, {}, nullptr), &QAction::triggered, this,
            [this] { Sort(ChannelSortKey::Frequency); });
    connect(Add("mnuEditSortName", 8419, {}, nullptr), &QAction::triggered, this,
            [this] { Sort(ChannelSortKey::Name); });
    AddSeparator();
    Add("mnuEditBulk", 7000, {}, &ChannelGridActions::EditSelected);

    // Enabling is redone whenever the selection, the current cell or the system clipboard changes.
    connect(grid_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ChannelGridActions::UpdateEnabled);
    connect(grid_.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ChannelGridActions::UpdateEnabled);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ChannelGridActions::UpdateEnabled);
    UpdateEnabled();
}

QAction* ChannelGridActions::Add(const char* name, int key, const QKeySequence& shortcut,
                                 void (ChannelGridActions::*command)()) {
    // The action is owned by the grid and added to it, so its shortcut and context menu entry
    // belong to the grid.
    auto* action = new QAction(&grid_);
    action->setObjectName(QLatin1String(name));
    SetLangKey(action, key);
    action->setShortcut(shortcut);
    // Only while the grid has the keyboard: Ctrl+C in another control is that control's.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A null command leaves the connection to the caller, as for the sort entries.
    if (command) connect(action, &QAction::triggered, this, command);
    grid_.addAction(action);
    all_ << action;
    return action;
}

void ChannelGridActions::AddSeparator() {
    auto* separator = new QAction(&grid_);
    separator->setSeparator(true);
    grid_.addAction(separator);
    all_ << separator;
}

void ChannelGridActions::UpdateEnabled() {
    // SelectedRows falls back to the current row, so any is true whenever there is a current cell.
    const std::vector<int> rows = grid_.SelectedRows();
    const bool any = !rows.empty();
    // memory is true only when every selected row is a memory channel.
    const bool memory = any && std::all_of(rows.begin(), rows.end(), IsMemoryRow);
    // Actions are found by objectName, so these names must match the Add calls.
    const auto enable = [this](const char* name, bool on) {
        for (QAction* action : all_) {
            if (action->objectName() == QLatin1String(name)) action->setEnabled(on);
        }
    };
    enable("mnuEditCut", any);
    enable("mnuEditCopy", any);
    enable("mnuEditPaste",
           any && (grid_.App().Clipboard.Filled || SheetTextOnClipboard(grid_.App())));
    enable("mnuEditDelete", any);
    enable("mnuEditBulk", any);
    // With a VFO or TRF row among the rows these stay on, so that they can say why they
    // refuse; at the edge of channels 1..200 there is simply nothing to move.
    enable("mnuEditInsertRow", any);
    enable("mnuEditDeleteRow", any);
    // For example, memory rows {1, 2} cannot move up. A selection that holds a VFO row keeps both
    // moves on, so the core can refuse with a reason.
    enable("mnuEditMoveUp", any && (!memory || rows.front() > 1));
    enable("mnuEditMoveDown", any && (!memory || rows.back() < MemoryChannelCount));
}

bool ChannelGridActions::TriggerShortcut(const QKeyEvent* event) {
    // The keypad modifier is dropped so that Delete, Insert and the arrows on the keypad match the
    // same shortcuts.
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    // The first enabled action in menu order whose shortcut matches exactly wins; disabled actions
    // are skipped.
    for (QAction* action : all_) {
        if (action->isEnabled() && !action->shortcut().isEmpty() &&
            action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            action->trigger();
            return true;
        }
    }
    return false;
}

bool ChannelGridActions::Finish(RowEditResult result, const std::vector<int>& select) {
    AppContext& app = grid_.App();
    // A refusal is shown as a warning, and nothing is redrawn.
    if (const std::string text = RefusalText(app, result); !text.empty()) {
        app.Ask.Show(text, PromptIcon::Warning, ProgramTitle);
        return false;
    }
    // Unchanged is silent: there is no refill, and the result is false.
    if (result != RowEditResult::Changed) return false;
    grid_.ShowRowEdit(select);
    return true;
}

void ChannelGridActions::Copy() {
    // The rows go both to the system clipboard and to the app's own clipboard; UpdateEnabled then
    // lets Paste reflect the new clipboard.
    OfferRowsOnClipboard(grid_.App(), grid_.SelectedRows());
    CopyChannelRows(grid_.App().Ws.Working, grid_.SelectedRows(), grid_.App().Clipboard);
    UpdateEnabled();
}

void ChannelGridActions::Cut() {
    const std::vector<int> rows = grid_.SelectedRows();
    // The rows are offered before CutChannelRows changes the working set.
    OfferRowsOnClipboard(grid_.App(), rows);
    Finish(CutChannelRows(grid_.App().Ws.Working, rows, grid_.App().Clipboard), rows);
    UpdateEnabled();
}

void ChannelGridActions::Paste() {
    const std::vector<int> rows = grid_.SelectedRows();
    // The list is empty only when there is no current cell either.
    if (rows.empty()) return;
    // From the top of the selection: with one row selected, the current row.
    if (SheetTextOnClipboard(grid_.App())) {
        // Sheet text on the system clipboard takes precedence over the app's own rows.
        PasteSheetText(grid_, rows.front());
        return;
    }
    const ChannelClipboard& clipboard = grid_.App().Clipboard;
    // As many rows as the clipboard holds are selected from the top row, at least one: three rows
    // pasted at row 10 select 10..12.
    Finish(PasteChannelRows(grid_.App().Ws.Working, rows.front(), clipboard),
           RowRange(rows.front(), std::max<int>(static_cast<int>(clipboard.Rows.size()), 1)));
}

void ChannelGridActions::Delete() {
    const std::vector<int> rows = grid_.SelectedRows();
    // The emptied rows stay selected.
    Finish(EmptyRows(grid_.App().Ws.Working, rows), rows);
}

void ChannelGridActions::InsertRows() {
    const std::vector<int> rows = grid_.SelectedRows();
    if (rows.empty()) return;
    const int count = static_cast<int>(rows.size());
    // The new rows are selected from the top: rows 4 and 7 selected give a new selection of 4 and
    // 5.
    Finish(InsertRowsAtSelection(grid_.App().Ws.Working, rows), RowRange(rows.front(), count));
}

void ChannelGridActions::RemoveRows() {
    const std::vector<int> rows = grid_.SelectedRows();
    if (rows.empty()) return;
    // After removal, the top row's position is selected.
    Finish(zr::RemoveRows(grid_.App().Ws.Working, rows), {rows.front()});
}

void ChannelGridActions::MoveUp() {
    const std::vector<int> rows = grid_.SelectedRows();
    // The selection follows the rows one step up; a refused or unchanged move keeps the old
    // selection.
    Finish(MoveRows(grid_.App().Ws.Working, rows, -1), Shifted(rows, -1));
}

void ChannelGridActions::MoveDown() {
    const std::vector<int> rows = grid_.SelectedRows();
    Finish(MoveRows(grid_.App().Ws.Working, rows, +1), Shifted(rows, +1));
}

void ChannelGridActions::Sort(ChannelSortKey key) {
    // Several selected memory channels sort among themselves; otherwise all of them do.
    std::vector<int> rows = grid_.SelectedRows();
    // Only memory rows take part in the sort.
    std::erase_if(rows, [](int row) { return !IsMemoryRow(row); });
    // With fewer than two memory rows, all of them are sorted, rows 1..MemoryChannelCount.
    if (rows.size() < 2) rows = RowRange(1, MemoryChannelCount);
    // The original selection, VFO rows included, is restored afterwards.
    const std::vector<int> selected = grid_.SelectedRows();
    Finish(SortRows(grid_.App().Ws.Working, rows, key), selected);
}

void ChannelGridActions::EditSelected() {
    const std::vector<int> rows = grid_.SelectedRows();
    // The grid is refilled only when the bulk edit returns true.
    if (!rows.empty() && EditSelectedChannels(grid_.App(), rows, grid_.window())) {
        grid_.ShowRowEdit(rows);
    }
}

void ChannelGridActions::MoveRowsTo(const std::vector<int>& rows, int target) {
    const int count = static_cast<int>(rows.size());
    // The start of the selection is clamped so the moved block fits among the memory channels:
    // with MemoryChannelCount 200, three rows dropped on 199 select 198..200. The core gets the
    // unclamped target.
    const int first = std::clamp(target, 1, MemoryChannelCount - count + 1);
    Finish(zr::MoveRowsTo(grid_.App().Ws.Working, rows, target), RowRange(first, count));
}

}  // namespace zr
