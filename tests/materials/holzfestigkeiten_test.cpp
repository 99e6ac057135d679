#include "materials/holzfestigkeiten.h"
#include "materials/holzgueten.h"
#include "material_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double K = 1000;

struct Werte {
    double fm = -1, ft = -1, fc = -1, fv = -1, fc90 = -1, k = -1;
};

int festigkeiten(int typ, int guete, int nkl, int richtung, double h, double b, Werte &w, bool mit_k)
{
    return Mat_Festigkeiten(typ, guete, nkl, richtung, h, b, &w.fm, &w.ft, &w.fc, &w.fv, &w.fc90,
                            mit_k ? &w.k : nullptr);
}

// EN 1995-1-1, 3.2(3) equation (3.1): solid timber of rho_k <= 700 kg/m^3, depth below 150 mm.
double kh_31(double h)
{
    return std::min(std::pow(150 / h, 0.2), 1.3);
}
// 3.3(3) equation (3.2): glulam, depth below 600 mm.
double kh_32(double h)
{
    return std::min(std::pow(600 / h, 0.1), 1.1);
}

TEST(SizeFactor, SolidTimberFollowsEquation31WithRecord)
{
    WithRecord rec(true);
    for (double h : {15.0, 40.0, 100.0, 149.0, 150.0}) {
        Werte w;
        ASSERT_EQ(festigkeiten(0, 5, 2, BR_OHNE, h, h / 2, w, true), 1);
        EXPECT_NEAR(w.k, kh_31(h), 1e-12) << h;
        EXPECT_NEAR(w.fm, 24 * K * kh_31(h), 1e-9) << h;
        EXPECT_NEAR(w.ft, 14.5 * K * kh_31(h), 1e-9) << h;
        EXPECT_EQ(w.fc, 21 * K);
        EXPECT_EQ(w.fv, 4 * K);
    }
    // C24, 100 x 100, by hand from EN 338 and the k_h rule.
    Werte w;
    festigkeiten(0, 5, 2, BR_OHNE, 100, 100, w, true);
    EXPECT_NEAR(w.fm, 26027, 1);
    EXPECT_NEAR(w.ft, 15725, 1);
    EXPECT_NEAR(w.k, 1.0845, 1e-4);
    EXPECT_EQ((festigkeiten(0, 5, 2, BR_OHNE, 15, 15, w, true), w.k), 1.3);
    // Above 150 mm nothing is written or multiplied.
    Werte big;
    festigkeiten(0, 5, 2, BR_OHNE, 151, 80, big, true);
    EXPECT_EQ(big.k, -1);
    EXPECT_EQ(big.fm, 24 * K);
    // Without a request for k nothing is multiplied.
    Werte nok;
    festigkeiten(0, 5, 2, BR_OHNE, 50, 50, nok, false);
    EXPECT_EQ(nok.fm, 24 * K);
}

TEST(SizeFactor, SolidTimberAbove700KgPerCubicMetreHasNone)
{
    // EN 1995-1-1, 3.2(3) limits k_h to rho_k <= 700: D60 (700) gets it, D70 (800) does not.
    WithRecord rec(true);
    Werte d60, d70;
    festigkeiten(1, 6, 2, BR_OHNE, 100, 100, d60, true);
    EXPECT_NEAR(d60.k, kh_31(100), 1e-12);
    festigkeiten(1, 7, 2, BR_OHNE, 100, 100, d70, true);
    EXPECT_EQ(d70.k, -1);
    EXPECT_EQ(d70.fm, 70 * K);
}

TEST(SizeFactor, SolidTimberWithoutRecordHasNone)
{
    WithRecord rec(false);
    Werte w;
    festigkeiten(0, 5, 2, BR_OHNE, 100, 100, w, true);
    EXPECT_EQ(w.k, -1);
    EXPECT_EQ(w.fm, 24 * K);
    EXPECT_EQ(w.ft, 14 * K);
    EXPECT_EQ(w.fv, 2 * K);
}

