// Concrete and reinforcing-steel records, against DIN 1045-1 Table 9, EN 1992-1-1 Table 3.1 and
// Annex C, and round trips through versioned data files.

#include "materials/beton.h"
#include "nad/nad_test_util.h"
#include "nad/nadec2.h"
#include "support/vdat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

Beton_Daten leer_beton()
{
    Beton_Daten b;
    std::memset(&b, 0, sizeof b);
    return b;
}

// Writes with writer into a temporary file and reads it back with reader; returns the reader's
// result.
template <typename W, typename R>
int hin_und_zurueck(W writer, R reader)
{
    FILE *fp = std::tmpfile();
    EXPECT_EQ(VDat_Write_Data_Version(fp, 1.0), 0);
    EXPECT_EQ(writer(), 0);
    std::rewind(fp);
    EXPECT_EQ(VDat_Read_Data_Version(fp, 1.0), 0);
    const int r = reader();
    std::fclose(fp);
    VDat_Reset();
    return r;
}

// The data version line and the fields of a C30/37 record behind its name, as the writers put them.
const char DATENVERSION[] = " 1.000000  # Datenversionsnummer\n";
const char FELDER_30[] = "  3.000000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  2.000000e+00  0  2.200000e+03  0.000000e+00";

// Reads one record from a text.
template <typename R>
int aus_text(const std::string &text, R reader)
{
    FILE *fp = std::tmpfile();
    std::fputs(text.c_str(), fp);
    std::rewind(fp);
    EXPECT_EQ(VDat_Read_Data_Version(fp, 1.0), 0);
    const int r = reader();
    std::fclose(fp);
    VDat_Reset();
    return r;
}

}  // namespace

