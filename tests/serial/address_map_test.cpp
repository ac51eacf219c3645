// Which blocks the fast transfer leaves out.
#include <gtest/gtest.h>

#include <array>

#include "common/serial/AddressMap.h"

namespace zr {
namespace {

// Builds a set with every channel marked in use, then clears the listed ones. Channels are
// numbered from 1, so channel n clears bit n-1.
ChannelsInUse AllBut(std::initializer_list<int> unused) {
    ChannelsInUse inUse;
    inUse.set();
    for (int n : unused) inUse.reset(static_cast<std::size_t>(n - 1));
    return inUse;
}

TEST(AddressMap, ConsecutiveUnusedChannelsFormOneRange) {
    // Channels 5..9 are adjacent, so they merge into one range. The expected ranges put channel
    // n's record at (n-1)*0x20, two blocks long; for example, channel 200 is at 199*0x20 = 0x18E0.
    // The range 0x30F0..0x31FF is listed even though no channel maps to it.
    auto skip = SkipListForUnusedChannels(AllBut({5, 6, 7, 8, 9, 200}));
    const std::vector<AddressRange> want = {{0x30F0, 0x31FF}, {0x0080, 0x011F}, {0x18E0, 0x18FF}};
    EXPECT_EQ(skip.Ranges(), want);
    // 810 blocks of 16 bytes make up the 12960-byte image. 0x30F0..0x31FF is 17 blocks, channels
    // 5..9 are 10 blocks, and channel 200 is 2.
    EXPECT_EQ(BlocksToTransfer(skip), 810 - 17 - 10 - 2);
    // An address inside a skipped range maps to the first address past that range. Addresses
    // outside every range stay as they are.
    EXPECT_EQ(MapThroughSkipList(skip, 0x0080), 0x0120);
    EXPECT_EQ(MapThroughSkipList(skip, 0x0110), 0x0120);
    EXPECT_EQ(MapThroughSkipList(skip, 0x0070), 0x0070);
    EXPECT_EQ(MapThroughSkipList(skip, 0x30F0), 0x3200);
}

TEST(AddressMap, ReadSkipListComesFromTheBitmapAndLeavesOutTheFirstPhase) {
    std::array<std::uint8_t, 12960> image{};
    image.fill(0xFF);
    // Channels 5..9 unused: bits 4..7 of the first byte, bit 0 of the second.
    image[0x1940] = 0x0F;
    // 0xFE clears bit 0 only, which leaves channel 9 unused and channels 10..16 in use.
    image[0x1941] = 0xFE;
    // Channels 193..200 unused.
    image[0x1958] = 0x00;
    auto skip = ReadSkipList(image);
    const std::vector<AddressRange> want = {
        {0x30F0, 0x31FF}, {0x0080, 0x011F}, {0x1800, 0x18FF}, {0x1940, 0x197F}};
    EXPECT_EQ(skip.Ranges(), want);
    // The bitmap area 0x1940..0x197F is 4 more blocks. They are left out because the first phase
    // already fetched them.
    EXPECT_EQ(BlocksToTransfer(skip), 810 - 17 - 10 - 16 - 4);
}

TEST(AddressMap, BitmapBitsAreLeastSignificantFirst) {
    std::array<std::uint8_t, 12960> image{};
    image[0x1940] = 0x01;  // channel 1
    image[0x1941] = 0x80;  // channel 16
    image[0x1958] = 0x80;  // channel 200
    // 200 channels fill exactly 25 bytes, so the bits of this byte are ignored and the count stays
    // 3.
    image[0x1959] = 0xFF;  // past the last channel
    auto inUse = ChannelsInUseFromBitmap(image);
    EXPECT_EQ(inUse.count(), 3u);
    EXPECT_TRUE(inUse.test(0));
    EXPECT_TRUE(inUse.test(15));
    EXPECT_TRUE(inUse.test(199));
}

TEST(AddressMap, IncludeListMapsUpToItsStartAndEndsPastIt) {
    auto include = ReadIncludeList();
    // An address below the include list's start maps up to 0x1940. One inside the list stays as it
    // is. One past 0x197F yields -1.
    EXPECT_EQ(MapThroughIncludeList(include, 0x0000), 0x1940);
    EXPECT_EQ(MapThroughIncludeList(include, 0x1970), 0x1970);
    EXPECT_EQ(MapThroughIncludeList(include, 0x1980), -1);
}

}  // namespace
}  // namespace zr
