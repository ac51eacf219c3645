// zr5920 diff with the radio as one side, over radio-sim's pseudo-terminal: the radio is read
// as zr5920 read reads it, compared as it holds the data, and nothing is saved but the backup.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

// Lists the names of the .dat files directly in the folder, sorted so that two listings compare
// equal whatever order the directory hands them out in; the tests compare a listing from before a
// diff with one from after it.
std::vector<std::string> DataFilesIn(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
        if (e.path().extension() == ".dat") names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DiffWithRadio, FileAgainstTheRadioItWasWrittenTo) {
    // Skips rather than fails while zr5920 does not know the command, so the suite still passes
    // with the command unbuilt.
    if (!Zr5920Knows("diff")) GTEST_SKIP() << "zr5920 has no 'diff' yet";
    struct Case {
        const char* name;
        int channel2Power;  // what the radio holds for channel 2 (the file holds 0)
        int status;
        std::string out;
    };
    const Case cases[] = {
        {"the same data", 0, 0, ""},
        {"one channel field", 2, 1, "Channel 2, Power: \"High\" | \"Low\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.File("file.dat");
        MakeDataFile(dir, file, {1, 2, 3});
        auto encoded = RunZr5920(dir, {"encode", file, dir.File("radio.img")});
        ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
        auto memory = ReadBytes(dir.File("radio.img"));
        // ORs the case's value, shifted left by 2, into byte 41 (byte 9 of the second 32-byte
        // stretch) of the encoded image; with 0 the byte is left as it was and the radio matches
        // the file.
        memory[32 * 1 + 9] = static_cast<std::uint8_t>(memory[32 * 1 + 9] | (c.channel2Power << 2));
        WriteBytes(dir.File("radio.img"), memory);
        // Taken before the radio runs, so the check further down shows that the diff added no .dat
        // file of its own to the folder.
        const auto filesBefore = DataFilesIn(dir);

        // Started only after radio.img holds the altered memory, so the radio answers with that
        // memory.
        SimulatedRadio radio(dir, {});
        ASSERT_FALSE(radio.Port().empty());
        auto result = RunZr5920(dir, {"diff", file, "--port", radio.Port()});
        radio.Stop();

        // Exit 0 for the same data and 1 for a difference; Out holds exactly the differing fields,
        // one per line.
        EXPECT_EQ(result.ExitCode, c.status) << result.Err;
        EXPECT_EQ(result.Out, c.out);
        EXPECT_NE(result.Err.find("What was read is also kept in"), std::string::npos)
            << result.Err;
        EXPECT_EQ(DataFilesIn(dir), filesBefore);
        // The image the radio served must end byte for byte as it began.
        EXPECT_EQ(ReadBytes(dir.File("radio.img")), memory) << "a diff never writes";
    }
}

TEST(DiffWithRadio, ARadioThatCannotBeReadIsNoDifference) {
    if (!Zr5920Knows("diff")) GTEST_SKIP() << "zr5920 has no 'diff' yet";
    TempDir dir;
    const auto file = dir.File("file.dat");
    MakeDataFile(dir, file, {1});
    SimulatedRadio radio(dir, {"--password", "12"});
    ASSERT_FALSE(radio.Port().empty());
    // Here the options come before the file.
    auto result = RunZr5920(dir, {"diff", "--port", radio.Port(), file});
    radio.Stop();
    // Exit 3 keeps an unread radio apart from a found difference (1) and from the same data (0),
    // and nothing goes to Out.
    EXPECT_EQ(result.ExitCode, 3) << result.Err;
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("could not be read"), std::string::npos) << result.Err;
}

// The password comes as read and write take it; a radio that wants one and gets none says how
// to give it.
TEST(DiffWithRadio, TakesThePasswordFromTheEnvironment) {
    TempDir dir;
    const auto file = dir.File("file.dat");
    MakeDataFile(dir, file, {1});
    ASSERT_EQ(RunZr5920(dir, {"encode", file, dir.File("radio.img")}).ExitCode, 0);
    SimulatedRadio radio(dir, {"--password", "12"});
    ASSERT_FALSE(radio.Port().empty());
    // The image was encoded from the same file, so the right password gives exit 0 and an empty
    // Out.
    auto opened =
        RunZr5920(dir, {"diff", file, "--port", radio.Port()}, {{"ZR5920_PASSWORD", "12"}});
    EXPECT_EQ(opened.ExitCode, 0) << opened.Err;
    EXPECT_EQ(opened.Out, "");
    auto wrong =
        RunZr5920(dir, {"diff", file, "--port", radio.Port()}, {{"ZR5920_PASSWORD", "34"}});
    EXPECT_EQ(wrong.ExitCode, 3);
    EXPECT_NE(wrong.Err.find("The programming password entered is not the radio's."),
              std::string::npos)
        << wrong.Err;
    // The hint on how to give a password must not appear when one was given, even a wrong one.
    EXPECT_EQ(wrong.Err.find("give it with"), std::string::npos) << wrong.Err;
    radio.Stop();
}

}  // namespace
}  // namespace zr::e2e
