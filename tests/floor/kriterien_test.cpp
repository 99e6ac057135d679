// The criteria after the fundamental frequency: the acceleration limit of each verification
// method, the span-ratio factor k, the generalised masses of the acceleration and the unit
// impulse velocity as the stiffness across the span grows. Reference values are worked by hand
// or by the beam model written below, never taken from this code's output.

#include "floor/berechnung.h"
#include "floor/nachweis_urteil.h"
#include "floor/schwingung.h"
#include "floor_fixtures.h"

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
// M* = k m l B / 4 = 0.912 * 275.2294 * 6 * 5 / 4 = 1882.569 kg, a = 28 / (2 * 0.02 * M*)
// = 0.371832 m/s^2: within EN's 0.7, far above the research method's 0.05.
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
    EXPECT_NEAR(d.a, 0.371832, 1e-6);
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

TEST(SpanRatioFactor, IsTheModalMassRatioOfTheTwoSpanBeam)
{
    // The model reproduces the published points (0.934 ... 1.40 at 0.3 ... 0.9) within 0.6 %.
    const double tabelle[] = {0.934, 0.951, 0.969, 1.0, 1.05, 1.15, 1.40};
    for (int i = 0; i < 7; ++i) {
        const double x = 0.3 + 0.1 * i;
        EXPECT_NEAR(modalmassen_verhaeltnis(x) / tabelle[i], 1.0, 0.006) << "x = " << x;
    }
    // Above 0.9 the factor follows the model up to 2.0 at equal spans: 1.644 at 0.95, 1.805 at
    // 0.975, 1.918 at 0.99.
    EXPECT_NEAR(modalmassen_verhaeltnis(0.95), 1.644, 1e-3);
    EXPECT_NEAR(modalmassen_verhaeltnis(0.99), 1.918, 1e-3);
    for (int i = 0; i < 40; ++i) {
        const double x = 0.9 + 0.0025 * i;
        EXPECT_NEAR(k_Spannweitenverhaeltnis(x) / modalmassen_verhaeltnis(x), 1.0, 0.006) << "x = " << x;
    }
    EXPECT_EQ(k_Spannweitenverhaeltnis(1.0), 2.0);
}

TEST(SpanRatioFactor, IsContinuousAndRisesToEqualSpans)
{
    // No step anywhere on [0, 1]: the steepest segment rises by 8.2 per unit of x.
    double vorher = k_Spannweitenverhaeltnis(0.0);
    for (int i = 1; i <= 100000; ++i) {
        const double x = i * 1e-5;
        const double k = k_Spannweitenverhaeltnis(x);
        EXPECT_LE(std::fabs(k - vorher), 1e-4) << "x = " << x;
        EXPECT_GE(k, vorher) << "x = " << x;
        vorher = k;
    }
    EXPECT_NEAR(k_Spannweitenverhaeltnis(0.9 - 1e-9), k_Spannweitenverhaeltnis(0.9 + 1e-9), 1e-6);
    EXPECT_NEAR(k_Spannweitenverhaeltnis(1.0 - 1e-9), 2.0, 1e-6);
}

// Two spans a hair apart give accelerations and heel-drop velocities a hair apart: at x = 0.9
// (4.000 + 3.599 against 3.600 m) and where the spans differ by 0.1 m (3.9 against 3.9001 m).
// C24 100/240 at 625 mm, B = 5 m, 1.5 kN/m^2, research method within one unit. By hand at
// x = 0.9 (k = 1.40 of the published table): the beams vibrate alone, M* = k m e l / 2 =
// 1.40 * 152.9052 * 0.625 * 4 / 2 = 267.5841 kg, a = 28 / (2 * 0.01 * M*) = 5.232000 m/s^2.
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
            EXPECT_NEAR(b.a, 5.232000, 1e-6);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Generalised masses of the acceleration, a = 0.4 alpha F0 / (2 zeta M*) = 28 N / (2 zeta M*).
// Closed forms of the modal mass of the first mode, scaled to a largest deflection of 1:
// simply supported beam, mode sin(pi x / l): M* = m' l / 2 (m' = m e, kg/m); simply supported
// plate, mode sin(pi x / l) sin(pi y / b): M* = m l b / 4 (m in kg/m^2). k carries the spans.

