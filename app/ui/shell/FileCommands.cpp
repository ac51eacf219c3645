// File commands of the main window.
#include "app/ui/shell/FileCommands.h"

#include "app/core/channels/Conversions.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"

namespace zr {
namespace {

void ShowFileResult(AppContext& app, DataFileError error) {
    if (error != DataFileError::None) {
        app.Ask.Show(DataFileErrorMessage(app, error), PromptIcon::None, ProgramTitle);
    }
}

FileDialogRequest DataFileRequest(const AppContext& app) {
    FileDialogRequest request;
    request.Filter = DataFileFilter(app);
    request.SuggestedName = app.Ws.CurrentPath;
    return request;
}

bool SaveTo(AppContext& app, const std::string& path) {
    const DataFileError error = SaveDataFile(app.Ws, path);
    ShowFileResult(app, error);
    return error == DataFileError::None;
}

}  // namespace

std::string DataFileFilter(const AppContext& app) {
    return app.BuiltInText(BuiltIn::DataFileType) + " (*.dat)";
}

std::string DataFileErrorMessage(const AppContext& app, DataFileError error) {
    if (error == DataFileError::FileError) return app.BuiltInText(BuiltIn::FileError);
    return DataFileErrorText(error);
}

bool NewCommand(AppContext& app, NewSource source) {
    if (IsModified(app.Ws)) {
        const auto answer = app.Ask.Ask(app.Texts.MsgText("9001"), ProgramTitle,
                                        PromptButtons::YesNoCancel, PromptIcon::Warning);
        if (answer == PromptAnswer::Yes) SaveCommand(app);
    }
    if (source == NewSource::Command) {
        const auto answer = app.Ask.Ask(app.BuiltInText(BuiltIn::NewDataReset), ProgramTitle,
                                        PromptButtons::OkCancel, PromptIcon::Warning);
        if (answer != PromptAnswer::Ok) return false;
    }
    NewDataSet(app.Ws, app.InitFolder());
    app.Clipboard.Filled = false;
    return true;
}

bool OpenCommand(AppContext& app, const std::string& directory) {
    if (IsModified(app.Ws)) {
        const auto answer =
            app.Ask.Ask(app.BuiltInText(BuiltIn::UnsavedChangesQuestion), ProgramTitle,
                        PromptButtons::YesNoCancel, PromptIcon::Warning);
        if (answer == PromptAnswer::Cancel) return false;
        if (answer == PromptAnswer::Yes) SaveCommand(app);
    }
    auto request = DataFileRequest(app);
    if (!directory.empty()) {
        request.Directory = directory;
        request.SuggestedName.clear();
    }
    const auto path = app.Ask.OpenFileName(request);
    if (!path || path->empty()) return false;
    // A file that cannot be opened leaves the working set, the path and the program as they
    // were: the user can pick another file.
    const DataFileError error = OpenDataFile(app.Ws, *path);
    ShowFileResult(app, error);
    return error == DataFileError::None;
}

bool SaveCommand(AppContext& app) {
    if (app.Ws.Untitled) return SaveAsCommand(app);
    const std::string question = "\"" + FileNameOfPath(app.Ws.CurrentPath) + "\"" +
                                 app.BuiltInText(BuiltIn::OverwriteQuestion);
    const auto answer =
        app.Ask.Ask(question, ProgramTitle, PromptButtons::OkCancel, PromptIcon::Question);
    if (answer != PromptAnswer::Ok) return false;
    return SaveTo(app, app.Ws.CurrentPath);
}

bool SaveAsCommand(AppContext& app) {
    const auto path = app.Ask.SaveFileName(DataFileRequest(app));
    if (!path || path->empty()) return false;
    return SaveTo(app, *path);
}

}  // namespace zr
