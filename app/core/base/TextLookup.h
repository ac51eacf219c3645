// Core code never reads language files itself: whoever shows texts hands it a lookup from a
// numeric language key to the text (UTF-8) of the current language.
#pragma once

#include <functional>
#include <string>

namespace zr {

using TextLookup = std::function<std::string(int key)>;

}  // namespace zr
