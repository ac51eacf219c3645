// Record <-> window values of the dealer tool.
#include "dealer/DealerForm.h"

namespace zr {

namespace {

// Same as TrimFixedText, so window texts and record texts are trimmed by one rule.
std::string TrimTrailingBlanks(const std::string& text) { return TrimFixedText(text); }

}  // namespace

DealerForm DealerFormFromRecord(const DealerRecord& r) {
    DealerForm f;
    f.Factory = r.FactoryMode != 0;
    f.Stun = r.Stun != 0;
    f.Kill = r.Kill != 0;
    f.FrequencySetting = r.FrequencySetting != 0;
    // A negative band, or one at or above DealerBandCount, shows the first list entry.
    f.BandSelection = (r.BandIndex >= 0 && r.BandIndex < DealerBandCount) ? r.BandIndex : 0;
    f.ProgrammingPassword = r.ProgrammingPassword.Trimmed();
    f.SerialNumber = r.SerialNumber.Trimmed();
    f.ProductionDate = r.ProductionDate.Trimmed();
    f.ManufactureCode = r.ManufactureCode.Trimmed();
    f.UserCode = r.UserCode.Trimmed();
    f.MaintenanceDate = r.MaintenanceDate.Trimmed();
    f.DealerCode = r.DealerCode.Trimmed();
    f.StockDate = r.StockDate.Trimmed();
    f.SellDate = r.SellDate.Trimmed();
    f.Seller = r.Seller.Trimmed();
    f.MaintenanceDescription = r.MaintenanceDescription.Trimmed();
    f.AreaCode = r.AreaCode.Trimmed();
    f.RfFirmware = r.RfFirmware.Trimmed();
    f.LcdFirmware = r.LcdFirmware.Trimmed();
    return f;
}

void GetDataByShow(DealerForm& f, DealerRecord& r, Prompter& prompter, DealerLanguage language) {
    // The factory box only shows the radio's flag; the radio's bit is what gets written back.
    r.Stun = f.Stun ? 1 : 0;
    r.Kill = f.Kill ? 1 : 0;
    r.FrequencySetting = f.FrequencySetting ? 1 : 0;

    // In a single write the session has already set the record's band from the radio, so this
    // compares the window with the radio itself.
    if (f.BandSelection != r.BandIndex) {
        const auto answer = prompter.Ask(DealerTextOf(DealerText::BandDiffers, language),
                                         DealerTextOf(DealerText::WindowTitle, language),
                                         PromptButtons::OkCancel, PromptIcon::Warning);
        // Any answer other than Ok, closing the box included, keeps the record's band; the form's
        // selection is reset through DealerFormFromRecord, so an out-of-range record band maps to
        // 0 exactly as on display.
        if (answer == PromptAnswer::Ok) {
            r.BandIndex = static_cast<std::int16_t>(f.BandSelection);
        } else {
            f.BandSelection = DealerFormFromRecord(r).BandSelection;
        }
    }

    // Assign cuts each text to its field's size, so an overlong window text is stored shortened.
    r.ProgrammingPassword.Assign(TrimTrailingBlanks(f.ProgrammingPassword));
    r.SerialNumber.Assign(TrimTrailingBlanks(f.SerialNumber));
    r.ProductionDate.Assign(TrimTrailingBlanks(f.ProductionDate));
    r.ManufactureCode.Assign(TrimTrailingBlanks(f.ManufactureCode));
    r.UserCode.Assign(TrimTrailingBlanks(f.UserCode));
    r.MaintenanceDate.Assign(TrimTrailingBlanks(f.MaintenanceDate));
    r.DealerCode.Assign(TrimTrailingBlanks(f.DealerCode));
    r.StockDate.Assign(TrimTrailingBlanks(f.StockDate));
    r.SellDate.Assign(TrimTrailingBlanks(f.SellDate));
    r.Seller.Assign(TrimTrailingBlanks(f.Seller));
    r.MaintenanceDescription.Assign(TrimTrailingBlanks(f.MaintenanceDescription));
    r.AreaCode.Assign(TrimTrailingBlanks(f.AreaCode));
    // Firmware texts are stored normalised: "1.5" is stored as "V1.05", and anything not of the
    // major.minor form becomes "V2.00".
    r.RfFirmware.Assign(NormaliseFirmware(TrimTrailingBlanks(f.RfFirmware)));
    r.LcdFirmware.Assign(NormaliseFirmware(TrimTrailingBlanks(f.LcdFirmware)));
}

}  // namespace zr
