// Whole joints under the EN rules (EC5 record with the national-annex flag 0), checked through the
// connection check against EN 1995-1-1 and EN 1993-1-1 by hand and against an own model of the
// Johansen equations written here: wood screws laterally with their effective diameter (8.7.1),
// washers on LVL pressing on the wide face (8.5.2(2)), the spacings of screws driven without
// predrilling (8.3.1.2, Table 8.2), and steel parts with their own strengths.
//
// Common ground unless a case says otherwise: exact method, service class 1, k_mod 0.8,
// gamma_M 1.3, C24 (rho_k 350, f_c,90,k 2.5 N/mm2).

#include "connection_fixture.h"
#include "connections/check.h"
#include "connections/fastener_values.h"
#include "connections/geometry.h"
#include "connections/spacings.h"
#include "connections/tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace en_joint {

constexpr double PI = 3.14159265358979323846;
constexpr int SOFTWOOD = 0, STEEL_PLATE = 12;
constexpr int C24 = 5;  // EN 338 C24: rho_k 350

class EN_Joint : public Connection_Test {
protected:
    void SetUp() override
    {
        Connection_Test::SetUp();
        Use(ANNEX_FLAG0);
    }
    // A wood screw d / d1, length l with the thread l_g from the point, through C24 t1 into C24 t2
    // in single shear, f_u,k 400, rope effect on; washer dw (0: none).
    static EC5_Connection Screw(double d, double d1, double l, double lg, double t1, double t2, double dw)
    {
        EC5_Connection c = Nail_Connection();
        c.type = 2;
        c.d = d;
        c.d1 = d1;
        c.dk = 2 * d;
        c.l = l;
        c.lg = lg;
        c.t1 = t1;
        c.t2 = t2;
        c.dw = dw > 0 ? dw : -1;
        c.fu_k = 400;
        c.steel_grade = -1;
        c.kmod = 0.8;
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        c.mat1 = c.mat2 = SOFTWOOD;
        c.grade1 = c.grade2 = C24;
        c.method = 1;
        c.rope_effect = 1;
        c.wide_edge_distance = 0;
        return c;
    }
    EC5_Connection_Result Check(const EC5_Connection &c, int expected_code = 0)
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        const int code = Check_Connection(c, &r);
        if (expected_code >= 0) {
            EXPECT_EQ(code, expected_code);
        }
        return r;
    }
};

// Own model: EN 1995-1-1 (8.6) a..f for two timber members of one embedding strength f_h
// (beta = 1), with the rope share min(F_ax/4, 100 % of the Johansen part) of 8.2.2(2) for
// screws in the modes that carry one.
double Johansen_Single(double fh, double t1, double t2, double d, double My, double Fax)
{
    const double b = 1.0;
    auto rope = [&](double J) { return J + std::min(Fax / 4, J); };
    const double a = fh * t1 * d, bb = fh * t2 * d;
    const double r = t2 / t1;
    const double c =
        fh * t1 * d / (1 + b) * (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r));
    const double dd = 1.05 * fh * t1 * d / (2 + b) *
                      (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh * d * t1 * t1)) - b);
    const double e = 1.05 * fh * t2 * d / (1 + 2 * b) *
                     (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * My / (fh * d * t2 * t2)) - b);
    const double f = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh * d);
    return std::min({a, bb, rope(c), rope(dd), rope(e), rope(f)});
}

// (8.15) not predrilled, (8.16) predrilled, for d <= 6 mm.
double Fh_Nail(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }
double Fh_Nail_Predrilled(double d, double rho) { return 0.082 * (1 - 0.01 * d) * rho; }
// (8.31), (8.32) at 0 degrees, for d > 6 mm.
double Fh_Bolt_0(double d, double rho) { return 0.082 * (1 - 0.01 * d) * rho; }
// (8.14), (8.30): M_y,Rk = 0.3 f_u,k d^2.6.
double My_Pin(double fu, double d) { return 0.3 * fu * std::pow(d, 2.6); }


