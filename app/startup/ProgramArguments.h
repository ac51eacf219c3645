// The command line of the two window programs: a data file to open (ZR_R5920 only), or a
// request for the version or a short help. Plain C++ so that it can be answered before the
// windowing system is reached: `--version` works without a display.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

struct WindowProgram {
    std::string_view Name;     // as typed: "ZR_R5920"
    std::string_view Summary;  // one sentence for --help
    bool TakesFile = false;
    std::string_view Notes;  // a closing paragraph for --help, or empty
};

struct WindowArguments {
    enum class Action { Run, Version, Help, UsageError };
    Action What = Action::Run;
    std::string File;     // Run: the data file to open, or empty
    std::string Message;  // Version, Help: the text for standard output; UsageError: for stderr
};

// `args` without the program name. "--" ends the options, so a file may start with "-".
WindowArguments ParseWindowArguments(const WindowProgram& program,
                                     const std::vector<std::string>& args);

// What a program that was only asked something does: Version and Help print to standard
// output (status 0), a usage error to standard error (status 2). Nothing for Run. Before the
// toolkit has taken its own options (-platform, -style...) off the line, `reportErrors` is
// false and a usage error is left for the second look.
std::optional<int> AnswerCommandLine(const WindowArguments& arguments, bool reportErrors);

// "NAME VERSION": the first line of every program's --version.
std::string VersionLine(std::string_view program);

}  // namespace zr
