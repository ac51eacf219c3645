// The profile-file reader and writer: lookups as the delivered settings and language files
// expect them, and single-key writes that leave the rest of a file exactly as it was.
#include <gtest/gtest.h>

#include "app/startup/ProfileFile.h"
#include "support/TempFolder.h"
#include "tests/core/support/Links.h"

namespace zr {
namespace {

using test::TempFolder;

// Mixed case, blanks, quotes, comments, CR LF lines, a byte-order mark, a repeated section
// and key: everything a hand-edited file may hold.
constexpr std::string_view Sample =
    "\xEF\xBB\xBF"
    "; comment line=not a key\r\n"
    "orphan=before any section\r\n"
    "[Language]\r\n"
    "  IsFirstRun =  1  \r\n"
    "comPort=\"  3 \"\r\n"
    "Quoted='single'\r\n"
    "HalfQuoted=\"open\r\n"
    "Empty=\r\n"
    "Equals=a=b\r\n"
    "comport=99\r\n"
    "\r\n"
    "[ OTHER ]\r\n"
    "1300=  Channel Edit  \r\n"
    "\tTabbed\t=\tvalue\t\r\n"
    "[language]\r\n"
    "Later=hidden\r\n";

TEST(ProfileFileRead, LooksUpLikeTheClassicProfileCall) {
    struct Case {
        std::string_view Section, Key;
        std::optional<std::string> Expected;
    };
    const Case cases[] = {
        {"language", "isfirstrun", "1"},       // names ignore case, value trimmed
        {"LANGUAGE", "COMPORT", "  3 "},       // enclosing quotes go, inner blanks stay
        {"language", "Quoted", "single"},      // single quotes too
        {"language", "HalfQuoted", "\"open"},  // an unmatched quote stays
        {"language", "Empty", ""},             // present but empty is not missing
        {"language", "Equals", "a=b"},         // only the first "=" splits
        {"other", "1300", "Channel Edit"},     // blanks inside the brackets do not count
        {"OTHER", "Tabbed", "value"},          // tabs are blanks too
        {"language", "Later", std::nullopt},   // a repeated section is never consulted
        {"language", "orphan", std::nullopt},  // lines before the first section are not keys
        {"language", "; comment line", std::nullopt},
        {"language", "missing", std::nullopt},
        {"missing", "comPort", std::nullopt},
    };
    // FindProfileValue searches the text directly; std::nullopt means the key is absent, while an
    // empty string means it is present with no value.
    for (const auto& c : cases) {
        EXPECT_EQ(FindProfileValue(Sample, c.Section, c.Key), c.Expected)
            << "[" << c.Section << "] " << c.Key;
    }
}

TEST(ProfileFileRead, MissingFileSectionOrKeyGiveTheDefault) {
    TempFolder dir;
    dir.Put("set.ini", "[language]\ncomPort=4\n");
    // ProfileFile wraps a path; a missing file, section or key all give the supplied default, and
    // with no default an empty string.
    ProfileFile file(dir / "set.ini");
    EXPECT_EQ(file.ReadString("language", "comPort", "x"), "4");
    EXPECT_EQ(file.ReadString("language", "IsFirstRun", "x"), "x");
    EXPECT_EQ(file.ReadString("other", "comPort", "x"), "x");
    EXPECT_EQ(ProfileFile(dir / "absent.ini").ReadString("language", "comPort", "x"), "x");
    EXPECT_EQ(ProfileFile(dir / "absent.ini").ReadString("language", "comPort"), "");
}

TEST(ProfileFileRead, ListsSectionsAndKeysInFileOrder) {
    // ParseProfile lists the repeated [language] as a third section even though FindProfileValue
    // ignores it, and names come back trimmed of the blanks inside their brackets.
    auto sections = ParseProfile(Sample);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].Name, "Language");
    EXPECT_EQ(sections[1].Name, "OTHER");
    // The two entries are 1300 and the tab-padded key, both with trimmed values.
    ASSERT_EQ(sections[1].Entries.size(), 2u);
    EXPECT_EQ(sections[1].Entries[0].Key, "1300");
    EXPECT_EQ(sections[1].Entries[0].Value, "Channel Edit");
}

