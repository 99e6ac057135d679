// Section values of a build-up: neutral axes, positions, static moments, shear correction factors.

#include "bsp_test_util.h"
#include "clt/bsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using bsp_test::aufbau;

namespace {

// Independent shear correction factor by numerical integration of S(z)^2/G over the depth, in
// N/mm2 and mm throughout. S is integrated cell by cell from each face to the neutral axis, every
// layer of the direction with its own modulus. kappa = EI^2 / (GA * J).
double kappa_numerisch(const BSP_Typ &typ, int richtung, double achse)
{
    struct Zelle { double oben, unten, E_oben, E_unten, G; bool laengs; };
    std::vector<Zelle> z;
    double c = 0.0, EI = 0.0, GA = 0.0;
    for (int i = 0; i < typ.anzahl; ++i) {
        const BSP_Schicht &s = typ.schicht[i];
        const bool laengs = s.richtung == richtung;
        const double G = laengs ? s.G / 1000.0 : (typ.G_R > 10.0 ? typ.G_R / 1000.0 : s.G / 1e4);
        z.push_back({c, c + s.dicke, laengs ? s.E / 1000.0 : 0.0, laengs ? s.E / 1000.0 : 0.0, G,
                     laengs});
        const double lever = achse - (c + s.dicke / 2.0);
        if (laengs)
            EI += s.E / 1000.0 * (s.dicke * s.dicke * s.dicke / 12.0 + s.dicke * lever * lever);
        GA += G * s.dicke;
        c += s.dicke;
    }
    const double D = c;
    auto zelle = [&](double tiefe) -> const Zelle & {
        for (const Zelle &x : z)
            if (tiefe < x.unten)
                return x;
        return z.back();
    };
    double J = 0.0, S = 0.0;
    const int n_oben = static_cast<int>(std::lround(achse / 1e-3));
    const double h = achse / n_oben, h_unten = (D - achse) / std::lround((D - achse) / 1e-3);
    for (int k = 0; k < n_oben; ++k) {
        const double m = (k + 0.5) * h;
        const Zelle &x = zelle(m);
        const double S_neu = S + x.E_oben * (achse - m) * h;
        J += std::pow((S + S_neu) / 2.0, 2) / x.G * h;
        S = S_neu;
    }
    S = 0.0;
    for (int k = 0; k < std::lround((D - achse) / 1e-3); ++k) {
        const double m = D - (k + 0.5) * h_unten;
        const Zelle &x = zelle(m);
        const double S_neu = S + x.E_unten * (m - achse) * h_unten;
        J += std::pow((S + S_neu) / 2.0, 2) / x.G * h_unten;
        S = S_neu;
    }
    return EI * EI / (GA * J);
}

} // namespace

TEST(BspSchnitt, ThreeLayerPositionsMomentsAndSums)
{
    // 40/40/40 x-y-x, E 11000, G 690 N/mm2.
    const BSP_Typ t = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_DOUBLE_EQ(t.dicke, 120.0);
    EXPECT_DOUBLE_EQ(t.dicke_x, 80.0);
    EXPECT_DOUBLE_EQ(t.dicke_y, 40.0);
    EXPECT_DOUBLE_EQ(t.z_x, 60.0);
    EXPECT_DOUBLE_EQ(t.z_y, 60.0);
    EXPECT_DOUBLE_EQ(t.schicht[0].z, 40.0);
    EXPECT_DOUBLE_EQ(t.schicht[1].z, 0.0);
    EXPECT_DOUBLE_EQ(t.schicht[2].z, -40.0);
    // Hand: S2(0) = -11000 * 0.02 * (0.04 + 0.01) = -11.0; S1(0) = -11000 * 0.04 * 0.04 = -17.6;
    // the last layer closes the moment to 0.
    EXPECT_DOUBLE_EQ(t.schicht[0].S3, 0.0);
    EXPECT_NEAR(t.schicht[0].S2, -11.0, 1e-12);
    EXPECT_NEAR(t.schicht[0].S1, -17.6, 1e-12);
    EXPECT_NEAR(t.schicht[1].S1, -17.6, 1e-12);
    EXPECT_NEAR(t.schicht[2].S2, -11.0, 1e-12);
    EXPECT_NEAR(t.schicht[2].S1, 0.0, 1e-12);
    // y direction: only the middle layer, its own moment closes at 0.
    EXPECT_DOUBLE_EQ(t.schicht[0].S4, 0.0);
    EXPECT_NEAR(t.schicht[1].S5, -11000 * 0.02 * 0.01, 1e-12);
    EXPECT_NEAR(t.schicht[2].S4, 0.0, 1e-12);
    // summe_Gt = 0.25 * 3 * 690 * 40 without glued narrow faces.
    EXPECT_DOUBLE_EQ(t.summe_Gt, 20700.0);
    BSP_Typ g = t;
    g.schmalseiten_verleimt = 1;
    BSP_Typ_Berechnen(&g);
    EXPECT_DOUBLE_EQ(g.summe_Gt, 82800.0);
}

