// The result panel and the verification report judge one floor alike: for every row of the
// shared verdict table both give the expected overall verdict, with detailed results on and off,
// and they word every criterion alike: the same rows in the same order, the same value, relation
// and limit, and the same verdict of each row.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "floor/deck61_data.h"
#include "output/report/bericht.h"
#include "platform/codepage.h"
#include "ui/paintwidget.h"
#include "verdict_table.h"

namespace {

TEST(VerdiktPanelUndBericht, GleicheTabelle)
{
    for (const verdict_table::Case &c : verdict_table::cases) {
        for (bool ausfuehrlich : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << " ausfuehrlich " << ausfuehrlich);
            DECK61_DATA d;
            verdict_table::setzen(d, c);
            d.ausfuehrlich = ausfuehrlich;
            d.ergebnisse_ausfuehrlich = ausfuehrlich;
            const Ergebnis_Tabelle panel = Ergebnis_Tabelle_bilden(d, ausfuehrlich);
            EXPECT_EQ(panel.urteil, c.erfuellt);
            EXPECT_EQ(d.print_ergebnisse(nullptr), c.erfuellt);
        }
    }
}

// The results chapter of the report, as bytes of code page 850.
std::string ergebnisse_bytes(DECK61_DATA &d)
{
    QTemporaryDir dir;
    const std::string pfad = dir.filePath("V.oli").toStdString();
    FILE *f = std::fopen(pfad.c_str(), "wb");
    d.print_ergebnisse(f);
    std::fclose(f);
    std::string bytes;
    if (FILE *r = std::fopen(pfad.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, r)) > 0)
            bytes.append(buf, n);
        std::fclose(r);
    }
    return bytes;
}

// The report's relation lines (those with " = " and a relation sign), in order, as UTF-8-free
// bytes of code page 850.
std::vector<std::string> bericht_zeilen(DECK61_DATA &d)
{
    const std::string bytes = ergebnisse_bytes(d);
    std::vector<std::string> zeilen;
    size_t a = 0;
    while (a < bytes.size()) {
        size_t e = bytes.find('\n', a);
        if (e == std::string::npos)
            e = bytes.size();
        const std::string z = bytes.substr(a, e - a);
        const bool relation = z.find(" < ") != std::string::npos || z.find(" > ") != std::string::npos ||
                              z.find(" \xF2 ") != std::string::npos || z.find(" \xF3 ") != std::string::npos;
        if (relation && z.find(" = ") != std::string::npos)
            zeilen.push_back(z);
        a = e + 1;
    }
    return zeilen;
}

// "w(1kN) = 0.790 mm ≤ 1.50 mm" -> the tokens "0.790", "≤" as code page 850, "1.50".
struct Worte {
    std::string wert, relation, grenze;
};
Worte worte(const QString &bedingung)
{
    const QStringList t = bedingung.split(QLatin1Char(' '));
    Worte w;
    if (t.size() >= 6) {
        w.wert = t[2].toStdString();
        const QString r = t[4];
        w.relation = r == QStringLiteral("≥") ? "\xF2" : r == QStringLiteral("≤") ? "\xF3" : r.toStdString();
        w.grenze = t[5].toStdString();
    }
    return w;
}

