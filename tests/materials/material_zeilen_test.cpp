// Material rows as the maker's other programs read them: the web of the joist series, bar counts
// of an area of whole bars, the name of a grade the tables do not hold, and the LVL type's
// factors (EN 1995-1-1 Tables 3.1, 3.2; EN 1995-1-2 Table 2.1).

#include "materials/bewehrung.h"
#include "materials/holzgueten.h"
#include "materials/matfaktoren.h"
#include "materials/matlisten.h"
#include "materials/materialtyp.h"
#include "materials/stegtraeger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace material_zeilen_test {

// Web thickness that a joist row's own I needs: I = 2 (b hf^3/12 + b hf a^2) + t hw^3/12 with
// a = (h - hf)/2 the flange centre; and its own GA = 2100 t (h - 48) [N/mm2 mm mm].
double t_aus_I(const Stegtraeger_Produkt &p)
{
    const double a = (p.h - p.hf) / 2;
    const double If = 2 * (p.b * std::pow(p.hf, 3) / 12 + p.b * p.hf * a * a);
    return (p.I * 1e4 - If) * 12 / std::pow(p.hw, 3);
}
double t_aus_GA(const Stegtraeger_Produkt &p) { return p.GA * 1e6 / (2100 * (p.h - 48)); }

}  // namespace material_zeilen_test

// Every joist row's own I and GA need a web of 8 mm (7.98..8.01 with the rounding of the rows);
// the series' t_steg, the mass, the effective areas and the unit weight read it.
TEST(MaterialZeilen, JoistWebThicknessFromEachRow)
{
    Stegtraeger_Reset();
    Steico_Joist_Check(1000);
    Steico_Wall_Check(1000);
    for (const Stegtraeger_Serie *s : {&Steico_Joist_Serie, &Steico_Wall_Serie}) {
        for (int n = 0; n < s->anzahl; ++n) {
            const Stegtraeger_Produkt &p = s->produkte[n];
            SCOPED_TRACE(p.name);
            EXPECT_NEAR(material_zeilen_test::t_aus_I(p), s->t_steg, 0.12);
            EXPECT_NEAR(material_zeilen_test::t_aus_GA(p), s->t_steg, 0.05);
        }
    }
    EXPECT_EQ(Steico_Joist_Serie.t_steg, 8);
    EXPECT_EQ(Stegtraeger_Katalog_t_steg(-13), 8);
    EXPECT_EQ(Stegtraeger_Katalog_t_steg(-12), 6);
    // SJ 45/200: 2 * 39 * 45 * 480 + 122 * 8 * 900 kg/m3 mm2.
    EXPECT_DOUBLE_EQ(Stegtraeger_Masse(&Steico_Joist_Serie, 0), 2 * 39 * 45 * 480 + 122 * 8 * 900);
    double a3 = 0;
    Stegtraeger_Wirkflaechen(&Steico_Joist_Serie, 0, 0, 0, nullptr, nullptr, &a3);
    EXPECT_DOUBLE_EQ(a3, 2 * 39 * (45 + 60) + 3 * 8 * 122);
    // Unit weight (2 hf b 5 + hw t 9)/1e6 kN/m: 0.0263, not 0.0241.
    EXPECT_NEAR(Mat_Wichte(-13, 0), (2 * 39 * 45 * 5 + 122 * 8 * 9) / 1e6, 1e-12);
    EXPECT_NEAR(Mat_Wichte(-13, 0), 0.0263, 5e-5);
    Stegtraeger_Reset();
}

