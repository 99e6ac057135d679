// The approximation's coupling of a two-span floor with a soft girder: the published formula
// 1/f^2 = 1/f_rigid^2 + (1/3)/f_uz^2 stays, and the results say where it can overestimate the
// frequency: where the support's own frequency f_uz lies below the floor's on rigid supports.
//
// Hand values, reference floor (floor_fixtures::balkenlage_unterzug): C24 120/240 at 625 mm,
// EI = 11000 * 0.12 * 0.24^3/12 / 0.625 + 25000 * 0.05^3/12 = 2.433024 + 0.260417 MNm^2/m,
// m = 189 / 0.981 kg/m^2; EN 1995-1-1 (7.5) with the continuity factor of equal spans 0.999285;
// the girder carries the middle reaction of a 1 m strip of the two-span beam, 10/8 q l
// (textbook), plus its own 7.85 t/m^3 * A, and vibrates as a simply supported beam of span B:
// f_uz = pi/(2 B^2) sqrt(EI_r / mu). A bedding is a mass on springs: sqrt(k/mu)/(2 pi).

#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace unterzug_kopplung_test {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double kEI = 11000 * 0.12 * 0.24 * 0.24 * 0.24 / 12 / 0.625 + 25000 * 0.05 * 0.05 * 0.05 / 12;
constexpr double kMasse = 189 / 0.981;  // kg/m^2
constexpr double kB = 5.0;
constexpr double kR_B = 10.0 / 8.0 * (kMasse / 1000) * 4.0;  // t/m
constexpr double kMu_Traeger = kR_B + 7.85 * 50e-4;          // t/m

double f_starr() { return PI / (2 * 16.0) * std::sqrt(kEI * 1e6 / kMasse) * 0.999285; }
double f_traeger(double I_cm4) { return PI / (2 * kB * kB) * std::sqrt(210e6 * I_cm4 * 1e-8 / kMu_Traeger); }
double f_gekoppelt(double f_uz) { return 1 / std::sqrt(1 / (f_starr() * f_starr()) + 1 / (3 * f_uz * f_uz)); }

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
}

// The reference case of the checking engineer: I = 5000 cm^4 gives 8.034 Hz (an independent Ritz
// model of the floor: 7.751 Hz, the plate model 7.554 Hz): f_uz = 6.430 Hz < f_rigid = 11.600 Hz.
TEST(SoftGirderCoupling, ReferenceFloorAgainstHandValues)
{
    EXPECT_NEAR(f_starr(), 11.600, 5e-4);
    EXPECT_NEAR(f_traeger(5000), 6.430, 5e-4);
    EXPECT_NEAR(f_gekoppelt(f_traeger(5000)), 8.034, 5e-4);
    DECK61_DATA d;
    floor_fixtures::balkenlage_unterzug<1>(d, 5000);
    rechnen(d);
    const Auflager &a = d.auflager[0];
    EXPECT_NEAR(a.f_starr, f_starr(), 1e-9);
    EXPECT_NEAR(a.f_unterzug, f_traeger(5000), 1e-9);
    EXPECT_NEAR(d.f, f_gekoppelt(f_traeger(5000)), 1e-9);
    EXPECT_TRUE(Unterzug_Kopplung_ueberschaetzt(d));
}

// The remark stands exactly where f_uz < f_rigid: soft and stiff girders, girders just either side
// of the bound (I_b from f_uz(I_b) = f_rigid), and a soft and a stiff bedding.
TEST(SoftGirderCoupling, RemarkExactlyBelowTheRigidSupportFrequency)
{
    const double s = f_starr() * 2 * kB * kB / PI;
    const double I_grenze = kMu_Traeger * s * s / 210e6 * 1e8;  // cm^4, about 16 300
    EXPECT_NEAR(f_traeger(I_grenze), f_starr(), 1e-9);
    const struct {
        const char *name;
        int typ;
        double I_oder_k;
        bool hinweis;
    } faelle[] = {{"girder I 2000", 3, 2000, true},
                  {"girder I 5000", 3, 5000, true},
                  {"girder just below the bound", 3, 0.99 * I_grenze, true},
                  {"girder just above the bound", 3, 1.01 * I_grenze, false},
                  {"stiff girder I 150000", 3, 150000, false},
                  // mu = R_B + 0.05 t/m: f_uz = 4.98 Hz and 49.8 Hz
                  {"soft bedding k 1000", 4, 1000, true},
                  {"stiff bedding k 100000", 4, 100000, false}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        DECK61_DATA d;
        floor_fixtures::balkenlage_unterzug<1>(d, c.I_oder_k);
        Auflager &a = d.auflager[0];
        a.typ = c.typ;
        a.federsteifigkeit = c.I_oder_k;
        a.masse_bettung = 50;
        rechnen(d);
        const double f_uz = c.typ == 4 ? std::sqrt(c.I_oder_k / (kR_B + 0.05)) / (2 * PI) : f_traeger(c.I_oder_k);
        EXPECT_NEAR(a.f_unterzug, f_uz, 1e-9 * f_uz);
        EXPECT_NEAR(d.f, f_gekoppelt(f_uz), 1e-9 * d.f);
        EXPECT_EQ(Unterzug_Kopplung_ueberschaetzt(d), c.hinweis);
        EXPECT_EQ(Unterzug_Kopplung_ueberschaetzt(d), f_uz < f_starr());
    }
}

