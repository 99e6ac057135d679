// Axial capacity and rope effect of whole joints under the EN rules (EC5 record, recommended
// values), checked through the connection check against EN 1995-1-1 by hand: bolts with washers
// and steel plates (8.5.2(2), (3)) and their tensile capacity (EN 1993-1-8 Table 3.4), wood
// screws (8.38) to (8.40c) with the 6 d thread of 8.7.2(3), and the checks without a reference
// value that would have caught the faults: members swapped, a thicker plate or a longer thread
// never weaker.
//
// Common ground: exact method, rope effect on, k_mod 0.8, gamma_M 1.3, C24 (rho_k 350,
// f_c,90,k 2.5 N/mm2).

#include "connection_fixture.h"
#include "connections/check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SOFTWOOD = 0, STEEL_PLATE = 12;
constexpr int C24 = 5;  // EN 338 C24: rho_k 350, f_c,90,k 2.5

class Axial_Joint : public Connection_Test {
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
        c.rope_effect = 1;
        c.wide_edge_distance = 1;
        return c;
    }
    // M12 bolt, f_u,k 400, washer 44 mm, C24 timber and a steel plate in single shear.
    static EC5_Connection Bolt_With_Plate(double t_plate, bool plate_first, double t_timber = 100)
    {
        EC5_Connection c = Base(30, 12, t_plate + t_timber, 400);
        c.fitted = 1;
        c.dk = 0;
        c.dw = 44;
        c.steel_kind = 0;
        if (plate_first) {
            c.mat1 = STEEL_PLATE, c.grade1 = -1, c.t1 = t_plate, c.t2 = t_timber;
        } else {
            c.t1 = t_timber, c.mat2 = STEEL_PLATE, c.grade2 = -1, c.t2 = t_plate;
        }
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

// EN 1995-1-1 (8.30) M_y,Rk = 0.3 f_u,k d^2.6; (8.32) f_h,0,k = 0.082 (1 - 0.01 d) rho_k.
double My_Pin(double fu, double d) { return 0.3 * fu * std::pow(d, 2.6); }
double Fh_Bolt_0(double d, double rho) { return 0.082 * (1 - 0.01 * d) * rho; }
// Bearing ring of 8.5.2(2), (3): outer diameter D around the hole d + 1.
double Ring(double D, double d) { return PI / 4 * (D * D - (d + 1) * (d + 1)); }

}  // namespace

// A bolt in tension bears 3 f_c,90 on the timber under its washer, and a steel plate lying on the
// timber acts as a washer of diameter min(12 t, 4 d) with t the plate's own thickness (8.5.2(3)).
// By hand, M12 in C24 100 mm with a 2 mm plate and a 44 mm washer, single shear:
//   plate ring min(24, 48) = 24 mm: pi/4 (24^2 - 13^2) = 319.66 mm2; washer pi/4 (44^2 - 13^2) =
//   1387.79 mm2; the timber lies between the two, so the smaller governs:
//   F_ax,Rk = 3 * 2.5 * 319.66 = 2397.43 N (not 10 408.49 with the timber's 100 mm taken as a plate);
//   thin plate (8.9b): 1.15 sqrt(2 M_y f_h d) = 7843.5 N with f_h = 25.256, M_y = 76 745 Nmm;
//   rope share min(F_ax/4, 0.25 * 7843.5) = 599.36 N; F_v,Rk = 8442.9 N, whichever member the plate is.
TEST_F(Axial_Joint, SteelPlateActsAsAWasherOfItsOwnThickness)
{
    const double Fax = 3 * 2.5 * Ring(24, 12);
    EXPECT_NEAR(Fax, 2397.43, 0.005);
    const double J = 1.15 * std::sqrt(2 * My_Pin(400, 12) * Fh_Bolt_0(12, 350) * 12);
    EXPECT_NEAR(J, 7843.5, 0.05);
    for (bool plate_first : {true, false}) {
        SCOPED_TRACE(plate_first ? "plate member 1" : "plate member 2");
        const EC5_Connection_Result r = Check(Bolt_With_Plate(2, plate_first));
        EXPECT_NEAR(r.Fax_Rk, Fax, 1e-6);
        EXPECT_NEAR(r.rope_share, Fax / 4, 1e-6);
        EXPECT_NEAR(r.Fv_Rk, J + Fax / 4, 1e-6);
    }
    // A 5 mm plate: ring min(60, 48) = 48 mm, 1676.75 mm2 > washer: the washer governs.
    EXPECT_NEAR(Check(Bolt_With_Plate(5, false)).Fax_Rk, 3 * 2.5 * Ring(44, 12), 1e-6);
}

