// The sheet transform checked by hand (rotation matrix by 0 and 90 degrees) and the drawing
// primitives counted in view-area items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "screenshot_util.h"

namespace {

class SheetDrawing : public ::testing::Test {
protected:
    int area = -1;
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        View_Areas_Reset();
        Sheet_Adders_Reset();
        Sheet_Drawing_Reset();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Blatt", 100, 0);
        area = Create_View_Area(110, 130, 610, 430, 0, 0);
        Activate_Prop_Sheet();
        Select_Sheet_Area(area);
    }
    void TearDown() override
    {
        Sheet_Drawing_Reset();
        Sheet_Adders_Reset();
        View_Areas_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
};

TEST_F(SheetDrawing, TransformByHand)
{
    struct Case {
        double x0, y0, angle_deg, scale, x, y, px, py;
    } cases[] = {
        {0, 0, 0, 1, 7, -3, 7, -3},     // default: a sheet point is its pixel
        {0, 0, 0, 2, 10, 5, 20, 10},    // scale 2
        {0, 0, 90, 1, 10, 0, 0, -10},   // cos 90 = 0, sin 90 = 1: (10, 0) -> (0, -10)
        {4, 6, 0, 2, 10, 5, 16, 4},     // origin subtracted after scaling: 2*10-4, 2*5-6
        {4, 6, 90, 2, 10, 5, 4, -16},   // (u, v) = (16, 4) -> (v, -u)
    };
    for (const Case &c : cases) {
        Set_Sheet_Transform(c.x0, c.y0, c.angle_deg * std::acos(-1.0) / 180.0, c.scale);
        double x = c.x, y = c.y;
        Sheet_to_Pixel(&x, &y);
        EXPECT_NEAR(x, c.px, 1e-12);
        EXPECT_NEAR(y, c.py, 1e-12);
        Pixel_to_Sheet(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    Set_Sheet_Transform(0, 0, 0, 2);
    EXPECT_DOUBLE_EQ(Sheet_Pixel_Distance(0, 0, 3, 4), 10.0);  // 3-4-5 triangle, doubled
    Set_Sheet_Transform(0, 0, 0, 0);
    EXPECT_EQ(Get_Sheet_Scale(), 1.0);  // a zero scale is never kept
}

TEST_F(SheetDrawing, ItemsOfTheDrawings)
{
    Set_Sheet_Transform(0, 0, 0, 2);
    Draw_Sheet_Line(1.25, -1.25, 3, 4);
    const View_Area_Item *line = View_Area_Item_at(area, 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x0, 3);   // 2.5 rounds away from zero
    EXPECT_EQ(line->y0, -3);  // -2.5 likewise
    EXPECT_EQ(line->x1, 6);
    EXPECT_EQ(line->y1, 8);
    Clear_View_Area(area);
    Draw_Sheet_Circle(5, 5, 0);
    EXPECT_EQ(View_Area_Item_Count(area), 72);
    Clear_View_Area(area);
    Draw_Sheet_Arc(0, 0, 10, 30, 30);
    EXPECT_EQ(View_Area_Item_Count(area), 0);
    Draw_Sheet_Arc(0, 0, 10, 0, 360);
    EXPECT_EQ(View_Area_Item_Count(area), 72);
    Clear_View_Area(area);
    struct Step {
        double r, step;
        int rects;
    } steps[] = {{5, 5.625, 16}, {50, 2.8125, 32}, {500, 1.40625, 64}};
    for (const Step &s : steps) {
        double d = 0;
        EXPECT_EQ(Fill_Sheet_Circle(0, 0, s.r, &d), s.rects);
        EXPECT_DOUBLE_EQ(d, s.step);
    }
    Clear_View_Area(area);
    Set_Sheet_Draw_Flag(0);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Draw_Sheet_Polygon(3, xs, ys);
    Draw_Sheet_Rect(0, 0, 1, 1);
    EXPECT_EQ(View_Area_Item_Count(area), 0);
    Fill_Sheet_Rect(0, 0, 1, 1);
    EXPECT_EQ(View_Area_Item_Count(area), 1);  // fills still fill
    Set_Sheet_Draw_Flag(1);
    Draw_Sheet_Polygon(3, xs, ys);
    EXPECT_EQ(View_Area_Item_Count(area), 4);
}

// Dimension figures worked by hand: t = 5 / s and q = e / s in sheet units are 5 and e pixels.
// Horizontal P0 (0, 0) - P1 (100, 0), e = 20: dimension line (-5, 0)-(105, 0), extension lines
// (0, -5)-(0, 20) and (100, -5)-(100, 20). At scale 2 every pixel figure doubles except the
// 5 and e ends. Vertical P1 (0, 100): turned by 90 degrees, the normal (-1, 0) puts the 5 pixels
// at +x and e at -x.
TEST_F(SheetDrawing, DimensionFiguresByHand)
{
    struct Line {
        int x0, y0, x1, y1;
    };
    struct Case {
        int type;
        double scale, x1, y1, e;
        Line lines[3];
    } cases[] = {
        {2, 1, 100, 0, 20, {{-5, 0, 105, 0}, {0, -5, 0, 20}, {100, -5, 100, 20}}},
        {2, 2, 100, 0, 20, {{-5, 0, 205, 0}, {0, -5, 0, 20}, {200, -5, 200, 20}}},
        {2, 1, 0, 100, 20, {{0, -5, 0, 105}, {5, 0, -20, 0}, {5, 100, -20, 100}}},
        // Type 3 maps both points back through the scale first: pixel offsets (0,0)-(100,0)
        // at scale 2 are sheet (0,0)-(50,0) and come out as the 100 pixels again.
        {3, 2, 100, 0, 20, {{-5, 0, 105, 0}, {0, -5, 0, 20}, {100, -5, 100, 20}}},
    };
    for (const Case &c : cases) {
        Clear_View_Area(area);
        Set_Sheet_Transform(0, 0, 0, c.scale);
        Set_Sheet_Draw_Flag(0);  // the figure does not look at the draw flag
        Draw_Sheet_Dimension(c.type, 0, 0, c.x1, c.y1, c.e);
        ASSERT_EQ(View_Area_Item_Count(area), 3);
        for (int i = 0; i < 3; ++i) {
            const View_Area_Item *item = View_Area_Item_at(area, i);
            EXPECT_EQ(item->type, VA_LINE);
            EXPECT_EQ(item->x0, c.lines[i].x0) << "case scale " << c.scale << " line " << i;
            EXPECT_EQ(item->y0, c.lines[i].y0) << "line " << i;
            EXPECT_EQ(item->x1, c.lines[i].x1) << "line " << i;
            EXPECT_EQ(item->y1, c.lines[i].y1) << "line " << i;
        }
    }
    Clear_View_Area(area);
    Draw_Sheet_Dimension(2, 3, 3, 3, 3, 10);  // no direction: nothing
    EXPECT_EQ(View_Area_Item_Count(area), 0);
}

// The filled polygon is drawn at paint time from the one kept polygon: a second call replaces the
// Hostile coordinates: a point that is no finite number draws nothing (no item), and a line far
// off the sheet is cut where it leaves the pixel range with its direction kept ((0, 0) to
// (4e9, 2e9) leaves x = 1e9 at y = 5e8), never cast into an int it does not fit.
TEST_F(SheetDrawing, HugeAndNonFiniteCoordinates)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    Set_Sheet_Transform(0, 0, 0, 1);
    Clear_View_Area(area);
    Draw_Sheet_Line(nan, 0, 10, 10);
    Draw_Sheet_Line(0, 0, inf, 10);
    Fill_Sheet_Rect(0, 0, nan, 10);
    const double xs[3] = {0, 10, nan}, ys[3] = {0, 0, 10};
    Fill_Sheet_Polygon(3, xs, ys);
    Draw_Sheet_Circle(0, 0, inf);
    Fill_Sheet_Circle(0, 0, nan);
    Draw_Sheet_Dimension(2, 0, 0, inf, 0, 20);
    EXPECT_EQ(View_Area_Item_Count(area), 0);
    Draw_Sheet_Line(0, 0, 4e9, 2e9);
    Fill_Sheet_Rect(-1e300, -1e300, 1e300, 1e300);
    ASSERT_EQ(View_Area_Item_Count(area), 2);
    const View_Area_Item *line = View_Area_Item_at(area, 0);
    EXPECT_EQ(line->x0, 0);
    EXPECT_EQ(line->y0, 0);
    EXPECT_EQ(line->x1, 1000000000);
    EXPECT_EQ(line->y1, 500000000);
}

// first polygon's points, so both items paint the second one.
TEST_F(SheetDrawing, FilledPolygonKeepsOnePolygon)
{
    const int red = Nearest_RGB_Color(255, 0, 0);
    const unsigned red_rgb = 0xFF0000;
    Set_Sheet_Background_Color(red);
    const double tx[3] = {10, 110, 10}, ty[3] = {10, 10, 110};
    Fill_Sheet_Polygon(3, tx, ty);
    ASSERT_EQ(View_Area_Item_Count(area), 1);
    EXPECT_EQ(View_Area_Item_at(area, 0)->type, VA_OWNER_DRAWN);
    auto red_box = [&](int *w, int *h, int *count) {
        Update_View_Area(area);
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        *count = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x)
                if (WKE_Screen_Pixel(x, y) == red_rgb) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                    ++*count;
                }
        *w = x1 - x0 + 1;
        *h = y1 - y0 + 1;
    };
    int w, h, n;
    red_box(&w, &h, &n);
    EXPECT_NEAR(w, 101, 1);
    EXPECT_NEAR(h, 101, 1);
    EXPECT_NEAR(n, 101 * 102 / 2, 150);  // half of the square, diagonal included
    const double qx[4] = {200, 250, 250, 200}, qy[4] = {20, 20, 60, 60};
    Fill_Sheet_Polygon(4, qx, qy);
    ASSERT_EQ(View_Area_Item_Count(area), 2);  // the triangle's item now paints the quad too
    red_box(&w, &h, &n);
    EXPECT_NEAR(w, 51, 1);
    EXPECT_NEAR(h, 41, 1);
    screenshots::Keep_Screen("sheet_polygon.png");
}

}  // namespace
