// Closed-form section values of standard shapes against the series solution of the rectangle,
// textbook closed forms and the thin-walled analysis of the same shapes.

#include "prandtl_torsion.h"
#include "sanitizer_scale.h"
#include "sections/profil_closed.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
constexpr double pi = 3.14159265358979323846;
}

// Saint-Venant torsion of a rectangle: square 10 x 10, I_t = 0.1406 a^4 and W_t = 0.208 a^3
// (Timoshenko/Goodier, Theory of Elasticity, 3rd ed., table of section 109: k1 = 0.141,
// k2 = 0.208 at b/a = 1; beta = 0.229 at b/a = 2; quoted from memory).
TEST(ProfilClosed, RectangleTorsionSeries)
{
    double It = 0;
    const double Wt = Torsion_Constant_Rectangle(&It, 10, 10);
    EXPECT_NEAR(It, 1405.78, 0.005);
    EXPECT_NEAR(Wt, 208.17, 0.005);
    // beta = I_t / (b a^3) at b/a = 2; the order of the sides does not matter
    Torsion_Constant_Rectangle(&It, 20, 10);
    EXPECT_NEAR(It / (20 * 1000), 0.229, 0.0005);
    double It2 = 0;
    EXPECT_DOUBLE_EQ(Torsion_Constant_Rectangle(&It2, 10, 20), Torsion_Constant_Rectangle(&It, 20, 10));
    EXPECT_DOUBLE_EQ(It, It2);
    // a very long strip tends to b t^3 / 3 (1 - 0.630 t / b)
    Torsion_Constant_Rectangle(&It, 1, 100);
    EXPECT_NEAR(It, 100.0 / 3 * (1 - 0.630 / 100), 1e-3);
    for (double a : {0.0, -1.0}) {
        It = 99;
        EXPECT_EQ(Torsion_Constant_Rectangle(&It, a, 5), 0);
        EXPECT_EQ(It, 0);
    }
}

TEST(ProfilClosed, SolidRectangleAndCircle)
{
    double out[20];
    const float rect[2] = {4, 10};
    ASSERT_EQ(Section_Values_Solid_Shape(1, rect, out, 20), 0);
    EXPECT_DOUBLE_EQ(out[0], 40);
    EXPECT_DOUBLE_EQ(out[8], 4 * 1000 / 12.0);
    EXPECT_DOUBLE_EQ(out[9], 10 * 64 / 12.0);
    EXPECT_DOUBLE_EQ(out[2], -out[3]);
    EXPECT_NEAR(out[2], 4 * 100 / 6.0, 1e-12);  // b h^2 / 6
    EXPECT_NEAR(out[6], 2.0 / 3 * 40, 1e-12);
    EXPECT_EQ(out[12], 5);
    EXPECT_EQ(out[13], -2);
    EXPECT_EQ(out[16], 10);
    EXPECT_EQ(out[17], 0);  // beyond the 17 values
    EXPECT_EQ(out[19], 0);

    const float circle[2] = {2, 0};
    Section_Values_Solid_Shape(4, circle, out, 17);
    EXPECT_NEAR(out[0], pi, 1e-12);
    EXPECT_NEAR(out[8], pi / 4, 1e-12);
    EXPECT_NEAR(out[10], pi / 2, 1e-12);
    EXPECT_NEAR(out[6], 0.75 * pi, 1e-12);
    const float tube[2] = {10, 8};
    Section_Values_Solid_Shape(4, tube, out, 17);
    EXPECT_NEAR(out[0], pi * (25 - 16), 1e-12);
    // the peak shear stress of a thick tube, 4/3 V/A (R^2 + R r + r^2) / (R^2 + r^2)
    // (Timoshenko, Strength of Materials I, section 28)
    EXPECT_NEAR(out[6], out[0] * 3 * (25 + 16) / (4 * (25 + 20 + 16.0)), 1e-12);
}

// Two stacked rectangles against the same section as three with a vanishing top one, and the
// parallel-axis rule by hand: a 10 x 2 flange on a 2 x 8 web (T upside down).
TEST(ProfilClosed, StackedRectangles)
{
    double two[17], three[17];
    const float d2[4] = {10, 8, 2, 2};  // a x d below (10 wide, 2 high), c x b above (2 wide, 8 high)
    Section_Values_Solid_Shape(2, d2, two, 17);
    EXPECT_DOUBLE_EQ(two[0], 36);
    const double z = (16 * 6 + 20 * 1) / 36.0;
    EXPECT_NEAR(two[12], z, 1e-12);
    const double Iy = 20 * (4 / 12.0 + (z - 1) * (z - 1)) + 16 * (64 / 12.0 + (z - 6) * (z - 6));
    EXPECT_NEAR(two[8], Iy, 1e-9);
    EXPECT_NEAR(two[2], Iy / (10 - z), 1e-9);
    EXPECT_NEAR(two[3], -Iy / z, 1e-9);
    // three rectangles: 2 x 10 at the bottom, 8 x 2 in the middle, 2 x 10 on top (an I)
    const float d3[6] = {2, 10, 8, 2, 2, 10};
    Section_Values_Solid_Shape(3, d3, three, 17);
    EXPECT_DOUBLE_EQ(three[0], 56);
    EXPECT_NEAR(three[12], 6, 1e-12);
    EXPECT_NEAR(three[8], (10 * 1728 - 8 * 512) / 12.0, 1e-9);
}

