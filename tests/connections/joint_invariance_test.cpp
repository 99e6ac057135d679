// One joint, however it is entered, gives one capacity. Hand values from EN 1995-1-1:
// steel plates in single shear (8.9), (8.10) on whichever side the plate lies, the double-shear
// modes (8.7) with t1 the smaller of the head-side thickness and the point-side penetration
// (8.3.1.1), the simplified thickness factor at thicknesses that differ by 0.1 mm, the simplified
// nail capacity between members of different embedding strength (8.6f), the splitting
// messages (8.18), (8.19), and the checks that need no reference value: members swapped,
// thickness and length scans in 0.1 mm steps, a longer fastener never stronger.

#include "connection_fixture.h"
#include "connections/capacity.h"
#include "connections/check.h"
#include "connections/messages.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int SOFTWOOD = 0, GLULAM = 2, OSB = 4, PLYWOOD = 6, GYPSUM_FIBREBOARD = 9, LVL_FIXED = 10, STEEL_PLATE = 12,
              ALU_PLATE = 16, LVL = 19;
constexpr int C24 = 5;       // EN 338 C24, rho_k 350 kg/m3
constexpr int GL24H = 2;     // EN 14080 GL24h, rho_k 385 kg/m3
constexpr int S235 = 5;      // steel grade S235, f_u 360 N/mm2
constexpr double RHO_C24 = 350.0;

class Joint : public Connection_Test {
protected:
    // Common ground: k_mod 0.8, partial factors 1.3 / 1.3 / 1.1, service class 1, no rope effect.
    static EC5_Connection Base(int type, double d, double l, double fu)
    {
        EC5_Connection c = Nail_Connection();
        c.type = type;
        c.d = d;
        c.dk = 2 * d;
        c.l = l;
        c.lg = l;
        c.fu_k = fu;
        c.steel_grade = -1;
        c.kmod = 0.8;
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        c.mat1 = c.mat2 = SOFTWOOD;
        c.grade1 = c.grade2 = C24;
        c.wide_edge_distance = 1;  // the 7 d rule against splitting (8.18): thin members pass
        return c;
    }
    static EC5_Connection Bolt_M12(double t_plate, bool plate_first)
    {
        EC5_Connection c = Base(30, 12, 0, 400);
        c.fitted = 1;
        c.dk = 0;
        c.dw = 44;
        c.steel_kind = 0;
        Place_Plate(c, STEEL_PLATE, t_plate, 100, plate_first);
        return c;
    }
    static EC5_Connection Dowel_16(double t_plate, bool plate_first)
    {
        EC5_Connection c = Base(29, 16, 0, 360);
        c.steel_grade = S235;
        c.fitted = 1;
        c.dk = 0;
        c.alpha1 = c.alpha2 = 90;
        Place_Plate(c, STEEL_PLATE, t_plate, 100, plate_first);
        return c;
    }
    static void Place_Plate(EC5_Connection &c, int plate, double t_plate, double t_timber, bool plate_first)
    {
        c.l = t_plate + t_timber;
        c.lg = c.l;
        if (plate_first) {
            c.mat1 = plate, c.grade1 = plate == ALU_PLATE ? 0 : -1, c.t1 = t_plate;
            c.mat2 = SOFTWOOD, c.grade2 = C24, c.t2 = t_timber;
        } else {
            c.mat1 = SOFTWOOD, c.grade1 = C24, c.t1 = t_timber;
            c.mat2 = plate, c.grade2 = plate == ALU_PLATE ? 0 : -1, c.t2 = t_plate;
        }
    }
    // Fv_Rk of a verified joint; -1 when the check refuses it.
    double Fv(const EC5_Connection &c, int *code = nullptr)
    {
        EC5_Connection_Result r;
        const int k = Check_Connection(c, &r);
        if (code)
            *code = k;
        last_ = r;
        return k == 0 ? r.Fv_Rk : -1.0;
    }
    // Fv_Rd of a verified joint; -1 when the check refuses it. The scans compare design values:
    // the older rules compare the modes after each mode's own partial factor (1.3, 1.2, 1.1) and
    // report the governing one undivided, so where the governing mode changes group the
    // characteristic value steps by the ratio of the factors while the design value runs on.
    double Fd(const EC5_Connection &c, int *code = nullptr)
    {
        return Fv(c, code) < 0 ? -1.0 : last_.Fv_Rd;
    }
    EC5_Connection_Result last_;
};

// EN 1995-1-1 (8.30): M_y,Rk = 0.3 f_u,k d^2.6; (8.32) f_h,0,k = 0.082 (1 - 0.01 d) rho_k;
// (8.31), (8.33): f_h,alpha,k = f_h,0,k / (k90 sin^2 alpha + cos^2 alpha), k90 = 1.35 + 0.015 d.
double My_Pin(double fu, double d) { return 0.3 * fu * std::pow(d, 2.6); }
double Fh_Bolt(double d, double rho, double alpha_deg)
{
    const double s = std::sin(alpha_deg * M_PI / 180), c = std::cos(alpha_deg * M_PI / 180);
    return 0.082 * (1 - 0.01 * d) * rho / ((1.35 + 0.015 * d) * s * s + c * c);
}
// (8.15) nails without predrilling, (8.20) plywood.
double Fh_Nail(double d, double rho) { return 0.082 * rho * std::pow(d, -0.3); }
double Fh_Plywood_Nail(double d, double rho) { return 0.11 * rho * std::pow(d, -0.3); }

