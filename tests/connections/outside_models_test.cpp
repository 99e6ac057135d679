// Connections recomputed from outside, as another program that calls the library would check them:
// staples through panels in single and double shear against EN 1995-1-1's equations, nailed joints
// under the older rules against DIN 1052's, and the record's byte layout against its field list.

#include "connection_fixture.h"
#include "connections/catalogue.h"
#include "connections/check.h"
#include "connections/result.h"
#include "platform/wke_env.h"
#include "tests/sanitizer_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace outside_models {

class Outside : public Connection_Test {
protected:
    static EC5_Connection Base()
    {
        EC5_Connection c = Nail_Connection();
        c.kmod = 0.8;
        c.steel_grade = -1;
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        return c;
    }
};

// The Johansen modes of EN 1995-1-1 (8.6) a-f (single shear) and (8.7) g, h, j, k (double
// shear) without rope share; `factors` false drops the 1.05 and 1.15 of EN, as DIN 1052:2004
// Annex G writes them. Each mode's value.
struct Modes {
    std::vector<double> value;
    double Min() const { return *std::min_element(value.begin(), value.end()); }
};

Modes Single_Shear(double fh1, double fh2, double t1, double t2, double d, double My, bool factors = true)
{
    const double b = fh2 / fh1, r = t2 / t1, f105 = factors ? 1.05 : 1.0, f115 = factors ? 1.15 : 1.0;
    const double a = fh1 * t1 * d, bb = fh2 * t2 * d;
    const double c = fh1 * t1 * d / (1 + b) *
                     (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r));
    const double dd = f105 * fh1 * t1 * d / (2 + b) *
                      (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 * t1)) - b);
    const double e = f105 * fh1 * t2 * d / (1 + 2 * b) *
                     (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * My / (fh1 * d * t2 * t2)) - b);
    const double f = f115 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d);
    return {{a, bb, c, dd, e, f}};
}

Modes Double_Shear(double fh1, double fh2, double t1, double t2, double d, double My, bool factors = true)
{
    const double b = fh2 / fh1, f105 = factors ? 1.05 : 1.0, f115 = factors ? 1.15 : 1.0;
    const double g = fh1 * t1 * d, h = 0.5 * fh2 * t2 * d;
    const double j = f105 * fh1 * t1 * d / (2 + b) *
                     (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t1 * t1)) - b);
    const double k = f115 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d);
    return {{g, h, j, k}};
}

