// Axial capacity of one fastener: EN 1995-1-1 8.3.2 (nails), 8.5.2 (bolts), 8.7.2 (screws)
// written here from the standard's equations, the screw approvals' rules and the older rules'
// edge cases, and the buckling of approved screws after EN 1993-1-1 6.3.1.2 (curve c).

#include "connection_fixture.h"
#include "connections/axial.h"
#include "connections/axial_params.h"
#include "connections/geometry.h"
#include "connections/spacings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace axial_test {

namespace {

constexpr double PI = 3.14159265358979323846;

class Axial_Test : public Connection_Test {
protected:
    // The result record as the caller prepares it: point-side density and k_mod filled in.
    static EC5_Connection_Result Result(double rho2 = 350.0)
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        r.rho1 = 350.0;
        r.rho2 = rho2;
        r.kmod1 = r.kmod2 = 0.8;
        return r;
    }
    static EC5_Connection Base()
    {
        EC5_Connection c = Nail_Connection();
        c.gamma_M1 = c.gamma_M2 = 1.3;
        return c;
    }
    // A wood screw of class 1A with a washer large enough that the head side never governs, of a
    // steel (f_u,k 800) whose core never limits the withdrawal tested here.
    static EC5_Connection Screw(double d, double lef, double rho)
    {
        EC5_Connection c = Base();
        c.steel_grade = -1;
        c.fu_k = 800;
        c.type = 2;
        c.d = d;
        c.d1 = 0.65 * d;
        c.dk = 2 * d;
        c.dw = 200;
        c.lg = lef;
        c.l = 200;
        c.user_values[21] = rho;
        return c;
    }
    double Run(const EC5_Connection &c, double t_pen, EC5_Connection_Result *r, double fc90 = 2.5)
    {
        return EC5_NAD_Parameters ? Calc_Axial_Capacity_EC5(c, t_pen, fc90, r)
                                  : Calc_Axial_Capacity_DIN(c, t_pen, fc90, r);
    }
};

// EN 1995-1-1 (8.38) to (8.40), per fastener of a group of n acting together (n_ef = n^0.9).
double EN_Screw(double d, double d1, double lef, double rho_k, double alpha_deg, int n)
{
    const double fax = 0.52 * std::pow(d, -0.5) * std::pow(lef, -0.1) * std::pow(rho_k, 0.8);
    const double kd = (d1 / d >= 0.6 && d1 / d <= 0.75 && d >= 6 && d <= 12) ? std::min(d / 8, 1.0) : 1.0;
    const double a = alpha_deg * PI / 180;
    const double n_ef = std::pow(n, 0.9);
    return n_ef * fax * d * lef * kd / (1.2 * std::cos(a) * std::cos(a) + std::sin(a) * std::sin(a)) / n;
}

// EN 1995-1-1 (8.24) with (8.25), (8.26) and 8.3.2(7) for smooth nails: below 8 d nothing,
// below 12 d the capacity times (t_pen / 4 d - 2); t the head-side member's thickness.
double EN_Smooth_Nail(double d, double dh, double t_pen, double rho_k, double t = 60)
{
    if (t_pen < 8 * d)
        return 0.0;
    const double fax = 20e-6 * rho_k * rho_k, fhead = 70e-6 * rho_k * rho_k;
    const double F = std::min(fax * d * t_pen, fax * d * t + fhead * dh * dh);
    return t_pen < 12 * d ? F * (t_pen / (4 * d) - 2) : F;
}

}  // namespace

TEST_F(Axial_Test, WoodScrewWorkedExample)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EC5_Connection_Result r = Result();
        const double F = Calc_Axial_Capacity_EC5(Screw(8, 60, 350), 100, 2.5, &r);
        // d 8, l_ef 60, rho_k 350: f_ax,k = 13.240 N/mm2, F_ax,Rk = 6355 N (k_d = 1).
        EXPECT_NEAR(r.fax_used, 13.240, 5e-4);
        EXPECT_NEAR(F, 6355.3, 0.1);
        EXPECT_EQ(r.code, 0);
        EXPECT_DOUBLE_EQ(r.Fax_Rk, F);
        EXPECT_DOUBLE_EQ(r.lef, 60.0);
        EXPECT_NEAR(r.Fax_Rd, 0.8 * F / 1.3, 1e-9);
    }
}

