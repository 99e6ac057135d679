// The report of a floor of I-joists names the web's shear stiffness, and the printed frequency and
// deflection follow from the printed numbers by the printed Timoshenko-beam formulas.
//
// Floor: "SJ LVL,HB 60/400" of the Steico Joist catalogue (EI = 2337 kNm^2, GA = 5.91 MN per joist)
// at 625 mm, one span of 5 m, 5 m wide, 1.5 kN/m^2. By hand (Timoshenko beam, simply supported):
// f = pi/(2 l^2) sqrt(EI/(e m)) / sqrt(1 + pi^2 EI/(l^2 GA)) = 9.826 / 1.07522 = 9.138 Hz,
// w = l^3/(48 EI) + l/(4 GA) = 1.114 + 0.212 = 1.326 mm under 1 kN.

#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

#include "bericht_fixture.h"
#include "materials/materialtyp.h"

namespace bericht_stegschub_test {

namespace {
using namespace berichttest;

constexpr double PI = 3.14159265358979323846;

// The first number after the text vor (a regular expression), and the half unit of its last digit.
double Nach(const QString &text, const QString &vor, double *halbe_stelle = nullptr)
{
    const QRegularExpressionMatch m =
        QRegularExpression(vor + QStringLiteral("\\s*(-?[0-9]+(?:\\.[0-9]+)?)")).match(text);
    if (!m.hasMatch())
        return std::nan("");
    const QString z = m.captured(1);
    const int punkt = z.indexOf(QLatin1Char('.'));
    if (halbe_stelle)
        *halbe_stelle = 0.5 * std::pow(10.0, punkt < 0 ? 0 : -(z.size() - punkt - 1));
    return z.toDouble();
}

void stegtraegerdecke(DECK61_DATA &d, int methode)
{
    floor_fixtures::balkenlage<1>(d, 12, 60, 400, 625, 5000, {5.0}, 1.5);
    d.cal_methode = methode;
    d.holzart = MAT_STEICO_JOIST;
    d.holzguete = 12;
    d.a_Bild72 = 1.25;
    d.ausfuehrlich = 1;
}

TEST(BerichtStegschub, NaeherungRechnetMitGedrucktemGA)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    stegtraegerdecke(d, 1);
    Rechnen(d);
    const QString text = Bericht_Pdf_Text(d);
    ASSERT_FALSE(text.isEmpty());
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(Nach(text, QStringLiteral("Schubsteifigkeit des Stegs GA =")), 5.910);
    double h_GA = 0, h_ks = 0, h_f = 0, h_ws = 0, h_w = 0;
    const double GA = Nach(text, QStringLiteral("GA/ar ="), &h_GA);
    const double k_s = Nach(text, QStringLiteral("\\)\\)-1/2 ="), &h_ks);
    const double EI = Nach(text, QStringLiteral("EIlängs = EITräger / ar ="));
    const double l = Nach(text, QStringLiteral("\\bl ="));
    const double m = Nach(text, QStringLiteral("\\bm ="));
    const double k_f = Nach(text, QStringLiteral("kf ="));
    const double b_ef = Nach(text, QStringLiteral("bef = ar ="));
    const double f = Nach(text, QStringLiteral("fe ="), &h_f);
    const double w_s = Nach(text, QStringLiteral("ws = l / \\(4 GA/ar bef\\) ="), &h_ws);
    const double w = Nach(text, QStringLiteral("w\\(1kN\\) ="), &h_w);
    ASSERT_TRUE(std::isfinite(GA) && std::isfinite(k_s) && std::isfinite(EI) && std::isfinite(f) &&
                std::isfinite(w_s) && std::isfinite(w) && std::isfinite(b_ef));
    EXPECT_NEAR(GA, 5.91 / 0.625, h_GA);
    EXPECT_NEAR(k_s, 1 / std::sqrt(1 + k_f * k_f * PI * PI * EI / (l * l * GA)), h_ks + 1e-4);
    EXPECT_TRUE(text.contains(QStringLiteral("kf × ks ×")));
    EXPECT_NEAR(f, k_f * k_s * PI / (2 * l * l) * std::sqrt(EI * 1e6 / m), 2e-3);
    EXPECT_NEAR(f, 9.138, h_f);
    EXPECT_NEAR(w_s, l / (4 * GA * b_ef), h_ws + 1e-3);
    EXPECT_NEAR(w, std::pow(l, 3) / (48 * EI * b_ef) + w_s, h_w + 2e-3);
    EXPECT_NEAR(w, 1.326, h_w + 1e-3);
}

// With a screed acting across the webs' shear spreads over its own width b_s, narrower than the
// bending's b_ef; the printed w follows from the printed numbers. "SJ LVL,HB 45/360" (EI 1397 kNm^2,
// GA 5.24 MN per joist) at 625 mm, 50 mm cement screed across, one span 4.9 m, 4 m wide:
// EI_laengs = 1397 / 0.625 + 25000 * 0.05^3 / 12 = 2495.617 kNm^2/m, GA/a_r = 8.384 MN/m.
TEST(BerichtStegschub, NaeherungMitEstrichQuerNenntDieSchubbreite)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    floor_fixtures::balkenlage<1>(d, 4, 45, 360, 625, 4000, {4.9}, 1.0);
    d.holzart = MAT_STEICO_JOIST;
    d.holzguete = 4;
    floor_fixtures::estrich_quer(d);
    d.ausfuehrlich = 1;
    Rechnen(d);
    const QString text = Bericht_Pdf_Text(d);
    ASSERT_FALSE(text.isEmpty());
    SCOPED_TRACE(text.toStdString());
    double h_ws = 0, h_w = 0, h_bs = 0, h_bef = 0;
    const double GA = Nach(text, QStringLiteral("GA/ar ="));
    const double EI = Nach(text, QStringLiteral("EIlängs = EITräger / ar \\+ EIEstrich ="));
    const double b_ef = Nach(text, QStringLiteral("bef = [^\\n]*\\) ="), &h_bef);
    const double w_s = Nach(text, QStringLiteral("ws = l / \\(4 GA/ar bs\\) ="), &h_ws);
    const double b_s = Nach(text, QStringLiteral("bs ="), &h_bs);
    const double w = Nach(text, QStringLiteral("w\\(1kN\\) ="), &h_w);
    ASSERT_TRUE(std::isfinite(GA) && std::isfinite(EI) && std::isfinite(b_ef) && std::isfinite(w_s) &&
                std::isfinite(b_s) && std::isfinite(w));
    EXPECT_NEAR(GA, 5.24 / 0.625, 1e-3);
    EXPECT_NEAR(EI, 2.495617, 1e-6);
    EXPECT_LT(b_s, b_ef);
    EXPECT_GE(b_s, 0.625);
    const double l = 4.9;
    EXPECT_NEAR(w_s, l / (4 * GA * b_s), h_ws + l / (4 * GA * b_s) * h_bs / b_s);
    EXPECT_NEAR(w, std::pow(l, 3) / (48 * EI * b_ef) + w_s, h_w + h_ws + std::pow(l, 3) / (48 * EI * b_ef) * h_bef / b_ef);
}

