// Two roads that must agree: over a grid of floors the approximation formulas may be coarser than
// the plate model, but never less safe. For every floor that both roads calculate:
//   f_approx <= 1.02 f_plate   and   w_approx >= 0.98 w_plate.
// The plate model is checked against its own references elsewhere (beam strips, Navier, Timoshenko
// beams); this grid needs no reference value: where the two roads part, one of them is wrong.
//
// The grid: beam floors of three sizes (C14 80/200 at 500 mm, C24 100/240 at 625 mm, C24 120/280
// at 800 mm, taking turns over the spans and widths) without and with a 50 mm cement screed acting
// across, I-joists (Steico Joist 60/400 at 625 mm), cross-laminated plates (five 40 mm layers of
// C24) one-way and two-way, board-stack plates of 180 mm C24 one-way and two-way (EI_q/EI 0.1);
// one to four spans, equal and unequal; floor widths 0.3, 1 and 3 times the longest span; on rigid
// intermediate lines and on timber, steel and given girders and on a bedding; with and without
// continuity; both verification methods (EN 1995-1-1 and the research report's).
//
// Allowed exception, because the program says so on paper:
// - A floor of three or more spans on a flexible line: the approximation has no strip for it
//   and refuses the floor ("nachgiebige Lagerung", pointing to the plate model). The grid checks
//   that it refuses.
//
// A second grid holds the approximation to its own floor strip, solved in the test by the tests'
// strip model (streifenmodell.h) with the approximation's own stiffness terms along the spans, its
// mass, the stiffness across as a foundation where it lets the plate span both ways, and each
// line a spring with its mass: yielding lines under unequal spans, three spans with short outer
// spans, one span against two with a vanishing second span.

#include "sanitizer_scale.h"
#include "floor/berechnung.h"
#include "floor/plattenmodell.h"
#include "floor/stegschub.h"
#include "floor_fixtures.h"
#include "materials/materialtyp.h"
#include "streifenmodell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Decke { Balken, BalkenEstrichQuer, Stegtraeger, BspEinachsig, BspZweiachsig, BsthEinachsig, BsthZweiachsig };
enum class Lager { Starr, Holz, Stahl, Frei, Bettung };

const char *name(Decke k)
{
    switch (k) {
    case Decke::Balken: return "beam floor";
    case Decke::BalkenEstrichQuer: return "beam floor, screed across";
    case Decke::Stegtraeger: return "I-joists";
    case Decke::BspEinachsig: return "CLT one-way";
    case Decke::BspZweiachsig: return "CLT two-way";
    case Decke::BsthEinachsig: return "board stack one-way";
    case Decke::BsthZweiachsig: return "board stack two-way";
    }
    return "";
}

const char *name(Lager l)
{
    switch (l) {
    case Lager::Starr: return "rigid";
    case Lager::Holz: return "timber girder";
    case Lager::Stahl: return "steel girder";
    case Lager::Frei: return "given girder";
    case Lager::Bettung: return "bedding";
    }
    return "";
}

// Beam sections of the beam floors: grade index (0 C14, 5 C24), b, h, spacing [mm].
struct Balken {
    int guete;
    double b, h, e;
};
const Balken kBalken[] = {{0, 80, 200, 500}, {5, 100, 240, 625}, {5, 120, 280, 800}};

struct Boden {
    Decke art;
    std::vector<double> felder;
    double breite_zu_spann;  // floor width / longest span
    Lager lager;
    bool durchlauf;
    int nachweis;
    int balken = 1;  // index into kBalken (beam floors)

    std::string text() const
    {
        std::ostringstream s;
        s << name(art);
        if (art == Decke::Balken || art == Decke::BalkenEstrichQuer) {
            const Balken &q = kBalken[balken];
            s << " " << q.b << "/" << q.h << " at " << q.e << " (grade " << q.guete << ")";
        }
        s << ", spans";
        for (double l : felder)
            s << " " << l;
        s << " m, B = " << breite_zu_spann << " l_max, " << name(lager) << (durchlauf ? ", continuity" : "")
          << (nachweis ? ", research method" : ", EN 1995-1-1");
        return s.str();
    }
};

