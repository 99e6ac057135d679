// No number of a report reads as a negative zero: a value that rounds to zero at the digits it
// is printed with carries no sign ("-0.000000" reads as a negative stiffness). A board stack
// without a ratio across, spanning both ways, has D_y = 0 / (1 - 0) printed in its 2H line.

#include "bericht_fixture.h"
#include "floor/nachweis_urteil.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <string>

namespace {
using namespace berichttest;

TEST(BerichtVorzeichen, ZahlOhneNegativeNull)
{
    const struct {
        double x;
        int stellen;
        const char *text;
    } faelle[] = {
        {-0.0, 6, "0.000000"},  {-1e-9, 6, "0.000000"}, {-0.0004, 3, "0.000"}, {-0.4, 0, "0"},
        {0.0, 2, "0.00"},       {-0.002, 3, "-0.002"},  {-1.5, 1, "-1.5"},     {-0.6, 0, "-1"},
        {12.25, 1, "12.2"},
    };
    for (const auto &c : faelle)
        EXPECT_EQ(Urteil_Zahl(c.x, c.stellen), c.text) << c.x << " with " << c.stellen << " digits";
}

TEST(BerichtVorzeichen, BrettstapelOhneQuerverhaeltnisZweiachsig)
{
    DECK61_DATA d;
    floor_fixtures::brettstapel<1>(d, 140, 0.0, 5000, {4.5}, 1.0);
    d.bsth_einachsig = 0;
    floor_fixtures::estrich_quer(d);
    d.estrich_g = 1.1;
    Rechnen(d);
    ASSERT_NE(Bericht(d).find("2H = "), std::string::npos);
    // The report as a reader gets it: a minus before a number of zeros only, whatever its digits.
    const QString text = Bericht_Pdf_Text(d);
    ASSERT_TRUE(text.contains(QStringLiteral("2H = "))) << text.toStdString();
    const QRegularExpression negative_null(QStringLiteral("[-\\x{2212}]0(\\.0+)?(?![0-9.])"));
    const QRegularExpressionMatch treffer = negative_null.match(text);
    EXPECT_FALSE(treffer.hasMatch()) << "\"" << treffer.captured().toStdString() << "\" in: "
                                     << text.mid(std::max(0, treffer.capturedStart() - 80), 160).toStdString();
}

// A minus before nothing but zeros, with a point, a comma or nothing between them, as the reader
// of the printed report sees it: "-0", "-0.000", "-0,00", "\u22120.0".
QString negative_null_in(const QString &text)
{
    static const QRegularExpression muster(QStringLiteral("[-\\x{2212}]0+([.,]0+)?(?![.,]?[0-9])"));
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch())
        return {};
    return QStringLiteral("\"%1\" in: %2")
        .arg(treffer.captured(), text.mid(std::max(0, treffer.capturedStart() - 80), 160));
}

// Whole reports of floors whose printed values round to zero from below: the board stack of a
// ratio 0 spanning both ways (D_y = 0 / (1 - 0)), a load table whose deduction cancels its loads
// (0.3 - 0.1 - 0.2 sums to -2.8e-17 in doubles, "-0.000" in the sum line), and a timber girder
// 0.4 mm below the axis (the calculation takes any eccentricity, "-0 mm" at whole millimetres).
TEST(BerichtVorzeichen, GanzerBerichtOhneNegativeNull)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const struct {
        const char *name;
        void (*decke)(DECK61_DATA &);
    } faelle[] = {
        {"Brettstapel zweiachsig, Verhaeltnis 0",
         [](DECK61_DATA &d) {
             floor_fixtures::brettstapel<1>(d, 140, 0.0, 5000, {4.5}, 1.0);
             d.bsth_einachsig = 0;
             floor_fixtures::estrich_quer(d);
             d.estrich_g = 1.1;
         }},
        {"Lasten mit Abzug, Summe der Tabelle knapp unter 0",
         [](DECK61_DATA &d) {
             floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 5000, {4.0}, 0.3);
             d.einwirkungen.append({-0.1, QStringLiteral("Abzug 1")});
             d.einwirkungen.append({-0.2, QStringLiteral("Abzug 2")});
             floor_fixtures::estrich_quer(d);
             d.estrich_g = 1.1;
         }},
        {"Holzunterzug 0.4 mm unter der Achse",
         [](DECK61_DATA &d) {
             floor_fixtures::balkenlage<0>(d, 5, 120, 240, 625, 5000, {4.0, 4.0}, 1.5);
             Auflager &a = d.auflager[0];
             a.typ = 1;
             a.b = 200;
             a.h = 400;
             a.e = -0.4;
         }},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        DECK61_DATA d;
        fall.decke(d);
        Rechnen(d);
        ASSERT_GT(d.f, 0) << "the floor is calculated";
        const QString text = Bericht_Pdf_Text(d);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(negative_null_in(text).toStdString(), "");
    }
}

}  // namespace