// Two unequal spans 4.5 + 3 m: the continuity moment's shear, rho_V = 0.1875 l^2 / (l_min (l + l_min))
// = 0.1875 * 20.25 / (3 * 7.5) = 0.16875, enters the printed factor with the printed k_f.
TEST(BerichtStegschub, NaeherungZweifeldNenntDieQuerkraftAusDemStuetzmoment)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    DECK61_DATA d;
    stegtraegerdecke(d, 1);
    d.felder = {4.5, 3.0};
    d.auflager.resize(1);
    Rechnen(d);
    const QString text = Bericht_Pdf_Text(d);
    ASSERT_FALSE(text.isEmpty());
    SCOPED_TRACE(text.toStdString());
    double h_rho = 0, h_ks = 0;
    const double rho = Nach(text, QStringLiteral("ρV = 0.1875 l. / \\(lmin \\(l \\+ lmin\\)\\) ="), &h_rho);
    const double k_s = Nach(text, QStringLiteral("\\(1 \\+ ρV\\)\\)-1/2 ="), &h_ks);
    const double k_f = Nach(text, QStringLiteral("kf ="));
    const double EI = Nach(text, QStringLiteral("EIlängs = EITräger / ar ="));
    const double GA = Nach(text, QStringLiteral("GA/ar ="));
    ASSERT_TRUE(std::isfinite(rho) && std::isfinite(k_s) && std::isfinite(k_f) && std::isfinite(EI) && std::isfinite(GA));
    EXPECT_NEAR(rho, 0.16875, h_rho);
    EXPECT_NEAR(k_s, 1 / std::sqrt(1 + k_f * k_f * PI * PI * EI / (4.5 * 4.5 * GA) * (1 + rho)), h_ks + 2e-4);
}

