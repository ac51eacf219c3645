// What a session needs from the programming application's windows: the progress window
// `FrmProgress`, the password dialog `FrmPassWord`, the main window's save command and
// redisplay, and the embedded-information viewer. The main window implements it with Qt;
// the command-line tool without windows.
#pragma once

#include <optional>
#include <string>

#include "app/core/radio/EmbeddedArea.h"

namespace zr {

class SessionHost {
  public:
    virtual ~SessionHost() = default;

    // FrmProgress: shows 0 and "0%"; it has no buttons and closes only through CloseProgress.
    virtual void ShowProgress(const std::string& caption, const std::string& label) = 0;
    virtual void SetProgressValue(int percent) = 0;
    virtual void CloseProgress() = 0;

    // FrmPassWord, pre-filled with `entered`, at most 4 characters shown as "*". The typed
    // text (code-page bytes), or empty when the user cancels.
    virtual std::optional<std::string> AskPassword(const std::string& caption,
                                                   const std::string& label,
                                                   const std::string& entered) = 0;

    // The main window's save command, run when the user wants the changes saved before a read.
    virtual void SaveData() = 0;
    // `ShowListByData`: the working set changed entirely.
    virtual void ShowListByData() = 0;
    // FrmEMG, modal.
    virtual void ShowEmbeddedInfo(const EmbeddedInfo& info) = 0;
    // The embedded read asked for block `done` of `total`; it has no progress window, and a
    // window need not show this.
    virtual void EmbeddedReadProgress(int /*done*/, int /*total*/) {}
};

}  // namespace zr
