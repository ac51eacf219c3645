// `FrmCHEdit`: edits one channel of the working data set, a memory channel, a VFO or the
// special channel. It works on a copy of the channel's record; OK adds, changes or deletes
// the channel, keeps the function settings' memory-channel selections on channels in use and
// refreshes the grid row. Cancel changes nothing. The decisions live in
// app/core/channels/ChannelEditRules.h; this class moves values between its controls and the record.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "app/core/channels/ChannelEditRules.h"
#include "app/core/channels/ChannelRecord.h"
#include "app/ui/shell/AppContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zr {

class MainWindow;
class TextBoxGuard;

// Opens the dialog modally for the channel of the grid row `app.EditRow` and, on OK,
// refreshes that row of the window's grid. True when the user confirmed with OK.
bool OpenChannelEditDialog(MainWindow& window);

class ChannelEditDialog : public QDialog {
    Q_OBJECT
  public:
    // `reShowGrid` refreshes one grid row after OK; it may be empty.
    ChannelEditDialog(AppContext& app, int channelNumber, std::function<void(int)> reShowGrid,
                      QWidget* parent = nullptr);

    int EditChannelNumber() const { return number_; }
    const ChannelRecord& EditRecord() const { return edit_; }
    // The values held without a control: transmit mode selection, offset text, step.
    int TxModeSelection() const { return txMode_; }
    const QString& OffsetText() const { return offsetText_; }

    QLineEdit& RxBox() { return *rxBox_; }
    QLineEdit& TxBox() { return *txBox_; }
    QLineEdit& NameBox(int k) { return *nameBoxes_.at(static_cast<std::size_t>(k)); }
    QLineEdit& CustomCtcssBox() { return *customCtcssBox_; }
    QComboBox& BandwidthList() { return *bandwidthList_; }
    QComboBox& PowerList() { return *powerList_; }
    QComboBox& SignalList() { return *signalList_; }
    QComboBox& DtmfCodeList() { return *dtmfCodeList_; }
    QComboBox& FiveToneCodeList() { return *fiveToneCodeList_; }
    QComboBox& RxToneTypeList() { return *rxToneTypeList_; }
    QComboBox& TxToneTypeList() { return *txToneTypeList_; }
    QComboBox& RxCtcssList() { return *rxCtcssList_; }
    QComboBox& TxCtcssList() { return *txCtcssList_; }
    QComboBox& RxDcsList() { return *rxDcsList_; }
    QComboBox& TxDcsList() { return *txDcsList_; }
    QCheckBox& RxInvertedBox() { return *rxInverted_; }
    QCheckBox& TxInvertedBox() { return *txInverted_; }
    QComboBox& DtmfPttIdList() { return *dtmfPttIdList_; }
    QComboBox& FiveTonePttIdList() { return *fiveTonePttIdList_; }
    QComboBox& SquelchList() { return *squelchList_; }
    QComboBox& BusyLockList() { return *busyLockList_; }
    QComboBox& Switch1114List() { return *switch1114List_; }
    QComboBox& Switch1213List() { return *switch1213List_; }
    QCheckBox& TxProhibitBox() { return *txProhibitBox_; }
    QCheckBox& ReverseBox() { return *reverseBox_; }
    QCheckBox& ScanBox() { return *scanBox_; }
    QPushButton& OkButton() { return *okButton_; }

    // What leaving the transmit box and the user-defined CTCSS box does.
    void TxBox_LostFocus();
    void CustomCtcssBox_LostFocus();
    void CommandOK_Click();
    // The controls into the working copy of the record.
    void ChannelData_Save();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildLayout();
    void FillLists();
    void FillControls();
    void SetEnabledState(bool enabled);
    void RebuildSquelchList();
    void ApplyToneType(bool receiveSide);
    void ApplySignalling();
    void ModifyUFreData(int number);
    void AddNewUFreData(int number);
    void ShowNotices(const ConversionNotices& notices);
    void ShowMessage(std::string_view text);
    bool KeyFiltered(QObject* watched, QEvent* event);
    QComboBox* AddList(const char* name);
    QLabel* AddLabel(int key);

    AppContext& app_;
    int number_;
    std::function<void(int)> reShowGrid_;
    ChannelRecord edit_;
    TextBoxGuard* guard_;
    bool filling_ = false;

    int step_ = 0;
    int txMode_ = 0;
    QString offsetText_;
    std::array<std::string, NameBoxCount> nameRaw_;

    QLineEdit* rxBox_ = nullptr;
    QLineEdit* txBox_ = nullptr;
    std::array<QLineEdit*, NameBoxCount> nameBoxes_{};
    QLineEdit* customCtcssBox_ = nullptr;
    QComboBox* bandwidthList_ = nullptr;
    QComboBox* powerList_ = nullptr;
    QComboBox* signalList_ = nullptr;
    QComboBox* dtmfCodeList_ = nullptr;
    QComboBox* fiveToneCodeList_ = nullptr;
    QComboBox* twoToneCodeList_ = nullptr;  // never shown
    QComboBox* rxToneTypeList_ = nullptr;
    QComboBox* txToneTypeList_ = nullptr;
    QComboBox* rxCtcssList_ = nullptr;
    QComboBox* txCtcssList_ = nullptr;
    QComboBox* rxDcsList_ = nullptr;
    QComboBox* txDcsList_ = nullptr;
    QCheckBox* rxInverted_ = nullptr;
    QCheckBox* txInverted_ = nullptr;
    QComboBox* dtmfPttIdList_ = nullptr;
    QComboBox* fiveTonePttIdList_ = nullptr;
    QComboBox* squelchList_ = nullptr;
    QComboBox* squelchAll_ = nullptr;  // never shown: all five modes at their values
    QComboBox* busyLockList_ = nullptr;
    QComboBox* switch1114List_ = nullptr;
    QComboBox* switch1213List_ = nullptr;
    QCheckBox* txProhibitBox_ = nullptr;
    QCheckBox* reverseBox_ = nullptr;
    QCheckBox* scanBox_ = nullptr;
    QPushButton* okButton_ = nullptr;

    QLabel* rxToneLabel_ = nullptr;
    QLabel* txToneLabel_ = nullptr;
};

}  // namespace zr
