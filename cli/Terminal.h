// What zr5920 gets from the system it runs on: its arguments as UTF-8 texts, whether standard
// input or error is a terminal, and a question asked on the terminal itself with the answer
// not echoed. The only place of the command line that differs between systems.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zr::cli {

// The arguments after the program name, as the UTF-8 texts the commands take (a file name
// becomes a path through Utf8Path). On Windows from the wide command line, since argv holds
// them in the ANSI code page, which has no "ü" or Chinese letters on most systems; elsewhere
// argv's bytes as they are.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

bool StdinIsTerminal();
bool StderrIsTerminal();

// Shows `prompt` on the controlling terminal (/dev/tty; the console on Windows) and reads one
// line there without echoing it, whatever standard error and output are redirected to; none
// when there is no terminal or its input ends.
std::optional<std::string> AskOnTerminalWithoutEcho(const std::string& prompt);

}  // namespace zr::cli
