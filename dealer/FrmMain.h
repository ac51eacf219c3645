// The dealer tool's one window: the port choice, the radio's embedded information, the
// dealer fields, and the Read, Write and multi-radio buttons. The window only moves values
// between its controls and the session (DealerSession) and keeps the port list current; all
// decisions are the session's.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/core/base/Prompter.h"
#include "common/serial/PortDirectory.h"
#include "common/serial/SerialPort.h"
#include "dealer/DealerSession.h"

namespace zr {

// The window is itself the DealerView the session talks to, so the session reads and shows values
// through the overrides below instead of touching the controls.
class FrmMain : public QWidget, public DealerView {
    Q_OBJECT
  public:
    // main.cpp fills these before the window exists: the settings file path from the program's
    // folder, the language from the system locale, and today's year, month, day and short date
    // text.
    struct Setup {
        std::filesystem::path SettingsFile;
        DealerLanguage Language = DealerLanguage::English;
        DealerToday Today;
    };
    // 1000 ms gives one RefreshPorts tick per second when this is used as a timer interval.
    static constexpr int PortRefreshMs = 1000;

    // prompter is held as a reference in prompter_, so the caller must keep it alive as long as
    // the window; main.cpp does this by creating the prompter first.
    FrmMain(Prompter& prompter, Setup setup, QWidget* parent = nullptr);
    ~FrmMain() override;

    // DealerView
    std::string PortName() override;
    // Collects the current values of the dealer and radio controls into one DealerForm for the
    // session.
    DealerForm ReadForm() override;
    void ShowForm(const DealerForm& form) override;
    void ShowBandSelection(int band) override;
    void ShowButtons(DealerButtonsLook look) override;
    void ShowRadioNumber(const std::string& text) override;
    void ShowStatus(const std::string& text) override;
    // Takes the radio's raw bytes as a string_view and returns text meant for display.
    std::string DisplayText(std::string_view radioText) override;

    // Dereferences session_ without a check, so it may only be called after the constructor has
    // created the session.
    DealerSession& Session() { return *session_; }
    // Returns configured_, which is 0 until something assigns a port to it.
    int ConfiguredPort() const { return configured_; }
    // One tick of the port refresh.
    void RefreshPorts();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Installed as a filter, it sees the events of the watched objects before they do, for example
    // the line edits kept in keyFiltered_.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void SetCaptions();
    // maxBytes is the byte limit a box holds, the same kind of limit ToRadio takes when converting
    // its text back.
    QLineEdit* AddTextBox(const char* name, std::size_t maxBytes, bool readOnly);
    void FillPortList(const std::vector<PortEntry>& ports);
    void AdoptPort(int port);
    void OnPortChosen(int index);
    QString Text(DealerText id) const;
    QString FromRadio(const std::string& raw) const;
    // The result is bounded by maxBytes, which is counted in bytes of radio text, not in
    // characters.
    std::string ToRadio(const QLineEdit* box, std::size_t maxBytes) const;

    Prompter& prompter_;
    Setup setup_;
    // Stays 0 until a port is configured, so a caller of ConfiguredPort cannot tell "no port" from
    // port 0.
    int configured_ = 0;
    // The port entries last handed to the list, kept next to portList_.
    std::vector<PortEntry> listed_;

    // Members are built in declaration order and destroyed in reverse, so session_, declared last,
    // is built after the port, the timers and the directory and destroyed before them.
    SerialPort port_;
    QtReplyTimer replyTimer_;
    QTimer portRefresh_;
    PortDirectory directory_;
    std::unique_ptr<DealerSession> session_;

    // Every control pointer starts null and stays null until the controls are created.
    QLabel* portLabel_ = nullptr;
    QComboBox* portList_ = nullptr;
    QWidget* radioSetting_ = nullptr;
    QCheckBox* factory_ = nullptr;
    QCheckBox* stun_ = nullptr;
    QCheckBox* kill_ = nullptr;
    QCheckBox* freqSet_ = nullptr;
    QComboBox* radioType_ = nullptr;
    QComboBox* band_ = nullptr;
    QLineEdit* areaCode_ = nullptr;
    QLineEdit* serialNumber_ = nullptr;
    QLineEdit* productionDate_ = nullptr;
    QLineEdit* maintenanceDate_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLineEdit* rfFirmware_ = nullptr;
    QLineEdit* lcdFirmware_ = nullptr;
    QLineEdit* manufactureCode_ = nullptr;
    QLineEdit* userCode_ = nullptr;
    QLineEdit* password_ = nullptr;
    QWidget* dealerInformation_ = nullptr;
    QLineEdit* dealerCode_ = nullptr;
    QLineEdit* stockDate_ = nullptr;
    QLineEdit* sellDate_ = nullptr;
    QLineEdit* seller_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* radioCount_ = nullptr;
    QLineEdit* radioNo_ = nullptr;
    QPushButton* read_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* mulWrite_ = nullptr;
    // Each label is paired with the text id of its caption, so captions can be set again from the
    // ids.
    std::vector<std::pair<QLabel*, DealerText>> labels_;
    // The line edits whose events pass through eventFilter.
    std::vector<QLineEdit*> keyFiltered_;
};

}  // namespace zr
