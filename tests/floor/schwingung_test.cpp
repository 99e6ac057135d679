#include "floor/schwingung.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace schwingung_test {

namespace {

const double kPi = 3.14159265358979323846;

// EN 1995-1-1 figure 7.2: b = 150, 120, 100, 80, 65, 50 at a = 0.5, 1, 1.5, 2, 3, 4 mm/kN.
TEST(FloorFormulas, FigureSevenTwo)
{
    const struct {
        double a, b;
    } cases[] = {{0.4, -1},  {0.5, 150}, {0.75, 135}, {1.0, 120}, {1.5, 100}, {2.0, 80},
                 {3.0, 65},  {4.0, 50},  {4.001, -1}, {10, -1},   {-1, -1}};
    for (auto c : cases)
        EXPECT_NEAR(b_Bild72(c.a), c.b, 1e-12) << "a = " << c.a;
    // Between 0.499 and 0.5 the first segment still gives a value just above 150.
    EXPECT_NEAR(b_Bild72(0.499), 150.06, 1e-12);
}

// Exact lowest frequency of a two-span continuous beam (pinned ends, pinned middle support),
// relative to the simply supported longer span: the root x = beta*l_max in (pi, 3.9266] of
// coth(x) - cot(x) + coth(r x) - cot(r x) = 0 (slope compatibility over the middle support);
// the ratio is (x/pi)^2. Found by bisection, independent of the fitted polynomial.
double exact_two_span_ratio(double r)
{
    auto h = [r](double x) {
        auto g = [](double y) { return 1.0 / std::tanh(y) - 1.0 / std::tan(y); };
        return g(x) + g(r * x);
    };
    // Below pi/r too: there cot(r x) has its pole and h turns positive.
    double lo = kPi + 1e-12, hi = std::min(3.9266, kPi / r - 1e-12);
    for (int i = 0; i < 200; ++i) {
        double mid = 0.5 * (lo + hi);
        (h(mid) < 0 ? lo : hi) = mid;
    }
    double x = 0.5 * (lo + hi);
    return (x / kPi) * (x / kPi);
}

TEST(FloorFormulas, ContinuityFactorFollowsTheContinuousBeam)
{
    EXPECT_NEAR(k_f_Durchlauf(4.0, 4.0), 0.999285, 1e-6);
    EXPECT_NEAR(k_f_Durchlauf(0.0, 4.0), 1.55743, 1e-12);
    for (double r : {0.1, 0.2, 0.3, 0.5, 0.7, 0.8, 0.9, 0.99}) {
        double exact = exact_two_span_ratio(r);
        EXPECT_NEAR(k_f_Durchlauf(r * 5.0, 5.0) / exact, 1.0, 0.035) << "r = " << r;
    }
    // Clamped-pinned limit of a vanishing short span: (3.9266/pi)^2 = 1.5622.
    EXPECT_NEAR(exact_two_span_ratio(1e-6), 1.5622, 1e-3);
}

// The accuracy the report and the header state: over r = l_min / l_max in steps of 0.005 the
// polynomial lies between 3.2 % below and 0.4 % above the exact two-span beam; the largest gap
// below is about 3.2 % near r = 0.15 (3.0 % at 0.1 and 0.2), the largest above about 0.33 % near
// r = 0.95. So it is no bound of the exact value: a report must not call it one.
TEST(FloorFormulas, ContinuityFactorAccuracyAsStated)
{
    double unten = 0, oben = 0, r_unten = 0;
    for (int i = 1; i <= 200; ++i) {
        const double r = 0.005 * i;
        const double abw = k_f_Durchlauf(r, 1.0) / exact_two_span_ratio(r) - 1.0;
        if (abw < unten) {
            unten = abw;
            r_unten = r;
        }
        oben = std::max(oben, abw);
    }
    EXPECT_NEAR(unten, -0.032, 0.0005);
    EXPECT_NEAR(r_unten, 0.15, 0.01);
    EXPECT_GT(oben, 0.003);
    EXPECT_LT(oben, 0.004);
    EXPECT_NEAR(k_f_Durchlauf(0.1, 1.0) / exact_two_span_ratio(0.1) - 1.0, -0.0297, 0.0005);
    EXPECT_NEAR(k_f_Durchlauf(0.4, 1.0) / exact_two_span_ratio(0.4) - 1.0, -0.0111, 0.0005);
}

// EN 1995-1-1 (7.5) by hand: joists 45 x 220 mm at 400 mm, E = 9000 N/mm2, l = 3.7 m, m = 35 kg/m2:
// I = 0.045 * 0.22^3 / 12 = 3.993e-5 m4, per metre 9.9825e-5 m4/m, EI = 898425 Nm2/m,
// f1 = pi / (2 * 3.7^2) * sqrt(898425 / 35) = 18.383 Hz.
TEST(FloorFormulas, BeamStripFrequency)
{
    double EI = 9000e6 * 0.045 * std::pow(0.22, 3) / 12.0 / 0.4;
    EXPECT_NEAR(f1_Balken(3.7, EI, 35.0), 18.383, 5e-4);
    EXPECT_NEAR(f1_Balken(4.0, 1e6, 100.0), 1.570796326795 / 16.0 * 100.0, 1e-12);
}

// The two-way plate frequency is the first Navier mode of an orthotropic plate without torsional
// stiffness: f = pi/2 * sqrt((Dx/l^4 + Dy/b^4)/m).
TEST(FloorFormulas, TwoWayPlateFrequencyIsTheFirstNavierMode)
{
    double l = 5.0, b = 4.0, EI_l = 5e6, EI_b = 1e6, m = 200.0;
    double navier = kPi / 2.0 * std::sqrt((EI_l / std::pow(l, 4) + EI_b / std::pow(b, 4)) / m);
    EXPECT_NEAR(f1_Platte_zweiachsig(l, b, EI_l, EI_b, m) / navier, 1.0, 1e-11);
}

TEST(FloorFormulas, DegenerateBeamStripNeverPasses)
{
    // A zero span gives inf, never a finite value that could pass a check.
    EXPECT_TRUE(std::isinf(f1_Balken(0.0, 1e6, 100.0)));
    EXPECT_TRUE(std::isnan(f1_Balken(4.0, -1e6, 100.0)));
}

}  // namespace
}  // namespace schwingung_test
