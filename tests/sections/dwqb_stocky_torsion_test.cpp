// Saint-Venant torsion of sections whose walls are thick against their length, on the extended
// road: boxes whose cell closes as the webs thicken, hollow sections of thick walls, stocky stems on
// a flange, crosses, angles and channels with short legs, against our own finite-difference
// Prandtl solutions (prandtl_torsion.h, prandtl_hollow.h) and Saint-Venant's rectangle series.

#include "prandtl_hollow.h"
#include "prandtl_torsion.h"
#include "sanitizer_scale.h"
#include "sections/dwqb_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace dwqb_stocky_torsion_test {

namespace {

using prandtl::Point;

double stocky_it() { return DWQB_Profile.values[8]; }

void stocky_fresh_model()
{
    DWQB_Extended_Results = 0;
    DWQB_Init();
    DWQB_Profile.options = DWQB_OPT_EXTENDED;
}

void stocky_line(int id, int a, int b, double t)
{
    const double v[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
    DWQB_Add_Line(id, 0, a, b, v);
}

// a box of centre lines b x h, flanges tf, webs tw
int stocky_box(double b, double h, double tf, double tw)
{
    stocky_fresh_model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, b, 0);
    DWQB_Add_Node(3, b, h);
    DWQB_Add_Node(4, 0, h);
    stocky_line(1, 1, 2, tf);
    stocky_line(2, 2, 3, tw);
    stocky_line(3, 3, 4, tf);
    stocky_line(4, 4, 1, tw);
    return DWQB_Calculate();
}

// a flange 200 x 20 (centre line at z = 0) and a stem t thick reaching L below the flange's face
int stocky_tee(double t, double L)
{
    stocky_fresh_model();
    DWQB_Add_Node(1, -100, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 100, 0);
    DWQB_Add_Node(4, 0, -(10 + L));
    stocky_line(1, 1, 2, 20);
    stocky_line(2, 2, 3, 20);
    stocky_line(3, 2, 4, t);
    return DWQB_Calculate();
}

// two cells 100 x 60 side by side, flanges 10, three webs t
int stocky_two_cells(double t)
{
    stocky_fresh_model();
    for (int k = 0; k < 3; ++k) {
        DWQB_Add_Node(1 + k, 100.0 * k, 0);
        DWQB_Add_Node(4 + k, 100.0 * k, 60);
    }
    stocky_line(1, 1, 2, 10);
    stocky_line(2, 2, 3, 10);
    stocky_line(3, 4, 5, 10);
    stocky_line(4, 5, 6, 10);
    for (int k = 0; k < 3; ++k)
        stocky_line(5 + k, 1 + k, 4 + k, t);
    return DWQB_Calculate();
}

// legs of length L from the node (the centre lines' crossing), all t thick: an angle (2 legs at
// right angles), a cross (4), a channel (a web 100 long with two legs L on the same side)
int stocky_angle(double L, double t)
{
    stocky_fresh_model();
    DWQB_Add_Node(1, L, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, L);
    stocky_line(1, 1, 2, t);
    stocky_line(2, 2, 3, t);
    return DWQB_Calculate();
}

int stocky_cross(double L, double t)
{
    stocky_fresh_model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, L, 0);
    DWQB_Add_Node(3, 0, L);
    DWQB_Add_Node(4, -L, 0);
    DWQB_Add_Node(5, 0, -L);
    for (int k = 0; k < 4; ++k)
        stocky_line(k + 1, 1, k + 2, t);
    return DWQB_Calculate();
}

int stocky_channel(double L, double t)
{
    stocky_fresh_model();
    DWQB_Add_Node(1, L, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 0, 100);
    DWQB_Add_Node(4, L, 100);
    stocky_line(1, 1, 2, t);
    stocky_line(2, 2, 3, t);
    stocky_line(3, 3, 4, t);
    return DWQB_Calculate();
}

} // namespace

