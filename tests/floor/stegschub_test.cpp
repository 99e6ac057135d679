// I-joists deflect in shear as well as in bending: both calculation paths take each joist as a
// Timoshenko beam (without rotary inertia) with its web's shear stiffness GA from the series.
//
// Hand values (Timoshenko beam, simply supported, e.g. Timoshenko/Gere, "Mechanics of Materials",
// shear deflection of beams; first mode f = f_b / sqrt(1 + pi^2 EI / (l^2 GA))): joist
// "SJ LVL,HB 60/400" of the Steico Joist catalogue, EI = 2337 kNm^2 and GA = 5.91 MN per joist,
// at e = 625 mm, one span l = 5 m, 1.5 kN/m^2 (m = 150 / 0.981 kg/m^2).
//   f_b = pi / (2 l^2) sqrt(EI / (e m)) = 9.826 Hz (EN 1995-1-1 (7.5)),  f = 9.138 Hz;
//   w = l^3 / (48 EI) + l / (4 GA) = 1.114 + 0.212 = 1.326 mm under 1 kN.

#include "sanitizer_scale.h"
#include "tests/floor/timoshenko_durchlauf.h"
#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor/stegschub.h"
#include "floor_fixtures.h"
#include "materials/stegtraeger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int kIndex = 12;     // "SJ LVL,HB 60/400"
constexpr double kEI = 2337;   // kNm^2 per joist (catalogue)
constexpr double kGA = 5910;   // kN per joist (catalogue, 5.91 MN)
constexpr double kE = 0.625;   // m
constexpr double kMasse = 150 / 0.981;  // kg/m^2

double f_biegung(double l) { return PI / (2 * l * l) * std::sqrt(kEI * 1e3 / kE / kMasse); }
double f_timoshenko(double l, double GA) { return f_biegung(l) / std::sqrt(1 + PI * PI * kEI / (l * l * GA)); }
double w_timoshenko(double l, double GA) { return 1000 * (l * l * l / (48 * kEI) + l / (4 * GA)); }

template <int Methode>
void stegtraegerdecke(DECK61_DATA &d, std::initializer_list<double> felder)
{
    floor_fixtures::balkenlage<Methode>(d, kIndex, 60, 400, 625, 5000, felder, 1.5);
    d.holzart = MAT_STEICO_JOIST;
    d.holzguete = kIndex;
    d.a_Bild72 = 1.25;
    d.durchlaufwirkung = 1;
}

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
}

// Sets the web shear stiffness of the product in the filled series for one test.
class GA_der_Serie {
public:
    explicit GA_der_Serie(double GA_MN)
    {
        Steico_Joist_Check(1000);
        alt = Steico_Joist_Serie.produkte[kIndex].GA;
        Steico_Joist_Serie.produkte[kIndex].GA = GA_MN;
    }
    ~GA_der_Serie() { Steico_Joist_Serie.produkte[kIndex].GA = alt; }

private:
    double alt = 0;
};

TEST(IJoistShear, HandValuesOfTheTimoshenkoBeam)
{
    EXPECT_NEAR(f_biegung(5), 9.826, 5e-4);
    EXPECT_NEAR(f_timoshenko(5, kGA), 9.138, 5e-4);
    EXPECT_NEAR(w_timoshenko(5, kGA), 1.326, 5e-4);
}

TEST(IJoistShear, ApproximationIsTheTimoshenkoBeam)
{
    DECK61_DATA d;
    stegtraegerdecke<1>(d, {5.0});
    rechnen(d);
    EXPECT_NEAR(d.f, f_timoshenko(5, kGA), 1e-6);
    EXPECT_NEAR(d.w, w_timoshenko(5, kGA), 1e-6);
    EXPECT_GT(d.w, 1.25);  // the floor of the case is not verified once the web's shear counts
}

