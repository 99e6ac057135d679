// Charring depth and residual section, against EN 1995-1-2 and hand calculations.

#include "bsp_test_util.h"
#include "clt/bsp_brand.h"
#include "connections/fire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using bsp_test::aufbau;

namespace {

BSP_Typ mit_rate(std::initializer_list<std::pair<double, int>> schichten, double beta,
                 int kein_lagenabfall = 0)
{
    BSP_Typ typ = aufbau(schichten);
    typ.beta_0 = beta;
    typ.kein_lagenabfall = kein_lagenabfall;
    return typ;
}

}  // namespace

// EN 1995-1-2 3.4.2 and 4.2.2: d_char = beta t, d_ef = d_char + k0 d_0 with d_0 = 7 mm.
TEST(BspBrand, OneDimensionalUnprotected)
{
    const BSP_Typ typ = mit_rate({{40, 0}, {40, 1}, {40, 0}}, 0.65);
    EXPECT_NEAR(BSP_Abbrandtiefe(&typ, 2, 60, 0, 0, 1, 2), 39 + 7, 1e-9);
    EXPECT_NEAR(BSP_Abbrandtiefe(&typ, 3, 10, 0, 0, 1, 2), 6.5 + 3.5, 1e-9);  // k0 = 10/20
    EXPECT_NEAR(BSP_Abbrandtiefe_beta(&typ, 2, 60, 0, 0, 1, 2, 0.8), 48 + 7, 1e-9);
    EXPECT_NEAR(BSP_Abbrandtiefe_beta(&typ, 2, 60, 0, 0, 1, 2, -1), 39 + 7, 1e-9);
}

// Layers 40/20/40 from layer 0, beta 0.65, 90 min: the first layer at 0.65 (61.54 min), the
// second falls off at 1.3 (15.38 min), 13.08 min remain at 1.3 in the third: 17.0 mm;
// d_char = 77.0, d_ef = 84.0.
TEST(BspBrand, LayerByLayerWorkedExample)
{
    const BSP_Typ typ = mit_rate({{40, 0}, {20, 1}, {40, 0}}, 0.65);
    EXPECT_NEAR(BSP_Abbrandtiefe(&typ, 0, 90, 0, 0, 1, 2), 84.0, 1e-9);
    EXPECT_NEAR(BSP_Abbrandtiefe_beta(&typ, 0, 90, 0, 0, 1, 2, -1), 84.0, 1e-9);
    // Every layer at beta when the layers do not fall off: 0.65 * 90 = 58.5.
    const BSP_Typ fest = mit_rate({{40, 0}, {20, 1}, {40, 0}}, 0.65, 1);
    EXPECT_NEAR(BSP_Abbrandtiefe(&fest, 0, 90, 0, 0, 1, 2), 58.5 + 7, 1e-9);
}

TEST(BspBrand, LayerRulesByHand)
{
    // A 25 mm layer burnt through at the doubled rate chars completely at that rate:
    // 10 mm at 1 (10 min), 25 mm at 2 (12.5 min), 7.5 min at 2 in the last layer: 50 mm.
    const BSP_Typ t25 = mit_rate({{10, 0}, {25, 1}, {40, 0}}, 1.0);
    EXPECT_NEAR(BSP_Abbrandtiefe(&t25, 0, 30, 0, 0, 1, 2), 50 + 7, 1e-9);
    // 20/40 from layer 0: 20 at 1, then 25 at 2 (12.5 min) and 7.5 at 1: 52.5.
    const BSP_Typ zwei = mit_rate({{20, 0}, {40, 1}}, 1.0);
    EXPECT_NEAR(BSP_Abbrandtiefe(&zwei, 0, 40, 0, 0, 1, 2), 52.5 + 7, 1e-9);
    // From layer n-1: 40 at 1 in 40 min.
    EXPECT_NEAR(BSP_Abbrandtiefe(&zwei, 1, 40, 0, 0, 1, 2), 40 + 7, 1e-9);
    // Other modes: the first exposed layer also at 2: 25 mm in 12.5 min, 15 mm in 15 min, then
    // 20 mm at 2 in 10 min; all 60 mm gone after 37.5 min.
    EXPECT_NEAR(BSP_Abbrandtiefe(&zwei, 5, 40, 0, 0, 1, 2), 60 + 7, 1e-9);
    // No layers: only the zero-strength layer.
    const BSP_Typ leer = mit_rate({}, 0.65);
    EXPECT_NEAR(BSP_Abbrandtiefe(&leer, 0, 10, 0, 0, 1, 2), 3.5, 1e-12);
}

