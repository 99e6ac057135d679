// Numbers the report uses are derived on the page: each one's formula, its inputs and where a fixed
// value comes from, read back from the rendered PDF's text and recomputed from the printed numbers
// (within the rounding of their printed digits) or against a hand value named beside it.

#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bericht_fixture.h"
#include "clt/bsp.h"
#include "floor/schwingung.h"
#include "materials/materialtyp.h"
#include "materials/matlisten.h"
#include "platform/oliview/olv_layout.h"

namespace herleitung {
using namespace berichttest;

constexpr double kPi = 3.14159265358979323846;

bool pdf_lesbar() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

bool Enthaelt(const std::string &bytes, const std::string &text) { return bytes.find(text) != std::string::npos; }

// A number as printed, with the half unit of its last printed digit.
struct Zahl {
    double wert = std::nan("");
    double halb = 0;
};

// The numbers of the first place in text that matches muster, every "#" one printed number;
// empty when nothing matches.
std::vector<Zahl> Zeile(const QString &text, const QString &muster)
{
    QString re = QRegularExpression::escape(muster);
    re.replace(QStringLiteral("\\#"), QStringLiteral("(-?[0-9]+(?:\\.[0-9]+)?)"));
    const QRegularExpressionMatch m = QRegularExpression(re).match(text);
    std::vector<Zahl> zahlen;
    for (int i = 1; m.hasMatch() && i <= m.lastCapturedIndex(); ++i) {
        const QString z = m.captured(i);
        const int punkt = z.indexOf(QLatin1Char('.'));
        zahlen.push_back({z.toDouble(), 0.5 * std::pow(10.0, punkt < 0 ? 0 : -(z.size() - punkt - 1))});
    }
    return zahlen;
}

QString Text(DECK61_DATA &d) { return Bericht_Pdf_Text(d).simplified(); }

// The unit impulse velocity by EN 1995-1-1 (7.6) as the report prints it with its numbers: n40, m, b,
// l and v.
const QString kV76 = QStringLiteral("v = 4 (0.4 + 0.6 n₄₀) / (m b l + 200) = 4 (0.4 + 0.6 × #) / "
                                    "(# × # × # + 200) = # mm/(Ns²) (DIN EN 1995-1-1, (7.6))");

// The exact fundamental frequency of a beam continuous over two spans r and 1 on rigid supports,
// relative to the simply supported span 1: each span, hinged at its far end, resists a rotation at
// the middle support with EI beta (coth(beta l) - cot(beta l)); the two resistances cancel at the
// eigenvalue (Euler-Bernoulli beam, e.g. Blevins, Formulas for Natural Frequency and Mode Shape,
// table 8-1's continuous beams). r = 1 gives pi, r -> 0 the clamped-hinged 3.9266.
double zweifeld_exakt(double r)
{
    const auto g = [](double y) { return 1.0 / std::tanh(y) - 1.0 / std::tan(y); };
    double lo = kPi + 1e-12, hi = std::min(3.9266, kPi / r - 1e-12);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (g(mid) + g(r * mid) < 0 ? lo : hi) = mid;
    }
    const double x = 0.5 * (lo + hi);
    return (x / kPi) * (x / kPi);
}


// The continuity factor of 4.5 + 3.0 m stands with its formula, its r and its source, and the
// printed numbers give it: r = 3 / 4.5 = 0.6667, k(r) = 1.2111 by the printed polynomial. The
// polynomial lies below the exact two-span beam (own model above: 1.2197, 0.7 % higher), never more
// than 3.2 % (the note printed beside it).
TEST(BerichtHerleitung, DurchlauffaktorMitFormelUndQuelle)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 5000, {4.5, 3.0}, 1.5);
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto k = Zeile(text, QStringLiteral("k(r) = 1.55743 - 1.763639 r + 5.954181 r² - 11.35562 r³ + 10.29283 "
                                              "r⁴ - 3.685897 r⁵ = #, r = lmin / lmax = # / # = #"));
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[1].wert, 3.0);
    EXPECT_EQ(k[2].wert, 4.5);
    EXPECT_NEAR(k[3].wert, 3.0 / 4.5, k[3].halb);
    const double r = k[3].wert;
    const double polynom = 1.55743 - 1.763639 * r + 5.954181 * r * r - 11.35562 * std::pow(r, 3) +
                           10.29283 * std::pow(r, 4) - 3.685897 * std::pow(r, 5);
    EXPECT_NEAR(k[0].wert, polynom, k[0].halb + 1e-4);  // r rounded to 4 digits moves k by < 1e-4
    const auto kf = Zeile(text, QStringLiteral("kf = #, l = # m"));
    ASSERT_EQ(kf.size(), 2u);
    EXPECT_NEAR(kf[0].wert, k[0].wert, kf[0].halb + k[0].halb);
    const double exakt = zweifeld_exakt(3.0 / 4.5);
    EXPECT_NEAR(exakt, 1.2197, 1e-4);
    EXPECT_LE(k[0].wert, exakt);
    EXPECT_GE(k[0].wert, 0.968 * exakt);
    EXPECT_TRUE(text.contains(QStringLiteral("Näherungspolynom der Grundfrequenz des Zweifeldträgers auf starren "
                                             "Auflagern")));
}