// A steel plate in the middle of a double-shear joint bears on no timber face in the direction of
// the bolt's tension: only the washers on the outer timber members carry it (8.5.2(2)).
// C24 60 / plate 10 / C24 60, M12: with a 44 mm washer F_ax,Rk = 3 * 2.5 * 1387.79 = 10 408.49 N;
// without a washer nothing bears, F_ax,Rk = 0, and F_v,Rk is (8.11g) of the central plate without
// rope share: f_h t1 d (sqrt(2 + 4 M_y/(f_h d t1^2)) - 1) = 9281.6 N (t1 = 60, f_h = 25.256).
TEST_F(Axial_Joint, MiddlePlateOfADoubleShearJointIsNoWasher)
{
    EC5_Connection c = Base(30, 12, 130, 400);
    c.fitted = 1;
    c.dk = 0;
    c.dw = 44;
    c.steel_kind = 0;
    c.shear_planes = 2;
    c.t1 = 60;
    c.mat2 = STEEL_PLATE, c.grade2 = -1, c.t2 = 10;
    EXPECT_NEAR(Check(c).Fax_Rk, 3 * 2.5 * Ring(44, 12), 1e-6);
    EXPECT_NEAR(3 * 2.5 * Ring(44, 12), 10408.49, 0.005);
    c.dw = -1;
    const EC5_Connection_Result r = Check(c);
    const double fh = Fh_Bolt_0(12, 350), My = My_Pin(400, 12), t1 = 60;
    const double g = fh * t1 * 12 * (std::sqrt(2 + 4 * My / (fh * 12 * t1 * t1)) - 1);
    EXPECT_NEAR(g, 9281.6, 0.05);
    EXPECT_DOUBLE_EQ(r.Fax_Rk, 0.0);
    EXPECT_DOUBLE_EQ(r.rope_share, 0.0);
    EXPECT_NEAR(r.Fv_Rk, g, 1e-6);
}

// More steel never makes a bolt weaker, and the order of the members does not matter: plate
// thickness 1 .. 20 mm in 0.5 mm steps, single shear, plate on either side.
TEST_F(Axial_Joint, ThickerPlateNeverWeakerAndEitherOrderGivesOneAxialCapacity)
{
    double previous = 0;
    for (int i = 2; i <= 40; ++i) {
        const double t = 0.5 * i;
        const EC5_Connection c = Bolt_With_Plate(t, true);
        const EC5_Connection_Result a = Check(c), b = Check(Swapped(c));
        EXPECT_NEAR(b.Fax_Rk, a.Fax_Rk, 1e-9 * a.Fax_Rk) << t;
        EXPECT_NEAR(b.Fv_Rk, a.Fv_Rk, 1e-9 * a.Fv_Rk) << t;
        EXPECT_GE(a.Fax_Rk, previous - 1e-9) << t;
        previous = a.Fax_Rk;
    }
}

// The tensile capacity of a bolt is EN 1993-1-8 Table 3.4: F_t,Rk = 0.9 f_ub A_s with the
// tensile stress area of the thread (ISO 898-1: A_s = pi/4 (d - 0.9382 P)^2, M12 with P 1.75:
// 84.3 mm2), the characteristic f_ub of the steel grade as it is, never divided by a partial
// factor; F_t,Rd = F_t,Rk / gamma_M2 with gamma_M2 = 1.25 (EN 1993-1-8 Table 2.1).
// M12, f_ub 400: F_t,Rk = 0.9 * 400 * 84.3 = 30 348 N (not pi/4 12^2 * 400 = 45 238.9 N). A
// washer of 100 mm on C24 bears 3 * 2.5 * pi/4 (100^2 - 13^2) = 57 906 N, so the steel governs.
TEST_F(Axial_Joint, BoltTensileCapacityIsTheThreadsStressArea)
{
    EC5_Connection c = Base(30, 12, 200, 400);
    c.fitted = 1;
    c.dk = 0;
    c.dw = 100;
    c.t1 = c.t2 = 100;
    const double As = PI / 4 * std::pow(12 - 0.938194 * 1.75, 2);
    EXPECT_NEAR(As, 84.3, 0.05);
    EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.Fax_Rk, 0.9 * 400 * As, 1e-6);
    EXPECT_NEAR(r.Fax_Rk, 30348, 15);
    EXPECT_NEAR(r.Fax_Rd, r.Fax_Rk / 1.25, 1e-9);
    // A steel grade from the list: its f_u is characteristic (S235: 360 N/mm2).
    c.steel_grade = 5;
    r = Check(c);
    EXPECT_NEAR(r.Fax_Rk, 0.9 * 360 * As, 1e-6);
    // A stronger steel never gives less.
    double previous = 0;
    for (double fu : {300.0, 400.0, 500.0, 800.0, 1000.0}) {
        c.steel_grade = -1;
        c.fu_k = fu;
        r = Check(c);
        EXPECT_GE(r.Fax_Rk, previous) << fu;
        previous = r.Fax_Rk;
    }
}

