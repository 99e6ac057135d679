// The user comment's word wrap on the fixed test metric, and its output-list text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "envui/user_comment.h"
#include "output/olipara.h"
#include "platform/wke_screen.h"
#include "tests/envui/exchange_stream.h"

namespace {

class UserComment : public ::testing::Test {
protected:
    int ten = 0;  // width of ten characters in the comment font
    void SetUp() override
    {
        WKE_Set_Fixed_Metric(true);
        OliPara_ResetModule();
        Pop_RFont(4096);
        int box[4];
        pxQTxX("aaaaaaaaaa", 10, box);
        ten = box[2] - box[0];
        Push_RFont();
    }
    void TearDown() override { WKE_Set_Fixed_Metric(false); }
    std::vector<std::string> Wrap(const char *text, int width)
    {
        Pop_RFont(4096);
        std::vector<std::string> lines = Wrap_User_Comment(text, width);
        Push_RFont();
        return lines;
    }
};

TEST_F(UserComment, WrapTable)
{
    using L = std::vector<std::string>;
    struct Case {
        const char *text;
        L lines;
    } cases[] = {
        {"", {}},
        {"Wort", {"Wort"}},
        {"Wort\n", {"Wort"}},                          // a newline at the end adds no line
        {"\n\nWort", {"", "Wort"}},                    // two newlines + word: " \n", then the word
        {"A\n\nB", {"A", "", "B"}},
        {"A\n\n\nB", {"A", "", "B"}},
        {"aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},    // cut at the blank, the blank kept
        {"abcdefghijklmn", {"abcdefghijk", "lmn"}},    // a word too wide: cut after the 11th
        {"aaaaaaaaaa", {"aaaaaaaaaa"}},                // exactly ten fits
        {"aaaaaaaaaab", {"aaaaaaaaaab"}},              // the last character may stand over
    };
    for (const Case &c : cases)
        EXPECT_EQ(Wrap(c.text, ten), c.lines) << c.text;
    EXPECT_EQ(Wrap("abc", -1), (L{"a", "b", "c"}));   // negative width: cut at every chance
}

std::string Written(void (*writer)(FILE *, const char *), const char *comment)
{
    FILE *f = std::tmpfile();
    writer(f, comment);
    std::string s = Stream_text(f);
    std::fclose(f);
    return s;
}

TEST_F(UserComment, NothingWrittenForEmptyComments)
{
    const char *empty[] = {nullptr, "", " ", "\n", "\n\n\n"};
    for (const char *c : empty) {
        EXPECT_EQ(Written(Write_User_Comment, c), "") << (c ? c : "(none)");
        EXPECT_EQ(Written(Write_User_Comment_Plain, c), "");
    }
}

// Reviewed by hand: the three flags 0x1000000, 0x8000000 and 512 before the text, the stored
// position 1, the logo block (a 1.2 cm square with record 27 and the logo picture), the
// margins pushed and set to 1.4 cm beside the logo, back to position 1, the paragraph (an
// empty line is a single blank, each line after the paragraph layer's leading blank), the
// margins popped with 0x100000, the position below the logo (mode 4) and the flag 0x2000000.
const char GOLDEN_WITH_LOGO[] =
    "#SETFLAGS\n 16777216\n\n#SETFLAGS\n 134217728\n\n#SETFLAGS\n 512\n\n#STOREYPOS\n 1\n"
    "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
    "#PUSHMARGINS\n#SETMARGINS\n1 1.400000 0.000000\n#RESTOREYPOS\n 1\n"
    "\n#SHOWPARA\n0x0\n4\n-1\n  \n Wort\n#END_OF_TEXT\n0x2000\n-1\n"
    "#POPMARGINS\n 1048576\n#SETYPOS\n4 0.000000\n#SETFLAGS\n 33554432\n\n";

const char GOLDEN_PLAIN[] =
    "#SETFLAGS\n 16777216\n\n#SETFLAGS\n 134217728\n\n#SETFLAGS\n 512\n\n"
    "\n#SHOWPARA\n0x0\n4\n-1\n Erste Zeile\n zweite\n#END_OF_TEXT\n0x2000\n-1\n"
    "#SETFLAGS\n 33554432\n\n";

TEST_F(UserComment, OutputListText)
{
    EXPECT_EQ(Written(Write_User_Comment, "\n\nWort"), GOLDEN_WITH_LOGO);
    EXPECT_EQ(Written(Write_User_Comment_Plain, "Erste Zeile\nzweite"), GOLDEN_PLAIN);
}

}  // namespace
