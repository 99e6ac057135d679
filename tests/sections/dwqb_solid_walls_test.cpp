// Sections whose walls are not thin against their length or radius, on the extended road: free
// walls of any proportions against Saint-Venant's rectangle, tapered walls and thick tubes against
// closed forms and our own finite-difference Prandtl solution.

#include "prandtl_hollow.h"
#include "prandtl_torsion.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace dwqb_solid_walls_test {

namespace {

using prandtl::Point;

const double *Values() { return DWQB_Profile.values; }

void solid_fresh_model()
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
}

void solid_line(int id, int a, int b, double ta, double tb, double sagitta = 0)
{
    const double v[9] = {ta, tb, sagitta, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(id, 0, a, b, v);
}

// one wall from (0, 0) to (L, 0), ta to tb thick, analysed on the extended road
int solid_bar(double L, double ta, double tb)
{
    solid_fresh_model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, L, 0);
    solid_line(1, 1, 2, ta, tb);
    return DWQB_Calculate();
}

// Roark's Formulas for Stress and Strain (Young and Budynas, 7th ed., Table 10.7, solid rectangle
// 2a x 2b, a >= b): tau_max = 3 T / (8 a b^2) (1 + 0.6095 b/a + 0.8865 (b/a)^2 - 1.8023 (b/a)^3
// + 0.9100 (b/a)^4), at the middle of the long sides; per unit torque.
double roark_rectangle_tau_max(double side1, double side2)
{
    const double a = std::fmax(side1, side2) / 2, b = std::fmin(side1, side2) / 2, r = b / a;
    return 3 / (8 * a * b * b) * (1 + 0.6095 * r + 0.8865 * r * r - 1.8023 * r * r * r + 0.9100 * r * r * r * r);
}

} // namespace

// A wall without neighbours is a solid rectangle at any proportions: its I_t is Saint-Venant's
// series (Timoshenko and Goodier, Theory of Elasticity, section 109) with the longer side as the
// long one. Before, the wall sum L t^3 / 3 (1 - 0.63 t / L) was cut at 0: the 20 long, 40 thick
// block had I_t 0 (73 178 mm4), 30 x 40 was 47 % low, 40 x 40 12 %.
TEST(DwqbSolidWalls, FreeWallIsSaintVenantsRectangleAtAnyProportions)
{
    const struct {
        double L, t;
    } cases[] = {{20, 40}, {30, 40}, {40, 40}, {40, 30}, {63, 100}, {100, 10}, {10, 100}, {5, 200}, {200, 5}};
    for (const auto &c : cases) {
        ASSERT_EQ(solid_bar(c.L, c.t, c.t), 0) << c.L << " x " << c.t;
        const double want = prandtl::rectangle_series(c.L, c.t);
        EXPECT_NEAR(Values()[8] / want, 1, 1e-6) << "wall " << c.L << " long, " << c.t << " thick: " << Values()[8]
                                                  << " against " << want;
    }
    ASSERT_EQ(solid_bar(20, 40, 40), 0);
    EXPECT_NEAR(Values()[8], 73178, 20);
}

// The torsion stress of a free wall is the rectangle's largest, at the middle of its long sides,
// whichever side is the wall's length (Roark's formula above): the line's torsion coefficient, the
// extremes along the lines and the stress at that point. Before, a block got T t / I_t (or nothing
// while its I_t was 0): 40 thick and 20 long had no torsion stress, 40 x 40 was 69 % high, 40 long and 20
// thick 7.5 %.
TEST(DwqbSolidWalls, FreeWallTorsionStressIsTheRectanglesLargest)
{
    const struct {
        double L, t;
    } cases[] = {{20, 40}, {30, 40}, {40, 40}, {40, 20}, {100, 10}, {10, 100}};
    for (const auto &c : cases) {
        ASSERT_EQ(solid_bar(c.L, c.t, c.t), 0);
        const double want = roark_rectangle_tau_max(c.L, c.t);
        double mn[5], mx[5];
        ASSERT_TRUE(DWQB_Get_Shear_Stress_Extremes(0, 0, 41, mn, mx));
        EXPECT_NEAR(mx[3] / want, 1, 3e-3) << "extreme, wall " << c.L << " long, " << c.t << " thick";
        // the middle of the long side: on the face across the thickness where L > t, else on an end
        DWQB_Point_Stress p;
        const double y = c.L >= c.t ? c.L / 2 : c.L, z = c.L >= c.t ? c.t / 2 : 0;
        ASSERT_TRUE(DWQB_Calc_Point_Stresses(1, y, z, 0x5, 0, 0, 0, 0, 0, 0, 0, 0, &p));
        EXPECT_NEAR(std::fabs(p.tau_t) / want, 1, 3e-3) << "point, wall " << c.L << " long, " << c.t << " thick";
    }
}