namespace {

// EN 1995-1-1 (8.38) to (8.40) for one screw: F_ax,alpha,Rk = k_d f_ax,k d l_ef /
// (1.2 cos^2 alpha + sin^2 alpha), f_ax,k = 0.52 d^-0.5 l_ef^-0.1 rho_k^0.8, k_d = min(d/8, 1).
double EN_Screw_Withdrawal(double d, double lef, double rho, double alpha_deg)
{
    const double a = alpha_deg * PI / 180;
    const double fax = 0.52 * std::pow(d, -0.5) * std::pow(lef, -0.1) * std::pow(rho, 0.8);
    return std::min(d / 8, 1.0) * fax * d * lef / (1.2 * std::cos(a) * std::cos(a) + std::sin(a) * std::sin(a));
}

bool Noted(int code)
{
    for (int i = 0; i < Connection_Note_Lists[0].count; ++i)
        if (Connection_Note_Lists[0].code[i] == code)
            return true;
    return false;
}

class Axial_Screw : public Axial_Joint {
protected:
    // A wood screw of class 1A (f_u,k 800) through a steel plate (member 1, 5 mm) into C24 200 mm;
    // threaded length l_g from the point, core d1.
    static EC5_Connection Screw_Through_Plate(double d, double d1, double lg)
    {
        EC5_Connection c = Nail_Connection();
        c.type = 2;
        c.d = d;
        c.d1 = d1;
        c.dk = 2 * d;
        c.l = 5 + lg;
        c.lg = lg;
        c.fu_k = 800;
        c.steel_grade = -1;
        c.kmod = 0.8;
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        c.mat1 = STEEL_PLATE, c.grade1 = -1, c.t1 = 5;
        c.mat2 = SOFTWOOD, c.grade2 = C24, c.t2 = 200;
        c.method = 1;
        c.rope_effect = 1;
        return c;
    }

    // d 8 (d1 5.2) into C24 40 / 200 with a 40 mm washer.
    static EC5_Connection Screw_In_Timber(double l, double lg, double angle = 90)
    {
        EC5_Connection c = Screw_Through_Plate(8, 5.2, lg);
        c.mat1 = SOFTWOOD, c.grade1 = C24, c.t1 = 40;
        c.l = l;
        c.lg = lg;
        c.dw = 40;
        c.angle = angle;
        return c;
    }
};

}  // namespace

