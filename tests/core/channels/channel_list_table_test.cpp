// The printed channel list's texts: every channel in use in grid order with the grid's texts,
// the headers and heading lines in the lookup's language, names as the record holds them.
#include <gtest/gtest.h>

#include <string>

#include "app/core/channels/ChannelListTable.h"
#include "app/core/channels/ChannelTableOps.h"

namespace zr {
namespace {

// "[key]" for every key, so a test sees which text went where.
std::string KeyText(int key) { return "[" + std::to_string(key) + "]"; }

TEST(ChannelListTable, EveryChannelInUseInGridOrderWithTheGridsTexts) {
    Workspace ws;
    ws.CurrentPath = "/home/user/radios/site A.dat";
    for (int number : {203, 12, 201, 1})
        AppendChannel(ws.Working, NewChannelRecord(number, "435.5"));
    ChannelRecord r = NewChannelRecord(7, "145.6");
    r.TxMode = 1;
    r.TxFreq.Assign("000060000");
    r.Name = FixedText<6>::FromString("\xD6\xD0\xCE\xC4");  // GBK bytes stay as they are
    r.RxToneType = 2;
    r.RxDcs = 19 + 512;
    r.TxToneType = 1;
    r.TxCtcss = 51;
    r.CustomCtcss = 885;
    r.TxPower = 1;
    r.Bandwidth = 2;
    r.ScanAdd = 0;
    r.OptSignal = 1;
    r.DtmfCode = 2;
    AppendChannel(ws.Working, r);
    ChannelRecord unused = NewChannelRecord(9, "435.5");
    unused.Valid = 0;
    AppendChannel(ws.Working, unused);

    const ChannelListTable table = MakeChannelListTable(ws, KeyText, "2026-01-02");
    ASSERT_EQ(table.Rows.size(), 5u);
    const std::array<std::string, ListColumnCount> seven = {
        "7",    "\xD6\xD0\xCE\xC4", "145.60000", "146.20000", "D023I",
        "88.5", "[1221]",           "25KHz",     "[1144]",    "DTMF M3"};
    EXPECT_EQ(table.Rows[1], seven);
    std::vector<std::string> numbers;
    for (const auto& row : table.Rows) numbers.push_back(row[0]);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "7", "12", "VFO1", "TRF"}));

    EXPECT_EQ(table.Headers[0], "[3006]");
    EXPECT_EQ(table.Headers[4], "[1107]\n[1112]");
    EXPECT_EQ(table.Headers[9], "[1110]");
    EXPECT_EQ(table.Heading,
              (std::vector<std::string>{"[7102]", "[2012]: site A.dat", "[7103]: R5920-P",
                                        "[7104]: " + ws.Band.Text, "[7105]: 2026-01-02"}));
    EXPECT_EQ(table.PageText, "[7106]");
}

}  // namespace
}  // namespace zr
