// Starting the programs under test and waiting for what they do: a line on their stdout, or
// their exit. Nothing here sleeps; every wait is for an event, bounded only by a generous
// safety limit so that a hung program fails the test instead of hanging it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zr::e2e {

// Far longer than any run takes; reaching it means the program hung.
inline constexpr int SafetyLimitMs = 120'000;

struct ProcessResult {
    int ExitCode = -1;  // -1 when killed at the safety limit
    std::string Out;
    std::string Err;
};

class ChildProcess {
  public:
    // `env` entries are added to (or replace) the test's own environment.
    ChildProcess(const std::vector<std::string>& argv,
                 const std::vector<std::pair<std::string, std::string>>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The rest of the first stdout line starting with `prefix` that has not been returned
    // before; nothing when the program closes its stdout or the safety limit passes first.
    std::optional<std::string> WaitForLine(const std::string& prefix);
    // Waits for the program to end by itself.
    ProcessResult Wait();
    // SIGTERM, then waits.
    ProcessResult Stop();

    const std::string& Out() const { return out_; }

  private:
    // Reads what the program wrote; false once both pipes are closed or the deadline passed.
    bool Pump(long long deadlineMs);

    pid_t pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    std::size_t scanned_ = 0;  // bytes of out_ already looked through by WaitForLine
    std::optional<int> exitCode_;
};

// Runs a program to its end.
ProcessResult Run(const std::vector<std::string>& argv,
                  const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace zr::e2e
