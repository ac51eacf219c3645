/*
 * Fills every record of a new data set with fixed defaults and builds the starting channels from
 * the current band's limits. NewDataSet runs each setter, then looks in the Init folder for a file
 * named after the model and band and falls back to a generic file; both paths, and the no-folder
 * path, end in a snapshot so the new set counts as unmodified. AddDefaultChannels depends on
 * ws.Band.Limits being set before it runs.
 */
#include "app/core/radio/Defaults.h"

#include <cmath>
#include <filesystem>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/Conversions.h"
#include "app/core/radio/DataFile.h"

namespace zr {
namespace {

// "Empty" texts that the radio firmware reads as C strings: one NUL, then blanks.
template <std::size_t N>
FixedText<N> NulText() {
    // A one-character string holding only NUL, so the field starts with a terminator.
    return FixedText<N>::FromString(std::string(1, '\0'));
}

void SetHiLoTone(std::array<std::uint8_t, 24>& header, int at, std::uint16_t value) {
    // High byte first: 3217 is 0x0C91 and is stored as 0x0C, 0x91.
    header[at] = static_cast<std::uint8_t>(value >> 8);
    header[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}
void SetLoHiTone(std::array<std::uint8_t, 24>& header, int at, std::uint16_t value) {
    // Low byte first: 3217 is stored as 0x91, 0x0C.
    header[at] = static_cast<std::uint8_t>(value & 0xFF);
    header[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The default channels sit in the middle of each band: (high + low + 1) / 2 MHz. Formatted
// without the C library, whose decimal point follows the user's locale ("435,5000" is no
// frequency).
std::string MidBandMHz(const BandLimits& limits) {
    // The floor applies to the sum before halving: Rx 430 to 440 gives floor(871) / 2 = 435.5,
    // shown as "435.5000"; 144 to 148 gives 146.5.
    double mhz = std::floor(limits.RxHigh + limits.RxLow + 1) / 2;
    return FormatNumber(mhz, "000.0000");
}

}  // namespace

void SetDtmfDefaults(DtmfRecord& r) {
    for (auto& code : r.MemoryCode) code = {};
    r.BeginCode = {};
    r.EndCode = {};
    r.KillCode = {};
    r.StunCode = {};
    r.Ani = 0;
    r.SendTime = 1;
    r.PttIdMode = 3;
    r.OwnIdLength = 3;
    // Three digits followed by a NUL terminator.
    r.OwnId.Assign(std::string("000") + '\0');
    r.Separator = 14;
    r.GroupCode = 10;
    r.DecodeResponse = 0;
    r.FirstDigitDelay = 20;
    r.PreSendDelay = 20;
    r.ResetTime = 0;
    r.PostSendDelay = 20;
    r.PauseTime = 10;
    r.Sidetone = 0;
}

void SetTwoToneDefaults(TwoToneRecord& r) {
    namespace t = two_tone;
    r.Header = {};
    SetHiLoTone(r.Header, t::FirstToneHi, 3217);
    SetHiLoTone(r.Header, t::SecondToneHi, 9281);
    SetHiLoTone(r.Header, t::FirstDivisorHi, 14920);
    SetHiLoTone(r.Header, t::SecondDivisorHi, 5172);
    SetLoHiTone(r.Header, t::ToneALo, 3217);
    SetLoHiTone(r.Header, t::ToneBLo, 9281);
    SetLoHiTone(r.Header, t::ToneCLo, 6265);
    SetLoHiTone(r.Header, t::ToneDLo, 20438);
    r.Header[t::Timing60045] = 5;
    r.Header[t::Timing60046] = 5;
    r.Header[t::Timing60047] = 10;
    // Every entry is made vacant first, then only the first is filled, with the same tone and
    // divisor values as the header.
    for (auto& entry : r.Entries) {
        entry = {};
        entry.Vacant = 1;
    }
    auto& first = r.Entries[0];
    first.Vacant = 0;
    SetHiLo(first.Tone1Divisor, 14920);
    SetHiLo(first.Tone2Divisor, 5172);
    SetHiLo(first.Tone1Frequency, 3217);
    SetHiLo(first.Tone2Frequency, 9281);
}

void SetFiveToneDefaults(FiveToneRecord& r) {
    r.Spare = 0;
    r.DecodeResponse = 0;
    r.OwnIdStandard = 0;
    r.OwnIdLength = 0;
    r.OwnIdTonePeriod = 70;
    r.OwnId = NulText<6>();
    r.Setting60307 = 0;
    r.Setting60081 = 20;
    r.Setting60308 = 20;
    r.Setting60309 = 10;
    r.FirstDigitDelay = 20;
    r.PauseTime = 20;
    r.PauseCode = 0;
    r.Sidetone = 0;
    r.AniSeparator = 13;
    for (auto& info : r.InfoCodes) {
        info.Function = info.Response = info.Length = 0;
        info.Code = {};
    }
    for (auto& code : r.CodeList) {
        code.Vacant = 1;
        code.Spare = 0;
        code.Standard = 0;
        code.Length = 0;
        code.TonePeriod = 70;
        code.Code = {};
    }
}

void SetOptionDefaults(OptionRecord& r) {
    // These two fields are kept across the reset to a value-initialised record.
    const auto voxOn = r.VoxOn;
    const auto spare2 = r.Spare2;
    r = OptionRecord{};
    r.FrequencyStep = 1;
    r.SpeakerVolume = 1;
    r.ShortcutKey = {2, 3, 4, 5};
    r.KnobMode = 1;
    r.TrfEnable = 1;
    // Key functions 1..12 in key order.
    for (int i = 0; i < 12; ++i) r.KeyFunction[i] = static_cast<std::int16_t>(i + 1);
    r.PowerOnText = NulText<8>();
    r.VoxDelay = 5;
    r.VoxLevel = 7;
    r.VoxOn = voxOn;
    r.Spare2 = spare2;
}

void SetScanDefaults(ScanRecord& r) {
    r.Bytes = {0, 0, 0, 20, 30, 31, 31, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1};
}

void SetAlertDefaults(AlertRecord& r) { r.Bytes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5}; }

void SetCommuBookDefaults(CommuBook& book) {
    for (int k = 0; k < CommuBookSize; ++k) {
        // Each book entry is numbered by its own index.
        book[k].No = static_cast<std::int16_t>(k);
        book[k].CallID = NulText<5>();
        book[k].Name = NulText<7>();
    }
}

void SetFmChannelDefaults(RadioDataRecord& r) {
    // All slots but the last get their index as number and zero settings; the last gets number
    // 100.
    for (int i = 0; i < FmChannelSlots - 1; ++i) {
        r.FmChannelTable[i] = {static_cast<std::int16_t>(i), 0, FixedText<8>::FromString("00000000"), 1};
    }
    r.FmChannelTable[FmChannelSlots - 1] = {100, 1, FixedText<8>::FromString("01000000"), 1};
}

void SetRogerBeepDefaults(RadioDataRecord& r) {
    // All patterns are cleared first, so tone slots after a pattern's list and patterns beyond 4
    // stay zero.
    for (auto& p : r.RogerBeepTable) p = {};
    auto set = [&](int pattern, std::initializer_list<RogerBeepTone> tones) {
        auto& p = r.RogerBeepTable[pattern];
        std::copy(tones.begin(), tones.end(), p.Tones.begin());
        p.Repeat = 1;
        p.Interval = 0;
    };
    set(0, {{210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}, {0, 10}, {210, 10}});
    set(1, {{80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4},
            {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}, {80, 4}, {0, 4}});
    set(2, {{170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}, {90, 3}, {170, 3}});
    set(3, {{64, 6}, {94, 6}, {134, 6}, {163, 6}, {192, 6}});
    set(4, {{150, 20}, {70, 20}, {150, 20}, {70, 20}, {150, 20}, {70, 20}});
}

void AddDefaultChannels(Workspace& ws) {
    // Slot 0 of the limits is the UHF part and slot 1 the VHF part.
    const auto uhf = MidBandMHz(ws.Band.Limits[0]);
    const auto vhf = MidBandMHz(ws.Band.Limits[1]);
    AppendChannel(ws.Working, NewChannelRecord(Vfo1Number, uhf));
    AppendChannel(ws.Working, NewChannelRecord(Vfo2Number, vhf));
    // The special channel differs from the others only in TxMode and its fixed TxFreq text.
    auto special = NewChannelRecord(SpecialChannelNumber, uhf);
    special.TxMode = 1;
    special.TxFreq.Assign("000100000");
    AppendChannel(ws.Working, special);
    // Appended in this order: both VFO channels, the special channel, then channels 1 and 2.
    AppendChannel(ws.Working, NewChannelRecord(1, uhf));
    AppendChannel(ws.Working, NewChannelRecord(2, vhf));
}

void NewDataSet(Workspace& ws, const std::string& initFolder) {
    ws.CurrentPath = "new.dat";
    ws.Untitled = true;
    ws.CommuBookFileName = "new.cb";

    auto& data = ws.Working.Data;
    SetDtmfDefaults(data.Settings.Dtmf);
    SetTwoToneDefaults(data.Settings.TwoTone);
    SetFiveToneDefaults(data.Settings.FiveTone);
    SetOptionDefaults(data.Settings.Option);
    SetScanDefaults(data.Settings.Scan);
    SetAlertDefaults(data.Settings.Alert);
    SetCommuBookDefaults(data.Book);
    // Cleared before AddDefaultChannels appends to the table.
    data.ChannelCount = 0;
    SetFmChannelDefaults(data);
    AddDefaultChannels(ws);
    SetRogerBeepDefaults(data);

    namespace fs = std::filesystem;
    // Without an Init folder the built-in defaults become the saved baseline.
    if (initFolder.empty()) {
        TakeSnapshot(ws);
        return;
    }
    const fs::path folder = Utf8Path(initFolder);
    // File name is the model text, an underscore, the band index and ".dat", e.g. "M_1.dat" for
    // model "M" on band 1.
    const auto own = folder / (ws.ModelText + "_" + std::to_string(ws.Band.Index) + ".dat");
    std::error_code ec;
    // The error_code overload does not throw; any error counts as no own file, so the generic file
    // is tried.
    if (fs::is_regular_file(own, ec)) {
        LoadInitFile(ws, own, false);
    } else {
        LoadInitFile(ws, folder / "ZRR5920_0.dat", true);
    }
}

// Only the band changes; the working records stay as read from the radio.
void AdoptRadioBand(Workspace& ws, int bandIndex) { ws.Band.Select(bandIndex); }

}  // namespace zr
