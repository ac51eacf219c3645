/*
 * Converts the whole radio data set to and from a fixed-length data file, and keeps ws.Saved as
 * the baseline for telling whether the working set changed. TakeSnapshot stamps model, version and
 * band into the working data and copies it to Saved; RestoreSnapshot copies back and reselects the
 * band; IsModified compares the two while ignoring fields that never reach the radio. Saving,
 * opening and loading an Init file all end in one of these snapshot calls, so after each the
 * working set counts as saved.
 */
#include "app/core/radio/DataFile.h"

#include <algorithm>

#include "app/core/base/RecordIo.h"
#include "app/core/radio/Defaults.h"

namespace zr {
namespace {

// Slots of a data set that hold channels; a damaged file may claim any count.
int UsedSlots(const RadioDataSet& set) {
    // A claimed count below 0 becomes 0 and one above the slot count becomes ChannelSlotCount, so
    // copies and loops never leave the channel array.
    return std::clamp<int>(set.Data.ChannelCount, 0, ChannelSlotCount);
}

void CopyUsedChannels(const RadioDataSet& from, RadioDataSet& to) {
    // Only used slots are copied; slots after them in `to` keep whatever they held.
    std::copy_n(from.Channels.begin(), UsedSlots(from), to.Channels.begin());
}

bool SameChannel(const ChannelRecord& a, const ChannelRecord& b) {
    // Step and Reserved never reach the radio, and texts count as they are displayed.
    ChannelRecord x = a, y = b;
    x.Step = y.Step = 0;
    x.Reserved = y.Reserved = {};
    const bool sameTexts = x.RxFreq.Trimmed() == y.RxFreq.Trimmed() && x.TxFreq.Trimmed() == y.TxFreq.Trimmed() &&
           x.Name.Trimmed() == y.Name.Trimmed();
    // After the trimmed comparison the texts are made equal, so x == y only judges the remaining
    // fields. Example: names "CH1   " and "CH1" count as the same.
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
    // The length is checked before reading, and parsing goes into a local copy, so `set` changes
    // only on success.
    if (bytes.size() != DataFileSize) return false;
    RadioDataSet parsed;
    ByteReader reader(bytes);
    reader.Read(parsed);
    if (!reader.Ok()) return false;
    set = parsed;
    return true;
}

void TakeSnapshot(Workspace& ws) {
    // Model, version and band are written into the working data before the copy, so every saved
    // file carries the program's model and version and the current band.
    auto& data = ws.Working.Data;
    data.ModelText.Assign(DefaultModelText);
    data.VersionText.Assign(DefaultVersionText);
    data.BandIndex = ws.Band.Index;
    ws.Saved.Data = data;
    CopyUsedChannels(ws.Working, ws.Saved);
}

void RestoreSnapshot(Workspace& ws) {
    ws.Working.Data = ws.Saved.Data;
    // Band goes through Select so its text and limits follow the saved index.
    ws.ModelText = ws.Saved.Data.ModelText.Trimmed();
    ws.Band.Select(ws.Saved.Data.BandIndex);
    CopyUsedChannels(ws.Saved, ws.Working);
}

bool IsModified(const Workspace& ws) {
    const auto& w = ws.Working;
    const auto& s = ws.Saved;
    // Compared, in order: roger beep table, channel count, each used channel, then the settings
    // records and the book; BandIndex is not compared here.
    if (w.Data.RogerBeepTable != s.Data.RogerBeepTable) return true;
    if (w.Data.ChannelCount != s.Data.ChannelCount) return true;
    const int used = UsedSlots(w);
    const int savedUsed = std::clamp<int>(s.Data.ChannelCount, 0, ChannelSlotCount);
    for (int i = 0; i < used; ++i) {
        const auto& record = w.Channels[i];
        const ChannelRecord* saved = nullptr;
        // Fast path: the same slot holds the same channel Number. Otherwise the used saved slots
        // are searched, e.g. working slot 0 with Number 5 matches saved slot 3 with Number 5.
        if (s.Channels[i].Number == record.Number) {
            saved = &s.Channels[i];
        } else {
            // A channel moved to another slot is still the same channel.
            for (int j = 0; j < savedUsed && !saved; ++j) {
                if (s.Channels[j].Number == record.Number) saved = &s.Channels[j];
            }
        }
        // A channel whose Number is not in the saved set counts as a change.
        if (!saved || !SameChannel(record, *saved)) return true;
    }
    const auto& a = w.Data.Settings;
    const auto& b = s.Data.Settings;
    return a.Dtmf != b.Dtmf || a.TwoTone != b.TwoTone || a.FiveTone != b.FiveTone ||
           a.Option != b.Option || a.Scan != b.Scan || a.Alert != b.Alert ||
           w.Data.Book != s.Data.Book;
}

namespace {

DataFileError FileErrorBecause(FileFault fault, FileFault* reason) {
    // The reason is reported only when the caller asked for it.
    if (reason) *reason = fault;
    return DataFileError::FileError;
}

}  // namespace

DataFileError SaveDataFile(Workspace& ws, const std::filesystem::path& path, FileFault* reason) {
    // A failed save must leave the data counted as unsaved, so the user is still asked.
    const RadioDataSet before = ws.Saved;
    TakeSnapshot(ws);
    auto bytes = SerializeDataSet(ws.Saved);
    // Serialization happens after the snapshot, so the bytes written are the stamped Saved copy.
    if (const auto written = WriteFileAtomically(path, bytes); !written) {
        ws.Saved = before;
        return FileErrorBecause(written.Fault, reason);
    }
    // Path and untitled state change only after the write succeeded.
    ws.Untitled = false;
    ws.CurrentPath = PathUtf8(path);
    return DataFileError::None;
}

DataFileError OpenDataFile(Workspace& ws, const std::filesystem::path& path, FileFault* reason) {
    // Never more than one byte past a data file is read, so a huge file costs nothing.
    std::vector<std::uint8_t> bytes;
    const auto read = ReadWholeFile(path, bytes, DataFileSize);
    // The read stops one byte past DataFileSize; too long is reported like too short, as a data
    // error rather than a file error.
    if (read.Fault == FileFault::TooLarge) return DataFileError::FileDataError;
    if (!read) return FileErrorBecause(read.Fault, reason);
    if (bytes.size() != DataFileSize) return DataFileError::FileDataError;
    RadioDataSet parsed;
    if (!ParseDataSet(bytes, parsed)) return DataFileError::FileError;
    // Model is checked before version; the workspace is untouched until every check passed.
    if (parsed.Data.ModelText.Trimmed() != DefaultModelText) return DataFileError::ModelError;
    if (parsed.Data.VersionText.Trimmed() != DefaultVersionText) return DataFileError::VersionError;
    ws.Saved = parsed;
    RestoreSnapshot(ws);
    ws.Untitled = false;
    ws.CurrentPath = PathUtf8(path);
    return DataFileError::None;
}

// On a missing or unreadable file, or a wrong length, the current working set simply becomes the
// saved baseline. With `generic` the file's data is kept but model, band and version are replaced
// by the current ones, the default channels are appended after the file's channels, and the result
// is snapshotted again so it counts as saved.
void LoadInitFile(Workspace& ws, const std::filesystem::path& path, bool generic) {
    std::vector<std::uint8_t> bytes;
    RadioDataSet parsed;
    if (!ReadWholeFile(path, bytes, DataFileSize) || !ParseDataSet(bytes, parsed)) {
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
