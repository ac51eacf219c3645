// Contact book: the call-ID sort and its exchange rule, the image slots with their NUL rules,
// the 1792-byte file, and the rules the contact-book dialog stores edits by.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/contacts/CommuBookFile.h"
#include "app/core/contacts/CommuBookRules.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "support/ExportMarks.h"
#include "support/Scratch.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// Offset of the call-ID slots in the image, 8 bytes each. The name table starts 1024 bytes later
// (128 slots of 8), so the two tables span 2048 bytes.
constexpr std::size_t IdTable = 10464;
// Offset of the name slots, also 8 bytes each.
constexpr std::size_t NameTable = 11488;
// Five erased bytes, the call ID an erased radio reads as.
const std::string FiveFF(5, '\xFF');

// A record set whose book holds only default entries, so a test fills in just the entries it
// needs.
RadioDataSet EmptyBookSet() {
    RadioDataSet set;
    SetCommuBookDefaults(set.Data.Book);
    return set;
}

// Copies the 8 bytes of call-ID slot k out of the image.
std::string IdSlot(const RadioImage& image, int k) {
    return std::string(image.bytes.begin() + IdTable + 8 * k,
                       image.bytes.begin() + IdTable + 8 * k + 8);
}
// Copies the 8 bytes of name slot k out of the image.
std::string NameSlot(const RadioImage& image, int k) {
    return std::string(image.bytes.begin() + NameTable + 8 * k,
                       image.bytes.begin() + NameTable + 8 * k + 8);
}

// ---- sort -------------------------------------------------------------------------------

struct SortCase {
    const char* title;
    std::vector<std::string> ids;  // the first entries of an otherwise empty book
    std::vector<int> order;        // their No (input position) after encoding
};

// Lets failure output show the case title instead of the case's raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.title; }

class CommuBookSort : public ::testing::TestWithParam<SortCase> {};

// In EmptyGoesLast the two 12s from positions 2 and 3 come first in input order, then 300 from
// position 0, and the empty ID from position 1 goes last.
TEST_P(CommuBookSort, SortsByCallIdWithTheExchangeRule) {
    const auto& c = GetParam();
    RadioDataSet set = EmptyBookSet();
    for (std::size_t i = 0; i < c.ids.size(); ++i)
        set.Data.Book[i].CallID = StoredBookText<5>(c.ids[i]);
    RadioImage image;
    // The image starts cleared, with no export state.
    ClearImage(image, nullptr);
    ASSERT_TRUE(EncodeCommuBook(set, image, nullptr).Ok);

    std::vector<int> order;
    // No still holds each entry's input position after the sort, so reading No in book order shows
    // where each entry came from.
    for (std::size_t i = 0; i < c.order.size(); ++i) order.push_back(set.Data.Book[i].No);
    EXPECT_EQ(order, c.order);
    // Empty entries are equal keys: none of them moves.
    for (int k = static_cast<int>(c.ids.size()); k < CommuBookSize; ++k)
        EXPECT_EQ(set.Data.Book[k].No, k);
}

// Leading zeros count by value: 00008 is 8 and 010 is 10, so 8, 9 and 10 come from positions 2, 1
// and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommuBookSort,
    ::testing::Values(
        SortCase{"EmptyGoesLastAndEqualKeysKeepTheirOrder", {"300", "", "12", "12"}, {2, 3, 0, 1}},
        // A stable sort would give 3, 1, 2, 0: the smaller key swapped to the front carries
        // the first 2 past the second one.
        SortCase{"NotAStableSort", {"3", "2", "2", "1"}, {3, 2, 1, 0}},
        // Every non-numeric ID weighs 100000, so five 0xFF and letters are equal keys, and
        // 99999 still sorts before them.
        SortCase{"NonNumericIdsWeighAsEmpty", {"AB", "5", FiveFF, "99999"}, {1, 3, 2, 0}},
        SortCase{"LeadingZerosCountByValue", {"010", "9", "00008"}, {2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.title); });

