// Settings and language files in the classic "profile" form: "[section]" lines followed by
// "key=value" lines. Reads behave like the old platform's profile calls, which the delivered
// files were written for: section and key names match without regard to case, values come
// back trimmed of surrounding blanks and of one pair of enclosing quotes, and anything
// missing gives the caller's default. Writing one key rewrites only that key's line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

struct ProfileEntry {
    std::string Key;
    std::string Value;  // trimmed and unquoted, as a read returns it
};

struct ProfileSection {
    std::string Name;
    std::vector<ProfileEntry> Entries;
};

// Text-level operations; the file operations below are these plus a whole-file read/write.

// Every section in file order, each with its keys in file order (duplicates kept, although
// lookups only ever see the first of each).
std::vector<ProfileSection> ParseProfile(std::string_view text);

// The value of the first matching key in the first matching section.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with the key set: an existing line is rewritten in place, a missing key is added
// after the last key of its section, a missing section is appended at the end. Every other
// line, comment and blank line stays byte for byte. Empty when the names or the value
// cannot be written as one line ("=" or a line break in a key, a line break anywhere).
std::optional<std::string> SetProfileValue(std::string_view text, std::string_view section,
                                           std::string_view key, std::string_view value);

class ProfileFile {
  public:
    explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& Path() const { return path_; }

    // A missing or unreadable file, section or key gives `defaultValue`.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;

    // Creates the file or the section when missing. False when nothing was written (the
    // folder is missing or read-only, or the text cannot be one line); the file is then
    // unchanged.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;

    // Empty when the file is missing or unreadable.
    std::vector<ProfileSection> Sections() const;

  private:
    std::filesystem::path path_;
};

}  // namespace zr
