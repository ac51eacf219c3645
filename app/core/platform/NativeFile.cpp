#include "app/core/platform/NativeFile.h"

#include <algorithm>
#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zr::platform {

std::string TemporaryNameFor(const std::filesystem::path& fileName) {
    // FNV-1a over the name's native bytes: the same target always gets the same short name.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto& native = fileName.native();
    for (auto unit : native) {
        auto value = static_cast<std::uint64_t>(
            static_cast<std::make_unsigned_t<std::decay_t<decltype(unit)>>>(unit));
        for (std::size_t b = 0; b < sizeof unit; ++b) {
            hash ^= (value >> (8 * b)) & 0xFF;
            hash *= 0x100000001b3ull;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, ".zr%016llx.tmp", static_cast<unsigned long long>(hash));
    return text;
}

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

#if defined(_WIN32)

namespace {

FileFault FaultOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
            return FileFault::Missing;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileFault::NoAccess;
        case ERROR_WRITE_PROTECT:
            return FileFault::ReadOnly;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileFault::NoSpace;
        default:
            return FileFault::Failed;
    }
}

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle() { Close(); }
    bool Close() {
        if (h == INVALID_HANDLE_VALUE) return true;
        const bool ok = ::CloseHandle(h) != 0;
        h = INVALID_HANDLE_VALUE;
        return ok;
    }
};

}  // namespace

FileFault ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                          std::vector<std::uint8_t>& bytes) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FaultOf(::GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileFault::Folder;
    Handle file;
    file.h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.h == INVALID_HANDLE_VALUE) return FaultOf(::GetLastError());
    // Device names (CON, NUL, COM1) and pipes open like files; only a disk file is read.
    if (::GetFileType(file.h) != FILE_TYPE_DISK) return FileFault::NotRegular;
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[64 * 1024];
    while (data.size() < limit) {
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, limit - data.size()));
        DWORD got = 0;
        if (!::ReadFile(file.h, buffer, want, &got, nullptr)) return FaultOf(::GetLastError());
        if (got == 0) break;
        data.insert(data.end(), buffer, buffer + got);
    }
    bytes = std::move(data);
    return FileFault::None;
}

FileFault ReplaceFileDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             FileAccess) {
    // Owner-only files need nothing extra here: the user's own folders are private by their
    // access lists, and a new file inherits them.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) return FaultOf(error);
    } else {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileFault::Folder;
        if (attributes & FILE_ATTRIBUTE_READONLY) return FileFault::ReadOnly;
    }
    const auto temp = FolderOf(path) / TemporaryNameFor(path.filename());
    Handle file;
    // CREATE_ALWAYS takes over a temporary file a killed save left behind.
    file.h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.h == INVALID_HANDLE_VALUE) return FaultOf(::GetLastError());
    auto fail = [&](DWORD error) {
        file.Close();
        ::DeleteFileW(temp.c_str());
        return FaultOf(error);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file.h, bytes.data() + done, want, &written, nullptr) || written == 0) {
            return fail(::GetLastError());
        }
        done += written;
    }
    if (!::FlushFileBuffers(file.h)) return fail(::GetLastError());
    if (!file.Close()) return fail(::GetLastError());
    // ReplaceFileW keeps the old file's attributes and access list; a new name is a move.
    bool replaced = exists && ::ReplaceFileW(path.c_str(), temp.c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    if (!replaced) {
        replaced = ::MoveFileExW(temp.c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!replaced) return fail(::GetLastError());
    return FileFault::None;
}

#else  // POSIX

namespace {

FileFault FaultOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileFault::Missing;
        case EISDIR:
            return FileFault::Folder;
        case EACCES:
        case EPERM:
            return FileFault::NoAccess;
        case EROFS:
            return FileFault::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return FileFault::NoSpace;
        case EFBIG:
            return FileFault::TooLarge;
        default:
            return FileFault::Failed;
    }
}

struct Descriptor {
    int fd = -1;
    ~Descriptor() { Close(); }
    bool Close() {
        if (fd < 0) return true;
        const bool ok = ::close(fd) == 0;
        fd = -1;
        return ok;
    }
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

FileFault ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                          std::vector<std::uint8_t>& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return FaultOf(errno);
    if (S_ISDIR(info.st_mode)) return FileFault::Folder;
    if (!S_ISREG(info.st_mode)) return FileFault::NotRegular;
    Descriptor file;
    // Non-blocking, in case a FIFO took the file's place since the check above.
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) return FaultOf(errno);
    if (::fstat(file.fd, &info) != 0) return FaultOf(errno);
    if (!S_ISREG(info.st_mode)) return FileFault::NotRegular;
    std::vector<std::uint8_t> data;
    data.reserve(std::min<std::size_t>(limit, static_cast<std::size_t>(info.st_size)));
    std::uint8_t buffer[64 * 1024];
    while (data.size() < limit) {
        const auto n = ::read(file.fd, buffer, std::min(sizeof buffer, limit - data.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FaultOf(errno);
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    bytes = std::move(data);
    return FileFault::None;
}

FileFault ReplaceFileDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             FileAccess access) {
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return FaultOf(errno);
    if (exists) {
        if (S_ISDIR(old.st_mode)) return FileFault::Folder;
        if (!S_ISREG(old.st_mode)) return FileFault::NotRegular;
        // The rename below would replace a file nobody may write; root included, the bits
        // say what the owner wants.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FileFault::ReadOnly;
        if (::access(path.c_str(), W_OK) != 0) {
            return errno == EACCES || errno == EROFS ? FileFault::ReadOnly : FaultOf(errno);
        }
    }
    // Keep the permissions of the file replaced, or those a new file would get.
    mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (access == FileAccess::OwnerOnly) mode = S_IRUSR | S_IWUSR;

    const auto folder = FolderOf(path);
    const auto temp = folder / TemporaryNameFor(path.filename());
    Descriptor file;
    file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     S_IRUSR | S_IWUSR);
    if (file.fd < 0 && errno == EEXIST) {
        // Left by a save that was killed midway: the name is ours for this target.
        ::unlink(temp.c_str());
        file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         S_IRUSR | S_IWUSR);
    }
    if (file.fd < 0) return FaultOf(errno);
    auto fail = [&](int error) {
        file.Close();
        ::unlink(temp.c_str());
        return FaultOf(error);
    };
    if (!WriteAll(file.fd, bytes)) return fail(errno);
    if (::fchmod(file.fd, mode) != 0) return fail(errno);
    if (::fsync(file.fd) != 0) return fail(errno);
    if (!file.Close()) return fail(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    // Make the rename itself durable; a failure here does not undo the completed write.
    Descriptor dir;
    dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0) ::fsync(dir.fd);
    return FileFault::None;
}

#endif

}  // namespace zr::platform