void aufbauen(DECK61_DATA &d, const Boden &b, int methode)
{
    double l_max = 0;
    for (double l : b.felder)
        l_max = std::max(l_max, l);
    const double B = 1000.0 * b.breite_zu_spann * l_max;
    d.Reset();
    switch (b.art) {
    case Decke::Balken:
    case Decke::BalkenEstrichQuer:
    case Decke::Stegtraeger:
        if (b.art == Decke::Stegtraeger) {
            floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, B, {5.0}, 1.5);
        } else {
            const Balken &q = kBalken[b.balken];
            floor_fixtures::balkenlage<1>(d, q.guete, q.b, q.h, q.e, B, {5.0}, 1.5);
        }
        if (b.art == Decke::BalkenEstrichQuer) {
            floor_fixtures::estrich_quer(d);
        }
        if (b.art == Decke::Stegtraeger) {
            d.holzart = MAT_STEICO_JOIST;
            d.holzguete = 12;  // 60/400
            d.balkenbreite = 60;
            d.balkenhoehe = 400;
        }
        break;
    case Decke::BspEinachsig:
    case Decke::BspZweiachsig:
        floor_fixtures::bsp_5x40<1>(d, B, {5.0}, 2.0);
        d.bsph_einachsig = b.art == Decke::BspEinachsig;
        break;
    case Decke::BsthEinachsig:
    case Decke::BsthZweiachsig:
        floor_fixtures::brettstapel<1>(d, 180, 0.1, B, {5.0}, 2.0);
        d.bsth_einachsig = b.art == Decke::BsthEinachsig;
        break;
    }
    d.drillsteifigkeit = 100;
    d.cal_methode = methode;
    d.nachweis = b.nachweis;
    d.durchlaufwirkung = b.durchlauf;
    d.felder = QVector<double>(b.felder.begin(), b.felder.end());
    d.auflager.clear();
    for (size_t i = 1; i < b.felder.size(); ++i) {
        Auflager a;  // a new record's girders: C24 200/400, HE 300 A S235, E 210000 I 150000
        switch (b.lager) {
        case Lager::Starr: a.typ = 0; break;
        case Lager::Holz: a.typ = 1; break;
        case Lager::Stahl: a.typ = 2; break;
        case Lager::Frei: a.typ = 3; break;
        case Lager::Bettung:
            a.typ = 4;
            a.federsteifigkeit = 2000;
            break;
        }
        d.auflager.append(a);
    }
}

struct Ergebnis {
    QString abgewiesen;
    double f = 0, w = 0;
    double w_rost = 0;  // the plate model's w where its own joists under the layer across governed
};

Ergebnis rechnen(const Boden &b, int methode)
{
    DECK61_DATA d;
    aufbauen(d, b, methode);
    Formularwerte form = Formularwerte_aus_Daten(d);
    Ergebnis e;
    e.abgewiesen = cal_frequenz(d, form);
    e.f = d.f;
    e.w = d.w;
    e.w_rost = d.erg_w_rost;
    return e;
}

