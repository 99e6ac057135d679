// Layer checks as the maker's other timber programs call them, against EN 1995-1-1 by hand:
// normal force against its own strength (6.1.2, 6.1.4, 6.2.3, 6.2.4), the shear peak at a
// neutral axis inside a layer (tau = 1.5 V/A of a rectangle, and an own layered model), the
// rolling shear rules read from the product as made after fire, and factors that would make a
// check pass on nothing.

#include "bsp_test_util.h"
#include "clt/bsp_brand.h"
#include "clt/bsp_nachweis.h"
#include "clt/bsp_regeln.h"
#include "connections/fire.h"
#include "materials/materialtyp.h"
#include "sanitizer_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace bsp_norm_test {

const BSP_Typ *katalog(int block, int index, const char *name)
{
    BSP_Katalog_Check();
    const BSP_Typ *typ = BSP_get_Typ(block, index);
    EXPECT_NE(typ, nullptr);
    if (typ) {
        EXPECT_STREQ(typ->name, name);
    }
    return typ;
}

// Own layered model of the shear stress V S_max/(EI b): the neutral axis as the E-weighted
// centroid of the layers of the direction, S(y) the E-weighted first moment of everything above
// y, sampled densely through the depth (the peak lies where S is extreme). Lengths in mm, E in
// N/mm2, V in kN per m; returns N/mm2.
double tau_max_geschichtet(const BSP_Typ &typ, int richtung, double V)
{
    double Et = 0, Etc = 0, c = 0;
    for (int i = 0; i < typ.anzahl; ++i) {
        const BSP_Schicht &s = typ.schicht[i];
        if (s.richtung == richtung) {
            Et += s.E / 1000 * s.dicke;
            Etc += s.E / 1000 * s.dicke * (c + s.dicke / 2);
        }
        c += s.dicke;
    }
    const double a = Etc / Et;  // depth of the axis below the face of layer 0
    double EI = 0;
    c = 0;
    for (int i = 0; i < typ.anzahl; ++i) {
        const BSP_Schicht &s = typ.schicht[i];
        if (s.richtung == richtung) {
            const double e = c + s.dicke / 2 - a;
            EI += s.E / 1000 * (std::pow(s.dicke, 3) / 12 + s.dicke * e * e);
        }
        c += s.dicke;
    }
    const double D = c;
    // Cuts through the depth, the faces of the layers and the axis itself among them.
    std::vector<double> schnitte;
    const int schritte = 400;
    for (int k = 0; k <= schritte; ++k) schnitte.push_back(D * k / schritte);
    schnitte.push_back(a);
    c = 0;
    for (int i = 0; i < typ.anzahl; ++i) schnitte.push_back(c += typ.schicht[i].dicke);
    double S_max = 0;
    for (double y : schnitte) {
        double S = 0, oben = 0;
        for (int i = 0; i < typ.anzahl; ++i) {
            const BSP_Schicht &s = typ.schicht[i];
            const double unten = oben + s.dicke;
            const double bis = std::min(unten, y);
            if (s.richtung == richtung && bis > oben)
                S += s.E / 1000 * (bis - oben) * ((oben + bis) / 2 - a);
            oben = unten;
        }
        S_max = std::max(S_max, std::fabs(S));
    }
    return V * 1000 * S_max / (EI * 1000);  // N per mm width over mm^4 per mm
}

}  // namespace bsp_norm_test

using bsp_norm_test::katalog;

