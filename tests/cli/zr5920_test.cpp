// zr5920's file commands run as a program: exit statuses (0 done, 1 failed, 2 usage),
// messages on stderr, nothing left behind when a command fails, and the files they write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/RunCli.h"

namespace zr::clitest {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The contact book is 128 entries of 14 bytes: a 2-byte number, a 5-byte ID and a 7-byte name,
// 1792 bytes in all.
constexpr std::size_t BookOffset = 8368;  // contact book inside a data file
constexpr std::size_t BookSize = 1792;

std::string BookEntry(int no, const std::string& id5, const std::string& name7) {
    // The number is stored low byte first, then id5 and name7 as given. Callers use the s suffix
    // so that embedded NUL bytes stay in the strings.
    return std::string{static_cast<char>(no & 0xFF), static_cast<char>((no >> 8) & 0xFF)} + id5 +
           name7;
}

// A contact-book file whose first entries are `head`, the rest empty entries.
std::string BookFile(const std::vector<std::string>& head) {
    std::string bytes;
    // The entries after `head` are numbered by their index and have an ID and name that start with
    // NUL. A head of four entries leaves entries 4 to 127 empty.
    for (int k = 0; k < 128; ++k) {
        bytes += k < static_cast<int>(head.size()) ? head[k] : BookEntry(k, "\0    "s, "\0      "s);
    }
    return bytes;
}

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // Each line must end in CR LF. A trailing piece without one is reported as a failure and left
    // out.
    while (pos < text.size()) {
        const auto end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF at byte " << pos;
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

class Zr5920 : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "a.dat"}).Status, 0);
        // 100 bytes is far short of the 45962 bytes of a data file.
        WriteFile(dir_ / "short.dat", std::string(100, '\0'));
        std::string foreign = ReadFile(dir_ / "a.dat");
        // A whole a.dat whose first eight bytes carry another model name.
        foreign.replace(0, 8, "R5921-P ");
        WriteFile(dir_ / "model.dat", foreign);
        // One byte short of the 12960-byte image.
        WriteFile(dir_ / "short.img", std::string(12959, '\0'));
        // One byte short of a contact book.
        WriteFile(dir_ / "short.cb", std::string(BookSize - 1, '1'));
        // Entry 1 has an empty ID, and entries 2 and 3 share ID 12, so the trip through the image
        // can show the sort order and that it keeps equal IDs in place.
        WriteFile(
            dir_ / "book.cb",
            BookFile({BookEntry(0, "300\0 "s, "ALPHA\0 "s), BookEntry(1, "\0    "s, "EMPTY\0 "s),
                      BookEntry(2, "12\0  "s, "FIRST\0 "s), BookEntry(3, "12\0  "s, "SECOND\0"s)}));
    }
    CliRun Run(const std::vector<std::string>& args) const { return RunZr5920(args, dir_.Path()); }

    ScratchFolder dir_;
};

TEST_F(Zr5920, UsageErrorsExitTwoAndWriteNothing) {
    // The cases are: no arguments, an unknown command, missing files, band 3, an option without
    // its value, an extra file, and contacts-import without its output.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"no-such-command"},
        {"new"},
        {"new", "x.dat", "--band", "3"},
        {"encode", "a.dat"},
        {"decode", "a.img"},
        {"export-epm", "a.dat"},
        {"export-epm", "a.dat", "x.EPM", "--channels"},
        {"export-epm", "a.dat", "x.EPM", "y.EPM"},
        {"contacts-export", "a.dat"},
        {"contacts-export", "a.dat", "x.cb", "--contacts"},
        {"contacts-import", "a.dat", "book.cb"},
        {"info"},
        {"info", "a.dat", "b.dat"},
    };
    const auto before = dir_.Names();
    for (const auto& args : cases) {
        const auto run = Run(args);
        // args[0] is the command, and "(none)" stands in for the empty list.
        const std::string shown = args.empty() ? "(none)" : args[0];
        EXPECT_EQ(run.Status, 2) << shown;
        EXPECT_NE(run.Err, "") << shown;
        // Usage text goes to standard error only.
        EXPECT_EQ(run.Out, "") << shown;
    }
    EXPECT_EQ(dir_.Names(), before);
}

