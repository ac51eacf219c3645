// A name for a scratch folder that no other test program running at the same time uses, on
// every system the core is tested on.
#pragma once

#include <chrono>
#include <random>
#include <string>

namespace zr {

inline std::string UniqueSuffix() {
    static const std::string suffix = [] {
        std::random_device random;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        return std::to_string(random()) + "_" + std::to_string(now % 1000000007);
    }();
    return suffix;
}

}  // namespace zr