// Encoding sorts set.Data.Book in place and moves No, ID and name together.
TEST(CommuBookCodec, SortMovesWholeEntriesInTheRecordSetItself) {
    RadioDataSet set = EmptyBookSet();
    set.Data.Book[0] = {7, StoredBookText<5>("500"), StoredBookText<7>("LATER")};
    set.Data.Book[1] = {9, StoredBookText<5>("20"), StoredBookText<7>("FIRST")};
    RadioImage image;
    ASSERT_TRUE(EncodeCommuBook(set, image, nullptr).Ok);
    EXPECT_EQ(set.Data.Book[0],
              (CommuBookEntry{9, StoredBookText<5>("20"), StoredBookText<7>("FIRST")}));
    EXPECT_EQ(set.Data.Book[1],
              (CommuBookEntry{7, StoredBookText<5>("500"), StoredBookText<7>("LATER")}));
}

// ---- encoding ---------------------------------------------------------------------------

struct EncodeCase {
    const char* title;
    std::string callId;  // raw 5 bytes of the field
    std::string name;    // raw 7 bytes of the field
    // The expected 8 bytes of slot 0 in each table.
    std::string idSlot;
    std::string nameSlot;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.title; }

class CommuBookEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(CommuBookEncode, WritesSlotBytes) {
    const auto& c = GetParam();
    RadioDataSet set = EmptyBookSet();
    set.Data.Book[0].CallID.Assign(c.callId);
    set.Data.Book[0].Name.Assign(c.name);
    RadioImage image;
    ClearImage(image, nullptr);
    ASSERT_TRUE(EncodeCommuBook(set, image, nullptr).Ok);
    EXPECT_EQ(IdSlot(image, 0), c.idSlot);
    EXPECT_EQ(NameSlot(image, 0), c.nameSlot);
}

using namespace std::string_literals;
// Digits fill an ID slot and the rest is NUL. An ID with letters or erased bytes is written as
// eight NULs. A name is cut at its first NUL and at its trailing blanks, a seven-character name
// fills seven bytes, and the eighth byte of a name slot stays NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommuBookEncode,
    ::testing::Values(EncodeCase{"FiveDigitsWithoutNul", "12345", "\0      "s, "12345\0\0\0"s,
                                 "\0\0\0\0\0\0\0\0"s},
                      EncodeCase{"ShortIdNulPadded", "123\0 "s, "\0      "s, "123\0\0\0\0\0"s,
                                 std::string(8, '\0')},
                      EncodeCase{"ErasedIdWrittenAsZeros", FiveFF, "\0      "s,
                                 std::string(8, '\0'), std::string(8, '\0')},
                      EncodeCase{"LettersAreNotAnId", "12A\0 "s, "\0      "s, std::string(8, '\0'),
                                 std::string(8, '\0')},
                      EncodeCase{"SixCharacterNameEndsWithNul", "1\0   "s, "ABCDEF\0"s,
                                 "1\0\0\0\0\0\0\0"s, "ABCDEF\0\0"s},
                      EncodeCase{"SevenCharacterNameKeptWhole", "1\0   "s, "ABCDEFG",
                                 "1\0\0\0\0\0\0\0"s, "ABCDEFG\0"s},
                      EncodeCase{"NameCutAtNulAndTrailingBlanks", "1\0   "s, "AB \0XYZ"s,
                                 "1\0\0\0\0\0\0\0"s, "AB\0\0\0\0\0\0"s}),
    [](const auto& info) { return std::string(info.param.title); });

