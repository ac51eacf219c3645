// Decoding, encoding and the identity check of the dealer's part of the embedded area.
#include "dealer/DealerCodec.h"

#include <string_view>

namespace zr {

namespace {

namespace at = embedded;
namespace dealer = dealer_area;

// The radio ends a shorter text with 0x00, or leaves never-written bytes at 0xFF.
std::string AreaText(const EmbeddedArea& area, std::size_t offset, std::size_t size) {
    // Reads at most `size` bytes from `offset` and stops at the first 0x00 or 0xFF, so bytes
    // 'A','B',0x00,'C' give "AB" and the 'C' is ignored; the result then has its trailing blanks
    // trimmed.
    std::string text;
    for (std::size_t i = offset; i < offset + size; ++i) {
        const std::uint8_t b = area.bytes[i];
        if (b == 0x00 || b == 0xFF) break;
        text.push_back(static_cast<char>(b));
    }
    return TrimFixedText(text);
}

// The read width comes from the FixedText's own size N, so it always matches the record field it
// fills.
template <std::size_t N>
void Take(const EmbeddedArea& area, std::size_t offset, FixedText<N>& field) {
    field.Assign(AreaText(area, offset, N));
}

// The displayed text, cut or filled with 0x00 to the field's bytes.
void PutText(EmbeddedArea& area, std::size_t offset, std::size_t size, std::string_view text) {
    // All `size` bytes are written: a longer text is cut and a shorter one is filled with 0x00, so
    // size 4 and "AB" give 'A','B',0x00,0x00 and no bytes of an earlier, longer text stay behind.
    for (std::size_t i = 0; i < size; ++i) {
        area.bytes[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x00;
    }
}

}  // namespace

void DecodeDealerArea(const EmbeddedArea& area, DealerRecord& record) {
    const auto& b = area.bytes;
    record.RfFirmware.Assign(FirmwareText(b[at::RfFirmware], b[at::RfFirmware + 1]));
    record.LcdFirmware.Assign(FirmwareText(b[at::LcdFirmware], b[at::LcdFirmware + 1]));
    record.BandIndex = b[at::BandIndex];
    // Each flag bit becomes 0 or 1 in its own record field; bits 4..7 are not decoded.
    const std::uint8_t flags = b[at::DealerFlags];
    record.FactoryMode = (flags & dealer::FactoryBit) ? 1 : 0;
    record.FrequencySetting = (flags & dealer::FrequencySettingBit) ? 1 : 0;
    record.Stun = (flags & dealer::StunBit) ? 1 : 0;
    record.Kill = (flags & dealer::KillBit) ? 1 : 0;

    record.ModelText.Assign(AreaText(area, at::Model, at::ModelLength));
    Take(area, at::ProgrammingPassword, record.ProgrammingPassword);
    Take(area, at::SerialNumber, record.SerialNumber);
    Take(area, at::ProductionDate, record.ProductionDate);
    Take(area, at::ManufactureCode, record.ManufactureCode);
    Take(area, at::UserCode, record.UserCode);
    Take(area, at::MaintenanceDate, record.MaintenanceDate);
    Take(area, at::DealerCode, record.DealerCode);
    Take(area, at::StockDate, record.StockDate);
    Take(area, at::SellDate, record.SellDate);
    Take(area, at::Seller, record.Seller);
    // Ties the record's description width to DescriptionLength, so Take reads exactly 80 bytes of
    // the description.
    static_assert(decltype(record.MaintenanceDescription)::Size == dealer::DescriptionLength);
    Take(area, at::MaintenanceDescription, record.MaintenanceDescription);
    Take(area, at::AreaCode, record.AreaCode);
}

// Writes only the band, three flag bits, the password and the four long dealer texts; every other
// byte of `area` keeps what it held before, so the radio's own fields must already be in it.
void EncodeDealerArea(const DealerRecord& record, EmbeddedArea& area) {
    auto& b = area.bytes;
    b[at::BandIndex] = static_cast<std::uint8_t>(record.BandIndex);
    // Clears only the three dealer bits, keeping the factory bit and bits 4..7 as read: flags 0x31
    // with Stun set and the others clear give 0x31 & ~0x0E = 0x31, then | 0x04 = 0x35.
    std::uint8_t flags =
        b[at::DealerFlags] & ~(dealer::FrequencySettingBit | dealer::StunBit | dealer::KillBit);
    if (record.FrequencySetting) flags |= dealer::FrequencySettingBit;
    if (record.Stun) flags |= dealer::StunBit;
    if (record.Kill) flags |= dealer::KillBit;
    b[at::DealerFlags] = flags;
    PutText(area, at::ProgrammingPassword, at::ShortTextLength,
            record.ProgrammingPassword.Trimmed());
    PutText(area, at::DealerCode, at::LongTextLength, record.DealerCode.Trimmed());
    PutText(area, at::StockDate, at::LongTextLength, record.StockDate.Trimmed());
    PutText(area, at::SellDate, at::LongTextLength, record.SellDate.Trimmed());
    PutText(area, at::Seller, at::LongTextLength, record.Seller.Trimmed());
}

// Ok only when both texts equal the expected model and version exactly; the read texts are
// returned either way, so a refusal message can show what the radio holds.
DealerIdentity CheckDealerIdentity(const EmbeddedArea& area) {
    DealerIdentity id;
    id.Model = AreaText(area, at::Model, at::ModelLength);
    id.Version = AreaText(area, at::Version, at::VersionLength);
    id.Ok = id.Model == DealerModelText && id.Version == DealerVersionText;
    return id;
}

}  // namespace zr
