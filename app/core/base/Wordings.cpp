// Filling message wordings.
#include "app/core/base/Wordings.h"

namespace zr {

std::string FillPlaceholders(std::string_view wording,
                             std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t i = 0; i < wording.size(); ++i) {
        // A character below '1' wraps `which` to a huge value, and a final '%' gets values.size(),
        // so both stay as written. Example: "%2 of %1" with {"a", "b"} gives "b of a".
        const std::size_t which =
            i + 1 < wording.size() ? static_cast<std::size_t>(wording[i + 1] - '1') : values.size();
        if (wording[i] == '%' && which < values.size()) {
            text += values.begin()[which];
            ++i;
        } else {
            text += wording[i];
        }
    }
    return text;
}

}  // namespace zr
