// Bolts through steel plates, checked through the connection check against EN 1995-1-1 by hand:
// one plate hole per bolt on every road (8.2.3(1): a plate is thick only where its hole is less
// than 0.1 d wider than the bolt; a bolt that is not fitted sits in the normal clearance hole of
// EN 1090-2, d + 1 below 16 mm, d + 2 up to 24 mm, d + 3 above; a bolt with hole clearance is
// never fitted); the bolt of a toothed-plate connector as the plain bolt (8.5.2(3): a steel plate
// acts as a washer of min(12 t, 4 d)); a split ring, which joins two timbers, refused beside a
// plate.
//
// Common ground unless a case says otherwise: EN set (annex flag 0), f_u,k 400, k_mod 0.8,
// gamma_M 1.3 (exact methods) and 1.1 (simplified method), rope effect off, force along the grain.

#include "connection_fixture.h"
#include "connections/catalogue.h"
#include "connections/check.h"
#include "connections/fastener_values.h"
#include "connections/geometry.h"
#include "connections/plates.h"
#include "platform/wke_env.h"

#include <cmath>
#include <cstring>
#include <string>

namespace steel_plate_bolt {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SOFTWOOD = 0, STEEL_PLATE = 12;
constexpr int C14 = 0, C24 = 5;  // EN 338: rho_k 290 / 350, f_c,90,k 2.0 / 2.5

// EN 1995-1-1 (8.30) and (8.32).
double My_Pin(double d) { return 0.3 * 400 * std::pow(d, 2.6); }
double Fh0(double d, double rho) { return 0.082 * (1 - 0.01 * d) * rho; }

class Steel_Plate_Bolt : public Connection_Test {
protected:
    void SetUp() override
    {
        Connection_Test::SetUp();
        Use(ANNEX_FLAG0);
    }
    void TearDown() override
    {
        Fastener_Catalogue_Reset();
        Connection_Test::TearDown();
    }
    static void Load_Connectors()
    {
        Set_CurOb_Privat_Datapath(DECK61_SOURCE_DIR "/data");
        ASSERT_EQ(Read_ec5_Ringduebel_A1(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_B1(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C1(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C5(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C10(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C2(), 1);
        ASSERT_EQ(Read_ec5_Schduebel_C11(), 1);
    }
    // A bolt of d through a steel plate of t_plate (member 1, or member 2 when plate_first is
    // false) and C24 of t_timber in single shear.
    static EC5_Connection Bolt(double d, double t_plate, double t_timber, bool plate_first, int method)
    {
        EC5_Connection c = Nail_Connection();
        c.type = 30;
        c.d = d;
        c.dk = 0;
        c.dw = -1;
        c.l = t_plate + t_timber;
        c.fu_k = 400;
        c.steel_grade = -1;
        c.steel_kind = 0;
        c.kmod = 0.8;
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        c.method = method;
        c.wide_edge_distance = 1;
        c.mat1 = c.mat2 = SOFTWOOD;
        c.grade1 = c.grade2 = C24;
        if (plate_first) {
            c.mat1 = STEEL_PLATE, c.grade1 = -1, c.t1 = t_plate, c.t2 = t_timber;
        } else {
            c.t1 = t_timber, c.mat2 = STEEL_PLATE, c.grade2 = -1, c.t2 = t_plate;
        }
        return c;
    }
    static EC5_Connection_Result Check(const EC5_Connection &c, int expected_code = 0)
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        EXPECT_EQ(Check_Connection(c, &r), expected_code);
        return r;
    }
    // The least spacing a1 of the plate member.
    static double Plate_a1(const EC5_Connection_Result &r, bool plate_first)
    {
        return plate_first ? r.a_min_1[0] : r.a_min_2[0];
    }
};

}  // namespace

// The hole and the class by diameter, a plate of 2 d (thick by its thickness): not fitted, a
// bolt of 8 or 10 mm (hole d + 1, 1 mm >= 0.1 d), of 16 to 20 mm (d + 2) and of 27 or 30 mm
// (d + 3) leaves the plate thin; 12, 14, 22, 24 and 36 mm do not. M16 was thick before (its hole
// taken as 17). Fitted bolts, dowels and nails are classed by the thickness alone, as every
// plate is under the older rules. The steel-plate spacings read the same hole: M16 not fitted
// p1 = 2.2 x 18 = 39.6 mm (37.4 before).
TEST_F(Steel_Plate_Bolt, OneHolePerBoltClassesThePlate)
{
    struct Case {
        double d;
        int fitted;
        double hole;
        int cls;
    };
    const Case cases[] = {{8, 0, 9, 0},   {10, 0, 11, 0}, {12, 0, 13, 2}, {14, 0, 15, 2}, {16, 0, 18, 0},
                          {20, 0, 22, 0}, {22, 0, 24, 2}, {24, 0, 26, 2}, {27, 0, 30, 0}, {30, 0, 33, 0},
                          {36, 0, 39, 2}, {8, 1, 8, 2},   {16, 1, 16, 2}, {27, 1, 27, 2}};
    for (const Case &k : cases) {
        SCOPED_TRACE("d " + std::to_string(k.d) + " fitted " + std::to_string(k.fitted));
        EXPECT_DOUBLE_EQ(Plate_Hole_Diameter(30, k.d, k.fitted), k.hole);
        double x = -5;
        EXPECT_EQ(Classify_Plate_Hole(30, STEEL_PLATE, k.d, 2 * k.d, k.fitted, &x), k.cls);
        EXPECT_DOUBLE_EQ(x, k.cls == 2 ? 1.0 : 0.0);
        double p1 = 0;
        Calc_Steel_Plate_Min_Spacings(k.d, k.fitted, &p1, nullptr, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(p1, 2.2 * k.hole);
        EXPECT_EQ(Classify_Plate_Hole(29, STEEL_PLATE, k.d, 2 * k.d, k.fitted, nullptr), 2);
    }
    EXPECT_DOUBLE_EQ(Plate_Hole_Diameter(29, 16, 0), 17.0);
    EXPECT_DOUBLE_EQ(Plate_Hole_Diameter(0, 4, 0), 5.0);
    // In between by thickness (t = 0.75 d): the hole decides as above.
    double x = 0;
    EXPECT_EQ(Classify_Plate_Hole(30, STEEL_PLATE, 12, 9, 0, &x), 1);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_EQ(Classify_Plate_Hole(30, STEEL_PLATE, 16, 12, 0, &x), 0);
    Use(NO_ANNEX);
    EXPECT_EQ(Classify_Plate_Hole(30, STEEL_PLATE, 16, 32, 0, nullptr), 2);
    EXPECT_EQ(Classify_Plate_Hole(30, STEEL_PLATE, 8, 16, 0, nullptr), 2);
}

// Bolt d 8 through a 10 mm plate into C24 60, single shear, rope effect off, every road and both
// orders of the members; also double shear with two outer plates, where (8.13) and (8.14) per
// plane give the same values here (0.5 f_h t2 d = 6337.0 governs neither). The hole is d = 8 only where the bolt is fitted without hole clearance:
// then the plate is thick; a hole of 9 (1 mm = 0.125 d > 0.1 d) leaves it thin (8.2.3(1)).
//   f_h = 0.082 x 0.92 x 350 = 26.404, M_y = 0.3 x 400 x 8^2.6 = 26 743.6 Nmm;
//   simplified: thin sqrt(2 M_y f_h d) = 3361.3, thick 2 sqrt(M_y f_h d) = 4753.5, F_Rd = 0.8/1.1;
//   exact: thin (8.9) min(0.4 f_h t d, 1.15 sqrt(2 M_y f_h d)) = 3865.5, thick (8.10) min(f_h t d,
//   f_h t d (sqrt(2 + 4 M_y/(f_h d t^2)) - 1), 2.3 sqrt(M_y f_h d)) = 5466.6, F_Rd = 0.8/1.3.
// Before, the simplified road took the fitted bolt with hole clearance as thick: 4753.5 /
// 3457.1 N where 3361.3 / 2444.6 is right. The plate's spacings a1 = 2.4 d0 read the same hole.
TEST_F(Steel_Plate_Bolt, HoleClearanceOnEveryRoad)
{
    const double d = 8, t = 60, fh = Fh0(d, 350), My = My_Pin(d);
    EXPECT_NEAR(fh, 26.404, 5e-4);
    const double thin0 = std::sqrt(2 * My * fh * d), thick0 = 2 * std::sqrt(My * fh * d);
    const double thin1 = std::min(0.4 * fh * t * d, 1.15 * thin0);
    const double thick1 = std::min({fh * t * d, fh * t * d * (std::sqrt(2 + 4 * My / (fh * d * t * t)) - 1),
                                    2.3 * std::sqrt(My * fh * d)});
    EXPECT_NEAR(thin0, 3361.3, 0.05);
    EXPECT_NEAR(thick0, 4753.5, 0.05);
    EXPECT_NEAR(thin1, 3865.5, 0.05);
    EXPECT_NEAR(thick1, 5466.6, 0.05);
    struct Hole {
        int fitted, clearance;
        bool thick;
    };
    EXPECT_GT(0.5 * fh * t * d, thick1);
    for (const Hole &h : {Hole{1, 0, true}, Hole{1, 1, false}, Hole{0, 0, false}, Hole{0, 1, false}})
        for (int planes : {1, 2})
            for (bool plate_first : {true, false})
                for (int method : {0, 1, 2}) {
                    if (planes == 2 && !plate_first)
                        continue;  // a plate in the middle is designed alike at any thickness (8.12)
                    SCOPED_TRACE("fitted " + std::to_string(h.fitted) + " clearance " + std::to_string(h.clearance) +
                                 (plate_first ? " plate 1" : " plate 2") + " method " + std::to_string(method) +
                                 " planes " + std::to_string(planes));
                    EC5_Connection c = Bolt(d, 10, t, plate_first, method);
                    c.shear_planes = planes;
                    c.l = planes == 2 ? 80 : 70;
                    c.fitted = h.fitted;
                    c.bolt_hole_clearance = h.clearance;
                    const EC5_Connection_Result r = Check(c);
                    EXPECT_EQ(r.plate_class, h.thick ? 2 : 0);
                    EXPECT_NEAR(Plate_a1(r, plate_first), 2.4 * (h.thick ? 8 : 9), 1e-9);
                    if (method == 0) {
                        EXPECT_NEAR(r.Fv_Rk, h.thick ? thick0 : thin0, 1e-6);
                        EXPECT_NEAR(r.Fv_Rd, (h.thick ? thick0 : thin0) * 0.8 / 1.1, 1e-6);
                    } else if (method == 1) {
                        EXPECT_NEAR(r.Fv_Rk, h.thick ? thick1 : thin1, 1e-6);
                        EXPECT_NEAR(r.Fv_Rd, (h.thick ? thick1 : thin1) * 0.8 / 1.3, 1e-6);
                    }
                    // The same hole gives the same joint: clearance or not fitted.
                    if (!h.thick) {
                        EC5_Connection plain = c;
                        plain.fitted = 0;
                        plain.bolt_hole_clearance = 0;
                        const EC5_Connection_Result p = Check(plain);
                        EXPECT_DOUBLE_EQ(r.Fv_Rk, p.Fv_Rk);
                        EXPECT_DOUBLE_EQ(r.Fv_Rd, p.Fv_Rd);
                    }
                }
    EXPECT_NEAR(thin0 * 0.8 / 1.1, 2444.6, 0.05);
}

// M16 not fitted through a 16 mm plate into C24 80: its hole of 18 mm (2 mm >= 1.6 mm) leaves the
// plate thin, (8.9): min(0.4 f_h t d, 1.15 sqrt(2 M_y f_h d)) = 0.4 x 24.108 x 80 x 16 = 12 343.3 N
// (15 559.8 of (8.10b) before, 26 % more). Fitted, the plate is thick: (8.10b) 15 559.8 N.
TEST_F(Steel_Plate_Bolt, NonFittedBoltAboveTenMillimetres)
{
    const double d = 16, t = 80, fh = Fh0(d, 350), My = My_Pin(d);
    const double thin = std::min(0.4 * fh * t * d, 1.15 * std::sqrt(2 * My * fh * d));
    const double thick = std::min({fh * t * d, fh * t * d * (std::sqrt(2 + 4 * My / (fh * d * t * t)) - 1),
                                   2.3 * std::sqrt(My * fh * d)});
    EXPECT_NEAR(thin, 12343.3, 0.05);
    EXPECT_NEAR(thick, 15559.8, 0.05);
    for (bool plate_first : {true, false}) {
        SCOPED_TRACE(plate_first ? "plate 1" : "plate 2");
        for (int fitted : {0, 1}) {
            EC5_Connection c = Bolt(d, 16, t, plate_first, 1);
            c.fitted = fitted;
            const EC5_Connection_Result r = Check(c);
            EXPECT_NEAR(r.Fv_Rk, fitted ? thick : thin, 1e-6) << fitted;
            EXPECT_NEAR(r.Fv_Rd, (fitted ? thick : thin) * 0.8 / 1.3, 1e-6) << fitted;
            for (int method : {0, 2}) {
                c.method = method;
                EXPECT_EQ(Check(c).plate_class, fitted ? 2 : 0) << method << " " << fitted;
            }
        }
    }
}

// The bolt of a toothed-plate connector beside a steel plate carries in tension what the plain
// bolt carries: the plate acts as a washer of min(12 t, 4 d) (8.5.2(3)), and in single shear the
// timber between washer and plate takes the smaller ring. C2 with M12, washer 75, 6 mm plate, C24
// 80: ring min(72, 48) = 48 mm, F_ax,Rk = 3 x 2.5 x pi/4 (48^2 - 13^2) = 12 576.2 N, F_ax,Rd =
// 0.8/1.3 of it = 7739.2 N (19 777.5 from the washer before, 2.56 times).
TEST_F(Steel_Plate_Bolt, ConnectorBoltTakesThePlateAsItsWasher)
{
    Load_Connectors();
    const double Fax = 3 * 2.5 * PI / 4 * (48 * 48 - 13 * 13);
    EXPECT_NEAR(Fax, 12576.2, 0.05);
    EXPECT_NEAR(Fax * 0.8 / 1.3, 7739.2, 0.05);
    for (bool plate_first : {true, false}) {
        SCOPED_TRACE(plate_first ? "plate 1" : "plate 2");
        EC5_Connection c = Bolt(12, 6, 80, plate_first, 1);
        c.type = 32;
        c.entry = 0;
        c.d = Get_Fastener_Diameter(32, 0);
        c.d_bolt = 12;
        c.dw = 75;
        c.fitted = 1;
        const EC5_Connection_Result r = Check(c);
        EXPECT_NEAR(r.Fax_Rk, Fax, 1e-6);
        EXPECT_NEAR(r.Fax_Rd, Fax * 0.8 / 1.3, 1e-6);
    }
}

// Laterally the connector's bolt is the plain bolt too, rope share included: C11 with M20, washer
// 60, outer plates 4 mm, C14 100, double shear, simplified method, rope effect on.
//   f_h = 0.082 x 0.8 x 290 = 19.024, M_y = 0.3 x 400 x 20^2.6; thin plate sqrt(2 M_y f_h d) =
//   14 846.0 N per plane; F_ax,Rk = 3 x 2.0 x pi/4 (min(48, 80)^2 - 21^2) = 8779.2 N; rope share
//   min(F_ax/4, 0.25 F_v) = 2194.8; F_v,Rd = 0.8/1.1 (14 846.0 + 2194.8) = 12 393.3 N (13 496.4
//   from the washer's 14 886.4 N before).
TEST_F(Steel_Plate_Bolt, ConnectorBoltRopeShareAsThePlainBolt)
{
    Load_Connectors();
    const double d = 20, fh = Fh0(d, 290), Fv = std::sqrt(2 * My_Pin(d) * fh * d);
    const double Fax = 3 * 2.0 * PI / 4 * (48 * 48 - 21 * 21);
    EXPECT_NEAR(Fv, 14846.0, 0.05);
    EXPECT_NEAR(Fax, 8779.2, 0.05);
    const double rope = std::min(Fax / 4, 0.25 * Fv);
    EXPECT_NEAR((Fv + rope) * 0.8 / 1.1, 12393.3, 0.05);
    EC5_Connection c = Bolt(d, 4, 100, true, 0);
    c.type = 33;
    c.entry = 0;
    c.d = Get_Fastener_Diameter(33, 0);
    c.d_bolt = d;
    c.dw = 60;
    c.fitted = 1;
    c.grade2 = C14;
    c.shear_planes = 2;
    c.l = 108;
    c.rope_effect = 1;
    const EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.Fax_Rk, Fax, 1e-6);
    EXPECT_NEAR(r.rope_share, rope, 1e-6);
    EXPECT_NEAR(r.Fv_Rk, Fv + rope, 1e-6);
    EXPECT_NEAR(r.Fv_Rd, (Fv + rope) * 0.8 / 1.1, 1e-6);
}

// Every toothed plate (C1, C5, C10, C2, C11), every method, both rule sets, single and double
// shear, the plate as member 1, member 2 or none, with and without rope effect: the bolt part and
// the axial capacity of the connector joint are those of the same joint with the plain bolt (under
// the older rules with the switch that has the plain bolt's washer bear beside a plate, see below).
TEST_F(Steel_Plate_Bolt, ConnectorBoltEqualsThePlainBoltEverywhere)
{
    Load_Connectors();
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1, NO_ANNEX}) {
        Use(regime);
        for (int type : {26, 27, 28, 32, 33})
            for (int method : {0, 1, 2})
                for (int planes : {1, 2})
                    for (int plate : {0, 1, 2})
                        for (int rope : {0, 1}) {
                            SCOPED_TRACE(std::string(Regime_Name(regime)) + " type " + std::to_string(type) +
                                         " method " + std::to_string(method) + " planes " + std::to_string(planes) +
                                         " plate " + std::to_string(plate) + " rope " + std::to_string(rope));
                            EC5_Connection bolt = Bolt(16, 8, 100, plate != 2, method);
                            if (plate == 0) {
                                bolt.mat1 = SOFTWOOD, bolt.grade1 = C24, bolt.t1 = 80;
                            }
                            bolt.shear_planes = planes;
                            bolt.l = planes == 2 ? 2 * bolt.t1 + bolt.t2 : bolt.t1 + bolt.t2;
                            bolt.dw = 58;
                            bolt.fitted = 1;
                            bolt.rope_effect = rope;
                            bolt.nail_axial_option = 1;
                            EC5_Connection conn = bolt;
                            conn.type = type;
                            conn.entry = 0;
                            conn.d = Get_Fastener_Diameter(type, 0);
                            conn.d_bolt = 16;
                            EC5_Connection_Result rc;
                            std::memset(&rc, 0, sizeof rc);
                            // The older rules' density limit of 500 kg/m3 reads the timber, not a
                            // plate entered as member 2 (refused with 44 before).
                            ASSERT_EQ(Check_Connection(conn, &rc), 0);
                            const EC5_Connection_Result rb = Check(bolt);
                            EXPECT_NEAR(rc.Fax_Rk, rb.Fax_Rk, 1e-9);
                            EXPECT_NEAR(rc.Fax_Rd, rb.Fax_Rd, 1e-9);
                            EXPECT_NEAR(rc.rope_share, rb.rope_share, 1e-9);
                            EXPECT_NEAR(rc.Fv_Rk, rb.Fv_Rk, 1e-9);
                            EXPECT_NEAR(rc.Fv_Rd, rb.Fv_Rd, 1e-9);
                            EXPECT_GT(rc.Fc_Rk, 0.0);
                        }
    }
}

// Under the older rules the connector's bolt bears its washer on the timber and never carries
// more than its own steel, A_s f_u / 1.25 with A_s = pi/4 (d - 0.9382 P)^2 (ISO 898-1; M12, P
// 1.75: 84.27 mm2), designed with the steel's 1.1: C2 with M12 and washer 75 beside a 6 mm plate
// (member 1) into C24 80, f_u,k 20: F_ax,Rk = 84.27 x 20 / 1.25 = 1348.3 N (the washer's bearing
// of 4157.6 N, more than the bolt, before). With f_u,k 400 the washer governs, as for the plain
// bolt whose washer bears; a plate as member 1 does not stand in for that washer (the plain bolt's
// switch that takes the steel there is not the connector's).
TEST_F(Steel_Plate_Bolt, OlderRulesConnectorBoltWasherAndSteel)
{
    Load_Connectors();
    Use(NO_ANNEX);
    const double As = PI / 4 * std::pow(12 - 0.9382 * 1.75, 2);
    EXPECT_NEAR(As, 84.27, 0.005);
    for (double fu : {20.0, 400.0}) {
        SCOPED_TRACE(fu);
        EC5_Connection bolt = Bolt(12, 6, 80, true, 1);
        bolt.dw = 75;
        bolt.fitted = 1;
        bolt.fu_k = fu;
        bolt.nail_axial_option = 1;
        EC5_Connection conn = bolt;
        conn.type = 32;
        conn.entry = 0;
        conn.d = Get_Fastener_Diameter(32, 0);
        conn.d_bolt = 12;
        conn.nail_axial_option = 0;
        const EC5_Connection_Result rc = Check(conn), rb = Check(bolt);
        EXPECT_NEAR(rc.Fax_Rk, rb.Fax_Rk, 1e-9);
        EXPECT_NEAR(rc.Fax_Rd, rb.Fax_Rd, 1e-9);
        if (fu == 20.0) {
            EXPECT_NEAR(rc.Fax_Rk, As * 20 / 1.25, 0.05);
            EXPECT_NEAR(rc.Fax_Rd, As * 20 / 1.25 / 1.1, 0.05);
            EXPECT_EQ(rc.tension_governs, 1);
        } else {
            EXPECT_EQ(rc.tension_governs, 0);
            EXPECT_LT(rc.Fax_Rk, As * 400 / 1.25);
        }
    }
}

// The spacings of a connector joint do not depend on the order of its members: the plate has the
// fixed minima of its hole (C2 with M12 not fitted: a1 = 2.4 x 13 = 31.2 mm, a3 = 1.2 x 13 = 15.6
// mm), whichever member it is (the connector's timber spacings, a1 = 2 d_c, before, where the
// plate was member 2), and the timber its connector spacings.
TEST_F(Steel_Plate_Bolt, ConnectorSpacingsWhicheverMemberThePlateIs)
{
    Load_Connectors();
    for (int type : {26, 31, 32, 33}) {
        SCOPED_TRACE(type);
        EC5_Connection c = Bolt(12, 6, 80, true, 1);
        c.type = type;
        c.entry = 0;
        c.d = Get_Fastener_Diameter(type, 0);
        c.d_bolt = 12;
        const EC5_Connection_Result first = Check(c);
        const EC5_Connection_Result second = Check(Swapped(c));
        if (type != 31) {
            EXPECT_NEAR(first.a_min_1[0], 31.2, 1e-9);
            EXPECT_NEAR(first.a_min_1[2], 15.6, 1e-9);
        }
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(second.a_min_2[i], first.a_min_1[i]) << i;
            EXPECT_DOUBLE_EQ(second.a_min_1[i], first.a_min_2[i]) << i;
        }
        EXPECT_EQ(second.spacing_code_1, first.spacing_code_2);
        EXPECT_EQ(second.spacing_code_2, first.spacing_code_1);
    }
}

// A split ring (A1) sits half in each of two timbers: beside a steel plate, in either member, in
// every rule set, it is refused with the message of the materials a connector may join (code
// 45), where it gave 2445.6 N before. The shear plate B1 beside a plate, and the ring between two
// timbers, stay.
TEST_F(Steel_Plate_Bolt, SplitRingBesideAPlateIsRefused)
{
    Load_Connectors();
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1, NO_ANNEX}) {
        Use(regime);
        SCOPED_TRACE(Regime_Name(regime));
        for (bool plate_first : {true, false}) {
            EC5_Connection c = Bolt(12, 6, 80, plate_first, 1);
            c.entry = 0;
            c.d_bolt = 12;
            c.type = 25;
            c.d = Get_Fastener_Diameter(25, 0);
            EXPECT_EQ(Check_Connection_Geometry(c), 45) << plate_first;
            Check(c, 45);
            EXPECT_STRNE(Get_Connection_Error_Text(45), " ");
            if (regime == NO_ANNEX && !plate_first)
                continue;  // the older rules refuse any connector there (code 44)
            c.type = 31;
            c.d = Get_Fastener_Diameter(31, 0);
            EXPECT_GT(Check(c).Fc_Rk, 0.0) << plate_first;
        }
        EC5_Connection c = Bolt(12, 6, 80, true, 1);
        c.mat1 = SOFTWOOD, c.grade1 = C24, c.t1 = 80;
        c.entry = 0;
        c.d_bolt = 12;
        c.type = 25;
        c.d = Get_Fastener_Diameter(25, 0);
        EXPECT_GT(Check(c).Fc_Rk, 0.0);
    }
}

}  // namespace steel_plate_bolt
