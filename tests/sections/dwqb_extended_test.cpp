// Extended road of the cross-section analysis: true outlines with fillets against published
// values of rolled sections and closed forms.

#include "sections/dwqb_internal.h"
#include "sections/profil_stress.h"
#include "sections/profil_models.h"
#include "sections/profile_table.h"
#include "platform/wke_msgbox.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

void line(int id, int a, int b, double t, double r_al = 0, double r_ar = 0, double r_bl = 0, double r_br = 0,
          int type = 0, double sagitta = 0)
{
    const double v[9] = {t, t, sagitta, 0, 0, r_al, r_ar, r_bl, r_br};
    DWQB_Add_Line(id, type, a, b, v);
}

// Rolled I or H section from its dimensions (mm): flanges split at the web, root radius r at the
// four web-flange junctions.
void rolled_i(double h, double b, double tw, double tf, double r, int options = DWQB_OPT_EXTENDED)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = options;
    const double zf = (h - tf) / 2;
    DWQB_Add_Node(1, -b / 2, -zf);
    DWQB_Add_Node(2, 0, -zf);
    DWQB_Add_Node(3, b / 2, -zf);
    DWQB_Add_Node(4, -b / 2, zf);
    DWQB_Add_Node(5, 0, zf);
    DWQB_Add_Node(6, b / 2, zf);
    line(1, 1, 2, tf, 0, 0, r, 0);  // bottom flange, left face up towards the web
    line(2, 2, 3, tf, r, 0, 0, 0);
    line(3, 4, 5, tf, 0, 0, 0, r);  // top flange, right face down towards the web
    line(4, 5, 6, tf, 0, r, 0, 0);
    line(5, 2, 5, tw, r, r, r, r);  // web
}

const double *V() { return DWQB_Profile.values; }

} // namespace

// IPE 200 (EN 10365 / Euronorm 19-57): A 28.48 cm2, I_y 1943 cm4, I_z 142.4 cm4, I_t 6.98 cm4.
TEST(DwqbExtended, IPE200FromItsDimensions)
{
    rolled_i(200, 100, 5.6, 8.5, 12);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[0] / 1e2, 28.48, 0.002 * 28.48);
    EXPECT_NEAR(V()[9] / 1e4, 1943, 0.002 * 1943);
    EXPECT_NEAR(V()[10] / 1e4, 142.4, 0.002 * 142.4);
    EXPECT_NEAR(V()[8] / 1e4, 6.98, 0.03 * 6.98);
    // warping constant about the shear centre: I_w 12.99e3 cm6 (same tables), centre lines
    EXPECT_NEAR(V()[29] / 1e6, 12.99e3, 0.005 * 12.99e3);
    // the summary agrees with the slots, and the extents include the wall thickness
    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_EQ(s.n_parts, 1);
    EXPECT_EQ(s.n_cells, 0);
    EXPECT_DOUBLE_EQ(s.area, V()[0]);
    EXPECT_NEAR(s.height, 200, 1e-9);
    EXPECT_NEAR(s.width, 100, 1e-9);
    EXPECT_NEAR(V()[16] / 1e3, -V()[17] / 1e3, 1e-6);
    EXPECT_NEAR(std::fabs(V()[16]) / 1e3, 194.3, 0.003 * 194.3);  // W_el,y = I_y / (h / 2)
    // the web plate loses its two root radii: c = h - 2 tf - 2 r (EN 1993-1-1, Table 5.2)
    double width = 0;
    int kind = 0;
    ASSERT_EQ(DWQB_Get_Line_Info(5, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &width, nullptr), 1);
    EXPECT_EQ(kind, 3);
    EXPECT_NEAR(width, 200 - 2 * 8.5 - 2 * 12, 0.5);
}

// HE 300 A: A 112.5 cm2, I_y 18260 cm4, I_t 85.17 cm4, I_w 1.20e6 cm6 (product tables).
TEST(DwqbExtended, HE300AWarpingAndTorsion)
{
    rolled_i(290, 300, 8.5, 14, 27);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[0] / 1e2, 112.5, 0.002 * 112.5);
    EXPECT_NEAR(V()[9] / 1e4, 18260, 0.003 * 18260);
    EXPECT_NEAR(V()[29] / 1e6, 1.20e6, 0.02 * 1.20e6);
    EXPECT_NEAR(V()[8] / 1e4, 85.17, 0.03 * 85.17);
    EXPECT_NEAR(V()[22], 0, 1e-6);
    EXPECT_NEAR(V()[23], 0, 1e-6);
}

// The torsion constant does not depend on the direction in which the lines were entered.
TEST(DwqbExtended, FilletTorsionIndependentOfLineDirection)
{
    rolled_i(200, 100, 5.6, 8.5, 12);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double it = V()[8];
    // the same section with every flange outstand and the web entered the other way round
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    const double zf = (200 - 8.5) / 2, r = 12;
    DWQB_Add_Node(1, -50, -zf);
    DWQB_Add_Node(2, 0, -zf);
    DWQB_Add_Node(3, 50, -zf);
    DWQB_Add_Node(4, -50, zf);
    DWQB_Add_Node(5, 0, zf);
    DWQB_Add_Node(6, 50, zf);
    line(1, 2, 1, 8.5, 0, r, 0, 0);  // from the web to the tip: the web side is now the right face at A
    line(2, 3, 2, 8.5, 0, 0, 0, r);
    line(3, 5, 4, 8.5, r, 0, 0, 0);
    line(4, 6, 5, 8.5, 0, 0, r, 0);
    line(5, 5, 2, 5.6, r, r, r, r);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[8], it, 1e-9 * it);
    EXPECT_NEAR(V()[0] / 1e2, 28.48, 0.002 * 28.48);
}

