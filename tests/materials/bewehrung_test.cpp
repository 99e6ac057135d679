// Reinforcing-bar helpers against hand calculations: A = n * pi * d^2 / 4, counts by ceil and
// trunc of the worked quotients, chords 2 r sin(pi / n).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "materials/bewehrung.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

TEST(Bewehrung, AreasOfBarsAndBundles)
{
    struct Case {
        int n;
        double d;
        double area;  // n pi d^2 / 4 rounded at 6 decimals
    } cases[] = {
        {4, 0.012, 0.000452},  // 4.52389e-4
        {4, 0.014, 0.000616},  // 6.15752e-4
        {2, 0.010, 0.000157},  // 1.57080e-4
        {3, 0.016, 0.000603},  // 6.03186e-4
        {1, 0.032, 0.000804},  // 8.04248e-4
        {0, 0.020, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Stabflaeche(c.n, c.d), c.area, 1e-12) << c.n << " x " << c.d;
    // Two bundles of three 20 mm bars: 2 * pi / 4 * 3 * 0.02^2 = 1.884956e-3, not rounded.
    EXPECT_NEAR(Buendelflaeche(2, 3, 0.02), 2 * Pi / 4 * 3 * 0.0004, 1e-15);
    EXPECT_EQ(Buendelflaeche(-1, 3, 0.02), 0.0);
    EXPECT_EQ(Buendelflaeche(2, -3, 0.02), 0.0);
    // 10 mm at 15 cm: 7.853982e-5 / 0.15 = 5.23599e-4.
    EXPECT_NEAR(Bewehrung_je_Meter(0.15, 0.010), 0.000524, 1e-12);
    EXPECT_EQ(Bewehrung_je_Meter(1e-9, 0.010), 0.0);
    // q = 100 * pi / 4 / 0.2 = 392.699: remainder 0.699 > 0.4999 -> 3.925.
    EXPECT_NEAR(Bewehrung_je_Meter_Runden(0.2, 1.0), 3.925, 1e-12);
    // q = 100 * pi / 4 / 0.25 = 314.159: remainder 0.159 -> 3.14.
    EXPECT_NEAR(Bewehrung_je_Meter_Runden(0.25, 1.0), 3.14, 1e-12);
    EXPECT_EQ(Bewehrung_je_Meter_Runden(0.0, 1.0), 0.0);
}

TEST(Bewehrung, Counts)
{
    EXPECT_EQ(Stabanzahl(0.000314, 0.01), 4);  // 3.998 rounded up
    EXPECT_EQ(Stabanzahl(0.0, 0.01), 0);
    EXPECT_EQ(Stabanzahl(0.001, 0.0), 0);     // no diameter: no count, no overflow
    EXPECT_EQ(Stabanzahl(std::nan(""), 0.01), 0);
    // (0.001 - 0.0002) * 4 / pi / (0.01^2 * 2) = 5.09 -> 6 per group.
    EXPECT_EQ(Stabanzahl_Rest(0.001, 0.01, 2, 0.0002), 6);
    EXPECT_EQ(Stabanzahl_Rest(0.001, 0.01, -2, 0.0002), 6);
    EXPECT_EQ(Stabanzahl_Rest(0.001, 0.01, 0, 0.0002), -1);
    EXPECT_EQ(Stabanzahl_Laenge(0.5, 0.3), 2);   // trunc(2.67)
    EXPECT_EQ(Stabanzahl_Laenge(1.0, 0.25), 5);
    EXPECT_EQ(Stabanzahl_Laenge(1.0, 0.0), 2);
    // f = 0.3 - 0.016 - 0.06 = 0.224, g = 0.036: trunc(6.22) = 6.
    EXPECT_EQ(Stabzwischenraeume(0.3, 0.03, 0.02, 0.016), 6);
    EXPECT_EQ(Stabzwischenraeume(0.05, 0.03, 0.02, 0.016), 0);
    // Chord 0.09 on r 0.1: pi / asin(0.45) = 6.73 -> 6.
    EXPECT_EQ(Stabanzahl_Kreis(0.09, 0.1), 6);
    EXPECT_EQ(Stabanzahl_Kreis(0.25, 0.1), 0);  // longer than the diameter
    EXPECT_EQ(Stabanzahl_Kreis(0.0, 0.1), 0);
    EXPECT_EQ(Stabanzahl_Kreis(std::nan(""), 0.1), 0);
    // 4 bars: 12 mm give 0.000452 (too little), 14 mm 0.000616.
    EXPECT_EQ(Stabdurchmesser_Index(0.0005, 4, 1), 4);
    EXPECT_EQ(Stabdurchmesser_Index(0.01, 1, 1), -1);
    // A diameter that is no length gives no count, in every count that takes one (a negative
    // diameter counted as its amount before: 4 bars of -10 mm, 6 per group, 6 spaces).
    for (double d : {-0.01, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(Stabanzahl(0.000314, d), 0) << d;
        EXPECT_EQ(Stabanzahl_Rest(0.001, d, 2, 0.0002), -1) << d;
        EXPECT_EQ(Stabzwischenraeume(0.3, 0.03, 0.02, d), 0) << d;
    }
    EXPECT_EQ(Stabzwischenraeume(0.3, -0.03, 0.02, 0.016), 0);  // a cover below 0
}

TEST(Bewehrung, StabwahlSearchesAndEndsOnEveryInput)
{
    int n = -7, i = -7;
    // Two bars: 25 mm give 0.000982, 28 mm 0.001232 >= 0.001.
    EXPECT_EQ(Stabwahl(0.001, 2, 0, 9, 1, &n, &i), 2);
    EXPECT_EQ(i, 8);
    // At most 20 mm: 2 x 20 = 0.000628, 3 x 20 = 0.000942, 4 x 16 = 0.000804, 4 x 20 = 0.001257.
    EXPECT_EQ(Stabwahl(0.001, 2, 0, 6, 1, &n, &i), 4);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(i, 6);
    // Each bar counted twice: 2 x 20 x 2 = 0.001257.
    EXPECT_EQ(Stabwahl(0.001, 2, 0, 6, 2, &n, &i), 2);
    EXPECT_EQ(i, 6);
    const double inf = std::numeric_limits<double>::infinity();
    struct Bad {
        double A;
        int n, i0, i1, k;
    } bad[] = {
        {std::nan(""), 1, 0, 9, 1}, {inf, 1, 0, 9, 1}, {0.001, 1, 0, 9, 0},
        {0.001, 1, 0, 9, -1},       {0.001, 1, 5, 4, 1}, {0.001, 1, 0, 10, 1},
        {0.001, 1, -1, 9, 1},       {0.001, -1, 0, 9, 1}, {1e9, 1, 0, 9, 1},
    };
    for (const Bad &b : bad) {
        n = i = -7;
        EXPECT_EQ(Stabwahl(b.A, b.n, b.i0, b.i1, b.k, &n, &i), -1) << b.A << " " << b.k;
        EXPECT_EQ(n, -7);
        EXPECT_EQ(i, -7);
    }
}

TEST(Bewehrung, SpacingsAndRounding)
{
    EXPECT_NEAR(Stababstand_Kreis(4, 0.1), 0.2 * std::sqrt(0.5), 1e-15);
    EXPECT_EQ(Stababstand_Kreis(0, 0.1), 1e100);
    EXPECT_NEAR(Stababstand_Laenge(5, 1.0), 0.25, 1e-15);
    EXPECT_EQ(Stababstand_Laenge(1, 1.0), 1e100);
    EXPECT_NEAR(Schwerpunktabstand_Bewehrung(0.03, 0.008, 1, 0.016), 0.046, 1e-15);
    EXPECT_NEAR(Schwerpunktabstand_Bewehrung(0.03, 0.008, 2, 0.016), 0.054, 1e-15);
    // A nominal diameter gives the next smaller one, a little above it gives itself.
    const double nominal[] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(Stabdurchmesser_Runden(nominal[k]), k == 0 ? -1.0 : nominal[k - 1]) << k;
        EXPECT_EQ(Stabdurchmesser_Runden(nominal[k] + 1e-4), nominal[k]) << k;
    }
    EXPECT_EQ(Stabdurchmesser_Runden(0.0281), 0.028);
    EXPECT_EQ(Stabdurchmesser_Runden(0.005), -1.0);
    EXPECT_EQ(Stabdurchmesser_Runden(0.05), 0.032);
}

}  // namespace