// I_t against the Prandtl solutions of the same outlines: never above, at most 5 % below (the
// outline's own solution on two grids, within a band of 3 % below it; a hollow section's walls'
// shares capped 1 % below it). The references were made once with the tests' own solvers on grids
// of 0.625 and 0.3125 mm, extrapolated (prandtl::hollow_torsion_constant_extrapolated for the boxes
// and hollow sections, 1.25 and 0.625 mm for the hollow sections 100 x 100 x 80 and 90 and for the
// two cells, prandtl::holes_torsion_constant_extrapolated, prandtl::torsion_constant_extrapolated
// for the rest; the grids of twice the spacing agree within 4e-4), and once a cell has closed the
// solid rectangle is Saint-Venant's series. Before, the two cells with webs 80 were above it, the box
// 100 x 60 with flanges 10 fell from 0.96 of its Prandtl solution (webs 80) to 0.34 (webs 120),
// the hollow section 100 x 100 x 80 was 8 % above it and 16 % once closed, a stem 100 thick and 40
// long on the flange had 0.10 of it, a cross of arms 50 x 60 0.61.
TEST(DwqbStockyTorsion, StockySectionsAgreeWithThePrandtlSolution)
{
    auto series = [](double a, double b) { return prandtl::rectangle_series(a, b); };
    const struct {
        std::string name;
        std::function<int()> build;
        double want;
    } cases[] = {
        {"box, webs 40", [] { return stocky_box(100, 60, 10, 40); }, 8.457376e+06},
        {"box, webs 60", [] { return stocky_box(100, 60, 10, 60); }, 1.105808e+07},
        {"box, webs 80", [] { return stocky_box(100, 60, 10, 80); }, 1.399551e+07},
        {"box, webs 90", [] { return stocky_box(100, 60, 10, 90); }, 1.555520e+07},
        {"box, webs 96", [] { return stocky_box(100, 60, 10, 96); }, 1.652524e+07},
        {"box, webs 100 (closed)", [] { return stocky_box(100, 60, 10, 100); }, series(200, 70)},
        {"box, webs 120 (closed)", [] { return stocky_box(100, 60, 10, 120); }, series(220, 70)},
        {"hollow 100 x 100 x 60", [] { return stocky_box(100, 100, 60, 60); }, 9.161337e+07},
        {"hollow 100 x 100 x 80", [] { return stocky_box(100, 100, 80, 80); }, 1.475495e+08},
        {"hollow 100 x 100 x 90", [] { return stocky_box(100, 100, 90, 90); }, 1.832182e+08},
        {"hollow 100 x 100 x 110 (closed)", [] { return stocky_box(100, 100, 110, 110); }, series(210, 210)},
        {"two cells, webs 40", [] { return stocky_two_cells(40); }, 1.657242e+07},
        {"two cells, webs 80", [] { return stocky_two_cells(80); }, 2.376530e+07},
        {"two cells, webs 96", [] { return stocky_two_cells(96); }, 2.708450e+07},
        {"two cells, webs 100 (closed)", [] { return stocky_two_cells(100); }, series(300, 70)},
        {"stem 20 x 10", [] { return stocky_tee(20, 10); }, 5.503959e+05},
        {"stem 40 x 20", [] { return stocky_tee(40, 20); }, 8.525556e+05},
        {"stem 60 x 20", [] { return stocky_tee(60, 20); }, 1.201644e+06},
        {"stem 80 x 20", [] { return stocky_tee(80, 20); }, 1.569792e+06},
        {"stem 80 x 40", [] { return stocky_tee(80, 40); }, 3.562349e+06},
        {"stem 100 x 20", [] { return stocky_tee(100, 20); }, 1.942022e+06},
        {"stem 100 x 40", [] { return stocky_tee(100, 40); }, 4.901167e+06},
        {"stem 120 x 60", [] { return stocky_tee(120, 60); }, 1.240714e+07},
        {"cross 50, t 40", [] { return stocky_cross(50, 40); }, 3.824433e+06},
        {"cross 50, t 60", [] { return stocky_cross(50, 60); }, 9.599688e+06},
        {"angle 50, t 60", [] { return stocky_angle(50, 60); }, 4.894539e+06},
        {"channel, legs 40, t 40", [] { return stocky_channel(40, 40); }, 3.597388e+06},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(c.build(), 0) << c.name;
        EXPECT_LE(stocky_it() / c.want, 1 + 1e-9) << c.name << ": " << stocky_it() << " against " << c.want;
        EXPECT_GE(stocky_it() / c.want, 0.95) << c.name << ": " << stocky_it() << " against " << c.want;
    }
}