namespace profil_closed_test {

// A stack of rectangles centred on y = 0, from the bottom up, as solid type 2 or 3 sees it.
struct Stack {
    std::vector<double> w, h;
};

// I_t and W_t of the stack by the closed form.
void closed_form(const Stack &s, double &it, double &wt)
{
    double out[17] = {};
    if (s.w.size() == 2) {
        const float d[4] = {(float)s.w[0], (float)s.h[1], (float)s.w[1], (float)s.h[0]};
        Section_Values_Solid_Shape(2, d, out, 17);
    } else {
        const float d[6] = {(float)s.h[0], (float)s.w[0], (float)s.h[1], (float)s.w[1], (float)s.h[2], (float)s.w[2]};
        Section_Values_Solid_Shape(3, d, out, 17);
    }
    it = out[10];
    wt = out[1];
}

// Our own Prandtl solution of the same outline (finite differences, two grids extrapolated): I_t and
// the torsion modulus I_t / (largest slope of phi) at the faces where the stress peaks away from the
// re-entrant corners (the middle of every side of the outline, of every step and of the bottom and
// top faces; the corners themselves are singular without a fillet).
void prandtl_reference(const Stack &s, double &it, double &wt)
{
    std::vector<prandtl::Point> right;
    std::vector<prandtl::Probe> probes;
    double z = 0, finest = 1e300;
    double side_from = 0;  // where the current side of the outline began
    for (size_t i = 0; i < s.w.size(); ++i) {
        right.push_back({s.w[i] / 2, z});
        right.push_back({s.w[i] / 2, z + s.h[i]});
        finest = std::min({finest, s.w[i], s.h[i]});
        if (i + 1 == s.w.size() || s.w[i] != s.w[i + 1]) {
            probes.push_back({s.w[i] / 2, (side_from + z + s.h[i]) / 2, -1, 0});
            side_from = z + s.h[i];
        }
        if (i + 1 < s.w.size() && s.w[i] != s.w[i + 1]) {
            const double wide = std::max(s.w[i], s.w[i + 1]), narrow = std::min(s.w[i], s.w[i + 1]);
            probes.push_back({(wide + narrow) / 4, z + s.h[i], 0, s.w[i] > s.w[i + 1] ? -1.0 : 1.0});
            finest = std::min(finest, (wide - narrow) / 2);
        }
        z += s.h[i];
    }
    probes.push_back({0, 0, 0, 1});
    probes.push_back({0, z, 0, -1});
    std::vector<prandtl::Point> outline = right;
    for (auto p = right.rbegin(); p != right.rend(); ++p)
        outline.push_back({-p->y, p->z});
    const prandtl::Solution sol = prandtl::solve_extrapolated(outline, finest / 4, probes);
    double steepest = 0;
    for (double v : sol.slope)
        steepest = std::max(steepest, v);
    it = sol.it;
    wt = it / steepest;
}

}  // namespace profil_closed_test

// The probe of the reference against the rectangle's own series (Timoshenko and Goodier, section
// 109): the peak stress in the middle of the long side of a 30 x 10 rectangle.
TEST(ProfilClosed, PrandtlProbeMatchesTheRectangleSeries)
{
    const std::vector<prandtl::Point> r = {{0, 0}, {30, 0}, {30, 10}, {0, 10}};
    const prandtl::Solution sol = prandtl::solve_extrapolated(r, 1, {{15, 0, 0, 1}});
    double it = 0;
    const double wt = Torsion_Constant_Rectangle(&it, 30, 10);
    EXPECT_NEAR(sol.it / it, 1, 2e-4);
    EXPECT_NEAR(sol.it / sol.slope[0] / wt, 1, 2e-4);
}

// Stacked rectangles are solved as one section: a 30 x 5 flange under a 5 x 30 stem is a T
// (Roark, Table 10.7, T section: K = K1 + K2 + alpha D^4 = 2.53e3), not the solid 30 x 35 block
// (1.533e5 before), and stocky stacks, steps and a widest middle keep the joints' full share (a
// sum of pieces with junction terms lay up to 66 % below: 40 x 15 / 40 x 15 / 20 x 4 gave 7.3e4
// against 2.27e5, 10 x 10 / 40 x 5 / 10 x 10 7 287 against 8 558; slender ones up to 4 % above,
// W_t up to 5 % above). Against our Prandtl solution every stack agrees within 1.5 % for I_t, and
// W_t is never more than 1 % above (the stress never lower than the membrane's at the middle of
// any free face) nor more than 4 % below.
TEST(ProfilClosed, StackedRectanglesTorsionAgainstPrandtl)
{
    using profil_closed_test::Stack;
    const std::vector<Stack> stacks = {
        {{30, 5}, {5, 30}},            // T: the flange below, the stem above
        {{5, 30}, {30, 5}},            // the same T upside down
        {{60, 10}, {10, 30}},          // T with a thicker stem
        {{60, 3}, {3, 30}},            // thin T, stem 20 times narrower than the flange
        {{40, 6, 40}, {8, 50, 8}},     // I
        {{40, 6, 20}, {8, 50, 5}},     // I with unequal flanges
        {{40, 2, 40}, {10, 40, 10}},   // I with a thin web between thick flanges
        {{30, 10}, {2, 10}},           // a block on a thin plate
        {{30, 20}, {20, 10}},         // stocky T
        {{30, 60}, {30, 30}},         // two squares side by side, the wide one on top
        {{20, 10, 20}, {10, 10, 10}}, // stocky I
        {{10, 40, 10}, {10, 5, 10}},  // the middle widest
        {{5, 40, 5}, {15, 4, 15}},    // the middle widest and thin
        {{40, 20, 10}, {5, 5, 20}},   // three steps
        {{40, 20, 5}, {15, 15, 15}},  // three stocky steps
        {{40, 40, 20}, {15, 15, 4}},  // two equal layers under a narrow one
        {{40, 20, 20}, {15, 4, 15}},  // a rectangle given as two, on a wide one
    };
    const int stride = sanitizer_scale::Stride(4);
    for (size_t k = 0; k < stacks.size(); k += stride) {
        const Stack &s = stacks[k];
        double it, wt, it_ref, wt_ref;
        profil_closed_test::closed_form(s, it, wt);
        profil_closed_test::prandtl_reference(s, it_ref, wt_ref);
        std::string name;
        for (size_t i = 0; i < s.w.size(); ++i)
            name += std::to_string(int(s.w[i])) + "x" + std::to_string(int(s.h[i])) + " ";
        EXPECT_NEAR(it / it_ref, 1, 0.015) << name << it << " " << it_ref;
        EXPECT_LT(wt / wt_ref, 1.01) << name << wt << " " << wt_ref;
        EXPECT_GT(wt / wt_ref, 0.96) << name << wt << " " << wt_ref;
    }
}

