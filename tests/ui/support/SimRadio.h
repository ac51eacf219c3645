// radio-sim on its pseudo-terminal for the window tests, reached as port COM9 through a port
// map in the test's folder. Waits are for events (the terminal's line on radio-sim's
// output), never for fixed times.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include "app/core/radio/RadioImage.h"

namespace zr::test {

inline constexpr int SimPortNumber = 9;

class SimRadio {
  public:
    // Starts radio-sim unpaced with its memory file in `folder` (written from `memory` first)
    // and the extra `options`.
    SimRadio(const QString& folder, const RadioImage& memory, const QStringList& options = {});
    ~SimRadio();

    bool Started() const { return !pty_.isEmpty(); }
    QString MemoryFile() const { return memoryFile_; }
    // The memory as radio-sim saved it at the last END.
    RadioImage Memory() const;

  private:
    QProcess process_;
    QString pty_;
    QString memoryFile_;
};

}  // namespace zr::test
