// CSV import and export of the memory channels.
#include "app/ui/channels/CsvChannelCommands.h"

#include "app/core/radio/DataFile.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/CsvImportReport.h"
#include "app/ui/parts/FileErrorText.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

constexpr int CsvFileTypeKey = 8302;
// Problem texts are looked up by offset from this key, so the keys must stay consecutive in the
// enum's order.
constexpr int FirstListProblemKey = 8755;  // the problems from NoHeader on, in their order
constexpr int ExportedToKey = 8703;

FileDialogRequest CsvFileRequest(const AppContext& app, int titleKey) {
    FileDialogRequest request;
    request.Title = app.Text(titleKey);
    request.Filter = app.Text(CsvFileTypeKey) + " (*.csv)";
    return request;
}

void ShowFileError(AppContext& app, const std::string& message) {
    app.Ask.Show(message, PromptIcon::None, ProgramTitle);
}

// Why a file that was read holds no list, in the current language.
std::string ListProblemText(const AppContext& app, const CsvImportPlan& plan) {
    // No problem gives no text; a readable plan never needs one.
    if (plan.Problem == CsvListProblem::None) return {};
    // For example, a problem two places after NoHeader in the enum gives key 8755 + 2 = 8757.
    const int key = FirstListProblemKey + static_cast<int>(plan.Problem) -
                    static_cast<int>(CsvListProblem::NoHeader);
    std::string text = app.Text(key);
    // Only the first %1 is filled, with the line the problem was found on; a text without %1 is
    // shown as it is.
    if (const auto at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(plan.ProblemLine));
    }
    return text;
}

}  // namespace

bool ImportChannelsFromCsv(AppContext& app, ChannelGrid& grid, QWidget* parent) {
    // The open dialog's title key is the same one the import report takes as its default title.
    const auto path = app.Ask.OpenFileName(CsvFileRequest(app, 8303));
    if (!path || path->empty()) return false;
    std::vector<std::uint8_t> bytes;
    CsvImportPlan plan;
    const auto read = ReadWholeFile(Utf8Path(*path), bytes);
    // The import is planned only from a file that was read; the message below tells a read fault
    // from a list problem by `read`.
    if (read) {
        plan = PlanChannelImport(std::string(bytes.begin(), bytes.end()), app.Ws.Working,
                                 app.Ws.Band.Limits, false);
    }
    if (!plan.Readable) {
        ShowFileError(app, read ? FileErrorMessage(app, ListProblemText(app, plan), *path)
                                : FileErrorMessage(app, read.Fault, *path));
        return false;
    }
    CsvImportReport report(app, plan, parent);
    // Cancel or closing the report returns here, before anything in the working set changes.
    if (report.exec() != QDialog::Accepted) return false;
    ApplyCsvImport(app, grid, plan);
    return true;
}

void ApplyCsvImport(AppContext& app, ChannelGrid& grid, const CsvImportPlan& plan) {
    // The plan already holds every row's outcome, so applying it checks nothing again.
    ApplyChannelImport(app.Ws.Working, plan, false);
    // The grid is refilled after the change so that it shows the imported channels.
    grid.Refill();
}

bool ExportChannelsToCsv(AppContext& app) {
    const auto path = app.Ask.SaveFileName(CsvFileRequest(app, 8316));
    if (!path || path->empty()) return false;
    // The working channels are written straight to the chosen path; nothing is shown before the
    // result is known.
    const auto written = WriteChannelsCsv(app.Ws.Working, Utf8Path(*path));
    if (!written) {
        ShowFileError(app, FileErrorMessage(app, written.Fault, *path));
        return false;
    }
    // The list goes to another program next: the user must know where it landed.
    app.Ask.Show(Utf8(app.Text(ExportedToKey)).arg(Utf8(*path)).toStdString(),
                 PromptIcon::Information, ProgramTitle);
    return true;
}

}  // namespace zr