std::vector<Boden> raster()
{
    const std::vector<std::vector<double>> spannweiten = {
        {5.0}, {4.0, 4.0}, {4.5, 3.0}, {4.0, 4.0, 4.0}, {5.0, 4.0, 3.0}, {4.0, 4.0, 4.0, 4.0}, {5.5, 4.4, 3.3, 2.2}};
    const Decke arten[] = {Decke::Balken,        Decke::BalkenEstrichQuer, Decke::Stegtraeger,   Decke::BspEinachsig,
                           Decke::BspZweiachsig, Decke::BsthEinachsig,     Decke::BsthZweiachsig};
    const Lager nachgiebig[] = {Lager::Holz, Lager::Stahl, Lager::Frei, Lager::Bettung};
    std::vector<Boden> alle;
    int zaehler = 0;
    for (Decke art : arten)
        for (size_t s = 0; s < spannweiten.size(); ++s)
            for (int w = 0; w < 3; ++w) {
                const double breite = std::vector<double>{0.3, 1.0, 3.0}[static_cast<size_t>(w)];
                std::vector<Lager> lager = {Lager::Starr};
                if (spannweiten[s].size() > 1) {
                    // The flexible kinds take turns, so that each meets each floor kind on two spans.
                    lager.push_back(nachgiebig[(s + static_cast<size_t>(alle.size())) % 4]);
                }
                for (Lager l : lager) {
                    ++zaehler;
                    // The beam sizes take turns over spans and widths.
                    const int balken = static_cast<int>((s + static_cast<size_t>(w)) % 3);
                    alle.push_back({art, spannweiten[s], breite, l, zaehler % 2 == 0, (zaehler / 2) % 2, balken});
                }
            }
    // Under the sanitizers every seventh floor: still every floor kind, number of spans, width,
    // support kind, continuity and method, each floor kind on both methods and refused on a flexible
    // line of three or more spans, and floors of two spans of every kind and on every support kind
    // (every third floor missed the widest floors).
    std::vector<Boden> teil;
    for (size_t i = 0; i < alle.size(); i += sanitizer_scale::Stride(7))
        teil.push_back(alle[i]);
    return teil;
}

TEST(TwoRoadsGrid, ApproximationNeverLessSafeThanThePlateModel)
{
    const std::vector<Boden> boeden = raster();
    int verglichen = 0, abgewiesen = 0, rost = 0;
    for (const Boden &b : boeden) {
        SCOPED_TRACE(b.text());
        const Ergebnis n = rechnen(b, 1);
        const Ergebnis p = rechnen(b, 0);
        ASSERT_TRUE(p.abgewiesen.isEmpty()) << p.abgewiesen.toStdString();
        if (!(p.f > 0 && std::isfinite(p.f) && p.w > 0 && std::isfinite(p.w))) {
            ADD_FAILURE() << "plate model without a result: f = " << p.f << " Hz, w = " << p.w << " mm";
            continue;
        }
        const bool flexibel = b.lager != Lager::Starr;
        if (b.felder.size() >= 3 && flexibel) {
            // Exception 1: refused on paper, with the reason.
            EXPECT_TRUE(n.abgewiesen.contains(QStringLiteral("nachgiebige Lagerung"))) << n.abgewiesen.toStdString();
            ++abgewiesen;
            continue;
        }
        ASSERT_TRUE(n.abgewiesen.isEmpty()) << n.abgewiesen.toStdString();
        ++verglichen;
        EXPECT_LE(n.f, 1.02 * p.f) << "f_approx = " << n.f << " Hz, f_plate = " << p.f << " Hz, ratio "
                                   << n.f / p.f;
        // Where the plate model's w is that of the floor's own joists under the layer across
        // (narrow beam floors), the approximation takes the same lower bound, on every line kind.
        if (n.w_rost > 0)
            ++rost;
        EXPECT_GE(n.w, 0.98 * p.w) << "w_approx = " << n.w << " mm, w_plate = " << p.w << " mm, ratio " << n.w / p.w;
    }
    // The grid reaches floors where the grillage governs the approximation.
    EXPECT_GT(rost, 0);
    // The grid reaches the exception and compares most floors.
    EXPECT_GT(abgewiesen, 0);
    EXPECT_GT(verglichen, static_cast<int>(boeden.size()) / 2);
}

