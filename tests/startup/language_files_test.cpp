// The delivered language and settings files: both languages carry the same keys, every
// text is filled in, and every key the windows use is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/startup/CountryData.h"
#include "app/startup/LanguageTexts.h"
#include "app/startup/MySetup.h"
#include "app/startup/ProfileFile.h"
#include "app/startup/SettingsFile.h"

namespace zr {
namespace {

std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("ZR_SOURCE_DIR")) return dir;
    // parent_path of the compile-time path .../tests/startup/this file gives tests/startup, then
    // tests, then the source root, so without ZR_SOURCE_DIR this file must stay two folders below
    // the root.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

std::filesystem::path ResourceDir() { return SourceDir() / "resources"; }

using KeyMap = std::map<std::string, std::map<std::string, std::string>>;  // section -> key

// Sections and keys upper-cased, since lookups ignore case; duplicates are reported.
KeyMap LoadLanguage(const std::string& name) {
    KeyMap keys;
    // A missing file is recorded as a failure and yields an empty map, so the later checks still
    // run but find no keys.
    auto text = ReadWholeFile(ResourceDir() / "language" / name);
    EXPECT_TRUE(text) << name << " is missing";
    if (!text) return keys;
    std::set<std::string> seenSections;
    for (const auto& section : ParseProfile(*text)) {
        std::string sectionName = section.Name;
        // Section names are upper-cased before the duplicate check, so [Other] after [OTHER]
        // counts as a repeat.
        for (auto& c : sectionName) c = static_cast<char>(std::toupper(c));
        EXPECT_TRUE(seenSections.insert(sectionName).second)
            << name << ": section " << section.Name << " appears twice";
        for (const auto& entry : section.Entries) {
            std::string key = entry.Key;
            for (auto& c : key) c = static_cast<char>(std::toupper(c));
            // emplace refuses a second entry under the same upper-cased key and keeps the first
            // value, and that refusal is what the duplicate report tests.
            EXPECT_TRUE(keys[sectionName].emplace(key, entry.Value).second)
                << name << ": [" << section.Name << "] " << entry.Key << " appears twice";
        }
    }
    return keys;
}

// Counts characters, or returns -1 when the text is not well-formed UTF-8.
long Utf8Length(std::string_view s) {
    long count = 0;
    // count rises once per character while i jumps by the whole sequence, so "aé" (bytes 61 C3 A9)
    // gives 2, not 3.
    for (std::size_t i = 0; i < s.size(); ++count) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte sets the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx
        // is 4, while a lone continuation byte 10xxxxxx or any higher pattern gives 0.
        std::size_t n = b < 0x80         ? 1
                        : (b >> 5) == 6  ? 2
                        : (b >> 4) == 14 ? 3
                        : (b >> 3) == 30 ? 4
                                         : 0;
        if (n == 0 || i + n > s.size()) return -1;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        }
        i += n;
    }
    return count;
}

TEST(LanguageFiles, BothLanguagesHoldTheSameKeysAllFilledIn) {
    auto english = LoadLanguage("english.ini");
    auto chinese = LoadLanguage("chinese.ini");
    // Only the English sections are compared with the fixed set; the Chinese file's sections are
    // covered by the two-way key check below.
    EXPECT_EQ((std::set<std::string>{"OTHER", "MSG", "OPTION"}), [&] {
        std::set<std::string> names;
        for (const auto& [name, _] : english) names.insert(name);
        return names;
    }());

    // Run once in each direction, so a key present in only one of the two files is reported from
    // the side that has it.
    auto check = [](const KeyMap& file, const char* name, const KeyMap& other,
                    const char* otherName) {
        for (const auto& [section, keys] : file) {
            for (const auto& [key, value] : keys) {
                SCOPED_TRACE(std::string(name) + " [" + section + "] " + key);
                EXPECT_FALSE(value.empty());
                auto length = Utf8Length(value);
                EXPECT_GE(length, 0) << "not UTF-8";
                // The 254 limit counts characters, not bytes, because Utf8Length counts whole
                // sequences.
                EXPECT_LE(length, 254) << "longer than a language text may be";
                auto it = other.find(section);
                EXPECT_TRUE(it != other.end() && it->second.count(key))
                    << "missing in " << otherName;
            }
        }
    };
    check(english, "english.ini", chinese, "chinese.ini");
    check(chinese, "chinese.ini", english, "english.ini");
}

TEST(LanguageFiles, FontKeysAreUsable) {
    for (auto file : {"english.ini", "chinese.ini"}) {
        ProgramSettings settings;
        settings.ProgramFolder = ResourceDir();
        // The file is found the way the program finds it, as a path relative to ProgramFolder.
        settings.LanguageFile = std::string("language/") + file;
        LanguageTexts texts(settings);
        EXPECT_FALSE(texts.FontName().empty()) << file;
        auto size = texts.FontSize();
        // ASSERT ends this test when no size parses, since the next lines dereference it.
        ASSERT_TRUE(size) << file;
        EXPECT_GE(*size, 6) << file;
        EXPECT_LE(*size, 20) << file;
    }
}

TEST(LanguageFiles, EveryKeyTheWindowsUseIsThere) {
    const auto listPath = SourceDir() / ".." / "shared" / "language-keys.txt";
    auto list = ReadWholeFile(listPath);
    // The key list sits in a shared folder beside the source tree; without it the test is skipped
    // rather than failed.
    if (!list) GTEST_SKIP() << listPath << " is not beside the checkout";

    auto english = LoadLanguage("english.ini");
    auto chinese = LoadLanguage("chinese.ini");
    std::istringstream lines(*list);
    std::string line;
    int checked = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        std::string section, key;
        // Only the key is upper-cased; the section is used as written, so the list must name
        // sections in upper case to match LoadLanguage's maps.
        fields >> section >> key;
        for (auto& c : key) c = static_cast<char>(std::toupper(c));
        for (const auto* file : {&english, &chinese}) {
            auto s = file->find(section);
            // A key counts only when it exists and its text is not empty; at() cannot throw here
            // because count() was checked first.
            bool present = s != file->end() && s->second.count(key) && !s->second.at(key).empty();
            EXPECT_TRUE(present) << (file == &english ? "english.ini" : "chinese.ini") << " ["
                                 << section << "] " << key;
        }
        ++checked;
    }
    // Guards against a list holding only comments or blank lines, which would otherwise pass with
    // nothing checked.
    EXPECT_GT(checked, 0);
}

TEST(DeliveredSettings, MySetupStartsAsAFirstRunOnPortOne) {
    auto setup = ReadMySetup(ResourceDir() / "language" / "mysetup.ini");
    EXPECT_TRUE(setup.IsFirstRun);
    EXPECT_EQ(setup.PortNumber, 1);
}

TEST(DeliveredSettings, NoEnglishOnlyEditionMarkerIsShipped) {
    // Without the marker the system language decides, and the language menu stays usable.
    EXPECT_NE(ReadEditionString(ResourceDir() / "CountryData.ini"), EnglishEdition);
}

}  // namespace
}  // namespace zr
