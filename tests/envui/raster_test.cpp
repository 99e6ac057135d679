// World-coordinate drawing routines, checked on the recorded call trace of the virtual screen.
// The expected pixel values are recomputed by hand from the transform
// px = sx (cos a (x - ox) + sin a (y - oy)), py = sy (cos a (y - oy) - sin a (x - ox)),
// rounded half away from zero.

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "envui/raster.h"
#include "envui/text_width.h"
#include "envui/window_library.h"

namespace {

class Raster : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        Raster_Drawing_Reset();
        WKE_Set_Fixed_Metric(true);
        WKE_Trace_Enable(true);
    }
    void TearDown() override
    {
        WKE_Screen_Reset();
        Raster_Drawing_Reset();
    }

    // The trace lines that begin with one of the names.
    static std::vector<std::string> calls(std::initializer_list<const char *> names)
    {
        std::vector<std::string> out;
        for (const std::string &line : WKE_Trace())
            for (const char *n : names)
                if (line.rfind(std::string(n) + " ", 0) == 0 || line == n)
                    out.push_back(line);
        return out;
    }
    static bool traced(const std::string &line)
    {
        const auto &t = WKE_Trace();
        return std::find(t.begin(), t.end(), line) != t.end();
    }
};

using Lines = std::vector<std::string>;

TEST_F(Raster, HorizontalDimensionOfTheWorkedExample)
{
    // (1, 1)-(3, 1), scales 100, extension 20: e = 5/100, d = 20/100, h = 10/100, m = 2.
    Set_World_Transform(0, 0, 0, 100, 100);
    Draw_Dimension(2, 1, 1, 3, 1, 20);
    EXPECT_EQ(calls({"pxLine"}), (Lines{"pxLine 95 100 305 100", "pxLine 100 95 100 120", "pxLine 300 95 300 120"}));
    EXPECT_TRUE(traced("pxOrnt 3.14159 0"));
    EXPECT_EQ(calls({"pxGBTt"}), (Lines{"pxGBTt 200 110 200 110 \"2.00\" 4 210"}));
}

TEST_F(Raster, VerticalDimensionOfTheWorkedExample)
{
    // Direction pi/2: the rotated frame has u = y, v = -x, so P2 = (1, -1.05) is the world
    // point (1.05, 1), P8 = (2, -0.9) the world point (0.9, 2).
    Set_World_Transform(0, 0, 0, 100, 100);
    Draw_Dimension(2, 1, 1, 1, 3, 20);
    EXPECT_EQ(calls({"pxLine"}), (Lines{"pxLine 100 95 100 305", "pxLine 105 100 80 100", "pxLine 105 300 80 300"}));
    EXPECT_TRUE(traced("pxOrnt 1.5708 0"));
    EXPECT_EQ(calls({"pxGBTt"}), (Lines{"pxGBTt 90 200 90 200 \"2.00\" 4 210"}));
}

TEST_F(Raster, LengthTextsRoundToHalfCentimetres)
{
    struct Case {
        double length;
        const char *text, *small_text;
        int drawn;
    };
    const Case cases[] = {{1.245, "1.24", "5", 1}, {1.248, "1.25", "", 1}, {0.125, "12", "5", 1},
                          {0.128, "13", "", 1},    {0.01, "1", "", 1},       {2.0, "2.00", "", 1},
                          {0.005, "", "", 0}};
    for (const Case &c : cases) {
        char text[32], small_text[8];
        EXPECT_EQ(Dimension_Texts(c.length, text, small_text), c.drawn) << c.length;
        EXPECT_STREQ(text, c.text) << c.length;
        EXPECT_STREQ(small_text, c.small_text) << c.length;
    }
}

