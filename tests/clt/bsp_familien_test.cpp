// The CLT functions that no program of this repository calls, as their other users call them:
// the catalogue's lookup, the section means by numbers, fire of protected surfaces; main paths
// against hand values, the edge cases, hostile input.

#include "bsp_test_util.h"
#include "clt/bsp_brand.h"
#include "clt/bsp_material.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace bsp_familien_test {
const double NaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace bsp_familien_test

using bsp_familien_test::NaN;

// Lookups never read outside the catalogue: unknown blocks and positions give null, 0, -1 or
// the constant texts; every product is a sound record (terminated name, layers 1..20, thickness
// the sum of its layers).
TEST(BspFamilien, CatalogueLookupOfUnknownIdsAndEveryProduct)
{
    BSP_Katalog_Check();
    for (unsigned h : {24u, 25u, 1000u, UINT_MAX}) {
        EXPECT_EQ(BSP_get_Hersteller(h), nullptr);
        EXPECT_EQ(BSP_get_Typ(h, 0), nullptr);
        EXPECT_EQ(BSP_Anzahl_Typen(h), 0);
        EXPECT_EQ(BSP_Hersteller_Wert_a(h), -1.0);
        EXPECT_EQ(BSP_Hersteller_Wert_b(h), -1.0);
        ASSERT_NE(BSP_Hersteller_Name(h), nullptr);
        ASSERT_NE(BSP_Typ_Name(h, 0), nullptr);
        int breite = 0, anzahl = 7;
        EXPECT_EQ(BSP_Typen_Liste(h, &breite, &anzahl, 0), nullptr);
        EXPECT_EQ(anzahl, 0);
    }
    for (int p : {-1, INT_MIN, 50, INT_MAX}) EXPECT_EQ(BSP_get_Typ(0, p), nullptr) << p;
    int gesamt = 0;
    for (unsigned h = 0; h < BSP_ANZAHL_HERSTELLER; ++h) {
        const int n = BSP_Anzahl_Typen(h);
        EXPECT_EQ(BSP_get_Typ(h, n), nullptr);
        int anzahl = -1;
        ASSERT_NE(BSP_Typen_Liste(h, nullptr, &anzahl, 3), nullptr);
        EXPECT_EQ(anzahl, n);
        for (int p = 0; p < n; ++p, ++gesamt) {
            const BSP_Typ *typ = BSP_get_Typ(h, p);
            ASSERT_NE(typ, nullptr);
            EXPECT_LT(std::strlen(typ->name), sizeof typ->name);
            EXPECT_STREQ(BSP_Typ_Name(h, p), typ->name);
            EXPECT_GE(typ->anzahl, 1);
            EXPECT_LE(typ->anzahl, BSP_MAX_SCHICHTEN);
            double T = 0;
            for (int i = 0; i < typ->anzahl; ++i) T += typ->schicht[i].dicke;
            EXPECT_NEAR(typ->dicke, T, 1e-9) << typ->name;
            EXPECT_EQ(typ->hergestellt.anzahl, 0) << typ->name;  // a product as made
            // Texts of the layers: unknown layers give the constant text, never a read outside.
            EXPECT_NE(BSP_Schicht_Text(typ, 0, -1), nullptr);
            EXPECT_NE(BSP_Schicht_Text(typ, 0, typ->anzahl), nullptr);
        }
    }
    EXPECT_EQ(gesamt, 507);
}

// The build-up text grows with the layers: 20 layers of a thickness with many digits all
// appear, none is cut.
TEST(BspFamilien, BuildUpTextHoldsEveryLayer)
{
    BSP_Typ typ;
    std::memset(&typ, 0, sizeof typ);
    typ.anzahl = BSP_MAX_SCHICHTEN;
    for (int i = 0; i < typ.anzahl; ++i) {
        typ.schicht[i].material = 0;
        typ.schicht[i].guete = 5;
        typ.schicht[i].richtung = i % 2;
        typ.schicht[i].dicke = 1000.0 + i;
    }
    BSP_Typ_Berechnen(&typ);
    const std::string text = BSP_Aufbau_Text(&typ, 0, 1);
    for (int i = 0; i < typ.anzahl; ++i)
        EXPECT_NE(text.find(std::to_string(1000 + i)), std::string::npos) << i;
}

