// Outline store: rings of section models joined into polygons with holes, the round bar, the
// point-by-point interface, the geometry helpers, and the section models from plate dimensions.

#include "sections/profil_outline.h"
#include "sections/profil_plate_models.h"
#include "sections/profil_closed.h"
#include "sections/dwqb.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace profil_outline_test {

namespace {

Profile_Data profile(int shape, double h, double b, double tw, double tf, double r1 = 0, double r2 = 0)
{
    Profile_Data p;
    p.shape = shape;
    p.series = 1;
    p.values[0] = (float)h;
    p.values[1] = (float)b;
    p.values[2] = (float)tw;
    p.values[3] = (float)tf;
    p.values[26] = (float)r1;
    p.values[27] = (float)r2;
    return p;
}

class Outline : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWQB_Init();
        DWQB_Extended_Results = 1;
        Clear_Outline_Store();
    }
    void TearDown() override
    {
        Clear_Outline_Store();
        DWQB_Extended_Results = 0;
        DWQB_Init();
    }
};

bool finite_store()
{
    for (int p = 0; p < Get_Outline_Polygon_Count(); ++p)
        for (int r = 0; r <= Get_Outline_Hole_Count(p); ++r)
            for (int k = 0; k <= Get_Outline_Ring_Segment_Count(p, r); ++k) {
                double y = NAN, z = NAN, s = NAN;
                if (!Get_Outline_Point(p, r, k, &y, &z, &s) || !std::isfinite(y) || !std::isfinite(z) ||
                    !std::isfinite(s))
                    return false;
            }
    return true;
}

}  // namespace

// Half circle of radius 1: chord 2, rise -1 lies on the left of a counter-clockwise ring (adds
// pi/2), rise +1 takes it away. A quarter of a circle of radius 1 (chord sqrt 2, rise 1 - 1/sqrt 2)
// has the segment area pi/4 - 1/2.
TEST(OutlineGeometry, CircularSegmentArea)
{
    EXPECT_NEAR(Circular_Segment_Area(1, 0, -1, 0, -1), 1.570796327, 1e-9);
    EXPECT_NEAR(Circular_Segment_Area(1, 0, -1, 0, 1), -1.570796327, 1e-9);
    const double s = 1 - 1 / std::sqrt(2.0);
    EXPECT_NEAR(Circular_Segment_Area(1, 0, 0, 1, -s), M_PI / 4 - 0.5, 1e-8);
    EXPECT_NEAR(Circular_Segment_Area(1, 0, 0, 1, s), -(M_PI / 4 - 0.5), 1e-8);
    // Major segment: chord 2 with rise 1.5 (R = 13/12): pi R^2 minus the minor segment.
    const double R = 13.0 / 12, th = std::asin(1 / R), minor = R * R * th - std::sqrt(R * R - 1);
    EXPECT_NEAR(Circular_Segment_Area(1, 0, -1, 0, -1.5), M_PI * R * R - minor, 1e-6);
    EXPECT_EQ(Circular_Segment_Area(1, 1, 1, 1, 1), 0.0);
    // a flat arc: 2/3 c s, never NaN
    EXPECT_NEAR(Circular_Segment_Area(0, 0, 1, 0, -1e-300), 2.0 / 3 * 1e-300, 1e-310);
    EXPECT_NEAR(Circular_Segment_Area(0, 0, 2, 0, -1e-10), 2.0 / 3 * 2e-10, 1e-18);
}

TEST(OutlineGeometry, PointInPolygonRing)
{
    Outline_Point pts[5] = {{0, 0, 0, nullptr, nullptr}, {10, 0, 0, nullptr, nullptr}, {10, 10, 0, nullptr, nullptr},
                            {0, 10, 0, nullptr, nullptr}, {0, 0, 0, nullptr, nullptr}};
    for (int i = 0; i < 5; ++i) {
        pts[i].prev = i ? &pts[i - 1] : nullptr;
        pts[i].next = i < 4 ? &pts[i + 1] : nullptr;
    }
    EXPECT_EQ(Point_In_Polygon_Ring(pts, 5, 5), 1);
    EXPECT_EQ(Point_In_Polygon_Ring(pts, 15, 5), 0);
    EXPECT_EQ(Point_In_Polygon_Ring(pts, 10.0005, 10.0005), 0);  // within 0.001 of a vertex
    EXPECT_EQ(Point_In_Polygon_Ring(nullptr, 5, 5), 0);
}