TEST_F(Axial_Test, WoodScrewsFollowEquations838To840)
{
    Use(ANNEX_FLAG1);
    for (double d : {6.0, 8.0, 10.0, 12.0})
        for (double lef : {72.0, 90.0})  // at least 6 d of thread (8.7.2(3))
            for (double rho : {320.0, 350.0, 420.0})
                for (double alpha : {90.0, 60.0, 45.0})
                    for (int n : {1, 4, 10}) {
                        EC5_Connection c = Screw(d, lef, rho);
                        c.angle = alpha;
                        c.n = n;
                        c.screw_axial_option = 1;
                        EC5_Connection_Result r = Result(rho);
                        const double F = Calc_Axial_Capacity_EC5(c, 100, 2.5, &r);
                        EXPECT_NEAR(F, EN_Screw(d, c.d1, lef, rho, alpha, n), 1e-6 * F)
                            << "d " << d << " lef " << lef << " rho " << rho << " alpha " << alpha << " n " << n;
                        EXPECT_NEAR(r.k_group, std::pow(n, 0.9) / n, 1e-12);
                    }
    // k_d = d / 8 for a 6 mm screw with a core ratio inside 0.6 .. 0.75.
    EC5_Connection c = Screw(6, 60, 350);
    EC5_Connection_Result r = Result();
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 100, 2.5, &r),
                0.75 * 0.52 * std::pow(6, -0.5) * std::pow(60, -0.1) * std::pow(350, 0.8) * 6 * 60, 1e-6);
    // Penetration below 6 d: code 152, nothing.
    r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(Screw(8, 60, 350), 47.9, 2.5, &r), 0.0);
    EXPECT_EQ(r.code, 152);
}

// Under the EN rules a wood screw has no head pull-through value: without a washer its capacity
// is 0; a washer bears 3 f_c,90 on its annulus (8.5.2(2)).
TEST_F(Axial_Test, WoodScrewHeadSide)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Screw(8, 60, 350);
    c.dw = -1;
    EC5_Connection_Result r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), 0.0);
    c.dw = 30;
    r = Result();
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 100, 2.5, &r), 3 * 2.5 * (30.0 * 30 - 81) * PI / 4, 1e-6);
}

TEST_F(Axial_Test, SmoothNailsFollowEquations823To826)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (double rho : {300.0, 350.0, 460.0})
            for (double t_pen : {31.9, 32.0, 36.0, 40.0, 44.0, 47.9, 48.0, 60.0}) {
                EC5_Connection c = Base();
                c.user_values[21] = rho;
                EC5_Connection_Result r = Result(rho);
                const double F = Calc_Axial_Capacity_EC5(c, t_pen, 2.5, &r);
                EXPECT_NEAR(F, EN_Smooth_Nail(4, 8, t_pen, rho), 1e-9)
                    << Regime_Name(regime) << " rho " << rho << " t_pen " << t_pen;
                EXPECT_EQ(r.code, t_pen < 32 ? 149 : 0);
            }
    }
    // t_pen = 10 d: both withdrawal and head side times 0.5.
    Use(ANNEX_FLAG1);
    EC5_Connection_Result r = Result();
    Calc_Axial_Capacity_EC5(Base(), 40, 2.5, &r);
    EXPECT_NEAR(r.Fax_withdrawal, 0.5 * 20e-6 * 350 * 350 * 4 * 40, 1e-9);
    EXPECT_NEAR(r.Fax_head, 0.5 * (20e-6 * 350 * 350 * 4 * 60 + 70e-6 * 350 * 350 * 64), 1e-9);
    // Predrilled smooth nails: refused under the German annex, as not predrilled under EN.
    EC5_Connection c = Base();
    c.predrilled = 1;
    r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(c, 60, 2.5, &r), 0.0);
    EXPECT_EQ(r.code, 148);
    Use(ANNEX_FLAG0);
    r = Result();
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 60, 2.5, &r), EN_Smooth_Nail(4, 8, 60, 350), 1e-9);
}

// Threaded nails, EN 1995-1-1 (8.27) and 8.3.2(6): the withdrawal parameter times
// (t_pen / 2 d - 3) between 6 d and 8 d.
TEST_F(Axial_Test, ThreadedNails)
{
    Use(ANNEX_FLAG1);
    const double rho = 380, d = 4;
    for (double t_pen : {20.0, 24.0, 28.0, 32.0, 50.0}) {
        EC5_Connection c = Base();
        c.type = 19;  // class 2 A
        c.lg = 60;
        c.dk = 9;
        c.user_values[21] = rho;
        EC5_Connection_Result r = Result(rho);
        const double F = Calc_Axial_Capacity_EC5(c, t_pen, 2.5, &r);
        const double fax = 40e-6 * rho * rho, fhead = 60e-6 * rho * rho;
        double Fw = fax * d * t_pen;
        if (t_pen < 8 * d)
            Fw *= std::max(t_pen / (2 * d) - 3, 0.0);
        EXPECT_NEAR(F, std::min(Fw, fhead * 81), 1e-9) << t_pen;
        EXPECT_EQ(r.code, t_pen < 24 ? 150 : 0) << t_pen;
    }
}

