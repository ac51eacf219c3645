// The data-file sizes of every record are fixed by the files already in users' hands.
#include <gtest/gtest.h>

#include "app/core/RadioDataSet.h"
#include "app/core/RecordIo.h"

namespace zr {
namespace {

// Each count is the byte size of a record in the data file, so adding, removing or resizing any
// field changes these numbers and files already written would no longer read.
TEST(RecordLayout, EveryRecordHasItsFileSize) {
    EXPECT_EQ(SerializedSize<ChannelRecord>(), 174u);
    EXPECT_EQ(SerializedSize<DtmfRecord>(), 531u);
    EXPECT_EQ(SerializedSize<TwoToneRecord>(), 568u);
    EXPECT_EQ(SerializedSize<FiveToneRecord>(), 5607u);
    EXPECT_EQ(SerializedSize<OptionRecord>(), 214u);
    EXPECT_EQ(SerializedSize<ScanRecord>(), 18u);
    EXPECT_EQ(SerializedSize<AlertRecord>(), 12u);
    EXPECT_EQ(SerializedSize<CommuBook>(), 1792u);
    EXPECT_EQ(SerializedSize<FmChannelEntry>(), 14u);
    EXPECT_EQ(SerializedSize<RogerBeepPattern>(), 60u);
    EXPECT_EQ(SerializedSize<RadioDataRecord>(), 10640u);
    EXPECT_EQ(SerializedSize<RadioDataSet>(), 45962u);
}

TEST(RecordLayout, ShortBufferStopsReadingWithoutTouchingTheRest) {
    // The 20 bytes of 0x31 are fewer than the 174 a ChannelRecord needs, so the read fails
    // partway: Number, within those 20 bytes, becomes 0x3131, and Name keeps the value set before
    // the read.
    ChannelRecord r;
    r.Name = FixedText<6>::FromString("KEEP");
    std::vector<std::uint8_t> bytes(20, 0x31);
    ByteReader reader(bytes);
    reader.Read(r);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(r.Number, 0x3131);
    EXPECT_EQ(r.Name.Trimmed(), "KEEP");
}

}  // namespace
}  // namespace zr
