/*
 * Registers on the main window one opener function per dialog window id, so the window can open a
 * dialog later by its id. Some openers pass the whole main window; others pass the application
 * context, with the window as the dialog's parent. Each lambda captures a pointer to the window,
 * because it runs long after this function has returned.
 */
#include "app/ui/shell/DialogOpeners.h"

#include "app/ui/export/AutoTestDialog.h"
#include "app/ui/channels/ChannelEditDialog.h"
#include "app/ui/contacts/CommuBookDialog.h"
#include "app/ui/dtmf/DtmfDialog.h"
#include "app/ui/fivetone/FiveToneDialog.h"
#include "app/ui/settings/KeyDialog.h"
#include "app/ui/shell/MainWindow.h"
#include "app/ui/settings/OptionDialog.h"
#include "app/ui/twotone/TwoToneDialog.h"

namespace zr {

void InstallDialogOpeners(MainWindow& window) {
    // The openers are stored in the window itself, so the captured pointer stays valid for as long
    // as any of them can be called. The accepted or cancelled result of each Open call is dropped.
    MainWindow* w = &window;
    w->SetWindowOpener(WindowId::ChannelEdit, [w] { OpenChannelEditDialog(*w); });
    w->SetWindowOpener(WindowId::FunctionSettings, [w] { OpenOptionDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::KeyAssignment, [w] { OpenKeyDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::Dtmf, [w] { OpenDtmfDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::TwoTone, [w] { OpenTwoToneDialog(*w); });
    w->SetWindowOpener(WindowId::FiveTone, [w] { OpenFiveToneDialog(*w); });
    w->SetWindowOpener(WindowId::ContactBook, [w] { OpenCommuBookDialog(w->App(), w); });
    w->SetWindowOpener(WindowId::ProductionExport, [w] { OpenAutoTestDialog(w->App(), w); });
}

}  // namespace zr