// A flat bar has no fillet regions: its wall t (t^2 + dt^2/4) L / 3 (exact for a linear thickness)
// less the end terms of the trapezoid at its free ends (Roark's Formulas for Stress and Strain, 7th
// ed., Table 10.7, isosceles trapezoid: K = L/12 (m + n)(m^2 + n^2) - V_L m^4 - V_s n^4, s = (m - n)/L,
// V = 0.10504 -+ 0.10 s + 0.0848 s^2 -+ 0.06746 s^3 + 0.0515 s^4). The rectangle's 0.105 t^4 at both
// ends, which this check took before, gave 7 543.0 mm4 where our Prandtl solution of the trapezoid
// gives 7 555.7 and Roark's 7 557.7.
TEST(DwqbExtended, FlatBarTorsionConstant)
{
    DWQB_Init();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    const double v[9] = {4, 8, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(1, 0, 1, 2, v);
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double s = 0.04, m = 8, n = 4;
    const double VL = 0.10504 - 0.10 * s + 0.0848 * s * s - 0.06746 * s * s * s + 0.0515 * s * s * s * s;
    const double VS = 0.10504 + 0.10 * s + 0.0848 * s * s + 0.06746 * s * s * s + 0.0515 * s * s * s * s;
    const double roark = 100.0 / 12 * (m + n) * (m * m + n * n) - VL * m * m * m * m - VS * n * n * n * n;
    EXPECT_NEAR(V()[8], roark, 1e-4 * roark);
    EXPECT_NEAR(V()[8], 7555.7, 0.001 * 7555.7);  // the Prandtl solution of the trapezoid
    EXPECT_NEAR(V()[0], 600, 1e-9);
    EXPECT_NEAR(V()[29], 0, 1e-6);
}

// L 100 x 100 x 10 (EN 10056-1: r1 = 12, r2 = 6): A 19.2 cm2, I_u 280, I_v 73.0 cm4.
TEST(DwqbExtended, EqualAngleL100x100x10)
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    const double t = 10, c = t / 2;
    DWQB_Add_Node(1, 100, c);
    DWQB_Add_Node(2, c, c);
    DWQB_Add_Node(3, c, 100);
    // horizontal leg from the toe to the heel (running in -y, so its right face is the inner +z
    // face): toe radius at A, root radius at B; vertical leg from the heel up: inner face (right,
    // +y) with the root radius at A and the toe radius at B
    const double h[9] = {t, t, 0, 0, 0, 0, 6, 0, 12}, v[9] = {t, t, 0, 0, 0, 0, 12, 0, 6};
    DWQB_Add_Line(1, 0, 1, 2, h);
    DWQB_Add_Line(2, 0, 2, 3, v);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[0] / 1e2, 19.2, 0.01 * 19.2);
    EXPECT_NEAR(std::fabs(V()[13]), M_PI / 4, 1e-6);
    const double iu = std::fmax(V()[14], V()[15]) / 1e4, iv = std::fmin(V()[14], V()[15]) / 1e4;
    EXPECT_NEAR(iu, 280, 0.01 * 280);
    EXPECT_NEAR(iv, 73.0, 0.015 * 73.0);
    // I_1 belongs to the axis nearest y: here the larger one
    EXPECT_GT(V()[14], V()[15]);
}

// Rectangle b x h as one wall: corner stresses N/A +- M/W; N at the core limit h/6 leaves the far
// edge without stress; a torque alone gives sqrt(3) |tau|.
TEST(DwqbExtended, RectangleCornerStresses)
{
    const double b = 40, h = 120;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 0, -h / 2);
    DWQB_Add_Node(2, 0, h / 2);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, b);
    ASSERT_EQ(DWQB_Calculate(), 0);
    const double A = b * h, W = b * h * h / 6;
    EXPECT_NEAR(V()[0], A, 1e-9);
    EXPECT_NEAR(V()[9], b * h * h * h / 12, 1e-6);
    struct Case { double N, M; };
    for (const Case c : {Case{1000, 0}, Case{0, 5e5}, Case{-2000, 3e5}}) {
        DWQB_Point_Stress p;
        ASSERT_EQ(DWQB_Calc_Point_Stresses(1, b / 2, h / 2, 0, 1, 0, 0, 1, 0, 2, 0, 0, &p), 1);
        const double f[8] = {c.N, c.M, 0, 0, 0, 0, 0, 0};
        double out[3];
        ASSERT_EQ(DWQB_Combine_Point_Stresses(&p, f, out), 1);
        EXPECT_NEAR(out[0], c.N / A + c.M / W, 1e-9 * (1 + std::fabs(out[0])));
        ASSERT_EQ(DWQB_Calc_Point_Stresses(1, -b / 2, -h / 2, 0, 1, 0, 0, 1, 0, 2, 0, 0, &p), 1);
        ASSERT_EQ(DWQB_Combine_Point_Stresses(&p, f, out), 1);
        EXPECT_NEAR(out[0], c.N / A - c.M / W, 1e-9 * (1 + std::fabs(out[0])));
    }
    // eccentric N at z = h/6 (relative to the centroid): sigma 0 at z = -h/2, 2 N/A at z = +h/2
    double c[3];
    DWQB_Point_Normal_Coefficients(0, -h / 2, 1, 0, h / 6, 1, 0, c);
    EXPECT_NEAR(c[0], 0, 1e-15);
    DWQB_Point_Normal_Coefficients(0, h / 2, 1, 0, h / 6, 1, 0, c);
    EXPECT_NEAR(c[0], 2 / A, 1e-15);
    DWQB_Point_Stress p;
    DWQB_Calc_Point_Stresses(1, b / 2, 0, 0, 1, 0, 0, 1, 0, 2, 0, 0, &p);
    const double f[8] = {0, 0, 0, 0, 0, 1e4, 0, 0};
    double out[3];
    DWQB_Combine_Point_Stresses(&p, f, out);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[2], std::sqrt(3.0) * std::fabs(out[1]), 1e-12);
    EXPECT_NE(out[1], 0);
    // an unknown line gives the given values and zeros
    ASSERT_EQ(DWQB_Calc_Point_Stresses(99, 1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 0, &p), 1);
    EXPECT_EQ(p.load_model_y, 3);
    EXPECT_EQ(p.sig_n, 0);
}

// A single wall of height h: parabolic unit shear flow with the peak 3/(2h), zero at both ends.
TEST(DwqbExtended, SingleWallShearFlowPeak)
{
    const double h = 200, t = 8;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, h);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, t);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(DWQB_Get_Status(), 0);  // the singular status belongs to the thin-walled road only
    double o[5];
    ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(1), 0, 0, 0, o), 1);
    EXPECT_NEAR(std::fabs(o[1]), 3 / (2 * h), 1e-9);
    EXPECT_NEAR(o[0], 0, 1e-9);
    ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(1), 1, 0, 0, o), 1);
    EXPECT_NEAR(o[1], 0, 1e-12);
    EXPECT_NEAR(o[4], 1 / t, 1e-15);
}