TEST_F(Zr5920, FailuresExitOneWithTheirMessageAndLeaveNoOutput) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is a part of what the command says, matched with find.
    const Case cases[] = {
        {{"encode", "missing.dat", "x.img"}, "file error."},
        {{"encode", "short.dat", "x.img"}, "File Data Error!"},
        {{"encode", "model.dat", "x.img"}, "Model Error!"},
        {{"decode", "short.img", "x.dat"}, "12960 bytes"},
        {{"decode", "a.dat", "x.dat"}, "12960 bytes"},
        {{"export-epm", "short.dat", "x.EPM", "--contacts"}, "File Data Error!"},
        {{"export-epm", "a.dat", "no/x.EPM"}, "错误！文件无法操作！"},
        {{"contacts-export", "model.dat", "x.cb"}, "Model Error!"},
        {{"contacts-export", "a.dat", "no/x.cb"}, "file error."},
        {{"contacts-import", "a.dat", "short.cb", "x.dat"}, "file error."},
        {{"contacts-import", "a.dat", "missing.cb", "x.dat"}, "file error."},
        {{"contacts-import", "short.dat", "book.cb", "x.dat"}, "File Data Error!"},
        {{"contacts-import", "a.dat", "book.cb", "no/x.dat"}, "file error."},
        {{"info", "short.dat"}, "File Data Error!"},
        {{"info", "missing.dat"}, "file error."},
        // A password the password box would refuse never reaches the port.
        {{"read", "--port", "COM1", "x.dat", "--password", "12345"}, "password"},
        {{"write", "--port", "COM1", "a.dat", "--password", "\xE5\xAF\x86"}, "password"},
    };
    const auto before = dir_.Names();
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        EXPECT_EQ(run.Status, 1) << c.args[0] << " " << c.args[1];
        EXPECT_NE(run.Err.find(c.message), std::string::npos) << c.args[0] << " said: " << run.Err;
        // Comparing after each case ties a leftover file to the case that made it.
        EXPECT_EQ(dir_.Names(), before) << c.args[0] << " " << c.args[1];
    }
}

// Outputs that cannot be written are refused before anything else happens (for read and
// embedded: before the radio is asked), with the reason, and nothing is written.
TEST_F(Zr5920, OutputsNamingAFolderTheSameFileOrAReadOnlyFileAreRefused) {
    fs::create_directory(dir_.Path() / "folder");
    WriteFile(dir_ / "locked.dat", "old");
    // Read permission only, so commands that write here must refuse the file.
    fs::permissions(dir_.Path() / "locked.dat", fs::perms::owner_read | fs::perms::group_read);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // COM999 is never opened, because each of these refusals comes before the port.
    // "folder/../a.dat" and "./x.dat" are other spellings of one file.
    const Case cases[] = {
        {{"read", "--port", "COM999", "x.dat", "--image", "x.dat"}, "name the same file"},
        {{"read", "--port", "COM999", "x.dat", "--image", "./x.dat"}, "name the same file"},
        {{"read", "--port", "COM999", "a.dat", "--image", "folder/../a.dat"}, "name the same file"},
        {{"read", "--port", "COM999", "x.dat", "--image", "folder"}, "The name is a folder."},
        {{"read", "--port", "COM999", "folder", "--image", "x.img"}, "The name is a folder."},
        {{"embedded", "--port", "COM999", "--raw", "folder"}, "The name is a folder."},
        {{"new", "folder"}, "file error. The name is a folder."},
        {{"new", "locked.dat"}, "file error. The file is read-only."},
        {{"encode", "a.dat", "locked.dat"}, "file error. The file is read-only."},
        {{"contacts-export", "a.dat", "locked.dat"}, "file error. The file is read-only."},
        {{"encode", "folder", "x.img"}, "file error. The name is a folder."},
    };
    const auto before = dir_.Names();
    const auto a = ReadFile(dir_ / "a.dat");
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        EXPECT_EQ(run.Status, 1) << c.args[0] << " " << c.args[1];
        EXPECT_NE(run.Err.find(c.message), std::string::npos) << c.args[0] << " said: " << run.Err;
        EXPECT_EQ(dir_.Names(), before) << c.args[0];
    }
    // The read-only file and a.dat keep their bytes.
    EXPECT_EQ(ReadFile(dir_ / "locked.dat"), "old");
    EXPECT_EQ(ReadFile(dir_ / "a.dat"), a);
}