TEST_F(Axial_Test, Staples)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Base();
    c.type = 1;
    c.d = 1.5;
    c.dk = 11;
    c.lg = 40;
    c.resin_coated = 1;
    c.eps1 = c.eps2 = 45;
    EC5_Connection_Result r = Result();
    // EN set (8.4(1)): two legs as smooth nails, (8.24) without the crown's pull-through, which
    // has no parameter: min(2 * 2.45 * 1.5 * 30, 2 * 2.45 * 1.5 * 60) = 220.5 N, note 166.
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 30, 2.5, &r), 220.5, 1e-9);
    EXPECT_EQ(r.code, 166);
    r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(c, 11.9, 2.5, &r), 0.0);  // below 8 d (8.3.2(7))
    EXPECT_EQ(r.code, 149);
    Use(ANNEX_FLAG1);
    r = Result();
    // Resin path: 40e-6 rho^2 per leg over l = min(t_pen, lg, 20 d), two legs.
    const double F = Calc_Axial_Capacity_EC5(c, 30, 2.5, &r);
    EXPECT_NEAR(F, std::min(2 * 40e-6 * 350 * 350 * 1.5 * 30, 2 * 70e-6 * 350 * 350 * 11 * 1.5), 1e-9);
    // One crown angle of 29.9: the plain path, times 0.7.
    c.eps2 = 29.9;
    r = Result();
    const double plain = Calc_Axial_Capacity_EC5(c, 30, 2.5, &r);
    EXPECT_NEAR(plain, 0.7 * std::min(2 * 20e-6 * 350 * 350 * 1.5 * 30, 2 * 70e-6 * 350 * 350 * 11 * 1.5), 1e-9);
    r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(c, 17.9, 2.5, &r), 0.0);
    EXPECT_EQ(r.code, 151);
}

// Bolts, EN 1995-1-1 8.5.2(2), (3): 3 f_c,90 under the washer; a steel plate acts as a washer of
// diameter min(12 t, 4 d); never more than the bolt's tensile capacity 0.9 f_ub A_s (EN 1993-1-8
// Table 3.4; M12: A_s = pi/4 (12 - 0.9382 * 1.75)^2 = 84.3 mm2).
TEST_F(Axial_Test, Bolts)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Base();
    c.type = 30;
    c.d = 12;
    c.dw = 44;
    c.steel_grade = -1;
    c.fu_k = 400;
    EC5_Connection_Result r = Result();
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 80, 2.5, &r), 3 * 2.5 * (44.0 * 44 - 13 * 13) * PI / 4, 1e-6);
    c.mat1 = 12;
    c.t1 = 3;
    r = Result();
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 80, 2.5, &r), 3 * 2.5 * (36.0 * 36 - 13 * 13) * PI / 4, 1e-6);
    c.mat1 = 0;
    c.fu_k = 10;
    r = Result();
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 80, 2.5, &r), 0.9 * 10 * PI / 4 * std::pow(12 - 0.938194 * 1.75, 2), 1e-6);
    EXPECT_EQ(r.tension_governs, 1);
}

// The older rules take a bolt's tensile capacity from DIN 18800-1 (804): the smaller of the
// thread's A_Sp f_u,b,k / 1.25 and the shank's A_Sch f_y,b,k / 1.1, A_Sch = pi d^2 / 4 (both
// before gamma_M, which the caller applies). A_Sp from ISO 898-1 Table 4 (the stress areas of DIN
// 13 that DIN 18800-1 uses): M12 84.3, M16 157, M20 245, M24 353 mm2. Grades of the older steel
// table: S235 (St37) f_y 240, f_u 360; FK 4.6 240/400; FK 5.6 300/500; FK 8.8 640/800 N/mm2. The
// shank governs a 4.6 or 5.6 bolt (M16 4.6: 201.06 x 240 / 1.1 = 43.87 kN against 157 x 400 /
// 1.25 = 50.24 kN), the thread an 8.8 bolt. A bolt given only by its f_u,k keeps the thread's
// value; washer bearing never lifts the capacity above the bolt's tension.
TEST_F(Axial_Test, OlderRulesBoltTensionIsTheSmallerOfThreadAndShankOfDin18800)
{
    Use(NO_ANNEX);
    const struct {
        double d, A_Sp;
    } bolts[] = {{12, 84.3}, {16, 157}, {20, 245}, {24, 353}};
    const struct {
        int grade;
        double f_y, f_u;
    } grades[] = {{5, 240, 360}, {23, 240, 400}, {25, 300, 500}, {27, 640, 800}};
    for (const auto &b : bolts) {
        for (const auto &g : grades) {
            SCOPED_TRACE(::testing::Message() << "d " << b.d << " grade " << g.grade);
            EC5_Connection c = Base();
            c.type = 30;
            c.d = b.d;
            c.dw = 4 * b.d;
            c.mat1 = 12;  // a steel plate under the nut, the timber's bearing made ample: the steel governs
            c.t1 = 10;
            const double ample = 1000.0;
            const double thread = b.A_Sp * g.f_u / 1.25, shank = PI / 4 * b.d * b.d * g.f_y / 1.1;
            const double F_t = std::min(thread, shank);
            c.steel_grade = g.grade;
            EC5_Connection_Result r = Result();
            const double by_grade = Calc_Axial_Capacity_DIN(c, 80, ample, &r);
            EXPECT_NEAR(by_grade, F_t, 3e-3 * F_t);
            c.steel_grade = -1;
            c.fu_k = g.f_u;
            r = Result();
            const double by_value = Calc_Axial_Capacity_DIN(c, 80, ample, &r);
            EXPECT_NEAR(by_value, thread, 3e-3 * thread);
            EXPECT_LE(by_grade, by_value * (1 + 1e-12));
            // Timber under the washer: the smaller of washer bearing and bolt tension.
            c.steel_grade = g.grade;
            c.mat1 = 0;
            for (double dw = 2 * b.d; dw <= 10 * b.d; dw += 0.5 * b.d) {
                c.dw = dw;
                for (double fc90 : {2.5, 10.0, 40.0}) {
                    r = Result();
                    EXPECT_LE(Calc_Axial_Capacity_DIN(c, 80, fc90, &r), F_t * (1 + 3e-3)) << dw << " " << fc90;
                }
            }
        }
    }
}

