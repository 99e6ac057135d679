// Design values of whole joints under the EN rules (EC5 record, national-annex flag 0), checked
// through the connection check against EN 1995-1-1 and EN 1993-1-8 by hand: the axial design value
// is the smaller of the design values of the timber (k_mod / gamma_M of connections, Table 2.3)
// and of the fastener's steel in tension (gamma_M2 1.25), never the design value of whichever part
// has the smaller characteristic value; the rope share of the design-value method belongs to the
// modes that carry it (8.2.2(2)).
//
// Common ground unless a case says otherwise: k_mod 0.8, gamma_M of connections 1.3, C24
// (rho_k 350, f_c,90,k 2.5 N/mm2).

#include "connection_fixture.h"
#include "connections/check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace design_value {

constexpr double PI = 3.14159265358979323846;
constexpr int SOFTWOOD = 0, STEEL_PLATE = 12;
constexpr int C24 = 5;   // EN 338 C24: rho_k 350, f_c,90,k 2.5
constexpr int C50 = 11;  // EN 338 C50: rho_k 430, f_c,90,k 3.0

class Design_Value : public Connection_Test {
protected:
    void SetUp() override
    {
        Connection_Test::SetUp();
        Use(ANNEX_FLAG0);
    }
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
        c.method = 1;
        return c;
    }
    // Wood screw d 8, d1 5.4, head 16, l 105, thread 100 from the point, through a 5 mm steel
    // plate into C24 120, predrilled.
    static EC5_Connection Screw_Through_Plate(double fu)
    {
        EC5_Connection c = Base(2, 8, 105, fu);
        c.d1 = 5.4;
        c.dk = 16;
        c.lg = 100;
        c.predrilled = 1;
        c.mat1 = STEEL_PLATE, c.grade1 = -1, c.t1 = 5;
        c.t2 = 120;
        return c;
    }
    // M12 bolt with washers of 75 mm through C24 60 / 80 in single shear.
    static EC5_Connection Bolt_With_Washer(double fu)
    {
        EC5_Connection c = Base(30, 12, 140, fu);
        c.fitted = 1;
        c.dk = 0;
        c.dw = 75;
        c.steel_kind = 0;
        c.t1 = 60;
        c.t2 = 80;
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

// EN 1995-1-1 (8.38), (8.39): withdrawal of a screw of d 8 (k_d 1) at 90 degrees.
double Screw_Withdrawal(double d, double lef, double rho)
{
    const double f_ax = 0.52 * std::pow(d, -0.5) * std::pow(lef, -0.1) * std::pow(rho, 0.8);
    return std::min(d / 8, 1.0) * f_ax * d * lef;
}

// F_ax,Rd = min(k_mod F_timber / gamma_M, F_t / gamma_M2), each part with its own factor.
// Screw by hand: f_ax = 0.52 * 8^-0.5 * 100^-0.1 * 350^0.8 = 12.581 N/mm2, F_w = 10 064.7 N
// ((8.38)-(8.40)); F_t = pi/4 * 5.4^2 * f_u ((8.40c), the core without a declared f_tens,k):
// f_u 400: 9160.9 N, F_ax,Rd = min(0.8 * 10 064.7 / 1.3 = 6193.7, 9160.9 / 1.25 = 7328.7) = 6193.7
// (7328.7 before: the steel's smaller characteristic value chose its design value);
// f_u 425 (F_t 9733.5): 6193.7 (7786.8 before); f_u 600 (F_t > F_w): 6193.7; f_u 200 (F_t 4580.4):
// the steel governs, 3664.4.
// Bolt by hand: washer 3 f_c,90 pi/4 (75^2 - 13^2) = 32 138.5 N (8.5.2(2)); F_t = 0.9 f_u A_s with
// A_s = pi/4 (12 - 0.9382 * 1.75)^2 = 84.27 mm2 (EN 1993-1-8 Table 3.4): f_u 400: 30 335.9 N;
// F_ax,Rd = min(0.8 * 32 138.5 / 1.3 = 19 777.5, 30 335.9 / 1.25 = 24 268.7) = 19 777.5
// (24 268.8 before); f_u 200: 12 134.4 governs.
TEST_F(Design_Value, AxialDesignValueIsTheSmallerOfTheDesignValues)
{
    const double F_w = Screw_Withdrawal(8, 100, 350);
    EXPECT_NEAR(F_w, 10064.7, 0.05);
    const double washer = 3 * 2.5 * PI / 4 * (75 * 75 - 13 * 13);
    EXPECT_NEAR(washer, 32138.5, 0.05);
    const double As = PI / 4 * std::pow(12 - 0.938194 * 1.75, 2);
    struct Case {
        const char *name;
        bool bolt;
        double fu, F_timber, F_t, Fax_Rd;
        bool steel_governs;
    };
    const Case cases[] = {
        {"screw f_u 400", false, 400, F_w, PI / 4 * 5.4 * 5.4 * 400, 6193.7, false},
        {"screw f_u 425", false, 425, F_w, PI / 4 * 5.4 * 5.4 * 425, 6193.7, false},
        {"screw f_u 600", false, 600, F_w, PI / 4 * 5.4 * 5.4 * 600, 6193.7, false},
        {"screw f_u 200", false, 200, F_w, PI / 4 * 5.4 * 5.4 * 200, 3664.4, true},
        {"bolt f_u 400", true, 400, washer, 0.9 * 400 * As, 19777.5, false},
        {"bolt f_u 200", true, 200, washer, 0.9 * 200 * As, 12134.4, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const EC5_Connection c = k.bolt ? Bolt_With_Washer(k.fu) : Screw_Through_Plate(k.fu);
        const EC5_Connection_Result r = Check(c);
        EXPECT_NEAR(r.Fax_Rk, std::min(k.F_timber, k.F_t), 1e-6);
        const double expected = std::min(0.8 * k.F_timber / 1.3, k.F_t / 1.25);
        EXPECT_NEAR(expected, k.Fax_Rd, 0.05);
        EXPECT_NEAR(r.Fax_Rd, expected, 1e-6);
        EXPECT_EQ(r.tension_governs, k.steel_governs ? 1 : 0);
    }
}

// A stronger steel never gives a smaller axial design value: f_u 100 .. 1200 N/mm2 in steps of
// 5 for the screw and the bolt above (the steel's design value took over at f_u 412 and 504 and
// dropped the screw from 7328.7 to 6193.7, the bolt from 24 268.8 to 19 777.5).
TEST_F(Design_Value, StrongerSteelNeverLowersTheAxialDesignValue)
{
    for (bool bolt : {false, true}) {
        SCOPED_TRACE(bolt ? "bolt" : "screw");
        double previous = 0;
        for (int fu = 100; fu <= 1200; fu += 5) {
            const EC5_Connection_Result r = Check(bolt ? Bolt_With_Washer(fu) : Screw_Through_Plate(fu));
            EXPECT_GE(r.Fax_Rd, previous - 1e-9) << fu;
            previous = r.Fax_Rd;
        }
    }
}

// The axial design value takes the record's gamma_M of connections (EN 1995-1-1 Table 2.3), as the
// lateral one does, not the members' own factors (glulam 1.25). Nail 4 x 100, head 8, C24 60 / 80
// (t_pen 40 = 10 d): F_ax,Rk = 0.5 * min(2.45 * 4 * 40, 2.45 * 4 * 60 + 8.575 * 64) = 196.0 N
// ((8.24)-(8.26), 8.3.2(7): t_pen / 4 d - 2 = 0.5). gamma_M 1.5 in the record: F_ax,Rd =
// 0.8 * 196 / 1.5 = 104.53 N (120.62 with the members' 1.3 before); members at 1.25 and the
// record's 1.3: 120.62 N (125.44 before).
TEST_F(Design_Value, AxialDesignValueTakesTheFactorOfConnections)
{
    const double Fax = 0.5 * std::min(2.45 * 4 * 40, 2.45 * 4 * 60 + 8.575 * 64);
    EXPECT_NEAR(Fax, 196.0, 1e-9);
    struct Case {
        double gamma_connections, gamma_members, Fax_Rd;
    };
    for (const Case &k : {Case{1.5, 1.3, 104.53}, Case{1.3, 1.25, 120.62}, Case{1.3, 1.3, 120.62}}) {
        SCOPED_TRACE("gamma_M " + std::to_string(k.gamma_connections) + " members " +
                     std::to_string(k.gamma_members));
        record_.gamma_M_connections = k.gamma_connections;
        EC5_Connection c = Base(0, 4, 100, 600);
        c.dk = 8;
        c.gamma_M1 = c.gamma_M2 = k.gamma_members;
        const EC5_Connection_Result r = Check(c);
        EXPECT_NEAR(r.Fax_Rk, Fax, 1e-9);
        EXPECT_NEAR(r.Fax_Rd, 0.8 * Fax / k.gamma_connections, 1e-9);
        EXPECT_NEAR(r.Fax_Rd, k.Fax_Rd, 0.005);
        EXPECT_NEAR(r.Fv_Rd, 0.8 * r.Fv_Rk / k.gamma_connections, 1e-9);
    }
}

// Own model of the design-value method for two timber members of one design embedding strength
// f_h,d (beta = 1): EN 1995-1-1 (8.6) a..f with f_h,d = k_mod f_h,k / gamma_M and
// M_y,d = M_y,Rk / gamma_M,s, the rope share min(F_ax,Rd / 4, 25 % of the Johansen part) of
// 8.2.2(2) for bolts only in the modes c..f that carry it.
double Design_Modes_Single(double fh, double t1, double t2, double d, double My, double Fax_d)
{
    auto rope = [&](double J) { return J + std::min(Fax_d / 4, 0.25 * J); };
    const double r = t2 / t1;
    const double a = fh * t1 * d, b = fh * t2 * d;
    const double c = a / 2 * (std::sqrt(1 + 2 * (1 + r + r * r) + r * r) - (1 + r));
    const double dd = a / 3 * (std::sqrt(4 + 12 * My / (fh * d * t1 * t1)) - 1);
    const double e = fh * t2 * d / 3 * (std::sqrt(4 + 12 * My / (fh * d * t2 * t2)) - 1);
    const double f = std::sqrt(2 * My * fh * d);
    return std::min({a, b, rope(c), rope(dd), rope(e), rope(f)});
}

// Design-value method, M12 bolt (f_u 400) through C50 t1 / C50 80 at 60 degrees to the grain,
// washers 24 mm, rope effect on. By hand: f_h,0,k = 0.082 (1 - 0.01 * 12) 430 = 31.029 (8.32),
// k90 = 1.35 + 0.015 * 12 = 1.53, f_h,60,k = 31.029 / (1.53 * 0.75 + 0.25) = 22.203 (8.31);
// f_h,d = 0.8 * 22.203 / 1.3 = 13.664; M_y,d = 0.3 * 400 * 12^2.6 / 1.1 = 69 768 Nmm (8.30);
// F_ax,Rd = 0.8 * 3 * 3.0 * pi/4 (24^2 - 13^2) / 1.3 = 1770.4 N (8.5.2(2)).
// t1 20: embedding mode (8.6a) governs, 13.664 * 20 * 12 = 3279.2 N, which carries no rope share
// (3721.8 before: the share of the characteristic rope mode was added to it).
// t1 60: the hinge mode (8.6d) governs with its own share min(1770.4 / 4, 25 % of its Johansen part).
TEST_F(Design_Value, RopeShareOfTheDesignValueMethodOnlyInTheModesThatCarryIt)
{
    const double fh_k = 0.082 * 0.88 * 430 / (1.53 * 0.75 + 0.25);
    EXPECT_NEAR(fh_k, 22.203, 0.0005);
    const double fh_d = 0.8 * fh_k / 1.3, My_d = 0.3 * 400 * std::pow(12.0, 2.6) / 1.1;
    const double Fax_d = 0.8 * 3 * 3.0 * PI / 4 * (24 * 24 - 13 * 13) / 1.3;
    EXPECT_NEAR(Fax_d, 1770.4, 0.05);
    struct Case {
        double t1;
        int mode;
        double by_hand;  // 0: the own model alone
    };
    for (const Case &k : {Case{20, 1, 3279.2}, Case{60, 4, 0}}) {
        SCOPED_TRACE("t1 " + std::to_string(k.t1));
        EC5_Connection c = Base(30, 12, k.t1 + 80, 400);
        c.fitted = 1;
        c.dk = 0;
        c.dw = 24;
        c.steel_kind = 0;
        c.grade1 = c.grade2 = C50;
        c.t1 = k.t1;
        c.t2 = 80;
        c.alpha1 = c.alpha2 = 60;
        c.rope_effect = 1;
        c.method = 2;
        const EC5_Connection_Result r = Check(c);
        EXPECT_NEAR(r.Fax_Rd, Fax_d, 1e-6);
        const double expected = Design_Modes_Single(fh_d, k.t1, 80, 12, My_d, Fax_d);
        if (k.by_hand > 0) {
            EXPECT_NEAR(expected, k.by_hand, 0.05);
        }
        EXPECT_NEAR(r.Fv_Rd, expected, 1e-6);
        EXPECT_EQ(r.mode_d, k.mode);
        // Without rope effect the embedding mode is the same number; a rope mode is not larger.
        c.rope_effect = 0;
        const EC5_Connection_Result no_rope = Check(c);
        EXPECT_LE(no_rope.Fv_Rd, r.Fv_Rd + 1e-9);
        if (k.mode == 1) {
            EXPECT_NEAR(no_rope.Fv_Rd, r.Fv_Rd, 1e-9);
        }
    }
}

// The same over a grid of bolts (d 8 .. 16), side members (t1 16 .. 80) and angles (0 .. 90
// degrees) between C50 members: the own model above with f_h,d of (8.31)-(8.33) by hand and the
// joint's axial design value F_ax,Rd (checked by hand above) gives F_v,Rd in every case; no case
// lies above its design embedding modes a, b.
TEST_F(Design_Value, RopeShareOfTheDesignValueMethodOverAGrid)
{
    for (double d : {8.0, 12.0, 16.0})
        for (double t1 : {16.0, 24.0, 40.0, 60.0, 80.0})
            for (double alpha : {0.0, 45.0, 90.0}) {
                SCOPED_TRACE("d " + std::to_string(d) + " t1 " + std::to_string(t1) + " alpha " +
                             std::to_string(alpha));
                EC5_Connection c = Base(30, d, t1 + 80, 400);
                c.fitted = 1;
                c.dk = 0;
                c.dw = 3 * d;
                c.steel_kind = 0;
                c.grade1 = c.grade2 = C50;
                c.t1 = t1;
                c.alpha1 = c.alpha2 = alpha;
                c.rope_effect = 1;
                c.method = 2;
                const EC5_Connection_Result r = Check(c);
                const double a = alpha * PI / 180, k90 = 1.35 + 0.015 * d;
                const double fh_k = 0.082 * (1 - 0.01 * d) * 430 /
                                    (k90 * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
                const double fh_d = 0.8 * fh_k / 1.3, My_d = 0.3 * 400 * std::pow(d, 2.6) / 1.1;
                ASSERT_GT(r.Fax_Rd, 0.0);
                EXPECT_NEAR(r.Fv_Rd, Design_Modes_Single(fh_d, t1, 80, d, My_d, r.Fax_Rd), 1e-6);
                EXPECT_LE(r.Fv_Rd, fh_d * std::min(t1, 80.0) * d + 1e-9);
            }
}

// A stronger bolt never gives a smaller design value: d 8 between outer steel plates of 8 mm
// (thick, (8.13)) in double shear, C24 60 at 45 degrees, rope effect on, design-value method,
// f_u 300 .. 800 N/mm2 (f_u 360 gave 3659.5 N, f_u 380 3118.3 N before: the rope share of a
// characteristic hinge mode was added to the design embedding mode (8.13l)).
TEST_F(Design_Value, StrongerBoltNeverLowersTheDesignValue)
{
    EC5_Connection c = Base(30, 8, 76, 360);
    c.fitted = 1;
    c.dk = 0;
    c.dw = 24;
    c.steel_kind = 0;
    c.shear_planes = 2;
    c.mat1 = STEEL_PLATE, c.grade1 = -1, c.t1 = 8;
    c.t2 = 60;
    c.alpha1 = c.alpha2 = 45;
    c.rope_effect = 1;
    c.method = 2;
    double previous = 0;
    for (int fu = 300; fu <= 800; fu += 10) {
        c.fu_k = fu;
        const EC5_Connection_Result r = Check(c);
        EXPECT_GE(r.Fv_Rd, previous - 1e-9) << fu;
        previous = r.Fv_Rd;
    }
}

}  // namespace design_value
