// The row edits of the channel grid as actions: cut, copy, paste and delete of the selected
// rows, insert and delete rows, move the selection up or down, sort. The grid's right-click
// menu and the main window's Edit menu show the same actions with their shortcuts; the
// edits themselves are the core's row operations.
#pragma once

#include <QList>
#include <QObject>
#include <vector>

#include "app/core/channels/ChannelRowOps.h"

class QAction;
class QKeyEvent;

namespace zr {

class ChannelGrid;

class ChannelGridActions : public QObject {
    Q_OBJECT
  public:
    explicit ChannelGridActions(ChannelGrid& grid);

    // The actions in menu order, separators included.
    QList<QAction*> All() const { return all_; }

    // Enables what the selection and the clipboard allow.
    void UpdateEnabled();
    // Runs the enabled action whose shortcut the key is; false when there is none.
    bool TriggerShortcut(const QKeyEvent* event);

    void Cut();
    void Copy();
    void Paste();
    void Delete();
    void InsertRows();
    void RemoveRows();
    void MoveUp();
    void MoveDown();
    void Sort(ChannelSortKey key);
    // The bulk edit of the selected channels, in one step.
    void EditSelected();
    // The drop of dragged rows onto `target`.
    void MoveRowsTo(const std::vector<int>& rows, int target);

  private:
    QAction* Add(const char* name, int key, const QKeySequence& shortcut,
                 void (ChannelGridActions::*command)());
    void AddSeparator();
    // Shows the edit, or why it was refused; true when the working set changed.
    bool Finish(RowEditResult result, const std::vector<int>& select);

    ChannelGrid& grid_;
    QList<QAction*> all_;
};

}  // namespace zr
