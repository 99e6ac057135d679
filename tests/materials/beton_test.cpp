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

// DIN 1045-1 Table 9, E_cm in N/mm2 (rounded to 100 there). EN 1992-1-1 Table 3.1 gives other
// moduli (C25/30: 31 000); this module follows DIN 1045-1.
TEST(Beton, ModulusOfDin1045)
{
    const struct {
        int guete;
        double E_cm;
    } tabelle[] = {{0, 21800}, {2, 24900}, {3, 26700}, {4, 28300}, {6, 31400},
                   {8, 34300}, {10, 37000}, {12, 42300}, {14, 45200}};
    for (const auto &z : tabelle) {
        Beton_Daten b = leer_beton();
        Beton_Init(&b, z.guete, 0, 0);
        EXPECT_NEAR(b.Ecm / 1000.0, z.E_cm, 60.0) << b.name;
        EXPECT_DOUBLE_EQ(b.Ecm, Beton_Ecm(b.fck));
    }
    Beton_Daten b = leer_beton();
    Beton_Init(&b, 3, 0, 1800);
    EXPECT_STREQ(b.name, "C25/30");
    EXPECT_DOUBLE_EQ(b.rho, 2200);
    EXPECT_DOUBLE_EQ(b.alpha_c, 0.85);
    EXPECT_EQ(b.E_auto, 1);
    EXPECT_NEAR(b.Ecm, 9500000 * 0.875 * std::cbrt(33.0), 1e-6);
    EXPECT_DOUBLE_EQ(Beton_Ec0m(25000), 9500000 * std::cbrt(33.0));
}

// Strains of DIN 1045-1 Table 9 (per mille): eps_c1, eps_c1u, eps_c2, eps_c2u, n.
TEST(Beton, StrainsOfDin1045)
{
    const struct {
        int guete;
        double e1, e1u, e2, e2u, n;
    } tabelle[] = {{0, -1.8, -3.5, -2.0, -3.5, 2.0},     {3, -2.2, -3.5, -2.0, -3.5, 2.0},
                   {9, -2.65, -3.4, -2.03, -3.1, 2.0},   {10, -2.7, -3.3, -2.06, -2.7, 1.9},
                   {14, -3.0, -3.0, -2.2, -2.2, 1.55}};
    for (const auto &z : tabelle) {
        Beton_Daten b = leer_beton();
        Beton_Init(&b, z.guete, 0, 0);
        EXPECT_NEAR(b.eps_c1 * 1000, z.e1, 1e-9) << b.name;
        EXPECT_NEAR(b.eps_c1u * 1000, z.e1u, 1e-9) << b.name;
        EXPECT_NEAR(b.eps_c2 * 1000, z.e2, 1e-9) << b.name;
        EXPECT_NEAR(b.eps_c2u * 1000, z.e2u, 1e-9) << b.name;
        EXPECT_DOUBLE_EQ(b.n, z.n) << b.name;
    }
    double e1 = 0, e1u = 0;
    Beton_Dehnungen_fck(&e1, &e1u, 22500);
    EXPECT_NEAR(e1, -0.00215, 1e-15);
    EXPECT_NEAR(e1u, -0.0035, 1e-15);
    Beton_Dehnungen_fck(&e1, &e1u, 5000);
    EXPECT_DOUBLE_EQ(e1, -0.0018);
    Beton_Dehnungen_fck(&e1, &e1u, 120000);
    EXPECT_DOUBLE_EQ(e1u, -0.003);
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

    Beton_Init(&b, 11, 1, 1600);  // no lightweight grade of this strength
    EXPECT_STREQ(b.name, "");
    EXPECT_DOUBLE_EQ(b.fck, 70000);
    EXPECT_DOUBLE_EQ(b.n, 1.8);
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
    Betonstahl_Init(&s, 2);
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
    EXPECT_DOUBLE_EQ(Beton_beta_cc(0.5, 2), 1.0);
    // EN 1992-1-1 (3.2): exp(s (1 - sqrt(28/t))), s = 0.38 for slow cement, t = 7: e^-0.38.
    EXPECT_NEAR(Beton_beta_cc(7, 1), std::exp(-0.38), 1e-12);
    EXPECT_NEAR(Beton_gamma_c(60000, 0), 1.5 / 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 1), 1.3);
    EXPECT_DOUBLE_EQ(Beton_gamma_c(40000, 4), 1.0);
    EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(1), 1.0);
    EXPECT_DOUBLE_EQ(Betonstahl_gamma_s(0), 1.15);
    EXPECT_DOUBLE_EQ(Negativer_Quotient(2, 3, 4), -1.5);
    EXPECT_DOUBLE_EQ(Negativer_Quotient(2, 3, 0.000001), 0);
}

