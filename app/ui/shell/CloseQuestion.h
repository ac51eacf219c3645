// What closing the main window asks when the working set holds changes not saved yet: save
// them first (as the Save command would), close without them, or stay.
#pragma once

#include "app/ui/shell/AppContext.h"

namespace zr {

// Language key of the question (section "OTHER").
inline constexpr int SaveBeforeClosingKey = 8100;

// True when the window may close: nothing unsaved, the user chose not to save, or the save
// succeeded. False when the user cancelled the question, the file dialog or the overwrite
// question, or the save failed (its message was shown): the changes still have a home then.
bool MayCloseWithoutLoss(AppContext& app);

}  // namespace zr