// Torsional rigidity grows with the region: I_t never falls as a wall thickens or a stem grows
// longer, through the closing of the cells and the switch between the walls' shares and the
// outline's solution. Before, the box 100 x 60 fell from 1.349e7 (webs 80) to 6.92e6 (webs 120),
// the stem on the flange from 5.4e5 (60 thick, 20 long) to 5.0e5 (80 thick).
TEST(DwqbStockyTorsion, TorsionConstantNeverFallsAsWallsThicken)
{
    const int stride = sanitizer_scale::Stride(3);
    const struct {
        std::string name;
        std::function<int(double)> build;
        double from, to, step;
    } sweeps[] = {
        {"box 100 x 60, webs", [](double t) { return stocky_box(100, 60, 10, t); }, 30, 130, 5},
        {"box 100 x 60, flanges (webs 60)", [](double t) { return stocky_box(100, 60, t, 60); }, 10, 80, 5},
        {"hollow 100 x 100, t", [](double t) { return stocky_box(100, 100, t, t); }, 20, 120, 5},
        {"two cells, webs", [](double t) { return stocky_two_cells(t); }, 20, 120, 10},
        {"stem 20 long, t", [](double t) { return stocky_tee(t, 20); }, 10, 130, 10},
        {"stem 80 thick, length", [](double L) { return stocky_tee(80, L); }, 5, 95, 5},
        {"stem 20 thick, length", [](double L) { return stocky_tee(20, L); }, 2, 62, 4},
        {"cross 50, t", [](double t) { return stocky_cross(50, t); }, 10, 90, 10},
        {"angle 50, t", [](double t) { return stocky_angle(50, t); }, 10, 90, 10},
    };
    for (const auto &s : sweeps) {
        double last = 0;
        for (int k = 0; s.from + k * s.step <= s.to + 1e-9; k += stride) {
            const double x = s.from + k * s.step;
            ASSERT_EQ(s.build(x), 0) << s.name << " " << x;
            EXPECT_GE(stocky_it(), last * (1 - 1e-9)) << s.name << " at " << x << ": " << stocky_it() << " after " << last;
            last = stocky_it();
        }
    }
}

// As a cell closes, I_t goes over into the solid's without falling; the exact solution itself
// steps up there by what an internal slit takes off a solid bar (the Prandtl solution of the box
// with webs 99, its hole 1 x 50, is 0.963 of the solid 199 x 70; the step is about 3.5 %), and
// the model steps by no more. Before, I_t fell across the closing (webs 99 to 101: 1.18e7 to 1.13e7).
TEST(DwqbStockyTorsion, ContinuousAsTheCellCloses)
{
    const struct {
        std::string name;
        std::function<int(double)> build;
        double closing;
    } cases[] = {
        {"box 100 x 60, webs", [](double t) { return stocky_box(100, 60, 10, t); }, 100},
        {"hollow 100 x 100, t", [](double t) { return stocky_box(100, 100, t, t); }, 100},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(c.build(c.closing - 0.2), 0) << c.name;
        const double open = stocky_it();
        ASSERT_EQ(c.build(c.closing + 0.2), 0) << c.name;
        const double closed = stocky_it();
        EXPECT_LE(closed / open - 1, 0.04) << c.name << ": " << open << " to " << closed;
        EXPECT_GE(closed, open) << c.name << ": " << open << " to " << closed;
    }
    // two cells closing at once leave two slits: no reference of their step, but no fall
    ASSERT_EQ(stocky_two_cells(99.8), 0);
    const double open = stocky_it();
    ASSERT_EQ(stocky_two_cells(100.2), 0);
    EXPECT_GE(stocky_it(), open);
}

