// The deflection under the unit point load is the largest over the load's place. A narrow two-way
// plate carries a load in its middle across; with little torsion its largest deflection under the
// load lies 0.25 - 0.35 l from a support, above the centre's, where the slope vanishes by symmetry.
//
// Reference: Navier's double sine series of the orthotropic plate simply supported on four edges
// (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, 11.87), the load standing where the
// deflection is taken: w(x, y) = 4 P / (l b) sum_i sum_j sin^2(i pi x / l) sin^2(j pi y / b) /
// (D_x a^4 + 2H a^2 c^2 + D_y c^4), a = i pi / l, c = j pi / b, 300 x 300 terms (the rest about 1e-5),
// maximised over x (a grid, then golden sections) and over y. Stiffnesses by hand, C24 E0,mean
// 11 000 N/mm^2 (EN 338): CLT 3 x 40 mm, cover layers along: EI_l = E (2 t^3 / 12 + 2 t 0.04^2) =
// 1525.333 kNm^2/m, EI_q = E t^3 / 12 = 58.667; five layers EI_l 5808.0, EI_q 1525.333; a 50 mm screed
// across (E 25 000) adds 260.4167 to both; a 67 mm board stack EI = E 0.067^3 / 12 = 275.6855, across
// 0.1 of it. Torsion 0 and nu 0 set on the floors, so that 2H = 0.

#include "floor/berechnung.h"
#include "floor/punktlast.h"
#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace durchbiegung_lastort_test {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEstrich = 25e6 * 0.05 * 0.05 * 0.05 / 12.0;

struct Platte {
    double l, b, Dx, Dy, H2;  // m, kNm^2/m
};

// Deflection [mm under 1 kN] at (x, y) under the load there.
double navier(const Platte &p, double x, double y)
{
    constexpr int kTerme = 300;
    std::vector<double> sx(kTerme + 1), sy(kTerme + 1);
    for (int i = 1; i <= kTerme; ++i) {
        sx[i] = std::pow(std::sin(i * kPi * x / p.l), 2);
        sy[i] = std::pow(std::sin(i * kPi * y / p.b), 2);
    }
    double w = 0;
    for (int i = 1; i <= kTerme; ++i) {
        if (sx[i] < 1e-30)
            continue;
        const double a2 = std::pow(i * kPi / p.l, 2);
        double zeile = 0;
        for (int j = 1; j <= kTerme; ++j) {
            const double c2 = std::pow(j * kPi / p.b, 2);
            zeile += sy[j] / (p.Dx * a2 * a2 + p.H2 * a2 * c2 + p.Dy * c2 * c2);
        }
        w += sx[i] * zeile;
    }
    return 1000.0 * 4.0 / (p.l * p.b) * w;
}

// Place of the largest of a unimodal function on [a, b] by golden sections.
template <class F>
double groesstes(const F &fn, double a, double b, double genau)
{
    const double g = (std::sqrt(5.0) - 1) / 2;
    double c = b - g * (b - a), e = a + g * (b - a), fc = fn(c), fe = fn(e);
    while (b - a > genau) {
        if (fc >= fe) {
            b = e;
            e = c;
            fe = fc;
            c = b - g * (b - a);
            fc = fn(c);
        } else {
            a = c;
            c = e;
            fc = fe;
            e = a + g * (b - a);
            fe = fn(e);
        }
    }
    return 0.5 * (a + b);
}

struct Maximum {
    double w = 0, x = 0;
};

Maximum navier_max(const Platte &p)
{
    Maximum m;
    constexpr int kPunkte = 24;
    for (int k = 1; k <= kPunkte; ++k) {
        const double x = 0.5 * p.l * k / kPunkte;
        const double w = navier(p, x, p.b / 2);
        if (w > m.w)
            m = {w, x};
    }
    const double h = 0.5 * p.l / kPunkte;
    const double x = groesstes(
        [&](double xx) { return navier(p, xx, p.b / 2); }, m.x - h, std::min(p.l / 2, m.x + h), 1e-4 * p.l);
    const double w = navier(p, x, p.b / 2);
    if (w > m.w)
        m = {w, x};
    // Off the mid-line the plate deflects less (checked, not assumed).
    for (double y : {0.4 * p.b, 0.45 * p.b})
        EXPECT_LT(navier(p, m.x, y), m.w);
    return m;
}

struct Fall {
    std::string name;
    Platte platte;
    void (*aufbau)(DECK61_DATA &);
};

void clt3(DECK61_DATA &d)
{
    floor_fixtures::bsp_5x40<1>(d, 1867, {7.042}, 1.5);
    d.matfrei_bsp.anzahl = 3;
    BSP_Typ_Berechnen(&d.matfrei_bsp);
    floor_fixtures::estrich_quer(d);
}

