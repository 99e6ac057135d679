// Plate stiffness per direction and the section means.

#include "bsp_test_util.h"
#include "clt/bsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using bsp_test::aufbau;

TEST(BspSteifigkeit, SecondMomentsAndRigidStiffness)
{
    const BSP_Typ t = aufbau({{40, 0}, {40, 1}, {40, 0}});
    // 2 * (40^3/12 + 40 * 40^2) and 40^3/12.
    EXPECT_NEAR(BSP_I_Richtung(&t, 0), 138666.666667, 1e-6);
    EXPECT_NEAR(BSP_I_Richtung(&t, 1), 5333.333333, 1e-6);
    // 11e6 kN/m2 * 138666.67e-12 m^4/mm... per m: 11e6 * (2 * (0.04^3/12 + 0.04 * 0.04^2)).
    EXPECT_NEAR(BSP_EI_Richtung(&t, 0), 1525.333333, 1e-6);
    EXPECT_DOUBLE_EQ(BSP_I_Richtung(nullptr, 0), 0.0);
    EXPECT_DOUBLE_EQ(BSP_EI_Richtung(nullptr, 0), 0.0);
    // GI_T = G * D^3/6 for a symmetric build-up of one G: 288 000 * G.
    EXPECT_NEAR(BSP_GI_Torsion(&t), 288000.0 * 690000.0, 1e-3);
    EXPECT_DOUBLE_EQ(BSP_GI_Torsion(nullptr), 0.0);
}