// Tapered free walls against the Prandtl solution of the trapezoid (the solver checked against the
// rectangle series in DwqbTorsionConstant.PrandtlSolverMatchesTheRectangleSeries): long walls
// within 0.7 %, blocks no longer than their thicker end within 9 % (Roark's end terms of the
// trapezoid hold for long walls only; a block takes the rectangle at its mean thickness). Before,
// a free end took the rectangle's 0.105 t^4 whichever its taper (4 to 16 over 60: -4.6 %, 8 to 20
// over 40: -8 %) and blocks went to 0 (20 to 40 over 30: -87 %).
TEST(DwqbSolidWalls, FreeTaperedWallAgreesWithThePrandtlSolution)
{
    const struct {
        double L, ta, tb, bound;
    } cases[] = {{100, 4, 8, 7e-3},  {60, 4, 16, 7e-3},  {200, 16, 4, 7e-3}, {100, 8, 20, 7e-3},
                 {40, 8, 20, 7e-3},  {30, 20, 40, 0.05}, {15, 30, 40, 0.05}, {20, 10, 30, 0.09},
                 {10, 20, 10, 0.09}, {5, 30, 40, 0.05}};
    for (const auto &c : cases) {
        ASSERT_EQ(solid_bar(c.L, c.ta, c.tb), 0);
        const std::vector<Point> outline = {{0, -c.ta / 2}, {c.L, -c.tb / 2}, {c.L, c.tb / 2}, {0, c.ta / 2}};
        const double want = prandtl::torsion_constant_extrapolated(outline, std::fmin(std::fmin(c.ta, c.tb), c.L) / 5);
        EXPECT_NEAR(Values()[8] / want, 1, c.bound) << c.L << " long, " << c.ta << " to " << c.tb;
    }
}


namespace {

// A circular tube of n arcs on the mid-line radius R, wall t (counter-clockwise, each arc bulging
// outwards: right of its chord).
void solid_tube(int n, double R, double t)
{
    solid_fresh_model();
    for (int k = 0; k < n; ++k)
        DWQB_Add_Node(k + 1, R * std::cos(2 * M_PI * k / n), R * std::sin(2 * M_PI * k / n));
    for (int k = 0; k < n; ++k)
        solid_line(k + 1, k + 1, (k + 1) % n + 1, t, t, -R * (1 - std::cos(M_PI / n)));
}

} // namespace

// Tubes of arc walls, thin to solid, against the exact pi/2 (Ro^4 - Ri^4) (Saint-Venant's hollow
// circle, as EN 10210-2 tables I_t = pi (D^4 - d^4) / 32). Before, Bredt's 2 pi R^3 t on the
// mid-line plus the walls' 2 pi R t^3 / 3 gave 2 pi R^3 t (1 + t^2 / 3R^2): 139.7 x 40 +4.6 %,
// Ro/Ri 80/20 +8.8 %, a solid disc +16.7 %. The torsion stress is a circular shaft's, T r / I_t
// (before, the wall's own part took T t / I_t at the faces: 80/20 +37 % at the outer face).
TEST(DwqbSolidWalls, ThickTubeOfArcsIsTheHollowCircle)
{
    const struct {
        double Ro, Ri;
    } cases[] = {{69.85, 65.85}, {69.85, 29.85}, {80, 20}, {50, 0}, {50, 45}, {1000, 960}};
    for (const auto &c : cases)
        for (int n : {2, 3, 4, 8, 24}) {
            const double R = (c.Ro + c.Ri) / 2, t = c.Ro - c.Ri;
            solid_tube(n, R, t);
            ASSERT_EQ(DWQB_Calculate(), 0) << c.Ro << "/" << c.Ri << " in " << n << " arcs";
            const double want = M_PI / 2 * (std::pow(c.Ro, 4) - std::pow(c.Ri, 4));
            EXPECT_NEAR(Values()[0] / (M_PI * (c.Ro * c.Ro - c.Ri * c.Ri)), 1, 1e-6) << c.Ro << "/" << c.Ri;
            EXPECT_NEAR(Values()[8] / want, 1, 1e-4) << c.Ro << "/" << c.Ri << " in " << n << " arcs: "
                                                     << Values()[8] << " against " << want;
            // the stress of a circular shaft, T r / I_t, on both faces of the first arc
            const double phi = M_PI / (2 * n);
            for (double r : {c.Ro, c.Ri}) {
                if (!(r > 0))
                    continue;
                DWQB_Point_Stress p;
                ASSERT_TRUE(DWQB_Calc_Point_Stresses(1, r * std::cos(phi), r * std::sin(phi), 0x5, 0, 0, 0, 0, 0, 0, 0,
                                                     0, &p));
                EXPECT_NEAR(std::fabs(p.tau_t) * want / r, 1, 1e-3)
                    << "T r / I_t at r " << r << ", " << c.Ro << "/" << c.Ri << " in " << n << " arcs";
            }
        }
}