// Closed tubes: the St. Venant flow per unit torque of the cells is q^ / I_T, q^ = 2 A_m t / s the
// cell's flow at a unit rate of twist (Bredt) and I_T the section's whole constant; a two-cell box
// (a common middle wall) carries no flow in the middle wall by symmetry.
TEST(DwqbExtended, ClosedTubeAndTwoCellBox)
{
    const double b = 200, h = 100, t = 6;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, b, 0);
    DWQB_Add_Node(3, b, h);
    DWQB_Add_Node(4, 0, h);
    for (int i = 1; i <= 4; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i % 4 + 1, t);
    ASSERT_EQ(DWQB_Calculate(), 0);
    double o[5];
    for (int i = 1; i <= 4; ++i) {
        ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(i), 0.3, 0, 0, o), 1);
        EXPECT_NEAR(std::fabs(o[2]), 2 * b * h * t / (2 * (b + h)) / V()[8], 1e-12 * std::fabs(o[2])) << i;
    }
    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_EQ(s.n_cells, 1);
    EXPECT_NEAR(s.it_cells, 4 * (b * h) * (b * h) * t / (2 * (b + h)), 1e-9 * s.it_cells);
    // outline area: outer minus inner rectangle
    EXPECT_NEAR(V()[0], (b + t) * (h + t) - (b - t) * (h - t), 1e-9);

    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    const double pts[6][2] = {{0, 0}, {b, 0}, {2 * b, 0}, {2 * b, h}, {b, h}, {0, h}};
    for (int i = 0; i < 6; ++i)
        DWQB_Add_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 1; i <= 6; ++i)
        DWQB_Add_Line_Const_Thickness(i, i, i % 6 + 1, t);
    DWQB_Add_Line_Const_Thickness(7, 2, 5, t);
    ASSERT_EQ(DWQB_Calculate(), 0);
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_EQ(s.n_cells, 2);
    ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(7), 0, 0, 0, o), 1);
    EXPECT_NEAR(o[2], 0, 1e-15);
    // Bredt for the outer contour (the middle wall carries nothing): 4 A^2 t / s
    const double Am = 2 * b * h, sl = 2 * (2 * b + h);
    EXPECT_NEAR(s.it_cells, 4 * Am * Am * t / sl, 1e-6 * s.it_cells);
}

// Two separate parts: the thin-walled road refuses them, the extended road analyses both.
TEST(DwqbExtended, TwoPartsOnlyInTheExtendedRoad)
{
    for (int options : {0, static_cast<int>(DWQB_OPT_EXTENDED)}) {
        DWQB_Init();
        DWQB_Profile.options = options;
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 100, 0);
        DWQB_Add_Node(3, 0, 50);
        DWQB_Add_Node(4, 100, 50);
        DWQB_Add_Line_Const_Thickness(1, 1, 2, 10);
        DWQB_Add_Line_Const_Thickness(2, 3, 4, 10);
        if (options == 0) {
            EXPECT_EQ(DWQB_Calculate(), DWQB_NOT_CONNECTED);
            EXPECT_EQ(DWQB_Calculate(), DWQB_NOT_CONNECTED);
        } else {
            ASSERT_EQ(DWQB_Calculate(), 0);
            DWQB_Summary s;
            ASSERT_EQ(DWQB_Get_Summary(&s), 1);
            EXPECT_EQ(s.n_parts, 2);
            EXPECT_NEAR(V()[0], 2000, 1e-9);
            EXPECT_NEAR(V()[9], 2 * (100 * 1000.0 / 12 + 1000 * 625), 1e-6);
        }
    }
}

// The extended-results switch takes every analysis onto the extended road.
TEST(DwqbExtended, ExtendedResultsSwitch)
{
    DWQB_Init();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 100);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, 10);
    DWQB_Extended_Results = 1;
    EXPECT_EQ(DWQB_Calculate(), 0);
    DWQB_Extended_Results = 0;
    EXPECT_EQ(DWQB_Get_Status(), 0);
    // the thick wall's own bending is in the outline integrals
    EXPECT_NEAR(V()[10], 100 * 1000.0 / 12, 1e-6);
}

// Curved walls: a circular tube of two half circles (Bredt: I_T = 2 pi R^3 t with the open walls'
// share 2 pi R t^3 / 3; shear centre in the centre) and an open half circle, whose shear centre lies
// 4 R / pi from the centre, beyond the wall (Timoshenko & Goodier, thin semicircular section).
TEST(DwqbExtended, CurvedWalls)
{
    const double R = 100, t = 4;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, -R, 0);
    DWQB_Add_Node(2, R, 0);
    line(1, 1, 2, t, 0, 0, 0, 0, 0, -R);  // lower half (right of the chord from -R to R)
    line(2, 2, 1, t, 0, 0, 0, 0, 0, -R);  // upper half, back again
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[0], 2 * M_PI * R * t, 0.002 * 2 * M_PI * R * t);
    EXPECT_NEAR(V()[9], M_PI * R * R * R * t, 0.004 * M_PI * R * R * R * t);
    const double it = 2 * M_PI * R * R * R * t;
    EXPECT_NEAR(V()[8], it + 2 * M_PI * R * t * t * t / 3, 0.005 * it);
    EXPECT_NEAR(V()[22], 0, 1e-6 * R);
    EXPECT_NEAR(V()[23], 0, 1e-6 * R);
    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_EQ(s.n_cells, 1);
    double o[5];
    ASSERT_EQ(DWQB_Line_Shear_Flows(DWQB_Find_Line(1), 0.5, 0, 0, o), 1);
    EXPECT_NEAR(std::fabs(o[2]), 1 / (2 * M_PI * R * R), 0.01 / (2 * M_PI * R * R));

    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 0, -R);
    DWQB_Add_Node(2, 0, R);
    line(1, 1, 2, t, 0, 0, 0, 0, 0, -R);  // the half circle on y > 0 (right of the upward chord)
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[22], 4 * R / M_PI, 0.005 * 4 * R / M_PI);
    EXPECT_NEAR(V()[23], 0, 1e-6 * R);
    EXPECT_NEAR(V()[1], 2 * R / M_PI, 0.002 * 2 * R / M_PI);
}

