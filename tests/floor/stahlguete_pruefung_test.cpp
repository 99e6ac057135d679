// A steel girder of a listed grade takes E and G from the grade table, whatever values the record
// holds (an older file may carry others): the check before the calculation judges those values,
// not the stored ones they replace. EN 1993-1-1, 3.2.6: E = 210000 N/mm^2, G = 81000 N/mm^2.

#include "floor/berechnung.h"
#include "floor_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Beam floor C24 120/260 at 625 mm, 2 x 3.5 m, 5 m wide, 1.8 kN/m^2, plate model, the middle line
// on a steel girder HE 200 A (A 53.83 cm^2, I 3692 cm^4, e_r 50 mm) of grade "S235".
void stahlunterzug(DECK61_DATA &d, int guete, double E, double G)
{
    floor_fixtures::balkenlage<0>(d, 5, 120, 260, 625, 5000, {3.5, 3.5}, 1.8);
    Auflager &a = d.auflager[0];
    a.typ = 2;
    a.stahlguete = guete;
    std::snprintf(a.profil, sizeof a.profil, "HE200A");
    a.name2 = QStringLiteral("HE 200 A");
    a.A_stahl = 53.83;
    a.I_stahl = 3692;
    a.e_stahl = 50;
    a.E_stahl = E;
    a.G_stahl = G;
}

double frequenz(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
    return d.f;
}

TEST(SteelGradeCheck, ListedGradeIsCheckedOnTheGradesModuli)
{
    constexpr int kS235 = 5;
    struct Fall {
        double E, G;
    };
    DECK61_DATA referenz;
    stahlunterzug(referenz, kS235, 210000, 81000);
    const double f_referenz = frequenz(referenz);
    ASSERT_GT(f_referenz, 0);
    for (const Fall &c : {Fall{210000, -80000}, Fall{210000, 0}, Fall{-1, 81000}, Fall{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.E << " " << c.G);
        DECK61_DATA d;
        stahlunterzug(d, kS235, c.E, c.G);
        Formularwerte form = Formularwerte_aus_Daten(d);
        EXPECT_TRUE(Rechnung_Pruefen(d, form).isEmpty());
        // The same girder entered with other stored moduli: the same floor.
        EXPECT_EQ(frequenz(d), f_referenz);
        EXPECT_EQ(d.auflager[0].E_stahl, 210000);
        EXPECT_EQ(d.auflager[0].G_stahl, 81000);
    }
}

TEST(SteelGradeCheck, FreeSteelIsCheckedOnItsOwnModuli)
{
    DECK61_DATA d;
    stahlunterzug(d, -99, 210000, -80000);
    Formularwerte form = Formularwerte_aus_Daten(d);
    const QString grund = Rechnung_Pruefen(d, form);
    EXPECT_TRUE(grund.contains(QStringLiteral("G-Modul G = -80000 N/mm²"))) << grund.toStdString();
}

}  // namespace