// Stacks of equal widths are one rectangle (the series exactly), and widening the stem step by step
// to the flange's width never makes a jump.
TEST(ProfilClosed, StackedRectanglesContinuousUpToOneRectangle)
{
    double out[17];
    const float two[4] = {20, 10, 20, 5};
    Section_Values_Solid_Shape(2, two, out, 17);
    double it = 0;
    const double wt = Torsion_Constant_Rectangle(&it, 20, 15);
    EXPECT_NEAR(out[10], it, 1e-9 * it);
    EXPECT_NEAR(out[1], wt, 1e-9 * wt);
    const float three[6] = {5, 20, 10, 20, 3, 20};
    Section_Values_Solid_Shape(3, three, out, 17);
    Torsion_Constant_Rectangle(&it, 20, 18);
    EXPECT_NEAR(out[10], it, 1e-9 * it);
    // no step where a joint vanishes: a stem as wide as its flange within a thousandth
    for (const float flange : {2.0f, 5.0f, 10.0f}) {
        double v[3][2];
        for (int k = 0; k < 3; ++k) {
            const float d[4] = {20, 10, 20.0f + 0.002f * (k - 1), flange};
            Section_Values_Solid_Shape(2, d, out, 17);
            v[k][0] = out[10], v[k][1] = out[1];
        }
        for (int q = 0; q < 2; ++q)
            EXPECT_NEAR(v[1][q], (v[0][q] + v[2][q]) / 2, 1e-4 * v[1][q]) << flange << " " << q;
    }
    // a jump shows as a step far larger than its neighbours (the stem's own t^3 growth is smooth)
    const float stride = 0.25f * sanitizer_scale::Stride(4);
    for (const float flange : {2.0f, 5.0f, 10.0f}) {
        double last[2] = {0, 0}, step[2] = {0, 0};
        for (float stem = 1; stem <= 30.0001f; stem += stride) {
            const float d[4] = {30, 20, stem, flange};
            Section_Values_Solid_Shape(2, d, out, 17);
            ASSERT_GT(out[10], 0);
            const double now[2] = {out[10], out[1]};
            for (int k = 0; k < 2; ++k) {
                const double change = now[k] - last[k];
                if (last[k] > 0 && step[k] != 0) {
                    EXPECT_LT(std::fabs(change), 3 * std::fabs(step[k]) + 1e-3 * now[k]) << flange << " " << stem << " " << k;
                }
                if (k == 0 && last[k] > 0) {
                    EXPECT_GT(change, 0) << flange << " " << stem;  // more material, stiffer
                }
                step[k] = last[k] > 0 ? change : 0;
                last[k] = now[k];
            }
        }
    }
}

// Thin wide plates: a T of a flange r x 1 and a stem 1 x r/2, either way up, against Roark's thin
// T (Table 10.7: the walls' b t^3 / 3 less 0.105 t^4 at each of the three free ends, plus
// alpha D^4 at the joint with alpha = 0.15, D = 1.25 t), and the peak stress between a thin
// plate's G theta t and G theta D at the joint's circle (our Prandtl solution: 1.17 t under the
// stem for r = 50, W_t 21.32; where the flange is too wide for its modes to resolve the joint,
// r = 1000, the circle's 1.25 t). Before, the flange's series over its width lost its thickness:
// r = 1000 gave I_t 561 against 500 and W_t 131 against about 430.
TEST(ProfilClosed, StackedRectanglesOfThinPlates)
{
    for (const float r : {50.0f, 200.0f, 1000.0f}) {
        const double roark = (r + r / 2) / 3.0 - 3 * 0.105 + 0.15 * std::pow(1.25, 4);
        const float t_up[4] = {r, r / 2, 1, 1}, t_down[4] = {1, 1, r, r / 2};
        for (const float *d : {t_up, t_down}) {
            double out[17];
            Section_Values_Solid_Shape(2, d, out, 17);
            EXPECT_NEAR(out[10], roark, 0.005 * roark) << r << " " << d[0];
            EXPECT_LE(out[1], out[10] / 1.15) << r << " " << d[0];  // never below the joint's 1.17 t
            EXPECT_GE(out[1], out[10] / 1.25 * (1 - 1e-9)) << r << " " << d[0];
        }
    }
}

// The same outline gives the same values however it is entered: a T as two rectangles or as three
// (the stem cut across), and upside down (before, the cut stem lost 28 % of I_t: the sum of the
// pieces counted the cut as a free face).
TEST(ProfilClosed, StackedRectanglesSameOutlineSameValues)
{
    double two[17], three[17], flipped[17];
    const float t2[4] = {30, 30, 5, 5};              // 30 x 5 flange below, 5 x 30 stem
    const float t3[6] = {5, 30, 12, 5, 18, 5};       // the stem as 5 x 12 and 5 x 18
    const float up[4] = {5, 5, 30, 30};              // 5 x 30 stem below, 30 x 5 flange on top
    Section_Values_Solid_Shape(2, t2, two, 17);
    Section_Values_Solid_Shape(3, t3, three, 17);
    Section_Values_Solid_Shape(2, up, flipped, 17);
    for (const double *v : {three, flipped}) {
        EXPECT_NEAR(v[0], two[0], 1e-9 * two[0]);
        EXPECT_NEAR(v[8], two[8], 1e-9 * two[8]);
        EXPECT_NEAR(v[10], two[10], 1e-9 * two[10]);
        EXPECT_NEAR(v[1], two[1], 1e-9 * two[1]);
    }
}

