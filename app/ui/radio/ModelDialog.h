// `FrmModel`: shows the model and chooses the band of the data set. A band change renews the
// whole data set after the user confirms.
#pragma once

#include <QDialog>

#include "app/ui/shell/AppContext.h"

class QComboBox;
class QPlainTextEdit;

namespace zr {

// The band change behind OK: asks, and on OK makes `band` the working band with a new data
// set. True when the data set was renewed.
bool ConfirmBandChange(AppContext& app, int band);

// The two-line description of a band as a multi-line box shows it.
QString BandDescriptionText(int band);

class ModelDialog : public QDialog {
    Q_OBJECT
  public:
    ModelDialog(AppContext& app, QWidget* parent = nullptr);

    QComboBox& BandList() { return *bandList_; }
    QPlainTextEdit& BandBox() { return *bandBox_; }
    bool DataRenewed() const { return renewed_; }

    void CommandOK_Click();

  private:
    AppContext& app_;
    QComboBox* modelList_;
    QComboBox* bandList_;
    QPlainTextEdit* bandBox_;
    bool renewed_ = false;
};

}  // namespace zr