TEST(IJoistShear, PlateModelIsTheTimoshenkoBeam)
{
    DECK61_DATA d;
    stegtraegerdecke<0>(d, {5.0});
    rechnen(d);
    EXPECT_NEAR(d.f / f_timoshenko(5, kGA), 1.0, 1e-4);
    // The point-load series is cut after 70 terms along the span: its shear part, a series in
    // 1/i^2, is about 0.6 % short, some 0.1 % of w.
    EXPECT_NEAR(d.w / w_timoshenko(5, kGA), 1.0, 2e-3);
    EXPECT_LE(d.w, w_timoshenko(5, kGA));
}

// Two equal spans on a rigid line: the fundamental mode is antisymmetric, each span a simply
// supported Timoshenko beam with a node over the support, so f is the single span's.
TEST(IJoistShear, PlateModelTwoEqualSpansVibrateAsOne)
{
    DECK61_DATA d;
    stegtraegerdecke<0>(d, {4.0, 4.0});
    rechnen(d);
    EXPECT_NEAR(d.f / f_timoshenko(4, kGA), 1.0, 2e-3);
}

// A stiffer web never makes the floor worse, and a web rigid in shear gives the joist of bending
// alone, in both paths.
TEST(IJoistShear, StifferWebNeverWorseAndRigidWebIsTheBendingBeam)
{
    for (int methode : {1, 0}) {
        SCOPED_TRACE(methode);
        double f_vorher = 0, w_vorher = 1e9;
        for (double GA_MN : {1.0, 5.91, 20.0, 100.0, 1e7}) {
            SCOPED_TRACE(GA_MN);
            GA_der_Serie web(GA_MN);
            DECK61_DATA d;
            if (methode == 1)
                stegtraegerdecke<1>(d, {5.0});
            else
                stegtraegerdecke<0>(d, {5.0});
            rechnen(d);
            EXPECT_GT(d.f, f_vorher);
            EXPECT_LT(d.w, w_vorher);
            f_vorher = d.f;
            w_vorher = d.w;
        }
        // Both paths take the catalogue's EI = 2337 kNm^2 (its rounded E = 13332 N/mm^2 times
        // I = 17533 cm^4 lies 0.02 % above it).
        EXPECT_NEAR(f_vorher / f_biegung(5), 1.0, 2e-4);
        EXPECT_NEAR(w_vorher / (1000 * 125 / (48 * kEI)), 1.0, 1e-3);
    }
}

// Continuous floors: the continuity that raises the frequency of the floor rigid in shear does not
// raise the shear part (a beam deforming in shear alone vibrates span by span), and the continuity
// moment adds shear in both spans: the approximation stays at or below the continuous Timoshenko
// beam, within a few per cent; the plate model is that beam.
TEST(IJoistShear, ContinuousSpansAgainstAContinuousTimoshenkoBeam)
{
    EXPECT_NEAR(f_timoshenko_durchlauf({5.0}, kEI * 1e3, kGA * 1e3, kMasse * kE) / f_timoshenko(5, kGA), 1.0, 2e-4);
    // Two equal spans vibrate antisymmetrically, each span as the simply supported beam.
    EXPECT_NEAR(f_timoshenko_durchlauf({4.0, 4.0}, kEI * 1e3, kGA * 1e3, kMasse * kE) / f_timoshenko(4, kGA), 1.0,
                2e-4);
    for (const std::vector<double> &felder :
         {std::vector<double>{4.0, 4.0}, std::vector<double>{4.5, 3.0}, std::vector<double>{5.5, 2.2}}) {
        SCOPED_TRACE(felder[1]);
        const double f_ref = f_timoshenko_durchlauf(felder, kEI * 1e3, kGA * 1e3, kMasse * kE);
        DECK61_DATA n, p;
        stegtraegerdecke<1>(n, {felder[0], felder[1]});
        stegtraegerdecke<0>(p, {felder[0], felder[1]});
        rechnen(n);
        rechnen(p);
        EXPECT_LE(n.f, f_ref);
        EXPECT_GT(n.f, 0.97 * f_ref);
        EXPECT_NEAR(p.f / f_ref, 1.0, 5e-3);
    }
}

