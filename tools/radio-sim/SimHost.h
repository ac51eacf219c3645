// radio-sim's outer shell: the pseudo-terminal the programs open as their serial port, the
// single-threaded event loop that feeds the radio and paces its line, and the files and
// report lines around them. POSIX only; the radio itself is RadioSimCore.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "tools/radio-sim/LinePacer.h"
#include "tools/radio-sim/RadioSimCore.h"
#include "tools/radio-sim/SimOptions.h"

namespace zr::sim {

class SimHost {
  public:
    explicit SimHost(SimOptions options);
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    // Loads the files and opens the terminal; false with `error` set when that fails.
    bool Open(std::string& error);
    // Runs until SIGTERM, SIGINT or SIGHUP; saves the files on the way out. Returns the exit
    // status.
    int Run();

  private:
    void ReadFromTerminal();
    void WriteToTerminal();
    void Handle(const SimOutput& output, std::int64_t nowUs);
    void SaveFiles(int seriesRadio);
    void Report(const std::string& line);

    SimOptions options_;
    std::unique_ptr<RadioSimCore> radio_;
    LinePacer pacer_;
    int master_ = -1;
    int slave_ = -1;  // held open so the terminal outlives every program that opens it
    std::string ptyPath_;
    bool linked_ = false;
    Bytes outgoing_;
    std::FILE* trace_ = nullptr;
    bool failed_ = false;
};

}  // namespace zr::sim