// Product "120" of block 0: 5 x 24 mm C24, x layers 0, 2, 4. k_mod 0.8, gamma_M 1.25.
// Layer strengths without an annex record: EN 338:2009 C24 f_m 24, f_t,0 14, f_c,0 21 N/mm2.
// sigma_N = N/72 mm; I = 2 (24^3/12 + 24 48^2) + 24^3/12 = 114 048 mm^4/mm; sigma_m at the face
// (60 mm) = M 60/I.
TEST(BspNachweisNorm, NormalForceAgainstItsOwnStrength)
{
    const BSP_Typ *typ = katalog(0, 8, "120");
    ASSERT_NE(typ, nullptr);
    ASSERT_EQ(typ->anzahl, 5);
    ASSERT_DOUBLE_EQ(typ->schicht[0].f_t0, 14000);
    ASSERT_DOUBLE_EQ(typ->schicht[0].f_c0, 21000);
    ASSERT_DOUBLE_EQ(typ->schicht[0].f_m, 24000);
    const double f_t = 0.8 * 14 / 1.25, f_c = 0.8 * 21 / 1.25, f_m = 0.8 * 24 / 1.25;
    const double I = 2 * (24.0 * 24 * 24 / 12 + 24 * 48.0 * 48) + 24.0 * 24 * 24 / 12;
    const double sigma_N = 100.0 / 72.0;
    const double sigma_m = 10e6 * 60 / (I * 1000);
    EXPECT_NEAR(sigma_N / f_t, 0.155, 5e-4);
    struct Fall {
        const char *klausel;
        double N, M, eta;
    } faelle[] = {
        {"6.1.2 (6.1) tension alone", 100, 0, sigma_N / f_t},
        {"6.1.4 (6.2) compression alone", -100, 0, sigma_N / f_c},
        {"6.2.3 (6.17) tension and bending", 100, 10, sigma_N / f_t + sigma_m / f_m},
        {"6.2.4 (6.19) compression and bending", -100, 10,
         std::pow(sigma_N / f_c, 2) + sigma_m / f_m},
        {"6.2.4 with a small moment: (6.2) governs", -100, 0.1,
         std::max(sigma_N / f_c, std::pow(sigma_N / f_c, 2) + sigma_m / 100 / f_m)},
        {"6.1.6 (6.11) bending alone", 0, 10, sigma_m / f_m},
    };
    EXPECT_NEAR(faelle[2].eta, 0.4975, 5e-4);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.klausel);
        BSP_Nachweis_NMVT erg;
        ASSERT_EQ(BSP_Pruefe_NMVT(typ, 150, 1.0, 0, 1, 8, 1.0, 0.8, 1.25, f.M, f.N, 0.0, 0.0,
                                  &erg),
                  1);
        EXPECT_NEAR(erg.eta_sigma, f.eta, 1e-9);
        EXPECT_NEAR(erg.eta_max, f.eta, 1e-9);
        EXPECT_EQ(erg.index_sigma, 0);
        EXPECT_NEAR(erg.sigma_N, f.N / 72.0, 1e-12);
        // The stresses themselves stay the sum of both parts.
        EXPECT_NEAR(erg.schicht[0].wert[3], f.N / 72.0 + f.M * 1e6 * 60 / (I * 1000), 1e-9);
    }
}

// Layers of one direction with different moduli share a normal force by their stiffness, as the
// bending stresses do: 40 mm x of E 11 000 and 40 mm x of E 5 500 (a y layer between), N 90 kN/m:
// sigma_i = N E_i/sum(E t) = 90 000 E_i/(1000 (11 000 + 5 500) 40).
TEST(BspNachweisNorm, NormalForceSharedByStiffness)
{
    BSP_Typ typ = bsp_test::aufbau({{40, 0}, {40, 1}, {40, 0}});
    typ.schicht[2].E = 5500e3;
    BSP_Typ_Berechnen(&typ);  // the test material keeps the moduli set here
    for (int i = 0; i < 3; ++i) {
        typ.schicht[i].f_m = 24000, typ.schicht[i].f_t0 = 14000, typ.schicht[i].f_c0 = 21000;
        typ.schicht[i].f_v = 4000;
    }
    BSP_Nachweis_NMVT erg;
    ASSERT_EQ(BSP_Pruefe_NMVT(&typ, 150, 1.0, 0, 1, 8, 1.0, 1.0, 1.0, 0.0, 90.0, 0.0, 0.0, &erg), 1);
    const double steif = 90.0 * 11000 / (11000 * 40 + 5500 * 40);
    const double weich = 90.0 * 5500 / (11000 * 40 + 5500 * 40);
    EXPECT_NEAR(erg.schicht[0].wert[2], steif, 1e-12);
    EXPECT_NEAR(erg.schicht[2].wert[2], weich, 1e-12);
    EXPECT_NEAR(erg.eta_sigma, steif / 14.0, 1e-12);
    EXPECT_NEAR(erg.sigma_N, 90.0 / 80.0, 1e-12);  // a layer of the mean modulus
}

