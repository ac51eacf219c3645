// The channel grid on the right of the main window: one read-only row per channel slot,
// refilled from the working set (`ShowListByData`) or one row at a time (`ReShowGrid`), with
// the clipboard keys that move whole channels between rows.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <array>

#include "app/ui/shell/AppContext.h"
#include "app/ui/channels/ChannelGridTexts.h"

namespace zr {

class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ChannelGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows and columns as the user numbers them (row 1..203, column 1..11).
    QString CellText(int row, int column) const;

    void SetHeaders(const QStringList& headers);  // columns 1..11
    void SetRow(int row, const QStringList& texts);
    void ClearRow(int row);
    void ClearAll();

  private:
    std::array<QStringList, GridRowCount - 1> rows_;
    QStringList headers_;
};

class ChannelGrid : public QTableView {
    Q_OBJECT
  public:
    ChannelGrid(AppContext& app, QWidget* parent = nullptr);

    ChannelGridModel& Model() { return *model_; }

    // Relabels (headers, row labels, colours) and fills every row from the working set.
    void Refill();
    // `ReShowGrid`: the row from the working set's channel of that number, or empty.
    void ReShowGrid(int row);

    // The grid row and column of the current cell (0 when there is none).
    int CurrentRow() const;
    int CurrentColumn() const;
    void SetCurrentCell(int row, int column);

    // The widths follow the screen's resolution.
    void ApplyColumnWidths();

  signals:
    // Double click, Enter or the Edit menu on a cell: the channel edit dialog's target.
    void EditChannelRequested(int row, int column);
    // A clipboard key changed the working set.
    void ChannelsChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int Px(int twips) const;

    AppContext& app_;
    ChannelGridModel* model_;
};

}  // namespace zr
