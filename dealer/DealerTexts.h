// The dealer tool's built-in texts in English and Chinese (UTF-8). The tool reads no
// language file; the system locale picks the language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

enum class DealerLanguage { English = 1, Chinese = 2 };

// Chinese only for the Chinese (PRC) locale identifier 0x0804.
DealerLanguage DealerLanguageForLocale(std::uint16_t localeId);

enum class DealerText {
    WindowTitle,
    ComPort,
    RadioSetting,
    Factory,
    Stun,
    Kill,
    FreqSet,
    RadioType,
    Frequency,
    AreaCode,
    SerialNumber,
    ProductedDate,
    MaintainedDate,
    MaintainedDescription,
    RfFw,
    LcdFw,
    ManufactureCode,
    UserCode,
    ProgramPassword,
    DealerInformation,
    DealerCode,
    StockDate,
    SellDate,
    Seller,
    Read,
    Write,
    Exit,
    RadioCount,
    RadioNo,
    MulWrite,
    StopMulWrite,
    WritingData,
    WaitingNext,
    BandDiffers,
    RadioCountNotWhole,
    CannotOpenPort,
    CommunicationError,
    ReadComplete,
    WriteComplete,
    MulWriteComplete,
    Count
};

std::string DealerTextOf(DealerText id, DealerLanguage language);

// The three band variants, by band index.
std::string DealerBandName(int band);
inline constexpr int DealerBandCount = 3;

// The radio type list's entry for a model text: the tool's own model has a display name.
std::string DealerModelDisplayName(std::string_view modelText);

// Shown after the radio acknowledged End when the area names another model or version;
// model and version already converted for display.
std::string DealerIdentityMessage(std::string_view model, std::string_view version,
                                  DealerLanguage language);

}  // namespace zr
