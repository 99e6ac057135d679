// Shear strength rules, layer factors and section sums, against hand calculations.

#include "bsp_test_util.h"
#include "clt/bsp_regeln.h"

#include <gtest/gtest.h>

#include <cmath>

using bsp_test::aufbau;

// Rule 1 for 40/40/40 with boards 150/150: f_net = min(8*40/120, 3.5) = 2.667,
// f_tor = 2*2.5*(2*150^2)/(6*120*150) = 2.083.
TEST(BspRegeln, CrossingAreasRule)
{
    BSP_Typ typ = aufbau({{40, 0}, {40, 1}, {40, 0}});
    typ.brettbreite[0] = typ.brettbreite[1] = 150.0;
    EXPECT_NEAR(BSP_fv_Kreuzflaechen_Typ(typ), 2.0833333, 1e-6);
    EXPECT_DOUBLE_EQ(BSP_fv_Kreuzflaechen_Typ_2(typ), BSP_fv_Kreuzflaechen_Typ(typ));
    // Wide boards: the net section governs.
    typ.brettbreite[0] = typ.brettbreite[1] = 300.0;
    EXPECT_NEAR(BSP_fv_Kreuzflaechen_Typ(typ), 8.0 * 40 / 120, 1e-12);
    EXPECT_NEAR(BSP_fv_Kreuzflaechen(3, 40, 120, 150, 150), 2.0833333, 1e-6);
    // Manufacturer 0 uses rule 1; id 2 keeps the stored value.
    typ.hersteller = 0;
    EXPECT_NEAR(BSP_fv_Hersteller(typ, 0, 0), 8.0 * 40 / 120, 1e-12);
    typ.hersteller = 2;
    typ.f_v = 2.5;
    EXPECT_DOUBLE_EQ(BSP_fv_Hersteller(typ, 0, 0), 2.5);
}

// 0/1/0/1/0 has k = 3 blocks starting among layers 0..2: with w = 10 the block rule gives
// c = 2*10*3 = 60 and c/(3T) = 60/300 = 0.2 (net section 8*40/100 = 3.2 does not govern).
TEST(BspRegeln, BlockRules)
{
    const BSP_Typ fuenf = aufbau({{20, 0}, {20, 1}, {20, 0}, {20, 1}, {20, 0}});
    EXPECT_NEAR(BSP_fv_Bloecke_Typ(fuenf, 10), 0.2, 1e-12);
    EXPECT_NEAR(BSP_fv_Bloecke_4_Typ(fuenf, 10, 0), 5.0 * 60 / (12 * 100), 1e-12);
    EXPECT_NEAR(BSP_fv_Bloecke_4_Typ(fuenf, 10, 1), 3.2, 1e-12);
    // 3 layers: k = 1.
    const BSP_Typ drei = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_fv_Bloecke_Typ(drei, 30), 60.0 / 360.0, 1e-12);
    // Two layers: rule 2 and rule 3 without flag give 0, rule 3 with flag the net section 4.0 cap.
    const BSP_Typ zwei = aufbau({{40, 0}, {40, 1}});
    EXPECT_DOUBLE_EQ(BSP_fv_Bloecke_Typ(zwei, 10), 0.0);
    EXPECT_DOUBLE_EQ(BSP_fv_Bloecke_4_Typ(zwei, 10, 0), 0.0);
    EXPECT_DOUBLE_EQ(BSP_fv_Bloecke_4_Typ(zwei, 10, 1), 4.0);
    // No layers: NaN, never a division by a stale total.
    const BSP_Typ leer = aufbau({});
    EXPECT_TRUE(std::isnan(BSP_fv_Kreuzflaechen_Typ(leer)));
    EXPECT_TRUE(std::isnan(BSP_fv_Bloecke_Typ(leer, 10)));
}

