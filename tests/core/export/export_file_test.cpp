// Production export: the block mask ranges, the text file the factory tooling reads (CR LF,
// GBK, exact line layout), its refusals, and the Export run over the encode chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/export/ExportFile.h"
#include "app/core/radio/ImageCodec.h"
#include "support/ExportMarks.h"
#include "support/Scratch.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Marks every 16-byte block from start / 16 to (start + length - 1) / 16, clamped to the last
// block, 809. For example, 15 + 2 covers bytes 15 and 16, so blocks 0 and 1, and 12950 + 100 gives
// only 809. A zero length marks nothing.
TEST(ExportMask, RangesMarkEveryBlockTheyTouch) {
    struct Case {
        int start, length;
        std::set<int> blocks;
    };
    const Case cases[] = {
        {6464, 64, Blocks(404, 407)},     // channel bitmaps
        {6528, 16, {408}},                // power-on text
        {12800, 112, Blocks(800, 806)},   // function settings
        {6544, 336, Blocks(409, 429)},    // DTMF
        {12910, 2, {806}},                // DTMF presence bitmap: inside a block
        {10464, 2048, Blocks(654, 781)},  // contact book
        {(3 - 1) * 32, 32, {4, 5}},       // channel 3
        {15, 2, {0, 1}},                  // straddles a block boundary
        {12950, 100, {809}},              // runs past the image: stops at the last block
        {100, 0, {}},
    };
    for (const auto& c : cases) {
        ExportState state;
        state.MarkExportRange(c.start, c.length);
        EXPECT_EQ(MarkedBlocks(state), c.blocks) << c.start << "+" << c.length;
    }
}

class ExportFileTest : public ::testing::Test {
  protected:
    // Each test gets its own scratch folder, removed in TearDown, so counting the files in it
    // shows whether a write left anything behind.
    void SetUp() override {
        dir_ = MakeTestFolder("zr_export");
        state_ = std::make_unique<ExportState>();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Contents(const std::string& path) {
        // Binary mode keeps CR LF as written, so Lines can check the line endings.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Lines without their CR LF; fails the test on any line not ended by CR LF.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const auto end = text.find("\r\n", pos);
            if (end == std::string::npos) {
                ADD_FAILURE() << "last line lacks CR LF";
                break;
            }
            lines.push_back(text.substr(pos, end - pos));
            // A lone LF before the CR LF would still split lines for a reader that splits on LF
            // alone, so it is reported.
            if (lines.back().find('\n') != std::string::npos)
                ADD_FAILURE() << "bare LF in line " << lines.size();
            pos = end + 2;
        }
        return lines;
    }
    // Counts directory entries, which reveals partial or temporary files a failed write might
    // leave.
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
    std::unique_ptr<ExportState> state_;
    RadioImage image_;
};

// Layout: "count,9", then nine quoted item lines per channel (Items[0] up to count * 9 - 1), then
// one mask line per block (810), then each image byte in decimal (12960). With count 2 only items
// 0 to 17 are written, so Items[18] never appears.
TEST_F(ExportFileTest, WritesCountItemsMaskAndImageWithCrLf) {
    state_->ChannelCount = 2;
    for (int i = 0; i < 18; ++i) state_->Items[i] = "item" + std::to_string(i);
    state_->Items[0] = "显示信道ID|5";
    state_->Items[18] = "never written";
    state_->BlockMask[0] = state_->BlockMask[809] = 1;
    image_[0] = 255;
    image_[12959] = 7;
    ASSERT_TRUE(WriteExportFile(Path("a.EPM"), *state_, image_));

    const auto lines = Lines(Contents(Path("a.EPM")));
    ASSERT_EQ(lines.size(), 1u + 9 * 2 + 810 + 12960);
    EXPECT_EQ(lines[0], "2,9");
    // Item 0 is turned from UTF-8 into its GBK bytes and wrapped in double quotes.
    EXPECT_EQ(lines[1], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|5\"");  // GBK, in double quotes
    EXPECT_EQ(lines[2], "\"item1\"");
    EXPECT_EQ(lines[18], "\"item17\"");
    EXPECT_EQ(lines[19], "1");
    EXPECT_EQ(lines[20], "0");
    EXPECT_EQ(lines[19 + 809], "1");
    EXPECT_EQ(lines[19 + 810], "255");
    EXPECT_EQ(lines[19 + 811], "0");
    EXPECT_EQ(lines.back(), "7");
}

