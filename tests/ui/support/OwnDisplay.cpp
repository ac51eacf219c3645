// A private X server for one test program.
#include "support/OwnDisplay.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zr::test {
namespace {

pid_t server = -1;

void StopServer() {
    if (server <= 0) return;
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    server = -1;
}

}  // namespace

bool UseOwnDisplay() {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    const pid_t parent = ::getpid();
    server = ::fork();
    if (server < 0) return false;
    if (server == 0) {
        // The server must not outlive a test that crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        ::close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        ::freopen("/dev/null", "w", stdout);
        ::freopen("/dev/null", "w", stderr);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                 "1280x1024x24", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    // Xvfb writes the display number once it accepts connections; EOF means it gave up.
    std::string number;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    ::close(ready[0]);
    if (number.empty()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        StopServer();
        return false;
    }
    std::atexit(StopServer);
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

}  // namespace zr::test
