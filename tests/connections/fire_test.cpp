// Fire helpers and small formulas of the connection library, checked against EN 1995-1-2 and
// EN 1995-1-1 by hand.

#include "connections/fire.h"
#include "connections/small_formulas.h"
#include "nad/nadec5.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class Anhang {
public:
    explicit Anhang(bool an)
    {
        Init_NAD_EC5(&rec_);
        EC5_NAD_Parameters = an ? &rec_ : nullptr;
    }
    ~Anhang() { EC5_NAD_Parameters = nullptr; }

private:
    NAD_EC5_Parameters rec_;
};

}  // namespace

// EN 1995-1-2 Table 4.1: k0 = t/20 below 20 min; protected surfaces with t_ch > 20 min rise
// linearly to 1 at t_ch.
TEST(FireK0, Table41)
{
    EXPECT_DOUBLE_EQ(Calc_Fire_k0(0, 10, 0), 0.5);
    EXPECT_DOUBLE_EQ(Calc_Fire_k0(1, 10, 30), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Calc_Fire_k0(1, 30, 30), 1.0);
    EXPECT_DOUBLE_EQ(Calc_Fire_k0(1, 25, 15), 1.0);
    EXPECT_DOUBLE_EQ(Calc_Fire_k0(0, 25, 30), 1.0);  // unprotected ignores t_ch
    EXPECT_DOUBLE_EQ(Calc_Fire_k0(0, -5, 0), 0.0);   // no negative zero-strength layer
}

// EN 1995-1-2 (3.8) and (3.9).
TEST(FireTa, Equations38And39)
{
    // (3.8): min(2 t_f, t_f + 25/(k3 beta)) = min(20, 10 + 19.23).
    EXPECT_DOUBLE_EQ(Calc_Fire_t_a(1, 10, 10, 25, 0.65, 1, 2), 20.0);
    EXPECT_NEAR(Calc_Fire_t_a(1, 30, 30, 25, 0.65, 1, 2), 30 + 25 / 1.3, 1e-12);
    // (3.9): (25 - 10 * 0.8 * 0.65)/1.3 + 30 = 45.23.
    EXPECT_NEAR(Calc_Fire_t_a(0, 30, 20, 25, 0.65, 0.8, 2), 45.2308, 1e-4);
}

// Effective charring depth d_char + 7 k0 with the phases of EN 1995-1-2 3.4.3, each value from a
// hand calculation.
TEST(FireDef, PiecewiseCharring)
{
    struct Fall {
        double beta, t, t_f, t_ch, k2, k3, d_ef;
        const char *was;
    };
    const Fall faelle[] = {
        {0.65, 60, 40, 0, 0.8, 2, 39 + 7, "unprotected: beta t + 7"},
        {0.65, 10, 0, 0, 0.8, 2, 6.5 + 3.5, "unprotected below 20 min: k0 = 0.5"},
        // Protected, t_ch = 30 < t_f = 40: nothing before t_ch; k0 = 15/30.
        {0.65, 15, 40, 30, 0.8, 2, 3.5, "before t_ch"},
        // k2 beta (35 - 30) = 2.6; k0 = 1 (t >= t_ch).
        {0.65, 35, 40, 30, 0.8, 2, 2.6 + 7, "behind the protection"},
        // t_a = 40 + (25 - 5.2)/1.3 = 55.23; at 50: 5.2 + 1.3 * 10 = 18.2.
        {0.65, 50, 40, 30, 0.8, 2, 18.2 + 7, "increased phase"},
        // at 70: 25 + 0.65 (70 - 55.2308) = 34.6.
        {0.65, 70, 40, 30, 0.8, 2, 25 + 0.65 * (70 - (40 + 19.8 / 1.3)) + 7, "after t_a"},
        // t_ch = t_f = 10: t_a = 20 (2 t_f); at 30: 1.3 * 10 + 0.65 * 10 = 19.5.
        {0.65, 30, 10, 10, 1, 2, 19.5 + 7, "charring starts at failure"},
    };
    for (const Fall &f : faelle)
        EXPECT_NEAR(Calc_Fire_d_ef(f.beta, f.t, f.t_f, f.t_ch, f.k2, f.k3), f.d_ef, 1e-9) << f.was;
    EXPECT_TRUE(std::isnan(Calc_Fire_d_ef(0.65, std::numeric_limits<double>::quiet_NaN(), 0, 0,
                                          1, 2)));
}

