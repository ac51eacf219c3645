// The channel list as a PDF file and on paper.
#include "app/ui/channels/ChannelListPrint.h"

#include <QDate>
#include <QPrinter>

#include "app/core/channels/Conversions.h"
#include "app/print/ChannelListPages.h"
#include "app/ui/parts/FileErrorText.h"
#include "app/ui/parts/PrintPreview.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

// Text key of the file type shown in the save dialog's filter, ahead of the "(*.pdf)" pattern.
constexpr int PdfFileTypeKey = 7101;
constexpr int ExportTitleKey = 7109;

}  // namespace

ChannelListTable CurrentChannelList(const AppContext& app) {
    // The date is taken as ISO text (year-month-day) on each call, so a list built on another day
    // carries that day's date.
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    return MakeChannelListTable(app.Ws, app.Texts.Lookup(), today);
}

bool ExportChannelListPdf(AppContext& app) {
    FileDialogRequest request;
    request.Title = app.Text(ExportTitleKey);
    request.Filter = app.Text(PdfFileTypeKey) + " (*.pdf)";
    // The suggested name is the working set's file name with its ending swapped for .pdf; for
    // example a CurrentPath ending in "radio.dat" suggests "radio.pdf".
    request.SuggestedName = PathUtf8(Utf8Path(FileNameOfPath(app.Ws.CurrentPath)).stem()) + ".pdf";
    const auto chosen = app.Ask.SaveFileName(request);
    // A cancelled dialog and an empty answer both end here, with nothing built or written.
    if (!chosen || chosen->empty()) return false;
    // A name typed without its ending still gives a file that opens as a PDF.
    std::filesystem::path path = Utf8Path(*chosen);
    if (!path.has_extension()) path += ".pdf";
    // The whole PDF is built in memory first and then handed to the atomic write as raw bytes.
    const QByteArray pdf =
        ChannelListPdf(CurrentChannelList(app), CodePageFor(app.LanguageIndex()));
    const auto written = WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()), pdf.size()));
    if (written) return true;
    // Only a failed write reaches here; the message names the fault and the path the user chose,
    // with its added ending.
    app.Ask.Show(FileErrorMessage(app, written.Fault, PathUtf8(path)), PromptIcon::None, ProgramTitle);
    return false;
}

bool PrintChannelList(AppContext& app, QWidget* parent) {
    const ChannelListTable table = CurrentChannelList(app);
    const TextCodePage names = CodePageFor(app.LanguageIndex());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ChannelListPageLayout());
    printer.setDocName(Utf8(table.Heading.front()));
    QtPrintPreview qtPreview;
    // A preview set in the context takes the place of the Qt one, which lives only for this call.
    PrintPreview& preview = app.Preview ? *app.Preview : qtPreview;
    // The painter captures the table and the code page by reference, which holds only because Show
    // runs to its end before this function returns.
    return preview.Show(
        printer, [&](QPrinter& target) { PaintChannelList(table, names, target); }, parent);
}

}  // namespace zr