// Fixed values that decide a verdict say where they come from: the acceleration limit 0.70 m/s²
// is this program's own under EN 1995-1-1 (which names none); the 0.1 of the walker's force is the
// Fourier coefficient of the harmonic that meets floors of 4.5 to 8 Hz (not of the first, which
// lies at the step rate of about 2 Hz), and the 0.4 is said.
TEST(BerichtHerleitung, FestwerteMitHerkunft)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 5, 100, 220, 625, 5000, {5.0}, 2.5);
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("agrenz = 0.70 m/s²: Grenzwert dieses Programms für den Nachweis nach "
                                             "DIN EN 1995-1-1")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.1: Fourierkoeffizient der Harmonischen der Gehkraft, die eine Decke "
                                             "von 4.5 bis 8 Hz trifft")));
    EXPECT_TRUE(text.contains(QStringLiteral("0.4: die Resonanz baut sich nur teilweise auf")));
    EXPECT_FALSE(text.contains(QStringLiteral("ersten Harmonischen")));
}

// A beam floor with little stiffness across: the unit impulse velocity of EN 1995-1-1 (7.6) would
// lie above one beam strip's; the strip's value is printed as the one used, and the value of (7.6)
// it replaced stands with its numbers, which give it: v = 4 (0.4 + 0.6 n40) / (m b l + 200).
TEST(BerichtHerleitung, EinheitsimpulsMitDemErsetztenWert)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.0}, 1.5);
    d.EI_direkt = 1;
    d.EI_l_direkt = 2.02752;
    d.EI_q_direkt = 1e-5;
    d.ausfuehrlich = 1;
    Rechnen(d);
    ASSERT_EQ(d.v_formel, 4);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto z = Zeile(text, kV76);
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(z[2].wert, 5.0);  // b, the floor width
    EXPECT_EQ(z[3].wert, 4.0);  // l
    const double v = 4000.0 * (0.4 + 0.6 * z[0].wert) / (z[1].wert * z[2].wert * z[3].wert + 200.0);
    EXPECT_NEAR(z[4].wert, v, z[4].halb + v * z[1].halb / z[1].wert);
    const auto benutzt = Zeile(text, QStringLiteral("v = # mm/(Ns²) ≤ vgrenz"));
    ASSERT_EQ(benutzt.size(), 1u);
    EXPECT_LT(benutzt[0].wert, z[4].wert);
    EXPECT_NEAR(benutzt[0].wert, 1000.0 * d.v, benutzt[0].halb);
}

// The plate's unit impulse velocity stands with the span it took and the formulas of n40 and
// v_grenz, and the printed numbers give every value. By hand for the plate of five 40 mm C24
// layers, two-way, one span of 4.0 m, b = 5.0 m: EI_laengs / EI_quer = 5808 / 1525.33 = 3.8077
// (layer sums); n40 = ((40/f)^2 - 1)^1/4 b/l (EI_l/EI_q)^1/4 (EN 1995-1-1 (7.7)), v by (7.6),
// v_grenz = b^(f zeta - 1) with b = 100 for a = 1.5 mm/kN (Figure 7.2, (7.4)).
TEST(BerichtHerleitung, PlatteEinheitsimpulsMitSpannweiteUndFormeln)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    for (int methode : {0, 1}) {
        SCOPED_TRACE(methode);
        DECK61_DATA d;
        if (methode == 0)
            floor_fixtures::bsp_5x40<0>(d, 5000, {4.0}, 1.5);
        else
            floor_fixtures::bsp_5x40<1>(d, 5000, {4.0}, 1.5);
        d.bsph_einachsig = 0;
        d.daempfung = 0.02;
        d.ausfuehrlich = 1;
        Rechnen(d);
        ASSERT_EQ(d.v_formel, 1);
        const QString text = Text(d);
        SCOPED_TRACE(text.toStdString());
        const auto n = Zeile(text, QStringLiteral("n₄₀ = ((40 / fe)² - 1)1/4 × b / l × (EIlängs / EIquer)1/4 = ((40 / #)² - "
                                                  "1)1/4 × # / # × (#)1/4 = # (DIN EN 1995-1-1, (7.7)), l = # m "
                                                  "(längstes Feld)"));
        ASSERT_EQ(n.size(), 6u);
        EXPECT_NEAR(n[0].wert, d.f, n[0].halb);
        EXPECT_EQ(n[1].wert, 5.0);
        EXPECT_EQ(n[2].wert, 4.0);
        EXPECT_EQ(n[5].wert, 4.0);
        EXPECT_NEAR(n[3].wert, 5808.0 / 1525.3333, n[3].halb);
        const double n40 = std::pow(std::pow(40.0 / n[0].wert, 2) - 1.0, 0.25) * 5.0 / 4.0 * std::pow(n[3].wert, 0.25);
        EXPECT_NEAR(n[4].wert, n40, n[4].halb + 2e-4);
        const auto v = Zeile(text, kV76);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ(v[0].wert, n[4].wert);
        EXPECT_NEAR(v[1].wert, 1.5 * 100 / 0.981, v[1].halb);
        const double v_hand = 4000.0 * (0.4 + 0.6 * v[0].wert) / (v[1].wert * 5.0 * 4.0 + 200.0);
        EXPECT_NEAR(v[4].wert, v_hand, v[4].halb + v_hand * v[1].halb / v[1].wert);
        const auto g = Zeile(text, QStringLiteral("vgrenz = b7.2(f ζ - 1) m/(Ns²) = #(# × # - 1) m/(Ns²) = # mm/(Ns²) "
                                                  "(DIN EN 1995-1-1, (7.4), b7.2 aus Bild 7.2)"));
        ASSERT_EQ(g.size(), 4u);
        EXPECT_EQ(g[0].wert, 100.0);
        EXPECT_EQ(g[2].wert, 0.02);
        const double v_grenz = 1000.0 * std::pow(100.0, g[1].wert * 0.02 - 1.0);
        EXPECT_NEAR(g[3].wert, v_grenz, g[3].halb + v_grenz * std::log(100.0) * 0.02 * g[1].halb);
        const auto relation = Zeile(text, QStringLiteral("v = # mm/(Ns²) ≤ vgrenz = # mm/(Ns²)"));
        ASSERT_EQ(relation.size(), 2u);
        EXPECT_EQ(relation[0].wert, v[4].wert);
        EXPECT_EQ(relation[1].wert, g[3].wert);
    }
}

