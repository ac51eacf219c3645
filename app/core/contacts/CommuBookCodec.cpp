// The contact book's image block: sorted by call ID on every encode, then written as two
// tables of 8-byte slots.
//
//   10464 (0x28E0)  128 ID slots    [d d d d d . . .]  5 ASCII digits, 0x00 after a short ID;
//                                                       bytes 5..7 never written
//   11488 (0x2CE0)  128 name slots  [c c c c c c c .]  7 characters, 0x00 after a short name;
//                                                       byte 7 never written, but read
#include <cstddef>
#include <string>
#include <utility>

#include "app/core/contacts/CommuBookFile.h"
#include "app/core/radio/ImageCodec.h"

namespace zr {
namespace {

constexpr std::size_t IdTable = 10464;
constexpr std::size_t NameTable = 11488;
constexpr std::size_t SlotSize = 8;
constexpr std::size_t IdBytes = 5;
constexpr std::size_t NameBytesWritten = 7;
constexpr std::size_t NameBytesRead = 8;
constexpr int BlockLength = 2048;  // both tables

constexpr char Erased = static_cast<char>(0xFF);

// The radio sorts nothing itself: entries without a usable ID go last.
long SortKey(const CommuBookEntry& entry) {
    const std::string id = entry.CallID.Trimmed();
    return IsNumericCallId(id) ? std::stol(id) : 100000;
}

// An exchange sort, not a stable one: later equal keys can overtake earlier ones when a
// smaller key is swapped past them. The radio's book order depends on exactly this.
void SortByCallId(CommuBook& book) {
    for (int i = 0; i < CommuBookSize - 1; ++i) {
        for (int j = i + 1; j < CommuBookSize; ++j) {
            if (SortKey(book[j]) < SortKey(book[i])) std::swap(book[i], book[j]);
        }
    }
}

}  // namespace

EncodeResult EncodeCommuBook(RadioDataSet& set, RadioImage& image, ExportState* exportState) {
    CommuBook& book = set.Data.Book;
    SortByCallId(book);
    for (std::size_t k = 0; k < CommuBookSize; ++k) {
        std::string id = book[k].CallID.Trimmed();
        if (!IsNumericCallId(id)) id.clear();
        id.resize(IdBytes, '\0');
        for (std::size_t i = 0; i < IdBytes; ++i) {
            image[IdTable + SlotSize * k + i] = static_cast<std::uint8_t>(id[i]);
        }
        std::string name = book[k].Name.Trimmed();
        name.resize(NameBytesWritten, '\0');
        for (std::size_t i = 0; i < NameBytesWritten; ++i) {
            image[NameTable + SlotSize * k + i] = static_cast<std::uint8_t>(name[i]);
        }
    }
    if (exportState && exportState->Reports(exportState->ExportContactBook)) {
        exportState->MarkExportRange(static_cast<int>(IdTable), BlockLength);
    }
    return EncodeResult::Success();
}

void DecodeCommuBook(RadioImage& image, RadioDataSet& set) {
    CommuBook& book = set.Data.Book;
    for (std::size_t k = 0; k < CommuBookSize; ++k) {
        CommuBookEntry& entry = book[k];
        entry.No = static_cast<std::int16_t>(k);
        // All five bytes as they stand: an erased radio shows its 0xFF bytes.
        for (std::size_t i = 0; i < IdBytes; ++i) {
            entry.CallID.bytes[i] = static_cast<char>(image[IdTable + SlotSize * k + i]);
        }
        std::string raw;
        for (std::size_t i = 0; i < NameBytesRead; ++i) {
            const char c = static_cast<char>(image[NameTable + SlotSize * k + i]);
            if (c == Erased) break;
            raw.push_back(c);
        }
        entry.Name = StoredBookText<7>(TrimFixedText(raw));
    }
}

}  // namespace zr
