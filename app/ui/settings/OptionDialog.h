// `FrmOption`: the function settings dialog. Also the keyboard behaviour its text boxes and
// lists share with the other dialogs of this group (DialogKeys).
#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/core/settings/OptionRecord.h"
#include "app/ui/shell/AppContext.h"
#include "app/core/settings/OptionRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zr {

class TextBoxGuard;

// Enter moves the focus on as Tab would and is swallowed; a text box selects its whole text
// when entered and passes every typed character through its rule.
class DialogKeys : public QObject {
    Q_OBJECT
  public:
    // The character to insert for a typed code, or 0 to refuse it.
    using CharRule = std::function<char(int code)>;
    struct BoxRule {
        CharRule Rule;
        int MaxLength = 0;          // characters the box may reach by typing; 0 for no limit
        bool OneCharacter = false;  // a typed character replaces the box and moves on
    };

    explicit DialogKeys(QObject* parent = nullptr) : QObject(parent) {}

    void InstallEnter(QWidget* control);
    void InstallTextBox(QLineEdit* box, BoxRule rule);
    // For a box whose limit changes with what it edits.
    void SetMaxLength(QLineEdit* box, int maxLength);

    // Gives the focus to the control after `control`, as Tab does.
    static void MoveFocusOn(QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QHash<QObject*, BoxRule> boxes_;
};

class OptionDialog : public QDialog {
    Q_OBJECT
  public:
    OptionDialog(AppContext& app, QWidget* parent = nullptr);

    QComboBox& List(int number) { return *lists_.value(number); }
    QCheckBox& VoxCheck() { return *voxCheck_; }
    QCheckBox& PasswordCheck() { return *passwordCheck_; }
    QLineEdit& PasswordBox() { return *passwordBox_; }
    QLineEdit& TextBox(int i) { return *textBoxes_[i]; }
    const OptionRecord& Working() const { return working_; }

    void CommandOK_Click();

  private:
    // Adds the frame's controls to `focusOrder` as they stand on screen.
    QWidget* BuildFrame(int frame, std::vector<QWidget*>& focusOrder);
    void ShowRecord();
    void ListChosen(int number, int item);
    void ApplyWorkingModeRules();
    void ApplyVoxRule();

    AppContext& app_;
    OptionRecord working_;
    bool loaded_ = false;
    DialogKeys* keys_;
    TextBoxGuard* guard_;
    QHash<int, QComboBox*> lists_;
    QHash<int, std::vector<std::string>> items_;
    QCheckBox* voxCheck_ = nullptr;
    QCheckBox* passwordCheck_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    std::array<QLineEdit*, PowerOnTextBoxCount> textBoxes_{};
};

// Opens FrmOption modally over `parent`; true when the user confirmed with OK.
bool OpenOptionDialog(AppContext& app, QWidget* parent);

}  // namespace zr