// Shear correction factors by the energy method, each layer with its own modulus, by hand
// (E 11000, G 690, G_R 50 N/mm2; S(z) = E (z_t^2 - z^2)/2 in an outer layer, constant across a
// cross layer). These replace the former expected values 0.1471, 0.6924, 0.1512 and 0.7391, which
// let the pass from the face of layer 0 run with 11550 N/mm2.
//   x/y/x 3x20, x: EI = 2E (20^3/12 + 20 * 20^2) = 17333.3 E; the integral of S^2 over an outer
//   layer E^2/4 * int_10^30 (900 - z^2)^2 dz = 1.36e6 E^2, over the cross layer (400 E)^2 * 20 =
//   3.2e6 E^2; GA = 40 * 690 + 20 * 50 = 28600; kappa = 17333.3^2 / (28600 * (2.72e6/690 +
//   3.2e6/50)) = 0.154618.
//   x/y/x 3x20, y: the middle board alone (the outer cross layers carry no S): kappa = 5/6 *
//   G t / GA = 5/6 * 690 * 20 / (20 * 690 + 40 * 50) = 0.727848.
//   x/y/y/x 4x20, x: EI = 37333.3 E; outer layer E^2/4 * int_20^40 (1600 - z^2)^2 dz =
//   2.826667e6 E^2, cross layers (600 E)^2 * 40 = 1.44e7 E^2; GA = 29600; kappa = 37333.3^2 /
//   (29600 * (5.653333e6/690 + 1.44e7/50)) = 0.158975.
//   x/y/y/x 4x20, y: one 40 mm group: 5/6 * 690 * 40 / 29600 = 0.777027.
TEST(BspSchnitt, ShearCorrectionWorkedValues)
{
    struct Fall { const char *was; BSP_Typ typ; double kx, ky; };
    const Fall faelle[] = {
        {"x/y/x 3x20", aufbau({{20, 0}, {20, 1}, {20, 0}}), 0.154618, 0.727848},
        {"x/y/y/x 4x20", aufbau({{20, 0}, {20, 1}, {20, 1}, {20, 0}}), 0.158975, 0.777027},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_NEAR(f.typ.kappa_x, f.kx, 2e-6);
        EXPECT_NEAR(f.typ.kappa_y, f.ky, 2e-6);
        EXPECT_NEAR(f.typ.kappa_x, kappa_numerisch(f.typ, 0, f.typ.z_x), 1e-5);
        EXPECT_NEAR(f.typ.kappa_y, kappa_numerisch(f.typ, 1, f.typ.z_y), 1e-5);
        EXPECT_DOUBLE_EQ(BSP_kappa_Richtung(&f.typ, 0), f.typ.kappa_x);
    }
    // Four layers: the x neutral axis lies on the boundary of the two y layers.
    EXPECT_DOUBLE_EQ(faelle[1].typ.z_x, 40.0);
}

TEST(BspSchnitt, SingleLayerShearCorrection)
{
    // A solid section: 5/6 by the energy method, whatever its modulus (corrected: the expected
    // value was (5/6) 2E^2/(11550^2 + E^2), 0.79271 for E 11000 and 0.86517 for E 12000).
    for (double E : {11000.0, 11550.0, 12000.0, 14700.0}) {
        const BSP_Typ eins = aufbau({{100, 0}}, E);
        EXPECT_NEAR(eins.kappa_x, 5.0 / 6.0, 1e-12) << E;
        EXPECT_NEAR(eins.kappa_x, kappa_numerisch(eins, 0, eins.z_x), 1e-6) << E;
    }
    // "100 3s" of E 14700 (x40 y20 x40): EI = 2 * 14700 * (40^3/12 + 40 * 30^2) = 1.21520e9;
    // outer layer 14700^2/4 * int_10^50 (2500 - z^2)^2 dz = 14700^2/4 * 1.058133e8, cross layer
    // (14700 * 1200)^2 * 20; GA = 80 * 690 + 20 * 50 = 56200; kappa = 0.186306 (was 0.23038).
    const BSP_Typ drei = aufbau({{40, 0}, {20, 1}, {40, 0}}, 14700.0);
    const double EI = 2 * 14700.0 * (40.0 * 40 * 40 / 12 + 40 * 30 * 30);
    const double J = 2 * 14700.0 * 14700.0 / 4 * 1.0581333333e8 / 690
                     + std::pow(14700.0 * 1200.0, 2) * 20 / 50;
    EXPECT_NEAR(EI * EI / (56200 * J), 0.186306, 1e-6);
    EXPECT_NEAR(drei.kappa_x, 0.186306, 1e-6);
}

