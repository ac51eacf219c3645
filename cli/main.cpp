// zr5920: command-line front end over the same libraries as the programming application.
#include <QCoreApplication>
#include <iostream>
#include <memory>

#include "app/core/base/ProgramVersion.h"
#include "app/startup/PlatformLocale.h"
#include "cli/CliApplication.h"
#include "cli/Command.h"
#include "cli/Terminal.h"

namespace {

// Lists each registered command in registry order, then the options shared by the radio commands
// and the exit codes.
void PrintHelp(std::ostream& out) {
    out << "zr5920: read, write and convert R5920 radio data files.\n\nCommands:\n";
    for (const auto& c : zr::cli::Registry()) {
        out << "  zr5920 " << c.Usage << "\n      " << c.Summary << '\n';
    }
    out << "\nWith a radio: the password may also come from ZR5920_PASSWORD, or is asked for on a\n"
           "terminal; --retries N (0 to 100, default 5) tries a block that gets no answer N more\n"
           "times. Each try sends the block up to three times (the link itself resends it twice),\n"
           "so even --retries 0 sends an unanswered block three times. Progress shows on a\n"
           "terminal unless --quiet.\n"
           "\n  zr5920 --help | --version\n";
    out << "\nExit status: 0 success, 1 the operation failed, 2 usage error\n"
           "(diff: 0 equal, 1 different, 2 usage error, 3 a side or the texts could not be "
           "read).\n";
}

}  // namespace

int main(int argc, char** argv) {
    // The serial commands run Qt's event loop; the file commands only need the object.
    const std::unique_ptr<QCoreApplication> app = zr::cli::MakeApplication(argc, argv);
    // Numbers are read and written with "." whatever the user's locale.
    zr::FixNumberFormat();
    // Taken after the application exists, since the Windows version reads them through
    // QCoreApplication.
    const std::vector<std::string> args = zr::cli::CommandLineArguments(argc, argv);
    // No command prints help to standard error with the usage status; asked-for help goes to
    // standard output with success.
    if (args.empty()) {
        PrintHelp(std::cerr);
        return zr::cli::ExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(std::cout);
        return zr::cli::ExitOk;
    }
    if (args[0] == "--version") {
        std::cout << "zr5920 " << zr::ProgramVersion << '\n';
        return zr::cli::ExitOk;
    }
    for (const auto& c : zr::cli::Registry()) {
        // The first command whose name matches gets the remaining arguments without its own name,
        // and its status becomes the program's.
        if (c.Name == args[0]) return c.Run({args.begin() + 1, args.end()});
    }
    // An unknown command is reported and followed by the help on standard error.
    std::cerr << "zr5920: unknown command '" << args[0] << "'\n";
    PrintHelp(std::cerr);
    return zr::cli::ExitUsage;
}