TEST_F(ExportFileTest, ChannelCountIsBoundedByTheItemTable) {
    struct Case {
        std::int16_t count;
        int written;
    };
    // A count of zero or below writes no channels; above 455 it is capped at 455, so 30000 yields
    // 455 * 9 item lines.
    for (const auto& c : {Case{0, 0}, Case{-3, 0}, Case{455, 455}, Case{30000, 455}}) {
        state_->ChannelCount = c.count;
        ASSERT_TRUE(WriteExportFile(Path("a.EPM"), *state_, image_)) << c.count;
        const auto lines = Lines(Contents(Path("a.EPM")));
        EXPECT_EQ(lines.front(), std::to_string(c.written) + ",9");
        EXPECT_EQ(lines.size(), 1u + 9 * c.written + 810 + 12960) << c.count;
    }
}

TEST_F(ExportFileTest, FailureLeavesNoPartialFileAndKeepsAnOldOne) {
    // The temporary stream writes and closes at the end of this statement, giving a prior file
    // that failed writes must not replace.
    std::ofstream(Path("old.EPM")) << "old contents";
    state_->ChannelCount = 1;
    // Not UTF-8; and a character GBK cannot represent.
    for (const std::string& bad : {"\xFF\xFE"s, "A\xF0\x9F\x98\x80"s}) {
        state_->Items[4] = bad;
        EXPECT_FALSE(WriteExportFile(Path("old.EPM"), *state_, image_));
        EXPECT_FALSE(WriteExportFile(Path("new.EPM"), *state_, image_));
    }
    state_->Items[4] = "ok";
    EXPECT_FALSE(WriteExportFile(Path("no/such/dir/a.EPM"), *state_, image_));
    EXPECT_EQ(Contents(Path("old.EPM")), "old contents");
    // Only old.EPM remains: neither the refused encodings nor the missing directory created a
    // file.
    EXPECT_EQ(FilesInDir(), 1u);
}

class ExportRunTest : public ExportFileTest {
  protected:
    void SetUp() override {
        ExportFileTest::SetUp();
        // Band 0 and a new data set give a fixed channel layout. CallID "321" gives the contact
        // book a known first byte at 10464.
        ws_.Band.Select(0);
        NewDataSet(ws_, {});
        ws_.Working.Data.Book[0].CallID.Assign("321");
    }
    Workspace ws_;
};

TEST_F(ExportRunTest, ContactBookChoiceMarksItsBlockAndARerunStartsAfresh) {
    ExportChoice choice;
    choice.ContactBook = true;
    auto outcome = RunExport(ws_, image_, *state_, choice, Path("a.EPM"));
    EXPECT_EQ(outcome.EncoderFailure, "");
    EXPECT_EQ(outcome.FileError, "");
    // RunExport encodes into image_, marks blocks in state_ and writes the file. Active is set
    // only during the run. ExportChannels is 1 even though only ContactBook was chosen.
    EXPECT_TRUE(ws_.EncodeOk);
    EXPECT_FALSE(state_->Active) << "the run leaves the export as it found it";
    EXPECT_EQ(state_->ExportContactBook, 1);
    EXPECT_EQ(state_->ExportChannels, 1);
    const auto marked = MarkedBlocks(*state_);
    for (int b = 654; b <= 781; ++b) EXPECT_TRUE(marked.count(b)) << b;
    EXPECT_EQ(image_[10464], '3');
    const auto lines = Lines(Contents(Path("a.EPM")));
    const int channels = state_->ChannelCount;
    ASSERT_EQ(lines.size(), 1u + 9 * channels + 810 + 12960);
    // The mask line for block 654, the first contact-book block, comes after the header and the 9
    // * channels item lines.
    EXPECT_EQ(lines[1 + 9 * channels + 654], "1");
    // 51 is the decimal value of the character '3' at offset 10464.
    EXPECT_EQ(lines[1 + 9 * channels + 810 + 10464], "51");

    // The second run clears what the first marked.
    outcome = RunExport(ws_, image_, *state_, ExportChoice{}, Path("b.EPM"));
    EXPECT_EQ(outcome.FileError, "");
    EXPECT_EQ(state_->ExportContactBook, 0);
    for (int b = 654; b <= 781; ++b) EXPECT_FALSE(MarkedBlocks(*state_).count(b)) << b;
}

TEST_F(ExportRunTest, UnwritableFileIsReportedApartFromTheEncoders) {
    // The encoders succeed, so only FileError is set. The image is still encoded but no file
    // exists.
    const auto outcome = RunExport(ws_, image_, *state_, ExportChoice{}, Path("missing/a.EPM"));
    EXPECT_EQ(outcome.EncoderFailure, "");
    EXPECT_EQ(outcome.FileError, ExportFileErrorText);
    EXPECT_EQ(image_[10464], '3') << "the image still holds the fresh encoding";
    EXPECT_EQ(FilesInDir(), 0u);
}

