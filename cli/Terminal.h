// The terminal zr5920 may be talking to: whether standard input or error is one, and a line
// read with the echo off. The only place of the command line that differs between systems.
#pragma once

#include <optional>
#include <string>

namespace zr::cli {

bool StdinIsTerminal();
bool StderrIsTerminal();

// One line from standard input, not echoed while it is typed; none at the end of input.
std::optional<std::string> ReadLineWithoutEcho();

}  // namespace zr::cli
