// Scratch folders for the file tests: a name no other test program running at the same time
// uses, on every system the core is tested on.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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

// A new folder "<temp>/<prefix>_<unique>_<current test>", made at once.
inline std::filesystem::path MakeTestFolder(const std::string& prefix) {
    const auto folder = std::filesystem::temp_directory_path() /
                        (prefix + "_" + UniqueSuffix() + "_" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace zr