// C24 100/240 at 625 mm, l = 4 m, 1.5 kN/m^2 (m = 152.9052 kg/m^2), zeta = 0.01, no stiffness
// across: each beam vibrates alone, M* = 0.912 * 152.9052 * 0.625 * 4 / 2 = 174.3119 kg,
// a = 28 / (2 * 0.01 * 174.3119) = 8.031579 m/s^2, whatever the floor width.
TEST(ModalMass, BeamsWithoutStiffnessAcrossVibrateAlone)
{
    for (double B : {2500.0, 5000.0, 10000.0}) {
        SCOPED_TRACE(B);
        DECK61_DATA d;
        balkenlage(d, 5, 100, 240, 625, B, {4.0}, 1.5);
        rechnen(d);
        EXPECT_NEAR(d.erg_M_modal, 174.3119, 1e-4);
        EXPECT_EQ(d.erg_M_modal_art, 1);
        EXPECT_NEAR(d.a, 8.031579, 1e-6);
    }
}

// The same beams under 50 mm cement screed acting across (E 25000 N/mm^2, 1.1 kN/m^2; m =
// 2.6 * 100 / 0.981 = 265.0357 kg/m^2), B = 5 m: the plate vibrates,
// M* = 0.912 * 265.0357 * 4 * 5 / 4 = 1208.563 kg, a = 28 / (0.02 * 1208.563) = 1.158401 m/s^2.
TEST(ModalMass, BeamFloorWithStiffnessAcrossVibratesAsThePlate)
{
    DECK61_DATA d;
    balkenlage(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
    d.estrich = 1;
    d.plattenwirkung = 1;
    d.estrich_d = 50;
    d.estrich_E = 25000;
    d.estrich_g_cm = 0.22;
    rechnen(d);
    EXPECT_NEAR(d.erg_M_modal, 1208.563, 1e-3);
    EXPECT_EQ(d.erg_M_modal_art, 2);
    EXPECT_NEAR(d.a, 1.158401, 1e-6);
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
            // m = 2.6 * 100 / 0.981 = 265.0357 kg/m^2: M* = 0.912 * 265.0357 * 0.625 * 4 / 2 = 302.1407 kg.
            EXPECT_NEAR(d.erg_M_modal, 302.1407, 1e-4);
            EXPECT_EQ(d.erg_M_modal_art, quer ? 3 : 1);
            a[methode][quer] = d.a;
        }
    }
    EXPECT_NEAR(a[1][1], 28.0 / (0.02 * 302.1407), 1e-6);
    EXPECT_EQ(a[1][1], a[1][0]);
    EXPECT_EQ(a[0][1], a[1][1]);
    EXPECT_EQ(a[0][0], a[1][0]);
}

// The floor entered by its grades and by its stiffnesses (EI_l = 2.02752 MNm^2/m, EI_q = 0): the
// same frequency, deflection, velocities and acceleration. By hand (one beam strip, EN
// 1995-1-1 (7.6) with n40 = 1, b = 2 k e): v = 1 / (0.5 * 152.9052 * 0.625 * 4 * 0.912 + 50)
// = 4.458078e-3 m/(Ns^2), heel drop 55 v = 0.2451943 m/s.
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
        EXPECT_NEAR(d->v, 4.458078e-3, 1e-9);
        EXPECT_NEAR(d->v_ferse, 0.2451943, 1e-7);
        EXPECT_NEAR(d->a, 8.031579, 1e-6);
    }
}

// ---------------------------------------------------------------------------------------------
// More stiffness across never gives a worse unit impulse velocity or heel drop. EN 1995-1-1
// (7.7) lets n40 grow without bound as EI_q vanishes, while a beam floor without stiffness
// across is a row of beams: its velocities are bounded by those of one beam strip (hand values
// above: 4.458078e-3 m/(Ns^2) and 0.2451943 m/s for the floor given by its stiffnesses).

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
        EXPECT_NEAR(d.v, 4.458078e-3, 1e-9) << EI_q;
        EXPECT_NEAR(d.v_ferse, 0.2451943, 1e-7) << EI_q;
    }
}

}  // namespace
}  // namespace kriterien_test
