#include "connection_fixture.h"

#include "connections/fastener_values.h"
#include "connections/penetration.h"

#include <cmath>
#include <limits>

namespace {

using Values = Connection_Test;

// EN 1995-1-1 (8.14): M_y,Rk = 0.3 f_u d^2.6 for round nails (also the bolt and dowel value of
// (8.30)) and 0.45 f_u d^2.6 for square and grooved nails, in Nmm.
TEST_F(Values, YieldMomentsAfterEquation814)
{
    struct Case {
        double d, fu, round, square;
    };
    // d^2.6 by logarithms: 4^2.6 = exp(2.6 ln 4) = 36.758; 12^2.6 = 639.8.
    const Case CASES[] = {{4.0, 600.0, 6616.5, 9924.8}, {12.0, 400.0, 76770.0, 115155.0}};
    for (const Case &c : CASES) {
        const double p = std::exp(2.6 * std::log(c.d));
        EXPECT_NEAR(Calc_My_Pin(c.d, c.fu), 0.3 * c.fu * p, 1e-9 * c.round);
        EXPECT_NEAR(Calc_My_Pin(c.d, c.fu), c.round, 1e-3 * c.round);
        EXPECT_NEAR(Calc_My_Square_Nail(c.d, c.fu), c.square, 1e-3 * c.square);
        EXPECT_NEAR(Calc_My_Square_Nail(c.d, c.fu) / Calc_My_Pin(c.d, c.fu), 1.5, 1e-12);
    }
    EXPECT_NEAR(Calc_My_Wood_Screw(4, 600), 0.5 * Calc_My_Pin(4, 600), 1e-9);
    EXPECT_EQ(Calc_My_Staple(2), 1200.0);
}

struct Step_Case {
    double (*f)(double);
    double d;
    double without, with;  // no annex record, annex record
};

TEST_F(Values, StepTablesAtTheirInclusiveThresholds)
{
    const Step_Case CASES[] = {
        {Get_My_Spax, 4.0, 2800, 90 * std::pow(4.0, 2.6)},
        {Get_My_Spax, 3.999, 1900, 90 * std::pow(3.999, 2.6)},
        {Get_My_Spax, 12.0, 48000, 90 * std::pow(12.0, 2.6)},
        {Get_My_Spax, 2.4, 0, 90 * std::pow(2.4, 2.6)},
        {Get_My_Spax_Reduced, 6.0, 0, 60 * std::pow(6.0, 2.6)},
        {Get_My_Assy, 7.9, 23000, 23000},
        {Get_My_Assy, 7.89, 10000, 10000},
        {Get_My_Assy, 2.89, 0, 0},
        {Get_My_Assy_Reduced, 8.0, 11000, 11000},
        {Get_My_Assy_Reduced, 6.4, 6800, 6800},
        {Get_Ftens_Spax, 5.6, 3800, 9900},
        {Get_Ftens_Spax, 5.59, 3800, 9900},
        {Get_Ftens_Spax, 5.58, 3800, 7900},
        {Get_Ftens_Spax, 2.48, 0, 0},
        {Get_Ftens_Spax_Reduced, 11.99, 28000, 28000},
        {Get_Ftens_Assy_Reduced, 3.3, 1800, 1800},
        {Bolt_Thread_Diameter, 16.0, 14.8, 14.8},
        {Bolt_Thread_Diameter, 5.0, 4.25, 4.25},
        {Bolt_Thread_Diameter, 36.0, 30.6, 30.6},
    };
    for (Regime r : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(r);
        for (const Step_Case &c : CASES)
            EXPECT_NEAR(c.f(c.d), r == NO_ANNEX ? c.without : c.with, 1e-9) << c.d << " " << Regime_Name(r);
    }
    EXPECT_EQ(Get_Ftens_Assy(8, 1), 22000);
    EXPECT_EQ(Get_Ftens_Assy(8, 0), 21500);
    EXPECT_EQ(Get_Ftens_Assy(2, 0), 2800);
    EXPECT_EQ(Get_My_Simpson_CSA(4.0, 2), 4270);
    EXPECT_EQ(Get_My_Simpson_CSA(4.09, 0), 3500);
    EXPECT_EQ(Get_My_Simpson_CSA(4.1, 0), 5000);
}

TEST_F(Values, EmbeddingFormulasAndInclinedScrew)
{
    // EN 1995-1-1 (8.15), (8.16), (8.20), (8.22), (8.36), (8.37).
    EXPECT_NEAR(Calc_fh_Timber(4, 350, 0), 18.935, 5e-4);
    EXPECT_NEAR(Calc_fh_Timber(12, 350, 1), 25.256, 5e-4);
    EXPECT_NEAR(Calc_fh_Plywood(4, 500, 0), 0.11 * 500 * std::pow(4.0, -0.3), 1e-12);
    EXPECT_NEAR(Calc_fh_Board(4, 18, 0), 65 * std::pow(4.0, -0.7) * std::pow(18.0, 0.1), 1e-12);
    EXPECT_NEAR(Calc_fh_Board(12, 18, 1), 50 * std::pow(12.0, -0.6) * std::pow(18.0, 0.2), 1e-12);
    EXPECT_NEAR(Calc_fh_37(10), 33.3, 1e-12);
    // All angles 0: 0.082 rho d^-0.15 / (1 * 1.2 * 2.5).
    EXPECT_NEAR(Calc_fh_Inclined_Screw(8, 350, 0, 0, 0), 7.003, 5e-4);
}

// EN 1993-1-8 Table 3.4: k1 = min(2.8 e2/d0 - 1.7, 1.4 p2/d0 - 1.7, 2.5) and
// alpha_b = min(e1/(3 d0), p1/(3 d0) - 1/4, 1) with the minimum spacings of Table 3.3.
TEST_F(Values, SteelBearingAtMinimumSpacings)
{
    for (int fitted : {0, 1}) {
        const double d = 12, d0 = fitted ? 12 : 13;
        double p1, e1, e2, p2;
        Calc_Steel_Plate_Min_Spacings(d, fitted, &p1, &e1, &e2, &p2);
        EXPECT_DOUBLE_EQ(p1, 2.2 * d0);
        EXPECT_DOUBLE_EQ(e2, 1.2 * d0);
        const double k1 = std::min({2.8 * e2 / d0 - 1.7, 1.4 * p2 / d0 - 1.7, 2.5});
        const double ab = std::min({e1 / (3 * d0), p1 / (3 * d0) - 0.25, 1.0});
        EXPECT_NEAR(Calc_Steel_k1(d, fitted), k1, 1e-12);
        EXPECT_NEAR(k1, 1.66, 1e-12);
        EXPECT_NEAR(Calc_Steel_Alpha_b(d, fitted), ab, 1e-12);
        EXPECT_NEAR(ab, 0.4, 1e-12);
        double k, a;
        EXPECT_NEAR(Calc_Steel_Bearing_Resistance(d, 360, fitted, 10, 0, 0, &k, &a), 1.66 * 0.4 * 360 * 12 * 10, 1e-6);
        EXPECT_NEAR(k, 1.66, 1e-12);
    }
}

TEST_F(Values, DrillTipSpacings)
{
    EC5_User_Screw s;
    Init_User_Screw_Defaults(43, &s);
    double a1 = -1, a2 = -1, a3t = -1, a3c = -1, a4t = -1, a4c = -1;
    EXPECT_EQ(Calc_Assy_Drill_Tip_Spacings_A(s, 0, 0, 0.0, &a1, &a2, &a3t, &a3c, &a4t, &a4c), 0);  // tip 0
    EXPECT_EQ(a1, -1);
    s.tip = 2;
    EXPECT_EQ(Calc_Assy_Drill_Tip_Spacings_A(s, 1, 0, 0.0, &a1, &a2, &a3t, &a3c, &a4t, &a4c), 0);  // predrilled
    EXPECT_EQ(Calc_Assy_Drill_Tip_Spacings_A(s, 0, 6, 0.0, &a1, &a2, &a3t, &a3c, &a4t, &a4c), 0);  // plywood
    const double half_pi = 1.5707963267948966;
    EXPECT_EQ(Calc_Assy_Drill_Tip_Spacings_A(s, 0, -10, half_pi, &a1, &a2, &a3t, &a3c, &a4t, &a4c), 1);
    EXPECT_DOUBLE_EQ(a1, 40);
    EXPECT_DOUBLE_EQ(a2, 32);
    EXPECT_DOUBLE_EQ(a3c, 96);
    EXPECT_DOUBLE_EQ(a4t, 56);
    s.tip = 3;
    EXPECT_EQ(Calc_Assy_Drill_Tip_Spacings_B(s, 0, 2, 0.0, &a1, &a2, &a3t, &a3c, nullptr, &a4c), 1);
    EXPECT_DOUBLE_EQ(a2, 20);
    EXPECT_DOUBLE_EQ(a3c, 40);
}

using Penetration = Connection_Test;

struct Pen_Case {
    Regime regime;
    int planes;
    double l, angle, t1, t2;
    int result;
    double pen;
    int anchored;
    std::vector<int> list0, list1;
};

// Penetration cases, their anchorage and their design notes worked by hand (d = 4, h = 16; with flag 0 h = 4).
TEST_F(Penetration, CasesAnchorageAndNotes)
{
    const Pen_Case CASES[] = {
        {NO_ANNEX, 1, 100, 90, 40, 80, 1, 60, 1, {86}, {}},
        {NO_ANNEX, 1, 50, 90, 40, 20, 1, 10, 0, {86, 8}, {}},
        {NO_ANNEX, 1, 50, 90, 40, 80, 2, 10, 0, {85}, {}},
        {NO_ANNEX, 1, 30, 90, 40, 80, 0, 30, 0, {}, {84}},
        {ANNEX_FLAG1, 1, 30, 90, 40, 80, 0, 30, 0, {137}, {84}},
        {ANNEX_FLAG0, 1, 48, 90, 40, 80, 2, 8, 1, {85, 8, 137}, {}},
        {NO_ANNEX, 1, 140, 90, 40, 80, 4, 80, 1, {}, {}},
        {NO_ANNEX, 2, 140, 90, 40, 80, 3, 20, 2, {87}, {}},
        {NO_ANNEX, 2, 130, 90, 40, 80, 3, 10, 1, {87, 8}, {}},
        {NO_ANNEX, 2, 200, 90, 40, 80, 4, 40, 2, {}, {88}},
        {NO_ANNEX, 3, 200, 90, 40, 80, 0, 80, 0, {}, {}},
        {NO_ANNEX, 1, 100, 30, 20, 70, 1, 30, 1, {86}, {}},
    };
    for (const Pen_Case &c : CASES) {
        Use(c.regime);
        Reset_Connection_Notes();
        double pen = -1;
        int anchored = -1;
        EXPECT_EQ(Calc_Penetration(c.planes, 4, c.l, c.angle, c.t1, c.t2, &pen, &anchored), c.result) << c.l;
        EXPECT_NEAR(pen, c.pen, 1e-9) << c.l;
        EXPECT_EQ(anchored, c.anchored) << c.l;
        std::vector<int> l0(Connection_Note_Lists[0].code, Connection_Note_Lists[0].code + Connection_Note_Lists[0].count);
        std::vector<int> l1(Connection_Note_Lists[1].code, Connection_Note_Lists[1].code + Connection_Note_Lists[1].count);
        EXPECT_EQ(l0, c.list0) << c.l << " " << Regime_Name(c.regime);
        EXPECT_EQ(l1, c.list1) << c.l;
    }
}

// The angle between the axis and the joint plane counts by the size of its sine: a nail at -90 or
// 270 degrees is square to the joint like one at 90, one at -30 or 210 reaches l sin 30 like one
// at 30 (hand values: 4 x 100 through 40 + 80 mm reaches 60 mm; at 30 degrees 50 - 20 = 30 mm).
TEST_F(Penetration, AngleCountsByTheSizeOfItsSine)
{
    struct Angle_Case {
        double angle, t1, t2;
        int result;
        double pen;
    };
    const Angle_Case CASES[] = {
        {90, 40, 80, 1, 60}, {-90, 40, 80, 1, 60}, {270, 40, 80, 1, 60}, {450, 40, 80, 1, 60},
        {30, 20, 70, 1, 30}, {-30, 20, 70, 1, 30}, {150, 20, 70, 1, 30}, {210, 20, 70, 1, 30},
    };
    for (const Angle_Case &c : CASES) {
        Reset_Connection_Notes();
        double pen = -1;
        int anchored = -1;
        EXPECT_EQ(Calc_Penetration(1, 4, 100, c.angle, c.t1, c.t2, &pen, &anchored), c.result) << c.angle;
        EXPECT_NEAR(pen, c.pen, 1e-9) << c.angle;
        EXPECT_EQ(anchored, 1) << c.angle;
    }
}

// A fastener or member that cannot be measured anchors nothing: no depth that was never computed,
// no case "passes every member", no note.
TEST_F(Penetration, UnmeasurableInputAnchorsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Bad_Case {
        const char *what;
        double d, l, angle, t1, t2;
    };
    const Bad_Case CASES[] = {
        {"NaN diameter", nan, 100, 90, 40, 80}, {"zero diameter", 0, 100, 90, 40, 80},
        {"negative diameter", -4, 100, 90, 40, 80}, {"NaN length", 4, nan, 90, 40, 80},
        {"negative length", 4, -100, 90, 40, 80}, {"infinite length", 4, inf, 90, 40, 80},
        {"NaN angle", 4, 100, nan, 40, 80}, {"NaN head-side member", 4, 100, 90, nan, 80},
        {"negative head-side member", 4, 100, 90, -40, 80}, {"NaN point-side member", 4, 100, 90, 40, nan},
        {"negative point-side member", 4, 100, 90, 40, -80},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1})
        for (const Bad_Case &c : CASES) {
            Use(regime);
            Reset_Connection_Notes();
            double pen = -1;
            int anchored = -1;
            EXPECT_EQ(Calc_Penetration(1, c.d, c.l, c.angle, c.t1, c.t2, &pen, &anchored), 0) << c.what;
            EXPECT_EQ(pen, 0.0) << c.what;
            EXPECT_EQ(anchored, 0) << c.what;
            EXPECT_EQ(Connection_Note_Lists[0].count + Connection_Note_Lists[1].count, 0) << c.what;
            EXPECT_EQ(Calc_Penetration(2, c.d, c.l, c.angle, c.t1, c.t2, nullptr, nullptr), 0) << c.what;
        }
    // Two-sided nailing: the accepted joint of the test below, spoiled one value at a time.
    EXPECT_EQ(Check_Two_Sided_Nailing(24, 60, 24, 0, 60, 4), 1);
    for (double bad : {nan, -1.0, 0.0}) {
        EXPECT_EQ(Check_Two_Sided_Nailing(24, 60, 24, 0, 60, bad), 0) << "d " << bad;
        EXPECT_EQ(Check_Two_Sided_Nailing(24, 60, 24, 0, bad, 4), 0) << "l " << bad;
    }
    for (double bad : {nan, -24.0}) {
        EXPECT_EQ(Check_Two_Sided_Nailing(bad, 60, 24, 0, 60, 4), 0) << "t1 " << bad;
        EXPECT_EQ(Check_Two_Sided_Nailing(24, bad, 24, 0, 60, 4), 0) << "t2 " << bad;
    }
    double pen1 = -1, pen2 = -1;
    int planes1 = -1, planes2 = -1, state1 = -1, state2 = -1;
    EXPECT_EQ(Check_Two_Sided_Nailing_Inclined(24, 80, 24, 1, 60, 4, 90, &pen1, &planes1, &state1, 60, -4, 90, &pen2,
                                               &planes2, &state2),
              0);
    EXPECT_EQ(pen1, 0.0);
    EXPECT_EQ(pen2, 0.0);
    EXPECT_EQ(planes1 + planes2 + state1 + state2, 0);
    EXPECT_EQ(Check_Two_Sided_Nailing_Inclined(24, 80, 24, 1, nan, 4, 90, &pen1, &planes1, &state1, 60, 4, 90, &pen2,
                                               &planes2, &state2),
              0);
    // Inclined at -90 degrees on both sides: the same joint as at 90 degrees.
    EXPECT_EQ(Check_Two_Sided_Nailing_Inclined(24, 80, 24, 1, 60, 4, -90, &pen1, &planes1, &state1, 60, 4, 270, &pen2,
                                               &planes2, &state2),
              1);
    EXPECT_EQ(state1, 2);
    EXPECT_EQ(state2, 2);
}