TEST(VerdiktPanelUndBericht, GleicherWortlautJeKriterium)
{
    for (const verdict_table::Case &c : verdict_table::cases) {
        for (bool ausfuehrlich : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << " ausfuehrlich " << ausfuehrlich);
            DECK61_DATA d;
            verdict_table::setzen(d, c);
            d.ausfuehrlich = ausfuehrlich;
            d.cal_methode = 2;  // no intermediate values: only the criteria
            const Ergebnis_Tabelle panel = Ergebnis_Tabelle_bilden(d, ausfuehrlich);
            const std::vector<std::string> bericht = bericht_zeilen(d);
            ASSERT_EQ(bericht.size(), static_cast<size_t>(panel.zeilen.size()));
            for (int i = 0; i < panel.zeilen.size(); ++i) {
                const Ergebnis_Zeile &z = panel.zeilen[i];
                const std::string &b = bericht[i];
                SCOPED_TRACE(z.bedingung.toStdString() + " / " + b);
                const Worte w = worte(z.bedingung);
                EXPECT_NE(b.find(" = " + w.wert + " "), std::string::npos);
                EXPECT_NE(b.find(" " + w.relation + " "), std::string::npos);
                EXPECT_NE(b.find(" " + w.grenze + " "), std::string::npos);
                const bool besondere = b.find("Untersuchung") != std::string::npos;
                // A heel drop not met below f_grenz hands over to the acceleration: neither a
                // failure of its own nor "not relevant", in the panel and the report alike.
                const bool uebergabe = z.bedingung.contains(QStringLiteral("die Beschleunigung entscheidet"));
                EXPECT_EQ(uebergabe, b.find("Kriterium nicht erf\x81llt, die Beschleunigung entscheidet") != std::string::npos);
                if (uebergabe) {
                    EXPECT_EQ(z.kriterium, QStringLiteral("Fersenauftritt"));
                    EXPECT_FALSE(z.erfuellt);
                    EXPECT_FALSE(z.zaehlt);
                    EXPECT_EQ(b.find("255 0 0"), std::string::npos);
                    EXPECT_EQ(b.find("!!!"), std::string::npos);
                } else if (z.erfuellt) {
                    EXPECT_NE(b.find("Kriterium erf\x81llt!"), std::string::npos);
                } else if (besondere) {
                    EXPECT_EQ(b.find("Kriterium"), std::string::npos);
                } else if (z.zaehlt) {
                    EXPECT_NE(b.find("Kriterium nicht erf\x81llt!!!"), std::string::npos);
                } else if (z.kriterium != QStringLiteral("Eigenfrequenz")) {
                    EXPECT_NE(b.find("(nicht relevant)"), std::string::npos);
                }
                EXPECT_EQ(z.bedingung.contains(QStringLiteral("(nicht relevant)")),
                          b.find("(nicht relevant)") != std::string::npos);
            }
        }
    }
}

// Under EN 1995-1-1 below f_grenz the heel drop decides when it is met, else the acceleration.
// A heel drop above its limit with the acceleration below its limit: the floor is verified
// (EN 1995-1-1 7.3 with the research report's heel-drop rule), and the heel-drop row says that the
// acceleration decides instead of a red failure above a "Nachweis erfüllt!".
TEST(VerdiktPanelUndBericht, FersenauftrittUebergibtAnDieBeschleunigung)
{
    for (double a : {0.5, 0.8}) {
        SCOPED_TRACE(a);
        DECK61_DATA d;
        d.nachweis = 0;
        d.f = 6.0;
        d.f_grenz = 8;
        d.w = 3.0;
        d.a_Bild72 = 1.5;
        d.v = 0.05;
        d.v_grenz = 0.0171;
        d.v_ferse = 0.2;
        d.v_ferse_grenz = 0.1;
        d.a = a;
        d.a_grenz = 0.7;
        d.cal_methode = 2;
        for (int ausfuehrlich : {0, 1}) {
            d.ausfuehrlich = ausfuehrlich;
            const Ergebnis_Tabelle panel = Ergebnis_Tabelle_bilden(d, ausfuehrlich);
            EXPECT_EQ(panel.urteil, a <= 0.7 ? 1 : 0);
            bool gefunden = false;
            for (const Ergebnis_Zeile &z : panel.zeilen) {
                if (z.kriterium != QStringLiteral("Fersenauftritt"))
                    continue;
                gefunden = true;
                EXPECT_EQ(z.bedingung,
                          QString::fromUtf8("v = 200.000 mm/s > 100.000 mm/s ⇒ die Beschleunigung entscheidet"));
                EXPECT_FALSE(z.zaehlt);
            }
            EXPECT_TRUE(gefunden);
            const std::vector<std::string> bericht = bericht_zeilen(d);
            bool im_bericht = false;
            for (const std::string &z : bericht)
                im_bericht = im_bericht || z.find("v\xCE\\Ferse\xCEr = 200.000 mm/s > v\xCE\\Ferse,grenz\xCEr = 100.000 mm/s \x88 Kriterium "
                                                  "nicht erf\x81llt, die Beschleunigung entscheidet") != std::string::npos;
            EXPECT_TRUE(im_bericht);
        }
    }
}

