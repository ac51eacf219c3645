// The production export: the Export button's run (clear, encode with the export listening,
// write) and the text file it writes for the factory tooling.
#pragma once

#include <filesystem>
#include <string>

#include "app/core/export/ExportState.h"
#include "app/core/radio/RadioImage.h"
#include "app/core/radio/Workspace.h"

namespace zr {

// The message the export shows when its file cannot be written.
inline constexpr const char* ExportFileErrorText = "错误！文件无法操作！";

// Writes, with CR LF line ends and every text in GBK (what the factory tooling reads):
//   "<channels>,9"
//   channels x 9 lines  "<item text>"
//   810 lines           mask entry, 0 or 1
//   12960 lines         image byte, 0..255
// The file replaces `path` through a temporary file, so a failure leaves no partial file.
// False on any error, including an item text that is not UTF-8 or has no GBK form.
bool WriteExportFile(const std::filesystem::path& path, const ExportState& state,
                     const RadioImage& image);

// The check boxes of the export dialog; the channels are always exported.
struct ExportChoice {
    bool Functions = false;
    bool Dtmf = false;
    bool FiveTone = false;
    bool ContactBook = false;
};

struct ExportOutcome {
    std::string EncoderFailure;  // the failing encoder's fixed text, or empty
    std::string FileError;       // ExportFileErrorText, or empty
};

// The Export button after its save dialog: takes the choice into the selection flags,
// clears the image, runs the encode chain with the export listening and writes the file
// whether or not an encoder failed (the image then holds what the encoders got to).
// The encoders may sort or normalise the working set, as a write to the radio does.
ExportOutcome RunExport(Workspace& ws, RadioImage& image, ExportState& state,
                        const ExportChoice& choice, const std::filesystem::path& path);

}  // namespace zr
