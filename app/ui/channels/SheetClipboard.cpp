// Grid rows to and from the system clipboard.
#include "app/ui/channels/SheetClipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include "app/core/channels/ChannelSheet.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/CsvImportReport.h"

namespace zr {
namespace {

constexpr int PasteTitleKey = 7107;
constexpr int NoRowsKey = 7108;

// This process and this window's clipboard: two main windows of one process keep two copies.
QByteArray OwnMark(const AppContext& app) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(&app.Clipboard));
}

std::vector<int> PastedRows(const CsvImportPlan& plan) {
    std::vector<int> rows;
    for (const CsvImportRow& row : plan.Rows) {
        if (row.Outcome == CsvRowOutcome::Imported || row.Outcome == CsvRowOutcome::Adjusted) {
            rows.push_back(row.Location);
        }
    }
    return rows;
}

}  // namespace

void OfferRowsOnClipboard(const AppContext& app, const std::vector<int>& rows) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(ChannelRowsSheetText(app.Ws.Working, rows)));
    data->setData(QLatin1String(ChannelCopyMimeType), OwnMark(app));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SheetTextOnClipboard(const AppContext& app) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return false;
    // Only the formats are asked for here, which the window system keeps at hand; the data
    // would be a round trip to the program holding the clipboard.
    const QString mark = QLatin1String(ChannelCopyMimeType);
    return !data->hasFormat(mark) || data->data(mark) != OwnMark(app);
}

bool PasteSheetText(ChannelGrid& grid, int firstRow) {
    AppContext& app = grid.App();
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const CsvImportPlan plan = PlanSheetPaste(text, app.Ws.Working, app.Ws.Band.Limits, firstRow);
    if (!plan.Readable) {
        app.Ask.Show(app.Text(NoRowsKey), PromptIcon::Warning, ProgramTitle);
        return false;
    }
    CsvImportReport report(app, plan, grid.window(), PasteTitleKey);
    if (report.exec() != QDialog::Accepted) return false;
    ApplyChannelImport(app.Ws.Working, plan, false);
    grid.ShowRowEdit(PastedRows(plan));
    return true;
}

}  // namespace zr