// Under EN 1995-1-1 a met acceleration is classed against 0.3 m/s^2, and the printed value shows
// on which side it lies: 0.30004 m/s^2 prints so ("Spürbar, nicht störend"; as "0.300" it would
// read as 0.3, "Wohlbefinden"), 0.29996 and 0.3 print "0.300" beside "Wohlbefinden" (a <= 0.3).
// Under the research method, whose limits 0.05 and 0.10 m/s^2 lie below the boundary, no class.
TEST(VerdiktPanelUndBericht, BeschleunigungsklasseMitIhrenStellen)
{
    const struct {
        int nachweis;
        double a, a_grenz;
        const char *panel;
        const char *bericht;
    } faelle[] = {
        {0, 0.30004, 0.7, "a = 0.30004 m/s² ≤ 0.70 m/s² ⇒ Spürbar, nicht störend",
         "a = 0.30004 m/s\xCE/2\xCEr \xF3 a\xCE\\grenz\xCEr = 0.70 m/s\xCE/2\xCEr \x88 Sp\x81rbar, nicht st\x94rend"},
        {0, 0.29996, 0.7, "a = 0.300 m/s² ≤ 0.70 m/s² ⇒ Wohlbefinden",
         "a = 0.300 m/s\xCE/2\xCEr \xF3 a\xCE\\grenz\xCEr = 0.70 m/s\xCE/2\xCEr \x88 Wohlbefinden"},
        {0, 0.3, 0.7, "a = 0.300 m/s² ≤ 0.70 m/s² ⇒ Wohlbefinden",
         "a = 0.300 m/s\xCE/2\xCEr \xF3 a\xCE\\grenz\xCEr = 0.70 m/s\xCE/2\xCEr \x88 Wohlbefinden"},
        {1, 0.04, 0.05, "a = 0.040 m/s² ≤ 0.05 m/s²",
         "a = 0.040 m/s\xCE/2\xCEr \xF3 a\xCE\\grenz\xCEr = 0.05 m/s\xCE/2\xCEr \x88 \xCE{C 1 0 0 255}"},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.a);
        DECK61_DATA d;
        d.nachweis = c.nachweis;
        d.f = 7;  // below f_grenz: the acceleration decides (EN: the heel drop not met)
        d.f_grenz = 8;
        d.w = 0.5;
        d.a_Bild72 = 1.5;
        d.v = 0.001;
        d.v_grenz = 0.0171;
        d.v_ferse = 0.2;
        d.v_ferse_grenz = 0.1;
        d.a = c.a;
        d.a_grenz = c.a_grenz;
        d.cal_methode = 2;
        const Ergebnis_Tabelle panel = Ergebnis_Tabelle_bilden(d, false);
        ASSERT_EQ(panel.urteil, 1);
        QString bedingung;
        for (const Ergebnis_Zeile &z : panel.zeilen)
            if (z.kriterium == QStringLiteral("Beschleunigung/Resonanz"))
                bedingung = z.bedingung;
        EXPECT_EQ(bedingung, QString::fromUtf8(c.panel));
        std::string bericht;
        for (const std::string &z : bericht_zeilen(d))
            bericht += z + "\n";
        EXPECT_NE(bericht.find(c.bericht), std::string::npos) << bericht;
    }
}

