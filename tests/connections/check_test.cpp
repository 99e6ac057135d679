// Whole connections verified by Check_Connection and recomputed by hand here from EN 1995-1-1:
// a nailed timber-to-timber joint (8.6), (8.15), a bolted steel-plate joint (8.10), (8.32), a
// split-ring joint (8.61)-(8.66); k_mod and gamma_M bring them to design level (2.4.1, 3.1.3);
// bad input ends with the codes whose texts the report prints, never with "verified".

#include "connection_fixture.h"
#include "connections/axial.h"
#include "connections/capacity.h"
#include "connections/catalogue.h"
#include "connections/check.h"
#include "connections/exact.h"
#include "connections/geometry.h"
#include "platform/wke_env.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

class Check : public Connection_Test {
protected:
    void TearDown() override
    {
        Fastener_Catalogue_Reset();
        Connection_Test::TearDown();
    }
    // The nail joint of the fixture, k_mod 0.8 given, partial factors 1.3 / 1.3 / 1.1.
    static EC5_Connection Nail()
    {
        EC5_Connection c = Nail_Connection();
        c.kmod = 0.8;
        c.steel_grade = -1;  // f_u,k 600 of the nail, not a steel grade's
        c.gamma_M1 = c.gamma_M2 = 1.3;
        c.gamma_Ms = 1.1;
        return c;
    }
    // A bolt M12 (f_u,k 400) through a 12 mm steel plate into softwood 100 mm, single shear.
    static EC5_Connection Bolt_Plate()
    {
        EC5_Connection c = Nail();
        c.type = 30;
        c.d = 12;
        c.dk = 0;
        c.l = 112;
        c.fu_k = 400;
        c.steel_grade = -1;
        c.mat1 = 12;
        c.grade1 = -1;
        c.t1 = 12;
        c.t2 = 100;
        c.dw = 44;
        c.steel_kind = 0;
        return c;
    }
    EC5_Connection_Result r_;
};

const double fh_nail = 0.082 * 350 * std::pow(4.0, -0.3);  // (8.15), not predrilled
const double My_nail = 0.3 * 600 * std::pow(4.0, 2.6);      // (8.14)

// Nail 4 x 100, t1 60, penetration 40 mm, rho_k 350 both: EN 1995-1-1 (8.6) by hand:
//  a = fh t1 d = 4544.9, b = fh 40 d = 3029.9, c = 1622.1, d = 1704.6, e = 1227.6,
//  f = 1.15 sqrt(2 My fh d) = 1151.3 N governs; F_v,Rd = k_mod F_v,Rk / gamma_M.
TEST_F(Check, NailedTimberJointByTheExactMethod)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    c.method = 1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    const double f = 1.15 * std::sqrt(2 * My_nail * fh_nail * 4);
    EXPECT_NEAR(f, 1151.3, 0.05);
    EXPECT_EQ(r_.mode_k, 6);
    EXPECT_NEAR(r_.Fv_Rk, f, 1e-6);
    EXPECT_DOUBLE_EQ(r_.gamma_M, record_.gamma_M_connections);
    EXPECT_NEAR(r_.Fv_Rd, 0.8 * f / record_.gamma_M_connections, 1e-6);
    EXPECT_NEAR(r_.F_Rd, r_.Fv_Rd, 1e-12);
    EXPECT_NEAR(r_.t_pen, 40, 1e-9);
    // K_ser: Table 7.1 with rho_m = 1.2 rho_k: 420^1.5 4^0.8 / 30 = 870 N/mm.
    EXPECT_NEAR(r_.K_ser, std::pow(420.0, 1.5) * std::pow(4.0, 0.8) / 30, 1e-9);
    // Spacings of the nail, Table 8.2 (d < 5, alpha 0): a1 = (5 + 5) d = 40, a2 = 5 d = 20.
    EXPECT_NEAR(r_.a_min_1[0], 40, 1e-9);
    EXPECT_NEAR(r_.a_min_1[1], 20, 1e-9);
    // A load of 600 N per nail: utilisation 600 / F_v,Rd.
    EXPECT_NEAR(600 / r_.F_Rd, 600 / (0.8 * 1151.3 / record_.gamma_M_connections), 1e-4);
}