// The research method states the stiffness criterion under 2 kN, EN 1995-1-1 under 1 kN; both take
// the same floor, the same path and the same frequency. So on every floor and in both paths the
// research method's w is exactly twice EN's and f is the same; also when the user switches the
// method on the same project data and calculates again (the window's road), after the other path
// ran on it. Floors of two spans of the grid (every floor kind, width and support kind, continuity
// on and off): a two-way CLT floor 4.5 + 3 m, B 13.5 m on a bedding gives 0.1875 mm/kN and
// 0.3749 mm under 2 kN in the approximation (the reaction spread over the width that carries the
// load), 0.1870 and 0.3740 in the plate model.
TEST(TwoRoadsGrid, ResearchMethodTakesTwiceTheDeflectionOfTheSameFloor)
{
    int verglichen = 0;
    for (Boden b : raster()) {
        if (b.felder.size() != 2)
            continue;
        for (int methode : {1, 0}) {
            SCOPED_TRACE(b.text() + (methode ? ", approximation" : ", plate model"));
            b.nachweis = 0;
            const Ergebnis en = rechnen(b, methode);
            b.nachweis = 1;
            const Ergebnis forschung = rechnen(b, methode);
            ASSERT_TRUE(en.abgewiesen.isEmpty() && forschung.abgewiesen.isEmpty());
            EXPECT_EQ(forschung.f, en.f);
            EXPECT_NEAR(forschung.w, 2 * en.w, 1e-12 * en.w);
            // The same data, switched: the other path first, then the other verification method.
            DECK61_DATA d;
            aufbauen(d, b, 1 - methode);
            d.nachweis = 0;
            Formularwerte form = Formularwerte_aus_Daten(d);
            cal_frequenz(d, form);
            d.cal_methode = methode;
            d.nachweis = 1;
            cal_frequenz(d, form);
            EXPECT_EQ(d.f, forschung.f);
            EXPECT_NEAR(d.w, forschung.w, 1e-12 * forschung.w);
            ++verglichen;
        }
    }
    EXPECT_GT(verglichen, sanitizer_scale::Count(100, 20));
}

// The approximation against its own floor strip, solved in the test: its frequency is never above
// the strip's by more than 0.5 % on any spans and any line (on a yielding line it is the strip's;
// on rigid lines the continuity factor is a lower bound), and its acceleration never below the
// one from the strip's own modal mass (its span factor k at most the strip's modal-mass ratio).
// The grid: every floor kind; two spans 5 + 0.5, 1, 2, 3.5, 5 m and 4.5 + 3 m on rigid lines,
// timber, steel and given girders and a bedding of 5000 kN/m^2; three spans 0.6 / 5 / 0.6 m and
// 1.2 / 6 / 1.2 m on rigid lines; one span of 5 m against 5 + 0.05 m; widths 1 and 3 times the
// longest span. The strip has 24 elements a span (its frequencies to 1e-6).
TEST(TwoRoadsGrid, ApproximationNeverAboveItsOwnStrip)
{
    const std::vector<std::vector<double>> spannweiten = {{5.0, 0.5}, {5.0, 1.0}, {5.0, 2.0}, {5.0, 3.5},
                                                          {5.0, 5.0}, {4.5, 3.0}, {0.6, 5.0, 0.6},
                                                          {1.2, 6.0, 1.2}, {5.0}, {5.0, 0.05}};
    const Decke arten[] = {Decke::Balken,        Decke::BalkenEstrichQuer, Decke::Stegtraeger,   Decke::BspEinachsig,
                           Decke::BspZweiachsig, Decke::BsthEinachsig,     Decke::BsthZweiachsig};
    const Lager lager_arten[] = {Lager::Starr, Lager::Holz, Lager::Stahl, Lager::Frei, Lager::Bettung};
    int gitterpunkt = 0;
    for (Decke art : arten)
        for (const std::vector<double> &felder : spannweiten)
            for (Lager lager : lager_arten) {
                if (lager != Lager::Starr && felder.size() != 2)
                    continue;
                for (double breite : {1.0, 3.0}) {
                    // Under the sanitizers every seventh point: still every floor kind with every
                    // line, every spans with every line, and both widths.
                    if (++gitterpunkt % sanitizer_scale::Stride(7) != 0)
                        continue;
                    const Boden b{art, felder, breite, lager, false, 0, 1};
                    SCOPED_TRACE(b.text());
                    DECK61_DATA d;
                    aufbauen(d, b, 1);
                    if (lager == Lager::Bettung)
                        d.auflager[0].federsteifigkeit = 5000;
                    Formularwerte form = Formularwerte_aus_Daten(d);
                    ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
                    // The strip of the approximation's own terms.
                    streifen::Streifenmodell s;
                    s.felder = felder;
                    s.B = d.deckenbreite / 1000.0;
                    s.Dx = d.erg_EI * 1000;
                    s.mu = d.erg_m / 1000;
                    s.GA = Stegschub_GA_je_m(d) * 1000;
                    s.je_feld = 24;
                    // The two-way factor sqrt(1 + 1 / (k_f^2 r^4)) is the foundation EI_q (pi / B)^4.
                    if (d.erg_k_zweiachsig > 1)
                        s.Dy = d.erg_EI_q * 1000;
                    for (size_t i = 1; i < felder.size(); ++i) {
                        const Auflager &a = d.auflager[static_cast<int>(i) - 1];
                        if (lager == Lager::Starr) {
                            s.linien.push_back(streifen::Linie{});
                            continue;
                        }
                        // The line as the program's girder records give it (their section by hand
                        // in the girder tests): EI_g, or the bedding's k, with the mass per metre.
                        Auflager q = a;
                        q.setze_rechenquerschnitt();
                        s.linien.push_back(lager == Lager::Bettung
                                               ? streifen::nachgiebig(0, q.federsteifigkeit, q.dichte_eff)
                                               : streifen::nachgiebig(q.E_r * q.I_r, 0, q.dichte_eff * q.A_r));
                    }
                    const double f_streifen = s.frequenz(1);
                    EXPECT_LE(d.f, 1.005 * f_streifen)
                        << "f_approx = " << d.f << " Hz, strip " << f_streifen << " Hz, ratio " << d.f / f_streifen;
                    const double k_streifen = felder.size() == 1 ? 1.0 : s.modalmassen_verhaeltnis(1);
                    const double a_streifen = d.a * d.k_beschl / k_streifen;
                    // 0.1 %: the shear-flexible elements with a cubic mass converge more slowly
                    // than the bending ones (I-joists within 0.06 % at 24 elements a span).
                    EXPECT_GE(d.a, a_streifen * (1 - 1e-3))
                        << "a = " << d.a << " m/s^2, from the strip's modal mass " << a_streifen << " (k "
                        << d.k_beschl << " against " << k_streifen << ")";
                }
            }
}


