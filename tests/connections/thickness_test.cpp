#include "connection_fixture.h"

#include "connections/fastener_values.h"
#include "connections/tables.h"
#include "connections/thickness.h"

#include <cmath>

namespace thickness_test {

namespace {

using Thickness = Connection_Test;

constexpr double R90 = 1.5707963267948966;

// Two members whose embedding strengths are exactly f1 and f2 (user formulas c0 only).
struct Members {
    double u1[5], u2[5];
    Members(double f1, double f2) : u1{f1, 0, 0, 0, 0}, u2{f2, 0, 0, 0, 0}
    {
        Set_User_Formula_Switch(u1, 1);
        Set_User_Formula_Switch(u2, 1);
    }
};

// The simplified method's required thicknesses from the Johansen equations of EN 1995-1-1 (8.6)
// with the factor 1.15: member 1 in single shear 1.15 (2 sqrt(beta/(1+beta)) + 2) sqrt(M/(f1 d)),
// member 2 the same with the roles of the members exchanged, a middle member in double shear
// 1.15 * 4/sqrt(1+beta) sqrt(M/(f2 d)).
double Factor_Side(double beta) { return 1.15 * (2 * std::sqrt(beta / (1 + beta)) + 2); }

TEST_F(Thickness, FactorsAtBetaOneAndTwo)
{
    const double d = 4, fu = 600, my = Calc_My_Pin(d, fu);
    {
        Members m(20, 20);
        const double unit = std::sqrt(my / (20 * d));
        double t1 = Calc_Required_Thickness_1(d, 0, 0, 0, 0, 0, R90, R90, 0, fu, 40, 40, 350, 350, -999, -999, 0, 0,
                                              m.u1, m.u2);
        EXPECT_NEAR(t1 / unit, 3.926, 5e-4);
        EXPECT_NEAR(t1 / unit, 3.926345596729059, 1e-12);
        double mid = Calc_Required_Thickness_Middle(2, d, 200, 90, 16, 0, 0, 0, 0, R90, R90, 0, fu, 40, 40, 350, 350,
                                                    -999, -999, 0, 0, m.u1, m.u2);
        EXPECT_NEAR(mid / unit, 3.253, 5e-4);
        EXPECT_NEAR(Calc_Required_Thickness_Thick_Plate(d, 0, 0, 0, 0, 0, R90, 0, fu, 40, 350, -999, 0, m.u1, m.u2) / unit,
                    3.926345596729059, 1e-12);
        EXPECT_NEAR(Calc_Required_Thickness_Thin_Plate(d, 0, 0, 0, 0, 0, R90, 0, fu, 40, 350, -999, 0, m.u1, m.u2) / unit,
                    1.15 * 2 * std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(Calc_Required_Thickness_Steel(0, 0, 0, d, 0, 0, R90, fu, 40, 350, -999, 0, 0, m.u1, m.u2) / unit,
                    4.6, 1e-12);
    }
    {
        Members m(10, 20);  // beta = 2
        double t1 = Calc_Required_Thickness_1(d, 0, 0, 0, 0, 0, R90, R90, 0, fu, 40, 40, 350, 350, -999, -999, 0, 0,
                                              m.u1, m.u2);
        EXPECT_NEAR(t1 / std::sqrt(my / (10 * d)), 4.178, 5e-4);
        // Member 2 in single shear: the member-1 rule at beta' = 1/2 with f2.
        const double unit2 = std::sqrt(my / (20 * d));
        double t2 = Calc_Required_Thickness_2(d, 0, 0, 0, 0, 0, R90, R90, 0, fu, 40, 40, 350, 350, -999, -999, 0, 0,
                                              m.u1, m.u2);
        EXPECT_NEAR(t2 / unit2, 3.628, 5e-4);
        EXPECT_NEAR(t2 / unit2, Factor_Side(0.5), 1e-12);
        double mid = Calc_Required_Thickness_Middle(1, d, 100, 90, 0, 0, 0, 0, 0, R90, R90, 0, fu, 40, 40, 350, 350,
                                                    -999, -999, 0, 0, m.u1, m.u2);
        EXPECT_NEAR(mid / unit2, 3.628, 5e-4);
    }
}

// Member 2 of one joint is member 1 of the joint turned round: the two routines agree.
TEST_F(Thickness, MemberTwoIsMemberOneTurnedRound)
{
    const double d = 5, fu = 600;
    for (double f2 : {8.0, 15.0, 30.0, 60.0}) {
        Members a(15, f2), b(f2, 15);
        double t2 = Calc_Required_Thickness_2(d, 0, 0, 0, 0, 0, R90, R90, 0, fu, 40, 40, 350, 350, -999, -999, 0, 0,
                                              a.u1, a.u2);
        double t1 = Calc_Required_Thickness_1(d, 0, 0, 0, 0, 0, R90, R90, 0, fu, 40, 40, 350, 350, -999, -999, 0, 0,
                                              b.u1, b.u2);
        EXPECT_NEAR(t2, t1, 1e-12) << f2;
    }
}

// In single shear every fastener's point-side member takes the single-shear requirement; the
// double-shear factor holds only for a middle member.
TEST_F(Thickness, MiddleRoutineBySingleOrDoubleShear)
{
    Members m(20, 20);
    const double fu = 600;
    for (int type : {0, 2, 16, 11}) {
        const double d = 5;
        const double my = Required_Thickness_My(type, 0, d, 0, fu, false);
        const double unit = std::sqrt(my / (20 * d));
        double single = Calc_Required_Thickness_Middle(1, d, 100, 90, type, 0, 0, 0, 0, R90, R90, 0, fu, 40, 80, 350,
                                                       350, -999, -999, 0, 0, m.u1, m.u2);
        EXPECT_NEAR(single / unit, 1.15 * (2 / std::sqrt(2.0) + 2), 1e-12) << type;
        double twice = Calc_Required_Thickness_Middle(2, d, 200, 90, type, 0, 0, 0, 0, R90, R90, 0, fu, 40, 80, 350,
                                                      350, -999, -999, 0, 0, m.u1, m.u2);
        EXPECT_NEAR(twice / unit, 1.15 * 4 / std::sqrt(2.0), 1e-12) << type;
    }
    // A nail in double shear whose point ends in the middle member acts in one plane.
    const double unit = std::sqrt(Calc_My_Pin(4, fu) / (20 * 4));
    double t = Calc_Required_Thickness_Middle(2, 4, 100, 90, 0, 0, 0, 0, 0, R90, R90, 0, fu, 40, 80, 350, 350, -999,
                                              -999, 0, 0, m.u1, m.u2);
    EXPECT_NEAR(t / unit, 1.15 * (2 / std::sqrt(2.0) + 2), 1e-12);
}

TEST_F(Thickness, YieldMomentRulesAndConnectors)
{
    EXPECT_EQ(Required_Thickness_My(14, 0, 8.0, 0, 600, true), 23000);
    EXPECT_EQ(Required_Thickness_My(43, 1, 8.0, 0, 600, true), 11000);
    EXPECT_EQ(Required_Thickness_My(15, 0, 2.5, 0, 600, true), 0);
    EXPECT_EQ(Required_Thickness_My(13, 1, 6.0, 0, 600, true), 0);
    EXPECT_NEAR(Required_Thickness_My(30, 0, 16, 1, 400, false), 0.3 * 400 * std::pow(14.8, 2.6), 1e-9);
    EXPECT_NEAR(Required_Thickness_My(5, 0, 6, 0, 400, true), 60 * std::pow(6.0, 2.6), 1e-9);
    EXPECT_NEAR(Required_Thickness_My(5, 0, 6, 0, 400, false), 0.3 * 400 * std::pow(6.0, 2.6), 1e-9);
    EXPECT_EQ(Required_Thickness_My(46, 0, 5, 0, 600, false), 5000);
    Use(ANNEX_FLAG1);
    EXPECT_NEAR(Required_Thickness_My(13, 1, 6.0, 0, 600, true), 60 * std::pow(6.0, 2.6), 1e-9);
    Use(NO_ANNEX);
    // SPAX 6 mm, reduced steel, older rules: no yield moment, no requirement.
    EXPECT_EQ(Calc_Required_Thickness(13, 0, 1, 6, 0, 0, R90, R90, 0, 600, 40, 40, 350, 350, 0, 0, 0, 0, nullptr,
                                      nullptr),
              0.0);
    // ... but a proprietary screw in a panel needs 1.2 d.
    EXPECT_NEAR(Calc_Required_Thickness(13, 0, 1, 6, 0, 0, R90, R90, 0, 600, 40, 40, 600, 350, 4, 0, 0, 0, nullptr,
                                        nullptr),
                7.2, 1e-12);
    EXPECT_EQ(Calc_Required_Thickness_1(4, 0, 0, 0, 0, 0, R90, R90, 0, 600, 5, 40, 7850, 350, 12, 0, 0, 0, nullptr,
                                        nullptr),
              0.1);
    for (int type : {25, 26, 27, 28}) {
        EXPECT_EQ(Calc_Required_Thickness(type, 0, 0, 12, 0, 0, 0, 0, 10, 0, 40, 40, 350, 350, 0, 0, 0, 0, nullptr,
                                          nullptr),
                  30);
        EXPECT_EQ(Calc_Required_Thickness_Middle(2, 12, 0, 90, type, 0, 0, 0, 0, 0, 0, 10, 0, 40, 40, 350, 350, 0, 0,
                                                 0, 0, nullptr, nullptr),
                  50);
        EXPECT_EQ(Calc_Required_Thickness_2(12, type, 0, 0, 0, 0, 0, 0, 5, 0, 40, 40, 350, 350, 0, 0, 0, 0, nullptr,
                                            nullptr),
                  24);
    }
}

// A connector's thickness of full capacity (x its h_e) follows the rules in force, as k1 does
// (EN 1995-1-1 (8.62), (8.73)): under the EN rules, either annex flag, a side member 3 h_e and a
// middle member 5 h_e; the 24 mm floor belongs to the older rules alone. C1 (h_e 6.35): 19.05 and
// 31.75 mm under the EN rules (24 and 31.75 before), 24 and 31.75 under the older rules; h_e 4:
// 12 and 20 mm (24 and 24 before), 24 and 24 under the older rules. The shear plate B1 and the
// one-sided toothed plates C2 and C11 take the same k1 (8.62), (8.73) and so the same thicknesses;
// they gave the dowel rule's thickness of a 12 mm pin instead (62.5 mm for C24 40 / 40).
TEST_F(Thickness, ConnectorThicknessOfFullCapacityByTheRulesInForce)
{
    const struct {
        Regime regime;
        double he, side, middle;
    } cases[] = {
        {ANNEX_FLAG0, 6.35, 3 * 6.35, 5 * 6.35}, {ANNEX_FLAG1, 6.35, 3 * 6.35, 5 * 6.35},
        {NO_ANNEX, 6.35, 24, 5 * 6.35},          {ANNEX_FLAG0, 4, 12, 20},
        {ANNEX_FLAG1, 4, 12, 20},                {NO_ANNEX, 4, 24, 24},
    };
    EXPECT_NEAR(3 * 6.35, 19.05, 1e-12);
    for (const auto &k : cases) {
        Use(k.regime);
        EXPECT_DOUBLE_EQ(Calc_Connector_Min_Side_Thickness(k.he), k.side);
        for (int type : {25, 26, 27, 28, 31, 32, 33}) {
            SCOPED_TRACE(testing::Message() << Regime_Name(k.regime) << ", type " << type << " h_e " << k.he);
            EXPECT_DOUBLE_EQ(Calc_Required_Thickness(type, 0, 0, 12, 0, 0, R90, R90, k.he, 400, 40, 40, 350, 350, 0,
                                                     0, 5, 5, nullptr, nullptr),
                             k.side);
            EXPECT_DOUBLE_EQ(Calc_Required_Thickness_1(12, type, 0, 0, 0, 0, R90, R90, k.he, 400, 40, 40, 350, 350,
                                                       0, 0, 5, 5, nullptr, nullptr),
                             k.side);
            EXPECT_DOUBLE_EQ(Calc_Required_Thickness_2(12, type, 0, 0, 0, 0, R90, R90, k.he, 400, 40, 40, 350, 350,
                                                       0, 0, 5, 5, nullptr, nullptr),
                             k.side);
            EXPECT_DOUBLE_EQ(Calc_Required_Thickness_Middle(2, 12, 0, 90, type, 0, 0, 0, 0, R90, R90, k.he, 400, 40,
                                                            40, 350, 350, 0, 0, 5, 5, nullptr, nullptr),
                             k.middle);
            EXPECT_DOUBLE_EQ(Calc_Required_Thickness_Thin_Plate(12, type, 0, 0, 0, 0, R90, k.he, 400, 40, 350, 0, 5,
                                                                nullptr, nullptr),
                             k.middle);
            EXPECT_DOUBLE_EQ(Calc_Required_Thickness_Thick_Plate(12, type, 0, 0, 0, 0, R90, k.he, 400, 40, 350, 0, 5,
                                                                 nullptr, nullptr),
                             k.middle);
        }
    }
}

// A member without embedding strength gives an infinite requirement (never 0 or NaN, which
// would read as "no requirement").
TEST_F(Thickness, NoEmbeddingStrengthGivesNoUsableThickness)
{
    double t = Calc_Required_Thickness(30, 1, 0, 12, 0, 0, R90, R90, 0, 400, 12.5, 40, 0, 350, 5, 0, 0, 0, nullptr,
                                       nullptr);
    EXPECT_TRUE(std::isinf(t));
    double m = Calc_Required_Thickness_Middle(2, 12, 200, 90, 30, 1, 0, 0, 0, R90, R90, 0, 400, 40, 12.5, 350, 0, 0, 5,
                                              0, 0, nullptr, nullptr);
    EXPECT_TRUE(std::isinf(m));
}

struct Eta_Case {
    const char *what;
    int type, mat1;
    double d, l, t1, t2;
    double eta, q;
    int result;
};

TEST_F(Thickness, EtaByPenetrationAndPlate)
{
    // Members of solid timber, rho 350; steel and aluminium plates as member 1.
    const Eta_Case CASES[] = {
        {"ends in member 1", 0, 0, 4, 30, 40, 80, 0.0, -1, 0},
        {"penetration 15 < 16", 0, 0, 4, 55, 40, 80, 0.0, -1, 2},
        {"steel t 4: Q 40, p 32", 0, 12, 4, 36, 4, 80, 0.8, 40, 2},
        {"steel t 2 thin: Q 36", 0, 12, 4, 36, 2, 80, 34.0 / 36.0, 36, 2},
        {"steel t 3: Q 38", 0, 12, 4, 36, 3, 80, 33.0 / 38.0, 38, 2},
        {"aluminium t 4", 0, 16, 4, 36, 4, 80, 32.0 / (0.387 * 40 + 0.613 * 36), -1, 2},
        {"Simpson 8 d", 45, 12, 4, 36, 2, 80, 1.0, 32, 2},
    };
    for (const Eta_Case &c : CASES) {
        double pen = -1, eta = -1, t1r = -1, t2r = -1;
        int anch = -1;
        int r = Calc_Lateral_Capacity(c.type, 600, 1, c.d, c.l, 90, 0, 0, 0, 0, c.t1, c.t2, 350, 350, c.mat1, 0, -999,
                                      -999, nullptr, nullptr, &pen, &anch, &eta, &t1r, &t2r);
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_NEAR(eta, c.eta, c.mat1 == 16 ? 2e-3 : 1e-12) << c.what;
        if (c.q > 0) {
            EXPECT_NEAR(t2r, c.q, 1e-9) << c.what;
        }
        if (c.mat1 == 12 || c.mat1 == 16) {
            EXPECT_EQ(t1r, 0.1) << c.what;
        }
    }
    double pen = -7;
    EXPECT_EQ(Calc_Lateral_Capacity(30, 400, 1, 12, 100, 90, 1, 0, 0, 0, 40, 80, 350, 350, 0, 0, 0, 0, nullptr, nullptr,
                                    &pen, nullptr, nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(pen, -7);  // dowels and bolts leave every output untouched
}

TEST_F(Thickness, EtaOfThinSideMemberAndPanelMinimum)
{
    // Nail 4 x 100, side member thinner than its requirement: eta = t1 / t1,req.
    double eta, t1r, t2r, pen;
    Calc_Lateral_Capacity(0, 600, 1, 4, 100, 90, 0, 0, 0, 0, 20, 80, 350, 350, 0, 0, -999, -999, nullptr, nullptr,
                          &pen, nullptr, &eta, &t1r, &t2r);
    ASSERT_GT(t1r, 20);
    EXPECT_NEAR(pen, 80, 1e-9);
    EXPECT_NEAR(eta, std::min(20 / t1r, 1.0), 1e-12);
    // Gypsum fibreboard as member 1: R = 7 d whatever the formula gives.
    Calc_Lateral_Capacity(0, 600, 1, 2.5, 60, 90, 0, 0, 0, 0, 12.5, 80, 1150, 350, 9, 0, 0, -999, nullptr, nullptr,
                          nullptr, nullptr, nullptr, &t1r, nullptr);
    EXPECT_EQ(t1r, 17.5);
    // Proprietary screw in OSB: at least 1.2 d.
    Calc_Lateral_Capacity(11, 600, 1, 6, 100, 90, 0, 0, 0, 0, 22, 80, 600, 350, 4, 0, 0, -999, nullptr, nullptr,
                          nullptr, nullptr, nullptr, &t1r, nullptr);
    EXPECT_GE(t1r, 7.2);
}

}  // namespace
}  // namespace thickness_test
