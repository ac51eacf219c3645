/*
 * Decodes the radio's embedded information area from raw bytes into text fields. Short identity
 * texts stop at the first 00 or FF byte; long texts are taken at full length and trimmed; each
 * firmware byte pair becomes a version string; the band index is copied as a raw byte, unchecked.
 */
#include "app/core/radio/EmbeddedArea.h"

#include <cstdio>

#include "app/core/base/FixedText.h"

namespace zr {
namespace {

// Short fields end at 00 or FF; a radio never written holds FF there.
std::string ShortText(const EmbeddedArea& area, std::size_t offset, std::size_t length) {
    std::string text;
    for (std::size_t i = offset; i < offset + length; ++i) {
        auto b = area.bytes[i];
        // The text stops at the first 00 or FF, so a never-written field gives an empty text.
        if (b == 0x00 || b == 0xFF) break;
        text.push_back(static_cast<char>(b));
    }
    return TrimFixedText(text);
}

// Long fields end only at 00, so erased bytes (FF) stay part of the text.
std::string LongText(const EmbeddedArea& area, std::size_t offset, std::size_t length) {
    // The whole field is taken; where it ends is left to TrimFixedText.
    std::string text(reinterpret_cast<const char*>(area.bytes.data()) + offset, length);
    return TrimFixedText(text);
}

}  // namespace

std::string FirmwareText(std::uint8_t major, std::uint8_t minor) {
    char text[16];
    // Both parts are printed in hex, the minor part with two digits: major 1 and minor 5 give
    // "V1.05", major 0x12 and minor 3 give "V12.03".
    std::snprintf(text, sizeof text, "V%X.%02X", major, minor);
    return text;
}

EmbeddedInfo DecodeEmbeddedArea(const EmbeddedArea& area) {
    using namespace embedded;
    EmbeddedInfo info;
    info.ModelText = ShortText(area, Model, ModelLength);
    info.VersionText = ShortText(area, Version, VersionLength);
    info.RfFirmware = FirmwareText(area.bytes[RfFirmware], area.bytes[RfFirmware + 1]);
    info.LcdFirmware = FirmwareText(area.bytes[LcdFirmware], area.bytes[LcdFirmware + 1]);
    // The raw byte, not checked against the band count here.
    info.BandIndex = area.bytes[BandIndex];
    info.UserCode = ShortText(area, UserCode, ShortTextLength);
    info.AreaCode = ShortText(area, AreaCode, ShortTextLength);
    info.SerialNumber = LongText(area, SerialNumber, LongTextLength);
    info.ProductionDate = LongText(area, ProductionDate, LongTextLength);
    info.ManufactureCode = LongText(area, ManufactureCode, ManufactureCodeLength);
    info.MaintenanceDate = LongText(area, MaintenanceDate, LongTextLength);
    info.DealerCode = LongText(area, DealerCode, LongTextLength);
    info.StockDate = LongText(area, StockDate, LongTextLength);
    info.SellDate = LongText(area, SellDate, LongTextLength);
    info.Seller = LongText(area, Seller, LongTextLength);
    info.MaintenanceDescription =
        LongText(area, MaintenanceDescription, MaintenanceDescriptionLength);
    return info;
}

}  // namespace zr