TEST(ProfileFileWrite, ChangesOnlyTheLineOfTheKey) {
    struct Case {
        std::string_view Name, Before, Section, Key, Value, After;
    };
    // First case traced: "  comPort = 3 ; note" becomes "  comPort=5", keeping its indent and the
    // file's spelling of the key but dropping the blanks around "=" and the text after the value;
    // every other byte stays.
    const Case cases[] = {
        {"existing key, other lines untouched",
         "; keep me\n[language]\nIsFirstRun=1\n  comPort = 3 ; note\nSkin=blue\n\n[x]\ny=1\n",
         "LANGUAGE", "COMPORT", "5",
         "; keep me\n[language]\nIsFirstRun=1\n  comPort=5\nSkin=blue\n\n[x]\ny=1\n"},
        {"missing key goes after the section's last key, before its blank lines",
         "[language]\ncomPort=3\n\n[x]\ny=1\n", "language", "IsFirstRun", "0",
         "[language]\ncomPort=3\nIsFirstRun=0\n\n[x]\ny=1\n"},
        {"empty section gets the key right after its header", "[language]\n[x]\n", "language",
         "comPort", "2", "[language]\ncomPort=2\n[x]\n"},
        {"missing section is appended", "[x]\ny=1\n", "language", "comPort", "2",
         "[x]\ny=1\n[language]\ncomPort=2\n"},
        {"last line without a break", "[language]\ncomPort=3", "language", "IsFirstRun", "0",
         "[language]\ncomPort=3\nIsFirstRun=0\n"},
        {"CR LF files stay CR LF", "[language]\r\ncomPort=3\r\n", "language", "Skin", "a",
         "[language]\r\ncomPort=3\r\nSkin=a\r\n"},
        {"CR LF kept on a rewritten line", "[language]\r\ncomPort=3\r\nx=1\r\n", "language",
         "comPort", "10", "[language]\r\ncomPort=10\r\nx=1\r\n"},
        {"the first of two sections is the one written", "[a]\nk=1\n[a]\nk=2\n", "a", "k", "9",
         "[a]\nk=9\n[a]\nk=2\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[a]\nk=1\n", "a", "k", "2", "\xEF\xBB\xBF[a]\nk=2\n"},
        {"empty text", "", "language", "comPort", "1", "[language]\ncomPort=1\n"},
    };
    // SetProfileValue returns the new text as an optional; the cases show a new key going after
    // the section's last key, line endings following the file, and an empty text gaining both
    // header and key.
    for (const auto& c : cases) {
        EXPECT_EQ(SetProfileValue(c.Before, c.Section, c.Key, c.Value), std::string(c.After))
            << c.Name;
    }
}

// Each tuple would break the one-line form: a line break in the value, "=" in the key, "]" in the
// section, an empty key, a key that would read as a header, or a CR in the key; each is refused
// with an empty result.
TEST(ProfileFileWrite, RefusesWhatCannotStandOnOneLine) {
    for (auto [section, key, value] :
         {std::tuple{"a", "k", "x\ny=1"}, std::tuple{"a", "k=v", "1"}, std::tuple{"a]", "k", "1"},
          std::tuple{"a", "", "1"}, std::tuple{"a", "[k", "1"}, std::tuple{"a", "k\r", "1"}}) {
        EXPECT_FALSE(SetProfileValue("[a]\n", section, key, value)) << key << "=" << value;
    }
}

TEST(ProfileFileWrite, CreatesTheFileAndLeavesNoTemporaryBehind) {
    TempFolder dir;
    ProfileFile file(dir / "new.ini");
    // The first write creates the file with its section; the second adds the new key after
    // comPort.
    ASSERT_TRUE(file.WriteString("language", "comPort", "3"));
    ASSERT_TRUE(file.WriteString("language", "IsFirstRun", "0"));
    EXPECT_EQ(dir.Get("new.ini"), "[language]\ncomPort=3\nIsFirstRun=0\n");
    // The listing holds nothing but the finished file, so no temporary file remains after either
    // write.
    EXPECT_EQ(dir.Listing(), "new.ini");
}

