// The options every command talking to the radio shares: the port, the password (from the
// command line, ZR5920_PASSWORD or a prompt on the terminal), how often a block is tried
// again, and whether the progress line shows.
#pragma once

#include <string>
#include <vector>

#include "app/link/UnattendedSession.h"

namespace zr::cli {

class Args;

inline constexpr int DefaultRetries = 5;
// More would keep a dead line busy for hours: each try already sends a block three times.
inline constexpr int MaxRetries = 100;

// The value options and flags to add to a command's own.
std::vector<std::string> LinkValueOptions();
std::vector<std::string> LinkFlags();
// The usage text of those options.
std::string LinkUsage();

// Fills `options` from the arguments and the environment; false with `problem` set when the
// port is missing or --retries is not a count of 0 to MaxRetries.
bool ReadLinkOptions(const Args& args, UnattendedOptions& options, std::string& problem);
// Only the password: --password, else ZR5920_PASSWORD, else a prompt on the terminal when
// standard input is one.
void ReadPasswordOption(const Args& args, UnattendedOptions& options);

}  // namespace zr::cli
