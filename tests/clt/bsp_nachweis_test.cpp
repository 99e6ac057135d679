// Layer stresses and design checks, against hand calculations: sigma = E_i M y / EI and
// tau = V S/(I b) of a 120 mm three-layer plate 40/40/40 (E 11 000, G 690 N/mm2), whose
// EI = 11 000 * 2 * (40^3/12 + 40 * 40^2) mm^4/mm = 1525.33 kNm2/m.

#include "bsp_test_util.h"
#include "clt/bsp_brand.h"
#include "clt/bsp_nachweis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using bsp_test::aufbau;

namespace {

const double KMOD = 0.8, GAMMA = 1.3;
const double I_MM4 = 2 * (40.0 * 40 * 40 / 12 + 40.0 * 40 * 40);  // mm^4 per mm of width

// Layer strengths of a C24-like board [kN/m2]; the test material is unknown to the grade tables.
BSP_Typ platte()
{
    BSP_Typ typ = aufbau({{40, 0}, {40, 1}, {40, 0}});
    for (int i = 0; i < typ.anzahl; ++i) {
        typ.schicht[i].f_m = 24000;
        typ.schicht[i].f_t0 = 14000;
        typ.schicht[i].f_c0 = 21000;
        typ.schicht[i].f_v = 4000;
    }
    typ.hersteller = 0;  // rolling shear 0.85 N/mm2 up to 115 mm total thickness, 0.7 beyond
    return typ;
}

// sigma [N/mm2] of a layer with E [N/mm2] at y [mm] for M [kNm/m].
double sigma(double E, double M, double y)
{
    return E * (M * 1e6) * y / (11000.0 * I_MM4 * 1000.0);
}

// tau [N/mm2] for V [kN/m] and the first moment S [mm^3 per m] over the cut.
double tau(double V, double S)
{
    return V * 1000.0 * S / (I_MM4 * 1000.0 * 1000.0);
}

}  // namespace

TEST(BspNachweis, BendingStressesByHand)
{
    const BSP_Typ typ = platte();
    BSP_Nachweis_M erg;
    ASSERT_EQ(BSP_Pruefe_M(&typ, 1.0, 0, 1, 8, 1.0, KMOD, GAMMA, 10.0, 0.0, &erg), 1);
    EXPECT_NEAR(erg.EI, 1.52533, 1e-5);  // MNm2
    // Outer fibre: 11000 * 0.01 MNm * 0.06 m / 1.52533 MNm2 = 4.327 N/mm2.
    EXPECT_NEAR(sigma(11000, 10, 60), 4.327, 5e-4);
    EXPECT_NEAR(erg.schicht[0].wert[3], sigma(11000, 10, 60), 1e-9);
    EXPECT_NEAR(erg.schicht[0].wert[1], sigma(11000, 10, 20), 1e-9);
    EXPECT_NEAR(erg.schicht[2].wert[1], -sigma(11000, 10, 60), 1e-9);
    EXPECT_NEAR(erg.sigma_max, 4.327, 5e-4);
    EXPECT_NEAR(erg.sigma_min, -4.327, 5e-4);
    // The cross layer carries nothing.
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(erg.schicht[1].wert[s], 0.0);
    const double f_md = KMOD * 24.0 / GAMMA;
    EXPECT_NEAR(erg.schicht[0].wert[7], f_md, 1e-12);
    EXPECT_NEAR(erg.eta_max, sigma(11000, 10, 60) / f_md, 1e-9);
    EXPECT_EQ(erg.index, 0);  // equal outer layers: the first one that raised the maximum
    for (int s = 14; s <= 22; ++s) EXPECT_EQ(erg.schicht[0].wert[s], 0.0);

    // A strip of 2 m with twice the moment has the same stresses.
    BSP_Nachweis_M streifen;
    ASSERT_EQ(BSP_Pruefe_M(&typ, 2.0, 0, 1, 8, 1.0, KMOD, GAMMA, 20.0, 0.0, &streifen), 1);
    EXPECT_NEAR(streifen.sigma_max, erg.sigma_max, 1e-12);
}

