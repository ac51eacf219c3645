// The core's one whole-file read and one crash-safe write. Every file the programs read or
// write whole (data files, contact books, images, exports, settings) goes through these, so
// that every file of ours is refused, read and replaced by the same rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// Why a file could not be read or written; shown after "file error." as the reason.
enum class FileFault {
    None,
    Missing,     // the file or its folder does not exist
    Folder,      // the name is a folder
    NotRegular,  // a FIFO, a device, a socket: never read, never replaced
    ReadOnly,    // the file's permission bits (or the medium) forbid writing
    TooLarge,    // longer than the file can be
    NoAccess,    // the folder or file may not be used by this user
    NoSpace,     // the disk is full
    Failed,      // anything else the system reports
    TooShort,    // shorter than the record it must hold
};

// Who may read what is written: dumps that hold the programming password and the read
// backups are for their owner only.
enum class FileAccess { Shared, OwnerOnly };

struct FileOutcome {
    FileFault Fault = FileFault::None;
    bool Ok() const { return Fault == FileFault::None; }
    explicit operator bool() const { return Ok(); }
};

// Longest file read whole when the caller names no size (settings and language files).
inline constexpr std::size_t MaxWholeFileSize = 16 * 1024 * 1024;

// Reads all of `path`, refusing anything longer than `maxSize` (TooLarge) after reading at
// most maxSize + 1 bytes; a folder, FIFO or device is refused at once without waiting.
FileOutcome ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                          std::size_t maxSize = MaxWholeFileSize);
// Reads at most the first `count` bytes of `path` (a longer file is fine), same refusals.
FileOutcome ReadFileStart(const std::filesystem::path& path, std::size_t count,
                          std::vector<std::uint8_t>& bytes);

// Writes `bytes` to `path` through a temporary file in the same folder that replaces the old
// file only once it is complete and on the disk, so a failure or a crash leaves the old file
// as it was and no partial file. A read-only file, a folder or a non-regular file is refused
// and left alone. When `path` is a link, the file it points to is replaced. An existing file
// keeps its permissions unless `access` asks for owner only.
FileOutcome WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes,
                                FileAccess access = FileAccess::Shared);

// The system's English wording of a fault, for the command line.
std::string FileFaultReason(FileFault fault);

// True when both names lead to the same file, or would once the first of them is written
// (the same folder and name after resolving links and "..").
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Paths travel through the programs as UTF-8 texts (file dialogs, settings, the command
// line); these turn them into the system's own form and back, so a Chinese name is the same
// file on every system.
std::filesystem::path Utf8Path(std::string_view utf8);
std::string PathUtf8(const std::filesystem::path& path);

}  // namespace zr
