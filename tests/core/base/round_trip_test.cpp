// Round trip over generated data sets: whatever a write sends, a read brings back. For data
// sets whose every block holds values in range, encoding, decoding onto the same base and
// encoding again gives the same image, and the decoded records equal the encoded ones.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "app/core/radio/ImageCodec.h"
#include "app/core/base/RecordIo.h"

namespace zr {
namespace {

// Builds random data sets whose values stay inside the ranges used below. Its only state is the
// seeded generator, so one seed always rebuilds the same set, and failures name the seed.
class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    // Both bounds can be returned: Int(0, 3) yields 0, 1, 2 or 3.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Coin() { return Int(0, 1) == 1; }
    // The length is drawn first, then each character is picked from the alphabet. The alphabet
    // must not be empty, or the upper bound would be -1.
    std::string Text(const std::string& alphabet, int minLength, int maxLength) {
        std::string s(Int(minLength, maxLength), ' ');
        for (auto& c : s) c = alphabet[Int(0, static_cast<int>(alphabet.size()) - 1)];
        return s;
    }
    // Exactly n digits, for fields that need a fixed length.
    std::string Digits(int n) { return Text("0123456789", n, n); }

    // Replaces every channel, leaving ChannelCount equal to the number appended here.
    void FillChannels(RadioDataSet& set) {
        set.Data.ChannelCount = 0;
        // A read returns the channels in ascending number, so generate them that way.
        for (int n = 1; n <= SpecialChannelNumber; ++n) {
            // A memory channel is skipped when Int(0, 3) is not 0, so about one in four is kept.
            // Numbers above MemoryChannelCount, up to SpecialChannelNumber, are always added.
            if (n <= MemoryChannelCount && Int(0, 3) != 0) continue;
            auto r = DefaultChannelRecord(n);
            r.Valid = 1;
            // Only memory channels may be added to the scan list; the others always get 0.
            r.ScanAdd = n <= MemoryChannelCount ? Int(0, 1) : 0;
            // A leading "0" plus 8 digits makes 9 characters, filling the 9-byte frequency text.
            r.RxFreq.Assign("0" + Digits(8));
            r.TxFreq.Assign("0" + Digits(8));
            // The special channel always gets TxMode 3; every other channel gets any mode from 0
            // to 3.
            r.TxMode = n == SpecialChannelNumber ? 3 : Int(0, 3);
            r.Step = Int(0, 8);
            r.TxPower = Int(0, 2);
            r.Switch1114 = Int(0, 1);
            r.TxProhibit = Int(0, 1);
            r.Reverse = Int(0, 1);
            r.Bandwidth = Int(0, 2);
            r.TxToneType = Int(0, 2);
            r.RxToneType = Int(0, 2);
            r.DtmfCode = Int(0, 15);
            r.TxCtcss = Int(0, 51);
            r.RxCtcss = Int(0, 51);
            r.TxDcs = Int(0, 1023);
            r.RxDcs = Int(0, 1023);
            r.BusyLock = Int(0, 2);
            r.DtmfPttId = Int(0, 3);
            r.FiveTonePttId = Int(0, 3);
            r.SquelchMode = Int(0, 4);
            r.OptSignal = Int(0, 3);
            r.TwoToneCode = Int(0, 31);
            r.FiveToneCode = Int(0, 99);
            r.Name.Assign(Text("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-", 0, 6));
            r.CustomCtcss = Int(500, 2600);
            r.Switch1213 = Int(0, 1);
            // An ASSERT in a helper returns only from FillChannels, so the test goes on with
            // however many channels were appended.
            ASSERT_TRUE(AppendChannel(set, r));
        }
    }

    // Every option gets a random value within a fixed range.
    void FillOptions(OptionRecord& o) {
        o.KeyBeep = Int(0, 5);
        o.FrequencyStep = Int(0, 8);
        o.DisplayMode = Int(0, 2);
        o.SquelchA = Int(0, 9);
        o.SquelchB = Int(0, 9);
        o.SpeakerVolume = Int(1, 36);
        o.PowerOnPasswordOn = Int(0, 1);
        o.PowerOnPassword.Assign(Text("0123456789", 0, 6));
        o.ScanMode = Int(0, 2);
        o.ScanResumeTime = Int(0, 2);
        o.AutoPowerOn = Int(0, 1);
        o.MainSubDirection = Int(0, 1);
        o.Setting5123 = Int(0, 1);
        o.Backlight = Int(1, 3);
        o.Tot = Int(0, 30);
        o.AutoPowerOff = Int(0, 3);
        o.ToneBurst = Int(0, 3);
        o.DisplayDirection = Int(0, 1);
        o.MicKeyBrightness = Int(0, 31);
        o.SpeakerSwitch = Int(0, 2);
        for (auto& k : o.ShortcutKey) k = Int(0, 20);
        o.TailElimMode = Int(0, 4);
        o.TailElimFreq = Int(0, 2);
        o.KnobMode = Int(0, 1);
        o.TrfEnable = Int(0, 1);
        o.PowerOnReset = Int(0, 1);
        o.Setting5126 = Int(0, 1);
        o.ChannelLock = Int(0, 1);
        o.SqlKeyFunction = Int(0, 1);
        for (auto& k : o.KeyFunction) k = Int(0, 20);
        o.MemoryChannelA = Int(0, 199);
        o.VfoMemoryA = Int(0, 1);
        o.MemoryChannelB = Int(0, 199);
        o.VfoMemoryB = Int(0, 1);
        o.PowerOnText.Assign(Text("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-", 0, 7));
        o.VoxOn = Int(0, 1);
        o.VoxDelay = Int(0, 8);
        o.VoxLevel = Int(0, 8);
    }

