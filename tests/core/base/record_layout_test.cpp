// The data-file sizes of every record are fixed by the files already in users' hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/core/radio/RadioDataSet.h"
#include "app/core/base/RecordIo.h"

namespace zr {
namespace {

// Each count is the record's size in the data file, so adding, dropping or resizing a member fails
// here. The counts also check each other: a ChannelRecord ends with its 98 reserved bytes at
// offset 76, and 76 + 98 = 174.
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

// Twenty bytes are far fewer than a ChannelRecord's 174, so the read must stop part way through.
// The bytes it does get still land: Number fills offsets 0 and 1, and since both bytes are 0x31 it
// reads 0x3131 whatever the byte order. Name starts at offset 66, past the end of the buffer, so
// it keeps "KEEP".
TEST(RecordLayout, ShortBufferStopsReadingWithoutTouchingTheRest) {
    ChannelRecord r;
    r.Name = FixedText<6>::FromString("KEEP");
    std::vector<std::uint8_t> bytes(20, 0x31);
    ByteReader reader(bytes);
    reader.Read(r);
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(r.Number, 0x3131);
    EXPECT_EQ(r.Name.Trimmed(), "KEEP");
}

// Where one member lands in its record's bytes: the first and last byte that change when
// only that member is set.
template <class R>
std::pair<std::size_t, std::size_t> Span(const std::function<void(R&)>& set) {
    // The default record is the reference; only bytes that differ from its serialization count as
    // the member's own.
    const auto base = SerializeRecord(R{});
    R changed{};
    set(changed);
    const auto bytes = SerializeRecord(changed);
    // Starting first at the size and last at 0 means a setter that changes no byte returns {size,
    // 0}, which never matches an expected span.
    std::size_t first = bytes.size(), last = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Both serializations have one length because the record size is fixed. Only the ends of
        // the span are measured, so a gap of unchanged bytes inside it would go unnoticed.
        if (bytes[i] == base[i]) continue;
        first = std::min(first, i);
        last = i;
    }
    return {first, last};
}

// One expected placement: the member's first byte offset and its byte count in the file, plus a
// setter that changes that member alone.
template <class R>
struct MemberCase {
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::function<void(R&)> set;
};

// Turns offset and size into the inclusive span Span reports. For example RxFreq at offset 6 with
// 9 bytes must change bytes 6 to 14.
template <class R>
void ExpectOffsets(const std::vector<MemberCase<R>>& cases) {
    for (const auto& c : cases) {
        // EXPECT keeps going after a mismatch, so one run reports every misplaced member by name.
        EXPECT_EQ(Span<R>(c.set), std::make_pair(c.offset, c.offset + c.size - 1)) << c.name;
    }
}

// Sets every byte of a 16-bit member or a text, so the whole span shows.
constexpr std::int16_t Word = 0x0102;
// A text filled with N 'Z' characters uses all N of its bytes, so the whole field shows in Span.
template <std::size_t N>
FixedText<N> Full() {
    return FixedText<N>::FromString(std::string(N, 'Z'));
}

TEST(RecordLayout, ChannelMembersSitAtTheirFileOffsets) {
    using C = ChannelRecord;
    // The offsets chain with no gaps: each one is the previous offset plus its size. For example
    // TxFreq starts at 15 = 6 + 9, right after RxFreq.
    ExpectOffsets<C>({
        {"Number", 0, 2, [](C& r) { r.Number = Word; }},
        {"Valid", 2, 2, [](C& r) { r.Valid = Word; }},
        {"ScanAdd", 4, 2, [](C& r) { r.ScanAdd = Word; }},
        {"RxFreq", 6, 9, [](C& r) { r.RxFreq = Full<9>(); }},
        {"TxFreq", 15, 9, [](C& r) { r.TxFreq = Full<9>(); }},
        {"TxMode", 24, 2, [](C& r) { r.TxMode = Word; }},
        {"Step", 26, 2, [](C& r) { r.Step = Word; }},
        {"TxPower", 28, 2, [](C& r) { r.TxPower = Word; }},
        {"Switch1114", 30, 2, [](C& r) { r.Switch1114 = Word; }},
        {"TxProhibit", 32, 2, [](C& r) { r.TxProhibit = Word; }},
        {"Reverse", 34, 2, [](C& r) { r.Reverse = Word; }},
        {"Bandwidth", 36, 2, [](C& r) { r.Bandwidth = Word; }},
        {"TxToneType", 38, 2, [](C& r) { r.TxToneType = Word; }},
        {"RxToneType", 40, 2, [](C& r) { r.RxToneType = Word; }},
        {"DtmfCode", 42, 2, [](C& r) { r.DtmfCode = Word; }},
        {"TxCtcss", 44, 2, [](C& r) { r.TxCtcss = Word; }},
        {"RxCtcss", 46, 2, [](C& r) { r.RxCtcss = Word; }},
        {"TxDcs", 48, 2, [](C& r) { r.TxDcs = Word; }},
        {"RxDcs", 50, 2, [](C& r) { r.RxDcs = Word; }},
        {"BusyLock", 52, 2, [](C& r) { r.BusyLock = Word; }},
        {"DtmfPttId", 54, 2, [](C& r) { r.DtmfPttId = Word; }},
        {"FiveTonePttId", 56, 2, [](C& r) { r.FiveTonePttId = Word; }},
        {"SquelchMode", 58, 2, [](C& r) { r.SquelchMode = Word; }},
        {"OptSignal", 60, 2, [](C& r) { r.OptSignal = Word; }},
        {"TwoToneCode", 62, 2, [](C& r) { r.TwoToneCode = Word; }},
        {"FiveToneCode", 64, 2, [](C& r) { r.FiveToneCode = Word; }},
        {"Name", 66, 6, [](C& r) { r.Name = Full<6>(); }},
        {"CustomCtcss", 72, 2, [](C& r) { r.CustomCtcss = Word; }},
        {"Switch1213", 74, 2, [](C& r) { r.Switch1213 = Word; }},
        {"Reserved", 76, 98, [](C& r) { r.Reserved.fill(1); }},
    });
}

// The members whose order in the radio image differs from their order in the file are the
// ones a mix-up would silently move to another member's place.
TEST(RecordLayout, MembersStoredInAnotherOrderInTheImageKeepTheirFileOrder) {
    using D = DtmfRecord;
    // KillCode and StunCode are each 16 bytes: a 14-character code followed by a 16-bit length,
    // both set so the whole entry shows.
    ExpectOffsets<D>({
        {"KillCode", 468, 16,
         [](D& r) {
             r.KillCode = {Full<14>(), Word};
         }},
        {"StunCode", 484, 16,
         [](D& r) {
             r.StunCode = {Full<14>(), Word};
         }},
        {"OwnId", 508, 5, [](D& r) { r.OwnId = Full<5>(); }},
        {"FirstDigitDelay", 519, 2, [](D& r) { r.FirstDigitDelay = Word; }},
        {"PreSendDelay", 521, 2, [](D& r) { r.PreSendDelay = Word; }},
        {"Sidetone", 529, 2, [](D& r) { r.Sidetone = Word; }},
    });
    using O = OptionRecord;
    // fill sets every element of KeyFunction, so the span runs from its first element to its last.
    ExpectOffsets<O>({
        {"PowerOnPassword", 16, 6, [](O& r) { r.PowerOnPassword = Full<6>(); }},
        {"KeyFunction", 70, 24, [](O& r) { r.KeyFunction.fill(Word); }},
        {"PowerOnText", 102, 8, [](O& r) { r.PowerOnText = Full<8>(); }},
        {"VoxOn", 110, 2, [](O& r) { r.VoxOn = Word; }},
        {"VoxDelay", 112, 2, [](O& r) { r.VoxDelay = Word; }},
        {"VoxLevel", 114, 2, [](O& r) { r.VoxLevel = Word; }},
    });
    using F = FiveToneRecord;
    // CodeList[99].Name covers bytes 5600 to 5606, the last byte of the 5607-byte FiveToneRecord.
    // The single-byte settings are set to 1 and so show exactly one byte.
    ExpectOffsets<F>({
        {"OwnId", 5, 6, [](F& r) { r.OwnId = Full<6>(); }},
        {"Setting60307", 11, 1, [](F& r) { r.Setting60307 = 1; }},
        {"Setting60081", 12, 1, [](F& r) { r.Setting60081 = 1; }},
        {"FirstDigitDelay", 15, 2, [](F& r) { r.FirstDigitDelay = Word; }},
        {"PauseTime", 17, 2, [](F& r) { r.PauseTime = Word; }},
        {"PauseCode", 19, 2, [](F& r) { r.PauseCode = Word; }},
        {"Sidetone", 21, 2, [](F& r) { r.Sidetone = Word; }},
        {"AniSeparator", 23, 2, [](F& r) { r.AniSeparator = Word; }},
        {"InfoCodes[0].Code", 28, 12, [](F& r) { r.InfoCodes[0].Code = Full<12>(); }},
        {"PttIdBeginCode.Code", 207, 40, [](F& r) { r.PttIdBeginCode.Code = Full<40>(); }},
        {"CodeList[0].TonePeriod", 312, 1, [](F& r) { r.CodeList[0].TonePeriod = 1; }},
        {"CodeList[99].Name", 5600, 7, [](F& r) { r.CodeList[99].Name = Full<7>(); }},
    });
    using T = TwoToneEntry;
    // Each two-part value is set with {1, 2}, so both of its bytes differ from the default and the
    // full 2-byte span shows.
    ExpectOffsets<T>({
        {"Tone1Divisor", 2, 2,
         [](T& r) {
             r.Tone1Divisor = {1, 2};
         }},
        {"Tone2Divisor", 4, 2,
         [](T& r) {
             r.Tone2Divisor = {1, 2};
         }},
        {"Tone1Frequency", 6, 2,
         [](T& r) {
             r.Tone1Frequency = {1, 2};
         }},
        {"Tone2Frequency", 8, 2,
         [](T& r) {
             r.Tone2Frequency = {1, 2};
         }},
        {"Name", 10, 7, [](T& r) { r.Name = Full<7>(); }},
    });
}

}  // namespace
}  // namespace zr