// A staple of 1.53 mm legs, 50 mm long, through a 12 mm panel into 30 mm softwood (and the panel
// in the middle of two 24 mm softwood members), rho_k 350 for every member, crown at 45 degrees
// to the grain, by the exact method under the EN rules. Per staple: two nails of the leg diameter
// (8.4(2)), M_y,Rk = 240 d^2.6 (8.29), f_h of the softwood 0.082 rho d^-0.3 (8.15), of plywood
// 0.11 rho d^-0.3 (8.20), of OSB 65 d^-0.7 t^0.1 (8.22); in double shear t1 the smaller of the
// outer member and the point-side penetration (8.3.1.1); k_mod 0.8, gamma_M 1.3 (Table 2.3).
TEST_F(Outside, StaplesThroughPanelsFollowEquations86And87TwiceOver)
{
    Use(ANNEX_FLAG1);
    const double d = 1.53, rho = 350, My = 240 * std::pow(d, 2.6);
    auto fh = [&](int mat, double t) {
        return mat == 6 ? 0.11 * rho * std::pow(d, -0.3)
                        : mat == 4 ? 65 * std::pow(d, -0.7) * std::pow(t, 0.1) : 0.082 * rho * std::pow(d, -0.3);
    };
    struct Staple_Case {
        int panel, planes;
        bool panel_in_middle;
        double crown_angle, pen;  // pen: the point-side penetration by hand
    };
    const Staple_Case CASES[] = {
        {6, 1, false, 45, 30},  // 50 - 12 = 38 mm reach 30 mm member: the point passes, t2 counts
        {6, 1, true, 45, 12},   {4, 1, false, 45, 30}, {4, 1, true, 45, 12},
        {6, 2, false, 45, 8},   // 50 - 12 - 30 = 8 mm into the third member
        {6, 2, true, 45, 14},   // 50 - 24 - 12 = 14 mm into the third member
        {4, 2, false, 45, 8},   {4, 2, true, 45, 14},
        {6, 2, false, 20, 8},   // crown at 20 degrees: 0.7 (8.4(2))
    };
    for (const Staple_Case &s : CASES) {
        EC5_Connection c = Base();
        c.type = 1;
        c.d = d;
        c.dk = 11.2;
        c.l = 50;
        c.fu_k = 800;
        c.eps1 = c.eps2 = s.crown_angle;
        c.method = 1;
        c.shear_planes = s.planes;
        c.mat1 = s.panel_in_middle ? 0 : s.panel;
        c.mat2 = s.panel_in_middle ? s.panel : 0;
        c.t1 = s.panel_in_middle ? 24 : 12;
        c.t2 = s.panel_in_middle ? 12 : 30;
        c.user_values[21] = rho;
        EC5_Connection_Result r{};
        ASSERT_EQ(Check_Connection(c, &r), 0) << s.panel << " " << s.planes << " " << s.panel_in_middle;
        const double fh1 = fh(c.mat1, c.t1), fh2 = fh(c.mat2, c.t2);
        const double one_leg = s.planes == 2 ? Double_Shear(fh1, fh2, std::min(c.t1, s.pen), c.t2, d, My).Min()
                                             : Single_Shear(fh1, fh2, c.t1, std::min(c.t2, s.pen), d, My).Min();
        const double crown = s.crown_angle < 30 ? 0.7 : 1.0;
        const double expected = crown * 2 * one_leg;
        EXPECT_NEAR(r.t_pen, s.pen, 1e-9) << s.panel << " " << s.planes;
        EXPECT_NEAR(r.Fv_Rk, expected, 1e-6 * expected) << s.panel << " " << s.planes << " " << s.panel_in_middle;
        EXPECT_NEAR(r.Fv_Rd, 0.8 * expected / 1.3, 1e-6 * expected)
            << s.panel << " " << s.planes << " " << s.panel_in_middle;
    }
}

// A nail 6 x 140 (6 x 200 in double shear) in predrilled softwood, rho_k 350 both, steel grade 0
// (f_u,k 360), under the older rules, recomputed from DIN 1052:2004: M_y,k = 0.3 f_u,k d^2.6,
// f_h,k = 0.082 (1 - 0.01 d) rho_k; the simplified method R = eta sqrt(2 M_y f_h d) with
// t_req = 1.15 (2 sqrt(beta / (1 + beta)) + 2) sqrt(M_y / (f_h d)) of an outer member and
// 1.15 (4 / sqrt(1 + beta)) sqrt(M_y / (f_h d)) of a middle member, eta = t / t_req below it; the
// exact method by the modes of Annex G (no 1.05, 1.15) on design level, each with its own gamma_M
// (1.3 embedding alone, 1.2 one hinge, 1.1 two hinges).
TEST_F(Outside, OlderRulesNailsFollowDin1052HandValues)
{
    Use(NO_ANNEX);
    const double d = 6, rho = 350, kmod = 0.8;
    const double My = 0.3 * 360 * std::pow(d, 2.6), fh = 0.082 * (1 - 0.01 * d) * rho;
    const double root = std::sqrt(My / (fh * d));
    const double t1_req = 1.15 * (2 * std::sqrt(0.5) + 2) * root, t2_req_middle = 1.15 * (4 / std::sqrt(2.0)) * root;
    const double R0 = std::sqrt(2 * My * fh * d);
    // Partial factors of the modes (8.6) a-f and (8.7) g, h, j, k by the hinges they form.
    const double gamma_single[] = {1.3, 1.3, 1.3, 1.2, 1.2, 1.1};
    const double gamma_double[] = {1.3, 1.3, 1.2, 1.1};
    for (int planes : {1, 2})
        for (double t1 : {24.0, 40.0}) {
            EC5_Connection c = Base();
            c.steel_grade = 0;
            c.predrilled = 1;
            c.d = 6;
            c.dk = 12;
            c.l = planes == 2 ? 200 : 140;
            c.t1 = t1;
            c.t2 = 80;
            c.shear_planes = planes;
            // Single shear: the point 140 - t1 beyond member 2's face passes its 80 mm; double
            // shear: 200 - t1 - 80 passes the third member, so t1 counts there too.
            const double pen = planes == 2 ? t1 : 80;
            for (int method : {0, 1}) {
                c.method = method;
                EC5_Connection_Result r{};
                ASSERT_EQ(Check_Connection(c, &r), 0) << planes << " " << t1 << " " << method;
                EXPECT_NEAR(r.My_k, My, 1e-9 * My);
                EXPECT_NEAR(r.fh1, fh, 1e-12);
                EXPECT_NEAR(r.t1_req, t1_req, 1e-9) << planes;
                EXPECT_NEAR(r.t2_req, planes == 2 ? t2_req_middle : t1_req, 1e-9) << planes;
                if (method == 0) {
                    const double eta = std::min(1.0, t1 / t1_req);
                    EXPECT_NEAR(r.Fv_Rk, eta * R0, 1e-9 * R0) << planes << " " << t1;
                    EXPECT_NEAR(r.Fv_Rd, kmod * eta * R0 / 1.1, 1e-9 * R0) << planes << " " << t1;
                    continue;
                }
                const Modes m = planes == 2 ? Double_Shear(fh, fh, std::min(t1, pen), 80, d, My, false)
                                            : Single_Shear(fh, fh, t1, std::min(80.0, pen), d, My, false);
                const double *gamma = planes == 2 ? gamma_double : gamma_single;
                double design = HUGE_VAL;
                for (size_t i = 0; i < m.value.size(); ++i)
                    design = std::min(design, kmod * m.value[i] / gamma[i]);
                EXPECT_NEAR(r.Fv_Rd, design, 1e-9 * design) << planes << " " << t1;
            }
        }
}

