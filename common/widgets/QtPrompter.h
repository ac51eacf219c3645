// The Prompter of the windowed programs: modal message boxes with the icon and buttons asked
// for, and the system's file dialogs. Serial and timer events keep being handled while a box
// is open, as the programs expect.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "app/core/base/Prompter.h"

namespace zr {

class QtPrompter : public Prompter {
  public:
    // `parent` centres the boxes over a window; it may change later (SetParent) and may be
    // gone by the time a box opens.
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}

    void SetParent(QWidget* parent) { parent_ = parent; }
    // Used when a call passes no title (usually the program's window title).
    void SetDefaultTitle(const std::string& title) { defaultTitle_ = title; }

    PromptAnswer Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                     PromptIcon icon) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;

    // The mapping between the Prompter's choices and Qt's, for the box and for its answer.
    static QMessageBox::Icon ToQtIcon(PromptIcon icon);
    static QMessageBox::StandardButtons ToQtButtons(PromptButtons buttons);
    static QMessageBox::StandardButton DefaultButton(PromptButtons buttons);
    static QMessageBox::StandardButton EscapeButton(PromptButtons buttons);
    static PromptAnswer ToAnswer(QMessageBox::StandardButton button, PromptButtons buttons);

  private:
    QString TitleFor(const std::string& title) const;

    QPointer<QWidget> parent_;
    std::string defaultTitle_;
};

}  // namespace zr
