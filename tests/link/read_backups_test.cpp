// What a read leaves in the backup folder: both files per read, the newest 50 reads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/link/ReadBackups.h"

namespace zr {
namespace {

// Sets a variable the way the system holds it: UTF-16 on Windows, bytes elsewhere.
void SetVariable(const char* name, const QString& value) {
#ifdef _WIN32
    ::_wputenv_s(QString::fromLatin1(name).toStdWString().c_str(), value.toStdWString().c_str());
#else
    // qputenv stores the UTF-8 bytes, and the test reads DefaultFolder's result back with
    // QString::fromStdString, so the folder must come out as the same UTF-8 text.
    qputenv(name, value.toUtf8());
#endif
}

TEST(ReadBackups, TheFolderTheVariableNamesIsUsedWhateverItsName) {
    QTemporaryDir dir;
    // Accented Latin, CJK and plain ASCII names; for each, the variable alone picks the folder and
    // one Keep writes exactly two files there.
    for (const char* utf8 : {"Müller", "备份", "plain"}) {
        const QString name = QString::fromUtf8(utf8);
        const QString folder = dir.filePath(name);
        SetVariable("ZR5920_BACKUP_DIR", folder);
        EXPECT_EQ(QString::fromStdString(ReadBackups::DefaultFolder()), folder);
        ReadBackups backups(ReadBackups::DefaultFolder());
        // Keep returns the stem of the files it wrote, and an empty stem means nothing was kept,
        // so this name's file count is not checked.
        ASSERT_FALSE(backups.Keep(RadioImage{}, RadioDataSet{}, 1700000000).empty()) << utf8;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2) << utf8;
    }
    // Empties the variable so later tests in the process do not see a folder that QTemporaryDir
    // deletes when this test ends.
    SetVariable("ZR5920_BACKUP_DIR", {});
}

TEST(ReadBackups, KeepsTheNewestFiftyReads) {
    QTemporaryDir dir;
    // Neither folder exists yet, so Keep has to create the parents as well.
    ReadBackups backups(dir.filePath("nested/backups").toStdString());
    RadioImage image;
    RadioDataSet set;
    const std::time_t start = 1700000000;
    std::vector<std::string> stems;
    for (int i = 0; i < 52; ++i) {
        // The first byte holds the read's index, so the newest file's content can be told from the
        // others.
        image[0] = static_cast<std::uint8_t>(i);
        // Two reads a second, so that some share their time stamp.
        auto stem = backups.Keep(image, set, start + i / 2);
        ASSERT_FALSE(stem.empty());
        stems.push_back(stem);
    }
    // Reads 0 and 1 both get the time stamp start, so the second takes the same stem with "-2"
    // added.
    EXPECT_EQ(stems[1], stems[0] + "-2");
    // An unrelated file is never touched.
    QFile other(QString::fromStdString(backups.Folder()) + "/notes.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    image[0] = 52;
    // This is the 53rd read, at start + 26.
    stems.push_back(backups.Keep(image, set, start + 26));

    QDir folder(QString::fromStdString(backups.Folder()));
    auto files = folder.entryList(QDir::Files);
    // Two files for each kept read, plus notes.txt.
    EXPECT_EQ(files.size(), 2 * ReadBackups::Kept + 1);
    for (int i = 0; i < 53; ++i) {
        // Of 53 reads the newest 50 stay, so indexes 0, 1 and 2 lose both of their files.
        bool kept = i >= 3;
        auto img = QString::fromStdString(stems[static_cast<std::size_t>(i)] + ".img");
        auto dat = QString::fromStdString(stems[static_cast<std::size_t>(i)] + ".dat");
        EXPECT_EQ(folder.exists(img), kept) << stems[static_cast<std::size_t>(i)];
        EXPECT_EQ(folder.exists(dat), kept) << stems[static_cast<std::size_t>(i)];
    }
    QFile last(folder.filePath(QString::fromStdString(stems.back() + ".img")));
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    auto bytes = last.readAll();
    ASSERT_EQ(bytes.size(), static_cast<qsizetype>(RadioImage::Size));
    // The file is exactly RadioImage::Size bytes and begins with 52, so the newest stem holds the
    // last image written.
    EXPECT_EQ(bytes[0], 52);
    EXPECT_TRUE(folder.exists("notes.txt"));
}

// A backup holds what the radio held, its programming password too: only its owner may look,
// even in a folder that was open to others before.
TEST(ReadBackups, FilesAndFolderAreTheOwnersOnly) {
#ifdef _WIN32
    GTEST_SKIP() << "Qt reports Windows permissions from the read-only attribute; the owner-only "
                    "access list is checked with GetSecurityInfo by core_whole_file_test";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath("backups");
    ASSERT_TRUE(QDir().mkpath(path));
    // The folder starts readable and enterable by group and others, so the check on the folder at
    // the end shows Keep narrowed it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    ReadBackups backups(path.toStdString());
    const auto stem = backups.Keep(RadioImage{}, RadioDataSet{}, 1700000000);
    ASSERT_FALSE(stem.empty());
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    for (const char* ext : {".img", ".dat"}) {
        const auto permissions =
            QFile::permissions(path + "/" + QString::fromStdString(stem) + ext);
        EXPECT_EQ(permissions & ownerOnly, ownerOnly) << ext;
        // No group or other bit may be set on either file.
        EXPECT_EQ(permissions & others, 0) << ext;
    }
    EXPECT_EQ(QFile::permissions(path) & others, 0);
}

TEST(ReadBackups, AFolderThatCannotBeMadeKeepsNothing) {
    QTemporaryDir dir;
    // A plain file named "file" sits where a folder is needed, so file/backups cannot be created
    // and Keep must return an empty stem.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ReadBackups backups(dir.filePath("file/backups").toStdString());
    EXPECT_TRUE(backups.Keep(RadioImage{}, RadioDataSet{}, 1700000000).empty());
}

}  // namespace
}  // namespace zr