// The shear modulus of the plate's torsional term says what it was taken from: where the layers'
// G differ it is their mean weighted by each layer's share of GI_T, t_i^3/6 + 2 t_i z_i^2. By
// hand for 5 x 40 mm, C30/C24/C22/C24/C30 (G 750/690/630 N/mm^2, EN 338): weights 522 666.7 (outer),
// 138 666.7, 10 666.7 (middle), sum t^3/6 = 1 333 333.3; G = (2 x 522 666.7 x 750 + 2 x
// 138 666.7 x 690 + 10 666.7 x 630) / 1 333 333.3 = 736.56 N/mm^2.
TEST(BerichtHerleitung, SchubmodulVerschiedenerLagenGewichtet)
{
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<1>(d, 5000, {4.0}, 1.5);
    const int guete[5] = {7, 5, 4, 5, 7};
    for (int i = 0; i < 5; ++i)
        d.matfrei_bsp.schicht[i].guete = guete[i];
    BSP_Typ_Berechnen(&d.matfrei_bsp);
    d.bsph_einachsig = 0;
    d.drillsteifigkeit = 100;
    d.ausfuehrlich = 1;
    Rechnen(d);
    const std::string bytes = Bericht(d);
    EXPECT_TRUE(Enthaelt(bytes, "= 736.56 N/mm\xCE/2\xCEr, GI")) << bytes;
    EXPECT_TRUE(Enthaelt(bytes, "die Lagen haben verschiedene Schubmoduln 750/690/630 N/mm\xCE/2\xCEr: G ist ihr"));
    EXPECT_FALSE(Enthaelt(bytes, "alle Lagen haben diesen Schubmodul"));
    // The plate model prints the same G (with the torsion percentage) and says where it comes from.
    d.cal_methode = 0;
    Rechnen(d);
    const std::string platte = Bericht(d);
    EXPECT_TRUE(Enthaelt(platte, " + 736.56 \x9E 0.2000")) << platte;
    EXPECT_TRUE(Enthaelt(platte, "p = 100.0 %, GI"));
    EXPECT_TRUE(Enthaelt(platte, "die Lagen haben verschiedene Schubmoduln 750/690/630 N/mm\xCE/2\xCEr: G ist ihr"));
    // The same plate of one grade: G is the layers' own.
    DECK61_DATA gleich;
    floor_fixtures::bsp_5x40<1>(gleich, 5000, {4.0}, 1.5);
    gleich.bsph_einachsig = 0;
    gleich.drillsteifigkeit = 100;
    gleich.ausfuehrlich = 1;
    Rechnen(gleich);
    const std::string einheitlich = Bericht(gleich);
    EXPECT_TRUE(Enthaelt(einheitlich, "= 690.00 N/mm\xCE/2\xCEr, GI"));
    EXPECT_TRUE(Enthaelt(einheitlich, "alle Lagen haben diesen Schubmodul"));
}

