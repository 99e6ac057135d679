// No number of a report reads as a negative zero: a value that rounds to zero at the digits it
// is printed with carries no sign ("-0.000000" reads as a negative stiffness). A board stack
// without a ratio across, spanning both ways, has D_y = 0 / (1 - 0) printed in its 2H line.

#include "bericht_fixture.h"
#include "floor/nachweis_urteil.h"

#include <QRegularExpression>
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

}  // namespace
