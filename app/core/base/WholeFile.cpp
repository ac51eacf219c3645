/*
 * Reads and writes whole files by handing the system work to the platform layer and turning its
 * fault into a FileOutcome. Reads gather into a local buffer that reaches the caller's vector only
 * on success, so a failed read leaves it untouched. Writes resolve a link first and let the
 * platform replace the file. The rest words a fault for the command line, compares two paths and
 * moves paths to and from UTF-8.
 */
#include "app/core/base/WholeFile.h"

#include <limits>
#include <system_error>

#include "app/core/platform/NativeFile.h"

namespace zr {

namespace fs = std::filesystem;

FileOutcome ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes,
                          std::size_t maxSize) {
    // One byte more than allowed tells a file that is too long without reading it all.
    const std::size_t limit =
        maxSize < std::numeric_limits<std::size_t>::max() ? maxSize + 1 : maxSize;
    // With maxSize 16 the platform reads at most 17 bytes, and a 17-byte result means TooLarge.
    // When maxSize is the largest size_t, adding 1 would wrap to 0, so the limit stays at maxSize.
    std::vector<std::uint8_t> data;
    const FileFault fault = platform::ReadRegularFile(path, limit, data);
    if (fault != FileFault::None) return {fault};
    if (data.size() > maxSize) return {FileFault::TooLarge};
    bytes = std::move(data);
    return {};
}

FileOutcome ReadFileStart(const fs::path& path, std::size_t count,
                          std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> data;
    // There is no length check: a file shorter than `count` comes back shorter and is still a
    // success.
    const FileFault fault = platform::ReadRegularFile(path, count, data);
    if (fault != FileFault::None) return {fault};
    bytes = std::move(data);
    return {};
}

FileOutcome WriteFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes,
                                FileAccess access) {
    // An empty name, and a link that resolves to no path, are both reported as Missing.
    if (target.empty()) return {FileFault::Missing};
    // A link stays a link: the file it points to is the one replaced.
    const fs::path path = platform::LinkTarget(target);
    if (path.empty()) return {FileFault::Missing};
    return {platform::ReplaceFileDurably(path, bytes, access)};
}

std::string FileFaultReason(FileFault fault) {
    switch (fault) {
        case FileFault::None:
            return {};
        case FileFault::Missing:
            return "The file or its folder does not exist.";
        case FileFault::Folder:
            return "The name is a folder.";
        case FileFault::NotRegular:
            return "This is not an ordinary file.";
        case FileFault::ReadOnly:
            return "The file is read-only.";
        case FileFault::TooLarge:
            return "The file is too large.";
        case FileFault::NoAccess:
            return "Access is denied.";
        case FileFault::NoSpace:
            return "The disk is full.";
        case FileFault::Failed:
            return "The system could not read or write the file.";
        case FileFault::TooShort:
            return "The file is too short.";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code errorA, errorB;
    // equivalent needs both files to exist. For a file not yet written, the resolved absolute
    // names are compared instead, since weakly_canonical resolves only the part of a path that
    // exists.
    if (fs::equivalent(a, b, errorA)) return true;
    const auto canonicalA = fs::weakly_canonical(fs::absolute(a, errorA), errorA);
    const auto canonicalB = fs::weakly_canonical(fs::absolute(b, errorB), errorB);
    return !errorA && !errorB && canonicalA == canonicalB;
}

fs::path Utf8Path(std::string_view utf8) {
    // Going through u8string makes the bytes count as UTF-8 rather than as the system's narrow
    // code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathUtf8(const fs::path& path) {
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace zr