// An output that names one of the command's inputs would replace it (a data file turned into
// CSV text): refused before anything is read, every file left as it was.
TEST_F(Zr5920, AnOutputNamingAnInputIsRefused) {
    // a.img and list.csv exist so that they can serve as inputs below.
    ASSERT_EQ(Run({"encode", "a.dat", "a.img"}).Status, 0);
    ASSERT_EQ(Run({"csv-export", "a.dat", "list.csv"}).Status, 0);
    // linked.dat is a second name of a.dat.
    fs::create_hard_link(dir_.Path() / "a.dat", dir_.Path() / "linked.dat");
    const std::vector<std::vector<std::string>> cases = {
        {"csv-export", "a.dat", "a.dat"},
        {"csv-export", "a.dat", "linked.dat"},
        {"csv-import", "a.dat", "list.csv", "list.csv"},
        {"csv-import", "a.dat", "list.csv", "./a.dat"},
        {"contacts-export", "a.dat", "a.dat"},
        {"contacts-import", "a.dat", "book.cb", "book.cb"},
        {"contacts-import", "a.dat", "book.cb", "a.dat"},
        {"encode", "a.dat", "folder/../a.dat"},
        {"decode", "a.img", "a.img"},
        {"decode", "a.img", "out.dat", "--base", "out.dat"},
        {"export-epm", "a.dat", "a.dat"},
        {"read", "--port", "COM999", "a.dat", "--base", "a.dat"},
        {"read", "--port", "COM999", "x.dat", "--base", "a.dat", "--image", "a.dat"},
    };
    // Made after the case list but before the snapshot. "folder/../a.dat" needs the folder to
    // exist in order to resolve to a.dat.
    fs::create_directory(dir_.Path() / "folder");
    // out.dat exists so that "--base out.dat" names a real base that is also the output.
    WriteFile(dir_ / "out.dat", ReadFile(dir_ / "a.dat"));
    std::map<std::string, std::string> before;
    for (const auto& name : dir_.Names()) {
        // The folder has no bytes to compare and is counted below.
        if (name != "folder") before[name] = ReadFile(dir_ / name);
    }
    for (const auto& args : cases) {
        const auto run = Run(args);
        const auto shown = testing::PrintToString(args);
        EXPECT_EQ(run.Status, 1) << shown;
        EXPECT_NE(run.Err.find("names the input"), std::string::npos) << shown << ": " << run.Err;
        // Every file is compared after every case, so a write to any input is caught.
        for (const auto& [name, bytes] : before) {
            EXPECT_EQ(ReadFile(dir_ / name), bytes) << shown << " changed " << name;
        }
        EXPECT_EQ(dir_.Names().size(), before.size() + 1) << shown;  // + folder
    }
}

TEST_F(Zr5920, NewEncodeDecodeProduceWholeFiles) {
    ASSERT_EQ(Run({"new", "b.dat", "--band", "2"}).Status, 0);
    const std::string b = ReadFile(dir_ / "b.dat");
    // 45962 bytes is the size of a data file.
    ASSERT_EQ(b.size(), 45962u);
    // Band 2 is stored at offset 8 as a 16-bit value, low byte first.
    EXPECT_EQ(b.substr(8, 2), "\x02\0"s);

    const auto encoded = Run({"encode", "a.dat", "a.img"});
    EXPECT_EQ(encoded.Status, 0) << encoded.Err;
    // A radio image is 12960 bytes.
    EXPECT_EQ(ReadFile(dir_ / "a.img").size(), 12960u);
    const auto decoded = Run({"decode", "a.img", "c.dat", "--base", "a.dat"});
    EXPECT_EQ(decoded.Status, 0) << decoded.Err;
    EXPECT_EQ(ReadFile(dir_ / "c.dat").size(), 45962u);

    const auto info = Run({"info", "c.dat"});
    EXPECT_EQ(info.Status, 0) << info.Err;
    // A new file holds five channels, and decoding onto a.dat keeps that count.
    EXPECT_NE(info.Out.find("Channels: 5"), std::string::npos) << info.Out;
    EXPECT_EQ(info.Err, "");
}

