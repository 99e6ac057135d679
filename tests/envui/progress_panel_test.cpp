// Progress panel and busy box: sheet geometry, bar fill ends and the handling of inactive bars
// and bad indices, with the numbers worked by hand from the layout rules.

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "envui/progress_panel.h"
#include "envui/sheet_adders.h"
#include "envui/view_area.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "support/message.h"
#include "screenshot_util.h"

namespace {

class ProgressPanel : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Progress_Panel_Reset();
        Reset_Message_State();
        Sheet_Adders_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
    Progress_Panel_Descriptor d;
};

TEST_F(ProgressPanel, SheetSizeFromCountAndWidth)
{
    Init_Progress_Descriptor(&d, 3);
    EXPECT_EQ(d.width, -1);
    d.width = 150;  // below 200: laid out 200 wide
    Open_Progress_Panel(&d);
    ASSERT_EQ(Progress_Panel_Open(), 1);
    int x0, y0, x1, y1;
    Progress_Panel_Rectangle(&x0, &y0, &x1, &y1);
    // W 200: x1 - x0 = W + 13; H = 48 * 3 + 31 = 175: y1 - y0 = H + 41.
    EXPECT_EQ(x1 - x0, 213);
    EXPECT_EQ(y1 - y0, 216);
    // Centred on the screen: x0 = 512 - 214 / 2 = 405, y0 = 384 - 217 / 2 = 276 (1024 x 768).
    if (NPIXEL_X == 1024 && NPIXEL_Y == 768) {
        EXPECT_EQ(x0, 405);
        EXPECT_EQ(y0, 276);
    }
    Close_Progress_Panel();
    EXPECT_EQ(Progress_Panel_Open(), 0);
}

// Maximum 10, value 5, width 400: x_end = round(5 / 10 * (400 - 64)) + 22 = 190.
TEST_F(ProgressPanel, BarFillEnds)
{
    Init_Progress_Descriptor(&d, 2);
    d.width = 400;
    std::strcpy(d.bars[0].caption, "Lastf\x84lle");
    d.bars[0].maximum = 10;
    d.bars[1].maximum = 3;
    Open_Progress_Panel(&d);
    Set_Progress_Value(0, 5);
    EXPECT_EQ(Progress_Bar_End(0), 190);
    EXPECT_EQ(Progress_Bar_End(1), 22);  // value 0
    Step_Progress(1);                     // 1 / 3 * 336 = 112
    EXPECT_EQ(Progress_Bar_End(1), 134);
    Step_Progress_Text(1, "Eigenwerte");
    EXPECT_EQ(Progress_Bar_End(1), 246);  // 2 / 3 * 336 = 224
    EXPECT_EQ(Get_Progress_Value(1), 2);
    Close_Progress_Panel();
}

// A value beyond the maximum or below zero keeps the fill inside the bar's frame (full at
// 22 + 336 = 358 for width 400, empty at 22); a step at the largest int stays there.
TEST_F(ProgressPanel, ValuesOutsideTheRangeStayInsideTheBar)
{
    Init_Progress_Descriptor(&d, 1);
    d.width = 400;
    d.bars[0].maximum = 10;
    Open_Progress_Panel(&d);
    struct Case {
        int value, end;
    } cases[] = {{10, 358}, {12, 358}, {2147483647, 358}, {-5, 22}, {-2147483647 - 1, 22}};
    for (const Case &c : cases) {
        Set_Progress_Value(0, c.value);
        EXPECT_EQ(Progress_Bar_End(0), c.end) << c.value;
        EXPECT_EQ(Get_Progress_Value(0), c.value);
    }
    Set_Progress_Value(0, 2147483647);
    Step_Progress(0);
    Step_Progress_Text(0, "weiter");
    EXPECT_EQ(Get_Progress_Value(0), 2147483647);
    Close_Progress_Panel();
}

TEST_F(ProgressPanel, InactiveBarsAndBadIndices)
{
    Init_Progress_Descriptor(&d, 2);
    d.width = 300;
    d.bars[0].maximum = 0;
    d.bars[1].maximum = 4;
    Open_Progress_Panel(&d);
    const int draws = Progress_Panel_Draw_Count();
    Step_Progress(0);  // maximum 0: nothing, no redraw
    Set_Progress_Value(0, 3);
    EXPECT_EQ(Get_Progress_Value(0), 0);
    EXPECT_EQ(Progress_Panel_Draw_Count(), draws);
    EXPECT_EQ(Progress_Bar_End(0), -1);
    for (int i : {5, -1, 1000, -2147483647 - 1}) {
        Step_Progress(i);
        Set_Progress_Value(i, 1);
        Set_Progress_Maximum(i, 7);
        Set_Progress_Text(i, "x");
        Reset_Progress_Bar(i);
        EXPECT_EQ(Get_Progress_Value(i), -1) << i;
    }
    EXPECT_EQ(Progress_Panel_Draw_Count(), draws);
    Reset_Progress_Bar(1);
    Step_Progress(1);
    EXPECT_EQ(Get_Progress_Value(1), 0);
    Close_Progress_Panel();

    // A descriptor with a count beyond five is held to five bars.
    Init_Progress_Descriptor(&d, 9);
    EXPECT_EQ(d.count, 5);
    Forbid_Progress_Panels();
    Open_Progress_Panel(&d);
    EXPECT_EQ(Progress_Panel_Open(), 0);
}

TEST_F(ProgressPanel, BusyBoxEdges)
{
    Update_Busy_Box("%s", "vor dem Zeigen");
    EXPECT_EQ(WKE_Message_Shown(), 0);
    Disable_Messages();
    Show_Busy_Box("%s", "aus");
    EXPECT_EQ(WKE_Message_Shown(), 0);
    Enable_Messages();
    Show_Busy_Box("Rechne %d von %d", 1, 3);
    EXPECT_EQ(WKE_Message_Shown(), 1);
    EXPECT_STREQ(WKE_Last_Message_Line(6),
                 "................... Bitte etwas Geduld ...................");
    Update_Busy_Box("%s", "100 % fertig");
    Disable_Messages();
    Close_Busy_Box();  // disabled: nothing
    EXPECT_EQ(WKE_Message_Shown(), 1);
    Enable_Messages();
    Close_Busy_Box();
    EXPECT_EQ(WKE_Message_Shown(), 0);
}

TEST_F(ProgressPanel, RenderedPanelForLookingAt)
{
    Init_Progress_Descriptor(&d, 3);
    std::strcpy(d.title, "Berechnung");
    d.width = 400;
    std::strcpy(d.bars[0].caption, "Decken");
    d.bars[0].maximum = 10;
    d.bars[0].kind = 1;
    std::strcpy(d.bars[1].caption, "Eigenformen");
    d.bars[1].maximum = 8;
    std::strcpy(d.bars[2].caption, "Ausgabe");
    Open_Progress_Panel(&d);
    Set_Progress_Value(0, 5);
    Step_Progress_Text(1, "Eigenform 1");
    screenshots::Keep_Screen("progress_panel.png");
    Close_Progress_Panel();
}

}  // namespace