// 1. A plate in single shear, on the head side or on the point side: the same joint. By hand:
//  M12 bolt f_u,k 400 (fitted hole), 4 mm plate, C24 100 mm, alpha 0: thin plate (t <= 0.5 d),
//    M_y = 0.3 * 400 * 12^2.6 = 76745 Nmm, f_h = 0.082 * 0.88 * 350 = 25.256 N/mm2,
//    annex: (8.9b) 1.15 sqrt(2 M_y f_h d) = 7843.5 N; older rules without the 1.15: 6820.5 N;
//    simplified method sqrt(2 M_y f_h d) = 6820.5 N (t_req 3.93 sqrt(M_y/(f_h d)) = 62.5 < 100).
//  Dowel 16 (S235, f_u 360), 5 mm plate, C24 100, alpha 90: thin, f_h = 24.108 / 1.59 = 15.162,
//    M_y = 145927 Nmm, (8.9b) 1.15 sqrt(2 M_y f_h d) = 9676.6 N.
//  M12 bolt, 12 mm plate (thick, t >= d): (8.10d) 2.3 sqrt(M_y f_h d) = 11092.4 N.
//  M12 bolt, 9 mm plate (between): linear interpolation, x = 2 t/d - 1 = 0.5 (8.2.3(1)).
TEST_F(Joint, PlateOnEitherSideOfASingleShearJointIsClassedByItsThickness)
{
    const double My12 = My_Pin(400, 12), fh12 = Fh_Bolt(12, RHO_C24, 0);
    const double My16 = My_Pin(360, 16), fh16 = Fh_Bolt(16, RHO_C24, 90);
    EXPECT_NEAR(My12, 76745.4, 0.05);
    EXPECT_NEAR(fh12, 25.256, 1e-9);
    const double thin12 = std::sqrt(2 * My12 * fh12 * 12), thick12 = 2 * std::sqrt(My12 * fh12 * 12);
    struct Case {
        const char *what;
        Regime regime;
        int method;
        std::function<EC5_Connection(bool)> joint;
        double hand;
        double printed;  // the review's value, to the tenth of a newton
    };
    const Case cases[] = {
        {"M12, 4 mm, annex, exact", ANNEX_FLAG1, 1, [](bool f) { return Bolt_M12(4, f); }, 1.15 * thin12, 7843.5},
        {"M12, 4 mm, older, exact", NO_ANNEX, 1, [](bool f) { return Bolt_M12(4, f); }, thin12, 6820.5},
        {"M12, 4 mm, annex, simplified", ANNEX_FLAG1, 0, [](bool f) { return Bolt_M12(4, f); }, thin12, 6820.5},
        {"M12, 4 mm, older, simplified", NO_ANNEX, 0, [](bool f) { return Bolt_M12(4, f); }, thin12, 6820.5},
        {"dowel 16, 5 mm, annex, exact", ANNEX_FLAG1, 1, [](bool f) { return Dowel_16(5, f); },
         1.15 * std::sqrt(2 * My16 * fh16 * 16), 9676.6},
        {"M12, 12 mm, annex, exact", ANNEX_FLAG1, 1, [](bool f) { return Bolt_M12(12, f); }, 1.15 * thick12,
         11092.4},
        {"M12, 9 mm, annex, exact", ANNEX_FLAG1, 1, [](bool f) { return Bolt_M12(9, f); },
         1.15 * (0.5 * thin12 + 0.5 * thick12), 9468.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Use(k.regime);
        EXPECT_NEAR(k.hand, k.printed, 0.06);
        for (bool plate_first : {true, false}) {
            SCOPED_TRACE(plate_first ? "plate member 1" : "plate member 2");
            EC5_Connection c = k.joint(plate_first);
            c.method = k.method;
            EXPECT_NEAR(Fv(c), k.hand, 1e-6 * k.hand);
        }
    }
}

// Members swapped, plate thickness scanned in 0.1 mm steps through thin, between and thick (steel
// and aluminium, both methods, both regimes, single shear): both orders give one capacity, the
// design values agree, and neighbours differ by less than 5 % (the interpolation of 8.2.3(1) is
// linear, so there is no step at 0.5 d or d; the bearing of an aluminium plate, EN 1999-1-1
// Table 8.5, is proportional to t, so the scan starts at 3 mm where 0.1 mm is 3.3 %).
TEST_F(Joint, PlateThicknessScanIsOneCurveWhicheverSideThePlateIsOn)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (int method : {0, 1}) {
            for (int plate : {STEEL_PLATE, ALU_PLATE}) {
                SCOPED_TRACE(std::string(Regime_Name(regime)) + (method ? " exact " : " simplified ") +
                             (plate == ALU_PLATE ? "aluminium" : "steel"));
                double previous = -1;
                for (int i = 30; i <= 160; ++i) {
                    const double t = 0.1 * i;
                    EC5_Connection c = Bolt_M12(t, true);
                    Place_Plate(c, plate, t, 100, true);
                    c.method = method;
                    EC5_Connection_Result a, b;
                    ASSERT_EQ(Check_Connection(c, &a), 0) << t;
                    Place_Plate(c, plate, t, 100, false);
                    ASSERT_EQ(Check_Connection(c, &b), 0) << t;
                    EXPECT_NEAR(b.Fv_Rk, a.Fv_Rk, 1e-9 * a.Fv_Rk) << t;
                    EXPECT_NEAR(b.Fv_Rd, a.Fv_Rd, 1e-9 * a.Fv_Rd) << t;
                    if (previous > 0) {
                        EXPECT_LT(std::fabs(a.Fv_Rk - previous), 0.05 * previous) << t;
                    }
                    previous = a.Fv_Rk;
                }
            }
        }
    }
}

// A nail driven through the timber into a steel plate on the point side is the joint of the plate
// first, when the plate anchors it (minimum anchorage d: an annex record with the national flag 0).
// Nail 4 x 65, C24 60, plate 5 mm (thick, t >= d), annex: the timber holds it over 60 mm both ways;
// by hand (8.10): c = f_h t d (sqrt(2 + 4 M_y/(f_h d t^2)) - 1), d = 2.3 sqrt(M_y f_h d), e = f_h t d
// with f_h = 0.082 * 350 * 4^-0.3 (8.15), M_y = 0.3 * 600 * 4^2.6 (8.14): d governs, 1628.2 N.
TEST_F(Joint, NailIntoAPointSidePlateIsThePlateFirstJoint)
{
    Use(ANNEX_FLAG0);
    const double d = 4, fh = Fh_Nail(d, RHO_C24), My = My_Pin(600, d);
    const double hand = std::min({fh * 60 * d * (std::sqrt(2 + 4 * My / (fh * d * 3600)) - 1),
                                  2.3 * std::sqrt(My * fh * d), fh * 60 * d});
    EXPECT_NEAR(hand, 1628.2, 0.06);
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        EC5_Connection c = Base(0, d, 65, 600);
        c.method = method;
        Place_Plate(c, STEEL_PLATE, 5, 60, true);
        c.l = 65;
        EC5_Connection_Result a, b;
        ASSERT_EQ(Check_Connection(c, &a), 0);
        Place_Plate(c, STEEL_PLATE, 5, 60, false);
        c.l = 65;
        ASSERT_EQ(Check_Connection(c, &b), 0);
        EXPECT_NEAR(b.Fv_Rk, a.Fv_Rk, 1e-9 * a.Fv_Rk);
        EXPECT_NEAR(b.Fv_Rd, a.Fv_Rd, 1e-9 * a.Fv_Rd);
        if (method == 1) {
            EXPECT_NEAR(a.Fv_Rk, hand, 1e-6 * hand);
        }
    }
}

// 2. Double shear, the nail's point in the third member: t1 = min(head-side thickness, point-side
// penetration) (EN 1995-1-1 8.3.1.1). By hand, (8.7) with f_h = 0.082 rho_k d^-0.3 (8.15) and
// M_y = 0.3 f_u d^2.6 (8.14), f_u 600, beta = 1:
//   g = f_h t1 d, h = 0.5 f_h t2 d, j = 1.05 f_h t1 d / 3 (sqrt(4 + 12 M_y/(f_h d t1^2)) - 1),
//   k = 1.15 sqrt(2 M_y f_h d); the older rules without 1.05 and 1.15, each mode compared after
//   its own partial factor 1.3 / 1.3 / 1.2 / 1.1 (DIN 1052 practice).
//   d 5, l 150, C24 50/60/50: penetration 40, annex: j with t1 = 40 = 1532.6 N (not 1663.8).
//   d 4, t1 28, t2 40, l 90: penetration 22, annex: j with t1 = 22 = 864.9 N (not 972.5).
double Double_Shear_Hand(double d, double t1, double t2, bool annex, double My)
{
    const double fh = Fh_Nail(d, RHO_C24);
    const double a105 = annex ? 1.05 : 1.0, a115 = annex ? 1.15 : 1.0;
    const double modes[4] = {fh * t1 * d, 0.5 * fh * t2 * d,
                             a105 * fh * t1 * d / 3 * (std::sqrt(4 + 12 * My / (fh * d * t1 * t1)) - 1),
                             a115 * std::sqrt(2 * My * fh * d)};
    const double divisor[4] = {1.3, 1.3, 1.2, 1.1};
    double best = HUGE_VAL, cap = 0;
    for (int i = 0; i < 4; ++i) {
        const double v = annex ? modes[i] : modes[i] / divisor[i];
        if (v < best)
            best = v, cap = modes[i];
    }
    return cap;
}

