// `Frm5Tone`: edits the 5Tone record (own ID, general values, PTT-ID codes, the code list and
// the info codes) on a working copy of the whole settings record, which OK copies back into
// the working set and Cancel drops.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "app/core/radio/RadioDataSet.h"
#include "app/ui/shell/AppContext.h"
#include "app/core/fivetone/FiveToneRules.h"

// Declares the 5Tone editing dialog. It keeps its own SettingsRecord by value, hands out
// references to that copy and to each of its controls, and declares the handlers that move values
// between the controls and the copy. Show methods fill controls from the copy and Save methods
// write controls back into it, for the whole record, the PTT-ID frames and one info code at a
// time. The control accessors dereference their pointers without a check, so they may only be used
// once the widgets have been created. OpenFiveToneDialog is the free entry point that runs the
// dialog over a MainWindow.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zr {

class FiveToneCodeGrid;
class MainWindow;
class TextBoxGuard;

// Opens the dialog modally over the main window; after OK the main window shows the changed
// data (channel code references repaired).
void OpenFiveToneDialog(MainWindow& main);

class FiveToneDialog : public QDialog {
    Q_OBJECT
  public:
    // One PTT-ID frame's widgets, grouped so the begin and end frames can share ShowPttCode,
    // SavePttCode and PttCodeLeft.
    struct PttFrame {
        QGroupBox* Frame;
        QLineEdit* Code;
        QComboBox* Standard;
        QComboBox* Period;
        QPushButton* Special;
    };

    // Holds `app` by reference, so the AppContext must outlive the dialog.
    FiveToneDialog(AppContext& app, QWidget* parent = nullptr);
    ~FiveToneDialog() override;

    // The working copy the controls edit.
    SettingsRecord& Working() { return work_; }

    void ShowToneTable(int standard);
    void ShowFiveToneData();
    void SaveFiveToneData();
    // The own-ID field was left: refused when short, else the codes follow the new own ID.
    void OwnIdLeft();
    void PttCodeLeft(PttFrame& frame);
    void OpenSpecial(SpecialMode mode);
    void InfoNumberChosen(int index);
    void ShowInfoCode();
    void SaveInfoCode(int number);
    void InfoFunctionChanged(int function);
    bool IsInfoKillStunWakenOK();
    void CommandOK_Click();

    // Stays 0 until some other value is assigned.
    int CurInfoCodeID() const { return curInfoCodeId_; }
    std::string OwnIdText() const;

    QPlainTextEdit& ToneTable() { return *toneTable_; }
    QLineEdit& OwnId() { return *ownId_; }
    QComboBox& OwnIdStandard() { return *ownIdStandard_; }
    QComboBox& DecodeResponse() { return *decodeResponse_; }
    QComboBox& OwnIdPeriod() { return *ownIdPeriod_; }
    QComboBox& Setting60081() { return *setting60081_; }
    QComboBox& Setting60307() { return *setting60307_; }
    QComboBox& Setting60308() { return *setting60308_; }
    QComboBox& Setting60309() { return *setting60309_; }
    QComboBox& FirstDigitDelay() { return *firstDigitDelay_; }
    QComboBox& PauseTime() { return *pauseTime_; }
    QComboBox& PauseCode() { return *pauseCode_; }
    QCheckBox& Sidetone() { return *sidetone_; }
    PttFrame& PttBegin() { return pttBegin_; }
    PttFrame& PttEnd() { return pttEnd_; }
    FiveToneCodeGrid& Grid() { return *grid_; }
    QComboBox& InfoNumber() { return *infoNumber_; }
    QGroupBox& InfoFrame() { return *infoFrame_; }
    QComboBox& InfoFunction() { return *infoFunction_; }
    QComboBox& InfoResponse() { return *infoResponse_; }
    QLineEdit& InfoCode() { return *infoCode_; }
    QLineEdit& InfoName() { return *infoName_; }
    QPushButton& ListSpecialButton() { return *listSpecial_; }
    QPushButton& OkButton() { return *ok_; }
    QPushButton& CancelButton() { return *cancel_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildGeneral();
    // Returns the frame's widgets by value for storing in pttBegin_ or pttEnd_; `mode` is the
    // SpecialMode tied to that frame's Special button.
    PttFrame BuildPttFrame(int captionKey, SpecialMode mode);
    QWidget* BuildInfoCodes();
    void FillLists();
    void ShowPttCode(PttFrame& frame, FiveToneCodeEntry& entry);
    // Takes the own ID as a separate argument, so a caller can save a code against an own ID other
    // than the one shown.
    void SavePttCode(PttFrame& frame, FiveToneCodeEntry& entry, const std::string& ownId);
    void StandardChosen(QComboBox& period, int standard);
    void SelectInfoCode(int index);
    // Overload of the public SaveFiveToneData that also takes a string to normalise with.
    void SaveFiveToneData(const std::string& normaliseWith);
    QString Option(int key) const;
    bool LeavingForButton() const;

    AppContext& app_;
    // Held by value, so edits stay in this copy while the dialog is open.
    SettingsRecord work_;
    TextBoxGuard* guard_;
    QPlainTextEdit* toneTable_ = nullptr;
    QLineEdit* ownId_ = nullptr;
    QComboBox* ownIdStandard_ = nullptr;
    QComboBox* decodeResponse_ = nullptr;
    QComboBox* ownIdPeriod_ = nullptr;
    QComboBox* setting60081_ = nullptr;
    QComboBox* setting60307_ = nullptr;
    QComboBox* setting60308_ = nullptr;
    QComboBox* setting60309_ = nullptr;
    QComboBox* firstDigitDelay_ = nullptr;
    QComboBox* pauseTime_ = nullptr;
    QComboBox* pauseCode_ = nullptr;
    QCheckBox* sidetone_ = nullptr;
    // Value-initialised, so every pointer in both frames is null until the frames are built.
    PttFrame pttBegin_{};
    PttFrame pttEnd_{};
    QPushButton* listSpecial_ = nullptr;
    FiveToneCodeGrid* grid_ = nullptr;
    QComboBox* infoNumber_ = nullptr;
    QGroupBox* infoFrame_ = nullptr;
    QComboBox* infoFunction_ = nullptr;
    QComboBox* infoResponse_ = nullptr;
    QLineEdit* infoCode_ = nullptr;
    QLineEdit* infoName_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int curInfoCodeId_ = 0;
    std::string previousOwnId_;
};

}  // namespace zr