// The same joint with the rope effect: the share (round nails 15 %, 8.2.2(2)) goes into the
// hinge mode once, limited to F_ax,Rk / 4.
TEST_F(Check, RopeEffectCountedOnceInTheGoverningMode)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    c.method = 1;
    c.rope_effect = 1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    const double f = 1.15 * std::sqrt(2 * My_nail * fh_nail * 4);
    ASSERT_GT(r_.Fax_Rk, 0.0);
    const double share = std::min(r_.Fax_Rk / 4, 0.15 * f);
    EXPECT_NEAR(r_.rope_share, share, 1e-9);
    EXPECT_NEAR(r_.Fv_Rk, f + share, 1e-6);
    EXPECT_NEAR(r_.Fv_Rd, 0.8 * (f + share) / record_.gamma_M_connections, 1e-6);
}

// The simplified method: sqrt(2 My fh d) with eta = 1 (the members are thicker than required),
// gamma_M 1.1 in every regime.
TEST_F(Check, NailedTimberJointByTheSimplifiedMethod)
{
    for (Regime regime : {ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        EC5_Connection c = Nail();
        c.method = 0;
        ASSERT_EQ(Check_Connection(c, &r_), 0) << Regime_Name(regime);
        const double R = std::sqrt(2 * My_nail * fh_nail * 4);
        EXPECT_NEAR(r_.Fv_Rk, R, 1e-6);
        EXPECT_DOUBLE_EQ(r_.gamma_M, 1.1);
        EXPECT_NEAR(r_.Fv_Rd, 0.8 * R / 1.1, 1e-6);
    }
}

// The design-value method: the design routine's value, never raised by a characteristic one:
// f_h,d = 0.8 fh / 1.3, M_y,d = M_y / 1.1, two hinges without 1.15.
TEST_F(Check, DesignValueMethodGivesTheDesignRoutinesValue)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    c.method = 2;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    const double fhd = 0.8 * fh_nail / 1.3, Myd = My_nail / 1.1;
    EXPECT_EQ(r_.mode_d, 6);
    EXPECT_NEAR(r_.Fv_Rd, std::sqrt(2 * Myd * fhd * 4), 1e-6);
    EXPECT_LT(r_.Fv_Rd, r_.Fv_Rk);
    EXPECT_DOUBLE_EQ(r_.gamma_M, 1.0);
    // With the rope effect the design mode (f) carries its design share min(F_ax,Rd / 4, 15 % of
    // its Johansen part) (8.2.2(2)), never the characteristic capacity.
    c.rope_effect = 1;
    EC5_Connection_Result w;
    ASSERT_EQ(Check_Connection(c, &w), 0);
    ASSERT_GT(w.rope_share, 0.0);
    const double Jd = std::sqrt(2 * Myd * fhd * 4), share_d = std::min(w.Fax_Rd / 4, 0.15 * Jd);
    EXPECT_NEAR(w.Fax_Rd, 0.8 * w.Fax_Rk / record_.gamma_M_connections, 1e-9);
    EXPECT_NEAR(w.rope_share_d, share_d, 1e-9);
    EXPECT_NEAR(w.Fv_Rd, Jd + share_d, 1e-6);
    EXPECT_LT(w.Fv_Rd, w.Fv_Rk);
}

// Bolt M12 4.6 through a thick steel plate (t = d) into C24 100 mm, hole d + 1: (8.32) with the
// bolt's diameter f_h,0 = 0.082 (1 - 0.01 x 12) 350 = 25.256; (8.10): d = 2.3 sqrt(My fh d) =
// 11092.4 governs.
TEST_F(Check, BoltedSteelPlateJointByTheExactMethod)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Bolt_Plate();
    c.method = 1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    const double fh = 0.082 * (1 - 0.12) * 350, My = 0.3 * 400 * std::pow(12.0, 2.6);
    const double d_mode = 2.3 * std::sqrt(My * fh * 12);
    EXPECT_NEAR(d_mode, 11092.4, 0.05);
    EXPECT_EQ(r_.mode_k, 15);
    EXPECT_EQ(r_.plate_class, 2);
    EXPECT_NEAR(r_.Fv_Rk, d_mode, 1e-6);
    EXPECT_NEAR(r_.Fv_Rd, 0.8 * d_mode / record_.gamma_M_connections, 1e-6);
    EXPECT_EQ(r_.planes_reached, 1);
    // Plate minima with the hole d0 = 13: a1 = a2 = 2.4 d0, ends and edges 1.2 d0.
    EXPECT_NEAR(r_.a_min_1[0], 31.2, 1e-9);
    EXPECT_NEAR(r_.a_min_1[2], 15.6, 1e-9);
    // K_ser doubled beside steel (7.1(3)): 2 x 420^1.5 x 12 / 23.
    EXPECT_NEAR(r_.K_ser, 2 * std::pow(420.0, 1.5) * 12 / 23, 1e-9);
    // In kN every force, nothing else.
    c.in_kN = 1;
    EC5_Connection_Result k;
    ASSERT_EQ(Check_Connection(c, &k), 0);
    EXPECT_NEAR(k.Fv_Rk, d_mode / 1000, 1e-9);
    EXPECT_NEAR(k.F_Rd, r_.F_Rd / 1000, 1e-9);
    EXPECT_EQ(k.K_ser, r_.K_ser);
}