// Where two modes of the strip lie close (a yielding line whose girder mode meets the spans' mode),
// a walker excites both: the span factor k is the modal mass that gives the strip's forced response,
// every mode with the floor's damping, the largest over the load point and over the excitation
// frequencies f1 (1 -+ 5 zeta). Reference: the tests' strip model (streifenmodell.h) with every one
// of its modes (dense, Jacobi rotations), fed with the approximation's own strip terms; both roads
// take the same k. The floors: a board stack 120 mm C24 (across 0.02 of along) two-way with a 50 mm
// screed across, 5 + 5 m, B 5 m, on a timber girder C24 200/400 without eccentricity (modes 6.22 and
// 6.28 Hz; the first mode's k 2.625 gave half the acceleration); the beam floor C24 100/240 at 625
// mm, 5.5 + 5.5 m, B 5 m, 1.5 kN/m^2, on a given girder (E 210000, A 60 cm^2, 7.85 t/m^3) of
// I = 4822.3 cm^4 (5.973 / 5.980 Hz) and 5111.7 cm^4 (where the first mode's k jumped from 2.65 to
// 2.00); CLT 5 x 40 mm one-way, 5 + 5.0127 and 5 + 5.0628 m, on an HE 300 A without eccentricity.
// At a coincidence 1/k is about the sum of the two modes' 1/k (both resonate at once).
struct Nah_Boden {
    const char *name;
    Decke art;
    std::vector<double> felder;
    Lager lager;
    double I_frei = 0;  // cm^4 (given girder)
};

