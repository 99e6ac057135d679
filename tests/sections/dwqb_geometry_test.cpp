// Line geometry, topology, the intersection solver and the wall outlines of the cross-section
// module, checked against hand-computed geometry.

#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct N { int id; double y, z; };
struct L { int id, a, b; double t; };

void build(const std::vector<N> &nodes, const std::vector<L> &lines)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    for (const N &n : nodes)
        DWQB_Add_Node(n.id, n.y, n.z);
    for (const L &l : lines)
        DWQB_Add_Line_Const_Thickness(l.id, l.a, l.b, l.t);
}

DWQB_Line_Geometry geometry(double yA, double zA, double yB, double zB, double h, double tA, double tB, int *seg = nullptr)
{
    DWQB_Line_Geometry g;
    const int s = _Calc_Line_Geometry(yA, zA, yB, zB, h, tA, tB, 0.001, &g);
    if (seg)
        *seg = s;
    return g;
}

} // namespace

// Arc rule: R = (c^2 + 4h^2) / (8h), theta = half opening angle, segments = 2 floor(theta / (2 sqrt(6 tol))).
TEST(DwqbGeometry, StraightAndArcLines)
{
    struct Case { double h; int segments; double radius, length, half_angle; };
    const double c = 10;
    const double r01 = (100 + 4 * 0.01) / 0.8, th01 = std::asin(5 / r01);
    const Case cases[] = {
        {0, 0, 0, 10, 0},
        {5, 20, 5, 5 * M_PI, M_PI / 2},          // half circle
        {-5, 20, -5, 5 * M_PI, -M_PI / 2},       // the same on the other side
        {0.1, 1, r01, 2 * th01 * r01, th01},      // flat arc: R 125.05, one segment
        // a flatter arc stays an arc (once below 0.001 c it was taken as its chord, a step in the
        // section's moments): R = (c^2 + 4 h^2) / 8h = 2500.0025, one segment
        {0.005, 1, 2500.0025, 2 * std::asin(5 / 2500.0025) * 2500.0025, std::asin(5 / 2500.0025)},
        {1e-9, 0, 0, 10, 0},                      // below 1e-9 c: the chord to its digits
    };
    for (const Case &k : cases) {
        int seg;
        const DWQB_Line_Geometry g = geometry(0, 0, c, 0, k.h, 2, 2, &seg);
        EXPECT_EQ(seg, k.segments) << k.h;
        EXPECT_NEAR(g.radius, k.radius, 1e-9) << k.h;
        EXPECT_NEAR(g.length, k.length, 1e-9) << k.h;
        EXPECT_NEAR(g.half_angle, k.half_angle, 1e-12) << k.h;
        EXPECT_DOUBLE_EQ(g.sagitta, k.h);
        // s = +-1 on the centre line are the nodes, whatever the side of the arc
        double y, z;
        _Line_Offset_Point(-1, 0, &g, &y, &z);
        EXPECT_NEAR(y, 0, 1e-12);
        EXPECT_NEAR(z, 0, 1e-12);
        _Line_Offset_Point(1, 0, &g, &y, &z);
        EXPECT_NEAR(y, c, 1e-12);
        EXPECT_NEAR(z, 0, 1e-12);
        // the crown lies at the sagitta along n = (0, 1)
        _Line_Offset_Point(0, 0, &g, &y, &z);
        if (k.segments > 0) {
            EXPECT_NEAR(z, k.h, 1e-12);
        }
    }
    EXPECT_NEAR(geometry(0, 0, 10, 0, 0.1, 0, 0).radius, 125.05, 1e-9);
    int seg = 7;
    const DWQB_Line_Geometry g0 = geometry(3, 3, 3, 3, 0, 1, 1, &seg);
    EXPECT_EQ(seg, 0);
    EXPECT_EQ(g0.length, 0);
    EXPECT_EQ(g0.cos_dir, 1);
    double s = 9, a = 9;
    _Line_Point_Parameters(3, 4, &g0, &s, &a);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(a, 0);
}

TEST(DwqbGeometry, TaperedWallPointsAndInverse)
{
    const DWQB_Line_Geometry g = geometry(0, 0, 10, 0, 0, 1, 3);
    EXPECT_DOUBLE_EQ(g.half_thick_mean, 1);
    EXPECT_DOUBLE_EQ(g.half_thick_slope, 0.5);
    double y, z, s, a;
    _Line_Offset_Point(0, 1, &g, &y, &z);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_NEAR(z, 1, 1e-12);
    _Line_Offset_Point(1, -1, &g, &y, &z);
    EXPECT_NEAR(y, 10, 1e-12);
    EXPECT_NEAR(z, -1.5, 1e-12);
    _Line_Point_Parameters(y, z, &g, &s, &a);
    EXPECT_NEAR(s, 1, 1e-12);
    EXPECT_NEAR(a, -1, 1e-12);
}