// A full book of five-digit IDs and seven-character names shows exactly which bytes
// EncodeCommuBook touches.
TEST(CommuBookCodec, WritesOnlyItsBlockAndLeavesSpareSlotBytesZero) {
    RadioDataSet set = EmptyBookSet();
    for (int k = 0; k < CommuBookSize; ++k) {
        set.Data.Book[k].CallID.Assign(std::to_string(10000 + k));
        set.Data.Book[k].Name.Assign("NAME" + std::to_string(100 + k));
    }
    RadioImage image;
    ClearImage(image, nullptr);
    ASSERT_TRUE(EncodeCommuBook(set, image, nullptr).Ok);
    for (std::size_t i = 0; i < RadioImage::Size; ++i) {
        const bool inBlock = i >= IdTable && i < IdTable + 2048;
        // Offset within a slot. It only matters for bytes inside the block.
        const std::size_t inSlot = (i - IdTable) % 8;
        // ID slots get 5 written bytes and name slots get 7. The remaining 3 and 1 bytes of each
        // slot stay zero.
        const bool written = inBlock && (i < NameTable ? inSlot < 5 : inSlot < 7);
        // Outside the block the cleared image must stay zero. Each written byte is nonzero because
        // all IDs and names here are digits and letters.
        if (!written)
            ASSERT_EQ(image[i], 0) << "byte " << i;
        else
            ASSERT_NE(image[i], 0) << "byte " << i;
    }
    // Entry 127 is the last one: its ID is 10000 + 127 and its name is NAME followed by 100 + 127.
    EXPECT_EQ(IdSlot(image, 127), "10127\0\0\0"s);
    EXPECT_EQ(NameSlot(image, 127), "NAME227\0"s);
}

// With an active export, the contact book's blocks are marked only when ExportContactBook is set.
TEST(CommuBookCodec, MarksItsBlockOnlyWhenTheExportAsksForIt) {
    for (std::int16_t flag : {0, 1}) {
        RadioDataSet set = EmptyBookSet();
        RadioImage image;
        ExportState state;
        state.Active = true;
        state.ExportContactBook = flag;
        ClearImage(image, &state);
        ASSERT_TRUE(EncodeCommuBook(set, image, &state).Ok);
        // Flag 1 expects blocks 654 through 781 as Blocks builds them, and flag 0 expects none.
        EXPECT_EQ(MarkedBlocks(state), flag ? Blocks(654, 781) : std::set<int>{}) << "flag " << flag;
    }
}

// ---- decoding ---------------------------------------------------------------------------

struct DecodeCase {
    const char* title;
    std::string nameSlot;  // 8 image bytes
    std::string name;      // raw 7 bytes of the decoded field
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.title; }

class CommuBookDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(CommuBookDecode, ReadsNameSlot) {
    const auto& c = GetParam();
    RadioImage image;
    // The case bytes go into name slot 5 of an otherwise default image.
    std::copy(c.nameSlot.begin(), c.nameSlot.end(), image.bytes.begin() + NameTable + 8 * 5);
    RadioDataSet set = EmptyBookSet();
    DecodeCommuBook(image, set);
    // Raw shows all seven stored bytes, so the padding after the name is checked too.
    EXPECT_EQ(set.Data.Book[5].Name.Raw(), c.name);
}