TEST_F(Joint, DoubleShearNailEndingInTheThirdMemberUsesItsPenetration)
{
    // The review's values, to the tenth of a newton.
    EXPECT_NEAR(Double_Shear_Hand(5, 40, 60, true, My_Pin(600, 5)), 1532.6, 0.06);
    EXPECT_NEAR(Double_Shear_Hand(5, 50, 60, true, My_Pin(600, 5)), 1663.8, 0.06);  // the value of t1 = 50
    EXPECT_NEAR(Double_Shear_Hand(4, 22, 40, true, My_Pin(600, 4)), 864.9, 0.06);
    // Nails (type 0, M_y (8.14)) and an ASSY screw of d 8 (type 14, M_y,k 23000 Nmm of its approval
    // ETA-11/0190; f_h by (8.15) as for a nail of d <= 8) whose point ends in the third member.
    struct Case {
        int type;
        double d, t1, t2, l, penetration, My;
    };
    const Case cases[] = {
        {0, 5, 50, 60, 150, 40, My_Pin(600, 5)}, {0, 4, 28, 40, 90, 22, My_Pin(600, 4)},
        {0, 4, 28, 40, 96, 28, My_Pin(600, 4)},  {0, 4, 28, 40, 120, 28, My_Pin(600, 4)},
        {14, 8, 40, 40, 112, 32, 23000},          {14, 8, 40, 40, 116, 36, 23000},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " type " + std::to_string(k.type) + " d " +
                         std::to_string(k.d) + " l " + std::to_string(k.l));
            EC5_Connection c = Base(k.type, k.d, k.l, 600);
            c.d1 = 5;
            c.steel_kind = 0;  // the approval's standard steel
            c.shear_planes = 2;
            c.method = 1;
            c.t1 = k.t1;
            c.t2 = k.t2;
            const double hand =
                Double_Shear_Hand(k.d, std::min(k.t1, k.penetration), k.t2, regime != NO_ANNEX, k.My);
            EXPECT_NEAR(Fv(c), hand, 1e-6 * hand);
            EXPECT_NEAR(last_.t_pen, k.penetration, 1e-9);
            // The single-fastener evaluation takes its axial part from the same penetration.
            EC5_Connection_Result one;
            Calc_Fastener_Capacity(c, &one);
            EXPECT_NEAR(one.t_pen, k.penetration, 1e-9);
            EXPECT_NEAR(one.lef, last_.lef, 1e-9);
        }
    }
}

// Double shear, nail 4 x 84 through C24 30 / 40 / 30: the point ends 14 mm into the third member,
// below 4 d = 16 and 8 d = 32. The penetration reported and used is those 14 mm, not the middle
// member's 40. With an anchorage of d (annex flag 0) the joint stands. By hand: a smooth nail with a
// point-side penetration below 8 d has no withdrawal capacity (EN 1995-1-1 8.3.2(7)), so
// F_ax,Rk = 0 and no rope effect; F_v,Rk by (8.7) with t1 = min(30, 14) (8.3.1.1), mode (j)
// 1.05 f_h t1 d / 3 (sqrt(4 + 12 M_y / (f_h d t1^2)) - 1) = 763.6 N (not 812.6 N, which adds a rope
// share of 196 / 4 N withdrawn over 40 mm). Where the anchorage is 4 d the check refuses the
// joint as too short for double shear (code 7).
TEST_F(Joint, DoubleShearPointShortInTheThirdMemberKeepsItsPenetration)
{
    const double hand = Double_Shear_Hand(4, 14, 40, true, My_Pin(600, 4));
    EXPECT_NEAR(hand, 763.6, 0.05);
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int method : {0, 1}) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " method " + std::to_string(method));
            EC5_Connection c = Base(0, 4, 84, 600);
            c.shear_planes = 2;
            c.t1 = 30;
            c.t2 = 40;
            c.method = method;
            c.rope_effect = 1;
            int code = 0;
            const double F = Fv(c, &code);
            EXPECT_NEAR(last_.t_pen, 14, 1e-9);
            if (regime != ANNEX_FLAG0) {
                EXPECT_EQ(code, 7);
                continue;
            }
            ASSERT_EQ(code, 0);
            EXPECT_EQ(last_.Fax_Rk, 0.0);
            EXPECT_EQ(last_.rope_share, 0.0);
            if (method == 1) {
                EXPECT_NEAR(F, hand, 1e-6 * hand);
            }
            EC5_Connection_Result one;
            Calc_Fastener_Capacity(c, &one);
            EXPECT_NEAR(one.t_pen, 14, 1e-9);
            EXPECT_EQ(one.Fax_Rk, 0.0);
        }
    }
}

// A steel plate in the middle of a double-shear nailed joint (8.11): the side member on the point
// side holds the nail over its penetration. Nail 5 x 95, C24 50 / steel plate 5 / C24 50: the
// point ends 40 mm into the third member, t1 = 40. By hand, annex, f_h = 0.082 * 350 * 5^-0.3,
// M_y = 0.3 * 600 * 5^2.6: (8.11f) f_h t1 d, (8.11g) f_h t1 d (sqrt(2 + 4 M_y/(f_h d t1^2)) - 1),
// (8.11h) 2.3 sqrt(M_y f_h d): g governs, 1868.8 N (2159.6 N with t1 = 50).
TEST_F(Joint, CentrePlateNailEndingInTheThirdMemberUsesItsPenetration)
{
    Use(ANNEX_FLAG1);
    const double d = 5, fh = Fh_Nail(d, RHO_C24), My = My_Pin(600, d);
    auto hand = [&](double t1) {
        return std::min({fh * t1 * d, fh * t1 * d * (std::sqrt(2 + 4 * My / (fh * d * t1 * t1)) - 1),
                         2.3 * std::sqrt(My * fh * d)});
    };
    EXPECT_NEAR(hand(40), 1868.8, 0.06);
    EXPECT_NEAR(hand(50), 2159.6, 0.06);
    const struct {
        double l, t1_used;
    } cases[] = {{95, 40}, {105, 50}, {120, 50}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.l);
        EC5_Connection c = Base(0, d, k.l, 600);
        c.shear_planes = 2;
        c.method = 1;
        c.t1 = 50;
        c.mat2 = STEEL_PLATE, c.grade2 = -1, c.t2 = 5;
        EXPECT_NEAR(Fv(c), hand(k.t1_used), 1e-6 * hand(k.t1_used));
    }
}

// 3. Simplified method, thickness factor. Nail 3.1 x 70, f_u 600, plywood (grade 1, rho_k 350,
// k = 0.9) on C24 60 mm, single shear. By hand: f_h,1 = 0.11 rho d^-0.3 (8.20), f_h,2 = 0.082 rho
// d^-0.3 (8.15), beta = f_h,2 / f_h,1, t1,req = 1.15 (2 sqrt(beta/(1+beta)) + 2) sqrt(M_y/(f_h,1 d))
// = 24.09 (above 7 d), eta = t1 / t1,req, F = 0.9 eta sqrt(2 M_y f_h,1 d):
//   9.9 mm: eta = 0.411, 281.6 N (not 685.3 with eta = 1); 10 mm: eta = 0.415, 284.5 N.
// Double shear plywood 10 / C24 60 / plywood 10: the nail 3.1 x 80 ends at the far face of the third
// member, 3.1 x 85 passes it: both keep the side member's eta, 284.5 N per shear plane. (A
// penetration of 10 mm anchors the third member's plane only where the minimum anchorage is d,
// an annex record with the national flag 0; elsewhere the check refuses the joint, code 8.)
TEST_F(Joint, SimplifiedThicknessFactorKeepsTheThinSideMember)
{
    const double d = 3.1, My = My_Pin(600, d);
    const double fh1 = Fh_Plywood_Nail(d, 350), fh2 = Fh_Nail(d, 350), beta = fh2 / fh1;
    const double t1_req = 1.15 * (2 * std::sqrt(beta / (1 + beta)) + 2) * std::sqrt(My / (fh1 * d));
    ASSERT_GT(t1_req, 7 * d);
    const double R0 = std::sqrt(2 * My * fh1 * d);
    EXPECT_NEAR(9.9 / t1_req, 0.411, 5e-4);
    EXPECT_NEAR(0.9 * 9.9 / t1_req * R0, 281.6, 0.05);
    EXPECT_NEAR(0.9 * 10 / t1_req * R0, 284.5, 0.05);
    struct Case {
        const char *what;
        int planes;
        double t1, l;
    };
    const Case cases[] = {
        {"9.9 mm, single", 1, 9.9, 70},  {"10 mm, single", 1, 10, 70},   {"9.9 mm, point at the face", 1, 9.9, 69.9},
        {"10 mm, double, 80", 2, 10, 80}, {"10 mm, double, 85", 2, 10, 85}, {"9.9 mm, double, 90", 2, 9.9, 90},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &k : cases) {
            if (k.planes == 2 && regime != ANNEX_FLAG0)
                continue;
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " " + k.what);
            EC5_Connection c = Base(0, d, k.l, 600);
            c.mat1 = PLYWOOD;
            c.grade1 = 1;
            c.t1 = k.t1;
            c.t2 = 60;
            c.shear_planes = k.planes;
            c.method = 0;
            const double hand = 0.9 * k.t1 / t1_req * R0;
            EXPECT_NEAR(Fv(c), hand, 1e-6 * hand);
            EXPECT_NEAR(last_.eta, k.t1 / t1_req, 1e-9);
        }
    }
}

