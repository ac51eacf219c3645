// zr5920 print as scripts use it: the PDF read back holds every channel in use with its grid
// texts (Chinese headers with --chinese); a PDF is never written over the data file, and an
// output that cannot be written leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCli.h"

namespace zr::clitest {
namespace {

// The fixture has no SetUp, so each test makes its own a.dat in the scratch folder.
class PrintCommand : public ::testing::Test {
  protected:
    CliRun Run(const std::vector<std::string>& args) const { return RunZr5920(args, dir_.Path()); }
    // The PDF's text as poppler reads it, one table row a line.
    std::string PdfText(const std::string& pdf) const {
        // -layout keeps each table row on one line of text, and "-" sends the text to standard
        // output, which comes back as Out.
        const auto read = RunProgram("/usr/bin/pdftotext", {"-layout", pdf, "-"}, dir_.Path());
        // A failed read marks the test failed but still returns whatever was printed.
        EXPECT_EQ(read.Status, 0) << "pdftotext (poppler-utils): " << read.Err;
        return read.Out;
    }

    ScratchFolder dir_;
};

// Whether a line holds all of the words, each standing alone.
bool HasLine(const std::string& text, const std::vector<std::string>& words) {
    // Each line is padded with a space at both ends, so a word at the start or end of a line also
    // matches. " 1 " never matches inside "P1" or "10".
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string padded = " " + line + " ";
        bool all = true;
        // All words must stand on one and the same line.
        for (const auto& word : words)
            all = all && padded.find(" " + word + " ") != std::string::npos;
        if (all) return true;
    }
    return false;
}

TEST_F(PrintCommand, EveryChannelInUseIsOnThePages) {
    ASSERT_EQ(Run({"new", "a.dat"}).Status, 0);
    // Duplex + with Offset 5 makes the transmit frequency the receive frequency plus 5, which is
    // checked below.
    std::string list = "Location,Name,Frequency,Duplex,Offset,Power\r\n";
    for (int n = 1; n <= 200; ++n) {
        // std::to_string writes six decimals, so n = 7 gives "430.070000" as the receive
        // frequency.
        list += std::to_string(n) + ",P" + std::to_string(n) + "," +
                std::to_string(430 + n / 100.0) + ",+,5,Low\r\n";
    }
    WriteFile(dir_ / "list.csv", list);
    ASSERT_EQ(Run({"csv-import", "a.dat", "list.csv", "b.dat"}).Status, 0);

    const auto printed = Run({"print", "b.dat", "b.pdf"});
    ASSERT_EQ(printed.Status, 0) << printed.Err;
    // A successful print writes nothing on standard error.
    EXPECT_EQ(printed.Err, "");
    const std::string text = PdfText(dir_ / "b.pdf");
    EXPECT_NE(text.find("File: b.dat\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("Model: R5920-P\n"), std::string::npos);
    // pdftotext ends pages with form feeds, so more than one form feed means the 200 channels run
    // over several pages.
    EXPECT_GT(std::count(text.begin(), text.end(), '\f'), 1);
    for (int n = 1; n <= 200; ++n) {
        char rx[16], tx[16];
        // Five decimals, as the grid shows them. For n = 200, rx is 432.00000 and tx is 437.00000.
        std::snprintf(rx, sizeof rx, "%.5f", 430 + n / 100.0);
        std::snprintf(tx, sizeof tx, "%.5f", 435 + n / 100.0);
        EXPECT_TRUE(HasLine(text, {std::to_string(n), "P" + std::to_string(n), rx, tx, "Low"}))
            << "channel " << n;
    }
    // The special channels are printed too, VFO1 with its frequency.
    EXPECT_TRUE(HasLine(text, {"VFO1", "435.50000"}));

    ASSERT_EQ(Run({"print", "b.dat", "zh.pdf", "--chinese"}).Status, 0);
    const std::string chinese = PdfText(dir_ / "zh.pdf");
    // The Chinese column headers, the title and the file line replace the English ones.
    for (const char* word : {"接收频率", "发射频率", "功率", "信道列表", "文件: b.dat"}) {
        EXPECT_NE(chinese.find(word), std::string::npos) << word;
    }
    // Channel 200's Low power prints as 低.
    EXPECT_TRUE(HasLine(chinese, {"200", "P200", "432.00000", "437.00000", "低"}));
}

TEST_F(PrintCommand, NeverWritesOverTheDataFileOrLeavesAPartialOutput) {
    ASSERT_EQ(Run({"new", "a.dat"}).Status, 0);
    // The data file's bytes, compared once all cases have run.
    const std::string data = ReadFile(dir_ / "a.dat");
    const auto before = dir_.Names();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // The output names the input in two spellings, the output folder is missing, the input is
    // missing, and the output is absent (a usage error, status 2).
    const Case cases[] = {
        {{"print", "a.dat", "a.dat"},
         1,
         "a.dat names the input a.dat, which would be overwritten: give the output another "
         "name.\n"},
        {{"print", "a.dat", "./a.dat"},
         1,
         "./a.dat names the input a.dat, which would be overwritten: give the output another "
         "name.\n"},
        {{"print", "a.dat", "nofolder/a.pdf"},
         1,
         "nofolder/a.pdf: file error. The file or its folder does not exist.\n"},
        {{"print", "missing.dat", "a.pdf"},
         1,
         "missing.dat: file error. The file or its folder does not exist.\n"},
        {{"print", "a.dat"}, 2, "usage: print IN.dat OUT.pdf [--chinese]\nTry 'zr5920 --help'.\n"},
    };
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        // The last argument identifies the case in a failure message.
        EXPECT_EQ(run.Status, c.status) << c.args.back();
        EXPECT_EQ(run.Err, c.err) << c.args.back();
        // No case may leave a file behind or remove one.
        EXPECT_EQ(dir_.Names(), before) << c.args.back();
    }
    EXPECT_EQ(ReadFile(dir_ / "a.dat"), data);
}

}  // namespace
}  // namespace zr::clitest
