// The last folder and the recent data files in the per-user store.
#include "app/ui/shell/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zr {
namespace {

// The group every key of this file lives in, inside the per-user store that OpenUserSettings
// opens.
const char* const FilesGroup = "Files";
const char* const LastFolderKey = "LastFolder";
const char* const RecentFilesKey = "RecentFiles";

// Each call opens a fresh store already inside the "Files" group, so keys read or written through
// the returned pointer land under that group; the store goes when the pointer does, which is why
// NoteDataFileUsed reads through one store and writes through another.
std::unique_ptr<QSettings> OpenFilesGroup(const AppContext& app) {
    std::unique_ptr<QSettings> store = OpenUserSettings(app);
    store->beginGroup(QLatin1String(FilesGroup));
    return store;
}

// A relative path is made absolute against the current folder and its "." and ".." parts are
// removed, so one file always gives the same list entry and removeAll's exact string match finds
// it.
QString Absolute(const std::string& path) {
    return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings(const AppContext& app) {
    // With no settings file named, the platform's native per-user store under the organisation and
    // program title is used; otherwise an INI file at that path.
    return app.WindowSettingsFile.isEmpty()
               ? std::make_unique<QSettings>(QStringLiteral("zr5920"), QLatin1String(ProgramTitle))
               : std::make_unique<QSettings>(app.WindowSettingsFile, QSettings::IniFormat);
}

QString LastDataFolder(const AppContext& app) {
    const QString folder = OpenFilesGroup(app)->value(LastFolderKey).toString();
    // The stored folder counts only while it still is a directory; after that come the documents
    // folder, then the home folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QStringList RecentDataFiles(const AppContext& app) {
    return OpenFilesGroup(app)->value(RecentFilesKey).toStringList();
}

void NoteDataFileUsed(const AppContext& app, const std::string& path) {
    const QString file = Absolute(path);
    QStringList recent = RecentDataFiles(app);
    // Removing before prepending moves a file already listed to the head instead of listing it
    // twice: [a,b,c,d,e,f] with d used gives [d,a,b,c,e,f]; a new g gives [g,a,b,c,d,e], f
    // dropping off at RecentFileCount.
    recent.removeAll(file);
    recent.prepend(file);
    while (recent.size() > RecentFileCount) recent.removeLast();
    const std::unique_ptr<QSettings> store = OpenFilesGroup(app);
    store->setValue(LastFolderKey, QFileInfo(file).absolutePath());
    store->setValue(RecentFilesKey, recent);
}

void ForgetRecentDataFile(const AppContext& app, const std::string& path) {
    QStringList recent = RecentDataFiles(app);
    // Nothing is written when the cleaned absolute path is not on the list.
    if (recent.removeAll(Absolute(path)) == 0) return;
    OpenFilesGroup(app)->setValue(RecentFilesKey, recent);
}

}  // namespace zr
