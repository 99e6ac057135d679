// The stiffness a checker reads: the modulus printed beside a CLT plate's I is the one in its EI (the
// layers' own, which a manufacturer's rules may set), with the rule set named; an I-joist's EI is the
// catalogue's, which both paths take; a product is named once by its maker; and a girder's
// eccentricity says what it assumes and gives the printed second moment.

#include "bericht_fixture.h"
#include "materials/materialtyp.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace bericht_steifigkeit_test {

namespace {
using namespace berichttest;

bool Enthaelt(const std::string &bytes, const std::string &text)
{
    return bytes.find(text) != std::string::npos;
}

#define IDX(x) "\xCE\\" x "\xCEr"

// A catalogued CLT plate, approximation, one span of 4.5 m, 5 m wide, 1.5 kN/m^2.
void katalogplatte(DECK61_DATA &d, int hersteller, int typ)
{
    floor_fixtures::balkenlage<1>(d, 5, 0, 0, 0, 5000, {4.5}, 1.5);
    d.typ = 1;
    d.plattenart = 0;
    d.matfrei = 0;
    d.bsp_hersteller = hersteller;
    d.bsp_typ = typ;
    d.ausfuehrlich = 1;
}

// "KLH 5s 160 DL": layers 40-20-40-20-40 mm of C24, whose modulus KLH's rules set to 12 000 N/mm^2
// (the material table's E0,mean of C24 is 11 000). By hand:
//   I_laengs = 3 * 40^3 / 12 + 2 * 40 * 60^2 = 304 000 mm^4/mm, EI = 12 000 * 304e6 = 3.648 MNm^2/m
//   (11 000 * I would give 3.344), I_quer = 2 * 20^3 / 12 + 2 * 20 * 30^2 = 37 333.3 mm^4/mm,
//   EI_quer = 12 000 * 37 333 333 = 0.448000 MNm^2/m.
TEST(BerichtSteifigkeit, CltModulusIsTheOneInEI)
{
    DECK61_DATA d;
    katalogplatte(d, 6, 13);
    Rechnen(d);
    EXPECT_NEAR(d.erg_E, 12000, 1e-9);
    // N/mm^2 times mm^4/m in MNm^2/m.
    EXPECT_NEAR(d.erg_E * d.erg_I * 1000 / 1e12, d.erg_EI, 1e-9);
    const std::string bytes = Bericht(d);
    EXPECT_TRUE(Enthaelt(bytes, "E" IDX("l\x84ngs") " = 12000 N/mm\xCE/2\xCEr, I" IDX("l\x84ngs") " = 304000000 mm"));
    EXPECT_TRUE(Enthaelt(bytes, "E" IDX("quer") " = 12000 N/mm\xCE/2\xCEr, I" IDX("quer") " = 37333333 mm"));
    EXPECT_TRUE(Enthaelt(bytes, "EI" IDX("l\x84ngs") " = 3.648000 MNm\xCE/2\xCEr/m, EI" IDX("quer") " = 0.448000"));
    // The rule set that gave the layers their modulus, and the product named once by its maker.
    EXPECT_TRUE(Enthaelt(bytes, "E der Lagen nach den Rechenwerten des Herstellers KLH DL, nicht nach der "
                                "Materialtabelle: x-Richtung 12000 N/mm\xCE/2\xCEr, y-Richtung 12000 N/mm\xCE/2\xCEr"));
    EXPECT_TRUE(Enthaelt(bytes, " KLH 5s 160 DL, Aufbau "));
    EXPECT_FALSE(Enthaelt(bytes, "KLH DL KLH"));
}

// The maker's name is cut where the product's name repeats it; a product without the maker's words
// keeps the whole block name.
TEST(BerichtSteifigkeit, ProductNamedOnceByItsMaker)
{
    const struct {
        int hersteller, typ;
        const char *name;
    } faelle[] = {{6, 13, " KLH 5s 160 DL, Aufbau "},
                  {4, 0, " Binderholz BBS 125 60/3s, Aufbau "},
                  {0, 0, " Leno 70, Aufbau "}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        DECK61_DATA d;
        katalogplatte(d, f.hersteller, f.typ);
        Rechnen(d);
        EXPECT_TRUE(Enthaelt(Bericht(d), f.name));
    }
}

// A user-defined plate of C24 layers and C16 cover layers (E0,mean 11 000 and 8 000 N/mm^2, EN 338):
// the layers along differ, so the printed modulus is EI's own sum over I,
//   E = (2 * 8000 * (40^3/12 + 40 * 80^2) + 11000 * 40^3/12) / (3 * 40^3/12 + 2 * 40 * 80^2)
//     = (2 * 8000 * 261333.3 + 11000 * 5333.3) / 528000 = 8030.30 N/mm^2,
// named as such, and the rule set is the material table.
TEST(BerichtSteifigkeit, LayersThatDifferPrintTheirOwnSum)
{
    DECK61_DATA d;
    floor_fixtures::bsp_5x40<1>(d, 5000, {4.5}, 1.5);
    d.matfrei_bsp.schicht[0].guete = 1;  // C16
    d.matfrei_bsp.schicht[4].guete = 1;
    BSP_Typ_Berechnen(&d.matfrei_bsp);
    d.ausfuehrlich = 1;
    Rechnen(d);
    const double E = (2 * 8000 * (40.0 * 40 * 40 / 12 + 40 * 80 * 80) + 11000 * 40.0 * 40 * 40 / 12) /
                     (3 * 40.0 * 40 * 40 / 12 + 2 * 40 * 80 * 80);
    EXPECT_NEAR(E, 8030.30, 0.01);
    EXPECT_NEAR(d.erg_E, E, 1e-6);
    const std::string bytes = Bericht(d);
    EXPECT_TRUE(Enthaelt(bytes, "E der Lagen nach der Materialtabelle (E" IDX("0,mean") "): x-Richtung 8030 N/mm\xCE/2\xCEr "
                                "(\xB2 E" IDX("i") " I" IDX("i") " / \xB2 I" IDX("i") " der Lagen), y-Richtung 11000 N/mm"));
    EXPECT_TRUE(Enthaelt(bytes, "E" IDX("l\x84ngs") " = 8030 N/mm\xCE/2\xCEr"));
}

// Reads the printed sum "= B_ef + gamma A = b + g x a = r" after its label; false where it is missing.
bool Summe_lesen(const std::string &bytes, const std::string &label, double *b, double *g, double *a, double *r)
{
    const std::string kopf = label + " = B" IDX("ef") " + \xC0 A = ";
    const size_t pos = bytes.find(kopf);
    return pos != std::string::npos &&
           std::sscanf(bytes.c_str() + pos + kopf.size(), "%lf + %lf \x9E %lf = %lf", b, g, a, r) == 4;
}

// Shear deformation on: the EI printed beside E and I is the gamma method's, and the report says
// what it is made of, so that E I and EI do not stand side by side as if equal. "BBS 2 125 280/5s"
// (x20 x60 y40 x40 y40 x60 x20 mm, E 12 000, G 690, G_R 50 N/mm^2), one span 5 m, one-way, 5 m
// wide. By hand (EN 1995-1-1 Annex B's gamma method, each glued pair x20 + x60 one 80 mm layer):
//   along: B = 12000e3 (2 * 0.08^3 / 12 + 0.04^3 / 12) = 1088.0, A = 12000e3 * 2 * 0.08 * 0.10^2
//   = 19200.0 kNm^2/m (B + A = E I = 12 000 N/mm^2 * 1 690 666 667 mm^4/m), lever e = 0.20 m,
//   S = 2 (0.04 / 50000 + 0.04 / 690000 + 0.02 / 690000) = 1.773913e-6 m/kN, GA_s = e^2 / S
//   = 22549.0 kN/m, gamma = 1 / (1 + pi^2 A / (GA_s l^2)) = 0.74842;
//   across over 5 m: B = 12000e3 * 2 * 0.04^3 / 12 = 128.0, A = 12000e3 * 2 * 0.04 * 0.04^2 = 1536.0,
//   S = 0.02 / 690000 + 0.04 / 50000 + 0.02 / 690000 = 8.57971e-7, e = 0.08 m, GA_s = 7459.5,
//   gamma = 0.92482.
TEST(BerichtSteifigkeit, ShearFlexibleCltSaysWhatItsEIIsMadeOf)
{
    DECK61_DATA d;
    katalogplatte(d, 22, 15);
    d.felder = {5.0};
    d.bsph_einachsig = 1;
    d.schubverf_x = 1;
    d.schubverf_y = 1;
    Rechnen(d);
    const std::string bytes = Bericht(d);
    const double pi2 = 3.14159265358979323846 * 3.14159265358979323846;
    struct Richtung {
        const char *label;
        double B, A, GA_s, EI_MN;
    } richtungen[] = {{"EI" IDX("l\x84ngs"), 1088.0, 19200.0, 0.04 / 1.773913e-6, d.erg_EI},
                      {"EI" IDX("quer"), 128.0, 1536.0, 0.0064 / 8.57971e-7, d.erg_EI_q}};
    for (const Richtung &r : richtungen) {
        SCOPED_TRACE(r.label);
        const double gamma = 1 / (1 + pi2 * r.A / (r.GA_s * 25));
        char text[160];
        std::snprintf(text, sizeof text, "E I = B + A = %.1f + %.1f kNm\xCE/2\xCEr/m", r.B, r.A);
        EXPECT_TRUE(Enthaelt(bytes, text)) << text;
        std::snprintf(text, sizeof text, "GA" IDX("s") " = %.1f kN/m", r.GA_s);
        EXPECT_TRUE(Enthaelt(bytes, text)) << text;
        double b = 0, g = 0, a = 0, summe = 0;
        ASSERT_TRUE(Summe_lesen(bytes, r.label, &b, &g, &a, &summe));
        EXPECT_NEAR(g, gamma, 6e-6);
        EXPECT_NEAR(a, r.A, 0.05);
        // The printed relation holds of the printed numbers, and its result is the EI used.
        EXPECT_NEAR(b + g * a, summe, 0.06);
        EXPECT_NEAR(summe, r.EI_MN * 1000, 0.05);
    }
}

// "SJ LVL,HB 45/360" at 625 mm with a 50 mm cement screed (E 25 000 N/mm^2): the catalogue's
// EI = 1397 kNm^2 per joist (its rounded E 13 200 N/mm^2 times I 10 581 cm^4 gives 1396.69) in both
// paths: EI_laengs = 1397 / 0.625 + 25000 * 0.05^3 / 12 = 2235.2 + 260.417 = 2495.617 kNm^2/m.
TEST(BerichtSteifigkeit, IJoistPrintsTheCatalogueEI)
{
    for (int methode : {1, 0}) {
        SCOPED_TRACE(methode);
        DECK61_DATA d;
        floor_fixtures::balkenlage<1>(d, 4, 45, 360, 625, 4000, {4.9}, 1.0);
        d.cal_methode = methode;
        d.holzart = MAT_STEICO_JOIST;
        d.holzguete = 4;
        floor_fixtures::estrich_quer(d);
        d.ausfuehrlich = 1;
        Rechnen(d);
        // The approximation keeps MNm^2/m, the plate model Nmm^2/m.
        EXPECT_NEAR(methode == 1 ? d.erg_EI : d.erg_EI / 1e12, 2.495617, 1e-6);
        const std::string bytes = Bericht(d);
        EXPECT_TRUE(Enthaelt(bytes, "Biegesteifigkeit je Tr\x84ger EI = 1397 kNm\xCE/2\xCEr (Katalogwert, in beiden "
                                    "Verfahren verwendet; E = 13200 N/mm\xCE/2\xCEr und I = 10581 cm\xCE/4\xCEr sind "
                                    "gerundete Katalogwerte: E I = 1396.69 kNm\xCE/2\xCEr)"));
        if (methode == 1) {
            EXPECT_TRUE(Enthaelt(bytes, "EI" IDX("Tr\x84ger") " = 1397 kNm\xCE/2\xCEr (Katalogwert), a" IDX("r") " = 0.625 m"));
            EXPECT_TRUE(Enthaelt(bytes, "EI" IDX("l\x84ngs") " = EI" IDX("Tr\x84ger") " / a" IDX("r") " + EI"
                                        IDX("Estrich") " = 2.495617 MNm\xCE/2\xCEr/m"));
            EXPECT_FALSE(Enthaelt(bytes, "E" IDX("l\x84ngs") " = 13200"));
        } else {
            EXPECT_TRUE(Enthaelt(bytes, "EI" IDX("l\x84ngs") " = 2.495617 MNm\xCE/2\xCEr/m"));
        }
    }
}

// Two spans 4.5 + 3.0 m on a timber girder C24 200/400 (A = 800 cm^2, I = 20 * 40^3 / 12 =
// 106 667 cm^4), 120/240 beams at 625 mm, 5 m wide. A new girder acts without the floor (e = 0):
// the report prints I = b h^3/12 and no composite action. With e = 210 mm:
// I + e^2 A = 106 667 + 21^2 * 800 = 459 467 cm^4, and the report says that this needs a shear
// connection.
TEST(BerichtSteifigkeit, GirderEccentricitySaysWhatItAssumes)
{
    for (double e : {0.0, 210.0}) {
        for (int methode : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "e " << e << " methode " << methode);
            DECK61_DATA d;
            floor_fixtures::balkenlage<1>(d, 5, 120, 240, 625, 5000, {4.5, 3.0}, 1.5);
            d.cal_methode = methode;
            d.auflager[0].typ = 1;
            EXPECT_EQ(d.auflager[0].e, 0.0);  // a new record
            d.auflager[0].e = e;
            Rechnen(d);
            const std::string bytes = Bericht(d);
            const char *mitwirkung = "die Decke wirkt als Gurt mit dem Unterzug mit (I + e" IDX("r") "\xCE/2\xCEr A); "
                                     "das setzt eine schubfeste Verbindung zwischen Decke und Unterzug voraus";
            if (e > 0) {
                EXPECT_TRUE(Enthaelt(bytes, mitwirkung));
                EXPECT_TRUE(Enthaelt(bytes, "I = b h\xCE/3\xCEr/12 + A e" IDX("r") "\xCE/2\xCEr = 459467 cm\xCE/4\xCEr"));
            } else {
                EXPECT_FALSE(Enthaelt(bytes, mitwirkung));
                EXPECT_TRUE(Enthaelt(bytes, "I = b h\xCE/3\xCEr/12 = 106667 cm\xCE/4\xCEr"));
            }
        }
    }
}

}  // namespace

}  // namespace bericht_steifigkeit_test