// Bad dimensions never give a section with a negative area.
TEST(ProfilClosed, BadDimensionsGiveNothing)
{
    double out[17];
    const float neg[6] = {-4, 10, 2, 2, 2, 2};
    for (int type : {1, 2, 3}) {
        Section_Values_Solid_Shape(type, neg, out, 17);
        for (double v : out)
            EXPECT_EQ(v, 0) << type;
    }
    const float hollow_too_thick[2] = {4, 5};
    Section_Values_Solid_Shape(4, hollow_too_thick, out, 17);
    EXPECT_EQ(out[0], 0);
    const float i_bad[4] = {20, 10, 1, 0};
    EXPECT_EQ(Section_Values_Standard_Profile(1, i_bad, 6, out), 0);
    EXPECT_EQ(out[3], 0);
    const float i_flat[4] = {2, 10, 1, 1};  // flanges fill the whole depth
    EXPECT_EQ(Section_Values_Standard_Profile(1, i_flat, 6, out), 0);
    const float ok[4] = {20, 10, 1, 1};
    for (int type : {0, 8, 14}) {
        out[3] = 5;
        EXPECT_EQ(Section_Values_Standard_Profile(type, ok, 6, out), 0);
        EXPECT_EQ(out[3], 0);
    }
    EXPECT_EQ(Section_Values_Standard_Profile(1, nullptr, 6, out), 0);
}

namespace {

// The thin-walled analysis of a polygon of straight walls (no fillets), thick-wall corrections on.
void walls(const double (*nodes)[2], int nn, const int (*lines)[2], const double *t, int nl)
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
    for (int i = 0; i < nn; ++i)
        DWQB_Add_Node(i + 1, nodes[i][0], nodes[i][1]);
    for (int i = 0; i < nl; ++i)
        DWQB_Add_Line_Const_Thickness(i + 1, lines[i][0], lines[i][1], t[i]);
}

}  // namespace

// I, T, U, L, Z of rectangles: the closed forms against the analysis of the same walls with sharp
// corners (the extended road integrates the true outline, so the two agree closely).
TEST(ProfilClosed, StandardProfilesAgainstAnalysis)
{
    const double h = 200, b = 100, tw = 6, tf = 10;
    const float dims[4] = {(float)h, (float)b, (float)tw, (float)tf};
    struct Case {
        int type;
        std::vector<std::array<double, 2>> nodes;
        std::vector<std::array<int, 2>> lines;
        std::vector<double> t;
    };
    const double zf = (h - tf) / 2;
    const std::vector<Case> cases = {
        {1, {{-b / 2, -zf}, {0, -zf}, {b / 2, -zf}, {-b / 2, zf}, {0, zf}, {b / 2, zf}},
         {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {2, 5}}, {tf, tf, tf, tf, tw}},
        {3, {{-b / 2, -zf}, {b / 2 - tw / 2, -zf}, {b / 2 - tw / 2, zf}, {-b / 2, zf}},
         {{1, 2}, {2, 3}, {3, 4}}, {tf, tw, tf}},
        {5, {{b / 2 - tw / 2, -h / 2}, {b / 2 - tw / 2, h / 2 - tf / 2}, {-b / 2, h / 2 - tf / 2}},
         {{1, 2}, {2, 3}}, {tw, tf}},
        {6, {{b / 2, -zf}, {0, -zf}, {0, zf}, {-b / 2, zf}}, {{1, 2}, {2, 3}, {3, 4}}, {tf, tw, tf}},
    };
    for (const Case &c : cases) {
        double cf[17];
        ASSERT_EQ(Section_Values_Standard_Profile(c.type, dims, SVSP_VALUES | SVSP_TORSION, cf), 1);
        EXPECT_EQ((int)cf[0], 6);
        double n[8][2];
        int l[8][2];
        for (size_t i = 0; i < c.nodes.size(); ++i)
            n[i][0] = c.nodes[i][0], n[i][1] = c.nodes[i][1];
        for (size_t i = 0; i < c.lines.size(); ++i)
            l[i][0] = c.lines[i][0], l[i][1] = c.lines[i][1];
        walls(n, (int)c.nodes.size(), l, c.t.data(), (int)c.lines.size());
        ASSERT_EQ(DWQB_Calculate(), 0) << c.type;
        const double *v = DWQB_Profile.values;
        // walls that overlap at the corners are counted once by the analysis, once per rectangle here
        EXPECT_NEAR(cf[3], v[0], 0.002 * v[0]) << c.type;
        EXPECT_NEAR(cf[8], std::max(v[14], v[15]), 0.004 * cf[8]) << c.type;
        EXPECT_NEAR(cf[9], std::min(v[14], v[15]), 0.004 * cf[9]) << c.type;
        EXPECT_NEAR(std::fabs(std::tan(cf[7])), std::fabs(std::tan(v[13])), 0.01) << c.type;
    }
}

