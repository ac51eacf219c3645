// The dealer tool's view of the radio's embedded area: what it shows, what the dealer may
// change, and the small value rules that go with it (defaults, the serial number that advances
// after each radio, the firmware text form). Texts are raw single-byte code-page characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/base/FixedText.h"

namespace zr {

struct DealerRecord {
    FixedText<4> ProgrammingPassword;
    FixedText<16> SerialNumber;
    FixedText<16> ProductionDate;
    FixedText<8> ManufactureCode;
    FixedText<4> UserCode;
    FixedText<16> MaintenanceDate;
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> Seller;
    FixedText<80> MaintenanceDescription;
    FixedText<4> AreaCode;
    FixedText<16> RfFirmware;
    FixedText<16> LcdFirmware;
    FixedText<7> ModelText;
    std::int16_t BandIndex = 0;
    std::int16_t FactoryMode = 0;
    std::int16_t FrequencySetting = 0;
    std::int16_t Stun = 0;
    std::int16_t Kill = 0;

    template <class Self, class F>
    static void ForEachMember(Self& r, F&& f) {
        f(r.ProgrammingPassword), f(r.SerialNumber), f(r.ProductionDate), f(r.ManufactureCode);
        f(r.UserCode), f(r.MaintenanceDate), f(r.DealerCode), f(r.StockDate), f(r.SellDate);
        f(r.Seller), f(r.MaintenanceDescription), f(r.AreaCode), f(r.RfFirmware);
        f(r.LcdFirmware), f(r.ModelText), f(r.BandIndex), f(r.FactoryMode);
        f(r.FrequencySetting), f(r.Stun), f(r.Kill);
    }

    bool operator==(const DealerRecord&) const = default;
};

inline constexpr std::string_view DealerModelText = "ZRR5920";
inline constexpr std::string_view DealerVersionText = "V110";

// The day the tool starts, and that day in the system's short date form (which only the
// platform layer knows how to write).
struct DealerToday {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    std::string ShortDate;
};

DealerRecord DefaultDealerRecord(const DealerToday& today);

// The serial number the next radio gets: the numeric tail after the first eight characters
// (or a wholly numeric short number) counts up by one, keeping at least eight digits.
void StepSerialNumber(DealerRecord& record);
std::string NextSerialNumber(std::string_view serial);

// "1.5" -> "V1.05", "v2.10" -> "V2.10"; anything that is not major.minor with one or two
// digits each becomes "V2.00".
std::string NormaliseFirmware(std::string_view text);

}  // namespace zr