// Round trip of the inverse and the derivative against central differences, on straight and
// curved walls of varying thickness, arcs on both sides.
TEST(DwqbGeometry, InverseAndDerivativeOfOffsetPoints)
{
    const DWQB_Line_Geometry lines[] = {
        geometry(1, 2, 7, -3, 0, 1, 3), geometry(0, 0, 10, 0, 5, 2, 1), geometry(-2, 1, 4, 6, -1.5, 0.5, 2.5),
        geometry(0, 0, 10, 0, 0.1, 1, 1)};
    for (const DWQB_Line_Geometry &g : lines) {
        for (double s = -1; s <= 1.0001; s += 0.25) {
            for (double a = -1; a <= 1.0001; a += 0.5) {
                double y, z, s2, a2;
                _Line_Offset_Point(s, a, &g, &y, &z);
                _Line_Point_Parameters(y, z, &g, &s2, &a2);
                EXPECT_NEAR(s2, s, 1e-9);
                EXPECT_NEAR(a2, a, 1e-9);
                const double h = 1e-6;
                double y1, z1, y2, z2, dy, dz;
                _Line_Offset_Point(s - h, a, &g, &y1, &z1);
                _Line_Offset_Point(s + h, a, &g, &y2, &z2);
                _Line_Offset_Derivative(s, a, &g, &dy, &dz);
                EXPECT_NEAR(dy, (y2 - y1) / (2 * h), 1e-6 * (1 + std::fabs(dy)));
                EXPECT_NEAR(dz, (z2 - z1) / (2 * h), 1e-6 * (1 + std::fabs(dz)));
            }
        }
    }
    double y = 1, z = 1;
    _Line_Offset_Point(0, 0, nullptr, &y, &z);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
}

// Euler's relation n_nodes + n_cells - n_lines = n_parts, and the cells of the spanning tree.
TEST(DwqbTopology, EulerCountsAndCells)
{
    struct Case {
        const char *name;
        std::vector<N> nodes;
        std::vector<L> lines;
        int cells, parts;
    };
    const std::vector<Case> cases = {
        {"T", {{1, -50, 0}, {2, 0, 0}, {3, 50, 0}, {4, 0, -80}}, {{1, 1, 2, 5}, {2, 2, 3, 5}, {3, 2, 4, 5}}, 0, 1},
        {"rectangle", {{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}}, {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}, 1, 1},
        {"two cells touching at a node",
         {{1, 0, 0}, {2, 2, 0}, {3, 2, 2}, {4, 0, 2}, {5, 4, 2}, {6, 4, 4}, {7, 2, 4}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}, {5, 3, 5, 1}, {6, 5, 6, 1}, {7, 6, 7, 1}, {8, 7, 3, 1}},
         2, 1},
        {"2 x 2 grid",
         {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 0, 1}, {5, 1, 1}, {6, 2, 1}, {7, 0, 2}, {8, 1, 2}, {9, 2, 2}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 4, 5, 1}, {4, 5, 6, 1}, {5, 7, 8, 1}, {6, 8, 9, 1},
          {7, 1, 4, 1}, {8, 4, 7, 1}, {9, 2, 5, 1}, {10, 5, 8, 1}, {11, 3, 6, 1}, {12, 6, 9, 1}},
         4, 1},
        {"two parts", {{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}, {5, 10, 0}, {6, 10, 5}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}, {5, 5, 6, 1}}, 1, 2},
    };
    for (const Case &c : cases) {
        build(c.nodes, c.lines);
        DWQB_Topology_Counts k;
        const int euler = _Winged_Edge_Structure(&k);
        EXPECT_EQ(k.n_cells, c.cells) << c.name;
        EXPECT_EQ(k.n_parts, c.parts) << c.name;
        EXPECT_EQ(euler, c.parts) << c.name;
        EXPECT_EQ(k.n_nodes + k.n_cells - k.n_lines, k.n_parts) << c.name;
        if (c.parts == 1) {
            EXPECT_EQ(_Build_Cells(), static_cast<int>(c.nodes.size())) << c.name;
            EXPECT_EQ(DWQB_Profile.n_cells, c.cells) << c.name;
            // every cell is a closed path of lines
            for (int i = 0; i < dwqb.n_cells; ++i) {
                int n = 0;
                for (const DWQB_Cell_Entry *e = dwqb.cells[i]; e; e = e->next, ++n) {
                    ASSERT_NE(e->line, nullptr) << c.name;
                    if (e->next)
                        EXPECT_EQ(e->to, e->next->from) << c.name;
                    else
                        EXPECT_EQ(e->to, dwqb.cells[i]->from) << c.name;
                }
                EXPECT_GE(n, 3) << c.name;
            }
            _Release_Cells();
        }
    }
}