TEST_F(Zr5920, ContactBookTravelsThroughFilesAndTheImage) {
    const auto imported = Run({"contacts-import", "a.dat", "book.cb", "b.dat"});
    ASSERT_EQ(imported.Status, 0) << imported.Err;
    const std::string a = ReadFile(dir_ / "a.dat"), b = ReadFile(dir_ / "b.dat"),
                      book = ReadFile(dir_ / "book.cb");
    ASSERT_EQ(b.size(), 45962u);
    // Only the contact-book area differs from a.dat. The bytes before and after it are identical.
    EXPECT_EQ(b.substr(BookOffset, BookSize), book);
    EXPECT_EQ(b.substr(0, BookOffset), a.substr(0, BookOffset));
    EXPECT_EQ(b.substr(BookOffset + BookSize), a.substr(BookOffset + BookSize));

    ASSERT_EQ(Run({"contacts-export", "b.dat", "c.cb"}).Status, 0);
    // Exporting gives back the imported book byte for byte.
    EXPECT_EQ(ReadFile(dir_ / "c.cb"), book);

    // Through the radio image: sorted by call ID, equal IDs in their order, empty last.
    ASSERT_EQ(Run({"encode", "b.dat", "b.img"}).Status, 0);
    ASSERT_EQ(Run({"decode", "b.img", "d.dat", "--base", "b.dat"}).Status, 0);
    ASSERT_EQ(Run({"contacts-export", "d.dat", "d.cb"}).Status, 0);
    const std::string d = ReadFile(dir_ / "d.cb");
    ASSERT_EQ(d.size(), BookSize);
    // The first four entries, 56 bytes. IDs 12, 12 and 300 come first and the empty ID last, each
    // numbered again from 0. The ID bytes after the digits come back as NUL instead of spaces.
    EXPECT_EQ(d.substr(0, 14 * 4),
              BookEntry(0, "12\0\0\0"s, "FIRST\0 "s) + BookEntry(1, "12\0\0\0"s, "SECOND\0"s) +
                  BookEntry(2, "300\0\0"s, "ALPHA\0 "s) + BookEntry(3, "\0\0\0\0\0"s, "EMPTY\0 "s));
}

TEST_F(Zr5920, ImportTakesTheFirst1792BytesOfALongerFile) {
    // A book followed by 14 extra bytes.
    WriteFile(dir_ / "long.cb", ReadFile(dir_ / "book.cb") + "trailing bytes");
    ASSERT_EQ(Run({"contacts-import", "a.dat", "long.cb", "b.dat"}).Status, 0);
    EXPECT_EQ(ReadFile(dir_ / "b.dat").substr(BookOffset, BookSize), ReadFile(dir_ / "book.cb"));
}

