// `FrmKey`: assigns functions to the programmable keys P1..P6 of both key modes and to the
// shortcut keys PA..PD.
#pragma once

#include <QDialog>
#include <array>

#include "app/ui/shell/AppContext.h"

class QComboBox;

namespace zr {

class KeyDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int KeyListCount = 12;
    static constexpr int ShortcutListCount = 4;

    KeyDialog(AppContext& app, QWidget* parent = nullptr);

    // Key lists 0..5 are key mode 1, 6..11 key mode 2.
    QComboBox& KeyList(int i) { return *keyLists_[i]; }
    QComboBox& ShortcutList(int i) { return *shortcutLists_[i]; }

    void CommandOK_Click();

  private:
    AppContext& app_;
    std::array<QComboBox*, KeyListCount> keyLists_{};
    std::array<QComboBox*, ShortcutListCount> shortcutLists_{};
};

// Opens FrmKey modally over `parent`; true when the user confirmed with OK.
bool OpenKeyDialog(AppContext& app, QWidget* parent);

}  // namespace zr