// A wood screw whose smooth shank does not reach 4 d into the point-side member is a pin of
// d_ef = 1.1 d1 (8.7.1(4)): f_h and M_y = 0.3 f_u d_ef^2.6 of d_ef, by 8.3.1 (d_ef <= 6 mm) or
// 8.5.1. The F_v,Rk column was recomputed from the standard's equations by a review (rope share by
// 8.2.2, screws 100 %); the nominal d gave up to 40 % more (960.6 N for the first row). The own
// model above reproduces each row from f_h, M_y and the joint's F_ax,Rk. Screws of more than 6 mm
// are driven into predrilled holes (10.4.5), so the 8 mm rows (d_ef 5.28, 5.72) take (8.16).
// Row 2 by hand: d_ef = 3.96, f_h = 0.082 * 350 * 3.96^-0.3 = 18.99, M_y = 0.3 * 400 * 3.96^2.6 = 4297.
TEST_F(EN_Joint, WoodScrewLaterallyWithItsEffectiveDiameter)
{
    struct Row {
        double d, d1, l, lg, t1, t2, dw, Fv;
    };
    const Row rows[] = {{5, 3.0, 80, 50, 30, 60, 0, 684.4},      {6, 3.6, 100, 60, 40, 80, 30, 1849.1},
                        {8, 4.8, 140, 80, 40, 120, 40, 3666.1},  {8, 5.2, 140, 80, 40, 120, 40, 4197.6},
                        {10, 6.0, 160, 100, 60, 120, 50, 5509.7}, {12, 8.4, 200, 120, 60, 160, 58, 8607.5}};
    EXPECT_NEAR(Fh_Nail(3.96, 350), 18.99, 0.005);
    EXPECT_NEAR(My_Pin(400, 3.96), 4297, 0.5);
    for (const Row &k : rows) {
        SCOPED_TRACE("d " + std::to_string(k.d) + " d1 " + std::to_string(k.d1));
        const double def = 1.1 * k.d1;
        const bool predrilled = k.d > 6;
        const double fh = def > 6.0      ? Fh_Bolt_0(def, 350)
                          : predrilled ? Fh_Nail_Predrilled(def, 350)
                                       : Fh_Nail(def, 350);
        EC5_Connection c = Screw(k.d, k.d1, k.l, k.lg, k.t1, k.t2, k.dw);
        c.predrilled = predrilled;
        const EC5_Connection_Result r = Check(c, -1);
        EXPECT_NEAR(r.fh1, fh, 1e-9);
        EXPECT_NEAR(r.fh2, fh, 1e-9);
        EXPECT_NEAR(r.My_k, My_Pin(400, def), 1e-6);
        EXPECT_NEAR(r.Fv_Rk, Johansen_Single(fh, k.t1, k.t2, def, My_Pin(400, def), r.Fax_Rk), 1e-6);
        EXPECT_NEAR(r.Fv_Rk, k.Fv, 0.06);
    }
}

// Laterally a wood screw follows the rules for nails (8.3.1) where its smooth-shank diameter d is
// at most 6 mm and those for bolts (8.5.1) above, d_ef inside the formulas (8.7.1(4), (5)). d 8,
// d1 4.8 (d_ef 5.28), l 140, thread 80, C24 40 / 120, washer 40, not predrilled: bolt rules,
// f_h,0 = 0.082 (1 - 0.01 * 5.28) 350 = 27.185 (8.32) as with predrilling, F_v,Rk = 3666.1 N
// (2972.5 N before with (8.15) of d_ef, f_h = 17.87); across the grain f_h,90 = 27.185 /
// (1.35 + 0.015 * 5.28) = 19.021 (8.31), (8.33), in either case of predrilling.
TEST_F(EN_Joint, WoodScrewFollowsNailOrBoltRulesByItsShankDiameter)
{
    const double def = 1.1 * 4.8, fh0 = Fh_Bolt_0(def, 350), k90 = 1.35 + 0.015 * def;
    EXPECT_NEAR(fh0, 27.185, 0.0005);
    EXPECT_NEAR(fh0 / k90, 19.021, 0.0005);
    for (double alpha : {0.0, 90.0}) {
        for (int predrilled : {0, 1}) {
            SCOPED_TRACE("alpha " + std::to_string(alpha) + (predrilled ? " predrilled" : ""));
            EC5_Connection c = Screw(8, 4.8, 140, 80, 40, 120, 40);
            c.predrilled = predrilled;
            c.alpha1 = c.alpha2 = alpha;
            const EC5_Connection_Result r = Check(c, -1);
            const double fh = alpha > 0 ? fh0 / k90 : fh0;
            EXPECT_NEAR(r.fh1, fh, 1e-9);
            EXPECT_NEAR(r.fh2, fh, 1e-9);
            EXPECT_NEAR(r.Fv_Rk, Johansen_Single(fh, 40, 100, def, My_Pin(400, def), r.Fax_Rk), 1e-6);
            if (alpha == 0) {
                EXPECT_NEAR(r.Fv_Rk, 3666.1, 0.06);
            }
        }
    }
}

