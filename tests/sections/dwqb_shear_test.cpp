// Shear flows, shear centre and warping of the extended analysis against closed forms; the
// cell-system callbacks and the small routines of the evaluation.

#include "sections/dwqb_internal.h"
#include "sections/profil_stress.h"
#include "support/memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace dwqb_shear_test {

namespace {

void model()
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
}

void wall(int id, int a, int b, double t, double sagitta = 0)
{
    const double v[9] = {t, t, sagitta, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(id, 0, a, b, v);
}

const double *V() { return DWQB_Profile.values; }

// channel of centre-line height h, flange width b: web at y = 0, flanges towards +y
void channel(double h, double b, double tw, double tf)
{
    model();
    DWQB_Add_Node(1, b, -h / 2);
    DWQB_Add_Node(2, 0, -h / 2);
    DWQB_Add_Node(3, 0, h / 2);
    DWQB_Add_Node(4, b, h / 2);
    wall(1, 1, 2, tf);
    wall(2, 2, 3, tw);
    wall(3, 3, 4, tf);
}

} // namespace

// Open thin-walled sections of straight walls (centre-line closed forms, e.g. Kindmann & Frickel,
// Elastische und plastische Querschnittstragfaehigkeit, thin-walled channel and I):
//   channel: e = 3 b^2 t_f / (6 b t_f + h t_w) behind the web,
//            I_w = t_f b^3 h^2 (3 b t_f + 2 h t_w) / (12 (6 b t_f + h t_w));
//   I:       I_w = t_f b^3 h^2 / 24, shear centre in the centroid, beta_w 0.
TEST(DwqbShear, ChannelAndIOnTheExtendedRoad)
{
    struct Case {
        double h, b, tw, tf;
    };
    for (const Case c : {Case{200, 80, 6, 10}, Case{300, 100, 8, 12}, Case{120, 60, 5, 5}}) {
        channel(c.h, c.b, c.tw, c.tf);
        ASSERT_EQ(DWQB_Calculate(), 0);
        const double e = 3 * c.b * c.b * c.tf / (6 * c.b * c.tf + c.h * c.tw);
        const double iw = c.tf * std::pow(c.b, 3) * c.h * c.h * (3 * c.b * c.tf + 2 * c.h * c.tw) /
                          (12 * (6 * c.b * c.tf + c.h * c.tw));
        EXPECT_NEAR(V()[22], -e, 1e-9 * e) << c.h;
        EXPECT_NEAR(V()[23], 0, 1e-9 * c.h);
        EXPECT_NEAR(V()[29], iw, 1e-9 * iw) << c.h;
        DWQB_Summary s;
        ASSERT_EQ(DWQB_Get_Summary(&s), 1);
        EXPECT_NEAR(s.iw, iw, 1e-9 * iw);
        // about the centroid of the centre lines: slot 28 = I_w + (y_M - y_c) slot 26 + (z_c - z_M) slot 27
        const double *li = dwqb_root->line_int;
        EXPECT_NEAR(V()[28], V()[29] + (V()[22] - li[1] / li[0]) * V()[26] + (li[2] / li[0] - V()[23]) * V()[27],
                    1e-9 * iw);
    }

    const double b = 150, h = 300, tf = 12, tw = 7;
    model();
    DWQB_Add_Node(1, -b / 2, -h / 2);
    DWQB_Add_Node(2, 0, -h / 2);
    DWQB_Add_Node(3, b / 2, -h / 2);
    DWQB_Add_Node(4, -b / 2, h / 2);
    DWQB_Add_Node(5, 0, h / 2);
    DWQB_Add_Node(6, b / 2, h / 2);
    wall(1, 1, 2, tf);
    wall(2, 2, 3, tf);
    wall(3, 4, 5, tf);
    wall(4, 5, 6, tf);
    wall(5, 2, 5, tw);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double iw = tf * b * b * b * h * h / 24;
    EXPECT_NEAR(V()[29], iw, 1e-9 * iw);
    EXPECT_NEAR(V()[22], 0, 1e-9 * h);
    EXPECT_NEAR(V()[23], 0, 1e-9 * h);
    EXPECT_NEAR(V()[25], 0, 1e-9);
    // the warping ordinate at the flange tips about the shear centre: +-b h / 4
    EXPECT_NEAR(std::fmax(std::fabs(V()[36]), std::fabs(V()[37])), b * h / 4, 1e-9 * b * h);
    // force resultants of the unit shear flows: the unit matrix
    ASSERT_NE(dwqb_root, nullptr);
    EXPECT_NEAR(dwqb_root->shear_sums[0], 1, 1e-9);
    EXPECT_NEAR(dwqb_root->shear_sums[3], 1, 1e-9);
    EXPECT_NEAR(dwqb_root->shear_sums[1], 0, 1e-9);
    EXPECT_NEAR(dwqb_root->shear_sums[2], 0, 1e-9);
    EXPECT_EQ(dwqb_root->n_cells, 0);
}

// Thin open half circle of radius R (true arcs): shear centre 4 R / pi from the centre, I_w =
// t R^5 (pi^3 / 12 - 8 / pi) (Timoshenko & Gere, Theory of Elastic Stability, semicircular open
// section: C_w = 2 t R^5 / 3 (pi^3 / 8 - 12 / pi), the same number).
TEST(DwqbShear, OpenHalfCircle)
{
    const double R = 100, t = 2;
    model();
    DWQB_Add_Node(1, 0, -R);
    DWQB_Add_Node(2, 0, R);
    wall(1, 1, 2, t, -R);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[22], 4 * R / M_PI, 1e-6 * R);
    EXPECT_NEAR(V()[23], 0, 1e-9 * R);
    const double iw = t * std::pow(R, 5) * (M_PI * M_PI * M_PI / 12 - 8 / M_PI);
    EXPECT_NEAR(V()[29], iw, 1e-4 * iw);
    // the unit shear flows run along the whole arc; their resultants are the unit forces, up to
    // the six-point representation of a flow along a half circle
    EXPECT_NEAR(dwqb_root->shear_sums[3], 1, 1e-3);
    EXPECT_NEAR(dwqb_root->shear_sums[0], 1, 1e-3);
    EXPECT_NEAR(dwqb_root->shear_sums[1], 0, 1e-3);
    // the warping ordinate of a swept arc: its integral along the wall equals the chord polygon's
    const DWQB_Line *l = DWQB_Find_Line(1);
    double poly = 0, y0, z0;
    DWQB_Line_Center_Point(l, -1, &y0, &z0);
    for (int i = 1; i <= 20000; ++i) {
        double y1, z1;
        DWQB_Line_Center_Point(l, -1 + i / 10000.0, &y1, &z1);
        poly += y0 * z1 - y1 * z0;
        y0 = y1, z0 = z1;
    }
    EXPECT_NEAR(_Line_Warping_Ordinate(l, 1) - _Line_Warping_Ordinate(l, -1), poly, 1e-6 * R * R);
}

