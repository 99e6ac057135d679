// The approximation path on the roads where its formulas meet the floor's own mechanics: continuous
// floors of three and more spans, two-way plates, widths near and beyond the floor width, floors
// without stiffness across and beddings under lone beams. The references are independent models
// written here (a converged beam finite-element model of the continuous beam, a finite-element
// strip across for each sine term along the span of a plate), checked themselves against
// published values, and the checks that need no reference (monotonicity, widths within the floor,
// continuity, the same floor entered two ways).

#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"
#include "streifenmodell.h"

#include "clt/bsp.h"
#include "materials/holzgueten.h"
#include "materials/materialtyp.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace naeherung_test {

namespace {

const double PI = 3.14159265358979323846;

constexpr auto balkenlage = &floor_fixtures::balkenlage<1>;
constexpr auto brettstapel = &floor_fixtures::brettstapel<1>;
constexpr auto bsp_5x40 = &floor_fixtures::bsp_5x40<1>;

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
}

// ---- Independent models ------------------------------------------------------------------------

// Symmetric banded matrix (half bandwidth 3 for two degrees of freedom per node of a line of
// cubic Hermite elements), stored dense by rows; small enough for the sizes used here.
struct Band {
    int n;
    std::vector<double> a;  // n x 4: a[i*4 + k] = A(i, i + k)
    explicit Band(int groesse) : n(groesse), a(static_cast<size_t>(groesse) * 4, 0.0) {}
    double &operator()(int i, int j) { return a[static_cast<size_t>(std::min(i, j)) * 4 + std::abs(i - j)]; }
};