// The finite-difference solution of a section with a hole (prandtl_hollow.h) against Saint-Venant's
// hollow circle pi/2 (Ro^4 - Ri^4): the reference for thick cells (a 100 x 60 box of flanges 10 and
// webs 80 and 96 thick: 1.400e7 and 1.653e7 mm4).
TEST(DwqbSolidWalls, HollowPrandtlSolverMatchesTheHollowCircle)
{
    auto circle = [](double r) {
        std::vector<Point> p;
        for (int k = 0; k < 720; ++k)
            p.push_back({r * std::cos(2 * M_PI * k / 720), r * std::sin(2 * M_PI * k / 720)});
        return p;
    };
    for (double ri : {60.0, 20.0}) {
        const double want = M_PI / 2 * (std::pow(70.0, 4) - std::pow(ri, 4));
        EXPECT_NEAR(prandtl::hollow_torsion_constant_extrapolated(circle(70), circle(ri), 4) / want, 1, 3e-3) << ri;
    }
}


// A wall's sagitta is an arc however flat: I_y of a 100 mm wall with a 50 mm wall at its end moves
// with the sagitta as the wall's material moves (its mean offset 2/3 of the sagitta), with no step
// where a flat arc used to be taken as its chord (0.001 of the chord: I_y jumped by 0.34 %).
TEST(DwqbSolidWalls, FlatArcHasNoStep)
{
    auto iy = [](double f) {
        solid_fresh_model();
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, 100, 0);
        DWQB_Add_Node(3, 100, 50);
        solid_line(1, 1, 2, 10, 10, f * 100);
        solid_line(2, 2, 3, 10, 10);
        EXPECT_EQ(DWQB_Calculate(), 0) << f;
        return Values()[9];
    };
    const double straight = iy(0);
    // the slope dI_y / df from a sagitta well above the old switch
    const double slope = (iy(0.004) - iy(0.002)) / 0.002;
    for (double f : {1e-12, 1e-9, 1e-7, 1e-5, 1e-4, 0.00099, 0.001, 0.00101, 0.0015}) {
        const double got = iy(f), want = straight + slope * f;
        EXPECT_NEAR(got, want, 1e-6 * straight + 0.02 * std::fabs(slope * f)) << "sagitta " << f << " of the chord";
    }
}

namespace {

// I with flanges tapering from t_root at the web to t_tip at the tips, both faces sloped alike
// (the flanges' centre lines straight), no fillets.
struct Solid_Tapered_I {
    double h, b, tw, t_root, t_tip;
    double zf() const { return (h - t_root) / 2; }
    void build() const
    {
        solid_fresh_model();
        DWQB_Add_Node(1, -b / 2, -zf());
        DWQB_Add_Node(2, 0, -zf());
        DWQB_Add_Node(3, b / 2, -zf());
        DWQB_Add_Node(4, -b / 2, zf());
        DWQB_Add_Node(5, 0, zf());
        DWQB_Add_Node(6, b / 2, zf());
        solid_line(1, 1, 2, t_tip, t_root);
        solid_line(2, 2, 3, t_root, t_tip);
        solid_line(3, 4, 5, t_tip, t_root);
        solid_line(4, 5, 6, t_root, t_tip);
        solid_line(5, 2, 5, tw, tw);
    }
    double t_at(double y) const { return t_root + (t_tip - t_root) * std::fabs(y) / (b / 2); }
    std::vector<Point> outline() const
    {
        const double y = b / 2, w = tw / 2, z = zf();
        return {{-y, -z - t_at(y) / 2}, {0, -z - t_root / 2}, {y, -z - t_at(y) / 2}, {y, -z + t_at(y) / 2},
                {w, -z + t_at(w) / 2},  {w, z - t_at(w) / 2},  {y, z - t_at(y) / 2},  {y, z + t_at(y) / 2},
                {0, z + t_root / 2},    {-y, z + t_at(y) / 2}, {-y, z - t_at(y) / 2}, {-w, z - t_at(w) / 2},
                {-w, -z + t_at(w) / 2}, {-y, -z + t_at(y) / 2}};
    }
};

} // namespace