TEST(BspRegeln, RollingShearAndFactors)
{
    EXPECT_DOUBLE_EQ(BSP_fRk_Schichtdicke(10), 1.1);
    EXPECT_NEAR(BSP_fRk_Schichtdicke(30), 1.05, 1e-12);
    EXPECT_DOUBLE_EQ(BSP_fRk_Schichtdicke(45), 1.0);
    EXPECT_DOUBLE_EQ(BSP_fRk_Dicke_115(115.01), 0.85);
    EXPECT_DOUBLE_EQ(BSP_fRk_Dicke_115(116), 0.7);
    const BSP_Typ dreissig = aufbau({{40, 0}, {30, 1}, {40, 0}});
    EXPECT_NEAR(BSP_fRk_Kreuzlagen(&dreissig, 0), 1.15, 1e-12);
    const BSP_Typ zehn = aufbau({{40, 0}, {10, 1}, {40, 0}});
    EXPECT_DOUBLE_EQ(BSP_fRk_Kreuzlagen(&zehn, 0), 1.25);
    EXPECT_DOUBLE_EQ(BSP_fRk_Kreuzlagen(nullptr, 0), 1.25);

    EXPECT_DOUBLE_EQ(BSP_Faktor_Anzahl_A(8), 1.2);
    EXPECT_NEAR(BSP_Faktor_Anzahl_B(4), 1.075, 1e-12);
    EXPECT_NEAR(BSP_Faktor_Anzahl_C(2), 1.05, 1e-12);
    EXPECT_DOUBLE_EQ(BSP_Faktor_Anzahl_C(8), 1.0);
    EXPECT_DOUBLE_EQ(BSP_Faktor_Anzahl_C3(2), BSP_Faktor_Anzahl_C(2));
    EXPECT_NEAR(BSP_Faktor_Dicke(35, 1), 1.25, 1e-12);
    EXPECT_DOUBLE_EQ(BSP_Faktor_Dicke(35, 0), 1.1);
    EXPECT_DOUBLE_EQ(BSP_Faktor_Dicke(20, 1), 1.3);
    EXPECT_DOUBLE_EQ(BSP_Faktor_Dicke(50, 1), 1.2);
    EXPECT_DOUBLE_EQ(BSP_Faktor_Richtung(0, 1), 0.6);
    EXPECT_DOUBLE_EQ(BSP_Faktor_Richtung(0, 0), 0.8);
}

TEST(BspRegeln, SumsAndInPlaneInertia)
{
    BSP_Typ typ = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_Summe_Gt(&typ), 0.25 * 690 * 120, 1e-9);
    typ.schmalseiten_verleimt = 1;
    EXPECT_NEAR(BSP_Summe_Gt(&typ), 690 * 120, 1e-9);
    EXPECT_DOUBLE_EQ(BSP_Dicke_Richtung(&typ, 0), 80);
    EXPECT_DOUBLE_EQ(BSP_Dicke_Richtung(&typ, 1), 40);
    EXPECT_NEAR(BSP_I_Scheibe(&typ, 0, 1000), 80 * 1e9 / 12, 1e-3);
    EXPECT_DOUBLE_EQ(BSP_I_Scheibe(nullptr, 0, 1000), 0);
    EXPECT_DOUBLE_EQ(BSP_Summe_Gt(nullptr), 0);
    EXPECT_DOUBLE_EQ(BSP_Dicke_Richtung(nullptr, 0), 0);
}

// Neutral axes with a chosen reference: x/x/y build-up 20/20/40 with equal moduli: x axis at
// 20 mm, y axis at 60 mm below the face of layer 0.
TEST(BspRegeln, NeutralAxesWithChosenReference)
{
    BSP_Typ typ = aufbau({{20, 0}, {20, 0}, {40, 1}});
    BSP_Schwerachsen_Achse(&typ, 0);
    EXPECT_DOUBLE_EQ(typ.z_x, 20);
    EXPECT_DOUBLE_EQ(typ.z_y, 60);
    EXPECT_DOUBLE_EQ(typ.schicht[0].z, 10);
    EXPECT_DOUBLE_EQ(typ.schicht[2].z, -40);
    BSP_Schwerachsen_Achse(&typ, 1);
    EXPECT_DOUBLE_EQ(typ.schicht[0].z, 50);
    EXPECT_DOUBLE_EQ(typ.schicht[2].z, 0);

    BSP_Typ nur_x = aufbau({{40, 0}, {40, 0}});
    BSP_Schwerachsen_Achse(&nur_x, 1);
    EXPECT_TRUE(std::isnan(nur_x.z_y));
    EXPECT_TRUE(std::isnan(nur_x.schicht[0].z));

    BSP_Typ leer = aufbau({});
    leer.dicke = 0.5;
    BSP_Schwerachsen_Achse(&leer, 0);
    EXPECT_DOUBLE_EQ(leer.dicke, 0);
    EXPECT_TRUE(std::isnan(leer.z_x));
    BSP_Schwerachsen_Achse(nullptr, 0);
}