// A node with more lines than any fixed table holds: no write past an array.
TEST(DwqbTopology, StarOfManyLinesAndCells)
{
    DWQB_Init();
    DWQB_Add_Node(0, 0, 0);
    const int k = 120;
    for (int i = 1; i <= k; ++i)
        DWQB_Add_Node(i, 100 * std::cos(2 * M_PI * i / k), 100 * std::sin(2 * M_PI * i / k));
    for (int i = 1; i <= k; ++i)
        DWQB_Add_Line_Const_Thickness(i, 0, i, 1);
    for (int i = 1; i <= k; ++i)
        DWQB_Add_Line_Const_Thickness(1000 + i, i, i % k + 1, 1);  // a rim: k closed cells at the hub
    EXPECT_EQ(_Build_Cells(), k + 1);
    EXPECT_EQ(DWQB_Profile.n_cells, k);  // every cell is kept, however many
    _Release_Cells();
    EXPECT_EQ(DWQB_Calculate(), 0);
    for (int i = 0; i < DWQB_N_VALUES; ++i)
        EXPECT_TRUE(std::isfinite(DWQB_Profile.values[i])) << i;
}

// MINPACK's hybrj ends at the callback's stop; the crossing point itself must come back.
TEST(DwqbSolver, CrossingParallelAndArgumentChecks)
{
    const DWQB_Line_Geometry h = geometry(-10, 0, 10, 0, 0, 0, 0), v = geometry(3, -10, 3, 10, 0, 0, 0);
    dwqb_intersection.curve1 = &h;
    dwqb_intersection.curve2 = &v;
    dwqb_intersection.offset1 = dwqb_intersection.offset2 = 0;
    dwqb_intersection.stop_distance_sq = 1e-10;
    double s1 = 0, s2 = 0;
    ASSERT_EQ(_Find_Outline_Intersection(&s1, &s2, -1, -1), 1);
    EXPECT_NEAR(s1, 0.3, 1e-6);
    EXPECT_NEAR(s2, 0.0, 1e-6);
    // arcs: a half circle of radius 5 and the vertical y = 3 meet at z = 4
    const DWQB_Line_Geometry arc = geometry(-5, 0, 5, 0, 5, 0, 0);
    dwqb_intersection.curve1 = &arc;
    ASSERT_EQ(_Find_Outline_Intersection(&s1, &s2, 0.5, 0.5), 1);
    double y, z;
    _Line_Offset_Point(s1, 0, &arc, &y, &z);
    EXPECT_NEAR(y, 3, 1e-5);
    EXPECT_NEAR(z, 4, 1e-5);
    // parallel lines never meet
    const DWQB_Line_Geometry p = geometry(-10, 1, 10, 1, 0, 0, 0);
    dwqb_intersection.curve1 = &h;
    dwqb_intersection.curve2 = &p;
    EXPECT_EQ(_Find_Outline_Intersection(&s1, &s2, -1, -1), 0);
    // work array too short: info 0 without a call; maxfev below 1 becomes 200
    double x[2] = {1, 2}, fvec[2], fjac[4], wa[15], tol = 1e-8;
    int n = 2, maxfev = 0, info = 9, it = 9, lwa = 14;
    _Solve_Hybrj(_Outline_Intersection_Fcn, &n, x, fvec, fjac, &n, &tol, &maxfev, &info, wa, &lwa, &it);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(x[0], 1);
    EXPECT_EQ(maxfev, 0);
    lwa = 15;
    _Solve_Hybrj(_Outline_Intersection_Fcn, &n, x, fvec, fjac, &n, &tol, &maxfev, &info, wa, &lwa, &it);
    EXPECT_EQ(maxfev, 200);
}

namespace {
void expect_piece(const DWQB_Outline_Piece &p, double y0, double z0, double y1, double z1, const char *what)
{
    EXPECT_NEAR(p.y0, y0, 1e-6) << what;
    EXPECT_NEAR(p.z0, z0, 1e-6) << what;
    EXPECT_NEAR(p.y1, y1, 1e-6) << what;
    EXPECT_NEAR(p.z1, z1, 1e-6) << what;
}
} // namespace

TEST(DwqbOutline, SingleWall)
{
    build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 2}});
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    const DWQB_Outline_Piece *o = DWQB_Get_Line_Outline(1);
    ASSERT_NE(o, nullptr);
    expect_piece(o[0], 0, 0, 0, -1, "0");
    expect_piece(o[2], 0, -1, 10, -1, "2");
    expect_piece(o[4], 10, -1, 10, 0, "4");
    expect_piece(o[5], 10, 0, 10, 1, "5");
    expect_piece(o[7], 10, 1, 0, 1, "7");
    expect_piece(o[9], 0, 1, 0, 0, "9");
    for (int i : {1, 3, 6, 8})
        EXPECT_TRUE(o[i].flags & DWQB_PIECE_EMPTY) << i;
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(o[i].flags & DWQB_PIECE_NEIGHBOURS) << i;
        EXPECT_EQ(static_cast<int>(o[i].flags & DWQB_PIECE_INDEX_MASK), i);
    }
}