#include <QImage>
#include <string>

#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"
#include "screenshot_util.h"

namespace {

class BarAreaSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        WKE_Screen_Reset();
        WKE_Sheets_Reset();
        Bewehrungsflaeche_Reset();
    }
    void TearDown() override
    {
        Bewehrungsflaeche_Reset();
        WKE_Sheets_Reset();
        WKE_Screen_Reset();
    }
};

// 2 x 10 mm = 1.571 cm2, 3 x 16 mm = 6.032 cm2: 0.000157 + 0.000603 = 0.000760 m2 on OK.
TEST_F(BarAreaSheet, TotalOnConfirmAndCancelOnTheEndOfInput)
{
    double *n = Bewehrungsflaeche_Anzahlen();
    n[2] = 2;
    n[5] = 3;
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    // The OK button at (x0 + 179, y0 + 302) of the sheet centred on the screen.
    WKE_Script_Click(cx - 109 + 179 + 8, cy - 165 + 302 + 8);
    EXPECT_NEAR(Bewehrungsflaeche_Dialog(), 0.000760, 1e-12);
    EXPECT_EQ(Bewehrungsflaeche_Dialog(), -1.0);  // no input: ends as cancelled
    // Counts out of range are held to 0 .. 99; 99 x 28 mm = 99 pi / 4 0.028^2 = 0.0609588 -> 0.060959.
    n[2] = std::nan("");
    n[5] = -4;
    n[8] = 1e9;
    WKE_Script_Click(cx - 109 + 179 + 8, cy - 165 + 302 + 8);
    EXPECT_NEAR(Bewehrungsflaeche_Dialog(), 0.060959, 1e-12);
    EXPECT_EQ(n[2], 0.0);
    EXPECT_EQ(n[8], 99.0);
}