// Split ring A1 dc 65, he 15 in softwood 50 / 80 mm, rho 350, force along the grain:
// (8.61) k1 = 1, k3 = 1: F = 35 x 65^1.5 = 18341.6 N per connector.
TEST_F(Check, SplitRingJoint)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    c.type = 25;
    c.entry = 0;
    c.d = 65;
    c.d_bolt = 12;
    c.l = 0;
    c.dk = 0;
    c.t1 = 50;
    c.t2 = 80;
    c.method = 1;
    // Without the catalogue the connector cannot be designed.
    EXPECT_EQ(Check_Connection(c, &r_), CONNECTION_ERROR_NO_CATALOGUE_ENTRY);
    Set_CurOb_Privat_Datapath(DECK61_SOURCE_DIR "/data");
    ASSERT_EQ(Read_ec5_Ringduebel_A1(), 1);
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    const double F = 35 * std::pow(65.0, 1.5);
    EXPECT_NEAR(r_.Fc_Rk, F, 1e-6);
    EXPECT_DOUBLE_EQ(r_.gamma_M_conn, 1.3);
    EXPECT_NEAR(r_.Fc_Rd, 0.8 * F / 1.3, 1e-6);
    EXPECT_NEAR(r_.F_Rk, F, 1e-6);
    // Table 7.1: K_ser = rho_m dc / 2.
    EXPECT_NEAR(r_.K_ser, 420.0 * 65 / 2, 1e-9);
}

// The bearing of an aluminium plate caps the capacity after every increase (1.2 and the rope
// share): F_b,Rk = k1 alpha_b f_u d t = 1.66 x 0.4 x 220 x 4 x 1 with the alloy 3004 H14.
TEST_F(Check, AluminiumBearingCapsAfterTheIncreases)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    c.mat1 = 16;
    c.grade1 = 0;
    c.t1 = 1;
    c.l = 41;
    c.method = 0;
    c.increase_a = 1;
    c.rope_effect = 1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    const double Fb = 1.66 * 0.4 * 220 * 4 * 1;
    EXPECT_NEAR(r_.Fb_Rk_alu, Fb, 1e-9);
    EXPECT_EQ(r_.mode_k, 30);
    EXPECT_NEAR(r_.Fv_Rk, Fb, 1e-9);
    EXPECT_NEAR(r_.Fv_Rd, Fb / 1.25, 1e-9);
    EXPECT_DOUBLE_EQ(r_.gamma_M, 1.25);
}

// Glued joints and no composite action run without a lateral design.
TEST_F(Check, GluedJointHasNoLateralCapacity)
{
    EC5_Connection c = Nail();
    c.type = -1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    EXPECT_EQ(r_.Fv_Rk, 0.0);
    EXPECT_EQ(r_.Fc_Rk, 0.0);
}