// A layer's text holds its material's whole name and every digit of its thickness: the first
// layer of "120" reads as its material and 24.0 mm; a thickness of 1e300 mm keeps all 301 digits.
TEST(BspFamilien, LayerTextIsNeverCut)
{
    BSP_Katalog_Check();
    BSP_Typ typ = *BSP_get_Typ(0, 8);
    const std::string name = BSP_Mat_Name(typ.schicht[0].material, typ.schicht[0].guete);
    EXPECT_EQ(std::string(BSP_Schicht_Text(&typ, 1, 0)), name + ", 24.0 mm, y-Richtung");
    typ.schicht[0].dicke = 1e300;
    const std::string text = BSP_Schicht_Text(&typ, 1, 0);
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.1lf", 1e300);
    EXPECT_EQ(text, name + ", " + digits + " mm, y-Richtung");
    EXPECT_GT(text.size(), 300u);
    const std::string x = BSP_Schicht_Text(&typ, 0, 0);
    EXPECT_NE(x.find(digits), std::string::npos);
    EXPECT_NE(x.find("x-Richtung"), std::string::npos);
}

// A layer whose thickness prints as zero (a "-0" or a tiny negative value from a file, which the
// calculation refuses by its message) reads "0.0" in the build-up and the layer's text, never "-0.0".
TEST(BspFamilien, LayerOfZeroFromBelowPrintsWithoutMinus)
{
    BSP_Katalog_Check();
    BSP_Typ typ = *BSP_get_Typ(0, 8);
    const std::string name = BSP_Mat_Name(typ.schicht[0].material, typ.schicht[0].guete);
    for (double dicke : {-0.0, -0.04}) {
        typ.schicht[0].dicke = dicke;
        EXPECT_EQ(std::string(BSP_Schicht_Text(&typ, 1, 0)), name + ", 0.0 mm, y-Richtung") << dicke;
        const std::string aufbau = BSP_Aufbau_Text(&typ, 1, 0);
        EXPECT_EQ(aufbau.rfind("0.0-", 0), 0u) << dicke << ": " << aufbau;
    }
}

