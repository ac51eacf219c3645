// COM numbers for Linux devices: stable per device, overridable by the per-user port map.
#include <gtest/gtest.h>

#include <set>

#include "common/serial/PortDirectory.h"

namespace zr {
namespace {

auto ExistsIn(std::set<std::string> paths) {
    return [paths](const std::string& p) { return paths.count(p) != 0; };
}

TEST(PortDirectory, PortNumbersFromNames) {
    struct Case {
        const char* name;
        std::optional<int> number;
    };
    const Case cases[] = {
        {"COM1", 1},  {"COM12", 12},      {"com7", 7},   {"COM1234", 123}, {"COM", {}},
        {"COMX", {}}, {"/dev/ttyS0", {}}, {"COM1a", {}}, {"PORT3", {}},
        {"COM3 (USB-Serial Controller)", 3}, {"COM3 (x", {}}, {"COM (x)", {}}, {"COM3 x)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePortNumber(c.name), c.number) << c.name;
}

TEST(PortDirectory, SystemNamedPortsAreListedByNumberWithTheirDescription) {
    const std::vector<SystemPort> system = {
        {"COM10", "", "USB-Serial Controller"},
        {"COM3", "", ""},
        {"LPT1", "", "Printer Port"},
        {"COM1", "", "Communications Port"},
    };
    const std::vector<PortEntry> want = {{1, "COM1", "Communications Port"},
                                         {3, "COM3", ""},
                                         {10, "COM10", "USB-Serial Controller"}};
    EXPECT_EQ(NamedPortEntries(system), want);
    for (const auto& entry : want) EXPECT_EQ(ParsePortNumber(PortListText(entry)), entry.Number);
    EXPECT_EQ(PortListText(want[0]), "COM1 (Communications Port)");
    EXPECT_EQ(PortListText(want[1]), "COM3");
}

TEST(PortDirectory, MapFileRoundTripsAndSkipsJunk) {
    auto map = ParsePortMap(
        "# comment\n; other comment\n\nCOM5 = /dev/pts/3\r\n  com20=usb:0403:6001:A1  \n"
        "garbage line\nCOMX = /dev/null\nCOM0 = /dev/zero\nCOM6 =\n");
    const PortMap want = {{5, "/dev/pts/3"}, {20, "usb:0403:6001:A1"}};
    EXPECT_EQ(map, want);
    EXPECT_EQ(ParsePortMap(FormatPortMap(map)), want);
}

TEST(PortDirectory, BuiltInPortsKeepTheirNumbersAndOthersAreRemembered) {
    PortMap map;
    std::vector<SystemPort> system = {
        {"/dev/ttyUSB0", "usb:0403:6001:AAA"},
        {"/dev/ttyS0", "dev:/dev/ttyS0"},
        {"/dev/ttyACM0", "dev:/dev/ttyACM0"},
    };
    auto entries = AssignPortNumbers(system, map, ExistsIn({}));
    const std::vector<PortEntry> want = {
        {1, "/dev/ttyS0"}, {17, "/dev/ttyUSB0"}, {18, "/dev/ttyACM0"}};
    EXPECT_EQ(entries, want);
    EXPECT_EQ(map.at(17), "usb:0403:6001:AAA");

    // Plugged in again under another name, with a second adapter first in the list: the
    // known adapter keeps COM17, the new one takes the next free number.
    std::vector<SystemPort> later = {
        {"/dev/ttyUSB0", "usb:0403:6001:BBB"},
        {"/dev/ttyUSB1", "usb:0403:6001:AAA"},
    };
    entries = AssignPortNumbers(later, map, ExistsIn({}));
    const std::vector<PortEntry> wantLater = {{17, "/dev/ttyUSB1"}, {19, "/dev/ttyUSB0"}};
    EXPECT_EQ(entries, wantLater);
}

TEST(PortDirectory, HandMadeEntriesAddAndOverride) {
    PortMap map = {{1, "/tmp/radio"}, {3, "/dev/pts/9"}, {17, "/dev/ttyUSB0"}};
    std::vector<SystemPort> system = {
        {"/dev/ttyS0", "dev:/dev/ttyS0"},
        {"/dev/ttyUSB0", "usb:1:2:3"},
    };
    auto entries = AssignPortNumbers(system, map, ExistsIn({"/tmp/radio", "/dev/ttyUSB0"}));
    // COM1 is the hand-made link, so ttyS0 is not listed under it; /dev/pts/9 is gone; the
    // USB adapter appears only under the number given by hand.
    const std::vector<PortEntry> want = {{1, "/tmp/radio"}, {17, "/dev/ttyUSB0"}};
    EXPECT_EQ(entries, want);
    EXPECT_EQ(map.size(), 3u) << "nothing new to remember";
}

}  // namespace
}  // namespace zr
