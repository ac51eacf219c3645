// Which blocks a read or write visits. A read first fetches only the blocks holding the
// channel-in-use bitmap, then everything except the records of unused channels; a write
// skips the records of channels the data set does not hold. The never-used range
// 0x30F0..0x31FF is skipped by both.
//
//   0x0000 .. 0x18FF   200 channel records, 32 bytes (two blocks) each
//   0x1940 .. 0x197F   channel-in-use and scan bitmaps (the first read phase)
//   0x30F0 .. 0x31FF   never transferred
//   0x3290             last block of the image
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

namespace zr {

inline constexpr int ImageFirstBlock = 0x0000;
inline constexpr int ImageLastBlock = 0x3290;
inline constexpr int ImageBlockCount = 810;
inline constexpr int ChannelBitmapStart = 0x1940;
inline constexpr int ChannelBitmapEnd = 0x197F;
inline constexpr int NeverTransferredStart = 0x30F0;
inline constexpr int NeverTransferredEnd = 0x31FF;
inline constexpr int ChannelRecordSize = 32;
inline constexpr int LinkChannelCount = 200;

struct AddressRange {
    int Start = 0;
    int End = 0;  // inclusive
    bool operator==(const AddressRange&) const = default;
};

// Ranges in the order added; a range starting right after the one added before extends it,
// so a run of unused channels becomes one range.
class RangeList {
  public:
    void Add(int start, int end);
    const std::vector<AddressRange>& Ranges() const { return ranges_; }
    int BlockCount() const;

  private:
    std::vector<AddressRange> ranges_;
};

using ChannelsInUse = std::bitset<LinkChannelCount>;  // bit n-1 for channel n

RangeList ReadIncludeList();
// The never-transferred range, then the record of every channel not in use.
RangeList SkipListForUnusedChannels(const ChannelsInUse& inUse);
// The read's second phase also skips what the first phase fetched.
RangeList ReadSkipList(std::span<const std::uint8_t> image);
// Bit (n-1) mod 8 of byte 0x1940 + (n-1) div 8, least significant bit first.
ChannelsInUse ChannelsInUseFromBitmap(std::span<const std::uint8_t> image);

// The blocks of the image a skip list leaves to transfer.
int BlocksToTransfer(const RangeList& skip);

// An address inside an include range stays; below a range it becomes that range's start;
// past every range there is nothing left to include (-1).
int MapThroughIncludeList(const RangeList& include, int address);
// An address inside a skip range moves past it.
int MapThroughSkipList(const RangeList& skip, int address);

}  // namespace zr
