// Encoder and decoder between the channel table and the channel block of the radio image.
#include "app/core/channels/ChannelCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/channels/Conversions.h"

namespace zr {
namespace {

namespace entry {
constexpr std::size_t RxFreq = 0, TxFreq = 4, Unused = 8, Modes = 9, Flags = 10, Tones = 11;
constexpr std::size_t RxCtcss = 12, TxCtcss = 13, RxDcs = 14, TxDcs = 16, BusyLock = 18;
constexpr std::size_t PttId = 19, Squelch = 20, OptSignal = 21, TwoToneCode = 22;
constexpr std::size_t FiveToneCode = 23, Name = 24, NameSize = 6, CustomCtcss = 30;
}  // namespace entry

using Entry = std::array<std::uint8_t, channel_block::EntrySize>;

// Collects the entry's bytes and remembers whether every value fitted.
class EntryBuilder {
  public:
    // `value` must fit in `width` bits; it lands at bit `shift` of the byte.
    void Bits(std::size_t at, int shift, int width, int value) {
        if (value < 0 || value >= (1 << width)) {
            fits_ = false;
            return;
        }
        bytes_[at] = static_cast<std::uint8_t>(bytes_[at] | (value << shift));
    }
    void Byte(std::size_t at, int value) { Bits(at, 0, 8, value); }
    void Le16(std::size_t at, int value) {
        if (value < 0 || value > 0xFFFF) {
            fits_ = false;
            return;
        }
        bytes_[at] = static_cast<std::uint8_t>(value & 0xFF);
        bytes_[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    // Eight characters as four bytes of two hexadecimal digits each.
    void HexDigits(std::size_t at, const std::string& digits) {
        for (std::size_t j = 0; j < 4; ++j) {
            auto high = HexValue(digits[2 * j]);
            auto low = HexValue(digits[2 * j + 1]);
            if (!high || !low) {
                fits_ = false;
                return;
            }
            bytes_[at + j] = static_cast<std::uint8_t>(*high * 16 + *low);
        }
    }
    void Raw(std::size_t at, std::uint8_t value) { bytes_[at] = value; }
    void Refuse() { fits_ = false; }

    bool Fits() const { return fits_; }
    const Entry& Bytes() const { return bytes_; }

  private:
    static std::optional<int> HexValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return std::nullopt;
    }

    Entry bytes_{};
    bool fits_ = true;
};

// The last 8 of at least 9 characters, short texts padded with "0" on the right: "0435"
// (a frequency typed as "4351") becomes 435.00000 MHz.
std::string EightDigits(std::string text) {
    if (text.size() < 9) text.append(9 - text.size(), '0');
    return text.substr(text.size() - 8);
}

// Four bytes as eight uppercase hexadecimal digits; a frequency when all are decimal.
std::optional<std::string> DecimalDigits(const RadioImage& image, std::size_t at) {
    std::string text;
    for (std::size_t j = 0; j < 4; ++j) text += HexByte(image[at + j]);
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return text;
}

// Eight decimal digits as a number of 10 Hz units; none when any is not a digit.
std::optional<std::int64_t> DigitUnits(const std::string& digits) {
    std::int64_t units = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        units = units * 10 + (c - '0');
    }
    return units;
}

// The radio reads the special channel's transmit field as a frequency of its own and keeps
// no offset for it, so whatever mode the record holds goes out as that frequency: the receive
// frequency (simplex), the receive frequency moved by the offset, or the separate one. None
// when the offset is no number or the result does not fit the field's eight digits.
std::optional<std::string> SpecialTransmitDigits(const ChannelRecord& r, const std::string& rx) {
    const auto tx = EightDigits(r.TxFreq.Raw());
    if (r.TxMode == 3) return tx;
    const auto rxUnits = DigitUnits(rx);
    if (!rxUnits) return tx;  // no receive frequency: the entry is written as erased anyway
    std::int64_t units = *rxUnits;
    if (r.TxMode == 1 || r.TxMode == 2) {
        const auto offset = DigitUnits(tx);
        if (!offset) return std::nullopt;
        units += r.TxMode == 1 ? *offset : -*offset;
    } else if (r.TxMode != 0) {
        return std::nullopt;
    }
    if (units <= 0 || units > 99999999) return std::nullopt;
    const auto digits = std::to_string(units);
    return std::string(8 - digits.size(), '0') + digits;
}

bool IsNameCharacter(std::uint8_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Entry position of a channel number; none for a number that has no entry.
std::optional<std::size_t> EntryBase(int number) {
    switch (number) {
        case Vfo1Number:
            return channel_block::Vfo1Base;
        case Vfo2Number:
            return channel_block::Vfo2Base;
        case SpecialChannelNumber:
            return channel_block::SpecialBase;
        default:
            if (number < 1 || number > MemoryChannelCount) return std::nullopt;
            return static_cast<std::size_t>(number - 1) * channel_block::EntrySize;
    }
}

}  // namespace

EncodeResult EncodeChannel(const ChannelRecord& r, RadioImage& image, std::size_t base) {
    if (base + channel_block::EntrySize > RadioImage::Size) {
        return EncodeResult::Failure(ChannelEncodeFailureText);
    }
    EntryBuilder e;
    // A channel without receive frequency is written as the radio's erased pattern, all F.
    auto rx = r.RxFreq.Trimmed();
    const auto rxDigits = EightDigits(rx.empty() ? "FFFFFFFFF" : rx);
    e.HexDigits(entry::RxFreq, rxDigits);
    const bool special = r.Number == SpecialChannelNumber;
    if (!special) {
        e.HexDigits(entry::TxFreq, EightDigits(r.TxFreq.Raw()));
        e.Bits(entry::Modes, 0, 2, r.TxMode);
    } else if (const auto tx = SpecialTransmitDigits(r, rxDigits)) {
        e.HexDigits(entry::TxFreq, *tx);
        // The mode bits say the same as the field, so no reading of them can add an offset.
        e.Bits(entry::Modes, 0, 2, 3);
    } else {
        e.Refuse();
    }
    e.Bits(entry::Modes, 2, 2, r.TxPower);
    e.Bits(entry::Modes, 4, 1, r.Switch1213);
    e.Bits(entry::Modes, 7, 1, r.Switch1114);
    e.Bits(entry::Flags, 0, 1, r.TxProhibit);
    e.Bits(entry::Flags, 1, 1, r.Reverse);
    e.Bits(entry::Flags, 2, 2, r.Bandwidth);
    e.Bits(entry::Tones, 0, 2, r.TxToneType);
    e.Bits(entry::Tones, 2, 2, r.RxToneType);
    e.Bits(entry::Tones, 4, 4, r.DtmfCode);
    e.Byte(entry::RxCtcss, r.RxCtcss);
    e.Byte(entry::TxCtcss, r.TxCtcss);
    e.Le16(entry::RxDcs, r.RxDcs);
    e.Le16(entry::TxDcs, r.TxDcs);
    e.Byte(entry::BusyLock, r.BusyLock);
    e.Bits(entry::PttId, 0, 4, r.DtmfPttId);
    e.Bits(entry::PttId, 4, 4, r.FiveTonePttId);
    e.Byte(entry::Squelch, r.SquelchMode);
    e.Byte(entry::OptSignal, r.OptSignal);
    e.Byte(entry::TwoToneCode, r.TwoToneCode);
    e.Byte(entry::FiveToneCode, r.FiveToneCode);

    // Names are raw single-byte characters, so every one of them can be written.
    const auto name = r.Name.Trimmed();
    for (std::size_t k = 0; k < entry::NameSize; ++k) {
        e.Raw(entry::Name + k, k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0x20);
    }
    e.Le16(entry::CustomCtcss, r.CustomCtcss);

    if (!e.Fits()) return EncodeResult::Failure(ChannelEncodeFailureText);
    for (std::size_t k = 0; k < channel_block::EntrySize; ++k) {
        if (k != entry::Unused) image[base + k] = e.Bytes()[k];
    }
    return EncodeResult::Success();
}

void DecodeChannel(ChannelRecord& r, const RadioImage& image, std::size_t base) {
    auto rx = DecimalDigits(image, base + entry::RxFreq);
    if (!rx) {  // all F (erased) or any other non-BCD pattern
        r.Valid = 0;
        return;
    }
    r.RxFreq.Assign("0" + *rx);

    const bool special = r.Number == SpecialChannelNumber;
    auto tx = DecimalDigits(image, base + entry::TxFreq);
    r.TxFreq.Assign(tx ? "0" + *tx : std::string("000000000"));
    // The special channel's entry has no mode bits that count: a transmit frequency or none.
    if (special) r.TxMode = tx ? 3 : 0;

    auto byte = [&](std::size_t at) { return static_cast<int>(image[base + at]); };
    auto bits = [&](std::size_t at, int shift, int width) {
        return static_cast<std::int16_t>((byte(at) >> shift) & ((1 << width) - 1));
    };
    auto le16 = [&](std::size_t at) {
        return static_cast<std::int16_t>(GetLe16(image, base + at));
    };
    if (!special) r.TxMode = bits(entry::Modes, 0, 2);
    r.TxPower = bits(entry::Modes, 2, 2);
    r.Switch1213 = bits(entry::Modes, 4, 1);
    r.Switch1114 = bits(entry::Modes, 7, 1);
    r.TxProhibit = bits(entry::Flags, 0, 1);
    r.Reverse = bits(entry::Flags, 1, 1);
    r.Bandwidth = bits(entry::Flags, 2, 2);
    r.TxToneType = bits(entry::Tones, 0, 2);
    r.RxToneType = bits(entry::Tones, 2, 2);
    r.DtmfCode = bits(entry::Tones, 4, 4);
    r.RxCtcss = bits(entry::RxCtcss, 0, 8);
    r.TxCtcss = bits(entry::TxCtcss, 0, 8);
    r.RxDcs = le16(entry::RxDcs);
    r.TxDcs = le16(entry::TxDcs);
    r.BusyLock = bits(entry::BusyLock, 0, 8);
    r.DtmfPttId = bits(entry::PttId, 0, 4);
    r.FiveTonePttId = bits(entry::PttId, 4, 4);
    r.SquelchMode = bits(entry::Squelch, 0, 8);
    r.OptSignal = bits(entry::OptSignal, 0, 8);
    r.TwoToneCode = bits(entry::TwoToneCode, 0, 8);
    r.FiveToneCode = bits(entry::FiveToneCode, 0, 8);
    r.CustomCtcss = le16(entry::CustomCtcss);

    // The radio shows only digits, capitals and "-"; anything else reads as a blank.
    std::string name;
    for (std::size_t k = 0; k < entry::NameSize; ++k) {
        const auto c = image[base + entry::Name + k];
        name += IsNameCharacter(c) ? static_cast<char>(c) : ' ';
    }
    name = TrimFixedText(name);
    // A short name is kept with one NUL after it, the way short texts are stored elsewhere.
    if (name.size() < entry::NameSize) name += '\0';
    r.Name.Assign(name);
}

EncodeResult EncodeChannels(RadioDataSet& set, RadioImage& image, ExportState* exportState) {
    const bool reports = exportState && exportState->Reports(exportState->ExportChannels);
    if (reports) {
        exportState->MarkExportRange(static_cast<int>(channel_block::ValidBitmap),
                                     channel_block::BitmapBytes);
    }
    const int used = UsedChannelSlots(set);
    for (int i = 0; i < used; ++i) {
        const ChannelRecord record = set.Channels[i];
        const int n = record.Number;
        auto base = EntryBase(n);
        if (!base) return EncodeResult::Failure(ChannelEncodeFailureText);
        const bool memory = n <= MemoryChannelCount;
        // Valid and ScanAdd are single bits of the bitmaps: anything else would set the bit
        // of a neighbouring channel.
        if (memory &&
            (record.Valid < 0 || record.Valid > 1 || record.ScanAdd < 0 || record.ScanAdd > 1)) {
            return EncodeResult::Failure(ChannelEncodeFailureText);
        }
        // The entry first: a channel that cannot be encoded gets no bitmap bits and is not
        // reported to the export, so a file written after a failure lists only whole entries.
        auto result = EncodeChannel(record, image, *base);
        if (!result.Ok) return result;
        if (!memory) continue;

        const int k = n - 1;
        OrBit(image, channel_block::ValidBitmap + k / 8, k % 8, record.Valid == 1);
        OrBit(image, channel_block::ScanBitmap + k / 8, k % 8, record.ScanAdd == 1);
        if (reports) {
            exportState->MarkExportRange(static_cast<int>(*base),
                                         static_cast<int>(channel_block::EntrySize));
            AddChannelItems(*exportState, record, 0, -1);
        }
    }
    return EncodeResult::Success();
}

void DecodeChannels(RadioImage& image, RadioDataSet& set) {
    // What the image does not hold (Step, Reserved) stays with the channel's number: a file
    // whose channels were moved or imported has them in any slot order, and the radio's
    // channel n must not take the step of whatever channel sat in slot n-1 before.
    const ChannelTable before = set.Channels;
    const int usedBefore = UsedChannelSlots(set);
    const auto previous = [&](int number) {
        for (int i = 0; i < usedBefore; ++i) {
            if (before[i].Number == number) return before[i];
        }
        return DefaultChannelRecord(number);
    };
    std::int16_t count = 0;
    for (int i = 0; i < ChannelSlotCount; ++i) {
        const int n = i + 1;
        ChannelRecord record = previous(n);
        record.Number = static_cast<std::int16_t>(n);
        const auto base = *EntryBase(n);
        if (n > MemoryChannelCount) {
            record.Valid = 1;
            record.ScanAdd = 0;
        } else {
            record.Valid = GetBit(image, channel_block::ValidBitmap + i / 8, i % 8);
            record.ScanAdd = GetBit(image, channel_block::ScanBitmap + i / 8, i % 8);
        }
        if (record.Valid == 1) DecodeChannel(record, image, base);
        if (record.Valid == 1) set.Channels[count++] = record;
    }
    set.Data.ChannelCount = count;
}

}  // namespace zr
