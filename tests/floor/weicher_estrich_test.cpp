// A screed acting across that has almost no stiffness: a layer only stiffens a floor, so the floor
// never deflects more than without it, nor more than one joist carrying the load alone; as its
// modulus falls, w tends to the floor without the screed, and f, k and a to the floor that carries
// the screed as mass only (the screed not acting across).
//
// The floor: C24 100/240 at 625 mm, spans 5.5 + 5.5 m, B 3.0 m, g 1.5 kN/m^2, zeta 0.02, the middle
// line a steel girder (E 210 000 N/mm^2, I 489.8 cm^4, A 60 cm^2), 50 mm screed across.
//
// Upper bound by hand: one joist alone, a Timoshenko beam (E 11 000, G 690 N/mm^2, shear area
// 5/6 of 100 x 240 mm) over 11 m, held at 5.5 m by the girder as a spring under the joist's
// reaction, 1 / k = B^3 / (48 EI_g) + B / (4 G A_g) (G 80 000 N/mm^2 on the girder's whole area) (Maxwell-Betti with the simply supported beam's influence functions, bending
// and shear: Timoshenko & Gere, Mechanics of Materials; the flexibility method for the spring).

#include "sanitizer_scale.h"
#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace weicher_estrich_test {

namespace {

constexpr double kEI = 11000e3 * 0.1 * 0.24 * 0.24 * 0.24 / 12;  // kNm^2
constexpr double kGA = 690e3 * 0.1 * 0.24 * 5.0 / 6.0;            // kN
constexpr double kL = 11.0, kB = 3.0;
constexpr double kEI_traeger = 210000e3 * 489.8e-8;               // kNm^2
constexpr double kGA_traeger = 80000e3 * 60e-4;                   // kN, the girder's whole area

// Deflection [m/kN] at a of the simply supported Timoshenko beam over kL under a unit load at b.
double g(double a, double b)
{
    if (a > b)
        std::swap(a, b);
    const double biegung = (kL - b) * a * (kL * kL - (kL - b) * (kL - b) - a * a) / (6 * kEI * kL);
    const double schub = a * (kL - b) / (kGA * kL);
    return biegung + schub;
}

// The largest deflection [mm] of one joist under 1 kN standing where it is measured, the girder
// a spring at mid-length.
double w_ein_balken()
{
    const double k = 1 / (kB * kB * kB / (48 * kEI_traeger) + kB / (4 * kGA_traeger));
    const double m = kL / 2;
    double best = 0;
    for (double x = 0.5; x <= 5.0; x += 0.001) {
        const double R = g(m, x) / (g(m, m) + 1 / k);
        best = std::max(best, g(x, x) - R * g(m, x));
    }
    return 1000 * best;
}

enum class Estrich { Ohne, NurMasse, Quer };

struct Boden {
    int methode = 0;
    int durchlauf = 1;
    double B = 3000;  // mm
};

void decke(DECK61_DATA &d, const Boden &b, Estrich estrich, double E)
{
    floor_fixtures::balkenlage<0>(d, 5, 100, 240, 625, b.B, {5.5, 5.5}, 1.5);
    d.cal_methode = b.methode;
    d.durchlaufwirkung = b.durchlauf;
    d.daempfung = 0.02;
    Auflager &a = d.auflager[0];
    a.typ = 3;
    a.E_frei = 210000;
    a.A_frei = 60;
    a.I_frei = 489.8;
    a.dichte_frei = 7.85;
    if (estrich != Estrich::Ohne) {
        floor_fixtures::estrich_quer(d);
        d.estrich_E = E;
        d.plattenwirkung = estrich == Estrich::Quer;
    }
}

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
}

class SoftScreed : public testing::TestWithParam<Boden> {
protected:
    void TearDown() override { plattenmodell_zuruecksetzen(); }
};

TEST(SoftScreedHand, OneJoistOnTheGirderAsASpring)
{
    // The reviewers' value of this bound.
    EXPECT_NEAR(w_ein_balken(), 2.3248, 0.0005);
}

// The floor of the report, plate model with continuity: w without the screed 2.2241 mm, with a
// screed of E 1, 10 and 100 N/mm^2 6.1324, 3.5467 and 2.0923 before; never above the floor without
// it nor above one joist alone, and equal to the floor without it as the modulus tends to 0.
TEST(SoftScreedReport, NeverAboveTheFloorWithoutScreed)
{
    const Boden b;
    DECK61_DATA ohne;
    decke(ohne, b, Estrich::Ohne, 0);
    rechnen(ohne);
    EXPECT_NEAR(ohne.w, 2.2241, 0.0001);
    EXPECT_LT(ohne.w, w_ein_balken());
    for (double E : {1.0, 10.0, 100.0, 25000.0}) {
        SCOPED_TRACE(E);
        DECK61_DATA d;
        decke(d, b, Estrich::Quer, E);
        rechnen(d);
        EXPECT_LE(d.w, ohne.w);
    }
    DECK61_DATA weich;
    decke(weich, b, Estrich::Quer, 1e-3);
    rechnen(weich);
    EXPECT_NEAR(weich.w, ohne.w, 1e-4 * ohne.w);
}

// Over the screed's modulus, 1e-3 to 25 000 N/mm^2 in steps of a factor sqrt(10): w never above
// the floor without the screed, never rising with a stiffer screed; f, k and a tend to the floor
// that carries the screed as mass only, w to the floor without it.
TEST_P(SoftScreed, TendsToTheFloorWithoutScreed)
{
    const Boden b = GetParam();
    DECK61_DATA ohne, masse;
    decke(ohne, b, Estrich::Ohne, 0);
    rechnen(ohne);
    decke(masse, b, Estrich::NurMasse, 1e-3);
    rechnen(masse);
    ASSERT_TRUE(ohne.w > 0 && std::isfinite(ohne.w));
    double vorher = ohne.w;
    for (double E = 1e-3; E <= 25001; E *= std::sqrt(10.0)) {
        SCOPED_TRACE(E);
        DECK61_DATA d;
        decke(d, b, Estrich::Quer, E);
        rechnen(d);
        ASSERT_TRUE(d.w > 0 && std::isfinite(d.w));
        EXPECT_LE(d.w, ohne.w);
        EXPECT_LE(d.w, vorher * (1 + 1e-6));
        vorher = d.w;
        if (E < 2e-3) {
            EXPECT_NEAR(d.w, ohne.w, 1e-4 * ohne.w);
            EXPECT_NEAR(d.f, masse.f, 1e-4 * masse.f);
            EXPECT_NEAR(d.k_beschl, masse.k_beschl, 1e-4 * masse.k_beschl);
            EXPECT_NEAR(d.a, masse.a, 1e-4 * masse.a);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothRoads, SoftScreed,
                         testing::Values(Boden{0, 1, 3000}, Boden{0, 0, 3000}, Boden{0, 1, 4000}, Boden{0, 0, 4000},
                                         Boden{1, 1, 3000}, Boden{1, 0, 3000}, Boden{1, 1, 4000}),
                         [](const testing::TestParamInfo<Boden> &i) {
                             return std::string(i.param.methode == 0 ? "Plate" : "Approx") +
                                    (i.param.durchlauf ? "Continuous" : "SpansAlone") +
                                    std::to_string(static_cast<int>(i.param.B)) + "mm";
                         });

}  // namespace

}  // namespace weicher_estrich_test
