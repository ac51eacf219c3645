// The shared state of the programming application's windows.
#include "app/ui/shell/AppContext.h"

#include <system_error>

namespace zr {

bool FindFactoryMarker(const std::filesystem::path& programFolder) {
    std::error_code error;
    return std::filesystem::is_regular_file(programFolder / FactoryMarkerFileName, error);
}

}  // namespace zr