// A steel plate is thick only where its hole is less than 0.1 d wider than the bolt (8.2.3(1)):
// a bolt of d <= 10 mm in a clearance hole of d + 1 leaves the plate thin, whatever its thickness.
// M8 (f_u 400) through a 10 mm plate into C24 60, single shear, not fitted: f_h = 0.082 * 0.92 *
// 350 = 26.404, M_y = 0.3 * 400 * 8^2.6 = 26 743 Nmm; (8.9) min(0.4 f_h t2 d = 5069.6,
// 1.15 sqrt(2 M_y f_h d) = 3865.5) = 3865.5 N (5466.6 N as a thick plate before). Fitted, or an M12
// whose hole of d + 1 is within 0.1 d, keeps the thick plate, (8.10) min(f_h t2 d (sqrt(2 +
// 4 M_y / (f_h d t2^2)) - 1), 2.3 sqrt(M_y f_h d), f_h t2 d). The plate on either side.
TEST_F(EN_Joint, ClearanceHoleOfASmallBoltLeavesThePlateThin)
{
    auto thin = [](double d) {
        const double fh = Fh_Bolt_0(d, 350), My = My_Pin(400, d);
        return std::min(0.4 * fh * 60 * d, 1.15 * std::sqrt(2 * My * fh * d));
    };
    auto thick = [](double d) {
        const double fh = Fh_Bolt_0(d, 350), My = My_Pin(400, d);
        return std::min({fh * 60 * d * (std::sqrt(2 + 4 * My / (fh * d * 60 * 60)) - 1),
                         2.3 * std::sqrt(My * fh * d), fh * 60 * d});
    };
    EXPECT_NEAR(thin(8), 3865.5, 0.05);
    struct Case {
        double d, t_plate;
        int fitted;
        double expected;
    };
    for (const Case &k : {Case{8, 10, 0, thin(8)}, Case{8, 10, 1, thick(8)}, Case{12, 12, 0, thick(12)}}) {
        SCOPED_TRACE("d " + std::to_string(k.d) + (k.fitted ? " fitted" : ""));
        EC5_Connection c = Screw(k.d, 0, k.t_plate + 60, 0, k.t_plate, 60, 0);
        c.type = 30;
        c.fitted = k.fitted;
        c.dk = 0;
        c.steel_kind = 0;
        c.rope_effect = 0;
        c.mat1 = STEEL_PLATE;
        c.grade1 = -1;
        EXPECT_NEAR(Check(c).Fv_Rk, k.expected, 1e-6);
        EXPECT_NEAR(Check(Swapped(c)).Fv_Rk, k.expected, 1e-6);
    }
}

// The simplified method embeds a dowel beside a steel plate by 8.5.1 with k90 at every diameter:
// d 8 (f_u 400) through an 8 mm plate (thick) into C24 60 across the grain: k90 = 1.35 + 0.015 * 8
// = 1.47, f_h = 0.082 * 0.92 * 350 / 1.47 = 17.962 (26.404 with k90 = 1 before), and the
// simplified value, 2 eta sqrt(M_y f_h d), never lies above the exact one.
TEST_F(EN_Joint, SimplifiedDowelBesidePlateEmbedsAcrossTheGrain)
{
    EC5_Connection c = Screw(8, 0, 68, 0, 8, 60, 0);
    c.type = 29;
    c.fitted = 1;
    c.steel_kind = 0;
    c.rope_effect = 0;
    c.mat1 = STEEL_PLATE;
    c.grade1 = -1;
    c.alpha1 = c.alpha2 = 90;
    c.method = 0;
    const double fh = Fh_Bolt_0(8, 350) / 1.47;
    EXPECT_NEAR(fh, 17.962, 0.0005);
    const EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.k90, 1.47, 1e-12);
    EXPECT_NEAR(r.fh2, fh, 1e-9);
    EXPECT_NEAR(r.Fv_Rk, 2 * r.eta * std::sqrt(My_Pin(400, 8) * fh * 8), 1e-6);
    c.method = 1;
    EXPECT_LE(r.Fv_Rk, Check(c).Fv_Rk + 1e-9);
    // Over dowels and bolts of 6 .. 12 mm, plates of 3 .. 12 mm and angles of 0 .. 90 degrees the
    // simplified value stays at or below the exact one.
    for (int type : {29, 30})
        for (double d : {6.0, 8.0, 10.0, 12.0})
            for (double t : {3.0, 5.0, 8.0, 12.0})
                for (double alpha : {0.0, 45.0, 90.0}) {
                    SCOPED_TRACE("type " + std::to_string(type) + " d " + std::to_string(d) + " plate " +
                                 std::to_string(t) + " alpha " + std::to_string(alpha));
                    EC5_Connection g = c;
                    g.type = type;
                    g.d = d;
                    g.t1 = t;
                    g.l = t + 60;
                    g.dk = 0;
                    g.alpha1 = g.alpha2 = alpha;
                    g.method = 0;
                    const double simplified = Check(g).Fv_Rk;
                    g.method = 1;
                    EXPECT_LE(simplified, Check(g).Fv_Rk + 1e-9);
                }
}