// "BBS 2 125 160/3s" (block 22) after 60 min of fire on the face of layer 0 keeps y20 | x40 |
// x20: the x layers act as one 60 mm rectangle, tau_max = 1.5 V/A = 1.5 * 20 000/(60 * 1000)
// = 0.5 N/mm2 at its neutral axis, 30 mm below the top of the x40 layer. In fire: k_mod 1,
// k_fi 1.15 as the strength factor, gamma_M 1; f_v,k of C24 without an annex record 2.0.
TEST(BspNachweisNorm, ShearPeakAtTheNeutralAxisInsideALayer)
{
    const BSP_Typ *typ = katalog(22, 5, "BBS 2 125 160/3s");
    ASSERT_NE(typ, nullptr);
    const double d = BSP_Abbrandtiefe(typ, 0, 60, 0, 0, 0, 0);
    const BSP_Typ r = BSP_Typ_nach_Abbrand(typ, 0, 0.0, d);
    ASSERT_EQ(r.anzahl, 3);
    EXPECT_EQ(r.schicht[0].richtung, 1);
    EXPECT_NEAR(r.schicht[0].dicke, 20, 1e-6);
    EXPECT_EQ(r.schicht[1].richtung, 0);
    EXPECT_NEAR(r.schicht[1].dicke, 40, 1e-9);
    EXPECT_NEAR(r.schicht[2].dicke, 20, 1e-9);
    ASSERT_DOUBLE_EQ(r.schicht[1].f_v, 2000);
    const double f_vd = 1.15 * 2.0;
    const double tau = 1.5 * 20.0 * 1000 / (60 * 1000);

    BSP_Nachweis_VT vt;
    ASSERT_EQ(BSP_Pruefe_VT(&r, 150, 1.0, 0, 1, 8, 1.15, 1.0, 1.0, 20.0, 0.0, &vt), 1);
    EXPECT_NEAR(vt.tau_max, tau, 1e-6);
    EXPECT_NEAR(vt.eta_max, tau / f_vd, 1e-6);
    EXPECT_EQ(vt.index, 1);
    EXPECT_EQ(vt.schicht[1].achse, 1);
    EXPECT_NEAR(vt.schicht[1].achse_tau, tau, 1e-6);
    EXPECT_EQ(vt.schicht[2].achse, 0);
    EXPECT_EQ(vt.schicht[0].achse, 0);

    BSP_Nachweis_MV mv;
    ASSERT_EQ(BSP_Pruefe_MV(&r, 1.0, 0, 1, 8, 1.15, 1.0, 1.0, 0.0, 0.0, 20.0, &mv), 1);
    EXPECT_NEAR(mv.tau_max, tau, 1e-6);
    EXPECT_NEAR(mv.eta_tau, tau / f_vd, 1e-6);
    EXPECT_NEAR(mv.schicht[1].achse_eta, tau / f_vd, 1e-6);

    // With a normal force the axis point also carries sigma_N: combined is the larger of both.
    BSP_Nachweis_NMVT nm;
    ASSERT_EQ(BSP_Pruefe_NMVT(&r, 150, 1.0, 0, 1, 8, 1.15, 1.0, 1.0, 0.0, 300.0, 20.0, 0.0, &nm),
              1);
    EXPECT_NEAR(nm.tau_max, tau, 1e-6);
    EXPECT_NEAR(nm.eta_tau, tau / f_vd, 1e-6);
    const double eta_N = 300.0 / 60 / (1.15 * r.schicht[1].f_t0 / 1000);
    EXPECT_NEAR(nm.schicht[1].achse_eta, std::max(eta_N, tau / f_vd), 1e-9);
}

