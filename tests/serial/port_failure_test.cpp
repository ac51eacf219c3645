// Port failures told in words that say what to do.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QTemporaryDir>
#include <fstream>

#include "common/serial/PortFailure.h"

namespace zr {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Only `ClassifyOpenFailure`'s use of the device file is checked here: with `COM0` and no device
// it reports that no port is chosen, a path that does not exist is `NotFound`, and an existing
// file with errno 0 or `EBUSY` is `Busy`. `EACCES` and `EIO` map to `PermissionDenied` and
// `Other`.
TEST(PortFailure, ClassifiesByTheDevice) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device files with permission bits; its ports are told "
                    "apart by name (the next test)";
#else
    QTemporaryDir dir;
    auto device = dir.filePath("tty").toStdString();
    // Writing one byte creates a regular file, so the path exists without being a real serial
    // device.
    std::ofstream(device).put('x');

    EXPECT_EQ(ClassifyOpenFailure("COM0", "", 0).Failure, PortFailure::NoPortChosen);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device + "-gone", 0).Failure, PortFailure::NotFound);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, 0).Failure, PortFailure::Busy);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, EBUSY).Failure, PortFailure::Busy);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, EACCES).Failure, PortFailure::PermissionDenied);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, EIO).Failure, PortFailure::Other);

    // Root ignores permission bits, so `chmod` to 0 would not block access; the check runs only
    // for other users.
    if (::geteuid() != 0) {
        ::chmod(device.c_str(), 0);
        // Errno is 0 here, yet the cleared permission bits still give `PermissionDenied`, and a
        // group name is filled in for the reason text.
        auto s = ClassifyOpenFailure("COM4", device, 0);
        EXPECT_EQ(s.Failure, PortFailure::PermissionDenied);
        EXPECT_FALSE(s.Group.empty());
    }
#endif
}

// System-named ports have no device file to inspect, so the errno alone decides, and an access
// error counts as `Busy` rather than `PermissionDenied`.
TEST(PortFailure, SystemNamedPortsTellAHeldPortFromAMissingOne) {
    const struct {
        std::string Device;
        int Errno;
        PortFailure Want;
    } cases[] = {
        {"", 0, PortFailure::NoPortChosen},
        {"COM4", ENOENT, PortFailure::NotFound},
        {"COM4", 0, PortFailure::Busy},  // access denied: another program has it open
        {"COM4", EACCES, PortFailure::Busy},
        {"COM4", EIO, PortFailure::Other},
    };
    for (const auto& c : cases) {
        const auto s = ClassifyNamedPortFailure("COM4", c.Device, c.Errno);
        EXPECT_EQ(s.Failure, c.Want) << c.Device << " " << c.Errno;
    }
    EXPECT_EQ(PortFailureReason(ClassifyNamedPortFailure("COM4", "COM4", 0)),
              "Another program holds COM4. Close that program and try again.");
}

TEST(PortFailure, ReasonsSayWhatToDo) {
    PortStatus denied;
    denied.Failure = PortFailure::PermissionDenied;
    denied.Port = "COM17";
    denied.Device = "/dev/ttyUSB0";
    denied.Group = "uucp";
    auto text = PortFailureReason(denied);
    EXPECT_TRUE(Contains(text, "COM17 (/dev/ttyUSB0)")) << text;
    EXPECT_TRUE(Contains(text, "\"uucp\"")) << text;
    // With no group known, the reason falls back to naming the `dialout` group.
    denied.Group.clear();
    EXPECT_TRUE(Contains(PortFailureReason(denied), "dialout"));

    PortStatus busy;
    busy.Failure = PortFailure::Busy;
    busy.Port = "/dev/ttyUSB0";
    busy.Device = "/dev/ttyUSB0";
    EXPECT_EQ(PortFailureReason(busy),
              "Another program holds /dev/ttyUSB0. Close that program and try again.");

    PortStatus none;
    none.Failure = PortFailure::NoPortChosen;
    none.Port = "COM0";
    EXPECT_TRUE(Contains(PortFailureReason(none), "No serial port is chosen"));
    // A default `PortStatus` carries no failure, so there is no reason text to show.
    EXPECT_TRUE(PortFailureReason(PortStatus{}).empty());
}

}  // namespace
}  // namespace zr