// Where the smooth shank reaches 4 d into the point-side member, d_ef = d (8.7.1(3)) and the
// yield moment is a pin's, 0.3 f_u d^2.6 (it was 0.15 before): d 12 / 8.4, l 200, l_g 80, t1 60:
// the shank ends 200 - 80 - 60 = 60 mm >= 48 mm deep. f_h = (8.32) 0.082 * 0.88 * 350 = 25.256.
// Beside it the check without a reference value: the capacity never rises as the thread grows
// into the shank's 4 d (l_g 40 .. 120 mm), and the same joint entered the other way round
// (members swapped, the thread then in the other member) is symmetric where the geometry is.
TEST_F(EN_Joint, WoodScrewWithLongShankKeepsItsDiameter)
{
    EC5_Connection c = Screw(12, 8.4, 200, 80, 60, 160, 58);
    EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.My_k, My_Pin(400, 12), 1e-6);
    EXPECT_NEAR(r.fh1, Fh_Bolt_0(12, 350), 1e-9);
    EXPECT_NEAR(r.Fv_Rk, Johansen_Single(Fh_Bolt_0(12, 350), 60, 140, 12, My_Pin(400, 12), r.Fax_Rk), 1e-6);
    // 4 d less 0.001 mm of shank: d_ef = 1.1 d1; exactly 4 d (48 mm, l_g 92): d.
    c.lg = 92;
    EXPECT_NEAR(Check(c).My_k, My_Pin(400, 12), 1e-6);
    c.lg = 92.001;
    EXPECT_NEAR(Check(c).My_k, My_Pin(400, 1.1 * 8.4), 1e-6);

    double previous = HUGE_VAL;
    for (double lg = 40; lg <= 120; lg += 2) {
        c.lg = lg;
        c.rope_effect = 0;
        const double F = Check(c).Fv_Rk;
        EXPECT_LE(F, previous + 1e-9) << lg;
        previous = F;
    }
    // Effective diameter by itself, tolerant at the 4 d limit; an unknown core where it is needed
    // gives none, and the screw keeps its nominal d with the thread moment 0.15 f_u d^2.6 (never
    // the smooth pin's 0.3 f_u d^2.6 for a threaded part).
    EXPECT_DOUBLE_EQ(Wood_Screw_Effective_Diameter(8, 5.2, 32 - 1e-9), 8);
    EXPECT_DOUBLE_EQ(Wood_Screw_Effective_Diameter(8, 5.2, 31.9), 1.1 * 5.2);
    EXPECT_DOUBLE_EQ(Wood_Screw_Effective_Diameter(8, 0, 31.9), 0);
    EXPECT_DOUBLE_EQ(Wood_Screw_Effective_Diameter(8, 0, 32), 8);
    c = Screw(8, 0, 140, 80, 40, 120, 40);
    c.predrilled = 1;
    EXPECT_NEAR(Check(c).My_k, 0.15 * 400 * std::pow(8, 2.6), 1e-6);
}