// Every catalogued product after 30, 60 and 90 min of fire on either face, and intact: the
// largest shear stress of both directions agrees with the own layered model (the shear peak
// where it lies).
TEST(BspNachweisNorm, ShearPeakOfEveryResidualAgreesWithALayeredModel)
{
    BSP_Katalog_Check();
    const int schritt = sanitizer_scale::Count(1, 7);
    int geprueft = 0;
    for (int h = 0; h < BSP_ANZAHL_HERSTELLER; ++h)
        for (int p = 0; p < BSP_Anzahl_Typen(h); p += schritt) {
            const BSP_Typ *typ = BSP_get_Typ(h, p);
            for (int t : {0, 30, 60, 90})
                for (int seite : {0, 1}) {
                    if (t == 0 && seite == 1) continue;
                    const double d = t == 0 ? 0.0 : BSP_Abbrandtiefe(typ, seite, t, 0, 0, 0, 0);
                    const BSP_Typ r = seite == 0 ? BSP_Typ_nach_Abbrand(typ, 0, 0.0, d)
                                                 : BSP_Typ_nach_Abbrand(typ, 0, d, 0.0);
                    for (int richtung : {0, 1}) {
                        BSP_Nachweis_VT vt;
                        if (BSP_Pruefe_VT(&r, 150, 1.0, richtung, 1, 8, 1.15, 1.0, 1.0, 20.0, 0.0,
                                          &vt) != 1)
                            continue;
                        const double soll =
                            bsp_norm_test::tau_max_geschichtet(r, richtung, 20.0);
                        ASSERT_NEAR(vt.tau_max, soll, 2e-6 * soll + 1e-9)
                            << typ->name << " " << t << " min, face " << seite << ", direction "
                            << richtung;
                        ++geprueft;
                    }
                }
        }
    EXPECT_GT(geprueft, 100);
}

// A rule about what a product is reads the product as made. "120" (block 0) after 30 min keeps
// 92 mm; its rolling shear strength stays the 120 mm product's 0.7 (not the 0.85 of a product up
// to 115 mm). Fire: k_mod 1, k_fi 1.15, gamma_M 1.
TEST(BspNachweisNorm, RollingShearRulesReadTheProductAsMade)
{
    const BSP_Typ *typ = katalog(0, 8, "120");
    ASSERT_NE(typ, nullptr);
    const double d = BSP_Abbrandtiefe(typ, 0, 30, 0, 0, 0, 0);
    const BSP_Typ r = BSP_Typ_nach_Abbrand(typ, 0, 0.0, d);
    EXPECT_NEAR(r.dicke, 92, 0.5);
    EXPECT_DOUBLE_EQ(BSP_Dicke_hergestellt(&r), 120);
    BSP_Schicht_Nachweis w[BSP_MAX_SCHICHTEN];
    ASSERT_EQ(BSP_Schicht_Bemessungswerte(&r, w, 0, 1, 8, 1.15, 1.0, 1.0), r.anzahl);
    for (int i = 0; i < r.anzahl; ++i) {
        if (r.schicht[i].richtung == 1) {
            EXPECT_NEAR(w[i].wert[10], 1.15 * 0.7, 1e-12) << i;
        }
    }

    // Every product of block 0 at 30, 60, 90 min from either face.
    for (int p = 0; p < BSP_Anzahl_Typen(0); ++p) {
        const BSP_Typ *t = BSP_get_Typ(0, p);
        const double soll = t->dicke <= 115.01 ? 0.85 : 0.7;
        for (int min : {30, 60, 90})
            for (int seite : {0, 1}) {
                const double tiefe = BSP_Abbrandtiefe(t, seite, min, 0, 0, 0, 0);
                const BSP_Typ rest = seite == 0 ? BSP_Typ_nach_Abbrand(t, 0, 0.0, tiefe)
                                                : BSP_Typ_nach_Abbrand(t, 0, tiefe, 0.0);
                ASSERT_EQ(BSP_Schicht_Bemessungswerte(&rest, w, 0, 1, 8, 1.0, 1.0, 1.0),
                          rest.anzahl);
                for (int i = 0; i < rest.anzahl; ++i) {
                    if (rest.schicht[i].richtung == 1) {
                        EXPECT_DOUBLE_EQ(w[i].wert[10], soll) << t->name << " " << min;
                    }
                }
            }
    }

    // Block 2 by the layer's thickness: a 40 mm cross layer charred to 15 mm keeps the 40 mm
    // layer's 1.0 (1.1 - (40 - 20) 0.1/20), not 1.1. Blocks 10 and 11 by the thickest cross layer
    // as made: min(1.45 - 40/100, 1.25) = 1.05, not the 1.25 of a 15 mm remnant.
    for (int block : {2, 10, 11}) {
        BSP_Typ t = bsp_test::aufbau({{40, 0}, {40, 1}, {40, 0}});
        t.hersteller = block;
        const BSP_Typ rest = BSP_Typ_nach_Abbrand(&t, 0, 0.0, 65.0);
        ASSERT_EQ(rest.anzahl, 2);
        ASSERT_NEAR(rest.schicht[0].dicke, 15, 1e-12);
        EXPECT_DOUBLE_EQ(BSP_Schicht_Dicke_hergestellt(&rest, 0), 40);
        ASSERT_EQ(BSP_Schicht_Bemessungswerte(&rest, w, 0, 1, 8, 1.0, 1.0, 1.0), 2);
        EXPECT_NEAR(w[0].wert[10], block == 2 ? 1.0 : 1.05, 1e-12) << block;
        // A residual of the residual still reads the product.
        const BSP_Typ rest2 = BSP_Typ_nach_Abbrand(&rest, 0, 5.0, 0.0);
        EXPECT_DOUBLE_EQ(BSP_Dicke_hergestellt(&rest2), 120);
        ASSERT_EQ(BSP_Schicht_Bemessungswerte(&rest2, w, 0, 1, 8, 1.0, 1.0, 1.0), 2);
        EXPECT_NEAR(w[0].wert[10], block == 2 ? 1.0 : 1.05, 1e-12) << block;
    }

    // A record derived afresh is as made; an as-made record that does not hold is not read.
    BSP_Typ neu = r;
    BSP_Typ_Berechnen(&neu);
    EXPECT_DOUBLE_EQ(BSP_Dicke_hergestellt(&neu), neu.dicke);
    BSP_Typ kaputt = r;
    kaputt.hergestellt.schicht[0] = 77;
    EXPECT_DOUBLE_EQ(BSP_Dicke_hergestellt(&kaputt), kaputt.dicke);
    kaputt = r;
    kaputt.hergestellt.anzahl = 1000;
    EXPECT_DOUBLE_EQ(BSP_Dicke_hergestellt(&kaputt), kaputt.dicke);
}

