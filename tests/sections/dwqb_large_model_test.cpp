// Sections of many walls on the extended road: the outline of a random closed star polygon whose
// walls overlap far beyond their ends, against an integration of the union of the same wall
// polygons made without the analysis; and the union of separate pieces, holes and islands in
// holes, against closed forms.

#include "sections/dwqb_internal.h"
#include "tests/sanitizer_scale.h"
#include "tests/sections/section_shapes.h"
#include "tests/sections/union_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dwqb_large_model_test {

// The walls' polygons that the analysis unites, kept by a union function put in its place.
std::vector<DWQB_Ring> recorded_walls, recorded_cuts;

bool recording_union(const std::vector<DWQB_Ring> &in, const std::vector<DWQB_Ring> &cut, std::vector<DWQB_Ring> &out)
{
    recorded_walls = in, recorded_cuts = cut;
    return _Union_Of_Polygons(in, cut, out);
}

double signed_area(const std::vector<DWQB_Ring> &rings)
{
    double a = 0;
    for (const DWQB_Ring &r : rings)
        for (size_t k = 0; k < r.size(); ++k) {
            const auto &p = r[k], &q = r[(k + 1) % r.size()];
            a += (p.first * q.second - q.first * p.second) / 2;
        }
    return a;
}

DWQB_Ring box_ring(double y0, double z0, double y1, double z1) { return {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}; }

} // namespace dwqb_large_model_test

using namespace dwqb_large_model_test;

// A star of 500 walls (t = 1, radii 500 to 1000): neighbouring walls cross each other at small
// angles far from their nodes. A, I_y and I_z of the analysis against the slab integration of the
// union of the same wall polygons (union_reference, exact for them up to rounding). The polygon
// library put the crossings on its integer grid and lost 6e-8 to 1e-7 of A there.
TEST(DwqbLargeModel, StarPolygonOutlineAgainstReferenceIntegration)
{
    const int walls = sanitizer_scale::Count(500, 150);
    for (uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        DWQB_Extended_Results = 0;
        _Set_DWQB_Union_Function(recording_union);
        section_shapes::star(walls, seed, DWQB_OPT_EXTENDED);
        const int rc = DWQB_Calculate();
        _Set_DWQB_Union_Function(nullptr);
        ASSERT_EQ(rc, 0);
        ASSERT_TRUE(recorded_cuts.empty());
        std::vector<union_reference::Shape> shapes(recorded_walls.begin(), recorded_walls.end());
        const union_reference::Values want = union_reference::union_values(shapes);
        DWQB_Summary s;
        ASSERT_EQ(DWQB_Get_Summary(&s), 1);
        EXPECT_NEAR(s.area, want.area, 2e-8 * want.area);
        EXPECT_NEAR(s.iy, want.i_y, 2e-8 * want.i_y);
        EXPECT_NEAR(s.iz, want.i_z, 2e-8 * want.i_z);
    }
    DWQB_Init();
}

// The union of pieces that do not touch each other: a frame of four bars (outline 100 x 100, a
// hole 80 x 80), an island 20 x 20 in the hole, a bar far off, and a corner 10 x 10 of the frame
// cut away; the cut also reaches over a piece of the far bar. Closed forms: frame 100^2 - 80^2 =
// 3600, island 400, far bar 50 x 10 = 500 less its cut 5 x 10 = 50, the frame's corner 100: 4350.
// The outline's rings run counter-clockwise round what they hold and clockwise round holes.
TEST(DwqbLargeModel, UnionOfSeparatePiecesHolesAndIslands)
{
    const std::vector<DWQB_Ring> in = {
        box_ring(0, 0, 100, 10), box_ring(90, 0, 100, 100), box_ring(0, 90, 100, 100), box_ring(0, 0, 10, 100),
        box_ring(40, 40, 60, 60),   box_ring(200, 0, 250, 10),
        // the same bar again, turned the other way: overlapping pieces count once
        {{250, 10}, {250, 0}, {200, 0}, {200, 10}},
    };
    const std::vector<DWQB_Ring> cut = {box_ring(-5, -5, 10, 10) /* 10 x 10 of the frame */,
                                        box_ring(245, -1, 260, 11) /* 5 x 10 of the far bar */};
    std::vector<DWQB_Ring> out;
    ASSERT_TRUE(_Union_Of_Polygons(in, cut, out));
    EXPECT_NEAR(signed_area(out), 3600 + 400 + 500 - 50 - 100, 1e-9);
    // one ring per boundary: the frame's outside and its hole, the island, the far bar
    ASSERT_EQ(out.size(), 4u);
    int holes = 0;
    for (const DWQB_Ring &r : out) {
        const double a = signed_area({r});
        if (a < 0) {
            ++holes;
            EXPECT_NEAR(a, -80 * 80, 1e-9);
        }
    }
    EXPECT_EQ(holes, 1);
    // the same by the arrangement alone
    std::vector<DWQB_Ring> plain;
    ASSERT_TRUE(_Union_By_Arrangement(in, cut, plain));
    EXPECT_NEAR(signed_area(plain), 4350, 1e-9);
}

// Rings that bound nothing (a corner not a number or infinite, two corners, no area) are left out;
// the union of what remains stays exact far from the origin (a square 10 x 10 at y = 1e12).
TEST(DwqbLargeModel, UnionLeavesOutRingsWithoutArea)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    const std::vector<DWQB_Ring> in = {
        {{0, 0}, {nan, 0}, {1, 1}}, {{0, 0}, {inf, 0}, {1, 1}}, {{0, 0}, {5, 5}}, {{0, 0}, {1, 1}, {2, 2}},
        box_ring(1e12, 0, 1e12 + 10, 10), box_ring(1e12 + 5, 5, 1e12 + 15, 15),
    };
    std::vector<DWQB_Ring> out;
    ASSERT_TRUE(_Union_Of_Polygons(in, {}, out));
    ASSERT_EQ(out.size(), 1u);
    // two squares 10 x 10 overlapping 5 x 5, integrated about the ring's first corner
    double a = 0;
    const DWQB_Ring &r = out.front();
    for (size_t k = 0; k < r.size(); ++k) {
        const auto &p = r[k], &q = r[(k + 1) % r.size()];
        a += ((p.first - r[0].first) * (q.second - r[0].second) - (q.first - r[0].first) * (p.second - r[0].second)) / 2;
    }
    EXPECT_NEAR(a, 175, 1e-9);
}
