// The union of the outline called as another program would, on shapes that are hard for it:
// edges that nearly coincide, many walls through one point, walls inside others, pieces apart from
// each other (in a row, nested, inside a wall) and shapes a million and a billion from the origin.
// Each against a closed form or the slab integration of union_reference (no outline, no clipping).

#include "sections/dwqb_union.h"
#include "tests/sanitizer_scale.h"
#include "tests/sections/union_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace dwqb_union_hostile_test {

// the area of rings about a point near them (exact far from the origin)
double area_about(const std::vector<DWQB_Ring> &rings, double oy, double oz)
{
    double a = 0;
    for (const DWQB_Ring &r : rings)
        for (size_t k = 0; k < r.size(); ++k) {
            const auto &p = r[k], &q = r[(k + 1) % r.size()];
            a += ((p.first - oy) * (q.second - oz) - (q.first - oy) * (p.second - oz)) / 2;
        }
    return a;
}

// a rectangle length x width about its centre, its length turned by `angle` from the y axis
DWQB_Ring wall(double cy, double cz, double length, double width, double angle = 0)
{
    const double c = std::cos(angle), s = std::sin(angle), l = length / 2, w = width / 2;
    DWQB_Ring r;
    for (const auto &p : {std::make_pair(-l, -w), std::make_pair(l, -w), std::make_pair(l, w), std::make_pair(-l, w)})
        r.emplace_back(cy + c * p.first - s * p.second, cz + s * p.first + c * p.second);
    return r;
}

DWQB_Ring box(double y0, double z0, double y1, double z1) { return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}; }

DWQB_Ring diamond(double cy, double cz, double h) { return {{cy, cz - h}, {cy + h, cz}, {cy, cz + h}, {cy - h, cz}}; }

// a square frame of four bars round the origin: outside side `outside`, bars `t` wide
std::vector<DWQB_Ring> frame(double outside, double t)
{
    const double o = outside / 2, i = o - t;
    return {box(-o, -o, o, -i), box(-o, i, o, o), box(-o, -o, -i, o), box(i, -o, o, o)};
}

void append(std::vector<DWQB_Ring> &to, const std::vector<DWQB_Ring> &rings) { to.insert(to.end(), rings.begin(), rings.end()); }

} // namespace dwqb_union_hostile_test

using namespace dwqb_union_hostile_test;

// Two squares 100 x 100, the second shifted along both axes by d of the size: 100^2 + 2 * 100 * s
// - s^2 with s = 100 d. Where s lies within the arrangement's eps (1e-9 of the size) the two are
// taken for one: the area then lies within eps along the outline, 2 s 100 = 2e-9 of it here.
TEST(DwqbUnionHostile, NearlyCoincidentSquaresAgainstClosedForm)
{
    for (double d : {1e-6, 3e-9, 1e-9, 1e-12}) {
        SCOPED_TRACE(d);
        const double s = 100 * d;
        std::vector<DWQB_Ring> out;
        ASSERT_TRUE(_Union_Of_Polygons({box(0, 0, 100, 100), box(s, s, 100 + s, 100 + s)}, {}, out));
        EXPECT_EQ(out.size(), 1u);
        EXPECT_NEAR(area_about(out, 0, 0), 1e4 + 200 * s - s * s, 2.5e-9 * 1e4);
    }
}

// Walls 100 x 1 through one point at the angles k pi / n: every pair crosses near the point.
// Against the slab integration of the same rectangles.
TEST(DwqbUnionHostile, ManyWallsThroughOnePointAgainstSlabIntegration)
{
    const double pi = std::acos(-1.0);
    for (int n : {12, sanitizer_scale::Count(60, 24)}) {
        SCOPED_TRACE(n);
        std::vector<DWQB_Ring> in;
        for (int k = 0; k < n; ++k)
            in.push_back(wall(0, 0, 100, 1, pi * k / n));
        std::vector<union_reference::Shape> shapes(in.begin(), in.end());
        const double want = union_reference::union_values(shapes).area;
        std::vector<DWQB_Ring> out;
        ASSERT_TRUE(_Union_Of_Polygons(in, {}, out));
        EXPECT_NEAR(area_about(out, 0, 0), want, 1e-9 * want);
    }
}