TEST_F(Outline, RoundOutline)
{
    Make_Round_Outline(10, 2);
    ASSERT_EQ(Get_Outline_Polygon_Count(), 1);
    EXPECT_NEAR(Get_Outline_Total_Area(), 78.5398, 1e-4);
    EXPECT_EQ(Get_Outline_Ring_Segment_Count(0, 0), 2);
    double y0, y1, z0, z1;
    ASSERT_EQ(Get_Outline_Extents(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(y0, -5, 1e-9);
    EXPECT_NEAR(y1, 5, 1e-9);
    EXPECT_NEAR(z0, -5, 1e-9);
    EXPECT_NEAR(z1, 5, 1e-9);
    double y, z, s;
    ASSERT_EQ(Get_Outline_Point(0, 0, 1, &y, &z, &s), 1);
    EXPECT_NEAR(y, -5, 1e-8);
    EXPECT_NEAR(s, -5, 1e-12);
    EXPECT_EQ(Get_Outline_Point(0, 0, 3, &y, &z, &s), 0);  // beyond the closing point
    EXPECT_EQ(Get_Outline_Point(1, 0, 0, &y, &z, &s), 0);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 0);

    Make_Round_Outline(10, 1);
    EXPECT_EQ(Get_Outline_Ring_Segment_Count(0, 0), 60);
    Clear_Outline_Store();
    EXPECT_EQ(Get_Outline_Polygon_Count(), 0);
    EXPECT_EQ(Get_Outline_Extents(&y0, &y1, &z0, &z1), 0);
}

// A diameter no bar has (zero, negative, not a number) gives no circle: before, -1 drew a bar of
// diameter 1 with area pi/4.
TEST_F(Outline, RoundOutlineOfNoDiameterIsEmpty)
{
    for (const double d : {0.0, -1.0, -10.0, double(NAN), double(INFINITY)})
        for (int type : {1, 2, 3}) {
            Make_Round_Outline(10, 1);
            Make_Round_Outline(d, type);
            EXPECT_EQ(Get_Outline_Polygon_Count(), 0) << d << " " << type;
            EXPECT_EQ(Get_Outline_Total_Area(), 0) << d << " " << type;
        }
}

// A ring given point by point: a square with a half-circle on one side, entered clockwise and
// turned to counter-clockwise; the arc keeps its shape and the area is 4 + pi/2.
TEST_F(Outline, PointByPointReversesAndFlattens)
{
    ASSERT_EQ(Begin_Outline(2, 2), 1);
    EXPECT_EQ(Next_Outline_Ring(), 1);
    // clockwise: (1,-1) -> (-1,-1) -> (-1,1) -> (1,1) -> back to (1,-1) over an arc bulging to +y
    Add_Outline_Point(1, -1, 0);
    Add_Outline_Point(-1, -1, 0);
    Add_Outline_Point(-1, 1, 0);
    Add_Outline_Point(1, 1, 1);  // arc from (1,1) to (1,-1): rise +1 to the left of travel (+y side)
    Close_Outline_Ring(1);
    // hole: a small square entered counter-clockwise, turned clockwise
    EXPECT_EQ(Next_Outline_Ring(), 2);
    Add_Outline_Point(-0.5, -0.5, 0);
    Add_Outline_Point(0.5, -0.5, 0);
    Add_Outline_Point(0.5, 0.5, 0);
    Add_Outline_Point(-0.5, 0.5, 0);
    Close_Outline_Ring(-1);
    ASSERT_EQ(Finish_Outline(), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Outline_Total_Area(), 4 + M_PI / 2 - 1, 1e-6);
    double y0, y1, z0, z1;
    Get_Outline_Extents(&y0, &y1, &z0, &z1);
    EXPECT_NEAR(y1, 1, 1e-9);  // extents are those of the ring points; arcs keep their rise
    double y, z, s;
    ASSERT_EQ(Get_Outline_Point(0, 0, 0, &y, &z, &s), 1);
    EXPECT_EQ(Get_Outline_Ring_Segment_Count(0, 0), 4);
}

// Arc mode 0: a quarter circle becomes 8 chords (floor(90/15 + 1) = 7 inserted points), all on
// the circle's scaled radius, and the ring keeps the exact area.
TEST_F(Outline, QuarterArcFlattenedIntoEightPieces)
{
    const double s = -(1 - 1 / std::sqrt(2.0));
    ASSERT_EQ(Begin_Outline(1, 0), 1);
    Next_Outline_Ring();
    Add_Outline_Point(0, 0, 0);
    Add_Outline_Point(1, 0, s);
    Add_Outline_Point(0, 1, 0);
    Close_Outline_Ring(1);
    ASSERT_EQ(Finish_Outline(), 1);
    EXPECT_EQ(Get_Outline_Ring_Segment_Count(0, 0), 2 + 8);
    EXPECT_NEAR(Get_Outline_Total_Area(), M_PI / 4, 1e-9);
    for (int k = 2; k <= 8; ++k) {
        double y, z;
        ASSERT_EQ(Get_Outline_Point(0, 0, k, &y, &z, nullptr), 1);
        // on the radius scaled by g = (delta / sin delta - 1) / 2 + 1, delta = 90 deg / 8
        const double d = M_PI / 16, g = (d / std::sin(d) - 1) / 2 + 1;
        EXPECT_NEAR(std::hypot(y, z), g, 1e-9) << k;
        EXPECT_NEAR(std::atan2(z, y), (k - 1) * d, 1e-9) << k;
    }
    EXPECT_TRUE(finite_store());
}

TEST_F(Outline, FlatBarIsOneRing)
{
    Section_Model *m = New_Flat_Model(10, 2);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Calc_Section_Model_Outline(m, 1), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Outline_Total_Area(), 20.0, 1e-9);
    EXPECT_EQ(Get_Outline_Ring_Segment_Count(0, 0), 4);
    double y0, y1, z0, z1;
    Get_Outline_Extents(&y0, &y1, &z0, &z1);
    EXPECT_NEAR(y1 - y0, 2, 1e-9);
    EXPECT_NEAR(z1 - z0, 10, 1e-9);
    EXPECT_NEAR(y0, -1, 1e-9);  // relative to the centroid
    Free_Section_Model(m);
}