// Older rules: a 1 mm steel plate on an M12 acts as a washer of min(12 t, 4 d) = 12 mm, no wider
// than the hole of the bolt's washer (13.66 mm): it bears on nothing, and neither does the timber
// between it and the washer on the other face in single shear, whichever member the plate is. Before:
// the stretch alone, 2.5 x 398.6 = 996.4 N. A 3 mm plate acts as a washer of 36 mm:
// pi 36^2/4 + 36 x 12 - 146.53 = 1303.3 mm2, 3258.4 N (the bolt's 84.3 x 400 / 1.25 = 26 976 N and
// the 44 mm washer's 1550 mm2 do not govern).
TEST_F(Axial_Test, OlderRulesPlateNoWiderThanTheBoltHoleBearsNothing)
{
    Use(NO_ANNEX);
    const double hole12 = PI * 44 * 44 / 4 + 44 * 4 - 1550;
    const double ring36 = PI * 36 * 36 / 4 + 36 * 12 - hole12;
    EXPECT_NEAR(2.5 * ring36, 3258.4, 0.05);
    const struct {
        int planes;
        bool plate_second;
        double t_plate, F;
    } cases[] = {
        {1, false, 1, 0.0}, {1, true, 1, 0.0}, {2, false, 1, 0.0},
        {1, false, 3, 2.5 * ring36}, {1, true, 3, 2.5 * ring36}, {2, false, 3, 2.5 * ring36},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(::testing::Message() << k.planes << " plane(s), plate " << (k.plate_second ? 2 : 1) << ", t "
                                          << k.t_plate);
        EC5_Connection c = Base();
        c.type = 30;
        c.d = 12;
        c.dw = 44;
        c.steel_grade = -1;
        c.fu_k = 400;
        c.shear_planes = k.planes;
        c.mat1 = 12;
        c.grade1 = -1;
        c.t1 = k.t_plate;
        c.t2 = 80;
        if (k.plate_second)
            c = Swapped(c);
        EC5_Connection_Result r = Result();
        EXPECT_NEAR(Calc_Axial_Capacity_DIN(c, 80, 2.5, &r), k.F, 1e-6);
        EXPECT_EQ(r.code, 0);
    }
}

// Older rules: a bolt of a steel that never governs, or a connector's bolt, bears on its washer
// with f_c,90 times the washer's area; a larger washer never gives less and the capacity has no
// step (M12: 10.7 kN at 72 mm once fell to 5.7 kN at 78 mm). Beyond 4 d it stays at the bearing
// of a 4 d washer, pi (4 d)^2 / 4 less the hole.
TEST_F(Axial_Test, OlderRulesWasherBearingGrowsWithTheWasher)
{
    Use(NO_ANNEX);
    for (int type : {30, 26}) {
        for (double d : {10.0, 12.0, 16.0, 20.0, 24.0}) {
            EC5_Connection c = Base();
            c.type = type;
            c.d = c.d_bolt = d;
            c.steel_grade = -1;
            c.fu_k = 2000;  // the strongest steel the routines accept: the washer governs
            c.t1 = c.t2 = 200;
            double previous = -1.0;
            for (double dw = d + 2; dw <= 10 * d; dw += 0.25) {
                c.dw = dw;
                EC5_Connection_Result r = Result();
                const double F = Calc_Axial_Capacity_DIN(c, 200, 2.5, &r);
                ASSERT_EQ(r.code, 0) << type << " d " << d << " dw " << dw;
                if (previous >= 0.0) {
                    EXPECT_GE(F, previous) << type << " d " << d << " dw " << dw;
                    EXPECT_LE(F - previous, 2.5 * 0.25 * 8 * d) << type << " d " << d << " dw " << dw;
                }
                previous = F;
            }
            c.dw = 4 * d;
            EC5_Connection_Result r = Result();
            const double at_4d = Calc_Axial_Capacity_DIN(c, 200, 2.5, &r);
            EXPECT_NEAR(previous, at_4d, 1e-9 * at_4d) << type << " d " << d;
        }
    }
    // M12 with 72 and 78 mm: pi 48^2/4 less the M12 washer's hole (pi 44^2/4 + 44 x 4 - 1550).
    EC5_Connection c = Base();
    c.type = 30;
    c.d = 12;
    c.steel_grade = -1;
    c.fu_k = 2000;  // the strongest steel the routines accept: the washer governs
    const double expected = 2.5 * (PI * 48 * 48 / 4 - (PI * 44 * 44 / 4 + 44 * 4 - 1550));
    for (double dw : {72.0, 78.0}) {
        c.dw = dw;
        EC5_Connection_Result r = Result();
        EXPECT_NEAR(Calc_Axial_Capacity_DIN(c, 80, 2.5, &r), expected, 1e-6 * expected) << dw;
    }
}