// Bad input ends with a code that has its text in the regime in force, never with 0.
TEST_F(Check, BadInputGivesCodesWithTexts)
{
    struct Case {
        const char *what;
        void (*change)(EC5_Connection &);
        int code;
    };
    const int ANY = -1;  // a code of the geometry check comes first
    const double nan = std::numeric_limits<double>::quiet_NaN();
    static double s_nan;
    s_nan = nan;
    const Case cases[] = {
        {"unknown type", [](EC5_Connection &c) { c.type = 99; }, CONNECTION_ERROR_INPUT},
        {"diameter 0", [](EC5_Connection &c) { c.d = 0; }, 4},
        {"thickness NaN", [](EC5_Connection &c) { c.t2 = s_nan; }, CONNECTION_ERROR_INPUT},
        {"negative thickness", [](EC5_Connection &c) { c.t1 = -5; }, ANY},
        {"angle 400", [](EC5_Connection &c) { c.alpha2 = 400; }, CONNECTION_ERROR_INPUT},
        {"screw axis 200", [](EC5_Connection &c) { c.type = 2; c.angle = 200; }, CONNECTION_ERROR_INPUT},
        {"method 3", [](EC5_Connection &c) { c.method = 3; }, CONNECTION_ERROR_INPUT},
        {"three shear planes", [](EC5_Connection &c) { c.shear_planes = 3; }, CONNECTION_ERROR_INPUT},
        {"two steel plates", [](EC5_Connection &c) { c.mat1 = c.mat2 = 12; }, 12},
        {"service class 4", [](EC5_Connection &c) { c.service_class_2 = 4; }, CONNECTION_ERROR_CLASSES},
        {"gamma_Ms 0 exact", [](EC5_Connection &c) { c.method = 1; c.gamma_Ms = 0; }, CONNECTION_ERROR_INPUT},
        {"double shear one plane", [](EC5_Connection &c) { c.shear_planes = 2; c.t2 = 60; c.l = 100; }, 7},
        {"no embedding strength", [](EC5_Connection &c) { c.type = 29; c.d = 12; c.mat2 = 99; c.method = 1; }, 159},
        {"no embedding strength, simplified", [](EC5_Connection &c) { c.type = 29; c.d = 12; c.mat2 = 99; }, 159},
        {"nail, member without values", [](EC5_Connection &c) { c.mat2 = 99; }, ANY},
        // EN 1995-1-1 Table 3.1 has no k_mod for OSB/2 in service class 2 nor for beech glulam
        // in class 3: the member is named, not "invalid length, thickness or density".
        {"OSB/2 member 1 in service class 2",
         [](EC5_Connection &c) {
             c.kmod_from_classes = 1;
             c.mat1 = 4;
             c.grade1 = 0;
             c.t1 = 15;
             c.l = 60;
             c.service_class_1 = c.service_class_2 = 2;
         },
         CONNECTION_ERROR_KMOD_1},
        {"beech glulam member 2 in service class 3",
         [](EC5_Connection &c) {
             c.kmod_from_classes = 1;
             c.mat2 = 17;
             c.grade2 = 0;
             c.service_class_1 = c.service_class_2 = 3;
         },
         CONNECTION_ERROR_KMOD_2},
    };
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG0, ANNEX_FLAG1}) {
        Use(regime);
        for (const Case &k : cases) {
            EC5_Connection c = Nail();
            k.change(c);
            std::memset(&r_, 0, sizeof r_);
            const int code = Check_Connection(c, &r_);
            if (k.code == ANY)
                EXPECT_NE(code, 0) << k.what << ", " << Regime_Name(regime);
            else
                EXPECT_EQ(code, k.code) << k.what << ", " << Regime_Name(regime);
            const char *text = Get_Connection_Error_Text(code);
            ASSERT_NE(text, nullptr) << k.what;
            EXPECT_STRNE(text, " ") << k.what << " code " << code << ", " << Regime_Name(regime);
            EXPECT_TRUE(std::isfinite(r_.Fv_Rk) && std::isfinite(r_.Fv_Rd)) << k.what;
        }
    }
}

// A nail that anchors no shear plane needs a penetration of 4 d (the comparison is strict);
// 3.9 d ends the check with 8. The annex regime with flag 0 anchors with d already.
TEST_F(Check, PenetrationOfFourDiametersContinues)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        Use(regime);
        EC5_Connection c = Nail();
        c.l = 60 + 3.9 * 4;
        EXPECT_EQ(Check_Connection(c, &r_), 8) << Regime_Name(regime);
        EXPECT_STRNE(Get_Connection_Error_Text(8), " ");
    }
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    c.l = 60 + 16;
    EXPECT_EQ(Check_Connection(c, &r_), 0);
    EXPECT_GT(r_.Fv_Rk, 0.0);
    EXPECT_LT(r_.Fv_Rk, std::sqrt(2 * My_nail * fh_nail * 4));
}

}  // namespace

namespace {

class Check_Edges : public Check {};

// Increases and reductions of the second pass: x 1.2 for increase_a (never with gypsum
// fibreboard as member 1), x 0.7 for staples whose smaller crown angle is below 30 degrees.
TEST_F(Check_Edges, IncreasesAndStapleReduction)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    EC5_Connection_Result base, up;
    ASSERT_EQ(Check_Connection(c, &base), 0);
    c.increase_a = 1;
    ASSERT_EQ(Check_Connection(c, &up), 0);
    EXPECT_NEAR(up.Fv_Rk, 1.2 * base.Fv_Rk, 1e-9);
    EXPECT_NEAR(up.Fv_Rd, 1.2 * base.Fv_Rd, 1e-9);