// Nail 4 x 80, f_u 600, plywood grade 3 (rho_k 600, k = 0.8) on C24 60 mm, single shear. By hand:
// f_h,1 = 0.11 * 600 * 4^-0.3 = 43.54 (8.20), R0 = sqrt(2 M_y f_h,1 d) = 1518.2 N, t1,req = 21.98
// from the formula, raised to the panel minimum 6 d = 24; eta = t1 / 24:
//   19.8 mm: 1002.0 N; 19.9 mm: 1007.1 N (not 1214.5 with eta = 1); 20 mm: 1012.1 N.
TEST_F(Joint, SimplifiedThicknessFactorOfAThickerPanelJustBelowItsMinimum)
{
    const double d = 4, My = My_Pin(600, d), fh1 = Fh_Plywood_Nail(d, 600);
    const double beta = Fh_Nail(d, RHO_C24) / fh1;
    ASSERT_LT(1.15 * (2 * std::sqrt(beta / (1 + beta)) + 2) * std::sqrt(My / (fh1 * d)), 6 * d);
    const double R0 = std::sqrt(2 * My * fh1 * d);
    EXPECT_NEAR(R0, 1518.2, 0.05);
    const struct {
        double t1, printed;
    } cases[] = {{19.8, 1002.0}, {19.9, 1007.1}, {20.0, 1012.1}};
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (const auto &k : cases) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " " + std::to_string(k.t1));
            EC5_Connection c = Base(0, d, 80, 600);
            c.mat1 = PLYWOOD;
            c.grade1 = 3;
            c.t1 = k.t1;
            c.t2 = 60;
            c.method = 0;
            const double hand = 0.8 * k.t1 / (6 * d) * R0;
            EXPECT_NEAR(hand, k.printed, 0.06);
            EXPECT_NEAR(Fv(c), hand, 1e-6 * hand);
        }
    }
}

// Thicknesses of the head-side member in 0.1 mm steps (panels and timber, single and double
// shear, nails and screws, both methods and regimes, fasteners long enough to pass): the design
// values of neighbours differ by less than 5 %. No rule of the standard steps inside these
// ranges: the thickness factor and the Johansen modes are continuous in t.
TEST_F(Joint, HeadSideThicknessScanHasNoStep)
{
    struct Case {
        const char *what;
        int type, mat1, grade1, planes;
        double d, l, t2, from, to;
    };
    const Case cases[] = {
        {"nail, plywood 1", 0, PLYWOOD, 1, 1, 3.1, 70, 60, 6.0, 10.0},
        {"nail, plywood 3", 0, PLYWOOD, 3, 1, 3.1, 80, 60, 15.0, 20.0},
        {"nail, plywood 1, double", 0, PLYWOOD, 1, 2, 3.1, 85, 60, 8.0, 12.5},
        {"nail, C24", 0, SOFTWOOD, C24, 1, 4.0, 100, 60, 28.0, 40.0},
        {"nail, C24, double", 0, SOFTWOOD, C24, 2, 4.0, 110, 40, 28.0, 35.0},
        {"wood screw, C24", 2, SOFTWOOD, C24, 1, 6.0, 100, 60, 40.0, 45.0},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int method : {0, 1}) {
            for (const Case &k : cases) {
                SCOPED_TRACE(std::string(Regime_Name(regime)) + (method ? " exact " : " simplified ") + k.what);
                double previous = -1;
                for (int i = 0; k.from + 0.1 * i <= k.to + 1e-9; ++i) {
                    EC5_Connection c = Base(k.type, k.d, k.l, 600);
                    c.mat1 = k.mat1;
                    c.grade1 = k.grade1;
                    c.t1 = k.from + 0.1 * i;
                    c.t2 = k.t2;
                    c.shear_planes = k.planes;
                    c.method = method;
                    c.predrilled = k.type == 2;
                    int code = 0;
                    const double F = Fd(c, &code);
                    if (code != 0) {
                        // Only a third member thinner than the 4 d that anchors its plane.
                        EXPECT_TRUE(k.planes == 2 && c.t1 < 4 * k.d && (code == 7 || code == 8)) << c.t1;
                        previous = -1;
                        continue;
                    }
                    ASSERT_GT(F, 0) << c.t1;
                    if (previous > 0) {
                        EXPECT_LT(std::fabs(F - previous), 0.05 * previous) << c.t1;
                    }
                    previous = F;
                }
            }
        }
    }
}