// Protected surfaces, EN 1995-1-2 3.4.3: no charring before t_ch, k2 beta to t_f, k3 beta to t_a,
// beta afterwards.
TEST(BspBrand, ProtectedOneDimensional)
{
    const BSP_Typ typ = mit_rate({{40, 0}, {40, 1}, {40, 0}}, 0.65);
    // t_ch 30, t_f 40, k2 0.8, k3 2: t_a = 40 + (25 - 5.2)/1.3 = 55.23.
    EXPECT_NEAR(BSP_Abbrandtiefe(&typ, 2, 15, 40, 30, 0.8, 2), 3.5, 1e-9);  // k0 = 15/30
    EXPECT_NEAR(BSP_Abbrandtiefe(&typ, 2, 50, 40, 30, 0.8, 2), 5.2 + 13 + 7, 1e-9);
    EXPECT_NEAR(BSP_Abbrandtiefe(&typ, 2, 70, 40, 30, 0.8, 2),
                25 + 0.65 * (70 - (40 + 19.8 / 1.3)) + 7, 1e-9);
    // The fire duration matters after t_a (it used not to).
    EXPECT_GT(BSP_Abbrandtiefe(&typ, 2, 90, 40, 30, 0.8, 2),
              BSP_Abbrandtiefe(&typ, 2, 70, 40, 30, 0.8, 2));
    // Charring starts when the protection fails (t_ch = t_f = 10), k3 = 2 in the beta form:
    // t_a = min(20, 10 + 25/2) = 20; at 30 min 2 * 10 + 1 * 10 = 30 mm.
    EXPECT_NEAR(BSP_Abbrandtiefe_beta(&typ, 2, 30, 10, 10, 1, 5, 1.0), 30 + 7, 1e-9);
}

// Layer by layer behind a protection: one thick layer chars like the one-dimensional law; thin
// layers fall off at 2 beta once the surface is exposed.
TEST(BspBrand, ProtectedLayerByLayer)
{
    const BSP_Typ dick = mit_rate({{200, 0}}, 0.65);
    for (double t : {15.0, 35.0, 50.0, 70.0, 120.0})
        EXPECT_NEAR(BSP_Abbrandtiefe(&dick, 0, t, 40, 30, 0.8, 2),
                    BSP_Abbrandtiefe(&dick, 2, t, 40, 30, 0.8, 2), 1e-9)
            << t;
    // 20/20/60, beta 1, t_ch = t_f = 10, k3 = 2: t_a = 20; layer 0 at 2 from 10 to 20 min;
    // layer 1 falls off at 2 (10 min); layer 2 at 2 for 25 mm (12.5 min), then 1: at 50 min
    // 20 + 20 + 25 + 7.5 = 72.5 mm.
    const BSP_Typ duenn = mit_rate({{20, 0}, {20, 1}, {60, 0}}, 1.0);
    EXPECT_NEAR(BSP_Abbrandtiefe_beta(&duenn, 0, 50, 10, 10, 1, 2, -1), 72.5 + 7, 1e-9);
}

TEST(BspBrand, BadInputIsNotComputed)
{
    const BSP_Typ typ = mit_rate({{40, 0}, {40, 1}, {40, 0}}, 0.65);
    EXPECT_TRUE(std::isnan(BSP_Abbrandtiefe(nullptr, 0, 60, 0, 0, 1, 2)));
    EXPECT_TRUE(std::isnan(BSP_Abbrandtiefe(&typ, 0, -1, 0, 0, 1, 2)));
    EXPECT_TRUE(std::isnan(
        BSP_Abbrandtiefe(&typ, 0, std::numeric_limits<double>::quiet_NaN(), 0, 0, 1, 2)));
    EXPECT_TRUE(std::isnan(BSP_Abbrandtiefe_beta(nullptr, 2, 60, 0, 0, 1, 2, 0.65)));
    BSP_Typ ohne_rate = typ;
    ohne_rate.beta_0 = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(BSP_Abbrandtiefe(&ohne_rate, 2, 60, 0, 0, 1, 2)));
}

