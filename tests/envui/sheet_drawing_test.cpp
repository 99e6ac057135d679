// The sheet transform checked by hand (rotation matrix by 0 and 90 degrees) and the drawing
// primitives counted in view-area items.

#include <gtest/gtest.h>

#include <cmath>

#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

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

}  // namespace