// Three and more spans: the floor is cut into pieces of one or two spans as for its continuity
// factor, each piece with its own shear (a span alone is the simply supported Timoshenko beam, a
// pair takes its own other span as l_n); the cut whose lowest piece is highest governs. Every
// piece is a lower bound of the continuous beam (Rayleigh's constraint theorem holds for the
// Timoshenko beam too), so the approximation never lies above the continuous Timoshenko beam
// (own model above). With the shortest span of the whole floor as l_n, a short end span far from
// the longest spans weighted their shear as if it were their neighbour: 5 + 5 + 1 m lay at 0.87 of
// the continuous beam, below the 5 + 5 m floor it restrains (0.999), and n equal spans below two.
// The catalogue web and one five times softer.
TEST(IJoistShear, ThreeAndMoreSpansAgainstTheContinuousTimoshenkoBeam)
{
    const std::vector<std::vector<double>> faelle = {{5.0, 5.0, 1.0}, {1.0, 5.0, 5.0}, {5.0, 1.0, 5.0}, {4.0, 4.0, 4.0},
                                                     {5.0, 4.0, 3.0}, {3.0, 5.0, 3.0}, {6.0, 3.0, 5.4}, {5.4, 6.0, 3.0},
                                                     {4.0, 4.0, 4.0, 1.0}, {5.5, 4.4, 3.3, 2.2}, {2.0, 5.0, 5.0, 2.0}};
    auto rechne = [](const std::vector<double> &felder) {
        DECK61_DATA d;
        stegtraegerdecke<1>(d, {5.0});
        d.felder = QVector<double>(felder.begin(), felder.end());
        d.auflager.resize(static_cast<int>(felder.size()) - 1);
        rechnen(d);
        return d.f;
    };
    for (double weich : {1.0, 0.2}) {
        SCOPED_TRACE(weich);
        GA_der_Serie web(kGA / 1000 * weich);
        // Under the sanitizers every other floor: three and four spans, a short end and a short
        // middle span are all still met.
        for (size_t i = 0; i < faelle.size(); i += sanitizer_scale::Stride(2)) {
            const std::vector<double> &felder = faelle[i];
            SCOPED_TRACE(testing::PrintToString(felder));
            const double f_ref = f_timoshenko_durchlauf(felder, kEI * 1e3, weich * kGA * 1e3, kMasse * kE);
            const double f = rechne(felder);
            EXPECT_LE(f, f_ref);
            EXPECT_EQ(f, rechne(std::vector<double>(felder.rbegin(), felder.rend())));  // mirrored
        }
        // A short end span restrains the floor: never a lower frequency than without it.
        EXPECT_GE(rechne({5.0, 5.0, 1.0}), rechne({5.0, 5.0}));
        EXPECT_GE(rechne({4.0, 4.0, 4.0, 1.0}), rechne({4.0, 4.0, 4.0}));
        EXPECT_GT(rechne({5.0, 5.0, 1.0}), 0.9 * f_timoshenko_durchlauf({5.0, 5.0, 1.0}, kEI * 1e3, weich * kGA * 1e3,
                                                                         kMasse * kE));
        // n equal spans vibrate as two, and two as one span (the simply supported Timoshenko beam
        // times the continuity factor's 0.999285 at equal spans).
        const double f_zwei = rechne({4.0, 4.0});
        EXPECT_NEAR(rechne({4.0, 4.0, 4.0}), f_zwei, 1e-9 * f_zwei);
        EXPECT_NEAR(rechne({4.0, 4.0, 4.0, 4.0}), f_zwei, 1e-9 * f_zwei);
        EXPECT_NEAR(f_zwei, 0.999285 * f_biegung(4) / std::sqrt(1 + 0.999285 * 0.999285 * PI * PI * kEI / (16 * weich * kGA)),
                    1e-5 * f_zwei);
    }
}