TEST_F(Penetration, TwoSidedNailing)
{
    EXPECT_EQ(Check_Two_Sided_Nailing(24, 60, 24, 0, 24, 4), 0);  // l <= t3
    // 4 x 60 from both 24 mm outer members into 60 mm: each reaches 36 mm, anchored in one plane.
    EXPECT_EQ(Check_Two_Sided_Nailing(24, 60, 24, 1, 60, 4), 0);   // points overlap: 72 > 61
    EXPECT_EQ(Check_Two_Sided_Nailing(24, 80, 24, 1, 60, 4), 1);   // 72 < 81
    EXPECT_EQ(Check_Two_Sided_Nailing(24, 60, 24, 0, 60, 4), 1);   // 16 < 60 - 36 + 1
    EXPECT_EQ(Check_Two_Sided_Nailing(24, 40, 24, 0, 60, 4), 0);   // 16 < 5 fails
    EXPECT_EQ(Check_Two_Sided_Nailing(24, 20, 24, 0, 90, 4), 0);   // passes the middle member
    double pen1, pen2;
    int planes1, planes2, state1, state2;
    EXPECT_EQ(Check_Two_Sided_Nailing_Inclined(24, 80, 24, 1, 60, 4, 90, &pen1, &planes1, &state1, 60, 4, 90, &pen2,
                                               &planes2, &state2),
              1);
    EXPECT_EQ(state1, 2);
    EXPECT_EQ(state2, 2);
    EXPECT_DOUBLE_EQ(pen1, 36);
    EXPECT_DOUBLE_EQ(pen2, 36);
}

}  // namespace
