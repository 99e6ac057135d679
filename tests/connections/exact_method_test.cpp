// The exact methods against EN 1995-1-1 written out here failure mode by failure mode: (8.6) and
// (8.7) for timber to timber, (8.9) to (8.13) for steel plates with the interpolation of
// 8.2.3(3), the rope terms limited after 8.2.2(2). The oracle computes the embedding strengths
// itself ((8.31)-(8.33) for dowels and bolts, (8.15) for nails) and names the governing equation
// letter; the library is checked for the value and the letter of its mode.

#include "connection_fixture.h"
#include "connections/check.h"
#include "connections/exact.h"
#include "connections/factors.h"
#include "connections/geometry.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace exact_method_test {

namespace {

constexpr double PI = 3.14159265359;

struct Term {
    std::string eq;   // equation and letter, "8.6c"
    double value;     // Johansen part with the factors of the standard
    bool rope;        // the equation carries + F_ax,Rk / 4
};

// The least value over the terms, each rope term limited to min(Fax/4, p x its Johansen part).
struct Governing {
    std::string eq;
    double value = HUGE_VAL;
};

Governing Least(const std::vector<Term> &terms, double Fax, double p)
{
    Governing g;
    for (const Term &t : terms) {
        const double v = t.value + (t.rope ? std::min(Fax / 4.0, p * t.value) : 0.0);
        if (v < g.value) {
            g.value = v;
            g.eq = t.eq;
        }
    }
    return g;
}

double Sq(double x) { return x * x; }

// EN 1995-1-1 (8.6): single shear, timber to timber.
std::vector<Term> Eq_8_6(double fh1, double fh2, double t1, double t2, double d, double My)
{
    const double b = fh2 / fh1;
    std::vector<Term> v;
    v.push_back({"8.6a", fh1 * t1 * d, false});
    v.push_back({"8.6b", fh2 * t2 * d, false});
    v.push_back({"8.6c",
                 fh1 * t1 * d / (1 + b) *
                     (std::sqrt(b + 2 * Sq(b) * (1 + t2 / t1 + Sq(t2 / t1)) + b * Sq(b) * Sq(t2 / t1)) - b * (1 + t2 / t1)),
                 true});
    v.push_back({"8.6d", 1.05 * fh1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * Sq(t1))) - b),
                 true});
    v.push_back({"8.6e", 1.05 * fh1 * t2 * d / (1 + 2 * b) *
                             (std::sqrt(2 * Sq(b) * (1 + b) + 4 * b * (1 + 2 * b) * My / (fh1 * d * Sq(t2))) - b),
                 true});
    v.push_back({"8.6f", 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d), true});
    return v;
}

// EN 1995-1-1 (8.7): double shear, t2 the middle member.
std::vector<Term> Eq_8_7(double fh1, double fh2, double t1, double t2, double d, double My)
{
    const double b = fh2 / fh1;
    return {{"8.7g", fh1 * t1 * d, false},
            {"8.7h", 0.5 * fh2 * t2 * d, false},
            {"8.7j", 1.05 * fh1 * t1 * d / (2 + b) * (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * Sq(t1))) - b),
             true},
            {"8.7k", 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d), true}};
}

// (8.9) thin and (8.10) thick steel plate, single shear; t the timber member.
std::vector<Term> Eq_8_9(double fh, double t, double d, double My)
{
    return {{"8.9a", 0.4 * fh * t * d, false}, {"8.9b", 1.15 * std::sqrt(2 * My * fh * d), true}};
}
std::vector<Term> Eq_8_10(double fh, double t, double d, double My)
{
    return {{"8.10c", fh * t * d * (std::sqrt(2 + 4 * My / (fh * d * Sq(t))) - 1), true},
            {"8.10d", 2.3 * std::sqrt(My * fh * d), true},
            {"8.10e", fh * t * d, false}};
}
// (8.12) thin and (8.13) thick outer plates, double shear; t2 the middle timber.
std::vector<Term> Eq_8_12(double fh, double t2, double d, double My)
{
    return {{"8.12j", 0.5 * fh * t2 * d, false}, {"8.12k", 1.15 * std::sqrt(2 * My * fh * d), true}};
}
std::vector<Term> Eq_8_13(double fh, double t2, double d, double My)
{
    return {{"8.13l", 0.5 * fh * t2 * d, false}, {"8.13m", 2.3 * std::sqrt(My * fh * d), true}};
}

