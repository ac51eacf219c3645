// The shared look of the dialogs' grids.
#include "app/ui/parts/GridLook.h"

#include <QHeaderView>
#include <QTableWidget>

namespace zr {

// Items are created only for the rows and columns that exist when this is called, and each
// existing item is replaced. Column 0 must exist, because it receives the entry numbers.
void SetUpGridLook(QTableWidget& grid, const QStringList& titles) {
    grid.setHorizontalHeaderLabels(titles);
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (auto* item = grid.horizontalHeaderItem(column)) item->setForeground(QColor(0, 0, 155));
    }
    // For example, a font 16 pixels high gives rows of 24 pixels and a header at least 36 pixels
    // high (24 * 3 / 2).
    const int rowHeight = grid.fontMetrics().height() + 8;
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.horizontalHeader()->show();
    grid.horizontalHeader()->setMinimumHeight(rowHeight * 3 / 2);
    grid.horizontalHeader()->setHighlightSections(false);
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            // Without ItemIsEditable, the view opens no editor of its own on these cells.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            grid.setItem(row, column, item);
        }
        grid.item(row, 0)->setText(QString::number(row));
        grid.item(row, 0)->setForeground(QColor(0, 0, 255));
    }
}

}  // namespace zr
