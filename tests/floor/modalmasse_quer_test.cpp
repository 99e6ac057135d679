// The span factor k of a beam floor that has stiffness across its beams (a screed acting across,
// given stiffnesses with one across, I-joists under a screed): the modal mass comes from the floor
// strip with its foundation c = EI_q (pi / B)^4, on both roads. The stiffness across lifts the
// spans' first mode more than the second (whose half-wave along is shorter), the two move together
// and a walker excites both: M* falls.
//
// Reference: the tests' own strip model (streifenmodell.h), every mode of the first half-wave across
// (dense, Jacobi rotations) in the forced response, with its stiffnesses worked by hand here:
// C24 100/240 at 625 mm, E0,mean 11 000 N/mm^2 (EN 338): EI = 11e6 * 0.1 * 0.24^3 / 12 / 0.625
// = 2027.52 kNm^2/m; a 50 mm screed, E 25 000 N/mm^2: 25e6 * 0.05^3 / 12 = 260.4167 kNm^2/m along
// (with the beams) and across; mass (g + 1.1) * 100 / 0.981 kg/m^2. C24 120/280 at 625 mm: EI =
// 11e6 * 0.12 * 0.28^3 / 12 / 0.625 = 3862.656 kNm^2/m.

#include "sanitizer_scale.h"
#include "floor/berechnung.h"
#include "floor/stegschub.h"
#include "floor_fixtures.h"
#include "materials/materialtyp.h"
#include "streifenmodell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace modalmasse_quer_test {

namespace {

enum class Boden { Estrich, Vorgabe, Stegtraeger };
enum class Linie { Starr, Holz, Stahl, Frei, Bettung };

// Bending stiffness per metre of floor of C24 beams b x h [m] at 625 mm [kNm^2/m].
constexpr double EI_balken(double b, double h) { return 11e6 * b * h * h * h / 12.0 / 0.625; }
constexpr double kEI_estrich = 25e6 * 0.05 * 0.05 * 0.05 / 12.0;                 // kNm^2/m

struct Fall {
    Boden boden;
    std::vector<double> felder;
    double B;  // mm
    Linie linie;
    double g = 1.5;        // kN/m^2 besides the screed
    double zeta = 0.02;
    int nachweis = 0;
    double I_frei = 489.8;  // cm^4, given girder
    double b = 100, h = 240;  // mm, the timber beams

    std::string text() const
    {
        std::ostringstream s;
        s << (boden == Boden::Estrich ? "C24 100/240, screed across" : boden == Boden::Vorgabe ? "given EI_l / EI_q"
                                                                                                : "I-joists, screed across")
          << ", spans";
        for (double l : felder)
            s << " " << l;
        s << " m, B " << B << " mm, line " << static_cast<int>(linie);
        return s.str();
    }
};

void aufbauen(DECK61_DATA &d, const Fall &f, int methode)
{
    d.Reset();
    floor_fixtures::balkenlage<1>(d, 5, f.b, f.h, 625, f.B, {1.0}, f.g);
    d.cal_methode = methode;
    d.felder = QVector<double>(f.felder.begin(), f.felder.end());
    d.auflager.resize(static_cast<int>(f.felder.size()) - 1);
    d.daempfung = f.zeta;
    d.nachweis = f.nachweis;
    floor_fixtures::estrich_quer(d);
    if (f.boden == Boden::Stegtraeger) {
        d.holzart = MAT_STEICO_JOIST;
        d.holzguete = 12;  // 60/400
        d.balkenbreite = 60;
        d.balkenhoehe = 400;
    }
    if (f.boden == Boden::Vorgabe) {
        // The same floor by its stiffnesses: the screed weighs as before but acts only through them.
        d.EI_direkt = 1;
        d.EI_l_direkt = (EI_balken(f.b / 1000, f.h / 1000) + kEI_estrich) / 1000.0;
        d.EI_q_direkt = kEI_estrich / 1000.0;
        d.plattenwirkung = 0;
    }
    for (Auflager &a : d.auflager) {
        switch (f.linie) {
        case Linie::Holz:
            a.typ = 1;
            break;
        case Linie::Stahl:
            a.typ = 2;
            break;
        case Linie::Frei:
            a.typ = 3;
            a.E_frei = 210000;
            a.A_frei = 60;
            a.I_frei = f.I_frei;
            a.dichte_frei = 7.85;
            break;
        case Linie::Bettung:
            a.typ = 4;
            a.federsteifigkeit = 3000;
            a.masse_bettung = 40;
            break;
        default:
            break;
        }
    }
}

// The strip of the first half-wave across with the stiffnesses above (I-joists: the catalogue's EI
// of the joist over its spacing and its web's shear).
streifen::Streifenmodell modell(const DECK61_DATA &d, const Fall &f)
{
    streifen::Streifenmodell s;
    s.felder = f.felder;
    s.B = f.B / 1000.0;
    s.Dx = (f.boden == Boden::Stegtraeger ? Stegtraeger_EI_Katalog(d) / 0.625 : EI_balken(f.b / 1000, f.h / 1000)) +
           kEI_estrich;
    s.Dy = kEI_estrich;
    s.mu = (f.g + 1.1) / 9.81;
    s.GA = f.boden == Boden::Stegtraeger ? Stegschub_GA_je_m(d) * 1000 : 0.0;
    // 16 elements a span hold k to 1e-4 in bending; the I-joists' shear-flexible elements converge
    // more slowly (h^2): 24 hold them to about 1e-3.
    s.je_feld = f.boden == Boden::Stegtraeger ? 24 : 16;
    for (const Auflager &a : d.auflager) {
        if (a.typ == 0) {
            s.linien.push_back(streifen::Linie{});
            continue;
        }
        Auflager q = a;
        q.setze_rechenquerschnitt();
        s.linien.push_back(a.typ == 4 ? streifen::nachgiebig(0, q.federsteifigkeit, q.dichte_eff)
                                      : streifen::nachgiebig(q.E_r * q.I_r, 0, q.dichte_eff * q.A_r));
    }
    return s;
}

struct Ergebnis {
    double k = NAN, a = NAN, f = NAN;
    bool erfuellt_a = false;
};

Ergebnis rechnen(const Fall &f, int methode)
{
    DECK61_DATA d;
    aufbauen(d, f, methode);
    Formularwerte form = Formularwerte_aus_Daten(d);
    EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
    return Ergebnis{d.k_beschl, d.a, d.f, d.a <= d.a_grenz};
}

}  // namespace