// The equation of a library mode number.
std::string Equation_of(int mode)
{
    static const char *const names[] = {"",      "8.6a",  "8.6b",  "8.6c",  "8.6d",  "8.6e",  "8.6f",
                                        "8.7g",  "8.7h",  "8.7j",  "8.7k",  "8.9a",  "8.9b",  "8.10e",
                                        "8.10c", "8.10d", "8.10e", "8.10c", "8.10d", "8.12j", "8.12k",
                                        "8.13l", "8.13m"};
    return mode >= 0 && mode <= 22 ? names[mode] : "?";
}

// (8.31)-(8.33): dowels and bolts in softwood, k90 = 1.35 + 0.015 d.
double fh_Bolt(double d, double rho, double alpha_deg)
{
    const double fh0 = 0.082 * (1 - 0.01 * d) * rho;
    const double k90 = 1.35 + 0.015 * d;
    const double a = alpha_deg * PI / 180.0;
    return fh0 / (k90 * Sq(std::sin(a)) + Sq(std::cos(a)));
}

double My_Pin(double d, double fu) { return 0.3 * fu * std::pow(d, 2.6); }  // (8.30), (8.14)

class Exact_Method : public Connection_Test {
protected:
    EC5_Connection_Result Fresh(double Fax = 0.0, bool rope = false)
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        r.Fax_Rk = Fax;
        r.rope_share = rope ? 1.0 : 0.0;
        return r;
    }
};

// A dowel-type fastener of d 12 between two softwood members over a grid of thicknesses, angles
// and densities, single and double shear, with and without the rope effect of bolts (p = 0.25).
TEST_F(Exact_Method, TimberModesFollowEquations8_6And8_7)
{
    struct Case {
        int type;
        double t1, t2, rho1, rho2, a1, a2;
    };
    const Case cases[] = {
        {29, 20, 20, 350, 350, 0, 0},    {29, 40, 80, 350, 350, 0, 90},  {29, 80, 40, 350, 450, 90, 0},
        {29, 100, 100, 380, 350, 0, 0},  {29, 10, 200, 350, 350, 0, 90}, {29, 200, 12, 350, 420, 0, 0},
        {30, 60, 120, 350, 350, 30, 60}, {30, 15, 15, 450, 350, 0, 90},  {30, 140, 140, 350, 350, 90, 90},
    };
    const double d = 12, fu = 400, Fax = 8000;
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &c : cases)
            for (int planes : {1, 2})
                for (bool rope : {false, true}) {
                    SCOPED_TRACE(std::string(Regime_Name(regime)) + " type " + std::to_string(c.type) + " t1 " +
                                 std::to_string(c.t1) + " t2 " + std::to_string(c.t2) + " planes " +
                                 std::to_string(planes) + (rope ? " rope" : ""));
                    const double fh1 = fh_Bolt(d, c.rho1, c.a1), fh2 = fh_Bolt(d, c.rho2, c.a2);
                    const double My = My_Pin(d, fu);
                    const auto terms = planes == 1 ? Eq_8_6(fh1, fh2, c.t1, c.t2, d, My)
                                                   : Eq_8_7(fh1, fh2, c.t1, c.t2, d, My);
                    const double p = c.type == 30 ? 0.25 : 0.0;  // 8.2.2(2): bolts 25 %, dowels none
                    const Governing g = Least(terms, rope ? Fax : 0.0, p);
                    EC5_Connection_Result r = Fresh(Fax, rope);
                    const int64_t v = Calc_Johansen_Timber(1, planes, d, 0, 90, 0, 0, 1, 0, c.type, c.a1 * PI / 180,
                                                           c.a2 * PI / 180, c.t1, c.t2, c.rho1, c.rho2, 0, 0, 5, 5, fu,
                                                           nullptr, nullptr, &r);
                    EXPECT_NEAR(r.Fv_Rk, g.value, 1e-6 * g.value);
                    EXPECT_EQ(Equation_of(Johansen_Mode(v)), g.eq);
                    EXPECT_EQ(r.mode_k, Johansen_Mode(v));
                    EXPECT_DOUBLE_EQ(r.gamma_M, record_.gamma_M_connections);
                    EXPECT_EQ(r.code, 0);
                }
    }
}

