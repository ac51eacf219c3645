// The comma-separated text reader and writer: quoting, line ends, the byte-order mark, blank
// lines, and fields that survive a write and a read unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/channels/CsvText.h"

namespace zr {
namespace {

using Fields = std::vector<std::string>;

// One reader case: the text, the fields expected for each row, and the 1-based line each row
// starts on. Rows and lines are paired by index, and the separator defaults to a comma.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<Fields> rows;
    std::vector<int> lines;
    char separator = ',';
};

TEST(CsvText, ReadsRowsAsSpreadsheetsWriteThem) {
    const ReadCase cases[] = {
        {"plain LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"CR LF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"lone CR", "a,b\r1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"no last line end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"byte-order mark", "\xEF\xBB\xBF" "Location,Name\n1,A\n", {{"Location", "Name"}, {"1", "A"}}, {1, 2}},
        {"empty fields", ",,\n", {{"", "", ""}}, {1}},
        {"blank lines give no row", "a\n\n\r\nb\n", {{"a"}, {"b"}}, {1, 4}},
        {"quoted comma", "\"a,b\",c\n", {{"a,b", "c"}}, {1}},
        {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}, {1}},
        {"line break in quotes", "\"two\r\nlines\",x\nnext\n", {{"two\r\nlines", "x"}, {"next"}}, {1, 3}},
        {"empty quoted field", "\"\",x\n", {{"", "x"}}, {1}},
        {"quote inside a field is a character", "ab\"c,d\n", {{"ab\"c", "d"}}, {1}},
        {"text after a closing quote is kept", "\"ab\"c,d\n", {{"abc", "d"}}, {1}},
        {"blanks are kept", " a , b \n", {{" a ", " b "}}, {1}},
        {"tabs", "a\tb\n1\t2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}, '\t'},
        {"tabs: a comma is a character", "a,b\tc\n", {{"a,b", "c"}}, {1}, '\t'},
        {"tabs: quoted tab and line break", "\"x\ty\"\t\"two\nlines\"\nz\n",
         {{"x\ty", "two\nlines"}, {"z"}}, {1, 3}, '\t'},
        {"tabs: empty cells", "\t\t\n", {{"", "", ""}}, {1}, '\t'},
    };
    for (const auto& c : cases) {
        const CsvParse parsed = ParseCsv(c.text, c.separator);
        ASSERT_TRUE(parsed.Ok) << c.name << ": " << parsed.Error;
        // The size is asserted first so the loop below never indexes past the parsed rows.
        ASSERT_EQ(parsed.Rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(parsed.Rows[i].Fields, c.rows[i]) << c.name << " row " << i;
            EXPECT_EQ(parsed.Rows[i].Line, c.lines[i]) << c.name << " row " << i;
        }
    }
}

// What spreadsheets put on the clipboard: tabs between cells, quoted the same way.
TEST(CsvText, WritesTabSeparatedText) {
    const Fields fields = {"a,b", "x\ty", "plain"};
    const std::string line = CsvLine(fields, '\t');
    // Only the field holding the separator is quoted. Under tabs the comma is a plain character,
    // and the written line ends in CR LF.
    EXPECT_EQ(line, "a,b\t\"x\ty\"\tplain\r\n");
    // Reading the line back with the same separator gives the three fields unchanged.
    EXPECT_EQ(ParseCsv(line, '\t').Rows.at(0).Fields, fields);
}

TEST(CsvText, AnUnclosedQuoteMakesTheTextUnreadable) {
    const CsvParse parsed = ParseCsv("a,b\n1,\"open\n2,3\n");
    EXPECT_FALSE(parsed.Ok);
    // A failed read keeps no rows, not even the complete first line.
    EXPECT_TRUE(parsed.Rows.empty());
    // The error names the line where the unclosed quoted field starts.
    EXPECT_EQ(parsed.Error, "line 2: a quoted field is not closed");
}

TEST(CsvText, WrittenFieldsReadBackUnchanged) {
    // The fields cover a plain field, an empty one, a separator, quotes, an embedded CR LF,
    // leading and trailing blanks, and non-ASCII bytes.
    const Fields fields = {"plain", "", "a,b", "say \"hi\"", "two\r\nlines", " lead", "trail ",
                           "\xE4\xB8\xAD"};
    const std::string line = CsvLine(fields);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    EXPECT_EQ(CsvField("plain"), "plain");
    EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    // Two copies of the line are read as two rows.
    const CsvParse parsed = ParseCsv(line + line);
    ASSERT_TRUE(parsed.Ok);
    ASSERT_EQ(parsed.Rows.size(), 2u);
    EXPECT_EQ(parsed.Rows[0].Fields, fields);
    EXPECT_EQ(parsed.Rows[1].Fields, fields);
    EXPECT_EQ(parsed.Rows[1].Line, 3);
}

}  // namespace
}  // namespace zr
