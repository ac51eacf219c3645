// Decoding, encoding and the identity check of the dealer's part of the embedded area.
#include "dealer/DealerCodec.h"

#include <cstdio>
#include <string_view>

namespace zr {

namespace {

// The radio ends a shorter text with 0x00, or leaves never-written bytes at 0xFF.
std::string AreaText(const DealerArea& area, std::size_t offset, std::size_t size) {
    std::string text;
    for (std::size_t i = offset; i < offset + size; ++i) {
        if (area[i] == 0x00 || area[i] == 0xFF) break;
        text.push_back(static_cast<char>(area[i]));
    }
    return TrimFixedText(text);
}

template <std::size_t N>
void Take(const DealerArea& area, std::size_t offset, FixedText<N>& field) {
    field.Assign(AreaText(area, offset, N));
}

std::string FirmwareText(std::uint8_t major, std::uint8_t minor) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "V%X.%02X", major, minor);
    return buffer;
}

// The displayed text, cut or filled with 0x00 to the field's bytes.
void PutText(DealerArea& area, std::size_t offset, std::size_t size, std::string_view text) {
    for (std::size_t i = 0; i < size; ++i) {
        area[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x00;
    }
}

}  // namespace

void DecodeDealerArea(const DealerArea& area, DealerRecord& record) {
    namespace at = dealer_area;
    record.RfFirmware.Assign(FirmwareText(area[at::RfFirmware], area[at::RfFirmware + 1]));
    record.LcdFirmware.Assign(FirmwareText(area[at::LcdFirmware], area[at::LcdFirmware + 1]));
    record.BandIndex = area[at::Band];
    const std::uint8_t flags = area[at::Flags];
    record.FactoryMode = (flags & at::FactoryBit) ? 1 : 0;
    record.FrequencySetting = (flags & at::FrequencySettingBit) ? 1 : 0;
    record.Stun = (flags & at::StunBit) ? 1 : 0;
    record.Kill = (flags & at::KillBit) ? 1 : 0;

    record.ModelText.Assign(AreaText(area, at::Model, at::ModelSize));
    Take(area, at::Password, record.ProgrammingPassword);
    Take(area, at::SerialNumber, record.SerialNumber);
    Take(area, at::ProductionDate, record.ProductionDate);
    Take(area, at::ManufactureCode, record.ManufactureCode);
    Take(area, at::UserCode, record.UserCode);
    Take(area, at::MaintenanceDate, record.MaintenanceDate);
    Take(area, at::DealerCode, record.DealerCode);
    Take(area, at::StockDate, record.StockDate);
    Take(area, at::SellDate, record.SellDate);
    Take(area, at::Seller, record.Seller);
    Take(area, at::Description, record.MaintenanceDescription);
    Take(area, at::AreaCode, record.AreaCode);
}

void EncodeDealerArea(const DealerRecord& record, DealerArea& area) {
    namespace at = dealer_area;
    area[at::Band] = static_cast<std::uint8_t>(record.BandIndex);
    std::uint8_t flags = area[at::Flags] & ~(at::FrequencySettingBit | at::StunBit | at::KillBit);
    if (record.FrequencySetting) flags |= at::FrequencySettingBit;
    if (record.Stun) flags |= at::StunBit;
    if (record.Kill) flags |= at::KillBit;
    area[at::Flags] = flags;
    PutText(area, at::Password, 4, record.ProgrammingPassword.Trimmed());
    PutText(area, at::DealerCode, 16, record.DealerCode.Trimmed());
    PutText(area, at::StockDate, 16, record.StockDate.Trimmed());
    PutText(area, at::SellDate, 16, record.SellDate.Trimmed());
    PutText(area, at::Seller, 16, record.Seller.Trimmed());
}

DealerIdentity CheckDealerIdentity(const DealerArea& area) {
    namespace at = dealer_area;
    DealerIdentity id;
    id.Model = AreaText(area, at::Model, at::ModelSize);
    id.Version = AreaText(area, at::Version, at::VersionSize);
    id.Ok = id.Model == DealerModelText && id.Version == DealerVersionText;
    return id;
}

}  // namespace zr