TEST(SizeFactor, GlulamFollowsEquation32WithRecordAndDin1052Without)
{
    for (bool record : {true, false}) {
        WithRecord rec(record);
        const double e = record ? 0.1 : 0.14;  // DIN 1052:2008: (600/h)^0.14 <= 1.1
        for (double h : {100.0, 300.0, 400.0, 599.0}) {
            Werte w;
            ASSERT_EQ(festigkeiten(2, 2, 2, BR_OHNE, h, 100, w, true), 1);
            const double k = std::min(std::pow(600 / h, e), 1.1);
            EXPECT_NEAR(w.k, k, 1e-12) << h;
            EXPECT_NEAR(w.fm, 24 * K * k, 1e-9);
            EXPECT_NEAR(w.ft, 19.2 * K * k, 1e-9);
        }
        Werte w;
        festigkeiten(2, 2, 2, BR_OHNE, 600, 100, w, true);
        EXPECT_EQ(w.k, -1);
        EXPECT_EQ(w.fm, 24 * K);
    }
    WithRecord rec(true);
    Werte w;
    festigkeiten(2, 2, 2, BR_OHNE, 100, 100, w, true);
    EXPECT_NEAR(w.k, kh_32(100), 1e-12);
    EXPECT_EQ(w.k, 1.1);
}

TEST(Strengths, AlongAndAcrossTheGrain)
{
    WithRecord rec(true);
    Werte w;
    festigkeiten(0, 5, 2, BR_QUER, 200, 200, w, false);
    EXPECT_EQ(w.ft, 0.4 * K);
    EXPECT_EQ(w.fc, 2.5 * K);
    Werte other;
    festigkeiten(0, 5, 2, BR_PLATTE_PARALLEL, 200, 200, other, false);
    EXPECT_EQ(other.ft, -1);
    EXPECT_EQ(other.fc, -1);
    EXPECT_EQ(other.fm, 24 * K);
}

TEST(Strengths, ShearOfTheOlderGlulamClasses)
{
    Werte w;
    {
        WithRecord rec(false);
        festigkeiten(3, 0, 2, BR_OHNE, 200, 100, w, false);
        EXPECT_EQ(w.fv, 2.5 * K);
    }
    WithRecord rec(true);
    // EN 1194 shear strengths with a record.
    const double en1194_fv[8] = {2.7, 2.2, 3.2, 2.7, 3.8, 3.2, 4.3, 3.8};
    for (int g = 0; g < 8; ++g) {
        festigkeiten(3, g, 2, BR_OHNE, 200, 100, w, false);
        EXPECT_EQ(w.fv, en1194_fv[g] * K) << g;
    }
    rec.record().kcr_rule = 2;
    festigkeiten(3, 0, 2, BR_OHNE, 200, 100, w, false);
    EXPECT_EQ(w.fv, 3.5 * K);
    festigkeiten(2, 0, 2, BR_OHNE, 200, 100, w, false);
    EXPECT_EQ(w.fv, 3.5 * K);
}

TEST(Strengths, BeechGlulam)
{
    Werte w;
    ASSERT_EQ(festigkeiten(17, 1, 1, BR_OHNE_QUER, 100, 100, w, true), 1);
    EXPECT_NEAR(w.fc, 59.4 * 0.982 * K, 1e-9);
    EXPECT_NEAR(w.ft, 1.5 * std::pow(6.0, 0.1) * K, 1e-9);
    EXPECT_NEAR(w.ft, 1.5 * 1.19623 * K, 0.01);
    EXPECT_EQ(w.fc90, 14800);
    EXPECT_NEAR(w.fv, 4.5 * std::min(std::pow(6.0, 0.13), 1.2) * K, 1e-9);
    EXPECT_NEAR(w.k, std::pow(6.0, 0.1), 1e-12);
    Werte narrow;
    festigkeiten(17, 0, 2, BR_OHNE, 100, 1, narrow, true);
    EXPECT_EQ(narrow.k, 1);
    EXPECT_EQ(narrow.fm, 75 * K);
    EXPECT_EQ(narrow.fc, 49.5 * K);
    EXPECT_EQ(festigkeiten(17, 2, 2, BR_OHNE, 100, 1, narrow, true), 0);
}