// A floor narrower than 0.6 l with a 50 mm cement screed acting across (E 25000 N/mm^2): each joist
// carries the width b_ef = min(B, l/1.1 (EI_q/EI_l)^1/4) = B = 1.5 m, in shear as in bending, so
// w = l^3 / (48 EI_l b_ef) + l / (4 GA/e b_ef) with EI_l = 2337/0.625 + 25000e3 * 0.05^3/12 kNm^2/m.
TEST(IJoistShear, PlateModelNarrowFloorSpreadsShearOverTheWidth)
{
    DECK61_DATA d;
    stegtraegerdecke<0>(d, {5.0});
    d.deckenbreite = 1500;
    d.estrich = 1;
    d.plattenwirkung = 1;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0;  // the load stays 1.5 kN/m^2
    rechnen(d);
    const double EI_l = kEI / kE + 25000e3 * 0.05 * 0.05 * 0.05 / 12;  // kNm^2/m
    const double w = 1000 * (125 / (48 * EI_l * 1.5) + 5 / (4 * kGA / kE * 1.5));
    // The floor's own joists under the screed (B / e = 2.4) deflect more, and their w holds.
    EXPECT_NEAR(d.erg_w_vor_rost / w, 1.0, 2e-3);
    EXPECT_EQ(d.w, d.erg_w_rost);
    EXPECT_GT(d.w, 1.1 * w);
}

// A floor with stiffness across, wide against its span (B >= 0.6 l): under the point load the joists
// and the screed act as one orthotropic plate of the floor's width, simply supported on its four
// edges, without torsion. Own model: Navier's double series for that plate with the joists smeared
// into it as Timoshenko beams, each sine term carrying the joists' bending and their webs' shear in
// series and the screed across beside them,
//   K_ij = 1 / (1 / (Dx k^4) + 1 / (S k^2)) + Dy q^4,  k = i pi / a, q = j pi / b,
//   w = 4 / (a b) sum_i sum_j sin^2(i pi / 2) sin^2(j pi / 2) / K_ij   (i, j odd, load at the centre),
// Dx = E I / e + E_s d^3 / 12, S = GA / e, Dy = E_s d^3 / 12. The shear part converges slowly (as
// 1 / i^2 along for each j once S k^2 exceeds Dy q^4, as 1 / j^2 across): each sum runs to 20001
// along and 401 across, and its tail beyond the last term t_N is added as the sum over odd n > N of
// t_N N^2 / n^2 = t_N N / 2.
double w_navier_timoshenko(double a, double b, double Dx, double S, double Dy)
{
    constexpr int kLaengs = 20001, kQuer = 401;
    double w = 0, spalte = 0;
    for (int j = 1; j <= kQuer; j += 2) {
        const double q = j * PI / b, q2 = q * q;
        spalte = 0;
        double term = 0;
        for (int i = 1; i <= kLaengs; i += 2) {
            const double k = i * PI / a, k2 = k * k;
            term = 1 / (1 / (1 / (Dx * k2 * k2) + 1 / (S * k2)) + Dy * q2 * q2);
            spalte += term;
        }
        spalte += term * kLaengs / 2;
        w += spalte;
    }
    w += spalte * kQuer / 2;
    return 1000 * 4 / (a * b) * w;  // mm under 1 kN
}

// The w of the plate model's roads (the plate, the beams over b_ef, the handover between them),
// before the floor's own joists under the layer across were taken where they deflect more.
double plattenweg_w(const DECK61_DATA &d)
{
    return d.erg_w_rost > 0 ? d.erg_w_vor_rost : d.w;
}

// Joist floor at 625 mm with a 50 mm cement screed acting across (E 25 000 N/mm^2, no self-weight
// of its own, so that the load stays g).
void stegtraeger_mit_estrich(DECK61_DATA &d, int index, double B, double l, double g)
{
    floor_fixtures::balkenlage<0>(d, index, 60, 400, 625, B, {l}, g);
    d.holzart = MAT_STEICO_JOIST;
    d.holzguete = index;
    floor_fixtures::estrich_quer(d);
    d.estrich_g_cm = 0;
}