// Shear-deformation coefficient of a single wall: kappa_z = 6/5 (Simpson within 0.05 %), no
// coupling; the summary's shear area A / kappa and its identities.
TEST(DwqbExtended, ShearDeformationCoefficients)
{
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 100);
    DWQB_Add_Line_Const_Thickness(1, 1, 2, 4);
    ASSERT_EQ(DWQB_Calculate(), 0);
    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_NEAR(s.kappa_z, 1.2, 1.2 * 5e-4);
    EXPECT_NEAR(s.kappa_yz, 0, 1e-9);
    EXPECT_NEAR(s.as_z, 400 / s.kappa_z, 1e-9);
    EXPECT_NEAR(V()[33], s.kappa_z, 1e-12);
    // identities of the summary
    EXPECT_NEAR(s.ip, s.i1 + s.i2, 1e-9);
    EXPECT_NEAR(s.rm * s.rm, s.im / s.area, 1e-9);
}

// Plastic axes and moduli of the extended road on a fresh model (no thin-walled analysis ran
// before it). By hand:
// - plate 10 x 100: W_pl = t h^2 / 4 = 10 * 100^2 / 4 = 25000 across the plate, h t^2 / 4 = 2500
//   along it;
// - T: flange 200 x 20 on z = 0, web 10 thick from the flange down to z = -200, so the web below the
//   flange is 190 x 10 and A = 4000 + 1900 = 5900. Half of A lies above z_pl inside the flange:
//   200 (10 - z_pl) = 2950 -> z_pl = -4.75. W_pl,y = 200 * 14.75^2 / 2 + 200 * 5.25^2 / 2
//   + 1900 * (105 - 4.75) = 21756.25 + 2756.25 + 190475 = 214987.5; by symmetry y_pl = 0 and
//   W_pl,z = 2 * 2000 * 50 + 1900 * 2.5 = 204750.
TEST(DwqbExtended, PlasticValuesOnAFreshModel)
{
    struct Node {
        int id;
        double y, z;
    };
    struct Wall {
        int id, a, b;
        double t;
    };
    struct Case {
        const char *what;
        std::vector<Node> nodes;
        std::vector<Wall> walls;
        double area, y_pl, z_pl, wpl_y, wpl_z;
    };
    const Case cases[] = {
        {"upright plate 10 x 100", {{1, 0, -50}, {2, 0, 50}}, {{1, 1, 2, 10}}, 1000, 0, 0, 25000, 2500},
        {"lying plate 100 x 10", {{1, -50, 0}, {2, 50, 0}}, {{1, 1, 2, 10}}, 1000, 0, 0, 2500, 25000},
        {"plate away from the origin", {{1, 30, 10}, {2, 30, 110}}, {{1, 1, 2, 10}}, 1000, 30, 60, 25000, 2500},
        {"unsymmetric T",
         {{1, -100, 0}, {2, 0, 0}, {3, 100, 0}, {4, 0, -200}},
         {{1, 1, 2, 20}, {2, 2, 3, 20}, {3, 2, 4, 10}},
         5900, 0, -4.75, 214987.5, 204750},
    };
    for (const Case &c : cases) {
        DWQB_Extended_Results = 0;
        DWQB_Init();
        DWQB_Profile.options = DWQB_OPT_EXTENDED;
        for (const Node &n : c.nodes)
            DWQB_Add_Node(n.id, n.y, n.z);
        for (const Wall &w : c.walls)
            line(w.id, w.a, w.b, w.t);
        ASSERT_EQ(DWQB_Calculate(), 0) << c.what;
        EXPECT_NEAR(V()[0], c.area, 1e-9 * c.area) << c.what;
        EXPECT_NEAR(V()[30], c.y_pl, 1e-6) << c.what;
        EXPECT_NEAR(V()[31], c.z_pl, 1e-6) << c.what;
        EXPECT_NEAR(V()[34], c.wpl_y, 1e-9 * c.wpl_y) << c.what;
        EXPECT_NEAR(V()[35], c.wpl_z, 1e-9 * c.wpl_z) << c.what;
    }
}

// IPE 200 with its root radii (EN 10365; ArcelorMittal sales programme): W_pl,y 220.6 cm3,
// W_pl,z 44.61 cm3; the plastic axes lie on the axes of symmetry.
TEST(DwqbExtended, PlasticModuliOfIPE200)
{
    rolled_i(200, 100, 5.6, 8.5, 12);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(V()[34] / 1e3, 220.6, 0.01 * 220.6);
    EXPECT_NEAR(V()[35] / 1e3, 44.61, 0.01 * 44.61);
    EXPECT_NEAR(V()[30], 0, 1e-6);
    EXPECT_NEAR(V()[31], 0, 1e-6);
}

