/*
 * Gives every zr5920 command its shared pieces: the list it registers into, argument parsing, and
 * the two error exits. Each command file adds itself through a namespace-scope `Registration`,
 * which pushes into `Registry()` before `main` runs. A command builds `Args` from its argument
 * list, checks `Problem` and `Positional`, then reads options through `Has`, `Value`, `Values` or
 * `IntValue`. On failure it returns `Fail` or `Usage`, and the value it returns is the exit
 * status.
 */
#include "cli/Command.h"

#include <algorithm>
#include <iostream>

namespace zr::cli {

std::vector<Command>& Registry() {
    // A function-local static is built on first use, so `Registration` objects in other files can
    // push into it during static initialisation, whatever order the files are initialised in.
    static std::vector<Command> commands;
    return commands;
}

Args::Args(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions)
    : valueOptions_(valueOptions) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        // Anything not starting with "--" is positional, and so is a bare "--". For example, "-x"
        // and "file.dat" are positional, while "--verify" is a flag unless it is listed as a value
        // option.
        if (a.rfind("--", 0) != 0 || a.size() == 2) {
            positional_.push_back(a);
        } else if (std::find(valueOptions.begin(), valueOptions.end(), a) != valueOptions.end()) {
            // A value option takes the next argument whatever it is, even one starting with "--".
            // If the option comes last, only the first such option is remembered, and `Problem`
            // reports it.
            if (i + 1 < args.size()) {
                options_.emplace_back(a, args[++i]);
            } else if (missingValue_.empty()) {
                missingValue_ = a;
            }
        } else {
            flags_.push_back(a);
        }
    }
}

bool Args::Has(const std::string& flag) const {
    return std::find(flags_.begin(), flags_.end(), flag) != flags_.end();
}

bool Args::Value(const std::string& option, std::string& value) const {
    // When an option is given more than once, the first occurrence wins here; `Values` returns all
    // of them.
    for (const auto& [name, v] : options_) {
        if (name == option) {
            value = v;
            return true;
        }
    }
    return false;
}

std::vector<std::string> Args::Values(const std::string& option) const {
    std::vector<std::string> values;
    for (const auto& [name, v] : options_) {
        if (name == option) values.push_back(v);
    }
    return values;
}

bool Args::IntValue(const std::string& option, int& value, bool& ok) const {
    std::string text;
    ok = true;
    if (!Value(option, text)) return false;
    try {
        std::size_t used = 0;
        // `used` must cover the whole text. "12x" sets value to 12 with ok false, and "x" throws,
        // leaving value unchanged and ok false.
        value = std::stoi(text, &used);
        ok = used == text.size();
    } catch (...) {
        ok = false;
    }
    // The result is true whenever the option is present; `ok` alone says whether its text was a
    // whole integer.
    return true;
}

std::string Args::Problem(const std::vector<std::string>& knownFlags) const {
    // A missing value is reported before any unknown flag, and only the first unknown flag is
    // named.
    if (!missingValue_.empty()) return missingValue_ + " needs a value";
    for (const auto& f : flags_) {
        if (std::find(knownFlags.begin(), knownFlags.end(), f) == knownFlags.end()) {
            return "unknown option " + f;
        }
    }
    return {};
}

int Fail(const std::string& message) {
    std::cerr << message << '\n';
    return ExitFailed;
}

int Usage(const std::string& message) {
    std::cerr << "usage: " << message << "\nTry 'zr5920 --help'.\n";
    return ExitUsage;
}

}  // namespace zr::cli
