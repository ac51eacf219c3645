// The main window's radio commands: read the radio into the working set, write the working
// set into the radio, and read and show the embedded information. The sessions run in serial
// port and timer events: a command returns once its session has started, the progress window
// keeps the user out meanwhile, and SessionEnded tells when it is over.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "app/link/SessionHost.h"
#include "app/ui/shell/AppContext.h"
#include "app/ui/radio/CompareWindow.h"
#include "app/ui/fleet/SeriesWindow.h"
#include "app/ui/radio/ProgressWindow.h"

namespace zr {

class LinkSessions;
class MainWindow;
class QtReplyTimer;
class ReadBackups;
class SerialPort;

class RadioCommands : public QObject, private SessionHost {
    Q_OBJECT
  public:
    RadioCommands(AppContext& app, MainWindow& window);
    ~RadioCommands() override;

    void Read();                  // mnuProRead
    void Write();                 // MnuProWrite
    void ReadRMGDataFromRadio();  // MnuEMg and tree node N9
    // Reads the radio and shows how it differs from the working set, which stays as it is.
    void CompareWithRadio();
    // Program > Write series...: the window that writes the working set into many radios.
    void WriteSeries();
    SeriesWindow* Series() const { return series_; }

    bool Running() const;
    // The open progress window, if any.
    ProgressWindow* Progress() const { return progress_; }
    // The differences window of the last compare, while it is open.
    CompareWindow* Compare() const { return compare_; }
    // "COMn" of the configured port.
    std::string PortName() const;
    // Settings > Verify after writing: the next writes read their blocks back.
    void SetVerifyAfterWrite(bool on) { verifyAfterWrite_ = on; }
    // The data file of the backup the last read kept, or empty.
    std::string LastBackupFile() const;

  signals:
    // kind: 1 read, 2 write, 3 embedded information.
    void SessionEnded(int kind, bool ok);

  private:
    void ShowProgress(const std::string& caption, const std::string& label) override;
    void SetProgressValue(int percent) override;
    void CloseProgress() override;
    std::optional<std::string> AskPassword(const std::string& caption, const std::string& label,
                                           const std::string& entered) override;
    void SaveData() override;
    void ShowListByData() override;
    void ShowEmbeddedInfo(const EmbeddedInfo& info) override;

    AppContext& app_;
    MainWindow& window_;
    SerialPort* port_;
    QtReplyTimer* timer_;
    std::unique_ptr<ReadBackups> backups_;
    std::unique_ptr<LinkSessions> sessions_;
    bool verifyAfterWrite_ = false;
    QPointer<ProgressWindow> progress_;
    QPointer<CompareWindow> compare_;
    QPointer<SeriesWindow> series_;
};

}  // namespace zr
