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
    static EC5_Connection Swapped(EC5_Connection c)
    {
        std::swap(c.mat1, c.mat2);
        std::swap(c.grade1, c.grade2);
        std::swap(c.t1, c.t2);
        std::swap(c.alpha1, c.alpha2);
        std::swap(c.eps1, c.eps2);
        std::swap(c.service_class_1, c.service_class_2);
        std::swap(c.gamma_M1, c.gamma_M2);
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
// without a washer nothing bears, F_ax,Rk = 0, and F_v,Rk is (8.13g) without rope share:
//   f_h t1 d (sqrt(2 + 4 M_y/(f_h d t1^2)) - 1) = 9281.6 N (t1 = 60, f_h = 25.256).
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
