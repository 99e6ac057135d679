// A checker follows the numbers that decide the verdict from the printed report alone: each
// formula line is read back from the rendered PDF's text and recomputed from the numbers printed
// on it (or on the lines it names), within the rounding of the printed digits; the inputs the
// calculation used are checked against hand values.

#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <string>
#include <vector>

#include "bericht_fixture.h"
#include "sanitizer_scale.h"
#include "floor/nachweis_urteil.h"
#include "floor/plattenmodell.h"
#include "floor/schwingung.h"

namespace nachvollziehen {
using namespace berichttest;

bool pdf_lesbar()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// A number as printed: its value and the half unit of its last printed digit.
struct Zahl {
    double wert = std::nan("");
    double halb = 0;
    bool da() const { return std::isfinite(wert); }
    double rel() const { return halb / std::fabs(wert); }
};

Zahl Zahl_Lesen(const QString &ziffern)
{
    Zahl z;
    bool ok = false;
    z.wert = ziffern.toDouble(&ok);
    if (!ok)
        z.wert = std::nan("");
    const int punkt = ziffern.indexOf(QLatin1Char('.'));
    z.halb = 0.5 * std::pow(10.0, punkt < 0 ? 0 : -(ziffern.size() - punkt - 1));
    return z;
}

const QString NUM = QStringLiteral("(-?[0-9]+(?:\\.[0-9]+)?)");

// The numbers of the first line matching muster, where every "#" stands for one printed number.
std::vector<Zahl> Zeile(const QString &text, const QString &muster)
{
    QString re = QRegularExpression::escape(muster);
    re.replace(QStringLiteral("\\#"), NUM);
    const QRegularExpressionMatch m = QRegularExpression(re).match(text);
    std::vector<Zahl> zahlen;
    if (!m.hasMatch())
        return zahlen;
    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        zahlen.push_back(Zahl_Lesen(m.captured(i)));
    return zahlen;
}

// The PDF text of d's report with its lines joined by blanks, as one reads it across line ends.
QString Text(DECK61_DATA &d)
{
    return Bericht_Pdf_Text(d).simplified();
}

// The beam floor of the heel drop: C24 100/240 mm at 625 mm, 5 m wide, one span of 4.5 m, three
// loads 0.6 + 1.1 + 0.4 kN/m^2 and a 50 mm cement screed (25000 N/mm^2, 1.1 kN/m^2) acting
// across, approximation formulas under EN 1995-1-1. By hand m = (2.1 + 1.1) / 9.81 * 1000 =
// 326.2 kg/m^2 and f below 8 Hz, so the heel drop decides.
void Balkendecke_Ferse(DECK61_DATA &d, int quer)
{
    floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.5}, 0.6);
    d.einwirkungen.append({1.1, "Ausbau"});
    d.einwirkungen.append({0.4, "Trennwand"});
    floor_fixtures::estrich_quer(d);
    d.estrich_g = 1.1;
    d.plattenwirkung = quer;
    d.ausfuehrlich = 1;
    Rechnen(d);
}

}  // namespace nachvollziehen
using namespace nachvollziehen;

// ---- The heel drop ------------------------------------------------------------------------------

