// What a project file gives back is what was typed: a floor saved and reopened calculates to the
// same numbers and the same verdict, whatever digits the form accepted.

#include "floor/berechnung.h"
#include "floor/inpdatei.h"
#include "floor/nachweis_urteil.h"
#include "floor/plattenmodell.h"
#include "floor_fixtures.h"

#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace projektdatei_werte_test {

namespace {

void rechnen(DECK61_DATA &d)
{
    Formularwerte form = Formularwerte_aus_Daten(d);
    cal_frequenz(d, form);
    plattenmodell_zuruecksetzen();
}

void gespeichert_und_geoeffnet(const DECK61_DATA &d, DECK61_DATA &r)
{
    EXPECT_EQ(Inp_Datei_Lesen(Inp_Datei_Schreiben(d), &r), 0);
}

// A beam floor of one span with given stiffnesses, none across: the deflection under 1 kN
// spreads over one beam spacing, b_ef = e = 0.625 m.
void gegebene_steifigkeit(DECK61_DATA &d, int nachweis, double l, double EI_l)
{
    floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {l}, 2.0);
    d.nachweis = nachweis;
    d.a_Bild72 = 0.5;
    d.EI_direkt = 1;
    d.EI_l_direkt = EI_l;
    d.EI_q_direkt = 0;
}

}  // namespace