// The stiffnesses of a joist floor per metre: the catalogue's EI per spacing with the screed's
// E_s d^3 / 12, and the web's GA per spacing [kN/m].
struct Stegtraeger_je_m {
    double Dx, S, Dy;
};
Stegtraeger_je_m je_meter(int index)
{
    const Stegtraeger_Produkt *p = Stegtraeger_Katalog_Produkt(MAT_STEICO_JOIST, index);
    const double E_s = 25000e3 * 0.05 * 0.05 * 0.05 / 12;  // kNm^2/m
    return {p->EI / kE + E_s, 1000 * p->GA / kE, E_s};
}

// The floors read off the program's output before the web's shear reached the wide floor's
// plate: it took the joists rigid in shear there, 16-24 % below the plate with their webs.
//   "SJ LVL,HB 45/360": EI 1397 kNm^2 (the catalogue's; its rounded E 13200 N/mm^2 x I 10581 cm^4
//     give 1396.69), GA 5.24 MN; B 4.0 m, l 4.9 m: Dx = 2235.2 + 260.417 = 2495.617 kNm^2/m,
//     S = 8384 kN/m: w about 0.526 mm/kN (1.052 mm under 2 kN against the 1.00 mm limit of the
//     research method within one unit, where 0.878 was printed and passed); rigid in shear 0.441.
//   "SJ LVL,HB 60/300" (no. 10): l 4 m, B 2.41 m and 4.00 m: about 0.357 and 0.413 mm/kN.
TEST(IJoistShear, PlateModelWideFloorIsTheNavierPlateOfTimoshenkoBeams)
{
    const struct {
        int index;
        double B, l;
    } faelle[] = {{4, 4000, 4.9}, {10, 2410, 4.0}, {10, 4000, 4.0}, {10, 6000, 4.0}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.index << " B " << f.B << " l " << f.l);
        DECK61_DATA d;
        stegtraeger_mit_estrich(d, f.index, f.B, f.l, 1.0);
        rechnen(d);
        const Stegtraeger_je_m st = je_meter(f.index);
        EXPECT_NEAR(d.erg_EI / 1e9, st.Dx, 1e-3);
        const double soll = w_navier_timoshenko(f.l, f.B / 1000, st.Dx, st.S, st.Dy);
        const double biegung = w_navier_timoshenko(f.l, f.B / 1000, st.Dx, 1e12, st.Dy);
        EXPECT_GT(soll / biegung, 1.1);  // the web's share is no rounding
        // The program's series of 70 terms along leaves 2-3 % of the shear part out; it adds
        // what the series leaves out, so that w is the converged plate's. Where the floor's own
        // joists under the screed with free long edges deflect more (just above 0.6 l), theirs.
        EXPECT_NEAR(plattenweg_w(d) / soll, 1.0, 2e-3);
        EXPECT_GE(d.w, plattenweg_w(d));
    }
    // The first floor by hand: the converged series gives 1.052 mm under 2 kN (a double series
    // cut at 2001 x 2001 terms without its tails gives 1.046).
    const Stegtraeger_je_m st = je_meter(4);
    EXPECT_NEAR(st.Dx, 2495.617, 1e-3);
    EXPECT_NEAR(st.S, 8384, 1e-6);
    EXPECT_NEAR(2 * w_navier_timoshenko(4.9, 4.0, st.Dx, st.S, st.Dy), 1.052, 1e-3);
}