TEST(BspNachweis, ShearStressesByHand)
{
    const BSP_Typ typ = platte();
    BSP_Nachweis_VT erg;
    ASSERT_EQ(BSP_Pruefe_VT(&typ, 150, 1.0, 0, 1, 8, 1.0, KMOD, GAMMA, 10.0, 0.0, &erg), 1);
    // Cross layer: S = 40 * 1000 * 40 mm^3 over the outer layer, constant through the layer.
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(erg.schicht[1].wert[14 + p], tau(10, 40.0 * 1000 * 40), 1e-9);
    EXPECT_NEAR(tau(10, 40.0 * 1000 * 40), 0.1154, 1e-4);
    // Outer layer: 0 at the face, S = 20 * 1000 * 50 at its centre.
    EXPECT_NEAR(erg.schicht[0].wert[16], 0.0, 1e-12);
    EXPECT_NEAR(erg.schicht[0].wert[15], tau(10, 20.0 * 1000 * 50), 1e-9);
    // Rolling shear governs in the cross layer: the block's rule by the product's total
    // thickness, 120 mm > 115 mm: f_R,d = 0.8 * 0.7 / 1.3 (corrected: 0.85 came from the layer's
    // 40 mm).
    EXPECT_NEAR(erg.schicht[1].wert[10], KMOD * 0.7 / GAMMA, 1e-12);
    EXPECT_EQ(erg.index, 1);
    EXPECT_NEAR(erg.eta_max, tau(10, 40.0 * 1000 * 40) / (KMOD * 0.7 / GAMMA), 1e-9);
    EXPECT_NEAR(erg.tau_max, tau(10, 40.0 * 1000 * 40), 1e-9);
}

// Twisting: tau = 12 m_xy z/(k D^3) with m_xy in Nmm/mm; the far edge (point 1, lever z - t/2)
// and the near edge (point 3, lever z + t/2) each with their own lever.
TEST(BspNachweis, TwistingUsesTheLeverOfEachPoint)
{
    const BSP_Typ typ = platte();
    const double a = 150;
    const double k = 1.0 / (std::pow(40.0 / a, 1.33) * 6 * 0.89 + 1);  // three blocks
    BSP_Nachweis_VT erg;
    ASSERT_EQ(BSP_Pruefe_VT(&typ, a, 1.0, 0, 1, 8, 1.0, KMOD, GAMMA, 0.0, 1.0, &erg), 1);
    EXPECT_DOUBLE_EQ(erg.p, 0.89);
    EXPECT_DOUBLE_EQ(erg.q, 1.33);
    auto tau_T = [&](double z) { return 12.0 * 1000.0 * 1.0 * z / (k * 120.0 * 120 * 120); };
    EXPECT_NEAR(erg.schicht[0].wert[14], tau_T(20), 1e-9);   // far edge of layer 0
    EXPECT_NEAR(erg.schicht[0].wert[16], tau_T(60), 1e-9);   // face
    EXPECT_NEAR(erg.schicht[2].wert[14], tau_T(-60), 1e-9);  // other face, opposite sign

    // Together with V: the far edge of layer 0 adds its own static moment and its own lever.
    BSP_Nachweis_VT beide;
    ASSERT_EQ(BSP_Pruefe_VT(&typ, a, 1.0, 0, 1, 8, 1.0, KMOD, GAMMA, 10.0, 1.0, &beide), 1);
    EXPECT_NEAR(beide.schicht[0].wert[14], tau(10, 40.0 * 1000 * 40) + tau_T(20), 1e-9);
    EXPECT_NEAR(beide.schicht[0].wert[16], tau_T(60), 1e-9);
}

TEST(BspNachweis, NormalForceAndCombinedChecks)
{
    const BSP_Typ typ = platte();
    BSP_Nachweis_NMVT nm;
    ASSERT_EQ(BSP_Pruefe_NMVT(&typ, 150, 1.0, 0, 1, 8, 1.0, KMOD, GAMMA, 10.0, 100.0, 10.0, 0.0,
                              &nm),
              1);
    // 100 kN/m over the 80 mm of the x layers: 1.25 N/mm2.
    EXPECT_NEAR(nm.sigma_N, 1.25, 1e-12);
    EXPECT_NEAR(nm.schicht[0].wert[3], 1.25 + sigma(11000, 10, 60), 1e-9);
    EXPECT_NEAR(nm.sigma_min, 1.25 - sigma(11000, 10, 60), 1e-9);
    EXPECT_EQ(nm.index_sigma, 0);
    EXPECT_EQ(nm.index_tau, 1);
    EXPECT_DOUBLE_EQ(nm.eta_max, std::max(nm.eta_sigma, nm.eta_tau));

    BSP_Nachweis_MV mv;
    ASSERT_EQ(BSP_Pruefe_MV(&typ, 1.0, 0, 1, 8, 1.0, KMOD, GAMMA, 10.0, 0.0, 10.0, &mv), 1);
    EXPECT_NEAR(mv.sigma_max, sigma(11000, 10, 60), 1e-9);
    EXPECT_NEAR(mv.tau_max, tau(10, 40.0 * 1000 * 40), 1e-9);
    EXPECT_GT(mv.GA, 0.0);
    // Combined slots: the larger utilization of each point.
    for (int p = 0; p < 3; ++p)
        EXPECT_DOUBLE_EQ(mv.schicht[0].wert[20 + p],
                         std::max(mv.schicht[0].wert[4 + p], mv.schicht[0].wert[17 + p]));
    EXPECT_DOUBLE_EQ(mv.eta_max, std::max(mv.eta_sigma, mv.eta_tau));
}