// Closed sections: a rectangular box of uniform thickness has I_w = t b^2 h^2 (b - h)^2 / (24 (b + h))
// (Kollbrunner & Basler, Torsion, thin-walled rectangular box); a square box none; I_T of the cell
// 4 A_m^2 t / s (Bredt), and on every wall the St. Venant flow per unit torque q^ / I_T: the cell's
// flow at a unit rate of twist, q^ = 2 A_m t / s (Bredt), shared with the walls by stiffness, I_T
// the section's whole constant.
TEST(DwqbShear, RectangularBoxWarping)
{
    struct Case {
        double b, h, t;
    };
    for (const Case c : {Case{300, 100, 6}, Case{200, 200, 5}, Case{120, 240, 4}}) {
        model();
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, c.b, 0);
        DWQB_Add_Node(3, c.b, c.h);
        DWQB_Add_Node(4, 0, c.h);
        for (int i = 1; i <= 4; ++i)
            wall(i, i, i % 4 + 1, c.t);
        ASSERT_EQ(DWQB_Calculate(), 0);
        const double iw = c.t * c.b * c.b * c.h * c.h * (c.b - c.h) * (c.b - c.h) / (24 * (c.b + c.h));
        EXPECT_NEAR(V()[29], iw, 1e-9 * (iw + c.t * std::pow(c.b, 5))) << c.b;
        EXPECT_NEAR(V()[22], c.b / 2, 1e-9 * c.b);
        EXPECT_NEAR(V()[23], c.h / 2, 1e-9 * c.b);
        const double Am = c.b * c.h;
        EXPECT_NEAR(dwqb_root->it_cells, 4 * Am * Am * c.t / (2 * (c.b + c.h)), 1e-9 * dwqb_root->it_cells);
        for (int i = 1; i <= 4; ++i) {
            double o[5];
            ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(i), -0.7, 0, 0, o), 1);
            const double q_unit_twist = 2 * Am * c.t / (2 * (c.b + c.h));
            EXPECT_NEAR(o[2], q_unit_twist / V()[8], 1e-12 * o[2]) << i;
        }
        // the unit shear flows of a closed box still carry exactly the unit forces
        EXPECT_NEAR(dwqb_root->shear_sums[0], 1, 1e-9);
        EXPECT_NEAR(dwqb_root->shear_sums[3], 1, 1e-9);
        EXPECT_NEAR(dwqb_root->shear_sums[1], 0, 1e-9);
        EXPECT_EQ(dwqb_root->n_cells, 1);
    }
}

// Shear flow of a single wall of height h: parabolic, 0 at both ends, 3/(2h) in the middle,
// resultant 1 along the wall; a flat plate has no warping and no secondary flow.
TEST(DwqbShear, SingleWallFlowsAndResultants)
{
    const double h = 160, t = 6;
    model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, h);
    wall(1, 1, 2, t);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const DWQB_Part *e = DWQB_Find_Line(1)->element;
    ASSERT_NE(e, nullptr);
    for (double s : {-1.0, -0.6, -0.2, 0.0, 0.3, 0.6, 1.0})
        EXPECT_NEAR(std::fabs(_Six_Point_Value(e->flow_vz, s)), 1.5 / h * (1 - s * s), 1e-12) << s;
    EXPECT_NEAR(std::fabs(dwqb_root->shear_sums[3]), 1, 1e-12);
    EXPECT_NEAR(dwqb_root->shear_sums[0], 0, 1e-12);
    EXPECT_EQ(dwqb_root->n_cells, 0);
    EXPECT_EQ(V()[29], 0);
    for (double v : e->flow_omega)
        EXPECT_EQ(v, 0);
    // kappa of a rectangle: 6/5, now from the Gauss integration (exact)
    EXPECT_NEAR(dwqb_root->kappa[2], 1.2, 1e-12);
}

// Two separate rectangles (vertical walls) acting together: V_z is shared in proportion to the
// parts' I_y and V_y to their own I_z, so the shear centre is y_M = sum I_y,i y_i / sum I_y,i and
// z_M = sum I_z,i z_i / sum I_z,i (each wall's own shear centre on its middle); by hand:
// wall 1 at y = 0, z 0..100, t 10; wall 2 at y = 60, z 0..50, t 8.
TEST(DwqbShear, TwoSeparateRectangles)
{
    model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 100);
    DWQB_Add_Node(3, 60, 0);
    DWQB_Add_Node(4, 60, 50);
    wall(1, 1, 2, 10);
    wall(2, 3, 4, 8);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double Iy1 = 10 * 1e6 / 12, Iy2 = 8 * 125000.0 / 12;  // t h^3 / 12
    const double Iz1 = 100 * 1000.0 / 12, Iz2 = 50 * 512.0 / 12;  // h t^3 / 12
    const double ym = (Iy1 * 0 + Iy2 * 60) / (Iy1 + Iy2), zm = (Iz1 * 50 + Iz2 * 25) / (Iz1 + Iz2);
    EXPECT_NEAR(V()[22], ym, 1e-9 * 60);  // 5.4545...
    EXPECT_NEAR(V()[23], zm, 1e-9 * 60);  // 44.904...
    // V_z is shared by the walls' moments about the section's centroid (Steiner terms included):
    // share_i = (I'_y,i I_z - I'_yz,i I_yz) / (I_y I_z - I_yz^2); by hand with A1 = 1000, A2 = 400,
    // centroid (120/7, 300/7)
    const double A1 = 1000, A2 = 400, yc = 60 * A2 / (A1 + A2), zc = (50 * A1 + 25 * A2) / (A1 + A2);
    const double Iyp[2] = {Iy1 + A1 * (50 - zc) * (50 - zc), Iy2 + A2 * (25 - zc) * (25 - zc)};
    const double Iyzp[2] = {A1 * (0 - yc) * (50 - zc), A2 * (60 - yc) * (25 - zc)};
    const double Iy = Iyp[0] + Iyp[1], Iyz = Iyzp[0] + Iyzp[1];
    const double Iz = Iz1 + Iz2 + A1 * yc * yc + A2 * (60 - yc) * (60 - yc);
    ASSERT_EQ(dwqb_root->children.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(dwqb_root->children[i]->shear_sums[3], (Iyp[i] * Iz - Iyzp[i] * Iyz) / (Iy * Iz - Iyz * Iyz), 1e-9)
            << i;
    EXPECT_NEAR(dwqb_root->shear_sums[3], 1, 1e-9);
    // both walls turn about the common shear centre: omega_M = (y_i - y_M)(z - z_i) on wall i, so
    // I_w = sum (y_i - y_M)^2 I_y,i
    const double iw = ym * ym * Iy1 + (60 - ym) * (60 - ym) * Iy2;
    EXPECT_NEAR(V()[29], iw, 1e-9 * iw);
    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_EQ(s.n_parts, 2);
    EXPECT_NEAR(s.y_m, ym, 1e-9 * 60);
}

