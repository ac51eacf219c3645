// The dealer tool's own settings file, mysetup.ini, and the choice of the port it uses. The
// file holds only the configured port (key comPort of section "language"); the programming
// password is never stored.
#pragma once

#include <filesystem>
#include <vector>

namespace zr {

// mysetup.ini beside the program while that folder can be written, otherwise (or once it
// exists) the user's copy <per-user config folder>/zr5920/dealer/mysetup.ini.
std::filesystem::path DealerSettingsPath(const std::filesystem::path& programFolder);

// 0 when the file, the key or a number is missing.
int ReadDealerPort(const std::filesystem::path& file);
// Creates the folder and the file when missing. False when nothing could be written.
bool WriteDealerPort(const std::filesystem::path& file, int port);

// The port to use from the listed ones: the configured one while it is listed, otherwise the
// first listed; 0 when none is listed.
int ChooseDealerPort(const std::vector<int>& listed, int configured);

}  // namespace zr