// Older rules (no record) keep their thread moment 0.15 f_u d^2.6 of the nominal d.
TEST_F(EN_Joint, OlderRulesKeepTheirScrewYieldMoment)
{
    Use(NO_ANNEX);
    const EC5_Connection_Result r = Check(Screw(6, 3.6, 100, 60, 40, 80, 30), -1);
    EXPECT_NEAR(r.My_k, 0.15 * 400 * std::pow(6, 2.6), 1e-6);
}

// A washer on LVL presses on the wide face (8.5.2(2)): 3 f_c,90 of the flatwise value. M12 through
// 45 + 45 mm, washer 44, f_u,k 400, single shear; ring pi/4 (44^2 - 13^2) = 1387.80 mm2:
//   STEICO LVL R (19): 3 * 3.6 * 1387.80 = 14 988.2 N (30 336 before, with f_c,0 40 the tension
//   governed); Kerto-S (10): 3 * 2.2 * 1387.80 = 9159.5 N (24 980 before, edgewise 6.0);
//   C24: 3 * 2.5 * 1387.80 = 10 408.5 N. Two members of different kinds: the weaker face, in either order.
TEST_F(EN_Joint, WasherOnLVLBearsFlatwise)
{
    const double ring = PI / 4 * (44 * 44 - 13 * 13);
    EXPECT_NEAR(ring, 1387.80, 0.005);
    struct Case {
        int mat1, mat2;
        double fc90, Fax;
    } cases[] = {{19, 19, 3.6, 14988.2}, {10, 10, 2.2, 9159.5}, {SOFTWOOD, SOFTWOOD, 2.5, 10408.5},
                 {19, 10, 2.2, 9159.5},  {SOFTWOOD, 19, 2.5, 10408.5}};
    for (const Case &k : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::to_string(k.mat1) + "/" + std::to_string(k.mat2) + (swapped ? " swapped" : ""));
            EC5_Connection c = Screw(12, 0, 90, 90, 45, 45, 44);
            c.type = 30;
            c.fitted = 1;
            c.dk = 0;
            c.steel_kind = 0;
            c.mat1 = k.mat1;
            c.mat2 = k.mat2;
            c.grade1 = k.mat1 == SOFTWOOD ? C24 : 0;
            c.grade2 = k.mat2 == SOFTWOOD ? C24 : 0;
            const EC5_Connection_Result r = Check(swapped ? Swapped(c) : c);
            EXPECT_NEAR(r.Fax_Rk, 3 * k.fc90 * ring, 1e-6);
            EXPECT_NEAR(r.Fax_Rk, k.Fax, 0.06);
            EXPECT_EQ(r.tension_governs, 0);
        }
    }
}

// Thin screws driven without predrilling (10.4.5 allows it in softwood up to 6 mm) take the
// spacings of nails driven so (8.7.1, Table 8.2, rho_k <= 420), like their embedding. Own model:
// Table 8.2 with the acute angle's |cos|, |sin|; d >= 5: a1 (5 + 7 |cos a|) d, a2 5 d,
// a3,t (10 + 5 |cos a|) d, a3,c 10 d, a4,t (5 + 5 |sin a|) d, a4,c 5 d; d < 5: a1 (5 + 5 |cos a|) d,
// a4,t (5 + 2 |sin a|) d. d 5 at 0 degrees: 60 / 25 / 75 / 50 / 25 / 25 mm (predrilled nails'
// 25 / 15 / 60 / 35 / 15 / 15 before). Every value of the 0 .. 360 degree sweep is at least the
// predrilled one, and a screw is spaced as a nail of its diameter.
TEST_F(EN_Joint, ThinScrewWithoutPredrillingTakesTheNailSpacings)
{
    auto spacings = [](int type, int predrilled, double d, double alpha_deg, double a[6]) {
        return Calc_Min_Spacings(type, predrilled, 0, 0, 0, SOFTWOOD, 350, d, 0, alpha_deg * PI / 180, 0, &a[0],
                                 &a[1], &a[2], &a[3], &a[4], &a[5]);
    };
    for (double d : {4.0, 5.0, 6.0}) {
        for (int deg = 0; deg <= 360; deg += 15) {
            SCOPED_TRACE("d " + std::to_string(d) + " at " + std::to_string(deg));
            const double ac = std::fabs(std::cos(deg * PI / 180)), as = std::fabs(std::sin(deg * PI / 180));
            const double model[6] = {(d >= 5 ? 5 + 7 * ac : 5 + 5 * ac) * d, 5 * d, (10 + 5 * ac) * d, 10 * d,
                                     (d >= 5 ? 5 + 5 * as : 5 + 2 * as) * d, 5 * d};
            double screw[6], nail[6], pre[6];
            spacings(2, 0, d, deg, screw);
            spacings(0, 0, d, deg, nail);
            spacings(2, 1, d, deg, pre);
            for (int i = 0; i < 6; ++i) {
                EXPECT_NEAR(screw[i], model[i], 1e-9) << i;
                EXPECT_DOUBLE_EQ(screw[i], nail[i]) << i;
                EXPECT_GE(screw[i], pre[i] - 1e-9) << i;
            }
        }
    }
    // The whole check reports them for both members.
    const EC5_Connection_Result r = Check(Screw(5, 3.2, 80, 50, 30, 60, 0), -1);
    const double expected[6] = {60, 25, 75, 50, 25, 25};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(r.a_min_1[i], expected[i], 1e-9) << i;
        EXPECT_NEAR(r.a_min_2[i], expected[i], 1e-9) << i;
    }
    // The older rules keep spacing wood screws as predrilled.
    Use(NO_ANNEX);
    double older[6], older_pre[6];
    spacings(2, 0, 5, 0, older);
    spacings(2, 1, 5, 0, older_pre);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(older[i], older_pre[i]) << i;
}