TEST(BspSchnitt, RollingShearModulusNotGivenUsesTenthOfG)
{
    const BSP_Typ mit = aufbau({{20, 0}, {20, 1}, {20, 0}}, 11000, 690, 69.0);
    for (double gr : {0.0, 0.01 / 1000.0}) {
        BSP_Typ ohne = aufbau({{20, 0}, {20, 1}, {20, 0}}, 11000, 690, gr);
        EXPECT_DOUBLE_EQ(ohne.kappa_x, mit.kappa_x) << gr;
    }
}

TEST(BspSchnitt, MissingDirectionGivesNaN)
{
    // Only y layers: no x axis, so no x positions; the y direction keeps its own axis.
    const BSP_Typ nur_y = aufbau({{20, 1}, {20, 1}});
    EXPECT_TRUE(std::isnan(nur_y.z_x));
    EXPECT_TRUE(std::isnan(nur_y.schicht[0].z));
    EXPECT_TRUE(std::isnan(nur_y.kappa_x));
    EXPECT_DOUBLE_EQ(nur_y.z_y, 20.0);
    // Two equal layers act as one solid 40 mm layer about their own axis: 5/6.
    EXPECT_NEAR(nur_y.kappa_y, 5.0 / 6.0, 1e-12);

    const BSP_Typ nur_x = aufbau({{20, 0}});
    EXPECT_DOUBLE_EQ(nur_x.dicke_y, 0.0);
    EXPECT_TRUE(std::isnan(nur_x.z_y));
    EXPECT_TRUE(std::isnan(nur_x.kappa_y));
    EXPECT_DOUBLE_EQ(nur_x.schicht[0].S4, 0.0);

    const BSP_Typ leer = aufbau({});
    EXPECT_DOUBLE_EQ(leer.dicke, 0.0);
    EXPECT_DOUBLE_EQ(leer.summe_Gt, 0.0);
    EXPECT_TRUE(std::isnan(leer.z_x));
    EXPECT_TRUE(std::isnan(leer.kappa_x));
    EXPECT_TRUE(std::isnan(leer.kappa_y));
}

TEST(BspSchnitt, LayerOfOtherOrientationJoinsOnlyTheShearSum)
{
    const BSP_Typ t = aufbau({{20, 0}, {20, 2}, {20, 0}});
    EXPECT_DOUBLE_EQ(t.dicke, 40.0);
    EXPECT_DOUBLE_EQ(t.dicke_x, 40.0);
    EXPECT_DOUBLE_EQ(t.dicke_y, 0.0);
    EXPECT_DOUBLE_EQ(t.summe_Gt, 0.25 * 3 * 690 * 20);
}

TEST(BspSchnitt, TotalThicknessFilledOnlyWhenBelowOne)
{
    BSP_Typ t = aufbau({{20, 0}, {30, 1}});
    t.dicke = 0.5;
    BSP_Schwerachsen(&t);
    EXPECT_DOUBLE_EQ(t.dicke, 50.0);
    t.dicke = 1.0;
    BSP_Schwerachsen(&t);
    EXPECT_DOUBLE_EQ(t.dicke, 1.0);
}

// The y direction is measured from the neutral axis of the y layers. For the asymmetric x/y/x/y
// build-up of 4 x 20 mm the y layers' centres lie at depths 30 and 70 mm, their axis at 50 mm:
// I_y = 2 * (20^3/12 + 20 * 20^2) = 17 333.3 mm^3, where the x axis (at 30 mm) would give
// 20^3/12 * 2 + 20 * (0^2 + 40^2) = 33 333.3.
TEST(BspSchnitt, TransverseDirectionAboutItsOwnAxis)
{
    const BSP_Typ t = aufbau({{20, 0}, {20, 1}, {20, 0}, {20, 1}});
    EXPECT_DOUBLE_EQ(t.z_x, 30.0);
    EXPECT_DOUBLE_EQ(t.z_y, 50.0);
    EXPECT_NEAR(BSP_I_Richtung(&t, 1), 17333.333333, 1e-6);
    EXPECT_NEAR(BSP_Schicht_Lage(&t, 1, 1), 20.0, 1e-12);
    EXPECT_NEAR(BSP_Schicht_Lage(&t, 3, 1), -20.0, 1e-12);
    // The y static moments close at 0 after the last layer, which they only do about the y axis.
    EXPECT_NEAR(t.schicht[3].S4, 0.0, 1e-12);
    EXPECT_NEAR(t.kappa_y, kappa_numerisch(t, 1, t.z_y), 1e-5);
}

