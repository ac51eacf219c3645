// Symbolic links for the file tests, made the way each system makes them.
#pragma once

#include <filesystem>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace zr {

#if defined(_WIN32)
namespace detail {
inline bool Exists(const std::filesystem::path& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Under Wine, runs the Unix command `program` `arguments` <unix name of path> and waits
// until `path` exists (or not) as `wanted`. Wine before 9 answers CreateSymbolicLinkW with
// success and makes nothing, and removes a Unix link's target instead of the link; Windows
// programs under Wine meet Unix links as links, so the test makes and removes them this way.
inline bool RunOnUnixName(const std::wstring& program, const std::wstring& arguments,
                          const std::filesystem::path& path, bool wanted) {
    using UnixName = char*(__cdecl*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (unixName == nullptr) return false;
    char* name = unixName(std::filesystem::absolute(path).c_str());
    if (name == nullptr) return false;
    std::wstring command = program + L" " + arguments + L" ";
    for (const char* c = name; *c; ++c) command += static_cast<wchar_t>(*c);
    ::HeapFree(::GetProcessHeap(), 0, name);
    // Wine hands out no process handle to wait on for a Unix program: the folder's change
    // notification tells when the name has come or gone.
    HANDLE change = ::FindFirstChangeNotificationW(
        std::filesystem::absolute(path).parent_path().c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    if (change == INVALID_HANDLE_VALUE) return false;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    bool done = false;
    if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process)) {
        while (!done && ::WaitForSingleObject(change, 30000) == WAIT_OBJECT_0) {
            done = Exists(path) == wanted;
            ::FindNextChangeNotification(change);
        }
    }
    ::FindCloseChangeNotification(change);
    return done;
}
}  // namespace detail
#endif

// Makes `link` a symbolic link to the file `target` (a name relative to the link's folder);
// false when this system makes none for this user.
inline bool MakeFileLink(const std::filesystem::path& target, const std::filesystem::path& link) {
#if defined(_WIN32)
    if (::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                              SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    return detail::RunOnUnixName(L"/bin/ln -s", target.wstring(), link, true);
#else
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    return !error;
#endif
}

// True while `link` is still a link leading to the file `target` (both full paths).
inline bool LinksTo(const std::filesystem::path& link, const std::filesystem::path& target) {
#if defined(_WIN32)
    HANDLE file = ::CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    wchar_t final[4096] = {};
    const DWORD length = ::GetFinalPathNameByHandleW(file, final, 4096, 0);
    ::CloseHandle(file);
    std::wstring name(final, length < 4096 ? length : 0);
    if (name.starts_with(L"\\\\?\\")) name.erase(0, 4);
    return std::filesystem::path(name) == std::filesystem::absolute(target) &&
           std::filesystem::absolute(link) != std::filesystem::absolute(target);
#else
    std::error_code error;
    return std::filesystem::is_symlink(link, error) &&
           std::filesystem::equivalent(link, target, error);
#endif
}

// Removes the link itself, never the file it leads to.
inline void RemoveLink(const std::filesystem::path& link) {
#if defined(_WIN32)
    if (!detail::RunOnUnixName(L"/bin/rm", L"-f", link, false)) ::DeleteFileW(link.c_str());
#else
    std::error_code ignored;
    std::filesystem::remove(link, ignored);
#endif
}

}  // namespace zr
