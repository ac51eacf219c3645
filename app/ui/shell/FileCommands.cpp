// File commands of the main window.
#include "app/ui/shell/FileCommands.h"

#include <QFileInfo>

#include "app/core/channels/Conversions.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/ui/parts/FileErrorText.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/shell/RecentFiles.h"

namespace zr {
namespace {

constexpr int RecentFileGoneKey = 8702;

void ShowFileResult(AppContext& app, DataFileError error, FileFault reason,
                    const std::string& path) {
    if (error != DataFileError::None) {
        app.Ask.Show(DataFileErrorMessage(app, error, reason, path), PromptIcon::None,
                     ProgramTitle);
    }
}

enum class DialogKind { Open, Save };

// Open starts in the last folder used. Save As is preset with the current file; an untitled
// set has none, so it starts in the last folder used too.
FileDialogRequest DataFileRequest(const AppContext& app, DialogKind kind) {
    FileDialogRequest request;
    request.Filter = DataFileFilter(app);
    if (kind == DialogKind::Save && !app.Ws.Untitled) {
        request.SuggestedName = app.Ws.CurrentPath;
    } else {
        request.Directory = LastDataFolder(app).toStdString();
        if (kind == DialogKind::Save) request.SuggestedName = FileNameOfPath(app.Ws.CurrentPath);
    }
    return request;
}

bool SaveTo(AppContext& app, const std::string& path) {
    FileFault reason = FileFault::None;
    const DataFileError error = SaveDataFile(app.Ws, Utf8Path(path), &reason);
    ShowFileResult(app, error, reason, path);
    if (error == DataFileError::None) NoteDataFileUsed(app, path);
    return error == DataFileError::None;
}

// Yes saves first, No goes on, Cancel stops (false).
bool AskSaveBeforeOpen(AppContext& app) {
    if (!IsModified(app.Ws)) return true;
    const auto answer = app.Ask.Ask(app.BuiltInText(BuiltIn::UnsavedChangesQuestion), ProgramTitle,
                                    PromptButtons::YesNoCancel, PromptIcon::Warning);
    if (answer == PromptAnswer::Cancel) return false;
    if (answer == PromptAnswer::Yes) SaveCommand(app);
    return true;
}

bool OpenPath(AppContext& app, const std::string& path) {
    // A file that cannot be opened leaves the working set, the path and the program as they
    // were: the user can pick another file.
    FileFault reason = FileFault::None;
    const DataFileError error = OpenDataFile(app.Ws, Utf8Path(path), &reason);
    ShowFileResult(app, error, reason, path);
    if (error == DataFileError::None) NoteDataFileUsed(app, path);
    return error == DataFileError::None;
}

}  // namespace

std::string DataFileFilter(const AppContext& app) {
    return app.BuiltInText(BuiltIn::DataFileType) + " (*.dat)";
}

std::string DataFileErrorMessage(const AppContext& app, DataFileError error, FileFault reason,
                                 const std::string& path) {
    if (error == DataFileError::FileError) return FileErrorMessage(app, reason, path);
    return DataFileErrorText(error);
}

bool NewCommand(AppContext& app) {
    if (IsModified(app.Ws)) {
        const auto answer = app.Ask.Ask(app.Texts.MsgText("9001"), ProgramTitle,
                                        PromptButtons::YesNoCancel, PromptIcon::Warning);
        if (answer == PromptAnswer::Yes) SaveCommand(app);
    }
    // Initialise asks too: it throws away every setting, as New does.
    const auto answer = app.Ask.Ask(app.BuiltInText(BuiltIn::NewDataReset), ProgramTitle,
                                    PromptButtons::OkCancel, PromptIcon::Warning);
    if (answer != PromptAnswer::Ok) return false;
    NewDataSet(app.Ws, app.InitFolder());
    app.Clipboard.Filled = false;
    return true;
}

bool OpenCommand(AppContext& app, const std::string& directory) {
    if (!AskSaveBeforeOpen(app)) return false;
    auto request = DataFileRequest(app, DialogKind::Open);
    if (!directory.empty()) {
        request.Directory = directory;
        request.SuggestedName.clear();
    }
    const auto path = app.Ask.OpenFileName(request);
    if (!path || path->empty()) return false;
    return OpenPath(app, *path);
}

bool OpenRecentCommand(AppContext& app, const std::string& path) {
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        // Moved or deleted since: the entry would fail every time, and asking to save the
        // data first would be for nothing.
        ForgetRecentDataFile(app, path);
        app.Ask.Show(Utf8(app.Text(RecentFileGoneKey)).arg(Utf8(path)).toStdString(),
                     PromptIcon::Warning, ProgramTitle);
        return false;
    }
    if (!AskSaveBeforeOpen(app)) return false;
    return OpenPath(app, path);
}

bool OpenStartFileCommand(AppContext& app, const std::string& path) { return OpenPath(app, path); }

bool SaveCommand(AppContext& app) {
    if (app.Ws.Untitled) return SaveAsCommand(app);
    // The file open in the window is written without a question: that is what Save is for.
    return SaveTo(app, app.Ws.CurrentPath);
}

bool SaveAsCommand(AppContext& app) {
    const auto path = app.Ask.SaveFileName(DataFileRequest(app, DialogKind::Save));
    if (!path || path->empty()) return false;
    return SaveTo(app, *path);
}

}  // namespace zr
