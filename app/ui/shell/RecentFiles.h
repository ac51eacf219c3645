// The data files the user worked with, remembered per user across runs in the same store as
// the window position: the folder the file dialogs start in and the File menu's recent files.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "app/ui/shell/AppContext.h"

class QSettings;

namespace zr {

inline constexpr int RecentFileCount = 6;

// The per-user settings store of the programming application (the window position's).
std::unique_ptr<QSettings> OpenUserSettings(const AppContext& app);

// Where the open and save dialogs start: the folder of the last data file opened or saved,
// or the user's documents folder when there is none (or it is gone).
QString LastDataFolder(const AppContext& app);
// The recent data files, newest first.
QStringList RecentDataFiles(const AppContext& app);
// A data file was opened or saved: its folder becomes the last folder, and it heads the list.
void NoteDataFileUsed(const AppContext& app, const std::string& path);
void ForgetRecentDataFile(const AppContext& app, const std::string& path);

}  // namespace zr