// The torsion stresses stay on the safe side of the Prandtl solution: the walls' largest per unit
// torque (the extremes, slot 39) and the point stress at the middle of the flange's free face are
// at least the Prandtl solution's stress there (its slope of phi over its I_t), and a thick box's
// flange over the closing hole carries the hole's flow (its stress function value over the flange
// thickness, plus the flange's own t), not Bredt's flow along the centre lines.
TEST(DwqbStockyTorsion, TorsionStressOnTheSafeSide)
{
    const std::vector<std::pair<double, double>> stems = {{40, 20}, {80, 20}, {100, 40}, {120, 60}};
    for (size_t k = 0; k < stems.size(); k += size_t(sanitizer_scale::Stride(2))) {
        const double t = stems[k].first, L = stems[k].second;
        const std::vector<Point> outline = {{-100, -10}, {-t / 2, -10}, {-t / 2, -10 - L}, {t / 2, -10 - L},
                                            {t / 2, -10},  {100, -10},    {100, 10},         {-100, 10}};
        const prandtl::Probe top{-80, 10, 0, -1};
        const prandtl::Solution ref = prandtl::solve_extrapolated(outline, 2.5, {top});
        const double want = ref.slope[0] / ref.it;
        ASSERT_EQ(stocky_tee(t, L), 0);
        double mn[5], mx[5];
        ASSERT_TRUE(DWQB_Get_Shear_Stress_Extremes(0, 0, 41, mn, mx));
        EXPECT_GE(mx[3], want) << t << " x " << L;
        DWQB_Point_Stress p;
        ASSERT_TRUE(DWQB_Calc_Point_Stresses(1, -80, 10, 0x5, 0, 0, 0, 0, 0, 0, 0, 0, &p));
        EXPECT_GE(std::fabs(p.tau_t), want * (1 - 1e-3)) << t << " x " << L << ": " << p.tau_t << " against " << want;
    }
    // the box with webs 96: the hole 4 x 50 holds phi = c; over it the flange (10 thick) carries
    // c / 10 + 10 at its outer face for a unit rate of twist (phi = c u / t + u (t - u) across it),
    // c from the hollow Prandtl solution of the outline (8.2e2; Bredt's flow on the centre lines,
    // 2 A / (ds / t) = 565, would leave the stress 26 % low)
    const std::vector<Point> outer = {{-48, -5}, {148, -5}, {148, 65}, {-48, 65}};
    const std::vector<Point> hole = {{48, 5}, {52, 5}, {52, 55}, {48, 55}};
    const double c = prandtl::hollow_hole_value(outer, hole, 2);
    ASSERT_EQ(stocky_box(100, 60, 10, 96), 0);
    const double It = stocky_it();
    DWQB_Point_Stress p;
    ASSERT_TRUE(DWQB_Calc_Point_Stresses(1, 50, -5, 0x5, 0, 0, 0, 0, 0, 0, 0, 0, &p));
    EXPECT_GE(std::fabs(p.tau_t) * It, 0.99 * (c / 10 + 10)) << std::fabs(p.tau_t) * It << ", c " << c;
}

// The outline's solution does not depend on where the section lies or how it is turned: the grid
// lies on the outline's own longest edge (a stem 80 x 20 on the flange and the box with webs 96,
// turned by 30 degrees and moved by 1e6).
TEST(DwqbStockyTorsion, InvariantUnderShiftAndTurn)
{
    auto placed = [](bool box, double angle, double d) {
        const double c = std::cos(angle), s = std::sin(angle);
        const std::vector<Point> tee = {{-100, 0}, {0, 0}, {100, 0}, {0, -30}};
        const std::vector<Point> cell = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
        const std::vector<Point> &p = box ? cell : tee;
        stocky_fresh_model();
        for (size_t k = 0; k < p.size(); ++k)
            DWQB_Add_Node(int(k) + 1, c * p[k].y - s * p[k].z + d, s * p[k].y + c * p[k].z - d);
        if (box) {
            stocky_line(1, 1, 2, 10), stocky_line(2, 2, 3, 96), stocky_line(3, 3, 4, 10), stocky_line(4, 4, 1, 96);
        } else {
            stocky_line(1, 1, 2, 20), stocky_line(2, 2, 3, 20), stocky_line(3, 2, 4, 80);
        }
        EXPECT_EQ(DWQB_Calculate(), 0);
        return stocky_it();
    };
    for (bool box : {false, true}) {
        const double base = placed(box, 0, 0);
        EXPECT_NEAR(placed(box, M_PI / 6, 0) / base, 1, 1e-9) << (box ? "box" : "stem") << ", turned";
        EXPECT_NEAR(placed(box, M_PI / 6, 1e6) / base, 1, 1e-9) << (box ? "box" : "stem") << ", turned and moved";
    }
}

} // namespace dwqb_stocky_torsion_test
