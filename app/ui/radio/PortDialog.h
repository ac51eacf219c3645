// `FrmComSet`: chooses the serial port the radio sessions open. It only records the choice;
// it never opens the port. The list follows ports being plugged in or removed while the
// dialog is open.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/shell/AppContext.h"

class QComboBox;
class QTimer;

namespace zr {

// The system's serial ports as "COMn" names, in the order the system lists them.
using PortLister = std::function<std::vector<std::string>()>;

// The lister over the computer's serial ports and the per-user device map.
PortLister SystemPortList();

inline constexpr int PortRefreshMs = 3000;

// The number of a list entry ("COM3", or "COM3 (adapter description)"), 0 when there is
// none.
int PortEntryNumber(const QString& entry);

// Which entry to select for a port number: the entry of that number, else the first, else
// none (-1).
int PortEntryToSelect(const QStringList& entries, int number);

class PortDialog : public QDialog {
    Q_OBJECT
  public:
    PortDialog(AppContext& app, PortLister lister, QWidget* parent = nullptr);

    QComboBox& List() { return *list_; }
    QTimer& RefreshTimer() { return *timer_; }
    int Choice() const { return choice_; }

    // What the refresh timer does.
    void RefreshPorts();
    void CommandOK_Click();

  protected:
    void done(int result) override;

  private:
    void Fill(const QStringList& entries);

    AppContext& app_;
    PortLister lister_;
    QComboBox* list_;
    QTimer* timer_;
    int choice_ = 0;
};

}  // namespace zr