// The nine counts have a single-step control right of their fields (x0 + 36 .. x0 + 46): steps of
// 1 between 0 and 99. Up twice on 10 mm (2 -> 4), down once on 16 mm (3 -> 2), down on 8 mm at 0
// and up on 6 mm at 99 stay; by hand with A = n pi/4 d^2 rounded to 6 decimals:
//   99 x 6 mm = 0.002799, 4 x 10 mm = 0.000314, 2 x 16 mm = 0.000402, total 0.003515 m2.
TEST_F(BarAreaSheet, CountsStepByOneBetweenZeroAndNinetyNine)
{
    double *n = Bewehrungsflaeche_Anzahlen();
    n[0] = 99;
    n[2] = 2;
    n[5] = 3;
    const int x0 = NPIXEL_X / 2 - 109, y0 = NPIXEL_Y / 2 - 165;
    auto arrow = [&](int row, bool up) { WKE_Script_Click(x0 + 41, y0 + 42 + 25 * row + (up ? 4 : 15)); };
    arrow(2, true);
    arrow(2, true);
    arrow(5, false);
    arrow(1, false);
    arrow(0, true);
    WKE_Script_Click(x0 + 179 + 8, y0 + 302 + 8);
    // The sheet as the user last saw it before OK, for looking at by hand.
    Define_Call_Allways_Function([] {
        if (WKE_Sheet_Count() > 0)
            screenshots::Keep_Screen("bar_area_sheet.png");
    });
    Activate_Call_Allways_Function(1);
    EXPECT_NEAR(Bewehrungsflaeche_Dialog(), 0.003515, 1e-12);
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(n[0], 99.0);
    EXPECT_EQ(n[1], 0.0);
    EXPECT_EQ(n[2], 4.0);
    EXPECT_EQ(n[5], 2.0);
}

}  // namespace