// Typed with all five decimals the field takes, the stiffness held the deflection a hair below its
// limit; the file kept six digits, and the reopened project failed it without a word.
TEST(ProjectFileValues, AFloorOnItsLimitKeepsItsVerdictAfterSaveAndReopen)
{
    // EN 1995-1-1, 7.3.3, eq. 7.3 with the deflection under 1 kN, by hand:
    // w = l^3 / (48 EI b_ef) = 6.5^3 / (48 * 18308.34 * 0.625) = 0.49999982 mm <= 0.5 mm;
    // with 18.3083 it would be 0.50000091 mm.
    const struct {
        const char *was;
        int nachweis;
        double l, EI_l;
        double w_hand;  // mm; 0 where the test has no hand value of its own
    } faelle[] = {
        {"EN 1995-1-1", 0, 6.5, 18.30834, 6.5 * 6.5 * 6.5 / (48 * 18308.34 * 0.625) * 1000},
        {"research method", 1, 6.504, 36.68431, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        DECK61_DATA d;
        gegebene_steifigkeit(d, f.nachweis, f.l, f.EI_l);
        DECK61_DATA wieder;
        gespeichert_und_geoeffnet(d, wieder);
        EXPECT_EQ(wieder.EI_l_direkt, f.EI_l);
        EXPECT_EQ(wieder.felder.value(0), f.l);
        rechnen(d);
        rechnen(wieder);
        if (f.w_hand > 0) {
            EXPECT_NEAR(d.w, f.w_hand, 1e-9);
        }
        EXPECT_NEAR(f.w_hand > 0 ? f.w_hand : d.w, Durchbiegung_Grenze(d), 1e-6);
        EXPECT_LE(d.w, Durchbiegung_Grenze(d));
        EXPECT_TRUE(Kriterium_Erfuellt(d, Kriterium::Steifigkeit));
        EXPECT_EQ(wieder.w, d.w);
        EXPECT_EQ(wieder.f, d.f);
        EXPECT_EQ(Kriterium_Erfuellt(wieder, Kriterium::Steifigkeit), Kriterium_Erfuellt(d, Kriterium::Steifigkeit));
        EXPECT_EQ(Nachweis_beurteilen(wieder, true).urteil, Nachweis_beurteilen(d, true).urteil);
    }
}

// Every real of a project, drawn over the magnitudes the fields accept (up to 1e8 with five
// decimals, ratios with seven, section values with three), reads back bit for bit, and the
// file written from what was read is the same bytes. Values with six significant digits or
// fewer are written as the text stream always wrote them.
TEST(ProjectFileValues, EveryRealReadsBackBitForBit)
{
    std::mt19937_64 zufall(84);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    std::uniform_int_distribution<int> dekade(-8, 7), stellen(1, 10), dekade_estrich(-8, 1);
    // A decimal of n significant digits as a user types it: the double nearest to it.
    const auto wert_bis = [&](bool sechs, std::uniform_int_distribution<int> &dekaden) {
        const int n = sechs ? std::min(stellen(zufall), 6) : stellen(zufall);
        char text[40];
        std::snprintf(text, sizeof text, "%.*e", n - 1, mantisse(zufall) * std::pow(10.0, dekaden(zufall)));
        return std::strtod(text, nullptr);
    };
    const auto wert = [&](bool sechs) { return wert_bis(sechs, dekade); };
    for (int fall = 0; fall < 200; ++fall) {
        const bool sechs = fall % 2 == 1;
        SCOPED_TRACE(testing::Message() << "case " << fall << (sechs ? ", six digits" : ""));
        DECK61_Werte d;
        d.felder = {wert(sechs), wert(sechs), wert(sechs)};
        d.balkenbreite = wert(sechs);
        d.daempfung = wert(sechs);
        d.EI_verhaeltnis = wert(sechs);
        d.estrich_d = wert(sechs);
        d.estrich_g = wert_bis(sechs, dekade_estrich);  // a screed weighs at most 100 kN/m^2
        d.einwirkungen = {{wert(sechs), QStringLiteral("Last")}};
        d.auflager.resize(2);
        for (Auflager &a : d.auflager) {
            a.I_frei = wert(sechs);
            a.A_frei = wert(sechs);
            a.I_stahl = wert(sechs);
            a.A_stahl = wert(sechs);
            a.federsteifigkeit = wert(sechs);
            a.masse_zusatz_frei = wert(sechs);
            a.masse_bettung = wert(sechs);
            a.e_stahl = -wert(sechs);
        }
        d.matfrei_bsp.anzahl = 1;
        d.matfrei_bsp.schicht[0].dicke = wert(sechs);
        d.EI_direkt = 1;
        d.EI_l_direkt = wert(sechs);
        d.EI_q_direkt = wert(sechs);
        const QByteArray datei = Inp_Datei_Schreiben(d);
        DECK61_Werte r;
        ASSERT_EQ(Inp_Datei_Lesen(datei, &r), 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.felder[i], d.felder[i]);
        EXPECT_EQ(r.balkenbreite, d.balkenbreite);
        EXPECT_EQ(r.daempfung, d.daempfung);
        EXPECT_EQ(r.EI_verhaeltnis, d.EI_verhaeltnis);
        EXPECT_EQ(r.estrich_d, d.estrich_d);
        EXPECT_EQ(r.estrich_g, d.estrich_g);
        EXPECT_EQ(r.einwirkungen[0].g, d.einwirkungen[0].g);
        for (int i = 0; i < 2; ++i) {
            const Auflager &a = d.auflager[i], &b = r.auflager[i];
            EXPECT_EQ(b.I_frei, a.I_frei);
            EXPECT_EQ(b.A_frei, a.A_frei);
            EXPECT_EQ(b.I_stahl, a.I_stahl);
            EXPECT_EQ(b.A_stahl, a.A_stahl);
            EXPECT_EQ(b.federsteifigkeit, a.federsteifigkeit);
            EXPECT_EQ(b.masse_zusatz_frei, a.masse_zusatz_frei);
            EXPECT_EQ(b.masse_bettung, a.masse_bettung);
            EXPECT_EQ(b.e_stahl, a.e_stahl);
        }
        EXPECT_EQ(r.matfrei_bsp.schicht[0].dicke, d.matfrei_bsp.schicht[0].dicke);
        EXPECT_EQ(r.EI_l_direkt, d.EI_l_direkt);
        EXPECT_EQ(r.EI_q_direkt, d.EI_q_direkt);
        EXPECT_EQ(Inp_Datei_Schreiben(r), datei);
        if (sechs) {
            // The six-digit text of the text stream, as every file so far held it.
            QString alt;
            QTextStream(&alt) << d.felder[0] << ' ' << d.felder[1] << ' ' << d.felder[2];
            const QByteArray z = datei.split('\n')[4] + datei.split('\n')[5] + datei.split('\n')[6];
            EXPECT_EQ(z, alt.toLatin1().split(' ').join('\r') + '\r');
        }
    }
}

}  // namespace projektdatei_werte_test