TEST_F(ExportRunTest, FailingEncoderStillWritesTheFileAsFarAsItGot) {
    // Slots 3 and 4 hold channels 1 and 2; channel 2's frequency cannot be encoded.
    ws_.Working.Channels[4].RxFreq.Assign("04301250Z");
    ExportChoice choice;
    choice.ContactBook = true;
    // The frequency encoder fails at channel 2. The file is still written from what was reached:
    // one channel, blocks 0 and 1 (channel 1's 32 bytes at offset 0) plus the bitmap blocks, and
    // no contact book, so byte 10464 stays 0.
    const auto outcome = RunExport(ws_, image_, *state_, choice, Path("a.EPM"));
    EXPECT_EQ(outcome.EncoderFailure, "SetCommDataByFrequencyError");
    EXPECT_EQ(outcome.FileError, "");
    EXPECT_FALSE(ws_.EncodeOk);
    std::set<int> expected = {0, 1};  // channel 1 only; the chain stopped before the book
    expected.merge(Blocks(404, 407));
    EXPECT_EQ(MarkedBlocks(*state_), expected);
    const auto lines = Lines(Contents(Path("a.EPM")));
    EXPECT_EQ(lines.front(), "1,9");
    ASSERT_EQ(lines.size(), 1u + 9 + 810 + 12960);
    EXPECT_EQ(lines[1 + 9 + 810 + 10464], "0");
}

TEST_F(ExportRunTest, ChannelsOneAndThreeMarkTheirRecordsAndTheBitmaps) {
    // The new data set holds 201, 202, 203, 1 and 2; make the second memory channel number 3.
    ws_.Working.Channels[4].Number = 3;
    // Channel 3's record starts at (3 - 1) * 32 = 64, so it marks blocks 4 and 5, next to channel
    // 1's blocks 0 and 1.
    const auto outcome = RunExport(ws_, image_, *state_, ExportChoice{}, Path("a.EPM"));
    EXPECT_EQ(outcome.EncoderFailure, "");
    std::set<int> expected = {0, 1, 4, 5};
    expected.merge(Blocks(404, 407));
    EXPECT_EQ(MarkedBlocks(*state_), expected);
    const auto lines = Lines(Contents(Path("a.EPM")));
    EXPECT_EQ(lines.front(), "2,9");
    EXPECT_EQ(lines.size(), 1u + 9 * 2 + 810 + 12960);
    // Row 0 of channel 3 is its display ID, row 1 its communication ID one lower.
    EXPECT_EQ(lines[10], "\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|3\"");
    EXPECT_EQ(lines[11].substr(lines[11].size() - 3), "|2\"");
}

TEST_F(ExportRunTest, OnlyVfosAndSpecialChannelListNoChannels) {
    // With only the three slots above 200 left, no memory channel is listed: the count is 0 and
    // only the bitmap blocks 404 to 407 are marked.
    ws_.Working.Data.ChannelCount = 3;  // slots 0..2 hold 201, 202, 203
    const auto outcome = RunExport(ws_, image_, *state_, ExportChoice{}, Path("a.EPM"));
    EXPECT_EQ(outcome.EncoderFailure, "");
    EXPECT_EQ(MarkedBlocks(*state_), Blocks(404, 407));
    const auto lines = Lines(Contents(Path("a.EPM")));
    EXPECT_EQ(lines.front(), "0,9");
    EXPECT_EQ(lines.size(), 1u + 810 + 12960);
}

TEST_F(ExportRunTest, FunctionAndDtmfChoicesMarkTheirBlocks) {
    ws_.Working.Data.ChannelCount = 3;
    struct Case {
        ExportChoice choice;
        std::set<int> blocks;
    };
    // Functions also marks block 408 (the power-on text at 6528), and DTMF marks block 806 (its
    // presence bytes).
    std::set<int> functions = Blocks(800, 806);
    functions.insert(408);
    std::set<int> dtmf = Blocks(409, 429);
    dtmf.insert(806);
    const Case cases[] = {{{.Functions = true}, functions}, {{.Dtmf = true}, dtmf}};
    for (const auto& c : cases) {
        const auto outcome = RunExport(ws_, image_, *state_, c.choice, Path("a.EPM"));
        ASSERT_EQ(outcome.EncoderFailure, "");
        std::set<int> expected = Blocks(404, 407);
        expected.insert(c.blocks.begin(), c.blocks.end());
        // Each run starts afresh, so the expected set is the bitmap blocks plus only the current
        // case's blocks.
        EXPECT_EQ(MarkedBlocks(*state_), expected);
    }
}

}  // namespace
}  // namespace zr