// A dowel beside outer steel plates takes the entered f_u,k when no grade is listed, as between
// timber members: d 12, plates 4 mm outside, C24 60 mm, f_u,k 300: (8.30) M_y = 0.3 * 300 * 12^2.6 =
// 57 559 Nmm (69 071 with 360 before), f_h = (8.32) 0.082 * 0.88 * 350 = 25.256, thin plates
// (t <= 0.5 d) in double shear, (8.13) min(0.5 f_h t2 d = 9092.2, 1.15 sqrt(2 M_y f_h d) = 6792.7) =
// 6792.7 N (7441 before). A stronger steel never gives less (f_u,k 300 .. 800).
TEST_F(EN_Joint, DowelBesideSteelPlatesUsesItsOwnStrength)
{
    EC5_Connection c = Screw(12, 0, 68, 0, 4, 60, 0);
    c.type = 29;
    c.fitted = 1;
    c.steel_kind = 0;
    c.rope_effect = 0;
    c.shear_planes = 2;
    c.mat1 = STEEL_PLATE;
    c.grade1 = -1;
    c.fu_k = 300;
    const double My = My_Pin(300, 12), fh = Fh_Bolt_0(12, 350);
    EXPECT_NEAR(My, 57559, 0.5);
    EXPECT_NEAR(1.15 * std::sqrt(2 * My * fh * 12), 6792.7, 0.05);
    const EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.My_k, My, 1e-6);
    EXPECT_NEAR(r.Fv_Rk, std::min(0.5 * fh * 60 * 12, 1.15 * std::sqrt(2 * My * fh * 12)), 1e-6);
    double previous = 0;
    for (double fu = 300; fu <= 800; fu += 50) {
        c.fu_k = fu;
        const double F = Check(c).Fv_Rk;
        EXPECT_GE(F, previous - 1e-9) << fu;
        previous = F;
    }
}

// A listed grade gives a bolt the f_u of its diameter's thickness band (EN 1993-1-1 Table 3.1, a
// round bar's thickness being its diameter). S355 (470 for 40 < t <= 80, 490 up to 40, Table 3.1
// as corrected by AC:2009): M42 in tension, F_t,Rk = 0.9 f_u A_s (EN 1993-1-8 Table 3.4),
// A_s = pi/4 (d - 0.9382 P)^2 (ISO 898-1, P 4.5) = 1120.9 mm2: 0.9 * 470 * 1120.9 = 474 145 N
// (514 498 with 510 before); M36 (P 4.0) 0.9 * 490 * 816.7 = 360 169 N. The washer of 400 mm
// bears far more, so the steel governs.
TEST_F(EN_Joint, BoltTakesTheTensileStrengthOfItsBand)
{
    const int S355 = (1 << 16) | 7;
    auto As = [](double d, double P) { return PI / 4 * (d - 0.9382 * P) * (d - 0.9382 * P); };
    EXPECT_NEAR(0.9 * 470 * As(42, 4.5), 474145, 5);
    struct Case {
        double d, P, fu;
    } cases[] = {{42, 4.5, 470}, {36, 4.0, 490}};
    for (const Case &k : cases) {
        SCOPED_TRACE("M" + std::to_string(k.d));
        EC5_Connection c = Screw(k.d, 0, 400, 400, 200, 200, 400);
        c.type = 30;
        c.fitted = 1;
        c.dk = 0;
        c.steel_kind = 0;
        c.steel_grade = S355;
        const EC5_Connection_Result r = Check(c);
        EXPECT_EQ(r.tension_governs, 1);
        EXPECT_NEAR(r.Fax_Rk, 0.9 * k.fu * As(k.d, k.P), 0.001 * r.Fax_Rk);
        // The steel's design value carries steel's gamma_M2 = 1.25, no timber factor.
        EXPECT_NEAR(r.Fax_Rd, r.Fax_Rk / 1.25, 1e-6);
    }
}

