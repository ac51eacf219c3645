// zr5920's commands: each lives in a file of its own and registers itself here.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace zr::cli {

// Exit statuses of every command.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

struct Command {
    std::string Name;
    std::string Usage;    // "new OUT.dat [--band N]"
    std::string Summary;  // one line for --help
    std::function<int(const std::vector<std::string>& args)> Run;
    // Lays out text (fonts), which needs a GUI application; it runs without a window.
    bool DrawsText = false;
};

std::vector<Command>& Registry();

struct Registration {
    explicit Registration(Command command) { Registry().push_back(std::move(command)); }
};

// Small argument helper: positional arguments and "--name value" / "--flag" options.
class Args {
public:
    // `valueOptions` are the options that take a value ("--band"); other "--x" are flags.
    Args(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions);
    const std::vector<std::string>& Positional() const { return positional_; }
    bool Has(const std::string& flag) const;
    // False when the option is absent; `ok` false when its value is missing.
    bool Value(const std::string& option, std::string& value) const;
    // Every value of an option that may be given more than once, in order.
    std::vector<std::string> Values(const std::string& option) const;
    bool IntValue(const std::string& option, int& value, bool& ok) const;
    // The first problem with the options ("unknown option --x", "--band needs a value"),
    // or empty; flags not in `knownFlags` are unknown.
    std::string Problem(const std::vector<std::string>& knownFlags) const;

private:
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> flags_;
    std::vector<std::string> valueOptions_;
    std::string missingValue_;
};

int Fail(const std::string& message);   // prints to stderr, returns ExitFailed
int Usage(const std::string& message);  // prints to stderr, returns ExitUsage

}  // namespace zr::cli
