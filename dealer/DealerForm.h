// The contents of the dealer window's controls as plain values, and the two transfers
// between them and the record. The window only copies these values into and out of its
// widgets, so the rules here are testable without it.
#pragma once

#include <string>

#include "app/core/base/Prompter.h"
#include "app/core/base/TextBoxRule.h"
#include "app/core/radio/EmbeddedArea.h"
#include "dealer/DealerRecord.h"
#include "dealer/DealerTexts.h"

namespace zr {

// Texts are in the radio's code page (the window converts at its edge).
struct DealerForm {
    bool Factory = false;
    bool Stun = false;
    bool Kill = false;
    bool FrequencySetting = false;
    int BandSelection = 0;
    std::string ProgrammingPassword;
    std::string SerialNumber;
    std::string ProductionDate;
    std::string ManufactureCode;
    std::string UserCode;
    std::string MaintenanceDate;
    std::string DealerCode;
    std::string StockDate;
    std::string SellDate;
    std::string Seller;
    std::string MaintenanceDescription;
    std::string AreaCode;
    std::string RfFirmware;
    std::string LcdFirmware;

    bool operator==(const DealerForm&) const = default;
};

// What the editable boxes hold, whatever way the text arrives: the password travels to the
// radio as ASCII; the radio count is a short number.
inline TextBoxRule DealerPasswordBoxRule() { return ProgrammingPasswordRule(); }
inline TextBoxRule RadioCountBoxRule() { return {3, PrintableAsciiCharacter}; }

// ShowByData: record to window. A band the list does not hold shows the first entry.
DealerForm DealerFormFromRecord(const DealerRecord& record);

// GetDataByShow: window to record. A band selection other than the record's asks whether to
// overwrite; on Cancel the form's selection goes back to the record's band.
void GetDataByShow(DealerForm& form, DealerRecord& record, Prompter& prompter,
                   DealerLanguage language);

}  // namespace zr
