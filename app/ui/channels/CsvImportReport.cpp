// The CSV import report window.
#include "app/ui/channels/CsvImportReport.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/core/channels/ChannelCsvReasons.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/shell/AppContext.h"

namespace zr {
namespace {

// The column order must match the header texts, which run from FirstHeaderKey in this same order.
enum ReportColumn { LineColumn, LocationColumn, NameColumn, ResultColumn, ReasonColumn, ColumnCount };
constexpr int FirstHeaderKey = 8304;  // Line, Location, Name, Result, Reason
constexpr int SummaryKey = 8313;
constexpr int ConfirmKey = 8314;
constexpr int NothingToImportKey = 8315;
constexpr int MissingColumnsKey = 8751;

// Maps each outcome to its language text key; a value outside the four cases falls back to the
// Imported text.
int OutcomeKey(CsvRowOutcome outcome) {
    switch (outcome) {
        case CsvRowOutcome::Imported:
            return 8309;
        case CsvRowOutcome::Adjusted:
            return 8310;
        case CsvRowOutcome::Refused:
            return 8311;
        case CsvRowOutcome::Skipped:
            return 8312;
    }
    return 8309;
}

// Refused rows stand out in red, adjusted ones in the grid's header blue.
QColor OutcomeColour(CsvRowOutcome outcome) {
    switch (outcome) {
        case CsvRowOutcome::Refused:
            return QColor(200, 0, 0);
        case CsvRowOutcome::Adjusted:
            return QColor(0, 0, 155);
        default:
            // An invalid colour tells the table loop to leave the row's default text colour alone.
            return QColor();
    }
}

QString ReasonsText(const AppContext& app, const CsvImportRow& row) {
    QStringList reasons;
    for (const CsvReason& reason : row.Reasons) {
        // Each reason's language text has its details filled in by FillCsvReason; joined one per
        // line, they make the reason cell several lines high.
        reasons << Utf8(FillCsvReason(app.Text(CsvReasonTextKey(reason.Kind)), reason));
    }
    return reasons.join(QLatin1Char('\n'));
}

}  // namespace

CsvImportReport::CsvImportReport(const AppContext& app, const CsvImportPlan& plan, QWidget* parent,
                                 int titleKey)
    : QDialog(parent),
      rows_(new QTableWidget(static_cast<int>(plan.Rows.size()), ColumnCount, this)),
      summary_(new QLabel(this)) {
    setObjectName(QStringLiteral("FrmCsvImportReport"));
    setModal(true);
    // The title key comes from the caller, so the same window serves the CSV import and the
    // clipboard paste.
    setWindowTitle(PlainCaption(Utf8(app.Text(titleKey))));

    QStringList headers;
    // Relies on ColumnCount and the header keys both following the enum's order.
    for (int c = 0; c < ColumnCount; ++c) headers << Utf8(app.Text(FirstHeaderKey + c));
    rows_->setObjectName(QStringLiteral("GridReport"));
    rows_->setHorizontalHeaderLabels(headers);
    rows_->verticalHeader()->hide();
    // The report is read-only; rows can be selected whole but not edited.
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setWordWrap(false);
    for (int r = 0; r < static_cast<int>(plan.Rows.size()); ++r) {
        const CsvImportRow& row = plan.Rows[r];
        const QString cells[ColumnCount] = {QString::number(row.Line), Utf8(row.LocationText),
                                            Utf8(row.Name), Utf8(app.Text(OutcomeKey(row.Outcome))),
                                            ReasonsText(app, row)};
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Reasons keep their default alignment so their lines stay flush; every other cell is
            // centred.
            if (c != ReasonColumn) item->setTextAlignment(Qt::AlignCenter);
            if (OutcomeColour(row.Outcome).isValid()) item->setForeground(OutcomeColour(row.Outcome));
            rows_->setItem(r, c, item);
        }
    }
    // Every reason on a line of its own, all of it readable without scrolling sideways.
    rows_->resizeColumnsToContents();
    rows_->resizeRowsToContents();
    rows_->horizontalHeader()->setStretchLastSection(true);
    // The dialog's width is worked out from the contents: both frame edges, room for a vertical
    // scroll bar and every fitted column.
    int tableWidth = rows_->frameWidth() * 2 + rows_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < ColumnCount; ++c) tableWidth += rows_->columnWidth(c);

    summary_->setObjectName(QStringLiteral("LabelSummary"));
    // The lowest-numbered placeholders take, in order, the counts of imported, adjusted, refused
    // and skipped rows.
    QString summary = Utf8(app.Text(SummaryKey))
                          .arg(plan.Count(CsvRowOutcome::Imported))
                          .arg(plan.Count(CsvRowOutcome::Adjusted))
                          .arg(plan.Count(CsvRowOutcome::Refused))
                          .arg(plan.Count(CsvRowOutcome::Skipped));
    // Rows stay "imported" when the file lacks columns; what those fields become is said once.
    if (!plan.MissingColumns.empty()) {
        QStringList missing;
        for (const auto& column : plan.MissingColumns) missing << Utf8(column);
        summary +=
            QLatin1Char(' ') + Utf8(app.Text(MissingColumnsKey))
                                   .replace(QLatin1String("%1"), missing.join(QLatin1String(", ")));
    }
    // The closing sentence asks for confirmation only when at least one row can be imported.
    summary += QLatin1Char(' ') + Utf8(app.Text(plan.Importable() > 0 ? ConfirmKey : NothingToImportKey));
    summary_->setText(summary);
    summary_->setWordWrap(true);

    const OkCancelButtons buttons = AddOkCancelButtons(this, app.Texts);
    ok_ = buttons.Ok;
    // With nothing importable OK is disabled and Cancel becomes the default, so Enter closes the
    // report without any change.
    ok_->setEnabled(plan.Importable() > 0);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    if (plan.Importable() == 0) buttons.Cancel->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(rows_, 1);
    layout->addLayout(buttons.Row);
    // For example, columns totalling 900 pixels give 924; the width is held between 640 and 1100,
    // and the height starts at 440.
    resize(std::clamp(tableWidth + 24, 640, 1100), 440);
    ok_->setFocus();
}

}  // namespace zr
