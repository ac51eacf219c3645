// Every program answers --version with the one project version, and the window programs
// answer --version and --help without reaching a display (asked over ssh, or by help2man
// while the package is built). A line they do not understand is a usage error, status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/core/base/ProgramVersion.h"
#include "support/ChildProcess.h"

namespace zr::e2e {
namespace {

std::string Built(const std::string& relative) {
    const char* dir = std::getenv("ZR_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/" + relative;
}

// A display that cannot be reached: a program that starts its toolkit aborts here.
const std::vector<std::pair<std::string, std::string>> NoDisplay = {
    {"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":zr-no-such-display"}, {"WAYLAND_DISPLAY", ""}};

struct Program {
    const char* Name;
    const char* Path;
};

const Program Programs[] = {{"ZR_R5920", "app/ui/ZR_R5920"},
                            {"ZR_R5920_SetO", "dealer/ZR_R5920_SetO"},
                            {"zr5920", "cli/zr5920"},
                            {"radio-sim", "tools/radio-sim/radio-sim"}};

TEST(ProgramVersion, EveryProgramPrintsTheProjectVersionWithoutADisplay) {
    for (const Program& program : Programs) {
        SCOPED_TRACE(program.Name);
        const ProcessResult result = e2e::Run({Built(program.Path), "--version"}, NoDisplay);
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        EXPECT_EQ(result.Out, std::string(program.Name) + " " + ProgramVersion + "\n");
        EXPECT_EQ(result.Err, "");
    }
}

TEST(ProgramVersion, WindowProgramsAnswerHelpWithoutADisplay) {
    const struct {
        const char* Path;
        const char* Usage;
    } cases[] = {{"app/ui/ZR_R5920", "Usage: ZR_R5920 [OPTION]... [FILE]\n"},
                 {"dealer/ZR_R5920_SetO", "Usage: ZR_R5920_SetO [OPTION]...\n"}};
    for (const auto& c : cases) {
        for (const char* ask : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(c.Path) + " " + ask);
            const ProcessResult result = e2e::Run({Built(c.Path), ask}, NoDisplay);
            EXPECT_EQ(result.ExitCode, 0) << result.Err;
            EXPECT_EQ(result.Out.rfind(c.Usage, 0), 0u) << result.Out;
            EXPECT_NE(result.Out.find("--version"), std::string::npos);
        }
    }
}

TEST(ProgramVersion, WindowProgramsRefuseWhatTheyDoNotTakeWithStatusTwo) {
    const struct {
        const char* Path;
        std::vector<std::string> Args;
        const char* Says;
    } cases[] = {
        {"app/ui/ZR_R5920", {"--bogus"}, "unknown option '--bogus'"},
        {"app/ui/ZR_R5920", {"a.dat", "b.dat"}, "one file at a time"},
        {"dealer/ZR_R5920_SetO", {"a.dat"}, "takes no file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Says);
        std::vector<std::string> argv = {Built(c.Path)};
        argv.insert(argv.end(), c.Args.begin(), c.Args.end());
        const ProcessResult result = e2e::Run(argv, {{"QT_QPA_PLATFORM", "offscreen"}});
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_NE(result.Err.find(c.Says), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
}

}  // namespace
}  // namespace zr::e2e