// Fastener length in 0.1 mm steps (point-side penetration scan) and a longer fastener on thin
// members, with and without the rope effect (its axial part is withdrawn over the point-side
// penetration). Bound between the design values of verified neighbours: 5 %. The steps that the standard prescribes are
// allowed and nothing else:
//  - a penetration below 4 d does not anchor the shear plane (EN 1995-1-1 8.3.1.2, 8.3.1.1 with
//    the older rules' minimum 4 d): the check refuses the joint (codes 6, 7, 8), or the simplified
//    thickness factor is 0 and then jumps to 4 d / t2,req at 4 d (the linear reduction up to the
//    required penetration);
//  - in double shear the third member's plane counts from a penetration of 4 d, so below it the
//    check refuses the joint (code 7 or 8);
//  - with the rope effect, a wood screw's withdrawal capacity starts at a point-side penetration of
//    the thread of 6 d (EN 1995-1-1 8.7.2).
// Beyond that, a longer fastener is never stronger: the capacity rises with the penetration and
// stays at the value of the fastener that ends at the far face once it passes.
TEST_F(Joint, LongerFastenerIsNeverStrongerAndPenetrationScanHasNoOtherStep)
{
    struct Case {
        const char *what;
        int type, mat1, grade1, planes;
        double d, t1, t2;
    };
    const Case cases[] = {
        {"nail, plywood 10 on C24 60", 0, PLYWOOD, 1, 1, 3.1, 10, 60},
        {"nail, plywood 10 / C24 60 / plywood 10", 0, PLYWOOD, 1, 2, 3.1, 10, 60},
        {"nail, C24 30 on C24 60", 0, SOFTWOOD, C24, 1, 4.0, 30, 60},
        {"nail, C24 30 / 40 / 30", 0, SOFTWOOD, C24, 2, 4.0, 30, 40},
        {"wood screw, C24 40 on C24 60", 2, SOFTWOOD, C24, 1, 6.0, 40, 60},
        {"staple, C24 24 on C24 40", 1, SOFTWOOD, C24, 1, 1.8, 24, 40},
        {"ASSY screw, C24 30 / 40 / 30", 14, SOFTWOOD, C24, 2, 6.0, 30, 40},
        {"ASSY screw, C24 30 on C24 60", 14, SOFTWOOD, C24, 1, 6.0, 30, 60},
        {"ASSY screw, C24 40 / 40 / 40", 14, SOFTWOOD, C24, 2, 8.0, 40, 40},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int method : {0, 1}) {
            for (int rope : {0, 1}) {
                for (const Case &k : cases) {
                    SCOPED_TRACE(std::string(Regime_Name(regime)) + (method ? " exact " : " simplified ") + k.what +
                                 (rope ? ", rope effect" : ""));
                    const double full = k.planes == 1 ? k.t1 + k.t2 : 2 * k.t1 + k.t2;
                    auto joint = [&](double l) {
                        EC5_Connection c = Base(k.type, k.d, l, k.type == 1 ? 800 : 600);
                        c.d1 = 0.7 * k.d;
                        c.mat1 = k.mat1;
                        c.grade1 = k.grade1;
                        c.t1 = k.t1;
                        c.t2 = k.t2;
                        if (k.planes == 2)
                            c.mat2 = SOFTWOOD, c.grade2 = C24;
                        c.shear_planes = k.planes;
                        c.method = method;
                        c.predrilled = k.type == 2;
                        c.rope_effect = rope;
                        return c;
                    };
                    int code_full = 0;
                    const double F_full = Fd(joint(full), &code_full);
                    if (code_full != 0) {
                        // A third member thinner than the 4 d that anchors its plane: refused whatever the length.
                        EXPECT_TRUE(k.planes == 2 && k.t1 < 4 * k.d && (code_full == 7 || code_full == 8));
                        continue;
                    }
                    ASSERT_GT(F_full, 0);
                    double previous = -1, previous_pen = 0;
                    const double first = full - (k.planes == 1 ? k.t2 : k.t1) + 2 * k.d;
                    for (int i = 0; first + 0.1 * i <= full + 30 + 1e-9; ++i) {
                        const double l = first + 0.1 * i;
                        int code = 0;
                        const double F = Fd(joint(l), &code);
                        // The point-side penetration by geometry: into member 2, or into the third member.
                        const double pen = k.planes == 1 ? std::min(l - k.t1, k.t2) : std::min(l - k.t1 - k.t2, k.t1);
                        const bool below_4d = pen < 4 * k.d - 1e-9;
                        if (code != 0) {
                            // Refused only where the point-side plane is not anchored.
                            EXPECT_TRUE(below_4d) << l << " code " << code;
                            previous = -1;
                            continue;
                        }
                        EXPECT_LE(F, F_full * (1 + 1e-9)) << l;
                        if (l >= full) {
                            EXPECT_NEAR(F, F_full, 1e-9 * F_full) << l;
                        }
                        if (previous >= 0) {
                            EXPECT_GE(F, previous * (1 - 1e-9)) << l;
                            const bool at_4d = previous_pen < 4 * k.d - 1e-9 && !below_4d;
                            const bool at_6d_screw = rope && k.type == 2 && previous_pen < 6 * k.d - 1e-9 &&
                                                     pen >= 6 * k.d - 1e-9;
                            if (!at_4d && !at_6d_screw && previous > 0) {
                                EXPECT_LT(F - previous, 0.05 * previous) << l;
                            }
                        }
                        previous = F;
                        previous_pen = pen;
                    }
                }
            }
        }
    }
}

// Simplified method, nails between members of different embedding strength. The capacity is the
// ductile mode (8.6f) of EN 1995-1-1 without its factor 1.15 and the rope effect,
// sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) with beta = f_h,2 / f_h,1, which reads
// sqrt(2 M_y d * 2 f_h,1 f_h,2 / (f_h,1 + f_h,2)): the members enter alike. By hand, nail 4 x 100,
// f_u 600, C24 40 / GL24h 60: M_y = 0.3 * 600 * 4^2.6 = 6616.5 Nmm (8.14), f_h = 0.082 rho_k d^-0.3
// (8.15): C24 (rho_k 350) 18.935, GL24h (385) 20.828 N/mm2, beta = 1.1: 1024.7 N whichever member
// comes first (not 1001.1 N with C24 first and 1050.0 N with GL24h first); C24 / C24: 1001.1 N
// (beta = 1). Both members are thick enough for the factor eta to be 1 (t1,req < 40).
TEST_F(Joint, SimplifiedNailBetweenMembersOfDifferentEmbeddingStrength)
{
    const double d = 4, My = My_Pin(600, d);
    const double fh_c24 = Fh_Nail(d, RHO_C24), fh_gl = Fh_Nail(d, 385);
    EXPECT_NEAR(My, 6616.5, 0.05);
    auto hand = [&](double fh1, double fh2) {
        const double beta = fh2 / fh1;
        return std::sqrt(2 * beta / (1 + beta)) * std::sqrt(2 * My * fh1 * d);
    };
    EXPECT_NEAR(hand(fh_c24, fh_gl), 1024.69, 0.005);
    EXPECT_NEAR(hand(fh_gl, fh_c24), 1024.69, 0.005);
    EXPECT_NEAR(hand(fh_c24, fh_c24), 1001.13, 0.005);
    EXPECT_NEAR(std::sqrt(2 * My * fh_gl * d), 1050.00, 0.005);  // member 1's f_h alone, GL24h first
    const struct {
        const char *what;
        int grade2;
        double fh2;
    } cases[] = {{"C24 / GL24h", GL24H, fh_gl}, {"C24 / C24", C24, fh_c24}};
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (const auto &k : cases) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " " + k.what);
            EC5_Connection c = Base(0, d, 100, 600);
            c.mat2 = k.grade2 == GL24H ? GLULAM : SOFTWOOD;
            c.grade2 = k.grade2;
            c.t1 = 40;
            c.t2 = 60;
            c.method = 0;
            const double F = hand(fh_c24, k.fh2);
            EXPECT_NEAR(Fv(c), F, 1e-6 * F);
            EXPECT_NEAR(last_.beta, k.fh2 / fh_c24, 1e-9);
            EXPECT_NEAR(Fv(Swapped(c)), F, 1e-6 * F);
        }
    }
}

// The simplified value of a nail never exceeds the exact method's (8.6) for the same joint, in
// either order of the members: equal to it with the older rules where the ductile mode (f)
// governs, below it elsewhere (the annex's (8.6f) carries the factor 1.15). Head-side member
// thickness in 1 mm steps from thin (eta < 1) to thick, C24 against GL24h.
TEST_F(Joint, SimplifiedNailNeverAboveTheExactMethod)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (bool glulam_first : {false, true}) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + (glulam_first ? " GL24h first" : " C24 first"));
            for (double t1 = 16; t1 <= 60; t1 += 1) {
                EC5_Connection c = Base(0, 4, t1 + 60, 600);
                c.mat2 = GLULAM, c.grade2 = GL24H;
                if (glulam_first)
                    std::swap(c.mat1, c.mat2), std::swap(c.grade1, c.grade2);
                c.t1 = t1;
                c.t2 = 60;
                c.method = 0;
                int code = 0;
                const double simplified = Fv(c, &code);
                if (code != 0) {
                    // A C24 member thinner than the 7 d that keeps it from splitting (8.18).
                    EXPECT_TRUE(!glulam_first && t1 < 28) << t1 << " code " << code;
                    continue;
                }
                c.method = 1;
                const double exact = Fv(c, &code);
                ASSERT_EQ(code, 0) << t1;
                EXPECT_GT(simplified, 0) << t1;
                EXPECT_LE(simplified, exact * (1 + 1e-9)) << t1;
            }
        }
    }
}

