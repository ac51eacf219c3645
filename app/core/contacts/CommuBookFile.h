// The contact-book file: the 128 entries of a contact book as one 1792-byte record (14 bytes
// an entry: No as 16-bit little-endian, CallID 5 bytes, Name 7 bytes), no header, no checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/core/base/WholeFile.h"
#include "app/core/contacts/CommuBook.h"
#include "app/core/contacts/CommuBookRules.h"

namespace zr {

inline constexpr std::size_t CommuBookFileSize = 1792;

std::vector<std::uint8_t> SerializeCommuBook(const CommuBook& book);
// The first 1792 bytes become the book, whatever they hold; false (book untouched) when
// there are fewer.
bool ParseCommuBook(std::span<const std::uint8_t> bytes, CommuBook& book);

// Fails on any file error ("file error."), with `book` untouched; only the first 1792 bytes of
// the file are ever read.
FileOutcome ReadCommuBookFile(const std::filesystem::path& path, CommuBook& book);
// Replaces `path` through the crash-safe write: a failure leaves the old file as it was.
FileOutcome WriteCommuBookFile(const std::filesystem::path& path, const CommuBook& book);

}  // namespace zr