TEST(ProfileFileWrite, FailsWithoutTouchingAnythingWhenTheFolderIsMissing) {
    TempFolder dir;
    ProfileFile file(dir / "absent" / "set.ini");
    // With the parent folder absent the write fails and nothing at all is created.
    EXPECT_FALSE(file.WriteString("language", "comPort", "3"));
    EXPECT_EQ(dir.Listing(), "");
}

TEST(ProfileFileWrite, KeepsTheFilesPermissionsAndWritesThroughALink) {
    TempFolder dir;
    dir.Put("real.ini", "[a]\nk=1\n");
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
#ifndef _WIN32
    // Owner-only rights are set first so the write can be seen to keep them; Windows skips this
    // step.
    std::filesystem::permissions(dir / "real.ini", ownerOnly);
#endif
    if (!MakeFileLink("real.ini", dir / "link.ini")) {
        GTEST_SKIP() << "this Windows user may not make symbolic links (developer mode is off)";
    }

    ASSERT_TRUE(ProfileFile(dir / "link.ini").WriteString("a", "k", "2"));
    // After the write the link is still a link to real.ini and the new text is in the real file,
    // so the write went through the link instead of replacing it.
    EXPECT_TRUE(LinksTo(dir / "link.ini", dir / "real.ini"));
    EXPECT_EQ(dir.Get("real.ini"), "[a]\nk=2\n");
#ifndef _WIN32
    EXPECT_EQ(std::filesystem::status(dir / "real.ini").permissions(), ownerOnly);
#endif
    RemoveLink(dir / "link.ini");
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// Hand-edited or damaged files: whatever the text, a write must make the key readable with
// the new value and leave every other key reading as before.
TEST(ProfileFileWrite, AnyTextKeepsItsOtherKeysAndGainsTheNewValue) {
    // Single characters that carry meaning in the format, plus a byte-order mark, a NUL and the
    // whole lines "[a]" and "k=1", so the target section and key often already exist.
    constexpr std::string_view Alphabet[] = {"[",
                                             "]",
                                             "=",
                                             ";",
                                             "\r",
                                             "\n",
                                             " ",
                                             "\t",
                                             "\"",
                                             "a",
                                             "A",
                                             "b",
                                             "k",
                                             "K",
                                             "x",
                                             "\xEF\xBB\xBF",
                                             std::string_view("\0", 1),
                                             "[a]\n",
                                             "k=1\n"};
    std::uint32_t seed = 12345;
    // A fixed-seed linear congruential generator: every run builds the same 3000 texts, so a
    // failure reproduces, and the uint32 arithmetic wraps modulo 2^32.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Each text has 0 to 39 pieces; the piece index skips the lowest eight bits, whose cycles
        // are shorter in this kind of generator.
        for (int n = next() % 40; n > 0; --n) text += Alphabet[(next() >> 8) % std::size(Alphabet)];

        auto written = SetProfileValue(text, "a", "k", "new value");
        // Section, key and value are all writable, so no input text may make the write refuse.
        ASSERT_TRUE(written);
        SCOPED_TRACE(::testing::PrintToString(text));
        // Reading back as A and K checks that the written key is found regardless of case.
        EXPECT_EQ(FindProfileValue(*written, "A", "K"), "new value");
        for (const auto& section : ParseProfile(text)) {
            for (const auto& entry : section.Entries) {
                // Entries that ParseProfile lists but a lookup does not return, such as those in a
                // repeated section or a second copy of a key, are shadowed and skipped.
                if (FindProfileValue(text, section.Name, entry.Key) != entry.Value) continue;
                // Only the target key may change; the alphabet can spell that section and key just
                // as a/A and k/K, so exact comparisons catch them.
                bool same = (section.Name == "a" || section.Name == "A") &&
                            (entry.Key == "k" || entry.Key == "K");
                if (same) continue;
                EXPECT_EQ(FindProfileValue(*written, section.Name, entry.Key), entry.Value)
                    << "[" << section.Name << "] " << entry.Key;
            }
        }
    }
}

}  // namespace
}  // namespace zr