TEST_F(Raster, SmallFiveSitsBesideTheLengthText)
{
    // 1.245 m from (1, 1): m = 1.6225. Fixed metric: a graphic character is 0.6 h 0.7 wide
    // with 0.1 h between characters: "1.24" at h 12 is 4 * 5.04 + 3 * 1.2 = 23.76 -> 24,
    // "5" at h 8.4 is 3.528 -> 4, so W = 28. The "5" follows the length in reading direction:
    // P9 = (1.6225 + 28/200, 1 + 0.1 + 0.1), centred 14 pixels right of the length's centre,
    // which is where a 4 pixel text after a 24 pixel one centred at 162.25 sits (174.25 + 2).
    Set_World_Transform(0, 0, 0, 100, 100);
    Draw_Dimension(2, 1, 1, 2.245, 1, 20);
    EXPECT_EQ(calls({"pxGBTt"}),
              (Lines{"pxGBTt 162 110 162 110 \"1.24\" 4 210", "pxGBTt 176 120 176 120 \"5\" 1 210"}));
    EXPECT_EQ(calls({"pxChH"}), (Lines{"pxChH 12", "pxChH 8.4", "pxChH 12", "pxChH 8.4"}));
}

TEST_F(Raster, TinyDimensionDrawsNothing)
{
    Set_World_Transform(0, 0, 0, 100, 100);
    Draw_Dimension(2, 1, 1, 1.005, 1, 20);
    EXPECT_TRUE(calls({"pxLine", "pxGBTt"}).empty());
    Draw_Dimension(2, 1, 1, 1.01, 1, 20);
    EXPECT_EQ(calls({"pxGBTt"}).size(), 1u);
    EXPECT_NE(calls({"pxGBTt"})[0].find("\"1\""), std::string::npos);
}

TEST_F(Raster, ArrowHeads)
{
    Draw_World_Arrow(0, 0, 100, 0, 10, 8, 1);
    EXPECT_EQ(calls({"pxLine", "pxFill"}), (Lines{"pxLine 0 0 100 0", "pxFill 3 100 0 90 -4 90 4"}));
    WKE_Trace_Clear();
    // Head 5 x 5 on a 5 long arrow; the half pixels go away from zero.
    Draw_World_Arrow(0, 0, 5, 0, 10, 8, 1);
    EXPECT_EQ(calls({"pxLine", "pxFill"}), (Lines{"pxLine 0 0 5 0", "pxFill 3 5 0 0 -3 0 3"}));
    WKE_Trace_Clear();
    Draw_World_Arrow(0, 0, 100, 0, 10, 8, 0);
    EXPECT_EQ(calls({"pxLine", "pxFill"}), (Lines{"pxLine 0 0 100 0", "pxLine 90 -4 100 0", "pxLine 90 4 100 0"}));
}

TEST_F(Raster, BarsAndPatterns)
{
    Fill_World_Bar(0, 0, 100, 0, 10, nullptr);
    Fill_World_Bar(0, 0, 0, 100, 10, nullptr);
    EXPECT_EQ(calls({"pxFill"}), (Lines{"pxFill 4 0 5 100 5 100 -5 0 -5", "pxFill 4 -5 0 -5 100 5 100 5 0"}));
    WKE_Trace_Clear();
    const int rows[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                          0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
    Fill_World_Bar(0, 0, 100, 0, 10, rows);
    const auto t = WKE_Trace();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].rfind("pxSUFA 0x1111", 0), 0u);
    EXPECT_EQ(t[1].rfind("pxFill 4", 0), 0u);
    EXPECT_EQ(t[2], "pxSFA 0");
}

TEST_F(Raster, LineWidthAndStyleCombinations)
{
    struct Case {
        int width, style;
        double x0, y0, x1, y1;
        Lines expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 100, 10, {}},
        {1, 1, 0, 0, 100, 10, {"pxLine 0 0 100 10"}},
        {2, 1, 0, 0, 100, 10, {"pxSLn 1", "pxLine 0 1 100 11", "pxSLn 1", "pxLine 0 0 100 10"}},
        {3, 2, 0, 0, 10, 100,
         {"pxSLn 2", "pxLine 1 0 11 100", "pxSLn 2", "pxLine 0 0 10 100", "pxSLn 2", "pxLine -1 0 9 100"}},
        {2, 2, 100, 0, 0, 0, {"pxSLn 2", "pxLine 101 0 1 0", "pxSLn 2", "pxLine 100 0 0 0"}},
        {4, 1, 0, 0, 100, 10, {"pxTkLn 0 0 100 10 4"}},
        {2, 0, 0, 0, 100, 10, {"pxTkLn 0 0 100 10 2"}},
        {3, 0, 0, 0, 100, 10, {"pxTkLn 0 0 100 10 3"}},
    };
    for (const Case &c : cases) {
        Raster_Drawing_Reset();
        Set_World_Line_Style(c.style);
        Set_World_Line_Width(c.width);
        WKE_Trace_Clear();
        Draw_World_Line(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(calls({"pxLine", "pxSLn", "pxTkLn"}), c.expected) << c.width << " " << c.style;
    }
}