// Both forms of the heel-drop velocity, each line recomputed from its printed numbers:
//   plate (screed across): v = 950 r / (f m l b k), r = b / l (EI_l / EI_q)^1/4 with the stiffnesses
//     of the frequency section;
//   one beam strip (nothing across): v = 55 / (0.5 m a_r l k + 50), 55 times the unit impulse
//     velocity of one beam by EN 1995-1-1 (7.6) with n40 = 1 and b = 2 k a_r;
// and the limit 6 b^(f zeta - 1) (six times (7.4)) with b_7.2 of the input chapter: EN 1995-1-1
// Figure 7.2 at a = 1.5 mm lies on its line from (1 mm, 120) to (2 mm, 80), b = 100. By hand the
// plate's r = 5 / 4.5 (EI_l / EI_q)^1/4 with EI_l = 11000 * 100 * 240^3 / 12 / 0.625 + 25000 *
// 50^3 / 12 = 2.027520 + 0.260417 MNm^2/m and EI_q = 0.260417 MNm^2/m (the screed alone):
// r = 1.912940.
TEST(BerichtNachvollziehen, FersenauftrittMitFormelZahlenUndGrenze)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    for (int quer : {1, 0}) {
        SCOPED_TRACE(quer);
        DECK61_DATA d;
        Balkendecke_Ferse(d, quer);
        const QString text = Text(d);
        ASSERT_FALSE(text.isEmpty());
        SCOPED_TRACE(text.toStdString());
        double v = 0;
        if (quer) {
            const auto r = Zeile(text, QStringLiteral("r = b / l × (EIlängs / EIquer)1/4 = # / # × (#)1/4 = #"));
            const auto st = Zeile(text, QStringLiteral("EIlängs = Elängs Ilängs + EIEstrich = # MNm²/m, EIquer = Equer Iquer = # MNm²/m"));
            const auto z = Zeile(text, QStringLiteral("vFerse = 950 r / (fe m l b k) = 950 × # / (# × # × # × # × #) m/s = # mm/s"));
            ASSERT_EQ(r.size(), 4u);
            ASSERT_EQ(z.size(), 7u);
            EXPECT_EQ(r[0].wert, 5.0);
            EXPECT_EQ(r[1].wert, 4.5);
            ASSERT_EQ(st.size(), 2u);
            EXPECT_NEAR(r[2].wert, st[0].wert / st[1].wert, st[0].wert / st[1].wert * (st[0].rel() + st[1].rel()) + r[2].halb);
            const double r_nach = r[0].wert / r[1].wert * std::pow(r[2].wert, 0.25);
            EXPECT_NEAR(r[3].wert, r_nach, r_nach * 0.25 * r[2].rel() + r[3].halb);
            EXPECT_NEAR(r[3].wert, 5.0 / 4.5 * std::pow(2.287937 / 0.260417, 0.25), 2e-5);
            EXPECT_NEAR(z[2].wert, 3.2 / 9.81 * 1000, 0.05);  // m by hand
            EXPECT_EQ(z[0].wert, r[3].wert);
            const double v_nach = 950 * z[0].wert / (z[1].wert * z[2].wert * z[3].wert * z[4].wert * z[5].wert) * 1000;
            double rel = 0;
            for (int i = 0; i < 6; ++i)
                rel += z[i].rel();
            EXPECT_NEAR(z[6].wert, v_nach, v_nach * rel + z[6].halb);
            v = z[6].wert;
        } else {
            const auto z = Zeile(text, QStringLiteral("vFerse = 55 / (0.5 m ar l k + 50) = 55 / (0.5 × # × # × # × # + 50) m/s = # mm/s"));
            ASSERT_EQ(z.size(), 5u);
            EXPECT_NEAR(z[0].wert, 3.2 / 9.81 * 1000, 0.05);
            EXPECT_EQ(z[1].wert, 0.625);
            EXPECT_EQ(z[2].wert, 4.5);
            const double X = 0.5 * z[0].wert * z[1].wert * z[2].wert * z[3].wert;
            const double v_nach = 55.0 / (X + 50) * 1000;
            EXPECT_NEAR(z[4].wert, v_nach, v_nach * (z[0].rel() + z[3].rel()) * X / (X + 50) + z[4].halb);
            v = z[4].wert;
        }
        // The limit: 6 b^(f zeta - 1) from b_7.2, f and zeta as printed; b_7.2 as the input chapter
        // prints it.
        const auto g = Zeile(text, QStringLiteral("vFerse,grenz = 6 b7.2(f ζ - 1) m/s = 6 × #(# × # - 1) m/s = # mm/s"));
        const auto b72 = Zeile(text, QStringLiteral("a7.2 = 1.50 mm/kN ⇒ b7.2 = #"));
        ASSERT_EQ(g.size(), 4u);
        ASSERT_EQ(b72.size(), 1u);
        EXPECT_EQ(g[0].wert, b72[0].wert);
        EXPECT_EQ(g[0].wert, 100.0);
        EXPECT_EQ(g[2].wert, 0.01);
        const double x = g[1].wert * g[2].wert - 1;
        const double grenze = 6 * std::pow(g[0].wert, x) * 1000;
        EXPECT_NEAR(g[3].wert, grenze,
                    grenze * (std::fabs(x) * g[0].rel() + std::log(g[0].wert) * g[2].wert * g[1].halb) + g[3].halb);
        // The relation row prints the same two numbers under their own symbols.
        auto rel = Zeile(text, QStringLiteral("vFerse = # mm/s ≤ vFerse,grenz = # mm/s"));
        if (rel.empty())
            rel = Zeile(text, QStringLiteral("vFerse = # mm/s > vFerse,grenz = # mm/s"));
        ASSERT_EQ(rel.size(), 2u);
        EXPECT_EQ(rel[0].wert, v);
        EXPECT_EQ(rel[1].wert, g[3].wert);
    }
}