// A fitted dowel of 12 mm (f_u,k 360) through softwood members of 50 and 60 mm, rho_k 350, the
// force along the grain of member 1 and across that of member 2, by the simplified method under
// the older rules, recomputed from DIN 1052:2004: f_h,0 = 0.082 (1 - 0.01 d) rho_k,
// k_90 = 1.35 + 0.015 d, beta = f_h,2 / f_h,1, t_1,req = 1.15 (2 sqrt(beta / (1 + beta)) + 2)
// sqrt(M_y / (f_h,1 d)), t_2,req = 1.15 (2 / sqrt(1 + beta) + 2) sqrt(M_y / (f_h,2 d)), and
// R = eta sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) with eta = min(1, t / t_req).
TEST_F(Outside, OlderRulesDowelAcrossTheGrainFollowsDin1052HandValues)
{
    Use(NO_ANNEX);
    const double d = 12, rho = 350, My = 0.3 * 360 * std::pow(d, 2.6);
    const double fh1 = 0.082 * (1 - 0.01 * d) * rho, fh2 = fh1 / (1.35 + 0.015 * d);
    const double beta = fh2 / fh1;
    const double t1_req = 1.15 * (2 * std::sqrt(beta / (1 + beta)) + 2) * std::sqrt(My / (fh1 * d));
    const double t2_req = 1.15 * (2 / std::sqrt(1 + beta) + 2) * std::sqrt(My / (fh2 * d));
    EC5_Connection c = Base();
    c.type = 29;
    c.d = d;
    c.dk = 0;
    c.l = 110;
    c.fitted = 1;
    c.predrilled = 1;
    c.fu_k = 360;
    c.t1 = 50;
    c.t2 = 60;
    c.alpha1 = 0;
    c.alpha2 = 90;
    c.method = 0;
    EC5_Connection_Result r{};
    ASSERT_EQ(Check_Connection(c, &r), 0);
    const double eta = std::min({1.0, c.t1 / t1_req, c.t2 / t2_req});
    const double R = eta * std::sqrt(2 * beta / (1 + beta)) * std::sqrt(2 * My * fh1 * d);
    EXPECT_NEAR(r.t1_req, t1_req, 1e-9 * t1_req);
    EXPECT_NEAR(r.t2_req, t2_req, 1e-9 * t2_req);
    EXPECT_NEAR(r.Fv_Rk, R, 1e-9 * R);
}

