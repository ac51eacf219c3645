// The channel grid.
#include "app/ui/channels/ChannelGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

#include "app/core/channels/ChannelRowOps.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/channels/ChannelGridActions.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/shell/MainLayout.h"

namespace zr {

ChannelGridModel::ChannelGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    // The model holds grid rows 1..GridRowCount-1 only; the header row 0 is the view's horizontal
    // header, so model row r is grid row r + 1.
    return parent.isValid() ? 0 : GridRowCount - 1;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    // Grid column 0 is the vertical header, so the model's columns are grid columns 1..11, and the
    // last of them is the empty filler.
    return parent.isValid() ? 0 : GridColumnCount - 1;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Model indexes are turned into the user's numbering first: model cell (0, 0) is grid row 1,
    // column 1.
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return CellText(row, column);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            // Grid numbers decide the stripe, so model row 1 (grid row 2) is the first to get the
            // light background.
            if (HasEvenRowBackground(row, column)) return GridEvenRowBackground;
            return {};
        default:
            return {};
    }
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        // QStringList::value gives an empty string for a section past the list, for example before
        // SetHeaders has run.
        if (role == Qt::DisplayRole) return headers_.value(section);
        if (role == Qt::ForegroundRole) return GridHeaderTextColor;
    } else {
        if (role == Qt::DisplayRole) return GridRowLabel(section + 1);
        if (role == Qt::ForegroundRole) return GridRowLabelColor;
    }
    // Both headers centre their text; any other role falls through to an empty QVariant.
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only memory channels move by dragging; the VFO and special rows keep their place.
    if (IsMemoryRow(index.row() + 1)) flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return flags;
}

QStringList ChannelGridModel::mimeTypes() const { return {QLatin1String(ChannelRowsMimeType)}; }

// With row selection a drag lists every cell of each row, so each row number appears once per
// column before the list goes through SortedGridRows.
QMimeData* ChannelGridModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) rows.push_back(index.row() + 1);
    rows = SortedGridRows(rows);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Payload order is the process id (qint64), the row count (qint32), then each row as a qint32.
    // DraggedChannelRows reads exactly this order, so the two must change together.
    out << QCoreApplication::applicationPid() << static_cast<qint32>(rows.size());
    for (int row : rows) out << static_cast<qint32>(row);
    auto* data = new QMimeData;
    data->setData(QLatin1String(ChannelRowsMimeType), bytes);
    return data;
}

std::vector<int> DraggedChannelRows(const QMimeData* data) {
    if (!data || !data->hasFormat(QLatin1String(ChannelRowsMimeType))) return {};
    QDataStream in(data->data(QLatin1String(ChannelRowsMimeType)));
    qint64 pid = 0;
    qint32 count = 0;
    in >> pid >> count;
    // Data from another process, or a count that is negative or above GridRowCount, is rejected
    // before any row is read, so the count cannot drive a long read loop.
    if (pid != QCoreApplication::applicationPid() || count < 0 || count > GridRowCount) return {};
    std::vector<int> rows;
    // The loop stops at the first stream error, and a short payload then returns nothing rather
    // than a partial list.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 row = 0;
        in >> row;
        rows.push_back(row);
    }
    if (in.status() != QDataStream::Ok) return {};
    return SortedGridRows(rows);
}

// Dragging only moves rows, never copies them.
Qt::DropActions ChannelGridModel::supportedDragActions() const { return Qt::MoveAction; }
Qt::DropActions ChannelGridModel::supportedDropActions() const { return Qt::MoveAction; }

QString ChannelGridModel::CellText(int row, int column) const {
    // Out-of-range cells give an empty string, as do filler column 11 and any column past the
    // texts a row holds; a cleared row's empty list gives empty text through value().
    if (row < 1 || row >= GridRowCount || column < 1 || column > GridDataColumns) return {};
    return rows_[row - 1].value(column - 1);
}

void ChannelGridModel::SetHeaders(const QStringList& headers) {
    headers_ = headers;
    // GridColumnCount - 2 is 10, the last model column, which is grid column 11.
    emit headerDataChanged(Qt::Horizontal, 0, GridColumnCount - 2);
}

void ChannelGridModel::SetRow(int row, const QStringList& texts) {
    // Rows outside 1..GridRowCount-1 are ignored, and no signal is sent.
    if (row < 1 || row >= GridRowCount) return;
    rows_[row - 1] = texts;
    emit dataChanged(index(row - 1, 0), index(row - 1, GridColumnCount - 2));
}

// An empty list makes every cell of the row read as empty through CellText.
void ChannelGridModel::ClearRow(int row) { SetRow(row, {}); }

void ChannelGridModel::SetAllRows(const std::array<QStringList, GridRowCount - 1>& rows) {
    rows_ = rows;
    // One dataChanged covers the whole table, model cells (0, 0) to (202, 10). A model reset would
    // drop the view's current index and selection.
    emit dataChanged(index(0, 0), index(GridRowCount - 2, GridColumnCount - 2));
}