// EN 12369-1:2001, Table 2 (OSB) and Table 4 (particleboard P4), values in N/mm^2.
TEST(Strengths, PanelsFollowEn12369)
{
    struct Case {
        int typ, guete, richtung;
        double h, fm, ft, fc, fv, fc90;  // -1: not written
    } cases[] = {
        {4, 0, 0, 8, 18, 9.9, 15.9, 1.0, 10},      {4, 1, 1, 15, 8.2, 7.0, 12.7, 1.0, 10},
        {4, 0, 2, 20, 9.0, 9.0, 14.8, 6.8, 10},    {4, 1, 3, 10, 7.2, 7.2, 12.9, 6.8, 10},
        {4, 2, 0, 18, 23.0, 11.4, 17.6, 1.1, 10},  {4, 2, 4, 25, 11.4, 8.0, 13.7, 1.1, 10},
        {4, 2, 5, 12, 8.2, 8.2, 14.0, 6.9, 10},    {4, 0, 0, 30, -1, -1, -1, -1, 10},
        {4, 0, 6, 10, -1, -1, -1, -1, 10},         {7, 0, 4, 30, 9.2, 6.1, 9.0, 1.2, 8},
        {7, 0, 5, 30, 6.1, 6.1, 9.0, 4.8, 9.0},    {7, 0, 0, 10, 14.2, 8.9, 12, 1.8, 10},
        {7, 0, 9, 45, 5.8, 4.4, 6.1, 1.0, 6},      {7, 3, 8, 16, 10.6, 10.6, 14.7, 8.1, 14.7},
        {7, 0, 4, 6, -1, -1, -1, -1, -1},          {7, 0, 2, 20, -1, -1, -1, -1, -1},
        {5, 0, 1, 12, -1, -1, -1, -1, -1},         {5, 0, 0, 12, 6.5, 1.7, 3.5, 0, 3.5},
        {5, 1, 8, 15, 3.8, 1.4, 5.5, 1.0, 0.5},    {5, 2, 5, 18, 1.4, 0.7, 4.8, 1.0, 0.5},
        {5, 0, 6, 12.5, -1, -1, -1, -1, -1},       {6, 4, 3, 0, 24, 24, 17, 11, 4},
        {6, 0, 9, 0, 10, 7, 10, 0.6, 4},           {6, 5, 7, 0, -1, -1, -1, -1, -1},
        {8, 0, 4, 4, 35, 26, 27, 3, 12},           {8, 1, 8, 12, 8, 8, 8, 4.5, 8},
        {9, 1, 0, 0, 4.3, 0, 0, 1.8, -1},          {9, 4, 5, 0, 3.8, 2.1, 8.5, 3.2, -1},
        {10, 0, 7, 0, -1, -1, -1, -1, 6},          {11, 1, 1, 0, 36, 26, 26, 1.3, 2.2},
        {18, 2, 2, 20, 54, 46, 57, 7.8, 40},       {18, 2, 3, 25, -1, -1, -1, 3.8, -1},
        {18, 0, 6, 20, -1, -1, -1, -1, -1},        {19, 2, 6, 0, 32, 22, 30, 4.6, 9},
        {-11, 0, 6, 0, 44, 36, 40, 4.6, 7.5},      {19, 0, 7, 0, -1, -1, -1, -1, -1},
    };
    for (const Case &c : cases) {
        Werte w;
        ASSERT_EQ(festigkeiten(c.typ, c.guete, 2, c.richtung, c.h, c.h, w, false), 1);
        auto expect = [&](double got, double want, const char *what) {
            EXPECT_NEAR(got, want < 0 ? -1 : want * K, 1e-9)
                << what << " of " << c.typ << "/" << c.guete << " dir " << c.richtung << " h " << c.h;
        };
        expect(w.fm, c.fm, "f_m");
        expect(w.ft, c.ft, "f_t");
        expect(w.fc, c.fc, "f_c");
        expect(w.fv, c.fv, "f_v");
        expect(w.fc90, c.fc90, "f_c90");
    }
    // Service class 1 raises the compression values of beech LVL.
    Werte w;
    festigkeiten(18, 0, 1, 0, 20, 20, w, false);
    EXPECT_EQ(w.fc, 69 * K);
    EXPECT_EQ(w.fc90, 16.8 * K);
}