// Every fastener kind with its members swapped gives the same capacity, characteristic and
// design, in every regime (no record, the EN set, the national annex) and by both methods: the
// exact method (the modes (8.6) map onto each
// other, a <-> b, d <-> e, c and f stay); the simplified method for nails, dowels, bolts and wood
// screws (the factor sqrt(2 beta / (1 + beta)) makes sqrt(2 M_y f_h,1 d) symmetric), for a nail
// through a panel on timber (the panel's f_h and factor, whichever side it lies), for staples
// (with a panel on either side), for gypsum fibreboard (its reduced rule, whichever side it lies)
// and for LVL beside timber (a timber joint). A verified joint never has the capacity 0.
// Pins pass both members exactly (l = t1 + t2), so the penetration is the point-side member's
// thickness in both orders.
TEST_F(Joint, EveryFastenerKindWithItsMembersSwapped)
{
    struct Case {
        const char *what;
        int type;
        double d, fu;
        int mat1, grade1, mat2, grade2;
        double t1, t2, alpha1, alpha2;
    };
    const Case cases[] = {
        {"nail, C24 / GL24h", 0, 4.0, 600, SOFTWOOD, C24, GLULAM, GL24H, 40, 60, 0, 0},
        {"nail, C24 30 / GL24h 40", 0, 4.0, 600, SOFTWOOD, C24, GLULAM, GL24H, 30, 40, 0, 0},
        {"nail, C24 / C24", 0, 4.0, 600, SOFTWOOD, C24, SOFTWOOD, C24, 40, 60, 0, 0},
        {"nail, plywood 12 / OSB 18", 0, 2.5, 600, PLYWOOD, 1, OSB, 0, 12, 18, 0, 0},
        {"nail, plywood 3 30 / OSB 40", 0, 3.1, 600, PLYWOOD, 3, OSB, 1, 30, 40, 0, 0},
        {"nail, plywood / C24", 0, 3.1, 600, PLYWOOD, 1, SOFTWOOD, C24, 25, 60, 0, 0},
        {"staple, C24 / C24", 1, 1.8, 800, SOFTWOOD, C24, SOFTWOOD, C24, 30, 40, 0, 0},
        {"staple, plywood 15 / C24 40", 1, 1.8, 800, PLYWOOD, 1, SOFTWOOD, C24, 15, 40, 0, 0},
        {"staple, OSB 15 / C24 40", 1, 1.8, 800, OSB, 0, SOFTWOOD, C24, 15, 40, 0, 0},
        {"staple, plywood 3 15 / OSB 18", 1, 1.8, 800, PLYWOOD, 3, OSB, 0, 15, 18, 0, 0},
        {"nail, gypsum fibreboard 15 / C24 40", 0, 3.1, 600, GYPSUM_FIBREBOARD, 0, SOFTWOOD, C24, 15, 40, 0, 0},
        {"nail, C24 / LVL of fixed strength", 0, 4.0, 600, SOFTWOOD, C24, LVL_FIXED, 0, 40, 60, 0, 0},
        {"nail, C24 / LVL", 0, 4.0, 600, SOFTWOOD, C24, LVL, 0, 40, 60, 0, 0},
        {"wood screw, C24 / GL24h", 2, 6.0, 400, SOFTWOOD, C24, GLULAM, GL24H, 45, 60, 0, 0},
        {"wood screw, C24 / C24", 2, 6.0, 400, SOFTWOOD, C24, SOFTWOOD, C24, 45, 60, 0, 0},
        {"dowel, C24 / GL24h", 29, 12.0, 360, SOFTWOOD, C24, GLULAM, GL24H, 60, 100, 0, 90},
        {"dowel, C24 30 / GL24h 40", 29, 12.0, 360, SOFTWOOD, C24, GLULAM, GL24H, 30, 40, 0, 90},
        {"bolt, C24 30 / GL24h 40", 30, 16.0, 400, SOFTWOOD, C24, GLULAM, GL24H, 30, 40, 90, 0},
        {"dowel, C24 / C24", 29, 12.0, 360, SOFTWOOD, C24, SOFTWOOD, C24, 60, 100, 30, 30},
        {"bolt, C24 / GL24h", 30, 16.0, 400, SOFTWOOD, C24, GLULAM, GL24H, 80, 120, 30, 60},
        {"bolt, C24 / C24", 30, 16.0, 400, SOFTWOOD, C24, SOFTWOOD, C24, 80, 120, 45, 45},
        {"bolt, steel plate 6 / C24", 30, 12.0, 400, STEEL_PLATE, -1, SOFTWOOD, C24, 6, 100, 0, 30},
        {"dowel, aluminium 10 / C24", 29, 8.0, 360, ALU_PLATE, 0, SOFTWOOD, C24, 10, 80, 0, 0},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1, ANNEX_FLAG0}) {
        Use(regime);
        for (int method : {0, 1, 2}) {
            for (const Case &k : cases) {
                SCOPED_TRACE(std::string(Regime_Name(regime)) + " method " + std::to_string(method) + " " + k.what);
                EC5_Connection c = Base(k.type, k.d, k.t1 + k.t2, k.fu);
                c.mat1 = k.mat1, c.grade1 = k.grade1, c.mat2 = k.mat2, c.grade2 = k.grade2;
                c.t1 = k.t1, c.t2 = k.t2, c.alpha1 = k.alpha1, c.alpha2 = k.alpha2;
                c.method = method;
                c.fitted = 1;
                c.dw = k.type == 30 ? 3 * k.d : -1;
                c.predrilled = k.type == 2 || k.type >= 29;
                if (k.type == 29)
                    c.steel_grade = S235;
                EC5_Connection_Result a, b;
                ASSERT_EQ(Check_Connection(c, &a), 0);
                ASSERT_EQ(Check_Connection(Swapped(c), &b), 0);
                ASSERT_GT(a.Fv_Rk, 0);
                EXPECT_NEAR(b.Fv_Rk, a.Fv_Rk, 1e-9 * a.Fv_Rk);
                EXPECT_NEAR(b.Fv_Rd, a.Fv_Rd, 1e-9 * a.Fv_Rd);
            }
        }
    }
}

// With an EC5 record each member embeds a nail by its own density and thickness (EN 1995-1-1
// 8.3.1), so members of one kind but different grades, timber beside hardwood of a user density
// and LVL beside timber give one capacity in either order, characteristic and design, by both
// methods (two glulam grades took member 1's density for both before).
TEST_F(Joint, NailsBetweenMembersOfDifferentDensitiesInEitherOrder)
{
    constexpr int GL32H = 6, HARDWOOD = 1;  // GL32h: rho_k 440
    struct Case {
        const char *what;
        int mat1, grade1, mat2, grade2;
        double t1, t2;
        int predrilled;
    };
    const Case cases[] = {
        {"GL24h / GL32h", GLULAM, GL24H, GLULAM, GL32H, 40, 60, 0},
        {"GL24h / GL32h predrilled", GLULAM, GL24H, GLULAM, GL32H, 40, 60, 1},
        {"C24 / hardwood 475", SOFTWOOD, C24, HARDWOOD, -999, 40, 60, 0},
        {"LVL of fixed strength / C24", LVL_FIXED, 0, SOFTWOOD, C24, 40, 60, 0},
        {"LVL of fixed strength / C24 predrilled", LVL_FIXED, 0, SOFTWOOD, C24, 40, 60, 1},
    };
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int method : {0, 1}) {
            for (const Case &k : cases) {
                SCOPED_TRACE(std::string(Regime_Name(regime)) + " method " + std::to_string(method) + " " + k.what);
                EC5_Connection c = Base(0, 4.0, k.t1 + k.t2, 600);
                c.mat1 = k.mat1, c.grade1 = k.grade1, c.mat2 = k.mat2, c.grade2 = k.grade2;
                c.t1 = k.t1, c.t2 = k.t2;
                c.user_values[21] = 475;
                c.predrilled = k.predrilled;
                c.method = method;
                EC5_Connection_Result a, b;
                ASSERT_EQ(Check_Connection(c, &a), 0);
                ASSERT_EQ(Check_Connection(Swapped(c), &b), 0);
                ASSERT_GT(a.Fv_Rk, 0);
                EXPECT_NEAR(b.Fv_Rk, a.Fv_Rk, 1e-9 * a.Fv_Rk);
                EXPECT_NEAR(b.Fv_Rd, a.Fv_Rd, 1e-9 * a.Fv_Rd);
            }
        }
    }
}