// Across the switch at B = 0.6 l the deflection follows the width as the own model does, without a
// step. Own model: below 0.6 l the larger of the plate above and the joists spread over
// b_ef = min(B, l / 1.1 (Dy / Dx)^1/4) as one Timoshenko beam, l^3 / (48 Dx b_ef) + l / (4 S b_ef),
// handed over linearly to the plate between 0.5 l and 0.6 l; the plate alone from 0.6 l on. Product no. 10, l = 4 m: the plate without the webs' shear made
// 0.3540 -> 0.2836 mm/kN between B = 2.39 and 2.41 m (-20 %).
TEST(IJoistShear, PlateModelNoStepAtTheNarrowFloorSwitch)
{
    const Stegtraeger_je_m st = je_meter(10);
    const double l = 4.0;
    auto eigenes_modell = [&](double B) {
        const double platte = w_navier_timoshenko(l, B, st.Dx, st.S, st.Dy);
        if (!(B < 0.6 * l))
            return platte;
        const double b_ef = std::min(B, l / 1.1 * std::pow(st.Dy / st.Dx, 0.25));
        const double schmal = std::max(platte, 1000 * (l * l * l / (48 * st.Dx * b_ef) + l / (4 * st.S * b_ef)));
        const double t = std::min(1.0, (0.6 * l - B) / (0.1 * l));
        return platte + t * (schmal - platte);
    };
    double w_vorher = 0, soll_vorher = 0;
    for (double B : {1900.0, 2300.0, 2390.0, 2399.0, 2401.0, 2410.0, 2500.0}) {
        SCOPED_TRACE(B);
        DECK61_DATA d;
        stegtraeger_mit_estrich(d, 10, B, l, 1.5);
        rechnen(d);
        const double soll = eigenes_modell(B / 1000);
        const double w = plattenweg_w(d);
        EXPECT_NEAR(w / soll, 1.0, 3e-3);
        EXPECT_GE(d.w, w);
        if (w_vorher > 0) {
            EXPECT_NEAR(w / w_vorher, soll / soll_vorher, 2e-3);
        }
        w_vorher = w;
        soll_vorher = soll;
    }
}

// The approximation spreads the webs' shear over the width its grid of Timoshenko beams gives it,
// not over the bending's b_ef: the shear part of a point load's deflection reaches fewer joists.
// Own model: on a floor wide against its span (B = 16 m, the edges some 3 decay lengths from the
// load) the approximation's free-edged grid and the plate above simply supported on all four
// edges are the same floor, whose deflection is the Navier series of Timoshenko beams
// (w_navier_timoshenko). "SJ LVL,HB 45/360" with the screed across: spread over b_ef the shear
// part came out some 25 % low, the whole w 4-6 % low, and on a 4 m wide floor the approximation
// passed what the plate model failed (l 4.8 m: w(2 kN) 0.977 against 1.016 mm, limit 1.00).
TEST(IJoistShear, ApproximationSpreadsTheWebShearOverItsOwnWidth)
{
    const Stegtraeger_je_m st = je_meter(4);
    for (double l : {4.0, 4.9}) {
        SCOPED_TRACE(l);
        DECK61_DATA d;
        stegtraeger_mit_estrich(d, 4, 16000, l, 1.0);
        d.cal_methode = 1;
        rechnen(d);
        const double soll = w_navier_timoshenko(l, 16.0, st.Dx, st.S, st.Dy);
        EXPECT_NEAR(d.w / soll, 1.0, 5e-3);
    }
    // The two roads on the 4 m wide floor of the research method within one unit (w under 2 kN).
    for (double l : {4.8, 4.9}) {
        SCOPED_TRACE(l);
        double w[2];
        for (int methode : {0, 1}) {
            DECK61_DATA d;
            stegtraeger_mit_estrich(d, 4, 4000, l, 1.0);
            d.cal_methode = methode;
            d.nachweis = 1;
            d.nutzung = 1;
            rechnen(d);
            w[methode] = d.w;
        }
        EXPECT_GE(w[1], 0.98 * w[0]);
    }
}

// Given stiffnesses stand for the whole floor: no shear term is added to them.
TEST(IJoistShear, GivenStiffnessesTakeNoWebShear)
{
    DECK61_DATA d;
    stegtraegerdecke<1>(d, {5.0});
    d.EI_direkt = 1;
    d.EI_l_direkt = kEI / kE / 1000;  // MNm^2/m
    d.EI_q_direkt = 0;
    EXPECT_EQ(Balken_GA(d), 0.0);
    rechnen(d);
    EXPECT_NEAR(d.f, f_biegung(5), 1e-6);
}

}  // namespace

