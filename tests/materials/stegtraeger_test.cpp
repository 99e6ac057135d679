#include "materials/holzgueten.h"
#include "materials/stegtraeger.h"
#include "platform/ps_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace {

class IJoist : public ::testing::Test {
protected:
    void SetUp() override { Stegtraeger_Reset(); }
    void TearDown() override { Stegtraeger_Reset(); }
};

// Section values recomputed from the geometry: two flanges b x hf, a web t x hw between them.
struct Querschnitt {
    double I_flansch, I_steg, A;
};

Querschnitt querschnitt(const Stegtraeger_Produkt &p, double t)
{
    const double a = (p.h - p.hf) / 2;  // flange centre from the section's centre
    const double If = 2 * (p.b * std::pow(p.hf, 3) / 12 + p.b * p.hf * a * a);
    const double Iw = t * std::pow(p.hw, 3) / 12;
    return {If, Iw, 2 * p.b * p.hf + t * p.hw};
}

TEST_F(IJoist, SectionValuesFollowFromFlangeAndWebGeometry)
{
    Steico_Wall_Check(1000);
    Steico_Joist_Check(1000);
    struct Serie {
        const Stegtraeger_Serie *s;
        int anzahl;
        double t_web;      // web thickness that the catalogue's I and GA were computed with
        double E_flange;   // flange modulus of the stored effective moduli
    } serien[] = {{&Steico_Wall_Serie, 8, 6, 11000}, {&Steico_Joist_Serie, 23, 8, 14500}};
    for (const Serie &s : serien) {
        ASSERT_EQ(s.s->anzahl, s.anzahl);
        for (int n = 0; n < s.anzahl; ++n) {
            const Stegtraeger_Produkt &p = s.s->produkte[n];
            SCOPED_TRACE(p.name);
            EXPECT_EQ(p.nr, n);
            EXPECT_EQ(p.hf, 39);
            EXPECT_EQ(p.hw, p.h - 78);
            EXPECT_EQ(p.zf, (p.h - 38) / 2);
            // The name carries width and height.
            const std::string name = p.name;
            EXPECT_EQ(name.substr(name.find(' ') + 8),
                      std::to_string(int(p.b)) + "/" + std::to_string(int(p.h)));
            const Querschnitt q = querschnitt(p, s.t_web);
            EXPECT_NEAR(p.I, (q.I_flansch + q.I_steg) / 1e4, 0.55);           // cm^4, rounded
            EXPECT_NEAR(p.i, std::sqrt((q.I_flansch + q.I_steg) / q.A), 0.5);  // mm, rounded
            const double E = (s.E_flange * q.I_flansch + 5300 * q.I_steg) / (q.I_flansch + q.I_steg);
            EXPECT_NEAR(p.E / 1000, E, 0.6);                                  // N/mm^2, rounded
            // EI, E and I are each rounded to whole numbers.
            EXPECT_NEAR(p.EI, p.E / 1000 * p.I * 1e-5, 0.5 + 1e-4 * p.EI);  // kNm^2
            EXPECT_NEAR(p.GA, 2100 * s.t_web * (p.h - 48) / 1e6, 0.005);      // MN, rounded
        }
    }
}

TEST_F(IJoist, FirstFactorStays)
{
    Steico_Joist_Check(1000);
    Steico_Joist_Check(1);
    EXPECT_EQ(Steico_Joist_Serie.faktor, 1000);
    EXPECT_EQ(Steico_Joist_Serie.E_flansch, 13800 * 1000.0);
    EXPECT_EQ(Steico_Joist_Serie.E_steg, 5300 * 1000.0);
    EXPECT_EQ(Steico_Joist_Serie.G_steg, 2100 * 1000.0);
    EXPECT_EQ(Steico_Joist_Serie.produkte[0].E, 14044 * 1000.0);
    EXPECT_EQ(Steico_Joist_Serie.rho_flansch, 480);  // not scaled
    EXPECT_EQ(std::string(Steico_Joist_Serie.name), "Steico Joist");
    Stegtraeger_Produkt *wall = Steico_Wall_Init(1);
    EXPECT_EQ(wall, Steico_Wall_Serie.produkte);
    EXPECT_EQ(wall[7].E, 10636);
    EXPECT_EQ(std::string(wall[7].name), "SW LVL,HB 60/300");
    EXPECT_EQ(wall[3].zusatzwerte[11], 27.3);
}

TEST_F(IJoist, Search)
{
    Steico_Joist_Check(1000);
    struct Case {
        double h, b;
        int index;
    } cases[] = {{300, 60, 10}, {300, 70, 3}, {250, 45, -1}, {299.5, 60.5, 10}, {160, 45, 20}, {500, 90, 19}};
    for (const Case &c : cases)
        EXPECT_EQ(Stegtraeger_Suchen(&Steico_Joist_Serie, c.h, c.b), c.index) << c.h << " " << c.b;
    Stegtraeger_Serie leer{};
    EXPECT_EQ(Stegtraeger_Suchen(&leer, 300, 60), -1);
    EXPECT_EQ(Stegtraeger_Suchen(nullptr, 300, 60), -1);
}

