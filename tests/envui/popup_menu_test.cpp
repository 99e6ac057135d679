// Popup menus driven by scripted clicks, and the colour shading checked against hand
// calculations of the HLS round trip.

#include <gtest/gtest.h>

#include <cstring>

#include "envui/popup_menu.h"
#include "support/memory.h"

namespace {

class Popup : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        Popup_Menu_Reset();
        WKE_Set_Fixed_Metric(true);
    }
    void TearDown() override
    {
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
    static Popup_Menu_Request request(int n)
    {
        static const char *const comments[] = {"Eins", "Zwei", "Drei"};
        Popup_Menu_Request r{};
        r.x = 300;
        r.y = 300;
        r.sheet_x = 200;
        r.sheet_y = 100;
        r.title = "Auswahl";
        r.button_width = 30;
        r.button_height = 20;
        r.count = n;
        r.comments = comments;
        r.picture = "deskbuts.bmp";
        return r;
    }
};

// Fixed metric: font 0 is 13 pixels high, so the button row starts fh + 12 = 25 below the sheet
// top. Row menu with three 30-pixel buttons: R = 3 * 30 + 2 * 5 = 100, title "Auswahl" 8 * 7 - 3
// = 53 wide <= R + 16, so the first button is at x offset 7 and button k at 7 + (k - 1) * 35.
TEST_F(Popup, RowMenuReturnsTheClickedButtonAnd99Outside)
{
    WKE_Script_Click(200 + 7 + 35 + 5, 100 + 25 + 5);  // button 2
    EXPECT_EQ(Popup_Menu(request(3)), 2);
    EXPECT_EQ(WKE_Sheet_Count(), 0);
    WKE_Script_Click(10, 10);
    EXPECT_EQ(Popup_Menu(request(3)), 99);
    WKE_Post_Key(27);
    EXPECT_EQ(Popup_Menu(request(3)), 99);
    // Empty script: the break event ends the menu too.
    EXPECT_EQ(Popup_Menu(request(3)), 100);
    // No buttons: the title only, and Escape still gives 99.
    WKE_Post_Key(27);
    EXPECT_EQ(Popup_Menu(request(0)), 99);
    Popup_Menu_Request bad = request(3);
    bad.count = -2;
    EXPECT_EQ(Popup_Menu(bad), -3);
    bad = request(3);
    bad.button_width = -30;
    EXPECT_EQ(Popup_List_Menu(bad), -3);
}

// With 99 buttons the 99th would answer as Escape does, and with 98 Escape (99) would answer as
// the event n + 1 (-1): such menus are refused before anything is shown.
TEST_F(Popup, MenusWhoseAnswersWouldCollideAreRefused)
{
    for (const int n : {98, 99, 100, 1000}) {
        Popup_Menu_Request r = request(n);
        r.comments = nullptr;
        EXPECT_EQ(Popup_Menu(r), -3) << n;
        EXPECT_EQ(Popup_List_Menu(r), -3) << n;
        EXPECT_EQ(WKE_Sheet_Count(), 0);
    }
    Popup_Menu_Request r = request(Popup_Menu_Max_Buttons);
    r.comments = nullptr;
    WKE_Post_Key(27);
    EXPECT_EQ(Popup_Menu(r), 99);
}

TEST_F(Popup, PointerReturnsWhereTheLastMenuClosed)
{
    // The first opening puts the pointer on the first button's middle: (bw / 2 + 8, bh / 2 + 25).
    WKE_Post_Key(27);
    Popup_Menu(request(3));
    // A click at (250, 140) leaves the pointer 50, 40 from the sheet corner ...
    EXPECT_EQ(M_XPOS, 200 + 15 + 8);
    WKE_Script_Click(250, 140);
    Popup_Menu(request(3));
    // ... where the next opening of a sheet at another place puts it.
    Popup_Menu_Request r = request(3);
    r.sheet_x = 400;
    r.sheet_y = 300;
    WKE_Post_Key(27);
    Popup_Menu(r);
    EXPECT_EQ(M_XPOS, 450);
    EXPECT_EQ(M_YPOS, 340);
}

// A title wider than the row: "Eine sehr lange Ueberschrift" is 8 * 28 - 3 = 221 pixels, the
// row of two buttons R = 65, so W = 237 and the row is centred: c = (237 - 65) / 2 = 86, the first
// button at c - 1 = 85.
TEST_F(Popup, WideTitleCentresTheButtons)
{
    Popup_Menu_Request r = request(2);
    r.title = "Eine sehr lange Ueberschrift";
    WKE_Script_Click(200 + 7 + 5, 100 + 25 + 5);  // where the row would start under a short title
    EXPECT_EQ(Popup_Menu(r), 99);
    WKE_Script_Click(200 + 85 + 35 + 5, 100 + 25 + 5);
    EXPECT_EQ(Popup_Menu(r), 2);
}

