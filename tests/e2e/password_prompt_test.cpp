// zr5920 asking for the programming password as a person at a terminal meets it: the question
// is asked on the terminal itself even when standard error goes to a file, the answer is not
// echoed, and a wrong or empty answer ends with the reason.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// zr5920 on a pseudo-terminal that is its controlling terminal, standard input and output,
// with standard error sent to a file.
class TerminalRun {
  public:
    TerminalRun(const TempDir& dir, const std::vector<std::string>& args,
                const std::string& errFile) {
        std::vector<std::string> argv = {Zr5920Program()};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ < 0) throw std::runtime_error("forkpty");
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0) ::dup2(err, STDERR_FILENO);
            for (const auto& [name, value] : Zr5920Environment(dir)) {
                ::setenv(name.c_str(), value.c_str(), 1);
            }
            std::vector<char*> raw;
            for (auto& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
    }
    ~TerminalRun() {
        if (!status_) Finish(true);
        if (master_ >= 0) ::close(master_);
    }

    // Reads what the terminal shows until it holds `text`; false when the program closes the
    // terminal or the safety limit passes first.
    bool WaitFor(const std::string& text) {
        const long long deadline = NowMs() + SafetyLimitMs;
        while (screen_.find(text) == std::string::npos) {
            if (!Pump(deadline)) return false;
        }
        return true;
    }
    void Type(const std::string& keys) {
        ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // What the terminal showed until the program ended, and its exit status.
    int Finish(bool kill = false) {
        if (kill) ::kill(pid_, SIGKILL);
        const long long deadline = NowMs() + SafetyLimitMs;
        while (Pump(deadline)) {
        }
        int status = 0;
        if (NowMs() >= deadline) ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return *status_;
    }
    const std::string& Screen() const { return screen_; }

  private:
    bool Pump(long long deadline) {
        const long long left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) return true;
        char buffer[1024];
        const auto n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;  // the program's side of the terminal is closed
        screen_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    std::string screen_;
    std::optional<int> status_;
};

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PasswordPrompt, AsksOnTheTerminalAndSaysWhyAnAnswerDidNotOpenTheRadio) {
    struct Case {
        const char* name;
        std::string typed;
        int status;
        std::string said;  // on standard error
    };
    const Case cases[] = {
        {"wrong", "4321", 1,
         "Reading from the radio failed.\nThe programming password entered is not the radio's.\n"},
        {"empty", "", 1,
         "Reading from the radio failed.\nNo programming password was entered, and the radio "
         "holds one.\n"},
        {"right", "7Q2", 0, "Reading from the radio completed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteBytes(dir.File("radio.img"), RandomMemory(4, {1}).bytes);
        SimulatedRadio radio(dir, {"--password", "7Q2"});
        ASSERT_FALSE(radio.Port().empty());
        const auto err = dir.File("err.txt");
        TerminalRun run(dir, {"read", "--port", radio.Port(), dir.File("out.dat"), "--quiet"}, err);
        ASSERT_TRUE(run.WaitFor("Programming password: ")) << run.Screen();
        run.Type(c.typed + "\r");
        EXPECT_EQ(run.Finish(), c.status) << FileText(err);
        radio.Stop();

        const std::string said = FileText(err);
        EXPECT_EQ(said.find("Programming password"), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // The answer was never shown.
        if (!c.typed.empty())
            EXPECT_EQ(run.Screen().find(c.typed), std::string::npos) << run.Screen();
    }
}

}  // namespace
}  // namespace zr::e2e
