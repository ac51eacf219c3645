// When zr5920 takes its standard input or error for a terminal: never for the null device, a
// file or a pipe, so that "zr5920 ... < NUL" (or < /dev/null) asks for no password.
#include "cli/Terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zr::cli {
namespace {

// Puts `path` (or a pipe when empty) on standard input and error for one case, as a shell's
// redirection does, and puts the old ones back afterwards. On Windows the C runtime's _dup2
// also sets the system's standard handles, so both views see the redirection.
class Redirected {
  public:
    explicit Redirected(const std::string& path) {
        oldIn_ = ::dup(0);
        oldErr_ = ::dup(2);
        int fds[2] = {-1, -1};
        if (path.empty()) {
#ifdef _WIN32
            if (::_pipe(fds, 4096, _O_BINARY) != 0) ADD_FAILURE() << "no pipe";
#else
            if (::pipe(fds) != 0) ADD_FAILURE() << "no pipe";
#endif
        } else {
            fds[0] = fds[1] = ::open(path.c_str(), O_RDWR);
        }
        ::dup2(fds[0], 0);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        if (fds[1] != fds[0]) ::close(fds[1]);
    }
    ~Redirected() {
        ::dup2(oldIn_, 0);
        ::dup2(oldErr_, 2);
        ::close(oldIn_);
        ::close(oldErr_);
    }

  private:
    int oldIn_ = -1, oldErr_ = -1;
};

TEST(Terminal, TheNullDeviceAFileOrAPipeIsNoTerminal) {
#ifdef _WIN32
    const std::string nullDevice = "NUL";
#else
    const std::string nullDevice = "/dev/null";
#endif
    const auto file = std::filesystem::temp_directory_path() / "zr-terminal-test.txt";
    std::ofstream(file) << "1234\n";
    for (const std::string& path : {nullDevice, file.string(), std::string()}) {
        bool in = true, err = true;
        {
            Redirected redirected(path);
            in = StdinIsTerminal();
            err = StderrIsTerminal();
        }
        EXPECT_FALSE(in) << (path.empty() ? "pipe" : path);
        EXPECT_FALSE(err) << (path.empty() ? "pipe" : path);
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace zr::cli