// Column menu: W = bw + 16 = 46 grows to bw + comment width + 21 = 30 + 29 + 21 = 80 ("Eins",
// "Zwei", "Drei": 8 * 4 - 3 = 29); buttons at x offset W - 8 - bw = 42, button k at top
// 25 + (k - 1) * 25.
TEST_F(Popup, ColumnMenuLaysButtonsOutDownwards)
{
    WKE_Script_Click(200 + 42 + 5, 100 + 25 + 2 * 25 + 5);
    EXPECT_EQ(Popup_List_Menu(request(3)), 3);
    WKE_Script_Click(1000, 700);
    EXPECT_EQ(Popup_List_Menu(request(3)), 99);
}

TEST_F(Popup, VisualCheckButtonAndBlankRaster)
{
    ASSERT_GT(Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "x", 4, 1), 0);
    const int b = Add_Visual_Check_Button(120, 150, 321);
    ASSERT_GT(b, 0);
    EXPECT_STREQ(WKE_Comment_of_Element(b), "optische Kontrolle");
    Activate_Prop_Sheet();
    WKE_Script_Click(125, 155);
    EXPECT_EQ(Edit_Prop_Sheet(), 321);
    Undefine_Prop_Sheet();

    Button_Raster r{1, 1, 1, nullptr};
    EXPECT_EQ(Init_Blank_Raster(&r, 13, 40), 0);
    EXPECT_EQ(r.width, 13);
    EXPECT_EQ(r.height, 40);
    EXPECT_EQ(r.bytes_per_row, 0);
    ASSERT_NE(r.rows, nullptr);
    EXPECT_EQ(r.rows[0], 0);
    EXPECT_EQ(r.rows[1], 0);
    Mem_Free(__FILE__, __LINE__, "test", const_cast<unsigned char *>(r.rows));
    EXPECT_EQ(Init_Blank_Raster(&r, -1, 10), -1);
    EXPECT_EQ(r.rows, nullptr);
}

// Hand calculation of (100, 150, 200) through lightness, hue and saturation and back:
// v = 200/255, m = 100/255, l = 0.588235, d = 0.392157, s = d / (2 - v - m) = 0.476190; blue is
// the largest and red the smallest: h = (3 + g2) / 6 with g2 = 0.5, h = 0.583333 (sextant 3,
// f = 0.5), and the result is (m', v' - a, v') * 255 with a = v' sv f, sv = (v' - m') / v'.
// +20 %: l' = 0.705882, v' = l' + s - l' s = 0.845938, m' = 2 l' - v' = 0.565826, sv = 0.331126,
//        a = 0.140056 -> (144.29, 180.00, 215.71) -> (144, 180, 216).
// -20 %: l' = 0.470588, v' = l' (1 + s) = 0.694678, m' = 0.246499, sv = 0.645161, a = 0.224090
//        -> (62.86, 120.00, 177.14) -> (63, 120, 177).
TEST(Shading, HandCalculatedValues)
{
    struct Case {
        int r, g, b;
        double percent;
        int R, G, B;
    } cases[] = {
        {100, 150, 200, 20, 144, 180, 216},
        {100, 150, 200, -20, 63, 120, 177},
        {100, 150, 200, 0, 100, 150, 200},
        // Pure red and (200, 100, 100) have the hue 1, read as 0: they shade like any red.
        // (255, 0, 0) +20 %: l' = 0.6, s = 1, v' = 1, m' = 0.2 -> (255, 51, 51).
        {255, 0, 0, 20, 255, 51, 51},
        // (200, 100, 100) -20 %: l = 0.588235, s = 0.476190, l' = 0.470588, v' = 0.694678,
        // m' = 0.246499 -> (177, 63, 63).
        {200, 100, 100, -20, 177, 63, 63},
        {255, 0, 0, 0, 255, 0, 0},
        // White +20 % would be 306: each component is held at 255.
        {255, 255, 255, 20, 255, 255, 255},
        {0, 0, 0, 50, 0, 0, 0},
        // A grey has no saturation: (128, 128, 128) -50 % -> 64.
        {128, 128, 128, -50, 64, 64, 64},
        // Darkening past black stays black.
        {100, 150, 200, -250, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Shade_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.R) << c.r << "," << c.g << "," << c.b << " " << c.percent;
        EXPECT_EQ(g, c.G) << c.r << "," << c.g << "," << c.b << " " << c.percent;
        EXPECT_EQ(b, c.B) << c.r << "," << c.g << "," << c.b << " " << c.percent;
    }
}

TEST(Shading, ColourIndexGoesThroughThePalette)
{
    WKE_Screen_Reset();
    const int i = Nearest_RGB_Color(100, 150, 200);
    const int lighter = Shade_Color_Index(i, 20);
    int r, g, b;
    pxQCR(lighter, &r, &g, &b);
    EXPECT_EQ(r, 144);
    EXPECT_EQ(g, 180);
    EXPECT_EQ(b, 216);
    EXPECT_EQ(Shade_Color_Index(WHITE_CI, 20), WHITE_CI);
    WKE_Screen_Reset();
}

}  // namespace