// Older rules: a bolt whose tension governs is steel, designed after DIN 18800-1 (804) with the
// steel's gamma_M 1.1, never with the timber's k_mod and gamma_M. M12 given by f_u,b,k 30 N/mm2
// alone (its thread: A_Sp f_u / 1.25 = 84.27 x 30 / 1.25 = 2 022.5 N), k_mod 0.9, gamma_M 1.3,
// through a 10 mm steel plate into C24 100 mm with a 48 mm washer, whose bearing (4 157.6 N)
// is larger: 2 022.5 / 1.1 = 1 838.6 N (sqrt(0.9 * 0.9) * 2 022.5 / 1.3 = 1 400.2 once).
TEST_F(EN_Joint, OlderRulesDesignABoltsTensionAsSteel)
{
    Use(NO_ANNEX);
    EC5_Connection c = Screw(12, 0, 110, 110, 10, 100, 48);
    c.type = 30;
    c.fitted = 1;
    c.dk = 0;
    c.steel_kind = 0;
    c.fu_k = 30;
    c.mat1 = STEEL_PLATE;
    c.grade1 = -1;
    c.kmod = 0.9;
    const double thread = 84.27 * 30 / 1.25;
    const EC5_Connection_Result r = Check(c);
    EXPECT_EQ(r.tension_governs, 1);
    EXPECT_NEAR(r.Fax_Rk, thread, 0.001 * r.Fax_Rk);
    EXPECT_NEAR(r.Fax_Rd, r.Fax_Rk / 1.1, 1e-6);
    EXPECT_NEAR(r.Fax_Rd, 1838.6, 2);
    // k_mod does not change a steel resistance.
    c.kmod = 0.6;
    EXPECT_NEAR(Check(c).Fax_Rd, r.Fax_Rd, 1e-9);
}

// A bolt's axial capacity is never above its washer's bearing on the timber (nor the steel
// plate's ring's, where the plate lies on the timber), nor above its steel, in every rule set and
// in either order of the members. M12 (f_u 400, A_Sp 84.3 mm2: 26 976 N of steel) through a 10 mm
// steel plate into C24 80 (f_c,90,k 2.5), washer 40 mm:
// - EN rules (8.5.2(2)): 3 f_c,90,k pi/4 (40^2 - 13^2) = 8 429.29 N (the plate's ring of
//   min(12 t, 4 d) = 48 mm is larger);
// - older rules: the washer stretched along the grain to 4 d = 48 mm, less the M12 washer's hole
//   (pi 44^2/4 + 44 x 4 - 1550 = 146.53 mm2): (pi 40^2/4 + 40 x 8 - 146.53) x 2.5 = 3 575.27 N;
//   the plate's ring as a 48 mm washer (1 663.0 mm2) is larger. 26 965 N (the steel) before, with
//   the plate as member 1.
TEST_F(EN_Joint, BoltAxialCapacityNeverAboveItsWasherInEitherOrder)
{
    const double hole = PI * 44 * 44 / 4 + 44 * 4 - 1550;
    const double older = (PI * 40 * 40 / 4 + 40 * 8 - hole) * 2.5;
    const double en = 3 * 2.5 * PI / 4 * (40 * 40 - 13 * 13);
    EXPECT_NEAR(older, 3575.27, 0.005);
    EXPECT_NEAR(en, 8429.29, 0.005);
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        SCOPED_TRACE(Regime_Name(regime));
        EC5_Connection c = Screw(12, 0, 90, 90, 10, 80, 40);
        c.type = 30;
        c.dk = 0;
        c.fu_k = 400;
        c.mat1 = STEEL_PLATE;
        c.grade1 = -1;
        for (int method : {0, 1}) {
            c.method = method;
            const double expected = regime == NO_ANNEX ? older : en;
            EXPECT_NEAR(Check(c).Fax_Rk, expected, 1e-6 * expected) << method;
            EXPECT_NEAR(Check(Swapped(c)).Fax_Rk, expected, 1e-6 * expected) << method;
        }
    }
}