// EN 1992-1-1 Table 3.1, every class: E_cm = 22 (f_cm/10)^0.3 GPa with f_cm = f_ck + 8 (the table
// prints it rounded: 27, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 41, 42, 44 GPa), and the strains
// in per mille. C100/115 lies beyond the table, which ends at C90/105: its expressions carried
// further would put the peak strain eps_c2 (2.7) past the ultimate strain eps_cu2 (2.6), so
// C100/115 keeps the strains of C90/105.
TEST(Beton, Table31OfEn1992AllClasses)
{
    const struct {
        const char *name;
        double fck, Ecm_gerundet, c1, cu1, c2, cu2, n, c3, cu3;
    } tabelle[] = {
        {"C12/15", 12, 27, 1.8, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C16/20", 16, 29, 1.9, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C20/25", 20, 30, 2.0, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C25/30", 25, 31, 2.1, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C30/37", 30, 33, 2.2, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C35/45", 35, 34, 2.25, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C40/50", 40, 35, 2.3, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C45/55", 45, 36, 2.4, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C50/60", 50, 37, 2.45, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
        {"C55/67", 55, 38, 2.5, 3.2, 2.2, 3.1, 1.75, 1.8, 3.1},
        {"C60/75", 60, 39, 2.6, 3.0, 2.3, 2.9, 1.6, 1.9, 2.9},
        {"C70/85", 70, 41, 2.7, 2.8, 2.4, 2.7, 1.45, 2.0, 2.7},
        {"C80/95", 80, 42, 2.8, 2.8, 2.5, 2.6, 1.4, 2.2, 2.6},
        {"C90/105", 90, 44, 2.8, 2.8, 2.6, 2.6, 1.4, 2.3, 2.6},
        {"C100/115", 100, 45, 2.8, 2.8, 2.6, 2.6, 1.4, 2.3, 2.6},
    };
    int guete = 0;
    for (const auto &z : tabelle) {
        SCOPED_TRACE(z.name);
        Beton_Daten b = leer_beton();
        Beton_Init(&b, guete++, 0, 0);
        EXPECT_STREQ(b.name, z.name);
        EXPECT_DOUBLE_EQ(b.fck, z.fck * 1000);
        const double E_cm = 22.0 * std::pow((z.fck + 8) / 10, 0.3) * 1e6;  // kN/m2
        EXPECT_NEAR(b.Ecm, E_cm, 1e-6 * E_cm);
        EXPECT_NEAR(b.Ecm / 1e6, z.Ecm_gerundet, 0.5);
        EXPECT_DOUBLE_EQ(b.Ecm, Beton_Ecm(b.fck));
        EXPECT_NEAR(b.eps_c1 * 1000, -z.c1, 1e-12);
        EXPECT_NEAR(b.eps_c1u * 1000, -z.cu1, 1e-12);
        EXPECT_NEAR(b.eps_c2 * 1000, -z.c2, 1e-12);
        EXPECT_NEAR(b.eps_c2u * 1000, -z.cu2, 1e-12);
        EXPECT_DOUBLE_EQ(b.n, z.n);
        EXPECT_NEAR(b.eps_c3 * 1000, -z.c3, 1e-12);
        EXPECT_NEAR(b.eps_c3u * 1000, -z.cu3, 1e-12);
        // eps_c1 follows 0.7 f_cm^0.31 <= 2.8 within the table's rounding.
        EXPECT_NEAR(z.c1, std::min(0.7 * std::pow(z.fck + 8, 0.31), 2.8), 0.05);
        // Without a reference: the peak lies before the ultimate strain in every diagram.
        EXPECT_LE(z.c1, z.cu1);
        EXPECT_LE(z.c2, z.cu2);
        EXPECT_LE(z.c3, z.cu3);
    }
    // E_cm = 22 (f_cm/10)^0.3 unrounded: C12/15 27 085, C20/25 29 962, C30/37 32 837, C50/60
    // 37 278 N/mm2.
    EXPECT_NEAR(Beton_Ecm(12000) / 1000, 27085, 1);
    EXPECT_NEAR(Beton_Ecm(20000) / 1000, 29962, 1);
    EXPECT_NEAR(Beton_Ecm(30000) / 1000, 32837, 1);
    EXPECT_NEAR(Beton_Ecm(50000) / 1000, 37278, 1);
    // A stronger class never has a smaller modulus.
    for (double fck = 12000; fck < 100000; fck += 500)
        EXPECT_LE(Beton_Ecm(fck), Beton_Ecm(fck + 500)) << fck;
    EXPECT_DOUBLE_EQ(Beton_Ec0m(25000), 9500000 * std::cbrt(33.0));
    Beton_Daten b = leer_beton();
    Beton_Init(&b, 3, 0, 1800);
    EXPECT_DOUBLE_EQ(b.rho, 2200);
    EXPECT_DOUBLE_EQ(b.alpha_c, 0.85);
    EXPECT_EQ(b.E_auto, 1);
    double e1 = 0, e1u = 0;
    Beton_Dehnungen_fck(&e1, &e1u, 22500);  // halfway between C20/25 and C25/30
    EXPECT_NEAR(e1, -0.00205, 1e-15);
    EXPECT_NEAR(e1u, -0.0035, 1e-15);
    Beton_Dehnungen_fck(&e1, &e1u, 5000);
    EXPECT_DOUBLE_EQ(e1, -0.0018);
    Beton_Dehnungen_fck(&e1, &e1u, 100000);
    EXPECT_DOUBLE_EQ(e1u, -0.0028);
}

// EN 1992-1-1 Table 3.1 (= DIN 1045-1 Table 9): f_ctm in N/mm2; f_ctk,0.05 = 0.7 f_ctm.
TEST(Beton, TensileStrength)
{
    const struct {
        double fck, f_ctm;
    } tabelle[] = {{12, 1.6}, {16, 1.9}, {20, 2.2}, {25, 2.6}, {30, 2.9}, {35, 3.2}, {40, 3.5},
                   {45, 3.8}, {50, 4.1}, {55, 4.2}, {60, 4.4}, {70, 4.6}, {80, 4.8}, {90, 5.0},
                   {100, 5.2}};
    for (const auto &z : tabelle)
        EXPECT_NEAR(Beton_fctm(z.fck * 1000, 2200), z.f_ctm * 1000, 1e-9) << z.fck;
    EXPECT_NEAR(Beton_fctk005(30000, 2200), 2030, 1e-9);
    // Lightweight concrete: eta_1 = 0.40 + 0.60 rho/2200.
    EXPECT_NEAR(Beton_eta1(1800), 0.4 + 0.6 * 1800 / 2200, 1e-12);
    EXPECT_NEAR(Beton_fctm(30000, 1800), 2900 * Beton_eta1(1800), 1e-9);
}

TEST(Beton, LightweightGrades)
{
    Beton_Daten b = leer_beton();
    Beton_Init(&b, 2, 1, 1800);
    EXPECT_STREQ(b.name, "LC20/22");
    EXPECT_DOUBLE_EQ(b.alpha_c, 0.80);
    EXPECT_DOUBLE_EQ(b.rho, 1800);
    EXPECT_NEAR(b.Ecm, Beton_Ecm(20000) * (1800.0 / 2200) * (1800.0 / 2200), 1e-3);
    // EN 1992-1-1 Table 11.3.1: eps_lc1 = k f_lcm/(E_lc0m eta_E), k = 1.1:
    // 1.1 * 28 / (9500 * cbrt(28) * 0.6694) = 1.59 per mille.
    EXPECT_NEAR(b.eps_c1, -1.1 * 28 / (9500 * std::cbrt(28.0) * 0.669421), 1e-7);
    EXPECT_NEAR(b.eps_c1, -0.00159, 1e-5);
    EXPECT_DOUBLE_EQ(b.eps_c1u, b.eps_c1);

    // EN 1992-1-1 Table 11.3.1 goes on to LC70/77 and LC80/88 and ends there: C90/105 and
    // C100/115 have no lightweight class (before: records without a name, f_ck 90 and 100 and
    // full diagram values; LC70 and LC80 without a name).
    const struct {
        int guete;
        const char *name;
        double fck;
    } leicht[] = {{11, "LC70/77", 70000}, {12, "LC80/88", 80000}};
    for (const auto &z : leicht) {
        SCOPED_TRACE(z.name);
        EXPECT_EQ(Beton_Init(&b, z.guete, 1, 1600), 1);
        EXPECT_STREQ(b.name, z.name);
        EXPECT_DOUBLE_EQ(b.fck, z.fck);
        EXPECT_DOUBLE_EQ(b.rho, 1600);
        EXPECT_DOUBLE_EQ(b.alpha_c, 0.80);
        // E_lcm = E_cm (rho/2200)^2 (11.3.2(1)).
        EXPECT_NEAR(b.Ecm, Beton_Ecm(z.fck) * (1600.0 / 2200) * (1600.0 / 2200), 1e-6 * b.Ecm);
    }
    for (int guete : {13, 14}) {
        Beton_Daten vorher = leer_beton();
        std::strcpy(vorher.name, "frei");
        vorher.fck = 12345;
        Beton_Daten r = vorher;
        EXPECT_EQ(Beton_Init(&r, guete, 1, 1600), 0) << guete;
        EXPECT_EQ(std::memcmp(&r, &vorher, sizeof r), 0) << guete;
        EXPECT_EQ(Beton_Init(&r, guete, 0, 0), 1) << guete;  // the normal-weight class is there
    }
    // A lightweight record needs a density: NaN, none, negative or above 2200 are refused.
    for (double rho : {std::nan(""), 0.0, -1800.0, 2400.0, HUGE_VAL}) {
        Beton_Daten r = leer_beton();
        r.fck = 12345;
        EXPECT_EQ(Beton_Init(&r, 2, 1, rho), 0) << rho;
        EXPECT_DOUBLE_EQ(r.fck, 12345) << rho;
    }
}

// A strength or a density that no concrete has is refused by every function that takes it, with
// 0: before, Beton_fctm(-5000, 2200) was -NaN, Beton_fctm(NaN) NaN, Beton_Ecm(-1e300) NaN.
TEST(Beton, StrengthsAndDensitiesOutsideTheClassesAreRefused)
{
    const double NaN = std::nan("");
    for (double fck : {-5000.0, 0.0, NaN, HUGE_VAL, -HUGE_VAL, 1e300, 100001.0}) {
        SCOPED_TRACE(fck);
        EXPECT_EQ(Beton_fctm(fck, 2200), 0.0);
        EXPECT_EQ(Beton_fctk005(fck, 2200), 0.0);
        EXPECT_EQ(Beton_Ecm(fck), 0.0);
        EXPECT_EQ(Beton_Ec0m(fck), 0.0);
        EXPECT_EQ(Beton_gamma_c(fck, 0), 0.0);
        EXPECT_EQ(Beton_fcd(fck, 0), 0.0);
        double e1 = 7, e1u = 7;
        EXPECT_EQ(Beton_Dehnungen_fck(&e1, &e1u, fck), 0);
        EXPECT_EQ(e1, 7.0);
        EXPECT_EQ(e1u, 7.0);
    }
    for (double rho : {-1800.0, 0.0, NaN, HUGE_VAL, 1e300, 2201.0}) {
        EXPECT_EQ(Beton_eta1(rho), 0.0) << rho;
        EXPECT_EQ(Beton_fctm(30000, rho), 0.0) << rho;
    }
    // The ends of the gates belong to them: C100/115 and 2200 kg/m3.
    EXPECT_NEAR(Beton_fctm(100000, 2200), 5200, 1e-9);
    EXPECT_DOUBLE_EQ(Beton_eta1(2200), 1.0);
    // The negative quotient of numbers that give none is 0, never inf or NaN.
    EXPECT_EQ(Negativer_Quotient(1e300, 1e300, 1), 0.0);
    EXPECT_EQ(Negativer_Quotient(NaN, 1, 1), 0.0);
    Teilsicherheitsbeiwerte_Reset();  // Beton_fcd copied the factors
}

TEST(Beton, GradesOutOfRangeChangeNothing)
{
    for (int guete : {-1, 15, 1000}) {
        Beton_Daten b = leer_beton();
        std::strcpy(b.name, "frei");
        b.fck = 12345;
        Beton_Init(&b, guete, 0, 0);
        EXPECT_STREQ(b.name, "frei") << guete;
        EXPECT_DOUBLE_EQ(b.fck, 12345);
        EXPECT_DOUBLE_EQ(b.rho, 2200);
    }
    Betonstahl_Daten s;
    std::memset(&s, 0, sizeof s);
    Betonstahl_Init(&s, 3);
    Betonstahl_Init(&s, -1);
    EXPECT_STREQ(s.name, "");
    Beton_DIN1045_Daten a;
    std::memset(&a, 0, sizeof a);
    Beton_DIN1045_Init(&a, -3);
    EXPECT_STREQ(a.name, "");
    Beton_DIN1045_Init(&a, 9);
    EXPECT_STREQ(a.name, "B55");
}

TEST(Beton, TimeAndPartialFactorFormulas)
{
    EXPECT_DOUBLE_EQ(Beton_beta_cc(28, 2), 1.0);
    // EN 1992-1-1 (3.2): exp(s (1 - sqrt(28/t))), s = 0.38 for slow cement, t = 7: e^-0.38.
    EXPECT_NEAR(Beton_beta_cc(7, 1), std::exp(-0.38), 1e-12);
    EXPECT_NEAR(Beton_gamma_c(60000, 0), 1.5 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 1), 1.3);
    EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 4), 1.3);  // 4 is accidental, as 1
    EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(1), 1.0);
    EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(0), 1.15);
    EXPECT_DOUBLE_EQ(Negativer_Quotient(2, 3, 4), -1.5);
    EXPECT_DOUBLE_EQ(Negativer_Quotient(2, 3, 0.000001), 0);
}