    EC5_Connection s = Nail();
    s.type = 1;
    s.d = 1.8;
    s.dk = 11;
    s.l = 60;
    s.t1 = 30;
    s.t2 = 60;
    s.fu_k = 800;
    s.eps1 = s.eps2 = 45;
    EC5_Connection_Result wide, narrow;
    ASSERT_EQ(Check_Connection(s, &wide), 0);
    s.eps1 = 20;
    ASSERT_EQ(Check_Connection(s, &narrow), 0);
    ASSERT_GT(wide.Fv_Rk, 0.0);
    EXPECT_NEAR(narrow.Fv_Rk, 0.7 * wide.Fv_Rk, 1e-9);
    // By the exact method a staple counts twice the Johansen value of one leg.
    s.method = 1;
    s.eps1 = 45;
    EC5_Connection_Result exact;
    ASSERT_EQ(Check_Connection(s, &exact), 0);
    EC5_Connection_Result leg;
    std::memset(&leg, 0, sizeof leg);
    Calc_Johansen_Timber(1, 1, 1.8, 60, 90, 0, 1, 0, 0, 1, 0, 0, 30, 60, 350, 350, 0, 0, -999, -999, 800,
                         s.user_values_2, s.user_values_2, &leg);
    ASSERT_GT(leg.Fv_Rk, 0.0);
    EXPECT_NEAR(exact.Fv_Rk, 2 * leg.Fv_Rk, 1e-9);
}

// A bolt in double shear by the simplified method reports two planes; k_mod from the classes
// is EN 1995-1-1 Table 3.1 (solid timber, service class 1, medium-term: 0.8).
TEST_F(Check_Edges, BoltInDoubleShearAndKmodFromClasses)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail();
    c.type = 30;
    c.d = 12;
    c.l = 200;
    c.dk = 0;
    c.dw = 44;
    c.fu_k = 400;
    c.shear_planes = 2;
    c.t1 = 50;
    c.t2 = 100;
    c.mat1 = c.mat2 = 0;
    c.grade1 = c.grade2 = 5;
    c.kmod_from_classes = 1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    EXPECT_EQ(r_.planes_reached, 2);
    EXPECT_DOUBLE_EQ(r_.kmod1, 0.8);
    EXPECT_DOUBLE_EQ(r_.kmod2, 0.8);
    EXPECT_DOUBLE_EQ(r_.rho1, 350);
    EXPECT_GT(r_.Fv_Rk, 0.0);
    EXPECT_NEAR(r_.Fv_Rd, 0.8 * r_.Fv_Rk / 1.1, 1e-9);
}

// Aluminium plate 10 mm (f_u 220), bolt 12, hole 13: k1 = 1.66, alpha_b = 0.4 (EN 1999-1-1
// Table 8.5 with e1 = e2 = 1.2 d0, p1 = 2.2 d0, p2 = 2.4 d0).
TEST_F(Check_Edges, AluminiumBearingValues)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Bolt_Plate();
    c.mat1 = 16;
    c.grade1 = 0;
    c.t1 = 10;
    c.method = 1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    EXPECT_NEAR(r_.k1_alu, 1.66, 1e-12);
    EXPECT_NEAR(r_.alpha_b_alu, 0.4, 1e-12);
    EXPECT_NEAR(r_.Fb_Rk_alu, 1.66 * 0.4 * 220 * 12 * 10, 1e-9);
    EXPECT_NEAR(r_.Fb_Rd_alu, r_.Fb_Rk_alu / 1.25, 1e-9);
    EXPECT_LT(r_.Fv_Rk, r_.Fb_Rk_alu);
    EXPECT_NE(r_.mode_k, 30);
}

}  // namespace

