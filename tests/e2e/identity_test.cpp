// zr5920 against radios that are not what the data expect: another model, version or band,
// and a programming password. A refused session moves no block and writes no file.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/radio/DataFile.h"
#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

// Searches both streams joined, so the text may appear on either.
bool Contains(const ProcessResult& result, const std::string& text) {
    return (result.Out + result.Err).find(text) != std::string::npos;
}

// The block frames the radio took, with or without the password block.
std::vector<std::string> BlockFrames(const SimulatedRadio& radio, bool passwordBlock) {
    std::vector<std::string> blocks;
    for (const auto& frame : radio.TracedFrames()) {
        // Keeps the read and write frames; "R 3B10" is left out unless passwordBlock is set, so a
        // session that read only that frame counts as having moved no block.
        if ((frame[0] == 'R' || frame[0] == 'W') && (passwordBlock || frame != "R 3B10")) {
            blocks.push_back(frame);
        }
    }
    return blocks;
}

class Identity : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* command : {"read", "write"}) {
            if (!Zr5920Knows(command)) GTEST_SKIP() << "zr5920 has no '" << command << "' yet";
        }
        // Builds in.dat from the used channels before any test runs, for the write sessions to
        // send.
        MakeDataFile(dir, in, used, 0);
    }

    // A session against a radio started with `simOptions`; the radio is stopped afterwards.
    ProcessResult Session(const std::string& command, const std::vector<std::string>& simOptions,
                          const std::vector<std::string>& more = {}) {
        // Each call replaces the radio of the call before; it stays a member so the test can look
        // at its trace after Session returns.
        radio = std::make_unique<SimulatedRadio>(dir, simOptions);
        EXPECT_FALSE(radio->Port().empty());
        // Reached as a COM number, the way the programs keep their port.
        const std::string map = "COM9 = " + radio->Port() + "\n";
        // The map names COM9 for the pseudo-terminal, so zr5920 is given "COM9" and must look it
        // up.
        WriteBytes(PortMapFile(dir),
                   std::span(reinterpret_cast<const std::uint8_t*>(map.data()), map.size()));
        // A read saves into out, a write sends in.
        std::vector<std::string> args = {command, "--port", "COM9", command == "read" ? out : in};
        args.insert(args.end(), more.begin(), more.end());
        auto result = RunZr5920(dir, args);
        radio->Stop();
        return result;
    }

    TempDir dir;
    const ChannelSet used = {1, 2, 3, 100};
    // Declared after dir, so dir exists when these paths are built from it.
    const std::string in = dir.File("in.dat"), out = dir.File("out.dat");
    std::unique_ptr<SimulatedRadio> radio;
};

TEST_F(Identity, ARadioOfAnotherModelVersionOrBandIsRefusedBeforeAnyBlockMoves) {
    const struct {
        const char* name;
        std::string command;
        std::vector<std::string> simOptions;
        std::vector<std::string> texts;
    } cases[] = {
        {"read, model", "read", {"--model", "R5920-X"}, {"Model type is wrong. Overwrite?"}},
        {"write, model", "write", {"--model", "R5920"}, {"Model type is wrong. Overwrite?"}},
        {"read, version", "read", {"--radio-version", "V101"}, {"Version is wrong."}},
        {"write, version", "write", {"--radio-version", "V10"}, {"Version is wrong."}},
        {"write, band", "write", {"--band", "1"}, {"Band Error!"}},
        {"write, model and band",
         "write",
         {"--model", "R5920-X", "--band", "2"},
         {"Model type is wrong. Overwrite?", "Band Error!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = Session(c.command, c.simOptions);
        EXPECT_EQ(result.ExitCode, 1) << result.Err;
        for (const auto& text : c.texts) EXPECT_TRUE(Contains(result, text)) << result.Err;
        // No read or write frame at all, the password block included: the refusal comes before any
        // block.
        EXPECT_EQ(BlockFrames(*radio, true), std::vector<std::string>{});
        EXPECT_FALSE(FileExists(out));
    }
}

TEST_F(Identity, AReadTakesOverTheBandOfTheRadioThatRefusedAWrite) {
    auto refused = Session("write", {"--band", "2"});
    ASSERT_EQ(refused.ExitCode, 1);
    // A fresh radio with band 2; the read must accept it without a band message.
    auto result = Session("read", {"--band", "2"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_FALSE(Contains(result, "Band Error!"));
    auto saved = ReadBytes(out);
    ASSERT_EQ(saved.size(), DataFileSize);
    // Bytes 8 and 9 of the saved file, low byte first, hold the band: 2 and 0 give 2.
    EXPECT_EQ(saved[8] | (saved[9] << 8), 2);
}

TEST_F(Identity, APasswordIsNeededOnlyWhenTheRadioHoldsOne) {
    const struct {
        const char* name;
        std::string command;
        std::string radioPassword;  // "" none
        std::vector<std::string> given;
        bool succeeds;
    } cases[] = {
        {"no password, none given", "read", "", {}, true},
        {"no password, one given", "read", "", {"--password", "1234"}, true},
        {"password, none given", "read", "1234", {}, false},
        {"password, wrong one", "read", "1234", {"--password", "4321"}, false},
        {"password, right one", "read", "1234", {"--password", "1234"}, true},
        {"short password, right one", "read", "AB", {"--password", "AB"}, true},
        {"write, password, none given", "write", "1234", {}, false},
        {"write, password, right one", "write", "1234", {"--password", "1234"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Clears the file the case before may have left; the error_code form makes a missing file
        // no error.
        std::filesystem::remove(out, ec);
        // An empty radioPassword passes "--password" followed by an empty string to the simulator.
        auto result = Session(c.command, {"--password", c.radioPassword}, c.given);
        EXPECT_EQ(result.ExitCode, c.succeeds ? 0 : 1) << result.Err;
        // The password block is left out here, so any other block frame means the session got past
        // the password, and none means it was refused.
        EXPECT_EQ(BlockFrames(*radio, false).empty(), !c.succeeds);
        if (c.command == "read") {
            EXPECT_EQ(FileExists(out), c.succeeds);
        }
    }
}

}  // namespace
}  // namespace zr::e2e