// ---- Quantities the calculation used ------------------------------------------------------------

// 2H of the approximation's two-way plate with what it was made of, 2 nu EI_q,plate + 4 p G t^3/12,
// recomputed from the printed numbers, and G against its hand value:
//   cross-laminated 5 x 40 mm C24 (fixture), all layers G = 690 N/mm^2 (EN 338, C24 G_mean), so
//     6 GI_T / t^3 = 690; nu 0.3, p 100 %: 2H = 0.6 * 1.525333 + 4 * 690 * 0.2^3 / 12 = 2.755200;
//   board stack 180 mm C24, f_y 0.1, nu 0.3, p 50 %: G = (11000 / 2) sqrt(0.1) / (1 + 0.3 sqrt(0.1))
//     = 1588.5450 N/mm^2, EI_q = 0.1 * 11000 * 0.18^3 / 12 = 0.534600 MNm^2/m,
//     2H = 0.6 * 0.5346 + 2 * 1588.5450 * 0.18^3 / 12 = 1.092929.
TEST(BerichtNachvollziehen, DrillsteifigkeitMitGNuUndAnteil)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    const double G_bst = 5500 * std::sqrt(0.1) / (1 + 0.3 * std::sqrt(0.1));
    const struct {
        const char *name;
        void (*bauen)(DECK61_DATA &);
        double G, H2;
    } faelle[] = {
        {"BSP",
         [](DECK61_DATA &d) {
             floor_fixtures::bsp_5x40<1>(d, 4000, {5.0}, 2.0);
             d.bsph_einachsig = 0;
             d.bsph_nue = 0.3;
             d.drillsteifigkeit = 100;
         },
         690.0, 0.6 * 1.525333 + 4 * 690 * 0.008 / 12},
        {"Brettstapel",
         [](DECK61_DATA &d) {
             floor_fixtures::brettstapel<1>(d, 180, 0.1, 4000, {5.0}, 2.0);
             d.bsth_einachsig = 0;
             d.bsth_nue = 0.3;
             d.drillsteifigkeit = 50;
         },
         G_bst, 0.6 * 0.5346 + 2 * G_bst * std::pow(0.18, 3) / 12},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        DECK61_DATA d;
        c.bauen(d);
        d.ausfuehrlich = 1;
        Rechnen(d);
        const QString text = Text(d);
        ASSERT_FALSE(text.isEmpty());
        SCOPED_TRACE(text.toStdString());
        const auto z = Zeile(text, QStringLiteral("2H = 2 ν EIquer,Platte + 4 p G t³ / 12 = 2 × # × # + 4 × # × # × #³ / 12 = # MNm²"));
        ASSERT_EQ(z.size(), 6u);
        const double H2 = 2 * z[0].wert * z[1].wert + 4 * z[2].wert * z[3].wert * std::pow(z[4].wert, 3) / 12;
        const double rund = 2 * z[0].wert * z[1].wert * (z[0].rel() + z[1].rel()) +
                            4 * z[2].wert * z[3].wert * std::pow(z[4].wert, 3) / 12 * (z[2].rel() + z[3].rel() + 3 * z[4].rel());
        EXPECT_NEAR(z[5].wert, H2, rund + z[5].halb);
        EXPECT_NEAR(z[5].wert, c.H2, 2e-6);
        EXPECT_NEAR(z[3].wert, c.G, 0.005);
        // The value the deflection used stands on the line above.
        const auto wert = Zeile(text, QStringLiteral("2H = # MNm²/m (Drillsteifigkeit der Platte ohne Estrich)"));
        ASSERT_EQ(wert.size(), 1u);
        EXPECT_EQ(wert[0].wert, z[5].wert);
        if (d.plattenart == 1) {
            const auto g = Zeile(text, QStringLiteral("G = (E / 2) × fy1/2 / (1 + ν fy1/2) = (# / 2) × #1/2 / (1 + # × #1/2) = # N/mm²"));
            ASSERT_EQ(g.size(), 5u);
            EXPECT_NEAR(g[4].wert, g[0].wert / 2 * std::sqrt(g[1].wert) / (1 + g[2].wert * std::sqrt(g[3].wert)), g[4].halb + 1e-3);
        }
    }
}

