/*
 * Turns a window program's argument list into one WindowArguments, and that into printed text and
 * an exit status. ParseWindowArguments makes two passes. The first only looks for --version, -h or
 * --help before any "--". The second checks the options and the single file argument, using Help
 * and Refused for the messages. AnswerCommandLine then prints Message to standard output or
 * standard error and gives 0 or 2, or nothing when the program should go on to run.
 */
#include "app/startup/ProgramArguments.h"

#include <iostream>

#include "app/core/base/ProgramVersion.h"

namespace zr {

namespace {

// The "[FILE]" usage part and the FILE line appear only for a program that takes a file; Notes is
// added only when it is not empty.
std::string Help(const WindowProgram& program) {
    std::string text = "Usage: " + std::string(program.Name) + " [OPTION]..." +
                       (program.TakesFile ? " [FILE]" : "") + "\n" + std::string(program.Summary) +
                       "\n\n";
    if (program.TakesFile) text += "  FILE        a data file (.dat) to open at start\n";
    text +=
        "  -h, --help  show this help and exit\n"
        "  --version   show the version and exit\n";
    if (!program.Notes.empty()) text += "\n" + std::string(program.Notes) + "\n";
    return text;
}

WindowArguments Refused(const WindowProgram& program, const std::string& why) {
    // Gives a UsageError with no file and a two-line message: the program name with the reason,
    // then a pointer to --help.
    return {WindowArguments::Action::UsageError,
            {},
            std::string(program.Name) + ": " + why + "\nTry '" + std::string(program.Name) +
                " --help'.\n"};
}

}  // namespace

std::string VersionLine(std::string_view program) {
    return std::string(program) + " " + ProgramVersion;
}

WindowArguments ParseWindowArguments(const WindowProgram& program,
                                     const std::vector<std::string>& args) {
    // A request for information wins over anything else on the line, so that it is answered
    // even beside options only the toolkit knows.
    for (const std::string& arg : args) {
        // A "--help" after "--" is a file name, not a request.
        if (arg == "--") break;
        if (arg == "--version")
            return {WindowArguments::Action::Version, {}, VersionLine(program.Name) + "\n"};
        if (arg == "--help" || arg == "-h")
            return {WindowArguments::Action::Help, {}, Help(program)};
    }
    WindowArguments result;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            return Refused(program, "unknown option '" + arg + "'");
        } else if (!program.TakesFile) {
            return Refused(program, "takes no file");
        } else if (!result.File.empty()) {
            return Refused(program, "opens one file at a time");
        } else if (arg.empty()) {
            return Refused(program, "the file name is empty");
        } else {
            result.File = arg;
        }
    }
    return result;
}

std::optional<int> AnswerCommandLine(const WindowArguments& arguments, bool reportErrors) {
    switch (arguments.What) {
        case WindowArguments::Action::Run:
            return std::nullopt;
        case WindowArguments::Action::Version:
        case WindowArguments::Action::Help:
            std::cout << arguments.Message << std::flush;
            return 0;
        case WindowArguments::Action::UsageError:
            // With reportErrors false, a usage error gives nothing, so the caller goes on and can
            // ask again later.
            if (!reportErrors) return std::nullopt;
            std::cerr << arguments.Message << std::flush;
            return 2;
    }
    return std::nullopt;
}

}  // namespace zr