// Beam floors with stiffness across x near-equal spans x every support kind, on the approximation:
// k is the strip's with its foundation (before, the strip without it gave k up to 1.96 times this).
// The same floor entered by its stiffnesses gives the same k.
TEST(ModalMassAcross, BeamFloorTakesItsStiffnessAcrossIntoTheStrip)
{
    std::vector<Fall> faelle;
    for (Boden boden : {Boden::Estrich, Boden::Stegtraeger})
        for (double B : {3000.0, 1874.0})
            for (const std::vector<double> &felder :
                 {std::vector<double>{5.5, 5.5}, std::vector<double>{6.818, 6.93}, std::vector<double>{5.31, 5.269}})
                for (Linie linie : {Linie::Starr, Linie::Holz, Linie::Stahl, Linie::Frei, Linie::Bettung})
                    faelle.push_back({boden, felder, B, linie});
    for (Boden boden : {Boden::Estrich, Boden::Stegtraeger})
        faelle.push_back({boden, {4.6, 5.0, 4.8}, 2500, Linie::Starr});
    const int schritt = sanitizer_scale::Stride(7);
    for (size_t i = 0; i < faelle.size(); i += static_cast<size_t>(schritt)) {
        const Fall &f = faelle[i];
        SCOPED_TRACE(f.text());
        DECK61_DATA d;
        aufbauen(d, f, 1);
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        const double k_modell = modell(d, f).zwangsschwingung(f.zeta).k;
        const double genau = f.boden == Boden::Stegtraeger ? 1.5e-3 : 5e-4;
        EXPECT_NEAR(d.k_beschl / k_modell, 1.0, genau) << "k " << d.k_beschl << " against the strip's " << k_modell;
        if (f.boden == Boden::Estrich && f.B == 3000.0) {
            Fall vorgabe = f;
            vorgabe.boden = Boden::Vorgabe;
            const Ergebnis v = rechnen(vorgabe, 1);
            EXPECT_NEAR(v.k / d.k_beschl, 1.0, 1e-9);
        }
    }
}

// The reviewers' floors (an all-mode strip with c of their own): on the plate road (EN, zeta 0.02,
// B 3.0 m, 5.5 + 5.5 m on a given girder I 489.8 cm^4) modes 6.8985 / 7.2944 Hz and k 1.7991, where
// the strip without c gave 2.5645 and a 0.2497 m/s^2 (comfortable) for 0.3559 (perceptible); on a
// rigid line (C24 120/280 at 625, 6.818 + 6.93 m, B 1.874 m) k 1.4531 for 1.8669; the research
// method's approximation (the same beams, 5.310 + 5.269 m, B 2.199 m, g 5.06, zeta 0.04, I 4377.5
// cm^4) a 0.1177 m/s^2 against the limit 0.10, where 0.0997 passed. Both roads take the same k.
TEST(ModalMassAcross, ReviewersFloors)
{
    const Fall platte{Boden::Estrich, {5.5, 5.5}, 3000, Linie::Frei};
    const Ergebnis p = rechnen(platte, 0), n = rechnen(platte, 1);
    EXPECT_NEAR(p.f, 6.898, 2e-3);
    EXPECT_NEAR(p.k, 1.7991, 2e-3);
    EXPECT_NEAR(p.a, 0.3559, 5e-4);
    EXPECT_NEAR(n.k / p.k, 1.0, 1e-12);

    Fall forschung{Boden::Estrich, {5.310, 5.269}, 2199, Linie::Frei, 5.06, 0.04, 1, 4377.5, 120, 280};
    const Ergebnis r = rechnen(forschung, 1);
    EXPECT_NEAR(r.a, 0.1177, 1e-3);
    EXPECT_FALSE(r.erfuellt_a);
}

TEST(ModalMassAcross, RigidLineUnderHeavierBeams)
{
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 5, 120, 280, 625, 1874, {6.818, 6.93}, 1.5);
    floor_fixtures::estrich_quer(d);
    d.daempfung = 0.02;
    Formularwerte form = Formularwerte_aus_Daten(d);
    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
    EXPECT_NEAR(d.k_beschl, 1.4531, 2e-3);
}

}  // namespace modalmasse_quer_test