// The cell system: a wall standing free inside a cell adds nothing; an element that bounds no cell
// is unchanged by the cell flows.
TEST(DwqbShear, CellCallbacks)
{
    model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    DWQB_Add_Node(3, 100, 100);
    DWQB_Add_Node(4, 0, 100);
    DWQB_Add_Node(5, 50, 50);
    for (int i = 1; i <= 4; ++i)
        wall(i, i, i % 4 + 1, 5);
    wall(5, 1, 5, 5);  // a free wall from a corner into the cell
    ASSERT_EQ(DWQB_Calculate(), 0);
    DWQB_Line *free_wall = DWQB_Find_Line(5);
    ASSERT_NE(free_wall->element, nullptr);
    DWQB_Part *part = dwqb_root->children[0];
    DWQB_Cell_Visitor cv = {};
    cv.on_cell_end = REALLOC_DWQB_CELLS_BUFFER;
    dwqb_cells_buffer.count = 0;
    ASSERT_EQ(_Visit_Part_Cells(part, &cv), 1);
    ASSERT_EQ(dwqb_cells_buffer.count, 1);
    DWQB_Cells_Buffer &B = dwqb_cells_buffer;
    // a new cell starts from nothing
    EXPECT_EQ(B.m.get(0, 0), 0);
    EXPECT_EQ(B.b1[0], 0);
    EXPECT_EQ(B.b2[0], 0);
    EXPECT_EQ(B.b3[0], 0);
    ASSERT_EQ(_Add_Cell_Terms(free_wall, 1, nullptr), 1);
    EXPECT_EQ(B.m.get(0, 0), 0);
    EXPECT_NEAR(B.b1[0], 0, 1e-15);
    EXPECT_NEAR(B.b3[0], 0, 1e-9);
    // the cell's own walls add their flexibility
    ASSERT_EQ(_Add_Cell_Terms(DWQB_Find_Line(1), 1, nullptr), 1);
    EXPECT_NEAR(B.m.get(0, 0), 100.0 / 5, 1e-9);
    // the free wall carries no St. Venant flow, the cell's walls q^ / I_T with the cell's flow at a
    // unit rate of twist q^ = 2 A t / s (Bredt: 2 x 100^2 x 5 / 400)
    double o[5];
    DWQB_Line_Shear_Flows(free_wall, 0, 0, 0, o);
    EXPECT_NEAR(o[2], 0, 1e-15);
    DWQB_Line_Shear_Flows(DWQB_Find_Line(2), 0, 0, 0, o);
    EXPECT_NEAR(o[2], 250 / V()[8], 1e-12 * o[2]);

    // a wall bounding no cell is left alone by the cell flows
    model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 100);
    wall(1, 1, 2, 5);
    ASSERT_EQ(DWQB_Calculate(), 0);
    DWQB_Part before = *DWQB_Find_Line(1)->element;
    dwqb_cells_buffer.count = 0;
    REALLOC_DWQB_CELLS_BUFFER(DWQB_Find_Line(1), 0x10029, nullptr);
    B.b1[0] = B.b2[0] = B.b3[0] = 7;
    _Add_Cell_Flows(DWQB_Find_Line(1), 1, nullptr);
    const DWQB_Part &after = *DWQB_Find_Line(1)->element;
    EXPECT_EQ(std::memcmp(before.flow_vy, after.flow_vy, sizeof before.flow_vy), 0);
    EXPECT_EQ(after.el_torsion_flow, before.el_torsion_flow);
    EXPECT_EQ(after.el_omega_b, before.el_omega_b);
}

// Extremes over two lines with two samples each keep the smallest and largest of the four
// evaluations; the edge sums of a closed polygon give its area and no gap.
TEST(DwqbShear, ExtremesAndEdgeSums)
{
    model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 100);
    DWQB_Add_Node(3, 50, 100);
    wall(1, 1, 2, 5);
    wall(2, 2, 3, 5);
    ASSERT_EQ(DWQB_Calculate(), 0);
    double mn[5], mx[5];
    Extremes_Request r = {0, 0, 2, 0, 0.0, mn, mx};
    double expect_min[5], expect_max[5];
    bool first = true;
    for (int id : {1, 2}) {
        ASSERT_EQ(_Collect_Line_Extremes(DWQB_Find_Line(id), 1, &r), 1);
        for (double s : {-1.0, 1.0}) {
            double o[5];
            _Line_Shear_Values(DWQB_Find_Line(id), 0, o, s, 0, 0);
            for (int k = 0; k < 5; ++k) {
                expect_min[k] = first ? o[k] : std::fmin(expect_min[k], o[k]);
                expect_max[k] = first ? o[k] : std::fmax(expect_max[k], o[k]);
            }
            first = false;
        }
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(mn[k], expect_min[k]) << k;
        EXPECT_EQ(mx[k], expect_max[k]) << k;
    }

    Edge_Sums es = {};
    const double P[5][2] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        Apply_Init_Line_Shear_Constants(P[i][0], P[i][1], P[i + 1][0], P[i + 1][1], i, i + 1, &es);
    EXPECT_NEAR(es.sums[0], 6, 1e-12);
    EXPECT_NEAR(es.sums[1] / es.sums[0], 2.5, 1e-12);
    EXPECT_NEAR(es.sums[2] / es.sums[0], 2, 1e-12);
}