// The corner of two walls of thickness 2 at the origin: outer corner (1, -1), inner (-1, 1); with a
// fillet of radius 3 on the inner faces the fillet centre is (-4, 4), the tangent points (-1, 4)
// and (-4, 1), the shared corner the crown (-4 + 3/sqrt 2, 4 - 3/sqrt 2).
TEST(DwqbOutline, CornerWithAndWithoutFillet)
{
    for (double r : {0.0, 3.0}) {
        DWQB_Init();
        DWQB_Add_Node(1, -10, 0);
        DWQB_Add_Node(2, 0, 0);
        DWQB_Add_Node(3, 0, 10);
        const double v1[9] = {2, 2, 0, 0, 0, 0, 0, r, 0}, v2[9] = {2, 2, 0, 0, 0, r, 0, 0, 0};
        DWQB_Add_Line(1, 0, 1, 2, v1);
        DWQB_Add_Line(2, 0, 2, 3, v2);
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        const DWQB_Outline_Piece *o1 = DWQB_Get_Line_Outline(1), *o2 = DWQB_Get_Line_Outline(2);
        // outer corner: line 1 arrives on its right face, line 2 leaves on its right face
        expect_piece(o1[4], 1, -1, 0, 0, "line 1 node piece B right");
        expect_piece(o2[0], 0, 0, 1, -1, "line 2 node piece A right");
        EXPECT_TRUE(o1[4].flags & DWQB_PIECE_NEIGHBOURS);
        if (r == 0) {
            expect_piece(o1[5], 0, 0, -1, 1, "line 1 node piece B left");
            expect_piece(o2[9], -1, 1, 0, 0, "line 2 node piece A left");
            continue;
        }
        const double cy = -4 + 3 / std::sqrt(2.0), cz = 4 - 3 / std::sqrt(2.0);
        expect_piece(o2[8], -1, 4, cy, cz, "line 2 fillet half");
        expect_piece(o1[6], cy, cz, -4, 1, "line 1 fillet half");
        EXPECT_EQ(o1[6].flags & 0xF0000000u, DWQB_PIECE_SET | DWQB_PIECE_CURVED);
        EXPECT_GE(o1[6].segments, 20);
        // every point of the fillet lies on the circle about (-4, 4)
        for (double t = -1; t <= 1; t += 0.25) {
            double y, z;
            DWQB_Line_Point(t, &o1[6], &y, &z);
            EXPECT_NEAR(std::hypot(y + 4, z - 4), 3, 1e-9);
        }
        expect_piece(o1[7], -4, 1, -10, 1, "line 1 left face");
        expect_piece(o2[7], 1 - 2, 10, -1, 4, "line 2 left face");
    }
}

// Collinear walls of thicknesses 2 and 4: both faces are cut at the node, a step of 1 each side.
TEST(DwqbOutline, CollinearWallsOfDifferentThickness)
{
    build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}}, {{1, 1, 2, 2}, {2, 2, 3, 4}});
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    const DWQB_Outline_Piece *o1 = DWQB_Get_Line_Outline(1), *o2 = DWQB_Get_Line_Outline(2);
    EXPECT_NEAR(o1[2].y1, 10, 1e-9);
    EXPECT_NEAR(o1[2].z1, -1, 1e-9);
    EXPECT_NEAR(o2[2].y0, 10, 1e-9);
    EXPECT_NEAR(o2[2].z0, -2, 1e-9);
    EXPECT_NEAR(o2[7].z1, 2, 1e-9);
    EXPECT_NEAR(o1[7].z0, 1, 1e-9);
}

// Two walls between the same two nodes close a cell of their own: each keeps its own entry.
TEST(DwqbTopology, TwoWallsBetweenTheSameNodes)
{
    build({{1, 0, 0}, {2, 10, 0}, {3, 5, 8}}, {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 1, 1}, {4, 2, 1, 1}});
    ASSERT_EQ(_Build_Cells(), 3);
    ASSERT_EQ(dwqb.n_cells, 2);
    bool line4 = false;
    for (int i = 0; i < dwqb.n_cells; ++i) {
        std::vector<const DWQB_Line *> seen;
        for (const DWQB_Cell_Entry *e = dwqb.cells[i]; e; e = e->next) {
            for (const DWQB_Line *s : seen)
                EXPECT_NE(s, e->line) << "cell " << i;
            seen.push_back(e->line);
            line4 = line4 || e->line->id == 4;
        }
    }
    EXPECT_TRUE(line4);
    _Release_Cells();
}
