/*
 * Registers with the main window one opener per window id for eight dialogs, each a lambda that
 * shows its dialog against that window. The lambdas keep the window's address, so they rely on the
 * window outliving its own opener table.
 */
#include "app/ui/DialogOpeners.h"

#include "app/ui/AutoTestDialog.h"
#include "app/ui/ChannelEditDialog.h"
#include "app/ui/CommuBookDialog.h"
#include "app/ui/DtmfDialog.h"
#include "app/ui/FiveToneDialog.h"
#include "app/ui/KeyDialog.h"
#include "app/ui/MainWindow.h"
#include "app/ui/OptionDialog.h"
#include "app/ui/TwoToneDialog.h"

namespace zr {

void InstallDialogOpeners(MainWindow& window) {
    MainWindow* w = &window;
    w->SetWindowOpener(WindowId::ChannelEdit, [w] { OpenChannelEditDialog(*w); });
    // Five of the openers pass the application context plus the window as parent; the channel
    // edit, 2Tone and 5Tone openers pass the whole window instead.
    w->SetWindowOpener(WindowId::FunctionSettings, [w] { OpenOptionDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::KeyAssignment, [w] { OpenKeyDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::Dtmf, [w] { OpenDtmfDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::TwoTone, [w] { OpenTwoToneDialog(*w); });
    w->SetWindowOpener(WindowId::FiveTone, [w] { OpenFiveToneDialog(*w); });
    w->SetWindowOpener(WindowId::ContactBook, [w] { OpenCommuBookDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::ProductionExport, [w] { OpenAutoTestDialog(w->App(), w); });
}

}  // namespace zr
