/*
 * Keeps each successful read as a pair of files sharing a time-stamped stem in one folder, and
 * trims the oldest pairs beyond Kept. Keep makes the folder owner-only, picks a stem no existing
 * pair uses, writes the image and then the serialized data set, removing the image when the second
 * write fails, and prunes last. HoldsBackup and Prune recognize backups only by the BackupName
 * pattern, so other files in the folder are never counted or removed.
 */
#include "app/link/ReadBackups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <set>

#include "app/core/radio/DataFile.h"
#include "common/platform/UserFolders.h"

namespace zr {
namespace {

// "<stamp>.img" or "<stamp>.dat", the stem in the first group.
const QRegularExpression& BackupName() {
    // Eight digits, a dash, six digits, then an optional "-<number>" counter for reads ending in
    // the same second.
    static const QRegularExpression name(QStringLiteral("^(\\d{8}-\\d{6}(-\\d+)?)\\.(img|dat)$"));
    return name;
}

std::string Stamp(std::time_t when) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(when))
        .toString(QStringLiteral("yyyyMMdd-HHmmss"))
        .toStdString();
}

}  // namespace

ReadBackups::ReadBackups(std::string folder) : folder_(std::move(folder)) {}

std::string ReadBackups::DefaultFolder() {
    if (const auto named = PathFromEnvironment("ZR5920_BACKUP_DIR"); !named.empty()) {
        return PathUtf8(named);
    }
    return PathUtf8(UserDataFolder() / "backups");
}

std::string ReadBackups::Keep(const RadioImage& image, const RadioDataSet& set, std::time_t when) {
    QDir dir(QString::fromStdString(folder_));
    // An empty stem tells the caller nothing was kept.
    if (!dir.mkpath(".")) return {};
    // What the radio held includes its programming password: owner only, folder and files
    // (the files stay private even where the folder cannot be made so).
    QFile::setPermissions(dir.absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto base = Stamp(when);
    auto stem = base;
    // When "<base>.img" or "<base>.dat" already exists, "<base>-2", "<base>-3" and so on are tried
    // until neither file exists.
    for (int n = 2; dir.exists(QString::fromStdString(stem + ".img")) ||
                    dir.exists(QString::fromStdString(stem + ".dat"));
         ++n) {
        stem = base + "-" + std::to_string(n);
    }
    auto path = [&](const char* ext) { return folder_ + "/" + stem + ext; };
    if (!WriteFileAtomically(Utf8Path(path(".img")), image.bytes, FileAccess::OwnerOnly)) return {};
    if (!WriteFileAtomically(Utf8Path(path(".dat")), SerializeDataSet(set),
                             FileAccess::OwnerOnly)) {
        // The pair is kept whole or not at all.
        QFile::remove(QString::fromStdString(path(".img")));
        return {};
    }
    // Pruning after the write counts the new pair, so at most Kept pairs remain.
    Prune();
    return stem;
}

bool ReadBackups::HoldsBackup() const {
    const QDir dir(QString::fromStdString(folder_));
    for (const auto& file : dir.entryList(QDir::Files)) {
        if (BackupName().match(file).hasMatch()) return true;
    }
    return false;
}

void ReadBackups::Prune() const {
    QDir dir(QString::fromStdString(folder_));
    const QRegularExpression& name = BackupName();
    // Stems sort by time once the same-second counter is compared as a number.
    struct Stem {
        QString base;
        int counter;
        QString text;
        bool operator<(const Stem& o) const {
            return base != o.base ? base < o.base : counter < o.counter;
        }
    };
    std::set<Stem> stems;
    for (const auto& file : dir.entryList(QDir::Files)) {
        auto m = name.match(file);
        if (!m.hasMatch()) continue;
        auto text = m.captured(1);
        // The first 15 characters are the date and time; a counter begins after the dash at index
        // 15, and a stem without one ranks as 1, before its "-2".
        auto base = text.left(15);
        int counter = text.size() > 15 ? text.mid(16).toInt() : 1;
        stems.insert({base, counter, text});
    }
    // Zero or negative when Kept or fewer pairs exist, and then nothing is removed; otherwise the
    // oldest stems come first in the set.
    auto excess = static_cast<int>(stems.size()) - Kept;
    for (auto it = stems.begin(); excess > 0; ++it, --excess) {
        dir.remove(it->text + ".img");
        dir.remove(it->text + ".dat");
    }
}

}  // namespace zr