// The empirical torsion constant of rolled I sections by hand: IPE 200 without its root radii,
// 2 (b - 0.63 t_f) t_f^3 / 3 + (h - 2 t_f) t_w^3 / 3 + 2 alpha D^4 = 5.097 cm4, below the product
// tables' 6.98 cm4 (EN 10365, from memory) that counts the fillets; and the principal axes of an
// equal-leg angle lie at 45 degrees.
TEST(ProfilClosed, TorsionAndPrincipalAxes)
{
    double out[17];
    const float ipe200[4] = {20, 10, 0.56f, 0.85f};
    ASSERT_EQ(Section_Values_Standard_Profile(1, ipe200, SVSP_TORSION, out), 1);
    EXPECT_EQ((int)out[0], 4);
    EXPECT_EQ(out[3], 0);  // values not asked for
    const double alpha = 0.145 * 0.56 / 0.85, D = (0.85 * 0.85 + 0.56 * 0.56 / 4) / 0.85;
    const double it = (2 * (10 - 0.63 * 0.85) * std::pow(0.85, 3) + 18.3 * std::pow(0.56, 3)) / 3 + 2 * alpha * std::pow(D, 4);
    EXPECT_NEAR(out[6], it, 1e-4);  // the flanges by the series: 0.6302 t for the rounded 0.63 t
    EXPECT_NEAR(out[6], 5.097, 0.001);
    EXPECT_LT(out[6], 6.98);
    const float l100[4] = {10, 10, 1, 1};
    ASSERT_EQ(Section_Values_Standard_Profile(5, l100, SVSP_VALUES, out), 1);
    EXPECT_NEAR(std::fabs(out[7]), pi / 4, 1e-9);
    // L 100 x 100 x 10 without fillets: I_u = 2 I_y - I_v with I_y = 176.7 (rectangles by hand)
    const double A = 19, ey = (10 * 1 * 0.5 + 9 * 1 * 5.5) / A;  // centroid from the back
    const double Iy = 10 * 1 / 12.0 + 10 * (0.5 - ey) * (0.5 - ey) + 1 * 729 / 12.0 + 9 * (5.5 - ey) * (5.5 - ey);
    const double Iyz = 10 * (0.5 - ey) * (5 - ey) + 9 * (5.5 - ey) * (0.5 - ey);
    EXPECT_NEAR(std::max(out[8], out[9]), Iy + std::fabs(Iyz), 1e-6);
    EXPECT_NEAR(std::min(out[8], out[9]), Iy - std::fabs(Iyz), 1e-6);
    // an unequal angle 15 x 10 x 1 (long leg across h): [8] is the major principal value and the
    // angle stays within 45 degrees
    const float l150[4] = {15, 10, 1, 1};
    ASSERT_EQ(Section_Values_Standard_Profile(5, l150, SVSP_VALUES, out), 1);
    EXPECT_GT(out[8], out[9]);
    EXPECT_LT(std::fabs(out[7]), pi / 4);
    // an angle whose product of inertia vanishes within the tolerance keeps angle 0: a leg pair
    // whose second leg is negligible
    const float thin[4] = {10, 1.0001f, 1, 0.0001f};
    ASSERT_EQ(Section_Values_Standard_Profile(5, thin, SVSP_VALUES, out), 1);
    EXPECT_EQ(out[7], 0);
}

TEST(ProfilClosed, BoxTubeAndWeldedI)
{
    double out[17];
    const float box[4] = {20, 10, 1, 1};
    ASSERT_EQ(Section_Values_Standard_Profile(4, box, 6, out), 1);
    EXPECT_NEAR(out[3], 200 - 18 * 8, 1e-4);
    EXPECT_NEAR(out[8], (10 * 8000 - 8 * 5832) / 12.0, 1e-2);
    // Bredt: 4 A_m^2 / sum(s/t) = 4 (19 * 9)^2 / (2 * 19 + 2 * 9), and the walls' own share
    // t^3 h_p / 3 of EN 10219-2, annex B (sharp corners: h_p = 2 (19 + 9))
    EXPECT_NEAR(out[6], 4.0 * 171 * 171 / 56 + 56.0 / 3, 1e-2);
    const float tube[4] = {10, 0, 1, 0};
    ASSERT_EQ(Section_Values_Standard_Profile(7, tube, 6, out), 1);
    EXPECT_NEAR(out[3], pi * (25 - 16), 1e-4);
    EXPECT_NEAR(out[8], pi * (625 - 256) / 4, 1e-3);
    EXPECT_NEAR(out[6], 2 * out[8], 1e-3);
    EXPECT_EQ(out[1], 10);
    // welded I with equal flanges agrees with the rolled-I rectangles
    const float w[6] = {20, 1, 1, 0.5f, 10, 10};
    const float i[4] = {20, 10, 0.5f, 1};
    double wi[17], ii[17];
    ASSERT_EQ(Section_Values_Standard_Profile(13, w, 2, wi), 1);
    ASSERT_EQ(Section_Values_Standard_Profile(1, i, 2, ii), 1);
    EXPECT_NEAR(wi[3], ii[3], 1e-9);
    EXPECT_NEAR(wi[8], ii[8], 1e-6);
    EXPECT_NEAR(wi[10], ii[10], 1e-6);
    EXPECT_NEAR(wi[11], ii[11], 1e-6);
    EXPECT_NEAR(wi[5], 0, 1e-12);
}

