// The question before the main window closes.
#include "app/ui/shell/CloseQuestion.h"

#include "app/core/radio/DataFile.h"
#include "app/ui/shell/FileCommands.h"

namespace zr {

// Any answer other than Yes or No, such as Cancel or a closed prompt, keeps the window open. After
// Yes, closing depends on whether SaveCommand succeeds.
bool MayCloseWithoutLoss(AppContext& app) {
    if (!IsModified(app.Ws)) return true;
    const auto answer = app.Ask.Ask(app.Text(SaveBeforeClosingKey), ProgramTitle,
                                    PromptButtons::YesNoCancel, PromptIcon::Warning);
    if (answer == PromptAnswer::No) return true;
    if (answer != PromptAnswer::Yes) return false;
    return SaveCommand(app);
}

}  // namespace zr