// Smooth round nails by the exact method under the EN rules, recomputed from EN 1995-1-1 8.3.1:
// M_y,Rk = 0.3 f_u,k d^2.6 (8.14), f_h,k = 0.082 rho_k d^-0.3 of each member by its own density,
// whatever the angle (8.15), (8.6) single and (8.7) double shear with the point side counted over
// the smaller of its thickness and the penetration, beside a thin steel plate (t <= d / 2) (8.9)
// min(0.4 f_h t_1 d, 1.15 sqrt(2 M_y f_h d)); rope effect off. Nails 4 mm, f_u,k 600; C24 rho_k
// 350, C14 290. A nail passing both timbers also entered the other way round.
TEST_F(Outside, NailsFollowTheJohansenEquationsOfEN1995InEitherOrder)
{
    constexpr int C14 = 0, C24 = 5, STEEL = 12;
    const double d = 4, My = 0.3 * 600 * std::pow(d, 2.6);
    const auto fh = [&](int grade) { return 0.082 * (grade == C14 ? 290.0 : 350.0) * std::pow(d, -0.3); };
    struct Nail_Joint {
        const char *name;
        int planes, mat1, mat2, grade1, grade2;
        double t1, t2, l, alpha1, alpha2;
        bool either_order;  // the nail passes both timbers: the same joint entered either way
    };
    // Beside the plate entered second the nail's point would hold in 2 mm of steel, below 4 d: a
    // joint of its own, refused.
    const Nail_Joint JOINTS[] = {
        {"single passing", 1, 0, 0, C24, C14, 40, 60, 110, 0, 90, true},
        {"single ending", 1, 0, 0, C14, C24, 30, 80, 90, 45, 0, false},
        {"double passing", 2, 0, 0, C24, C14, 30, 40, 110, 0, 90, true},
        {"thin plate", 1, STEEL, 0, -1, C24, 2, 60, 70, 0, 30, false},
    };
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Nail_Joint &j : JOINTS) {
            SCOPED_TRACE(testing::Message() << Regime_Name(regime) << ", " << j.name);
            EC5_Connection c = Base();
            c.fu_k = 600;
            c.method = 1;
            c.shear_planes = j.planes;
            c.mat1 = j.mat1;
            c.mat2 = j.mat2;
            c.grade1 = j.grade1 < 0 ? 0 : j.grade1;
            c.grade2 = j.grade2 < 0 ? 0 : j.grade2;
            c.t1 = j.t1;
            c.t2 = j.t2;
            c.l = j.l;
            c.alpha1 = j.alpha1;
            c.alpha2 = j.alpha2;
            double expected;
            if (j.mat1 == STEEL) {
                const double f = fh(j.grade2), t = std::min(j.t2, j.l - j.t1);
                expected = std::min(0.4 * f * t * d, 1.15 * std::sqrt(2 * My * f * d));
            } else if (j.planes == 1) {
                expected = Single_Shear(fh(j.grade1), fh(j.grade2), j.t1, std::min(j.t2, j.l - j.t1), d, My).Min();
            } else {
                const double point = std::min(j.t1, j.l - j.t1 - j.t2);
                expected = Double_Shear(fh(j.grade1), fh(j.grade2), point, j.t2, d, My).Min();
            }
            EC5_Connection_Result r{};
            ASSERT_EQ(Check_Connection(c, &r), 0);
            EXPECT_NEAR(r.Fv_Rk, expected, 1e-9 * expected);
            if (j.planes == 1 && j.either_order) {
                EC5_Connection_Result s{};
                ASSERT_EQ(Check_Connection(Swapped(c), &s), 0);
                EXPECT_NEAR(s.Fv_Rk, expected, 1e-9 * expected) << "entered the other way round";
            }
        }
    }
}