// Missing input never reports a computed check.
TEST(BspNachweis, NotComputed)
{
    const BSP_Typ typ = platte();
    const BSP_Typ nur_x = aufbau({{40, 0}, {40, 0}});
    const BSP_Typ leer = aufbau({});
    const double nan = std::numeric_limits<double>::quiet_NaN();

    BSP_Nachweis_M m;
    EXPECT_EQ(BSP_Pruefe_M(nullptr, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 0, &m), 0);
    EXPECT_EQ(m.eta_max, BSP_NICHT_BERECHNET);
    EXPECT_EQ(BSP_Pruefe_M(&typ, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 0, nullptr), 0);
    EXPECT_EQ(BSP_Pruefe_M(&leer, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 0, &m), 0);
    EXPECT_EQ(m.E_mittel, -1.0);
    EXPECT_EQ(BSP_Pruefe_M(&nur_x, 1, 1, 1, 8, 1, KMOD, GAMMA, 10, 0, &m), 0);
    EXPECT_EQ(m.eta_max, BSP_NICHT_BERECHNET);
    EXPECT_EQ(m.E_mittel, -1.0);
    // A computed check followed by one that is not computed leaves no stale stresses.
    ASSERT_EQ(BSP_Pruefe_M(&typ, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 0, &m), 1);
    EXPECT_EQ(BSP_Pruefe_M(&typ, 1, 0, 1, 8, 1, KMOD, GAMMA, nan, 0, &m), 0);
    EXPECT_EQ(m.schicht[0].wert[3], 0.0);
    EXPECT_EQ(m.index, -1);

    BSP_Nachweis_VT vt;
    EXPECT_EQ(BSP_Pruefe_VT(nullptr, 150, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 0, &vt), 0);
    EXPECT_EQ(vt.eta_max, BSP_NICHT_BERECHNET);
    EXPECT_EQ(BSP_Pruefe_VT(&leer, 150, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 0, &vt), 0);
    EXPECT_TRUE(std::isnan(vt.G_mittel));
    // A twisting moment with no twisting stiffness (width 0) cannot be checked.
    EXPECT_EQ(BSP_Pruefe_VT(&typ, 0, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 1, &vt), 0);

    BSP_Nachweis_NMVT nm;
    EXPECT_EQ(BSP_Pruefe_NMVT(&nur_x, 150, 1, 1, 1, 8, 1, KMOD, GAMMA, 1, 1, 1, 0, &nm), 0);
    EXPECT_EQ(nm.eta_sigma, BSP_NICHT_BERECHNET);
    EXPECT_EQ(nm.eta_tau, BSP_NICHT_BERECHNET);
    EXPECT_EQ(nm.eta_max, BSP_NICHT_BERECHNET);

    BSP_Nachweis_MV mv;
    EXPECT_EQ(BSP_Pruefe_MV(&leer, 1, 0, 1, 8, 1, KMOD, GAMMA, 1, 0, 1, &mv), 0);
    EXPECT_EQ(mv.eta_max, BSP_NICHT_BERECHNET);
    EXPECT_EQ(mv.eta_sigma, BSP_NICHT_BERECHNET);
    EXPECT_EQ(mv.eta_tau, BSP_NICHT_BERECHNET);
    EXPECT_EQ(BSP_Pruefe_MV(&typ, 1, 0, 1, 8, 1, KMOD, GAMMA, 1, 0, 1, nullptr), 0);
}