// One symbol per quantity: the bedding's stiffness is k_B, never the k of the span factor; the
// width b_A over which it spreads the reaction stands with its rule and numbers, and the printed
// numbers give it and the bedding's settlement: b_A = min(b; l / 1.1 (EI_quer / EI_laengs)^1/4),
// w_uz = 1000 / (b_A k_B). By hand for the plate of five 40 mm layers, rigid in shear, over
// 4.5 + 3.0 m on a bedding of 5000 kN/m^2: EI_quer / EI_laengs = 1525.33 / 5808 = 0.262626,
// b_A = 4.5 / 1.1 x 0.262626^1/4 = 2.929 m, w_uz = 1000 / (2.929 x 5000) = 0.0683 mm.
TEST(BerichtHerleitung, BettungMitEigenemSymbolUndBreite)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<0>(d, 6000, {4.5, 3.0}, 1.5);
    d.auflager[0].typ = 4;
    d.auflager[0].federsteifigkeit = 5000;
    d.durchlaufwirkung = 0;
    d.schubverf_x = d.schubverf_y = 0;
    d.ausfuehrlich = 1;
    Rechnen(d);
    const std::string bytes = Bericht(d);
    EXPECT_TRUE(Enthaelt(bytes, "Bettung mit Federsteifigkeit mit k\xCE\\B\xCEr = 5000.000 kN/m"));
    EXPECT_FALSE(Enthaelt(bytes, " k = 5000"));
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto w = Zeile(text, QStringLiteral("wuz = 1000 / (bA kB) = 1000 / (# × #) = # mm"));
    const auto b = Zeile(text, QStringLiteral("bA = min(b; l / 1.1 × (EIquer / EIlängs)1/4) = min(#; # / 1.1 × #1/4) = # m"));
    ASSERT_EQ(w.size(), 3u);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].wert, 6.0);
    EXPECT_EQ(b[1].wert, 4.5);
    EXPECT_NEAR(b[2].wert, 1525.3333 / 5808.0, b[2].halb + 1e-6);
    EXPECT_NEAR(b[3].wert, 2.929, b[3].halb);
    EXPECT_NEAR(b[3].wert, std::min(b[0].wert, b[1].wert / 1.1 * std::pow(b[2].wert, 0.25)), b[3].halb + 1e-5);
    EXPECT_EQ(w[0].wert, b[3].wert);
    EXPECT_EQ(w[1].wert, 5000.0);
    EXPECT_NEAR(w[2].wert, 1000.0 / (w[0].wert * w[1].wert), w[2].halb + 1000.0 / (w[0].wert * w[1].wert) * w[0].halb / w[0].wert);
}

// The approximation's strip of two spans on a bedding: its foundation from the stiffness across is
// c = EI_quer (pi / b)^4 with b the floor width (the first half-wave across), printed with its
// numbers. By hand for the plate of five 40 mm layers, rigid in shear, 4 m wide: EI_quer =
// 1525.333 kNm^2/m, c = 1525.333 (pi / 4)^4 = 580.40 kN/m^3.
TEST(BerichtHerleitung, BettungAusDerQuersteifigkeitMitDerBreite)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<1>(d, 4000, {4.5, 4.0}, 1.5);
    d.auflager[0].typ = 4;
    d.auflager[0].federsteifigkeit = 5000;
    d.schubverf_x = d.schubverf_y = 0;
    d.bsph_einachsig = 0;
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(text.contains(QStringLiteral("b'")));
    const auto c = Zeile(text, QStringLiteral("c = EIquer (π / b)⁴ = # kNm²/m × (π / #)⁴ = # kN/m³ (b Deckenbreite)"));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0].wert, 1525.333, c[0].halb);
    EXPECT_EQ(c[1].wert, 4.0);
    EXPECT_NEAR(c[2].wert, 580.40, 0.01);
    EXPECT_TRUE(text.contains(QStringLiteral("Zwischenauflager als Feder kuz = kB = 5000")));
    // The deflection's bedding settles over b_A = min(b; l / 1.1 (EI_quer / EI_laengs)^1/4):
    // 4.5 / 1.1 x (1525.333 / 5808)^1/4 = 2.929 m, w_uz = 1000 / (2.929 x 5000) = 0.068 mm.
    const auto w = Zeile(text, QStringLiteral("wuz = 1 kN / (bA kB) = # mm"));
    const auto b = Zeile(text, QStringLiteral("bA = min(b; l / 1.1 × (EIquer / EIlängs)1/4) = min(#; # / 1.1 × #1/4) = # m"));
    ASSERT_EQ(w.size(), 1u);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].wert, 4.0);
    EXPECT_EQ(b[1].wert, 4.5);
    EXPECT_NEAR(b[2].wert, 1525.3333 / 5808.0, b[2].halb + 1e-6);
    EXPECT_NEAR(b[3].wert, 2.929, b[3].halb);
    EXPECT_NEAR(w[0].wert, 1000.0 / (b[3].wert * 5000.0), w[0].halb + 1e-4);
}

// The load table's sum holds the loads alone; the window's total adds the screed. Both are named
// where a screed is on: 0.6 + 0.15 = 0.750 kN/m^2 and with the screed's 1.100 kN/m^2 1.850. The
// continuity line carries one blank between its words whichever way it reads.
TEST(BerichtHerleitung, LastsummeUndDurchlaufzeile)
{
    for (int estrich : {1, 0}) {
        SCOPED_TRACE(estrich);
        DECK61_DATA d;
        floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, 5000, {4.0, 3.0}, 0.6);
        d.einwirkungen.append({0.15, "Ausbau"});
        if (estrich) {
            floor_fixtures::estrich_quer(d);
            d.estrich_g = 1.1;
        }
        for (int durchlauf : {0, 1}) {
            d.durchlaufwirkung = durchlauf;
            Rechnen(d);
            const std::string bytes = Bericht(d);
            EXPECT_EQ(Enthaelt(bytes, "\xB2g = 0.750 kN/m\xCE/2\xCEr (Summe der Tabelle, ohne Estrich); mit dem "
                                      "Eigengewicht des Estrichs g\xCE\\Estrich\xCEr = 1.100 kN/m\xCE/2\xCEr: \xB2g + "
                                      "g\xCE\\Estrich\xCEr = 1.850 kN/m\xCE/2\xCEr (Summe im Eingabefenster)"),
                      estrich == 1);
            EXPECT_TRUE(Enthaelt(bytes, durchlauf ? "Durchlaufwirkung wird bei Steifigkeitskriterium ber\x81" "cksichtigt"
                                                  : "Durchlaufwirkung wird bei Steifigkeitskriterium nicht ber\x81"
                                                    "cksichtigt"));
            EXPECT_FALSE(Enthaelt(bytes, "  ber\x81" "cksichtigt"));
        }
    }
}