// Element matrices of a cubic Hermite beam element of length h (w, w' at both ends): bending
// (EI = 1), geometric (unit axial tension) and consistent mass (unit mass per length);
// Przemieniecki, Theory of Matrix Structural Analysis (1968), ch. 5 and 11.
void element(double h, double K[4][4], double G[4][4], double M[4][4])
{
    const double k[4][4] = {{12, 6 * h, -12, 6 * h},
                            {6 * h, 4 * h * h, -6 * h, 2 * h * h},
                            {-12, -6 * h, 12, -6 * h},
                            {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
    const double g[4][4] = {{36, 3 * h, -36, 3 * h},
                            {3 * h, 4 * h * h, -3 * h, -h * h},
                            {-36, -3 * h, 36, -3 * h},
                            {3 * h, -h * h, -3 * h, 4 * h * h}};
    const double m[4][4] = {{156, 22 * h, 54, -13 * h},
                            {22 * h, 4 * h * h, 13 * h, -3 * h * h},
                            {54, 13 * h, 156, -22 * h},
                            {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            K[i][j] = k[i][j] / (h * h * h);
            G[i][j] = g[i][j] / (30.0 * h);
            M[i][j] = m[i][j] * h / 420.0;
        }
}

// LDL^T of a banded symmetric matrix in place; returns the number of negative pivots (Sylvester's
// law of inertia: the eigenvalues of K - lambda M below lambda, Wittrick-Williams).
int zerlegen(Band &A)
{
    int negativ = 0;
    for (int k = 0; k < A.n; ++k) {
        const double p = A(k, k);
        if (p < 0)
            ++negativ;
        for (int i = k + 1; i < std::min(A.n, k + 4); ++i) {
            const double f = A(i, k) / p;
            for (int j = i; j < std::min(A.n, k + 4); ++j)
                A(i, j) -= f * A(k, j);
            A(i, k) = f;
        }
    }
    return negativ;
}

// Solves the factorised system for the right-hand side b (in place).
void loesen(Band &A, std::vector<double> &b)
{
    for (int i = 0; i < A.n; ++i)
        for (int k = std::max(0, i - 3); k < i; ++k)
            b[i] -= A(i, k) * b[k];
    for (int i = 0; i < A.n; ++i)
        b[i] /= A(i, i);
    for (int i = A.n - 1; i >= 0; --i)
        for (int k = i + 1; k < std::min(A.n, i + 4); ++k)
            b[i] -= A(k, i) * b[k];
}

// Holds one degree of freedom at zero (its row and column cleared, a unit pivot).
void festhalten(Band &A, int f)
{
    for (int k = std::max(0, f - 3); k <= std::min(A.n - 1, f + 3); ++k)
        if (k != f)
            A(f, k) = 0;
    A(f, f) = 1;
}

// A line of beam elements over the given spans; the supports between spans are pinned (w = 0),
// or springs of stiffness feder[i] where given. Degrees of freedom 2 node + {0: w, 1: w'}.
struct Balkenlinie {
    std::vector<double> knoten;     // x of every node
    std::vector<int> auflager;      // node of every support (both ends included)
    explicit Balkenlinie(const std::vector<double> &felder, int je_feld)
    {
        double x = 0;
        knoten.push_back(0);
        auflager.push_back(0);
        for (double l : felder) {
            for (int k = 1; k <= je_feld; ++k)
                knoten.push_back(x + l * k / je_feld);
            x += l;
            auflager.push_back(static_cast<int>(knoten.size()) - 1);
        }
    }
    int freiheitsgrade() const { return 2 * static_cast<int>(knoten.size()); }

    // K - lambda M for bending stiffness EI and mass m per length; pinned supports, or the given
    // springs at the inner supports.
    Band matrix(double EI, double m, double lambda, const std::vector<double> &federn = {}) const
    {
        Band A(freiheitsgrade());
        for (size_t e = 0; e + 1 < knoten.size(); ++e) {
            double K[4][4], G[4][4], M[4][4];
            element(knoten[e + 1] - knoten[e], K, G, M);
            const int d0 = 2 * static_cast<int>(e);
            for (int i = 0; i < 4; ++i)
                for (int j = i; j < 4; ++j)
                    A(d0 + i, d0 + j) += EI * K[i][j] - lambda * m * M[i][j];
        }
        for (size_t s = 0; s < auflager.size(); ++s) {
            const bool innen = s > 0 && s + 1 < auflager.size();
            if (innen && s - 1 < federn.size())
                A(2 * auflager[s], 2 * auflager[s]) += federn[s - 1];
            else
                festhalten(A, 2 * auflager[s]);
        }
        return A;
    }
};

// First natural frequency [Hz] of a continuous Euler-Bernoulli beam on rigid pinned supports (EI
// in N m^2/m, m in kg/m^2), by bisection on the Sturm count of K - lambda M of a converged
// cubic-element model (40 elements per span).
double Durchlauftraeger_f1(const std::vector<double> &felder, double EI, double m)
{
    const Balkenlinie linie(felder, 40);
    const double l_min = *std::min_element(felder.begin(), felder.end());
    double lo = 0, hi = std::pow(4.8 / l_min, 4) * EI / m;  // above the clamped shortest span
    for (int i = 0; i < 200 && hi - lo > 1e-13 * hi; ++i) {
        const double mitte = 0.5 * (lo + hi);
        Band A = linie.matrix(EI, m, mitte);
        (zerlegen(A) >= 1 ? hi : lo) = mitte;
    }
    return std::sqrt(0.5 * (lo + hi)) / (2 * PI);
}

// Largest deflection [mm] under a unit load [kN] moving along a continuous beam (EI in kN m^2),
// inner supports on springs [kN/m]; the load on every node of the finer model.
double Durchlauftraeger_w_max(const std::vector<double> &felder, double EI, const std::vector<double> &federn)
{
    const Balkenlinie linie(felder, 80);
    Band A = linie.matrix(EI, 0, 0, federn);
    zerlegen(A);
    double w_max = 0;
    for (size_t k = 0; k < linie.knoten.size(); ++k) {
        const auto s = std::find(linie.auflager.begin(), linie.auflager.end(), static_cast<int>(k));
        const bool gehalten = s != linie.auflager.end() && (s == linie.auflager.begin() ||
                                                            s + 1 == linie.auflager.end() ||
                                                            static_cast<size_t>(s - linie.auflager.begin()) > federn.size());
        if (gehalten)
            continue;
        std::vector<double> b(static_cast<size_t>(linie.freiheitsgrade()), 0.0);
        b[2 * k] = 1.0;
        loesen(A, b);
        w_max = std::max(w_max, b[2 * k]);
    }
    return 1000.0 * w_max;
}

// Deflection [mm/kN] under a unit load at the centre of a plate of span l (simply supported at
// x = 0, l) and width b: each sine term along the span is a strip across with bending stiffness
// D_y, the torsional term 2H (m pi/l)^2 acting like a tension and D_x (m pi/l)^4 like an elastic
// foundation, loaded by 2P/l at mid-width (Levy's method; Timoshenko & Woinowsky-Krieger, Theory
// of Plates and Shells, 1959, ch. 6). The strips are cubic finite elements fine enough for every
// term's decay length; long edges simply supported or free. Stiffnesses in MN m^2/m.
double Platte_w(double l, double b, double D_x, double D_y, double H2, bool freie_raender)
{
    constexpr int kTerme = 201;
    double w = 0, letzter = 0;
    for (int m = 1; m <= kTerme; m += 2) {
        const double a = m * PI / l;
        const double laenge = std::pow(4 * D_y / (D_x * a * a * a * a), 0.25);  // decay length
        const int elemente = 2 * std::min(3000, std::max(100, static_cast<int>(4 * b / laenge)) / 2);
        Balkenlinie linie({b}, elemente);
        Band A(linie.freiheitsgrade());
        const double h = b / elemente;
        double K[4][4], G[4][4], M[4][4];
        element(h, K, G, M);
        for (int e = 0; e < elemente; ++e)
            for (int i = 0; i < 4; ++i)
                for (int j = i; j < 4; ++j)
                    A(2 * e + i, 2 * e + j) += D_y * K[i][j] + H2 * a * a * G[i][j] + D_x * a * a * a * a * M[i][j];
        if (!freie_raender)
            for (int s : linie.auflager)
                festhalten(A, 2 * s);
        zerlegen(A);
        std::vector<double> rhs(static_cast<size_t>(linie.freiheitsgrade()), 0.0);
        rhs[elemente] = 2.0 / l;  // node elemente/2, its w
        loesen(A, rhs);
        letzter = rhs[elemente];
        w += letzter;
    }
    // The terms fall off as m^-3: the odd m beyond the last add about its value times m/4.
    return w + letzter * kTerme / 4.0;
}

// The models themselves against published values.
TEST(IndependentModels, AgainstPublishedValues)
{
    // Isotropic square plate, simply supported, centre load: w = 0.01160 P a^2 / D for nu = 0.3
    // (Timoshenko & Woinowsky-Krieger, table 23); 2H = 2 D.
    EXPECT_NEAR(Platte_w(4.0, 4.0, 1.0, 1.0, 2.0, false), 0.01160 * 16.0, 2e-3 * 0.01160 * 16.0);
    // A stiff strip across on free edges is nearly one beam of the whole width, l^3/(48 D_x b)
    // (the short harmonics along the span still bend it a little); on a wide floor the edges do
    // not matter.
    EXPECT_NEAR(Platte_w(5.0, 1.0, 2.0, 1e4, 0.0, true), 125.0 / (48 * 2.0 * 1.0), 2e-3 * 125.0 / 96);
    EXPECT_NEAR(Platte_w(4.5, 13.5, 1.0, 0.26, 0.0, true), Platte_w(4.5, 13.5, 1.0, 0.26, 0.0, false), 1e-5);
    // Two equal spans vibrate as one; a vanishing short span clamps the long one:
    // (3.9266/pi)^2 = 1.5622 (clamped-pinned beam).
    EXPECT_NEAR(Durchlauftraeger_f1({4, 4}, 1e6, 100) / (PI / 32 * 100), 1.0, 1e-6);
    EXPECT_NEAR(Durchlauftraeger_f1({4, 0.004}, 1e6, 100) / (PI / 32 * 100), 1.5622, 2e-3);
    // Simply supported beam under a central load: l^3/(48 EI).
    EXPECT_NEAR(Durchlauftraeger_w_max({4.0}, 2000.0, {}), 64.0 / 96.0, 1e-6);
}

// ---- Continuous floors ---------------------------------------------------------------------------

// C24 120/240 at 625 mm, 5 m wide, 1.5 kN/m^2, rigid supports: the approximation's frequency
// never lies above the continuous beam's own first frequency by more than 1 % (beam FE model
// above); for 5.5 / 4.4 / 3.3 / 2.2 m that beam has 7.903 Hz (it gave 8.539 Hz, +8.1 %, a floor
// verified that is not). Nor does it fall below the simply supported longest span's frequency
// times the factor at equal spans (releasing continuity only lowers a frequency).
TEST(ApproximationContinuous, NeverAboveTheContinuousBeam)
{
    const std::vector<std::vector<double>> faelle = {
        {5.5, 4.4, 3.3, 2.2}, {5, 4, 3, 2},   {4.5, 4.0, 3.0}, {4.5, 2.0, 4.5}, {3, 4.5, 3},
        {4, 4, 4},            {2, 5, 2},      {5, 4.9, 5},     {5, 1, 5, 1, 5}, {3, 4, 5},
        {2.2, 3.3, 4.4, 5.5}, {5, 2},         {4, 3.6},        {4, 4},          {6, 3, 3, 6}};
    for (const auto &felder : faelle) {
        DECK61_DATA d;
        balkenlage(d, 5, 120, 240, 625, 5000, {1.0}, 1.5);
        d.felder = QVector<double>(felder.begin(), felder.end());
        d.auflager.resize(d.felder.size() - 1);
        rechnen(d);
        const double f_balken = Durchlauftraeger_f1(felder, d.erg_EI * 1e6, d.erg_m);
        const double l_max = *std::max_element(felder.begin(), felder.end());
        const double f_einfeld = PI / (2 * l_max * l_max) * std::sqrt(d.erg_EI * 1e6 / d.erg_m);
        SCOPED_TRACE(testing::PrintToString(felder));
        EXPECT_LE(d.f, 1.01 * f_balken);
        EXPECT_GE(d.f, 0.999285 * f_einfeld * (1 - 1e-12));
        if (felder == std::vector<double>{5.5, 4.4, 3.3, 2.2}) {
            EXPECT_NEAR(f_balken, 7.903, 5e-3);
            EXPECT_LT(d.f, 8.0);
        }
    }
}

// No reference needed: the same floor entered in the other order gives the same frequency, and a
// span a hair longer changes it by a hair.
TEST(ApproximationContinuous, MirroredAndNeighbouringSpanSets)
{
    const std::vector<std::vector<double>> paare[] = {{{5.5, 4.4, 3.3, 2.2}, {2.2, 3.3, 4.4, 5.5}},
                                                      {{4.5, 2.0, 4.5}, {4.5, 2.0, 4.5 + 1e-6}},
                                                      {{5, 4.9, 5}, {5, 4.9 + 1e-6, 5}},
                                                      {{3, 4, 4}, {3, 4 + 1e-6, 4}}};
    for (const auto &paar : paare) {
        double f[2];
        for (int i = 0; i < 2; ++i) {
            DECK61_DATA d;
            balkenlage(d, 5, 120, 240, 625, 5000, {1.0}, 1.5);
            d.felder = QVector<double>(paar[i].begin(), paar[i].end());
            d.auflager.resize(d.felder.size() - 1);
            rechnen(d);
            f[i] = d.f;
        }
        EXPECT_NEAR(f[0], f[1], 1e-5 * f[0]) << testing::PrintToString(paar[0]);
    }
}

// A two-way plate over two spans: without torsion the plate's first mode is the continuous
// beam's mode times a sine across (separation of variables), f^2 = f_beam^2 + f_across^2 with
// f_across = pi/2 sqrt(EI_q/(m B^4)); torsion only raises it. Board stack 140 mm, EI_q/EI = 1,
// spans 5 + 2 m, 1.5 m wide, 3.0 kN/m^2: the continuity factor multiplied the cross-wise part
// too, 82.87 Hz against 63.8 Hz.
TEST(ApproximationContinuous, TwoWayPlateTakesContinuitySpanWiseOnly)
{
    const struct {
        double h, verhaeltnis, B;
        std::vector<double> felder;
    } faelle[] = {{140, 1.0, 1500, {5.0, 2.0}}, {180, 0.1, 6000, {5.0, 3.0}}, {140, 0.3, 3000, {4.0, 2.0, 3.0}}};
    for (const auto &c : faelle) {
        DECK61_DATA d;
        brettstapel(d, c.h, c.verhaeltnis, c.B, {1.0}, 3.0);
        d.felder = QVector<double>(c.felder.begin(), c.felder.end());
        d.auflager.resize(d.felder.size() - 1);
        rechnen(d);
        const double B = c.B / 1000.0;
        const double f_quer = PI / 2 * std::sqrt(d.erg_EI_q * 1e6 / (d.erg_m * B * B * B * B));
        const double f_balken = Durchlauftraeger_f1(c.felder, d.erg_EI * 1e6, d.erg_m);
        SCOPED_TRACE(testing::PrintToString(c.felder));
        EXPECT_LE(d.f, 1.01 * std::sqrt(f_balken * f_balken + f_quer * f_quer));
    }
}

// No reference needed: a two-way plate's frequency rises with its stiffness across and falls to
// the one-way value as that stiffness vanishes, with no step (the two-way ratio jumped at
// EI_q = 1e-6 MNm^2/m, as if the ratio were 1000 below it: 6 % up on a narrow plate).
TEST(ApproximationContinuous, TwoWayFrequencyMonotoneInStiffnessAcross)
{
    double f_vorher = 0;
    for (double verhaeltnis : {1e-12, 1e-9, 3e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 0.1, 1.0}) {
        DECK61_DATA d;
        brettstapel(d, 140, verhaeltnis, 1500, {5.0}, 3.0);
        rechnen(d);
        EXPECT_GE(d.f, f_vorher * (1 - 1e-12)) << verhaeltnis;
        if (f_vorher == 0) {
            const double f_einachsig = PI / 50 * std::sqrt(d.erg_EI * 1e6 / d.erg_m);
            EXPECT_NEAR(d.f, f_einachsig, 1e-6 * f_einachsig);
        }
        f_vorher = d.f;
    }
}

// ---- Deflection of two-way plates ----------------------------------------------------------------

// Two-way cross-laminated plates deflect as the orthotropic plate with the product's own
// torsional stiffness 2H = 2 G I_t (scaled by the torsion percentage) and no torsion from a
// screed. Catalogue product 1/9 (5 layers, 120 mm; EI 1.122 / 0.462 MNm^2/m, 2 G I_t = 0.397
// MNm^2/m), 5 x 5 m, 2.0 kN/m^2: 0.5766 mm/kN by an independent series (the approximation gave
// 0.4072, the strips' Huber-like combination).
// A one-way cross-laminated plate with the shear deformation across ("Schubverformung" in y): its
// stiffness across is the shear-flexible one over the span it bends across, which is never longer
// than the floor is wide. The approximation took 4 l_min whatever the width: five 40 mm C24 layers,
// 4 + 4 m, B 3 m: EI_q 1.518 against the plate model's 1.338 MNm^2/m over 3 m, w 0.0991 against
// 0.1023 mm/kN (3 % below the plate model, unsafe). Both roads take one EI_q, and the
// approximation's w is never below the plate model's, on floors narrower and wider than 4 l_min.
TEST(ApproximationPlate, OneWayShearAcrossOverNoMoreThanTheFloorWidth)
{
    for (double B : {2000.0, 3000.0, 8000.0, 20000.0}) {
        SCOPED_TRACE(B);
        double w[2], EI_q[2];
        for (int methode : {0, 1}) {
            DECK61_DATA d;
            bsp_5x40(d, B, {4.0, 4.0}, 2.0);
            d.bsph_einachsig = 1;
            d.schubverf_x = d.schubverf_y = 1;
            d.cal_methode = methode;
            rechnen(d);
            w[methode] = d.w;
            EI_q[methode] = methode == 1 ? d.erg_EI_q : d.erg_EI_q / 1e9;  // MNm^2/m; kNm^2/m in the plate model
        }
        EXPECT_NEAR(EI_q[1], EI_q[0] / 1000, 1e-9 * EI_q[1]);
        EXPECT_GE(w[1], 0.98 * w[0]);
    }
}

TEST(ApproximationPlate, TwoWayCrossLaminatedTakesItsOwnTorsion)
{
    const struct {
        int typ;
        double B, l;
        bool estrich;
        double drill;
    } faelle[] = {{9, 5000, 5.0, false, 100}, {9, 3000, 5.0, false, 100}, {9, 8000, 4.0, false, 50},
                  {2, 5000, 5.0, true, 100},  {17, 4000, 6.0, true, 100},  {6, 2500, 4.5, false, 100}};
    for (const auto &c : faelle) {
        DECK61_DATA d;
        bsp_5x40(d, c.B, {c.l}, 2.0);
        d.matfrei = 0;
        d.bsp_hersteller = 1;
        d.bsp_typ = c.typ;
        d.drillsteifigkeit = c.drill;
        if (c.estrich) {
            d.estrich = 1;
            d.plattenwirkung = 1;
            d.estrich_d = 50;
            d.estrich_E = 25000;
        }
        rechnen(d);
        const BSP_Typ *t = BSP_get_Typ(1, c.typ);
        ASSERT_NE(t, nullptr);
        const double EI_s = c.estrich ? 25000 * 0.05 * 0.05 * 0.05 / 12 : 0.0;
        const double D_x = BSP_EI_Richtung(t, 0) / 1000 + EI_s, D_y = BSP_EI_Richtung(t, 1) / 1000 + EI_s;
        // G [kN/m^2] times mm^3 per mm: 1e-12 MN m^2/m.
        const double H2 = c.drill / 100 * 2 * BSP_GI_Torsion(t) * 1e-12;
        const double w = Platte_w(c.l, c.B / 1000, D_x, D_y, H2, false);
        SCOPED_TRACE(testing::Message() << "1/" << c.typ << " B " << c.B);
        EXPECT_NEAR(d.w, w, 0.01 * w);
        if (c.typ == 9 && c.B == 5000) {
            EXPECT_NEAR(D_x, 1.122, 5e-4);
            EXPECT_NEAR(D_y, 0.462, 5e-4);
            EXPECT_NEAR(H2, 0.397, 5e-4);
            EXPECT_NEAR(w, 0.5766, 1e-3);
        }
    }
}

// No reference needed: more torsional stiffness never gives more deflection, and none gives more
// than the plate without it.
TEST(ApproximationPlate, DeflectionFallsWithTorsion)
{
    double w_vorher = 1e9;
    for (double drill : {0.0, 10.0, 50.0, 100.0, 200.0}) {
        DECK61_DATA d;
        bsp_5x40(d, 5000, {5.0}, 2.0);
        d.drillsteifigkeit = drill;
        rechnen(d);
        EXPECT_LE(d.w, w_vorher) << drill;
        EXPECT_EQ(d.erg_b_ef, 5.0);
        w_vorher = d.w;
    }
}

// ---- Beam floors: widths within the floor --------------------------------------------------------

// A beam floor with a screed acting across is a grid of beams crossed by the screed, which adds
// bending stiffness across but no torsion. Grade index 0 (C14), 80/200 at 500 mm, 50 mm cement
// screed (25000 N/mm^2), one span 4.5 m, B 13.5 m: the orthotropic plate of width B with H = 0
// gives 0.6765 mm/kN (the approximation gave 0.6462 with b_ef = l/1.1 (EI_q/EI)^1/4, 4.5 % less).
// Narrow: C24 120/280 at 500, 5 m, B 1.8 m: the load spreads at most over the floor,
// w >= l^3/(48 EI B) (0.284 mm/kN; the approximation gave b_ef 2.162 m > B).
TEST(ApproximationBeamFloor, ScreedAcrossAsTheGridOfWidthB)
{
    const struct {
        int guete;
        double b, h, e, B, l;
    } faelle[] = {{0, 80, 200, 500, 13500, 4.5}, {5, 120, 280, 500, 1800, 5.0}, {5, 100, 240, 625, 5000, 4.0},
                  {5, 120, 240, 625, 2200, 4.0},  {3, 60, 180, 400, 900, 3.5},   {5, 120, 280, 800, 30000, 6.0}};
    for (const auto &c : faelle) {
        DECK61_DATA d;
        balkenlage(d, c.guete, c.b, c.h, c.e, c.B, {c.l}, 1.5);
        d.estrich = 1;
        d.plattenwirkung = 1;
        d.estrich_d = 50;
        d.estrich_E = 25000;
        rechnen(d);
        const double B = c.B / 1000, e = c.e / 1000;
        const double EI_s = 25000 * 0.05 * 0.05 * 0.05 / 12;
        const double w_frei = Platte_w(c.l, B, d.erg_EI, EI_s, 0.0, true);
        const double w_ein_balken = c.l * c.l * c.l / (48 * d.erg_EI * e);
        const double w_ganze_breite = c.l * c.l * c.l / (48 * d.erg_EI * B);
        SCOPED_TRACE(testing::Message() << "B " << c.B);
        // Where the floor's own joists under the screed deflect more (B 0.9, 1.8 and 2.2 m: 2.25,
        // 3.6 and 3.52 joists), their w holds; the smeared grid is the approximation's w before that.
        const double w_gitter = d.erg_w_rost > 0 ? d.erg_w_vor_rost : d.w;
        EXPECT_NEAR(w_gitter, std::min(w_frei, w_ein_balken), 0.01 * w_gitter);
        if (d.erg_w_rost > 0) {
            EXPECT_EQ(d.w, d.erg_w_rost);
            EXPECT_GT(d.w, d.erg_w_vor_rost);
        }
        EXPECT_GE(d.w, w_ganze_breite * (1 - 1e-9));
        EXPECT_LE(d.erg_b_ef, std::max(B, e));
        if (c.B == 13500) {
            const double w_gelenkig = Platte_w(c.l, B, d.erg_EI, EI_s, 0.0, false);
            EXPECT_NEAR(w_gelenkig, 0.6765, 5e-4);
            EXPECT_NEAR(d.w, w_gelenkig, 0.02 * w_gelenkig);
        }
        if (c.B == 1800) {
            EXPECT_GT(2 * d.w, 0.5);  // the research method's 0.5 mm under 2 kN is not met
        }
    }
}

// No reference needed: over ten decades of given stiffness across, the width of a beam floor
// never exceeds the floor, never falls below one beam, and more stiffness never gives more
// deflection; without any the loaded beam carries alone.
TEST(ApproximationBeamFloor, WidthMonotoneInStiffnessAcross)
{
    for (double B : {1200.0, 5000.0}) {
        double w_vorher = 1e9;
        for (double EI_q : {0.0, 1e-8, 1e-6, 1e-4, 9.99e-4, 1e-3, 1e-2, 0.1, 1.0, 10.0, 100.0}) {
            DECK61_DATA d;
            balkenlage(d, 5, 100, 240, 625, B, {4.0}, 1.5);
            d.EI_direkt = 1;
            d.EI_l_direkt = 2.02752;
            d.EI_q_direkt = EI_q;
            rechnen(d);
            SCOPED_TRACE(testing::Message() << "B " << B << " EI_q " << EI_q);
            EXPECT_LE(d.erg_b_ef, B / 1000 + 1e-12);
            EXPECT_GE(d.erg_b_ef, 0.625);
            EXPECT_LE(d.w, w_vorher * (1 + 1e-12));
            if (EI_q == 0) {
                EXPECT_NEAR(d.w, 64.0 / (48 * 2.02752 * 0.625), 1e-9);
            }
            w_vorher = d.w;
        }
    }
}

// A plate without stiffness across: the load stands on a strip of no width. It is never better
// than the same plate with a little stiffness across (it took the isotropic plate's width:
// given EI 3.0 / 0 gave 0.122 mm, 1e-5 gave 2.860 mm; a board stack of ratio 0 gave 0.146 against
// 1.458 at 1e-4).
TEST(ApproximationPlate, NoStiffnessAcrossIsNeverBetter)
{
    double w_null = 0, w_wenig = 0;
    for (double EI_q : {0.0, 1e-5}) {
        DECK61_DATA d;
        bsp_5x40(d, 5000, {4.0}, 2.0);
        d.bsph_einachsig = 1;
        d.EI_direkt = 1;
        d.EI_l_direkt = 3.0;
        d.EI_q_direkt = EI_q;
        rechnen(d);
        EXPECT_LE(d.erg_b_ef, 5.0);
        (EI_q == 0 ? w_null : w_wenig) = d.w;
    }
    EXPECT_FALSE(w_null < w_wenig);  // NaN (not computable, not met) or larger
    double w_stapel[2] = {};
    int i = 0;
    for (double verhaeltnis : {0.0, 1e-4}) {
        DECK61_DATA d;
        brettstapel(d, 180, verhaeltnis, 5000, {5.0}, 2.0);
        d.bsth_einachsig = 1;
        rechnen(d);
        w_stapel[i++] = d.w;
    }
    EXPECT_FALSE(w_stapel[0] < w_stapel[1]);
}

// ---- Beddings -----------------------------------------------------------------------------------

// Under a plate a bedding's reaction spreads over the width that carries the point load, the
// one-way plate's b_F = l / 1.1 (EI_q / EI_l)^1/4 (the plate model's width too), never over more
// than the floor: one-way CLT, 2 x 4 m, k = 500 kN/m^2: b_F = 4 / 1.1 * (1525.33 / 5808)^1/4 =
// 2.603 m, w_uz = 1 kN / (2.603 m * 500) = 0.768 mm at B 5 m and 20 m alike (it spread over 4 l_min
// = 16 m: 0.125 mm; over B: 0.400 and 0.100); at B 2 m the floor's 1 kN / (2 m * 500) = 1.000 mm.
// Half of it is added at mid-span.
TEST(ApproximationBedding, SpreadNeverWiderThanTheLoadedWidth)
{
    const double b_F = 4 / 1.1 * std::pow(1525.3333333333333 / 5808, 0.25);
    EXPECT_NEAR(b_F, 2.603, 5e-4);
    const struct {
        double B, w_uz;
    } faelle[] = {{5000, 1000 / (b_F * 500)}, {20000, 1000 / (b_F * 500)}, {2000, 1.0}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.B);
        DECK61_DATA starr;
        bsp_5x40(starr, c.B, {4.0, 4.0}, 2.0);
        starr.bsph_einachsig = 1;
        rechnen(starr);
        DECK61_DATA d;
        bsp_5x40(d, c.B, {4.0, 4.0}, 2.0);
        d.bsph_einachsig = 1;
        d.auflager[0].typ = 4;
        d.auflager[0].federsteifigkeit = 500;
        rechnen(d);
        EXPECT_NEAR(d.auflager[0].w_unterzug, c.w_uz, 1e-9);
        EXPECT_NEAR(d.erg_b_auflager, std::min(c.B / 1000, b_F), 1e-9);
        EXPECT_NEAR(d.w, starr.w + 0.5 * c.w_uz, 1e-9);
    }
}

// Under a plate the approximation's bedding share is never smaller than the real plate's. The
// independent model: the strip model of streifenmodell.h, the plate of width B with its own Dx and
// Dy on the line spring k per metre, the spans continuous over the line or, without continuity,
// hinged there; half-waves summed at mid-width (odd n up to 121), the most unfavourable load
// position. A one-way plate without torsion; a two-way plate with its own: the cross-laminated
// plate's 2H = G t^3 / 3 (G 690 N/mm^2, EN 338 C24, t 0.2 m), the board stack's Huber term
// 2 sqrt(Dx Dy). With the reaction spread over the whole width B the approximation fell below the
// plate: CLT two-way 4.5 + 3 m, B 13.5 m, 0.1354 mm/kN against 0.1509; board stack one-way
// 4 + 4 m, B 12 m, 0.1428 against 0.1726.
TEST(ApproximationBedding, PlateNeverBelowThePlateOnItsBedding)
{
    const double E = 11000e3;  // C24, E0,mean [kN/m^2]
    const double D_bsp = E * (3 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.08 * 0.08);
    const double D_bsp_q = E * (2 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.04 * 0.04);
    const double D_bsth = E * 0.18 * 0.18 * 0.18 / 12;
    enum Art { BspEin, BspZwei, BsthEin, BsthZwei };
    const struct {
        Art art;
        std::vector<double> felder;
        double B;
        bool durchlauf;
    } faelle[] = {{BspZwei, {4.5, 3.0}, 13.5, false}, {BsthEin, {4.0, 4.0}, 12.0, true},
                  {BsthZwei, {4.5, 3.0}, 4.5, false}, {BspEin, {4.0, 4.0}, 4.0, true},
                  {BspZwei, {4.0, 4.0}, 4.0, true}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.art * 100 + c.B);
        DECK61_DATA d;
        const bool bsp = c.art == BspEin || c.art == BspZwei;
        if (bsp) {
            bsp_5x40(d, 1000 * c.B, {1.0, 1.0}, 2.0);
            d.bsph_einachsig = c.art == BspEin;
        } else {
            brettstapel(d, 180, 0.1, 1000 * c.B, {1.0, 1.0}, 2.0);
            d.bsth_einachsig = c.art == BsthEin;
        }
        d.felder = QVector<double>(c.felder.begin(), c.felder.end());
        d.durchlaufwirkung = c.durchlauf;
        d.auflager[0].typ = 4;
        d.auflager[0].federsteifigkeit = 2000;
        rechnen(d);

        streifen::Streifenmodell s;
        s.felder = c.felder;
        s.B = c.B;
        s.Dx = bsp ? D_bsp : D_bsth;
        s.Dy = bsp ? D_bsp_q : 0.1 * D_bsth;
        s.H2 = c.art == BspZwei ? 690e3 * 0.2 * 0.2 * 0.2 / 3 : c.art == BsthZwei ? 2 * std::sqrt(s.Dx * s.Dy) : 0.0;
        s.mu = 1;
        s.je_feld = 32;
        streifen::Linie bettung = streifen::nachgiebig(0, 2000, 0);
        bettung.gelenk = !c.durchlauf;
        s.linien = {bettung};
        const double w_platte = s.w_max(c.B / 2, 121, 0.0, c.felder[0] + c.felder[1]);
        EXPECT_GE(d.w, w_platte);
    }
}

// Under lone beams (no stiffness across) the loaded beam alone rests on the bedding, a spring of
// k e; the two-span beam continuous over that spring (beam FE model above) bounds the deflection
// from below. I-joist series product 19 at 625 mm, 5 + 2 m, B 8 m, k 2000 kN/m^2: 0.709 mm/kN
// (the approximation gave 0.489 with the reaction spread over B). Beam floor C24 120/280 at
// 800 mm, 4 + 4 m, B 2.4 m.
TEST(ApproximationBedding, LoneBeamsRestOnTheirOwnSpring)
{
    const struct {
        int art, guete;
        double b, h, e, B;
        std::vector<double> felder;
        double g, k, referenz;
    } faelle[] = {{MAT_STEICO_JOIST, 19, 0, 0, 625, 8000, {5.0, 2.0}, 3.0, 2000, 0.709},
                  {MAT_NADELHOLZ, 5, 120, 280, 800, 2400, {4.0, 4.0}, 3.0, 2000, 0},
                  {MAT_NADELHOLZ, 5, 100, 240, 625, 5000, {4.0, 3.0}, 1.5, 500, 0}};
    for (const auto &c : faelle) {
        double w_vorher = 1e9;
        for (double faktor : {0.5, 1.0, 2.0}) {
            DECK61_DATA d;
            balkenlage(d, c.guete, c.b, c.h, c.e, c.B, {1.0}, c.g);
            d.holzart = c.art;
            d.felder = QVector<double>(c.felder.begin(), c.felder.end());
            d.auflager.resize(1);
            d.auflager[0].typ = 4;
            d.auflager[0].federsteifigkeit = c.k * faktor;
            rechnen(d);
            const double e = c.e / 1000;
            const double EI_balken = d.erg_EI * e * 1000;  // kN m^2
            const double w = Durchlauftraeger_w_max(c.felder, EI_balken, {c.k * faktor * e});
            SCOPED_TRACE(testing::Message() << c.B << " k " << c.k * faktor);
            EXPECT_GE(d.w, 0.98 * w);
            EXPECT_LE(d.w, w_vorher);  // a stiffer bedding never gives more deflection
            w_vorher = d.w;
            if (c.referenz > 0 && faktor == 1.0) {
                EXPECT_NEAR(w, c.referenz, 1e-3);
            }
        }
    }
}

}  // namespace
}  // namespace naeherung_test