// The mass is made up where it is formed, in both methods: the load table's sum and the screed's
// weight, m = (sum g + g_screed) * 100 / 0.981; by hand (2.1 + 1.1) * 100 / 0.981 = 326.2 kg/m^2 with the screed,
// 2.1 * 100 / 0.981 = 214.1 kg/m^2 without it.
TEST(BerichtNachvollziehen, MasseAusLastenUndEstrich)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    const std::pair<int, int> faelle[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
    // Under the sanitizers the first and the last: with and without screed, on both roads.
    for (size_t i = 0; i < std::size(faelle); i += sanitizer_scale::Stride(3)) {
        const auto &[estrich, methode] = faelle[i];
        SCOPED_TRACE(testing::Message() << "screed " << estrich << " method " << methode);
        plattenmodell_zuruecksetzen();
        DECK61_DATA d;
        floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.5}, 0.6);
        d.cal_methode = methode;
        d.einwirkungen.append({1.1, "Ausbau"});
        d.einwirkungen.append({0.4, "Trennwand"});
        floor_fixtures::estrich_quer(d);
        d.estrich = estrich;
        d.ausfuehrlich = 1;
        Rechnen(d);
        const QString text = Text(d);
        SCOPED_TRACE(text.toStdString());
        const auto m = Zeile(text, methode == 1 ? QStringLiteral("m = # kg/m², kf =") : QStringLiteral("MNm²/m, m = # kg/m²"));
        ASSERT_EQ(m.size(), 1u);
        double summe = 0;
        if (estrich) {
            const auto z = Zeile(text, QStringLiteral("m = (Σg + gEstrich) × 100 / 0.981 = (# + #) × 100 / 0.981 = # kg/m²"));
            ASSERT_EQ(z.size(), 3u);
            EXPECT_EQ(z[1].wert, 1.1);  // 50 mm at 0.22 kN/m^2 per cm
            summe = z[0].wert + z[1].wert;
            EXPECT_EQ(z[2].wert, m[0].wert);
        } else {
            const auto z = Zeile(text, QStringLiteral("m = Σg × 100 / 0.981 = # × 100 / 0.981 = # kg/m²"));
            ASSERT_EQ(z.size(), 2u);
            summe = z[0].wert;
            EXPECT_EQ(z[1].wert, m[0].wert);
        }
        // The load table's sum as the input chapter prints it.
        const auto tabelle = Zeile(text, QStringLiteral("g kN/m² 0.600 1.100 0.400 #"));
        ASSERT_EQ(tabelle.size(), 1u);
        EXPECT_EQ(tabelle[0].wert, 2.1);
        EXPECT_NEAR(m[0].wert, summe * 100 / 0.981, m[0].halb);
        EXPECT_NEAR(m[0].wert, (estrich ? 3.2 : 2.1) / 9.81 * 1000, 0.05);
    }
}

// The girder's vibrating mass with its parts. The floor strip on the girder carries the floor's
// own mass along its spans, so the line's mass is the girder's own rho A alone: C24 beams 120/240
// at 625 mm, two spans of 4 m, girder of 50 cm^2 at 7.85 t/m^3: rho A = 7850 * 0.005 = 39.25 kg/m.
TEST(BerichtNachvollziehen, UnterzugsmasseMitIhrenTeilen)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage_unterzug<1>(d, 10000);
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto muz = Zeile(text, QStringLiteral("mit der Masse muz = ρuz Auz = # kg/m³ × # m² = # kg/m"));
    ASSERT_EQ(muz.size(), 3u);
    EXPECT_NEAR(muz[0].wert * muz[1].wert, 39.25, 1e-9);
    EXPECT_NEAR(muz[2].wert, muz[0].wert * muz[1].wert, muz[2].halb + 1e-9);
    EXPECT_NEAR(muz[2].wert, d.auflager[0].m_r * 1000, muz[2].halb);
    // No lumped share of the floor's mass stands beside it: the strip holds that mass itself.
    EXPECT_FALSE(text.contains(QStringLiteral("RB =")));
}