// Edge cases of the closed forms against the standard formulas, each value as another program would
// call it. Before: the shear areas of stacks took the narrow stem's formula wherever the centroid
// lay (an inverted T 4.5 times, a widest middle 3.6 times, a T across 1.9 times too large: the
// shear stress that much too low), a tube of any bore 1/2 A (a step from 3/4 A of the disc), an
// I whose flanges are as narrow as the web a negative I_t (-3 213 for a 1 x 100 bar), a box
// without its walls' own torsion share, and infinite or NaN moduli and dimensions came back as
// values.
namespace profil_closed_edges {

// Jourawski's peak shear flow of a stack (widths w, heights h from the bottom up), by hand:
// the area V / tau_max for a force along z; candidates are the centroid and both sides of each
// joint.
double shear_area_z(const std::vector<double> &w, const std::vector<double> &h)
{
    double A = 0, S = 0, H = 0;
    for (size_t i = 0; i < w.size(); ++i)
        A += w[i] * h[i], S += w[i] * h[i] * (H + h[i] / 2), H += h[i];
    const double zc = S / A;
    double I = 0, z = 0;
    for (size_t i = 0; i < w.size(); ++i, z += h[i - 1])
        I += w[i] * h[i] * h[i] * h[i] / 12 + w[i] * h[i] * std::pow(z + h[i] / 2 - zc, 2);
    // Q and t on a fine scan of heights (the width just above each height)
    double worst = 0;
    for (int k = 1; k < 20000; ++k) {
        const double at = H * k / 20000.0;
        double q = 0, bottom = 0, t = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            const double lo = std::max(bottom, at), hi = bottom + h[i];
            if (hi > lo)
                q += w[i] * (hi - lo) * ((hi + lo) / 2 - zc);
            if (at >= bottom && at < hi)
                t = w[i];
            bottom = hi;
        }
        worst = std::max(worst, std::fabs(q) / t);
    }
    return I / worst;
}

}  // namespace profil_closed_edges

TEST(ProfilClosed, StackedRectanglesShearAreas)
{
    struct Case {
        std::vector<double> w, h;
        double ay_hand;  // along y by hand (0: not checked)
    };
    // along y for the T: tau peaks just beside the stem, in the flange alone (t = 5):
    // Q = 5 (15^2 - 2.5^2) / 2 = 546.875, I_z = 5 30^3 / 12 + 30 5^3 / 12 = 11 562.5, A_y = I_z t / Q
    const std::vector<Case> cases = {
        {{30, 5}, {5, 30}, 11562.5 * 5 / 546.875},  // T, the centroid in the stem
        {{5, 30}, {30, 5}, 11562.5 * 5 / 546.875},  // inverted T: the centroid in the stem below
        {{10, 40, 10}, {10, 5, 10}, 0},             // the middle widest: the joints govern
        {{40, 6, 40}, {8, 50, 8}, 0},               // I: the centroid in the web
        {{40, 20, 10}, {5, 5, 20}, 0},              // three steps
        {{12, 12}, {5, 7}, 12 * 12 * 2.0 / 3},      // one rectangle: 2/3 A both ways
    };
    for (const Case &c : cases) {
        double out[17] = {};
        if (c.w.size() == 2) {
            const float d[4] = {(float)c.w[0], (float)c.h[1], (float)c.w[1], (float)c.h[0]};
            Section_Values_Solid_Shape(2, d, out, 17);
        } else {
            const float d[6] = {(float)c.h[0], (float)c.w[0], (float)c.h[1], (float)c.w[1], (float)c.h[2], (float)c.w[2]};
            Section_Values_Solid_Shape(3, d, out, 17);
        }
        const double az = profil_closed_edges::shear_area_z(c.w, c.h);
        EXPECT_NEAR(out[6], az, 2e-3 * az) << c.w[0] << " " << c.w[1];
        if (c.ay_hand > 0) {
            EXPECT_NEAR(out[7], c.ay_hand, 1e-9 * c.ay_hand) << c.w[0] << " " << c.w[1];
        }
        EXPECT_LE(out[6], out[0]);
        EXPECT_LE(out[7], out[0]);
    }
}