ChannelGrid::ChannelGrid(AppContext& app, QWidget* parent)
    : QTableView(parent), app_(app), model_(new ChannelGridModel(this)) {
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    // The signal carries grid numbers: a double click on model cell (4, 0) asks for row 5, column
    // 1.
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit EditChannelRequested(index.row() + 1, index.column() + 1);
    });
    // The corner above the row labels is the header of the label column.
    corner_ = findChild<QAbstractButton*>();
    // Its paint events are taken by eventFilter; without a corner button, Refill skips the corner
    // text.
    if (corner_) corner_->installEventFilter(this);
    // The actions are created after setModel because their constructor connects to the selection
    // model and calls SelectedRows.
    actions_ = new ChannelGridActions(*this);
    // A right-click shows the actions that ChannelGridActions added to this widget, in the order
    // they were added.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // At this point the headers are still empty; Refill applies the widths again once the header
    // texts are set.
    ApplyColumnWidths();
    EnsureCurrentCell();
}

int ChannelGrid::Px(int twips) const {
    // Rounds half up. If TwipsPerPixel gives 15 (96 DPI), 1000 twips become 66.67 + 0.5, which
    // truncates to 67 pixels.
    return static_cast<int>(twips / TwipsPerPixel(logicalDpiX()) + 0.5);
}

void ChannelGrid::ApplyColumnWidths() {
    // Grid column 0 is the vertical header, sized from its design width of 600 twips alone.
    verticalHeader()->setFixedWidth(Px(GridColumnTwips[0]));
    // The design widths, widened where this screen's font needs more room for the header
    // or the longest value (a frequency, a six-letter name).
    const QFontMetrics body = fontMetrics();
    const QFontMetrics header = horizontalHeader()->fontMetrics();
    // Only data columns 1..10 (model 0..9) are sized; filler column 11 takes the remaining space
    // through setStretchLastSection.
    for (int c = 1; c <= GridDataColumns; ++c) {
        // A design width of 0 hides the column, as it does for column 4.
        const bool hidden = GridColumnTwips[c] == 0;
        setColumnHidden(c - 1, hidden);
        if (hidden) continue;
        int width = Px(GridColumnTwips[c]);
        for (const QString& line :
             model_->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString().split('\n')) {
            // Each line of a two-line header is measured on its own, plus a 16-pixel margin.
            width = std::max(width, header.horizontalAdvance(line) + 16);
        }
        // Columns 1 and 2 hold the frequencies and column 3 the name, following the order of
        // ChannelRowTexts.
        if (c <= 2)
            width = std::max(width, body.horizontalAdvance(QStringLiteral("000.00000")) + 16);
        if (c == 3) width = std::max(width, body.horizontalAdvance(QStringLiteral("WWWWWW")) + 16);
        setColumnWidth(c - 1, width);
    }
    // The header needs room for two-line headers: two line spacings plus 8 pixels, and never less
    // than the design height of 500 twips.
    const int lines = fontMetrics().lineSpacing() * 2 + 8;
    horizontalHeader()->setFixedHeight(std::max(Px(GridHeaderRowTwips), lines));
    verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
}

void ChannelGrid::Refill() {
    // Repaints are suspended while headers, widths and all rows are replaced, and turned on again
    // at the end; no path returns in between.
    setUpdatesEnabled(false);
    QStringList headers;
    // Headers for grid columns 1..11; the filler's key is 0, so its header is empty.
    for (int c = 1; c < GridColumnCount; ++c) headers << GridHeaderText(c, app_.Texts.Lookup());
    model_->SetHeaders(headers);
    if (corner_) {
        // The corner shows the header of column 0.
        corner_->setText(GridHeaderText(0, app_.Texts.Lookup()));
        corner_->update();
    }
    // This runs after SetHeaders because the widths measure the new header texts.
    ApplyColumnWidths();
    // Rows start empty, so any row without a shown record ends up blank.
    std::array<QStringList, GridRowCount - 1> rows;
    const RadioDataSet& set = app_.Ws.Working;
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        const ChannelRecord& record = set.Channels[i];
        if (!ShowsOnGrid(record)) continue;
        // Number is the grid row, and ShowsOnGrid keeps it in 1..203, so the index stays inside
        // the array. When two slots share a Number, the later slot wins.
        rows[record.Number - 1] =
            ChannelRowTexts(record, app_.Texts.Lookup(), app_.LanguageIndex());
    }
    model_->SetAllRows(rows);
    EnsureCurrentCell();
    actions_->UpdateEnabled();
    setUpdatesEnabled(true);
}

void ChannelGrid::EnsureCurrentCell() {
    // Without a current cell the Edit menu's channel entry and the clipboard keys would have
    // no target until the user clicked.
    if (!currentIndex().isValid()) SetCurrentCell(1, 1);
}