// EN 1992-1-1 Annex C Table C.1: f_yk 400..600 N/mm2; class A (f_t/f_y)_k >= 1.05, eps_uk >=
// 2.5 %; class B >= 1.08, >= 5.0 %; class C 1.15 .. 1.35, >= 7.5 %; the design strain eps_ud is
// the recommended 0.9 eps_uk (3.2.7(2)): 2.25 %, 4.5 %, 6.75 %. E_s = 200 000 N/mm2 (3.2.7(4)).
TEST(Betonstahl, GradesAgainstAnnexC)
{
    const struct {
        const char *name, *name_b500;
        double k, eps_uk;
    } klassen[] = {{"BSt 500 (A)", "B500A", 1.05, 0.025},
                   {"BSt 500 (B)", "B500B", 1.08, 0.05},
                   {"BSt 500 (C)", "B500C", 1.15, 0.075}};
    Betonstahl_Daten s;
    std::memset(&s, 0, sizeof s);
    for (int guete = 0; guete < 3; ++guete) {
        const auto &z = klassen[guete];
        SCOPED_TRACE(z.name);
        Betonstahl_Init(&s, guete);
        EXPECT_STREQ(s.name, z.name);
        EXPECT_DOUBLE_EQ(s.fyk, 500000);
        EXPECT_GE(s.fyk, 400000);
        EXPECT_LE(s.fyk, 600000);
        EXPECT_NEAR(s.ftk, z.k * 500000, 1e-9);
        EXPECT_NEAR(s.eps_su, 0.9 * z.eps_uk, 1e-15);
        EXPECT_DOUBLE_EQ(s.Es, 200000000);
        Betonstahl_Init_B500(&s, guete);
        EXPECT_STREQ(s.name, z.name_b500);
        EXPECT_NEAR(s.eps_su, 0.9 * z.eps_uk, 1e-15);
    }
    Betonstahl_Init(&s, 0);
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_NEAR(s.eps_su, 0.0225, 1e-15);
    Betonstahl_Init(&s, 1);
    EXPECT_DOUBLE_EQ(s.ftk, 540000);
    EXPECT_NEAR(s.eps_su, 0.045, 1e-15);

    Betonstahl_aus_DIN1045(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s.fyk, 220000);
    EXPECT_DOUBLE_EQ(s.ftk, 340000);
    EXPECT_DOUBLE_EQ(s.Es, 210000000);

    Stahl_DIN1045_Daten alt;
    EXPECT_EQ(Stahl_DIN1045_Freie_Definition(&alt), 1);
    EXPECT_STREQ(alt.name, "BSt 500 S");
    EXPECT_EQ(Stahl_DIN1045_OK(), 1);
}