// A printed relation is true of the printed numbers: w = 1.50013 mm against 1.50 mm is not
// "1.500 > 1.50" but "1.5001 > 1.50"; f = 7.99999 Hz against 8 Hz is "7.99999 < 8.0". Panel and
// report print the same digits.
TEST(VerdiktPanelUndBericht, RelationWahrDerGedrucktenZahlen)
{
    DECK61_DATA d;
    d.nachweis = 0;
    d.f = 7.99999;
    d.f_grenz = 8;
    d.w = 1.50013;
    d.a_Bild72 = 1.5;
    d.v = 0.001;
    d.v_grenz = 0.0171;
    d.v_ferse = 0.05;
    d.v_ferse_grenz = 0.1;
    d.a = 0.5;
    d.a_grenz = 0.7;
    d.cal_methode = 2;
    d.ausfuehrlich = 1;
    const Ergebnis_Tabelle panel = Ergebnis_Tabelle_bilden(d, true);
    QStringList zeilen;
    for (const Ergebnis_Zeile &z : panel.zeilen)
        zeilen << z.bedingung;
    const QString alle = zeilen.join(QLatin1Char('\n'));
    EXPECT_TRUE(alle.contains(QString::fromUtf8("f = 7.99999 Hz < 8.0 Hz"))) << alle.toStdString();
    EXPECT_TRUE(alle.contains(QString::fromUtf8("w(1kN) = 1.5001 mm > 1.50 mm"))) << alle.toStdString();
    std::string bericht;
    for (const std::string &z : bericht_zeilen(d))
        bericht += z + "\n";
    EXPECT_NE(bericht.find("f\xCE\\e\xCEr = 7.99999 Hz < f\xCE\\grenz\xCEr = 8.0 Hz"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("w(1kN) = 1.5001 mm > w\xCE\\grenz\xCEr = 1.50 mm"), std::string::npos) << bericht;
}

}  // namespace

namespace {

// Below f_grenz, and not below 4.5 Hz, the frequency row is not met while the verdict may be: one
// sentence below the verdict says which criterion stood in for the investigation the method asks
// for there and why the acceleration decides or not; the panel and the report word it alike.
// Expected per row by the rules of the table's header: EN 1995-1-1 7.3.3(1) asks for a further
// investigation; the heel drop stands in when met (the acceleration then is not relevant), the
// acceleration when it is not; the research method asks for a closer one, which the acceleration
// and the stiffness take. No sentence where the frequency is met or the floor resonates.
TEST(VerdiktPanelUndBericht, UnterDerGrenzfrequenzSagtEinSatzWasEntschied)
{
    for (const verdict_table::Case &c : verdict_table::cases) {
        SCOPED_TRACE(c.name);
        DECK61_DATA d;
        verdict_table::setzen(d, c);
        d.cal_methode = 2;
        const bool darunter = std::isfinite(c.f) && c.f < c.f_grenz && c.f >= 4.5;
        const bool ferse = c.v_ferse <= c.v_ferse_grenz;
        const char *erwartet = !darunter                 ? nullptr
                               : c.nachweis == 1         ? "genauere Untersuchung; an ihrer Stelle stehen hier die Beschleunigung und das Steifigkeitskriterium"
                               : ferse                   ? "besondere Untersuchung; an ihrer Stelle steht hier der Fersenauftritt, der erfüllt ist, und die Beschleunigung ist nicht relevant"
                                                         : "besondere Untersuchung; an ihrer Stelle entscheidet hier die Beschleunigung, weil der Fersenauftritt nicht erfüllt ist";
        for (int ausfuehrlich : {0, 1}) {
            d.ausfuehrlich = ausfuehrlich;
            const Ergebnis_Tabelle panel = Ergebnis_Tabelle_bilden(d, ausfuehrlich);
            const std::string bericht = ergebnisse_bytes(d);
            if (!erwartet) {
                EXPECT_TRUE(panel.hinweis.isEmpty()) << panel.hinweis.toStdString();
                EXPECT_EQ(bericht.find("Unter der Grenzfrequenz"), std::string::npos);
                continue;
            }
            EXPECT_TRUE(panel.hinweis.contains(QString::fromUtf8(erwartet))) << panel.hinweis.toStdString();
            EXPECT_TRUE(panel.hinweis.startsWith(QStringLiteral("Unter der Grenzfrequenz von 8.0 Hz verlangt ")));
            EXPECT_EQ(panel.hinweis.contains(QStringLiteral("DIN EN 1995-1-1, 7.3.3(1)")), c.nachweis == 0);
            // The report prints the panel's sentence, in its own code page.
            EXPECT_NE(bericht.find(Codepage_Encode(panel.hinweis)), std::string::npos);
        }
    }
}

}  // namespace
