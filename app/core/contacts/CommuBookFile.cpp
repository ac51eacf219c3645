// The contact-book file: one 1792-byte record of the 128 entries, read and written whole.
#include "app/core/contacts/CommuBookFile.h"

#include "app/core/base/RecordIo.h"

namespace zr {

std::vector<std::uint8_t> SerializeCommuBook(const CommuBook& book) {
    return SerializeRecord(book);
}

bool ParseCommuBook(std::span<const std::uint8_t> bytes, CommuBook& book) {
    // A short file would fill only part of the book and leave the rest from before: refuse it.
    if (bytes.size() < CommuBookFileSize) return false;
    CommuBook parsed;
    ByteReader reader(bytes.first(CommuBookFileSize));
    reader.Read(parsed);
    if (!reader.Ok()) return false;
    book = parsed;
    return true;
}

FileOutcome ReadCommuBookFile(const std::filesystem::path& path, CommuBook& book) {
    std::vector<std::uint8_t> bytes;
    if (const auto read = ReadFileStart(path, CommuBookFileSize, bytes); !read) return read;
    // A short file is not a contact book.
    if (!ParseCommuBook(bytes, book)) return {FileFault::TooShort};
    return {};
}

FileOutcome WriteCommuBookFile(const std::filesystem::path& path, const CommuBook& book) {
    return WriteFileAtomically(path, SerializeCommuBook(book));
}

}  // namespace zr
