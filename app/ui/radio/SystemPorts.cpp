// The port dialog's list over the computer's serial ports and the per-user port map.
#include "app/ui/radio/PortDialog.h"
#include "common/serial/PortDirectory.h"

namespace zr {

PortLister SystemPortList() {
    return [] {
        std::vector<std::string> names;
        for (const PortEntry& entry : PortDirectory().ListSerialPorts())
            names.push_back(PortListText(entry));
        return names;
    };
}

}  // namespace zr
