// Setting.ini read and write (see ViewSettings.h).
#include "app/startup/ViewSettings.h"

#include <span>
#include <string_view>

#include "app/core/base/RecordIo.h"
#include "app/startup/SettingsFile.h"

namespace zr {

ViewSettings ReadViewSettings(const std::filesystem::path& file) {
    ViewSettings settings;
    auto bytes = ReadWholeFile(file);
    if (!bytes) return {};
    ByteReader reader(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    reader.Read(settings);
    // A short file is damaged: none of its values can be trusted to be where they belong.
    return reader.Ok() ? settings : ViewSettings{};
}

bool WriteViewSettings(const std::filesystem::path& file, const ViewSettings& settings) {
    auto bytes = SerializeRecord(settings);
    return WriteWholeFile(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zr
