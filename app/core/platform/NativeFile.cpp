#include "app/core/platform/NativeFile.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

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

// Leaves room for the temporary name beside a file, and stays below the folder limit.
constexpr std::size_t LongPathFrom = MAX_PATH - 12;

// The name every call below passes to the system: a long path in its "\\?\" form, which
// is not limited to MAX_PATH; a short one as it is, so device names (NUL, COM1) keep meaning
// the devices.
std::wstring SystemName(const std::filesystem::path& path) {
    const std::wstring& name = path.native();
    if (name.size() < LongPathFrom || name.starts_with(L"\\\\?\\") ||
        name.starts_with(L"\\\\.\\")) {
        return name;
    }
    std::wstring full(name.size() + MAX_PATH, L'\0');
    const DWORD length =
        ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return name;
    full.resize(length);
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

std::wstring WithoutLongPrefix(std::wstring name) {
    if (name.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + name.substr(8);
    if (name.starts_with(L"\\\\?\\")) return name.substr(4);
    return name;
}

bool IsRegularFile(const std::wstring& name) {
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The file an existing name finally leads to: a symbolic link (and, under Wine, a Unix link,
// which the attributes do not show) is followed to the file it names.
std::filesystem::path FinalName(const std::filesystem::path& path) {
    Handle file;
    file.h = ::CreateFileW(SystemName(path).c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file.h == INVALID_HANDLE_VALUE) return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length =
        ::GetFinalPathNameByHandleW(file.h, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length + 1);
        length =
            ::GetFinalPathNameByHandleW(file.h, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    if (length == 0 || length >= final.size()) return path;
    final.resize(length);
    return WithoutLongPrefix(std::move(final));
}

// A protected access list that lets only the current user in: nothing is inherited from the
// folder, which may be readable by others.
class OwnerOnlySecurity {
  public:
    OwnerOnlySecurity() {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return;
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user_.resize(size);
        const bool gotUser =
            size != 0 && ::GetTokenInformation(token, TokenUser, user_.data(), size, &size);
        ::CloseHandle(token);
        if (!gotUser) return;
        PSID sid = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
        acl_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + ::GetLengthSid(sid));
        auto* acl = reinterpret_cast<ACL*>(acl_.data());
        ready_ = ::InitializeAcl(acl, static_cast<DWORD>(acl_.size()), ACL_REVISION) &&
                 ::AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, sid) &&
                 ::InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
                 ::SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE) &&
                 ::SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
        attributes_.lpSecurityDescriptor = &descriptor_;
    }
    SECURITY_ATTRIBUTES* Attributes() { return ready_ ? &attributes_ : nullptr; }
    bool Ready() const { return ready_; }

  private:
    std::vector<unsigned char> user_, acl_;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    bool ready_ = false;
};

unsigned long SystemReplace(const wchar_t* replaced, const wchar_t* replacement,
                            const wchar_t* backup) {
    return ::ReplaceFileW(replaced, replacement, backup, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr)
               ? 0
               : ::GetLastError();
}

ReplaceFunction replaceFunction = SystemReplace;

bool Move(const std::wstring& from, const std::wstring& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Puts the complete temporary file in the target's place. Whatever fails, the new data are
// never deleted unless the old file is known to be in its place.
FileFault PutInPlace(const std::wstring& target, const std::wstring& temp, bool exists,
                     bool keepAccessList) {
    if (!exists || !keepAccessList) {
        if (Move(temp, target)) return FileFault::None;
        const DWORD error = ::GetLastError();
        if (IsRegularFile(target) || !exists) ::DeleteFileW(temp.c_str());
        return FaultOf(error);
    }
    // ReplaceFileW keeps the old file's attributes and access list. With a backup name, a
    // failure leaves the old file either in its place or under the backup name.
    const std::wstring backup = temp.substr(0, temp.size() - 4) + L".old";
    ::DeleteFileW(backup.c_str());
    const unsigned long error = replaceFunction(target.c_str(), temp.c_str(), backup.c_str());
    if (error == 0) {
        ::DeleteFileW(backup.c_str());
        return FileFault::None;
    }
    if (IsRegularFile(backup.c_str())) {
        // The old file was moved aside: the new one takes its place, or the old one goes back.
        if (Move(temp, target)) {
            ::DeleteFileW(backup.c_str());
            return FileFault::None;
        }
        ::MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        return FaultOf(error);
    }
    if (IsRegularFile(target)) {
        // Nothing moved (a system or file system without ReplaceFileW): a plain move.
        if (Move(temp, target)) return FileFault::None;
        const DWORD moveError = ::GetLastError();
        if (IsRegularFile(target)) ::DeleteFileW(temp.c_str());
        return FaultOf(moveError);
    }
    // The old file is gone; the temporary file is the only copy of the data.
    if (Move(temp, target)) return FileFault::None;
    return FaultOf(error);
}

}  // namespace

ReplaceFunction SwapReplaceFunction(ReplaceFunction replace) {
    auto previous = replaceFunction;
    replaceFunction = replace ? replace : SystemReplace;
    return previous;
}

std::filesystem::path LinkTarget(const std::filesystem::path& path) { return FinalName(path); }

FileFault ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                          std::vector<std::uint8_t>& bytes) {
    const std::wstring name = SystemName(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FaultOf(::GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileFault::Folder;
    Handle file;
    file.h = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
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
                             FileAccess access) {
    const std::wstring target = SystemName(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) return FaultOf(error);
    } else {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileFault::Folder;
        if (attributes & FILE_ATTRIBUTE_READONLY) return FileFault::ReadOnly;
    }
    const std::wstring temp = SystemName(FolderOf(path) / TemporaryNameFor(path.filename()));
    OwnerOnlySecurity ownerOnly;
    if (access == FileAccess::OwnerOnly && !ownerOnly.Ready()) return FileFault::Failed;
    // A file left by a killed save is removed first: a file opened with CREATE_ALWAYS would
    // keep its old access list.
    ::DeleteFileW(temp.c_str());
    Handle file;
    file.h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0,
                           access == FileAccess::OwnerOnly ? ownerOnly.Attributes() : nullptr,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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
    // An owner-only file keeps the access list it was made with; a move keeps it.
    return PutInPlace(target, temp, exists, access != FileAccess::OwnerOnly);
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

std::filesystem::path LinkTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    auto target = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path() : target;
}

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
