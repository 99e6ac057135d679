// Connectors in whole joints under the EN rules (EC5 record, national-annex flag 0), checked
// through the connection check against EN 1995-1-1 8.9 and 8.10 by hand: a shear plate between two
// timbers ((8.61)-(8.66), k4 = 1), the members of a single-shear joint both side members for k1,
// the bolt of a toothed plate beside a steel plate classed by its own diameter (8.2.3), the washer
// of a connector's bolt on the weaker member (8.5.2(2)), and the partial factor of connections
// (Table 2.3); each also with the members entered the other way round.
//
// Common ground unless a case says otherwise: exact method, k_mod 0.8, gamma_M 1.3, rope effect
// off, force along the grain.

#include "connection_fixture.h"
#include "connections/catalogue.h"
#include "connections/check.h"
#include "connections/geometry.h"
#include "platform/wke_env.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace connector_joint {

constexpr double PI = 3.14159265358979323846;
constexpr int SOFTWOOD = 0, HARDWOOD = 1, GLULAM = 2, KERTO_S = 10, STEEL_PLATE = 12, ALUMINIUM_PLATE = 16;
constexpr int C14 = 0, C24 = 5;  // EN 338: rho_k 290 / 350, f_c,90,k 2.5 (C24)

class Connector_Joint : public Connection_Test {
protected:
    void SetUp() override
    {
        Connection_Test::SetUp();
        Use(ANNEX_FLAG0);
        Set_CurOb_Privat_Datapath(DECK61_SOURCE_DIR "/data");
        ASSERT_EQ(Read_ec5_Ringduebel_A1(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_B1(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C1(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C2(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C11(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C10(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C5(), 1);
    }
    void TearDown() override
    {
        Fastener_Catalogue_Reset();
        Connection_Test::TearDown();
    }
    // Connector `type` of catalogue entry 0 (d_c 65 for rings and shear plates) between C24 t1
    // and C24 t2 in single shear, its bolt M12 (f_u 400) without washer.
    static EC5_Connection Connector(int type, double t1, double t2)
    {
        EC5_Connection c = Nail_Connection();
        c.type = type;
        c.entry = 0;
        c.d = Get_Fastener_Diameter(type, 0);
        c.d_bolt = 12;
        c.l = t1 + t2;
        c.dk = 0;
        c.dw = -1;
        c.fu_k = 400;
        c.steel_grade = -1;
        c.steel_kind = 0;
        c.fitted = 1;
        c.kmod = 0.8;
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        c.mat1 = c.mat2 = SOFTWOOD;
        c.grade1 = c.grade2 = C24;
        c.t1 = t1;
        c.t2 = t2;
        c.method = 1;
        return c;
    }
    EC5_Connection_Result Check(const EC5_Connection &c, int expected_code = 0)
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        EXPECT_EQ(Check_Connection(c, &r), expected_code);
        return r;
    }
};

// (8.61)-(8.66) between two timbers, written out: F = k1 k2 k3 k4 min(35 dc^1.5, 31.5 dc he) k_alpha,
// k1 = min(1, t_side / 3 he, t_middle / 5 he), k3 = min(1.75, rho_k / 350) of the lighter member,
// k4 = 1 (timber to timber), k2 = 1, k_alpha = 1 / ((1.3 + 0.001 dc) sin^2 + cos^2) of the member
// at the less favourable angle.
double Timber_To_Timber(double dc, double he, double k1, double rho, double alpha_deg)
{
    const double a = alpha_deg * PI / 180;
    const double k_alpha = 1 / ((1.3 + 0.001 * dc) * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
    return k1 * std::min(1.75, rho / 350) * std::min(35 * std::pow(dc, 1.5), 31.5 * dc * he) * k_alpha;
}

// A shear plate (B1, d_c 65, h_e 15) between C14 t1 40 (alpha 90) and C24 t2 100 (alpha 0):
// k1 = min(1, 40/45, 100/45) = 0.889, k3 = 290/350 = 0.829, k4 = 1.0, k_alpha = 1/1.365 = 0.733:
// F_c,Rk = 9896.5 N (20 175.8 once: member 1 ignored, k4 1.1 of a steel plate). Two C24 members
// 60 / 100 at 0 degrees: 35 * 65^1.5 = 18 341.6 N (20 175.8, +10 % before). Beside a steel plate
// (either member) the one-sided value with k4 = 1.1 stays: 1.1 * 18 341.6 * min(1, 100/75).
TEST_F(Connector_Joint, ShearPlateBetweenTwoTimbers)
{
    EXPECT_NEAR(Timber_To_Timber(65, 15, 40.0 / 45, 290, 90), 9896.5, 0.05);
    struct Case {
        const char *name;
        int mat1, grade1;
        double t1, alpha1;
        double expected;
    };
    const Case cases[] = {
        {"C14 40 at 90 / C24 100", SOFTWOOD, C14, 40, 90, Timber_To_Timber(65, 15, 40.0 / 45, 290, 90)},
        {"C24 60 / C24 100", SOFTWOOD, C24, 60, 0, 35 * std::pow(65.0, 1.5)},
        {"steel plate 10 / C24 100", STEEL_PLATE, -1, 10, 0, 1.1 * 35 * std::pow(65.0, 1.5)},
    };
    EXPECT_NEAR(35 * std::pow(65.0, 1.5), 18341.6, 0.05);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EC5_Connection c = Connector(31, k.t1, 100);
        c.mat1 = k.mat1, c.grade1 = k.grade1, c.alpha1 = k.alpha1;
        const EC5_Connection_Result r = Check(c);
        EXPECT_NEAR(r.Fc_Rk, k.expected, 1e-6);
        EXPECT_NEAR(Check(Swapped(c)).Fc_Rk, k.expected, 1e-6);
        EXPECT_NEAR(r.Fc_Rd, 0.8 * k.expected / 1.3, 1e-6);
    }
}

// In a single-shear joint both members are side members: k1 = min(1, t1 / 3 he, t2 / 3 he)
// ((8.62)); 5 he belongs to the middle member of a double-shear joint. Ring A1 d_c 65, h_e 15,
// C24 60 / 40 at 0 degrees: k1 = min(1, 60/45, 40/45) = 0.889, F = 16 303.7 N in either order
// (9782.2 and 14 673.3 before, by the order); double shear 40 / 60 (middle): min(40/45, 60/75) =
// 0.8, 14 673.3 N. The toothed plate C1 (d_c 50, h_e 6.35) the same way: 18 dc^1.5 k1 k3 ((8.72)),
// C24 15 / 22: k1 = min(1, 15/19.05, 22/19.05) = 0.7874 in either order, 5011.0 N (8.10(2) asks
// 2.25 h_e = 14.3 mm of both outer members; (8.73) no 24 mm).
TEST_F(Connector_Joint, SingleShearMembersAreBothSideMembers)
{
    const double F0 = 35 * std::pow(65.0, 1.5);
    EXPECT_NEAR(F0 * 40 / 45, 16303.7, 0.05);
    EC5_Connection c = Connector(25, 60, 40);
    EXPECT_NEAR(Check(c).Fc_Rk, F0 * 40 / 45, 1e-6);
    EXPECT_NEAR(Check(Swapped(c)).Fc_Rk, F0 * 40 / 45, 1e-6);
    EXPECT_NEAR(Check(c).k1, 40.0 / 45, 1e-12);
    c = Connector(25, 40, 60);
    c.shear_planes = 2;
    c.l = 140;
    EXPECT_NEAR(Check(c).Fc_Rk, F0 * 0.8, 1e-6);

    EC5_Connection t = Connector(26, 15, 22);
    const double toothed = 18 * std::pow(50.0, 1.5) * 15 / (3 * 6.35);
    EXPECT_NEAR(toothed, 5011.0, 0.05);
    EXPECT_NEAR(Check(t).Fc_Rk, toothed, 1e-6);
    EXPECT_NEAR(Check(Swapped(t)).Fc_Rk, toothed, 1e-6);
}

// The bolt of a toothed plate beside a steel plate is a bolt of its own diameter: a plate of
// 4 mm <= 0.5 * 16 is thin for an M16 (8.2.3). C2 d_c 62 with M16 (f_u 400) through a 4 mm steel
// plate into C24 80: f_h = 0.082 (1 - 0.16) 350 = 24.108 (8.32); (8.9a) 0.4 f_h t2 d = 12 343.3 N
// governs over (8.9b) 1.15 sqrt(2 M_y f_h d) = 12 861.7 N (M_y = 0.3 * 400 * 16^2.6); before, the
// plate was classed by the record's d_plate and taken as thick, (8.10c) 15 559.8 N. C11 with M16
// between two such plates outside C24 80 (double shear): (8.12) min(0.5 f_h t2 d = 15 429.1,
// 1.15 sqrt(2 M_y f_h d) = 12 861.7) = 12 861.7 N (15 429.1 by (8.13l) before).
TEST_F(Connector_Joint, ToothedPlateBoltClassedByItsOwnDiameter)
{
    const double fh = 0.082 * 0.84 * 350, My = 0.3 * 400 * std::pow(16.0, 2.6);
    const double a = 0.4 * fh * 80 * 16, b = 1.15 * std::sqrt(2 * My * fh * 16);
    EXPECT_NEAR(a, 12343.3, 0.05);
    EXPECT_NEAR(b, 12861.7, 0.05);
    EC5_Connection c = Connector(32, 4, 80);
    c.entry = 1;  // d_c 62
    c.d = Get_Fastener_Diameter(32, 1);
    EXPECT_DOUBLE_EQ(c.d, 62);
    c.d_bolt = 16;
    c.d_plate = 0;
    c.l = 84;
    c.mat1 = STEEL_PLATE, c.grade1 = -1;
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "plate member 2" : "plate member 1");
        const EC5_Connection_Result r = Check(swapped ? Swapped(c) : c);
        EXPECT_EQ(r.plate_class, 0);
        EXPECT_NEAR(r.Fv_Rk, std::min(a, b), 1e-6);
    }
    // The simplified method classes the plate alike: thin, eta sqrt(2 M_y f_h d) with eta =
    // min(1, t / t_req), t_req = 3.9263 sqrt(M_y / (f_h d)) = 80.50 mm: 0.99378 * 11 184.2 =
    // 11 114.7 N (13 416.6 N as a thick plate before).
    EC5_Connection simplified = c;
    simplified.method = 0;
    const EC5_Connection_Result s = Check(simplified);
    const double t_req = 3.926345596729059 * std::sqrt(My / (fh * 16));
    EXPECT_EQ(s.plate_class, 0);
    EXPECT_NEAR(s.Fv_Rk, std::min(1.0, 80 / t_req) * std::sqrt(2 * My * fh * 16), 1e-6);
    EXPECT_NEAR(s.Fv_Rk, 11114.7, 0.05);
    c.type = 33;
    c.entry = 0;
    c.d = Get_Fastener_Diameter(33, 0);
    c.shear_planes = 2;
    c.l = 88;
    const EC5_Connection_Result r = Check(c);
    EXPECT_EQ(r.plate_class, 0);
    EXPECT_NEAR(r.Fv_Rk, std::min(0.5 * fh * 80 * 16, b), 1e-6);
    EXPECT_NEAR(r.Fv_Rk, 12861.7, 0.05);
}

// The records of the review. Split ring A1 (entry 0: d_c 65, h_e 15) in C24, single shear: t1 10
// (below h_e) and 30 are thinner than the 2.25 h_e = 33.75 mm of EN 1995-1-1 8.9(2) (4 076 and
// 12 228 N before); double shear with a middle member of 40 mm below 3.75 h_e = 56.25 mm
// (9 782 N before). Shear plate B1 (entry 0, d_c 65, h_e 15) beside a 10 mm steel plate into C24 60
// at 0 degrees, EN record (k4 1.1): the timber is a side member, (8.62) k1 = min(1, 60 / 45) = 1,
// F = 1.1 x 35 x 65^1.5 = 20 175.8 N (16 140.6 N by t / 5 h_e before), either order. A record whose
// d is not its entry's d_c (67 for 65) describes no connector: refused (19 194.7 N from d 67
// before, toothed plates took the entry's d_c meanwhile).
TEST_F(Connector_Joint, ReviewRecordsOfThinMembersSidePlatesAndDiameters)
{
    EC5_Connection c = Connector(25, 10, 60);
    Check(c, 25);
    c.t1 = 30;
    Check(c, 25);
    Check(Swapped(c), 25);
    c = Connector(25, 60, 40);
    c.shear_planes = 2;
    c.l = 160;
    Check(c, 26);

    EC5_Connection p = Connector(31, 10, 60);
    p.mat1 = STEEL_PLATE, p.grade1 = -1;
    p.l = 70;
    const double expected = 1.1 * 35 * std::pow(65.0, 1.5);
    EXPECT_NEAR(expected, 20175.8, 0.05);
    EXPECT_NEAR(Check(p).Fc_Rk, expected, 1e-6);
    EXPECT_NEAR(Check(Swapped(p)).Fc_Rk, expected, 1e-6);
    p.d = 67;
    Check(p, CONNECTION_ERROR_INPUT);
    EC5_Connection t = Connector(26, 60, 40);
    t.d = Get_Fastener_Diameter(26, 0) + 2;
    Check(t, CONNECTION_ERROR_INPUT);
}

// The thickness factor of a toothed plate in a whole joint, by hand: C1 entry 0 (d_c 50, h_e 6.35)
// with an M12 bolt and 36 mm washers, C24 t1 20 / C24 t2 200, single shear, force along the grain,
// exact method, k_mod 0.8. EN 1995-1-1 (8.73): k1 = min(1, 20/19.05, 200/19.05) = 1 under either
// national-annex flag (20 mm also passes the German annex's 3 h_e = 19.05 mm), k2 = min(1, a3,t /
// 1.5 d_c) with a3,t = max(1.1 x 50, 7 x 12, 80) = 84 >= 75: 1, k3 = 350/350 = 1: F_v,Rk = 18 x
// 50^1.5 = 6364.0 N (k1 20/24 = 0.8333 and 5303.3 N before), also with the members the other way
// round. (The older rules refuse either member below 24 mm in a joint.)
//   C10 entry 0 (d_c 50, h_e 12), C24 30 / 200, single shear: 30 mm is above 2.25 h_e = 27 mm but
// below 3 h_e = 36 mm, which the German annex and the older rules ask of member 1: refused under
// the code that names 3 h_e (170), no more under 25, whose text names 2.25 h_e. With the flag 0 the
// EN rules pass it: k1 = 30/36 = 0.8333, k2 = 84 / (2 x 50) = 0.84, 25 x 0.8333 x 0.84 x 50^1.5 =
// 6187.2 N.
TEST_F(Connector_Joint, ToothedPlateThicknessRulesOfEachRuleSet)
{
    const double C1 = 18 * std::pow(50.0, 1.5);
    EXPECT_NEAR(C1, 6364.0, 0.05);
    struct Case {
        Regime regime;
        double t1, t2, k1;
    };
    const Case cases[] = {
        {ANNEX_FLAG0, 20, 200, 1.0},
        {ANNEX_FLAG1, 20, 200, 1.0},
        {ANNEX_FLAG0, 200, 20, 1.0},
        {ANNEX_FLAG1, 200, 20, 1.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(Regime_Name(k.regime)) + " " + std::to_string(k.t1) + " / " + std::to_string(k.t2));
        Use(k.regime);
        EC5_Connection c = Connector(26, k.t1, k.t2);
        c.dw = 36;
        c.l = 220;
        const EC5_Connection_Result r = Check(c);
        EXPECT_NEAR(r.k1, k.k1, 1e-12);
        EXPECT_NEAR(r.k3, 1.0, 1e-12);
        EXPECT_NEAR(r.Fc_Rk, C1 * k.k1, 1e-6);
        EXPECT_NEAR(r.k2, 1.0, 1e-12);
        EXPECT_NEAR(r.a3t, 84.0, 1e-12);
    }

    const double C10 = 25 * std::pow(50.0, 1.5);
    EXPECT_NEAR(C10 * 30 / 36 * 0.84, 6187.2, 0.05);
    EC5_Connection t = Connector(28, 30, 200);
    t.l = 230;
    for (Regime regime : {ANNEX_FLAG1, NO_ANNEX}) {
        SCOPED_TRACE(Regime_Name(regime));
        Use(regime);
        Check(t, CONNECTION_ERROR_TOOTHED_SIDE_3HE);
        EXPECT_NE(std::string(Get_Connection_Error_Text(CONNECTION_ERROR_TOOTHED_SIDE_3HE)).find("3*he"),
                  std::string::npos);
    }
    Use(ANNEX_FLAG0);
    const EC5_Connection_Result r = Check(t);
    EXPECT_NEAR(r.k1, 30.0 / 36, 1e-12);
    EXPECT_NEAR(r.Fc_Rk, C10 * 30 / 36 * 0.84, 1e-6);
}

// A connector's bolt in single shear between two timbers presses a washer on each member: the
// weaker one's f_c,90 governs (8.5.2(2)), whichever member it is. C1 with M12, washers 58 mm,
// C24 (f_c,90,k 2.5) and C14 (2.0): F_ax,Rk = 3 * 2.0 * pi/4 (58^2 - 13^2) = 15 056.1 N (18 820.1
// with C24's value before, when C24 was member 1).
TEST_F(Connector_Joint, ConnectorBoltWasherBearsOnTheWeakerMember)
{
    const double Fax = 3 * 2.0 * PI / 4 * (58 * 58 - 13 * 13);
    EXPECT_NEAR(Fax, 15056.1, 0.05);
    EC5_Connection c = Connector(26, 60, 80);
    c.dw = 58;
    c.grade2 = C14;
    c.l = 140;
    EXPECT_NEAR(Check(c).Fax_Rk, Fax, 1e-6);
    EXPECT_NEAR(Check(Swapped(c)).Fax_Rk, Fax, 1e-6);
}

// A connector's design value takes the record's gamma_M of connections (EN 1995-1-1 Table 2.3),
// not the members' own factors: gamma_M 1.5 in the record, members at 1.25 (glulam) or 1.3:
// F_c,Rd = 0.8 * 18 341.6 / 1.5 = 9782.2 N (11 738.7 or 11 287.2 before).
TEST_F(Connector_Joint, ConnectorDesignValueTakesTheFactorOfConnections)
{
    record_.gamma_M_connections = 1.5;
    const double F0 = 35 * std::pow(65.0, 1.5);
    EXPECT_NEAR(0.8 * F0 / 1.5, 9782.2, 0.05);
    for (int type : {25, 26}) {
        for (double members : {1.25, 1.3}) {
            SCOPED_TRACE("type " + std::to_string(type) + " members " + std::to_string(members));
            EC5_Connection c = Connector(type, 60, 100);
            c.gamma_M1 = c.gamma_M2 = members;
            const EC5_Connection_Result r = Check(c);
            EXPECT_DOUBLE_EQ(r.gamma_M_conn, 1.5);
            EXPECT_NEAR(r.Fc_Rd, 0.8 * r.Fc_Rk / 1.5, 1e-9);
            if (type == 25) {
                EXPECT_NEAR(r.Fc_Rd, 9782.2, 0.05);
            }
        }
    }
}

// A toothed plate takes k2 where an end of a member may be loaded, the force within 30 degrees of
// its grain (8.10(4)): C2 d_c 62 (h_e 8.7) with M12 through a 4 mm steel plate into C24 80:
// a3,t = max(1.1 * 62, 7 * 12, 80) = 84 mm, k2 = 84 / (1.5 * 62) = 0.903 at 0 and 30 degrees,
// 18 * 0.903 * 62^1.5 = 7937.0 N (8787.4 with k2 1 applied while 0.903 was reported before);
// k2 = 1 at 60 and 90 degrees.
TEST_F(Connector_Joint, ToothedPlateTakesTheEndFactorNearTheGrain)
{
    const double F = 18 * std::pow(62.0, 1.5);
    EXPECT_NEAR(F * 84 / 93, 7937.0, 0.05);
    for (double alpha : {0.0, 30.0, 60.0, 90.0}) {
        SCOPED_TRACE("alpha " + std::to_string(alpha));
        EC5_Connection c = Connector(32, 4, 80);
        c.entry = 1;
        c.d = 62;
        c.mat1 = STEEL_PLATE, c.grade1 = -1;
        c.alpha2 = alpha;
        const double k2 = alpha <= 30 ? 84.0 / 93 : 1.0;
        const EC5_Connection_Result r = Check(c);
        EXPECT_NEAR(r.k2, k2, 1e-12);
        EXPECT_NEAR(r.Fc_Rk, F * k2, 1e-6);
        EXPECT_NEAR(Check(Swapped(c)).Fc_Rk, F * k2, 1e-6);
    }
}

// The older rules and the German annex ask every timber side member of a toothed plate for 3 h_e
// (code 170), not only member 1: both members of a single-shear joint, the outer members of a
// double-shear one, the timber beside a steel plate (a middle member needs 3.75 h_e anyway, 26).
// Before, only t1 between two timbers was looked at, so the second order of each pair below went
// through: C10 entry 0 (d_c 50, h_e 12, 3 h_e 36) under the German annex, 200 / 30 gave
// 25 x 50^1.5 x 30/36 x 0.84 = 6187.2 N; C1 entry 2 (d_c 75, h_e 9.8, 3 h_e 29.4) under the older
// rules, 200 / 25 gave 18 x 75^1.5 x 25/29.4 = 9941.6 N; C1 entry 0 (h_e 6.35, 3 h_e 19.05) under
// the German annex, 200 / 15 gave 18 x 50^1.5 x 15/19.05 = 5011.0 N; C11 entry 0 (h_e 12) in 30 mm
// beside a 10 mm steel plate went through in either order. At 3 h_e the members pass in either
// order: C10 36 / 200, k1 1, k2 = 84 / 100: 7424.6 N; C1 entry 2 29.4 / 200 (3 x 9.8 is
// 29.400000000000002 in binary, the older rules' k1 29.4 / 29.4): 18 x 75^1.5 = 11 691.3 N. The EN
// rules (flag 0) keep 2.25 h_e and pass C11 beside the plate with k1 = 30/36: 6187.2 N.
TEST_F(Connector_Joint, ToothedPlateThreeHeForEverySideMember)
{
    const double C50_10 = 25 * std::pow(50.0, 1.5), C75_1 = 18 * std::pow(75.0, 1.5);
    EXPECT_NEAR(C50_10 * 30 / 36 * 0.84, 6187.2, 0.05);
    EXPECT_NEAR(C75_1 * 25 / 29.4, 9941.6, 0.05);
    EXPECT_NEAR(18 * std::pow(50.0, 1.5) * 15 / 19.05, 5011.0, 0.05);
    EXPECT_NEAR(C50_10 * 0.84, 7424.6, 0.05);
    EXPECT_NEAR(C75_1, 11691.3, 0.05);
    const int REFUSED = CONNECTION_ERROR_TOOTHED_SIDE_3HE;
    struct Case {
        const char *name;
        Regime regime;
        int type, entry, mat1, planes;
        double t1, t2;
        int code;
        double F;
    };
    const Case cases[] = {
        {"C10 30 / 200, annex", ANNEX_FLAG1, 28, 0, SOFTWOOD, 1, 30, 200, REFUSED, 0},
        {"C1 25 / 200, older rules", NO_ANNEX, 26, 2, SOFTWOOD, 1, 25, 200, REFUSED, 0},
        {"C1 15 / 200, annex", ANNEX_FLAG1, 26, 0, SOFTWOOD, 1, 15, 200, REFUSED, 0},
        {"C11 plate 10 / 30, annex", ANNEX_FLAG1, 33, 0, STEEL_PLATE, 1, 10, 30, REFUSED, 0},
        {"C11 plate 10 / 30, older rules", NO_ANNEX, 33, 0, STEEL_PLATE, 1, 10, 30, REFUSED, 0},
        {"C2 plate 10 / 19, annex", ANNEX_FLAG1, 32, 0, STEEL_PLATE, 1, 10, 19, REFUSED, 0},
        {"C10 36 / 200, annex", ANNEX_FLAG1, 28, 0, SOFTWOOD, 1, 36, 200, 0, C50_10 * 0.84},
        {"C1 29.4 / 200, older rules", NO_ANNEX, 26, 2, SOFTWOOD, 1, 29.4, 200, 0, C75_1},
        {"C11 plate 10 / 30, EN", ANNEX_FLAG0, 33, 0, STEEL_PLATE, 1, 10, 30, 0, C50_10 * 30 / 36 * 0.84},
    };
    for (const Case &k : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (swapped ? ", swapped" : ""));
            Use(k.regime);
            EC5_Connection c = Connector(k.type, k.t1, k.t2);
            c.entry = k.entry;
            c.d = Get_Fastener_Diameter(k.type, k.entry);
            c.mat1 = k.mat1;
            c.grade1 = k.mat1 == STEEL_PLATE ? -1 : C24;
            const EC5_Connection_Result r = Check(swapped ? Swapped(c) : c, k.code);
            if (k.code == 0) {
                EXPECT_NEAR(r.Fc_Rk, k.F, 1e-9 * k.F);
            }
        }
    }
    // Double shear under the German annex: the outer members of 30 mm beside a C10's middle member
    // or a C11's middle plate are side members (170); a C11's timber of 50 mm between two outer
    // plates is the middle member, which needs 3.75 h_e = 45 mm only.
    Use(ANNEX_FLAG1);
    EC5_Connection outer = Connector(28, 30, 200);
    outer.shear_planes = 2;
    outer.l = 260;
    Check(outer, REFUSED);
    EC5_Connection middle_plate = Connector(33, 30, 10);
    middle_plate.mat2 = STEEL_PLATE, middle_plate.grade2 = -1;
    middle_plate.shear_planes = 2;
    middle_plate.l = 70;
    Check(middle_plate, REFUSED);
    EC5_Connection outer_plates = Connector(33, 10, 50);
    outer_plates.mat1 = STEEL_PLATE, outer_plates.grade1 = -1;
    outer_plates.shear_planes = 2;
    outer_plates.l = 70;
    Check(outer_plates, 0);
}

// Under the older rules a connector sits only in timber lighter than 500 kg/m3 (44) and only
// where a member of solid timber or glulam holds it (45): rules of the timber members, which a
// steel plate is not. Before, a plate entered as member 2 was refused with 44 (its 78 500 read as
// a density): a shear plate B1 (entry 0, d_c 65) beside a 10 mm plate in C24 60 mm gives
// 35 x 65^1.5 = 18 341.6 N in either order (k1 = min(1, 60 / max(24, 45)), k3 350/350, no k4
// 1.1 without a record); the one-sided toothed plates C2 (entry 0, d_c 50) 18 x 50^1.5 =
// 6364.0 N, C11 (entry 0) 25 x 50^1.5 = 8838.8 N. Timber of 520 kg/m3 beside the plate gives 44,
// Kerto-S (LVL, no solid timber or glulam) 45, in either order; so does glulam beside Kerto-S
// pass in either order (45 before when the glulam was member 1).
TEST_F(Connector_Joint, OlderRulesDensityRuleReadsTimberMembersOnly)
{
    Use(NO_ANNEX);
    EXPECT_NEAR(35 * std::pow(65.0, 1.5), 18341.6, 0.05);
    EXPECT_NEAR(18 * std::pow(50.0, 1.5), 6364.0, 0.05);
    EXPECT_NEAR(25 * std::pow(50.0, 1.5), 8838.8, 0.05);
    struct Case {
        const char *name;
        int type, mat2, grade2;
        double rho_user;
        int code;
        double F;
    };
    const Case cases[] = {
        {"B1 in C24", 31, SOFTWOOD, C24, 350, 0, 35 * std::pow(65.0, 1.5)},
        {"C2 in C24", 32, SOFTWOOD, C24, 350, 0, 18 * std::pow(50.0, 1.5)},
        {"C11 in C24", 33, SOFTWOOD, C24, 350, 0, 25 * std::pow(50.0, 1.5)},
        {"B1 in timber of 520", 31, SOFTWOOD, -999, 520, 44, 0},
        {"C2 in timber of 520", 32, SOFTWOOD, -999, 520, 44, 0},
        {"B1 in Kerto-S", 31, KERTO_S, 0, 350, 45, 0},
        {"C11 in Kerto-S", 33, KERTO_S, 0, 350, 45, 0},
    };
    for (const Case &k : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (swapped ? ", plate member 2" : ", plate member 1"));
            EC5_Connection c = Connector(k.type, 10, 60);
            c.mat1 = STEEL_PLATE, c.grade1 = -1;
            c.mat2 = k.mat2, c.grade2 = k.grade2;
            c.user_values[21] = k.rho_user;
            c.l = 70;
            const EC5_Connection_Result r = Check(swapped ? Swapped(c) : c, k.code);
            if (k.code == 0) {
                EXPECT_NEAR(r.Fc_Rk, k.F, 1e-9 * k.F);
            }
        }
    }
    EC5_Connection g = Connector(31, 60, 60);
    g.mat1 = GLULAM, g.grade1 = 0;
    g.mat2 = KERTO_S, g.grade2 = 0;
    Check(g, 0);
    Check(Swapped(g), 0);
}