// A user-defined build-up of twenty layers of two material kinds under a name of 60 characters:
// every layer's thickness and material reaches the page, in order, continued on further lines
// (the build-up line used to end after some 250 bytes, mid-word).
TEST(BerichtHerleitung, AufbauEinerBenutzerplatteGanz)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<1>(d, 4000, {4.0}, 1.5);
    BSP_Typ &t = d.matfrei_bsp;
    std::snprintf(t.name, sizeof t.name, "%s", std::string(60, 'N').c_str());
    t.anzahl = BSP_MAX_SCHICHTEN;
    for (int i = 0; i < t.anzahl; ++i) {
        t.schicht[i].material = i % 2 ? MAT_BRETTSCHICHT_EC : MAT_NADELHOLZ;
        t.schicht[i].guete = i % 2 ? 0 : 1;
        t.schicht[i].richtung = i % 2;
        t.schicht[i].dicke = 10.5 + i;
    }
    BSP_Typ_Berechnen(&t);
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    int von = text.indexOf(QStringLiteral("(benutzerdefiniert), Aufbau "));
    ASSERT_GE(von, 0);
    for (int i = 0; i < BSP_MAX_SCHICHTEN; ++i) {
        const int bei = text.indexOf(QString::number(10.5 + i, 'f', 1), von);
        EXPECT_GT(bei, von) << "layer " << i;
        von = std::max(von, bei);
    }
    const QString nadel = QString::fromLatin1(Mat_Name(MAT_NADELHOLZ, 1));
    const QString bsh = QString::fromLatin1(Mat_Name(MAT_BRETTSCHICHT_EC, 0));
    for (int i = 0; i < BSP_MAX_SCHICHTEN; ++i) {
        const int bei = text.indexOf(i % 2 ? bsh : nadel, von);
        EXPECT_GT(bei, von) << "material of layer " << i;
        von = std::max(von, bei);
    }
}