TEST(Beton, ConversionOfOldGrades)
{
    Beton_Daten b = leer_beton();
    Beton_aus_DIN1045(&b, 1);
    EXPECT_STREQ(b.name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(b.fck, 19531.25);
    EXPECT_DOUBLE_EQ(b.Ecm, 30000000);  // the old modulus, not the formula
    // Between C16/20 and C20/25 of EN 1992-1-1 Table 3.1: t = 3531.25/4000.
    EXPECT_NEAR(b.eps_c1, -0.0019 - 0.0001 * 3531.25 / 4000, 1e-15);
    Beton_DIN1045_Daten a;
    EXPECT_EQ(Beton_DIN1045_Freie_Definition(&a), 1);
    EXPECT_STREQ(a.name, "B25");
    EXPECT_DOUBLE_EQ(a.Eb, 30000000);

    Beton_Daten kopie = leer_beton();
    std::memset(b.name, 'x', sizeof b.name - 1);
    Beton_Kopieren(&kopie, &b);
    EXPECT_EQ(std::strlen(kopie.name), 49u);
    EXPECT_DOUBLE_EQ(kopie.fck, b.fck);
}

TEST(Beton, RecordsSurviveDataFiles)
{
    Beton_Daten b = leer_beton();
    Beton_Init(&b, 2, 1, 1800);
    std::strcpy(b.name, "LC20/22 mit Blank");
    b.E_auto = 0;
    b.Ecm = 12345000;  // numbers travel with " %e", six significant digits
    Beton_Daten r = leer_beton();
    r.eps_c1 = -0.0042;  // not stored: the reader keeps what the caller had
    ASSERT_EQ(hin_und_zurueck([&] { return Beton_Schreiben(&b); }, [&] { return Beton_Lesen(&r); }),
              0);
    EXPECT_STREQ(r.name, b.name);
    EXPECT_DOUBLE_EQ(r.fck, b.fck);
    EXPECT_DOUBLE_EQ(r.alpha_c, b.alpha_c);
    // The lightweight ultimate strain 3.5 eta_1 per mille has more digits than the six the
    // file keeps.
    EXPECT_NEAR(r.eps_c2u, b.eps_c2u, 5e-7 * -b.eps_c2u);
    EXPECT_EQ(r.leicht, 1);
    EXPECT_DOUBLE_EQ(r.rho, 1800);
    EXPECT_EQ(r.E_auto, 0);
    EXPECT_DOUBLE_EQ(r.Ecm, 12345000);
    EXPECT_DOUBLE_EQ(r.eps_c1, -0.0042);

    Betonstahl_Daten s, t;
    std::memset(&t, 0, sizeof t);
    Betonstahl_Init_B500(&s, 0);
    ASSERT_EQ(hin_und_zurueck([&] { return Betonstahl_Schreiben(&s); },
                              [&] { return Betonstahl_Lesen(&t); }),
              0);
    EXPECT_STREQ(t.name, "B500A");
    EXPECT_DOUBLE_EQ(t.ftk, 525000);
    EXPECT_DOUBLE_EQ(t.Es, 200000000);
}

TEST(Beton, OlderAndDamagedRecords)
{
    // Without a version line: E_auto 1 and the formula modulus; a normal-weight record takes
    // 2200 whatever the file held.
    Beton_Daten r = leer_beton();
    ASSERT_EQ(aus_text(std::string(DATENVERSION) + " C20/25  2.000000e+04  8.500000e-01  -2.000000e-03  -3.500000e-03  "
                       "2.000000e+00  0  2.400000e+03  0.000000e+00 \n",
                       [&] { return Beton_Lesen(&r); }),
              0);
    EXPECT_STREQ(r.name, "C20/25");
    EXPECT_EQ(r.E_auto, 1);
    EXPECT_DOUBLE_EQ(r.rho, 2200);
    EXPECT_DOUBLE_EQ(r.Ecm, Beton_Ecm(20000));
    // Version 1.1: the modulus is stored, E_auto not yet.
    ASSERT_EQ(aus_text(std::string(DATENVERSION) + " 1.100000 # Strukturversionsnummer\n C30/37" + FELDER_30 +
                           "  3.100000e+07 \n",
                       [&] { return Beton_Lesen(&r); }),
              0);
    EXPECT_DOUBLE_EQ(r.Ecm, 31000000);
    EXPECT_EQ(r.E_auto, 1);

    // A name longer than the record holds is cut, never written past the field.
    const std::string lang(200, 'N');
    ASSERT_EQ(aus_text(std::string(DATENVERSION) + " 1.200000 # Strukturversionsnummer\n " + lang + FELDER_30 +
                           "  1  1.000000e+00 \n",
                       [&] { return Beton_Lesen(&r); }),
              0);
    EXPECT_EQ(std::strlen(r.name), 55u);

    // A file that ends early fails and leaves the record as it was.
    Beton_Daten vorher = r;
    EXPECT_EQ(aus_text(std::string(DATENVERSION) + " 1.200000 # Strukturversionsnummer\n C35/45  3.500000e+04  8.500000e-01 \n", [&] { return Beton_Lesen(&r); }), 1);
    EXPECT_EQ(std::memcmp(&vorher, &r, sizeof r), 0);
    // A newer record is refused.
    EXPECT_EQ(aus_text(std::string(DATENVERSION) + " 1.300000 # Strukturversionsnummer\n C35/45" + FELDER_30 +
                           "  1  1.000000e+00 \n",
                       [&] { return Beton_Lesen(&r); }),
              1);
}

class Teilsicherheit : public nadtest::Env {
protected:
    void TearDown() override
    {
        Teilsicherheitsbeiwerte_Reset();
        nadtest::Env::TearDown();
    }
};

// The EC2 record orders its situations persistent, fatigue, earthquake, accidental; the block
// orders them persistent, accidental, earthquake, fatigue, accidental.
TEST_F(Teilsicherheit, CopiedFromTheActiveSet)
{
    EXPECT_DOUBLE_EQ(Teilsicherheitsbeiwert_Beton(0), 0.0);  // before the first copy
    NAD_EC2_Parameters *p = Get_NAD_EC2_Parameters();
    ASSERT_NE(p, nullptr);
    const double gc[4] = {1.51, 1.52, 1.53, 1.54}, gs[4] = {1.11, 1.12, 1.13, 1.14};
    for (int i = 0; i < 4; ++i) {
        p->gamma_c[i] = gc[i];
        p->gamma_s[i] = gs[i];
    }
    p->alpha_cc = 0.85;
    const Teilsicherheitsbeiwerte_Daten *t = Teilsicherheitsbeiwerte();
    EXPECT_DOUBLE_EQ(t->gamma_c[0], 1.51);
    EXPECT_DOUBLE_EQ(t->gamma_c[1], 1.54);
    EXPECT_DOUBLE_EQ(t->gamma_c[2], 1.53);
    EXPECT_DOUBLE_EQ(t->gamma_c[3], 1.52);
    EXPECT_DOUBLE_EQ(t->gamma_c[4], 1.54);
    EXPECT_DOUBLE_EQ(t->gamma_s_werte[1], 1.14);
    EXPECT_DOUBLE_EQ(Teilsicherheitsbeiwert_Stahl(7), 0.85);
    EXPECT_DOUBLE_EQ(Beton_fcd(30000, 0), 30000 * 0.85 / 1.51);
    EXPECT_EQ(Teilsicherheitsbeiwerte_Anhang(), p->national_annex);
    // Indices out of range give no factor, never a value from beside the block.
    EXPECT_DOUBLE_EQ(Teilsicherheitsbeiwert_Beton(5), 0.0);
    EXPECT_DOUBLE_EQ(Teilsicherheitsbeiwert_Beton(-1), 0.0);
    EXPECT_DOUBLE_EQ(Teilsicherheitsbeiwert_Stahl(9), 0.0);
    EXPECT_DOUBLE_EQ(Beton_fcd(30000, 5), 0.0);
    EXPECT_DOUBLE_EQ(Beton_fcd(30000, -1), 0.0);
}

// Beton_gamma_c and Betonstahl_gamma_s take the active set's factors: EN 1992-1-1 Table 2.1N
// (gamma_c 1.5, accidental 1.2; gamma_s 1.15, accidental 1.0) under the recommended values,
// DIN EN 1992-1-1/NA 2.4.2.4 (accidental gamma_c 1.3) under the German ones, and a factor the
// user edits. Above C50/60 the factor 1 / (1.1 - f_ck/500): C60 1.5 / 0.98.
TEST_F(Teilsicherheit, GammaCAndGammaSFollowTheActiveSet)
{
    NAD_EC2_Parameters *p = Get_NAD_EC2_Parameters();
    for (const int national : {0, 1}) {
        if (national)
            Init_NAD_EC2_National(p);
        else
            Init_NAD_EC2(p);
        SCOPED_TRACE(national);
        EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 0), 1.5);
        EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 1), national ? 1.3 : 1.2);
        EXPECT_NEAR(Beton_gamma_c(60000, 0), 1.5 / 0.98, 1e-12);
        EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(0), 1.15);
        EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(1), 1.0);
        // Situation 4 is accidental in every function, as the header states and Beton_fcd
        // always took it (before: gamma_c 1.0 of serviceability, gamma_s 1.15 of persistent).
        EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 4), national ? 1.3 : 1.2);
        EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(4), 1.0);
        EXPECT_DOUBLE_EQ(Beton_fcd(30000, 4), 30000 * p->alpha_cc / Beton_gamma_c(30000, 4));
        EXPECT_DOUBLE_EQ(Beton_fcd(30000, 1), 30000 * p->alpha_cc / Beton_gamma_c(30000, 1));
        // Codes outside 0..4 have no factor in any of them.
        for (int situation : {-1, 5, 1000}) {
            EXPECT_EQ(Beton_gamma_c(40000, situation), 0.0) << situation;
            EXPECT_EQ(Betonstahl_gamma_s(situation), 0.0) << situation;
            EXPECT_EQ(Beton_fcd(30000, situation), 0.0) << situation;
        }
    }
    p->gamma_c[2] = 1.45;  // earthquake
    p->gamma_s[1] = 1.05;  // fatigue
    EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 2), 1.45);
    EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(3), 1.05);
}