// Values given under option 0x2 reach the value slots and the profile point table; the summary and
// the point stresses keep the analysed section. A flat bar 100 x 10 (A = 1000, I_y = 100 * 10^3 / 12
// = 8333.3, I_z = 10 * 100^3 / 12 = 833333.3) with given A = 2000, I_1 = 20000, I_2 = 2e6.
TEST(DwqbExtended, GivenValuesStayInTheWorkCopy)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED | DWQB_OPT_GIVEN_VALUES;
    DWQB_Add_Node(1, -50, 0);
    DWQB_Add_Node(2, 50, 0);
    line(1, 1, 2, 10);
    double *v = DWQB_Profile.values;
    v[0] = 2000, v[14] = 20000, v[15] = 2e6;
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_EQ(v[0], 2000);
    EXPECT_EQ(v[9], 20000);
    EXPECT_EQ(v[10], 2e6);
    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_NEAR(s.area, 1000, 1e-9);
    EXPECT_NEAR(s.iy, 100 * 1000 / 12.0, 1e-6);
    EXPECT_NEAR(s.iz, 10 * 1e6 / 12.0, 1e-3);
    // a normal force on the centroid: N / A of the section analysed
    DWQB_Point_Stress p;
    ASSERT_EQ(DWQB_Calc_Point_Stresses(1, 50, 0, 0x6, 1, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    EXPECT_NEAR(p.sig_n, 1.0 / 1000, 1e-12);
    // the profile point table takes the given values, and the analysed ones are back after it
    ASSERT_EQ(DWQB_Fill_Line_Point_Table(), 0);
    EXPECT_NEAR(Profile_Stress.points[0].cN, 1.0 / 2000, 1e-12);
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_NEAR(s.area, 1000, 1e-9);
}

namespace {

// I_t of the extended analysis of the section model that the profile table gives for a shipped
// profile (cm4; negative when the profile or its model is missing).
double model_torsion_constant(const std::string &name)
{
    std::vector<Profile_Source> rows;
    std::string error;
    if (!Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error))
        return -1;
    const Profile_Source *src = nullptr;
    for (const auto &r : rows)
        if (r.name == name)
            src = &r;
    Profile_Data rec;
    if (!src || !Make_Profile_Record(*src, rec))
        return -1;
    Section_Model *m = Build_Profile_Section_Model(&rec);
    std::free(rec.name);
    std::free(rec.alt_name);
    if (!m)
        return -1;
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    for (int i = 0; i < m->node_count; ++i)
        DWQB_Add_Node(i + 1, m->nodes[i]->y, m->nodes[i]->z);
    for (int j = 0; j < m->element_count; ++j) {
        const Section_Model_Element *e = m->elements[j];
        const double v[9] = {e->thick_a, e->thick_b, e->sagitta, e->cut_a * M_PI / 180, e->cut_b * M_PI / 180,
                             e->fillet_a_left, e->fillet_a_right, e->fillet_b_left, e->fillet_b_right};
        DWQB_Add_Line(j + 1, 0, e->node_a + 1, e->node_b + 1, v);
    }
    Free_Section_Model(m);
    return DWQB_Calculate() == 0 ? V()[8] : -1;
}

} // namespace

// The fillet regions' share of I_t, against published values of rolled sections (ArcelorMittal
// sales programme as tabulated in tests/data/sections/steel-profiles-published.csv) for I, H and
// sloped-flange channel models; for angles against the closed form of rolled angles (El Darwish and
// Johnston: legs with one free end plus (0.07 + 0.076 r / t) D^4 at the heel, D the circle inscribed
// there), which our own finite-difference solution of the true outline confirms within 3 %; for a
// parallel-flange channel, T and Z sections against that finite-difference solution itself (UPE 200
// 9.05, T 60 1.58, T 100 10.18, Z 30 0.302 cm4). An I or H model lands within 3 %, the others within
// 5 %. The earlier fillet term put HE 200 B at 62.2 (5 % high), HE 300 M 10 % high, the channels
// 18 to 25 % and the angles 8 to 10 % high. The published I_t of IPE 100 and of the IPN sizes lie
// above the Prandtl solution of their outlines (IPE 100 1.20 against 1.154, IPN 200 13.5 against
// 12.89 cm4 by our finite differences, dwqb_torsion_constant_test.cpp), which the analysis follows
// within 1 %: IPE 100 4 %, the IPN 4 to 7 % (IPN 80 0.87 against 0.817, IPN 400 170 against 159.4
// since the model's flanges have the standard's outline; before, their flanges were 0.5 % too
// thick and the gap looked smaller): IPE 100 allows 6 %, the IPN rows 7.5 %.
TEST(DwqbExtended, FilletTorsionOfTableModelsAgreesWithPublishedValues)
{
    const struct {
        const char *name;
        double It, tol;  // cm4; 0: the table's closed form of rolled angles
    } table[] = {
        {"IPE 100", 1.2, 0.06},      {"IPE 200", 6.98, 0.03},     {"IPE 400", 51.08, 0.03},
        {"IPE 600", 165.4, 0.03},    {"HE 100 A", 5.24, 0.03},    {"HE 200 B", 59.28, 0.03},
        {"HE 300 A", 85.17, 0.03},   {"HE 300 M", 1408, 0.03},    {"HE 500 B", 538.4, 0.03},
        {"HE 1000 A", 822.4, 0.03},  {"IPN 80", 0.87, 0.075},     {"IPN 200", 13.5, 0.075},
        {"IPN 400", 170, 0.075},     {"IPN 600", 787, 0.075},      {"UPN 80", 2.2, 0.05},
        {"UPN 140", 5.68, 0.05},     {"UPN 200", 11.9, 0.05},     {"UPN 300", 37.4, 0.05},
        {"UPN 350", 61.2, 0.05},     {"UPN 400", 81.6, 0.05},     {"L 50x50x5", 0, 0.05},
        {"L 100x100x10", 0, 0.05},   {"L 150x150x15", 0, 0.05},   {"L 200x200x20", 0, 0.05},
        {"L 100x50x8", 0, 0.05},     {"UPE 200", 9.05, 0.05},     {"T 60", 1.58, 0.05},
        {"T 100", 10.18, 0.05},      {"Z 30", 0.302, 0.05},
    };
    std::vector<Profile_Source> rows;
    std::string error;
    ASSERT_TRUE(Read_Profile_Sources(DECK61_SOURCE_DIR "/data/profile_dimensions.txt", rows, error)) << error;
    for (const auto &e : table) {
        double want = e.It;
        for (const auto &r : rows)
            if (want == 0 && r.name == e.name) {
                Profile_Section_Values v;
                ASSERT_TRUE(Compute_Profile_Values(r, v)) << e.name;
                want = v.It;
            }
        ASSERT_GT(want, 0) << e.name;
        const double got = model_torsion_constant(e.name);
        ASSERT_GT(got, 0) << e.name;
        EXPECT_NEAR(got / want, 1.0, e.tol) << e.name << " It " << got << " against " << want;
    }
}