// A load name with the euro sign, which code page 850 has not, prints "EUR", not the letter C
// cedilla at its Windows byte 0x80.
TEST(BerichtHerleitung, EuroZeichenAlsEUR)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 5000, {4.0}, 0.8);
    d.einwirkungen[0].name = QStringLiteral("Fußbodenaufbau „alt“ – 5 € Ölfarbe");
    Rechnen(d);
    const QString text = Text(d);
    EXPECT_TRUE(text.contains(QStringLiteral("5 EUR Ölfarbe"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Ç"))) << text.toStdString();
}

// ---- The plan ----------------------------------------------------------------------------------

// One record of the plan's drawing block: its number and values, the text of a text record.
struct Satz {
    int art = 0;
    std::vector<double> w;
    std::string text;
    std::string zeile;
};

// The records of the plan (the drawing block after the heading "Grundriss"), their coordinates
// in cm of paper, and its scale in cm of paper per m.
std::vector<Satz> Grundriss(const std::string &bytes, double *t)
{
    std::vector<Satz> saetze;
    const size_t kopf = bytes.find("Grundriss Ma\xE1stab 1:");
    if (kopf == std::string::npos)
        return saetze;
    *t = 100.0 / std::atof(bytes.c_str() + kopf + std::strlen("Grundriss Ma\xE1stab 1:"));
    size_t von = bytes.find("#SHOWGRAFIC", kopf);
    von = bytes.find("\n-1", von);
    von = bytes.find('\n', von + 3);  // the window line
    von = bytes.find('\n', von + 1);
    std::istringstream zeilen(bytes.substr(von + 1));
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (zeile == " -1")
            break;
        Satz s;
        s.zeile = zeile;
        const size_t auf = zeile.find('\xAE'), zu = zeile.find('\xAF');
        if (auf != std::string::npos && zu != std::string::npos)
            s.text = zeile.substr(auf + 1, zu - auf - 1);
        std::istringstream in(zeile.substr(0, auf));
        in >> s.art;
        double x;
        while (in >> x)
            s.w.push_back(x);
        saetze.push_back(s);
    }
    return saetze;
}

bool Ist_Zahl(const std::string &s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// Support numbers never run into each other or into a line: the floors of the complaints (8 spans
// with one of 0.3 m; 6 / 0.3 / 6 m; 0.3 / 0.25 / 0.3 / 6 / 0.2 / 0.2 m) and one of 12 short spans.
// Each number's box on paper (its width measured with the page's own font, 0.3 cm text, centred
// where the record puts it) lies above the floor's upper edge, where no support line runs, and
// between the outline's ends; no two boxes overlap; the length chain runs above them all.
TEST(BerichtGrundriss, NummernKollidierenNicht)
{
    const std::vector<std::vector<double>> faelle = {
        {5, 5, 0.3, 5, 5, 5, 5, 5}, {6, 0.3, 6}, {0.3, 0.25, 0.3, 6, 0.2, 0.2},
        {0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 9}};
    for (const auto &felder : faelle) {
        SCOPED_TRACE(felder.size());
        DECK61_DATA d;
        floor_fixtures::bsp_5x40<0>(d, 5000, {4.0}, 1.5);
        d.felder = QVector<double>(felder.begin(), felder.end());
        d.auflager.resize(d.felder.size() - 1);
        Rechnen(d);
        double t = 0, L = 0;
        for (double l : felder)
            L += l;
        const std::vector<Satz> saetze = Grundriss(Bericht(d), &t);
        ASSERT_GT(t, 0);
        const double b = 5.0;
        struct Kasten {
            double x0, x1, y0, y1;
        };
        std::vector<Kasten> nummern;
        double kette = 1e9;  // the length chain: the horizontal line above the floor
        for (const Satz &s : saetze) {
            if (s.art == 9 && Ist_Zahl(s.text)) {
                const double breite = Olv_Text_Width(QString::fromStdString(s.text), false, false, 0.3);
                const double x = s.w[0], y = s.w[1];
                nummern.push_back({x - breite / 2, x + breite / 2, y - 0.15, y + 0.15});
            }
            if (s.art == 1 && s.w.size() == 4 && s.w[1] == s.w[3] && s.w[1] > b + 1e-9)
                kette = std::min(kette, s.w[1]);
        }
        ASSERT_EQ(nummern.size(), felder.size() - 1);
        for (size_t i = 0; i < nummern.size(); ++i) {
            const Kasten &k = nummern[i];
            EXPECT_GT(k.y0, b * t) << "number " << i + 1;
            EXPECT_GT(k.x0, 0.0) << "number " << i + 1;
            EXPECT_LT(k.x1, L * t) << "number " << i + 1;
            EXPECT_LT(k.y1, kette) << "number " << i + 1;
            for (size_t j = 0; j < i; ++j) {
                const Kasten &m = nummern[j];
                const bool getrennt = k.x1 <= m.x0 || m.x1 <= k.x0 || k.y1 <= m.y0 || m.y1 <= k.y0;
                EXPECT_TRUE(getrennt) << "numbers " << j + 1 << " and " << i + 1;
            }
        }
    }
}

// Each intermediate support is drawn by its kind and the key names the kinds with their numbers:
// a rigid line red, a steel girder blue, a bedding olive and dashed (told from a girder on a
// black-and-white print too), each line in the colour set last before it.
TEST(BerichtGrundriss, AuflagerNachArtMitLegende)
{
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<0>(d, 5000, {4.0, 4.0, 4.0, 4.0}, 1.5);
    d.auflager[1].typ = 2;
    d.auflager[2].typ = 4;
    d.auflager[2].federsteifigkeit = 5000;
    Rechnen(d);
    const std::string bytes = Bericht(d);
    double t = 0;
    const std::vector<Satz> saetze = Grundriss(bytes, &t);
    struct Art {
        double x;
        std::string farbe;
        bool gestrichelt;
    } arten[] = {{4.0, "51 200 0 0", false}, {8.0, "51 0 51 255", false}, {12.0, "51 128 128 0", true}};
    for (const Art &a : arten) {
        SCOPED_TRACE(a.x);
        std::string farbe, strich;
        bool gefunden = false;
        for (const Satz &s : saetze) {
            if (s.art == 51)
                farbe = s.zeile;
            if (s.art == 38)
                strich = s.zeile;
            if (s.art == 1 && s.w.size() == 4 && std::fabs(s.w[0] - a.x * t) < 1e-6 &&
                std::fabs(s.w[2] - a.x * t) < 1e-6 && s.w[1] == 0) {
                gefunden = true;
                EXPECT_EQ(farbe, a.farbe);
                EXPECT_EQ(strich != " 38 0   0" && !strich.empty(), a.gestrichelt) << strich;
            }
        }
        EXPECT_TRUE(gefunden);
    }
    EXPECT_TRUE(Enthaelt(bytes, "Zwischenauflager im Grundriss: \xCE{C 1 200 0 0}starr (rot)\xCE{C 768}: 1; "
                                "\xCE{C 1 0 51 255}Stahltr\x84ger (blau)\xCE{C 768}: 2; "
                                "\xCE{C 1 128 128 0}Bettung (oliv, gestrichelt)\xCE{C 768}: 3"));
}

// The axis labels' blank grounds are laid before the support lines: where the first span is short
// on paper a ground reaches over support line 1 (0.3 m at the plan's scale), which is then drawn
// over it instead of being erased.
TEST(BerichtGrundriss, AchsengrundLoeschtKeineAuflagerlinie)
{
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<0>(d, 5000, {4.0}, 1.5);
    d.felder = {0.3, 0.25, 0.3, 6, 0.2, 0.2};
    d.auflager.resize(5);
    Rechnen(d);
    double t = 0;
    const std::vector<Satz> saetze = Grundriss(Bericht(d), &t);
    size_t grund = saetze.size(), linie = saetze.size();
    for (size_t i = 0; i < saetze.size(); ++i) {
        if (saetze[i].art == 20 && saetze[i].w.size() == 1 && saetze[i].w[0] == 0 && grund == saetze.size())
            grund = i;
        if (saetze[i].art == 1 && saetze[i].w.size() == 4 && std::fabs(saetze[i].w[0] - 0.3 * t) < 1e-6 &&
            std::fabs(saetze[i].w[2] - 0.3 * t) < 1e-6 && linie == saetze.size())
            linie = i;
    }
    ASSERT_LT(linie, saetze.size());
    EXPECT_LT(grund, linie);
}

}  // namespace herleitung

namespace herleitung {

// The plate model of a beam floor prints what its frequency took beyond EI and m: the beams' E
// (C24: E0,mean 11000 N/mm^2, EN 338), the screed across as a foundation of the beams for the
// first half-wave across, c = EI_quer (pi / b)^4, and no torsion. By hand, 50 mm screed of
// 25000 N/mm^2: EI_quer = 25000 x 50^3 / 12 x 1000 = 260.417 kNm^2/m, b = 5 m:
// c = 260.417 (pi / 5)^4 = 40.587 kN/m^3. With them a beam on that foundation (Navier's first
// mode of the orthotropic plate without torsion) gives the printed frequency:
// f = 1 / (2 pi) sqrt((EI_laengs (pi / l)^4 + c) / m) within the plate model's series of discrete
// beams (1 %).
TEST(BerichtHerleitung, PlattenmodellDerBalkenlageMitBettungUndE)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, 5000, {4.5}, 1.0);
    floor_fixtures::estrich_quer(d);
    d.estrich_g = 1.1;
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto z = Zeile(text, QStringLiteral("Balken: E = # N/mm²; Quersteifigkeit als Bettung der Balken je Halbwelle "
                                              "quer: c = EIquer (π / b)⁴ = # kNm²/m × (π / #)⁴ = # kN/m³ 2H = 0 (G = 0"));
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].wert, 11000.0);
    EXPECT_NEAR(z[1].wert, 260.417, z[1].halb);
    EXPECT_EQ(z[2].wert, 5.0);
    EXPECT_NEAR(z[3].wert, 40.587, 0.001);
    const auto st = Zeile(text, QStringLiteral("EIlängs = # MNm²/m (Balken mit Estrich), EIquer = # MNm²/m, m = # kg/m²"));
    const auto f = Zeile(text, QStringLiteral("fe = # Hz"));
    ASSERT_EQ(st.size(), 3u);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NEAR(st[1].wert * 1e3, z[1].wert, 1e-3);
    const double l = 4.5;
    const double f_hand = std::sqrt((st[0].wert * 1e6 * std::pow(kPi / l, 4) + z[3].wert * 1e3) / st[2].wert) / (2 * kPi);
    EXPECT_NEAR(f[0].wert / f_hand, 1.0, 0.01);
}

