#include "cli/LinkOptions.h"

#include <cstdlib>
#include <iostream>

#include "cli/Command.h"
#include "cli/Terminal.h"

namespace zr::cli {
namespace {

constexpr const char* kPasswordVariable = "ZR5920_PASSWORD";

// Asked on the terminal itself with its echo off: the password never shows on the screen or
// in the scroll-back, and the question is seen even when standard error goes to a file.
std::optional<std::string> PromptPassword() {
    return AskOnTerminalWithoutEcho("Programming password: ");
}

}  // namespace

void ReadPasswordOption(const Args& args, UnattendedOptions& options) {
    std::string password;
    if (args.Value("--password", password)) {
        options.Password = password;
    } else if (const char* env = std::getenv(kPasswordVariable)) {
        options.Password = std::string(env);
    } else if (StdinIsTerminal()) {
        options.PasswordPrompt = PromptPassword;
    }
}

std::vector<std::string> LinkValueOptions() { return {"--port", "--password", "--retries"}; }

std::vector<std::string> LinkFlags() { return {"--quiet"}; }

std::string LinkUsage() { return "[--password P] [--retries N] [--quiet]"; }

bool ReadLinkOptions(const Args& args, UnattendedOptions& options, std::string& problem) {
    if (!args.Value("--port", options.Port)) {
        problem = "--port is needed";
        return false;
    }
    ReadPasswordOption(args, options);
    options.Retries = DefaultRetries;
    bool ok = true;
    if (args.IntValue("--retries", options.Retries, ok) &&
        (!ok || options.Retries < 0 || options.Retries > MaxRetries)) {
        problem = "--retries takes a count from 0 to " + std::to_string(MaxRetries);
        return false;
    }
    if (!args.Has("--quiet") && StderrIsTerminal()) options.ProgressOut = &std::cerr;
    return true;
}

}  // namespace zr::cli
