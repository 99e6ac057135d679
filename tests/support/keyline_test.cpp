#include "support/keyline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Case {
    const char *text;
    const char *keyword;
    int found;
    int number;        // expected number afterwards (starts at 77)
    const char *next;  // the text of the line after the match
};

TEST(FindKeywordLine, MatchesPrefixReadsNumberAndStandsAfterTheLine)
{
    const std::string long_line(3000, 'x');
    const Case cases[] = {
        {"a\n#NADS -3\nnext\n", "#NADS", 1, -3, "next"},
        {"#NADS\nnext\n", "#NADS", 1, 77, "next"},               // no number: unchanged
        {"#NADSX 5\nnext\n", "#NADS", 1, 77, "next"},            // prefix match, "X" stops %d
        {"x\r\n#EC5\r\nafter\r\n", "#EC5", 1, 77, "after\r"},    // CR LF lines
        {"no\nmatch\n", "#EC5", 0, 77, ""},
        {"#EC5 12", "#EC5", 1, 12, ""},                          // last line without line end
    };
    for (const Case &c : cases) {
        std::string text = c.text;
        FILE *fp = fmemopen(&text[0], text.size(), "rb");
        std::fgetc(fp);  // the search rewinds
        int number = 77;
        EXPECT_EQ(Find_Keyword_Line(c.keyword, fp, &number), c.found) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        char buf[100] = "";
        if (c.found && std::fgets(buf, sizeof buf, fp)) {
            std::string line(buf);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            EXPECT_EQ(line, c.next) << c.text;
        }
        std::fclose(fp);
    }
    // A long line is read as one line: a keyword inside it (not at its start) is no match.
    std::string text = long_line + "#EC5\nnext\n";
    FILE *fp = fmemopen(&text[0], text.size(), "rb");
    EXPECT_EQ(Find_Keyword_Line("#EC5", fp, nullptr), 0);
    std::fclose(fp);
    EXPECT_EQ(Find_Keyword_Line("#EC5", nullptr, nullptr), 0);
}

// The whole line takes part: a keyword (and its number) beyond character 510 is found; a number
// beyond the int range is no number and leaves the caller's value as it was.
TEST(FindKeywordLine, LongKeywordsAndNumbersBeyondTheRange)
{
    const std::string keyword = "#" + std::string(600, 'k');
    struct LongCase {
        std::string text;
        int found, number;
    } cases[] = {
        {"a\n" + keyword + " 42\nnext\n", 1, 42},
        {"a\n" + keyword.substr(0, 550) + " 42\n", 0, 77},
        {"#NADS 99999999999\n", 1, 77},
        {"#NADS -2147483648\n", 1, -2147483647 - 1},
    };
    for (LongCase &c : cases) {
        FILE *fp = fmemopen(&c.text[0], c.text.size(), "rb");
        int number = 77;
        const char *k = c.text[0] == '#' ? "#NADS" : keyword.c_str();
        EXPECT_EQ(Find_Keyword_Line(k, fp, &number), c.found) << c.text.substr(0, 40);
        EXPECT_EQ(number, c.number) << c.text.substr(0, 40);
        std::fclose(fp);
    }
}

}  // namespace