// A partial factor of 0 makes every strength infinite: the check must refuse, never pass with
// eta 0. So must a negative or non-numeric factor, a given k_mod of 0 and a grade without k_mod.
TEST(BspNachweisNorm, FactorsThatGiveNoStrengthAreRefused)
{
    const BSP_Typ *typ = katalog(0, 8, "120");
    ASSERT_NE(typ, nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char *was;
        int kled;
        double K, kmod, gamma_M;
    } faelle[] = {
        {"gamma_M 0", 8, 1, 0.8, 0.0},      {"gamma_M -1", 8, 1, 0.8, -1.0},
        {"gamma_M NaN", 8, 1, 0.8, nan},    {"gamma_M inf", 8, 1, 0.8, inf},
        {"K 0", 8, 0, 0.8, 1.25},           {"K NaN", 8, nan, 0.8, 1.25},
        {"k_mod 0", 8, 1, 0.0, 1.25},       {"k_mod -0.8", 8, 1, -0.8, 1.25},
        {"k_mod NaN", 8, 1, nan, 1.25},     {"service class 7", 7, 1, 0.8, 1.25},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        BSP_Nachweis_M m;
        EXPECT_EQ(BSP_Pruefe_M(typ, 1, 0, 7, f.kled, f.K, f.kmod, f.gamma_M, 10, 0, &m), 0);
        EXPECT_EQ(m.eta_max, BSP_NICHT_BERECHNET);
        BSP_Nachweis_VT vt;
        EXPECT_EQ(BSP_Pruefe_VT(typ, 150, 1, 0, 7, f.kled, f.K, f.kmod, f.gamma_M, 10, 0, &vt), 0);
        EXPECT_EQ(vt.eta_max, BSP_NICHT_BERECHNET);
        BSP_Nachweis_NMVT nm;
        EXPECT_EQ(BSP_Pruefe_NMVT(typ, 150, 1, 0, 7, f.kled, f.K, f.kmod, f.gamma_M, 10, 10, 10,
                                  0, &nm),
                  0);
        EXPECT_EQ(nm.eta_max, BSP_NICHT_BERECHNET);
        BSP_Nachweis_MV mv;
        EXPECT_EQ(BSP_Pruefe_MV(typ, 1, 0, 7, f.kled, f.K, f.kmod, f.gamma_M, 10, 0, 10, &mv), 0);
        EXPECT_EQ(mv.eta_max, BSP_NICHT_BERECHNET);
        // The design values: none for factors that are no positive number; a grade without k_mod
        // (service class 7) has strengths of 0, never infinite ones.
        BSP_Schicht_Nachweis w[BSP_MAX_SCHICHTEN] = {};
        const int n = BSP_Schicht_Bemessungswerte(typ, w, 0, 7, f.kled, f.K, f.kmod, f.gamma_M);
        if (f.kled == 8) {
            EXPECT_EQ(n, 0);
        } else {
            EXPECT_EQ(n, typ->anzahl);
            for (int s = 7; s <= 10; ++s) EXPECT_EQ(w[0].wert[s], 0.0) << s;
        }
    }
    // The grade's own k_mod (C24, service class 1, medium term 0.8) is used and checks.
    BSP_Nachweis_M m;
    EXPECT_EQ(BSP_Pruefe_M(typ, 1, 0, 1, 2, 1, 0, 1.25, 10, 0, &m), 1);
    EXPECT_NEAR(m.schicht[0].wert[0], 0.8, 1e-12);
}

