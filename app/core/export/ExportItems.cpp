// The readable channel list of the production export: nine "label|value" texts per channel.
#include <array>
#include <string>
#include <string_view>

#include "app/core/channels/Conversions.h"
#include "app/core/channels/DisplayText.h"
#include "app/core/export/ExportState.h"

namespace zr {

void AddChannelItems(ExportState& state, const ChannelRecord& record, int displayOffset,
                     int commOffset) {
    const int base = state.ChannelCount * ExportState::ItemsPerChannel;
    if (state.ChannelCount < 0 || base + ExportState::ItemsPerChannel > ExportState::ItemCapacity) {
        return;
    }
    // The production line reads these labels; they are fixed, whatever the language.
    static constexpr std::array<std::string_view, ExportState::ItemsPerChannel> kLabels = {
        "显示信道ID", "通信信道ID", "接收频率", "发射频率", "解码",
        "编码",       "功率",       "宽窄带",   "可选信令"};
    // The export runs without the user watching each channel, so conversion notices are
    // dropped here; an unreadable frequency shows as an empty value.
    const std::array<std::string, ExportState::ItemsPerChannel> values = {
        std::to_string(record.Number + displayOffset),
        std::to_string(record.Number + commOffset),
        DigitsToMHz(std::string_view(record.RxFreq.bytes.data(), record.RxFreq.Size)),
        TxFrequencyText(record),
        FormatSignalText("Decode", record, state.Texts),
        FormatSignalText("Encode", record, state.Texts),
        FormatItemText("Power", record.TxPower, state.Texts),
        FormatItemText("WN", record.Bandwidth, state.Texts),
        "Off",
    };
    for (int k = 0; k < ExportState::ItemsPerChannel; ++k) {
        state.Items[static_cast<std::size_t>(base + k)] =
            std::string(kLabels[static_cast<std::size_t>(k)]) + "|" +
            values[static_cast<std::size_t>(k)];
    }
    ++state.ChannelCount;
}

}  // namespace zr