// A nail d 4, t1 = t2 = 40 mm, rho_k 350, f_u 600: mode f,
// 1.15 sqrt(2 M_y f_h d) with f_h = 0.082 rho d^-0.3 (8.15) = 1151.3 N.
TEST_F(Exact_Method, NailOfFourMillimetresGovernedByTwoHinges)
{
    Use(ANNEX_FLAG0);
    EC5_Connection_Result r = Fresh();
    const int64_t v = Calc_Johansen_Timber(1, 1, 4, 80, 90, 0, 0, 0, 0, 0, 0, 0, 40, 40, 350, 350, 0, 0, 5, 5, 600,
                                           nullptr, nullptr, &r);
    EXPECT_EQ(Johansen_Mode(v), 6);
    EXPECT_NEAR(r.Fv_Rk, 1151.3, 0.05);
    // Without a record the same joint is compared with 1.3 / 1.2 / 1.1 and carries no 1.15.
    Use(NO_ANNEX);
    r = Fresh();
    Calc_Johansen_Timber(1, 1, 4, 80, 90, 0, 0, 0, 0, 0, 0, 0, 40, 40, 350, 350, 0, 0, 5, 5, 600, nullptr, nullptr,
                         &r);
    EXPECT_EQ(r.mode_k, 6);
    EXPECT_NEAR(r.Fv_Rk, 1151.3 / 1.15, 0.05);
    EXPECT_DOUBLE_EQ(r.gamma_M, 1.1);
}

// Exchanging the members (thicknesses, densities, angles) exchanges modes a/b and d/e and leaves
// the capacity unchanged.
TEST_F(Exact_Method, SwappingTheMembersGivesTheSameCapacity)
{
    Use(ANNEX_FLAG0);
    const double grid[][4] = {{30, 90, 350, 420}, {60, 60, 350, 450}, {100, 25, 420, 350}, {12, 150, 350, 350}};
    for (const auto &g : grid)
        for (double a2 : {0.0, 90.0}) {
            EC5_Connection_Result r = Fresh(), s = Fresh();
            Calc_Johansen_Timber(1, 1, 16, 0, 90, 0, 0, 1, 0, 29, 0, a2 * PI / 180, g[0], g[1], g[2], g[3], 0, 0, 5, 5,
                                 360, nullptr, nullptr, &r);
            Calc_Johansen_Timber(1, 1, 16, 0, 90, 0, 0, 1, 0, 29, a2 * PI / 180, 0, g[1], g[0], g[3], g[2], 0, 0, 5, 5,
                                 360, nullptr, nullptr, &s);
            EXPECT_NEAR(r.Fv_Rk, s.Fv_Rk, 1e-9 * r.Fv_Rk) << g[0] << " " << g[1];
            const int swapped[] = {0, 2, 1, 3, 5, 4, 6};
            EXPECT_EQ(s.mode_k, swapped[r.mode_k]);
        }
}

// The rope share is never added to an embedding mode (fault of the original ordering): a thin
// member 1 gives f_h,1 t1 d exactly, and no share is reported.
TEST_F(Exact_Method, EmbeddingModeCarriesNoRopeShare)
{
    Use(ANNEX_FLAG0);
    EC5_Connection_Result r = Fresh(20000, true);
    Calc_Johansen_Timber(1, 1, 12, 0, 90, 0, 0, 1, 0, 30, 0, 0, 8, 200, 350, 350, 0, 0, 5, 5, 400, nullptr, nullptr,
                         &r);
    EXPECT_EQ(r.mode_k, 1);
    EXPECT_NEAR(r.Fv_Rk, fh_Bolt(12, 350, 0) * 8 * 12, 1e-9);
    EXPECT_EQ(r.rope_share, 0.0);
    // A hinge mode carries min(F_ax/4, 25 % of its Johansen part) and reports it.
    r = Fresh(20000, true);
    Calc_Johansen_Timber(1, 1, 12, 0, 90, 0, 0, 1, 0, 30, 0, 0, 150, 150, 350, 350, 0, 0, 5, 5, 400, nullptr, nullptr,
                         &r);
    EXPECT_EQ(r.mode_k, 6);
    const double J = 1.15 * std::sqrt(2 * My_Pin(12, 400) * fh_Bolt(12, 350, 0) * 12);
    EXPECT_NEAR(r.rope_share, std::min(5000.0, 0.25 * J), 1e-9);
    EXPECT_NEAR(r.Fv_Rk, J + r.rope_share, 1e-9);
}