// The plate shear strength rules refuse (NaN, their "not computed") what holds no section:
// rule 1 gave 3.5 N/mm2 for T = 0, -1.04 for no layers, NaN for board widths 0.
TEST(BspNachweisNorm, ShearStrengthRulesRefuseNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Fall {
        int n;
        double t_min, T, a, b;
    } faelle[] = {
        {3, 40, 0, 150, 150},  {0, 40, 120, 150, 150}, {-2, 40, 120, 150, 150},
        {3, 40, 120, 0, 0},    {3, 40, 120, 0, 150},   {3, 40, 120, -150, 150},
        {3, -40, 120, 150, 150}, {3, 40, -120, 150, 150}, {3, nan, 120, 150, 150},
        {3, 40, nan, 150, 150}, {3, 40, 120, nan, 150}, {3, 200, 120, 150, 150},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.n << " " << f.t_min << " " << f.T << " " << f.a
                                        << " " << f.b);
        EXPECT_TRUE(std::isnan(BSP_fv_Kreuzflaechen(f.n, f.t_min, f.T, f.a, f.b)));
        EXPECT_TRUE(std::isnan(BSP_fv_Kreuzflaechen_2(f.n, f.t_min, f.T, f.a, f.b)));
    }
    for (double T : {0.0, -1.0, nan})
        EXPECT_TRUE(std::isnan(BSP_fv_Bloecke(40, T, 100))) << T;
    EXPECT_TRUE(std::isnan(BSP_fv_Bloecke(40, 120, -1)));
    EXPECT_TRUE(std::isnan(BSP_fv_Bloecke_4(40, 0, 100, 0)));
    EXPECT_TRUE(std::isnan(BSP_fv_Bloecke_4(40, 0, 100, 1)));
    EXPECT_TRUE(std::isnan(BSP_fv_Bloecke_4(-1, 120, 100, 1)));
    // Board widths 0 on a product: not computed.
    BSP_Typ typ = bsp_test::aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_TRUE(std::isnan(BSP_fv_Kreuzflaechen_Typ(typ)));
    // The rules' own values stay: rule 1 for 3 x 40 mm and 150 mm boards
    // min(2 * 2.5 * 2 * 150^2/(6 * 120 * 150), 8 * 40/120, 3.5) = 2.0833.
    EXPECT_NEAR(BSP_fv_Kreuzflaechen(3, 40, 120, 150, 150), 2.5 * 2 * 2 * 150.0 / (6 * 120),
                1e-12);
    EXPECT_NEAR(BSP_fv_Bloecke(40, 120, 100), 100.0 / 360, 1e-12);
    EXPECT_NEAR(BSP_fv_Bloecke_4(40, 120, 100, 1), 8.0 * 40 / 120, 1e-12);
}

// The LVL type (13) in fire: k_fi 1.1 of EN 1995-1-2 Table 2.1, as the other LVL types.
TEST(BspNachweisNorm, LvlTypeKfi)
{
    EXPECT_DOUBLE_EQ(Get_Fire_k_fi(MAT_FURNIERSCHICHTHOLZ), 1.1);
    EXPECT_DOUBLE_EQ(Get_Fire_k_fi(MAT_KERTO_S), 1.1);
    EXPECT_DOUBLE_EQ(Get_Fire_k_fi(MAT_STAHLBLECH), 1.0);
    EXPECT_DOUBLE_EQ(Get_Fire_k_fi(MAT_FREI), 1.0);
}
