// radio-sim's pseudo-terminal, event loop, files and report lines.
#include "tools/radio-sim/SimHost.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>

#include "app/core/radio/DataFile.h"

namespace zr::sim {
namespace {

// Set only by OnStopSignal and checked by Run between steps; once Run has set the mask, the stop
// signals reach the handler only during ppoll.
volatile sig_atomic_t gStopRequested = 0;

void OnStopSignal(int) { gStopRequested = 1; }

std::int64_t NowUs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // 12 s and 345678901 ns give 12345678 us; nanoseconds below a microsecond are dropped.
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

// "12.345678 <- 52 19 40 10": seconds on the monotonic clock, direction, bytes.
std::string HexLine(std::int64_t nowUs, const char* direction, ByteView bytes) {
    char head[48];
    std::snprintf(head, sizeof head, "%lld.%06lld %s", static_cast<long long>(nowUs / 1'000'000),
                  static_cast<long long>(nowUs % 1'000'000), direction);
    std::string line = head;
    // Room for a space, two hex digits and the terminator.
    char hex[4];
    for (auto b : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", b);
        line += hex;
    }
    return line;
}

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

// pacer_ reads options_.Baud after options_ has been moved in, which holds because options_ is
// declared before pacer_ and members are built in declaration order.
SimHost::SimHost(SimOptions options) : options_(std::move(options)), pacer_(options_.Baud) {}

SimHost::~SimHost() {
    // Only a link this object created is removed.
    if (linked_) ::unlink(options_.LinkPath.c_str());
    if (trace_) std::fclose(trace_);
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

// The files are loaded and the radio built before any terminal exists, so a bad file fails without
// leaving a pseudo-terminal behind; the trace file is also opened, and truncated, before the
// terminal.
bool SimHost::Open(std::string& error) {
    auto fail = [&error](std::string text) {
        error = std::move(text);
        return false;
    };
    RadioImage memory;
    EmbeddedBytes area = FactoryArea();
    if (!options_.MemoryFile.empty() && !LoadExactFile(options_.MemoryFile, memory.bytes, error)) {
        return false;
    }
    if (!options_.EmbeddedFile.empty() && !LoadExactFile(options_.EmbeddedFile, area, error)) {
        return false;
    }
    ApplyAreaOptions(options_, area);
    radio_ = std::make_unique<RadioSimCore>(options_, memory, area);

    if (!options_.TraceFile.empty()) {
        trace_ = std::fopen(options_.TraceFile.c_str(), "w");
        if (!trace_) return fail(SystemError("cannot write " + options_.TraceFile));
    }

    // Non-blocking, so ReadFromTerminal can read until EAGAIN and a full terminal makes write
    // return instead of stalling the loop.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        return fail(SystemError("cannot create a pseudo-terminal"));
    }
    char name[256];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        return fail(SystemError("cannot name the pseudo-terminal"));
    }
    ptyPath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    if (slave_ < 0) return fail(SystemError("cannot open " + ptyPath_));
    // A raw line, as a serial port is: no echo of its own, no character translation.
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);

    if (!options_.LinkPath.empty()) {
        struct stat existing {};
        // An existing symlink is replaced; any other file at that path is left alone and fails the
        // open.
        if (::lstat(options_.LinkPath.c_str(), &existing) == 0) {
            if (!S_ISLNK(existing.st_mode)) {
                return fail(options_.LinkPath + " exists and is not a symlink");
            }
            ::unlink(options_.LinkPath.c_str());
        }
        if (::symlink(ptyPath_.c_str(), options_.LinkPath.c_str()) != 0) {
            return fail(SystemError("cannot link " + options_.LinkPath));
        }
        // Set only once the link exists, so the destructor removes only this link.
        linked_ = true;
    }
    return true;
}

void SimHost::Report(const std::string& line) {
    std::cout << line << std::endl;  // flushed: tests and scripts wait for these lines
}

void SimHost::SaveFiles(int seriesRadio) {
    auto save = [this](const std::string& path, std::span<const std::uint8_t> bytes) {
        // An empty path means that file is not kept; a failed save makes Run return 1.
        if (path.empty() || WriteFileAtomically(path, bytes)) return;
        std::cerr << "radio-sim: cannot save " << path << '\n';
        failed_ = true;
    };
    save(options_.MemoryFile, radio_->Memory().bytes);
    save(options_.EmbeddedFile, radio_->Area());
    // For radio 2 of a series with --embedded area.bin, the area is also saved as area.bin.2.
    if (seriesRadio > 0 && !options_.EmbeddedFile.empty()) {
        save(options_.EmbeddedFile + "." + std::to_string(seriesRadio), radio_->Area());
    }
    if (seriesRadio > 0 && !options_.MemoryFile.empty()) {
        save(options_.MemoryFile + "." + std::to_string(seriesRadio), radio_->Memory().bytes);
    }
}