// Steel plates: thin (t <= d/2), thick (t >= d) and in between (linear, 8.2.3(3)); single shear
// with the plate as member 1 and as member 2, double shear with outer plates.
TEST_F(Exact_Method, SteelPlateModesFollowEquations8_9To8_13)
{
    const double d = 12, fu = 400, Fax = 9000;
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1})
        for (double t_plate : {4.0, 6.0, 8.0, 9.0, 12.0, 15.0})
            for (double t_wood : {20.0, 45.0, 100.0})
                for (int planes : {1, 2})
                    for (bool rope : {false, true}) {
                        Use(regime);
                        SCOPED_TRACE(std::string(Regime_Name(regime)) + " plate " + std::to_string(t_plate) +
                                     " timber " + std::to_string(t_wood) + " planes " + std::to_string(planes) +
                                     (rope ? " rope" : ""));
                        const double fh = fh_Bolt(d, 350, 30), My = My_Pin(d, fu), p = rope ? 0.25 : 0.0;
                        const Governing thin = Least(planes == 1 ? Eq_8_9(fh, t_wood, d, My) : Eq_8_12(fh, t_wood, d, My),
                                                     Fax, p);
                        const Governing thick = Least(
                            planes == 1 ? Eq_8_10(fh, t_wood, d, My) : Eq_8_13(fh, t_wood, d, My), Fax, p);
                        double expect;
                        if (t_plate <= d / 2)
                            expect = thin.value;
                        else if (t_plate >= d)
                            expect = thick.value;
                        else
                            expect = thin.value + (thick.value - thin.value) * (t_plate - d / 2) / (d / 2);
                        EC5_Connection c = Nail_Connection();
                        c.type = 30;
                        c.fitted = 1;
                        c.d = c.d_plate = d;
                        c.fu_k = fu;
                        c.steel_grade = -1;
                        c.mat1 = 12;
                        c.t1 = t_plate;
                        c.t2 = t_wood;
                        c.alpha2 = 30;
                        c.shear_planes = planes;
                        c.method = 1;
                        EC5_Connection_Result r = Fresh(Fax, rope);
                        r.rho2 = 350;
                        r.t_pen = t_wood;
                        const int64_t v = Calc_Johansen_Steel(c, &r);
                        EXPECT_NEAR(r.Fv_Rk, expect, 1e-9 * expect);
                        const int mode = Johansen_Mode(v);
                        if (t_plate <= d / 2)
                            EXPECT_EQ(Equation_of(mode), thin.eq);
                        else if (t_plate >= d)
                            EXPECT_EQ(Equation_of(mode), thick.eq);
                        else
                            EXPECT_EQ(r.plate_class, 1);
                        EXPECT_NEAR(r.Fv_Rd, r.Fv_Rk / record_.gamma_M_connections, 1e-9 * r.Fv_Rk);
                        if (planes == 1) {
                            // The same timber beside a plate as member 2 is always thick (8.10).
                            EC5_Connection_Result s = Fresh(Fax, rope);
                            Calc_Thick_Plate_Capacity(1, d, 30, 0, 0, 0, 1, 30 * PI / 180, t_wood, 350, 0, 5, fu, &s);
                            EXPECT_NEAR(s.Fv_Rk, thick.value, 1e-9 * thick.value);
                            EXPECT_EQ(Equation_of(s.mode_k), thick.eq);
                        }
                    }
}