// EN 1992-1-1 (3.2) holds at every age: no jump to 1.0 at one day. By hand: class R (s 0.20) at
// t = 1 d: exp(0.20 (1 - sqrt(28))) = exp(-0.858301) = 0.42389; class N at 0.5 d (corrected: the
// expected value was 1.0): exp(0.25 (1 - sqrt(56))) = exp(-1.620829) = 0.19774. A code outside
// the classes S, N, R (1..3) is no class: NaN, never the s 0.21 of no class.
TEST(Beton, StrengthDevelopmentAtEveryAge)
{
    EXPECT_NEAR(Beton_beta_cc(1.0, 3), 0.42389, 1e-5);
    EXPECT_NEAR(Beton_beta_cc(0.5, 2), 0.19774, 1e-5);
    for (int klasse : {1, 2, 3}) {
        // Continuous and rising through the first day.
        EXPECT_NEAR(Beton_beta_cc(1.0 + 1e-9, klasse), Beton_beta_cc(1.0, klasse), 1e-9) << klasse;
        for (double t = 0.1; t < 28.0; t += 0.1)
            EXPECT_LT(Beton_beta_cc(t, klasse), Beton_beta_cc(t + 0.1, klasse)) << klasse << " " << t;
        EXPECT_DOUBLE_EQ(Beton_beta_cc(0.0, klasse), 0.0);
    }
    for (int klasse : {0, 4, -1})
        EXPECT_TRUE(std::isnan(Beton_beta_cc(7.0, klasse))) << klasse;
}

