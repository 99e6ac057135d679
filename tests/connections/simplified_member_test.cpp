// The simplified joint routines and the member design factors: EN 1995-1-1 (3.2), (6.25)-(6.29),
// (6.31)/(6.32), (6.34), (8.31)-(8.33) written out here, and the routines' own rules where the
// older national method has no public equation.

#include "connection_fixture.h"
#include "connections/member_factors.h"
#include "connections/simplified.h"
#include "connections/thickness.h"

#include <cmath>
#include <cstring>

namespace simplified_member_test {

namespace {

constexpr double PI = 3.14159265359;

class Simplified : public Connection_Test {
protected:
    EC5_Connection_Result Fresh()
    {
        EC5_Connection_Result r;
        std::memset(&r, 0, sizeof r);
        return r;
    }
};

// A dowel d 12 in two thick softwood members, member 2 loaded across the grain: the ductile
// mode with kappa = sqrt(2 beta / (1 + beta)), embedding (8.31)-(8.33) with the fastener's own
// diameter (an EC5 record takes d, not the hole d + 1).
TEST_F(Simplified, DowelCapacityWithUnequalEmbedding)
{
    Use(ANNEX_FLAG0);
    EC5_Connection_Result r = Fresh();
    const double F = Calc_Dowel_Capacity(1, 12, 0, 0, 0, 200, 200, 350, 350, 0, 0, 5, 5, 360, 0, PI / 2, nullptr,
                                         nullptr, &r);
    const double fh1 = 0.082 * (1 - 0.12) * 350, k90 = 1.35 + 0.015 * 12, fh2 = fh1 / k90;
    const double b = fh2 / fh1, My = 0.3 * 360 * std::pow(12.0, 2.6);
    EXPECT_DOUBLE_EQ(r.eta, 1.0);
    EXPECT_NEAR(F, std::sqrt(2 * b / (1 + b)) * std::sqrt(2 * My * fh1 * 12), 1e-9);
    // A member 1 of 0.8 t1,req gives eta 0.8.
    const double t1_req = r.t1_req;
    r = Fresh();
    const double G = Calc_Dowel_Capacity(1, 12, 0, 0, 0, 0.8 * t1_req, 200, 350, 350, 0, 0, 5, 5, 360, 0, PI / 2,
                                         nullptr, nullptr, &r);
    EXPECT_NEAR(r.eta, 0.8, 1e-12);
    EXPECT_NEAR(G, 0.8 * F, 1e-9);
}

// A dowel d 12, f_u,k 400, member 1 200 mm along the grain, member 2 74 mm across it (rho_k 350
// both), single shear. By hand (EN 1995-1-1 (8.32), (8.31); the member-1 rule of the simplified
// method seen from member 2, beta' = 1/beta):
//   f_h,0 = 0.082 (1 - 0.01 * 12) 350 = 25.256, k90 = 1.35 + 0.015 * 12 = 1.53,
//   f_h,1 = 25.256, f_h,2 = 16.507, beta = 0.6536, M_y,k = 0.3 * 400 * 12^2.6 = 76745 Nmm
//   t_2,req = 1.15 (2/sqrt(1 + beta) + 2) sqrt(M_y,k/(f_h,2 d)) = 80.48 mm
//   (the member-1 form 1.15 (2 sqrt(beta/(1+beta)) + 2) ... gave 73.7 mm and eta 1)
//   t_1,req = 59.6 mm < 200, so eta = 74 / 80.48 = 0.9195
//   F_v,Rk = eta kappa sqrt(2 M_y,k f_h,1 d): with an EC5 record f_h of the diameter 12,
//   kappa sqrt(...) = 6064.1 N, F_v,Rk = 5576.1 N; under the older rules with the hole d + 1 = 13:
//   f_h,1 = 24.969, k90 = 1.545, beta = 0.6472, kappa sqrt(...) = 6011.8 N, F_v,Rk = 5527.9 N.
TEST_F(Simplified, DowelMemberTwoTakesTheMemberTwoRule)
{
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1}) {
        SCOPED_TRACE(Regime_Name(regime));
        Use(regime);
        EC5_Connection_Result r = Fresh();
        const double F = Calc_Dowel_Capacity(1, 12, 0, 0, 0, 200, 74, 350, 350, 0, 0, 5, 5, 400, 0, PI / 2,
                                             nullptr, nullptr, &r);
        EXPECT_NEAR(r.t2_req, 80.48, 0.005);
        EXPECT_NEAR(r.t1_req, 59.61, 0.005);
        EXPECT_NEAR(r.eta, 74 / 80.477357, 1e-6);
        EXPECT_NEAR(F, regime == NO_ANNEX ? 5527.9 : 5576.1, 0.05);
        // One rule: the member-2 routine gives the same requirement.
        EXPECT_NEAR(r.t2_req, Calc_Required_Thickness_2(12, 29, 0, 0, 0, 0, 0, PI / 2, 0, 400, 200, 74, 350, 350, 0,
                                                        0, 5, 5, nullptr, nullptr),
                    1e-9);
    }
}

