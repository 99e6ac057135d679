// Modification, deformation and crack factors, charring rates and panel thickness bounds.
// Sources: EN 1995-1-1:2004+A2:2014 Table 3.1 (k_mod) and Table 3.2 (k_def); gypsum board after
// DIN EN 1995-1-1/NA:2013 Table NA.4 and DIN 1052:2008 Table F.1/F.2; EN 1995-1-2:2004 Table 3.1
// (notional charring rates beta_n); DIN EN 1995-1-1/NA 6.1.7(2) (k_cr = 2.0/f_v,k, 2.5/f_v,k).

#include "material_fixture.h"
#include "materials/holzfestigkeiten.h"
#include "materials/matfaktoren.h"
#include "materials/stegtraeger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double KEINER = -1;  // the standard gives no value

struct KmodZeile {
    const char *material;
    int typ, guete;
    bool nad;
    int nkl;
    double k[5];  // permanent, long-term, medium-term, short-term, instantaneous
};

// EN 1995-1-1 Table 3.1, row by row for the materials the types stand for.
const KmodZeile TABELLE_3_1[] = {
    {"solid timber C24", 0, 5, true, 1, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"solid timber C24", 0, 5, true, 2, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"solid timber C24", 0, 5, true, 3, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {"hardwood D40", 1, 2, false, 3, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {"softwood alias", -10, 0, false, 1, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"glulam GL24h", 2, 2, true, 2, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"glulam BS11", 3, 0, true, 3, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {"LVL Kerto-S", 10, 0, true, 1, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"LVL Kerto-Q", 11, 1, true, 3, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {"plywood", 6, 3, true, 2, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"plywood", 6, 3, true, 3, {0.5, 0.55, 0.65, 0.7, 0.9}},
    {"OSB/2", 4, 0, true, 1, {0.3, 0.45, 0.65, 0.85, 1.1}},
    {"OSB/2", 4, 0, true, 2, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"OSB/3", 4, 1, true, 1, {0.4, 0.5, 0.7, 0.9, 1.1}},
    {"OSB/3", 4, 1, true, 2, {0.3, 0.4, 0.55, 0.7, 0.9}},
    {"OSB/4", 4, 2, false, 2, {0.3, 0.4, 0.55, 0.7, 0.9}},
    {"OSB/4", 4, 2, true, 3, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    // P4 and P6 (EN 312-4, -6) are boards for dry conditions: no value in service class 2.
    {"particleboard P4", 7, 0, true, 1, {0.3, 0.45, 0.65, 0.85, 1.1}},
    {"particleboard P4", 7, 0, true, 2, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"particleboard P4", 7, 0, false, 2, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"particleboard P6", 7, 2, true, 1, {0.4, 0.5, 0.7, 0.9, 1.1}},
    {"particleboard P6", 7, 2, false, 1, {0.4, 0.5, 0.7, 0.9, 1.1}},
    {"particleboard P6", 7, 2, true, 2, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"particleboard P6", 7, 2, false, 2, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"particleboard P7", 7, 3, false, 1, {0.4, 0.5, 0.7, 0.9, 1.1}},
    {"particleboard P7", 7, 3, false, 2, {0.3, 0.4, 0.55, 0.7, 0.9}},
    {"particleboard P5", 7, 1, true, 3, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"particleboard P5", 7, 1, true, 1, {0.3, 0.45, 0.65, 0.85, 1.1}},
    {"particleboard P5", 7, 1, true, 2, {0.2, 0.3, 0.45, 0.6, 0.8}},
    {"particleboard P5", 7, 1, false, 2, {0.2, 0.3, 0.45, 0.6, 0.8}},
    {"particleboard P7", 7, 3, true, 1, {0.4, 0.5, 0.7, 0.9, 1.1}},
    {"particleboard P7", 7, 3, true, 2, {0.3, 0.4, 0.55, 0.7, 0.9}},
    {"particleboard P7", 7, 3, true, 3, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"hardboard HB.HLA", 8, 0, true, 1, {0.3, 0.45, 0.65, 0.85, 1.1}},
    {"hardboard HB.HLA", 8, 0, false, 2, {0.2, 0.3, 0.45, 0.6, 0.8}},
    // The medium board carries the strengths of MBH.LA2: service class 1 only.
    {"medium board MBH.LA2", 8, 1, true, 1, {0.2, 0.4, 0.6, 0.8, 1.1}},
    {"medium board MBH.LA2", 8, 1, true, 2, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"medium board MBH.LA2", 8, 1, false, 2, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"gypsum board (NA.4)", 5, 1, true, 1, {0.2, 0.4, 0.6, 0.8, 1.1}},
    {"gypsum board (NA.4)", 5, 1, true, 2, {0.15, 0.3, 0.45, 0.6, 0.8}},
    {"gypsum board", 5, 0, true, 3, {KEINER, KEINER, KEINER, KEINER, KEINER}},
    {"beech LVL GL75", 17, 0, true, 1, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"beech LVL panel", 18, 1, true, 2, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"Steico LVL", 19, 0, true, 2, {0.6, 0.7, 0.8, 0.9, 1.1}},
    {"Steico LVL family", -11, 0, false, 1, {0.6, 0.7, 0.8, 0.9, 1.1}},
    // The I-joist's hardboard web (HB.HLA2): service classes 1 and 2 of EN 1995-1-1 for classes 0..3.
    {"I-joist web", -13, 0, true, 1, {0.3, 0.45, 0.65, 0.85, 1.1}},
};

TEST(Kmod, AgreesWithEN1995Table31)
{
    for (const KmodZeile &z : TABELLE_3_1) {
        WithRecord record(z.nad);
        for (int kled = 0; kled < 5; ++kled) {
            SCOPED_TRACE(testing::Message() << z.material << " SC " << z.nkl << " class " << kled);
            double k = -5;
            const int ok = Mat_kmod(z.typ, z.guete, z.nkl, kled, &k, nullptr);
            if (z.k[kled] == KEINER) {
                EXPECT_EQ(ok, 0);
            } else {
                EXPECT_EQ(ok, 1);
                EXPECT_DOUBLE_EQ(k, z.k[kled]);
            }
        }
    }
}

TEST(Kmod, SolidTimberAgreesWithTheRecordDefaults)
{
    // The defaults of the EC5 record restate Table 3.1 for solid timber.
    WithRecord record(true);
    for (int nkl = 1; nkl <= 3; ++nkl)
        for (int kled = 0; kled < 5; ++kled) {
            double k = 0;
            ASSERT_EQ(Mat_kmod(0, 5, nkl, kled, &k, nullptr), 1);
            EXPECT_DOUBLE_EQ(k, record.record().kmod[kled][nkl - 1]) << nkl << " " << kled;
        }
}

TEST(Kmod, CombinedShortTermAndInstantaneous)
{
    double k = 0;
    {
        WithRecord ohne(false);
        ASSERT_EQ(Mat_kmod(0, 5, 1, 5, &k, nullptr), 1);
        EXPECT_DOUBLE_EQ(k, 1.0);
        EXPECT_EQ(Mat_kmod(7, 1, 2, 6, &k, nullptr), 0);  // P5 class 2 ends at class 5
        EXPECT_EQ(Mat_kmod(8, 0, 2, 7, &k, nullptr), 0);
    }
    WithRecord mit(true);
    mit.record().table_NA1_index_b = 0;
    ASSERT_EQ(Mat_kmod(0, 5, 1, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.9);  // continues as short-term
    mit.record().table_NA1_index_b = 1;
    ASSERT_EQ(Mat_kmod(0, 5, 1, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 1.0);
    ASSERT_EQ(Mat_kmod(0, 5, 3, 5, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.8);
    ASSERT_EQ(Mat_kmod(7, 1, 2, 6, &k, nullptr), 1);
    EXPECT_DOUBLE_EQ(k, 0.8);
    ASSERT_EQ(Mat_kmod(0, 5, 0, 2, &k, nullptr), 1);  // no service class
    EXPECT_DOUBLE_EQ(k, 1.0);
}

TEST(Kmod, NoValueLeavesTheResultAlone)
{
    WithRecord record(true);
    struct Fall {
        int typ, guete, nkl, kled;
    } faelle[] = {
        {0, 5, 1, 8},   {0, 5, 1, -1}, {0, 5, 4, 2},  {0, 5, -1, 2}, {12, 5, 1, 2},
        {15, 0, 1, 2},  {16, 0, 1, 2}, {4, 3, 1, 2},  {4, -1, 1, 2}, {7, 4, 1, 2},  {8, 2, 1, 2},
        {20, 0, 1, 2},  {-14, 0, 1, 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.guete << " SC " << f.nkl << " class " << f.kled);
        double k = 42;
        EXPECT_EQ(Mat_kmod(f.typ, f.guete, f.nkl, f.kled, &k, nullptr), 0);
        EXPECT_EQ(k, 42);
    }
    // Beech and LVL in service class 3 write 0.
    double k = 42;
    EXPECT_EQ(Mat_kmod(19, 0, 3, 2, &k, nullptr), 0);
    EXPECT_EQ(k, 0);
}

TEST(Kmod, CallerSuppliedValues)
{
    // Exactly the 53 elements a caller's array holds; element i holds i / 100.
    std::vector<double> werte(53);
    for (int i = 0; i < 53; ++i)
        werte[i] = i / 100.0;
    double k = 0;
    {
        WithRecord ohne(false);
        ASSERT_EQ(Mat_kmod(14, 0, 2, 1, &k, nullptr), 1);
        EXPECT_DOUBLE_EQ(k, 0.2);
        ASSERT_EQ(Mat_kmod(14, 0, 2, 1, &k, werte.data()), 1);
        EXPECT_DOUBLE_EQ(k, 0.44);
        ASSERT_EQ(Mat_kmod(-999, 3, 3, 4, &k, werte.data()), 1);
        EXPECT_DOUBLE_EQ(k, 0.52);
        ASSERT_EQ(Mat_kmod(2, -999, 1, 0, &k, werte.data()), 1);
        EXPECT_DOUBLE_EQ(k, 0.38);
        // Combined class: the mean of short-term and instantaneous, never the next service class.
        ASSERT_EQ(Mat_kmod(14, 0, 1, 5, &k, werte.data()), 1);
        EXPECT_DOUBLE_EQ(k, 0.415);
        ASSERT_EQ(Mat_kmod(14, 0, 3, 7, &k, werte.data()), 1);  // instantaneous
        EXPECT_DOUBLE_EQ(k, 0.52);
        ASSERT_EQ(Mat_kmod(14, 0, 0, 2, &k, werte.data()), 1);  // no service class
        EXPECT_DOUBLE_EQ(k, 1.0);
        k = 42;
        EXPECT_EQ(Mat_kmod(14, 0, 4, 0, &k, werte.data()), 0);
        EXPECT_EQ(Mat_kmod(14, 0, 3, 8, &k, werte.data()), 0);
        EXPECT_EQ(Mat_kmod(14, 0, -1, 0, &k, werte.data()), 0);
        EXPECT_EQ(k, 42);
    }
    WithRecord mit(true);
    mit.record().table_NA1_index_b = 0;
    ASSERT_EQ(Mat_kmod(14, 0, 1, 5, &k, werte.data()), 1);
    EXPECT_DOUBLE_EQ(k, 0.41);
    mit.record().table_NA1_index_b = 1;
    ASSERT_EQ(Mat_kmod(14, 0, 2, 5, &k, werte.data()), 1);
    EXPECT_DOUBLE_EQ(k, 0.465);
}

TEST(Kmod, IJoistProductsAreNeverCallerSupplied)
{
    // Joist product 14 is a product position, not the mark of caller-supplied values.
    WithRecord record(true);
    double k14 = 0, k0 = 0;
    ASSERT_EQ(Mat_kmod(-13, 14, 2, 2, &k14, nullptr), 1);
    ASSERT_EQ(Mat_kmod(-13, 0, 2, 2, &k0, nullptr), 1);
    EXPECT_DOUBLE_EQ(k14, 0.45);  // hardboard HB.HLA2, service class 2, medium-term
    EXPECT_DOUBLE_EQ(k0, k14);
    // No web value in service class 3: 0, and reported as none.
    double k = 42;
    EXPECT_EQ(Mat_kmod(-12, 0, 3, 2, &k, nullptr), 0);
    EXPECT_EQ(k, 0);
}

TEST(Kdef, AgreesWithEN1995Table32)
{
    struct Zeile {
        const char *material;
        int typ, guete;
        bool nad;
        double k[3];
    } zeilen[] = {
        {"solid timber", 0, 5, true, {0.6, 0.8, 2.0}},
        {"hardwood", 1, 0, false, {0.6, 0.8, 2.0}},
        {"glulam", 2, 0, true, {0.6, 0.8, 2.0}},
        {"glulam DIN", 3, 4, true, {0.6, 0.8, 2.0}},
        {"LVL", 10, 0, true, {0.6, 0.8, 2.0}},
        {"LVL", 11, 0, true, {0.6, 0.8, 2.0}},
        {"beech LVL", 17, 1, true, {0.6, 0.8, 2.0}},
        {"Steico LVL", 19, 0, true, {0.6, 0.8, 2.0}},
        {"I-joist", -13, 2, true, {0.6, 0.8, 2.0}},
        {"plywood", 6, 0, true, {0.8, 1.0, 2.5}},
        {"OSB/3", 4, 1, true, {1.5, 2.25, 0}},
        {"OSB/4", 4, 2, true, {1.5, 2.25, 0}},
        {"OSB/2", 4, 0, true, {2.25, 0, 0}},
        {"OSB/2", 4, 0, false, {2.25, 0, 0}},
        {"particleboard P4", 7, 0, true, {2.25, 0, 0}},
        {"particleboard P5", 7, 1, true, {2.25, 3.0, 0}},
        {"particleboard P6", 7, 2, false, {1.5, 0, 0}},
        {"particleboard P7", 7, 3, true, {1.5, 2.25, 0}},
        {"particleboard P7", 7, 3, false, {1.5, 2.25, 0}},
        {"hardboard HB.HLA", 8, 0, true, {2.25, 3.0, 0}},
        {"medium board MBH.LA", 8, 1, true, {3.0, 0, 0}},
        {"gypsum board (DIN 1052 F.2)", 5, 0, true, {3.0, 4.0, 0}},
        {"softwood alias: solid timber", -10, 0, true, {0.6, 0.8, 2.0}},
        {"Fermacell: none", 9, 0, true, {0, 0, 0}},
        {"steel: none", 12, 5, true, {0, 0, 0}},
    };
    // Where Table 3.2 gives no value the result refuses it (0) and writes 0, never another row's.
    for (const Zeile &z : zeilen) {
        WithRecord record(z.nad);
        for (int nkl = 1; nkl <= 3; ++nkl) {
            SCOPED_TRACE(testing::Message() << z.material << " SC " << nkl);
            double k = -1;
            EXPECT_EQ(Mat_kdef(z.typ, z.guete, nkl, &k), z.k[nkl - 1] > 0 ? 1 : 0);
            EXPECT_DOUBLE_EQ(k, z.k[nkl - 1]);
        }
    }
    double k = -1;
    EXPECT_EQ(Mat_kdef(0, 5, 0, &k), 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Mat_kdef(0, 5, 4, &k), 0);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Mat_kdef(0, 5, 1, nullptr), 1);
}

// Every material with a k_mod in a service class has a k_def there and the other way round
// (Tables 3.1 and 3.2 list the same materials per service class), and a wetter class never
// gives a larger k_mod or a smaller k_def.
TEST(Kdef, SameServiceClassesAsKmodAndMonotonic)
{
    const struct {
        int typ, guete;
    } materialien[] = {{0, 5}, {2, 2}, {6, 3}, {4, 0}, {4, 1}, {4, 2}, {7, 0}, {7, 1}, {7, 2}, {7, 3},
                       {8, 0}, {8, 1}, {10, 0}, {11, 1}};
    for (bool nad : {false, true}) {
        WithRecord record(nad);
        for (const auto &m : materialien) {
            double kmod_vorher = 10, kdef_vorher = 0;
            for (int nkl = 1; nkl <= 3; ++nkl) {
                SCOPED_TRACE(testing::Message() << m.typ << "/" << m.guete << " SC " << nkl << " record " << nad);
                double kmod = 0, kdef = 0;
                const int hat_kmod = Mat_kmod(m.typ, m.guete, nkl, 2, &kmod, nullptr);
                const int hat_kdef = Mat_kdef(m.typ, m.guete, nkl, &kdef);
                EXPECT_EQ(hat_kmod, hat_kdef);
                if (hat_kmod && hat_kdef) {
                    EXPECT_LE(kmod, kmod_vorher);
                    EXPECT_GE(kdef, kdef_vorher);
                    kmod_vorher = kmod;
                    kdef_vorher = kdef;
                }
            }
        }
    }
}

// The design shear strength k_cr f_v,k of glulam never exceeds what its rules allow: without a
// record (the older German rules) 2.5 N/mm2 for every glulam class, the EN 14080 classes (f_v,g,k
// 3.5) as the older ones (2.5 with k_cr 1); with a record of EN 1995-1-1 6.1.7(2)
// 0.67 * 3.5 = 2.345.
TEST(Kcr, GlulamShearStrengthWithoutARecord)
{
    for (int typ : {2, 3})
        for (int guete = 0; guete < (typ == 2 ? 14 : 8); ++guete) {
            double f_v = 0;
            ASSERT_EQ(Mat_Festigkeiten(typ, guete, 2, 6, 100, 100, nullptr, nullptr, nullptr,
                                       &f_v, nullptr, nullptr),
                      1);
            EXPECT_NEAR(Mat_kcr(typ, guete, 100, 100) * f_v / 1000, 2.5, 1e-12)
                << typ << " " << guete;
        }
    EXPECT_EQ(Mat_kcr(0, 5, 100, 100), 1.0);  // C24 of the older rules: f_v 2.0 already
    EXPECT_EQ(Mat_kcr(1, 0, 100, 100), 1.0);
    EXPECT_EQ(Mat_kcr(2, 99, 100, 100), 1.0);  // unknown grade: no strength to scale
    WithRecord record(true);
    NAD_EC5_Parameters &p = record.record();
    p.kcr_rule = 1;
    p.kcr_solid_glulam = 0.67;
    double f_v = 0;
    Mat_Festigkeiten(2, 2, 2, 6, 100, 100, nullptr, nullptr, nullptr, &f_v, nullptr, nullptr);
    EXPECT_NEAR(Mat_kcr(2, 2, 100, 100) * f_v / 1000, 2.345, 1e-12);
}

TEST(Kcr, RulesOfTheRecord)
{
    EXPECT_EQ(Mat_kcr(0, 5, 100, 100), 1.0);  // no record
    WithRecord record(true);
    NAD_EC5_Parameters &p = record.record();
    p.kcr_rule = 1;
    p.kcr_solid_glulam = 0.67;
    p.kcr_other = 0.9;
    for (int typ : {0, 1, -10, 2, 3})
        EXPECT_DOUBLE_EQ(Mat_kcr(typ, 0, 100, 100), 0.67) << typ;
    for (int typ : {10, 4, 17, -13})
        EXPECT_DOUBLE_EQ(Mat_kcr(typ, 0, 100, 100), 0.9) << typ;

    p.kcr_rule = 2;
    EXPECT_DOUBLE_EQ(Mat_kcr(0, 5, 100, 100), 0.5);        // C24, f_v,k = 4.0
    EXPECT_DOUBLE_EQ(Mat_kcr(2, 2, 100, 100), 2.5 / 3.5);  // GL24h
    EXPECT_DOUBLE_EQ(Mat_kcr(3, 0, 100, 100), 2.5 / 3.5);  // the older classes take 3.5 too
    EXPECT_DOUBLE_EQ(Mat_kcr(1, 3, 100, 100), 0.67);
    EXPECT_DOUBLE_EQ(Mat_kcr(10, 0, 100, 100), 0.9);
    // The alias takes the shear strength of C24; a grade without strengths takes the solid-timber
    // value instead of dividing by nothing.
    EXPECT_DOUBLE_EQ(Mat_kcr(-10, 0, 100, 100), 0.5);
    EXPECT_DOUBLE_EQ(Mat_kcr(0, 12, 100, 100), 0.67);
    EXPECT_DOUBLE_EQ(Mat_kcr(2, -1, 100, 100), 0.67);
}

TEST(Abbrandrate, NotionalChargingRatesOfEN1995_1_2)
{
    struct Fall {
        int typ, guete;
        bool nad;
        double beta;
    } faelle[] = {
        {1, 0, true, 0.55},    // D18, rho_k 475 >= 450
        {1, 0, false, 0.55},   // D30, 530
        {1, 8, true, 0.55},    // D27, rho_k 510 (EN 338:2016)
        {1, 14, true, 0.8},    // no such grade
        {0, 5, true, 0.8},     // softwood
        {2, 2, true, 0.7},     // glulam, rho_k 385 >= 290
        {3, 7, true, 0.7},
        {3, 8, true, 0.8},
        {17, -999, true, 0.7},
        {18, 0, true, 0.7},
        {14, 0, true, 0.8},
        {-999, 0, true, 0.8},
        {10, 0, true, 0.8},
    };
    for (const Fall &f : faelle) {
        WithRecord record(f.nad);
        EXPECT_DOUBLE_EQ(Mat_Abbrandrate(f.typ, f.guete), f.beta) << f.typ << "/" << f.guete;
    }
}

TEST(Plattendicke, BoundsByType)
{
    struct Fall {
        int typ;
        double min, max;
    } faelle[] = {{4, 6, 25}, {5, 12, 18.5}, {6, 3, 999}, {7, 6, 50}, {8, 3.5, 999}, {9, 3, 999}, {0, 3, 999}, {-999, 3, 999}};
    for (const Fall &f : faelle) {
        EXPECT_EQ(Mat_Plattendicke_min(f.typ), f.min) << f.typ;
        EXPECT_EQ(Mat_Plattendicke_max(f.typ), f.max) << f.typ;
    }
}

TEST(Zaehler, CountsOnlyFromTwo)
{
    int z = 0;
    EXPECT_EQ(Zaehler_plus_eins_ab_zwei(&z), 0);
    z = 1;
    EXPECT_EQ(Zaehler_plus_eins_ab_zwei(&z), 1);
    z = 2;
    EXPECT_EQ(Zaehler_plus_eins_ab_zwei(&z), 3);
    EXPECT_EQ(z, 3);
    EXPECT_EQ(Zaehler_plus_eins_ab_zwei(nullptr), 0);
}

} // namespace