namespace {

struct Section_Result {
    double area, i_y, i_z, i_t;
};

// A sharp T (flange b x tf on z = 0 .. tf, split at the stem; stem tw up to z = h) or an angle
// (legs a x t along y and z from the heel at the origin, root radius r1, toe radius r2), with a
// wall from the junction (the stem's root, the heel) in the direction `angle` (degrees), `length`
// long and `thick` thick where thick > 0.
struct Junction_Wall {
    double angle, length, thick;
};

void added_wall(const Junction_Wall &w, double y, double z)
{
    if (!(w.thick > 0))
        return;
    const double a = w.angle * M_PI / 180;
    DWQB_Add_Node(9, y + w.length * std::cos(a), z + w.length * std::sin(a));
    line(9, 8, 9, w.thick);
}

void tee(double h, double b, double tw, double tf, double r, const Junction_Wall &w)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, -b / 2, tf / 2);
    DWQB_Add_Node(8, 0, tf / 2);
    DWQB_Add_Node(3, b / 2, tf / 2);
    DWQB_Add_Node(4, 0, h);
    line(1, 1, 8, tf, 0, 0, r, 0);
    line(2, 8, 3, tf, r, 0, 0, 0);
    line(3, 8, 4, tw, r, r, 0, 0);
    added_wall(w, 0, tf / 2);
}

void angle_section(double a, double t, double r1, double r2, const Junction_Wall &w)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    DWQB_Add_Node(1, a, t / 2);
    DWQB_Add_Node(8, t / 2, t / 2);
    DWQB_Add_Node(3, t / 2, a);
    line(1, 1, 8, t, 0, r2, 0, r1);
    line(2, 8, 3, t, 0, r1, 0, r2);
    added_wall(w, t / 2, t / 2);
}

Section_Result analysed()
{
    if (DWQB_Calculate() != 0)
        return {-1, -1, -1, -1};
    return {V()[0], V()[9], V()[10], V()[8]};
}

// Area and centroidal second moments of rectangles [y0, y1] x [z0, z1] (b h^3 / 12 and Steiner's
// parallel-axis theorem).
Section_Result rectangles(const std::vector<std::array<double, 4>> &r)
{
    double A = 0, Sy = 0, Sz = 0;
    for (const auto &q : r) {
        const double a = (q[1] - q[0]) * (q[3] - q[2]);
        A += a, Sz += a * (q[0] + q[1]) / 2, Sy += a * (q[2] + q[3]) / 2;
    }
    const double yc = Sz / A, zc = Sy / A;
    double Iy = 0, Iz = 0;
    for (const auto &q : r) {
        const double b = q[1] - q[0], h = q[3] - q[2], dy = (q[0] + q[1]) / 2 - yc, dz = (q[2] + q[3]) / 2 - zc;
        Iy += b * h * h * h / 12 + b * h * dz * dz;
        Iz += h * b * b * b / 12 + b * h * dy * dy;
    }
    return {A, Iy, Iz, 0};
}

} // namespace

// A wall whose free end lies inside another wall's thickness adds no material, and one that leaves
// the others adds only its part outside them: area and second moments are those of the union, by
// hand from rectangles (b h^3 / 12 and Steiner's theorem) of the sharp-cornered T (flange 100 x 8.5
// on z = 0 .. 8.5, stem 5.6 up to z = 100) and angle L 100 x 100 x 10 (heel at the origin); I_t of
// a wall inside stays that of the section without it. Before, such a wall cut a notch: a 0.01 mm
// plate ending 1 mm inside the T's flange took 0.01 mm2 of it, a stub of the stem's thickness
// 5.6 mm2, a plate continuing a leg into the heel or past it the heel's corner (25 mm2).
TEST(DwqbExtended, WallInsideAnotherAddsNoMaterial)
{
    using Rectangles = std::vector<std::array<double, 4>>;
    const Rectangles t_rects = {{-50, 50, 0, 8.5}, {-2.8, 2.8, 8.5, 100}};
    const Rectangles l_rects = {{0, 100, 0, 10}, {0, 10, 10, 100}};
    const struct {
        const char *name;
        bool is_tee;
        Junction_Wall wall;
        Rectangles outside;  // the wall's part outside the section
    } cases[] = {
        {"T, 0.01 mm plate ending 1 mm inside the flange", true, {270, 3.25, 0.01}, {}},
        {"T, stub of the stem's thickness ending 1 mm inside the flange", true, {270, 3.25, 5.6}, {}},
        {"T, stub at 45 degrees into the flange", true, {225, 3, 5.6}, {}},
        {"T, wall along the flange inside it", true, {0, 30, 4}, {}},
        {"T, stub of the stem's thickness through the flange", true, {270, 10, 5.6}, {{-2.8, 2.8, -5.75, 0}}},
        {"L, 0.01 mm plate continuing a leg into the heel", false, {180, 4, 0.01}, {}},
        {"L, 4 mm plate continuing a leg into the heel", false, {270, 3, 4}, {}},
        {"L, plate on the diagonal into the heel", false, {225, 6, 1}, {}},
        {"L, 0.01 mm plate continuing a leg past the heel", false, {180, 20, 0.01}, {{-15, 0, 4.995, 5.005}}},
        {"L, 4 mm plate continuing a leg past the heel", false, {270, 20, 4}, {{3, 7, -15, 0}}},
    };
    for (const auto &c : cases) {
        Rectangles union_rects = c.is_tee ? t_rects : l_rects;
        union_rects.insert(union_rects.end(), c.outside.begin(), c.outside.end());
        const Section_Result want = rectangles(union_rects);
        c.is_tee ? tee(100, 100, 5.6, 8.5, 0, {}) : angle_section(100, 10, 0, 0, {});
        const Section_Result without = analysed();
        c.is_tee ? tee(100, 100, 5.6, 8.5, 0, c.wall) : angle_section(100, 10, 0, 0, c.wall);
        const Section_Result got = analysed();
        ASSERT_GT(got.area, 0) << c.name;
        EXPECT_NEAR(got.area / want.area, 1, 1e-9) << c.name << ": " << got.area << " against " << want.area;
        EXPECT_NEAR(got.i_y / want.i_y, 1, 1e-9) << c.name;
        EXPECT_NEAR(got.i_z / want.i_z, 1, 1e-9) << c.name;
        if (c.outside.empty()) {
            EXPECT_NEAR(got.i_t / without.i_t, 1, 1e-9) << c.name;
        }
    }
}

