// The channel grid on the right of the main window: one read-only row per channel slot,
// refilled from the working set (`ShowListByData`) or one row at a time (`ReShowGrid`). Rows
// are selected as in a spreadsheet (Shift/Ctrl + click, Shift + arrows); the clipboard keys
// and the row edits of ChannelGridActions work on the selection, and selected memory
// channels can be dragged to other rows.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <array>
#include <vector>

#include "app/ui/channels/ChannelGridTexts.h"
#include "app/ui/shell/AppContext.h"

class QAbstractButton;

namespace zr {

class ChannelGridActions;

// The drag format of grid rows: the rows, and the process they came from (a drop from
// another program instance would name rows of another data set).
inline constexpr const char* ChannelRowsMimeType = "application/x-zr5920-channel-rows";

class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ChannelGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

    // Rows and columns as the user numbers them (row 1..203, column 1..11).
    QString CellText(int row, int column) const;

    void SetHeaders(const QStringList& headers);  // columns 1..11
    void SetRow(int row, const QStringList& texts);
    void ClearRow(int row);
    // Every row at once. The rows stay the same rows, so the view keeps its current cell
    // and selection.
    void SetAllRows(const std::array<QStringList, GridRowCount - 1>& rows);

  private:
    std::array<QStringList, GridRowCount - 1> rows_;
    QStringList headers_;
};

// The grid rows named by dragged grid rows; empty when the data are not ours.
std::vector<int> DraggedChannelRows(const QMimeData* data);

class ChannelGrid : public QTableView {
    Q_OBJECT
  public:
    ChannelGrid(AppContext& app, QWidget* parent = nullptr);

    ChannelGridModel& Model() { return *model_; }
    AppContext& App() { return app_; }
    // The row edits with their shortcuts, as the right-click menu and the Edit menu offer them.
    ChannelGridActions& Actions() { return *actions_; }

    // Relabels (headers, row labels, colours) and fills every row from the working set. The
    // current cell and the selection stay; a grid without a current cell gets row 1.
    void Refill();
    // `ReShowGrid`: the row from the working set's channel of that number, or empty.
    void ReShowGrid(int row);

    // The grid row and column of the current cell (0 when there is none).
    int CurrentRow() const;
    int CurrentColumn() const;
    // Makes the cell current and its row the selection.
    void SetCurrentCell(int row, int column);

    // The selected rows, ascending; the current row when nothing is selected.
    std::vector<int> SelectedRows() const;
    // Selects rows first..last and makes the first of them the current row.
    void SelectRowRange(int first, int last);
    void SelectRowList(const std::vector<int>& rows);

    // After a row edit changed the working set: refill, select `rows` and tell the window.
    void ShowRowEdit(const std::vector<int>& rows);

    // The widths follow the screen's resolution.
    void ApplyColumnWidths();

  signals:
    // Double click, Enter or the Edit menu on a cell: the channel edit dialog's target.
    void EditChannelRequested(int row, int column);
    // A clipboard key or a row edit changed the working set.
    void ChannelsChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int Px(int twips) const;
    void PaintCornerHeader();
    void EnsureCurrentCell();

    AppContext& app_;
    ChannelGridModel* model_;
    ChannelGridActions* actions_;
    QAbstractButton* corner_ = nullptr;  // above the row labels
};

}  // namespace zr