void clt5(DECK61_DATA &d) { floor_fixtures::bsp_5x40<1>(d, 2100, {7.0}, 1.5); }

void brettstapel(DECK61_DATA &d) { floor_fixtures::brettstapel<1>(d, 67, 0.1, 1000, {5.0}, 0.6); }

void clt5_breit(DECK61_DATA &d) { floor_fixtures::bsp_5x40<1>(d, 6000, {6.0}, 1.5); }

const double kCLT3 = 11e6 * (2 * 0.04 * 0.04 * 0.04 / 12 + 2 * 0.04 * 0.04 * 0.04);
const double kCLT3_q = 11e6 * 0.04 * 0.04 * 0.04 / 12;
const double kBrett = 11e6 * 0.067 * 0.067 * 0.067 / 12;

const Fall kFaelle[] = {
    {"CLT 3 x 40 two-way with screed, 7.042 m, B 1.867 m", {7.042, 1.867, kCLT3 + kEstrich, kCLT3_q + kEstrich, 0}, clt3},
    {"CLT 5 x 40 two-way, 7.0 m, B 2.1 m", {7.0, 2.1, 5808.0, 1525.3333, 0}, clt5},
    {"board stack 67 mm two-way, ratio 0.1, 5.0 m, B 1.0 m", {5.0, 1.0, kBrett, 0.1 * kBrett, 0}, brettstapel},
    {"CLT 5 x 40 two-way, 6.0 m, B 6.0 m (largest at the centre)", {6.0, 6.0, 5808.0, 1525.3333, 0}, clt5_breit},
};

double rechnen(const Fall &f, int methode, int durchlauf, double *x_F = nullptr)
{
    DECK61_DATA d;
    f.aufbau(d);
    d.cal_methode = methode;
    d.durchlaufwirkung = durchlauf;
    d.drillsteifigkeit = 0;
    d.bsph_nue = d.bsth_nue = 0;
    d.bsph_einachsig = d.bsth_einachsig = 0;
    Formularwerte form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
    if (x_F)
        *x_F = methode == 0 ? d.erg_x_F / 100.0 : d.erg_x_platte;
    return d.w;
}

}  // namespace

// The approximation's plate formula and the plate model (with and without continuity, which one
// span must not change) give the largest deflection over the load's place: the approximation the
// series' own maximum (the reviewers' 0.17727 mm at x = 2.06 m where the centre gave 0.17045), the
// plate model within its truncation across (0.5 %) and never below it by more.
TEST(PointLoadPlace, LargestOverTheLoadsPlaceOnBothRoads)
{
    for (const Fall &f : kFaelle) {
        SCOPED_TRACE(f.name);
        const Maximum ref = navier_max(f.platte);
        double x = 0;
        const double w_n = rechnen(f, 1, 0, &x);
        EXPECT_NEAR(w_n / ref.w, 1.0, 2e-4) << "approximation " << w_n << " mm against " << ref.w << " at x " << ref.x;
        EXPECT_NEAR(x, ref.x, 0.02 * f.platte.l);
        for (int durchlauf : {0, 1}) {
            const double w_p = rechnen(f, 0, durchlauf, &x);
            EXPECT_GE(w_p, ref.w * (1 - 6e-3)) << "plate model, continuity " << durchlauf << ": " << w_p;
            EXPECT_LE(w_p, ref.w * (1 + 1e-2)) << "plate model, continuity " << durchlauf << ": " << w_p;
            EXPECT_NEAR(x, ref.x, 0.03 * f.platte.l) << "continuity " << durchlauf;
        }
    }
    // The closed form itself: the largest over the place, never below the centre's.
    for (const Fall &f : kFaelle) {
        const Platte &p = f.platte;
        EXPECT_GE(w_Platte_gelenkig_max(p.l, p.b, p.Dx / 1000, p.Dy / 1000, 0),
                  w_Platte_gelenkig(p.l, p.b, p.Dx / 1000, p.Dy / 1000, 0));
    }
}

// The research method's board stack (within one unit: 1.0 mm under 2 kN): w(2 kN) 0.9711 "met" at
// the centre, where the series' largest is 1.0188.
TEST(PointLoadPlace, ResearchMethodBoardStackFailsAtItsWorstPlace)
{
    DECK61_DATA d;
    brettstapel(d);
    d.drillsteifigkeit = 0;
    d.bsth_nue = 0;
    d.bsth_einachsig = 0;
    d.nachweis = 1;
    d.nutzung = 1;
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
    EXPECT_NEAR(d.w, 2 * navier_max(kFaelle[2].platte).w, 1e-3);
    EXPECT_NEAR(d.w, 1.0188, 5e-4);
    EXPECT_GT(d.w, Durchbiegung_Grenze(d));
}

}  // namespace durchbiegung_lastort_test
