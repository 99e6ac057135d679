// A beam floor over two spans on a yielding middle line, replayed against closed forms of its own:
// C24 100/240 at 625 mm, 4 + 4 m, 1.5 kN/m^2 and a 50 mm cement screed (E 25 000 N/mm^2, 1.1 kN/m^2)
// acting across, so EI_l = 11e6 * 0.1 * 0.24^3 / 12 / 0.625 + 25e6 * 0.05^3 / 12 = 2288.0 kNm^2/m,
// D_y = 260.42 kNm, mu = 2.6 / 9.81 t/m^2.
//
// The first frequency. On the plate road the floor's plate is simply supported on its long edges:
// the half-wave across, sin(pi y / B), leaves along the span the strip
//   EI_l w'''' + (D_y (pi/B)^4 - mu w^2) w = 0,
// the middle line a spring of k = EI_g (pi/B)^4 per metre of width (a girder under the half-wave
// load) or the bedding's own k. Two modes compete: the spans in antiphase, which leave the line at
// rest (each span a simply supported strip), and the spans in phase, which bend the line: half the
// strip, hinged at its end, its slope 0 at the line and its shear there half the spring's force;
// the lower is f. The approximation takes a beam floor's frequency as its beams' own, D_y = 0, on
// the same spring (the strip of the approximation's girder coupling); where the line stays at rest
// it keeps the published continuity factor, so only cases where the line moves are taken for it.
//
// The deflection of spans on their own (continuity off): each span on rigid supports plus half the
// give of its more yielding end line under 1 kN, 0.5 w_uz, on both roads: a girder across the
// floor's width, simply supported, w_uz = B^3 / (48 EI_g); a bedding reacts over the width that
// carries the load on each road, w_uz = 1 / (b k): on the plate road b = l / 1.1 (D_y / EI_l)^1/4
// (at most B), on the approximation its own b_ef = l^3 / (48 EI_l w_Rost) of the strip of width B
// with free long edges, w_Rost = 2 / l sum over odd i of a / (2 c) (cosh aB + cos aB + 2) /
// (sinh aB + sin aB), c = EI_l (i pi / l)^4, a = (c / (4 D_y))^1/4 (Hetenyi's beam on an elastic
// foundation, the strip's half-waves along).

#include "floor/berechnung.h"
#include "floor/nachweis_urteil.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace linie_von_hand_test {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double L = 4.0;                                       // m, each span
const double EI_l = 11e6 * 0.1 * std::pow(0.24, 3) / 12 / 0.625 + 25e6 * std::pow(0.05, 3) / 12;
const double D_y = 25e6 * std::pow(0.05, 3) / 12;               // kNm
const double MU = 2.6 / 9.81;                                   // t/m^2

// The spans in antiphase: a simply supported strip of one span.
double f_gegenphase(double B, double Dy)
{
    return std::sqrt((EI_l * std::pow(PI / L, 4) + Dy * std::pow(PI / B, 4)) / MU) / (2 * PI);
}

// The spans in phase on a spring k [kN/m per m of width] at the middle line: w = A sin bx + C sinh bx
// (hinged at x = 0), w'(L) = 0 and EI_l w'''(L) = (k / 2) w(L); the first root of the determinant
// in the circular frequency, found by stepping and bisection.
double f_gleichphase(double B, double Dy, double k)
{
    const double c = Dy * std::pow(PI / B, 4);
    auto det = [&](double om) {
        const double b = std::pow((MU * om * om - c) / EI_l, 0.25);
        const double co = std::cos(b * L), ch = std::cosh(b * L), si = std::sin(b * L), sh = std::sinh(b * L);
        const double a2 = -EI_l * b * b * b * co - k / 2 * si;
        const double c2 = EI_l * b * b * b * ch - k / 2 * sh;
        return co * c2 - ch * a2;
    };
    double om = std::sqrt(c / MU) + 1e-6, vorher = det(om);
    for (; om < 500; om += 0.01) {
        const double jetzt = det(om + 0.01);
        if ((jetzt < 0) != (vorher < 0)) {
            double lo = om, hi = om + 0.01;
            for (int i = 0; i < 80; ++i) {
                const double mitte = (lo + hi) / 2;
                ((det(mitte) < 0) == (det(lo) < 0) ? lo : hi) = mitte;
            }
            return (lo + hi) / 2 / (2 * PI);
        }
        vorher = jetzt;
    }
    return NAN;
}

