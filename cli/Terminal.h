// The terminal zr5920 may be talking to: whether standard input or error is one, and a
// question asked on the terminal itself with the answer not echoed. The only place of the
// command line that differs between systems.
#pragma once

#include <optional>
#include <string>

namespace zr::cli {

bool StdinIsTerminal();
bool StderrIsTerminal();

// Shows `prompt` on the controlling terminal (/dev/tty; the console on Windows) and reads one
// line there without echoing it, whatever standard error and output are redirected to; none
// when there is no terminal or its input ends.
std::optional<std::string> AskOnTerminalWithoutEcho(const std::string& prompt);

}  // namespace zr::cli