// Sharp I's with tapered flanges against the Prandtl solution of their outline (grid of a fifth of
// the thinnest wall, extrapolated; within 0.2 % of the grid of a tenth), within 0.5 %. Before, the
// junction kept the term of a fillet's sloped face, exp(-4.5 s): 20 -> 8 on 300 x 150 x 8 was
// 1.1 % high, 16 -> 4 on 200 x 100 x 6 2.5 %.
TEST(DwqbSolidWalls, TaperedFlangesAgreeWithThePrandtlSolution)
{
    const Solid_Tapered_I cases[] = {{300, 150, 8, 20, 8}, {300, 150, 8, 16, 12}, {300, 150, 8, 14, 14},
                                     {200, 100, 6, 16, 4}, {200, 100, 6, 12, 8},  {200, 100, 6, 10, 10}};
    for (const Solid_Tapered_I &c : cases) {
        c.build();
        ASSERT_EQ(DWQB_Calculate(), 0);
        EXPECT_NEAR(Values()[0] / prandtl::polygon_area(c.outline()), 1, 1e-3);
        const double want = prandtl::torsion_constant_extrapolated(c.outline(), std::fmin(c.tw, c.t_tip) / 5);
        EXPECT_NEAR(Values()[8] / want, 1, 5e-3) << c.h << " x " << c.b << " x " << c.tw << ", flanges " << c.t_root
                                                 << " -> " << c.t_tip << ": " << Values()[8] << " against " << want;
    }
}

namespace {

// a half circle of mid-line radius R drawn as one arc from (0, -R) to (0, R) on y > 0
void solid_semicircle(double R, double t, int options)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = options;
    DWQB_Add_Node(1, 0, -R);
    DWQB_Add_Node(2, 0, R);
    solid_line(1, 1, 2, t, t, -R);
}

} // namespace

// The thin-walled road takes straight walls of one thickness: a curved or tapered wall is refused
// with its status (it took the chord at the mean thickness: a half circle drawn as one arc had
// I_y 0, a tapered I's I_z was 27 % high), and the extended road takes the same model (the half
// circle's I about its diameter pi/8 (Ro^4 - Ri^4), its centroid (4/3pi)(Ro^3 - Ri^3)/(Ro^2 - Ri^2)).
TEST(DwqbSolidWalls, ThinRoadRefusesCurvedAndTaperedWalls)
{
    const double R = 50, t = 4, Ro = R + t / 2, Ri = R - t / 2;
    solid_semicircle(R, t, 0);
    EXPECT_EQ(DWQB_Calculate(), DWQB_NOT_THIN_WALLED);
    solid_semicircle(R, t, DWQB_OPT_EXTENDED);
    ASSERT_EQ(DWQB_Calculate(), 0);
    EXPECT_NEAR(Values()[9] / (M_PI / 8 * (std::pow(Ro, 4) - std::pow(Ri, 4))), 1, 1e-4);
    const double yc = 4 / (3 * M_PI) * (Ro * Ro * Ro - Ri * Ri * Ri) / (Ro * Ro - Ri * Ri);
    EXPECT_NEAR(Values()[1] / yc, 1, 1e-4);

    const Solid_Tapered_I tapered{200, 100, 6, 16, 4};
    tapered.build();
    DWQB_Profile.options = 0;
    EXPECT_EQ(DWQB_Calculate(), DWQB_NOT_THIN_WALLED);
    tapered.build();
    ASSERT_EQ(DWQB_Calculate(), 0);
    // I_z of the outline by hand: web 188 x 6 (the flanges' centre lines 184 apart, webs to their
    // faces make no difference to I_z beyond 1e-3), two flanges of t(y) = 16 - 12 |y| / 50:
    // 2 * 2 * integral over 0..50 of y^2 t(y) dy = 4 (16 * 50^3 / 3 - 12 / 50 * 50^4 / 4) = 1 916 667
    const double flanges = 4 * (16 * 50.0 * 50 * 50 / 3 - 12.0 / 50 * 50 * 50 * 50 * 50 / 4);
    const double web = (184 - 16) * 6.0 * 6 * 6 / 12;
    EXPECT_NEAR(Values()[10] / (flanges + web), 1, 2e-3);
    // a straight wall of one thickness stays on the thin road
    solid_fresh_model();
    DWQB_Profile.options = 0;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 100, 0);
    DWQB_Add_Node(3, 100, 50);
    solid_line(1, 1, 2, 10, 10);
    solid_line(2, 2, 3, 10, 10);
    EXPECT_EQ(DWQB_Calculate(), 0);
}