// The outline point: b = 0 is the centre line, b = -1 the right face, b = +1 the left face.
TEST(DwqbShear, LineOutlinePoint)
{
    model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    wall(1, 1, 2, 10);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const DWQB_Line *l = DWQB_Find_Line(1);
    double y, z;
    _Line_Outline_Point(l, 0.5, 0, &y, &z);
    EXPECT_NEAR(y, 75, 1e-9);
    EXPECT_NEAR(z, 0, 1e-9);
    _Line_Outline_Point(l, 0.5, -1, &y, &z);
    EXPECT_NEAR(y, 75, 1e-9);
    EXPECT_NEAR(z, -5, 1e-9);
    _Line_Outline_Point(l, -0.5, 1, &y, &z);
    EXPECT_NEAR(y, 25, 1e-9);
    EXPECT_NEAR(z, 5, 1e-9);
    _Line_Outline_Point(l, 0, 0.5, &y, &z);
    EXPECT_NEAR(z, 2.5, 1e-9);
}

// Secondary shear flow of a doubly symmetric I (centre lines b x h) for a unit warping torque:
// q_w = -S_w / I_w, parabolic in each flange with the peak t_f b^2 h / 16 / I_w = 3 / (2 b h) at
// the web, 0 at the tips and in the web; each flange carries the force 1 / h (flange couple h x 1/h).
TEST(DwqbShear, SecondaryFlowOfAnI)
{
    const double b = 120, h = 240, tf = 10, tw = 6;
    model();
    DWQB_Add_Node(1, -b / 2, -h / 2);
    DWQB_Add_Node(2, 0, -h / 2);
    DWQB_Add_Node(3, b / 2, -h / 2);
    DWQB_Add_Node(4, -b / 2, h / 2);
    DWQB_Add_Node(5, 0, h / 2);
    DWQB_Add_Node(6, b / 2, h / 2);
    wall(1, 1, 2, tf);
    wall(2, 2, 3, tf);
    wall(3, 4, 5, tf);
    wall(4, 5, 6, tf);
    wall(5, 2, 5, tw);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double peak = 3 / (2 * b * h);
    double o[5];
    ASSERT_EQ(DWQB_Line_Warping_Values(DWQB_Find_Line(1), 0, 1, 0, 0, o), 1);
    EXPECT_NEAR(std::fabs(o[3]), peak, 1e-12);
    ASSERT_EQ(DWQB_Line_Warping_Values(DWQB_Find_Line(1), 0, -1, 0, 0, o), 1);
    EXPECT_NEAR(o[3], 0, 1e-15);
    ASSERT_EQ(DWQB_Line_Warping_Values(DWQB_Find_Line(1), 0, 0, 0, 0, o), 1);
    EXPECT_NEAR(std::fabs(o[3]), 0.75 * peak, 1e-12);  // (1 - (1/2)^2) of the peak at the flange quarter
    ASSERT_EQ(DWQB_Line_Warping_Values(DWQB_Find_Line(5), 0, 0.3, 0, 0, o), 1);
    EXPECT_NEAR(o[3], 0, 1e-15);
    // the stress form divides by t
    ASSERT_EQ(DWQB_Line_Warping_Stresses(DWQB_Find_Line(2), -1, o), 1);
    EXPECT_NEAR(std::fabs(o[3]), peak / tf, 1e-12);
    const double f_bottom = DWQB_Find_Line(1)->element->shear_sums[4] + DWQB_Find_Line(2)->element->shear_sums[4];
    const double f_top = DWQB_Find_Line(3)->element->shear_sums[4] + DWQB_Find_Line(4)->element->shear_sums[4];
    EXPECT_NEAR(std::fabs(f_bottom), 1 / h, 1e-12);
    EXPECT_NEAR(f_top, -f_bottom, 1e-12);
    EXPECT_NEAR(dwqb_root->shear_sums[4], 0, 1e-12);
}

// The part warping walk reports a part whose entries it cannot all place: a closed square whose
// cut entry is taken for an ordinary one leaves its last wall between two placed nodes.
TEST(DwqbShear, PartWarpingWalkReportsUnplacedEntries)
{
    model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 10);
    DWQB_Add_Node(4, 0, 10);
    for (int i = 1; i <= 4; ++i)
        wall(i, i, i % 4 + 1, 1);
    ASSERT_EQ(DWQB_Calculate(), 0);
    DWQB_Part *part = dwqb_root->children[0];
    EXPECT_EQ(_Calc_Part_Warping(part), 4);
    dwqb_shear_entries[part->shear_first].flags &= ~0x10000;
    testing::internal::CaptureStdout();
    EXPECT_EQ(_Calc_Part_Warping(part), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "_Calc_Part_Warping: mlines(=3) != nlines(=4)\n");
}

