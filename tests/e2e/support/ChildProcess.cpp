// Child processes for the end-to-end tests: fork, exec, pipes, and event-driven waiting.
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace zr::e2e {
namespace {

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Both pipes are made close-on-exec; dup2 below gives the child copies without that flag, so the
// program keeps only its stdout and stderr ends and none of the raw pipe descriptors.
ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::pair<std::string, std::string>>& env) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe");
    }
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        // A test that dies takes its programs with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // Never the test's own terminal: a program that would ask there must not wait for a
        // person.
        if (int none = ::open("/dev/null", O_RDONLY); none >= 0) ::dup2(none, STDIN_FILENO);
        // Runs after the fork, so the test's own environment is untouched; the overwrite flag of 1
        // lets an entry replace an inherited variable of the same name.
        for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
        // execv needs a null-terminated array and does not search PATH, so argv[0] must already be
        // the program's path.
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    // The parent closed its write ends just before this, so each read end reaches end-of-file once
    // the child and anything it started have closed theirs; Pump relies on that to see the program
    // ending.
    outFd_ = out[0];
    errFd_ = err[0];
}

// A child that was never waited for gets SIGTERM and is reaped before the pipes close; after Wait
// or Stop the cached exit code skips this.
ChildProcess::~ChildProcess() {
    if (!exitCode_) Stop();
    if (outFd_ >= 0) ::close(outFd_);
    if (errFd_ >= 0) ::close(errFd_);
}

// A poll timeout returns true rather than false; the next call then finds no time left and returns
// false, which ends the caller's loop.
bool ChildProcess::Pump(long long deadlineMs) {
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (outFd_ < 0 && errFd_ < 0) return false;
    long long left = deadlineMs - NowMs();
    if (left <= 0) return false;
    if (::poll(fds, 2, static_cast<int>(left)) <= 0) return true;  // EINTR or time: ask again
    // References to the members, so closing a stream here also marks outFd_ or errFd_ as -1 for
    // every later call.
    struct {
        int& fd;
        std::string& text;
    } streams[] = {{outFd_, out_}, {errFd_, err_}};
    for (int i = 0; i < 2; ++i) {
        // A hang-up or error is read as well: read then returns 0 or less and that stream is
        // closed for good.
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buffer[4096];
        auto n = ::read(streams[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            streams[i].text.append(buffer, static_cast<std::size_t>(n));
        } else {
            ::close(streams[i].fd);
            streams[i].fd = -1;
        }
    }
    return true;
}

// scanned_ persists across calls, so every complete line is looked at once; lines without the
// prefix are passed over for good, while a last line with no newline yet waits for more output.
// For example, "pty: /dev/pts/3\n" with prefix "pty: " yields "/dev/pts/3".
std::optional<std::string> ChildProcess::WaitForLine(const std::string& prefix) {
    const long long deadline = NowMs() + SafetyLimitMs;
    for (;;) {
        for (std::size_t end; (end = out_.find('\n', scanned_)) != std::string::npos;) {
            std::string line = out_.substr(scanned_, end - scanned_);
            scanned_ = end + 1;
            if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
        }
        // Only stdout matters here: once it closes there can be no more lines, even if stderr is
        // still open.
        if (outFd_ < 0 || !Pump(deadline)) return std::nullopt;
    }
}

// exitCode_ caches the result, so Stop, the destructor and repeated calls never call waitpid twice
// for the same child.
ProcessResult ChildProcess::Wait() {
    if (!exitCode_) {
        const long long deadline = NowMs() + SafetyLimitMs;
        while (Pump(deadline)) {
        }
        // Both pipes closed (the program is ending) or the safety limit passed (it hung).
        if (outFd_ >= 0 || errFd_ >= 0) ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // A program ended by a signal, including the SIGTERM from Stop when it does not catch it,
        // reports -1.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return {*exitCode_, out_, err_};
}

ProcessResult ChildProcess::Stop() {
    if (!exitCode_) ::kill(pid_, SIGTERM);
    return Wait();
}

ProcessResult Run(const std::vector<std::string>& argv,
                  const std::vector<std::pair<std::string, std::string>>& env) {
    ChildProcess child(argv, env);
    return child.Wait();
}

}  // namespace zr::e2e
