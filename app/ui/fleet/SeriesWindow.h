// Program > Write series...: the working set written into a series of radios swapped on the
// cable one after the other, each with its own DTMF and 5Tone own IDs, and the list of what
// went where. The series works on a copy taken at Start, so the data file in the main window,
// its undo history and its saved state never change; at the end the list can be saved as CSV.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "app/link/SeriesDriver.h"
#include "app/ui/parts/TextBoxGuard.h"
#include "app/ui/shell/AppContext.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zr {

class QtReplyTimer;
class SerialPort;

class SeriesWindow : public QDialog, private SeriesListener {
    Q_OBJECT
  public:
    SeriesWindow(AppContext& app, std::string port, bool verify, std::string enteredPassword,
                 QWidget* parent = nullptr);
    ~SeriesWindow() override;

    bool Running() const { return driver_->Running(); }
    const SeriesDriver& Driver() const { return *driver_; }
    QTableWidget& Table() { return *table_; }
    QLabel& Status() { return *status_; }

    // The programming password as the series left it, for the next sessions of the run.
    std::function<void(const std::string&)> PasswordChanged;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void StartSeries();
    void StopSeries();
    void ShowRunning(bool running);
    // The row of radio `number`, made when it is not there yet.
    int RowOf(int number);
    QString ResultText(const SeriesRow& row) const;
    QString Text(int key) const;
    void OfferLog();

    void RadioStarted(int number) override;
    void RadioProgress(int number, SeriesPhase phase, int percent) override;
    void RadioRetried(int number, int attempt, int retries) override;
    void RadioDone(const SeriesRow& row) override;
    void Waiting(int nextNumber) override;
    void SeriesEnded() override;
    std::optional<std::string> AskPassword(const std::string& entered) override;
    void PortFailed(const PortStatus& status) override;

    AppContext& app_;
    std::string port_;
    std::string entered_;
    SerialPort* serial_;
    QtReplyTimer* timer_;
    std::unique_ptr<SeriesDriver> driver_;
    TextBoxGuard guard_;
    bool stopped_ = false;
    bool closing_ = false;
    int count_ = 0;

    QLineEdit* countBox_ = nullptr;
    QCheckBox* dtmfOn_ = nullptr;
    QLineEdit* dtmfFrom_ = nullptr;
    QLineEdit* dtmfStep_ = nullptr;
    QCheckBox* fiveToneOn_ = nullptr;
    QLineEdit* fiveToneFrom_ = nullptr;
    QLineEdit* fiveToneStep_ = nullptr;
    QCheckBox* verify_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace zr