TEST_F(Simplified, StaplePanelAndThinPlateRules)
{
    Use(ANNEX_FLAG0);
    EC5_Connection c = Nail_Connection();
    const double *u = c.user_values_2;
    // Staples: glulam beside hardwood 2 eta kappa R0; gypsum fibreboard as member 1: 0.
    EC5_Connection_Result r = Fresh();
    const double S = Calc_Staple_Capacity(1, 1.8, 60, 800, 0, 30, 40, 400, 600, 2, 1, 0, 0, u, u, &r);
    const double R0 = std::sqrt(2 * r.My_k * r.fh1 * 1.8), b = r.fh2 / r.fh1;
    EXPECT_NEAR(S, 2 * r.eta * std::sqrt(2 * b / (1 + b)) * R0, 1e-9);
    EXPECT_EQ(Calc_Staple_Capacity(1, 1.8, 60, 800, 0, 30, 40, 1000, 350, 9, 0, 0, 0, u, u, &r), 0.0);
    // Plywood of grade 4 as member 1: 0.8 beside softwood, 0 beside LVL of fixed strength.
    r = Fresh();
    Calc_Panel_Fastener_Capacity(1, 3, 60, 600, 0, 0, 0, 15, 45, 450, 350, 0, 0, 6, 0, 4, 0, u, u, &r);
    EXPECT_DOUBLE_EQ(r.k_panel, 0.8);
    r = Fresh();
    EXPECT_EQ(Calc_Panel_Fastener_Capacity(1, 3, 60, 600, 0, 0, 0, 15, 45, 450, 480, 0, 0, 6, 10, 4, 0, u, u, &r), 0.0);
    EXPECT_DOUBLE_EQ(r.k_panel, 0.0);
    // Beside a thin plate a dowel of 8 mm has k90 = 1 under the older rules and the national
    // annex; under EN 1995-1-1 it embeds by 8.5.1, k90 = 1.35 + 0.015 d (8.33) as a bolt of 8 mm.
    for (Regime regime : {NO_ANNEX, ANNEX_FLAG1, ANNEX_FLAG0}) {
        Use(regime);
        r = Fresh();
        Calc_Thin_Plate_Capacity(29, 1, 0, 8, 80, 0, 0, 0, PI / 2, 360, 0, 5, 350, &r);
        EXPECT_NEAR(r.k90, regime == ANNEX_FLAG0 ? 1.35 + 0.015 * 8 : 1.0, 1e-12) << Regime_Name(regime);
    }
    Use(ANNEX_FLAG0);
    r = Fresh();
    Calc_Thin_Plate_Capacity(30, 1, 0, 8, 80, 0, 0, 0, PI / 2, 360, 0, 5, 350, &r);
    EXPECT_NEAR(r.k90, 1.35 + 0.015 * 8, 1e-12);
    // A member without embedding strength gives 0 and its code, never a NaN.
    r = Fresh();
    EXPECT_EQ(Calc_Nail_Capacity(1, 4, 100, 600, 0, 0, 60, 80, 350, 350, 0, 0, 0, 99, 5, 5, u, u, &r), 0.0);
    EXPECT_EQ(r.code, 159);
}

TEST_F(Simplified, ModeFactorsAndBoardValues)
{
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Mode(6, 2), 1.0);
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Mode(1, 1), 1.3);
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Mode(28, 0), 1.2);
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Mode(29, 0), 1.1);
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Mode(30, 0), -1.0);
    Use(ANNEX_FLAG0);
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Mode(1, 1), record_.gamma_M_connections);
    EXPECT_EQ(Gypsum_Board_Value(1.1, 4), 800.0);
    EXPECT_EQ(Gypsum_Board_Value(1.25, 5), 950.0);
    EXPECT_EQ(Gypsum_Board_Value(1.3, 5), 680.0);
    EXPECT_EQ(Gypsum_Board_Value(1.7, 5), 0.0);
}