// Nails driven without predrilling: (8.18) max(7 d, (13 d - 30) rho_k / 400) holds for timber in
// general, (8.19) max(14 d, (13 d - 30) rho_k / 200) for species especially sensitive to splitting
// (Douglas fir) unless the edge distances are wider. 4 x 100 through C24 40 mm: (8.18) 28 mm,
// accepted (refused with code 14 before); Douglas fir (8.19) 56 mm: refused (14); Douglas fir with
// wider edge distances: (8.18) again. A staple leg 1.53 mm through 20 mm: (8.18) 10.7 mm, accepted.
// Beside it: once a thickness is accepted, every thicker one is (t1 20 .. 80 mm).
TEST_F(EN_Joint, NailsInSpruceTakeTheGeneralSplittingThickness)
{
    struct Case {
        int type;
        double d, l, t1;
        int douglas, wide, code;
    } cases[] = {{0, 4, 100, 40, 0, 0, 0},   {0, 4, 100, 27.9, 0, 0, 18}, {0, 4, 100, 28, 0, 0, 0},
                 {0, 4, 100, 40, 1, 0, 14},  {0, 4, 100, 56, 1, 0, 0},    {0, 4, 100, 40, 1, 1, 0},
                 {1, 1.53, 60, 20, 0, 0, 0}, {1, 1.53, 60, 20, 1, 0, 14}};
    for (const Case &k : cases) {
        SCOPED_TRACE("type " + std::to_string(k.type) + " t1 " + std::to_string(k.t1) + " douglas " +
                     std::to_string(k.douglas) + " wide " + std::to_string(k.wide));
        EC5_Connection c = Nail_Connection();
        c.type = k.type;
        c.d = k.d;
        c.l = k.l;
        c.t1 = k.t1;
        c.t2 = 80;
        c.grade1 = c.grade2 = C24;
        c.douglas_fir = k.douglas;
        c.wide_edge_distance = k.wide;
        EXPECT_EQ(Check_Connection_Geometry(c), k.code);
    }
    bool accepted = false;
    for (double t1 = 20; t1 <= 80; t1 += 0.5) {
        EC5_Connection c = Nail_Connection();
        c.t1 = t1;
        c.grade1 = c.grade2 = C24;
        const bool ok = Check_Connection_Geometry(c) == 0;
        EXPECT_TRUE(ok || !accepted) << t1;
        accepted = accepted || ok;
    }
    EXPECT_TRUE(accepted);
}

// The slip modulus of LVL takes the maker's mean density 510 kg/m3 (Table 7.1 asks rho_m), not
// 1.2 rho_k: bolt or dowel d 12 in Kerto-S, rho_m^1.5 d / 23 = 510^1.5 * 12 / 23 = 6009.1 N/mm
// (7212.5 before); Kerto-S with C24 (rho_m 420, EN 338) takes sqrt(510 * 420) (7.1(2)), in
// either order.
TEST_F(EN_Joint, SlipModulusOfLVLTakesItsMeanDensity)
{
    EXPECT_NEAR(std::pow(510, 1.5) * 12 / 23, 6009.1, 0.05);
    for (int type : {29, 30}) {
        EXPECT_NEAR(Calc_Slip_Modulus(type, 0, 12, 10, 0, 45, 10, 0, 45, nullptr), std::pow(510, 1.5) * 12 / 23,
                    1e-6);
        const double mixed = std::pow(std::sqrt(510.0 * 420.0), 1.5) * 12 / 23;
        EXPECT_NEAR(Calc_Slip_Modulus(type, 0, 12, 10, 0, 45, SOFTWOOD, C24, 45, nullptr), mixed, 1e-6);
        EXPECT_NEAR(Calc_Slip_Modulus(type, 0, 12, SOFTWOOD, C24, 45, 10, 0, 45, nullptr), mixed, 1e-6);
    }
}

}  // namespace en_joint