TEST_F(Axial_Test, ApprovedScrews)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Base();
    c.type = 11;
    c.d = 8;
    c.d1 = 5;
    c.dk = 15;
    c.lg = 60;
    c.l = 120;
    EC5_Connection_Result r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(c, 80, 2.5, &r), 0.0);  // no withdrawal value under the EN rules
    c.type = 44;
    c.spax.head = 3;
    r = Result();
    const double F44 = Calc_Axial_Capacity_EC5(c, 80, 2.5, &r);
    EXPECT_DOUBLE_EQ(r.fax_used, 12.0);
    EXPECT_GT(F44, 0.0);

    Use(ANNEX_FLAG1);
    c.type = 14;
    c.angle = 30;
    c.dw = 40;
    c.dk = 10;
    r = Result();
    Calc_Axial_Capacity_EC5(c, 80, 2.5, &r);
    EXPECT_NEAR(r.fax_used, 11.0 * (0.3 + 0.7 * 30 / 45), 1e-12);  // k_ax 0.7667
    EXPECT_EQ(r.code, 0);
    // Tensile capacity governs a long full-thread ASSY 8: 22000 N, design value / 1.25.
    c.angle = 90;
    c.steel_kind = 0;
    c.lg = 400;
    c.t2 = 400;
    c.user_values[21] = 450;
    c.t1 = 200;
    r = Result(450);
    EXPECT_DOUBLE_EQ(Calc_Axial_Capacity_EC5(c, 400, 2.5, &r), 22000.0);
    EXPECT_EQ(r.tension_governs, 1);
    EXPECT_DOUBLE_EQ(r.Fax_Rd, 22000.0 / 1.25);

    // SPAX head pull-through: D = min(max(dk, dw), 32); t1 = 3 D gives the factor 1.3.
    c = Base();
    c.type = 12;
    c.d = 8;
    c.d1 = 5;
    c.dk = 20;
    c.lg = 60;
    c.t1 = 60;
    EC5_Connection_Result r1 = Result(), r2 = Result();
    Calc_Axial_Capacity_EC5(c, 80, 2.5, &r1);
    c.t1 = 59.99;
    Calc_Axial_Capacity_EC5(c, 80, 2.5, &r2);
    EXPECT_NEAR(r1.fhead_used, 1.3 * 13.0, 1e-12);
    EXPECT_NEAR(r2.fhead_used, 13.0, 1e-12);
    EXPECT_NEAR(r1.Fax_head, 1.3 * 13 * 400, 1e-9);
    c.dk = 10;
    c.dw = 40;
    c.t1 = 40;
    r1 = Result();
    Calc_Axial_Capacity_EC5(c, 80, 2.5, &r1);
    EXPECT_NEAR(r1.Fax_head, (16 - 0.5 * 16) * 32 * 32, 1e-9);
}

TEST_F(Axial_Test, ApprovedScrewEntryCodes)
{
    Use(ANNEX_FLAG1);
    struct Case {
        int type, mat1, mat2;
        double t1, t2, angle;
        int code;
    };
    const Case cases[] = {
        {11, 6, 0, 5.9, 80, 90, 144},  {11, 0, 6, 40, 5.9, 90, 144}, {11, 4, 0, 7.9, 80, 90, 145},
        {11, 0, 0, 9.5, 80, 90, 146},  {11, 0, 0, 40, 9.5, 90, 147}, {11, 0, 0, 40, 80, 14.9, 1014},
        {11, 4, 4, 40, 80, 29.9, 1013}, {14, 6, 0, 40, 5.9, 90, 142}, {14, 0, 4, 40, 7.9, 90, 143},
        {14, 0, 0, 9.5, 80, 90, 146},  {14, 0, 0, 40, 9.5, 90, 147}, {14, 0, 0, 40, 80, 29.9, 1015},
    };
    for (const Case &k : cases) {
        EC5_Connection c = Base();
        c.type = k.type;
        c.d = 8;
        c.d1 = 5;
        c.dk = 15;
        c.lg = 60;
        c.mat1 = k.mat1;
        c.mat2 = k.mat2;
        c.grade1 = c.grade2 = -999;
        c.t1 = k.t1;
        c.t2 = k.t2;
        c.angle = k.angle;
        EC5_Connection_Result r = Result();
        EXPECT_EQ(Calc_Axial_Capacity_EC5(c, 80, 2.5, &r), 0.0) << k.code;
        EXPECT_EQ(r.code, k.code);
    }
}