void nah_aufbauen(DECK61_DATA &d, const Nah_Boden &b, int methode)
{
    d.Reset();
    const double B = 5000;
    switch (b.art) {
    case Decke::BsthZweiachsig:
        floor_fixtures::brettstapel<1>(d, 120, 0.02, B, {5.0}, 1.0);
        floor_fixtures::estrich_quer(d);
        d.bsth_einachsig = 0;
        break;
    case Decke::BspEinachsig:
        floor_fixtures::bsp_5x40<1>(d, B, {5.0}, 1.5);
        d.bsph_einachsig = 1;
        break;
    default:
        floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, B, {5.0}, 1.5);
        break;
    }
    d.cal_methode = methode;
    d.felder = QVector<double>(b.felder.begin(), b.felder.end());
    d.auflager.resize(1);
    Auflager &a = d.auflager[0];
    switch (b.lager) {
    case Lager::Holz:
        a.typ = 1;
        a.e = 0;
        break;
    case Lager::Stahl:
        a.typ = 2;
        a.e_stahl = 0;
        break;
    default:
        a.typ = 3;
        a.E_frei = 210000;
        a.A_frei = 60;
        a.I_frei = b.I_frei;
        a.dichte_frei = 7.85;
        break;
    }
}

// The strip model of a floor as the approximation's strip terms give it (as the grid above), with
// the given elements a span (16: frequencies to 1e-5, enough for k to 1e-4 beside a crossing).
streifen::Streifenmodell nah_streifen(const DECK61_DATA &d, int je_feld = 24)
{
    streifen::Streifenmodell s;
    s.felder.assign(d.felder.begin(), d.felder.end());
    s.B = d.deckenbreite / 1000.0;
    s.Dx = d.erg_EI * 1000;
    s.mu = d.erg_m / 1000;
    s.GA = Stegschub_GA_je_m(d) * 1000;
    s.je_feld = je_feld;
    if (d.erg_k_zweiachsig > 1)
        s.Dy = d.erg_EI_q * 1000;
    Auflager q = d.auflager[0];
    q.setze_rechenquerschnitt();
    s.linien = {streifen::nachgiebig(q.E_r * q.I_r, 0, q.dichte_eff * q.A_r)};
    return s;
}

struct Nah_Ergebnis {
    double k[2] = {0, 0}, a[2] = {0, 0};  // approximation, plate model
    double v_ferse = 0;                   // approximation
    double k_modell = 0, k_erste = 0;
};

Nah_Ergebnis nah_rechnen(const Nah_Boden &b)
{
    Nah_Ergebnis r;
    for (int methode : {1, 0}) {
        DECK61_DATA d;
        nah_aufbauen(d, b, methode);
        Formularwerte form = Formularwerte_aus_Daten(d);
        EXPECT_TRUE(cal_frequenz(d, form).isEmpty());
        r.k[methode == 0] = d.k_beschl;
        r.a[methode == 0] = d.a;
        if (methode == 1) {
            r.v_ferse = d.v_ferse;
            r.k_modell = nah_streifen(d).zwangsschwingung(d.daempfung).k;
            r.k_erste = d.erg_k_erste;
        }
    }
    return r;
}

TEST(TwoRoadsGrid, CloseModesTakeTheForcedResponseOfEveryMode)
{
    const Nah_Boden boeden[] = {
        {"board stack two-way, timber girder", Decke::BsthZweiachsig, {5.0, 5.0}, Lager::Holz},
        {"beam floor, given girder I 4822.3", Decke::Balken, {5.5, 5.5}, Lager::Frei, 4822.3},
        {"beam floor, given girder I 5111.7", Decke::Balken, {5.5, 5.5}, Lager::Frei, 5111.7},
        {"CLT one-way 5 + 5.0127, HE 300 A", Decke::BspEinachsig, {5.0, 5.0127}, Lager::Stahl},
        {"CLT one-way 5 + 5.0628, HE 300 A", Decke::BspEinachsig, {5.0, 5.0628}, Lager::Stahl},
        {"beam floor 5 + 5 m, HE 300 A", Decke::Balken, {5.0, 5.0}, Lager::Stahl},
    };
    for (const Nah_Boden &b : boeden) {
        SCOPED_TRACE(b.name);
        const Nah_Ergebnis r = nah_rechnen(b);
        // The program's k is the forced response's (the model's 24 elements a span to 2e-4), the
        // same on both roads, never above the first mode's own.
        EXPECT_NEAR(r.k[0] / r.k_modell, 1.0, 5e-4);
        EXPECT_EQ(r.k[1], r.k[0]);
        EXPECT_LE(r.k[0], r.k_erste * (1 + 1e-9));
        EXPECT_NEAR(r.a[1], r.a[0], 1e-12 * r.a[0]);
    }
    // The reviewers' values of an all-mode forced response (a transfer-matrix strip, zeta 1 %): the
    // board stack k 1.380, a 0.758 m/s^2, heel drop 0.0328 m/s (0.0172 with the first mode's k); the
    // beam floor at I 4822.3 cm^4 k about 1.16, a 4.59, where 1 / k lies near 1 / 2.649 + 1 / 2.000
    // (both modes resonate at once: 1.1474).
    const Nah_Ergebnis brett = nah_rechnen(boeden[0]);
    EXPECT_NEAR(brett.k[0], 1.380, 5e-4);
    EXPECT_NEAR(brett.a[0], 0.758, 5e-4);
    EXPECT_NEAR(brett.v_ferse, 0.0328, 5e-5);
    const Nah_Ergebnis balken = nah_rechnen(boeden[1]);
    EXPECT_NEAR(balken.k[0], 1.16, 5e-3);
    EXPECT_NEAR(balken.a[0], 4.59, 5e-3);
    EXPECT_NEAR(1 / balken.k[0], 1 / 2.649 + 1 / 2.000, 0.02);
}