// (8.38) to (8.40) hold for 6 <= d <= 12 mm and 0.6 <= d1/d <= 0.75 (8.7.2(4)); outside, EN asks
// for a declared f_ax,k, which the record cannot hold, so the screw gets no axial part and says
// why (note 163) instead of a withdrawal capacity the formula does not give.
// Hand values, l_ef = 10 d, C24: d 6 (k_d 0.75): f_ax,k = 15.2886 N/mm2, F_ax,Rk = 4127.92 N;
// d 5.0 and 5.5 (4263.99 and 4872.65 N before, without k_d) and d 12.5: none; d1/d 0.8: none.
TEST_F(Axial_Screw, WoodScrewWithdrawalOnlyWhereTheFormulaHolds)
{
    EXPECT_NEAR(EN_Screw_Withdrawal(6, 60, 350, 90), 4127.92, 0.005);
    struct Case {
        double d, ratio;
        bool formula;
    };
    for (const Case &k : {Case{5.0, 0.65, false}, Case{5.5, 0.65, false}, Case{6.0, 0.65, true}, Case{8.0, 0.6, true},
                          Case{10.0, 0.75, true}, Case{12.0, 0.65, true}, Case{12.5, 0.65, false},
                          Case{8.0, 0.55, false}, Case{8.0, 0.8, false}}) {
        SCOPED_TRACE("d " + std::to_string(k.d) + " d1/d " + std::to_string(k.ratio));
        const EC5_Connection c = Screw_Through_Plate(k.d, k.ratio * k.d, 10 * k.d);
        const EC5_Connection_Result r = Check(c);
        if (k.formula) {
            EXPECT_NEAR(r.Fax_Rk, EN_Screw_Withdrawal(k.d, 10 * k.d, 350, 90), 1e-6);
            EXPECT_FALSE(Noted(163));
        } else {
            EXPECT_DOUBLE_EQ(r.Fax_Rk, 0.0);
            EXPECT_DOUBLE_EQ(r.rope_share, 0.0);
            EXPECT_EQ(r.code, 163);
            EXPECT_TRUE(Noted(163));
            EC5_Connection no_rope = c;
            no_rope.rope_effect = 0;
            EXPECT_NEAR(r.Fv_Rk, Check(no_rope).Fv_Rk, 1e-9);
        }
    }
    // A thicker screw of the same thread length never holds less (d 4 .. 12 mm, l_g 72 = 6 * 12):
    // the 5.5 mm screw held 18 % more than the 6 mm one before.
    double previous = 0;
    for (int i = 8; i <= 24; ++i) {
        const double d = 0.5 * i;
        const EC5_Connection_Result r = Check(Screw_Through_Plate(d, 0.65 * d, 72));
        EXPECT_GE(r.Fax_Rk, previous - 1e-9) << d;
        previous = r.Fax_Rk;
    }
}

// The point-side thread must be at least 6 d long (8.7.2(3)); a shorter one carries nothing. An
// inclined screw counts its thread along the axis: at 45 degrees, l 120 through C24 40 the point
// lies 120 sin 45 - 40 = 44.85 mm deep, which is 63.43 mm of thread >= 48.
// d 8, l_g 30 = 3.75 d (C24 40 / 200, washer 40): F_ax,Rk = 0 (3405.74 N before) and F_v,Rk as
// without rope effect; at 45 degrees with l_g = l: l_ef = 63.43 mm, (8.38) with
// 1.2 cos^2 45 + sin^2 45 = 1.1, the washer 3 * 2.5 * pi/4 (40^2 - 9^2) = 8946.5 N not governing.
TEST_F(Axial_Screw, WoodScrewThreadOfSixDiametersAlongItsAxis)
{
    EC5_Connection c = Screw_In_Timber(100, 30);
    EC5_Connection_Result r = Check(c);
    EXPECT_DOUBLE_EQ(r.Fax_Rk, 0.0);
    EXPECT_EQ(r.code, 152);
    c.rope_effect = 0;
    EXPECT_NEAR(r.Fv_Rk, Check(c).Fv_Rk, 1e-9);

    const double lef = 120 * std::sin(PI / 4) - 40;
    EXPECT_NEAR(lef / std::sin(PI / 4), 63.43, 0.005);
    r = Check(Screw_In_Timber(120, 120, 45));
    EXPECT_NE(r.code, 152);
    EXPECT_NEAR(r.lef, lef / std::sin(PI / 4), 1e-9);
    EXPECT_NEAR(r.Fax_Rk, EN_Screw_Withdrawal(8, lef / std::sin(PI / 4), 350, 45), 1e-6);
}

// A longer thread never makes the screw weaker in withdrawal: l_g 10 .. 200 mm in 1 mm steps, d 8
// through C24 40 into C24 200, l 240, washer 40. Laterally it never does either as long as the
// smooth shank reaches 4 d = 32 mm into the point-side member (l_g <= 240 - 40 - 32 = 168 mm);
// beyond, the screw is a pin of d_ef = 1.1 d1 = 5.72 mm (EN 1995-1-1 8.7.1), with its own yield
// moment 0.3 f_u d_ef^2.6, and again never weaker from there on.
TEST_F(Axial_Screw, LongerThreadNeverWeaker)
{
    double Fax = 0, Fv = 0, My = 0;
    for (int lg = 10; lg <= 200; ++lg) {
        const EC5_Connection_Result r = Check(Screw_In_Timber(240, lg));
        const double d_ef = lg <= 168 ? 8.0 : 1.1 * 5.2;
        EXPECT_NEAR(r.My_k, 0.3 * 800 * std::pow(d_ef, 2.6), 1e-6) << lg;
        if (r.My_k != My)
            Fv = 0;
        My = r.My_k;
        EXPECT_GE(r.Fax_Rk, Fax - 1e-9) << lg;
        EXPECT_GE(r.Fv_Rk, Fv - 1e-9) << lg;
        Fax = r.Fax_Rk;
        Fv = r.Fv_Rk;
    }
}