// An area of exactly n bars (n pi d^2/4) is n bars: 159 of these 500 cases gave n + 1.
TEST(MaterialZeilen, BarCountOfAnAreaOfWholeBars)
{
    int falsch = 0;
    for (double d : Stab_Durchmesser)
        for (int n = 1; n <= 50; ++n) {
            const double A = n * M_PI / 4 * d * d;
            falsch += Stabanzahl(A, d) != n;
            falsch += Stabanzahl(A * (1 + 1e-6), d) != n + 1;  // a little more is one bar more
            falsch += Stabanzahl_Rest(A + 0.5 * A, d, 1, 0.5 * A) != n;
        }
    EXPECT_EQ(falsch, 0);
    // No area, or less than is present, needs no bar: never a negative count.
    EXPECT_EQ(Stabanzahl(-0.001, 0.01), 0);
    EXPECT_EQ(Stabanzahl_Rest(0.0002, 0.01, 2, 0.001), 0);
    EXPECT_EQ(Stabanzahl_Rest(0.001, 0.01, 0, 0.0002), -1);  // k 0 keeps its marker
    // Bars at spacing s over l: l/s + 1 when s divides l (0.3 m in 0.1 m: 4 bars).
    int laenge = 0;
    for (int k = 1; k <= 60; ++k)
        for (double s : {0.1, 0.15, 0.2, 0.3, 0.35}) laenge += Stabanzahl_Laenge(k * s, s) != k + 1;
    EXPECT_EQ(laenge, 0);
    // Chords of a regular n-gon on a circle: n bars fit.
    int kreis = 0;
    for (int n = 3; n <= 60; ++n)
        kreis += Stabanzahl_Kreis(2 * 0.25 * std::sin(M_PI / n), 0.25) != n;
    EXPECT_EQ(kreis, 0);
}

// A grade the steel or aluminium table does not hold gives the type word alone, as the header
// says for every other type, never the tables' "?????".
TEST(MaterialZeilen, NameOfAnUnknownGradeIsTheTypeWordAlone)
{
    for (int typ : {MAT_STAHLBLECH, MAT_ALUMINIUMBLECH})
        for (int guete : {-1, 97, 5000, 0x7FFF, 0x8000 | 77}) {
            const std::string name = Mat_Name(typ, guete);
            EXPECT_EQ(name.find('?'), std::string::npos) << typ << " " << guete << " " << name;
            EXPECT_EQ(name, typ == MAT_STAHLBLECH ? "Stahlblech " : "Aluminiumblech ")
                << guete;
        }
    EXPECT_EQ(std::string(Mat_Name(MAT_ALUMINIUMBLECH, 0)), "Aluminiumblech 3004 H14");
    EXPECT_EQ(std::string(Mat_Name(MAT_STAHLBLECH, 0)), "Stahlblech S235 (St37)");
}

// LVL (type 13; its k_fi is checked with the fire code of the CLT tests): k_mod of EN 1995-1-1 Table 3.1 (LVL as solid
// timber: 0.60 0.70 0.80 0.90 1.10 in service classes 1 and 2, 0.50 0.55 0.65 0.70 0.90 in 3) and
// k_def of Table 3.2 (0.6, 0.8, 2.0).
TEST(MaterialZeilen, LvlTypeHasItsFactors)
{
    const double kmod[3][5] = {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.6, 0.7, 0.8, 0.9, 1.1},
                               {0.5, 0.55, 0.65, 0.7, 0.9}};
    const double kdef[3] = {0.6, 0.8, 2.0};
    for (int guete : {0, 5, 11})
        for (int nkl = 1; nkl <= 3; ++nkl) {
            for (int kled = 0; kled < 5; ++kled) {
                double k = -1;
                ASSERT_EQ(Mat_kmod(MAT_FURNIERSCHICHTHOLZ, guete, nkl, kled, &k, nullptr), 1);
                EXPECT_DOUBLE_EQ(k, kmod[nkl - 1][kled]) << nkl << " " << kled;
            }
            double k = -1;
            ASSERT_EQ(Mat_kdef(MAT_FURNIERSCHICHTHOLZ, guete, nkl, &k), 1);
            EXPECT_DOUBLE_EQ(k, kdef[nkl - 1]);
        }
}