// Buckling after EN 1993-1-1 (6.49), curve c (imperfection 0.49), with the bedding
// c_h = (0.19 + 0.012 d) rho (90 + alpha) / 180 and N_ki = sqrt(c_h E I); the withdrawal
// resistance it is compared with carries (rho / 350)^0.8 as the withdrawal capacity does.
TEST_F(Axial_Test, ScrewBuckling)
{
    Use(ANNEX_FLAG1);
    for (double rho : {300.0, 350.0, 450.0})
        for (double d : {6.0, 8.0, 12.0}) {
            EC5_Connection c = Base();
            c.type = 13;
            c.steel_kind = 0;  // f_y,k 1000 N/mm2
            c.d = d;
            c.d1 = 0.6 * d;
            c.dk = 2 * d;
            c.lg = 100;
            c.l = 200;
            c.user_values[21] = rho;
            EC5_Connection_Result r = Result(rho);
            Calc_Screw_Buckling(c, 80, &r);
            const double d1 = 0.6 * d;
            const double Npl = PI * d1 * d1 / 4 * 1000;
            const double ch = (0.19 + 0.012 * d) * rho * (90 + 90) / 180;
            const double Nki = std::sqrt(ch * 210000 * PI * std::pow(d1, 4) / 64);
            const double lam = std::sqrt(Npl / Nki);
            const double phi = 0.5 * (1 + 0.49 * (lam - 0.2) + lam * lam);
            const double chi = lam <= 0.2 ? 1.0 : std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lam * lam)));
            EXPECT_NEAR(r.kappa_c, chi, 1e-12) << rho << " " << d;
            EXPECT_NEAR(r.N_b_k, chi * Npl, 1e-6);
            EXPECT_NEAR(r.N_b_d, chi * Npl / 1.1, 1e-6);
            const double Rax = d * Get_Fax_Spax(d) * 80 * std::pow(rho / 350, 0.8);
            EXPECT_NEAR(r.R_ax_k, Rax, 1e-6 * Rax) << rho << " " << d;
            EXPECT_NEAR(r.N_min_k, std::min(chi * Npl, Rax), 1e-6 * Rax);
            EXPECT_EQ(r.buckling_governs_k, chi * Npl <= Rax ? 1 : 0);
        }
    // A denser point-side member resists more, never less.
    EC5_Connection c = Base();
    c.type = 14;
    c.d = 8;
    c.d1 = 5;
    c.dk = 15;
    c.lg = 100;
    EC5_Connection_Result a = Result(), b = Result();
    Calc_Screw_Buckling(c, 80, &a);
    c.user_values[21] = 450;
    Calc_Screw_Buckling(c, 80, &b);
    EXPECT_GT(b.R_ax_k, a.R_ax_k);
    EXPECT_NEAR(a.R_ax_k, 11.0 * 8 * 80, 1e-9);
    // Its design withdrawal takes the record's gamma_M of connections (EN 1995-1-1 Table 2.3), not
    // the members' own factors: gamma_M 1.5, members at 1.25: R_ax,d = 0.8 * 7040 / 1.5 = 3754.7 N
    // (4505.6 N with 1.25 before).
    record_.gamma_M_connections = 1.5;
    c.gamma_M1 = c.gamma_M2 = 1.25;
    c.user_values[21] = 350;
    EC5_Connection_Result g = Result();
    Calc_Screw_Buckling(c, 80, &g);
    EXPECT_NEAR(g.R_ax_d, 0.8 * 11.0 * 8 * 80 / 1.5, 1e-9);
    EXPECT_NEAR(g.R_ax_d, 3754.7, 0.05);
}

// The older rules: their own cases, worked by hand from the older rules' formulas.
TEST_F(Axial_Test, OlderRules)
{
    Use(NO_ANNEX);
    EC5_Connection c = Base();
    EC5_Connection_Result r = Result();
    // Nail with t_pen = 25 d: code 156 and l = 20 d.
    const double F = Calc_Axial_Capacity_DIN(c, 100, 2.5, &r);
    EXPECT_EQ(r.code, 156);
    EXPECT_DOUBLE_EQ(r.lef, 80.0);
    EXPECT_NEAR(F, std::min(18e-6 * 350 * 350 * 4 * 80, 60e-6 * 350 * 350 * 64), 1e-9);
    r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_DIN(c, 47.9, 2.5, &r), 0.0);
    EXPECT_EQ(r.code, 154);
    // Staple at moisture 25 and crown angle 20: a third of f_ax, times 0.7, code 1010.
    c.type = 1;
    c.d = 1.5;
    c.dk = 11;
    c.lg = 40;
    c.resin_coated = 1;
    c.moisture = 25;
    c.eps1 = 20;
    c.eps2 = 45;
    r = Result();
    const double Fs = Calc_Axial_Capacity_DIN(c, 30, 2.5, &r);
    EXPECT_EQ(r.code, 1010);
    EXPECT_NEAR(Fs, 0.7 * std::min(2 * 18e-6 * 350 * 350 * 0.3333333 * 1.5 * 30, 60e-6 * 350 * 350 * 1.5 * 11), 1e-9);
    // Bolt with a washer outside the table bands: the area formula.
    c = Base();
    c.type = 30;
    c.d = 12;
    c.dw = 24;
    c.fu_k = 400;
    c.steel_grade = -1;
    r = Result();
    // M12: the hole of its standard washer, fixed by that washer's tabulated 1550 mm2 at 44 mm
    // (13.66 mm); the stretch along the grain no longer than the rim before and behind the hole.
    const double hole = PI * 44 * 44 / 4 + 44 * 4 - 1550;
    const double rim = 24 - std::sqrt(4 * hole / PI);
    const double A = PI * 24 * 24 / 4 + 24 * std::min({48.0 - 24, 60.0, rim}) - hole;
    EXPECT_NEAR(Calc_Axial_Capacity_DIN(c, 80, 2.5, &r), A * 2.5, 1e-6 * A);
    // A steel member 1: the washer on the timber's far face still bears, and the plate's ring
    // (4 d = 48 mm, larger than the 24 mm washer) does not govern.
    c.mat1 = 12;
    r = Result();
    EXPECT_NEAR(Calc_Axial_Capacity_DIN(c, 80, 2.5, &r), A * 2.5, 1e-6 * A);
    // SPAX 11 under 10 mm particleboard with F_w below 400: the head keeps 10 D^2.
    c = Base();
    c.type = 11;
    c.d = 4;
    c.d1 = 2.5;
    c.dk = 8;
    c.lg = 6;
    c.mat1 = 7;
    c.t1 = 10;
    r = Result();
    const double Fw = 14.0 * 4 * 6;
    EXPECT_NEAR(Calc_Axial_Capacity_DIN(c, 30, 2.5, &r), std::min(Fw, 640.0), 1e-9);
    EXPECT_DOUBLE_EQ(r.Fax_head, 640.0);
    c.angle = 29;
    r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_DIN(c, 30, 2.5, &r), 0.0);
    EXPECT_EQ(r.code, 1013);
}

