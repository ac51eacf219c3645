// Profile-file parsing and in-place editing (see ProfileFile.h).
#include "app/startup/ProfileFile.h"

#include <algorithm>

#include "app/startup/SettingsFile.h"

namespace zr {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks; SplitLines has already removed a carriage return before
// the break.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

// Removes one pair of matching quotes after trimming, and the blanks inside the quotes stay: `" x
// "` gives ` x `. `"abc'` and a lone `"` come back unchanged.
std::string CleanValue(std::string_view raw) {
    auto v = Trim(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return std::string(v);
}

// One physical line: its content without the line break, and where it starts and ends
// (End includes the break, so End of one line is Begin of the next).
struct Line {
    std::string_view Content;
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool HasBreak = false;
};

// Offsets count from the start of the whole text, including a skipped Utf8Bom, so the text can be
// cut with them directly. "a\r\nb" gives {"a", 0, 3, break} and {"b", 3, 4, no break}. A final
// "\n" adds no empty line, and empty text gives no lines.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = text.starts_with(Utf8Bom) ? Utf8Bom.size() : 0;
    while (pos < text.size()) {
        auto nl = text.find('\n', pos);
        Line line;
        line.Begin = pos;
        line.HasBreak = nl != std::string_view::npos;
        line.End = line.HasBreak ? nl + 1 : text.size();
        auto content = text.substr(pos, (line.HasBreak ? nl : text.size()) - pos);
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        line.Content = content;
        lines.push_back(line);
        pos = line.End;
    }
    return lines;
}

enum class LineKind { Other, Section, Entry };

struct Classified {
    LineKind Kind = LineKind::Other;
    std::string_view Name;   // section name or key
    std::string_view Value;  // raw value of an entry
};

// The returned views point into `content`, which SetProfileValue relies on to find the key's
// position in the file. "[name" without ']' still counts as a section, and "=x" with an empty key
// counts as nothing.
Classified Classify(std::string_view content) {
    auto t = Trim(content);
    if (t.empty() || t.front() == ';') return {};
    if (t.front() == '[') {
        auto body = t.substr(1);
        auto close = body.find(']');
        if (close != std::string_view::npos) body = body.substr(0, close);
        return {LineKind::Section, Trim(body), {}};
    }
    auto eq = t.find('=');
    if (eq == std::string_view::npos) return {};
    auto key = Trim(t.substr(0, eq));
    if (key.empty()) return {};
    return {LineKind::Entry, key, t.substr(eq + 1)};
}

bool FitsOnOneLine(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

}  // namespace

std::vector<ProfileSection> ParseProfile(std::string_view text) {
    std::vector<ProfileSection> sections;
    for (const auto& line : SplitLines(text)) {
        auto c = Classify(line.Content);
        if (c.Kind == LineKind::Section) {
            sections.push_back({std::string(c.Name), {}});
        } else if (c.Kind == LineKind::Entry && !sections.empty()) {
            sections.back().Entries.push_back({std::string(c.Name), CleanValue(c.Value)});
        }
    }
    return sections;
}

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    // Only the first section of a name counts, as with the platform call.
    for (const auto& s : ParseProfile(text)) {
        if (!SameName(s.Name, section)) continue;
        for (const auto& e : s.Entries) {
            if (SameName(e.Key, key)) return e.Value;
        }
        // Stops at the first section of that name even when a later one of the same name holds the
        // key.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> SetProfileValue(std::string_view text, std::string_view section,
                                           std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    // A key starting with '[' or ';' would read back as a section line or a comment, so it is
    // refused together with the other unwritable names.
    if (section.empty() || key.empty() || !FitsOnOneLine(section) || !FitsOnOneLine(key) ||
        !FitsOnOneLine(value) || section.find(']') != std::string_view::npos ||
        key.find('=') != std::string_view::npos || key.front() == '[' || key.front() == ';') {
        return std::nullopt;
    }
    // One "\r\n" anywhere in the text makes every added line end in "\r\n".
    const std::string eol = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const auto lines = SplitLines(text);

    // Locate the first matching section, its matching key line and its last key line.
    std::optional<std::size_t> header, keyLine, lastEntry;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto c = Classify(lines[i].Content);
        if (c.Kind == LineKind::Section) {
            // Reaching the next header after the match ends the search, so only the first
            // same-named section is edited. `lastEntry` is then that section's last key line.
            if (header) break;
            if (SameName(c.Name, section)) header = i;
        } else if (header && c.Kind == LineKind::Entry) {
            lastEntry = i;
            if (SameName(c.Name, key)) {
                keyLine = i;
                break;
            }
        }
    }

    std::string out;
    if (keyLine) {
        // Keep the indentation, the key as the file spells it and the line's own break.
        const auto& line = lines[*keyLine];
        auto keyText = Classify(line.Content).Name;
        // `keyText` points into `text`, so its offset gives where the key ends in the file.
        // Everything from there to the line's end is replaced: "  Port = 3\r\n" becomes "
        // Port=5\r\n", keeping the indentation and the original break.
        auto keyEnd = static_cast<std::size_t>(keyText.data() - text.data()) + keyText.size();
        out.append(text.substr(0, keyEnd)).append("=").append(value);
        out.append(text.substr(line.Begin + line.Content.size()));
        return out;
    }
    if (header) {
        // The new key goes after the section's last key, or right after the header when there is
        // none. Blank lines and comments that follow stay below it.
        const auto& after = lines[lastEntry.value_or(*header)];
        out.append(text.substr(0, after.End));
        // A last line without a break gets one first, so the new key does not join that line.
        if (!after.HasBreak) out.append(eol);
        out.append(key).append("=").append(value).append(eol);
        out.append(text.substr(after.End));
        return out;
    }
    out.assign(text);
    // Empty text gives just "[section]", then "key=value", each followed by "\n".
    if (!out.empty() && out.back() != '\n') out.append(eol);
    out.append("[").append(section).append("]").append(eol);
    out.append(key).append("=").append(value).append(eol);
    return out;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    // The file is read again at each call, so a missing file, section or key all give
    // `defaultValue`.
    if (auto text = ReadWholeFile(path_)) {
        if (auto value = FindProfileValue(*text, section, key)) return *value;
    }
    return std::string(defaultValue);
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) const {
    std::string current;
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
        auto text = ReadWholeFile(path_);
        // An existing file that cannot be read must not be replaced by a one-key file.
        if (!text) return false;
        current = std::move(*text);
    }
    // When the names or value are refused, the function returns false before writing anything.
    auto updated = SetProfileValue(current, section, key, value);
    return updated && WriteWholeFile(path_, *updated);
}

std::vector<ProfileSection> ProfileFile::Sections() const {
    auto text = ReadWholeFile(path_);
    return text ? ParseProfile(*text) : std::vector<ProfileSection>{};
}

}  // namespace zr