void SimHost::Handle(const SimOutput& output, std::int64_t nowUs) {
    if (trace_) {
        for (const auto& line : output.Trace) std::fprintf(trace_, "%s\n", line.c_str());
        std::fflush(trace_);
    }
    // Files are saved before the END's acknowledgement is queued, so a program that has seen
    // its session end finds them complete.
    for (const auto& event : output.Events) {
        switch (event.What) {
            case SimEvent::Kind::SessionEnded: {
                const auto& s = event.Session;
                const bool wrote = s.EmbeddedWritten || s.BlocksWritten > 0;
                // Numbered copies are made only for a series session that wrote something;
                // otherwise 0 saves just the base files, which each END overwrites.
                SaveFiles(options_.Series > 1 && wrote ? s.Radio : 0);
                Report("end: radio=" + std::to_string(s.Radio) +
                       " read=" + std::to_string(s.BlocksRead) +
                       " written=" + std::to_string(s.BlocksWritten) +
                       " in=" + std::to_string(s.BytesIn) + " out=" + std::to_string(s.BytesOut));
                break;
            }
            case SimEvent::Kind::RadioConnected:
                Report("radio: " + std::to_string(event.Radio));
                break;
            case SimEvent::Kind::WentSilent:
                Report("silent");
                break;
            case SimEvent::Kind::RadioPulled:
                Report("pulled: " + std::to_string(event.Radio));
                break;
        }
    }
    // Queued after the events above, so SaveFiles has finished before the END's acknowledgement
    // can reach the line.
    for (const auto& emission : output.Emissions) pacer_.Queue(emission, nowUs);
}

void SimHost::ReadFromTerminal() {
    Bytes chunk;
    std::uint8_t buffer[4096];
    // Reads until the terminal is empty, so everything the computer sent is handed to the radio as
    // one chunk with one time stamp.
    for (;;) {
        auto n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            chunk.insert(chunk.end(), buffer, buffer + n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;  // EAGAIN: all read; EIO cannot happen while the slave end is held open
    }
    if (chunk.empty()) return;
    auto now = NowUs();
    if (options_.Verbose) std::cerr << HexLine(now, "<-", chunk) << '\n';
    Handle(radio_->Receive(chunk, now), now);
}

void SimHost::WriteToTerminal() {
    const auto now = NowUs();
    // Due bytes move into outgoing_ on every call; a partial write leaves the rest in outgoing_,
    // and POLLOUT then wakes the loop to send it.
    pacer_.TakeDue(now, outgoing_);
    if (outgoing_.empty()) return;
    auto n = ::write(master_, outgoing_.data(), outgoing_.size());
    if (n <= 0) return;  // full: poll reports when it can take more
    if (options_.Verbose) std::cerr << HexLine(now, "->", ByteView(outgoing_).first(n)) << '\n';
    outgoing_.erase(outgoing_.begin(), outgoing_.begin() + n);
}

int SimHost::Run() {
    // The stop signals are only let through while waiting, so a stop never cuts a step in half.
    sigset_t stopSignals, waitMask;
    sigemptyset(&stopSignals);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&stopSignals, s);
        ::sigaction(s, &action, nullptr);
    }
    ::sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigdelset(&waitMask, s);
    ::signal(SIGPIPE, SIG_IGN);
    // Each byte leaves on its own timer; the default 50 us of timer slack would make every
    // reply that much later than the line rate says.
    ::prctl(PR_SET_TIMERSLACK, 1UL);

    Report("pty: " + ptyPath_);
    while (!gStopRequested) {
        pollfd terminal{master_, POLLIN, 0};
        if (!outgoing_.empty()) terminal.events |= POLLOUT;
        timespec timeout{};
        timespec* wait = nullptr;
        // When nothing is due, or outgoing_ still holds bytes, ppoll waits with no timeout, for
        // input or for room to write. Otherwise it wakes when the next byte is due: 1,250,000 us
        // left gives 1 s and 250,000,000 ns, and a time already past gives zero.
        if (auto due = pacer_.NextDueUs(); due && outgoing_.empty()) {
            auto left = std::max<std::int64_t>(0, *due - NowUs());
            timeout.tv_sec = left / 1'000'000;
            timeout.tv_nsec = (left % 1'000'000) * 1000;
            wait = &timeout;
        }
        int ready = ::ppoll(&terminal, 1, wait, &waitMask);
        // EINTR comes from a stop signal or another interruption; the loop condition decides what
        // follows.
        if (ready < 0 && errno != EINTR) {
            std::cerr << SystemError("radio-sim: poll") << '\n';
            failed_ = true;
            break;
        }
        if (ready > 0 && (terminal.revents & POLLIN)) ReadFromTerminal();
        // Runs on every wakeup, timeouts included, to send what the pacer has released.
        WriteToTerminal();
    }
    // The state of the radio now on the cable is saved under the base names.
    SaveFiles(0);
    return failed_ ? 1 : 0;
}

}  // namespace zr::sim