// Simpson CNA: no head side in timber, so nothing from a timber member 1; beside a steel plate
// the withdrawal d f_ax l alone. Wood screws below 6 mm lie outside (8.38) to (8.40) (8.7.2(4)):
// no axial part without a declared f_ax,k, and note 163 says so.
TEST_F(Axial_Test, SimpsonNailsAndSmallScrews)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Base();
    c.type = 45;
    c.d = 4;
    c.lg = 50;
    EC5_Connection_Result r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(c, 50, 2.5, &r), 0.0);
    c.mat1 = 12;
    c.t1 = 3;
    r = Result();
    const double fax = std::min((1.5 * 4 / 50 + 1) * 6.125, (10.92 - 0.0158 * 4 - 0.0968 * 50) * (350.0 / 320) * (350.0 / 320));
    EXPECT_NEAR(Calc_Axial_Capacity_EC5(c, 50, 2.5, &r), 4 * fax * 50, 1e-9);

    EC5_Connection s = Screw(5, 50, 350);
    r = Result();
    EXPECT_EQ(Calc_Axial_Capacity_EC5(s, 60, 2.5, &r), 0.0);
    EXPECT_EQ(r.code, 163);
}

// Bad input: the error code, a capacity of 0, never NaN.
TEST_F(Axial_Test, BadInputIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        void (*spoil)(EC5_Connection *, double *t_pen, double *fc90);
        int code;
    };
    const Case cases[] = {
        {"d 0", [](EC5_Connection *c, double *, double *) { c->d = 0; }, 4},
        {"d negative", [](EC5_Connection *c, double *, double *) { c->d = -4; }, 4},
        {"d NaN", [](EC5_Connection *c, double *, double *) { c->d = std::nan(""); }, 4},
        {"t_pen NaN", [](EC5_Connection *, double *t, double *) { *t = std::nan(""); }, 162},
        {"t_pen negative", [](EC5_Connection *, double *t, double *) { *t = -1; }, 162},
        {"fc90 NaN", [](EC5_Connection *, double *, double *f) { *f = std::nan(""); }, 162},
        {"angle 361", [](EC5_Connection *c, double *, double *) { c->angle = 361; }, 162},
        {"angle -1", [](EC5_Connection *c, double *, double *) { c->angle = -1; }, 162},
        {"angle NaN", [](EC5_Connection *c, double *, double *) { c->angle = std::nan(""); }, 162},
        {"t1 NaN", [](EC5_Connection *c, double *, double *) { c->t1 = std::nan(""); }, 162},
        {"t2 negative", [](EC5_Connection *c, double *, double *) { c->t2 = -5; }, 162},
        {"lg NaN", [](EC5_Connection *c, double *, double *) { c->lg = std::nan(""); }, 162},
        {"lg negative", [](EC5_Connection *c, double *, double *) { c->lg = -60; }, 162},
        {"length negative", [](EC5_Connection *c, double *, double *) { c->l = -1; }, 162},
        {"density NaN", [](EC5_Connection *c, double *, double *) { c->user_values[21] = std::nan(""); }, 162},
        {"gamma 0", [](EC5_Connection *c, double *, double *) { c->gamma_M1 = c->gamma_M2 = 0; }, 162},
        {"group of 0", [](EC5_Connection *c, double *, double *) { c->screw_axial_option = 1; c->n = 0; }, 162},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1})
        for (int type : {0, 2, 13, 30}) {
            Use(regime);
            for (const Case &k : cases) {
                EC5_Connection c = Screw(8, 60, 350);
                c.type = type;
                c.d1 = 5;
                double t_pen = 80, fc90 = 2.5;
                k.spoil(&c, &t_pen, &fc90);
                EC5_Connection_Result r = Result(k.code == 162 && std::string(k.what) == "density NaN" ? nan : 350.0);
                const double F = Run(c, t_pen, &r, fc90);
                EXPECT_EQ(F, 0.0) << Regime_Name(regime) << " type " << type << " " << k.what;
                EXPECT_EQ(r.code, k.code) << Regime_Name(regime) << " type " << type << " " << k.what;
                EXPECT_FALSE(std::isnan(r.Fax_Rk) || std::isnan(r.Fax_Rd));
            }
        }
}