// Simplified method, staples and nails beside a panel, gypsum fibreboard or LVL: one capacity in
// either order, never 0 on a verified joint, never above the exact method's value. By hand, single
// shear, l = t1 + t2, crown at 0 degrees to the grain (EN 1995-1-1 8.4(4): two nails of the staple's
// d, times 0.7 for a crown angle of 30 degrees or less), M_y = 240 d^2.6 (8.29) for staples and
// 0.3 f_u d^2.6 (8.14) for nails, f_h of timber and LVL 0.082 rho_k d^-0.3 (8.15), of plywood
// 0.11 rho_k d^-0.3 (8.20), of OSB 65 d^-0.7 t^0.1 (8.22); each leg in the ductile mode (8.6f)
// without 1.15, sqrt(2 beta / (1 + beta)) sqrt(2 M_y f_h,1 d) = sqrt(2 M_y d 2 f_h,1 f_h,2 / (f_h,1 +
// f_h,2)), times the panel factor (plywood of grade 1: 0.9, OSB 0.8) and eta:
//   staple 1.8, plywood 15 / C24 40: t1,req = 1.15 (2 sqrt(beta/(1+beta)) + 2) sqrt(M_y/(f_h,1 d))
//     = 16.60 with the plywood as f_h,1, eta = 15 / 16.60, 0.7 * 0.9 * 2 eta ... = 377.37 N (not
//     408.31 N with the plywood first and 419.30 N with the C24 first);
//   staple 1.8, OSB 15 / C24 40: eta = 1, 0.7 * 0.8 * 2 ... = 410.61 N (not 531.18 / 513.26 N, both
//     above the exact method's 456.38 N);
//   staple 1.8, OSB 10 / C24 40: below the panel's minimum thickness 7 d = 12.6 mm on either side,
//     eta = 10 / 12.6 (t1,req = 12.04 < 12.6), 0.7 * 0.8 * 2 eta ... = 323.88 N;
//   nail 3.1, gypsum fibreboard 15 / C24 40 (its reduced rule, board on the head side):
//     f_h = 7 d^-0.7 t^0.9, eta = (t / 7 d)^2, 0.7 eta sqrt(2 M_y f_h d) = 292.94 N (not 0 with the
//     board on the point side);
//   nail 4, C24 40 / LVL 60 (rho_k 480): LVL is timber for nails (8.3.1.1), (8.6f) without 1.15:
//     1076.68 N (not 0 for a panel factor of 0).
TEST_F(Joint, SimplifiedPanelStapleGypsumFibreboardAndLVLByHand)
{
    const double ds = 1.8, My_s = 240 * std::pow(ds, 2.6);
    const double fh_c24_s = Fh_Nail(ds, RHO_C24), fh_ply = Fh_Plywood_Nail(ds, 350);
    const double fh_osb = 65 * std::pow(ds, -0.7) * std::pow(15, 0.1);
    auto ductile = [](double My, double d, double fa, double fb) {
        return std::sqrt(2 * My * d * 2 * fa * fb / (fa + fb));
    };
    const double beta_ply = fh_c24_s / fh_ply;
    const double t_req_ply =
        1.15 * (2 * std::sqrt(beta_ply / (1 + beta_ply)) + 2) * std::sqrt(My_s / (fh_ply * ds));
    EXPECT_NEAR(t_req_ply, 16.60, 0.005);
    const double staple_ply = 0.7 * 0.9 * 2 * (15 / t_req_ply) * ductile(My_s, ds, fh_ply, fh_c24_s);
    const double staple_osb = 0.7 * 0.8 * 2 * ductile(My_s, ds, fh_osb, fh_c24_s);
    const double fh_osb_10 = 65 * std::pow(ds, -0.7) * std::pow(10, 0.1);
    const double beta_osb_10 = fh_c24_s / fh_osb_10;
    EXPECT_NEAR(1.15 * (2 * std::sqrt(beta_osb_10 / (1 + beta_osb_10)) + 2) * std::sqrt(My_s / (fh_osb_10 * ds)), 12.04,
                0.005);
    const double staple_osb_10 = 0.7 * 0.8 * 2 * (10 / (7 * ds)) * ductile(My_s, ds, fh_osb_10, fh_c24_s);
    const double dn = 3.1, My_n = My_Pin(600, dn), fh_gf = 7 * std::pow(dn, -0.7) * std::pow(15, 0.9);
    const double gypsum_fibre = 0.7 * std::pow(15 / (7 * dn), 2) * std::sqrt(2 * My_n * fh_gf * dn);
    const double lvl = ductile(My_Pin(600, 4), 4, Fh_Nail(4, RHO_C24), Fh_Nail(4, 480));
    EXPECT_NEAR(staple_ply, 377.37, 0.005);
    EXPECT_NEAR(staple_osb, 410.61, 0.005);
    EXPECT_NEAR(staple_osb_10, 323.88, 0.005);
    EXPECT_NEAR(gypsum_fibre, 292.94, 0.005);
    EXPECT_NEAR(lvl, 1076.68, 0.005);
    struct Case {
        const char *what;
        int type;
        double d, fu;
        int mat1, grade1;
        double t1, t2, hand;
    };
    const Case cases[] = {
        {"staple, plywood", 1, ds, 800, PLYWOOD, 1, 15, 40, staple_ply},
        {"staple, OSB", 1, ds, 800, OSB, 0, 15, 40, staple_osb},
        {"staple, OSB 10", 1, ds, 800, OSB, 0, 10, 40, staple_osb_10},
        {"nail, gypsum fibreboard", 0, dn, 600, GYPSUM_FIBREBOARD, 0, 15, 40, gypsum_fibre},
        {"nail, LVL", 0, 4.0, 600, LVL, 0, 60, 40, lvl},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &k : cases) {
            for (bool swapped : {false, true}) {
                SCOPED_TRACE(std::string(Regime_Name(regime)) + " " + k.what + (swapped ? " swapped" : ""));
                EC5_Connection c = Base(k.type, k.d, k.t1 + k.t2, k.fu);
                c.mat1 = k.mat1, c.grade1 = k.grade1, c.t1 = k.t1, c.t2 = k.t2;
                c.method = 0;
                if (swapped)
                    c = Swapped(c);
                int code = -1;
                EXPECT_NEAR(Fv(c, &code), k.hand, 1e-6 * k.hand);
                EXPECT_EQ(code, 0);
                const double simplified = last_.Fv_Rk;
                c.method = 1;
                const double exact = Fv(c, &code);
                ASSERT_EQ(code, 0);
                EXPECT_LE(simplified, exact * (1 + 1e-9));
            }
        }
    }
}