// The partial factor of a member material: with the recommended set the values of EN 1995-1-1
// Table 2.3 (solid timber 1.3, glulam 1.25, LVL, plywood and OSB 1.2, particleboard and
// fibreboards 1.3, accidental 1.0). Every LVL product (Kerto-S, Kerto-Q, Baubuche GL75 and
// Platte, Steico LVL, the LVL family and both I-joist series with LVL flanges) takes the LVL row,
// never the glulam row; both glulam classifications give the same factor.
TEST_F(Simplified, PartialFactorOfTheMaterialAfterTable2_3)
{
    Use(ANNEX_FLAG0);
    const struct {
        int type, sub_type;
        double table_2_3;
    } cases[] = {
        {0, 0, 1.3},  {1, 0, 1.3},  {2, 0, 1.25}, {3, 0, 1.25}, {4, 0, 1.2},   {6, 0, 1.2},
        {10, 0, 1.2}, {11, 0, 1.2}, {17, 0, 1.2}, {18, 0, 1.2}, {19, 0, 1.2},  {-11, 0, 1.2},
        {-12, 0, 1.2}, {-13, 0, 1.2}, {7, 0, 1.3}, {8, 0, 1.3}, {8, 1, 1.3},   {8, 2, 1.3},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(Get_GammaM_of_Material(c.type, c.sub_type, 0), c.table_2_3) << "type " << c.type;
        EXPECT_DOUBLE_EQ(Get_GammaM_of_Material(c.type, c.sub_type, 1), 1.0) << "type " << c.type;
    }
    EXPECT_EQ(Get_GammaM_of_Material(2, 0, 0), Get_GammaM_of_Material(3, 0, 0));
    // Invariance: the same LVL factor whichever product name the LVL comes under, and it moves
    // with the set's LVL row, not with its glulam row.
    EC5_NAD_Parameters->gamma_M_lvl = 1.17;
    EC5_NAD_Parameters->gamma_M_glulam = 1.33;
    for (int lvl : {10, 11, 17, 18, 19, -11, -12, -13})
        EXPECT_DOUBLE_EQ(Get_GammaM_of_Material(lvl, 0, 0), Get_GammaM_of_Material(6, 0, 0)) << "type " << lvl;
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Material(10, 0, 0), 1.17);
    Use(ANNEX_FLAG0);
    // The factor is the active set's: a set holding the German annex's 1.3 gives 1.3.
    Use(ANNEX_FLAG1);
    EC5_NAD_Parameters->gamma_M_glulam = 1.3;
    EXPECT_DOUBLE_EQ(Get_GammaM_of_Material(2, 0, 0), 1.3);
}

// EN 1995-1-1 (3.2): glulam k_h = min((600/h)^0.1, 1.1); the older rules 0.14.
TEST_F(Simplified, DepthFactorOfGlulamByRegime)
{
    Use(ANNEX_FLAG0);
    EXPECT_NEAR(Calc_kh_Glulam(400), std::pow(1.5, 0.1), 1e-12);
    EXPECT_EQ(Calc_kh_Glulam(100), 1.1);
    EXPECT_EQ(Calc_kh_Glulam(800), 1.0);
    Use(NO_ANNEX);
    EXPECT_NEAR(Calc_kh_Glulam(400), std::pow(1.5, 0.14), 1e-12);
    // Solid softwood C24 (rho_k 350) of depth 100: (150/100)^0.2 = 1.084 (3.1).
    EXPECT_NEAR(Calc_kh_Material(0, 5, 100), std::pow(1.5, 0.2), 1e-12);
    EXPECT_EQ(Calc_kh_Material(0, 5, 150), 1.0);
}