// The approximation's b_ef of a beam floor with stiffness across [m].
double b_ef_naeherung(double B)
{
    double summe = 0;
    for (int i = 1; i <= 20001; i += 2) {
        const double c = EI_l * std::pow(i * PI / L, 4), a = std::pow(c / (4 * D_y), 0.25), x = a * B;
        const double r = x > 300 ? 1.0 : (std::cosh(x) + std::cos(x) + 2) / (std::sinh(x) + std::sin(x));
        summe += a / (2 * c) * r;
    }
    const double w_rost = 2 / L * summe;
    return std::max(0.625, L * L * L / (48 * EI_l * w_rost));
}

enum class Linie { Starr, Holz, Stahl, Frei, Bettung };

struct Traeger {
    Linie art;
    double EI;  // kNm^2; the bedding: k [kN/m^2]
};

// Timber girder 200/400 C24; HE 200 A (I 3692 cm^4); given sections of I 500 / 1000 / 2000 cm^4,
// E 210 000 N/mm^2; a bedding of 2000 kN/m^2.
const Traeger HOLZ{Linie::Holz, 11e6 * 0.2 * std::pow(0.4, 3) / 12};
const Traeger HE200A{Linie::Stahl, 210e6 * 3692e-8};
const Traeger BETTUNG{Linie::Bettung, 2000};
Traeger frei(double I_cm4) { return {Linie::Frei, 210e6 * I_cm4 * 1e-8}; }

void decke(DECK61_DATA &d, int methode, double B_mm, bool durchlaufend, const Traeger &t)
{
    floor_fixtures::balkenlage<0>(d, 5, 100, 240, 625, B_mm, {L, L}, 1.5);
    floor_fixtures::estrich_quer(d);
    d.cal_methode = methode;
    d.durchlaufwirkung = durchlaufend;
    Auflager &a = d.auflager[0];
    switch (t.art) {
    case Linie::Starr: break;
    case Linie::Holz: a.typ = 1; break;
    case Linie::Stahl:
        a.typ = 2;
        a.A_stahl = 53.8;
        a.I_stahl = 3692;
        break;
    case Linie::Frei:
        a.typ = 3;
        a.E_frei = 210000;
        a.A_frei = 50;
        a.I_frei = t.EI / (210e6 * 1e-8);
        a.dichte_frei = 1e-9;  // the line's own mass left out of the closed form
        break;
    case Linie::Bettung: a.typ = 4; a.federsteifigkeit = t.EI; break;
    }
}

class YieldingLineByHand : public testing::Test {
protected:
    void TearDown() override { plattenmodell_zuruecksetzen(); }
};

// f against the two modes of the strip, on every kind of line that moves with the spans.
TEST_F(YieldingLineByHand, FrequencyIsTheLowerOfTheStripsTwoModes)
{
    const struct {
        int methode;
        double B;  // mm
        Traeger t;
        bool linie_bewegt;  // the spans in phase lie below the spans in antiphase
    } faelle[] = {
        {0, 2400, frei(500), true},   {0, 3000, frei(500), true},  {0, 3000, frei(1000), true},
        {0, 3000, BETTUNG, true},     {0, 2400, BETTUNG, true},    {0, 2400, frei(2000), false},
        {0, 3000, HE200A, false},     {0, 3000, HOLZ, false},      {1, 2400, frei(500), true},
        {1, 3000, frei(500), true},   {1, 3000, frei(1000), true}, {1, 3000, BETTUNG, true},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(testing::Message() << "method " << c.methode << ", B " << c.B << ", line " << static_cast<int>(c.t.art)
                                        << " " << c.t.EI);
        const double B = c.B / 1000.0, Dy = c.methode == 0 ? D_y : 0.0;
        const double k = c.t.art == Linie::Bettung ? c.t.EI : c.t.EI * std::pow(PI / B, 4);
        const double gleich = f_gleichphase(B, Dy, k), gegen = f_gegenphase(B, Dy);
        ASSERT_EQ(gleich < gegen, c.linie_bewegt) << gleich << " / " << gegen;
        DECK61_DATA d;
        decke(d, c.methode, c.B, true, c.t);
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        const double hand = std::min(gleich, gegen);
        EXPECT_NEAR(d.f, hand, 2e-5 * hand) << "in phase " << gleich << ", antiphase " << gegen;
    }
}