// A residual section burnt through to a remnant of a board carries nothing: its checks are not
// computed, never passed with eta 0. 20x/40y/20x charred 79.999999999999986 mm from below keeps
// 1.4e-14 mm of the top board; a remnant of 0.0005 mm is below what the checks read (0.001 mm).
// A remnant they read fails by far: M 5 kNm/m on 0.002 mm of board.
TEST(BspNachweis, ResidualTooThinToCarryNeverPasses)
{
    BSP_Typ typ = aufbau({{20, 0}, {40, 1}, {20, 0}});
    for (int i = 0; i < typ.anzahl; ++i)
        typ.schicht[i].f_m = 24000, typ.schicht[i].f_v = 4000;
    for (double rest : {80.0 - 79.999999999999986, 0.0005}) {
        SCOPED_TRACE(rest);
        const BSP_Typ r = BSP_Typ_nach_Abbrand(&typ, 0, 80.0 - rest, 0.0);
        ASSERT_EQ(r.anzahl, 1);
        BSP_Nachweis_M m;
        BSP_Pruefe_M(&r, 1, 0, 1, 8, 1, KMOD, GAMMA, 5, 0, &m);
        EXPECT_EQ(m.eta_max, BSP_NICHT_BERECHNET);
        BSP_Nachweis_MV mv;
        BSP_Pruefe_MV(&r, 1, 0, 1, 8, 1, KMOD, GAMMA, 5, 0, 10, &mv);
        EXPECT_EQ(mv.eta_max, BSP_NICHT_BERECHNET);
        BSP_Nachweis_VT vt;
        BSP_Pruefe_VT(&r, 150, 1, 0, 1, 8, 1, KMOD, GAMMA, 10, 0, &vt);
        EXPECT_EQ(vt.eta_max, BSP_NICHT_BERECHNET);
    }
    const BSP_Typ r = BSP_Typ_nach_Abbrand(&typ, 0, 80.0 - 0.002, 0.0);
    BSP_Nachweis_M m;
    ASSERT_EQ(BSP_Pruefe_M(&r, 1, 0, 1, 8, 1, KMOD, GAMMA, 5, 0, &m), 1);
    EXPECT_GT(m.eta_max, 1e6);
}

TEST(BspNachweis, BlocksAndShearReduction)
{
    const BSP_Typ fuenf = aufbau({{20, 0}, {20, 1}, {20, 0}, {20, 1}, {20, 0}});
    EXPECT_EQ(BSP_Anzahl_Bloecke(&fuenf), 5);
    EXPECT_DOUBLE_EQ(BSP_p_Bloecke(&fuenf), 0.67);
    EXPECT_DOUBLE_EQ(BSP_q_Bloecke(&fuenf), 1.26);
    const BSP_Typ paare = aufbau({{20, 0}, {20, 0}, {20, 1}, {20, 1}, {20, 0}, {20, 0}});
    EXPECT_EQ(BSP_Anzahl_Bloecke(&paare), 3);
    EXPECT_DOUBLE_EQ(BSP_p_Bloecke(&paare), 0.89);
    EXPECT_DOUBLE_EQ(BSP_q_Bloecke(&paare), 1.33);
    const BSP_Typ sieben =
        aufbau({{20, 0}, {20, 1}, {20, 0}, {20, 1}, {20, 0}, {20, 1}, {20, 0}});
    EXPECT_DOUBLE_EQ(BSP_p_Bloecke(&sieben), 0.55);
    EXPECT_DOUBLE_EQ(BSP_q_Bloecke(&sieben), 1.23);
    EXPECT_EQ(BSP_Anzahl_Bloecke(nullptr), 1);
    double p = 0, q = 0;
    EXPECT_DOUBLE_EQ(BSP_Faktor_G_Scheibe(&fuenf, 0, 150, &p, &q), 1.0);
    EXPECT_DOUBLE_EQ(p, 0.67);
    EXPECT_NEAR(BSP_Faktor_G_Scheibe(&fuenf, 20, 150, nullptr, nullptr),
                1.0 / (std::pow(20.0 / 150, 1.26) * 4.02 + 1), 1e-12);
    // One G throughout: GI_T = D^3 G 1000 k/12.
    const double k = 1.0 / (std::pow(20.0 / 150, 1.26) * 4.02 + 1);
    EXPECT_NEAR(BSP_GI_Torsion_eff(&fuenf, 150, nullptr, nullptr),
                100.0 * 100 * 100 * 690000 * 1000 * k / 12, 1e-3);
    EXPECT_TRUE(std::isnan(BSP_GI_Torsion_eff(nullptr, 150, nullptr, nullptr)));
}