// Effective bending stiffness of 5 x 40 mm (E 11000, G 690, G_R 50 N/mm2) against two closed
// forms, by hand:
//   Rigid: B = 3 * 11e6 * 0.04^3/12 = 176.0; A = 2 * 11e6 * 0.04 * 0.08^2 = 5632.0; 5808.0 kNm2/m.
//   Shear analogy (sine load): the shear compliance between the outer layers' centres
//   S = 2 * 0.5 * 0.04/690000 + 0.04/690000 + 2 * 0.04/50000 = 1.715942e-6 m/(kN/m2), lever
//   e = 0.16 m, shear stiffness GA_s = e^2/S; EI = B + A/(1 + pi^2 A/(GA_s l^2)):
//   pi^2 * 5632 * 1.715942e-6 / 0.0256 = 3.725864; l = 3 m: 176 + 5632/(1 + 0.413985) = 4159.1;
//   5 m: 176 + 5632/1.149035 = 5077.5; 8 m: 176 + 5632/1.058217 = 5498.2.
//   EN 1995-1-1 Annex B: outer layers 1 and 3 joined to layer 2 through half of their own
//   thickness, the cross layer and half of layer 2: s/K = 0.02/690000 * 2 + 0.04/50000 =
//   8.57971e-7; gamma_1 = 1/(1 + pi^2 * E A_1 * s/K / l^2) with E A_1 = 440000 kN/m:
//   5 m: 1/(1 + 0.149033) = 0.870297, EI = 176 + 0.870297 * 5632 = 5077.5 -- the same value, since
//   A/e^2 = E A_1/2 and S = 2 s/K for this symmetric build-up.
// 3 x 40 mm at 5 m: A = 1408, B = 117.33, S = 8.57971e-7, e = 0.08:
//   gamma = 1/(1 + pi^2 * 1408 * 8.57971e-7 / (0.0064 * 25)) = 0.930653; EI = 1427.7.
TEST(BspSteifigkeit, EffectiveStiffnessAgainstShearAnalogyAndAnnexB)
{
    const BSP_Typ fuenf = aufbau({{40, 0}, {40, 1}, {40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_EI_Richtung(&fuenf, 0), 5808.0, 1e-9);
    struct Fall { double l_mm, ei; };
    for (const Fall &f : {Fall{3000, 4159.1}, Fall{5000, 5077.5}, Fall{8000, 5498.2}})
        EXPECT_NEAR(BSP_EI_eff(&fuenf, 0, f.l_mm), f.ei, 0.05) << f.l_mm;
    const BSP_Typ drei = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_EI_eff(&drei, 0, 5000), 1427.7, 0.05);

    // Annex B gamma evaluated independently for the 5-layer plate at 4 m.
    const double pi = std::acos(-1.0), l = 4.0;
    const double sK = 2 * 0.02 / 690000 + 0.04 / 50000;
    const double g1 = 1 / (1 + pi * pi * 440000 * sK / (l * l));
    EXPECT_NEAR(BSP_EI_eff(&fuenf, 0, 4000), 176.0 + g1 * 5632.0, 1e-9);
}

// A layer across the direction outside the outermost layers of the direction is no part of the
// direction's section: the gamma method (EN 1995-1-1 Annex B, (B.2), (B.3)) joins the layers of
// the direction through what lies between their centres. x y x y, y x y x and y x y x y with
// 40 mm layers bend about x as the x y x build-up above: lever e = 0.08 m, S = 8.57971e-7,
// A = 1408, B = 117.33; at 5 m EI = 1427.7 kNm2/m (not 1458.7 with e = 0.12 m and S over the
// outer cross layer, nor 1342.7 with e = 0.04 m).
TEST(BspSteifigkeit, OuterCrossLayersAddNothingToTheDirection)
{
    const double pi = std::acos(-1.0);
    const double B = 2 * 11e6 * 0.04 * 0.04 * 0.04 / 12, A = 2 * 11e6 * 0.04 * 0.04 * 0.04;
    const double S = 2 * 0.5 * 0.04 / 690000 + 0.04 / 50000;
    auto hand = [&](double l) { return B + A / (1 + pi * pi * A * S / (0.08 * 0.08 * l * l)); };
    EXPECT_NEAR(hand(5.0), 1427.69, 0.005);
    const BSP_Typ drei = aufbau({{40, 0}, {40, 1}, {40, 0}});
    const BSP_Typ formen[] = {
        aufbau({{40, 0}, {40, 1}, {40, 0}, {40, 1}}),
        aufbau({{40, 1}, {40, 0}, {40, 1}, {40, 0}}),
        aufbau({{40, 1}, {40, 0}, {40, 1}, {40, 0}, {40, 1}}),
    };
    for (const BSP_Typ &t : formen)
        for (double l : {3.0, 5.0, 8.0}) {
            EXPECT_NEAR(BSP_EI_eff(&t, 0, 1000 * l), hand(l), 1e-9) << t.anzahl << " layers, " << l << " m";
            EXPECT_NEAR(BSP_EI_eff(&t, 0, 1000 * l), BSP_EI_eff(&drei, 0, 1000 * l), 1e-9);
        }
    // The build-up turned over is the same plate.
    const BSP_Typ a = aufbau({{30, 0}, {20, 1}, {40, 0}, {20, 1}}), b = aufbau({{20, 1}, {40, 0}, {20, 1}, {30, 0}});
    for (int r = 0; r < 2; ++r)
        EXPECT_NEAR(BSP_EI_eff(&a, r, 4000), BSP_EI_eff(&b, r, 4000), 1e-9) << r;
}

TEST(BspSteifigkeit, EffectiveStiffnessBelowRigidAndRisingWithSpan)
{
    const BSP_Typ faelle[] = {
        aufbau({{40, 0}, {40, 1}, {40, 0}}),
        aufbau({{30, 0}, {20, 1}, {40, 0}, {20, 1}, {30, 0}}),
        aufbau({{20, 0}, {20, 1}, {20, 0}, {20, 1}}),
        aufbau({{40, 0}, {40, 0}, {30, 1}, {40, 0}, {40, 0}, {30, 1}, {40, 0}, {40, 0}}),
    };
    for (const BSP_Typ &t : faelle) {
        for (int r = 0; r < 2; ++r) {
            const double starr = BSP_EI_Richtung(&t, r);
            double vorher = 0.0;
            for (double l = 1000; l <= 20000; l += 500) {
                const double ei = BSP_EI_eff(&t, r, l);
                EXPECT_LE(ei, starr * (1 + 1e-12));
                EXPECT_GE(ei, vorher);
                vorher = ei;
            }
            EXPECT_NEAR(BSP_EI_eff(&t, r, 1e9), starr, starr * 1e-9);
        }
    }
}

TEST(BspSteifigkeit, EffectiveStiffnessEdgeCases)
{
    const BSP_Typ zwei = aufbau({{40, 0}, {40, 1}});
    EXPECT_DOUBLE_EQ(BSP_EI_eff(&zwei, 0, 5000), 0.0);
    EXPECT_DOUBLE_EQ(BSP_EI_eff(nullptr, 0, 5000), 0.0);
    // The inner direction of a three-layer plate has no lever: its own part B only.
    const BSP_Typ drei = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_EI_eff(&drei, 1, 5000), 11e6 * 0.04 * 0.04 * 0.04 / 12, 1e-9);
    // No span: the layers' own stiffness only.
    EXPECT_NEAR(BSP_EI_eff(&drei, 0, 0.0), 2 * 11e6 * 0.04 * 0.04 * 0.04 / 12, 1e-9);
    // G_R not given (0 or exactly 0.01 kN/m2) takes G/10 = 69 N/mm2.
    const double mit_69 = BSP_EI_eff(&drei, 0, 5000);
    (void)mit_69;
    const BSP_Typ g69 = aufbau({{40, 0}, {40, 1}, {40, 0}}, 11000, 690, 69.0);
    for (double gr : {0.0, 0.01 / 1000}) {
        const BSP_Typ t = aufbau({{40, 0}, {40, 1}, {40, 0}}, 11000, 690, gr);
        EXPECT_DOUBLE_EQ(BSP_EI_eff(&t, 0, 5000), BSP_EI_eff(&g69, 0, 5000));
    }
}

TEST(BspSteifigkeit, ShearStiffness)
{
    // 40/40/40: a = 0.08 m; S = 2 * 0.5 * 0.04/690000 + 0.04/50000.
    const BSP_Typ t = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_GA_eff(&t, 0), 0.0064 / (0.04 / 690000 + 0.04 / 50000), 1e-6);
    // One layer: counted once with weight 0.5, a = t: t^2 / (0.5 t / G) = 2 G t.
    const BSP_Typ eins = aufbau({{40, 0}});
    EXPECT_NEAR(BSP_GA_eff(&eins, 0), 2 * 690000 * 0.04, 1e-6);
    // No layers: no shear stiffness to limit, and no layer is read.
    const BSP_Typ leer = aufbau({});
    EXPECT_EQ(BSP_GA_eff(&leer, 0), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(BSP_GA_eff(nullptr, 0), 0.0);
}

