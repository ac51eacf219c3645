#include "app/core/radio/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/core/radio/Defaults.h"
#include "app/core/base/RecordIo.h"

namespace zr {
namespace {

// Slots of a data set that hold channels; a damaged file may claim any count.
int UsedSlots(const RadioDataSet& set) {
    return std::clamp<int>(set.Data.ChannelCount, 0, ChannelSlotCount);
}

void CopyUsedChannels(const RadioDataSet& from, RadioDataSet& to) {
    std::copy_n(from.Channels.begin(), UsedSlots(from), to.Channels.begin());
}

bool SameChannel(const ChannelRecord& a, const ChannelRecord& b) {
    // Step and Reserved never reach the radio, and texts count as they are displayed.
    ChannelRecord x = a, y = b;
    x.Step = y.Step = 0;
    x.Reserved = y.Reserved = {};
    const bool sameTexts = x.RxFreq.Trimmed() == y.RxFreq.Trimmed() && x.TxFreq.Trimmed() == y.TxFreq.Trimmed() &&
           x.Name.Trimmed() == y.Name.Trimmed();
    x.RxFreq = y.RxFreq;
    x.TxFreq = y.TxFreq;
    x.Name = y.Name;
    return sameTexts && x == y;
}

}  // namespace

std::string DataFileErrorText(DataFileError error) {
    switch (error) {
        case DataFileError::None: return {};
        case DataFileError::FileDataError: return "File Data Error!";
        case DataFileError::ModelError: return "Model Error!";
        case DataFileError::VersionError: return "Version Error!";
        case DataFileError::FileError: return "file error.";
    }
    return {};
}

std::vector<std::uint8_t> SerializeDataSet(const RadioDataSet& set) { return SerializeRecord(set); }

bool ParseDataSet(std::span<const std::uint8_t> bytes, RadioDataSet& set) {
    if (bytes.size() != DataFileSize) return false;
    RadioDataSet parsed;
    ByteReader reader(bytes);
    reader.Read(parsed);
    if (!reader.Ok()) return false;
    set = parsed;
    return true;
}

void TakeSnapshot(Workspace& ws) {
    auto& data = ws.Working.Data;
    data.ModelText.Assign(DefaultModelText);
    data.VersionText.Assign(DefaultVersionText);
    data.BandIndex = ws.Band.Index;
    ws.Saved.Data = data;
    CopyUsedChannels(ws.Working, ws.Saved);
}

void RestoreSnapshot(Workspace& ws) {
    ws.Working.Data = ws.Saved.Data;
    ws.ModelText = ws.Saved.Data.ModelText.Trimmed();
    ws.Band.Select(ws.Saved.Data.BandIndex);
    CopyUsedChannels(ws.Saved, ws.Working);
}

bool IsModified(const Workspace& ws) {
    const auto& w = ws.Working;
    const auto& s = ws.Saved;
    if (w.Data.RogerBeepTable != s.Data.RogerBeepTable) return true;
    if (w.Data.ChannelCount != s.Data.ChannelCount) return true;
    const int used = UsedSlots(w);
    const int savedUsed = std::clamp<int>(s.Data.ChannelCount, 0, ChannelSlotCount);
    for (int i = 0; i < used; ++i) {
        const auto& record = w.Channels[i];
        const ChannelRecord* saved = nullptr;
        if (s.Channels[i].Number == record.Number) {
            saved = &s.Channels[i];
        } else {
            // A channel moved to another slot is still the same channel.
            for (int j = 0; j < savedUsed && !saved; ++j) {
                if (s.Channels[j].Number == record.Number) saved = &s.Channels[j];
            }
        }
        if (!saved || !SameChannel(record, *saved)) return true;
    }
    const auto& a = w.Data.Settings;
    const auto& b = s.Data.Settings;
    return a.Dtmf != b.Dtmf || a.TwoTone != b.TwoTone || a.FiveTone != b.FiveTone ||
           a.Option != b.Option || a.Scan != b.Scan || a.Alert != b.Alert ||
           w.Data.Book != s.Data.Book;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    // A folder opens as a stream on Linux and only fails (by throwing) when read.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        if (in.bad()) return false;
        bytes = std::move(data);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool WriteFileAtomically(const std::string& target, std::span<const std::uint8_t> bytes) {
    // A link stays a link: the file it points to is the one replaced.
    std::string path = target;
    std::error_code linkError;
    if (std::filesystem::is_symlink(target, linkError)) {
        auto resolved = std::filesystem::weakly_canonical(target, linkError);
        if (linkError) return false;
        path = resolved.string();
    }
    auto slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string temp = (slash == std::string::npos ? std::string() : folder) + "." +
                       path.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        auto n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // Keep the permissions an ordinary new file would get, not mkstemp's private 0600.
    mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat old {};
    mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
    ok = ok && ::fchmod(fd, mode) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here does not undo the completed write.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

DataFileError SaveDataFile(Workspace& ws, const std::string& path) {
    // A failed save must leave the data counted as unsaved, so the user is still asked.
    const RadioDataSet before = ws.Saved;
    TakeSnapshot(ws);
    auto bytes = SerializeDataSet(ws.Saved);
    if (!WriteFileAtomically(path, bytes)) {
        ws.Saved = before;
        return DataFileError::FileError;
    }
    ws.Untitled = false;
    ws.CurrentPath = path;
    return DataFileError::None;
}

DataFileError OpenDataFile(Workspace& ws, const std::string& path) {
    // The length is checked before anything is read, so a huge file costs nothing.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size != DataFileSize) return DataFileError::FileDataError;
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return DataFileError::FileError;
    if (bytes.size() != DataFileSize) return DataFileError::FileDataError;
    RadioDataSet parsed;
    if (!ParseDataSet(bytes, parsed)) return DataFileError::FileError;
    if (parsed.Data.ModelText.Trimmed() != DefaultModelText) return DataFileError::ModelError;
    if (parsed.Data.VersionText.Trimmed() != DefaultVersionText) return DataFileError::VersionError;
    ws.Saved = parsed;
    RestoreSnapshot(ws);
    ws.Untitled = false;
    ws.CurrentPath = path;
    return DataFileError::None;
}

void LoadInitFile(Workspace& ws, const std::string& path, bool generic) {
    std::vector<std::uint8_t> bytes;
    RadioDataSet parsed;
    if (!ReadWholeFile(path, bytes) || !ParseDataSet(bytes, parsed)) {
        TakeSnapshot(ws);
        return;
    }
    ws.Saved = parsed;
    if (!generic) {
        RestoreSnapshot(ws);
        return;
    }
    ws.Saved.Data.ModelText.Assign(DefaultModelText);
    ws.Saved.Data.BandIndex = ws.Band.Index;
    ws.Saved.Data.VersionText.Assign(DefaultVersionText);
    RestoreSnapshot(ws);
    AddDefaultChannels(ws);
    TakeSnapshot(ws);
}

}  // namespace zr
