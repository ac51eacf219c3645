// `FrmLanguage`: chooses the language of the windows for the rest of this run; the next
// start chooses again.
#pragma once

#include <QDialog>

#include "app/ui/shell/AppContext.h"

class QComboBox;

namespace zr {

class LanguageDialog : public QDialog {
    Q_OBJECT
  public:
    LanguageDialog(AppContext& app, QWidget* parent = nullptr);

    QComboBox& List() { return *list_; }
    // OK: the selected language becomes current; the caller relabels its windows.
    void CommandOK_Click();

  private:
    AppContext& app_;
    QComboBox* list_;
};

}  // namespace zr