// EN 1995-1-2 (4.1) to (4.3) with p in m and A_r in m2: b 100, h 200, a 10 on four sides:
// b_r 80, h_r 180, p = 0.52 m, A_r = 0.0144 m2, p/A_r = 36.11 1/m.
TEST(FireResidual, ReducedPropertiesMethod)
{
    const double pA = 0.52 / 0.0144;
    EXPECT_NEAR(Calc_Fire_kmod_Residual(0, 10, 100, 200), 1 - pA / 200, 1e-12);
    EXPECT_NEAR(Calc_Fire_kmod_Residual_Stress(FIRE_DRUCK, 0, 10, 100, 200), 1 - pA / 125, 1e-12);
    EXPECT_NEAR(Calc_Fire_kmod_Residual_Stress(FIRE_ZUG, 0, 10, 100, 200), 1 - pA / 330, 1e-12);
    // Three sides, top protected (kind 1): b_r 80, h_r 190, p = 0.46 m, A = 0.0152 m2.
    EXPECT_NEAR(Calc_Fire_kmod_Residual(1, 10, 100, 200), 1 - 0.46 / 0.0152 / 200, 1e-12);
    EXPECT_DOUBLE_EQ(Calc_Fire_kmod_Residual(0, 60, 100, 200), 0.001);  // burnt away
    EXPECT_DOUBLE_EQ(Calc_Fire_kmod_Residual(0, 45, 100, 200), 0.001);  // formula below zero
    EXPECT_DOUBLE_EQ(Calc_Fire_kmod_Residual(5, 10, 100, 200), 1.0);
}

// EN 1995-1-2 Table 2.1: solid timber 1.25, glued laminated timber 1.15, wood-based panels 1.15,
// LVL 1.1.
TEST(FireKfi, ByMaterialType)
{
    const struct {
        int typ;
        double k;
    } faelle[] = {{-13, 1.1}, {-11, 1.1}, {-10, 1.25}, {-1, 1.0}, {0, 1.25}, {1, 1.25},
                  {2, 1.15},  {3, 1.15},  {4, 1.15},   {9, 1.15}, {10, 1.1},  {11, 1.1},
                  {12, 1.0},  {16, 1.0},  {17, 1.1},   {19, 1.1}, {20, 1.0},  {-14, 1.0}};
    for (const auto &f : faelle) EXPECT_DOUBLE_EQ(Get_Fire_k_fi(f.typ), f.k) << f.typ;
}

// EN 1995-1-1 (8.34): n_ef = min(n, n^0.9 (a1/(13 d))^(1/4)); the older rules use 10 d.
TEST(Nef, BoltsAndNails)
{
    {
        Anhang ohne(false);
        EXPECT_NEAR(Calc_nef_Bolts(12, 4, 60, 0), std::pow(4, 0.9) * std::pow(0.5, 0.25), 1e-12);
        EXPECT_NEAR(Calc_nef_Bolts(12, 4, 60, 0), 2.928, 5e-4);
        EXPECT_DOUBLE_EQ(Calc_nef_Bolts(12, 4, 60, 270), 4.0);
        EXPECT_DOUBLE_EQ(Calc_nef_Bolts(12, 1, 60, 0), 1.0);
    }
    {
        Anhang mit(true);
        EXPECT_NEAR(Calc_nef_Bolts(12, 4, 60, 0), 2.742, 5e-4);
    }
    // Table 8.1, a1 = 5 d: kef 0.5 (not predrilled), 0.5667 (predrilled, interpolated).
    EXPECT_NEAR(Calc_nef_Nails(4, 0, 5, 20, 0), std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(Calc_nef_Nails(4, 1, 5, 20, 0), std::pow(5.0, 0.5 + 0.2 / 3), 1e-12);
    EXPECT_NEAR(Calc_nef_Nails(4, 0, 5, 40, 0), std::pow(5.0, 0.85), 1e-12);  // 10 d
    EXPECT_DOUBLE_EQ(Calc_nef_Nails(4, 0, 5, 56, 0), 5.0);                     // 14 d
}

// The connector row formula 2 + (1 - n/20)(n - 2) peaks at n = 11 (6.05); a longer row must not
// count as fewer connectors (n = 22 would give 0, n = 30 -12).
TEST(Nef, ConnectorRowNeverFalls)
{
    Anhang mit(true);
    EXPECT_DOUBLE_EQ(Calc_nef_Connectors(5, 0), 2 + 0.75 * 3);
    EXPECT_DOUBLE_EQ(Calc_nef_Connectors(11, 0), 6.05);
    double vorher = 0;
    for (int n = 1; n <= 40; ++n) {
        const double r = Calc_nef_Connectors(n, 0);
        EXPECT_GE(r, vorher) << n;
        vorher = r;
    }
    EXPECT_DOUBLE_EQ(Calc_nef_Connectors(30, 0), 6.05);
}

TEST(Nef, ByFastenerType)
{
    Anhang ohne(false);
    EXPECT_DOUBLE_EQ(Calc_nef(2, 8, 0, 4, 60, 0), Calc_nef_Bolts(8, 4, 60, 0));
    EXPECT_DOUBLE_EQ(Calc_nef(2, 6, 0, 4, 60, 0), Calc_nef_Nails(6, 0, 4, 60, 0));
    EXPECT_DOUBLE_EQ(Calc_nef(30, 12, 0, 4, 60, 0), Calc_nef_Bolts(12, 4, 60, 0));
    EXPECT_DOUBLE_EQ(Calc_nef(0, 4, 0, 5, 20, 0), Calc_nef_Nails(4, 0, 5, 20, 0));
    EXPECT_DOUBLE_EQ(Calc_nef(25, 65, 0, 5, 200, 0), Calc_nef_Connectors(5, 0));
    EXPECT_DOUBLE_EQ(Calc_nef(-1, 8, 0, 5, 60, 0), 5.0);
}

TEST(SmallFormulas, SupportAndHoles)
{
    EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(15.99), 17.99);
    EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(12), 13);
    EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(24), 26);
    EXPECT_DOUBLE_EQ(Bolt_Hole_Diameter(27), 30);
    // L/s = 7: r = 7 * 0.0546333; t = 0.4.
    const double last = Calc_End_Support_Load(1, 7000, 1000, 0, 2, 0, 0, 3, 4);
    EXPECT_NEAR(last, 0.4 * 1000 * 2 * 3 / 1000 + 7 * 0.0546333 * 1000 * 2 * 1 / 1000, 1e-12);
    // A spacing of 0 forms no beam count (never an undefined conversion).
    EXPECT_TRUE(std::isfinite(Calc_Inner_Support_Load(1, 7000, 0, 0, 2, 0, 0, 3, 3)));
    // A = 2 * 100 * (30 + 100 + 30) = 32000, k = 1.25 for softwood with l1 >= 2h.
    EXPECT_DOUBLE_EQ(Calc_Support_Compression_Capacity(0, 2, 500, 200, 40, 40, 100, 100, 2),
                     2 * 1.25 * 32000);
    EXPECT_EQ(Has_4d_Beyond_Point(4, 100, 60, 60), 1);
    EXPECT_EQ(Has_4d_Beyond_Point(4, 100, 40, 60), 0);
    double A1, A2, A3;
    Calc_Effective_Contact_Areas(40, 10, 100, 50, 100, &A1, &A2, &A3);
    EXPECT_DOUBLE_EQ(A1, 16000);
    EXPECT_DOUBLE_EQ(A2, 14000);
    EXPECT_DOUBLE_EQ(A3, 11000);
}