// Fitted bolts by the simplified method under the older rules, recomputed from DIN 1052:2004:
// M_y,k = 0.3 f_u,k d^2.6, f_h,alpha,k = 0.082 (1 - 0.01 d) rho_k / (k_90 sin^2 + cos^2),
// k_90 = 1.35 + 0.015 d. Timber to timber: R = eta sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d),
// beta = f_h,2 / f_h,1, t_1,req = 1.15 (2 sqrt(beta / (1 + beta)) + 2) sqrt(M_y / (f_h,1 d)),
// t_2,req of an outer member 1.15 (2 / sqrt(1 + beta) + 2) sqrt(M_y / (f_h,2 d)), of a middle
// member 1.15 (4 / sqrt(1 + beta)) sqrt(M_y / (f_h,2 d)), eta = min(1, t / t_req) (per shear
// plane). Beside a steel plate as thick as the bolt, the timber against an unyielding member:
// R = eta sqrt(2) sqrt(2 M_y f_h d), t_req = 1.15 x 4 sqrt(M_y / (f_h d)). C24 rho_k 350, C14 290,
// f_u,k 400. Single-shear joints also entered the other way round.
TEST_F(Outside, OlderRulesBoltsFollowDin1052SimplifiedMethodInEitherOrder)
{
    Use(NO_ANNEX);
    constexpr int C14 = 0, C24 = 5, STEEL = 12;
    constexpr double PI = 3.14159265358979323846;
    const auto fh = [](double d, int grade, double alpha_deg) {
        const double a = alpha_deg * PI / 180, k90 = 1.35 + 0.015 * d;
        return 0.082 * (1 - 0.01 * d) * (grade == C14 ? 290.0 : 350.0) /
               (k90 * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
    };
    struct Bolt_Joint {
        const char *name;
        int planes, mat1, mat2, grade1, grade2;
        double d, t1, t2, alpha1, alpha2;
    };
    const Bolt_Joint JOINTS[] = {
        {"timber single", 1, 0, 0, C24, C14, 12, 40, 60, 0, 90},
        {"timber single thick", 1, 0, 0, C14, C24, 16, 120, 140, 30, 0},
        {"timber double", 2, 0, 0, C24, C14, 12, 40, 80, 0, 90},
        {"plate single", 1, STEEL, 0, -1, C24, 16, 16, 80, 0, 30},
        {"plate single thick timber", 1, STEEL, 0, -1, C14, 12, 12, 120, 0, 90},
        {"plate middle", 2, 0, STEEL, C24, -1, 16, 60, 16, 0, 0},
    };
    for (const Bolt_Joint &j : JOINTS) {
        SCOPED_TRACE(j.name);
        EC5_Connection c = Base();
        c.type = 30;
        c.d = j.d;
        c.dk = 0;
        c.dw = -1;
        c.fu_k = 400;
        c.fitted = 1;
        c.method = 0;
        c.shear_planes = j.planes;
        c.mat1 = j.mat1;
        c.mat2 = j.mat2;
        c.grade1 = j.grade1 < 0 ? 0 : j.grade1;
        c.grade2 = j.grade2 < 0 ? 0 : j.grade2;
        c.t1 = j.t1;
        c.t2 = j.t2;
        c.l = j.planes == 2 ? 2 * j.t1 + j.t2 : j.t1 + j.t2;
        c.alpha1 = j.alpha1;
        c.alpha2 = j.alpha2;
        const double d = j.d, My = 0.3 * 400 * std::pow(d, 2.6);
        double expected;
        if (j.mat1 == STEEL || j.mat2 == STEEL) {
            const bool timber2 = j.mat1 == STEEL;
            const double f = timber2 ? fh(d, j.grade2, j.alpha2) : fh(d, j.grade1, j.alpha1);
            const double t = timber2 ? j.t2 : j.t1;
            const double t_req = 1.15 * 4 * std::sqrt(My / (f * d));
            expected = std::min(1.0, t / t_req) * std::sqrt(2.0) * std::sqrt(2 * My * f * d);
        } else {
            const double f1 = fh(d, j.grade1, j.alpha1), f2 = fh(d, j.grade2, j.alpha2), beta = f2 / f1;
            const double t1_req = 1.15 * (2 * std::sqrt(beta / (1 + beta)) + 2) * std::sqrt(My / (f1 * d));
            const double t2_req = j.planes == 2 ? 1.15 * (4 / std::sqrt(1 + beta)) * std::sqrt(My / (f2 * d))
                                                : 1.15 * (2 / std::sqrt(1 + beta) + 2) * std::sqrt(My / (f2 * d));
            const double eta = std::min({1.0, j.t1 / t1_req, j.t2 / t2_req});
            expected = eta * std::sqrt(2 * beta / (1 + beta)) * std::sqrt(2 * My * f1 * d);
        }
        EC5_Connection_Result r{};
        ASSERT_EQ(Check_Connection(c, &r), 0);
        EXPECT_NEAR(r.Fv_Rk, expected, 1e-9 * expected);
        if (j.planes == 1) {
            EC5_Connection_Result s{};
            ASSERT_EQ(Check_Connection(Swapped(c), &s), 0);
            EXPECT_NEAR(s.Fv_Rk, expected, 1e-9 * expected) << "entered the other way round";
        }
    }
}

// A record read from another program's file may hold anything: every field that the library
// reads as an index, a class, a count or a value, spoiled a few at a time with extreme integers and
// non-finite or absurd reals. Each record ends with an error code that has a text, or with
// capacities that are finite and not negative; none ends in a crash (the sanitizer build).
TEST_F(Outside, HostileRecordsEndWithACodeOrFiniteCapacities)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int ints[] = {std::numeric_limits<int>::min(), -1000, -1, 0, 1, 2, 3, 5, 6, 14, 99, 1000000,
                        std::numeric_limits<int>::max()};
    const double reals[] = {nan, -std::numeric_limits<double>::infinity(), -1, 0, 1e-9, 0.5, 1, 2, 10, 90, 1e300};
    Set_CurOb_Privat_Datapath(DECK61_SOURCE_DIR "/data");
    for (int (*reader)() : {Read_ec5_Ringduebel_A1, Read_ec5_Schduebel_C1, Read_ec5_Schduebel_C10, Read_ec5_Nagel,
                            Read_ec5_Klammer, Read_ec5_Schraube, Read_ec5_Sondernagel, Read_ec5_Spax_S_TG,
                            Read_ec5_Spax_S_VG, Read_ec5_Assy_Plus_VG_Z, Read_ec5_Schduebel_B1,
                            Read_ec5_Schduebel_C2, Read_ec5_Schduebel_C11, Read_ec5_Schduebel_C5})
        ASSERT_EQ(reader(), 1) << Fastener_Catalogue_Error();
    Init_Dowel_Bolt_Diameters();
    unsigned seed = 777;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const int records = sanitizer_scale::Count(20000, 3000);
    for (int i = 0; i < records; ++i) {
        Use(static_cast<Regime>(next(3)));
        EC5_Connection c = Base();
        c.type = static_cast<int>(next(48)) - 1;
        int *int_fields[] = {&c.entry, &c.service_class_1, &c.service_class_2, &c.load_duration, &c.steel_grade,
                             &c.n, &c.mat1, &c.mat2, &c.grade1, &c.grade2, &c.shear_planes, &c.method,
                             &c.steel_kind, &c.rope_effect, &c.predrilled, &c.fitted, &c.kmod_from_classes,
                             &c.assy.head, &c.assy.thread, &c.spax.tip, &c.spax.thread};
        double *real_fields[] = {&c.d, &c.d1, &c.dk, &c.l, &c.lg, &c.d_bolt, &c.t1, &c.t2, &c.alpha1, &c.alpha2,
                                 &c.eps1, &c.eps2, &c.angle, &c.moisture, &c.gamma_M1, &c.gamma_M2, &c.gamma_Ms,
                                 &c.dw, &c.fu_k, &c.kmod, &c.user_values[21], &c.user_values[31],
                                 &c.user_values_2[0]};
        for (int k = 0; k < 3; ++k)
            *int_fields[next(sizeof int_fields / sizeof *int_fields)] = ints[next(sizeof ints / sizeof *ints)];
        for (int k = 0; k < 3; ++k)
            *real_fields[next(sizeof real_fields / sizeof *real_fields)] = reals[next(sizeof reals / sizeof *reals)];
        if (next(3) == 0) {
            c.mat1 = static_cast<int>(next(20)) - 10;
            c.mat2 = static_cast<int>(next(20)) - 10;
        }
        if (next(4) == 0) {
            c.entry = static_cast<int>(next(8));
            c.d_bolt = 12;
        }
        EC5_Connection_Result r{};
        if (const int code = Check_Connection(c, &r)) {
            const char *text = Get_Connection_Error_Text(code);
            ASSERT_NE(text, nullptr) << "record " << i << " code " << code;
            continue;
        }
        for (double x : {r.Fv_Rk, r.Fv_Rd, r.Fc_Rk, r.Fc_Rd, r.F_Rk, r.F_Rd, r.rope_share, r.Fax_Rk, r.Fax_Rd, r.K_ser})
            ASSERT_TRUE(std::isfinite(x) && x >= 0.0) << "record " << i << " type " << c.type << ": " << x;
    }
}

