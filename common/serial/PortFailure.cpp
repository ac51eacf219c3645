/*
 * Turns a failed open into a PortStatus category, and the category into advice for the user.
 * ClassifyOpenFailure inspects the device with stat and access on Unix. On Windows it hands over
 * to ClassifyNamedPortFailure, which has only the errno to go by. PortFailureReason then builds
 * the message, naming both the port and its device when they differ.
 */
#include "common/serial/PortFailure.h"

#include <QtGlobal>
#include <cerrno>

#ifndef Q_OS_WIN
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zr {
namespace {

std::string Named(const PortStatus& s) {
    // Gives "COM3 (/dev/ttyUSB0)" when the port was a COM name, but just the path when the user
    // gave the device itself.
    if (s.Device.empty() || s.Device == s.Port) return s.Port;
    return s.Port + " (" + s.Device + ")";
}

#ifndef Q_OS_WIN
std::string OwningGroup(const std::string& device) {
    struct stat st {};
    if (::stat(device.c_str(), &st) != 0) return {};
    if (auto* g = ::getgrgid(st.st_gid)) return g->gr_name;
    return {};
}
#endif

}  // namespace

std::string PortFailureReason(const PortStatus& s) {
    switch (s.Failure) {
        case PortFailure::None:
            return {};
        case PortFailure::NoPortChosen:
            // COM0 is treated like no choice at all, matching port number 0.
            return s.Port.empty() || s.Port == "COM0"
                       ? "No serial port is chosen. Choose the port the programming cable is on."
                       : s.Port +
                             " is not a serial port on this computer. Choose the port the "
                             "programming cable is on.";
        case PortFailure::NotFound:
            return Named(s) +
                   " does not exist. Check that the programming cable is plugged in, "
                   "or choose another port.";
        case PortFailure::PermissionDenied: {
            // Falls back to "dialout" when the device's group could not be read.
            auto group = s.Group.empty() ? std::string("dialout") : s.Group;
            return "You may not use " + Named(s) + ". Ask for membership of the group \"" + group +
                   "\" that owns the device (for example: sudo usermod -aG " + group +
                   " $USER), then log out and in again.";
        }
        case PortFailure::Busy:
            return "Another program holds " + Named(s) + ". Close that program and try again.";
        case PortFailure::WriteFailed:
            return "Sending to " + Named(s) + " failed. Check the programming cable.";
        case PortFailure::Other:
            // Detail, when the caller filled it in, carries the system's own error text.
            return Named(s) + " could not be opened" + (s.Detail.empty() ? "" : ": " + s.Detail) +
                   ".";
    }
    return {};
}

PortStatus ClassifyNamedPortFailure(const std::string& port, const std::string& device,
                                    int openErrno) {
    PortStatus s;
    s.Port = port;
    s.Device = device;
    if (device.empty()) {
        s.Failure = PortFailure::NoPortChosen;
    } else if (openErrno == ENOENT || openErrno == ENODEV) {
        s.Failure = PortFailure::NotFound;
    } else if (openErrno == 0 || openErrno == EACCES || openErrno == EBUSY) {
        // A COM port is opened exclusively there: "access denied" means another program has it.
        s.Failure = PortFailure::Busy;
    } else {
        s.Failure = PortFailure::Other;
    }
    return s;
}

PortStatus ClassifyOpenFailure(const std::string& port, const std::string& device, int openErrno) {
#ifdef Q_OS_WIN
    return ClassifyNamedPortFailure(port, device, openErrno);
#else
    PortStatus s;
    s.Port = port;
    s.Device = device;
    struct stat st {};
    // The checks run in this order for a reason. A missing device is reported as missing even when
    // the errno is unknown, and a refused open is called Busy only after existence and read/write
    // access are confirmed. For example, errno 0 on a present device the user cannot write gives
    // PermissionDenied.
    if (device.empty()) {
        s.Failure = PortFailure::NoPortChosen;
    } else if (::stat(device.c_str(), &st) != 0 || openErrno == ENOENT || openErrno == ENODEV ||
               openErrno == ENXIO) {
        s.Failure = PortFailure::NotFound;
    } else if (openErrno == EACCES || openErrno == EPERM ||
               ::access(device.c_str(), R_OK | W_OK) != 0) {
        s.Failure = PortFailure::PermissionDenied;
        // Recorded so that the message can name the group to join.
        s.Group = OwningGroup(device);
    } else if (openErrno == EBUSY || openErrno == 0 || openErrno == EAGAIN ||
               openErrno == EWOULDBLOCK) {
        // Readable and writable, yet not opened: a lock file or an exclusive open by
        // another program.
        s.Failure = PortFailure::Busy;
    } else {
        s.Failure = PortFailure::Other;
    }
    return s;
#endif
}

}  // namespace zr