// EN 1995-1-1 (6.62): h 200, h_ef 150 (alpha 0.75), x 50, i = 0, k_n 5:
// 5 / (sqrt(200) (sqrt(0.1875) + 0.2 sqrt(1/0.75 - 0.5625))) = 5 / (14.142 * 0.6086) = 0.581.
TEST(SmallFormulas, NotchFactor)
{
    const double erwartet =
        5.0 / (std::sqrt(200.0) * (std::sqrt(0.1875) + 0.8 * 50 / 200 * std::sqrt(1 / 0.75 - 0.5625)));
    EXPECT_NEAR(Calc_kv_Notch(5, 0, 200, 0.75, 50), erwartet, 1e-12);
    EXPECT_NEAR(erwartet, 0.5809, 1e-4);
    EXPECT_DOUBLE_EQ(Calc_kv_Notch(5, 0, 200, 0.99, 0), 1.0);
}

TEST(SmallFormulas, LeastOfThreeAndLookups)
{
    int idx = -1;
    double R1, R2, R3;
    const double r = Calc_Least_Of_Three_B(100, 2, 3, 4, 10, 1e9, &idx, &R1, &R2, &R3);
    EXPECT_DOUBLE_EQ(R1, 10);
    EXPECT_DOUBLE_EQ(R2, 24);
    EXPECT_EQ(idx, 2);
    EXPECT_DOUBLE_EQ(r, R3);
    EXPECT_DOUBLE_EQ(Fermacell_Thickness(1), 12.5);
    EXPECT_DOUBLE_EQ(Fermacell_Thickness(5), 0);
    EXPECT_DOUBLE_EQ(Fermacell_Thickness(static_cast<unsigned>(-1)), 0);
    EXPECT_DOUBLE_EQ(Baubuche_Board_Thickness(2), 40);
    EXPECT_DOUBLE_EQ(Baubuche_Board_Thickness(1), 60);
    EXPECT_DOUBLE_EQ(Baubuche_Board_Thickness(-1), 0);
    EXPECT_DOUBLE_EQ(Calc_Factor_By_Length(250), 4);
    EXPECT_DOUBLE_EQ(Calc_Factor_By_Length(400), 3.25);
    EXPECT_DOUBLE_EQ(Calc_Factor_By_Length(800), 2.3);
    EXPECT_DOUBLE_EQ(Calc_Reduction_450(0), -1);
    EXPECT_DOUBLE_EQ(Calc_Reduction_450(900), std::sqrt(0.5));
}
