// The gates of the line model: numbers that no formula of the analysis can carry are refused
// (sagitta, coordinates, thicknesses), the walls through one node are united exactly however many
// they are, and values that stand in for a missing outline stay within the bounds of the walls.

#include "sections/dwqb_internal.h"
#include "tests/sections/section_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace dwqb_gates_test {

namespace {

const double *V() { return DWQB_Profile.values; }

// One wall (0, 0) - (100, 0), t 10, with the sagitta h.
void arc_wall(double h, int options)
{
    DWQB_Init();
    DWQB_Profile.options = options;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    const double v[9] = {10, 10, h, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, v);
}

// An angle of two walls (0, 0) - (100 s, 0) - (100 s, 100 s), each t = 10 s.
void scaled_angle(double s, double t_factor = 1)
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100 * s, 0);
    DWQB_Add_Node(3, 100 * s, 100 * s);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, 10 * s * t_factor);
    DWQB_Add_Line_Const_Thickness(2, 2, 3, 10 * s * t_factor);
}

} // namespace

// A sagitta that is no number, or so large that its arc closes its circle but for a slit double
// precision cannot place, is refused in both roads; before, NaN was taken as a straight wall
// (A 1000) and 1e30 gave "approximate" values with A = -2.7e44. Arcs up to that bound, major arcs
// included, keep the area of their annular sector, 2 theta R t with tan(theta / 2) = 2 h / c.
TEST(DwqbGates, SagittaWithinItsBound)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (int options : {0, static_cast<int>(DWQB_OPT_EXTENDED)})
        for (double h : {nan, inf, -inf, 1e30, -1e30, 1e300, 1.0000001e8, -1.0000001e8}) {
            arc_wall(h, options);
            EXPECT_EQ(DWQB_Calculate(), DWQB_OUT_OF_RANGE) << "sagitta " << h << " options " << options;
            EXPECT_EQ(DWQB_Get_Status(), DWQB_OUT_OF_RANGE);
            EXPECT_EQ(V()[0], 0) << h;
        }
    const double c = 100, t = 10;
    for (double h : {50.0, -50.0, 100.0, 1e4, -1e4, 1e8}) {
        arc_wall(h, DWQB_OPT_EXTENDED);
        ASSERT_EQ(DWQB_Calculate(), 0) << h;
        const double theta = 2 * std::atan(2 * std::fabs(h) / c), R = (c * c + 4 * h * h) / (8 * std::fabs(h));
        EXPECT_NEAR(V()[0], 2 * theta * R * t, 2e-9 * 2 * theta * R * t) << h;
    }
}

// Coordinates whose section values leave the doubles (1e200: I ~ 1e800; 1e-200: the chord's
// square is 0) are out of range, not "zero length" as before; so is a thickness of 1e300. The
// window's own edges are taken.
TEST(DwqbGates, NumbersOutOfRange)
{
    struct Case {
        double scale, t_factor;
        int status;
    };
    const Case cases[] = {
        {1e200, 1, DWQB_OUT_OF_RANGE}, {1e-200, 1, DWQB_OUT_OF_RANGE}, {1e100, 1, DWQB_OUT_OF_RANGE},
        {1e-100, 1, DWQB_OUT_OF_RANGE}, {1e11, 1, DWQB_OUT_OF_RANGE},  {1, 1e299, DWQB_OUT_OF_RANGE},
        {1e9, 1, 0},                    {1e-13, 1, 0},                  {1, 1, 0},
    };
    for (const Case &k : cases) {
        scaled_angle(k.scale, k.t_factor);
        EXPECT_EQ(DWQB_Calculate(), k.status) << k.scale << " " << k.t_factor;
        if (k.status == 0) {
            // two walls 100 s x 10 s, the corner square counted once: A = (2 100 - 10) 10 s^2 ... plus
            // the corner's run-on, within (200 . 10) s^2
            const double s2 = k.scale * k.scale;
            EXPECT_GT(V()[0], 1900 * s2 * (1 - 1e-9)) << k.scale;
            EXPECT_LT(V()[0], 2000 * s2 * (1 + 1e-9)) << k.scale;
        } else {
            EXPECT_EQ(V()[0], 0);
        }
    }
}

namespace {

// The union of the rectangles [0, 100] x [-1/2, 1/2] turned to the given angles about the origin,
// by polar integration: along the ray at phi a rectangle at the angle distance d < pi / 2 reaches
// min(100 / cos d, 1 / (2 sin d)), which falls with d beyond atan(1 / 200); so the ray's reach is
// the largest among the rectangles out to the first one beyond that on either side. Midpoint rule
// on 2^21 rays (the reach's kinks cost far less than 1e-3).
double rectangles_union_area(std::vector<double> angles)
{
    std::sort(angles.begin(), angles.end());
    const size_t n = angles.size();
    const double pi = std::acos(-1.0), limit = std::atan(1.0 / 200);
    auto reach = [pi](double d) {
        d = std::fabs(d);
        if (d >= pi / 2)
            return 0.0;
        return d == 0 ? 100.0 : std::min(100 / std::cos(d), 0.5 / std::sin(d));
    };
    auto distance = [&](double phi, double a) { return std::remainder(phi - a, 2 * pi); };
    const int rays = 1 << 21;
    double area = 0;
    size_t above = 0;  // the first angle at or above phi
    for (int k = 0; k < rays; ++k) {
        const double phi = (k + 0.5) * 2 * pi / rays;
        while (above < n && angles[above] < phi)
            ++above;
        double r = 0;
        for (size_t j = 0; j < n; ++j) {  // upwards
            const double d = distance(phi, angles[(above + j) % n]);
            r = std::max(r, reach(d));
            if (std::fabs(d) > limit)
                break;
        }
        for (size_t j = 1; j <= n; ++j) {  // downwards
            const double d = distance(phi, angles[(above + n - j) % n]);
            r = std::max(r, reach(d));
            if (std::fabs(d) > limit)
                break;
        }
        area += r * r / 2;
    }
    return area * 2 * pi / rays;
}

} // namespace