// A user-defined screw with two threads takes the head-side thread length from its own record:
// a length that is no finite, non-negative number is refused like every other length (an infinite
// one made the capacity NaN).
TEST_F(Axial_Test, UserScrewHeadThreadOutOfRangeIsRefused)
{
    Use(ANNEX_FLAG1);
    for (int type : {43, 44}) {
        for (double lg_head : {HUGE_VAL, std::numeric_limits<double>::quiet_NaN(), -1.0, 20.0}) {
            EC5_Connection c = Screw(8, 60, 350);
            c.type = type;
            c.d1 = 5;
            c.assy.thread = 1;
            c.spax.thread = 1;
            c.assy.lg_head = c.spax.lg_head = lg_head;
            EC5_Connection_Result r = Result(350);
            const double F = Calc_Axial_Capacity_EC5(c, 80, 2.5, &r);
            EXPECT_FALSE(std::isnan(F) || std::isnan(r.Fax_Rk) || std::isnan(r.Fax_Rd)) << type << " " << lg_head;
            if (std::isfinite(lg_head) && lg_head >= 0.0) {
                EXPECT_NE(r.code, CONNECTION_ERROR_INPUT) << type;
            } else {
                EXPECT_EQ(F, 0.0) << type << " " << lg_head;
                EXPECT_EQ(r.code, CONNECTION_ERROR_INPUT) << type << " " << lg_head;
            }
        }
    }
}

// Whatever the input, no capacity is NaN, infinite or negative, and no minimum distance is NaN.
TEST_F(Axial_Test, NoNaNFromAnyInput)
{
    std::mt19937 gen(25);
    const double specials[] = {0.0, -1.0, 1e-12, 1e12, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL};
    auto value = [&](double lo, double hi) {
        if (gen() % 8 == 0)
            return specials[gen() % 7];
        return std::uniform_real_distribution<double>(lo, hi)(gen);
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (int i = 0; i < 3000; ++i) {
            EC5_Connection c = Base();
            c.type = static_cast<int>(gen() % 50) - 3;
            c.d = value(1, 24);
            c.d1 = value(0, 16);
            c.dk = value(0, 40);
            c.dw = value(-1, 60);
            c.l = value(0, 400);
            c.lg = value(0, 300);
            c.d_bolt = value(0, 24);
            c.t1 = value(0, 200);
            c.t2 = value(0, 200);
            c.angle = value(0, 360);
            c.eps1 = value(0, 90);
            c.eps2 = value(0, 90);
            c.moisture = value(0, 30);
            c.mat1 = static_cast<int>(gen() % 34) - 14;
            c.mat2 = static_cast<int>(gen() % 34) - 14;
            c.steel_kind = gen() % 2;
            c.screw_axial_option = gen() % 2;
            c.n = static_cast<int>(gen() % 12) - 1;
            c.predrilled = gen() % 2;
            c.resin_coated = gen() % 2;
            c.user_values[21] = value(200, 800);
            c.assy.thread = gen() % 4;
            c.spax.thread = gen() % 3;
            c.assy.lg_head = c.spax.lg_head = value(0, 80);
            EC5_Connection_Result r = Result(value(200, 800));
            r.rho1 = value(200, 800);
            const double F = Run(c, value(0, 200), &r, value(0, 10));
            EXPECT_TRUE(std::isfinite(F) && F >= 0.0) << i << " type " << c.type << " F " << F;
            EXPECT_TRUE(std::isfinite(r.Fax_Rk) && std::isfinite(r.Fax_Rd)) << i << " type " << c.type;
            double a[6];
            Calc_Min_Spacings(c.type, c.predrilled, gen() % 2, gen() % 2, gen() % 2, c.mat1, value(200, 800), c.d,
                              c.d_bolt, value(0, 6.28), value(0, 90), &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
            for (double x : a)
                EXPECT_FALSE(std::isnan(x)) << i << " type " << c.type;
        }
    }
}

// Every code the axial routines store has a text (error or note) in the regime that raises it.
TEST_F(Axial_Test, EveryRaisedCodeHasAText)
{
    auto has_text = [](int code) {
        const char *e = Get_Connection_Error_Text(code);
        const bool error = e && std::string(e) != " ";
        const char *n = Get_Connection_Note_Text(code);
        const bool note = n && std::string(n) != " ";
        return error || note;
    };
    Use(ANNEX_FLAG1);
    for (int code : {4, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 163, 164, 165, 166, 169, 1009, 1013, 1014, 1015, 161, 162})
        EXPECT_TRUE(has_text(code)) << code;
    Use(NO_ANNEX);
    for (int code : {4, 153, 154, 155, 156, 1007, 1009, 1010, 1013, 1015, 161, 162})
        EXPECT_TRUE(has_text(code)) << code;
}
}  // namespace axial_test
