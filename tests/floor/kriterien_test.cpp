// The criteria after the fundamental frequency: the acceleration limit of each verification
// method, the span-ratio factor k, the generalised masses of the acceleration and the unit
// impulse velocity as the stiffness across the span grows. Reference values are worked by hand
// or by the beam model written below, never taken from this code's output.

#include "sanitizer_scale.h"
#include "floor/berechnung.h"
#include "floor/nachweis_urteil.h"
#include "floor/schwingung.h"
#include "floor_fixtures.h"
#include "streifenmodell.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

namespace kriterien_test {

namespace {

const double kPi = 3.14159265358979323846;

constexpr auto balkenlage = &floor_fixtures::balkenlage<1>;
constexpr auto brettstapel = &floor_fixtures::brettstapel<1>;

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Acceleration limit. Hamm, Richter, Winter: "Floor vibrations - new results", WCTE 2010 (TU
// München research report 2010): 0.05 m/s^2 for floors between units of use (higher demands),
// 0.10 m/s^2 within one unit. EN 1995-1-1 7.3 gives none; the program keeps 0.7 m/s^2 there.

TEST(AccelerationLimit, FollowsTheVerificationMethod)
{
    const struct {
        int nachweis, nutzung;
        double a_grenz;
    } faelle[] = {{0, 0, 0.7}, {0, 1, 0.7}, {1, 0, 0.05}, {1, 1, 0.10}};
    for (auto c : faelle) {
        SCOPED_TRACE(std::to_string(c.nachweis) + "/" + std::to_string(c.nutzung));
        DECK61_DATA d;
        brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
        d.nachweis = c.nachweis;
        d.nutzung = c.nutzung;
        rechnen(d);
        EXPECT_EQ(d.a_grenz, c.a_grenz);
    }
}

// One-way plate of five 40 mm C24 layers, one span of 6.0 m, B = 5 m, 50 mm cement screed
// (E 25000 N/mm^2, 1.1 kN/m^2), loads 1.0 + 0.6 kN/m^2, zeta = 0.02. By hand:
// EI = 5.808 + 25000 * 0.05^3 / 12 = 6.068417 MNm^2/m, m = 2.7 * 100 / 0.981 = 275.2294 kg/m^2,
// f = pi / (2 * 36) * sqrt(6.068417e6 / 275.2294) = 6.4790 Hz (EN 1995-1-1 (7.5));
// M* = k m l B / 4 = 1 * 275.2294 * 6 * 5 / 4 = 2064.221 kg (one span: k = 1), a = 28 / (2 * 0.02
// * M*) = 0.339111 m/s^2: within EN's 0.7, far above the research method's 0.05.
TEST(AccelerationLimit, ResearchMethodDoesNotSignWhatItsOwnLimitRefuses)
{
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<1>(d, 5000, {6.0}, 1.0);
    d.einwirkungen.append({0.6, "Ausbau"});
    d.bsph_einachsig = 1;
    d.estrich = 1;
    d.estrich_art = 0;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0.22;
    d.daempfung = 0.02;
    d.nachweis = 1;
    d.nutzung = 0;
    rechnen(d);
    EXPECT_NEAR(d.f, 6.4790, 5e-4);
    EXPECT_NEAR(d.a, 0.339111, 1e-6);
    EXPECT_EQ(d.a_grenz, 0.05);
    EXPECT_EQ(Nachweis_beurteilen(d, true).urteil, 0);
    // Within one unit the limit is 0.10 m/s^2 (the frequency limit 6 Hz is met there).
    d.nutzung = 1;
    rechnen(d);
    EXPECT_EQ(d.a_grenz, 0.10);
    EXPECT_FALSE(Kriterium_Erfuellt(d, Kriterium::Beschleunigung));
    // Under EN 1995-1-1 the acceleration is judged against 0.7 (heel drop permitting).
    d.nachweis = 0;
    rechnen(d);
    EXPECT_EQ(d.a_grenz, 0.7);
    EXPECT_TRUE(Kriterium_Erfuellt(d, Kriterium::Beschleunigung));
}

// ---------------------------------------------------------------------------------------------
// Span-ratio factor k: the generalised mass of the first mode of a two-span beam (spans 1 and x,
// pinned ends, pinned middle support, mode scaled to a largest deflection of 1) over m l_max / 2,
// that of one simply supported span. Own model: in each span the mode is
// w = sin(beta s) - sin(beta L)/sinh(beta L) sinh(beta s) (zero deflection at both ends, zero
// moment at the outer end); equal moment and opposite slope over the support give
// g(beta) + g(beta x) = 0 with g(z) = coth z - cot z, the root between pi and the clamped-pinned
// 3.9266 (and below pi/x). The spans' amplitudes follow from equal curvature there; the integral
// of w^2 by Simpson's rule.
double modalmassen_verhaeltnis(double x)
{
    if (x >= 1.0)
        return 2.0;  // both spans vibrate as simply supported spans: twice one span's mass
    auto g = [](double z) { return 1.0 / std::tanh(z) - 1.0 / std::tan(z); };
    double lo = kPi + 1e-12, hi = x > 0.8 ? kPi / x - 1e-12 : 3.926602312047919;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (g(mid) + g(mid * x) < 0 ? lo : hi) = mid;
    }
    const double beta = 0.5 * (lo + hi);
    double integral = 0, groesste = 0;
    const int n = 4000;
    for (double L : {1.0, x}) {
        const double A = std::sin(beta) / std::sin(beta * L);  // equal curvature over the support
        const double h = L / n;
        for (int i = 0; i <= n; ++i) {
            const double s = i * h;
            const double w = A * (std::sin(beta * s) - std::sin(beta * L) / std::sinh(beta * L) * std::sinh(beta * s));
            const double gewicht = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            integral += gewicht * w * w * h / 3;
            groesste = std::max(groesste, std::fabs(w));
        }
    }
    return integral / (groesste * groesste) / 0.5;
}

// The span factor from the forced response of a walker on the floor's strip (C24 100/240 at 625
// mm, EI 2027.52 kNm^2/m, 1.5 kN/m^2, rigid lines), every mode with zeta 0.01: the tests' strip
// model with all its modes (streifenmodell.h). Where the second mode lies far from the first it
// stays a hair below the first mode's ratio: the damped peak lies 1 / sqrt(1 - zeta^2) above
// 1 / (2 zeta) (5e-5), the other modes add their share in quadrature (4e-4 at equal spans, whose
// second mode lies 1.56 times higher; 1.7 % on four equal spans, whose next modes lie closer).
double k_zwang(std::vector<double> felder)
{
    streifen::Streifenmodell s;
    s.felder = felder;
    s.B = 5.0;
    s.Dx = 11000e3 * 0.1 * 0.24 * 0.24 * 0.24 / 12 / 0.625;
    s.mu = 0.15 / 0.981;
    s.linien.assign(felder.size() - 1, streifen::Linie{});
    s.je_feld = 16;
    return s.zwangsschwingung(0.01).k;
}

// The span factor the acceleration takes: C24 100/240 at 625 mm on rigid lines, B = 5 m.
double k_der_Decke(std::initializer_list<double> felder)
{
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, felder, 1.5);
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
    return d.k_beschl;
}

TEST(SpanRatioFactor, IsTheModalMassRatioOfTheStripThatIsThere)
{
    // The model reproduces the published points (0.934 ... 1.40 at 0.3 ... 0.9) within 0.6 %.
    const double tabelle[] = {0.934, 0.951, 0.969, 1.0, 1.05, 1.15, 1.40};
    for (int i = 0; i < 7; ++i) {
        const double x = 0.3 + 0.1 * i;
        EXPECT_NEAR(modalmassen_verhaeltnis(x) / tabelle[i], 1.0, 0.006) << "x = " << x;
    }
    // Two spans, the short one down to a vanishing 0.25 m (where the published 0.912 ... 0.918
    // lay 2.6 % low) and up to a hair from equal (4.00 + 3.96 m: 1.917491, not the table's 1.918;
    // 4.00 + 4.05 m: 1.89917, not 1.89994): the modal-mass ratio of this file's beam model.
    // The program takes the forced response of every mode (k_zwang), never more than the first
    // mode's own ratio and within 5e-4 of it, the second mode being far from the first.
    for (double l2 : {0.25, 0.5, 1.2, 2.0, 2.8, 3.6, 3.8, 3.96, 4.05, 4.4, 6.0}) {
        const double x = std::min(l2, 4.0) / std::max(l2, 4.0);
        const double k = k_der_Decke({4.0, l2});
        EXPECT_NEAR(k / k_zwang({4.0, l2}), 1.0, 3e-5) << "l2 = " << l2;
        EXPECT_LE(k, modalmassen_verhaeltnis(x)) << "l2 = " << l2;
        EXPECT_GE(k, modalmassen_verhaeltnis(x) * (1 - 5e-4)) << "l2 = " << l2;
    }
    EXPECT_NEAR(modalmassen_verhaeltnis(3.96 / 4.0), 1.917491, 2e-6);
    EXPECT_NEAR(modalmassen_verhaeltnis(4.0 / 4.05), 1.89917, 2e-4);  // their elements: 1.89917
    // One span: exactly 1, the integral of sin^2 over l is l / 2 (the table's 0.912 for x = 0 was
    // 9.6 % high in the acceleration). n equal spans on rigid lines vibrate each as one span, the
    // first mode's ratio n; the forced response takes the next modes too: 1.99912 and 3.93069.
    EXPECT_EQ(k_der_Decke({4.0}), 1.0);
    EXPECT_NEAR(k_der_Decke({4.0, 4.0}) / k_zwang({4.0, 4.0}), 1.0, 3e-5);
    EXPECT_NEAR(k_der_Decke({4.0, 4.0}), 1.99912, 2e-5);
    EXPECT_NEAR(k_der_Decke({4.0, 4.0, 4.0, 4.0}) / k_zwang({4.0, 4.0, 4.0, 4.0}), 1.0, 3e-5);
    EXPECT_LT(k_der_Decke({4.0, 4.0, 4.0, 4.0}), 4.0);
    // Three spans with short outer spans, the reviewers' beam elements: 0.842 and 0.865 (the
    // two-span table gave 0.920 and 0.927 for their ratio, 8.4 and 6.7 % unsafe).
    EXPECT_NEAR(k_der_Decke({0.6, 5.0, 0.6}), 0.842, 5e-4);
    EXPECT_NEAR(k_der_Decke({1.2, 6.0, 1.2}), 0.865, 5e-4);
}

// A cross-laminated plate (five 40 mm C24 layers), B = 5 m, 3.0 kN/m^2 (m = 305.8104 kg/m^2),
// zeta 0.01, EN 1995-1-1: on 0.6 / 5 / 0.6 m the first mode lies in the middle span with the short
// spans following, k = 0.842 (the reviewers' beam elements; the two-span table gave 0.920 for the
// ratio 0.12): M* = k m l B / 4 = 1609 kg, a = 28 / (0.02 M*) = 0.870 m/s^2 (printed 0.796 before).
// On one 5 m span k = 1: M* = 1911.3 kg, a = 0.7325 m/s^2 (printed 0.803 before). The acceleration
// does not depend on the plate's stiffness, only on m, l, B, k.
TEST(SpanRatioFactor, ShortOuterSpansOfAPlate)
{
    const struct {
        std::initializer_list<double> felder;
        double M, a;
    } faelle[] = {{{0.6, 5.0, 0.6}, 1609, 0.870}, {{5.0}, 1911.3, 0.7325}};
    for (const auto &c : faelle) {
        DECK61_DATA d;
        floor_fixtures::bsp_5x40<1>(d, 5000, c.felder, 3.0);
        rechnen(d);
        SCOPED_TRACE(testing::Message() << d.felder.size() << " spans");
        EXPECT_NEAR(d.erg_m, 305.8104, 1e-4);
        EXPECT_EQ(d.erg_M_modal_art, 2);
        EXPECT_NEAR(d.erg_M_modal, c.M, 0.5 + 5e-4 * c.M);
        EXPECT_NEAR(d.a, c.a, 5e-4 + 5e-4 * c.a);
    }
}

TEST(SpanRatioFactor, IsContinuousAndRisesToEqualSpans)
{
    // No step anywhere on l2 / l1 in (0, 1]: the steepest rise, near equal spans, is 8.2 per unit
    // of x (this file's model), so steps of 0.002 in x rise by at most 0.02.
    // The scan from step von to step bis; its last k.
    auto abtasten = [](int von, int bis) {
        double vorher = k_der_Decke({4.0, 4.0 * von * 0.002});
        for (int i = von + 1; i <= bis; ++i) {
            const double x = i * 0.002;
            const double k = k_der_Decke({4.0, 4.0 * x});
            EXPECT_LE(std::fabs(k - vorher), 0.02) << "x = " << x;
            EXPECT_GE(k, vorher - 1e-9) << "x = " << x;
            vorher = k;
        }
        return vorher;
    };
    // Under the sanitizers its two ends at the same step: the vanishing second span and the steepest
    // rise, up to equal spans.
    if (sanitizer_scale::kUnderSanitizer)
        abtasten(1, 60);
    const double vorher = abtasten(sanitizer_scale::kUnderSanitizer ? 440 : 1, 500);
    EXPECT_NEAR(vorher / k_zwang({4.0, 4.0}), 1.0, 3e-5);
}

// Two spans a hair apart give accelerations and heel-drop velocities a hair apart: at x = 0.9
// (4.000 + 3.599 against 3.600 m) and where the spans differ by 0.1 m (3.9 against 3.9001 m).
// C24 100/240 at 625 mm, B = 5 m, 1.5 kN/m^2, research method within one unit. At x = 0.9 the
// beams vibrate alone, M* = k m e l / 2 with k the modal-mass ratio of this file's model
// (1.4072; the published point 1.40), a = 28 / (2 * 0.01 * M*).
TEST(SpanRatioFactor, NeighbouringSpansGiveNeighbouringCriteria)
{
    const double paare[][2] = {{3.599, 3.600}, {3.8999, 3.9001}, {3.95, 3.9501}};
    for (auto &paar : paare) {
        SCOPED_TRACE(paar[0]);
        DECK61_DATA a, b;
        for (auto [d, l2] : {std::pair<DECK61_DATA *, double>{&a, paar[0]}, {&b, paar[1]}}) {
            balkenlage(*d, 5, 100, 240, 625, 5000, {4.0, l2}, 1.5);
            d->nachweis = 1;
            d->nutzung = 1;
            rechnen(*d);
        }
        EXPECT_NEAR(a.a / b.a, 1.0, 2e-3);
        EXPECT_NEAR(a.v_ferse / b.v_ferse, 1.0, 2e-3);
        EXPECT_NEAR(a.v / b.v, 1.0, 2e-3);
        if (paar[1] == 3.600) {
            const double M = k_zwang({4.0, 3.6}) * 152.9052 * 0.625 * 4 / 2;
            EXPECT_NEAR(b.a / (28 / (0.02 * M)), 1.0, 3e-5);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Generalised masses of the acceleration, a = 0.4 alpha F0 / (2 zeta M*) = 28 N / (2 zeta M*).
// Closed forms of the modal mass of the first mode, scaled to a largest deflection of 1:
// simply supported beam, mode sin(pi x / l): M* = m' l / 2 (m' = m e, kg/m); simply supported
// plate, mode sin(pi x / l) sin(pi y / b): M* = m l b / 4 (m in kg/m^2). k carries the spans.

// C24 100/240 at 625 mm, l = 4 m, 1.5 kN/m^2 (m = 152.9052 kg/m^2), zeta = 0.01, no stiffness
// across: each beam vibrates alone, M* = 1 * 152.9052 * 0.625 * 4 / 2 = 191.1315 kg (one span:
// k = 1), a = 28 / (2 * 0.01 * 191.1315) = 7.324800 m/s^2, whatever the floor width.
TEST(ModalMass, BeamsWithoutStiffnessAcrossVibrateAlone)
{
    for (double B : {2500.0, 5000.0, 10000.0}) {
        SCOPED_TRACE(B);
        DECK61_DATA d;
        balkenlage(d, 5, 100, 240, 625, B, {4.0}, 1.5);
        rechnen(d);
        EXPECT_NEAR(d.erg_M_modal, 191.1315, 1e-4);
        EXPECT_EQ(d.erg_M_modal_art, 1);
        EXPECT_NEAR(d.a, 7.324800, 1e-6);
    }
}

// The same beams under 50 mm cement screed acting across (E 25000 N/mm^2, 1.1 kN/m^2; m =
// 2.6 * 100 / 0.981 = 265.0357 kg/m^2), B = 5 m: the width that carries a point load, b_ef of the
// deflection (the beams crossed by the screed, Hetenyi's grid; checked by hand in its own tests),
// lies between one spacing and half the floor width, and the mass takes it: M* = k m l b_ef / 2
// with k = 1 (one span), a = 28 / (0.02 M*). The plate's k m l B / 4 = 1325.178 kg would be 1.3
// times as much and the acceleration as much lower.
TEST(ModalMass, BeamFloorWithStiffnessAcrossTakesTheWidthThatCarriesTheLoad)
{
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
    d.estrich = 1;
    d.plattenwirkung = 1;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0.22;
    rechnen(d);
    ASSERT_GT(d.erg_b_ef, 0.625);
    ASSERT_LT(d.erg_b_ef, 2.5);
    EXPECT_NEAR(d.erg_b_modal, d.erg_b_ef, 1e-12);
    EXPECT_NEAR(d.erg_M_modal, 265.0357 * 4 * d.erg_b_ef / 2, 1e-3);
    EXPECT_EQ(d.erg_M_modal_art, 4);
    EXPECT_NEAR(d.a, 28 / (0.02 * d.erg_M_modal), 1e-9);
}

// A floor narrower than two beam spacings (B = 1.0 m, a_r = 0.625 m): its plate mass k m l B / 4
// would be less than one beam's k m a_r l / 2, so the screed acting across would raise the
// acceleration. It keeps one beam's mass: more stiffness across never gives a higher a. The plate
// model's road takes the same mass (the acceleration does not depend on the frequency).
TEST(ModalMass, NarrowFloorKeepsOneBeamsMass)
{
    double a[2][2] = {};
    for (int methode : {0, 1}) {
        for (int quer : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "method " << methode << " across " << quer);
            DECK61_DATA d;
            balkenlage(d, 5, 100, 240, 625, 1000, {4.0}, 1.5);
            d.cal_methode = methode;
            d.estrich = 1;
            d.plattenwirkung = quer;
            d.estrich_d = 50;
            d.estrich_E = 25000;
            d.estrich_g_cm = 0.22;
            rechnen(d);
            // m = 2.6 * 100 / 0.981 = 265.0357 kg/m^2: M* = 1 * 265.0357 * 0.625 * 4 / 2 = 331.2946 kg.
            EXPECT_NEAR(d.erg_M_modal, 331.2946, 1e-4);
            EXPECT_EQ(d.erg_M_modal_art, quer ? 3 : 1);
            a[methode][quer] = d.a;
        }
    }
    EXPECT_NEAR(a[1][1], 28.0 / (0.02 * 331.2946), 1e-6);
    EXPECT_EQ(a[1][1], a[1][0]);
    EXPECT_EQ(a[0][1], a[1][1]);
    EXPECT_EQ(a[0][0], a[1][0]);
}

// The floor entered by its grades and by its stiffnesses (EI_l = 2.02752 MNm^2/m, EI_q = 0): the
// same frequency, deflection, velocities and acceleration. By hand (one beam strip, EN
// 1995-1-1 (7.6) with n40 = 1, b = 2 k e, one span k = 1): v = 1 / (0.5 * 152.9052 * 0.625 * 4
// + 50) = 4.147115e-3 m/(Ns^2), heel drop 55 v = 0.2280913 m/s.
TEST(ModalMass, SameFloorEnteredTwoWaysGivesTheSameCriteria)
{
    DECK61_DATA guete, direkt;
    balkenlage(guete, 5, 100, 240, 625, 5000, {4.0}, 1.5);
    balkenlage(direkt, 5, 100, 240, 625, 5000, {4.0}, 1.5);
    direkt.EI_direkt = 1;
    direkt.EI_l_direkt = 2.02752;
    direkt.EI_q_direkt = 0;
    rechnen(guete);
    rechnen(direkt);
    EXPECT_NEAR(guete.f, direkt.f, 1e-9);
    EXPECT_NEAR(guete.w, direkt.w, 1e-9);
    for (const DECK61_DATA *d : {&guete, &direkt}) {
        EXPECT_NEAR(d->v, 4.147115e-3, 1e-9);
        EXPECT_NEAR(d->v_ferse, 0.2280913, 1e-7);
        EXPECT_NEAR(d->a, 7.324800, 1e-6);
    }
}

// The generalised mass follows the width that carries the load: the beam floor of the header
// given by its stiffnesses (EI_l = 2.02752 MNm^2/m, l = 4 m, B = 5 m, zeta 0.01), EI_q from 0 over
// ten decades up to 10^5 MNm^2/m in steps of 10^0.1. While the beams' width b_ef stays one
// spacing, M* is one beam's m e l / 2 = 191.1315 kg (a = 28 / (0.02 M*) = 7.324800 m/s^2, also at
// the smallest stiffness the form takes, 10^-5 MNm^2/m, where the plate's mass used to take over
// and gave 4 x less); at the stiff end the plate's m l B / 4 = 764.5260 kg (a = 1.831200 m/s^2).
// In between a never rises and never jumps: the width that carries a point load grows as
// EI_q^(1/4) (Hetenyi's beam on an elastic foundation), 6 % a step of 10^0.1, so no step of a
// exceeds 10 %.
TEST(ModalMass, FollowsTheWidthThatCarriesTheLoad)
{
    const auto a_bei = [](double EI_q) {
        DECK61_DATA d;
        balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
        d.EI_direkt = 1;
        d.EI_l_direkt = 2.02752;
        d.EI_q_direkt = EI_q;
        Formularwerte form = Formularwerte_aus_Daten(d);
        cal_frequenz(d, form);
        return d.a;
    };
    EXPECT_NEAR(a_bei(0), 7.324800, 1e-6);
    EXPECT_NEAR(a_bei(1e-5), 7.324800, 1e-6);
    double vorher = a_bei(0);
    for (int i = -60; i <= 50; ++i) {
        const double EI_q = std::pow(10.0, 0.1 * i);
        const double a = a_bei(EI_q);
        SCOPED_TRACE(testing::Message() << "EI_q = " << EI_q << " MNm^2/m, a = " << a);
        EXPECT_LE(a, vorher * (1 + 1e-12));
        EXPECT_GE(a, 0.9 * vorher);
        vorher = a;
    }
    EXPECT_NEAR(vorher, 1.831200, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// More stiffness across never gives a worse unit impulse velocity or heel drop. EN 1995-1-1
// (7.7) lets n40 grow without bound as EI_q vanishes, while a beam floor without stiffness
// across is a row of beams: its velocities are bounded by those of one beam strip (hand values
// above: 4.147115e-3 m/(Ns^2) and 0.2280913 m/s for the floor given by its stiffnesses).

// The unit impulse velocity and the heel drop of one floor at one frequency f (the frequency
// path is not part of this check), after the floor was set up by aufbau with stiffness EI_q.
struct Geschwindigkeiten {
    double v, v_ferse;
};
Geschwindigkeiten bei_frequenz(void (*aufbau)(DECK61_DATA &, double), double EI_q, double f)
{
    DECK61_DATA d;
    aufbau(d, EI_q);
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_besondere_Untersuchungen(d, form, f);
    return {d.v, d.v_ferse};
}

TEST(StiffnessAcross, VelocitiesNeverRiseWithIt)
{
    struct Fall {
        const char *name;
        void (*aufbau)(DECK61_DATA &, double EI_q);
        double f;  // 0: the whole calculation
    };
    auto balken = [](DECK61_DATA &d, double EI_q) {
        balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
        d.EI_direkt = 1;
        d.EI_l_direkt = 2.02752;
        d.EI_q_direkt = EI_q;
    };
    const Fall faelle[] = {
        {"beam floor given by EI", balken, 0},
        {"beam floor given by EI, at 6 Hz", balken, 6.0},
        {"beam floor, two spans, within one unit",
         [](DECK61_DATA &d, double EI_q) {
             balkenlage(d, 5, 100, 240, 625, 3000, {4.0, 3.0}, 1.0);
             d.EI_direkt = 1;
             d.EI_l_direkt = 2.02752;
             d.EI_q_direkt = EI_q;
             d.nachweis = 1;
             d.nutzung = 1;
         },
         0},
        {"board-stack plate given by EI",
         [](DECK61_DATA &d, double EI_q) {
             brettstapel(d, 180, 0.1, 6000, {5.0}, 2.0);
             d.EI_direkt = 1;
             d.EI_l_direkt = 5.346;
             d.EI_q_direkt = EI_q;
         },
         10.0},
        {"board-stack plate by its ratio",
         [](DECK61_DATA &d, double EI_q) { brettstapel(d, 180, EI_q / 5.346, 6000, {5.0}, 2.0); }, 10.0},
    };
    std::vector<double> steifigkeiten = {0.0, 0.9e-6, 1e-6, 1.1e-6};
    for (int i = 0; i <= 100; ++i)
        steifigkeiten.push_back(1e-9 * std::pow(10.0, i / 10.0));  // ten decades
    std::sort(steifigkeiten.begin(), steifigkeiten.end());
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        double v_vorher = 1e300, ferse_vorher = 1e300;
        for (double EI_q : steifigkeiten) {
            SCOPED_TRACE(EI_q);
            Geschwindigkeiten g;
            if (c.f > 0) {
                g = bei_frequenz(c.aufbau, EI_q, c.f);
            } else {
                DECK61_DATA d;
                c.aufbau(d, EI_q);
                rechnen(d);
                g = {d.v, d.v_ferse};
            }
            ASSERT_TRUE(std::isfinite(g.v) && g.v > 0);
            EXPECT_LE(g.v, v_vorher * (1 + 1e-12));
            if (g.v != V_UEBER_40_HZ) {
                EXPECT_LE(g.v_ferse, ferse_vorher * (1 + 1e-12));
                ferse_vorher = g.v_ferse;
            }
            v_vorher = g.v;
        }
    }
    // The case of the report: EI_q = 0.9e-6 and 1.1e-6 give the strip's velocities.
    for (double EI_q : {0.9e-6, 1.1e-6}) {
        DECK61_DATA d;
        balken(d, EI_q);
        rechnen(d);
        EXPECT_NEAR(d.v, 4.147115e-3, 1e-9) << EI_q;
        EXPECT_NEAR(d.v_ferse, 0.2280913, 1e-7) << EI_q;
    }
}

}  // namespace
}  // namespace kriterien_test

// ---------------------------------------------------------------------------------------------
// The velocities are printed in mm: a velocity one step of double precision above its limit can
// print, scaled, as the very same number. Verdict and printed relation follow the printed
// numbers, so that no line reads "v = 5.810 > v_grenz = 5.810".
namespace {

bool relation_holds(double a, Urteil_Relation r, double b)
{
    switch (r) {
    case Urteil_Relation::GE: return a >= b;
    case Urteil_Relation::LT: return a < b;
    case Urteil_Relation::LE: return a <= b;
    case Urteil_Relation::GT: return a > b;
    }
    return false;
}

}  // namespace

TEST(VerdictLine, VelocitiesOneStepAboveTheirLimitReadTrue)
{
    int collisions = 0;
    for (Kriterium k : {Kriterium::Einheitsimpuls, Kriterium::Fersenauftritt}) {
        for (int i = 0; i < 20000; ++i) {
            const double grenze = 0.005 + i * 1.37e-9;
            for (int steps = -2; steps <= 2; ++steps) {
                double wert = grenze;
                for (int s = 0; s < std::abs(steps); ++s)
                    wert = std::nextafter(wert, steps > 0 ? 1.0 : 0.0);
                DECK61_Werte d;
                d.f = 9.0;
                d.f_grenz = 8.0;
                d.nachweis = 0;
                (k == Kriterium::Einheitsimpuls ? d.v : d.v_ferse) = wert;
                (k == Kriterium::Einheitsimpuls ? d.v_grenz : d.v_ferse_grenz) = grenze;
                Urteil_Zeile z;
                z.art = k;
                z.erfuellt = Kriterium_Erfuellt(d, k);
                const Urteil_Text t = Urteil_Wortlaut(d, z);
                const double gedruckt = std::strtod(t.wert.c_str(), nullptr);
                const double grenze_gedruckt = std::strtod(t.grenze.c_str(), nullptr);
                ASSERT_TRUE(relation_holds(gedruckt, t.relation, grenze_gedruckt))
                    << t.wert << " against " << t.grenze << " (" << steps << " steps)";
                if (steps > 0 && 1000.0 * wert == 1000.0 * grenze)
                    ++collisions;
            }
        }
    }
    // The sweep holds the case the line went wrong in: scaled to mm, value and limit coincide.
    EXPECT_GT(collisions, 0);
}