// RHS 100 x 50 x 4 with EN 10219-2 corner radii r_o = 2t, r_i = t: the outline is the outer ring
// minus the hole, and its area is A = 2t(b + h - 2t) - (4 - pi)(r_o^2 - r_i^2) (EN 10219-2,
// Annex B) within the chord tolerance of the flattened corners.
TEST_F(Outline, RectangularHollowSectionIsOuterRingMinusHole)
{
    const double h = 10, b = 5, t = 0.4, ro = 2 * t, ri = t;
    const double A = 2 * t * (b + h - 2 * t) - (4 - M_PI) * (ro * ro - ri * ri);
    for (int mode : {0, 1, 2}) {
        Profile_Data p = profile('R', h, b, t, t, ro, ri);
        Section_Model *m = Build_Profile_Section_Model(&p);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(Calc_Section_Model_Outline(m, mode), 1) << mode;
        EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
        const Outline_Polygon *poly = Get_Outline_Polygon(0);
        ASSERT_NE(poly, nullptr);
        EXPECT_GT(poly->rings->area, 0);
        EXPECT_LT(poly->rings->next->area, 0);
        EXPECT_NEAR(poly->area, poly->rings->area + poly->rings->next->area, 1e-12);
        // mode 0 keeps two chords per corner, modes 1 and 2 follow the arcs
        EXPECT_NEAR(Get_Outline_Total_Area(), A, (mode == 0 ? 5e-3 : 1e-3) * A) << "mode " << mode;
        EXPECT_TRUE(finite_store());
        Free_Section_Model(m);
    }
}

