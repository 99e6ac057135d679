// The user comment's word wrap on the fixed test metric, and its output-list text.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "envui/user_comment.h"
#include "envui/view_area.h"
#include "platform/wke_env.h"
#include "platform/wke_sheets.h"
#include "output/olipara.h"
#include "platform/wke_screen.h"
#include "tests/envui/exchange_stream.h"
#include "screenshot_util.h"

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

// The edit sheet run by script on a 1024 x 768 screen. The sheet is 600 x 400 about the centre:
// (212, 184)-(811, 583); the view area (217, 218)-(806, 578), so content pixel (x, y) is screen
// (217 + x, 218 + y). The editor spans content (5, 60) to (w - 5, h - 5); the confirm button is
// the 36-pixel square at content (w - 40, 15), cancel at (w - 120, 15), help at (w - 80, 15).
class EditUserComment : public ::testing::Test {
protected:
    static QImage shown;
    static int rect[4];
    static void Keep_Screen()
    {
        if (WKE_Sheet_Count() > 0) {
            shown = WKE_Screen_Copy();
            std::string title;
            int handle = 0;
            WKE_Sheet_Info(WKE_Sheet_Count() - 1, &rect[0], &rect[1], &rect[2], &rect[3], &title,
                           &handle);
        }
    }
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Screen_Init(1024, 768);
        WKE_Sheets_Reset();
        View_Areas_Reset();
        WKE_Env_Reset();
        User_Comment_Reset();
        WKE_Set_Fixed_Metric(true);
        WKE_Set_Flush_Handler(Keep_Screen);
        shown = QImage();
        rect[0] = rect[1] = rect[2] = rect[3] = -1;
    }
    void TearDown() override
    {
        WKE_Set_Flush_Handler(nullptr);
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
        WKE_Set_Fixed_Metric(false);
    }
    // Click into the editor, type, then press the button whose right edge is dx left of the
    // area's right edge (0: no button; the missing event ends the sheet).
    static void Script(const char *keys, int dx)
    {
        WKE_Post_Press(400, 400, 1);
        WKE_Post_Release(400, 400, 1);
        for (const char *k = keys; *k; ++k)
            WKE_Post_Key((unsigned char)*k);
        if (dx > 0) {
            const int x = 806 - dx + 18, y = 218 + 15 + 18;
            WKE_Post_Press(x, y, 1);
            WKE_Post_Release(x, y, 1);
        }
    }
    static char *Heap(const char *text)
    {
        char *p = static_cast<char *>(std::malloc(std::strlen(text) + 1));
        std::strcpy(p, text);
        return p;
    }
};
QImage EditUserComment::shown;
int EditUserComment::rect[4];

TEST_F(EditUserComment, ConfirmKeepsTheTypedText)
{
    Script("Hallo", 40);
    char *result = Edit_User_Comment(nullptr, "Anmerkung");
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "Hallo\n");  // typed before the editor's closing newline
    EXPECT_EQ(WKE_Sheet_Count(), 0);
    EXPECT_EQ(WKE_Queue_Length(), 0);
    ASSERT_FALSE(shown.isNull());
    screenshots::Keep_Picture(shown, "user_comment.png");
    EXPECT_EQ(rect[0], 212);  // 512 - 600 / 2
    EXPECT_EQ(rect[1], 184);  // 384 - 200
    EXPECT_EQ(rect[2], 811);
    EXPECT_EQ(rect[3], 583);

    // Editing an existing comment: the old text is freed and a new one returned (ASan checks
    // that the old one is not touched again).
    Script("X", 40);
    char *second = Edit_User_Comment(result, "Anmerkung");
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second, "HalloX\n");  // the click below the text puts the cursor at its end
    std::free(second);
}

TEST_F(EditUserComment, CancelCloseAndHelpLeaveTheComment)
{
    struct Case {
        const char *name;
        int dx;        // button, 0 none
        bool close;    // the window's close key after the typing
    } const cases[] = {
        {"cancel button", 120, false},
        {"window closed", 0, true},
        {"no further event", 0, false},
        {"help, then nothing", 80, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WKE_Env_Reset();
        char *comment = Heap("Alt\n");
        Script("neu", c.dx);
        if (c.close)
            WKE_Post_Close();
        char *result = Edit_User_Comment(comment, "Anmerkung");
        EXPECT_EQ(result, comment);
        EXPECT_STREQ(result, "Alt\n");
        EXPECT_EQ(WKE_Sheet_Count(), 0);
        if (c.dx == 80) {
            EXPECT_STREQ(Helpview_Last_Key(), "USER_COMMENT");
        }
        std::free(result);
    }
}

TEST_F(EditUserComment, SheetFitsSmallScreens)
{
    // On 640 x 480: width 640 - 50 = 590, then 480 - 49 = 431 <= 590 gives 480 - 50 = 430.
    WKE_Screen_Init(640, 480);
    User_Comment_Reset();
    char *none = Edit_User_Comment(nullptr, "Anmerkung");
    EXPECT_EQ(none, nullptr);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(rect[0], 105);  // 320 - 430 / 2
    EXPECT_EQ(rect[1], 40);   // 240 - 200
    EXPECT_EQ(rect[2], 534);  // 105 + 430 - 1
    EXPECT_EQ(rect[3], 439);
}

}  // namespace
