// A calculation reads what the user entered and never writes it: the project file saved after
// calculating is the one saved before, and the same floor calculated twice, or after the other
// method, gives the same numbers. Given stiffnesses ("Steifigkeiten direkt vorgeben") imply plate
// action across (EI_q > 0) or a plate carrying one way (EI_q = 0) without ticking either box.

#include "floor/berechnung.h"
#include "floor/inpdatei.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace eingaben_bleiben_test {

namespace {

void eingaben_rechnen(DECK61_DATA &d, int methode)
{
    d.cal_methode = methode;
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
    plattenmodell_zuruecksetzen();
}

struct Boden {
    const char *name;
    std::function<void(DECK61_DATA &)> bauen;
};

// Floors with given stiffnesses in force, under EN 1995-1-1 (whose inputs the form keeps).
const Boden kBoeden[] = {
    {"beam floor, screed without plate action, given EI_q > 0",
     [](DECK61_DATA &d) {
         floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.5);
         floor_fixtures::estrich_quer(d);
         d.plattenwirkung = 0;
         d.EI_direkt = 1;
         d.EI_l_direkt = 2.0;
         d.EI_q_direkt = 0.05;
     }},
    {"beam floor, given EI_q = 0",
     [](DECK61_DATA &d) {
         floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.5}, 1.5);
         d.EI_direkt = 1;
         d.EI_l_direkt = 2.0;
         d.EI_q_direkt = 0;
     }},
    {"two-way cross-laminated plate, given EI_q = 0",
     [](DECK61_DATA &d) {
         floor_fixtures::bsp_5x40<1>(d, 4000, {4.0, 4.0}, 2.0);
         d.EI_direkt = 1;
         d.EI_l_direkt = 5.8;
         d.EI_q_direkt = 0;
     }},
    {"two-way cross-laminated plate with screed, given EI_q > 0",
     [](DECK61_DATA &d) {
         floor_fixtures::bsp_5x40<1>(d, 4000, {5.0}, 2.0);
         floor_fixtures::estrich_quer(d);
         d.plattenwirkung = 0;
         d.EI_direkt = 1;
         d.EI_l_direkt = 5.8;
         d.EI_q_direkt = 1.5;
     }},
};

void bauen(const Boden &b, DECK61_DATA &d)
{
    b.bauen(d);
    d.nachweis = 0;
}

void expect_gleich(double a, double b)
{
    if (std::isnan(a))
        EXPECT_TRUE(std::isnan(b));
    else
        EXPECT_DOUBLE_EQ(a, b);
}

void expect_gleiche_ergebnisse(const DECK61_DATA &a, const DECK61_DATA &b)
{
    expect_gleich(a.f, b.f);
    expect_gleich(a.w, b.w);
    expect_gleich(a.v, b.v);
    expect_gleich(a.v_ferse, b.v_ferse);
    expect_gleich(a.a, b.a);
    expect_gleich(a.n40, b.n40);
}

}  // namespace

// Calculated by either method, under EN 1995-1-1 or the research method (whose own deflection
// limit takes the place of Figure 7.2's a), the file saved afterwards holds what was entered.
TEST(EingabenBleiben, SavedFileIsTheOneSavedBeforeCalculating)
{
    for (const Boden &b : kBoeden) {
        for (int methode : {1, 0}) {
            for (int nachweis : {0, 1}) {
                SCOPED_TRACE(testing::Message() << b.name << ", method " << methode << ", verification " << nachweis);
                DECK61_DATA d;
                bauen(b, d);
                d.cal_methode = methode;
                d.nachweis = nachweis;
                d.a_Bild72 = 1.7;
                const QByteArray vorher = Inp_Datei_Schreiben(d);
                eingaben_rechnen(d, methode);
                EXPECT_EQ(Inp_Datei_Schreiben(d), vorher);
            }
        }
    }
}

// The same floor calculated twice, or after the other method, gives what a fresh copy gives.
TEST(EingabenBleiben, ResultDoesNotDependOnEarlierCalculations)
{
    for (const Boden &b : kBoeden) {
        for (int methode : {1, 0}) {
            SCOPED_TRACE(testing::Message() << b.name << ", method " << methode);
            DECK61_DATA frisch;
            bauen(b, frisch);
            eingaben_rechnen(frisch, methode);
            DECK61_DATA zweimal;
            bauen(b, zweimal);
            eingaben_rechnen(zweimal, methode);
            eingaben_rechnen(zweimal, methode);
            expect_gleiche_ergebnisse(frisch, zweimal);
            DECK61_DATA nach_anderer;
            bauen(b, nach_anderer);
            eingaben_rechnen(nach_anderer, 1 - methode);
            eingaben_rechnen(nach_anderer, methode);
            expect_gleiche_ergebnisse(frisch, nach_anderer);
        }
    }
}

// While given stiffnesses are in force the form greys the screed's plate action: ticked or not,
// it changes no number.
TEST(EingabenBleiben, GreyedPlateActionChangesNothingUnderGivenStiffnesses)
{
    for (const Boden &b : kBoeden) {
        for (int methode : {1, 0}) {
            SCOPED_TRACE(testing::Message() << b.name << ", method " << methode);
            DECK61_DATA ohne, mit;
            bauen(b, ohne);
            bauen(b, mit);
            ohne.plattenwirkung = 0;
            mit.plattenwirkung = 1;
            mit.cal_methode = methode;
            if (!Steifigkeiten_direkt_verwendet(mit))
                continue;
            eingaben_rechnen(ohne, methode);
            eingaben_rechnen(mit, methode);
            expect_gleiche_ergebnisse(ohne, mit);
        }
    }
}

}  // namespace eingaben_bleiben_test