TEST(ProfilClosed, EdgeCasesAgainstStandardFormulas)
{
    double out[17];
    // a tube's shear area runs from the disc's 3/4 A to the thin tube's 1/2 A without a step
    double last = 0.75;
    for (const float d : {0.0f, 0.001f, 1.0f, 5.0f, 9.0f, 9.999f}) {
        const float tube[2] = {10, d};
        Section_Values_Solid_Shape(4, tube, out, 17);
        const double share = out[6] / out[0];
        EXPECT_LE(share, last + 1e-12) << d;
        EXPECT_NEAR(share, last, 0.2) << d;
        last = share;
    }
    EXPECT_NEAR(last, 0.5, 1e-3);
    // non-finite input is refused, never passed through as a value
    double It = 7;
    EXPECT_EQ(Torsion_Constant_Rectangle(&It, INFINITY, 2), 0);
    EXPECT_EQ(It, 0);
    EXPECT_EQ(Torsion_Constant_Rectangle(&It, 2, NAN), 0);
    float given[13] = {0.01f, 1e-4f, 1e-5f, 1e-6f, 0.1f, 0.2f, 0, 0, 0, 1e-3f, -1e-3f, 2e-4f, -2e-4f};
    Section_Values_Solid_Shape(99, given, out, 17);
    EXPECT_NEAR(out[2], 1000, 1e-3);  // W_y+ = 1e-3 m3 = 1000 cm3
    for (const float bad : {NAN, INFINITY}) {
        given[10] = bad;
        Section_Values_Solid_Shape(99, given, out, 17);
        for (double v : out)
            EXPECT_EQ(v, 0) << bad;
        const float other[4] = {bad, 0, 1, 1};
        Section_Values_Solid_Shape(7, other, out, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(out[i], 0) << bad;
    }
    // an I whose flanges are as narrow as the web is a 1 x 100 bar: its series, 33.12
    const float bar_i[4] = {100, 1, 1, 10};
    ASSERT_EQ(Section_Values_Standard_Profile(1, bar_i, SVSP_TORSION, out), 1);
    double bar = 0;
    Torsion_Constant_Rectangle(&bar, 1, 100);
    EXPECT_NEAR(out[6], bar, 0.02 * bar);
    // every open profile with stocky walls keeps a positive I_t
    for (int type : {1, 2, 3, 5, 6}) {
        for (const float b : {1.1f, 3.0f, 30.0f}) {
            const float d[4] = {40, b, 1, 12};
            if (Section_Values_Standard_Profile(type, d, SVSP_TORSION, out) == 1) {
                EXPECT_GT(out[6], 0) << type << " " << b;
            }
        }
    }
    // a welded I whose web is wider than a flange is refused, as the rolled I is
    const float wide_web[6] = {40, 2, 2, 12, 30, 10};
    EXPECT_EQ(Section_Values_Standard_Profile(13, wide_web, SVSP_VALUES, out), 0);
    // a thin tube and a thin box keep their walls (single precision lost 2 % of a tube 10 000 x
    // 0.01 in the difference of the squares), and a large box's values stay finite (its I of
    // 6.7e38 overflowed a float)
    const float thin_tube[4] = {10000, 0, 0.01f, 0};
    ASSERT_EQ(Section_Values_Standard_Profile(7, thin_tube, SVSP_VALUES | SVSP_TORSION, out), 1);
    const double t = 0.01f, A = pi * t * (10000 - t), r2 = (10000 - 2 * t) * (10000 - 2 * t) / 4;
    EXPECT_NEAR(out[3], A, 1e-9 * A);
    EXPECT_NEAR(out[8], A * (2.5e7 + r2) / 4, 1e-9 * out[8]);
    EXPECT_NEAR(out[6], 2 * out[8], 1e-9 * out[6]);
    const float thin_box[4] = {10000, 10000, 0.01f, 0.01f};
    ASSERT_EQ(Section_Values_Standard_Profile(4, thin_box, SVSP_VALUES, out), 1);
    EXPECT_NEAR(out[3], 4 * 0.01f * (10000 - 0.01f), 1e-6 * out[3]);
    const float big_box[4] = {1e13f, 1e13f, 1, 1};
    ASSERT_EQ(Section_Values_Standard_Profile(4, big_box, SVSP_VALUES | SVSP_TORSION, out), 1);
    for (int i = 1; i < 17; ++i)
        EXPECT_TRUE(std::isfinite(out[i])) << i;
    EXPECT_NEAR(out[8], 2 * 1e13 * std::pow(5e12, 2) + 2 * std::pow(1e13, 3) / 12, 1e-5 * out[8]);
    // a square hollow section 100 x 10 with sharp corners, EN 10219-2 annex B:
    // h_p = 2 ((b - t) + (h - t)) = 360, A_h = 90^2, I_t = t^3 h_p / 3 + 4 A_h^2 t / h_p
    const float shs[4] = {100, 100, 10, 10};
    ASSERT_EQ(Section_Values_Standard_Profile(4, shs, SVSP_TORSION, out), 1);
    const double en = 1000 * 360 / 3.0 + 4 * 8100.0 * 8100 * 10 / 360;
    EXPECT_NEAR(out[6], en, 1e-5 * en);
}

// I and T sections off the rolled proportions, against our Prandtl solution of the same sharp
// outline: Roark's form with a junction circle wider than the web (t_w > 2 t_f) and stocky
// plates lay up to 2.4 times above it (I 10 x 10, t_w 4, t_f 0.5: 382 against 160); the form
// now stays within 1 % above the outline's own torsion and near it, and rolled proportions keep
// the form's value (IPE 200 without fillets 5.097, as by hand above).
TEST(ProfilClosed, StockyIAndTAgainstPrandtl)
{
    struct Case {
        int type;
        float h, b, tw, tf;
    };
    const Case cases[] = {
        {1, 10, 10, 4, 0.5f}, {2, 10, 20, 4, 0.5f}, {1, 10, 5, 4, 4}, {2, 10, 5, 4, 4},
    };
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; k += sanitizer_scale::Stride(2)) {
        const Case &c = cases[k];
        double out[17];
        const float d[4] = {c.h, c.b, c.tw, c.tf};
        ASSERT_EQ(Section_Values_Standard_Profile(c.type, d, SVSP_TORSION, out), 1);
        profil_closed_test::Stack s;
        if (c.type == 1)
            s = {{c.b, c.tw, c.b}, {c.tf, c.h - 2 * c.tf, c.tf}};
        else
            s = {{c.b, c.tw}, {c.tf, c.h - c.tf}};
        double it_ref, wt_ref;
        profil_closed_test::prandtl_reference(s, it_ref, wt_ref);
        EXPECT_LT(out[6] / it_ref, 1.015) << c.type << " " << c.h << " " << c.b << " " << c.tw << " " << c.tf;
        EXPECT_GT(out[6] / it_ref, 0.95) << c.type << " " << c.h << " " << c.b << " " << c.tw << " " << c.tf;
    }
}