// Thin circular tube of two half circles (true arcs): the unit shear flow of V_z peaks at the
// neutral axis with V / (pi R) (tau_max = 2 V / A of a thin tube), its resultant is the unit force,
// and the cell correction leaves no flow at the top and bottom; the tube has no warping.
TEST(DwqbShear, CircularTubeShearFlow)
{
    const double R = 80, t = 3;
    model();
    DWQB_Add_Node(1, -R, 0);
    DWQB_Add_Node(2, R, 0);
    wall(1, 1, 2, t, -R);  // lower half
    wall(2, 2, 1, t, -R);  // upper half
    ASSERT_EQ(DWQB_Calculate(), 0);
    double o[5];
    for (int id : {1, 2}) {
        for (double s : {-1.0, 1.0}) {
            ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(id), s, 0, 0, o), 1);
            EXPECT_NEAR(std::fabs(o[1]), 1 / (M_PI * R), 1e-3 / (M_PI * R)) << id << " " << s;
        }
        ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(id), 0, 0, 0, o), 1);
        EXPECT_NEAR(o[1], 0, 1e-3 / (M_PI * R)) << id;
    }
    EXPECT_NEAR(dwqb_root->shear_sums[3], 1, 1e-3);
    EXPECT_EQ(dwqb_root->n_cells, 1);
    EXPECT_NEAR(V()[29], 0, 1e-6 * std::pow(R, 5) * t);
    // kappa of a thin tube: 2 (A / kappa = half the area)
    EXPECT_NEAR(dwqb_root->kappa[2], 2, 0.01);
}

// A 2 x 2 grid of square cells (a = 100): under torsion only the outer contour carries flow
// (Bredt: at a unit rate of twist q^ = 2 A_m t / s, I_T = 4 A_m^2 t / s, A_m = 4 a^2, s = 8 a; per
// unit torque q^ / I_T with the section's I_T), the inner walls none; the four cells are solved
// together, and the unit shear flows still carry exactly the unit forces.
TEST(DwqbShear, GridOfFourCells)
{
    const double a = 100, t = 5;
    model();
    int id = 1;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            DWQB_Add_Node(id++, a * i, a * j);
    int L = 1;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i)
            wall(L++, j * 3 + i + 1, j * 3 + i + 2, t);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            wall(L++, j * 3 + i + 1, (j + 1) * 3 + i + 1, t);
    testing::internal::CaptureStdout();
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(dwqb_root->n_cells, 4);
    const double Am = 4 * a * a;
    EXPECT_NEAR(dwqb_root->it_cells, 4 * Am * Am * t / (8 * a), 1e-9 * dwqb_root->it_cells);
    const bool inner[13] = {false, false, false, true, true, false, false, false, true, false, false, true, false};
    for (int i = 1; i < L; ++i) {
        double o[5];
        ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(i), 0.4, 0, 0, o), 1);
        EXPECT_NEAR(std::fabs(o[2]), inner[i] ? 0.0 : 2 * Am * t / (8 * a) / V()[8], 1e-15) << i;
    }
    EXPECT_NEAR(dwqb_root->shear_sums[0], 1, 1e-9);
    EXPECT_NEAR(dwqb_root->shear_sums[3], 1, 1e-9);
    EXPECT_NEAR(V()[22], a, 1e-9 * a);
    EXPECT_NEAR(V()[23], a, 1e-9 * a);
}

namespace {

// A ladder of cells a x a, walls of thickness t, its nodes and walls given ids and added in the
// order of a random permutation (seed) or along the ladder (seed 0). The ids of the rungs (n + 1)
// and of the lower and upper rails of each cell are returned.
struct Shear_Test_Ladder {
    std::vector<int> rung, lower, upper;
};
Shear_Test_Ladder shear_test_ladder(int cells, double a, double t, unsigned seed)
{
    const int nodes = 2 * (cells + 1), walls = 3 * cells + 1;
    unsigned state = seed;
    auto shuffled = [&](int n) {
        std::vector<int> p(n);
        for (int i = 0; i < n; ++i)
            p[i] = i;
        if (seed)
            for (int i = n - 1; i > 0; --i) {
                state = state * 1103515245u + 12345u;
                std::swap(p[i], p[(state >> 8) % static_cast<unsigned>(i + 1)]);
            }
        return p;
    };
    const std::vector<int> node_id = shuffled(nodes), wall_id = shuffled(walls), node_order = shuffled(nodes),
                           wall_order = shuffled(walls);
    model();
    for (int k : node_order)  // node k: column k / 2, lower (even) or upper (odd)
        DWQB_Add_Node(1 + node_id[k], a * (k / 2), (k % 2) * a);
    Shear_Test_Ladder L;
    struct Wall {
        int a, b;
    };
    std::vector<Wall> w(walls);
    for (int i = 0; i <= cells; ++i) {
        w[i] = {2 * i, 2 * i + 1};
        L.rung.push_back(1 + wall_id[i]);
    }
    for (int i = 0; i < cells; ++i) {
        w[cells + 1 + 2 * i] = {2 * i, 2 * i + 2};
        w[cells + 2 + 2 * i] = {2 * i + 1, 2 * i + 3};
        L.lower.push_back(1 + wall_id[cells + 1 + 2 * i]);
        L.upper.push_back(1 + wall_id[cells + 2 + 2 * i]);
    }
    for (int k : wall_order)
        wall(1 + wall_id[k], 1 + node_id[w[k].a], 1 + node_id[w[k].b], t);
    return L;
}

} // namespace

// A ladder of 25 square cells numbered at random carries the torsion flows of the multi-cell
// Bredt-Batho equations (at a unit rate of twist, G = 1: (4 a / t) q_i - (a / t)(q_i-1 + q_i+1)
// = 2 a^2, solved here on their own; I_T of the cells sum 2 a^2 q_i; each wall carries its cell's
// flow per unit torque q / I_T, a rung the difference of its two cells'), and every value as the
// same ladder numbered along itself.
TEST(DwqbShear, LadderNumberedAtRandomAsAlongItself)
{
    const int cells = 25;
    const double a = 100, t = 5;
    std::vector<double> diag(cells, 4 * a / t), q(cells, 2 * a * a);
    const double off = -a / t;
    for (int i = 1; i < cells; ++i) {  // tridiagonal elimination
        const double c = off / diag[i - 1];
        diag[i] -= c * off;
        q[i] -= c * q[i - 1];
    }
    q[cells - 1] /= diag[cells - 1];
    for (int i = cells - 2; i >= 0; --i)
        q[i] = (q[i] - off * q[i + 1]) / diag[i];
    double it_cells = 0;
    for (double qi : q)
        it_cells += 2 * a * a * qi;

    shear_test_ladder(cells, a, t, 0);
    ASSERT_EQ(DWQB_Calculate(), 0);
    std::vector<double> along(V(), V() + 38);
    for (unsigned seed : {7u, 1234567u}) {
        const Shear_Test_Ladder L = shear_test_ladder(cells, a, t, seed);
        testing::internal::CaptureStdout();
        ASSERT_EQ(DWQB_Calculate(), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(dwqb_root->n_cells, cells);
        EXPECT_NEAR(dwqb_root->it_cells, it_cells, 1e-10 * it_cells);
        const double IT = V()[8];
        auto flow = [](int id) {
            double o[5];
            EXPECT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(id), 0.3, 0, 0, o), 1);
            return std::fabs(o[2]);
        };
        for (int i = 0; i < cells; ++i) {
            EXPECT_NEAR(flow(L.lower[i]), q[i] / IT, 1e-10 * q[i] / IT) << i;
            EXPECT_NEAR(flow(L.upper[i]), q[i] / IT, 1e-10 * q[i] / IT) << i;
        }
        for (int i = 0; i <= cells; ++i) {
            const double d = std::fabs((i > 0 ? q[i - 1] : 0) - (i < cells ? q[i] : 0));
            EXPECT_NEAR(flow(L.rung[i]), d / IT, 1e-10 * q[0] / IT) << i;
        }
        for (int k : {0, 1, 2, 5, 6, 7, 8, 22, 23, 29})
            EXPECT_NEAR(V()[k], along[k], 1e-10 * (std::fabs(along[k]) + along[0])) << k << " seed " << seed;
    }
    DWQB_Init();
}