TEST(Strengths, UnknownTypesAndGradesWriteNothing)
{
    struct Case {
        bool record;
        int typ, guete;
    } cases[] = {{false, -10, 0}, {false, 12, 0}, {false, 14, 0}, {false, 15, 0}, {false, 16, 0},
                 {false, -12, 0}, {false, -13, 0}, {false, 0, 12},  {false, 1, 6},   {true, 1, 14},
                 {false, 13, 12}, {false, 13, -1}, {false, 4, 3},   {false, 7, 4},   {false, 10, 1},
                 {false, 19, 3},  {false, 20, 0},  {false, -999, 0}};
    for (const Case &c : cases) {
        WithRecord rec(c.record);
        Werte w;
        EXPECT_EQ(festigkeiten(c.typ, c.guete, 2, BR_OHNE, 100, 100, w, true), 0) << c.typ << "/" << c.guete;
        EXPECT_TRUE(w.fm == -1 && w.ft == -1 && w.fc == -1 && w.fv == -1 && w.fc90 == -1 && w.k == -1);
        EXPECT_EQ(Mat_fc90k(c.typ, c.guete, 2, 0, 0.0), 0);
    }
    // Type 13 reads the softwood rows.
    Werte w;
    EXPECT_EQ(festigkeiten(13, 11, 2, BR_PARALLEL, 200, 200, w, false), 1);
    EXPECT_EQ(w.fm, 50 * K);
}

TEST(Strengths, Fc90AndFt90)
{
    WithRecord rec(true);
    EXPECT_EQ(Mat_fc90k(0, 5, 2, 0, 0.0), 2.5 * K);
    EXPECT_EQ(Mat_fc90k(13, 5, 2, 0, 0.0), 2.5 * K);
    EXPECT_EQ(Mat_fc90k(2, 0, 2, 0, 0.0), 2.5 * K);
    EXPECT_EQ(Mat_fc90k(4, 2, 2, 0, 0.0), 10 * K);
    EXPECT_EQ(Mat_fc90k(6, 4, 2, 1, 0.0), 10 * K);
    EXPECT_EQ(Mat_fc90k(6, 4, 2, 0, 0.0), 9 * K);
    EXPECT_EQ(Mat_fc90k(7, 0, 2, 0, 0.0), 0);
    EXPECT_EQ(Mat_fc90k(8, 1, 2, 0, 0.0), 8 * K);
    EXPECT_EQ(Mat_fc90k(17, 0, 1, 0, 0.0), 14.8 * K);
    EXPECT_EQ(Mat_fc90k(18, 2, 1, 0, 0.0), 48 * K);
    EXPECT_EQ(Mat_fc90k(19, 1, 2, 1, 0.0), 4 * K);
    EXPECT_EQ(Mat_fc90k(-11, 0, 2, 0, 0.0), 7.5 * K);
    EXPECT_EQ(Mat_ft90k(1, 0), 0.6);
    EXPECT_EQ(Mat_ft90k(19, 1), 4.0);
    EXPECT_EQ(Mat_ft90k(17, 0), 0.6);
    EXPECT_EQ(Mat_ft90k(13, 0), 0);
    WithRecord none(false);
    EXPECT_EQ(Mat_ft90k(1, 0), 0.5);
}

