/*
 * Describes parts of the radio image as lists of inclusive byte ranges and moves an address past
 * or into them. A read's skip list comes from the channel bitmap in the image: each unused
 * channel's record plus a never-transferred range, with the bitmap range added, and the blocks
 * left to transfer are the image's blocks minus the skipped ones.
 */
#include "common/serial/AddressMap.h"

namespace zr {

// Only a range starting right after the last one is merged: Add(0,15) then Add(16,31) gives 0..31.
// Overlapping or out-of-order ranges stay separate entries.
void RangeList::Add(int start, int end) {
    if (!ranges_.empty() && ranges_.back().End + 1 == start) {
        ranges_.back().End = end;
    } else {
        ranges_.push_back({start, end});
    }
}

int RangeList::BlockCount() const {
    int blocks = 0;
    // Each range counts whole 16-byte blocks, so a partial block rounds down.
    for (const auto& r : ranges_) blocks += (r.End - r.Start + 1) / 16;
    return blocks;
}

RangeList ReadIncludeList() {
    RangeList list;
    list.Add(ChannelBitmapStart, ChannelBitmapEnd);
    return list;
}

RangeList SkipListForUnusedChannels(const ChannelsInUse& inUse) {
    RangeList list;
    list.Add(NeverTransferredStart, NeverTransferredEnd);
    for (int n = 1; n <= LinkChannelCount; ++n) {
        if (inUse.test(static_cast<std::size_t>(n - 1))) continue;
        int start = (n - 1) * ChannelRecordSize;
        list.Add(start, start + ChannelRecordSize - 1);
    }
    return list;
}

ChannelsInUse ChannelsInUseFromBitmap(std::span<const std::uint8_t> image) {
    ChannelsInUse inUse;
    for (int n = 1; n <= LinkChannelCount; ++n) {
        // Channel n is bit (n-1)%8 of byte (n-1)/8 from the bitmap start; channel 10 is bit 1 of
        // the second byte.
        auto byte = image[static_cast<std::size_t>(ChannelBitmapStart + (n - 1) / 8)];
        inUse.set(static_cast<std::size_t>(n - 1), (byte >> ((n - 1) % 8)) & 1u);
    }
    return inUse;
}

RangeList ReadSkipList(std::span<const std::uint8_t> image) {
    auto list = SkipListForUnusedChannels(ChannelsInUseFromBitmap(image));
    const auto include = ReadIncludeList();
    for (const auto& r : include.Ranges()) list.Add(r.Start, r.End);
    return list;
}

int BlocksToTransfer(const RangeList& skip) { return ImageBlockCount - skip.BlockCount(); }

int MapThroughIncludeList(const RangeList& include, int address) {
    for (const auto& r : include.Ranges()) {
        // An address before a range moves to its start and one inside stays; past every range
        // gives -1.
        if (address <= r.End) return address < r.Start ? r.Start : address;
    }
    return -1;
}

int MapThroughSkipList(const RangeList& skip, int address) {
    for (const auto& r : skip.Ranges()) {
        // An address inside a skipped range moves to just past it; the result is not looked up
        // again.
        if (address >= r.Start && address <= r.End) return r.End + 1;
    }
    return address;
}

}  // namespace zr