// Staple 1.8 mm through a panel of 8 to 25 mm in 0.1 mm steps into C24 40 mm, simplified method:
// the panel on either side gives one capacity, never 0, and neighbours differ by less than 5 %
// (eta and the panel's f_h are continuous in t). Under the annex rules the value stays at or below
// the exact method's; the older rules' exact method takes the staple's yield moment as 150 d^3,
// below the 240 d^2.6 of (8.29) that the simplified method uses, so there the comparison would
// measure that difference, not the method.
TEST_F(Joint, StapleThroughAPanelScanIsOneCurveWhicheverSideThePanelIsOn)
{
    const struct {
        const char *what;
        int mat, grade;
    } panels[] = {{"plywood 1", PLYWOOD, 1}, {"plywood 3", PLYWOOD, 3}, {"OSB", OSB, 0},
                  {"fibreboard", 8, 0},      {"gypsum board", 5, 0}};
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (const auto &p : panels) {
            SCOPED_TRACE(std::string(Regime_Name(regime)) + " " + p.what);
            double previous = -1;
            // From 8 mm: a panel on the point side anchors the legs from 4 d = 7.2 mm on.
            for (int i = 80; i <= 250; ++i) {
                EC5_Connection c = Base(1, 1.8, 0.1 * i + 40, 800);
                c.mat1 = p.mat, c.grade1 = p.grade, c.t1 = 0.1 * i, c.t2 = 40;
                c.method = 0;
                int code = 0, code_swapped = 0;
                const double F = Fv(c, &code);
                const double F_swapped = Fv(Swapped(c), &code_swapped);
                ASSERT_EQ(code, 0) << c.t1;
                ASSERT_EQ(code_swapped, 0) << c.t1;
                ASSERT_GT(F, 0) << c.t1;
                EXPECT_NEAR(F_swapped, F, 1e-9 * F) << c.t1;
                if (previous > 0) {
                    EXPECT_LT(std::fabs(F - previous), 0.05 * previous) << c.t1;
                }
                previous = F;
                if (regime != NO_ANNEX) {
                    c.method = 1;
                    const double exact = Fv(c, &code);
                    ASSERT_EQ(code, 0) << c.t1;
                    EXPECT_LE(F, exact * (1 + 1e-9)) << c.t1;
                }
            }
        }
    }
}

// Gypsum fibreboard as the middle member of a double-shear nailed joint has no rule in the
// simplified method: the check refuses it with a message, never a capacity of 0 reported as
// verified.
TEST_F(Joint, SimplifiedGypsumFibreboardInTheMiddleIsRefused)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        SCOPED_TRACE(Regime_Name(regime));
        Use(regime);
        EC5_Connection c = Base(0, 3.1, 90, 600);
        c.mat2 = GYPSUM_FIBREBOARD, c.grade2 = 0;
        c.t1 = 30, c.t2 = 15;
        c.shear_planes = 2;
        c.method = 0;
        int code = 0;
        Fv(c, &code);
        EXPECT_EQ(code, 159);
        EXPECT_STRNE(Get_Connection_Error_Text(code), " ");
    }
}

// 4. Messages cite the standard's own equations: EN 1995-1-1 (8.18) is the rule
// t >= max(7 d, (13 d - 30) rho_k / 400) (with wider edge distances), (8.19) the rule
// t >= max(14 d, (13 d - 30) rho_k / 200). A nail of d 4 in C24 (rho_k 350) needs 56 mm by (8.19)
// and 28 mm by (8.18); each refusal names the rule that refused it.
TEST_F(Joint, SplittingMessagesCiteTheRuleThatRefused)
{
    Use(ANNEX_FLAG1);
    // Douglas fir, a species sensitive to splitting: (8.19), with wider edge distances (8.18).
    struct Case {
        const char *what;
        bool wide_edge;
        int planes;
        double t1, t2;
        int code;
        const char *equation;
    };
    const Case cases[] = {
        {"member 1, 14 d", false, 1, 55.9, 80, 14, "(8.19)"},
        {"member 2, 14 d", false, 1, 60, 55.9, 15, "(8.19)"},
        {"middle member, 14 d", false, 2, 60, 55.9, 16, "(8.19)"},
        {"member 1, 7 d", true, 1, 27.9, 80, 18, "(8.18)"},
        {"member 2, 7 d", true, 1, 40, 27.9, 19, "(8.18)"},
        {"middle member, 7 d", true, 2, 40, 27.9, 20, "(8.18)"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EC5_Connection c = Base(0, 4, 200, 600);
        c.douglas_fir = 1;
        c.wide_edge_distance = k.wide_edge;
        c.shear_planes = k.planes;
        c.t1 = k.t1;
        c.t2 = k.t2;
        int code = 0;
        Fv(c, &code);
        ASSERT_EQ(code, k.code);
        const std::string text = Get_Connection_Error_Text(code);
        EXPECT_NE(text.find(k.equation), std::string::npos) << text;
        // The thickness the message names: just above it, the rule passes.
        c.t1 += k.code == 14 || k.code == 18 ? 0.1 : 0;
        c.t2 += k.code == 14 || k.code == 18 ? 0 : 0.1;
        Fv(c, &code);
        EXPECT_NE(code, k.code);
    }
}

// After a connection that fails on its geometry the note lists hold nothing of the connection
// before it: they are emptied at the start of every check.
TEST_F(Joint, NoteListsAreEmptiedAlsoWhenTheGeometryFails)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Base(0, 4, 70, 600);  // penetration 30 < 8 d: notes 86 and 137
    c.t1 = 40;
    c.t2 = 60;
    int code = 0;
    Fv(c, &code);
    ASSERT_EQ(code, 0);
    ASSERT_GT(Connection_Note_Lists[0].count, 0);
    c.wide_edge_distance = 0;
    c.douglas_fir = 1;
    c.t2 = 50;  // below 14 d = 56 mm (8.19) in Douglas fir
    Fv(c, &code);
    ASSERT_EQ(code, 15);
    EXPECT_EQ(Connection_Note_Lists[0].count, 0);
    EXPECT_EQ(Connection_Note_Lists[1].count, 0);
}

// No part of a capacity is ever negative. A bolt without a washer (dw -1) under the annex rules:
// the washer ring (pi/4 (dw^2 - (d + 1)^2), EN 1995-1-1 8.5.2(2)) does not exist, so its bearing is
// 0, not 3 f_c,90 pi/4 (1 - 13^2) = -989.6 N; every fastener kind, both regimes, with and without
// washer.
TEST_F(Joint, NoCapacityPartIsNegative)
{
    using R = EC5_Connection_Result;
    const std::vector<double R::*> parts = {&R::Fv_Rk,          &R::Fv_Rd,     &R::Fc_Rk,    &R::Fc_Rd,
                                            &R::F_Rk,           &R::F_Rd,      &R::Fax_Rk,   &R::Fax_Rd,
                                            &R::Fax_withdrawal, &R::Fax_head,  &R::Fax_head_thread,
                                            &R::rope_share,     &R::Fax_Rk_copy};
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        for (int type : {0, 1, 2, 29, 30}) {
            for (double dw : {-1.0, 0.0, 40.0}) {
                for (int method : {0, 1}) {
                    SCOPED_TRACE(std::string(Regime_Name(regime)) + " type " + std::to_string(type) + " dw " +
                                 std::to_string(dw) + " method " + std::to_string(method));
                    const double d = type == 1 ? 1.8 : type <= 2 ? 4.0 : 12.0;
                    EC5_Connection c = Base(type, d, 100, type == 1 ? 800 : 400);
                    c.t1 = 40;
                    c.t2 = 60;
                    c.dw = dw;
                    c.method = method;
                    c.rope_effect = 1;
                    c.resin_coated = 1;
                    EC5_Connection_Result r;
                    ASSERT_EQ(Check_Connection(c, &r), 0);
                    for (size_t i = 0; i < parts.size(); ++i)
                        EXPECT_GE(r.*parts[i], 0.0) << "part " << i;
                }
            }
        }
    }
    Use(ANNEX_FLAG1);
    EC5_Connection c = Base(30, 12, 100, 400);
    c.t1 = 40;
    c.t2 = 60;
    c.dw = -1;
    c.method = 1;
    EC5_Connection_Result r;
    ASSERT_EQ(Check_Connection(c, &r), 0);
    EXPECT_EQ(r.Fax_withdrawal, 0.0);
    EXPECT_EQ(r.Fax_head, 0.0);
    EXPECT_EQ(r.Fax_Rk, 0.0);
}

}  // namespace
