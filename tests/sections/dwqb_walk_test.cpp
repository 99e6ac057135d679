// Shear lines, walkers and extreme values of the extended analysis.

#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Sums {
    double a = 0, sy = 0, sz = 0;
    int calls = 0;
    int stop_after = -1;
    std::vector<double> s1;
};

int add_edge(double y0, double z0, double y1, double z1, double, double s1, void *user)
{
    Sums *s = static_cast<Sums *>(user);
    double sums[14] = {};
    int started = 0;
    _Add_Segment_Integrals(sums, &started, y0, z0, y1, z1);
    s->a += sums[0], s->sy += sums[1], s->sz += sums[2];
    s->s1.push_back(s1);
    ++s->calls;
    return s->stop_after < 0 || s->calls < s->stop_after;
}

void extended_model()
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
}

} // namespace

// The six-point function: a and b at the ends, the straight value plus dev[k] at the inner points.
TEST(DwqbWalk, SixPointInterpolation)
{
    const double dev[4] = {0.3, -1.2, 2.5, 0.7}, zero[4] = {};
    const double a = 2, b = -4;
    const double pts[4] = {-0.6, -0.2, 0.2, 0.6};
    EXPECT_NEAR(_Interpolate_Line_Values(dev, a, b, -1), a, 1e-12);
    EXPECT_NEAR(_Interpolate_Line_Values(dev, a, b, 1), b, 1e-12);
    for (int k = 0; k < 4; ++k) {
        const double d = pts[k], straight = ((1 - d) * a + (1 + d) * b) / 2;
        EXPECT_NEAR(_Interpolate_Line_Values(dev, a, b, d), straight + dev[k], 1e-12) << d;
        EXPECT_NEAR(_Interpolate_Line_Values(zero, a, b, d * 0.7), ((1 - 0.7 * d) * a + (1 + 0.7 * d) * b) / 2, 1e-12);
    }
}

TEST(DwqbWalk, LineAndPiecePolygons)
{
    DWQB_Line_Geometry g;
    _Calc_Line_Geometry(0, 0, 10, 0, 5, 1, 1, 0.001, &g);
    Sums s;
    EXPECT_EQ(_Walk_Line_Polygon(&g, -1, add_edge, &s), 1);
    EXPECT_EQ(s.calls, 20);
    EXPECT_EQ(s.s1.back(), 1.0);
    // closing chord back to A: the polygon of the half circle
    double sums[14] = {};
    int st = 0;
    _Add_Segment_Integrals(sums, &st, 10, 0, 0, 0);
    EXPECT_NEAR(s.a + sums[0], -(25 * M_PI / 2) * std::sin(M_PI / 20) / (M_PI / 20), 1e-9);
    Sums one;
    one.stop_after = 1;
    EXPECT_EQ(_Walk_Line_Polygon(&g, -1, add_edge, &one), 0);
    EXPECT_EQ(one.calls, 1);
    EXPECT_EQ(_Walk_Line_Polygon(nullptr, -1, add_edge, &one), 0);
}

// The outline of a wall cut at the parameter x and closed through the centre line: its area and
// first moment are those of the cut-off part (tapered wall 0..10, thickness 2 at A, 4 at B).
TEST(DwqbWalk, OutlineBelowACut)
{
    extended_model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    const double v[9] = {2, 4, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, v);
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    const DWQB_Line *l = DWQB_Find_Line(1);
    for (double x : {-0.5, 0.0, 0.6, 1.0}) {
        Sums s;
        EXPECT_EQ(_Walk_Line_Outline_Below(l, x, add_edge, &s), 1);
        const double c = (x + 1) * 5;            // cut length from A
        const double tc = 2 + 2 * (c / 10);      // thickness at the cut
        const double area = c * (2 + tc) / 2;    // trapezoid
        const double sy = c * c + 0.2 * c * c * c / 3;  // integral of y t(y), t = 2 + 0.2 y, from 0 to c
        EXPECT_NEAR(s.a, area, 1e-9) << x;
        EXPECT_NEAR(s.sy, sy, 1e-9) << x;
        EXPECT_NEAR(s.sz, 0, 1e-9) << x;
    }
}