// Adding a wall at a junction never lowers A, I_y, I_z or I_t: walls of 0.01 to 8 mm in five
// directions from the root of a rolled-like T (fillets r = 12, the walls on the flange's far side
// or along it) and from the heel of an angle L 100 x 100 x 10 (r1 12, r2 6), ending inside the
// section or leaving it (a 0.01 mm plate at every length, thicker walls short or long).
TEST(DwqbExtended, AddingAWallNeverLowersTheSectionValues)
{
    struct Base {
        const char *name;
        std::function<void(const Junction_Wall &)> build;
        std::vector<double> directions;
    };
    const Base bases[] = {
        {"T", [](const Junction_Wall &w) { tee(100, 100, 5.6, 8.5, 12, w); }, {0, 200, 225, 270, 315}},
        {"L", [](const Junction_Wall &w) { angle_section(100, 10, 12, 6, w); }, {180, 200, 225, 250, 270}},
    };
    const struct {
        double thick;
        std::vector<double> lengths;
    } walls[] = {{0.01, {0.5, 2, 4, 6, 40}}, {1, {0.5, 40}}, {5.6, {0.5, 40}}, {8, {0.5, 40}}};
    for (const Base &b : bases) {
        b.build({});
        const Section_Result before = analysed();
        ASSERT_GT(before.area, 0) << b.name;
        for (double d : b.directions)
            for (const auto &w : walls)
                for (double len : w.lengths) {
                    b.build({d, len, w.thick});
                    const Section_Result after = analysed();
                    const std::string what = std::string(b.name) + " + wall at " + std::to_string(d) + ", " +
                                             std::to_string(len) + " x " + std::to_string(w.thick);
                    ASSERT_GT(after.area, 0) << what;
                    EXPECT_GE(after.area, before.area * (1 - 1e-12)) << what;
                    EXPECT_GE(after.i_y, before.i_y * (1 - 1e-12)) << what;
                    EXPECT_GE(after.i_z, before.i_z * (1 - 1e-12)) << what;
                    EXPECT_GE(after.i_t, before.i_t * (1 - 1e-12)) << what;
                }
    }
}

// A wall growing out of another changes the section smoothly: a stub of 2 and of 5.6 mm on the far
// side of the T's flange (fillets r = 12), 3.5 to 6 mm long in steps of 0.01 mm, passes the flange's
// face at 4.25 mm. The bound per step allows the stub's own growth (its t^3 / 3 per mm and the
// junction term it gains over a length of its thickness): the stub within the flange carries no
// share, and taking its full share at once as it leaves made I_t jump by 8 %.
TEST(DwqbExtended, SectionValuesContinuousAsAWallLeavesAnother)
{
    for (double t : {2.0, 5.6}) {
        Section_Result last{};
        for (int k = 0; k <= 250; ++k) {
            const double len = 3.5 + 0.01 * k;
            tee(100, 100, 5.6, 8.5, 12, {270, len, t});
            const Section_Result r = analysed();
            ASSERT_GT(r.area, 0) << t << " x " << len;
            if (k > 0) {
                EXPECT_LT(std::fabs(r.area - last.area), 0.01 * t * (1 + 1e-9)) << t << " x " << len;
                EXPECT_LT(std::fabs(r.i_t / last.i_t - 1), 2e-3) << t << " x " << len;
                EXPECT_GE(r.i_t, last.i_t * (1 - 1e-12)) << t << " x " << len;
            }
            last = r;
        }
    }
}

namespace {

std::vector<std::string> union_boxes;
void record_union_box(int, const char *title, const char *text) { union_boxes.push_back(std::string(title) + "|" + text); }
bool failing_union(const std::vector<DWQB_Ring> &, const std::vector<DWQB_Ring> &, std::vector<DWQB_Ring> &out)
{
    out.clear();
    return false;
}

// integral of y^p z^q over the rectangle [y0, y1] x [z0, z1]
double rect_moment(const double r[4], int p, int q)
{
    return (std::pow(r[1], p + 1) - std::pow(r[0], p + 1)) / (p + 1) *
           (std::pow(r[3], q + 1) - std::pow(r[2], q + 1)) / (q + 1);
}

} // namespace