TEST_F(Raster, WidthZeroDrawsNoOutlinesButFills)
{
    Set_World_Line_Width(0);
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    Draw_World_Rect(0, 0, 10, 10);
    Draw_World_Circle(50, 50, 10);
    Draw_World_Polygon(3, xs, ys);
    EXPECT_TRUE(calls({"pxLine", "pxTkLn"}).empty());
    Fill_World_Polygon(3, xs, ys);
    Fill_World_Circle(50, 50, 10);
    Fill_World_Rect(0, 0, 10, 10);
    EXPECT_EQ(calls({"pxFill", "pxRect"}).size(), 3u);
}

TEST_F(Raster, DotsGrowIntoDiscs)
{
    struct Case {
        int width;
        int radius;  // 0: a single pxDot
    };
    for (Case c : {Case{1, 0}, Case{2, 0}, Case{3, 2}, Case{6, 3}}) {
        Set_World_Line_Width(c.width);
        WKE_Trace_Clear();
        Draw_World_Dot(100, 50);
        const Lines t = calls({"pxDot", "pxFill"});
        ASSERT_EQ(t.size(), 1u);
        if (c.radius == 0) {
            EXPECT_EQ(t[0], "pxDot 100 50");
        } else {
            // 72 points from angle 0: the first is (100 + r, 50), the 19th (90 degrees) (100, 50 + r).
            const std::string head = "pxFill 72 " + std::to_string(100 + c.radius) + " 50 ";
            EXPECT_EQ(t[0].rfind(head, 0), 0u) << t[0];
        }
    }
}

TEST_F(Raster, CircleIsSeventyTwoChords)
{
    Draw_World_Circle(0, 0, 100);
    const Lines t = calls({"pxLine"});
    ASSERT_EQ(t.size(), 72u);
    // cos 5 deg = 0.996195, sin 5 deg = 0.087156.
    EXPECT_EQ(t[0], "pxLine 100 0 100 9");
    EXPECT_EQ(t[71], "pxLine 100 -9 100 0");
}

TEST_F(Raster, TransformRoundTripAndPartialScale)
{
    Set_World_Transform(2, -3, 0.7, 25, -40);
    double x = 7.25, y = 1.5;
    World_to_Pixel(&x, &y);
    Pixel_to_World(&x, &y);
    EXPECT_NEAR(x, 7.25, 1e-12);
    EXPECT_NEAR(y, 1.5, 1e-12);
    double only_y = 2;
    World_to_Pixel_Partial(nullptr, &only_y);
    EXPECT_DOUBLE_EQ(only_y, -80);
    double only_x = 2;
    World_to_Pixel_Partial(&only_x, nullptr);
    EXPECT_DOUBLE_EQ(only_x, 50);
    // Rotation by 90 degrees: world (1, 0) goes to px = sx sin.. = (0, -1) with unit scales.
    Set_World_Transform(0, 0, M_PI / 2, 1, 1);
    double a = 1, b = 0;
    World_to_Pixel(&a, &b);
    EXPECT_NEAR(a, 0, 1e-12);
    EXPECT_NEAR(b, -1, 1e-12);
    EXPECT_NEAR(World_Distance_in_Pixels(0, 0, 3, 4), 5, 1e-12);
}