// With option 0x1 (thick walls) the thin road's I_T takes the end terms of free ends, and a wall
// free at both ends is the rectangle's series (Timoshenko and Goodier, section 109): before, a
// 10 x 10 square bar had t^4 / 3, 137 % above the series' 0.1406 t^4. Without the option the
// centre-line sum L t^3 / 3 stays as it was.
TEST(DwqbSolidWalls, ThinRoadThickWallsTakeTheEndTerms)
{
    const struct {
        double L, t;
    } bars[] = {{10, 10}, {100, 10}, {20, 40}};
    for (const auto &c : bars)
        for (int options : {0, int(DWQB_OPT_THICK_WALLS)}) {
            solid_fresh_model();
            DWQB_Profile.options = options;
            DWQB_Add_Node(1, 0, 0);
            DWQB_Add_Node(2, c.L, 0);
            solid_line(1, 1, 2, c.t, c.t);
            DWQB_Calculate();
            const double want = options ? prandtl::rectangle_series(c.L, c.t) : c.L * c.t * c.t * c.t / 3;
            EXPECT_NEAR(Values()[8] / want, 1, 1e-6) << c.L << " x " << c.t << " options " << options;
        }
    // an angle of two walls 100 long: each loses 0.105 t^4 at its free end
    for (int options : {0, int(DWQB_OPT_THICK_WALLS)}) {
        solid_fresh_model();
        DWQB_Profile.options = options;
        DWQB_Add_Node(1, 100, 0);
        DWQB_Add_Node(2, 0, 0);
        DWQB_Add_Node(3, 0, 100);
        solid_line(1, 1, 2, 10, 10);
        solid_line(2, 2, 3, 10, 10);
        ASSERT_EQ(DWQB_Calculate(), 0);
        const double want = 2 * (100 * 1000.0 / 3 - (options ? 0.105 * 1e4 : 0));
        EXPECT_NEAR(Values()[8], want, 1e-6 * want) << "options " << options;
    }
}

// The plastic moduli about the principal axes beside those about axes parallel to y and z (slots 34
// and 35): a sharp equal angle 100 x 10 against a midpoint sum over cells of 0.05 mm of its L-shaped
// area (our own integral): about its symmetry axis u (the first principal axis) the integral of the
// distance |z - y| / sqrt 2, about v the distance from the line y + z = 57.5 that halves the area
// (20 k - 200 = 950 for legs 10 thick): 32 203 mm3 about v where the axis-parallel slot holds
// 45 475. Before, only the axis-parallel values were there.
TEST(DwqbSolidWalls, PlasticModuliAboutThePrincipalAxes)
{
    solid_fresh_model();
    DWQB_Add_Node(1, 100, 5);
    DWQB_Add_Node(2, 5, 5);
    DWQB_Add_Node(3, 5, 100);
    solid_line(1, 1, 2, 10, 10);
    solid_line(2, 2, 3, 10, 10);
    ASSERT_EQ(DWQB_Calculate(), 0);
    double about_u = 0, about_v = 0, about_y = 0;
    const double h = 0.05;
    auto add_cells = [&](double y0, double y1, double z0, double z1) {
        for (double y = y0 + h / 2; y < y1; y += h)
            for (double z = z0 + h / 2; z < z1; z += h) {
                about_u += std::fabs(z - y) / std::sqrt(2.0) * h * h;
                about_v += std::fabs(y + z - 57.5) / std::sqrt(2.0) * h * h;
            }
    };
    add_cells(0, 100, 0, 10);
    add_cells(0, 10, 10, 100);
    // about the axis parallel to y that halves the area: 100 z_pl = 950 (the heel's square in the
    // horizontal leg), z_pl = 9.5; W = 100 * 9.5^2 / 2 + 100 * 0.5^2 / 2 + 10 * 90 * (0.5 + 45) = 45 475
    const double z_pl = 9.5;
    about_y = 100 * z_pl * z_pl / 2 + 100 * (10 - z_pl) * (10 - z_pl) / 2 + 10 * 90 * (10 - z_pl + 45);
    double out[4];
    ASSERT_EQ(DWQB_Get_Principal_Plastic_Values(out), 1);
    EXPECT_NEAR(out[2] / about_u, 1, 1e-4) << "about u";
    EXPECT_NEAR(out[3] / about_v, 1, 1e-4) << "about v";
    EXPECT_NEAR(out[3], 32203, 1);
    EXPECT_NEAR(Values()[DWQB_SLOT_PLASTIC_MODULUS_Y_AXIS] / about_y, 1, 1e-9);
    EXPECT_NEAR(Values()[DWQB_SLOT_PLASTIC_AXIS_Z], z_pl, 1e-9);
}

} // namespace dwqb_solid_walls_test
