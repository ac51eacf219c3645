// The channel grid.
#include "app/ui/channels/ChannelGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/channels/ChannelClipboard.h"
#include "app/ui/shell/MainLayout.h"

namespace zr {

ChannelGridModel::ChannelGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridRowCount - 1;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : GridColumnCount - 1;
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
            return CellText(row, column);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            if (HasEvenRowBackground(row, column)) return GridEvenRowBackground;
            return {};
        default:
            return {};
    }
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) return headers_.value(section);
        if (role == Qt::ForegroundRole) return GridHeaderTextColor;
    } else {
        if (role == Qt::DisplayRole) return GridRowLabel(section + 1);
        if (role == Qt::ForegroundRole) return GridRowLabelColor;
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

QString ChannelGridModel::CellText(int row, int column) const {
    if (row < 1 || row >= GridRowCount || column < 1 || column > GridDataColumns) return {};
    return rows_[row - 1].value(column - 1);
}

void ChannelGridModel::SetHeaders(const QStringList& headers) {
    headers_ = headers;
    emit headerDataChanged(Qt::Horizontal, 0, GridColumnCount - 2);
}

void ChannelGridModel::SetRow(int row, const QStringList& texts) {
    if (row < 1 || row >= GridRowCount) return;
    rows_[row - 1] = texts;
    emit dataChanged(index(row - 1, 0), index(row - 1, GridColumnCount - 2));
}

void ChannelGridModel::ClearRow(int row) { SetRow(row, {}); }

void ChannelGridModel::ClearAll() {
    beginResetModel();
    for (auto& r : rows_) r.clear();
    endResetModel();
}

ChannelGrid::ChannelGrid(AppContext& app, QWidget* parent)
    : QTableView(parent), app_(app), model_(new ChannelGridModel(this)) {
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit EditChannelRequested(index.row() + 1, index.column() + 1);
    });
    ApplyColumnWidths();
}

int ChannelGrid::Px(int twips) const {
    return static_cast<int>(twips / TwipsPerPixel(logicalDpiX()) + 0.5);
}

void ChannelGrid::ApplyColumnWidths() {
    verticalHeader()->setFixedWidth(Px(GridColumnTwips[0]));
    // The design widths, widened where this screen's font needs more room for the header
    // or the longest value (a frequency, a six-letter name).
    const QFontMetrics body = fontMetrics();
    const QFontMetrics header = horizontalHeader()->fontMetrics();
    for (int c = 1; c <= GridDataColumns; ++c) {
        const bool hidden = GridColumnTwips[c] == 0;
        setColumnHidden(c - 1, hidden);
        if (hidden) continue;
        int width = Px(GridColumnTwips[c]);
        for (const QString& line :
             model_->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString().split('\n')) {
            width = std::max(width, header.horizontalAdvance(line) + 16);
        }
        if (c <= 2)
            width = std::max(width, body.horizontalAdvance(QStringLiteral("000.00000")) + 16);
        if (c == 3) width = std::max(width, body.horizontalAdvance(QStringLiteral("WWWWWW")) + 16);
        setColumnWidth(c - 1, width);
    }
    const int lines = fontMetrics().lineSpacing() * 2 + 8;
    horizontalHeader()->setFixedHeight(std::max(Px(GridHeaderRowTwips), lines));
    verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
}

void ChannelGrid::Refill() {
    setUpdatesEnabled(false);
    model_->ClearAll();
    QStringList headers;
    for (int c = 1; c < GridColumnCount; ++c) headers << GridHeaderText(c, app_.Texts.Lookup());
    model_->SetHeaders(headers);
    ApplyColumnWidths();
    const RadioDataSet& set = app_.Ws.Working;
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        const ChannelRecord& record = set.Channels[i];
        if (!ShowsOnGrid(record)) continue;
        model_->SetRow(record.Number,
                       ChannelRowTexts(record, app_.Texts.Lookup(), app_.LanguageIndex()));
    }
    setUpdatesEnabled(true);
}

void ChannelGrid::ReShowGrid(int row) {
    const RadioDataSet& set = app_.Ws.Working;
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
    return index.isValid() ? index.row() + 1 : 0;
}

int ChannelGrid::CurrentColumn() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.column() + 1 : 0;
}

void ChannelGrid::SetCurrentCell(int row, int column) {
    setCurrentIndex(model_->index(row - 1, column - 1));
}

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    const int row = CurrentRow();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (row >= 1 && CurrentColumn() >= 1) emit EditChannelRequested(row, CurrentColumn());
        return;
    }
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && row >= 1) {
        bool changed = false;
        switch (event->key()) {
            case Qt::Key_C:
                CopyChannelRow(app_.Ws.Working, row, app_.Clipboard);
                return;
            case Qt::Key_X:
                changed = CutChannelRow(app_.Ws.Working, row, app_.Clipboard);
                break;
            case Qt::Key_V:
                changed = PasteChannelRow(app_.Ws.Working, row, app_.Clipboard);
                break;
            default:
                QTableView::keyPressEvent(event);
                return;
        }
        if (changed) {
            ReShowGrid(row);
            emit ChannelsChanged();
        }
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace zr