namespace {

// Records thrown together from valid and invalid values: the check either refuses them with a
// code that has a text, or verifies them with finite, non-negative forces. Never a NaN passed on.
TEST_F(Check, ScrambledRecordsGiveACodeOrFiniteValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int types[] = {-3, -2, -1, 0, 1, 2, 5, 11, 14, 16, 22, 25, 26, 28, 29, 30, 31, 33, 43, 44, 45, 46, 47};
    const int mats[] = {-10, 0, 1, 2, 4, 5, 6, 9, 10, 12, 16, 17, 18, 99};
    const double lengths[] = {nan, -10, 0, 1.5, 4, 12, 40, 80, 160};
    unsigned seed = 12345;
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    Set_CurOb_Privat_Datapath(DECK61_SOURCE_DIR "/data");
    ASSERT_EQ(Read_ec5_Ringduebel_A1(), 1);
    int verified = 0;
    for (int i = 0; i < 3000; ++i) {
        Use(static_cast<Regime>(next(3)));
        EC5_Connection c = Nail();
        c.type = types[next(sizeof types / sizeof *types)];
        c.mat1 = mats[next(sizeof mats / sizeof *mats)];
        c.mat2 = mats[next(sizeof mats / sizeof *mats)];
        c.grade1 = next(2) ? -999 : static_cast<int>(next(8));
        c.grade2 = next(2) ? -999 : static_cast<int>(next(8));
        c.d = lengths[next(9)];
        c.l = lengths[next(9)] * 2;
        c.t1 = lengths[next(9)];
        c.t2 = lengths[next(9)];
        c.d_bolt = lengths[next(9)];
        c.alpha1 = next(4) * 45.0;
        c.alpha2 = next(5) * 90.0;
        c.shear_planes = static_cast<int>(next(4));
        c.method = static_cast<int>(next(4));
        c.rope_effect = static_cast<int>(next(2));
        c.increase_a = static_cast<int>(next(2));
        c.fitted = static_cast<int>(next(2));
        c.predrilled = static_cast<int>(next(2));
        c.kmod_from_classes = static_cast<int>(next(2));
        c.in_kN = static_cast<int>(next(2));
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        const int code = Check_Connection(c, &r);
        if (code) {
            const char *text = Get_Connection_Error_Text(code);
            ASSERT_NE(text, nullptr) << "record " << i;
            EXPECT_STRNE(text, " ") << "record " << i << " code " << code;
            continue;
        }
        ++verified;
        for (double x : {r.Fv_Rk, r.Fv_Rd, r.Fc_Rk, r.Fc_Rd, r.F_Rk, r.F_Rd, r.rope_share})
            EXPECT_TRUE(std::isfinite(x) && x >= 0.0) << "record " << i << " type " << c.type << ": " << x;
    }
    EXPECT_GT(verified, 0);
}

}  // namespace

