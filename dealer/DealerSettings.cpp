// mysetup.ini of the dealer tool and the port choice.
#include "dealer/DealerSettings.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "app/startup/ProfileFile.h"
#include "app/startup/SettingsFileLocation.h"
#include "common/platform/UserFolders.h"

namespace zr {

namespace {
constexpr const char* Section = "language";
constexpr const char* PortKey = "comPort";
}  // namespace

std::filesystem::path DealerSettingsPath(const std::filesystem::path& programFolder) {
    return SettingsFileToUse(programFolder / "mysetup.ini",
                             UserConfigFolder() / "dealer" / "mysetup.ini");
}

int ReadDealerPort(const std::filesystem::path& file) {
    const std::string text = ProfileFile(file).ReadString(Section, PortKey, "0");
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Examples: "7" gives 7; "7x" parses but stops before the end, so 0; "-3" parses but is
    // negative, so 0; "" (the key present but empty) and too-large numbers make from_chars fail,
    // so 0. A missing key reads as the default "0".
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return 0;
    return value;
}

bool WriteDealerPort(const std::filesystem::path& file, int port) {
    std::error_code ignored;
    // A failure to create the folder is ignored here; the WriteString result then reports whether
    // anything was stored.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return ProfileFile(file).WriteString(Section, PortKey, std::to_string(port));
}

int ChooseDealerPort(const std::vector<int>& listed, int configured) {
    if (listed.empty()) return 0;
    // A configured value below 1 is treated as "none". Examples: listed {3,5} with configured 5
    // gives 5, with 7 gives 3, with 0 gives 3.
    if (configured >= 1 && std::find(listed.begin(), listed.end(), configured) != listed.end()) {
        return configured;
    }
    return listed.front();
}

}  // namespace zr
