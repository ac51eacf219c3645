// The contact-book file: the 128 entries of a contact book as one 1792-byte record (14 bytes
// an entry: No as 16-bit little-endian, CallID 5 bytes, Name 7 bytes), no header, no checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/core/contacts/CommuBook.h"
#include "app/core/contacts/CommuBookRules.h"

namespace zr {

inline constexpr std::size_t CommuBookFileSize = 1792;

std::vector<std::uint8_t> SerializeCommuBook(const CommuBook& book);
// The first 1792 bytes become the book, whatever they hold; false (book untouched) when
// there are fewer.
bool ParseCommuBook(std::span<const std::uint8_t> bytes, CommuBook& book);

// False on any file error ("file error."), with `book` untouched.
bool ReadCommuBookFile(const std::string& path, CommuBook& book);
// Replaces `path` through a temporary file: a failure leaves the old file as it was.
bool WriteCommuBookFile(const std::string& path, const CommuBook& book);

}  // namespace zr