// Means and sums of 40/40/40, x outside, E 11 000, G 690, G_R 50 N/mm2, by hand.
TEST(BspFamilien, SectionMeansByNumbers)
{
    const BSP_Typ typ = bsp_test::aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_DOUBLE_EQ(BSP_GA_Summe(&typ, 0), 40.0 * 690000 * 2 + 40 * 50000);
    EXPECT_NEAR(BSP_G_Mittel_Richtung(&typ, 0), (2 * 40 * 690000.0 + 40 * 50000) / 120, 1e-6);
    EXPECT_NEAR(BSP_G_Mittel_Scheibe(&typ, 0), 0.25 * BSP_G_Mittel_Richtung(&typ, 0), 1e-6);
    EXPECT_NEAR(BSP_G_Mittel(&typ), 690000, 1e-6);
    EXPECT_NEAR(BSP_G_Mittel_Alle(&typ), 0.25 * 690000, 1e-6);
    EXPECT_NEAR(BSP_G_Mittel_Zehntel(&typ, 0), (2 * 40 * 690000.0 + 40 * 69000) / 120, 1e-6);
    EXPECT_DOUBLE_EQ(BSP_EA_Richtung(&typ, 0), 11000e3 * 80);
    EXPECT_DOUBLE_EQ(BSP_Dicke_mal_500(&typ), 60000);
    const double I_m = 2 * (0.04 * 0.04 * 0.04 / 12 + 0.04 * 0.04 * 0.04);
    EXPECT_NEAR(BSP_I_ideell(&typ, 0), I_m, 1e-15);
    // sqrt(1 + pi^2 EI/(l^2 kappa GA)), EI = E sum(t z^2 + t^3/12) in mm.
    const double EI = 11000e3 * 2 * (40 * 1600.0 + 64000.0 / 12);
    const double GA = BSP_GA_Summe(&typ, 0);
    for (double l : {2000.0, 5000.0, 1e9}) {
        const double soll = std::sqrt(1 + M_PI * M_PI * EI / (l * l * typ.kappa_x * GA));
        EXPECT_NEAR(BSP_Faktor_Schubverformung(&typ, 0, l), soll, 1e-12) << l;
    }
    EXPECT_NEAR(BSP_Faktor_Schubverformung(&typ, 0, 1e9), 1.0, 1e-9);
    // A span that is no length has no factor (it was infinite at 0).
    for (double l : {0.0, -5000.0, NaN, std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(std::isnan(BSP_Faktor_Schubverformung(&typ, 0, l))) << l;
    // Interfaces between blocks: 40/20/40 gives 20 + 20; 30/40/20/40/30 gives 40, 20, 20, 40.
    double groesste = -1;
    const BSP_Typ drei = bsp_test::aufbau({{40, 0}, {20, 1}, {40, 0}});
    EXPECT_DOUBLE_EQ(BSP_Fugen_Dicke(&drei, &groesste), 40);
    EXPECT_DOUBLE_EQ(groesste, 20);
    const BSP_Typ fuenf = bsp_test::aufbau({{30, 0}, {40, 1}, {20, 0}, {40, 1}, {30, 0}});
    EXPECT_DOUBLE_EQ(BSP_Fugen_Dicke(&fuenf, &groesste), 120);
    EXPECT_DOUBLE_EQ(groesste, 40);
    EXPECT_DOUBLE_EQ(BSP_Fugen_Dicke(&fuenf, nullptr), 120);
}

// Means that ask the grade tables, on product "120" (5 x 24 mm C24, without an annex record
// EN 338:2009: E 11 000, f_t,0 14, f_c,0 21 N/mm2): E_mean,I = E I_x / I_all with
// I_x = 114 048 and I_all = 144 000 mm^4/mm (every layer, 120^3/12).
TEST(BspFamilien, SectionMeansFromTheGradeTables)
{
    BSP_Katalog_Check();
    const BSP_Typ *typ = BSP_get_Typ(0, 8);
    ASSERT_NE(typ, nullptr);
    ASSERT_STREQ(typ->name, "120");
    EXPECT_NEAR(BSP_E_Mittel_I(typ, 0), 11000e3 * 114048 / 144000, 1e-3);
    EXPECT_NEAR(BSP_ft0_Mittel(typ, 0, 2), 14000, 1e-9);
    EXPECT_NEAR(BSP_fc0_Mittel(typ, 0, 2), 21000, 1e-9);
    EXPECT_NEAR(BSP_E_Mittel_Kreuz(typ, 0), 11000e3, 1e-6);  // narrow faces not glued
    EXPECT_TRUE(std::isnan(BSP_ft0_Mittel(typ, 7, 2)));     // no layer of that direction
    EXPECT_EQ(BSP_E_Mittel_I(typ, 7), -1.0);
}

// Hostile products: null and empty records give the documented markers, never a crash.
TEST(BspFamilien, SectionMeansOfNothing)
{
    const BSP_Typ leer = bsp_test::aufbau({});
    for (const BSP_Typ *typ : {static_cast<const BSP_Typ *>(nullptr), &leer}) {
        EXPECT_TRUE(std::isnan(BSP_G_Mittel_Scheibe(typ, 0)));
        EXPECT_TRUE(std::isnan(BSP_G_Mittel_Alle(typ)));
        EXPECT_TRUE(std::isnan(BSP_G_Mittel(typ)));
        EXPECT_TRUE(std::isnan(BSP_G_Mittel_Zehntel(typ, 0)));
        EXPECT_TRUE(std::isnan(BSP_fc0_Mittel(typ, 0, 2)));
        EXPECT_TRUE(std::isnan(BSP_Faktor_Schubverformung(typ, 0, 5000)));
        EXPECT_EQ(BSP_GA_Summe(typ, 0), 0.0);
        EXPECT_EQ(BSP_EA_Richtung(typ, 0), 0.0);
        EXPECT_EQ(BSP_Dicke_mal_500(typ), 0.0);
        EXPECT_EQ(BSP_I_ideell(typ, 0), 0.0);
        EXPECT_EQ(BSP_Fugen_Dicke(typ, nullptr), 0.0);
    }
    EXPECT_EQ(BSP_E_Mittel_I(nullptr, 0), 0.0);
    EXPECT_EQ(BSP_E_Mittel_I(&leer, 0), -1.0);
}

// Protection that is no protection is refused (NaN), never charred at a negative rate or taken
// as no protection at all; a sound protection never chars less with more time.
TEST(BspFamilien, FireOfProtectedSurfaces)
{
    BSP_Typ typ = bsp_test::aufbau({{40, 0}, {40, 1}, {40, 0}});
    typ.beta_0 = 0.65;
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        double t_f, t_ch, k2, k3;
    } faelle[] = {
        {40, 30, -0.8, 2}, {40, 30, 0.8, -2}, {40, 30, NaN, 2}, {40, 30, 0.8, NaN},
        {NaN, 30, 0.8, 2}, {40, NaN, 0.8, 2}, {40, inf, 0.8, 2}, {40, 30, inf, 2},
        // t_a of EN 1995-1-2 (3.9) divides by k3 beta and counts from t_f: none with k3 0 or a
        // protection that never fails (an increased phase without end, before taken as ending
        // at t_f).
        {40, 30, 0.8, 0}, {inf, 30, 0.8, 2},
    };
    for (const Fall &f : faelle)
        for (int modus : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << modus << ": " << f.t_f << " " << f.t_ch << " "
                                            << f.k2 << " " << f.k3);
            EXPECT_TRUE(std::isnan(BSP_Abbrandtiefe(&typ, modus, 60, f.t_f, f.t_ch, f.k2, f.k3)));
            EXPECT_TRUE(
                std::isnan(BSP_Abbrandtiefe_beta(&typ, modus, 60, f.t_f, f.t_ch, f.k2, f.k3, -1)));
        }
    // A charring rate of 0 behind a protection gives no t_a either.
    for (int modus : {0, 1, 2})
        EXPECT_TRUE(std::isnan(BSP_Abbrandtiefe_beta(&typ, modus, 60, 40, 30, 0.8, 2, 0))) << modus;
    // A protection failing before it lets charring start (t_f < t_ch) fails when charring starts:
    // as t_f = t_ch.
    for (int modus : {0, 2})
        EXPECT_DOUBLE_EQ(BSP_Abbrandtiefe(&typ, modus, 60, 10, 30, 0.8, 2),
                         BSP_Abbrandtiefe(&typ, modus, 60, 30, 30, 0.8, 2));
    // More time never chars less: every mode, protected and not, in steps of 0.5 min.
    for (int modus : {0, 1, 2})
        for (double t_ch : {0.0, 15.0, 30.0}) {
            double vorher = 0;
            for (double t = 0; t <= 150; t += 0.5) {
                const double d = BSP_Abbrandtiefe(&typ, modus, t, t_ch + 10, t_ch, 0.8, 2);
                ASSERT_GE(d, vorher - 1e-9) << modus << " " << t_ch << " " << t;
                vorher = d;
            }
        }
}