namespace {

// A Simpson fastener is always designed by the exact method with f_u,k 600, whatever the record
// says; the plate counts as thick.
TEST_F(Check, SimpsonFastenerIsDesignedExactly)
{
    Use(ANNEX_FLAG1);  // the flag-0 annex does not admit these fasteners (code 89)
    EC5_Connection c = Nail();
    c.type = 45;
    c.mat1 = 12;
    c.grade1 = -1;
    c.t1 = 2;
    c.l = 50;
    c.d = 4;
    c.fu_k = 300;
    EC5_Connection_Result a, b;
    ASSERT_EQ(Check_Connection(c, &a), 0);
    c.method = 1;
    c.fu_k = 600;
    ASSERT_EQ(Check_Connection(c, &b), 0);
    EXPECT_EQ(a.Fv_Rk, b.Fv_Rk);
    EXPECT_EQ(a.mode_k, b.mode_k);
    EXPECT_EQ(a.plate_class, 2);
    EXPECT_GT(a.Fv_Rk, 0.0);
}

}  // namespace
namespace {

// The routines run several times per check (first pass, lateral design, design twin, second
// pass); every note is listed once, in the order it first came.
TEST_F(Check, EachNoteListedOnce)
{
    Use(ANNEX_FLAG1);
    EC5_Connection c = Nail();
    c.method = 1;
    c.rope_effect = 1;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    int total = 0;
    for (const Connection_Note_List &l : Connection_Note_Lists) {
        total += l.count;
        for (int i = 0; i < l.count; ++i)
            for (int j = i + 1; j < l.count; ++j)
                EXPECT_NE(l.code[i], l.code[j]);
    }
    EXPECT_GT(total, 0);
}

}  // namespace
namespace {

// Older rules (no annex record): a nail 4 x 100 through plywood of 20 mm (rho_k 600, grade with
// panel factor 0.8) into softwood 80 mm (rho_k 350), simplified method. By hand:
//   f_h,1 = 0.11 rho_k d^-0.3 = 0.11 * 600 * 4^-0.3 = 43.54 N/mm2 (EN 1995-1-1 (8.20); the
//           density of the panel, whatever its thickness)
//   f_h,2 = 0.082 * 350 * 4^-0.3 = 18.93 N/mm2, beta = 0.4348, M_y,k = 0.3 * 600 * 4^2.6 = 6616.5 Nmm
//   t_1,req = 1.15 (2 sqrt(beta/(1+beta)) + 2) sqrt(M_y,k/(f_h,1 d)) = 21.98 mm, below the panel
//           minimum 6 d = 24 mm, so eta = 20/24 = 0.8333 (the point-side penetration of 80 mm
//           exceeds t_2,req = 39.4 mm)
//   F_v,Rk = k eta sqrt(2 M_y,k f_h,1 d) = 0.8 * 0.8333 * 1518.2 = 1012.1 N.
// With the head-side density cap wrongly in the record the same joint gave f_h,1 = 27.58 and
// F_v,Rk = 662 N. The cap min(rho, 380) stays in the head pull-through value:
//   f_head = 60e-6 * 380^2 = 8.664 N/mm2, F_head = 8.664 * 8^2 = 554.5 N
//   F_withdrawal = 18e-6 * 350^2 * 4 * 80 = 705.6 N, F_ax,Rk = min = 554.5 N.
TEST_F(Check, PanelDensityCapStaysInTheHeadValue)
{
    Use(NO_ANNEX);
    EC5_Connection c = Nail();
    c.mat1 = 6;
    c.grade1 = 3;
    c.t1 = 20;
    c.method = 0;
    ASSERT_EQ(Check_Connection(c, &r_), 0);
    EXPECT_DOUBLE_EQ(r_.rho1, 600.0);
    EXPECT_NEAR(r_.fh1, 43.54, 0.005);
    EXPECT_NEAR(r_.fh1, 0.11 * 600 * std::pow(4.0, -0.3), 1e-9);
    EXPECT_NEAR(r_.k_panel, 0.8, 1e-12);
    EXPECT_NEAR(r_.eta, 20.0 / 24.0, 1e-12);
    const double R0 = std::sqrt(2 * My_nail * 0.11 * 600 * std::pow(4.0, -0.3) * 4);
    EXPECT_NEAR(r_.Fv_Rk, 0.8 * 20.0 / 24.0 * R0, 1e-6);
    EXPECT_NEAR(r_.Fv_Rk, 1012.1, 0.05);
    EXPECT_NEAR(r_.fhead_used, 60e-6 * 380 * 380, 1e-12);
    EXPECT_NEAR(r_.Fax_head, 60e-6 * 380 * 380 * 64, 1e-9);
    EXPECT_NEAR(r_.Fax_withdrawal, 18e-6 * 350 * 350 * 4 * 80, 1e-9);
    EXPECT_NEAR(r_.Fax_Rk, 554.5, 0.05);

    // The ASSY head side of a panel is taken with 380 as well; the record keeps 600.
    EC5_Connection a = Nail();
    a.type = 14;
    a.mat1 = 6;
    a.grade1 = 3;
    a.t1 = 20;
    a.d = 8;
    a.d1 = 5;
    a.dk = 15;
    a.dw = 25;
    a.l = 100;
    a.lg = 100;
    EC5_Connection_Result r;
    std::memset(&r, 0, sizeof r);
    r.rho1 = 600;
    r.rho2 = 350;
    r.kmod1 = r.kmod2 = 0.8;
    Calc_Axial_Capacity_DIN(a, 80, 2.5, &r);
    EXPECT_DOUBLE_EQ(r.rho1, 600.0);
    EXPECT_NEAR(r.fhead_used, 80e-6 * 380 * 380, 1e-9);
}

// The same nail and plywood (grade 3, rho_k 600) across the 20 mm where the head-side density cap
// starts: the lateral capacity runs on without a step. By hand, k = 0.8, R_0 = sqrt(2 M_y,k f_h,1 d)
// = 1518.18 N with f_h,1 = 43.54 at every thickness, eta = t_1 / 24 below the panel minimum 6 d:
//   t_1 = 19.9: 0.8 * 19.9 / 24 * 1518.18 = 1007.1 N (the review's value just below 20 mm)
//   t_1 = 20:   0.8 * 20 / 24 * 1518.18 = 1012.1 N (the capped density gave 662.5 N here)
//   t_1 = 25:   eta = 1, 0.8 * 1518.18 = 1214.5 N (capped: 27.58 N/mm2, t_1,req 29.18, 828.1 N).
TEST_F(Check, PanelCapacityRunsOnAcrossTwentyMillimetres)
{
    Use(NO_ANNEX);
    const struct {
        double t1, Fv;
    } cases[] = {{19.9, 1007.1}, {20.0, 1012.1}, {25.0, 1214.5}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.t1);
        EC5_Connection c = Nail();
        c.mat1 = 6;
        c.grade1 = 3;
        c.t1 = k.t1;
        c.l = k.t1 + 80;
        ASSERT_EQ(Check_Connection(c, &r_), 0);
        EXPECT_NEAR(r_.fh1, 43.54, 0.005);
        EXPECT_NEAR(r_.Fv_Rk, k.Fv, 0.05);
    }
}

