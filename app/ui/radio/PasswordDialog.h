// `FrmPassWord`: asks for the radio's programming password (at most 4 characters, shown as
// "*") when the radio holds one the user has not entered in this run.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "app/ui/shell/AppContext.h"

class QLineEdit;

namespace zr {

// The box content as the radio compares it: trailing blanks removed, cut at the first NUL,
// in the code page of the language, at most 4 bytes.
std::string PasswordFromBox(const QString& text, int languageIndex);

class PasswordDialog : public QDialog {
    Q_OBJECT
  public:
    PasswordDialog(AppContext& app, const QString& caption, const QString& label,
                   const std::string& entered, QWidget* parent = nullptr);

    QLineEdit& Box() { return *box_; }
    // Empty after Cancel.
    std::optional<std::string> Answer() const { return answer_; }

    void CommandOK_Click();

  private:
    AppContext& app_;
    QLineEdit* box_;
    std::optional<std::string> answer_;
};

}  // namespace zr