// The plate model's two-way plate prints its torsional term with what it is made of, and the
// printed numbers give it: 2H = 2 nu D_y + G t^3 / 3, D_y = EI_quer / (1 - nu^2 EI_quer /
// EI_laengs). By hand for five 40 mm layers of C24 (G 690 N/mm^2, all layers one G: the product's
// own G), 100 % torsion, t = 0.2 m: G t^3 / 3 = 690 x 0.008 / 3 = 1.840 MNm^2/m.
TEST(BerichtHerleitung, PlattenmodellDrillsteifigkeitMitG)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<0>(d, 4000, {4.5}, 1.5);
    d.bsph_einachsig = 0;
    d.drillsteifigkeit = 100;
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto h = Zeile(text, QStringLiteral("2H = 2 ν Dy + G t³ / 3 = 2 × # × # + # × #³ / 3 = # MNm²/m"));
    const auto st = Zeile(text, QStringLiteral("EIlängs = # MNm²/m, EIquer = # MNm²/m"));
    ASSERT_EQ(h.size(), 5u);
    ASSERT_EQ(st.size(), 2u);
    const double nue = h[0].wert, D_y = st[1].wert / (1 - nue * nue * st[1].wert / st[0].wert);
    EXPECT_NEAR(h[1].wert, D_y, h[1].halb + 1e-5);
    EXPECT_EQ(h[3].wert, 0.2);
    EXPECT_NEAR(h[2].wert * std::pow(h[3].wert, 3) / 3, 1.840, 0.001);
    EXPECT_NEAR(h[4].wert, 2 * nue * h[1].wert + h[2].wert * std::pow(h[3].wert, 3) / 3, h[4].halb + 1e-5);
}

}  // namespace herleitung