TEST_F(Outline, TubeAndIProfile)
{
    // CHS 20 x 2 (two arcs): A = pi/4 (D^2 - d^2).
    Section_Model *m = New_Tube_Model(20, 20, 2);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Calc_Section_Model_Outline(m, 1), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Outline_Total_Area(), M_PI / 4 * (400 - 256), 0.01 * M_PI / 4 * 144);
    Free_Section_Model(m);
    // welded I of plates: A = b_top t_top + b_bot t_bot + (h - t_top - t_bot) t_w
    m = New_I_Model_Unequal_Flanges(30, 20, 12, 2, 1.5, 1);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Calc_Section_Model_Outline(m, 1), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), 0);
    EXPECT_NEAR(Get_Outline_Total_Area(), 20 * 2 + 12 * 1.5 + (30 - 3.5) * 1, 1e-6);
    Free_Section_Model(m);
}

// CHS 114.3 x 5 (EN 10210-2) in mode 2: the extents are those of the outer circle, D / 2 = 5.715 cm
// each way, taken with the arc mid-points; the ring keeps only the ends of its arcs, with rises.
TEST_F(Outline, Mode2ExtentsReachTheArcs)
{
    Profile_Data p = profile('K', 11.43, 0, 0.5, 0);
    Section_Model *m = Build_Profile_Section_Model(&p);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Calc_Section_Model_Outline(m, 2), 1);
    double y0, y1, z0, z1;
    ASSERT_EQ(Get_Outline_Extents(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(z1 - z0, 11.43, 1e-6);
    EXPECT_NEAR(y1 - y0, 11.43, 1e-6);
    EXPECT_NEAR(z1, 5.715 + (z1 + z0) / 2, 1e-6);
    // the outer ring's corner points alone stay inside the circle's extents
    double zmax_points = -1e9;
    for (int k = 0; k <= Get_Outline_Ring_Segment_Count(0, 0); ++k) {
        double y, z, sg;
        if (Get_Outline_Point(0, 0, k, &y, &z, &sg))
            zmax_points = std::max(zmax_points, z);
    }
    EXPECT_LT(zmax_points, z1 - 1e-3);
    EXPECT_NEAR(Get_Outline_Total_Area(), M_PI / 4 * (11.43 * 11.43 - 10.43 * 10.43), 1e-3 * 17.2);
    Free_Section_Model(m);
}

TEST_F(Outline, NoOutlineWithoutExtendedResults)
{
    DWQB_Extended_Results = 0;
    Section_Model *m = New_Flat_Model(10, 2);
    EXPECT_EQ(Calc_Section_Model_Outline(m, 1), 0);
    EXPECT_EQ(Get_Outline_Polygon_Count(), 0);
    Free_Section_Model(m);
}

// Bad models: no elements, open chains, crossing walls, a node shared by elements that never
// close a ring. Each gives a finite store (or none), never an endless walk.
TEST_F(Outline, BadModelsEndAndStayFinite)
{
    EXPECT_EQ(Calc_Section_Model_Outline(nullptr, 1), 0);
    Section_Model *m = New_Section_Model(2, 0);
    EXPECT_EQ(Calc_Section_Model_Outline(m, 1), 0);
    EXPECT_EQ(Join_Outline_Polygons(m, 1), 0);
    Free_Section_Model(m);

    // Two walls crossing without a common node (an X) and a dangling zero-length wall.
    m = New_Section_Model(5, 3);
    Set_Section_Model_Node(m, 0, 0, 0);
    Set_Section_Model_Node(m, 1, 10, 10);
    Set_Section_Model_Node(m, 2, 0, 10);
    Set_Section_Model_Node(m, 3, 10, 0);
    Set_Section_Model_Node(m, 4, 10, 0);
    Set_Section_Model_Element(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_Section_Model_Element(m, 1, 2, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_Section_Model_Element(m, 2, 3, 4, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Calc_Section_Model_Outline(m, 1);
    EXPECT_TRUE(finite_store());
    Free_Section_Model(m);

    // An open chain of three walls (a Z) joins into one ring.
    m = New_Z_Model(20, 10, 1, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Calc_Section_Model_Outline(m, 1), 1);
    // flanges reach over the web mid-line by t_w / 2: 2 x 5.5 x 1 + 18 x 1
    EXPECT_NEAR(Get_Outline_Total_Area(), 2 * 5.5 + 18, 1e-9);
    EXPECT_TRUE(finite_store());
    Free_Section_Model(m);
}

// Points that are not numbers are not taken, and a rise too small to bend a chord leaves the
// segment straight (its flattening would divide 0 by 0): the ring stays finite.
TEST_F(Outline, PointByPointStaysFinite)
{
    for (int arc_mode : {0, 1, 2}) {
        ASSERT_EQ(Begin_Outline(1, arc_mode), 1);
        Next_Outline_Ring();
        Add_Outline_Point(0, 0, 1e-300);
        Add_Outline_Point(NAN, 0, 0);
        Add_Outline_Point(1, 0, -1e-300);
        Add_Outline_Point(1, INFINITY, 0);
        Add_Outline_Point(1, 1, 0);
        Close_Outline_Ring(1);
        ASSERT_EQ(Finish_Outline(), 1) << arc_mode;
        EXPECT_EQ(Get_Outline_Ring_Segment_Count(0, 0), 3);
        EXPECT_NEAR(Get_Outline_Total_Area(), 0.5, 1e-12);
        EXPECT_TRUE(finite_store());
    }
    EXPECT_EQ(Begin_Outline(0, 0), 0);
    Add_Outline_Point(1, 1, 0);  // no ring open: nothing happens
    Close_Outline_Ring(1);
    EXPECT_EQ(Finish_Outline(), 0);
}

// Chains whose element ends do not match the chains (a model changed after its outlines were
// taken, or walls that meet without closing): the angular search can send the walk from used
// chain to used chain forever. Every way of connecting three walls among three nodes is tried;
// each join ends (after at most 2 x elements steps) with a finite store.
TEST_F(Outline, JoinEndsForEveryTopology)
{
    Section_Model *m = New_Section_Model(3, 3);
    Set_Section_Model_Node(m, 0, 0, 0);
    Set_Section_Model_Node(m, 1, 10, 0);
    Set_Section_Model_Node(m, 2, 10, 10);
    Set_Section_Model_Element(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_Section_Model_Element(m, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_Section_Model_Element(m, 2, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    int joined = 0;
    for (int code = 0; code < 729; ++code) {
        for (int e = 0; e < 3; ++e) {
            m->elements[e]->node_a = e;
            m->elements[e]->node_b = (e + 1) % 3;
        }
        ASSERT_EQ(Calc_Model_Line_Outlines(m, 1), 6);
        int c = code;
        for (int e = 0; e < 3; ++e) {
            m->elements[e]->node_a = c % 3;
            c /= 3;
            m->elements[e]->node_b = c % 3;
            c /= 3;
        }
        joined += Join_Outline_Polygons(m, 1) > 0;
        ASSERT_TRUE(finite_store()) << code;
    }
    EXPECT_GT(joined, 0);
    Free_Section_Model(m);
}

// ---- section models from plate dimensions ----------------------------------------------------

TEST(PlateModels, NodeAndElementCounts)
{
    struct Case {
        const char *name;
        Section_Model *m;
        int nodes, elements;
    } cases[] = {
        {"trough, everything present", New_Trough_Model(20, 30, 1, 1, 1, 5, 3, 6), 10, 9},
        {"trough, inverted U", New_Trough_Model(20, 30, 1, 1, 1, 0.5, 0.5, 1), 4, 3},
        {"box", New_Box_Model(20, 10, 1, 1), 4, 4},
        {"box overhang e = t_w/2", New_Box_Model_Overhang(20, 10, 1, 1, 0.5), 4, 4},
        {"box overhang e > t_w/2", New_Box_Model_Overhang(20, 10, 1, 1, 0.51), 8, 8},
        {"raised bottom, overhang, continuing", New_Box_Model_Raised_Bottom(20, 30, 1, 1, 1, 5, 3), 8, 8},
        {"raised bottom, g <= t_bot/2", New_Box_Model_Raised_Bottom(20, 30, 1, 1, 1, 5, 0.5), 6, 6},
        {"raised bottom, no overhang, continuing", New_Box_Model_Raised_Bottom(20, 30, 1, 1, 1, 0.5, 3), 6, 6},
        {"raised bottom, plain", New_Box_Model_Raised_Bottom(20, 30, 1, 1, 1, 0, 0), 4, 4},
        {"I unequal", New_I_Model_Unequal_Flanges(30, 20, 12, 2, 1.5, 1), 6, 5},
        {"channel", New_Channel_Model(20, 10, 1, 1), 4, 3},
        {"T", New_T_Model(20, 10, 1, 1), 4, 3},
        {"angle", New_Angle_Model(20, 10, 1, 1), 3, 2},
        {"Z", New_Z_Model(20, 10, 1, 1), 4, 3},
        {"circular tube", New_Tube_Model(20, 20, 1), 2, 2},
        {"elliptical tube", New_Tube_Model(20, 10, 1), 4, 4},
        {"flat", New_Flat_Model(20, 1), 2, 1},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.m, nullptr) << c.name;
        EXPECT_EQ(c.m->node_count, c.nodes) << c.name;
        EXPECT_EQ(c.m->element_count, c.elements) << c.name;
        Free_Section_Model(c.m);
    }
}

TEST(PlateModels, Layouts)
{
    // inverted U: webs reach z = h
    Section_Model *m = New_Trough_Model(20, 30, 1, 1, 1, 0.5, 0.5, 1);
    EXPECT_DOUBLE_EQ(m->nodes[2]->z, 20);
    EXPECT_DOUBLE_EQ(m->nodes[3]->z, 20);
    Free_Section_Model(m);
    // bottom plate at h - t_bot/2 when g <= t_bot/2
    m = New_Box_Model_Raised_Bottom(20, 30, 1, 2, 1, 5, 1);
    EXPECT_DOUBLE_EQ(m->nodes[4]->z, 19);
    Free_Section_Model(m);
    // T: node 1 carries three element ends
    m = New_T_Model(20, 10, 1, 1);
    EXPECT_EQ(m->nodes[1]->use_count, 3);
    Free_Section_Model(m);
    // circular tube: both elements between the same nodes, rise -(h - t)/2
    m = New_Tube_Model(20, 20, 2);
    EXPECT_EQ(m->elements[0]->node_a, m->elements[1]->node_b);
    EXPECT_EQ(m->elements[0]->node_b, m->elements[1]->node_a);
    EXPECT_DOUBLE_EQ(m->elements[0]->sagitta, -9);
    Free_Section_Model(m);
    m = New_Tube_Model(20, 10, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(m->elements[i]->sagitta, 0.0);
    Free_Section_Model(m);
}

TEST(PlateModels, BadDimensionsGiveNoModel)
{
    EXPECT_EQ(New_Box_Model(0, 10, 1, 1), nullptr);
    EXPECT_EQ(New_Box_Model(20, 10, -1, 1), nullptr);
    EXPECT_EQ(New_Box_Model(1, 10, 2, 1), nullptr);  // flanges thicker than the height
    EXPECT_EQ(New_Box_Model(20, 1, 1, 2), nullptr);  // webs wider than the box
    EXPECT_EQ(New_Tube_Model(20, 20, 20), nullptr);
    EXPECT_EQ(New_Tube_Model(20, 20, NAN), nullptr);
    EXPECT_EQ(New_Flat_Model(10, 0), nullptr);
    EXPECT_EQ(New_Trough_Model(20, 30, 1, 1, 1, 5, 3, 40), nullptr);  // bottom strips overlap
    EXPECT_EQ(New_Trough_Model(20, 30, 1, 1, 1, 16, 0, 0), nullptr);  // webs crossed
    EXPECT_EQ(New_Box_Model_Overhang(20, 10, 1, 1, 6), nullptr);
    EXPECT_EQ(New_I_Model_Unequal_Flanges(2, 20, 12, 2, 3, 1), nullptr);
    EXPECT_EQ(New_Angle_Model(-1, 10, 1, 1), nullptr);
    EXPECT_EQ(New_Z_Model(20, 10, 0, 1), nullptr);
    EXPECT_EQ(New_T_Model(20, 10, 1, 0), nullptr);
    EXPECT_EQ(New_Channel_Model(20, 10, 1, -2), nullptr);
}

// Plates that do not fit into h and b give no model, as the header promises; the same shapes just
// inside the limits give one.
TEST(PlateModels, PlatesThatDoNotFitGiveNoModel)
{
    struct Case {
        const char *name;
        std::function<Section_Model *()> make;
        bool fits;
    };
    const Case cases[] = {
        {"box, flanges overlap (2 x 60 > 100)", [] { return New_Box_Model(100, 100, 60, 10); }, false},
        {"box, flanges meet", [] { return New_Box_Model(100, 100, 50, 10); }, false},
        {"box, flanges just apart", [] { return New_Box_Model(100, 100, 49.9, 10); }, true},
        {"box, webs overlap", [] { return New_Box_Model(100, 100, 10, 60); }, false},
        {"box overhang, flanges overlap", [] { return New_Box_Model_Overhang(100, 100, 60, 10, 5); }, false},
        {"box overhang, webs overlap", [] { return New_Box_Model_Overhang(100, 100, 10, 30, 40); }, false},
        {"box overhang, webs apart", [] { return New_Box_Model_Overhang(100, 100, 10, 30, 34); }, true},
        {"raised bottom, plates overlap", [] { return New_Box_Model_Raised_Bottom(20, 30, 12, 10, 1, 5, 0); }, false},
        {"raised bottom, webs overlap", [] { return New_Box_Model_Raised_Bottom(20, 30, 1, 1, 12, 10, 3); }, false},
        {"trough, webs overlap", [] { return New_Trough_Model(20, 30, 1, 1, 12, 10, 0, 0); }, false},
        {"trough, plates fill the height", [] { return New_Trough_Model(20, 30, 12, 10, 1, 5, 3, 6); }, false},
        {"I, flanges 25 thick in h = 20", [] { return New_I_Model_Unequal_Flanges(20, 100, 100, 25, 25, 5); }, false},
        {"I, flanges 10 + 10 in h = 20", [] { return New_I_Model_Unequal_Flanges(20, 100, 100, 10, 10, 5); }, false},
        {"I, web wider than the flanges", [] { return New_I_Model_Unequal_Flanges(200, 10, 100, 10, 10, 20); }, false},
        {"I, web as wide as the flange", [] { return New_I_Model_Unequal_Flanges(200, 20, 100, 10, 10, 20); }, true},
        {"channel, flanges overlap", [] { return New_Channel_Model(20, 10, 11, 1); }, false},
        {"channel, web wider than the flanges", [] { return New_Channel_Model(20, 10, 1, 12); }, false},
        {"T, stem wider than the flange", [] { return New_T_Model(100, 50, 10, 60); }, false},
        {"T, flange as deep as the section", [] { return New_T_Model(10, 50, 10, 5); }, false},
        {"T, stem as wide as the flange", [] { return New_T_Model(100, 50, 10, 50); }, true},
        {"angle, leg thicker than the other leg is long", [] { return New_Angle_Model(10, 50, 12, 5); }, false},
        {"angle, vertical leg wider than b", [] { return New_Angle_Model(50, 10, 5, 12); }, false},
        {"Z, flanges overlap", [] { return New_Z_Model(20, 50, 11, 5); }, false},
        {"Z, web wider than b", [] { return New_Z_Model(100, 10, 5, 12); }, false},
        {"tube, t > D/2", [] { return New_Tube_Model(20, 20, 12); }, false},
        {"tube, t = D/2", [] { return New_Tube_Model(20, 20, 10); }, false},
        {"elliptical tube, t > b/2", [] { return New_Tube_Model(40, 20, 11); }, false},
        {"tube, t just below D/2", [] { return New_Tube_Model(20, 20, 9.9); }, true},
    };
    for (const Case &c : cases) {
        Section_Model *m = c.make();
        EXPECT_EQ(m != nullptr, c.fits) << c.name;
        Free_Section_Model(m);
    }
}

// Every box the builder accepts holds no more plate than its h x b: the walls' mid-line lengths
// times their thickness are the exact area b h - (b - 2 t_w)(h - 2 t_f) of a box (by hand), which a
// box of overlapping flanges exceeded (11 600 in 100 x 100 before).
TEST(PlateModels, AcceptedBoxesHoldNoMoreThanTheirOutline)
{
    for (double t_f = 5; t_f <= 70; t_f += 5)
        for (double t_w = 5; t_w <= 70; t_w += 5) {
            Section_Model *m = New_Box_Model(100, 100, t_f, t_w);
            if (!m)
                continue;
            double area = 0;
            for (int i = 0; i < m->element_count; ++i) {
                const Section_Model_Element *e = m->elements[i];
                const Section_Model_Node *a = m->nodes[e->node_a], *b = m->nodes[e->node_b];
                area += std::hypot(b->y - a->y, b->z - a->z) * e->thick_a;
            }
            EXPECT_NEAR(area, 100 * 100 - (100 - 2 * t_w) * (100 - 2 * t_f), 1e-9) << t_f << " " << t_w;
            EXPECT_LT(area, 100 * 100) << t_f << " " << t_w;
            Free_Section_Model(m);
        }
}

// The thin-walled analysis of the plate box against the closed form of the box (Bredt's formula
// for I_T, 2 t_w t_f (h - t_f)^2 (b - t_w)^2 / (t_f (h - t_f) + t_w (b - t_w))): box 20 x 10,
// flanges 1, webs 0.5 (cm). Both add the walls' own St. Venant part sum L t^3 / 3.
TEST(PlateModels, BoxAgainstClosedForm)
{
    DWQB_Init();
    const double h = 20, b = 10, tf = 1, tw = 0.5;
    Section_Model *m = New_Box_Model(h, b, tf, tw);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < m->node_count; ++i)
        DWQB_Add_Node(i, m->nodes[i]->y, m->nodes[i]->z);
    for (int i = 0; i < m->element_count; ++i)
        DWQB_Add_Line_Const_Thickness(i, m->elements[i]->node_a, m->elements[i]->node_b, m->elements[i]->thick_a);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const float box[8] = {(float)h, (float)b, (float)tw, (float)tf, 0, 0, 0, 0};
    double out[17];
    ASSERT_EQ(Section_Values_Standard_Profile(4, box, SVSP_VALUES | SVSP_TORSION, out), 1);
    const double Am = (b - tw) * (h - tf), ds = 2 * (b - tw) / tf + 2 * (h - tf) / tw;
    const double bredt = 4 * Am * Am / ds;
    const double open = 2 * (b - tw) * tf * tf * tf / 3 + 2 * (h - tf) * tw * tw * tw / 3;
    EXPECT_NEAR(out[6], bredt + open, 1e-5 * bredt);  // EN 10219-2, annex B: the walls' share too
    EXPECT_NEAR(DWQB_Profile.values[8], out[6], 1e-5 * bredt);
    EXPECT_NEAR(DWQB_Profile.values[0], out[3], 1e-6 * out[3]);  // 38 cm2 both ways
    EXPECT_EQ(DWQB_Profile.n_cells, 1);
    // I about the axis across h, thin-walled: flanges at +-(h - t_f)/2 plus the webs
    const double Iy = 2 * (b - tw) * tf * (h - tf) * (h - tf) / 4 + 2 * tw * std::pow(h - tf, 3) / 12;
    EXPECT_NEAR(std::max(DWQB_Profile.values[14], DWQB_Profile.values[15]), Iy, 1e-6 * Iy);
    Free_Section_Model(m);
    DWQB_Init();
}
}  // namespace profil_outline_test