// The screw's own tensile capacity limits the axial capacity (8.40c); without a declared
// f_tens,k it is the core's, pi/4 d1^2 f_u,k. d 8, d1 5.2, l_g 200 through a 10 mm plate into
// C24 220, f_u,k 400: withdrawal (8.38) 18 781.5 N, core pi/4 5.2^2 400 = 8494.87 N governs;
// F_ax,Rd = F_ax,Rk / 1.25 (gamma_M2 of the steel). A stronger steel never gives less.
TEST_F(Axial_Screw, ScrewTensileCapacityLimitsTheAxialCapacity)
{
    EC5_Connection c = Screw_Through_Plate(8, 5.2, 200);
    c.fu_k = 400;
    c.t1 = 10;
    c.l = 210;
    c.t2 = 220;
    EXPECT_NEAR(EN_Screw_Withdrawal(8, 200, 350, 90), 18781.48, 0.01);
    EC5_Connection_Result r = Check(c);
    const double Ft = PI / 4 * 5.2 * 5.2 * 400;
    EXPECT_NEAR(Ft, 8494.87, 0.005);
    EXPECT_NEAR(r.Fax_Rk, Ft, 1e-6);
    EXPECT_EQ(r.tension_governs, 1);
    EXPECT_NEAR(r.Fax_Rd, Ft / 1.25, 1e-6);
    double previous = 0;
    for (double fu : {300.0, 400.0, 600.0, 800.0, 1000.0, 1200.0}) {
        c.fu_k = fu;
        r = Check(c);
        EXPECT_GE(r.Fax_Rk, previous) << fu;
        EXPECT_GE(r.Fax_Rk, std::min(PI / 4 * 5.2 * 5.2 * fu, EN_Screw_Withdrawal(8, 200, 350, 90)) - 1e-6) << fu;
        previous = r.Fax_Rk;
    }
}

// Under the EN rules a wood screw's head pull-through needs a declared f_head,k ((8.40b)), which
// the record has no field for: without a washer or a steel plate under the head the axial part
// is 0, and the result says so (note 164) instead of losing the rope share silently.
TEST_F(Axial_Screw, WoodScrewHeadWithoutDeclaredValueIsNamed)
{
    EC5_Connection c = Screw_In_Timber(200, 100);
    c.dw = -1;
    const EC5_Connection_Result r = Check(c);
    EXPECT_DOUBLE_EQ(r.Fax_Rk, 0.0);
    EXPECT_EQ(r.code, 164);
    EXPECT_TRUE(Noted(164));
    c.dw = 40;
    const EC5_Connection_Result w = Check(c);
    EXPECT_GT(w.Fax_Rk, 0.0);
    EXPECT_FALSE(Noted(164));
}

// (8.38) holds for an axis at 30 degrees or more to the grain (8.7.2(4)); below, EN gives no
// withdrawal value for a wood screw, as the approvals of the other screws give none: F_ax,Rk = 0
// with note 169 (6895.9 N at 10 degrees before). d 8 (d1 5.2, f_u 800) through a 5 mm plate into
// C24 300, l 245, thread 100 from the point: from 30 degrees F_ax,Rk = (8.38) with
// l_ef 100 and 1.2 cos^2 + sin^2, e.g. 45 degrees: 10 064.7 / 1.1 = 9149.8 N. The angle counts from
// the grain on either side (150 degrees as 30).
TEST_F(Axial_Screw, WoodScrewBelowThirtyDegreesHasNoWithdrawalValue)
{
    EXPECT_NEAR(EN_Screw_Withdrawal(8, 100, 350, 45), 9149.8, 0.05);
    for (double angle : {10.0, 20.0, 29.5, 30.0, 45.0, 90.0, 150.0, 170.0}) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        EC5_Connection c = Screw_Through_Plate(8, 5.2, 100);
        c.t2 = 300;
        c.l = 245;
        c.angle = angle;
        const EC5_Connection_Result r = Check(c);
        const bool formula = std::sin(angle * PI / 180) >= 0.5 - 1e-9;
        if (formula) {
            EXPECT_NEAR(r.Fax_Rk, EN_Screw_Withdrawal(8, 100, 350, angle), 1e-6);
            EXPECT_FALSE(Noted(169));
        } else {
            EXPECT_DOUBLE_EQ(r.Fax_Rk, 0.0);
            EXPECT_EQ(r.code, 169);
            EXPECT_TRUE(Noted(169));
        }
    }
}