void ChannelGrid::ReShowGrid(int row) {
    const RadioDataSet& set = app_.Ws.Working;
    // A negative slot means no channel has this number; in that case, or when the record is not
    // shown, the row is emptied.
    const int slot = FindChannelSlot(set, row);
    if (slot >= 0) {
        const ChannelRecord& record = set.Channels[slot];
        if (ShowsOnGrid(record)) {
            model_->SetRow(row, ChannelRowTexts(record, app_.Texts.Lookup(), app_.LanguageIndex()));
            return;
        }
    }
    model_->ClearRow(row);
}

int ChannelGrid::CurrentRow() const {
    const QModelIndex index = currentIndex();
    // 0 means there is no current cell, since grid rows start at 1.
    return index.isValid() ? index.row() + 1 : 0;
}

int ChannelGrid::CurrentColumn() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.column() + 1 : 0;
}

void ChannelGrid::SetCurrentCell(int row, int column) {
    // The row alone becomes the selection, whatever modifier keys are held meanwhile.
    selectionModel()->setCurrentIndex(
        model_->index(row - 1, column - 1),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::vector<int> ChannelGrid::SelectedRows() const {
    std::vector<int> rows;
    if (selectionModel()) {
        for (const QModelIndex& index : selectionModel()->selectedRows()) {
            rows.push_back(index.row() + 1);
        }
    }
    // With no selection the current row stands in, so the row edits still have a target.
    if (rows.empty() && CurrentRow() >= 1) rows.push_back(CurrentRow());
    return SortedGridRows(rows);
}

void ChannelGrid::SelectRowRange(int first, int last) {
    // When first > last the list is empty, and SelectRowList then leaves the selection as it is.
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    SelectRowList(rows);
}

void ChannelGrid::SelectRowList(const std::vector<int>& rows) {
    const std::vector<int> sorted = SortedGridRows(rows);
    if (sorted.empty()) return;
    // The current cell keeps its column, or takes column 1 when there is no current cell.
    const int column = std::max(CurrentColumn(), 1);
    // NoUpdate moves the current index to the top row without touching the selection, which the
    // next step replaces.
    selectionModel()->setCurrentIndex(model_->index(sorted.front() - 1, column - 1),
                                      QItemSelectionModel::NoUpdate);
    QItemSelection selection;
    for (int row : sorted) {
        // Each row spans model columns 0..10, the whole row.
        selection.select(model_->index(row - 1, 0), model_->index(row - 1, GridColumnCount - 2));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ChannelGrid::ShowRowEdit(const std::vector<int>& rows) {
    // Refill runs first, so the selection is set on the new contents and listeners of
    // ChannelsChanged see those contents.
    Refill();
    SelectRowList(rows);
    emit ChannelsChanged();
}

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    const int row = CurrentRow();
    // Enter opens the channel edit instead of reaching QTableView; without a current cell nothing
    // happens.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (row >= 1 && CurrentColumn() >= 1) emit EditChannelRequested(row, CurrentColumn());
        return;
    }
    // The row edits' shortcuts normally arrive as shortcuts; a key that reaches the grid
    // itself (its window not active) runs the same action.
    if (actions_->TriggerShortcut(event)) return;
    QTableView::keyPressEvent(event);
}

void ChannelGrid::dragEnterEvent(QDragEnterEvent* event) {
    // Drags from other programs or other instances are refused at once.
    if (DraggedChannelRows(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ChannelGrid::dragMoveEvent(QDragMoveEvent* event) {
    // The base call comes first, for the indicator and auto-scroll; the accept or ignore below
    // then overrides its decision.
    QTableView::dragMoveEvent(event);  // the drop indicator and auto-scroll
    const QModelIndex target = indexAt(event->position().toPoint());
    // Only a memory row is a drop target, matching the drag and drop flags the model sets.
    if (DraggedChannelRows(event->mimeData()).empty() || !target.isValid() ||
        !IsMemoryRow(target.row() + 1)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ChannelGrid::dropEvent(QDropEvent* event) {
    const std::vector<int> rows = DraggedChannelRows(event->mimeData());
    const QModelIndex target = indexAt(event->position().toPoint());
    if (rows.empty() || !target.isValid()) {
        event->ignore();
        return;
    }
    // The rows are moved here; the drag source must not remove anything afterwards.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // QTableView::dropEvent is not called, so the view's drag state is reset here.
    setState(NoState);
    // MoveRowsTo clamps the first row of the selection it shows afterwards.
    actions_->MoveRowsTo(rows, target.row() + 1);
}

bool ChannelGrid::eventFilter(QObject* watched, QEvent* event) {
    // Returning true stops the corner button from painting itself.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        PaintCornerHeader();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void ChannelGrid::PaintCornerHeader() {
    // The table's own corner button paints an empty header section.
    QStyleOptionHeader option;
    option.initFrom(corner_);
    // These flags give the corner the raised, horizontal header look of the other header sections.
    option.state |= QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = corner_->text();
    option.textAlignment = Qt::AlignCenter;
    // The corner uses the same text colour as the column headers.
    option.palette.setColor(QPalette::ButtonText, GridHeaderTextColor);
    QPainter painter(corner_);
    corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
}

}  // namespace zr