// The closed forms at the published values: the rigid line's antiphase strip at B 2.4 m, Navier's
// (1,1) plate frequency pi/2 sqrt((EI_l / l^4 + D_y / B^4) / mu) = 12.501 Hz, and the strip without
// any line at all, one span of 8 m in phase, pi/2 sqrt((EI_l / 8^4 + D_y / B^4) / mu).
TEST_F(YieldingLineByHand, ClosedFormsAtTheirLimits)
{
    EXPECT_NEAR(f_gegenphase(2.4, D_y),
                PI / 2 * std::sqrt((EI_l / std::pow(L, 4) + D_y / std::pow(2.4, 4)) / MU), 1e-12);
    EXPECT_NEAR(f_gegenphase(2.4, D_y), 12.501, 5e-4);
    EXPECT_NEAR(b_ef_naeherung(2.4), 1.8083, 5e-5);
    EXPECT_NEAR(f_gleichphase(2.4, D_y, 0), PI / 2 * std::sqrt((EI_l / std::pow(2 * L, 4) + D_y / std::pow(2.4, 4)) / MU),
                1e-9);
    // A rigid line holds the spans in phase clamped at it: the hinged-clamped strip, b L = 3.9266.
    const double b = 3.926602312 / L;
    EXPECT_NEAR(f_gleichphase(2.4, 0, 1e12), b * b * std::sqrt(EI_l / MU) / (2 * PI), 1e-6);
}

// Spans on their own add half their line's give, on both roads and every line kind: the difference
// to the same floor on a rigid line is 0.5 w_uz by hand. The grillage bound takes it as the road
// does (before, a girder's give was missing from that bound).
TEST_F(YieldingLineByHand, SpansOnTheirOwnAddHalfTheLinesGive)
{
    const Traeger linien[] = {HOLZ, HE200A, frei(2000), BETTUNG};
    for (int methode : {0, 1})
        for (double B_mm : {2400.0, 3000.0}) {
            DECK61_DATA starr;
            decke(starr, methode, B_mm, false, Traeger{Linie::Starr, 0});
            Formularwerte form_starr = Formularwerte_aus_Daten(starr);
            ASSERT_TRUE(cal_frequenz(starr, form_starr).isEmpty());
            for (const Traeger &t : linien) {
                SCOPED_TRACE(testing::Message() << "method " << methode << ", B " << B_mm << ", line "
                                                << static_cast<int>(t.art));
                const double B = B_mm / 1000.0;
                double w_uz;  // mm under 1 kN
                if (t.art == Linie::Bettung) {
                    const double b =
                        methode == 0 ? std::min(B, L / 1.1 * std::pow(D_y / EI_l, 0.25)) : b_ef_naeherung(B);
                    w_uz = 1000.0 / (b * t.EI);
                } else {
                    w_uz = 1000.0 * B * B * B / (48 * t.EI);
                }
                DECK61_DATA d;
                decke(d, methode, B_mm, false, t);
                Formularwerte form = Formularwerte_aus_Daten(d);
                ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
                EXPECT_NEAR(d.w - starr.w, 0.5 * w_uz, 1e-6 * d.w) << "rigid " << starr.w << ", line " << d.w;
            }
        }
}

// The sentence on held long edges follows the limit in force: the research method's 6 Hz for its
// other use. C24 120/280 at 625 mm, 6 m, 50 mm screed across: the beams' mode pi / (2 l^2)
// sqrt(EI / m) = pi / 72 sqrt(4124.0 / 0.2650) = 5.443 Hz lies below 6 Hz; at B 3.0 m the plate's
// 7.72 Hz meets 6 Hz only with held edges, at B 6.0 m its 5.61 Hz does not meet it at all.
TEST_F(YieldingLineByHand, HeldEdgesSentenceAtTheResearchMethodsOtherLimit)
{
    const double EI = 11e6 * 0.12 * std::pow(0.28, 3) / 12 / 0.625 + 25e6 * std::pow(0.05, 3) / 12;
    const double f_frei = PI / 72 * std::sqrt(EI / (2.6 / 9.81));
    EXPECT_NEAR(f_frei, 5.443, 5e-4);
    const struct {
        double B;
        int nutzung;
        bool satz;
    } faelle[] = {{3000, 1, true}, {3000, 0, false}, {3750, 1, true}, {6000, 1, false}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(testing::Message() << "B " << c.B << ", use " << c.nutzung);
        DECK61_DATA d;
        floor_fixtures::balkenlage<0>(d, 5, 120, 280, 625, c.B, {6.0}, 1.5);
        floor_fixtures::estrich_quer(d);
        d.nachweis = 1;
        d.nutzung = c.nutzung;
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        const std::string satz = Urteil_Laengsraender(d);
        EXPECT_EQ(!satz.empty(), c.satz) << satz;
        if (!c.satz)
            continue;
        EXPECT_NEAR(d.erg_f_frei, f_frei, 0.01 * f_frei);
        EXPECT_NE(satz.find(Urteil_Zahl(d.erg_f_frei, 3) + " Hz unter der Grenzfrequenz von 6.0 Hz"), std::string::npos)
            << satz;
    }
}

}  // namespace

}  // namespace linie_von_hand_test
