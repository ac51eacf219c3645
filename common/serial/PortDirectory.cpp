/*
 * Lists the computer's serial ports under COM numbers and turns a COM name back into a device. On
 * Windows the system's own COMn names are filtered and sorted. Elsewhere ListSerialPorts reads the
 * port map file, merges it with the ports Qt reports through AssignPortNumbers, and writes the
 * file back only when numbers were added. ParsePortMap and FormatPortMap convert between the
 * file's text and the map. The PortDirectory queries list the ports anew whenever they need a
 * number, so any of them may store new numbers.
 */
#include "common/serial/PortDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

#include "common/platform/UserFolders.h"

namespace zr {
namespace {

// Strips spaces, tabs and carriage returns at both ends, so files with CRLF line ends parse; an
// all-blank line becomes empty.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool IsPath(const std::string& value) { return !value.empty() && value.front() == '/'; }

// ttyS<k> for the built-in ports; -1 for anything else.
int BuiltInIndex(const std::string& device) {
    const std::string prefix = "/dev/ttyS";
    if (device.rfind(prefix, 0) != 0 || device.size() == prefix.size()) return -1;
    auto digits = device.substr(prefix.size());
    // At most three digits, which keeps stoi in range: "/dev/ttyS3" gives 3 (COM4), while
    // "/dev/ttyS16" gives -1 because k must be below BuiltInSerialPorts.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        digits.size() > 3) {
        return -1;
    }
    int k = std::stoi(digits);
    return k < BuiltInSerialPorts ? k : -1;
}

std::vector<SystemPort> SystemPorts() {
    std::vector<SystemPort> ports;
    for (const auto& info : QSerialPortInfo::availablePorts()) {
        SystemPort p;
#ifdef Q_OS_WIN
        p.Device = info.portName().toStdString();
#else
        p.Device = info.systemLocation().toStdString();
#endif
        p.Description = info.description().trimmed().toStdString();
        // The USB key needs vendor, product and serial number. Without a serial number the key is
        // the device path, so such an adapter keeps its number only while it keeps its path.
        if (info.hasVendorIdentifier() && info.hasProductIdentifier() &&
            !info.serialNumber().isEmpty()) {
            p.Key = QStringLiteral("usb:%1:%2:%3")
                        .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                        .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'))
                        .arg(info.serialNumber())
                        .toStdString();
        } else {
            p.Key = "dev:" + p.Device;
        }
        ports.push_back(std::move(p));
    }
    return ports;
}

PortMap ReadPortMap() {
    QFile file(QString::fromStdString(PortMapPath()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ParsePortMap(file.readAll().toStdString());
}

void WritePortMap(const PortMap& map) {
    auto path = QString::fromStdString(PortMapPath());
    // QSaveFile replaces the file only on commit, so a failed write leaves the old map in place.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    auto text = FormatPortMap(map);
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.commit();  // a map that cannot be stored only costs the numbers their permanence
}

}  // namespace

PortMap ParsePortMap(const std::string& text) {
    PortMap map;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        auto number = ParsePortNumber(Trim(line.substr(0, eq)));
        auto value = Trim(line.substr(eq + 1));
        // Number 0, bad names and empty values are dropped; when a number repeats, the later line
        // wins.
        if (number && *number > 0 && !value.empty()) map[*number] = value;
    }
    return map;
}

std::string FormatPortMap(const PortMap& map) {
    std::string text =
        "# Serial ports as COM numbers: \"COMn = /dev/path\" maps a device by hand; other\n"
        "# values are devices this program has numbered itself.\n";
    for (const auto& [number, value] : map) {
        text += "COM" + std::to_string(number) + " = " + value + "\n";
    }
    return text;
}

std::optional<int> ParsePortNumber(const std::string& name) {
    if (name.size() < 4) return std::nullopt;
    auto prefix = name.substr(0, 3);
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (prefix != "COM") return std::nullopt;
    auto digits = name.substr(3);
    // A port list's text carries the adapter's description after the name.
    if (auto described = digits.find(" ("); described != std::string::npos && name.back() == ')') {
        digits.resize(described);
    }
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Only the first three digits count, so "COM1234" gives 123.
    return std::stoi(digits.substr(0, 3));
}

std::vector<PortEntry> AssignPortNumbers(const std::vector<SystemPort>& system, PortMap& map,
                                         const std::function<bool(const std::string&)>& exists) {
    // Hand-made path entries whose path exists come first. Their devices are skipped in the
    // system's list, so such a device appears only under its hand-made number.
    std::map<int, std::string> listed;
    std::set<std::string> mappedDevices;
    for (const auto& [number, value] : map) {
        if (IsPath(value) && exists(value)) {
            listed[number] = value;
            mappedDevices.insert(value);
        }
    }
    // Every map number is taken, including keys of unplugged adapters and paths absent now, so
    // those numbers are not given to another device.
    auto taken = [&](int n) { return map.count(n) != 0 || listed.count(n) != 0; };
    for (const auto& port : system) {
        if (mappedDevices.count(port.Device)) continue;
        int number = 0;
        if (int k = BuiltInIndex(port.Device); k >= 0) {
            number = k + 1;
        } else {
            auto remembered = std::find_if(map.begin(), map.end(),
                                           [&](const auto& e) { return e.second == port.Key; });
            if (remembered != map.end()) {
                number = remembered->first;
            } else {
                // With only COM17 and COM18 in the map, a new adapter gets COM19. When every
                // number up to LastPortNumber is taken, the port is left out.
                for (int n = FirstRememberedPort; n <= LastPortNumber && !number; ++n) {
                    if (!taken(n)) number = n;
                }
                if (!number) continue;
                map[number] = port.Key;
            }
        }
        listed.emplace(number, port.Device);  // a hand-made entry of that number wins
    }
    std::vector<PortEntry> entries;
    // listed is keyed by number, so entries come out sorted; a hand-mapped path the system does
    // not report gets an empty description.
    for (const auto& [number, device] : listed) {
        auto found = std::find_if(system.begin(), system.end(),
                                  [&](const SystemPort& p) { return p.Device == device; });
        entries.push_back({number, device, found != system.end() ? found->Description : ""});
    }
    return entries;
}

std::vector<PortEntry> NamedPortEntries(const std::vector<SystemPort>& system) {
    std::map<int, PortEntry> byNumber;
    for (const auto& port : system) {
        if (auto n = ParsePortNumber(port.Device)) {
            byNumber.emplace(*n, PortEntry{*n, port.Device, port.Description});
        }
    }
    std::vector<PortEntry> entries;
    for (auto& [number, entry] : byNumber) entries.push_back(std::move(entry));
    return entries;
}

std::string PortListText(const PortEntry& entry) {
    if (entry.Description.empty()) return entry.Name();
    return entry.Name() + " (" + entry.Description + ")";
}

std::string PortMapPath() {
    auto path = PathFromEnvironment("ZR5920_PORT_MAP");
    if (path.empty()) path = UserConfigFolder() / "ports.ini";
    // The UTF-8 text the QString below is made from.
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::vector<PortEntry> PortDirectory::ListSerialPorts() const {
#ifdef Q_OS_WIN
    return NamedPortEntries(SystemPorts());
#else
    // Comparing with this copy rewrites the file only when a new device got a number.
    auto map = ReadPortMap();
    auto before = map;
    auto entries = AssignPortNumbers(SystemPorts(), map, [](const std::string& path) {
        return QFileInfo::exists(QString::fromStdString(path));
    });
    if (map != before) WritePortMap(map);
    return entries;
#endif
}

bool PortDirectory::IsSerialPortPresent(int number) const {
    auto entries = ListSerialPorts();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const PortEntry& e) { return e.Number == number; });
}

int PortDirectory::FirstSerialPort() const {
    auto entries = ListSerialPorts();
    return entries.empty() ? 0 : entries.front().Number;
}

std::string PortDirectory::DeviceFor(const std::string& port) const {
    auto number = ParsePortNumber(port);
    // Anything not a COM name, such as "/dev/pts/3", is returned as the device.
    if (!number) return port;
    for (const auto& e : ListSerialPorts()) {
        if (e.Number == *number) return e.Device;
    }
    // Empty for a COM number that no present device has; SerialPort::Open classifies that as
    // NoPortChosen.
    return {};
}

}  // namespace zr