// A grid of 3 x 4 square cells with its nodes and walls numbered and entered at random (each
// cell coupled to up to four others, so that its numbering decides the width of the cell
// equations): the torsion flows of the multi-cell Bredt-Batho equations (solved here on their own
// by full elimination, (4 a / t) q_i - (a / t) sum of the neighbours' q = 2 a^2 at a unit rate of
// twist), each wall carrying the difference of its two cells' flows per unit torque, and every
// value as the grid numbered row by row.
TEST(DwqbShear, GridNumberedAtRandomAsRowByRow)
{
    const int R = 3, C = 4, cells = R * C;
    const double a = 100, t = 4;
    std::vector<double> F(cells * cells, 0.0), q(cells, 2 * a * a);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            const int i = r * C + c;
            F[i * cells + i] = 4 * a / t;
            if (c + 1 < C)
                F[i * cells + i + 1] = F[(i + 1) * cells + i] = -a / t;
            if (r + 1 < R)
                F[i * cells + i + C] = F[(i + C) * cells + i] = -a / t;
        }
    for (int i = 0; i < cells; ++i)
        for (int j = i + 1; j < cells; ++j) {
            const double f = F[j * cells + i] / F[i * cells + i];
            for (int k = i; k < cells; ++k)
                F[j * cells + k] -= f * F[i * cells + k];
            q[j] -= f * q[i];
        }
    for (int i = cells - 1; i >= 0; --i) {
        for (int k = i + 1; k < cells; ++k)
            q[i] -= F[i * cells + k] * q[k];
        q[i] /= F[i * cells + i];
    }
    double it_cells = 0;
    for (double qi : q)
        it_cells += 2 * a * a * qi;
    // the walls: horizontal ones below/above cell rows, vertical ones left/right of cells; the
    // cells on either side (-1 outside)
    struct Grid_Wall {
        int na, nb, cell1, cell2;
    };
    std::vector<Grid_Wall> walls;
    auto node_of = [&](int r, int c) { return r * (C + 1) + c; };
    auto cell_of = [&](int r, int c) { return r < 0 || r >= R || c < 0 || c >= C ? -1 : r * C + c; };
    for (int r = 0; r <= R; ++r)
        for (int c = 0; c < C; ++c)
            walls.push_back({node_of(r, c), node_of(r, c + 1), cell_of(r - 1, c), cell_of(r, c)});
    for (int r = 0; r < R; ++r)
        for (int c = 0; c <= C; ++c)
            walls.push_back({node_of(r, c), node_of(r + 1, c), cell_of(r, c - 1), cell_of(r, c)});
    const int n_nodes = (R + 1) * (C + 1), n_walls = static_cast<int>(walls.size());
    auto build = [&](unsigned seed, std::vector<int> &wall_id) {
        unsigned state = seed;
        auto shuffled = [&](int n) {
            std::vector<int> p(n);
            for (int i = 0; i < n; ++i)
                p[i] = i;
            if (seed)
                for (int i = n - 1; i > 0; --i) {
                    state = state * 1103515245u + 12345u;
                    std::swap(p[i], p[(state >> 8) % static_cast<unsigned>(i + 1)]);
                }
            return p;
        };
        const std::vector<int> node_id = shuffled(n_nodes), node_order = shuffled(n_nodes);
        wall_id = shuffled(n_walls);
        const std::vector<int> wall_order = shuffled(n_walls);
        model();
        for (int k : node_order)
            DWQB_Add_Node(1 + node_id[k], a * (k % (C + 1)), a * (k / (C + 1)));
        for (int k : wall_order)
            wall(1 + wall_id[k], 1 + node_id[walls[k].na], 1 + node_id[walls[k].nb], t);
    };
    std::vector<int> ids;
    build(0, ids);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const std::vector<double> row_by_row(V(), V() + 38);
    for (unsigned seed : {3u, 99u, 123457u}) {
        build(seed, ids);
        testing::internal::CaptureStdout();
        ASSERT_EQ(DWQB_Calculate(), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << seed;
        EXPECT_EQ(dwqb_root->n_cells, cells);
        EXPECT_NEAR(dwqb_root->it_cells, it_cells, 1e-10 * it_cells) << seed;
        const double IT = V()[8];
        for (int k = 0; k < n_walls; ++k) {
            double o[5];
            ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(1 + ids[k]), -0.4, 0, 0, o), 1);
            const double d = std::fabs((walls[k].cell1 >= 0 ? q[walls[k].cell1] : 0) -
                                       (walls[k].cell2 >= 0 ? q[walls[k].cell2] : 0));
            EXPECT_NEAR(std::fabs(o[2]), d / IT, 1e-10 * q[0] / IT) << seed << " wall " << k;
        }
        for (int k : {0, 1, 2, 5, 6, 7, 8, 22, 23, 29})
            EXPECT_NEAR(V()[k], row_by_row[k], 1e-10 * (std::fabs(row_by_row[k]) + row_by_row[0])) << k << " " << seed;
    }
    DWQB_Init();
}