TEST_F(Raster, AxisCrossArrowsAndLabels)
{
    // Scale 1: h = 10, heads 10 x 8, labels 6 pixels off the arrow ends.
    Draw_Axis_Cross(0, 0, "x", "y", 100, 50, 0, 1);
    EXPECT_EQ(calls({"pxFill"}), (Lines{"pxFill 3 100 0 90 -4 90 4", "pxFill 3 0 50 4 40 -4 40"}));
    EXPECT_EQ(calls({"pxText"}), (Lines{"pxText 6 50 \"y\" 1", "pxText 100 -6 \"x\" 1"}));
    EXPECT_EQ(calls({"Pop_RFont"}), (Lines{"Pop_RFont 4096"}));
}

TEST_F(Raster, WorldTexts)
{
    Set_World_Transform(0, 0, 0, 10, 10);
    Draw_World_Text_Heavy(1, 2, "ab", 4098);
    EXPECT_EQ(calls({"pxText", "Pop_RFont", "Push_RFont"}),
              (Lines{"Pop_RFont 4098", "pxText 10 20 \"ab\" 2", "pxText 11 20 \"ab\" 2", "Push_RFont"}));
    WKE_Trace_Clear();
    // Fixed metric, font 4096: 6 pixels a character, "abc" is 18 wide.
    Draw_World_Text_Right(10, 10, "abc", 4096);
    Draw_World_Text_Right(10, 10, "abc", 4096 | 0x10000);
    EXPECT_EQ(calls({"pxText"}), (Lines{"pxText 84 100 \"abc\" 3", "pxText 82 100 \"abc\" 3"}));
    EXPECT_EQ(Get_Text_Width_with_Margin("abc", 4096), 21);
    EXPECT_EQ(Get_Text_Width_with_Margin("abc", 4096 | 0x10000), 23);
    EXPECT_EQ(Get_Font_Text_Width("abcd", 0), 29);
    EXPECT_EQ(Get_Text_Width(nullptr), 0);
}

TEST_F(Raster, AlignedTextCodes)
{
    struct Case {
        int vertical, horizontal, code;
    };
    const Case cases[] = {{0, 1, 204}, {0, 4, 202}, {0, 0, 201}, {4, 1, 212}, {4, 4, 210},
                          {4, 7, 209}, {2, 1, 228}, {2, 4, 226}, {2, 2, 225}};
    for (const Case &c : cases) {
        WKE_Trace_Clear();
        Draw_World_Text_Aligned(100, 100, "x", 4096, c.vertical, c.horizontal);
        EXPECT_EQ(calls({"pxBTxt"}), (Lines{"pxBTxt 95 95 105 105 \"x\" 1 " + std::to_string(c.code)}));
    }
}

TEST_F(Raster, TextFields)
{
    pxFgc(3);
    Fill_Text_Field(10, 20, 3, 12);
    EXPECT_EQ(calls({"pxFgc", "pxRect"}), (Lines{"pxFgc 3", "pxFgc 12", "pxRect 9 23 34 10"}));
    EXPECT_EQ(pxQFgc(), 12);
    WKE_Trace_Clear();
    Clear_Text_Field(10, 20, 2.5);
    EXPECT_EQ(calls({"pxFgc", "pxRect"}), (Lines{"pxFgc -1", "pxRect 9 23 30 10", "pxFgc 12"}));
    for (auto [state, colour] : {std::pair<int, int>{-1, -6}, {0, -1}, {5, -9}}) {
        WKE_Trace_Clear();
        Draw_Text_Field(1, 2, "t", 4096, state);
        EXPECT_EQ(calls({"pxFgc"}), (Lines{"pxFgc " + std::to_string(colour), "pxFgc 12"}));
    }
}

TEST_F(Raster, ZoomFrameLeavesTheScreenAsItWas)
{
    pxFgc(Nearest_RGB_Color(20, 200, 90));
    pxRect(0, 0, 300, 300);
    const QImage before = WKE_Screen_Copy();
    pxFgc(5);
    Animate_Zoom_Frame(0, 0, 10, 10, 100, 50, 200, 110);
    EXPECT_EQ(WKE_Screen_Copy(), before);
    EXPECT_EQ(pxQFgc(), 5);
    EXPECT_EQ(calls({"pxFlsh"}).size(), 7u);
    const Lines lines = calls({"pxLine"});
    ASSERT_EQ(lines.size(), 56u);
    // Step 1: 100/6 and 50/6 truncate to 16 and 8; 190/6 and 100/6 to 41 and 26.
    EXPECT_EQ(lines[8], "pxLine 16 8 41 8");
    EXPECT_EQ(lines[48], "pxLine 100 50 200 50");
    const Lines ops = calls({"pxSBop"});
    EXPECT_EQ(ops, (Lines{"pxSBop 3", "pxSBop 0"}));
}