// Every rule of the connector family gives the same joint the same answer whichever member is
// entered first: rings, shear plates and toothed plates, every kind with its smallest and largest
// catalogue entry, under the older rules and the EN rules with either annex flag, between two
// timbers of several kinds and densities and beside steel and aluminium plates, single shear,
// thicknesses across every minimum (2.25, 3 and 5 h_e, 24 mm), forces along and across the grain.
// Both orders give the same code, and where the joint passes the same capacities, factors and
// design values. (Double shear has no other order: member 1 is always the outer pair.)
TEST_F(Connector_Joint, EveryConnectorRuleGivesTheSameAnswerInEitherOrder)
{
    struct Member {
        const char *name;
        int mat, grade;
        double rho_user;
    };
    const Member timbers[] = {
        {"C24", SOFTWOOD, C24, 0},        {"C14", SOFTWOOD, C14, 0},   {"GL", GLULAM, 0, 0},
        {"hardwood", HARDWOOD, 0, 0},     {"Kerto-S", KERTO_S, 0, 0},  {"timber 520", SOFTWOOD, -999, 520},
    };
    const Member plates[] = {{"steel", STEEL_PLATE, -1, 0}, {"aluminium", ALUMINIUM_PLATE, 0, 0}};
    struct Pair {
        Member first, second;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < std::size(timbers); ++i)
        for (std::size_t j = i; j < std::size(timbers); ++j)
            pairs.push_back({timbers[i], timbers[j]});
    for (const Member &p : plates)
        for (const Member &t : timbers)
            pairs.push_back({p, t});
    const double thicknesses[] = {12, 16, 20, 25, 29.4, 34, 40, 45, 60, 120};
    const double plate_thicknesses[] = {3, 10};
    const double angles[][2] = {{0, 0}, {0, 90}, {45, 60}};
    int joints = 0, passed = 0;
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int type : {25, 26, 27, 28, 31, 32, 33}) {
            for (int entry : {0, Get_Fastener_Data_Count(type) - 1}) {
                for (const Pair &p : pairs) {
                    const bool plate = p.first.mat == STEEL_PLATE || p.first.mat == ALUMINIUM_PLATE;
                    for (double t1 : plate ? std::vector<double>(std::begin(plate_thicknesses),
                                                                 std::end(plate_thicknesses))
                                           : std::vector<double>(std::begin(thicknesses), std::end(thicknesses))) {
                        for (double t2 : thicknesses) {
                            for (const auto &a : angles) {
                                EC5_Connection c = Connector(type, t1, t2);
                                c.entry = entry;
                                c.d = Get_Fastener_Diameter(type, entry);
                                c.d_bolt = Get_Connector_Param(type, entry, "db_min");
                                c.mat1 = p.first.mat, c.grade1 = p.first.grade;
                                c.mat2 = p.second.mat, c.grade2 = p.second.grade;
                                c.user_values[21] = std::max(p.first.rho_user, p.second.rho_user);
                                c.alpha1 = a[0], c.alpha2 = a[1];
                                EC5_Connection_Result r1, r2;
                                std::memset(&r1, 0, sizeof r1);
                                std::memset(&r2, 0, sizeof r2);
                                const int code1 = Check_Connection(c, &r1);
                                const int code2 = Check_Connection(Swapped(c), &r2);
                                ++joints;
                                const std::string what = std::string(Regime_Name(regime)) + ", type " +
                                                         std::to_string(type) + " entry " + std::to_string(entry) +
                                                         ", " + p.first.name + " " + std::to_string(t1) + " / " +
                                                         p.second.name + " " + std::to_string(t2) + ", alpha " +
                                                         std::to_string(a[0]) + " / " + std::to_string(a[1]);
                                ASSERT_EQ(code1, code2) << what;
                                if (code1)
                                    continue;
                                ++passed;
                                const struct {
                                    const char *name;
                                    double a, b;
                                } fields[] = {
                                    {"Fc_Rk", r1.Fc_Rk, r2.Fc_Rk}, {"Fc_Rd", r1.Fc_Rd, r2.Fc_Rd},
                                    {"Fv_Rk", r1.Fv_Rk, r2.Fv_Rk}, {"Fv_Rd", r1.Fv_Rd, r2.Fv_Rd},
                                    {"F_Rk", r1.F_Rk, r2.F_Rk},    {"F_Rd", r1.F_Rd, r2.F_Rd},
                                    {"Fax_Rk", r1.Fax_Rk, r2.Fax_Rk}, {"Fax_Rd", r1.Fax_Rd, r2.Fax_Rd},
                                    {"k1", r1.k1, r2.k1},          {"k2", r1.k2, r2.k2},
                                    {"k3", r1.k3, r2.k3},          {"k_alpha", r1.k_alpha, r2.k_alpha},
                                };
                                for (const auto &f : fields)
                                    ASSERT_NEAR(f.a, f.b, 1e-9 * (1 + std::fabs(f.a))) << what << ": " << f.name;
                            }
                        }
                    }
                }
            }
        }
    }
    // The grid holds joints that pass and joints that are refused in every regime.
    EXPECT_GT(passed, 0);
    EXPECT_LT(passed, joints);
}

}  // namespace connector_joint