    // Length always matches the code text, from 0 up to maxLength characters. Kill and stun codes
    // use 14, their text size.
    template <std::size_t N>
    void FillDtmfCode(DtmfCodeEntry<N>& e, int maxLength) {
        auto code = Text("0123456789ABCDEF", 0, maxLength);
        e.Code.Assign(code);
        e.Length = static_cast<std::int16_t>(code.size());
    }

    void FillDtmf(DtmfRecord& d) {
        for (auto& c : d.MemoryCode) FillDtmfCode(c, 16);
        FillDtmfCode(d.BeginCode, 16);
        FillDtmfCode(d.EndCode, 16);
        FillDtmfCode(d.KillCode, 14);
        FillDtmfCode(d.StunCode, 14);
        d.SendTime = Int(0, 4);
        // Three digits plus a NUL make four characters in the 5-byte OwnId.
        d.OwnId.Assign(Digits(3) + '\0');
        d.Separator = Int(10, 15);
        // GroupCode is either 255 or a value from 10 to 15, so both kinds of value get exercised.
        d.GroupCode = Coin() ? 255 : Int(10, 15);
        d.DecodeResponse = Int(0, 2);
        d.FirstDigitDelay = Int(0, 250);
        d.PreSendDelay = Int(1, 250);
        d.ResetTime = Int(0, 250);
        d.PostSendDelay = Int(1, 250);
        // PauseTime is either 0 or a value from 5 to 75.
        d.PauseTime = Coin() ? 0 : Int(5, 75);
        d.Sidetone = Int(0, 1);
    }

    // Every generated entry is marked not vacant. Only CodeList entries get a name; the PTT-ID
    // begin and end codes are passed named = false.
    void FillFiveToneCode(FiveToneCodeEntry& e, bool named) {
        auto code = Text("0123456789ABCDF", 0, 40);
        e.Vacant = 0;
        e.Standard = static_cast<std::uint8_t>(Int(0, 13));
        e.TonePeriod = static_cast<std::uint8_t>(Int(30, 120));
        e.Code.Assign(code);
        e.Length = static_cast<std::uint8_t>(code.size());
        if (named) e.Name.Assign(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, 7));
    }

    void FillFiveTone(FiveToneRecord& f) {
        f.DecodeResponse = static_cast<std::uint8_t>(Int(0, 2));
        f.OwnIdStandard = static_cast<std::uint8_t>(Int(0, 13));
        // OwnIdLength is fixed at 5, matching the five digits assigned two lines below.
        f.OwnIdLength = 5;
        f.OwnIdTonePeriod = static_cast<std::uint8_t>(Int(30, 120));
        f.OwnId.Assign(Digits(5));
        f.Setting60307 = static_cast<std::uint8_t>(Int(0, 250));
        f.Setting60081 = static_cast<std::uint8_t>(Int(1, 255));
        f.Setting60308 = static_cast<std::uint8_t>(Int(1, 255));
        f.Setting60309 = static_cast<std::uint8_t>(Coin() ? 0 : Int(5, 75));
        f.FirstDigitDelay = Int(1, 255);
        f.PauseTime = Int(0, 255);
        // PauseCode comes only from these five values.
        const int pauseCodes[] = {0, 0xB, 0xC, 0xD, 0xF};
        f.PauseCode = pauseCodes[Int(0, 4)];
        f.Sidetone = Int(0, 1);
        f.AniSeparator = Int(0, 15);
        for (auto& info : f.InfoCodes) {
            auto code = Text("0123456789ABCDEF", 0, 12);
            info.Function = static_cast<std::uint8_t>(Int(0, 6));
            info.Response = static_cast<std::uint8_t>(Int(0, 2));
            info.Code.Assign(code);
            info.Length = static_cast<std::uint8_t>(code.size());
            info.Name.Assign(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, 7));
        }
        FillFiveToneCode(f.PttIdBeginCode, false);
        FillFiveToneCode(f.PttIdEndCode, false);
        // Each list entry is filled on a coin toss; the rest keep what NewDataSet gave them.
        for (auto& e : f.CodeList) {
            if (Coin()) FillFiveToneCode(e, true);
        }
    }

    // About one entry in three is left untouched.
    void FillBook(CommuBook& book) {
        for (auto& e : book) {
            if (Int(0, 2) == 0) continue;
            auto id = Text("0123456789", 1, 5);
            auto name = Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ", 1, 7);
            // An ID shorter than 5 gets a trailing NUL, so "123" is stored as "123" followed by
            // NUL; a name shorter than 7 gets the same treatment.
            e.CallID.Assign(id.size() < 5 ? id + '\0' : id);
            e.Name.Assign(name.size() < 7 ? name + '\0' : name);
        }
    }