// EN 1995-1-1, 3.4: LVL depth factor (3.3) k_h = min((300/h)^s, 1.2) and length factor (3.4)
// k_l = min((3000/l)^(s/2), 1.1), here with s = 0.15 for the grade "R".
TEST(SizeFactor, LvlFollowsEquations33And34)
{
    for (double h : {50.0, 89.0, 100.0, 200.0, 300.0, 450.0}) {
        for (double l : {500.0, 840.0, 2000.0, 3000.0, 6000.0}) {
            double fm = -1, ft = -1, fc = -1, fv = -1, fc90 = -1;
            ASSERT_EQ(Mat_LVL_Festigkeiten(0, 0, BR_HOCHKANT, 45, h, 0, l, &fm, &ft, &fc, &fv, &fc90), 1);
            EXPECT_NEAR(fm, 44 * K * std::min(std::pow(300 / h, 0.15), 1.2), 1e-9) << h;
            EXPECT_NEAR(ft, 36 * K * std::min(std::pow(3000 / l, 0.075), 1.1), 0.01 * K) << l;
            EXPECT_EQ(fc, 40 * K);
            EXPECT_EQ(fv, 4.6 * K);
            EXPECT_EQ(fc90, 7.5 * K);
        }
    }
    double fm = -1, fv = -1;
    ASSERT_EQ(Mat_LVL_Festigkeiten(0, 0, BR_FLACHKANT, 600, 45, 0, 3000, &fm, nullptr, nullptr, &fv, nullptr), 1);
    EXPECT_NEAR(fm, std::min(50 * std::pow(0.5, 0.15), 36.0) * K, 1e-9);
    EXPECT_NEAR(fv, 2.45 * std::pow(0.5, 0.25) * K, 1e-9);
    // Degenerate sizes stay finite.
    EXPECT_EQ((Mat_LVL_Festigkeiten(0, 0, 5, 45, 0, 0, 0, &fm, nullptr, nullptr, nullptr, nullptr), fm), 44 * 1.2 * K);
    Mat_LVL_Festigkeiten(0, 0, 4, 100, 45, 400, 3000, &fm, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(std::isfinite(fm) && fm > 0);
    EXPECT_EQ(Mat_LVL_Festigkeiten(0, 1, 5, 45, 300, 0, 3000, &fm, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Mat_LVL_Festigkeiten(0, 0, 7, 45, 300, 0, 3000, &fm, nullptr, nullptr, nullptr, nullptr), 0);
    // Length factor with s = 0.12.
    for (double l : {100.0, 600.0, 1000.0, 3000.0, 9000.0})
        EXPECT_NEAR(Mat_kl_Laenge(l), std::min(std::pow(3000 / l, 0.06), 1.1), 1e-12);
    EXPECT_EQ(Mat_kl_Laenge(0), 1.1);
}

TEST(SizeFactor, BeechFactors)
{
    EXPECT_NEAR(Mat_kh_Hoehe(100), std::pow(6.0, 0.1), 1e-12);
    EXPECT_EQ(Mat_kh_Hoehe(1), 1);
    EXPECT_EQ(Mat_kh_Hoehe(10), 1.2);
    EXPECT_NEAR(Mat_kv_Hoehe(300), std::pow(2.0, 0.13), 1e-12);
    EXPECT_NEAR(Mat_kh_Abmessungen(100, 200), std::pow(3.0, 0.1), 1e-12);
    EXPECT_EQ(Mat_kh_Abmessungen(100, 1), 1);
    EXPECT_NEAR(Mat_kc0_GL75(1, 100), 0.982 * 1.2, 1e-12);
    EXPECT_EQ(Mat_kc0_GL75(0, 400), 1.0);
}

// EN 12369-1 Table 5, medium board MBH.LA2: planar shear strength f_r 0.3 N/mm^2 up to 10 mm and
// 0.25 N/mm^2 above; panel shear 5.5 and 4.5. A thicker board is never stronger, in any value.
TEST(Strengths, MediumBoardPlanarShearAndThickness)
{
    const struct {
        double h, f_r, f_v;
    } faelle[] = {{8, 0.3, 5.5}, {10, 0.3, 5.5}, {10.01, 0.25, 4.5}, {16, 0.25, 4.5}};
    for (const auto &f : faelle) {
        Werte flach, hoch;
        ASSERT_EQ(festigkeiten(8, 1, 1, BR_FLACHKANT, f.h, f.h, flach, false), 1);
        ASSERT_EQ(festigkeiten(8, 1, 1, BR_HOCHKANT, f.h, f.h, hoch, false), 1);
        EXPECT_NEAR(flach.fv, f.f_r * K, 1e-9) << f.h;
        EXPECT_NEAR(hoch.fv, f.f_v * K, 1e-9) << f.h;
    }
    for (int typ : {7, 8}) {
        for (int guete = 0; guete <= (typ == 7 ? 3 : 1); ++guete) {
            for (int richtung : {BR_FLACHKANT, BR_HOCHKANT}) {
                Werte vorher;
                festigkeiten(typ, guete, 1, richtung, 6.5, 6.5, vorher, false);
                for (double h = 7; h <= 50; h += 0.5) {
                    Werte w;
                    festigkeiten(typ, guete, 1, richtung, h, h, w, false);
                    SCOPED_TRACE(testing::Message() << typ << "/" << guete << " dir " << richtung << " h " << h);
                    EXPECT_LE(w.fm, vorher.fm);
                    EXPECT_LE(w.ft, vorher.ft);
                    EXPECT_LE(w.fc, vorher.fc);
                    EXPECT_LE(w.fv, vorher.fv);
                    EXPECT_LE(w.fc90, vorher.fc90);
                    vorher = w;
                }
            }
        }
    }
}

// Particleboard f_c,90,k of the board's thickness class (EN 12369-1 Table 2, flatwise): 10 N/mm^2
// up to 25 mm, 8 up to 32 mm, 6 up to 50 mm; none outside 6 < t <= 50 mm.
TEST(Strengths, ParticleboardCompressionPerpendicularByThickness)
{
    const struct {
        double t, fc90;
    } faelle[] = {{6, 0}, {6.01, 10}, {19, 10}, {25, 10}, {25.01, 8}, {32, 8}, {40, 6}, {50, 6}, {50.01, 0}};
    for (int guete = 0; guete <= 3; ++guete)
        for (const auto &f : faelle)
            EXPECT_EQ(Mat_fc90k(7, guete, 2, 1, f.t), f.fc90 * K) << "P" << guete + 4 << " t " << f.t;
}

}  // namespace

// A washer or head (flag 1) presses on the wide face of an LVL board: f_c,90 is the grade's
// flatwise value, not its f_c,0 (40, 26, 30 N/mm2 before) nor the edgewise one. Reference: the
// f_c,90 of the grades' declared flatwise and edgewise rows (Kerto-S 2.2 / 6.0, Kerto-Q 2.2 / 9.0,
// STEICO LVL R 3.6 / 7.5, LVL X 4.0 / 9.0 N/mm2). Flatwise is never more than edgewise here.
TEST(Strengths, Fc90UnderAWasherOnLVLIsFlatwise)
{
    struct Case {
        int typ, guete;
        double flat, edge;
    } cases[] = {{10, 0, 2.2, 6.0}, {11, 0, 2.2, 9.0}, {11, 1, 2.2, 9.0}, {19, 0, 3.6, 7.5},
                 {19, 1, 4.0, 9.0}, {19, 2, 4.0, 9.0}, {-11, 0, 3.6, 7.5}};
    for (bool record : {false, true}) {
        WithRecord rec(record);
        for (const Case &c : cases) {
            for (int nkl : {1, 2, 3}) {
                SCOPED_TRACE(std::to_string(c.typ) + "/" + std::to_string(c.guete) + " class " + std::to_string(nkl));
                EXPECT_DOUBLE_EQ(Mat_fc90k(c.typ, c.guete, nkl, 1, 45.0), c.flat * K);
                EXPECT_DOUBLE_EQ(Mat_fc90k(c.typ, c.guete, nkl, 0, 45.0), c.edge * K);
                EXPECT_LE(Mat_fc90k(c.typ, c.guete, nkl, 1, 45.0), Mat_fc90k(c.typ, c.guete, nkl, 0, 45.0));
            }
        }
    }
}