TEST(BspSchnitt, BoardWidthDefault)
{
    BSP_Typ t = aufbau({{30, 0}, {20, 1}, {30, 0}});
    BSP_Brettbreiten_Default(&t);
    for (double b : t.brettbreite)
        EXPECT_DOUBLE_EQ(b, 80.0);
    BSP_Typ leer = aufbau({});
    BSP_Brettbreiten_Default(&leer);
    EXPECT_DOUBLE_EQ(leer.brettbreite[3], 39999996.0);
    BSP_Brettbreiten_Default(nullptr);
}

TEST(BspSchnitt, ClosedFormIntegralMatchesQuadrature)
{
    // S(z) = S0 + 1000 E (z^2 - e^2) / 2 integrated squared from e to d, by Simpson's rule.
    const double E = 11.55, S0 = -3.0e5, e = 30.0, d = 10.0;
    const int n = 2000;
    const double h = (d - e) / n;
    auto f = [&](double z) { const double s = S0 + 1000 * E * (z * z - e * e) / 2; return s * s; };
    double simpson = f(e) + f(d);
    for (int i = 1; i < n; ++i)
        simpson += (i % 2 ? 4 : 2) * f(e + i * h);
    simpson *= h / 3;
    EXPECT_NEAR(BSP_Integral_S2(E, S0, d, e) / simpson, 1.0, 1e-12);
    EXPECT_NEAR(BSP_Integral_S2(E, 0.0, d, e), BSP_Integral_S2_Rand(E, d, e), 1e-6);
}

TEST(BspSchnitt, StaticMomentsOtherCodeChangesNothing)
{
    BSP_Typ t = aufbau({{40, 0}, {40, 1}, {40, 0}});
    const BSP_Typ vorher = t;
    BSP_Statische_Momente(&t, 2);
    EXPECT_EQ(0, std::memcmp(&t, &vorher, sizeof t));
    BSP_Statische_Momente(nullptr, 0);
}

TEST(BspSchnitt, DesignValuesPositionsAndRollingShearRules)
{
    BSP_Typ t = aufbau({{40, 0}, {20, 1}, {40, 0}, {35, 1}, {40, 0}});
    for (int i = 0; i < t.anzahl; ++i) {
        t.schicht[i].f_m = 24000;
        t.schicht[i].f_v = 4000;
    }
    t.f_R = 1.3;
    BSP_Schicht_Nachweis out[BSP_MAX_SCHICHTEN] = {};
    struct Fall { int hersteller; double fR20, fR35; };
    const Fall faelle[] = {
        {10, 1.45 - 0.35, 1.45 - 0.35},     // thickest cross layer 35 mm
        {2, 1.1, 1.1 - 0.1 * 15 / 20},      // by each layer's thickness
        {0, 0.7, 0.7},                      // the product's 175 mm > 115.01 (was 0.85 by layer)
        {5, 1.3, 1.3},                      // the product's own value
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.hersteller);
        t.hersteller = f.hersteller;
        ASSERT_EQ(BSP_Schicht_Bemessungswerte(&t, out, 0, 1, 8, 1.0, 0.8, 1.25), 5);
        EXPECT_DOUBLE_EQ(out[0].wert[0], 0.8);
        EXPECT_NEAR(out[0].wert[7], 0.8 * 24.0 / 1.25, 1e-12);
        EXPECT_NEAR(out[0].wert[10], 0.8 * 4.0 / 1.25, 1e-12);
        EXPECT_NEAR(out[1].wert[10], 0.8 * f.fR20 / 1.25, 1e-12);
        EXPECT_NEAR(out[3].wert[10], 0.8 * f.fR35 / 1.25, 1e-12);
    }
    EXPECT_DOUBLE_EQ(out[0].wert[12], t.schicht[0].z);
    EXPECT_DOUBLE_EQ(out[0].wert[11], t.schicht[0].z - 20.0);
    EXPECT_DOUBLE_EQ(out[0].wert[13], t.schicht[0].z + 20.0);
    // Manufacturer 2 at 41 mm.
    BSP_Typ m = aufbau({{40, 0}, {41, 1}, {40, 0}});
    m.hersteller = 2;
    BSP_Schicht_Bemessungswerte(&m, out, 0, 1, 8, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(out[1].wert[10], 1.0);
}