// (6.25)-(6.29): i = h / sqrt(12), lambda_rel = lambda / pi sqrt(f_c0k / E_0,05).
TEST_F(Simplified, BucklingFactorAfterEquations6_25To6_29)
{
    double i, lambda, lr, k;
    EXPECT_DOUBLE_EQ(Calc_kc(1, 1, 0.2, 0, 100, nullptr, nullptr, nullptr, nullptr), 1.0);
    const double E = 7400, f = 21, l = 3000, h = 100;
    const double lr_en = l / (h / std::sqrt(12.0)) / PI * std::sqrt(f / E);
    const double k_en = 0.5 * (1 + 0.2 * (lr_en - 0.3) + lr_en * lr_en);
    const double kc_en = 1 / (k_en + std::sqrt(k_en * k_en - lr_en * lr_en));
    EXPECT_NEAR(Calc_kc(E, f, 0.2, l, h, &i, &lambda, &lr, &k), kc_en, 3e-3 * kc_en);  // the routine takes i = 0.289 h
    EXPECT_NEAR(lr, lr_en, 2e-3 * lr_en);
    // lambda_rel 0.3 with beta_c 0.2: k = 0.545 and k_c capped at 1.
    const double l03 = 0.3 * PI / std::sqrt(f / E) * 0.289 * h;
    Calc_kc(E, f, 0.2, l03, h, nullptr, nullptr, &lr, &k);
    EXPECT_NEAR(k, 0.545, 1e-9);
}

// (6.31), (6.32), (6.34): for a slender rectangle with G = E/16 the critical stress tends to
// 0.78 b^2 E / (h l_ef); k_crit = 1.56 - 0.75 lambda_rel,m in the middle range.
TEST_F(Simplified, LateralTorsionalBucklingOfARectangle)
{
    const double b = 0.02, h = 20.0, E = 11000e3, G = E / 16, l = 4.0, fm = 24e3;  // cm, kN/m^2, m
    const double sigma_en = 0.78 * (b / 100) * (b / 100) * E / ((h / 100) * l);
    const double lr = std::sqrt(fm / sigma_en);
    ASSERT_GT(lr, 1.4);
    EXPECT_NEAR(Calc_kcrit_Rectangle(0, b, h, l, fm, E, G), 1 / (lr * lr), 0.01 / (lr * lr));
    // A stocky beam keeps 1; the middle range follows (6.34).
    EXPECT_EQ(Calc_kcrit_Rectangle(0, 10, 20, 1.0, fm, E, G), 1.0);
    const double bm = 8, hm = 32, lm = 6.0;  // h/b = 4: beta = 0.281
    const double It = 0.281 * (hm / 100) * std::pow(bm / 100, 3), Iz = (hm / 100) * std::pow(bm / 100, 3) / 12;
    const double sig = PI * std::sqrt(E * Iz * G * It) / (lm * (bm / 100) * std::pow(hm / 100, 2) / 6);
    const double lrm = std::sqrt(fm / sig);
    ASSERT_GT(lrm, 0.75);
    ASSERT_LT(lrm, 1.4);
    EXPECT_NEAR(Calc_kcrit_Rectangle(0, bm, hm, lm, fm, E, G), 1.56 - 0.75 * lrm, 1e-9);
    EXPECT_EQ(Calc_kcrit_Rectangle(0, 0, 20, 1.0, fm, E, G), 0.0);
}

TEST_F(Simplified, SectionStripsAndHoleAreas)
{
    double I = 0, zs = 0, S = 0, A = 0;
    // The width argument is the strip's area per unit weight (here 1 x 10).
    Add_Section_Strip(&I, &zs, &S, &A, 0, 10, 10, 2);
    EXPECT_NEAR(I, 1000.0 / 12, 1e-9);
    Add_Section_Strip(&I, &zs, &S, &A, 10, 20, 10, 2);
    EXPECT_NEAR(A, 20, 1e-12);
    EXPECT_NEAR(zs, 10, 1e-12);
    EXPECT_NEAR(I, 8000.0 / 12, 1e-9);
    EXPECT_EQ(Calc_Hole_Area(0, 4, 0, 0, 0, 0, 100), 0.0);
    EXPECT_EQ(Calc_Hole_Area(30, 16, 0, 0, 0, 0, 100), 1700.0);
    EXPECT_EQ(Calc_Hole_Area(30, 16, 0, 0, 0, 1, 100), 1600.0);
    Use(NO_ANNEX);
    EXPECT_NEAR(Calc_Hole_Area(0, 4, 0, 0, 1, 0, 100), 0.9 * 4 * 100, 1e-12);
}

}  // namespace
}  // namespace simplified_member_test