// Two cells with a curved and a tapered wall, entered in two orders: the left cell 100 x 100
// (walls t = 5), the right one 100 wide under an arc of sagitta 20 (t = 5), the web between them
// tapering from 4 at the bottom to 8 at the top. Bredt-Batho at a unit rate of twist (G = 1):
// delta q = 2 A with delta_ii the integral of ds / t round cell i (the taper's L ln(8/4) / 4, the
// arc's length R 2 theta over its t), delta_12 minus the web's; A_2 = 100^2 plus the arc's segment
// R^2 (2 theta - sin 2 theta) / 2 on the side the arc bulges to; I_T of the cells 2 A_1 q_1 +
// 2 A_2 q_2.
TEST(DwqbShear, TwoCellsWithAnArcAndATaperInEitherOrder)
{
    const double a = 100, t = 5, h = 20, c = 100;
    const double R = (c * c / 4 + h * h) / (2 * h), theta = std::asin(c / 2 / R);
    const double web = a * std::log(8.0 / 4.0) / 4, arc = 2 * R * theta / t, segment = R * R * (2 * theta - std::sin(2 * theta)) / 2;
    std::vector<double> first_values;
    for (bool reversed : {false, true}) {
        model();
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, a, 0);
        DWQB_Add_Node(3, 2 * a, 0);
        DWQB_Add_Node(4, 2 * a, a);
        DWQB_Add_Node(5, a, a);
        DWQB_Add_Node(6, 0, a);
        struct Two_Cell_Wall {
            int id, na, nb;
            double ta, tb, sagitta;
        };
        std::vector<Two_Cell_Wall> walls = {{1, 1, 2, t, t, 0}, {2, 2, 3, t, t, 0}, {3, 3, 4, t, t, 0},
                                            {4, 4, 5, t, t, h},  {5, 5, 6, t, t, 0}, {6, 6, 1, t, t, 0},
                                            {7, 2, 5, 4, 8, 0}};
        if (reversed)
            std::reverse(walls.begin(), walls.end());
        for (const Two_Cell_Wall &w : walls) {
            const double v[9] = {w.ta, w.tb, w.sagitta, 0, 0, 0, 0, 0, 0};
            DWQB_Add_Line(w.id, 0, w.na, w.nb, v);
        }
        testing::internal::CaptureStdout();
        ASSERT_EQ(DWQB_Calculate(), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_EQ(dwqb_root->n_cells, 2);
        // the arc's centre below its chord: it bulges up, out of the cell
        const double A1 = a * a, A2 = a * a + (DWQB_Find_Line(4)->geometry.cz < a ? segment : -segment);
        const double d11 = 3 * a / t + web, d22 = 2 * a / t + arc + web, d12 = -web;
        const double det = d11 * d22 - d12 * d12;
        const double q1 = (2 * A1 * d22 - d12 * 2 * A2) / det, q2 = (d11 * 2 * A2 - d12 * 2 * A1) / det;
        const double it_cells = 2 * A1 * q1 + 2 * A2 * q2;
        EXPECT_NEAR(dwqb_root->it_cells, it_cells, 1e-5 * it_cells) << reversed;
        const double IT = V()[8];
        double o[5];
        ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(7), 0.3, 0, 0, o), 1);
        EXPECT_NEAR(std::fabs(o[2]), std::fabs(q1 - q2) / IT, 1e-5 * q1 / IT) << reversed;
        ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(4), 0.3, 0, 0, o), 1);
        EXPECT_NEAR(std::fabs(o[2]), q2 / IT, 1e-5 * q2 / IT) << reversed;
        if (!reversed)
            first_values.assign(V(), V() + 38);
        else
            for (int k : {0, 1, 2, 5, 6, 7, 8, 22, 23, 29, 30, 31, 34, 35})
                EXPECT_NEAR(V()[k], first_values[k], 1e-10 * (std::fabs(first_values[k]) + first_values[0])) << k;
    }
    DWQB_Init();
}

namespace {

// Refuses exactly the requests of the cells buffer: per cell one entry and three right-hand
// sides, for a capacity n.
void *refuse_cells_buffer(void *p, size_t size)
{
    for (size_t n = 1; n < 1000; ++n)
        if (size == (sizeof(DWQB_Cells_Entry) + 3 * sizeof(double)) * n)
            return nullptr;
    return std::realloc(p, size);
}

} // namespace

// The cells buffer grows through the tracked allocation, so that its failure injection reaches
// it: a ladder of 48 cells (more than any section before in this process) whose buffer cannot
// grow is reported by the analysis' error line and its status (a section without its cells would
// report a wrong I_T as success); with memory the same ladder has its 48 cells.
TEST(DwqbShear, CellsBufferGrowsThroughTheTrackedAllocation)
{
    const int cells = 48;
    const double a = 100, t = 5;
    auto ladder = [&] {
        model();
        for (int i = 0; i <= cells; ++i) {
            DWQB_Add_Node(1 + 2 * i, a * i, 0);
            DWQB_Add_Node(2 + 2 * i, a * i, a);
        }
        int id = 1;
        for (int i = 0; i <= cells; ++i)
            wall(id++, 1 + 2 * i, 2 + 2 * i, t);
        for (int i = 0; i < cells; ++i) {
            wall(id++, 1 + 2 * i, 3 + 2 * i, t);
            wall(id++, 2 + 2 * i, 4 + 2 * i, t);
        }
    };
    ladder();
    Mem_Set_Realloc_Function(refuse_cells_buffer);
    testing::internal::CaptureStdout();
    const int status = DWQB_Calculate();
    const std::string said = testing::internal::GetCapturedStdout();
    Mem_Set_Realloc_Function(nullptr);
    EXPECT_EQ(status, DWQB_NO_MEMORY);
    EXPECT_NE(said.find("REALLOC_DWQB_CELLS_BUFFER: ncells = "), std::string::npos) << said;
    EXPECT_NE(said.find("Speicherfehler"), std::string::npos);

    ladder();
    testing::internal::CaptureStdout();
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(dwqb_root->n_cells, cells);
    DWQB_Init();
}