// 40/40/40 charred 50 mm from the face of layer 0: two layers, 30 (y) and 40 (x), 70 mm.
TEST(BspBrand, ResidualSection)
{
    const BSP_Typ typ = aufbau({{40, 0}, {40, 1}, {40, 0}});
    const BSP_Typ r = BSP_Typ_nach_Abbrand(&typ, 0, 0, 50);
    ASSERT_EQ(r.anzahl, 2);
    EXPECT_DOUBLE_EQ(r.schicht[0].dicke, 30);
    EXPECT_EQ(r.schicht[0].richtung, 1);
    EXPECT_DOUBLE_EQ(r.schicht[1].dicke, 40);
    EXPECT_DOUBLE_EQ(r.dicke, 70);
    EXPECT_DOUBLE_EQ(r.dicke_x, 40);
    EXPECT_DOUBLE_EQ(r.dicke_y, 30);
    EXPECT_DOUBLE_EQ(r.z_x, 50);
    EXPECT_DOUBLE_EQ(r.schicht[1].z, 0);
    EXPECT_NEAR(r.summe_Gt, 0.25 * 690 * 70, 1e-9);
    EXPECT_NEAR(r.schicht[1].S1, 0.0, 1e-12);  // closure of the x static moments
    EXPECT_DOUBLE_EQ(r.schicht[1].E, typ.schicht[2].E);
    EXPECT_EQ(typ.anzahl, 3);  // source unchanged

    // From both faces.
    const BSP_Typ beide = BSP_Typ_nach_Abbrand(&typ, 0, 10, 10);
    ASSERT_EQ(beide.anzahl, 3);
    EXPECT_DOUBLE_EQ(beide.dicke, 100);
    EXPECT_DOUBLE_EQ(beide.schicht[2].dicke, 30);

    // Positions from the y axis leave the x values about the x axis.
    const BSP_Typ y = BSP_Typ_nach_Abbrand(&typ, 1, 0, 50);
    EXPECT_DOUBLE_EQ(y.schicht[0].z, 0);
    EXPECT_NEAR(y.schicht[1].S1, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(y.kappa_x, r.kappa_x);

    // Burnt away, missing or invalid input: no layers, NaN axes, zero sums.
    for (const BSP_Typ &leer : {BSP_Typ_nach_Abbrand(&typ, 0, 100, 100),
                                BSP_Typ_nach_Abbrand(nullptr, 0, 0, 0),
                                BSP_Typ_nach_Abbrand(&typ, 0, 0,
                                                     std::numeric_limits<double>::quiet_NaN())}) {
        EXPECT_EQ(leer.anzahl, 0);
        EXPECT_DOUBLE_EQ(leer.dicke, 0);
        EXPECT_DOUBLE_EQ(leer.summe_Gt, 0);
        EXPECT_TRUE(std::isnan(leer.z_x));
    }
    // A negative depth chars nothing.
    EXPECT_DOUBLE_EQ(BSP_Typ_nach_Abbrand(&typ, 0, -5, 0).dicke, 120);
}

// The residual section with its positions stored from the y axis still bends in x about the x
// axis. 5 x 40 mm charred 50 mm from the face of layer 4 keeps x40 y40 x40 y30: the x boards'
// centres at depths 20 and 100 mm, their axis at 60 mm, EI_x = 2 * 11e6 * (0.04^3/12 + 0.04 *
// 0.04^2) = 1525.33 kNm2/m (with the y-axis positions it came out 2434.5); the source stays as
// it was.
TEST(BspBrand, ResidualAboutTheYAxisKeepsTheXValues)
{
    const BSP_Typ typ = aufbau({{40, 0}, {40, 1}, {40, 0}, {40, 1}, {40, 0}});
    BSP_Typ vorher;
    std::memcpy(&vorher, &typ, sizeof typ);
    const BSP_Typ y = BSP_Typ_nach_Abbrand(&typ, 1, 50, 0);
    const BSP_Typ x = BSP_Typ_nach_Abbrand(&typ, 0, 50, 0);
    EXPECT_EQ(std::memcmp(&vorher, &typ, sizeof typ), 0);
    ASSERT_EQ(y.anzahl, 4);
    EXPECT_NEAR(BSP_EI_Richtung(&y, 0), 2 * 11e6 * (0.04 * 0.04 * 0.04 / 12 + 0.04 * 0.04 * 0.04), 1e-9);
    for (int r = 0; r < 2; ++r) {
        EXPECT_DOUBLE_EQ(BSP_EI_Richtung(&y, r), BSP_EI_Richtung(&x, r)) << r;
        EXPECT_DOUBLE_EQ(BSP_EI_eff(&y, r, 4000), BSP_EI_eff(&x, r, 4000)) << r;
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(BSP_Schicht_Lage(&y, i, r), BSP_Schicht_Lage(&x, i, r)) << r << " " << i;
    }
    EXPECT_NEAR(BSP_Schicht_Lage(&y, 0, 0), 40.0, 1e-12);
}

// Continuity over the catalogue: charring a product from below to 1e-6 mm short of each layer
// boundary leaves a remnant of a board; its shear-flexible stiffness (both directions, 4 m) lies
// within 1e-4 of the section with that board gone (a remnant of 0.01 mm of a glued board once
// made "KLH 7s 200 DL" jump from 431.68 to 438.95 kNm2/m).
TEST(BspBrand, RemnantOfABoardLeavesTheStiffnessContinuous)
{
    int faelle = 0;
    for (unsigned block = 0; block < BSP_ANZAHL_HERSTELLER; ++block)
        for (int p = 0; p < BSP_Anzahl_Typen(block); ++p) {
            const BSP_Typ *typ = BSP_get_Typ(block, p);
            double b = 0.0;
            for (int i = typ->anzahl - 1; i > 0; --i) {
                b += typ->schicht[i].dicke;
                const BSP_Typ rest = BSP_Typ_nach_Abbrand(typ, 0, b - 1e-6, 0);
                const BSP_Typ ohne = BSP_Typ_nach_Abbrand(typ, 0, b, 0);
                for (int r = 0; r < 2; ++r) {
                    const double a = BSP_EI_eff(&rest, r, 4000), o = BSP_EI_eff(&ohne, r, 4000);
                    EXPECT_NEAR(a, o, 1e-4 * std::max(o, 1.0))
                        << typ->name << ", " << b << " mm, direction " << r;
                    ++faelle;
                }
            }
        }
    EXPECT_GT(faelle, 0);
}