// Bolts by the exact method under the EN rules, recomputed from EN 1995-1-1 8.2 and 8.5.1:
// M_y,Rk = 0.3 f_u,k d^2.6 (8.30), f_h,0,k = 0.082 (1 - 0.01 d) rho_k (8.32), f_h,alpha,k =
// f_h,0,k / (k_90 sin^2 + cos^2) with k_90 = 1.35 + 0.015 d for softwood (8.31), (8.33); rope effect
// off. Timber to timber: (8.6) single shear, (8.7) double shear (per shear plane). Beside steel
// plates as thick as the bolt: (8.10) single shear, (8.11) a plate in the middle, (8.13) plates
// outside. C24 rho_k 350, C14 290; f_u,k 400. Each joint also entered the other way round, and
// with its angles measured the other way (180 - alpha, 360 - alpha): the same capacity.
TEST_F(Outside, BoltsFollowTheJohansenEquationsOfEN1995InEitherOrder)
{
    constexpr int C14 = 0, C24 = 5, STEEL = 12;
    constexpr double PI = 3.14159265358979323846;
    const auto rho_of = [](int grade) { return grade == C14 ? 290.0 : 350.0; };
    const auto fh = [&](double d, int grade, double alpha_deg) {
        const double a = alpha_deg * PI / 180, k90 = 1.35 + 0.015 * d;
        return 0.082 * (1 - 0.01 * d) * rho_of(grade) / (k90 * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
    };
    const auto thick_side = [](double f, double t, double d, double My) {  // (8.10) c-e, (8.11) f-h
        return std::min({f * t * d * (std::sqrt(2 + 4 * My / (f * d * t * t)) - 1), 2.3 * std::sqrt(My * f * d),
                         f * t * d});
    };
    struct Bolt_Joint {
        const char *name;
        int planes, mat1, mat2, grade1, grade2;
        double d, t1, t2, alpha1, alpha2;
    };
    const Bolt_Joint JOINTS[] = {
        {"timber single", 1, 0, 0, C24, C14, 12, 40, 60, 0, 90},
        {"timber single thin", 1, 0, 0, C14, C24, 16, 30, 100, 30, 0},
        {"timber double", 2, 0, 0, C24, C14, 12, 40, 80, 0, 90},
        {"timber double thick", 2, 0, 0, C14, C24, 16, 100, 160, 60, 15},
        {"plate single", 1, STEEL, 0, -1, C24, 16, 16, 80, 0, 30},
        {"plate single thin timber", 1, STEEL, 0, -1, C14, 20, 20, 40, 0, 90},
        {"plate middle", 2, 0, STEEL, C24, -1, 16, 60, 16, 0, 0},
        {"plate middle across", 2, 0, STEEL, C14, -1, 12, 45, 12, 45, 0},
        {"plates outside", 2, STEEL, 0, -1, C24, 16, 16, 100, 0, 0},
        {"plates outside across", 2, STEEL, 0, -1, C14, 12, 12, 60, 0, 90},
    };
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Bolt_Joint &j : JOINTS) {
            SCOPED_TRACE(testing::Message() << Regime_Name(regime) << ", " << j.name);
            EC5_Connection c = Base();
            c.type = 30;
            c.d = j.d;
            c.dk = 0;
            c.dw = -1;
            c.fu_k = 400;
            c.fitted = 1;
            c.method = 1;
            c.shear_planes = j.planes;
            c.mat1 = j.mat1;
            c.mat2 = j.mat2;
            c.grade1 = j.grade1 < 0 ? 0 : j.grade1;
            c.grade2 = j.grade2 < 0 ? 0 : j.grade2;
            c.t1 = j.t1;
            c.t2 = j.t2;
            c.l = j.planes == 2 ? 2 * j.t1 + j.t2 : j.t1 + j.t2;
            c.alpha1 = j.alpha1;
            c.alpha2 = j.alpha2;
            const double d = j.d, My = 0.3 * 400 * std::pow(d, 2.6);
            double expected;
            if (j.mat1 == STEEL) {
                const double f2 = fh(d, j.grade2, j.alpha2);
                expected = j.planes == 1 ? thick_side(f2, j.t2, d, My)
                                         : std::min(0.5 * f2 * j.t2 * d, 2.3 * std::sqrt(My * f2 * d));
            } else if (j.mat2 == STEEL) {
                expected = thick_side(fh(d, j.grade1, j.alpha1), j.t1, d, My);
            } else {
                const double f1 = fh(d, j.grade1, j.alpha1), f2 = fh(d, j.grade2, j.alpha2);
                expected = j.planes == 1 ? Single_Shear(f1, f2, j.t1, j.t2, d, My).Min()
                                         : Double_Shear(f1, f2, j.t1, j.t2, d, My).Min();
            }
            EC5_Connection_Result r{};
            ASSERT_EQ(Check_Connection(c, &r), 0);
            EXPECT_NEAR(r.Fv_Rk, expected, 1e-9 * expected);
            if (j.planes == 1) {
                EC5_Connection_Result s{};
                ASSERT_EQ(Check_Connection(Swapped(c), &s), 0);
                EXPECT_NEAR(s.Fv_Rk, expected, 1e-9 * expected) << "entered the other way round";
            }
            for (double turn : {180.0, 360.0}) {
                EC5_Connection turned = c;
                turned.alpha1 = turn - c.alpha1;
                turned.alpha2 = turn - c.alpha2;
                EC5_Connection_Result t{};
                ASSERT_EQ(Check_Connection(turned, &t), 0) << turn;
                EXPECT_NEAR(t.Fv_Rk, expected, 1e-9 * expected) << "angles measured from " << turn;
            }
        }
    }
}