// Research method, f below its limit and the acceleration failing: every criterion of the method
// is shown with its verdict, the stiffness too, and its formula line carries the 2 kN. The beams of
// the heel-drop floor without screed across: w(2kN) = 2 l^3 / (48 EI a_r) = 2 * 4.5^3 / (48 *
// 2.287937 * 0.625) = 2.6554 mm against 0.50 mm.
TEST(BerichtNachvollziehen, ForschungZeigtJedesKriteriumUndDie2kN)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.5}, 0.6);
    d.einwirkungen.append({1.1, "Ausbau"});
    d.einwirkungen.append({0.4, "Trennwand"});
    floor_fixtures::estrich_quer(d);
    d.plattenwirkung = 0;
    d.nachweis = 1;
    d.ausfuehrlich = 1;
    Rechnen(d);
    ASSERT_LT(d.f, d.f_grenz);
    ASSERT_GT(d.a, d.a_grenz);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("a = ")) && text.contains(QStringLiteral("Beschleunigung/Resonanz")));
    EXPECT_TRUE(text.contains(QStringLiteral("w(2kN) = 2 kN × (l³ / (48 EIlängs bef))")));
    const auto b_ef = Zeile(text, QStringLiteral("bef = ar = # m"));
    const auto EI = Zeile(text, QStringLiteral("EIlängs = Elängs Ilängs + EIEstrich = # MNm²/m"));
    const auto w = Zeile(text, QStringLiteral("w(2kN) = # mm > wgrenz = 0.50 mm ⇒ Kriterium nicht erfüllt!!!"));
    ASSERT_EQ(b_ef.size(), 1u);
    ASSERT_EQ(EI.size(), 1u);
    ASSERT_EQ(w.size(), 1u);
    const double w_nach = 2 * std::pow(4.5, 3) / (48 * EI[0].wert * b_ef[0].wert);
    EXPECT_NEAR(w[0].wert, w_nach, w_nach * (EI[0].rel() + b_ef[0].rel()) + w[0].halb);
    EXPECT_NEAR(w[0].wert, 2.6554, 0.0005);
    EXPECT_TRUE(text.contains(QStringLiteral("Nachweis nicht erfüllt!")));
}

// ---- One symbol for one quantity ----------------------------------------------------------------

// In the reports of the heel-drop floors every "k =" is the span factor, every "m =" with a number
// the mass in kg/m^2, and every "v =" the unit impulse velocity in mm/(Ns^2); the heel drop has
// its own vFerse in mm/s, the series and its foundation their own i and c.
TEST(BerichtNachvollziehen, EinSymbolJeGroesse)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    for (int quer : {1, 0}) {
        SCOPED_TRACE(quer);
        DECK61_DATA d;
        Balkendecke_Ferse(d, quer);
        const QString text = Text(d);
        SCOPED_TRACE(text.toStdString());
        const auto alle = [&](const QString &muster) {
            std::vector<QString> treffer;
            auto it = QRegularExpression(muster).globalMatch(text);
            while (it.hasNext())
                treffer.push_back(it.next().captured(1));
            return treffer;
        };
        const auto k = alle(QStringLiteral("(?<=[\\s(,])k = ([^ ,]+)"));
        ASSERT_FALSE(k.empty());
        for (const QString &x : k)  // printed to 3 or 4 decimals, or exactly 1 for one span
            EXPECT_NEAR(x.toDouble(), d.k_beschl, 5e-4) << x.toStdString();
        const auto m = alle(QStringLiteral("(?<=[\\s(,])m = ([0-9.]+ [^ ,]+)"));
        ASSERT_FALSE(m.empty());
        for (const QString &x : m)
            EXPECT_EQ(x, QStringLiteral("326.2 kg/m²"));
        const auto v = alle(QStringLiteral("(?<=[\\s(,])v = [0-9.]+ ([a-zA-Z][^ ,]*)"));
        ASSERT_FALSE(v.empty());
        for (const QString &x : v)
            EXPECT_EQ(x, QStringLiteral("mm/(Ns²)"));
        EXPECT_FALSE(alle(QStringLiteral("vFerse = ([0-9.]+ mm/s)")).empty());
        EXPECT_FALSE(text.contains(QStringLiteral("(m/l)")));
        EXPECT_FALSE(text.contains(QStringLiteral("Σ m")));
    }
}

// ---- Names and edges as the input chapter prints them -------------------------------------------