// A decoded name stops at a NUL or an erased byte, loses its trailing blanks and the eighth slot
// byte, and is stored with a NUL after it when shorter than seven, then blanks. An all-erased slot
// decodes as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommuBookDecode,
    ::testing::Values(DecodeCase{"ShortNameGetsNulAndBlanks", "ABC\0\0\0\0\0"s, "ABC\0   "s},
                      DecodeCase{"SevenCharactersKept", "ABCDEFG\0"s, "ABCDEFG"},
                      DecodeCase{"EighthByteCutOff", "ABCDEFGH", "ABCDEFG"},
                      DecodeCase{"ErasedByteEndsTheName",
                                 "AB\xFF"
                                 "CDEFG"s,
                                 "AB\0    "s},
                      DecodeCase{"ErasedSlotIsEmpty", std::string(8, '\xFF'), "\0      "s},
                      DecodeCase{"TrailingBlanksDropped", "AB  \0XY\0"s, "AB\0    "s}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(CommuBookCodec, ErasedRadioShowsFFIdsAndWritesThemBackAsZeros) {
    RadioImage image;
    image.bytes.fill(0xFF);
    RadioDataSet set = EmptyBookSet();
    // No is set to 99 first, which shows that decoding rewrites each No to its slot index.
    for (auto& e : set.Data.Book) e.No = 99;
    DecodeCommuBook(image, set);
    for (int k = 0; k < CommuBookSize; ++k) {
        ASSERT_EQ(set.Data.Book[k].No, k);
        // The erased ID is kept as five 0xFF bytes, and Trimmed keeps them too.
        ASSERT_EQ(set.Data.Book[k].CallID.Raw(), FiveFF);
        ASSERT_EQ(set.Data.Book[k].CallID.Trimmed(), FiveFF);
    }
    ClearImage(image, nullptr);
    // Encoding writes those erased IDs as no ID, so the whole block comes out as zeros.
    ASSERT_TRUE(EncodeCommuBook(set, image, nullptr).Ok);
    for (std::size_t i = IdTable; i < IdTable + 2048; ++i) ASSERT_EQ(image[i], 0) << "byte " << i;
}

TEST(CommuBookCodec, EncodedBookDecodesToTheSameEntries) {
    RadioDataSet set = EmptyBookSet();
    set.Data.Book[0] = {0, StoredBookText<5>("12345"), StoredBookText<7>("ABCDEFG")};
    set.Data.Book[1] = {1, StoredBookText<5>("7"), StoredBookText<7>("X Y")};
    RadioImage image;
    ClearImage(image, nullptr);
    ASSERT_TRUE(EncodeCommuBook(set, image, nullptr).Ok);
    RadioDataSet back = EmptyBookSet();
    DecodeCommuBook(image, back);
    // The sort moved ID 7 ahead of 12345, so the entries decode in swapped order.
    EXPECT_EQ(back.Data.Book[0].CallID.Trimmed(), "7");
    // Decoding pads the name with a NUL and blanks, and the blank inside X Y is kept.
    EXPECT_EQ(back.Data.Book[0].Name.Raw(), "X Y\0   "s);
    EXPECT_EQ(back.Data.Book[1].CallID.Raw(), "12345");
    EXPECT_EQ(back.Data.Book[1].Name.Raw(), "ABCDEFG");
    // An empty entry reads back with five NUL bytes as its ID, displayed empty.
    EXPECT_EQ(back.Data.Book[2].CallID.Raw(), std::string(5, '\0'));
    EXPECT_EQ(back.Data.Book[2].Name.Raw(), "\0      "s);
}

// ---- file -------------------------------------------------------------------------------

class CommuBookFileTest : public ::testing::Test {
  protected:
    // Each test gets its own scratch folder and a default book whose entry 1 has No -2, a short
    // call ID and a seven-character name.
    void SetUp() override {
        dir_ = MakeTestFolder("zr_book");
        SetCommuBookDefaults(book_);
        book_[1] = {-2, StoredBookText<5>("123"), StoredBookText<7>("ABCDEFG")};
    }
    // The folder and every file in it are removed after each test.
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Writes raw bytes to plant existing, short or foreign files.
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
    CommuBook book_{};
};

TEST_F(CommuBookFileTest, LayoutIsFourteenBytesAnEntry) {
    auto bytes = SerializeCommuBook(book_);
    ASSERT_EQ(bytes.size(), CommuBookFileSize);
    // Each entry is 14 bytes: two bytes of No, then the raw 5-byte ID and the raw 7-byte name.
    // Entry 1 therefore occupies bytes 14 to 27.
    const std::string entry1(bytes.begin() + 14, bytes.begin() + 28);
    EXPECT_EQ(entry1,
              "\xFE\xFF"
              "123\0 ABCDEFG"s);
    // 1778 is 127 × 14, the start of the last entry. It holds its No and the default fill of a NUL
    // followed by blanks in both fields.
    EXPECT_EQ(std::string(bytes.begin() + 1778, bytes.end()), "\x7F\0\0    \0      "s);
}

TEST_F(CommuBookFileTest, WriteThenReadGivesTheSameBookAndExactly1792Bytes) {
    // A longer file already there is replaced, not overlaid.
    Write(Path("a.cb"), std::vector<std::uint8_t>(5000, 0x55));
    ASSERT_TRUE(WriteCommuBookFile(Path("a.cb"), book_));
    // The old 5000-byte file is cut to exactly the book's size.
    EXPECT_EQ(fs::file_size(Path("a.cb")), CommuBookFileSize);
    CommuBook back{};
    ASSERT_TRUE(ReadCommuBookFile(Path("a.cb"), back));
    EXPECT_EQ(back, book_);
}

TEST_F(CommuBookFileTest, ForeignFileLoadsItsFirst1792Bytes) {
    std::vector<std::uint8_t> bytes(3000);
    // i * 13 wraps at 256 and gives distinct bytes within each run of 256, so a shifted read would
    // show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 13);
    Write(Path("x.bin"), bytes);
    CommuBook back{};
    ASSERT_TRUE(ReadCommuBookFile(Path("x.bin"), back));
    // Reading takes the first 1792 bytes and ignores the rest. Serializing the result gives those
    // bytes back unchanged, so no byte pattern is rejected.
    EXPECT_EQ(SerializeCommuBook(back),
              std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 1792));
}