TEST_F(Raster, FillPatternsOfTheModule)
{
    Set_Dot_Fill_Pattern();
    Set_Wave_Fill_Pattern();
    Set_Line_Fill_Pattern();
    const Lines t = calls({"pxSUFA"});
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].substr(0, 28), "pxSUFA 0x5555 0x0000 0x5555 ");
    EXPECT_EQ(t[1].substr(0, 42), "pxSUFA 0x0810 0x0660 0x9189 0x6006 0x0810 ");
    EXPECT_EQ(t[2].substr(0, 21), "pxSUFA 0x1111 0x1111 ");
}

TEST_F(Raster, HostileInputIsCutOrIgnored)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Set_World_Line_Width(3);
    Set_World_Line_Style(1);
    Draw_World_Line(-1e300, 5, 1e300, 7);
    Draw_World_Line(nan, 0, 10, inf);
    Fill_World_Bar(0, 0, 1e308, 1e308, 1e308, nullptr);
    Draw_World_Circle(0, 0, 1e200);
    Fill_World_Circle(0, 0, 1e200);
    Draw_World_Polygon(-4, nullptr, nullptr);
    Fill_World_Polygon(2, nullptr, nullptr);
    Draw_World_Text(1e100, -1e100, nullptr, 4096);
    Draw_World_Text_Aligned(0, 0, nullptr, 77777, 0, 0);
    Fill_Text_Field(10, 10, 1e300, 2);
    Animate_Zoom_Frame(-2000000000, 0, 2000000000, 10, 0, -2000000000, 5, 2000000000);
    Draw_Axis_Cross(0, 0, nullptr, nullptr, 100, 100, 0, 0);
    Set_World_Transform(0, 0, 0, 0, 0);
    WKE_Trace_Clear();
    Draw_Dimension(2, 0, 0, 1, 1, 20);  // zero scales: no picture to draw into
    EXPECT_TRUE(calls({"pxLine", "pxGBTt"}).empty());
    double x = 5, y = 5;
    Pixel_to_World(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

// A line far beyond the screen keeps its direction up to where it leaves the pixel range
// (cut by hand: (0, 0) to (4e9, 2e9) leaves x = 1e9 at y = 5e8); a coordinate that is no finite
// number draws nothing, not a line to the origin.
TEST_F(Raster, FarLinesKeepTheirDirectionAndNonFiniteDrawsNothing)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Set_World_Transform(0, 0, 0, 1, 1);
    Set_World_Line_Width(1);
    WKE_Trace_Clear();
    Draw_World_Line(0, 0, 4e9, 2e9);
    Draw_World_Line(-3e9, 10, 3e9, 10);
    EXPECT_EQ(calls({"pxLine"}), (Lines{"pxLine 0 0 1000000000 500000000",
                                        "pxLine -1000000000 10 1000000000 10"}));
    WKE_Trace_Clear();
    Draw_World_Line(nan, 0, 10, 10);
    Draw_World_Line(0, 0, 10, inf);
    Draw_World_Line(5e9, 0, 6e9, 1);  // wholly outside
    Draw_World_Dot(nan, 3);
    Fill_World_Rect(0, 0, nan, 5);
    Fill_World_Circle(inf, 0, 3);
    const double xs[3] = {0, 10, nan}, ys[3] = {0, 0, 10};
    Fill_World_Polygon(3, xs, ys);
    Fill_World_Bar(0, 0, 10, nan, 2, nullptr);
    EXPECT_TRUE(calls({"pxLine", "pxTkLn", "pxDot", "pxRect", "pxFill"}).empty());
}

}  // namespace