TEST_F(Zr5920, ExportEpmWritesTheProductionFile) {
    ASSERT_EQ(Run({"contacts-import", "a.dat", "book.cb", "b.dat"}).Status, 0);
    const auto run = Run({"export-epm", "b.dat", "b.EPM", "--contacts"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // The file holds one line for the channel count, nine lines per channel, 810 mask lines and
    // then one line for each of the 12960 image bytes.
    const auto lines = SplitCrLf(ReadFile(dir_ / "b.EPM"));
    ASSERT_FALSE(lines.empty());
    const auto comma = lines[0].find(',');
    ASSERT_NE(comma, std::string::npos);
    // The header is "<channels>,9", and the count is read from before the comma.
    EXPECT_EQ(lines[0].substr(comma), ",9");
    const std::size_t channels = std::stoul(lines[0].substr(0, comma));
    ASSERT_EQ(lines.size(), 1 + 9 * channels + 810 + 12960);
    const std::size_t mask = 1 + 9 * channels, image = mask + 810;
    for (std::size_t b = 654; b <= 781; ++b) EXPECT_EQ(lines[mask + b], "1") << "mask " << b;
    EXPECT_EQ(lines[image + 10464], "49");  // '1' of the first ID, "12"
    // 49 and 50 are the decimal codes of the digits '1' and '2' of ID 12, followed by a NUL.
    EXPECT_EQ(lines[image + 10465], "50");
    EXPECT_EQ(lines[image + 10466], "0");

    // Without --contacts the contact-book blocks are not in the mask, but still in the image.
    ASSERT_EQ(Run({"export-epm", "b.dat", "c.EPM"}).Status, 0);
    const auto plain = SplitCrLf(ReadFile(dir_ / "c.EPM"));
    ASSERT_EQ(plain.size(), lines.size());
    // The same mask lines are "0" without the option, while the image below still carries the
    // book.
    for (std::size_t b = 654; b <= 781; ++b) EXPECT_EQ(plain[mask + b], "0") << "mask " << b;
    EXPECT_EQ(plain[image + 10464], "49");
}

TEST_F(Zr5920, EncoderFailureStopsEncodeButExportStillWritesItsFile) {
    // Channel slot 4 of a new data set is channel 2; a letter in its frequency cannot be encoded.
    std::string bad = ReadFile(dir_ / "a.dat");
    // The slot begins at 10640 + 174 * 4 = 11336, and byte 14 of it takes the letter.
    bad[10640 + 174 * 4 + 6 + 8] = 'Z';
    WriteFile(dir_ / "bad.dat", bad);

    const auto encoded = Run({"encode", "bad.dat", "bad.img"});
    EXPECT_EQ(encoded.Status, 1);
    EXPECT_NE(encoded.Err.find("SetCommDataByFrequencyError"), std::string::npos) << encoded.Err;
    // A failed encode creates no image.
    EXPECT_FALSE(fs::exists(dir_ / "bad.img"));

    const auto exported = Run({"export-epm", "bad.dat", "bad.EPM"});
    // export-epm also exits 1, yet its file stays on disk.
    EXPECT_EQ(exported.Status, 1);
    EXPECT_NE(exported.Err.find("SetCommDataByFrequencyError"), std::string::npos) << exported.Err;
    const auto lines = SplitCrLf(ReadFile(dir_ / "bad.EPM"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "1,9");  // channel 1 was listed before channel 2 failed
    // The file has a header, nine lines for the one listed channel, and the full mask and image.
    EXPECT_EQ(lines.size(), 1u + 9 + 810 + 12960);
}

// The value of `key` in section "OTHER" of the shipped English language file.
std::string ShippedEnglish(const std::string& key) {
    const std::string text =
        ReadFile(std::string(std::getenv("ZR_SOURCE_DIR")) + "/resources/language/english.ini");
    // Finds the first line that begins with "key=" anywhere in the file, and returns an empty
    // string when none exists.
    const auto at = text.find("\n" + key + "=");
    if (at == std::string::npos) return {};
    // +2 steps over the newline and the equals sign.
    const auto from = at + key.size() + 2;
    // The value runs to the next newline, or to the end of the text on a last line.
    std::string value = text.substr(from, text.find('\n', from) - from);
    // A CR left by CR LF line ends is dropped.
    if (!value.empty() && value.back() == '\r') value.pop_back();
    return value;
}

TEST_F(Zr5920, ExportFindsItsColumnTextsWhereverItIsInstalled) {
#ifdef _WIN32
    // The case on Windows is skipped.
    GTEST_SKIP() << "installs with the host's cmake, which a Windows program cannot start; the "
                    "installed Windows layout is checked by scripts/test-windows-installer";
#endif
    ASSERT_NE(std::getenv("ZR_SOURCE_DIR"), nullptr);
    // The build copy and the installed copy must show these shipped texts in their output.
    const std::string high = ShippedEnglish("1205"), none = ShippedEnglish("1206");
    ASSERT_FALSE(high.empty());
    ASSERT_FALSE(none.empty());
    const fs::path english = fs::path(std::getenv("ZR_SOURCE_DIR")) / "resources/language";

    // Installed by its own install rule under a prefix, the resources where the
    // programming application's installation puts them.
    const fs::path prefix = dir_.Path() / "prefix";
    // Runs the cli folder's install script with a scratch prefix. Its output is discarded, and the
    // return value of 0 is checked below.
    const std::string install = std::string(ZR_CMAKE_COMMAND) + " -DCMAKE_INSTALL_PREFIX=" +
                                prefix.string() + " -P " + std::getenv("ZR_BINARY_DIR") +
                                "/cli/cmake_install.cmake > /dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0);
    const fs::path installed = prefix / "bin" / ProgramFileName("zr5920");
    ASSERT_TRUE(fs::is_regular_file(installed));
    // ZR_APP_DIR is a build-time definition. The language folder is copied under it inside the
    // prefix.
    fs::create_directories(prefix / ZR_APP_DIR);
    fs::copy(english, prefix / ZR_APP_DIR / "language", fs::copy_options::recursive);

    // A copy with a language folder of its own beside it, which comes first.
    const fs::path beside = dir_.Path() / "beside" / ProgramFileName("zr5920");
    fs::create_directories(beside.parent_path() / "language");
    fs::copy_file(Zr5920Path(), beside);
    // Its own english.ini, with marker words in place of 1205 and 1206.
    WriteFile((beside.parent_path() / "language" / "english.ini").string(),
              "[OTHER]\r\n1205=HighWord\r\n1206=NoToneWord\r\n");

    const std::string power = "\"\xB9\xA6\xC2\xCA|";   // GBK of the power label
    const std::string decode = "\"\xBD\xE2\xC2\xEB|";  // GBK of the decode label
    const struct {
        const char* where;
        fs::path program;
        std::string noTone, highPower;
    } cases[] = {
        {"build folder", Zr5920Path(), none, high},
        {"installed prefix", installed, none, high},
        {"language folder beside it", beside, "NoToneWord", "HighWord"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Every program runs in the same scratch folder on the same a.dat.
        const auto run = RunProgram(c.program, {"export-epm", "a.dat", "out.EPM"}, dir_.Path());
        ASSERT_EQ(run.Status, 0) << run.Err;
        const auto lines = SplitCrLf(ReadFile(dir_ / "out.EPM"));
        ASSERT_GT(lines.size(), 9u);
        // Rows 4 and 6 of the first channel: its receive tone (none) and its power (high).
        EXPECT_EQ(lines[5], decode + c.noTone + "\"");
        EXPECT_EQ(lines[7], power + c.highPower + "\"");
        // Removed so that the next case's check reads its own file.
        fs::remove(dir_ / "out.EPM");
    }
}

TEST_F(Zr5920, ExportWithoutLanguageTextsFailsAndWritesNothing) {
    const fs::path alone = dir_.Path() / "alone" / ProgramFileName("zr5920");
    fs::create_directories(alone.parent_path());
    // A copy with no language folder beside it.
    fs::copy_file(Zr5920Path(), alone);
    const auto run = RunProgram(alone, {"export-epm", "a.dat", "out.EPM"}, dir_.Path());
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("language/english.ini"), std::string::npos) << run.Err;
    // The message names both the missing file and the folder of the program that looked for it.
    EXPECT_NE(run.Err.find(alone.parent_path().string()), std::string::npos) << run.Err;
    // The failed export leaves no partial file.
    EXPECT_FALSE(fs::exists(dir_ / "out.EPM"));
}

}  // namespace
}  // namespace zr::clitest
