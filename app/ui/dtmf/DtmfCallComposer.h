// `FrmDTMFSpecial`: composes an ANI-style call code (called party, separator, own ID) and puts
// it into the DTMF dialog's code box entered last. It stores nothing itself; the DTMF
// dialog's OK does.
#pragma once

#include <QDialog>

#include "app/ui/shell/AppContext.h"

class QComboBox;
class QLineEdit;

namespace zr {

class DtmfDialog;

class DtmfSpecialDialog : public QDialog {
    Q_OBJECT
  public:
    DtmfSpecialDialog(AppContext& app, DtmfDialog& owner);

    QComboBox& CallTypeList() { return *callTypeList_; }
    QLineEdit& CalledPartyBox() { return *calledPartyBox_; }

    void CommandOK_Click();
    void TextCallID_LostFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    DtmfDialog& owner_;
    QComboBox* callTypeList_;
    QLineEdit* calledPartyBox_;
};

}  // namespace zr
