// Outside bytes of any content must never crash, overrun or hang the parsers: random radio
// images through DecodeAll (and back through EncodeAll), random data files through
// OpenDataFile. Run under the sanitizers, a fault here is a memory error report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "support/Scratch.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// Mostly random bytes, with runs of the values parsers treat specially (0x00, 0xFF, digits,
// small counts), so the edge branches are reached too.
std::uint8_t NextByte(std::mt19937& rng) {
    static const std::uint8_t special[] = {0x00, 0xFF, 0x0F, 0x10, 0x30, 0x39, 0x45, 0x20, 40, 41, 200};
    return rng() % 3 == 0 ? special[rng() % std::size(special)] : static_cast<std::uint8_t>(rng());
}

TEST(Fuzz, RandomImagesDecodeAndEncodeWithoutFault) {
    std::mt19937 rng(20261212);
    for (int round = 0; round < 300; ++round) {
        Workspace ws;
        NewDataSet(ws, {});
        RadioImage image;
        for (auto& b : image.bytes) b = NextByte(rng);
        DecodeAll(image, ws.Working);
        ASSERT_LE(ws.Working.Data.ChannelCount, ChannelSlotCount);
        RadioImage again;
        ClearImage(again, nullptr);
        EncodeAll(ws.Working, again, nullptr);  // may fail with its text, never crash
    }
}

TEST(Fuzz, RandomDataFilesOpenWithoutFault) {
    const auto dir = fs::temp_directory_path() / ("zr_fuzz_" + UniqueSuffix());
    fs::create_directories(dir);
    const auto path = (dir / "f.dat").string();
    std::mt19937 rng(4596);
    Workspace base;
    NewDataSet(base, {});
    const auto valid = SerializeDataSet(base.Working);
    for (int round = 0; round < 200; ++round) {
        auto bytes = valid;
        // Keep the identity so the whole file is read; damage everything else.
        for (std::size_t i = 14; i < bytes.size(); ++i) bytes[i] = NextByte(rng);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Workspace ws;
        ASSERT_EQ(OpenDataFile(ws, path), DataFileError::None);
        IsModified(ws);
        RadioImage image;
        ClearImage(image, nullptr);
        EncodeAll(ws.Working, image, nullptr);
        DecodeAll(image, ws.Working);
        ASSERT_EQ(SaveDataFile(ws, path), DataFileError::None);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zr