namespace herleitung {

// The width's text stays clear of the floor's edge where it is longer than the width on paper
// (8 + 8 m, 5 m wide, at 1:1000: "5.00" is 4 x 0.168 = 0.67 cm long against 0.5 cm): it is set off
// its chain by 0.56 cm towards the floor, so the chain runs far enough out that the turned text
// (0.21 cm high) keeps off the edge. At 1:100 the text stands on its chain as before.
TEST(BerichtGrundriss, BreitentextNichtUeberDemRand)
{
    for (double breite : {4.2, 14.0}) {
        SCOPED_TRACE(breite);
        DECK61_DATA d;
        floor_fixtures::bsp_5x40<0>(d, 5000, {8.0, 8.0}, 1.5);
        d.graf_breite = breite;
        Rechnen(d);
        double t = 0;
        const std::vector<Satz> saetze = Grundriss(Bericht(d), &t);
        ASSERT_GT(t, 0);
        bool gefunden = false;
        for (const Satz &s : saetze) {
            if (s.art == 10 && s.text == "5.00") {
                gefunden = true;
                EXPECT_GT(s.w[0] - 0.105, 16.0 * t + 0.05) << s.zeile;
            }
        }
        EXPECT_TRUE(gefunden);
        if (breite < 5) {
            EXPECT_NEAR(t, 0.1, 1e-12);  // 1:1000
        }
    }
}

}  // namespace herleitung

namespace herleitung {

// The shear-flexible stiffness of a cross-laminated plate stands with its formula and inputs, and
// the printed numbers give it. By hand after EN 1995-1-1 Annex B for five 40 mm layers (E 11000,
// G 690, rolling shear G_R 50 N/mm^2) over l = 5 m along: B = 3 x 11000 x 0.04^3 / 12 = 0.176,
// A = 2 x 11000 x 0.04 x 0.08^2 = 5.632 MNm^2/m, S = 0.08 / 690 + 0.08 / 50 = 1.71594e-3 m/(MN/m^2),
// GA_s = 0.16^2 / S = 14.919 MN/m, gamma = 1 / (1 + pi^2 5.632 / (14.919 x 25)) = 0.8703,
// each 40 mm layer bends with its own shear deformation (Timoshenko, kappa 5/6, G 690):
// B_eff = 3 x 0.058667 / (1 + pi^2 0.058667 / (5/6 x 690 x 0.04 x 25)) = 0.175823,
// EI_eff = 0.175823 + 0.8703 x 5.632 = 5.0773 MNm^2/m (against 5.808 rigid).
TEST(BerichtHerleitung, SchubnachgiebigeBSPSteifigkeitMitGammaUndRollschub)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<1>(d, 4000, {5.0}, 1.5);
    d.matfrei_bsp.G_R = 50000;  // kN/m^2
    BSP_Typ_Berechnen(&d.matfrei_bsp);
    d.schubverf_x = 1;
    d.schubverf_y = 0;
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto e = Zeile(text, QStringLiteral("Schubnachgiebig in x-Richtung über l = # m: EIeff = Beff + γ A = # + # × # "
                                              "= # MNm²/m (starr: B + A = # MNm²/m)"));
    const auto g = Zeile(text, QStringLiteral("γ = 1 / (1 + π² A / (GAs l²)) = 1 / (1 + π² × # / (# × #²)) = #"));
    const auto r = Zeile(text, QStringLiteral("(GAs = # MN/m Schubsteifigkeit zwischen den Lagen mit dem Rollschubmodul "
                                              "der Querlagen GR = # N/mm²"));
    ASSERT_EQ(e.size(), 6u);
    ASSERT_EQ(g.size(), 4u);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(e[0].wert, 5.0);
    EXPECT_NEAR(e[1].wert, 0.175823, e[1].halb);
    const auto b = Zeile(text, QStringLiteral("Beff = Σ Bi / (1 + π² Bi / (κ Gi Ai l²)) = # MNm²/m (B = Σ Bi = # MNm²/m"));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0].wert, e[1].wert, 1e-9);
    EXPECT_NEAR(b[1].wert, 0.176, b[1].halb);
    EXPECT_NEAR(e[3].wert, 5.632, e[3].halb);
    EXPECT_NEAR(e[5].wert, 5.808, e[5].halb);
    EXPECT_NEAR(r[0].wert, 14.919, 0.001);
    EXPECT_EQ(r[1].wert, 50.0);
    EXPECT_NEAR(g[3].wert, 0.8703, g[3].halb);
    EXPECT_NEAR(e[4].wert, 5.0773, 0.0002);
    // From the printed numbers.
    EXPECT_NEAR(g[3].wert, 1 / (1 + kPi * kPi * g[0].wert / (g[1].wert * g[2].wert * g[2].wert)), 1e-4);
    EXPECT_NEAR(e[4].wert, e[1].wert + e[2].wert * e[3].wert, 1e-4);
    // It is the stiffness the frequency took: the input chapter's EI_eff is the results' EI_laengs.
    const auto st = Zeile(text, QStringLiteral("EIlängs = # MNm²/m"));
    ASSERT_EQ(st.size(), 1u);
    EXPECT_NEAR(st[0].wert, e[4].wert, st[0].halb + e[4].halb);
}

}  // namespace herleitung