// Sweeps through a crossing, in steps of 1 % of the girder's I (beam floor 5.5 + 5.5 m on the given
// girder, 4400 ... 5600 cm^4) and of 0.2 % of the second span (CLT 5 + 4.95 ... 5.11 m on the
// HE 300 A): the program's k follows the forced response of every mode (the strip model, as
// above), never lies above it, and steps no more than that response itself steps (near a crossing
// it moves up to about 10 % per 1 % of the girder's I, smoothly); the first mode's k jumped there.
TEST(TwoRoadsGrid, ForcedResponseIsContinuousThroughACrossing)
{
    std::vector<Nah_Boden> reihe;
    for (double I = 4400; I <= 5600; I *= 1.01)
        reihe.push_back({"beam floor, given girder", Decke::Balken, {5.5, 5.5}, Lager::Frei, I});
    const size_t balken = reihe.size();
    for (double l2 = 4.95; l2 <= 5.11; l2 *= 1.002)
        reihe.push_back({"CLT one-way, HE 300 A", Decke::BspEinachsig, {5.0, l2}, Lager::Stahl});
    double k_vorher = 0, modell_vorher = 0, erste_vorher = 0;
    double erste_sprung = 0;
    for (size_t i = 0; i < reihe.size(); ++i) {
        const Nah_Boden &b = reihe[i];
        SCOPED_TRACE(testing::Message() << b.name << ", I " << b.I_frei << " cm^4, spans " << b.felder[0] << " + "
                                        << b.felder[1] << " m");
        DECK61_DATA d;
        nah_aufbauen(d, b, 1);
        Formularwerte form = Formularwerte_aus_Daten(d);
        ASSERT_TRUE(cal_frequenz(d, form).isEmpty());
        const double modell = nah_streifen(d, 16).zwangsschwingung(d.daempfung).k;
        EXPECT_LE(d.k_beschl, modell * (1 + 5e-4));
        EXPECT_NEAR(d.k_beschl / modell, 1.0, 5e-4);
        if (i != 0 && i != balken) {
            const double schritt = std::fabs(d.k_beschl / k_vorher - 1);
            const double schritt_modell = std::fabs(modell / modell_vorher - 1);
            EXPECT_LE(schritt, schritt_modell + 1e-3) << "k " << k_vorher << " -> " << d.k_beschl;
            EXPECT_LE(schritt, 0.12);
        }
        if (i != 0 && i != balken)
            erste_sprung = std::max(erste_sprung, std::fabs(d.erg_k_erste / erste_vorher - 1));
        k_vorher = d.k_beschl;
        modell_vorher = modell;
        erste_vorher = d.erg_k_erste;
    }
    // The sweeps pass a crossing: the first mode's own k jumps there (2.65 to 2.00 and 2.23 to 1.36).
    EXPECT_GT(erste_sprung, 0.2);
}

}  // namespace
