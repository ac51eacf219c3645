// Defaults of a new data set, and the band taken over from a radio after a read.
#pragma once

#include <string>

#include "app/core/radio/Workspace.h"

namespace zr {

void SetDtmfDefaults(DtmfRecord& r);
void SetTwoToneDefaults(TwoToneRecord& r);
void SetFiveToneDefaults(FiveToneRecord& r);
void SetOptionDefaults(OptionRecord& r);  // keeps VoxOn and Spare2
void SetScanDefaults(ScanRecord& r);
void SetAlertDefaults(AlertRecord& r);
void SetCommuBookDefaults(CommuBook& book);
void SetFmChannelDefaults(RadioDataRecord& r);
void SetRogerBeepDefaults(RadioDataRecord& r);

void AddDefaultChannels(Workspace& ws);

// `initFolder` is the program's "Init" folder; a missing folder or file leaves the built-in
// defaults, which then count as saved.
void NewDataSet(Workspace& ws, const std::string& initFolder);

void AdoptRadioBand(Workspace& ws, int bandIndex);

}  // namespace zr
