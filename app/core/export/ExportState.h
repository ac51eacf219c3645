// The production export collects, while its dialog is open, which 16-byte blocks of the
// image the encoders wrote and the readable texts of each exported channel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/base/TextLookup.h"

namespace zr {

struct ExportState {
    static constexpr int BlockCount = 810;  // 810 x 16 = the whole image
    static constexpr int ItemCapacity = 4096;
    static constexpr int ItemsPerChannel = 9;

    bool Active = false;
    std::int16_t ExportChannels = 1;
    std::int16_t ExportFunctions = 0;
    std::int16_t ExportDtmf = 0;
    std::int16_t ExportFiveTone = 0;
    std::int16_t ExportContactBook = 0;
    std::array<std::uint8_t, BlockCount> BlockMask{};
    std::array<std::string, ItemCapacity> Items{};
    std::int16_t ChannelCount = 0;
    TextLookup Texts;  // language texts for the signal and power columns

    // True when an encoder should report for the group whose flag is given.
    bool Reports(std::int16_t flag) const { return Active && flag > 0; }

    void MarkExportRange(int start, int length) {
        if (length <= 0) return;
        for (int b = start / 16; b <= (start + length - 1) / 16 && b < BlockCount; ++b) {
            if (b >= 0) BlockMask[b] = 1;
        }
    }
};

inline void ResetExportSelection(ExportState& state) {
    state.ExportChannels = 1;
    state.ExportFunctions = state.ExportDtmf = state.ExportFiveTone = state.ExportContactBook = 0;
}

// Appends the nine "label|value" texts of one channel.
void AddChannelItems(ExportState& state, const ChannelRecord& record, int displayOffset,
                     int commOffset);

}  // namespace zr