namespace {

// A 40 x 40 mm cell of 2 mm walls with two 20 mm flanges running on to y = 240 from its right-hand
// corners: the flanges are far stiffer in torsion than the cell.
void cell_with_flanges(int options, double given_it = 0)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = options;
    if (given_it > 0) {
        DWQB_Profile.options |= DWQB_OPT_GIVEN_IT;
        DWQB_Profile.values[8] = given_it;
    }
    const double pts[6][2] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {240, 0}, {240, 40}};
    for (int i = 0; i < 6; ++i)
        DWQB_Add_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 1; i <= 4; ++i)
        wall(i, i, i % 4 + 1, 2);
    wall(5, 2, 5, 20);
    wall(6, 3, 6, 20);
}

} // namespace

// Torsion of a cell with open walls: every wall twists at one rate, so the torque is shared by
// stiffness. The cell's flow at a unit rate of twist is q^ = 2 A_0 / (integral ds / t) =
// 2 x 1600 / (160 / 2) = 40 (Bredt), and per unit torque q^ / I_T with the section's whole I_T
// (about 1.19e6 mm^4: the cell 2 A_0 q^ = 128 000 and the flanges 2 x 200 x 20^3 / 3 = 1 066 667),
// never 1 / (2 A_0) as if the cell alone took the torque. Both roads, the slots 38 and 39 (the flow
// per unit torque on both), the point stresses and the point table; a given I_T (option 0x4) is the
// one the flows are shared with.
TEST(DwqbShear, CellTorsionFlowSharedByStiffness)
{
    const double q_unit_twist = 2 * 1600.0 / (160.0 / 2);
    const double it_hand = 2 * 1600.0 * q_unit_twist + 2 * 200.0 * 20 * 20 * 20 / 3;
    const double T = 1e6;
    double road_flow[2] = {};
    for (int road = 0; road < 2; ++road) {
        cell_with_flanges(road ? DWQB_OPT_EXTENDED : 0);
        ASSERT_EQ(DWQB_Calculate(), 0) << road;
        const double it = V()[8];
        EXPECT_NEAR(it, it_hand, 0.03 * it_hand) << road;  // the roads' own end and junction terms
        for (int i = 1; i <= 6; ++i)
            EXPECT_NEAR(std::fabs(DWQB_Find_Line(i)->torsion_flow), i <= 4 ? q_unit_twist / it : 0, 1e-12 / it_hand)
                << road << " line " << i;
        EXPECT_NEAR(V()[39], q_unit_twist / it, 1e-12 / it_hand) << road;
        EXPECT_NEAR(V()[38], 0, 1e-12 / it_hand) << road;  // the flanges carry no closed flow
        road_flow[road] = V()[39];
    }
    // the two roads differ only by their I_T
    EXPECT_NEAR(road_flow[1], road_flow[0], 0.03 * road_flow[0]);

    // the stress in the cell wall under T = 1e6 Nmm: T q^ / (I_T t), about 17 N/mm2 (the cell alone
    // would give T / (2 A_0 t) = 156 N/mm2)
    cell_with_flanges(DWQB_OPT_EXTENDED);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double it = V()[8];
    DWQB_Point_Stress p;
    ASSERT_EQ(DWQB_Calc_Point_Stresses(4, 0, 20, 0x1 | 0x4, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    EXPECT_NEAR(std::fabs(p.tau_t) * T, T * q_unit_twist / (it * 2), 1e-9);
    EXPECT_NEAR(std::fabs(p.tau_t) * T, T * q_unit_twist / (it_hand * 2), 0.03 * 16.74);

    // a given I_T shares the torque: the flows and stresses follow it
    const double given = 5e5;
    cell_with_flanges(DWQB_OPT_EXTENDED, given);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(V()[8], given);
    double o[5];
    ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(3), 0.2, 0, 0, o), 1);
    EXPECT_NEAR(std::fabs(o[2]), q_unit_twist / given, 1e-15);
    EXPECT_NEAR(V()[39], q_unit_twist / given, 1e-15);
    ASSERT_EQ(DWQB_Calc_Point_Stresses(4, 0, 20, 0x1 | 0x4, 0, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    EXPECT_NEAR(std::fabs(p.tau_t), q_unit_twist / (given * 2), 1e-15);
    ASSERT_EQ(DWQB_Fill_Line_Point_Table(), 0);
    for (int k = 0; k <= 10; ++k)  // line 4 is the table's fourth line; its centre-line points
        EXPECT_NEAR(std::fabs(Profile_Stress.points[33 * 3 + 3 * k].cMx), q_unit_twist / (given * 2), 1e-15) << k;
    DWQB_Init();
}

// Slots 38 and 39 mean one thing on both roads, the St. Venant flow per unit torque: a box of
// centre-line 100 x 200 mm and 5 mm walls has q^ = 2 A_m t / s = 2 x 20 000 x 5 / 600 (Bredt) at a
// unit rate of twist, so q^ / I_T, near 1 / (2 A_m) = 2.5e-5 (the walls' own share of I_T is small).
TEST(DwqbShear, TorsionFlowSlotsOneMeaningOnBothRoads)
{
    for (int road = 0; road < 2; ++road) {
        DWQB_Extended_Results = 0;
        DWQB_Init();
        DWQB_Profile.options = road ? DWQB_OPT_EXTENDED : 0;
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 100, 0);
        DWQB_Add_Node(3, 100, 200);
        DWQB_Add_Node(4, 0, 200);
        for (int i = 1; i <= 4; ++i)
            wall(i, i, i % 4 + 1, 5);
        ASSERT_EQ(DWQB_Calculate(), 0);
        const double q = 2 * 20000.0 * 5 / 600 / V()[8];
        EXPECT_NEAR(V()[38], q, 1e-12 * q) << road;
        EXPECT_NEAR(V()[39], q, 1e-12 * q) << road;
        EXPECT_NEAR(V()[39], 1 / (2 * 20000.0), 0.005 / (2 * 20000.0)) << road;
    }
    DWQB_Init();
}

}  // namespace dwqb_shear_test