// Only the approximation's coupling: the plate model on the same soft girder, and a rigid middle
// line, carry no remark; a refused input after a soft one clears it.
TEST(SoftGirderCoupling, NoRemarkWithoutTheCoupling)
{
    DECK61_DATA d;
    floor_fixtures::balkenlage_unterzug<0>(d, 5000);
    rechnen(d);
    EXPECT_TRUE(std::isfinite(d.f));
    EXPECT_FALSE(Unterzug_Kopplung_ueberschaetzt(d));
    plattenmodell_zuruecksetzen();

    floor_fixtures::balkenlage_unterzug<1>(d, 5000);
    d.auflager[0].typ = 0;
    rechnen(d);
    EXPECT_FALSE(Unterzug_Kopplung_ueberschaetzt(d));

    floor_fixtures::balkenlage_unterzug<1>(d, 5000);
    rechnen(d);
    ASSERT_TRUE(Unterzug_Kopplung_ueberschaetzt(d));
    d.einwirkungen.clear();
    d.estrich = 0;
    Formularwerte form = Formularwerte_aus_Daten(d);
    EXPECT_FALSE(cal_frequenz(d, form).isEmpty());
    EXPECT_FALSE(Unterzug_Kopplung_ueberschaetzt(d));
}

// A timber girder with its self-weight: the vibrating mass takes the mean density (EN 1991-1-1
// 5.2.3), C24 420 kg/m^3 (EN 338:2016 Table 1) and GL24h 420 kg/m^3 (EN 14080:2013 Table 5), not
// the characteristic 350 and 385. Girder 200/400 mm without eccentricity over B = 5 m:
// mu = R_B + rho_mean A, EI = E0,mean b h^3/12, f_uz = pi/(2 B^2) sqrt(EI/mu).
TEST(SoftGirderCoupling, TimberGirderVibratesWithItsMeanDensity)
{
    const struct {
        const char *name;
        int holzart, guete;
        double E0_mean, rho_mean, rho_k;  // N/mm^2, kg/m^3
    } faelle[] = {{"C24", 0, 5, 11000, 420, 350}, {"GL24h", 2, 2, 11500, 420, 385}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        const double A = 0.2 * 0.4, I = 0.2 * 0.4 * 0.4 * 0.4 / 12;
        const double mu = kR_B + c.rho_mean / 1000 * A;  // t/m
        const double f_uz = PI / (2 * kB * kB) * std::sqrt(c.E0_mean * 1000 * I / mu);
        DECK61_DATA d;
        floor_fixtures::balkenlage_unterzug<1>(d, 5000);
        Auflager &a = d.auflager[0];
        a.typ = 1;
        a.holzart = c.holzart;
        a.holzguete = c.guete;
        a.b = 200;
        a.h = 400;
        a.e = 0;
        a.masse_auto_holz = 1;
        a.masse_zusatz_holz = 0;
        rechnen(d);
        EXPECT_NEAR(a.m_r, mu, 1e-12);
        EXPECT_NEAR(a.f_unterzug, f_uz, 1e-9 * f_uz);
        EXPECT_NEAR(d.f, f_gekoppelt(f_uz), 1e-9 * d.f);
        // A heavier girder never vibrates faster: the mean density is at least the
        // characteristic one, so the coupled frequency is at most the one of rho_k.
        const double f_uz_k = PI / (2 * kB * kB) * std::sqrt(c.E0_mean * 1000 * I / (kR_B + c.rho_k / 1000 * A));
        EXPECT_LE(d.f, f_gekoppelt(f_uz_k));
    }
}

}  // namespace
}  // namespace unterzug_kopplung_test
