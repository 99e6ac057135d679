// Plate stiffness per direction and the section means.

#include "bsp_test_util.h"
#include "clt/bsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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
// Annex B takes the boards' own part B as rigid in shear; here each board bends as a Timoshenko
// beam, 58.667/(1 + pi^2 * 58.667/(kappa G A l^2)) with kappa G A = 5/6 * 690000 * 0.04 = 23000,
// which takes 0.1-0.5 kNm2/m off B (so that one board left alone is continuous with its
// Timoshenko value): B_eff = 175.509 (3 m), 175.823 (5 m), 175.931 (8 m); EI = 4158.6, 5077.3,
// 5498.1 (Annex B alone: 4159.1, 5077.5, 5498.2).
// 3 x 40 mm at 5 m: A = 1408, B = 117.33 (Timoshenko 117.215), S = 8.57971e-7, e = 0.08:
//   gamma = 1/(1 + pi^2 * 1408 * 8.57971e-7 / (0.0064 * 25)) = 0.930653; EI = 1427.6 (1427.7).
TEST(BspSteifigkeit, EffectiveStiffnessAgainstShearAnalogyAndAnnexB)
{
    const BSP_Typ fuenf = aufbau({{40, 0}, {40, 1}, {40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_EI_Richtung(&fuenf, 0), 5808.0, 1e-9);
    struct Fall { double l_mm, ei; };
    for (const Fall &f : {Fall{3000, 4158.6}, Fall{5000, 5077.3}, Fall{8000, 5498.1}})
        EXPECT_NEAR(BSP_EI_eff(&fuenf, 0, f.l_mm), f.ei, 0.05) << f.l_mm;
    const BSP_Typ drei = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_EI_eff(&drei, 0, 5000), 1427.6, 0.05);

    // Annex B gamma evaluated independently for the 5-layer plate at 4 m, with the boards' own
    // part as Timoshenko beams.
    const double pi = std::acos(-1.0), l = 4.0;
    const double sK = 2 * 0.02 / 690000 + 0.04 / 50000;
    const double g1 = 1 / (1 + pi * pi * 440000 * sK / (l * l));
    const double B = 176.0 / (1 + pi * pi * (176.0 / 3) / (23000 * l * l));
    EXPECT_NEAR(BSP_EI_eff(&fuenf, 0, 4000), B + g1 * 5632.0, 1e-9);
}

// A layer across the direction outside the outermost layers of the direction is no part of the
// direction's section: the gamma method (EN 1995-1-1 Annex B, (B.2), (B.3)) joins the layers of
// the direction through what lies between their centres. x y x y, y x y x and y x y x y with
// 40 mm layers bend about x as the x y x build-up above: lever e = 0.08 m, S = 8.57971e-7,
// A = 1408, B = 117.33 (each board a Timoshenko beam, kappa G A 23000); at 5 m EI = 1427.57
// kNm2/m (not 1458.7 with e = 0.12 m and S over the outer cross layer, nor 1342.7 with e = 0.04 m).
TEST(BspSteifigkeit, OuterCrossLayersAddNothingToTheDirection)
{
    const double pi = std::acos(-1.0);
    const double B = 2 * 11e6 * 0.04 * 0.04 * 0.04 / 12, A = 2 * 11e6 * 0.04 * 0.04 * 0.04;
    const double S = 2 * 0.5 * 0.04 / 690000 + 0.04 / 50000;
    auto hand = [&](double l) {
        return B / (1 + pi * pi * (B / 2) / (23000 * l * l)) + A / (1 + pi * pi * A * S / (0.08 * 0.08 * l * l));
    };
    EXPECT_NEAR(hand(5.0), 1427.57, 0.005);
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
    EXPECT_DOUBLE_EQ(BSP_EI_eff(nullptr, 0, 5000), 0.0);
    // The inner direction of a three-layer plate is one board between cross layers that shear
    // free: a Timoshenko beam of the middle layer, by hand (corrected: it was E t^3/12 = 58.667,
    // without the board's own shear): kappa G A = 5/6 * 690000 * 0.04 = 23000,
    // 58.6667/(1 + pi^2 * 58.6667/(23000 * 25)) = 58.6667/1.0010070 = 58.6076.
    const BSP_Typ drei = aufbau({{40, 0}, {40, 1}, {40, 0}});
    EXPECT_NEAR(BSP_EI_eff(&drei, 1, 5000), 58.6076, 0.0001);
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
    // One layer: kappa G A = 5/6 * 690000 * 0.04 = 23000 (corrected: it was 2 G t = 55200, the
    // layer counted with weight 0.5 and lever t).
    const BSP_Typ eins = aufbau({{40, 0}});
    EXPECT_NEAR(BSP_GA_eff(&eins, 0), 23000.0, 1e-6);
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

namespace {

// Own layerwise Timoshenko beam, simply supported, under the first half-wave q sin(pi x/l): every
// layer keeps its own rotation Phi_i and the centre displacement U_i of its own, joined without
// slip to its neighbours (U_i + t_i/2 Phi_i = U_i+1 - t_i+1/2 Phi_i+1); a layer of the direction
// bends with E t, every layer shears with its own G t (layers across with G_R, shear coefficient
// 1). With w = sin(kx), k = pi/l, the energy per half-wave is minimised over U_0 and the Phi_i;
// the minimum equals EI_eff k^4. Moduli in kN/m2, thicknesses in mm, result in kNm2/m.
double schichtbalken(const std::vector<std::pair<double, int>> &lagen, double E, double G, double G_R,
                     int richtung, double l)
{
    const double k = std::acos(-1.0) / l;
    const int n = static_cast<int>(lagen.size()), N = n + 1;
    std::vector<std::vector<double>> a(n, std::vector<double>(N, 0.0));
    a[0][0] = 1.0;
    for (int i = 0; i + 1 < n; ++i) {
        a[i + 1] = a[i];
        a[i + 1][1 + i] += lagen[i].first / 2000.0;
        a[i + 1][2 + i] += lagen[i + 1].first / 2000.0;
    }
    std::vector<std::vector<double>> H(N, std::vector<double>(N + 1, 0.0));
    double c = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = lagen[i].first / 1000.0;
        const double Ei = lagen[i].second == richtung ? E * 1000.0 : 0.0;
        const double Gi = (lagen[i].second == richtung ? G : G_R) * 1000.0;
        for (int p = 0; p < N; ++p)
            for (int q = 0; q < N; ++q)
                H[p][q] += Ei * k * k * t * a[i][p] * a[i][q];
        H[1 + i][1 + i] += Ei * k * k * t * t * t / 12.0 + Gi * t;
        H[1 + i][N] += Gi * t * k;  // right-hand side b
        c += Gi * t * k * k;
    }
    const std::vector<double> b = [&] { std::vector<double> v(N); for (int p = 0; p < N; ++p) v[p] = H[p][N]; return v; }();
    for (int s = 0; s < N; ++s)  // Gauss elimination, the matrix is positive definite
        for (int r = s + 1; r < N; ++r) {
            const double f = H[r][s] / H[s][s];
            for (int j = s; j <= N; ++j)
                H[r][j] -= f * H[s][j];
        }
    std::vector<double> x(N);
    for (int r = N - 1; r >= 0; --r) {
        double v = H[r][N];
        for (int j = r + 1; j < N; ++j)
            v -= H[r][j] * x[j];
        x[r] = v / H[r][r];
    }
    double bx = 0.0;
    for (int p = 0; p < N; ++p)
        bx += b[p] * x[p];
    return (c - bx) / (k * k * k * k);
}

BSP_Typ aus(const std::vector<std::pair<double, int>> &lagen, double E, double G = 690.0,
            double G_R = 50.0)
{
    BSP_Typ typ = aufbau({}, E, G, G_R);
    for (const auto &[t, r] : lagen) {
        BSP_Schicht &s = typ.schicht[typ.anzahl++];
        s.material = bsp_test::UNBEKANNT;
        s.dicke = t;
        s.richtung = r;
        s.E = E * 1000.0;
        s.G = G * 1000.0;
    }
    BSP_Typ_Berechnen(&typ);
    return typ;
}

} // namespace

// Boards of one direction glued on each other bend as one board: the gamma method's lever and
// shear compliance run between the centres of such groups. x20 x60 y40 x40 y40 x60 x20 (E 12000,
// G 690, G_R 50 N/mm2), by hand with each glued pair as one 80 mm board:
//   B = 12e6 * (2 * 0.08^3/12 + 0.04^3/12) = 1088.0, A = 2 * 12e6 * 0.08 * 0.10^2 = 19200.0,
//   S = 2 * 0.5 * 0.08/690000 + 0.04/690000 + 2 * 0.04/50000 = 1.773913e-6, e = 0.20 m;
//   gamma = 1/(1 + pi^2 A S/(e^2 l^2)): 3 m 0.517130, 4 m 0.655637, 5 m 0.748419;
//   B as Timoshenko beams (512 with kappa G A 46000 twice, 64 with 23000): 1075.457, 1080.908,
//   1083.450; EI = B + gamma A = 11004.3, 13669.1, 15453.1 kNm2/m (with B rigid, the gamma
//   method of EN 1995-1-1 Annex B: 11016.9, 13676.2, 15457.6).
// The layerwise beam above gives 11038.7, 13717.0, 15499.5 (the gamma method lies 0.3-0.4 %
// below it); single boards with e = 0.26 m gave 16789.7 at 5 m.
TEST(BspSteifigkeit, GluedBoardsOfOneDirectionActAsOne)
{
    const std::vector<std::pair<double, int>> lagen = {{20, 0}, {60, 0}, {40, 1}, {40, 0},
                                                       {40, 1}, {60, 0}, {20, 0}};
    const BSP_Typ t = aus(lagen, 12000.0);
    struct Fall { double l, hand; };
    for (const Fall &f : {Fall{3.0, 11004.3}, Fall{4.0, 13669.1}, Fall{5.0, 15453.1}}) {
        SCOPED_TRACE(f.l);
        const double ei = BSP_EI_eff(&t, 0, 1000.0 * f.l);
        EXPECT_NEAR(ei, f.hand, 0.05);
        const double balken = schichtbalken(lagen, 12000.0, 690.0, 50.0, 0, f.l);
        EXPECT_NEAR(ei / balken, 1.0, 0.005) << balken;
    }
    // The parts a report prints reproduce the value: B_eff + gamma A.
    const BSP_EI_eff_Anteile teile = BSP_EI_eff_Teile(&t, 0, 5000.0);
    EXPECT_EQ(teile.gruppen, 3);
    EXPECT_NEAR(teile.B, 1088.0, 1e-9);
    EXPECT_NEAR(teile.B_eff, 1083.450, 5e-4);
    EXPECT_NEAR(teile.A, 19200.0, 1e-9);
    EXPECT_NEAR(teile.GA_s, 0.04 / 1.773913e-6, 0.01);
    EXPECT_NEAR(teile.gamma, 0.748419, 1e-6);
    EXPECT_DOUBLE_EQ(teile.EI_eff, BSP_EI_eff(&t, 0, 5000.0));
    // The catalogue's product of this build-up.
    const BSP_Typ *bbs = BSP_get_Typ(22, 15);
    ASSERT_NE(bbs, nullptr);
    EXPECT_STREQ(bbs->name, "BBS 2 125 280/5s");
    EXPECT_NEAR(BSP_EI_eff(bbs, 0, 5000.0), 15453.1, 0.05);
    // Alternating build-ups keep the Annex B value, and agree with the layerwise beam.
    const std::vector<std::pair<double, int>> fuenf = {{40, 0}, {40, 1}, {40, 0}, {40, 1}, {40, 0}};
    const BSP_Typ t5 = aus(fuenf, 11000.0);
    const double ei5 = BSP_EI_eff(&t5, 0, 5000.0);
    EXPECT_NEAR(ei5, 5077.3, 0.05);
    EXPECT_NEAR(ei5 / schichtbalken(fuenf, 11000.0, 690.0, 50.0, 0, 5.0), 1.0, 0.005);
}

// Continuity: a board that thins to nothing changes the stiffness by next to nothing, whether it
// is glued on a board of its direction (a fire remnant of an outer pair) or the outer board of
// the direction on a cross layer. Compared with the build-up without it, at 3, 5 and 8 m.
TEST(BspSteifigkeit, ContinuousAsABoardThinsToNothing)
{
    using L = std::vector<std::pair<double, int>>;
    struct Fall { const char *was; L mit, ohne; };
    const Fall faelle[] = {
        {"remnant on a glued pair", {{1e-6, 0}, {40, 0}, {30, 1}, {40, 0}, {30, 1}, {40, 0}, {40, 0}},
         {{40, 0}, {30, 1}, {40, 0}, {30, 1}, {40, 0}, {40, 0}}},
        {"outer board on a cross layer", {{1e-6, 0}, {40, 1}, {40, 0}, {40, 1}, {40, 0}},
         {{40, 0}, {40, 1}, {40, 0}}},
        {"inner board of a pair", {{40, 0}, {1e-6, 0}, {40, 1}, {40, 0}}, {{40, 0}, {40, 1}, {40, 0}}},
        {"one board left", {{60, 0}, {40, 1}, {1e-6, 0}}, {{60, 0}, {40, 1}}},
    };
    for (const Fall &f : faelle)
        for (double l : {3.0, 5.0, 8.0}) {
            SCOPED_TRACE(std::string(f.was) + ", " + std::to_string(l) + " m");
            const BSP_Typ mit = aus(f.mit, 11000.0), ohne = aus(f.ohne, 11000.0);
            const double a = BSP_EI_eff(&mit, 0, 1000 * l), b = BSP_EI_eff(&ohne, 0, 1000 * l);
            EXPECT_NEAR(a / b, 1.0, 1e-5) << a << " " << b;
        }
}

// One group of boards (one layer, two layers of which one runs across, or layers of one direction
// only) is a Timoshenko beam with the shear correction factor of the section:
// EI / (1 + pi^2 EI/(kappa G A l^2)). One C24 layer of 100 mm (E 11000, G 690) at 4 m:
// EI = 11e6 * 0.1^3/12 = 916.667, kappa G A = 5/6 * 690000 * 0.1 = 57500,
// 916.667/(1 + pi^2 * 916.667/(57500 * 16)) = 907.740 kNm2/m. x40/y40 bends as its 40 mm board
// (the cross layer outside it shears free): 11e6 * 0.04^3/12 = 58.6667, kappa G A = 23000, at 4 m
// 58.6667/(1 + pi^2 * 58.6667/(23000 * 16)) = 58.5746. Before, both gave 0.
TEST(BspSteifigkeit, OneGroupIsATimoshenkoBeam)
{
    const double pi = std::acos(-1.0);
    auto timoshenko = [pi](double EI, double kGA, double l) { return EI / (1 + pi * pi * EI / (kGA * l * l)); };
    EXPECT_NEAR(timoshenko(916.6667, 57500, 4), 907.740, 0.001);
    const BSP_Typ eins = aus({{100, 0}}, 11000.0);
    EXPECT_NEAR(BSP_EI_eff(&eins, 0, 4000), 907.740, 0.001);
    const BSP_Typ zwei = aus({{40, 0}, {40, 1}}, 11000.0), quer = aus({{40, 1}, {40, 0}}, 11000.0);
    const double EI40 = 11e6 * 0.04 * 0.04 * 0.04 / 12;
    for (double l : {2.0, 4.0, 6.0}) {
        EXPECT_NEAR(BSP_EI_eff(&zwei, 0, 1000 * l), timoshenko(EI40, 23000, l), 1e-9) << l;
        EXPECT_NEAR(BSP_EI_eff(&quer, 0, 1000 * l), timoshenko(EI40, 23000, l), 1e-9) << l;
        EXPECT_NEAR(BSP_EI_eff(&zwei, 1, 1000 * l), timoshenko(EI40, 23000, l), 1e-9) << l;
    }
    EXPECT_NEAR(BSP_EI_eff(&zwei, 0, 4000), 58.5746, 0.0001);
    // Two glued boards of one direction are one 80 mm board.
    const BSP_Typ doppelt = aus({{40, 0}, {40, 0}}, 11000.0), massiv = aus({{80, 0}}, 11000.0);
    EXPECT_NEAR(BSP_EI_eff(&doppelt, 0, 4000), BSP_EI_eff(&massiv, 0, 4000), 1e-9);
}

// The shear stiffness of a direction is that of its own section: e^2/S between the centres of
// its outer groups (cross layers outside them are no part of it), kappa G A for one group.
// 5 x 40 mm in y: e = 0.08 m, S = 0.5 * 0.04/690000 * 2 + 0.04/50000 = 8.57971e-7,
// GA = 0.0064/8.57971e-7 = 7459.5 kN/m (over all five layers 14 919). One 100 mm layer:
// 5/6 * 690000 * 0.1 = 57 500 (not 2 G t = 138 000).
TEST(BspSteifigkeit, ShearStiffnessOfTheDirectionsOwnSection)
{
    const BSP_Typ fuenf = aus({{40, 0}, {40, 1}, {40, 0}, {40, 1}, {40, 0}}, 11000.0);
    EXPECT_NEAR(BSP_GA_eff(&fuenf, 1), 0.0064 / (0.04 / 690000 + 0.04 / 50000), 1e-6);
    EXPECT_NEAR(BSP_GA_eff(&fuenf, 1), 7459.5, 0.05);
    const BSP_Typ eins = aus({{100, 0}}, 11000.0);
    EXPECT_NEAR(BSP_GA_eff(&eins, 0), 57500.0, 1e-6);
}

// Twisting has no neutral axis of a direction: every layer's lever runs from the mid-plane.
// x/y/x/y 4 x 20 mm, one G: G (4 * 20^3/6 + 2 * 20 * (10^2 + 30^2) * 2) = G * 80^3/6 = 5.888e10
// for G = 690000 kN/m2 (from the x axis at 30 mm: 6.992e10).
TEST(BspSteifigkeit, TwistingAboutTheMidPlane)
{
    const BSP_Typ t = aus({{20, 0}, {20, 1}, {20, 0}, {20, 1}}, 11000.0);
    EXPECT_NEAR(BSP_GI_Torsion(&t), 690000.0 * 80 * 80 * 80 / 6, 1e-3);
}

// A layer of no thickness (from a file or a template) carries nothing and puts no NaN into the
// stiffness: 40x/0y/40x has no y section (EI_y 0) and bends in x as 80 mm of boards.
TEST(BspSteifigkeit, LayerOfNoThicknessCarriesNothing)
{
    const BSP_Typ t = aus({{40, 0}, {0, 1}, {40, 0}}, 11000.0);
    EXPECT_DOUBLE_EQ(BSP_EI_Richtung(&t, 1), 0.0);
    EXPECT_DOUBLE_EQ(BSP_I_Richtung(&t, 1), 0.0);
    EXPECT_NEAR(BSP_EI_Richtung(&t, 0), 11e6 * 0.08 * 0.08 * 0.08 / 12, 1e-9);
    EXPECT_TRUE(std::isfinite(BSP_EI_eff(&t, 0, 4000)));
    EXPECT_DOUBLE_EQ(BSP_EI_eff(&t, 1, 4000), 0.0);
    EXPECT_EQ(BSP_Schicht_ohne_Dicke(&t), 1);
    const BSP_Typ gut = aus({{40, 0}, {20, 1}, {40, 0}}, 11000.0);
    EXPECT_EQ(BSP_Schicht_ohne_Dicke(&gut), -1);
    EXPECT_EQ(BSP_Schicht_ohne_Dicke(nullptr), -1);
}

// Agreement of two roads over build-ups symmetric and not, glued pairs, one and two layers, both
// directions, spans 2 to 8 m: the stiffness lies within 1 % of the layerwise beam above (which,
// with a shear coefficient of 1 in every board, is itself a little stiff in a thick board's own
// shear). An unsymmetric build-up of three groups with e^2/S between the outer groups would lie
// 0.7 % above it at 3 m (x40 y30 x20 y30 x40 y20 x40, direction x), on the unsafe side.
TEST(BspSteifigkeit, AgreesWithTheLayerwiseBeam)
{
    using L = std::vector<std::pair<double, int>>;
    const L aufbauten[] = {
        {{30, 0}, {20, 1}, {40, 0}, {30, 1}, {20, 0}},
        {{20, 0}, {40, 1}, {60, 0}, {20, 1}, {20, 0}, {40, 1}, {30, 0}},
        {{40, 0}, {30, 1}, {20, 0}, {30, 1}, {40, 0}, {20, 1}, {40, 0}},
        {{60, 0}, {40, 1}, {20, 0}, {40, 1}, {20, 0}},
        {{20, 0}, {60, 0}, {40, 1}, {40, 0}, {40, 1}, {60, 0}, {20, 0}},
        {{100, 0}},
        {{40, 0}, {40, 1}},
    };
    for (const L &lagen : aufbauten) {
        const BSP_Typ t = aus(lagen, 11000.0);
        for (int r = 0; r < 2; ++r) {
            if (BSP_EI_Richtung(&t, r) == 0.0)
                continue;
            for (double l : {2.0, 3.0, 5.0, 8.0}) {
                const double balken = schichtbalken(lagen, 11000.0, 690.0, 50.0, r, l);
                EXPECT_NEAR(BSP_EI_eff(&t, r, 1000 * l) / balken, 1.0, 0.01)
                    << t.anzahl << " layers, direction " << r << ", " << l << " m";
            }
        }
    }
    // The unsymmetric three-group build-up at 3 m: layerwise 5434.9, here 5412.5 kNm2/m.
    const L drei_gruppen = aufbauten[2];
    EXPECT_NEAR(schichtbalken(drei_gruppen, 11000.0, 690.0, 50.0, 0, 3.0), 5434.9, 0.05);
    const BSP_Typ t = aus(drei_gruppen, 11000.0);
    EXPECT_NEAR(BSP_EI_eff(&t, 0, 3000.0), 5412.5, 0.05);
}
