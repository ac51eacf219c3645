// The main window's radio commands: read the radio into the working set, write the working
// set into the radio, and read and show the embedded information.
#pragma once

#include <QObject>

#include "app/ui/AppContext.h"

namespace zr {

class MainWindow;

class RadioCommands : public QObject {
    Q_OBJECT
  public:
    RadioCommands(AppContext& app, MainWindow& window);
    ~RadioCommands() override;

    void Read();                  // mnuProRead
    void Write();                 // MnuProWrite
    void ReadRMGDataFromRadio();  // MnuEMg

  private:
    AppContext& app_;
    MainWindow& window_;
};

}  // namespace zr