// Walls 100 x 1 through one node at random angles: their outline is the union of the rectangles
// from the node (by polar integration above) and of each wall's run-on behind the node, which lies
// within sqrt(2) / 2 of it: the area lies between the rectangles' union and that plus pi / 2.
// Before, 1 000 walls gave status 8 with A = 90 000 (the walls less their overlaps; the disc of
// radius 100.5 round them has 31 731).
TEST(DwqbGates, WallsThroughOneNode)
{
    const double pi = std::acos(-1.0);
    for (int n : {16, 64, 300, 1000}) {
        const std::vector<double> angles = section_shapes::fan(n, 7, DWQB_OPT_EXTENDED);
        ASSERT_EQ(DWQB_Calculate(), 0) << n;
        const double lower = rectangles_union_area(angles);
        EXPECT_GT(V()[0], lower - 1e-3) << n;
        EXPECT_LT(V()[0], lower + pi / 2 + 1e-3) << n;
        EXPECT_LT(V()[0], pi * 100.5 * 100.5) << n;
        // the moments of a region within the disc of radius 100.71 round the node
        EXPECT_GT(V()[8], 0) << n;
        EXPECT_LT(V()[9] + V()[10], pi / 2 * std::pow(100.71, 4)) << n;
    }
}

namespace {

bool no_union(const std::vector<DWQB_Ring> &, const std::vector<DWQB_Ring> &, std::vector<DWQB_Ring> &out)
{
    out.clear();
    return false;
}

} // namespace

// Where no outline is found, the values that stand in for its own ("approximate", status 8) lie
// within the bounds of the walls: the area between the largest wall and all walls together, each
// wall at most (L + t) t with its run-on; otherwise the analysis has no values (status 11).
TEST(DwqbGates, ApproximateValuesWithinTheWalls)
{
    struct Wall {
        double ya, za, yb, zb, t;
    };
    const std::vector<std::vector<Wall>> sections = {
        {{0, 0, 100, 0, 10}, {100, 0, 100, 50, 10}},
        {{0, 0, 100, 0, 10}, {0, 0, 100, 0, 10}, {100, 0, 100, 50, 10}},
        {{0, 0, 200, 0, 8}, {200, 0, 200, 100, 6}, {200, 100, 0, 100, 8}, {0, 100, 0, 0, 6}},
        {{0, 0, 100, 0, 5}, {0, 0, -50, 80, 5}, {0, 0, -50, -80, 5}, {0, 0, 0, 100, 20}},
    };
    _Set_DWQB_Union_Function(no_union);
    for (size_t k = 0; k < sections.size(); ++k) {
        double sum = 0, largest = 0;
        for (const Wall &w : sections[k]) {
            const double L = std::hypot(w.yb - w.ya, w.zb - w.za);
            sum += (L + w.t) * w.t, largest = std::max(largest, L * w.t);
        }
        // (one node per place)
        DWQB_Init();
        DWQB_Profile.options = DWQB_OPT_EXTENDED;
        std::vector<std::pair<double, double>> places;
        auto node = [&](double y, double z) {
            for (size_t p = 0; p < places.size(); ++p)
                if (places[p] == std::make_pair(y, z))
                    return static_cast<int>(p) + 1;
            places.emplace_back(y, z);
            DWQB_Add_Node(static_cast<int>(places.size()), y, z);
            return static_cast<int>(places.size());
        };
        std::vector<std::pair<int, int>> ends;
        for (const Wall &w : sections[k])
            ends.emplace_back(node(w.ya, w.za), node(w.yb, w.zb));
        for (size_t j = 0; j < ends.size(); ++j)
            DWQB_Add_Line_Const_Thickness(static_cast<int>(j) + 1, ends[j].first, ends[j].second, sections[k][j].t);
        const int status = DWQB_Calculate();
        ASSERT_TRUE(status == DWQB_NO_OUTLINE_UNION || status == DWQB_NO_OUTLINE) << k;
        if (status == DWQB_NO_OUTLINE_UNION) {
            EXPECT_LE(V()[0], sum * (1 + 1e-9)) << k;
            EXPECT_GE(V()[0], largest * (1 - 1e-9)) << k;
            EXPECT_GT(V()[8], 0) << k;
            EXPECT_LE(V()[8], (V()[9] + V()[10]) * 1.5) << k;
        } else {
            for (int i = 0; i < DWQB_N_VALUES; ++i)
                EXPECT_EQ(V()[i], 0) << k << " slot " << i;
        }
    }
    _Set_DWQB_Union_Function(nullptr);
}

} // namespace dwqb_gates_test