TEST_F(IJoist, AreasAndMass)
{
    Steico_Wall_Check(1000);
    const Stegtraeger_Serie *w = &Steico_Wall_Serie;
    EXPECT_EQ(Stegtraeger_Gurtflaeche(w, 0), 3510);
    EXPECT_EQ(Stegtraeger_Masse(w, 0), 2127600);  // 3510 * 480 + 82 * 6 * 900
    double a1 = -1, a2 = -1, a3 = -1;
    Stegtraeger_Wirkflaechen(w, 0, 20, 50, &a1, &a2, &a3);
    EXPECT_EQ(a1, 9666);
    EXPECT_EQ(a2, 11226);
    EXPECT_EQ(a3, 9666);
    // Positions outside the series give nothing instead of reading past it.
    for (int bad : {-1, 8, 1000}) {
        EXPECT_EQ(Stegtraeger_Gurtflaeche(w, bad), 0);
        EXPECT_EQ(Stegtraeger_Masse(w, bad), 0);
        a1 = -1;
        Stegtraeger_Wirkflaechen(w, bad, 20, 50, &a1, nullptr, nullptr);
        EXPECT_EQ(a1, -1);
    }
    EXPECT_EQ(Stegtraeger_Gurtflaeche(&Steico_Joist_Serie, 0), 0);  // not filled yet
    EXPECT_EQ(Stegtraeger_Masse(nullptr, 0), 0);
}

// EN 1995-1-1 Table 3.1: LVL (EN 14374) as solid timber in service classes 1 and 2; hardboard
// HB.HLA2 (EN 622-2) 0.30 / 0.45 / 0.65 / 0.85 / 1.10 in class 1 and 0.20 / 0.30 / 0.45 / 0.60
// in class 2 (the instantaneous value of class 2 is 0.80 in the standard; the series keeps 0.9).
TEST_F(IJoist, ModificationFactors)
{
    const double lvl[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    const double hb[2][5] = {{0.3, 0.45, 0.65, 0.85, 1.1}, {0.2, 0.3, 0.45, 0.6, 0.9}};
    for (int nkl = 1; nkl <= 2; ++nkl) {
        for (int kled = 0; kled < 5; ++kled) {
            EXPECT_EQ(Stegtraeger_kmod_LVL(nkl, kled), lvl[kled]);
            EXPECT_EQ(Stegtraeger_kmod_Gurt(nkl, kled), lvl[kled]);
            EXPECT_EQ(Stegtraeger_kmod_Steg(nkl, kled), hb[nkl - 1][kled]);
        }
        // Class 5: short and instantaneous action together, the mean of the two.
        EXPECT_DOUBLE_EQ(Stegtraeger_kmod_Steg(nkl, 5), (hb[nkl - 1][3] + hb[nkl - 1][4]) / 2);
    }
    EXPECT_EQ(Stegtraeger_kmod_Steg(2, 5), 0.75);
    EXPECT_EQ(Stegtraeger_kmod_Steg(3, 0), 0);
    EXPECT_EQ(Stegtraeger_kmod_LVL(1, 8), 0);
    EXPECT_EQ(Stegtraeger_kmod_LVL(1, -1), 0);
    EXPECT_EQ(Stegtraeger_kmod_Steg(0, 2), 0);
}

TEST_F(IJoist, CatalogueRowsReadableBeforeFilling)
{
    ASSERT_EQ(Steico_Joist_Serie.produkte, nullptr);
    const Stegtraeger_Produkt *p = Stegtraeger_Katalog_Produkt(-13, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p->name), "SJ LVL,HB 45/300");
    EXPECT_EQ(Stegtraeger_Katalog_Produkt(-13, 23), nullptr);
    EXPECT_EQ(Stegtraeger_Katalog_Produkt(-12, -1), nullptr);
    EXPECT_EQ(Stegtraeger_Katalog_Produkt(19, 0), nullptr);
    EXPECT_GT(Mat_Wichte(-13, 3), 0);
}

TEST_F(IJoist, ChoiceListsFillTheSeriesAndRecolour)
{
    int breite = 0, anzahl = 0;
    PS_List_Entry *w = Steico_Wall_Liste(&breite, &anzahl, 7);
    EXPECT_EQ(breite, 16);
    EXPECT_EQ(anzahl, 8);
    EXPECT_EQ(Steico_Wall_Serie.faktor, 1000);
    EXPECT_STREQ(w[0].text, "SW LVL,HB 45/160");
    EXPECT_STREQ(w[7].text, "SW LVL,HB 60/300");
    EXPECT_EQ(w[3].color, 7);
    EXPECT_EQ(Steico_Wall_Liste(&breite, &anzahl, 9), w);
    EXPECT_EQ(w[3].color, 9);
    PS_List_Entry *j = Steico_Joist_Liste(&breite, &anzahl, 1);
    EXPECT_EQ(anzahl, 23);
    EXPECT_STREQ(j[22].text, "SJ LVL,HB 60/500");
    EXPECT_STREQ(j[20].text, "SJ LVL,HB 45/160");
}

}  // namespace

namespace {

// A unit factor below 1 gives no series: before, 0 and -1000 filled it with moduli 0 and below,
// and the Check functions kept them for the life of the process.
TEST_F(IJoist, UnitFactorBelowOneFillsNothing)
{
    for (int faktor : {0, -1, -1000, INT_MIN}) {
        SCOPED_TRACE(faktor);
        EXPECT_EQ(Steico_Wall_Init(faktor), nullptr);
        EXPECT_EQ(Steico_Joist_Init(faktor), nullptr);
        EXPECT_EQ(Steico_Wall_Check(faktor), nullptr);
        EXPECT_EQ(Steico_Joist_Check(faktor), nullptr);
        EXPECT_EQ(Steico_Wall_Serie.produkte, nullptr);
        EXPECT_EQ(Steico_Joist_Serie.anzahl, 0);
    }
    // The first sound factor fills the series, with moduli above 0.
    ASSERT_NE(Steico_Wall_Check(1000), nullptr);
    EXPECT_GT(Steico_Wall_Serie.E_flansch, 0);
    EXPECT_GT(Steico_Wall_Serie.produkte[0].E, 0);
}

}  // namespace