// Where the polygon library cannot unite the walls, the area values come from the walls' own
// outlines: an approximation that was told only on the standard output. The caller gets its own
// status and the user a message box; the values stay readable. A flat bar 100 x 10 mm (one wall,
// nothing to unite) gives the same area either way, A = 100 * 10 = 1000 mm2 by hand.
TEST(DwqbExtended, AFailedOutlineUnionReachesTheCallerAndTheUser)
{
    union_boxes.clear();
    WKE_Set_Message_Box_Hook(record_union_box);
    const struct {
        const char *name;
        DWQB_Union_Function union_function;
        int status;
        size_t boxes;
    } cases[] = {{"the polygon library fails", failing_union, DWQB_NO_OUTLINE_UNION, 1},
                 {"the polygon library unites", nullptr, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        union_boxes.clear();
        DWQB_Extended_Results = 0;
        DWQB_Init();
        DWQB_Profile.options = DWQB_OPT_EXTENDED;
        DWQB_Add_Node(1, -50, 0);
        DWQB_Add_Node(2, 50, 0);
        line(1, 1, 2, 10);
        _Set_DWQB_Union_Function(c.union_function);
        EXPECT_EQ(DWQB_Calculate(), c.status);
        _Set_DWQB_Union_Function(nullptr);
        EXPECT_NEAR(V()[0], 1000.0, 1e-9 * 1000);
        ASSERT_EQ(union_boxes.size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(union_boxes[0].rfind("Querschnittswerte|Die Wandfl\x84" "chen des Querschnitts konnten nicht", 0), 0u)
                << union_boxes[0];
        }
    }
    WKE_Set_Message_Box_Hook(nullptr);
}

// The summary's warping terms of a mono-symmetric I (flanges 150 x 12 at z = 200 and 300 x 20 at
// z = -200, web 8 mm on the axis), by hand: the outline is three rectangles (top flange
// [-75, 75] x [194, 206], bottom [-150, 150] x [-210, -190], web [-4, 4] x [-190, 194]); the shear
// centre of the centre-line model lies h I_bottom / (I_top + I_bottom) below the top flange's
// centre line (I of a flange t b^3 / 12); beta_1 = (1 / I_1) integral zeta (eta^2 + zeta^2) dA
// - 2 zeta_M = 304.85 mm, and beta_2 = 0 by symmetry about the z axis.
TEST(DwqbExtended, MonoSymmetricIWarpingTerms)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    const double pts[6][2] = {{-75, 200}, {0, 200}, {75, 200}, {-150, -200}, {0, -200}, {150, -200}};
    for (int i = 0; i < 6; ++i)
        DWQB_Add_Node(i + 1, pts[i][0], pts[i][1]);
    line(1, 1, 2, 12);
    line(2, 2, 3, 12);
    line(3, 4, 5, 20);
    line(4, 5, 6, 20);
    line(5, 2, 5, 8);
    ASSERT_EQ(DWQB_Calculate(), 0);

    const double rects[3][4] = {{-75, 75, 194, 206}, {-150, 150, -210, -190}, {-4, 4, -190, 194}};
    auto S = [&](int p, int q) {
        double sum = 0;
        for (const auto &r : rects)
            sum += rect_moment(r, p, q);
        return sum;
    };
    const double A = S(0, 0), zc = S(0, 1) / A;
    const double I1 = S(0, 2) - A * zc * zc;
    // integral of zeta (eta^2 + zeta^2), zeta = z - z_c, eta = y
    const double H = S(2, 1) - zc * S(2, 0) + S(0, 3) - 3 * zc * S(0, 2) + 3 * zc * zc * S(0, 1) - zc * zc * zc * A;
    const double I_top = 12 * 150.0 * 150 * 150 / 12, I_bottom = 20 * 300.0 * 300 * 300 / 12;
    const double zM = 200 - 400 * I_bottom / (I_top + I_bottom);
    const double beta_1 = H / I1 - 2 * (zM - zc);
    EXPECT_NEAR(beta_1, 304.85, 0.005);

    DWQB_Summary s;
    ASSERT_EQ(DWQB_Get_Summary(&s), 1);
    EXPECT_NEAR(s.area, A, 1e-9 * A);
    EXPECT_NEAR(s.z_m, zM, 1e-9 * 400);
    EXPECT_NEAR(s.beta_1, beta_1, 1e-9 * beta_1);
    EXPECT_NEAR(s.beta_2, 0, 1e-9 * beta_1);
}

// Far from the origin the section has the same values as at it: a channel (h 200, b 80, t_w 6,
// t_f 10; centre lines) at the origin and moved by (1e6, 1e6), (1e5, -3e5) and (-2e4, 7e3) mm. Every
// value that is no position agrees to 1e-9 of its size, every position moves by the shift.
TEST(DwqbExtended, SectionFarFromTheOriginKeepsItsValues)
{
    auto channel = [](double dy, double dz) {
        DWQB_Extended_Results = 0;
        DWQB_Init();
        DWQB_Profile.options = DWQB_OPT_EXTENDED;
        DWQB_Add_Node(1, dy + 80 - 3, dz - 95);
        DWQB_Add_Node(2, dy, dz - 95);
        DWQB_Add_Node(3, dy, dz + 95);
        DWQB_Add_Node(4, dy + 80 - 3, dz + 95);
        line(1, 1, 2, 10);
        line(2, 2, 3, 6);
        line(3, 3, 4, 10);
    };
    struct Values {
        double v[DWQB_N_VALUES];
        DWQB_Summary s;
        double flows[3][5], omega[3], tau[3];
    };
    auto analyse = [&](double dy, double dz, Values &out) {
        channel(dy, dz);
        ASSERT_EQ(DWQB_Calculate(), 0);
        std::memcpy(out.v, V(), sizeof out.v);
        ASSERT_EQ(DWQB_Get_Summary(&out.s), 1);
        for (int i = 0; i < 3; ++i) {
            const DWQB_Line *l = DWQB_Find_Line(i + 1);
            ASSERT_EQ(DWQB_Line_Shear_Flows(l, 0.3, 1, 0, out.flows[i]), 1);
            double w[5];
            ASSERT_EQ(DWQB_Line_Warping_Values(l, 2, -0.4, 0, 0, w), 1);
            out.omega[i] = w[0];
            DWQB_Point_Stress p;
            double y, z;
            DWQB_Line_Center_Point(l, 0.5, &y, &z);
            ASSERT_EQ(DWQB_Calc_Point_Stresses(i + 1, y, z, 0, 1, 0, 0, 1, 0, 2, 0, 0, &p), 1);
            out.tau[i] = p.tau_v1 + p.tau_v2 + p.sig_w + p.sig_m1;
        }
    };
    Values ref;
    analyse(0, 0, ref);
    ASSERT_GT(ref.v[29], 0);
    const double shifts[3][2] = {{1e6, 1e6}, {1e5, -3e5}, {-2e4, 7e3}};
    for (const auto &d : shifts) {
        Values far;
        analyse(d[0], d[1], far);
        auto same = [&](double a, double b, const char *what) {
            EXPECT_NEAR(a, b, 1e-9 * std::fabs(b) + 1e-12) << what << " at " << d[0] << ", " << d[1];
        };
        const int slots[] = {0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35,
                             36, 37, 38, 39, 40, 41, 42, 43, 48};
        for (int k : slots)
            same(far.v[k], ref.v[k], ("slot " + std::to_string(k)).c_str());
        same(far.v[1] - d[0], ref.v[1], "y_c");
        same(far.v[2] - d[1], ref.v[2], "z_c");
        same(far.v[22] - d[0], ref.v[22], "y_M");
        same(far.v[23] - d[1], ref.v[23], "z_M");
        same(far.v[30] - d[0], ref.v[30], "y_pl");
        same(far.v[31] - d[1], ref.v[31], "z_pl");
        same(far.s.iw, ref.s.iw, "I_w");
        same(far.s.beta_2, ref.s.beta_2, "beta_2");
        same(far.s.as_z, ref.s.as_z, "a_s,z");
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 5; ++k)
                same(far.flows[i][k], ref.flows[i][k], "flow");
            same(far.omega[i], ref.omega[i], "omega");
            same(far.tau[i], ref.tau[i], "point stress");
        }
    }
    DWQB_Init();
}