// The older rules keep (sqrt 2 - 1) for the thin-plate embedding mode and per-mode factors;
// the edge case of the rules: a nail d 4 through a 2 mm steel plate, timber 60: mode 12.
TEST_F(Exact_Method, ThinPlateUnderTheOlderRules)
{
    Use(NO_ANNEX);
    EC5_Connection c = Nail_Connection();
    c.mat1 = 12;
    c.t1 = 2;
    c.d_plate = 4;
    c.t2 = 60;
    c.method = 1;
    EC5_Connection_Result r = Fresh();
    r.rho2 = 350;
    r.t_pen = 60;
    Calc_Johansen_Steel(c, &r);
    const double fh = 0.082 * 350 * std::pow(4.0, -0.3), My = My_Pin(4, 600);
    EXPECT_EQ(r.mode_k, 12);
    EXPECT_NEAR(r.Fv_Rk, std::sqrt(2 * My * fh * 4), 1e-9);
    EXPECT_NEAR(r.Fv_Rd, r.Fv_Rk / 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(r.gamma_M, 1.1);
    r = Fresh();
    r.rho2 = 350;
    r.t_pen = 5;
    Calc_Johansen_Steel(c, &r);
    EXPECT_EQ(r.mode_k, 11);
    EXPECT_NEAR(r.Fv_Rk, (std::sqrt(2.0) - 1) * fh * 5 * 4, 1e-9);
    // With the record the thin-plate embedding mode is 0.4 f_h t d, as (8.9)(a).
    Use(ANNEX_FLAG1);
    r = Fresh();
    r.rho2 = 350;
    r.t_pen = 5;
    Calc_Johansen_Steel(c, &r);
    EXPECT_EQ(r.mode_k, 11);
    EXPECT_NEAR(r.Fv_Rk, 0.4 * fh * 5 * 4, 1e-9);
}

// The design twins equal the characteristic routines with method 2 when k_mod and every partial
// factor are 1 and there is no rope share; with k_mod 0.8 and gamma 1.3 / 1.1 they follow the
// design values of the standard.
TEST_F(Exact_Method, DesignTwinsAgreeWithTheCharacteristicRoutines)
{
    Use(ANNEX_FLAG0);
    for (double t1 : {10.0, 40.0, 120.0}) {
        EC5_Connection_Result r = Fresh(), s = Fresh();
        Calc_Johansen_Timber(2, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, PI / 2, t1, 80, 350, 350, 0, 0, 5, 5, 400, nullptr,
                             nullptr, &r);
        EXPECT_EQ(Calc_Johansen_Timber_Design(1, 1, 1, 1, 1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, PI / 2, t1, 80, 350, 350,
                                              0, 0, 5, 5, 400, nullptr, nullptr, &s),
                  0);
        EXPECT_EQ(r.mode_k, s.mode_d);
        EXPECT_NEAR(r.Fv_Rk, s.Fv_Rd, 1e-9 * r.Fv_Rk);
        EXPECT_DOUBLE_EQ(r.gamma_M, 1.0);
    }
    // Design values: f_h,d = 0.8 f_h / 1.3, M_y,d = M_y / 1.1; thick members: two hinges, no 1.15.
    EC5_Connection_Result s = Fresh();
    Calc_Johansen_Timber_Design(1.3, 1.3, 1.1, 0.8, 0.8, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 150, 150, 350, 350, 0, 0,
                                5, 5, 400, nullptr, nullptr, &s);
    const double fhd = 0.8 * fh_Bolt(12, 350, 0) / 1.3, Myd = My_Pin(12, 400) / 1.1;
    EXPECT_EQ(s.mode_d, 6);
    EXPECT_NEAR(s.Fv_Rd, std::sqrt(2 * Myd * fhd * 12), 1e-9);
}

// No embedding strength: the evaluation stops with the member's code; no NaN, no capacity.
TEST_F(Exact_Method, MissingEmbeddingStrengthStopsWithItsCode)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0}) {
        Use(regime);
        EC5_Connection_Result r = Fresh();
        const int64_t v = Calc_Johansen_Timber(1, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40, 40, 350, 350, 0, 99, 5, 5,
                                               400, nullptr, nullptr, &r);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(r.code, 159);
        EXPECT_EQ(r.Fv_Rk, 0.0);
        r = Fresh();
        EXPECT_EQ(Calc_Johansen_Timber_Design(1.3, 1.3, 1.1, 0.8, 0.8, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40, 40, 350,
                                              350, 99, 0, 5, 5, 400, nullptr, nullptr, &r),
                  158);
        EXPECT_EQ(r.Fv_Rd, 0.0);
        // A partial factor of 0 is refused instead of dividing by it.
        EXPECT_EQ(Calc_Johansen_Timber_Design(0, 1.3, 1.1, 0.8, 0.8, 1, 12, 0, 90, 0, 0, 1, 0, 29, 0, 0, 40, 40, 350,
                                              350, 0, 0, 5, 5, 400, nullptr, nullptr, &r),
                  CONNECTION_ERROR_INPUT);
        r = Fresh();
        Calc_Thick_Plate_Capacity(1, 12, 30, 0, 0, 0, 1, 0, 40, 350, 99, 5, 400, &r);
        EXPECT_EQ(r.code, 158);
        EXPECT_EQ(r.Fv_Rk, 0.0);
    }
}

}  // namespace

