// zr5920 read and write against radio-sim over a real pseudo-terminal: every block that moves
// is the radio's (read) or the encoded data set's (write), in the order the fast transfer
// visits them, and nothing else moves. Run unpaced and paced, so that replies also arrive in
// pieces. And zr5920 embedded, which reads the embedded area.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/radio/DataFile.h"
#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

// Blocks (start addresses) where `got` differs from `want`, for a readable failure.
std::vector<std::string> DifferingBlocks(std::span<const std::uint8_t> got,
                                         std::span<const std::uint8_t> want,
                                         const std::vector<std::uint16_t>& blocks) {
    std::vector<std::string> differing;
    for (auto b : blocks) {
        if (!std::equal(want.begin() + b, want.begin() + b + 16, got.begin() + b)) {
            char name[8];
            std::snprintf(name, sizeof name, "%04X", b);
            differing.push_back(name);
        }
    }
    return differing;
}

std::vector<std::uint16_t> OtherBlocks(const std::vector<std::uint16_t>& transferred) {
    std::vector<std::uint16_t> others;
    for (std::uint16_t b = 0; b < RadioImage::Size; b += 16) {
        if (std::find(transferred.begin(), transferred.end(), b) == transferred.end()) {
            others.push_back(b);
        }
    }
    return others;
}

class Transfer : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        for (const char* command : {"read", "write"}) {
            if (!Zr5920Knows(command)) GTEST_SKIP() << "zr5920 has no '" << command << "' yet";
        }
    }
    std::vector<std::string> SimOptions(std::vector<std::string> more = {}) const {
        more.insert(more.begin(), {"--baud", GetParam()});
        return more;
    }
    TempDir dir;
};

TEST_P(Transfer, ReadReturnsTheRadioMemoryInEveryTransferredBlock) {
    ChannelSet unused = {5, 6, 7, 8, 9, 50, 200};
    for (int n = 120; n <= 135; ++n) unused.insert(n);
    const ChannelSet used = AllChannelsBut(unused);
    const RadioImage memory = RandomMemory(11, used);
    WriteBytes(dir.File("radio.img"), memory.bytes);
    SimulatedRadio radio(dir, SimOptions({"--band", "1"}));
    ASSERT_FALSE(radio.Port().empty());

    const auto out = dir.File("out.dat"), image = dir.File("out.img");
    auto result = RunZr5920(dir, {"read", "--port", radio.Port(), out, "--image", image});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    radio.Stop();

    EXPECT_EQ(radio.TracedFrames(), ExpectedReadFrames(used));
    auto read = ReadBytes(image);
    ASSERT_EQ(read.size(), RadioImage::Size);
    const auto transferred = TransferredBlocks(used);
    EXPECT_EQ(DifferingBlocks(read, memory.bytes, transferred), std::vector<std::string>{});
    const std::vector<std::uint8_t> zeros(RadioImage::Size, 0);
    EXPECT_EQ(DifferingBlocks(read, zeros, OtherBlocks(transferred)), std::vector<std::string>{});

    // The data set takes the radio's band.
    auto saved = ReadBytes(out);
    ASSERT_EQ(saved.size(), DataFileSize);
    EXPECT_EQ(saved[8] | (saved[9] << 8), 1);
}

TEST_P(Transfer, WriteLeavesTheEncodedImageInEveryTransferredBlock) {
    ChannelSet unused = {1, 5, 6, 7, 8, 9, 77};
    for (int n = 150; n <= 199; ++n) unused.insert(n);
    const ChannelSet used = AllChannelsBut(unused);
    const auto in = dir.File("in.dat"), expected = dir.File("expected.img");
    MakeDataFile(dir, in, used);
    auto encoded = RunZr5920(dir, {"encode", in, expected});
    ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    // The radio held something else everywhere before.
    const RadioImage before = RandomMemory(23, AllChannelsBut({}));
    WriteBytes(dir.File("radio.img"), before.bytes);
    SimulatedRadio radio(dir, SimOptions());
    ASSERT_FALSE(radio.Port().empty());

    auto result = RunZr5920(dir, {"write", "--port", radio.Port(), in});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    radio.Stop();

    EXPECT_EQ(radio.TracedFrames(), ExpectedWriteFrames(used));
    const RadioImage after = radio.Memory();
    const auto transferred = TransferredBlocks(used);
    EXPECT_EQ(DifferingBlocks(after.bytes, ReadBytes(expected), transferred),
              std::vector<std::string>{});
    EXPECT_EQ(DifferingBlocks(after.bytes, before.bytes, OtherBlocks(transferred)),
              std::vector<std::string>{});
}

// The embedded-information read: all 16 blocks of the area, no password block, the area
// exactly as the radio holds it.
TEST(EmbeddedRead, ReturnsTheWholeAreaAndShowsItsFields) {
    if (!Zr5920Knows("embedded")) GTEST_SKIP() << "zr5920 has no 'embedded' yet";
    TempDir dir;
    SimulatedRadio radio(dir, {"--password", "12", "--band", "1"});
    ASSERT_FALSE(radio.Port().empty());
    const auto raw = dir.File("area.bin");
    auto result = RunZr5920(dir, {"embedded", "--port", radio.Port(), "--raw", raw});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    radio.Stop();

    std::vector<std::string> frames = {"PROGRAM", "IDENT"};
    for (int b = 0x3B00; b <= 0x3BF0; b += 16) {
        char name[8];
        std::snprintf(name, sizeof name, "R %04X", b);
        frames.push_back(name);
    }
    frames.push_back("END");
    EXPECT_EQ(radio.TracedFrames(), frames);
    const auto area = radio.Area();
    EXPECT_EQ(ReadBytes(raw), std::vector<std::uint8_t>(area.begin(), area.end()));
    EXPECT_NE(result.Out.find("Serial Number: 2024010100000001\n"), std::string::npos)
        << result.Out;
    EXPECT_NE(result.Out.find("Frequency: Band 2\n"), std::string::npos) << result.Out;
    // The dump holds the programming password: for its owner's eyes only.
    EXPECT_EQ(std::filesystem::status(raw).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A read whose data file cannot be saved leaves no output behind: the image it had already
// written goes too, and the data file that refused stays as it was.
TEST(ReadOutputs, AFailedSaveRemovesEveryOutputOfTheRun) {
    if (!Zr5920Knows("read")) GTEST_SKIP() << "zr5920 has no 'read' yet";
    TempDir dir;
    const auto out = dir.File("out.dat"), image = dir.File("out.img");
    const std::vector<std::uint8_t> old = {1, 2, 3};
    WriteBytes(out, old);
    std::filesystem::permissions(out, std::filesystem::perms::owner_read);
    SimulatedRadio radio(dir, {});
    ASSERT_FALSE(radio.Port().empty());
    auto result = RunZr5920(dir, {"read", "--port", radio.Port(), out, "--image", image});
    radio.Stop();
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Err.find("file error. The file is read-only."), std::string::npos)
        << result.Err;
    EXPECT_FALSE(FileExists(image));
    EXPECT_EQ(ReadBytes(out), old);
}

INSTANTIATE_TEST_SUITE_P(Line, Transfer, ::testing::Values("0", "115200"), [](const auto& info) {
    return std::string(info.param) == "0" ? "Unpaced" : "Paced";
});

}  // namespace
}  // namespace zr::e2e
