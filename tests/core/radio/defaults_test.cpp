// What New gives: default channels per band, record defaults, initial files.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "support/Scratch.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// One expected default slot: its channel number, receive frequency digits, transmit mode and
// transmit frequency digits.
struct Expected {
    int number;
    const char* rx;
    int txMode;
    const char* tx;
};

// For every band there are five channels in this order: 201, 202 and 203, then memory channels 1
// and 2. Slots 201, 203 and 1 take the band's UHF frequency and 202 and 2 its VHF one. Only 203
// has TxMode 1 with a non-zero transmit text. A new set counts as unmodified and untitled, and is
// named new.dat.
TEST(Defaults, NewDataSetHoldsTheFiveDefaultChannelsOfItsBand) {
    struct Case {
        int band;
        const char* uhf;
        const char* vhf;
    };
    for (auto c : {Case{0, "043550000", "014650000"}, Case{1, "044550000", "015550000"},
                   Case{2, "043550000", "014550000"}}) {
        Workspace ws;
        ws.Band.Select(c.band);
        NewDataSet(ws, {});
        // The rows are indexed by slot, so their order here is the slot order that NewDataSet must
        // produce.
        const std::vector<Expected> expected = {{201, c.uhf, 0, "000000000"},
                                                {202, c.vhf, 0, "000000000"},
                                                {203, c.uhf, 1, "000100000"},
                                                {1, c.uhf, 0, "000000000"},
                                                {2, c.vhf, 0, "000000000"}};
        ASSERT_EQ(ws.Working.Data.ChannelCount, 5) << c.band;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& ch = ws.Working.Channels[i];
            EXPECT_EQ(ch.Number, expected[i].number) << c.band;
            EXPECT_EQ(ch.RxFreq.Raw(), expected[i].rx) << c.band << " slot " << i;
            EXPECT_EQ(ch.TxMode, expected[i].txMode);
            EXPECT_EQ(ch.TxFreq.Raw(), expected[i].tx);
            EXPECT_EQ(ch.Valid, 1);
            EXPECT_EQ(ch.ScanAdd, 1);
            EXPECT_EQ(ch.Step, 1);
        }
        EXPECT_FALSE(IsModified(ws));
        EXPECT_TRUE(ws.Untitled);
        EXPECT_EQ(ws.CurrentPath, "new.dat");
    }
}

// Makes the C library's decimal point a comma, as a German user's locale does; false when no
// such locale can be had on this machine.
bool UseCommaDecimalLocale(const fs::path& scratch) {
    // The list holds names used on Linux and on Windows. setlocale returns null for any it cannot
    // set, and the loop moves on to the next.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252"}) {
        if (std::setlocale(LC_NUMERIC, name)) return true;
    }
#if defined(_WIN32)
    (void)scratch;
    return false;
#else
    // Only the locale sources may be installed: compile one into a private folder.
    if (!fs::exists("/usr/share/i18n/locales/de_DE")) return false;
    fs::create_directories(scratch);
    const auto command = "localedef -i de_DE -f UTF-8 '" + (scratch / "de_DE.UTF-8").string() +
                         "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    ::setenv("LOCPATH", scratch.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
#endif
}