// Shear lines: an open T starts at a free end (0x20000); a closed tube starts with an unknown cell
// flow (0x30000); the line code of a third entry with, flags 0x10002 -> -10003.
TEST(DwqbWalk, ShearLinesAndLineCodes)
{
    extended_model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 10);
    DWQB_Add_Node(4, 0, 10);
    for (int i = 1; i <= 4; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i % 4 + 1, 1);
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(dwqb_shear_entries.size(), 4u);
    EXPECT_EQ(dwqb_shear_entries[0].flags & 0x30000, 0x30000);
    EXPECT_TRUE(dwqb_shear_entries[3].flags & 0x40000);
    int sign = 0;
    const int code = DWQB_Get_Line_Code(dwqb_shear_entries[0].line->id, &sign);
    EXPECT_EQ(std::abs(code), 1 + 1000 + 10000);

    extended_model();
    DWQB_Add_Node(1, -50, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 50, 0);
    DWQB_Add_Node(4, 0, -80);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, 5);
    DWQB_Add_Line_Const_Thickness(2, 3, 2, 5);
    DWQB_Add_Line_Const_Thickness(3, 4, 2, 5);
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(dwqb_shear_entries.size(), 3u);
    for (const DWQB_Shear_Entry &e : dwqb_shear_entries)
        EXPECT_EQ(e.flags & 0x10000, 0);
    EXPECT_TRUE(dwqb_shear_entries[0].flags & 0x20000);
    // the example code: third entry with the flags 0x10002
    dwqb_shear_entries[2].flags = 0x10002;
    EXPECT_EQ(DWQB_Get_Line_Code(dwqb_shear_entries[2].line->id, &sign), -10003);
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(DWQB_Get_Line_Code(77, &sign), 0);
    EXPECT_EQ(sign, 0);
}

// Extremes: flows of a single wall (0 at the ends, 3/(2h) in the middle); normal-stress
// coefficients over a rectangle's outline: 1/A -+ ... for a centric load.
TEST(DwqbWalk, Extremes)
{
    const double h = 100, t = 10;
    extended_model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, h);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, t);
    ASSERT_EQ(DWQB_Calculate(), 0);
    double mn[5], mx[5];
    ASSERT_EQ(DWQB_Get_Shear_Flow_Extremes(0, 0, 0, mn, mx), 1);
    EXPECT_NEAR(std::fmax(std::fabs(mn[1]), std::fabs(mx[1])), 3 / (2 * h), 1e-9);
    EXPECT_NEAR(std::fmin(std::fabs(mn[1]), std::fabs(mx[1])), 0, 1e-12);
    EXPECT_NEAR(mx[4], 1 / t, 1e-15);
    double smn[3], smx[3];
    ASSERT_EQ(DWQB_Get_Outline_Stress_Extremes(1, 0, 0, 1, 0, smn, smx), 1);
    EXPECT_NEAR(smn[0], 1 / (h * t), 1e-15);
    EXPECT_NEAR(smx[0], 1 / (h * t), 1e-15);
    const double W = t * h * h / 6;
    EXPECT_NEAR(smx[1], 1 / W, 1e-12);
    EXPECT_NEAR(smn[1], -1 / W, 1e-12);
}

// Warping ordinates of a doubly symmetric I about its shear centre: +-b h / 4 at the flange tips,
// so the normalised extreme is (b h / 4) / I_w.
TEST(DwqbWalk, WarpingValuesOfAnI)
{
    const double b = 100, h = 200, tf = 10, tw = 6;
    extended_model();
    DWQB_Add_Node(1, -b / 2, -h / 2);
    DWQB_Add_Node(2, 0, -h / 2);
    DWQB_Add_Node(3, b / 2, -h / 2);
    DWQB_Add_Node(4, -b / 2, h / 2);
    DWQB_Add_Node(5, 0, h / 2);
    DWQB_Add_Node(6, b / 2, h / 2);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, tf);
    DWQB_Add_Line_Const_Thickness(2, 2, 3, tf);
    DWQB_Add_Line_Const_Thickness(3, 4, 5, tf);
    DWQB_Add_Line_Const_Thickness(4, 5, 6, tf);
    DWQB_Add_Line_Const_Thickness(5, 2, 5, tw);
    ASSERT_EQ(DWQB_Calculate(), 0);
    double mn[5], mx[5];
    ASSERT_EQ(DWQB_Get_Warping_Extremes(2, 0, 0, 11, mn, mx), 1);
    EXPECT_NEAR(mx[0], b * h / 4, 1e-9 * b * h);
    EXPECT_NEAR(mn[0], -b * h / 4, 1e-9 * b * h);
    const double iw = tf * b * b * b * h * h / 24;
    ASSERT_EQ(DWQB_Get_Warping_Stress_Extremes(0, mn, mx), 1);
    EXPECT_NEAR(mx[0], b * h / 4 / iw, 1e-6 * b * h / 4 / iw);
    double y, z;
    EXPECT_EQ(DWQB_Line_Center_Point(DWQB_Find_Line(5), 0, &y, &z), DWQB_Find_Line(5));
    EXPECT_NEAR(z, 0, 1e-12);
    EXPECT_EQ(DWQB_Line_Center_Point(nullptr, 0, &y, &z), nullptr);
    EXPECT_EQ(y, 0);
}