// in_kN: every force of the result in kN; stiffness, spacings, densities, strengths and factors
// keep their units. Three joints that fill the aluminium bearing, the axial parts of the older
// rules and the buckling values of an approved screw; each force of the kN run is that of the N
// run / 1000. Hand values: F_b,Rk = k1 alpha_b f_u d t = 1.66 * 0.4 * 220 * 12 * 10 N
// (EN 1999-1-1 Table 8.5), the nail's withdrawal 18e-6 * 350^2 * 4 * 80 N and head
// 60e-6 * 350^2 * 8^2 N, the ASSY core N_pl,k = pi 5^2 / 4 * 500 N.
TEST_F(Check, ForcesInKilonewton)
{
    using R = EC5_Connection_Result;
    const std::vector<double R::*> forces = {
        &R::Fv_Rk,   &R::Fc_Rk,    &R::Fc_Rd,  &R::Fv_Rd,     &R::F_Rk,      &R::F_Rd,      &R::Fax_head_thread,
        &R::Fax_withdrawal, &R::Fax_head, &R::Fax_Rk_copy, &R::Fax_Rk, &R::Fax_Rd, &R::rope_share, &R::rope_share_d,
        &R::N_ki_k,  &R::N_pl_k,   &R::N_pl_d, &R::N_b_k,     &R::R_ax_k,    &R::N_b_d,     &R::R_ax_d,
        &R::N_min_k, &R::N_min_d,  &R::Fb_Rk_alu, &R::Fb_Rd_alu};
    const std::vector<double R::*> kept = {&R::K_ser, &R::rho1, &R::rho2, &R::fh1, &R::fh2, &R::kmod1,
                                           &R::gamma_M, &R::eta, &R::t_pen, &R::My_k, &R::fax_used,
                                           &R::fhead_used, &R::t1_req, &R::c_h, &R::f_y};
    struct Case {
        const char *what;
        Regime regime;
        EC5_Connection c;
        double R::*field;  // a force this joint fills, with its hand value in N
        double hand;
    };
    EC5_Connection alu = Bolt_Plate();
    alu.mat1 = 16;
    alu.grade1 = 0;
    alu.t1 = 10;
    alu.method = 1;
    EC5_Connection nail = Nail();
    nail.l = 140;  // 80 mm into member 2: withdrawal over 20 d
    EC5_Connection assy = Nail();
    assy.type = 14;
    assy.d = 8;
    assy.d1 = 5;
    assy.dk = 15;
    assy.dw = 25;
    assy.l = 140;
    assy.lg = 140;
    assy.predrilled = 1;
    const Case cases[] = {
        {"aluminium plate", ANNEX_FLAG0, alu, &R::Fb_Rk_alu, 1.66 * 0.4 * 220 * 12 * 10},
        {"nail, withdrawal", NO_ANNEX, nail, &R::Fax_withdrawal, 18e-6 * 350 * 350 * 4 * 80},
        {"nail, head", NO_ANNEX, nail, &R::Fax_head, 60e-6 * 350 * 350 * 64},
        {"ASSY screw", ANNEX_FLAG1, assy, &R::N_pl_k, 3.14159265359 * 25 / 4 * 500},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Use(k.regime);
        EC5_Connection c = k.c;
        R n, kn;
        c.in_kN = 0;
        ASSERT_EQ(Check_Connection(c, &n), 0);
        c.in_kN = 1;
        ASSERT_EQ(Check_Connection(c, &kn), 0);
        EXPECT_NEAR(n.*k.field, k.hand, 1e-6 * k.hand);
        EXPECT_NEAR(kn.*k.field, k.hand / 1000, 1e-9 * k.hand);
        for (size_t i = 0; i < forces.size(); ++i)
            EXPECT_NEAR(kn.*forces[i], n.*forces[i] / 1000, 1e-12 * (1 + std::fabs(n.*forces[i]))) << "force " << i;
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_DOUBLE_EQ(kn.*kept[i], n.*kept[i]) << "kept " << i;
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(kn.a_min_1[i], n.a_min_1[i]);
    }
}

}  // namespace