// An I-joist is named once with its dimensions ("SJ LVL,HB 60/300" carries them), a solid beam
// with its dimensions after its grade; the default steel girder as the profile chooser writes the
// profile (EN 10365: "HE 300 A").
TEST(BerichtNachvollziehen, NamenOhneDoppelteMasse)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 10, 60, 300, 625, 5000, {5.0}, 1.5);
    d.holzart = MAT_STEICO_JOIST;
    Rechnen(d);
    QString text = Text(d);
    EXPECT_TRUE(text.contains(QStringLiteral("Balken Steico Joist SJ LVL,HB 60/300, Abstand ar = 625 mm"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("60/300 60/300"))) << text.toStdString();

    floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 5000, {4.0, 4.0}, 1.5);
    d.auflager[0].typ = 2;
    Rechnen(d);
    text = Text(d);
    EXPECT_TRUE(text.contains(QStringLiteral("Balken Nadelvollholz C24 100/240 mm, Abstand"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Unterzug als Stahlträger HE 300 A, S235"))) << text.toStdString();
}

// The edges each model assumes, in the input chapter: the narrow beam floor (B 1.8 m, l 4.5 m,
// screed across) is a plate on four supported edges in the plate model and a strip with free long
// edges in the approximation; the approximation's two-way plate has all four edges supported.
TEST(BerichtNachvollziehen, RaenderJeModell)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString alle = QString::fromUtf8("alle äußeren Ränder sind gelenkig gelagert");
    const QString frei = QString::fromUtf8("gelenkig gelagert an den Feldenden, freie Längsränder");
    const struct {
        const char *name;
        void (*bauen)(DECK61_DATA &);
        bool alle_gelagert;
    } faelle[] = {
        {"Balkenlage, Plattenmodell",
         [](DECK61_DATA &d) {
             floor_fixtures::balkenlage<0>(d, 5, 100, 240, 625, 1800, {4.5}, 2.1);
             floor_fixtures::estrich_quer(d);
         },
         true},
        {"Balkenlage, Naeherung",
         [](DECK61_DATA &d) {
             floor_fixtures::balkenlage<1>(d, 5, 100, 240, 625, 1800, {4.5}, 2.1);
             floor_fixtures::estrich_quer(d);
         },
         false},
        {"BSP einachsig, Naeherung",
         [](DECK61_DATA &d) {
             floor_fixtures::bsp_5x40<1>(d, 4000, {5.0}, 2.0);
             d.bsph_einachsig = 1;
         },
         false},
        {"BSP zweiachsig, Naeherung",
         [](DECK61_DATA &d) {
             floor_fixtures::bsp_5x40<1>(d, 4000, {5.0}, 2.0);
             d.bsph_einachsig = 0;
         },
         true},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        DECK61_DATA d;
        c.bauen(d);
        Rechnen(d);
        const QString text = Text(d);
        EXPECT_EQ(text.contains(alle), c.alle_gelagert) << text.toStdString();
        EXPECT_EQ(text.contains(frei), !c.alle_gelagert) << text.toStdString();
    }
}

// The span factor of a strip over two spans on a girder comes with a long origin; a line that
// carried it beside the generalised mass or the beam strip's velocity ran past what one text line
// holds and lost its end ("... / (m lmax / 2)); bM = max(...) = 1.858 m, die Breite, die die La").
// Each line is recomputed from its printed numbers: M* = k m l bM / 2 and v = 1 / (0.5 m a_r l k +
// 50) (EN 1995-1-1 (7.6) for one beam strip), with the hand inputs of the floor: C24 120/240 at
// 625 mm over 4 + 4 m, 1.89 kN/m^2 in all (m = 189 / 0.981 = 192.66 kg/m^2), on a given girder.
// Every printed origin of k is whole.
TEST(BerichtNachvollziehen, SpannweitenfaktorAufEigenerZeile)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString herkunft = QString::fromUtf8(
        "= M* / (m lmax / 2), M* = F / (2 ζ a) aus der erzwungenen Schwingung des Deckenstreifens über alle "
        "Felder und Zwischenauflager");
    const double m_hand = 1.89 / 9.81 * 1000, e = 0.625, l = 4.0;
    for (int methode : {0, 1}) {
        SCOPED_TRACE(methode == 0 ? "Plattenmodell" : "Naeherung");
        DECK61_DATA d;
        if (methode == 0)
            floor_fixtures::balkenlage_unterzug<0>(d, 5000);
        else
            floor_fixtures::balkenlage_unterzug<1>(d, 5000);
        d.ausfuehrlich = 1;
        Rechnen(d);
        ASSERT_EQ(d.erg_M_modal_art, 4);
        const QString text = Text(d);
        SCOPED_TRACE(text.toStdString());

        const auto M = Zeile(text, QString::fromUtf8("M* = k m l bM / 2 = # kg, k = #, bM = max(ar; min(bef; b / 2)) = # m, "
                                                     "die Breite, die die Last trägt"));
        ASSERT_EQ(M.size(), 3u);
        const double M_nach = M[1].wert * m_hand * l * M[2].wert / 2;
        EXPECT_NEAR(M[0].wert, M_nach, M_nach * (M[1].rel() + M[2].rel()) + M[0].halb);

        const auto v = Zeile(text, QString::fromUtf8("(ein Balkenstreifen), k = #"));
        const auto v_erg = Zeile(text, QString::fromUtf8("v = # mm/(Ns²) ≤"));
        ASSERT_EQ(v.size(), 1u);
        ASSERT_EQ(v_erg.size(), 1u);
        const double v_nach = 1000 / (0.5 * m_hand * e * l * v[0].wert + 50);
        EXPECT_NEAR(v_erg[0].wert, v_nach, v_nach * v[0].rel() + v_erg[0].halb);

        // Every origin of k is printed to its end, and nothing stands cut after a "k =".
        const int begonnen = text.count(QString::fromUtf8("= M* / (m lmax / 2), M* ="));
        EXPECT_GE(begonnen, 3);
        EXPECT_EQ(text.count(herkunft), begonnen);
    }
}