// f_ctm above C50/60 is 2.12 ln(1 + f_cm/10) (EN 1992-1-1 Table 3.1), also for a strength between
// the classes: f_ck 52, f_cm 60: 2.12 ln(7.0) = 4.125 -> 4.1 N/mm2 (0.30 * 52^(2/3) = 4.16 would
// print 4.2).
TEST(Beton, TensileStrengthAboveC50)
{
    EXPECT_NEAR(Beton_fctm(52000, 2200), 4100, 1e-9);
    EXPECT_NEAR(Beton_fctm(50000, 2200), 4100, 1e-9);
}

// Lightweight concrete: eps_lcu2 = eps_cu2 eta_1 >= eps_lc2 and eps_lcu3 = eps_cu3 eta_1 >= eps_lc3
// (EN 1992-1-1 Table 11.3.1), eta_1 = 0.40 + 0.60 rho/2200. LC20/22 at 1800 kg/m3: eta_1 =
// 0.890909, 3.5 * 0.890909 = 3.118 per mille (not 3.5). LC55/60 at 1000 kg/m3: eta_1 = 0.672727,
// eps_cu2 3.1 * 0.672727 = 2.085 stays at eps_lc2 = 2.2; eps_cu3 3.1 * 0.672727 = 2.085 > 1.8.
TEST(Beton, LightweightUltimateStrainsWithEta1)
{
    Beton_Daten b = leer_beton();
    Beton_Init(&b, 2, 1, 1800);
    EXPECT_NEAR(b.eps_c2u, -3.5e-3 * (0.4 + 0.6 * 1800 / 2200), 1e-15);
    EXPECT_NEAR(b.eps_c2u, -3.118e-3, 1e-6);
    EXPECT_NEAR(b.eps_c3u, -3.5e-3 * (0.4 + 0.6 * 1800 / 2200), 1e-15);
    EXPECT_DOUBLE_EQ(b.eps_c2, -2.0e-3);
    Beton_Init(&b, 9, 1, 1000);
    EXPECT_NEAR(b.eps_c2u, -2.2e-3, 1e-15);
    EXPECT_NEAR(b.eps_c3u, -3.1e-3 * (0.4 + 0.6 * 1000.0 / 2200), 1e-15);
    // Normal-weight concrete keeps Table 3.1.
    Beton_Init(&b, 2, 0, 2200);
    EXPECT_DOUBLE_EQ(b.eps_c2u, -3.5e-3);
}
