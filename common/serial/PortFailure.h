// Why a serial port could not be opened, in words that tell the user what to do.
#pragma once

#include <string>

namespace zr {

enum class PortFailure {
    None,
    NoPortChosen,  // port number 0, or a name that names no port
    NotFound,
    PermissionDenied,
    Busy,
    WriteFailed,
    Other,
};

struct PortStatus {
    PortFailure Failure = PortFailure::None;
    std::string Port;    // as the user named it: "COM3" or a device path
    std::string Device;  // the device it stands for, when known
    std::string Group;   // the group owning the device, for PermissionDenied
    std::string Detail;  // the system's own words, for Other

    bool Ok() const { return Failure == PortFailure::None; }
};

// One or two sentences in plain English: what went wrong and how to get going again.
std::string PortFailureReason(const PortStatus& status);

// Looks at the device itself to tell a missing device, missing permission and another
// program holding it apart. `openErrno` is the errno of the failed open, 0 when unknown.
PortStatus ClassifyOpenFailure(const std::string& port, const std::string& device, int openErrno);

// The same where ports are the system's COMn names and opened exclusively (Windows): the
// device cannot be looked at, and a refused open means another program holds the port.
PortStatus ClassifyNamedPortFailure(const std::string& port, const std::string& device,
                                    int openErrno);

}  // namespace zr