TEST_F(CommuBookFileTest, FailuresLeaveTheBookAndFilesAlone) {
    // One byte short of a full book.
    Write(Path("short.cb"), std::vector<std::uint8_t>(1791, 0x31));
    const CommuBook before = book_;
    // A missing file, a short file and a folder all fail to read and leave the book as it was.
    for (const std::string& path : {Path("missing.cb"), Path("short.cb"), dir_.string()}) {
        EXPECT_FALSE(ReadCommuBookFile(path, book_)) << path;
        EXPECT_EQ(book_, before) << path;
    }
    // Writing into a missing folder or onto a folder path fails.
    EXPECT_FALSE(WriteCommuBookFile(Path("no/such/folder/a.cb"), book_));
    EXPECT_FALSE(WriteCommuBookFile(dir_.string(), book_));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()),
              1);  // short.cb
}

// ---- dialog rules -----------------------------------------------------------------------

TEST(CommuBookRules, NumericCallIdIsPlainDigits) {
    // Only a non-empty run of ASCII digits counts, leading zeros included.
    for (const char* id : {"0", "7", "12345", "00000"}) EXPECT_TRUE(IsNumericCallId(id)) << id;
    // Blanks, signs, decimal points, exponents, a NUL and erased bytes are each enough to reject
    // an ID.
    for (std::string id : {""s, " 12"s, "1 2"s, "+12"s, "-1"s, "1.5"s, "1E3"s, "12\0"s, FiveFF}) {
        EXPECT_FALSE(IsNumericCallId(id)) << id;
    }
}

TEST(CommuBookRules, EditorAdmitsTheFieldsCharacters) {
    struct Case {
        int column;
        int code;
        char result;
    };
    // Column 1 takes only digits. Column 2 takes digits, the blank and letters, with lower case
    // turned to upper. Other characters, control codes, codes 127 and above, -1, and columns 0 and
    // 3 all give 0.
    const Case cases[] = {
        {1, '0', '0'}, {1, '9', '9'}, {1, 'a', 0},   {1, 'A', 0},   {1, ' ', 0},   {1, 3, 0},
        {2, 'a', 'A'}, {2, 'z', 'Z'}, {2, 'Q', 'Q'}, {2, '5', '5'}, {2, ' ', ' '}, {2, '\\', 0},
        {2, '~', 0},   {2, 127, 0},   {2, 200, 0},   {2, '-', 0},   {2, '|', 0},   {2, 13, 0},
        {2, 22, 0},    {2, 24, 0},    {0, '1', 0},   {3, 'A', 0},   {2, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BookEditorChar(c.column, c.code), c.result)
            << "column " << c.column << " code " << c.code;
    }
    // The name editor allows 6 characters although the stored field holds 7.
    EXPECT_EQ(BookEditorMaxLength(BookCallIdColumn), 5);
    EXPECT_EQ(BookEditorMaxLength(BookNameColumn), 6);
    EXPECT_EQ(BookEditorMaxLength(BookIndexColumn), 0);
}

