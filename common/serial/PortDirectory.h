// Port discovery: the ports of this computer as "COM" numbers, which are the only port
// identity the programs keep in their settings.
//
// On Linux the numbers are ours, chosen so that the same device keeps its number:
//   - /dev/ttyS<k> with k < 16 is COM<k+1>, as the built-in ports are numbered elsewhere;
//   - every other serial device (USB adapters ttyUSB*, modems ttyACM*, ...) gets the lowest
//     free number from COM17 up the first time it is seen, remembered in the per-user port
//     map under a key of the device itself (USB vendor, product and serial number; the device
//     path when the adapter has no serial number);
//   - the port map may also name devices directly ("COM5 = /dev/pts/3", "COM9 =
//     /tmp/radio"): such an entry is listed while its path exists and overrides any automatic
//     entry of the same number. Tests and the simulated radio map a pseudo-terminal this way.
// The port map is a text file of lines "COMn = value" (blank lines and lines starting with
// '#' or ';' are ignored): a value starting with '/' is a device path, any other value a
// remembered device key. It lives at $ZR5920_PORT_MAP when that is set, otherwise at
// <per-user config folder>/zr5920/ports.ini.
// On Windows the system's own COMn names are used as they are, and no port map is kept.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zr {

inline constexpr int FirstRememberedPort = 17;
inline constexpr int BuiltInSerialPorts = 16;
inline constexpr int LastPortNumber = 999;

struct PortEntry {
    int Number = 0;
    std::string Device;
    std::string Description = {};  // the adapter as the system describes it; may be empty
    std::string Name() const { return "COM" + std::to_string(Number); }
    bool operator==(const PortEntry&) const = default;
};

// A device the system reports, with what identifies it across reboots and re-plugging.
struct SystemPort {
    std::string Device;       // "/dev/ttyUSB0"; on Windows the port name "COM3"
    std::string Key;          // "usb:0403:6001:A12B" or "dev:/dev/ttyUSB0"
    std::string Description = {};  // "USB-Serial Controller", when the system knows one
};

// Number -> value, as in the file.
using PortMap = std::map<int, std::string>;

PortMap ParsePortMap(const std::string& text);
std::string FormatPortMap(const PortMap& map);

// "COM12" or "COM12 (description)" -> 12 (the number text is cut to its first three
// digits); nullopt for anything else.
std::optional<int> ParsePortNumber(const std::string& name);

// The listing rules above, without touching the system: `exists` tells whether a mapped
// path exists now. New remembered numbers are added to `map`; the result is ordered by
// number.
std::vector<PortEntry> AssignPortNumbers(const std::vector<SystemPort>& system, PortMap& map,
                                         const std::function<bool(const std::string&)>& exists);

// The Windows listing: every port whose name is COMn, by number; other names are left out.
std::vector<PortEntry> NamedPortEntries(const std::vector<SystemPort>& system);

// "COM3" alone, or "COM3 (USB-Serial Controller)" when the adapter is described, as the port
// lists show it; ParsePortNumber reads the number back from either.
std::string PortListText(const PortEntry& entry);

std::string PortMapPath();

// The live view: asks the system, reads the map and stores new numbers.
class PortDirectory {
  public:
    std::vector<PortEntry> ListSerialPorts() const;
    bool IsSerialPortPresent(int number) const;
    int FirstSerialPort() const;  // 0 when there is none

    // A "COMn" name becomes its device; anything else is taken as a device path. Empty when a
    // COM name has no device.
    std::string DeviceFor(const std::string& port) const;
};

}  // namespace zr
