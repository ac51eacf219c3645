// The production export's channel texts: nine "label|value" lines per channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/export/ExportState.h"

namespace zr {
namespace {

TEST(AddChannelItems, NineLabelledTexts) {
    ExportState state;
    // Texts turns each key into "<key>", so any label the export looks up shows as its key, as the
    // power item shows with "<1221>".
    state.Texts = [](int key) { return "<" + std::to_string(key) + ">"; };
    state.ChannelCount = 1;  // appends after what is already listed

    auto r = NewChannelRecord(5, "430.125");
    r.TxMode = 1;
    r.TxFreq.Assign("000500000");
    r.RxToneType = 1;
    r.RxCtcss = 51;
    r.CustomCtcss = 885;
    r.TxToneType = 2;
    r.TxDcs = 531;
    r.TxPower = 1;
    r.Bandwidth = 2;
    r.OptSignal = 3;
    // Writes this record's nine label|value items after the channels already counted, then raises
    // ChannelCount by one.
    AddChannelItems(state, r, 0, -1);

    EXPECT_EQ(state.ChannelCount, 2);
    // With one channel counted before, this record's items form the second block of nine, indices
    // 9 to 17.
    const std::vector<std::string> items(state.Items.begin() + 9, state.Items.begin() + 18);
    EXPECT_EQ(items, (std::vector<std::string>{"显示信道ID|5", "通信信道ID|4", "接收频率|430.12500",
                                               "发射频率|435.12500", "解码|88.5", "编码|D023I",
                                               "功率|<1221>", "宽窄带|25KHz", "可选信令|Off"}));
    // Index 18 stays empty, so exactly nine items were written.
    EXPECT_EQ(state.Items[18], "");
}

TEST(AddChannelItems, AFullListTakesNoMore) {
    ExportState state;
    // The count is set to the most channels the item capacity holds, so the list is already full.
    state.ChannelCount = ExportState::ItemCapacity / ExportState::ItemsPerChannel;
    const auto before = state.ChannelCount;
    AddChannelItems(state, NewChannelRecord(1, "435"), 0, -1);
    EXPECT_EQ(state.ChannelCount, before);
    // The last item stays empty, so nothing was written past the capacity.
    EXPECT_EQ(state.Items.back(), "");
}

}  // namespace
}  // namespace zr