namespace {

class Axial_Nail : public Axial_Joint {
protected:
    // Smooth nail d x l, head d_h, through member 1 of t1 into member 2 of t2.
    static EC5_Connection Nail(double d, double l, double dh, double t1, double t2)
    {
        EC5_Connection c = Base(0, d, l, 600);
        c.dk = dh;
        c.t1 = t1;
        c.t2 = t2;
        return c;
    }
};

}  // namespace

// Smooth nails, (8.24): F_ax,Rk = min(f_ax d t_pen, f_ax d t + f_head d_h^2), t the head-side
// member. Nail 3.1 x 90, head 6.6, C24 30 / 60 (t_pen 60 > 12 d): f_ax = 20e-6 * 350^2 = 2.45,
// f_head = 70e-6 * 350^2 = 8.575; min(2.45 * 3.1 * 60 = 455.70, 2.45 * 3.1 * 30 + 8.575 * 6.6^2 =
// 601.38) = 455.70 N (not the head alone, 373.53 N).
TEST_F(Axial_Nail, HeadSideCountsTheShankInTheHeadSideMember)
{
    const double F = std::min(2.45 * 3.1 * 60, 2.45 * 3.1 * 30 + 8.575 * 6.6 * 6.6);
    EXPECT_NEAR(F, 455.70, 0.005);
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EXPECT_NEAR(Check(Nail(3.1, 90, 6.6, 30, 60)).Fax_Rk, F, 1e-9) << Regime_Name(regime);
    }
}

// The EN set takes (8.25), (8.26) with rho_k as it is: D40-like members of rho_k 550, nail 4 x 100,
// head 8, 40 / 60 (predrilled, 8.3.1.2): f_ax = 20e-6 * 550^2 = 6.05, f_head = 21.175;
// min(6.05 * 4 * 60 = 1452.0, 6.05 * 4 * 40 + 21.175 * 64 = 2323.2) = 1452.0 N (not 1120.0 N with
// rho capped at 500).
TEST_F(Axial_Nail, EnSetTakesTheDensityAsItIs)
{
    EC5_Connection c = Nail(4, 100, 8, 40, 60);
    c.mat1 = c.mat2 = 1;
    c.grade1 = c.grade2 = -999;
    c.user_values[21] = 550;
    c.user_values[31] = 4.2;  // f_c,90,k [N/mm2] of the user-defined members
    c.predrilled = 1;
    const EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.Fax_Rk, 1452.0, 1e-9);
    EXPECT_NEAR(r.fax_k, 6.05, 1e-12);
}

// A predrilled smooth nail carries the rope share of 8.2.2(2) under the EN set: C24 40 / 60, nail
// 4 x 100, head 8: f_h = 0.082 * 0.96 * 350 = 27.552 (8.16), M_y = 6616.5 Nmm, (8.6f)
// 1.15 sqrt(2 M_y f_h d) = 1388.8 N; F_ax,Rk = min(2.45 * 4 * 60, 2.45 * 4 * 40 + 8.575 * 64) = 588 N;
// share min(588 / 4, 0.15 * 1388.8) = 147 N.
TEST_F(Axial_Nail, PredrilledNailKeepsItsRopeShare)
{
    EC5_Connection c = Nail(4, 100, 8, 40, 60);
    c.predrilled = 1;
    const EC5_Connection_Result r = Check(c);
    const double J = 1.15 * std::sqrt(2 * 0.3 * 600 * std::pow(4.0, 2.6) * 0.082 * 0.96 * 350 * 4);
    EXPECT_NEAR(J, 1388.8, 0.05);
    EXPECT_NEAR(r.Fax_Rk, 588.0, 1e-9);
    EXPECT_EQ(r.mode_k, 6);
    EXPECT_NEAR(r.rope_share, 147.0, 1e-9);
    EXPECT_NEAR(r.Fv_Rk, J + 147.0, 1e-6);
}