// The record as other programs lay it down: the fields in the listed order with their listed
// types (int 32 bits, double 64 bits, the name 100 bytes), each double on its natural boundary.
TEST(Connection_Record_Layout, FieldsLieInTheListedOrder)
{
    static_assert(sizeof(int) == 4 && sizeof(double) == 8, "the record's types");
    EXPECT_EQ(offsetof(EC5_User_Screw, option), 100u);
    EXPECT_EQ(offsetof(EC5_User_Screw, valid), 100u + 8 * 4);
    EXPECT_EQ(offsetof(EC5_User_Screw, d), 136u);
    EXPECT_EQ(offsetof(EC5_User_Screw, angle), 136u + 7 * 8);
    EXPECT_EQ(sizeof(EC5_User_Screw), 200u);
    // Twenty ints, then seven doubles from byte 80.
    EXPECT_EQ(offsetof(EC5_Connection, type), 0u);
    EXPECT_EQ(offsetof(EC5_Connection, predrilled), 16u);
    EXPECT_EQ(offsetof(EC5_Connection, bolt_hole_clearance), 72u);
    EXPECT_EQ(offsetof(EC5_Connection, d), 80u);
    EXPECT_EQ(offsetof(EC5_Connection, d_bolt), 128u);
    // Twelve ints from byte 136, then the fourteen doubles t1 .. kmod from 184, four ints from
    // 296, the two user screws from 312 and the user values from 712.
    EXPECT_EQ(offsetof(EC5_Connection, shear_planes), 136u);
    EXPECT_EQ(offsetof(EC5_Connection, steel_kind), 180u);
    EXPECT_EQ(offsetof(EC5_Connection, t1), 184u);
    EXPECT_EQ(offsetof(EC5_Connection, kmod), 184u + 13 * 8);
    EXPECT_EQ(offsetof(EC5_Connection, in_kN), 296u);
    EXPECT_EQ(offsetof(EC5_Connection, screw_axial_option), 308u);
    EXPECT_EQ(offsetof(EC5_Connection, assy), 312u);
    EXPECT_EQ(offsetof(EC5_Connection, spax), 512u);
    EXPECT_EQ(offsetof(EC5_Connection, user_values), 712u);
    EXPECT_EQ(offsetof(EC5_Connection, user_values_2), 712u + 57 * 8);
    EXPECT_EQ(sizeof(EC5_Connection), 712u + 62 * 8);
}

}  // namespace outside_models
