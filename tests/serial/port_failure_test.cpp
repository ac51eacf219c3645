// Port failures told in words that say what to do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <fstream>

#include "common/serial/PortFailure.h"

namespace zr {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(PortFailure, ClassifiesByTheDevice) {
    QTemporaryDir dir;
    auto device = dir.filePath("tty").toStdString();
    std::ofstream(device).put('x');

    EXPECT_EQ(ClassifyOpenFailure("COM0", "", 0).Failure, PortFailure::NoPortChosen);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device + "-gone", 0).Failure, PortFailure::NotFound);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, 0).Failure, PortFailure::Busy);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, EBUSY).Failure, PortFailure::Busy);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, EACCES).Failure, PortFailure::PermissionDenied);
    EXPECT_EQ(ClassifyOpenFailure("COM4", device, EIO).Failure, PortFailure::Other);

    if (::geteuid() != 0) {
        ::chmod(device.c_str(), 0);
        auto s = ClassifyOpenFailure("COM4", device, 0);
        EXPECT_EQ(s.Failure, PortFailure::PermissionDenied);
        EXPECT_FALSE(s.Group.empty());
    }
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
    EXPECT_TRUE(PortFailureReason(PortStatus{}).empty());
}

}  // namespace
}  // namespace zr