// Staples in the exact method with an EC5 record: each leg a nail of d with the yield moment of
// (8.29), M_y,Rk = 240 d^2.6 (not 150 d^3), and (8.15) embedding; two legs (8.4). By hand, d 1.53,
// crown 11.2, l 50 through C24 20 into C24 60 (t2 = 30), crown across the grain: f_h = 0.082 * 350
// * 1.53^-0.3 = 25.145, M_y = 240 * 1.53^2.6 = 725.9 Nmm; (8.6) per leg 272.27 N, F_v,Rk = 544.54 N.
TEST_F(Exact_Method, StapleLegsTakeTheYieldMomentOfTheStandard)
{
    const double d = 1.53, fh = 0.082 * 350 * std::pow(d, -0.3), My = 240 * std::pow(d, 2.6);
    const Governing g = Least(Eq_8_6(fh, fh, 20, 30, d, My), 0, 0);
    EXPECT_NEAR(2 * g.value, 544.54, 0.005);
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int method : {1, 2}) {
            EC5_Connection c = Nail_Connection();
            c.type = 1;
            c.d = d;
            c.dk = 11.2;
            c.l = c.lg = 50;
            c.t1 = 20;
            c.t2 = 60;
            c.grade1 = c.grade2 = 5;  // C24
            c.eps1 = c.eps2 = 90;
            c.kmod = 0.8;
            c.gamma_M1 = c.gamma_M2 = 1.3;
            c.gamma_Ms = 1.1;
            c.method = method;
            c.wide_edge_distance = 1;
            EC5_Connection_Result r;
            ASSERT_EQ(Check_Connection(c, &r), 0) << Regime_Name(regime);
            EXPECT_NEAR(r.My_k, My, 1e-9);
            if (method == 1) {
                EXPECT_NEAR(r.Fv_Rk, 2 * g.value, 1e-6) << Regime_Name(regime);
                EXPECT_EQ(Equation_of(r.mode_k), g.eq);
            }
        }
    }
}

// EN 1995-1-1 (8.32) takes the bolt's diameter, not the hole's: an M12 bolt in a hole of 13 mm
// embeds with f_h,0 = 0.082 (1 - 0.12) 350 = 25.256 (not 24.969), so the same joint with a fitted
// and with a clearance hole has one lateral capacity (C24 60 / 60, single shear, alpha 0 and 90).
TEST_F(Exact_Method, BoltHoleClearanceDoesNotChangeTheEmbedding)
{
    EXPECT_NEAR(fh_Bolt(12, 350, 0), 25.256, 5e-4);
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1})
        for (int method : {0, 1}) {
            Use(regime);
            EC5_Connection c = Nail_Connection();
            c.type = 30;
            c.d = 12;
            c.dk = 0;
            c.l = c.lg = 120;
            c.t1 = c.t2 = 60;
            c.grade1 = c.grade2 = 5;
            c.fu_k = 400;
            c.steel_grade = -1;
            c.kmod = 0.8;
            c.gamma_M1 = c.gamma_M2 = 1.3;
            c.gamma_Ms = 1.1;
            c.method = method;
            c.alpha2 = 90;
            EC5_Connection_Result a, b;
            c.fitted = 1;
            ASSERT_EQ(Check_Connection(c, &a), 0);
            c.fitted = 0;
            ASSERT_EQ(Check_Connection(c, &b), 0);
            EXPECT_NEAR(b.Fv_Rk, a.Fv_Rk, 1e-9 * a.Fv_Rk) << Regime_Name(regime) << " method " << method;
            if (method == 1) {
                EXPECT_NEAR(b.fh1, fh_Bolt(12, 350, 0), 1e-9);
                EXPECT_NEAR(b.fh2, fh_Bolt(12, 350, 90), 1e-9);
            }
        }
}
}  // namespace exact_method_test
