// Settings beside the program while that folder can be written, otherwise in the user's own
// copies, which keep the delivered values and from then on are the ones read and written.
#include <gtest/gtest.h>

#include "app/startup/MySetup.h"
#include "app/startup/ProfileFile.h"
#include "app/startup/SettingsFileLocation.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/ViewSettings.h"
#include "support/TempFolder.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

constexpr auto ReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

// Windows ignores a folder's read-only attribute, and Wine does not enforce the access rights
// that keep users out of Program Files, so there a test cannot make a read-only program folder
// (scripts/test-windows-installer checks an installed one).
#ifdef _WIN32
constexpr bool CanMakeReadOnlyFolder = false;
#else
constexpr bool CanMakeReadOnlyFolder = true;
#endif
constexpr const char* NoReadOnlyFolder = "no read-only folder on Windows under Wine";

// A program folder as an installation leaves it: the delivered mysetup.ini, then the folder
// made read-only, which holds for the superuser too since the permission bits are judged.
struct Installation {
    TempFolder Program;
    TempFolder User;

    explicit Installation(bool writable) {
        Program.Put("language/mysetup.ini",
                    "[language]\r\nIsFirstRun=1\r\ncomPort=3\r\nother=kept\r\n");
        if (!writable) {
            fs::permissions(Program / "language", ReadOnly);
            fs::permissions(Program.Path(), ReadOnly);
        }
    }
    ~Installation() {
        fs::permissions(Program.Path(), fs::perms::owner_all);
        fs::permissions(Program / "language", fs::perms::owner_all);
    }

    ProgramSettings Start(std::vector<std::int16_t> ports) {
        StartupEnvironment environment;
        environment.ProgramFolder = Program.Path();
        environment.UserFolder = User.Path();
        environment.SystemLocaleId = 0x0409;
        environment.UserDecimalSeparator = ".";
        environment.ListPorts = [ports] { return ports; };
        return RunStartupSequence(environment);
    }
};

TEST(SettingsLocation, WhichCopyIsUsed) {
    struct Case {
        const char* Name;
        bool ProgramWritable, UserCopyExists;
        bool ExpectUserCopy;
    };
    const Case cases[] = {
        {"writable program folder", true, false, false},
        {"read-only program folder", false, false, true},
        {"user copy already made", true, true, true},
        {"both", false, true, true},
    };
    for (const auto& c : cases) {
        if (!c.ProgramWritable && !c.UserCopyExists && !CanMakeReadOnlyFolder) continue;
        Installation inst(c.ProgramWritable);
        if (c.UserCopyExists) inst.User.Put("language/mysetup.ini", "[language]\r\ncomPort=7\r\n");
        const auto used = SettingsFileToUse(inst.Program / "language/mysetup.ini",
                                            inst.User / "language/mysetup.ini");
        EXPECT_EQ(used, c.ExpectUserCopy ? inst.User / "language/mysetup.ini"
                                         : inst.Program / "language/mysetup.ini")
            << c.Name;
        if (c.ExpectUserCopy && !c.UserCopyExists) {
            // The delivered values come along into the new copy.
            EXPECT_EQ(ProfileFile(used).ReadString("language", "other", ""), "kept") << c.Name;
        }
    }
    if (!CanMakeReadOnlyFolder)
        GTEST_SKIP() << "the read-only program folder row: " << NoReadOnlyFolder;
}

TEST(SettingsLocation, AReadOnlyFileIsNotWrittenEvenInAWritableFolder) {
    TempFolder dir;
    dir.Put("Setting.ini", std::string(8, '\0'));
    EXPECT_TRUE(CanWriteSettingsFile(dir / "Setting.ini"));
    EXPECT_TRUE(CanWriteSettingsFile(dir / "missing.ini"));
    fs::permissions(dir / "Setting.ini", fs::perms::owner_read);
    EXPECT_FALSE(CanWriteSettingsFile(dir / "Setting.ini"));
    EXPECT_FALSE(CanWriteSettingsFile(dir / "no-such-folder" / "x.ini"));
    EXPECT_EQ(dir.Listing(), "Setting.ini");  // the probe leaves nothing behind
}

TEST(SettingsLocation, AWritableFolderWithAnyNameCountsAsWritable) {
    TempFolder dir;
    for (const char8_t* name : {u8"Müller", u8"程序", u8"Program Files"}) {
        const fs::path folder = dir.Path() / fs::path(name);
        fs::create_directories(folder);
        EXPECT_TRUE(CanWriteSettingsFile(folder / "Setting.ini")) << dir.Listing();
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

TEST(SettingsLocation, AnInstalledProgramKeepsThePortAndViewSettingsAcrossStarts) {
    if (!CanMakeReadOnlyFolder) GTEST_SKIP() << NoReadOnlyFolder;
    Installation inst(/*writable=*/false);

    // First start: the delivered port 3 is still there; the choice of port 5 and the view
    // settings written at exit go to the user's copies.
    auto first = inst.Start({3, 5});
    EXPECT_EQ(first.PortNumber, 3);
    ProfileFile(first.MySetupPath()).WriteString(MySetupSection, PortKey, "5");
    first.View.TwoToneEnabled = 1;
    ASSERT_TRUE(WriteViewSettings(first.ViewSettingsPath(), first.View));

    auto second = inst.Start({3, 5});
    EXPECT_EQ(second.PortNumber, 5);
    EXPECT_EQ(second.View.TwoToneEnabled, 1);
    EXPECT_FALSE(second.IsFirstRun);  // the first start's "IsFirstRun=0" was kept too
    // The delivered file is untouched.
    EXPECT_NE(inst.Program.Get("language/mysetup.ini").find("IsFirstRun=1"), std::string::npos);
    EXPECT_FALSE(fs::exists(inst.Program / "Setting.ini"));
}

TEST(SettingsLocation, AWritableProgramFolderKeepsItsOwnFiles) {
    Installation inst(/*writable=*/true);
    auto settings = inst.Start({3});
    ASSERT_TRUE(WriteViewSettings(settings.ViewSettingsPath(), settings.View));
    EXPECT_TRUE(fs::exists(inst.Program / "Setting.ini"));
    EXPECT_EQ(inst.User.Listing(), "");
}

}  // namespace
}  // namespace zr
