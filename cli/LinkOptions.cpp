#include "cli/LinkOptions.h"

#include <cstdlib>
#include <iostream>

#include "cli/Command.h"
#include "cli/Terminal.h"

namespace zr::cli {
namespace {

constexpr const char* kPasswordVariable = "ZR5920_PASSWORD";

// Read from the terminal with its echo off, so the password never shows on the screen or in
// the scroll-back.
std::optional<std::string> PromptPassword() {
    std::cerr << "Programming password: " << std::flush;
    auto line = ReadLineWithoutEcho();
    if (!line) std::cerr << '\n';
    return line;
}

}  // namespace

std::vector<std::string> LinkValueOptions() { return {"--port", "--password", "--retries"}; }

std::vector<std::string> LinkFlags() { return {"--quiet"}; }

std::string LinkUsage() { return "[--password P] [--retries N] [--quiet]"; }

bool ReadLinkOptions(const Args& args, UnattendedOptions& options, std::string& problem) {
    if (!args.Value("--port", options.Port)) {
        problem = "--port is needed";
        return false;
    }
    std::string password;
    if (args.Value("--password", password)) {
        options.Password = password;
    } else if (const char* env = std::getenv(kPasswordVariable)) {
        options.Password = std::string(env);
    } else if (StdinIsTerminal()) {
        options.PasswordPrompt = PromptPassword;
    }
    options.Retries = DefaultRetries;
    bool ok = true;
    if (args.IntValue("--retries", options.Retries, ok) && (!ok || options.Retries < 0)) {
        problem = "--retries needs a count of 0 or more";
        return false;
    }
    if (!args.Has("--quiet") && StderrIsTerminal()) options.ProgressOut = &std::cerr;
    return true;
}

}  // namespace zr::cli
