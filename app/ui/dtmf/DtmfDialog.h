// `FrmDTMF`: the DTMF codes, own ID and timings of the working set. Opening corrects
// out-of-range values in the record at once; OK stores the controls through a short one-shot
// timer (`OKTimer`) so that the own ID box's leaving has been handled first. Entry point:
// `OpenDtmfDialog`.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "app/ui/shell/AppContext.h"
#include "app/core/dtmf/DtmfRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimer;

namespace zr {

class DtmfSpecialDialog;
class TextBoxGuard;

// Runs FrmDTMF modally over the working set.
void OpenDtmfDialog(AppContext& app, QWidget* parent);

class DtmfDialog : public QDialog {
    Q_OBJECT
  public:
    DtmfDialog(AppContext& app, QWidget* parent = nullptr);

    // The code box that last had the focus, 0..19 (see DtmfRules.h); read by the composer.
    int CurDTMFEditID = 0;

    QLineEdit& CodeBox(int index) { return *codeBoxes_[index]; }
    QLineEdit& OwnIdBox() { return *ownIdBox_; }
    QComboBox& AniList() { return *aniList_; }
    QComboBox& SendTimeList() { return *sendTimeList_; }
    QComboBox& SeparatorList() { return *separatorList_; }
    QComboBox& GroupCodeList() { return *groupCodeList_; }
    QComboBox& DecodeResponseList() { return *decodeResponseList_; }
    QComboBox& FirstDigitDelayList() { return *firstDigitDelayList_; }
    QComboBox& PreSendDelayList() { return *preSendDelayList_; }
    QComboBox& ResetTimeList() { return *resetTimeList_; }
    QComboBox& PostSendDelayList() { return *postSendDelayList_; }
    QComboBox& PauseTimeList() { return *pauseTimeList_; }
    QCheckBox& SidetoneBox() { return *sidetoneBox_; }
    QTimer& OKTimer() { return *okTimer_; }

    QString SeparatorText() const;
    QString OwnIdText() const;
    void SetCodeBoxText(int index, const QString& text);
    // The controls as the rules see them.
    DtmfControlState ControlState() const;

    // How "Special" runs the composer; tests drive it instead of a modal loop.
    void SetSpecialRunner(std::function<void(DtmfSpecialDialog&)> runner) {
        specialRunner_ = std::move(runner);
    }

    void CommandOK_Click();
    void OKTimer_Timer();
    void CommandSpecial_Click();
    void TextOwnID_LostFocus();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowState(const DtmfControlState& state);
    void SetCodes(const std::array<std::string, DtmfCodeBoxCount>& codes);
    void SeparatorChanged();
    QComboBox* NewList(const char* name, const std::vector<std::string>& items);

    AppContext& app_;
    DtmfRecord& record_;
    TextBoxGuard* guard_;
    std::array<QLineEdit*, DtmfCodeBoxCount> codeBoxes_{};
    QLineEdit* ownIdBox_;
    QComboBox* aniList_;
    QComboBox* sendTimeList_;
    QComboBox* separatorList_;
    QComboBox* groupCodeList_;
    QComboBox* decodeResponseList_;
    QComboBox* firstDigitDelayList_;
    QComboBox* preSendDelayList_;
    QComboBox* resetTimeList_;
    QComboBox* postSendDelayList_;
    QComboBox* pauseTimeList_;
    QCheckBox* sidetoneBox_;
    QTimer* okTimer_;
    int pttIdMode_ = 0;  // the hidden PTT-ID list: passes through unchanged
    bool loading_ = true;
    std::function<void(DtmfSpecialDialog&)> specialRunner_;
};

}  // namespace zr