// 8.3.1.2: nails in timber of rho_k > 500 kg/m3, or of more than 6 mm, go into predrilled holes.
// A joint entered without says so (note 165); predrilled, or in C24, it does not.
TEST_F(Axial_Nail, DenseTimberWithoutPredrillingIsNamed)
{
    auto noted = [] {
        for (int i = 0; i < Connection_Note_Lists[0].count; ++i)
            if (Connection_Note_Lists[0].code[i] == 165)
                return true;
        return false;
    };
    EC5_Connection c = Nail(4, 100, 8, 40, 60);
    Check(c);
    EXPECT_FALSE(noted());
    c.mat2 = 1, c.grade2 = -999, c.user_values[21] = 550;
    Check(c);
    EXPECT_TRUE(noted());
    c.predrilled = 1;
    Check(c);
    EXPECT_FALSE(noted());
    c = Nail(7, 200, 14, 100, 100);
    Check(c);
    EXPECT_TRUE(noted());
}

// Staples under the EN set (8.4(1)): the legs withdrawn as smooth nails (8.24) to (8.26); the
// crown's pull-through has no parameter and is not counted (note 166). d 1.53, crown 11.2, l 50
// through C24 20 into C24 60: t_pen 30 = 19.6 d, f_ax = 2.45, min(2 * 2.45 * 1.53 * 30 = 224.91,
// 2 * 2.45 * 1.53 * 20 = 149.94) = 149.94 N. A longer staple is never weaker (l 20 .. 80 mm).
TEST_F(Axial_Nail, StapleLegsAreWithdrawnAsSmoothNails)
{
    EC5_Connection c = Nail(1.53, 50, 11.2, 20, 60);
    c.type = 1;
    c.eps1 = c.eps2 = 90;
    EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.Fax_Rk, 2 * 2.45 * 1.53 * 20, 1e-9);
    EXPECT_NEAR(r.Fax_Rk, 149.94, 0.005);
    EXPECT_EQ(r.code, 166);
    double previous = 0;
    for (int l = 25; l <= 80; ++l) {
        c.l = c.lg = l;
        r = Check(c);
        EXPECT_GE(r.Fax_Rk, previous - 1e-9) << l;
        previous = r.Fax_Rk;
    }
}

// In double shear the point of a nail that passes the middle member lies in the third member,
// which has member 1's values: its withdrawal takes that member's density ((8.23), (8.25)). Nail
// 4 x 180, head 8, side members C14 60 (rho_k 290), middle C50 60 (430): t_pen 60 >= 12 d,
// f_ax = 20e-6 * 290^2 = 1.682, F_ax,Rk = min(1.682 * 4 * 60 = 403.7, 403.7 + 70e-6 * 290^2 * 64)
// = 403.7 N (887.5 with the middle member's density before). Own model of (8.7) g, h, j, k with
// f_h (8.15) of each member and the rope share min(F_ax/4, 15 %): (8.7k) 1145.4 + 100.9 =
// 1246.3 N per shear plane (1317.1 before).
TEST_F(Axial_Nail, DoubleShearWithdrawalInTheThirdMember)
{
    EC5_Connection c = Nail(4, 180, 8, 60, 60);
    c.shear_planes = 2;
    c.grade1 = 0;   // C14
    c.grade2 = 11;  // C50
    const double fax = 20e-6 * 290 * 290;
    const double Fax = std::min(fax * 4 * 60, fax * 4 * 60 + 70e-6 * 290 * 290 * 64);
    EXPECT_NEAR(Fax, 403.7, 0.05);
    const double d = 4, My = 0.3 * 600 * std::pow(d, 2.6), t = 60;
    const double fh1 = 0.082 * 290 * std::pow(d, -0.3), fh2 = 0.082 * 430 * std::pow(d, -0.3), b = fh2 / fh1;
    auto rope = [&](double J) { return J + std::min(Fax / 4, 0.15 * J); };
    const double g = fh1 * t * d, h = 0.5 * fh2 * t * d;
    const double j = 1.05 * fh1 * t * d / (2 + b) *
                     (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * My / (fh1 * d * t * t)) - b);
    const double k = 1.15 * std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * d);
    const double Fv = std::min({g, h, rope(j), rope(k)});
    EXPECT_NEAR(Fv, 1246.3, 0.05);
    const EC5_Connection_Result r = Check(c);
    EXPECT_NEAR(r.Fax_Rk, Fax, 1e-9);
    EXPECT_NEAR(r.Fv_Rk, Fv, 1e-6);
}
