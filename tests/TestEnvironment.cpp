// Every test program sets up what CTest would hand it, so that it runs the same when started
// by hand from the build folder: the source and build folders it finds its fixtures and
// programs in, and the offscreen window platform. What the caller set already wins.
#include <cstdlib>

namespace {

void SetDefault(const char* name, const char* value) {
    if (std::getenv(name)) return;
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 0);
#endif
}

// Runs before main, and so before any QApplication reads the platform name.
const bool environmentSet = [] {
    SetDefault("ZR_SOURCE_DIR", ZR_TEST_SOURCE_DIR);
    SetDefault("ZR_BINARY_DIR", ZR_TEST_BINARY_DIR);
    SetDefault("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

}  // namespace