private:
    std::mt19937 rng_;
};

// Lists at most the first 10 differing byte positions as "@index: a vs b". Returns an empty string
// when the images match.
std::string ImageDifference(const RadioImage& a, const RadioImage& b) {
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < RadioImage::Size && shown < 10; ++i) {
        if (a[i] != b[i]) {
            out << " @" << i << ": " << int(a[i]) << " vs " << int(b[i]);
            ++shown;
        }
    }
    return out.str();
}

// Texts compared as they are displayed: a read pads them with a NUL where the file had
// blanks, which is the same text.
template <class T>
void NormaliseTexts(T& value) {
    // Recurses through arrays and record members, trimming every text and assigning it back.
    // Numbers are left as they are.
    if constexpr (IsFixedText<T>::value) {
        value.Assign(value.Trimmed());
    } else if constexpr (IsStdArray<T>::value) {
        for (auto& e : value) NormaliseTexts(e);
    } else if constexpr (RecordWithMembers<T>) {
        T::ForEachMember(value, [](auto& m) { NormaliseTexts(m); });
    }
}

// Names the blocks in which the read-back set differs, for a readable failure.
std::string ChangedBlocks(const Workspace& ws) {
    // Working is the set rebuilt by the read and Saved is the encoded one, so each name below
    // marks a block where they differ.
    const auto& a = ws.Working.Data;
    const auto& b = ws.Saved.Data;
    std::string out;
    if (a.Settings.Option != b.Settings.Option) out += " option";
    if (a.Settings.Dtmf != b.Settings.Dtmf) out += " dtmf";
    if (a.Settings.FiveTone != b.Settings.FiveTone) out += " 5tone";
    if (a.Book != b.Book) out += " contacts";
    if (a.ChannelCount != b.ChannelCount) out += " channel-count";
    // The index stays below ChannelSlotCount even if the read produced a larger count.
    for (int i = 0; i < a.ChannelCount && i < ChannelSlotCount; ++i) {
        // Each copy takes the saved data and channels and puts back just one working channel, so
        // IsModified reports a change in that channel alone.
        Workspace one = ws;
        one.Working.Data = one.Saved.Data;
        one.Working.Channels = one.Saved.Channels;
        one.Working.Channels[i] = ws.Working.Channels[i];
        if (IsModified(one)) out += " channel#" + std::to_string(ws.Working.Channels[i].Number);
    }
    return out;
}

// Forty seeds, each building, encoding, decoding and re-encoding its own data set.
TEST(RoundTrip, GeneratedDataSetsComeBackFromTheImage) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Generator gen(seed);
        Workspace ws;
        NewDataSet(ws, {});
        auto& set = ws.Working;
        gen.FillChannels(set);
        gen.FillOptions(set.Data.Settings.Option);
        gen.FillDtmf(set.Data.Settings.Dtmf);
        gen.FillFiveTone(set.Data.Settings.FiveTone);
        gen.FillBook(set.Data.Book);

        RadioImage first;
        // Both images start cleared, so any byte that encoding leaves alone matches between them
        // and the comparison at the end is meaningful.
        ClearImage(first, nullptr);
        auto result = EncodeAll(set, first, nullptr);
        ASSERT_TRUE(result.Ok) << "seed " << seed << ": " << result.FailureText;

        // The encoded set (with the normalisations encoding makes) is the "saved" side;
        // what a read rebuilds onto the same base must not count as a change.
        TakeSnapshot(ws);
        // Decoding uses a copy, so first stays untouched for the final comparison.
        RadioImage received = first;
        DecodeAll(received, ws.Working);
        // Both sides are normalised the same way, so blank-versus-NUL padding is not counted as a
        // change.
        NormaliseTexts(ws.Working.Data.Settings);
        NormaliseTexts(ws.Working.Data.Book);
        NormaliseTexts(ws.Saved.Data.Settings);
        NormaliseTexts(ws.Saved.Data.Book);
        // Entry numbers are positions: the read numbers entries 0..127 in their sorted order.
        for (int k = 0; k < CommuBookSize; ++k) ws.Saved.Data.Book[k].No = static_cast<std::int16_t>(k);
        // IsModified compares Working against the snapshot. If they differ, ChangedBlocks names
        // the blocks that changed.
        EXPECT_FALSE(IsModified(ws)) << "seed " << seed << ":" << ChangedBlocks(ws);

        RadioImage second;
        ClearImage(second, nullptr);
        // Encoding the decoded set again must give the same image byte for byte, which closes the
        // round trip.
        ASSERT_TRUE(EncodeAll(ws.Working, second, nullptr).Ok) << "seed " << seed;
        EXPECT_EQ(first, second) << "seed " << seed << ImageDifference(first, second);
    }
}

}  // namespace
}  // namespace zr