// Pieces that do not touch the rest: walls inside a wall (the piece's outside lies inside the
// union), islands in a frame's hole, rows of separate pieces, diamonds whose corners lie on the
// height of their neighbours' leftmost corners (where the search for the face round a piece meets
// two edges at one point), nested frames. Closed forms.
TEST(DwqbUnionHostile, PiecesInsideBesideAndAroundEachOther)
{
    struct Case {
        const char *name;
        std::vector<DWQB_Ring> in, cut;
        double area;
        size_t rings;
    };
    std::vector<Case> cases;
    cases.push_back({"a turned wall inside another", {box(-50, -10, 50, 10), wall(10, 0, 50, 5, 0.3)}, {}, 2000, 1});
    cases.push_back({"the same wall twice, once backwards", {box(0, 0, 100, 20), {{0, 20}, {100, 20}, {100, 0}, {0, 0}}}, {}, 2000, 1});
    cases.push_back({"a wall inside along one side", {box(0, 0, 100, 20), box(0, 5, 100, 15)}, {}, 2000, 1});
    cases.push_back({"a wall inside, cut with the wall round it", {box(0, 0, 100, 20), box(40, 5, 60, 15)}, {box(30, 0, 70, 20)}, 1200, 2});
    {
        // diamonds (h 2) in a row inside a box 200 x 40, every other one raised by h: the
        // leftmost corner of each lies at the height of the lowest corner of the one before
        Case c{"diamonds inside a wall, corners level with their neighbours'", {box(-100, -20, 100, 20)}, {}, 8000, 1};
        for (int k = 0; k < 40; ++k)
            c.in.push_back(diamond(-90 + 4.5 * k, ((k + 1) % 2) * 2.0, 2));
        cases.push_back(c);
    }
    {
        // the same diamonds in the hole of a frame 250 x 250, bars 10
        Case c{"diamonds in the hole of a frame", frame(250, 10), {}, 250 * 250 - 230 * 230 + 40 * 8, 42};
        for (int k = 0; k < 40; ++k)
            c.in.push_back(diamond(-90 + 4.5 * k, ((k + 1) % 2) * 2.0, 2));
        cases.push_back(c);
    }
    {
        const int n = sanitizer_scale::Count(400, 60);
        Case c{"pieces 1 x 20 in a row", {}, {}, 20.0 * n, static_cast<size_t>(n)};
        for (int k = 0; k < n; ++k)
            c.in.push_back(box(10.0 * k, 0, 10.0 * k + 1, 20));
        cases.push_back(c);
    }
    {
        // frames of sides 20, 40, .. 200, bars 5, one inside the other; the cut takes the
        // right half of the innermost
        Case c{"nested frames", {}, {box(0, -10, 10, 10)}, 0, 20};
        for (int k = 1; k <= 10; ++k) {
            append(c.in, frame(20.0 * k, 5));
            c.area += 20.0 * k * 20.0 * k - (20.0 * k - 10) * (20.0 * k - 10);
        }
        c.area -= (20 * 20 - 10 * 10) / 2;
        c.rings = 19;  // the innermost frame, cut in two, leaves two pieces without a hole
        cases.push_back(c);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DWQB_Ring> out;
        ASSERT_TRUE(_Union_Of_Polygons(c.in, c.cut, out));
        EXPECT_NEAR(area_about(out, 0, 0), c.area, 1e-9 * c.area);
        EXPECT_EQ(out.size(), c.rings);
    }
}

// A cross of two walls 100 x 20 a million and a billion from the origin (3600 about its own
// corner), and a chain of walls with one more wall a million off it along both axes.
TEST(DwqbUnionHostile, FarFromTheOriginAndFarApart)
{
    const double pi = std::acos(-1.0);
    for (double off : {1e6, 1e9, -1e9}) {
        SCOPED_TRACE(off);
        std::vector<DWQB_Ring> out;
        ASSERT_TRUE(_Union_Of_Polygons({wall(off, off, 100, 20), wall(off + 30, off, 100, 20, pi / 2)}, {}, out));
        EXPECT_NEAR(area_about(out, off, off), 3600, 1e-9 * 3600);
    }
    // walls 12 x 1 every 10 (overlapping by 2) and one 10 x 1 far off: 10 (n - 1) + 12 + 10
    const int n = sanitizer_scale::Count(2000, 200);
    std::vector<DWQB_Ring> in;
    for (int k = 0; k < n; ++k)
        in.push_back(wall(10.0 * k, 0, 12, 1));
    in.push_back(wall(1e6, 1e6, 10, 1));
    std::vector<DWQB_Ring> out;
    ASSERT_TRUE(_Union_Of_Polygons(in, {}, out));
    EXPECT_EQ(out.size(), 2u);
    double a = 0;
    for (const DWQB_Ring &r : out)
        a += area_about({r}, r.front().first, r.front().second);
    EXPECT_NEAR(a, 10.0 * (n - 1) + 12 + 10, 1e-9 * n);
}