TEST(BspSteifigkeit, MeanModulusWithoutLayersOfTheDirection)
{
    const BSP_Typ nur_x = aufbau({{40, 0}, {40, 0}});
    EXPECT_DOUBLE_EQ(BSP_E_Mittel(&nur_x, 1), -1.0);
    const BSP_Typ leer = aufbau({});
    EXPECT_DOUBLE_EQ(BSP_E_Mittel(&leer, 0), -1.0);
    EXPECT_DOUBLE_EQ(BSP_E_Mittel(nullptr, 0), 0.0);
}

TEST(BspMittel, ShearSumsAndMeans)
{
    const BSP_Typ t = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_DOUBLE_EQ(BSP_GA_Summe(&t, 0), 57200000.0);
    const BSP_Typ ohne_gr = aufbau({{40, 0}, {40, 1}, {40, 0}}, 11000, 690, 0.0);
    EXPECT_DOUBLE_EQ(BSP_GA_Summe(&ohne_gr, 0), 57960000.0);
    EXPECT_NEAR(BSP_G_Mittel_Richtung(&t, 0), 57200000.0 / 120.0, 1e-6);
    EXPECT_NEAR(BSP_G_Mittel_Scheibe(&t, 0), 0.25 * BSP_G_Mittel_Richtung(&t, 0), 1e-6);
    EXPECT_NEAR(BSP_G_Mittel(&t), 690000.0, 1e-6);
    EXPECT_NEAR(BSP_G_Mittel_Alle(&t), 0.25 * 690000.0, 1e-6);
    EXPECT_NEAR(BSP_G_Mittel_Zehntel(&t, 0), (80 * 690000.0 + 40 * 69000.0) / 120, 1e-6);
    EXPECT_DOUBLE_EQ(BSP_EA_Richtung(&t, 0), 11e6 * 80);
    EXPECT_DOUBLE_EQ(BSP_Dicke_mal_500(&t), 60000.0);
    const BSP_Typ leer = aufbau({});
    EXPECT_TRUE(std::isnan(BSP_G_Mittel(&leer)));
    EXPECT_TRUE(std::isnan(BSP_G_Mittel_Zehntel(&leer, 0)));
    EXPECT_DOUBLE_EQ(BSP_Dicke_mal_500(&leer), 0.0);
}

TEST(BspMittel, IdealSecondMomentEqualsGeometricOneForOneModulus)
{
    const BSP_Typ t = aufbau({{30, 0}, {20, 1}, {40, 0}, {20, 1}, {30, 0}});
    EXPECT_NEAR(BSP_I_ideell(&t, 0), BSP_I_Richtung(&t, 0) * 1e-9, 1e-15);
    EXPECT_DOUBLE_EQ(BSP_I_ideell(nullptr, 0), 0.0);
}

TEST(BspMittel, FrequencyFactorOfShearDeformation)
{
    const BSP_Typ t = aufbau({{40, 0}, {40, 1}, {40, 0}});
    // sqrt(1 + pi^2 EI / (l^2 kappa GA)) with EI = 11e6 * 138666.67 and GA = 57.2e6.
    const double pi = std::acos(-1.0), l = 4000.0;
    const double erwartet = std::sqrt(1 + pi * pi * 11e6 * 138666.6666667
                                              / (l * l * t.kappa_x * 57200000.0));
    EXPECT_NEAR(BSP_Faktor_Schubverformung(&t, 0, l), erwartet, 1e-9);
    EXPECT_NEAR(BSP_Faktor_Schubverformung(&t, 0, 1e9), 1.0, 1e-9);
    const BSP_Typ leer = aufbau({});
    EXPECT_TRUE(std::isnan(BSP_Faktor_Schubverformung(&leer, 0, l)));
}

TEST(BspMittel, InterfaceThicknesses)
{
    struct Fall { BSP_Typ typ; double summe, groesste; };
    const Fall faelle[] = {
        {aufbau({{40, 0}, {20, 1}, {40, 0}}), 40, 20},
        {aufbau({{30, 0}, {40, 1}, {20, 0}, {40, 1}, {30, 0}}), 120, 40},
        // Runs of one orientation merge into one block: 40+40 / 30 / 40+40.
        {aufbau({{40, 0}, {40, 0}, {30, 1}, {40, 0}, {40, 0}}), 60, 30},
        {aufbau({{40, 0}}), 0, 0},
    };
    for (const Fall &f : faelle) {
        double g = -1;
        EXPECT_DOUBLE_EQ(BSP_Fugen_Dicke(&f.typ, &g), f.summe);
        EXPECT_DOUBLE_EQ(g, f.groesste);
        EXPECT_DOUBLE_EQ(BSP_Fugen_Dicke(&f.typ, nullptr), f.summe);
    }
}
