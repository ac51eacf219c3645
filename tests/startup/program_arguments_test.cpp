// The window programs' command line: which file ZR_R5920 opens, when a line is only a
// question (--version, --help), and what is refused.
#include <gtest/gtest.h>

#include "app/startup/ProgramArguments.h"

namespace zr {
namespace {

using Action = WindowArguments::Action;

// The third field differs between the two: App, with true, takes a file argument, and Dealer, with
// false, refuses one, as the cases below show.
const WindowProgram App{"ZR_R5920", "Programs the radio.", true, {}};
const WindowProgram Dealer{"ZR_R5920_SetO", "Dealer settings.", false, {}};

TEST(ProgramArguments, TheLineDecidesTheActionAndTheFile) {
    // Each case names the program, the arguments after the program name, and the expected action
    // and file; File is empty whenever the action is not Run.
    const struct {
        const char* Name;
        const WindowProgram& Program;
        std::vector<std::string> Args;
        Action What;
        std::string File;
    } cases[] = {
        {"nothing", App, {}, Action::Run, ""},
        {"a file", App, {"radio.dat"}, Action::Run, "radio.dat"},
        {"a file after --", App, {"--", "-odd.dat"}, Action::Run, "-odd.dat"},
        {"a lone dash is a name", App, {"-"}, Action::Run, "-"},
        {"--version wins over a file", App, {"radio.dat", "--version"}, Action::Version, ""},
        {"--version beside a toolkit option",
         App,
         {"-platform", "xcb", "--version"},
         Action::Version,
         ""},
        {"-h", App, {"-h"}, Action::Help, ""},
        {"--help in the dealer tool", Dealer, {"--help"}, Action::Help, ""},
        {"--version after -- is a file", App, {"--", "--version"}, Action::Run, "--version"},
        {"unknown option", App, {"--open", "radio.dat"}, Action::UsageError, ""},
        {"two files", App, {"a.dat", "b.dat"}, Action::UsageError, ""},
        {"an empty name", App, {""}, Action::UsageError, ""},
        {"the dealer tool takes no file", Dealer, {"a.dat"}, Action::UsageError, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A --version after a file still wins, and anything after -- is taken as a file name, even
        // one that looks like an option.
        const WindowArguments result = ParseWindowArguments(c.Program, c.Args);
        EXPECT_EQ(result.What, c.What);
        EXPECT_EQ(result.File, c.File);
    }
}

TEST(ProgramArguments, AnswersNameTheProgramAndHelpOffersTheFileOnlyWhereTaken) {
    // The version answer is the version line plus a newline, and that line starts with the program
    // name and a blank.
    EXPECT_EQ(ParseWindowArguments(App, {"--version"}).Message, VersionLine("ZR_R5920") + "\n");
    EXPECT_EQ(VersionLine("ZR_R5920").rfind("ZR_R5920 ", 0), 0u);

    const std::string appHelp = ParseWindowArguments(App, {"--help"}).Message;
    const std::string dealerHelp = ParseWindowArguments(Dealer, {"--help"}).Message;
    EXPECT_EQ(appHelp.rfind("Usage: ZR_R5920 [OPTION]... [FILE]\nPrograms the radio.\n", 0), 0u);
    EXPECT_EQ(dealerHelp.rfind("Usage: ZR_R5920_SetO [OPTION]...\nDealer settings.\n", 0), 0u);
    // Only App's help mentions FILE, matching its usage line.
    EXPECT_NE(appHelp.find("FILE "), std::string::npos);
    EXPECT_EQ(dealerHelp.find("FILE"), std::string::npos);

    const std::string refused = ParseWindowArguments(Dealer, {"--x"}).Message;
    // A refusal names the program, the unknown option and the help hint, each on its own line.
    EXPECT_EQ(refused, "ZR_R5920_SetO: unknown option '--x'\nTry 'ZR_R5920_SetO --help'.\n");
}

TEST(ProgramArguments, AUsageErrorWaitsForTheSecondLookButAQuestionIsAnsweredAtOnce) {
    const WindowArguments refused = ParseWindowArguments(App, {"-platform"});
    // With false a usage error gives no exit code yet; with true it gives 2, while a question is
    // answered at once with 0 and its message on standard output, and a plain run gives no code.
    EXPECT_EQ(AnswerCommandLine(refused, false), std::nullopt);
    EXPECT_EQ(AnswerCommandLine(refused, true), 2);
    testing::internal::CaptureStdout();
    EXPECT_EQ(AnswerCommandLine(ParseWindowArguments(App, {"--version"}), false), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), VersionLine("ZR_R5920") + "\n");
    EXPECT_EQ(AnswerCommandLine(ParseWindowArguments(App, {"radio.dat"}), true), std::nullopt);
}

}  // namespace
}  // namespace zr