namespace profil_closed_open_shapes_test {

// The sharp outline of a channel (3), angle (5) or Z (6) as the closed forms split it, counter-
// clockwise, with a probe in the middle of every face (inward normal).
struct OpenShape {
    int type;
    float h, b, tw, tf;
};

std::vector<prandtl::Point> outline_of(const OpenShape &s)
{
    const double h = s.h, b = s.b, tw = s.tw, tf = s.tf;
    if (s.type == 3)
        return {{0, 0}, {b, 0}, {b, h}, {0, h}, {0, h - tf}, {b - tw, h - tf}, {b - tw, tf}, {0, tf}};
    if (s.type == 5)
        return {{b - tw, 0}, {b, 0}, {b, h}, {0, h}, {0, h - tf}, {b - tw, h - tf}};
    return {{-tw / 2, 0}, {b / 2, 0}, {b / 2, tf}, {tw / 2, tf}, {tw / 2, h}, {-b / 2, h}, {-b / 2, h - tf}, {-tw / 2, h - tf}};
}

// Our Prandtl solution of the outline: I_t and the torsion modulus I_t / (steepest slope of phi at
// the middle of the faces; the re-entrant corners are singular without a fillet).
void prandtl_of(const OpenShape &s, double &it, double &wt)
{
    const std::vector<prandtl::Point> poly = outline_of(s);
    std::vector<prandtl::Probe> probes;
    double finest = 1e300;
    for (size_t i = 0; i < poly.size(); ++i) {
        const prandtl::Point &u = poly[i], &v = poly[(i + 1) % poly.size()];
        const double dy = v.y - u.y, dz = v.z - u.z, len = std::hypot(dy, dz);
        finest = std::min(finest, len);
        probes.push_back({(u.y + v.y) / 2, (u.z + v.z) / 2, -dz / len, dy / len});
    }
    const prandtl::Solution sol = prandtl::solve_extrapolated(poly, finest / 4, probes);
    double steepest = 0;
    for (double v : sol.slope)
        if (std::isfinite(v))
            steepest = std::max(steepest, v);
    it = sol.it;
    wt = it / steepest;
}

}  // namespace profil_closed_open_shapes_test

// Channels, angles and Z sections from rolled to stocky proportions against our Prandtl solution
// of the same sharp outline. I_t, and the torsion modulus I_t / t_max that the thin-walled rule
// gives, are never more than 1 % above the outline's own values (an overestimated I_t is a torsion
// stress too low): the empirical form lay 3 to 7 % above on rolled proportions and up to 84 %
// (Z 12/4/2/4: 105 against 57; Z 10/6/1/3: 52 against 32), its I_t / t_max up to 21 % above.
// Rolled proportions stay within 2.5 % below, squat ones up to 18 % below (on the safe side).
TEST(ProfilClosed, ChannelAngleAndZAgainstPrandtl)
{
    using profil_closed_open_shapes_test::OpenShape;
    const OpenShape cases[] = {
        {3, 200, 75, 8.5f, 11.5f}, {3, 100, 50, 6, 8.5f},  {3, 40, 20, 5, 5.5f}, {3, 10, 6, 1, 3},
        {3, 10, 6, 3, 1},          {3, 10, 8, 3, 3},        {3, 6, 6, 2, 2},      {3, 10, 4, 3.5f, 3},
        {5, 100, 100, 10, 10},     {5, 80, 40, 6, 6},       {5, 30, 30, 10, 10}, {5, 10, 6, 1, 3},
        {5, 10, 6, 3, 1},          {5, 10, 10, 4, 4},       {5, 6, 6, 3, 3},      {5, 10, 4, 3, 2},
        {6, 200, 80, 8, 12},       {6, 100, 60, 6, 8},      {6, 10, 6, 1, 3},     {6, 10, 6, 3, 1},
        {6, 10, 8, 3, 3},          {6, 10, 10, 4, 2},       {6, 6, 6, 2, 2},      {6, 12, 4, 2, 4},
        {3, 20, 10, 1, 5},         {5, 10, 6, 0.5f, 3},     {6, 10, 6, 0.6f, 3},  {6, 20, 12, 1, 4},
        {3, 10, 6, 3, 0.5f},       {5, 10, 3, 2.5f, 3},     {6, 8, 3, 2.5f, 3},   {3, 300, 100, 10, 16},
    };
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; k += sanitizer_scale::Stride(3)) {
        const OpenShape &c = cases[k];
        double out[17];
        const float d[4] = {c.h, c.b, c.tw, c.tf};
        ASSERT_EQ(Section_Values_Standard_Profile(c.type, d, SVSP_TORSION, out), 1);
        double it_ref, wt_ref;
        profil_closed_open_shapes_test::prandtl_of(c, it_ref, wt_ref);
        const double wt = out[6] / std::max(c.tw, c.tf);
        const std::string name = std::to_string(c.type) + " " + std::to_string(c.h) + "/" + std::to_string(c.b) + "/" +
                                 std::to_string(c.tw) + "/" + std::to_string(c.tf);
        EXPECT_LT(out[6] / it_ref, 1.01) << name;
        EXPECT_LT(wt / wt_ref, 1.01) << name;
        EXPECT_GT(out[6] / it_ref, 0.75) << name;
    }
}

// A thicker wall or a wider flange adds material to the same outline, and adding material never
// lowers the torsion constant (the smaller section's stress function is admissible for the larger
// one); a deeper section lengthens its web. Channels, angles and Z sections from thin to squat
// gain I_t with each, without a step on the way.
TEST(ProfilClosed, ChannelAngleAndZTorsionGrowsWithTheirWalls)
{
    const int stride = sanitizer_scale::Stride(4);
    for (int type : {3, 5, 6}) {
        for (int which = 0; which < 4; ++which) {  // h, b, t_w, t_f
            float d[4] = {10, 6, 1, 1};
            const float from = which == 0 ? 2.5f : which == 1 ? 2.5f : 0.2f, to = which < 2 ? 20 : 4.5f;
            double previous = 0;
            for (int k = 0; from * std::pow(1.002, k) <= to; k += stride) {
                d[which] = float(from * std::pow(1.002, k));
                double out[17];
                if (!Section_Values_Standard_Profile(type, d, SVSP_TORSION, out))
                    continue;
                const std::string at = std::to_string(type) + " " + std::to_string(d[1]) + "/" + std::to_string(d[2]) + "/" +
                                       std::to_string(d[3]);
                EXPECT_GE(out[6], previous * (1 - 1e-9)) << at;
                if (previous > 0) {  // a step of 0.2 % in a wall's thickness: 0.6 % in t^3, a little more in t^4
                    EXPECT_LT(out[6], previous * std::pow(1.002, 4 * stride) * 1.001) << at;
                }
                previous = out[6];
            }
        }
    }
}