// Under a comma locale the defaults must still give the dot-free digit texts of the C locale, for
// example slot 0 stays "043550000".
TEST(Defaults, DefaultChannelFrequenciesDoNotFollowTheUsersDecimalPoint) {
    const auto scratch = fs::temp_directory_path() / ("zr_locale_" + UniqueSuffix());
    if (!UseCommaDecimalLocale(scratch)) {
        fs::remove_all(scratch);
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    Workspace ws;
    NewDataSet(ws, {});
    // The locale and the folder are restored before the first ASSERT. An early return then cannot
    // leave the rest of the run in the comma locale.
    std::setlocale(LC_NUMERIC, "C");
    fs::remove_all(scratch);
    ASSERT_EQ(ws.Working.Data.ChannelCount, 5);
    EXPECT_EQ(ws.Working.Channels[0].RxFreq.Raw(), "043550000");
    EXPECT_EQ(ws.Working.Channels[1].RxFreq.Raw(), "014650000");
}

TEST(Defaults, RecordDefaults) {
    Workspace ws;
    // VoxOn and Spare2[4] are set before the reset, so that the checks below can see what
    // NewDataSet overwrites and what it keeps.
    ws.Working.Data.Settings.Option.VoxOn = 1;
    ws.Working.Data.Settings.Option.Spare2[4] = 9;
    NewDataSet(ws, {});
    const auto& s = ws.Working.Data.Settings;
    const std::array<std::uint8_t, 18> scan = {0, 0, 0, 20, 30, 31, 31, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1};
    const std::array<std::uint8_t, 12> alert = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5};
    // The scan and alert blocks are compared whole as raw bytes, so every position is checked at
    // once.
    EXPECT_EQ(s.Scan.Bytes, scan);
    EXPECT_EQ(s.Alert.Bytes, alert);
    // A reset keeps the VOX switch and the spare words.
    EXPECT_EQ(s.Option.VoxOn, 1);
    EXPECT_EQ(s.Option.Spare2[4], 9);
    EXPECT_EQ(s.Option.VoxDelay, 5);
    EXPECT_EQ(s.Option.VoxLevel, 7);
    EXPECT_EQ(s.Option.KeyFunction[11], 12);
    // Both texts are stored raw. The power-on text is a NUL followed by seven blanks, and the own
    // ID is "000", a NUL and a blank.
    EXPECT_EQ(s.Option.PowerOnText.Raw(), std::string("\0       ", 8));
    EXPECT_EQ(s.Dtmf.OwnId.Raw(), std::string("000\0 ", 5));
    EXPECT_EQ(s.Dtmf.Separator, 14);
    EXPECT_EQ(s.Dtmf.PauseTime, 10);
    EXPECT_EQ(s.FiveTone.AniSeparator, 13);
    EXPECT_EQ(s.FiveTone.CodeList[99].Vacant, 1);
    EXPECT_EQ(s.FiveTone.CodeList[99].TonePeriod, 70);
    // 2Tone: 321.7 Hz high byte first in the header, low byte first as tone A.
    EXPECT_EQ(s.TwoTone.Header[0], 0x0C);
    EXPECT_EQ(s.TwoTone.Header[1], 0x91);
    EXPECT_EQ(s.TwoTone.Header[12], 0x91);
    EXPECT_EQ(s.TwoTone.Header[13], 0x0C);
    EXPECT_EQ(GetHiLo(s.TwoTone.Entries[0].Tone1Divisor), 14920);
    EXPECT_EQ(s.TwoTone.Entries[0].Vacant, 0);
    EXPECT_EQ(s.TwoTone.Entries[1].Vacant, 1);
    const auto& book = ws.Working.Data.Book;
    // Contacts are numbered from 0, so the last of the 128 carries 127.
    EXPECT_EQ(book[127].No, 127);
    EXPECT_EQ(book[127].CallID.Raw(), std::string("\0    ", 5));
    const auto& fm = ws.Working.Data.FmChannelTable;
    // Entries are numbered by index up to 98, but the last one carries 100 and the frequency text
    // "01000000".
    EXPECT_EQ(fm[98].Number, 98);
    EXPECT_EQ(fm[99].Number, 100);
    EXPECT_EQ(fm[99].Frequency.Raw(), "01000000");
    EXPECT_EQ(ws.Working.Data.RogerBeepTable[1].Tones[13].Length, 4);
    EXPECT_EQ(ws.Working.Data.RogerBeepTable[3].Tones[4].Frequency, 192);
    EXPECT_EQ(ws.Working.Data.RogerBeepTable[5].Repeat, 0);
}

// Two file names are tried in the given folder. "R5920-P_0.dat" replaces the defaults as it is.
// "ZRR5920_0.dat" gets the five defaults appended after its own five channels, so the count is 10
// and channel 201 lands in slot 5. Either way the result counts as unmodified.
TEST(Defaults, InitialFilesReplaceTheDefaults) {
    const auto dir = fs::temp_directory_path() / ("zr_init_" + UniqueSuffix());
    fs::create_directories(dir);
    Workspace source;
    NewDataSet(source, {});
    source.Working.Channels[3].Name.Assign("INIT");
    // Band index 0 goes with the "_0" both file names below carry.
    source.Working.Data.BandIndex = 0;

    // The model-and-band file is taken as it is.
    ASSERT_EQ(SaveDataFile(source, (dir / "R5920-P_0.dat").string()), DataFileError::None);
    Workspace a;
    NewDataSet(a, dir.string());
    EXPECT_EQ(a.Working.Data.ChannelCount, 5);
    EXPECT_EQ(a.Working.Channels[3].Name.Trimmed(), "INIT");
    EXPECT_FALSE(IsModified(a));

    // The generic file gets the default channels appended after its own.
    fs::rename(dir / "R5920-P_0.dat", dir / "ZRR5920_0.dat");
    Workspace b;
    NewDataSet(b, dir.string());
    EXPECT_EQ(b.Working.Data.ChannelCount, 10);
    EXPECT_EQ(b.Working.Channels[3].Name.Trimmed(), "INIT");
    EXPECT_EQ(b.Working.Channels[5].Number, 201);
    EXPECT_FALSE(IsModified(b));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zr