TEST(CommuBookRules, CommitStoresTheCellByItsNulRules) {
    struct Case {
        int column;
        std::string editor;
        std::string stored;  // raw bytes of the field afterwards
        std::string shown;
    };
    // A call ID shorter than 5 is ended with a NUL after its trailing blanks are cut. A name is
    // cut at a NUL or trailing blanks and ended with a NUL when shorter than 7. The shown text is
    // the stored text up to its NUL.
    const Case cases[] = {
        {1, "12345", "12345", "12345"},
        {1, "1234", "1234\0"s, "1234"},
        {1, "12  ", "12\0  "s, "12"},
        {1, "", "\0\0   "s, ""},
        {2, "ABCDEF", "ABCDEF\0"s, "ABCDEF"},
        {2, "ABCDEFG", "ABCDEFG", "ABCDEFG"},
        {2, "AB ", "AB\0    "s, "AB"},
        {2, "A\0BC"s, "A\0     "s, "A"},
        {2, "", "\0\0     "s, ""},
    };
    for (const auto& c : cases) {
        CommuBook book{};
        SetCommuBookDefaults(book);
        // Row 4 is entry 3, since row 0 is the header.
        const std::string shown = CommitBookCell(book, 4, c.column, c.editor);
        const CommuBookEntry& e = book[3];
        EXPECT_EQ(c.column == 1 ? e.CallID.Raw() : e.Name.Raw(), c.stored) << c.editor;
        EXPECT_EQ(shown, c.shown) << c.editor;
        CommuBook untouched{};
        SetCommuBookDefaults(untouched);
        // Copying the edited entry into a fresh default book checks that no other entry changed.
        untouched[3] = e;
        EXPECT_EQ(book, untouched) << "only the edited field changes: " << c.editor;
    }
}

TEST(CommuBookRules, HeaderRowAndIndexColumnAreNotStored) {
    CommuBook book{};
    SetCommuBookDefaults(book);
    const CommuBook before = book;
    // Row 0 is the header, column 0 is the index, row 129 lies past the 128 entries and row -1
    // before them. None of these cells stores anything.
    for (auto [row, column] :
         {std::pair{0, 1}, std::pair{0, 2}, std::pair{3, 0}, std::pair{129, 1}, std::pair{-1, 2}}) {
        CommitBookCell(book, row, column, "99");
        EXPECT_EQ(book, before) << row << "," << column;
    }
}

TEST(CommuBookRules, RowTextsShowIndexAndDisplayedFields) {
    CommuBook book{};
    SetCommuBookDefaults(book);
    // The entry's No is 5, yet the row shows 127, because the index column is the row minus one
    // and not No. The name's trailing blanks are not shown.
    book[127] = {5, StoredBookText<5>("42"), FixedText<7>::FromString("ABC   ")};
    EXPECT_EQ(BookRowTexts(book, 128), (std::array<std::string, 3>{"127", "42", "ABC"}));
    EXPECT_EQ(BookRowTexts(book, 1), (std::array<std::string, 3>{"0", "", ""}));
    // Row 0 is the header and gives three empty texts.
    EXPECT_EQ(BookRowTexts(book, 0), (std::array<std::string, 3>{}));
}

}  // namespace
}  // namespace zr
