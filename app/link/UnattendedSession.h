// One session without windows, for the command-line tool: no question before the start,
// every message printed, the communication-error question answered Retry a limited number of
// times for the same block and then Cancel, and the password the one given beforehand or
// else, when a prompt is given, the one typed there (a radio that needs another fails with a
// message saying so).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/core/radio/EmbeddedArea.h"
#include "app/core/radio/RadioImage.h"
#include "app/core/radio/Workspace.h"
#include "app/link/SessionTexts.h"

namespace zr {

struct UnattendedOptions {
    std::string Port;  // "COMn" or a device path
    std::optional<std::string> Password;
    bool KeepBackup = true;
    // Retry answers to the communication-error question for one block before Cancel.
    int Retries = 5;
    // A write reads its blocks back and fails on any difference.
    bool Verify = false;
    // Where the progress line goes (a terminal); none when null.
    std::ostream* ProgressOut = nullptr;
    // Asked once when the radio wants a password and none was given; empty when cancelled.
    std::function<std::optional<std::string>()> PasswordPrompt;
};

struct UnattendedResult {
    bool Ok = false;
    std::string Backup;  // the stem of the backup a read kept, if any
};

// English texts from the language file beside the program, with our own wording where that
// file is missing, so that messages are never empty.
SessionTexts UnattendedTexts();

// Each runs Qt's event loop until the session has ended. A read hands back the image as
// received.
UnattendedResult RunUnattendedRead(Workspace& ws, RadioImage& image,
                                   const UnattendedOptions& options, std::ostream& messages);
UnattendedResult RunUnattendedWrite(Workspace& ws, const UnattendedOptions& options,
                                    std::ostream& messages);
UnattendedResult RunUnattendedEmbedded(EmbeddedArea& area, const UnattendedOptions& options,
                                       std::ostream& messages);

}  // namespace zr