// The plate model's generalised mass takes the width b_ef that carries the load from the beams'
// free-edged grid, and its report printed no b_ef: b_M = 2.124 m stood without a source. The
// heel-drop floor (C24 100/240 at 625 mm, B 5 m, one span of 4.5 m, screed across) in the plate
// model: b_ef = l^3 / (48 EI w_Rost) is recomputed from the printed l, EI and w_Rost, b_M from it
// by its printed rule, M* = k m l b_M / 2 from k = 1 (one span) and m = 3.2 / 9.81 t/m^2 by hand;
// the approximation's report of the same floor prints the same w_Rost in its deflection.
TEST(BerichtNachvollziehen, MitwirkendeBreiteDerModalenMasseImPlattenmodell)
{
    if (!pdf_lesbar())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    Balkendecke_Ferse(d, 1);
    d.cal_methode = 0;
    Rechnen(d);
    ASSERT_EQ(d.erg_M_modal_art, 4);
    const QString text = Text(d);
    SCOPED_TRACE(text.toStdString());
    const auto EI = Zeile(text, QString::fromUtf8("EIlängs = # MNm²/m"));
    const auto b = Zeile(text, QString::fromUtf8("bef = l³ / (48 EIlängs wRost) = #³ / (48 × # × #) = # m"));
    ASSERT_EQ(EI.size(), 1u);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1].wert, EI[0].wert);
    EXPECT_EQ(b[0].wert, 4.5);
    const double b_ef = std::pow(b[0].wert, 3) / (48 * b[1].wert * b[2].wert);
    EXPECT_NEAR(b[3].wert, b_ef, b_ef * (b[1].rel() + b[2].rel()) + b[3].halb);

    const auto M = Zeile(text, QString::fromUtf8("M* = k m l bM / 2 = # kg, k = 1, bM = max(ar; min(bef; b / 2)) = # m"));
    ASSERT_EQ(M.size(), 2u);
    const double b_M = std::max(0.625, std::min(b[3].wert, 5.0 / 2));
    EXPECT_NEAR(M[1].wert, b_M, b[3].halb + M[1].halb);
    const double M_hand = 3.2 / 9.81 * 1000 * 4.5 * M[1].wert / 2;
    EXPECT_NEAR(M[0].wert, M_hand, M_hand * M[1].rel() + M[0].halb);

    // The approximation's deflection of the same floor shows the same grid.
    DECK61_DATA n;
    Balkendecke_Ferse(n, 1);
    Rechnen(n);
    const auto w_n = Zeile(Text(n), QString::fromUtf8("(sinh λ b + sin λ b) = # mm"));
    ASSERT_EQ(w_n.size(), 1u);
    EXPECT_NEAR(w_n[0].wert, b[2].wert, w_n[0].halb + b[2].halb);
}
