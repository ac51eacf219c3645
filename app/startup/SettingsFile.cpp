// The settings files' text view of the one whole-file read and crash-safe write of the core.
#include "app/startup/SettingsFile.h"

#include <cstdint>
#include <vector>

#include "app/core/radio/DataFile.h"

namespace zr {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(file, bytes)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return WriteFileAtomically(file, std::span<const std::uint8_t>(data, bytes.size())).Ok();
}

}  // namespace zr