// EN 1992-1-1 Annex C: f_yk 400..600 N/mm2, (f_t/f_y)_k >= 1.05 (class A); DIN 1045-1 9.2.4:
// f_tk,cal = 525 N/mm2, eps_su = 25 per mille; E_s = 200 000 N/mm2 (EN 1992-1-1 3.2.7(4)).
TEST(Betonstahl, GradesAgainstAnnexC)
{
    Betonstahl_Daten s;
    std::memset(&s, 0, sizeof s);
    Betonstahl_Init(&s, 0);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(s.fyk, 500000);
    EXPECT_GE(s.fyk, 400000);
    EXPECT_LE(s.fyk, 600000);
    EXPECT_GE(s.ftk / s.fyk, 1.05 - 1e-12);
    EXPECT_DOUBLE_EQ(s.ftk, 525000);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.025);
    EXPECT_DOUBLE_EQ(s.Es, 200000000);
    Betonstahl_Init_B500(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_DOUBLE_EQ(s.ftk, 525000);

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
    // Between C16/20 and C20/25: t = 3531.25/4000.
    EXPECT_NEAR(b.eps_c1, -0.0019 - 0.0002 * 3531.25 / 4000, 1e-15);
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
    EXPECT_DOUBLE_EQ(r.eps_c2u, b.eps_c2u);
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
    ASSERT_EQ(aus_text(" 1.0 C20/25 20000 0.85 -0.002 -0.0035 2 0 2400 0\n",
                       [&] { return Beton_Lesen(&r); }),
              0);
    EXPECT_STREQ(r.name, "C20/25");
    EXPECT_EQ(r.E_auto, 1);
    EXPECT_DOUBLE_EQ(r.rho, 2200);
    EXPECT_DOUBLE_EQ(r.Ecm, Beton_Ecm(20000));
    // Version 1.1: the modulus is stored, E_auto not yet.
    ASSERT_EQ(aus_text(" 1.0 1.1 C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 31000000\n",
                       [&] { return Beton_Lesen(&r); }),
              0);
    EXPECT_DOUBLE_EQ(r.Ecm, 31000000);
    EXPECT_EQ(r.E_auto, 1);

    // A name longer than the record holds is cut, never written past the field.
    const std::string lang(200, 'N');
    ASSERT_EQ(aus_text(" 1.0 1.2 " + lang + " 30000 0.85 -0.002 -0.0035 2 0 2200 0 1 1\n",
                       [&] { return Beton_Lesen(&r); }),
              0);
    EXPECT_EQ(std::strlen(r.name), 55u);

    // A file that ends early fails and leaves the record as it was.
    Beton_Daten vorher = r;
    EXPECT_EQ(aus_text(" 1.0 1.2 C35/45 35000 0.85\n", [&] { return Beton_Lesen(&r); }), 1);
    EXPECT_EQ(std::memcmp(&vorher, &r, sizeof r), 0);
    // A newer record is refused.
    EXPECT_EQ(aus_text(" 1.0 1.3 C35/45 35000 0.85 -0.002 -0.0035 2 0 2200 0 1 1\n",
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
