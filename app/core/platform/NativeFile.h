// Everything the core asks of the operating system about files, in one place: reading a file
// only when it is an ordinary one, and replacing a file durably. NativeFile.cpp holds one
// POSIX and one Windows implementation; nothing else in the core includes a system header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/core/base/WholeFile.h"

namespace zr::platform {

// Reads at most `limit` bytes from the start of `path`. Anything but a regular file is
// refused before it is opened for reading, and opening never waits (a FIFO without writer).
FileFault ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                          std::vector<std::uint8_t>& bytes);

// Replaces (or creates) the regular file `path` with `bytes`: the bytes go to a temporary file
// in the same folder whose name is short and fixed for the target (so it always fits and a
// killed save leaves at most one behind, which the next save of that file removes), are
// flushed to the disk, and the temporary file then takes the target's place in one step.
// Refuses a folder, a non-regular file and a file whose permission bits forbid writing.
FileFault ReplaceFileDurably(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             FileAccess access);

// The file a save of `path` replaces: the file a link leads to, `path` itself otherwise (or
// when nothing is there yet); empty when a link leads nowhere that can be named.
std::filesystem::path LinkTarget(const std::filesystem::path& path);

#if defined(_WIN32)
// ReplaceFileW, or a stand-in a test puts there to fail the ways the system may: 0 for
// success, else the system error code. Returns the one it replaces; nullptr restores ReplaceFileW.
using ReplaceFunction = unsigned long (*)(const wchar_t* replaced, const wchar_t* replacement,
                                          const wchar_t* backup);
ReplaceFunction SwapReplaceFunction(ReplaceFunction replace);
#endif

// The temporary file's name for a target file name: ".zr" + 16 hex digits + ".tmp".
std::string TemporaryNameFor(const std::filesystem::path& fileName);

}  // namespace zr::platform