TEST(BerichtStegschub, PlattenmodellNenntGA)
{
    DECK61_DATA d;
    stegtraegerdecke(d, 0);
    Rechnen(d);
    const std::string bytes = Bericht(d);
    EXPECT_NE(bytes.find("Schubsteifigkeit des Stegs GA = 5.910 MN je Tr\x84ger"), std::string::npos);
    EXPECT_NE(bytes.find("Timoshenko-Balken mit GA = 5.910 MN"), std::string::npos);
    // Solid timber deflects in shear too little to count: no such line.
    DECK61_DATA v;
    floor_fixtures::balkenlage<0>(v, 5, 120, 240, 625, 5000, {5.0}, 1.5);
    v.ausfuehrlich = 1;
    Rechnen(v);
    EXPECT_EQ(Bericht(v).find("GA ="), std::string::npos);
}

}  // namespace

// Three spans: the printed shear factor is that of the governing piece, and f follows from the
// printed numbers. 5 + 5 + 1 m: the 5 m span alone governs (k_T = k_f (l_T / l)^2 = 0.999285, no
// support moment); 5.5 + 4.4 + 3.3 + 2.2 m: the pair 5.5 + 4.4 m, rho_V = 0.1875 * 5.5^2 /
// (4.4 * 9.9) = 0.13021.
TEST(BerichtStegschub, NaeherungMehrfeldNenntDasMassgebendeTeilstueck)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const struct {
        QVector<double> felder;
        double l_T, l_n;
    } faelle[] = {{{5.0, 5.0, 1.0}, 5.0, 0.0}, {{5.5, 4.4, 3.3, 2.2}, 5.5, 4.4}};
    for (const auto &c : faelle) {
        DECK61_DATA d;
        stegtraegerdecke(d, 1);
        d.felder = c.felder;
        d.auflager.resize(c.felder.size() - 1);
        Rechnen(d);
        // A formula line may run over a page end: the page's foot is no part of it.
        const QString text = Bericht_Pdf_Text(d).remove(QRegularExpression(QStringLiteral("\\s*Seite \\d+ von \\d+\\s*")));
        ASSERT_FALSE(text.isEmpty());
        SCOPED_TRACE(text.toStdString());
        double h_ks = 0, h_kT = 0, h_f = 0;
        const double k_f = Nach(text, QStringLiteral("kf ="));
        const double l = Nach(text, QStringLiteral("\\bl ="));
        const double m = Nach(text, QStringLiteral("\\bm ="));
        const double EI = Nach(text, QStringLiteral("EIlängs = EITräger / ar ="));
        const double GA = Nach(text, QStringLiteral("GA/ar ="));
        const double k_T = Nach(text, QStringLiteral("kT = kf \\(lT / l\\)\\S* ="), &h_kT);
        const double l_T = Nach(text, QStringLiteral("lT ="));
        const double k_s = Nach(text, QStringLiteral("\\)-1/2 ="), &h_ks);
        const double f = Nach(text, QStringLiteral("fe ="), &h_f);
        ASSERT_TRUE(std::isfinite(k_f) && std::isfinite(k_T) && std::isfinite(l_T) && std::isfinite(k_s) && std::isfinite(EI) && std::isfinite(GA) && std::isfinite(m) && std::isfinite(l) &&
                    std::isfinite(f))
            << k_f << " " << k_T << " " << l_T << " " << k_s << " " << EI << " " << GA << " " << m << " " << l << " " << f;
        EXPECT_NEAR(l_T, c.l_T, 1e-9);
        EXPECT_NEAR(k_T, k_f * (l_T / l) * (l_T / l), h_kT + 1e-3);
        double rho = 0;
        if (c.l_n > 0) {
            double h_rho = 0;
            rho = Nach(text, QStringLiteral("ρV = 0.1875 lT\\S* / \\(ln \\(lT \\+ ln\\)\\) ="), &h_rho);
            EXPECT_NEAR(rho, 0.1875 * c.l_T * c.l_T / (c.l_n * (c.l_T + c.l_n)), h_rho);
            EXPECT_EQ(Nach(text, QStringLiteral("ln =")), c.l_n);
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("ρV")));
        }
        EXPECT_NEAR(k_s, 1 / std::sqrt(1 + k_T * k_T * PI * PI * EI / (l_T * l_T * GA) * (1 + rho)), h_ks + 2e-4);
        // k_f f_b(l) = k_T f_b(l_T); k_T carries the digits.
        EXPECT_NEAR(f, k_T * k_s * PI / (2 * l_T * l_T) * std::sqrt(EI * 1e6 / m), h_f + 2e-3);
        EXPECT_NEAR(f, k_f * k_s * PI / (2 * l * l) * std::sqrt(EI * 1e6 / m), h_f + 5e-3);
    }
}
}  // namespace bericht_stegschub_test
