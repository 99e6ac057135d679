#include "materials/holzgueten.h"
#include "material_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace holzgueten_test {

namespace {

constexpr double K = 1000;

// One strength class as the standard tables give it (N/mm^2, kg/m^3).
struct Klasse {
    const char *name;
    double fm, ft0, ft90, fc0, fc90, fv, E0, E005, E90, G, rho_k;
};

// EN 338:2016, Table 1 (softwood) and Table 2 (hardwood).
const Klasse en338_2016_nadelholz[12] = {
    {"C14", 14, 7.2, 0.4, 16, 2.0, 3.0, 7000, 4700, 230, 440, 290},
    {"C16", 16, 8.5, 0.4, 17, 2.2, 3.2, 8000, 5400, 270, 500, 310},
    {"C18", 18, 10, 0.4, 18, 2.2, 3.4, 9000, 6000, 300, 560, 320},
    {"C20", 20, 11.5, 0.4, 19, 2.3, 3.6, 9500, 6400, 320, 590, 330},
    {"C22", 22, 13, 0.4, 20, 2.4, 3.8, 10000, 6700, 330, 630, 340},
    {"C24", 24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 7400, 370, 690, 350},
    {"C27", 27, 16.5, 0.4, 22, 2.5, 4.0, 11500, 7700, 380, 720, 360},
    {"C30", 30, 19, 0.4, 24, 2.7, 4.0, 12000, 8000, 400, 750, 380},
    {"C35", 35, 22.5, 0.4, 25, 2.7, 4.0, 13000, 8700, 430, 810, 390},
    {"C40", 40, 26, 0.4, 27, 2.8, 4.0, 14000, 9400, 470, 880, 400},
    {"C45", 45, 30, 0.4, 29, 2.9, 4.0, 15000, 10100, 500, 940, 410},
    {"C50", 50, 33.5, 0.4, 30, 3.0, 4.0, 16000, 10700, 530, 1000, 430},
};
const Klasse en338_2016_laubholz[14] = {
    {"D18", 18, 11, 0.6, 18, 4.8, 3.5, 9500, 8000, 630, 590, 475},
    {"D24", 24, 14, 0.6, 21, 4.9, 3.7, 10000, 8400, 670, 620, 485},
    {"D30", 30, 18, 0.6, 24, 5.3, 3.9, 11000, 9200, 730, 690, 530},
    {"D35", 35, 21, 0.6, 25, 5.4, 4.1, 12000, 10100, 800, 750, 540},
    {"D40", 40, 24, 0.6, 27, 5.5, 4.2, 13000, 10900, 870, 810, 550},
    {"D50", 50, 30, 0.6, 30, 6.2, 4.5, 14000, 11800, 930, 880, 620},
    {"D60", 60, 36, 0.6, 33, 10.5, 4.8, 17000, 14300, 1130, 1060, 700},
    {"D70", 70, 42, 0.6, 36, 12.0, 5.0, 20000, 16800, 1330, 1250, 800},
    // The classes added by EN 338:2016, in the program's order after D70.
    {"D27", 27, 16, 0.6, 22, 5.1, 3.8, 10500, 8800, 700, 660, 510},
    {"D45", 45, 27, 0.6, 29, 5.8, 4.4, 13500, 11300, 900, 840, 580},
    {"D55", 55, 33, 0.6, 32, 6.6, 4.7, 15500, 13000, 1030, 970, 660},
    {"D65", 65, 39, 0.6, 35, 11.3, 5.0, 18500, 15500, 1230, 1160, 750},
    {"D75", 75, 45, 0.6, 37, 12.8, 5.0, 22000, 18500, 1470, 1380, 850},
    {"D80", 80, 48, 0.6, 38, 13.5, 5.0, 24000, 20200, 1600, 1500, 900},
};
// Mean densities rho_mean [kg/m^3], the basis of self-weight and vibrating mass: EN 338:2016
// Tables 1 and 2 (with a record), EN 338:2003 Tables 1 and 2 (the classes of DIN 1052:2008 without
// a record), EN 14080:2013 Tables 4 and 5; the older glulam classes, whose EN 1194 gives no mean,
// take the EN 14080:2013 class of their name, and GL36h/c, which it lacks, their rho_k.
const double mittel_en338_2016_nadelholz[12] = {350, 370, 380, 400, 410, 420, 430, 460, 470, 480, 490, 520};
const double mittel_en338_2016_laubholz[14] = {570, 580, 640, 650, 660, 740, 840, 960, 610, 700, 790, 900, 1020, 1080};
const double mittel_en338_2003_nadelholz[12] = {350, 370, 380, 390, 410, 420, 450, 460, 480, 500, 520, 550};
const double mittel_en338_2003_laubholz[6] = {640, 670, 700, 780, 840, 1080};
const double mittel_en14080[14] = {370, 410, 420, 445, 460, 480, 490, 390, 390, 400, 420, 420, 430, 440};
const double mittel_en1194[8] = {420, 400, 460, 420, 490, 440, 450, 430};
// DIN 1052:2008, Tables F.5 and F.7 (the values without a national-annex record); E0,05 there is
// 2/3 E0,mean for softwood and 5/6 E0,mean for hardwood (the E0,05 column below is not used).
const Klasse din1052_nadelholz[12] = {
    {"C14", 14, 8, 0.4, 16, 2.0, 2.0, 7000, 4700, 230, 440, 290},
    {"C16", 16, 10, 0.4, 17, 2.2, 2.0, 8000, 5400, 270, 500, 310},
    {"C18", 18, 11, 0.4, 18, 2.2, 2.0, 9000, 6000, 300, 560, 320},
    {"C20", 20, 12, 0.4, 19, 2.3, 2.0, 9500, 6400, 320, 590, 330},
    {"C22", 22, 13, 0.4, 20, 2.4, 2.0, 10000, 6700, 330, 630, 340},
    {"C24", 24, 14, 0.4, 21, 2.5, 2.0, 11000, 7400, 370, 690, 350},
    {"C27", 27, 16, 0.4, 22, 2.6, 2.0, 11500, 7700, 380, 720, 370},
    {"C30", 30, 18, 0.4, 23, 2.7, 2.0, 12000, 8000, 400, 750, 380},
    {"C35", 35, 21, 0.4, 25, 2.8, 2.0, 13000, 8700, 430, 810, 400},
    {"C40", 40, 24, 0.4, 26, 2.9, 2.0, 14000, 9400, 470, 880, 420},
    {"C45", 45, 27, 0.4, 27, 3.1, 2.0, 15000, 10000, 500, 940, 440},
    {"C50", 50, 30, 0.4, 29, 3.2, 2.0, 16000, 10700, 530, 1000, 460},
};
const Klasse din1052_laubholz[6] = {
    {"D30", 30, 18, 0.5, 23, 8.0, 3.0, 10000, 8000, 640, 600, 530},
    {"D35", 35, 21, 0.5, 25, 8.4, 3.4, 10000, 8700, 690, 650, 560},
    {"D40", 40, 24, 0.5, 26, 8.8, 3.8, 11000, 9400, 750, 700, 590},
    {"D50", 50, 30, 0.5, 29, 9.7, 4.6, 14000, 11800, 930, 880, 650},
    {"D60", 60, 36, 0.5, 32, 10.5, 5.3, 17000, 14300, 1130, 1060, 700},
    {"D70", 70, 42, 0.5, 34, 13.5, 6.0, 20000, 16800, 1330, 1250, 900},
};
// EN 14080:2013, Table 5 (homogeneous) and Table 4 (combined glulam).
const Klasse en14080[14] = {
    {"GL20h", 20, 16, 0.5, 20, 2.5, 3.5, 8400, 7000, 300, 650, 340},
    {"GL22h", 22, 17.6, 0.5, 22, 2.5, 3.5, 10500, 8800, 300, 650, 370},
    {"GL24h", 24, 19.2, 0.5, 24, 2.5, 3.5, 11500, 9600, 300, 650, 385},
    {"GL26h", 26, 20.8, 0.5, 26, 2.5, 3.5, 12100, 10100, 300, 650, 405},
    {"GL28h", 28, 22.3, 0.5, 28, 2.5, 3.5, 12600, 10500, 300, 650, 425},
    {"GL30h", 30, 24, 0.5, 30, 2.5, 3.5, 13600, 11300, 300, 650, 430},
    {"GL32h", 32, 25.6, 0.5, 32, 2.5, 3.5, 14200, 11800, 300, 650, 440},
    {"GL20c", 20, 15, 0.5, 18.5, 2.5, 3.5, 10400, 8600, 300, 650, 355},
    {"GL22c", 22, 16, 0.5, 20, 2.5, 3.5, 10400, 8600, 300, 650, 355},
    {"GL24c", 24, 17, 0.5, 21.5, 2.5, 3.5, 11000, 9100, 300, 650, 365},
    {"GL26c", 26, 19, 0.5, 23.5, 2.5, 3.5, 12000, 10000, 300, 650, 385},
    {"GL28c", 28, 19.5, 0.5, 24, 2.5, 3.5, 12500, 10400, 300, 650, 390},
    {"GL30c", 30, 19.5, 0.5, 24.5, 2.5, 3.5, 13000, 10800, 300, 650, 390},
    {"GL32c", 32, 19.5, 0.5, 24.5, 2.5, 3.5, 13500, 11200, 300, 650, 400},
};
// EN 1194:1999 (older glulam classes); the shear strength applies with a record, DIN 1052:2008
// Table F.9 gives f_v 2.5 and f_t,90 0.5 for all of them.
const Klasse en1194[8] = {
    {"GL24h (BS11)", 24, 16.5, 0.5, 24, 2.7, 2.7, 11600, 9400, 390, 720, 380},
    {"GL24c (BS11)", 24, 14, 0.5, 21, 2.4, 2.2, 11600, 9400, 320, 590, 350},
    {"GL28h (BS14)", 28, 19.5, 0.5, 26.5, 3.0, 3.2, 12600, 10200, 420, 780, 410},
    {"GL28c (BS14)", 28, 16.5, 0.5, 24, 2.7, 2.7, 12600, 10200, 390, 720, 380},
    {"GL32h (BS16)", 32, 22.5, 0.5, 29, 3.3, 3.8, 13700, 11100, 460, 850, 430},
    {"GL32c (BS16)", 32, 19.5, 0.5, 26.5, 3.0, 3.2, 13700, 11100, 420, 780, 410},
    {"GL36h (BS18)", 36, 26, 0.5, 31, 3.6, 4.3, 14700, 11900, 490, 910, 450},
    {"GL36c (BS18)", 36, 22.5, 0.5, 29, 3.3, 3.8, 14700, 11900, 460, 850, 430},
};

struct Standard {
    const char *source;
    int typ;
    bool record;
    const Klasse *rows;
    int count;
    double e05_tolerance;  // relative: the program derives E0,05 from E0,mean
    double e05_ratio;      // > 0: E0,05 is this share of E0,mean by the standard's rule
    double g05;            // > 0: G_05 [N/mm^2] as the standard's table gives it
    const double *rho_mean;
};

class GradeTables : public ::testing::TestWithParam<Standard> {};

TEST_P(GradeTables, MatchTheStandard)
{
    const Standard s = GetParam();
    WithRecord rec(s.record);
    ASSERT_EQ(Holzguete_Anzahl(s.typ), s.count) << s.source;
    for (int g = 0; g < s.count; ++g) {
        const Klasse &c = s.rows[g];
        SCOPED_TRACE(std::string(s.source) + " " + c.name);
        const Holzguete_Werte *z = Holzguete_Zeile(s.typ, g);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(std::string(z->name), c.name);
        double rho = -1, E0 = -1, G = -1, E05 = -1, G05 = -1, E90 = -1;
        EXPECT_EQ(Mat_Rohdichte(s.typ, g, 0, &rho, nullptr), 1);
        EXPECT_EQ(rho, c.rho_k);
        // Mean density and unit weight: EN 1991-1-1 Table A.3 takes rho_mean times 10 m/s^2
        // (C24 420 kg/m^3: 4.2 kN/m^3). A mean is never below the characteristic value.
        double mittel = -1;
        EXPECT_EQ(Mat_Rohdichte_mittel(s.typ, g, &mittel), 1);
        EXPECT_EQ(mittel, s.rho_mean[g]);
        EXPECT_GE(mittel, rho);
        EXPECT_DOUBLE_EQ(Mat_Wichte(s.typ, g), s.rho_mean[g] / 100);
        EXPECT_EQ(Mat_Steifigkeiten(s.typ, g, BR_OHNE, 0, &E0, &G, &E05, &G05), 1);
        EXPECT_EQ(E0, c.E0 * K);
        EXPECT_EQ(G, c.G * K);
        if (s.e05_ratio > 0)
            EXPECT_NEAR(E05, s.e05_ratio * c.E0 * K, 1e-6);
        else
            EXPECT_NEAR(E05, c.E005 * K, s.e05_tolerance * c.E005 * K);
        EXPECT_LE(E05, E0);
        if (s.g05 > 0) {
            EXPECT_EQ(G05, s.g05 * K);
        }
        EXPECT_LE(G05, G);
        EXPECT_EQ(Mat_E90(s.typ, g, &E90), 1);
        EXPECT_EQ(E90, c.E90 * K);
        EXPECT_EQ(z->f_m_k, c.fm);
        EXPECT_EQ(z->f_t0_k, c.ft0);
        EXPECT_EQ(z->f_t90_k, c.ft90);
        EXPECT_EQ(z->f_c0_k, c.fc0);
        EXPECT_EQ(z->f_c90_k, c.fc90);
        if (s.typ != MAT_BRETTSCHICHT_DIN)
            EXPECT_EQ(z->f_v_k, c.fv);
        else
            EXPECT_EQ(z->f_v_k, 2.5);
    }
    // One past the table is unknown.
    double x = -7;
    EXPECT_EQ(Mat_Rohdichte(s.typ, s.count, 0, &x, nullptr), 0);
    EXPECT_EQ(Mat_Rohdichte_mittel(s.typ, s.count, &x), 0);
    EXPECT_EQ(Mat_Wichte(s.typ, s.count), 0);
    EXPECT_EQ(Mat_Steifigkeiten(s.typ, s.count, BR_OHNE, 0, &x, &x, &x, &x), 0);
    EXPECT_EQ(Mat_E90(s.typ, -1, &x), 0);
    EXPECT_EQ(x, -7);
}

INSTANTIATE_TEST_SUITE_P(
    Standards, GradeTables,
    ::testing::Values(
        Standard{"EN 338:2016 softwood", MAT_NADELHOLZ, true, en338_2016_nadelholz, 12, 0.015, 0, 0, mittel_en338_2016_nadelholz},
        Standard{"EN 338:2016 hardwood", MAT_LAUBHOLZ, true, en338_2016_laubholz, 14, 0.015, 0, 0, mittel_en338_2016_laubholz},
        Standard{"DIN 1052:2008 softwood", MAT_NADELHOLZ, false, din1052_nadelholz, 12, 0, 2.0 / 3.0, 0, mittel_en338_2003_nadelholz},
        Standard{"DIN 1052:2008 hardwood", MAT_LAUBHOLZ, false, din1052_laubholz, 6, 0, 5.0 / 6.0, 0, mittel_en338_2003_laubholz},
        // EN 14080:2013 Tables 5 and 4 list E_0,g,05 and G_g,05 = 540 themselves: exact.
        Standard{"EN 14080 with record", MAT_BRETTSCHICHT_EC, true, en14080, 14, 0, 0, 540, mittel_en14080},
        Standard{"EN 14080 without record", MAT_BRETTSCHICHT_EC, false, en14080, 14, 0, 0, 540, mittel_en14080},
        Standard{"EN 1194 with record", MAT_BRETTSCHICHT_DIN, true, en1194, 8, 0.04, 0, 0, mittel_en1194},
        Standard{"EN 1194 without record", MAT_BRETTSCHICHT_DIN, false, en1194, 8, 0.04, 0, 0, mittel_en1194}));

// The self-weight of hardwood: D50 and D70 with a record, EN 338:2016 Table 2 (740 and 960
// kg/m^3); without a record each row its own class, EN 338:2003 Table 2 (D35 670 .. D70 1080),
// never the row of the same position in the other table. EN 1991-1-1 Table A.3 takes 10 m/s^2.
TEST(Wichte, HardwoodByItsOwnMeanDensity)
{
    const struct {
        bool record;
        int guete;
        double wichte;
    } faelle[] = {{true, 5, 7.4},  {true, 7, 9.6},   {false, 1, 6.7}, {false, 2, 7.0},
                  {false, 3, 7.8}, {false, 4, 8.4},  {false, 5, 10.8}};
    for (const auto &f : faelle) {
        WithRecord rec(f.record);
        EXPECT_NEAR(Mat_Wichte(MAT_LAUBHOLZ, f.guete), f.wichte, 1e-12) << f.record << "/" << f.guete;
    }
    // The C24 alias has the mean density of C24.
    double rho = 0;
    EXPECT_EQ(Mat_Rohdichte_mittel(MAT_NADELHOLZ_C24, 0, &rho), 1);
    EXPECT_EQ(rho, 420);
    // Types without a mean density in the tables give none.
    rho = -1;
    EXPECT_EQ(Mat_Rohdichte_mittel(MAT_OSB, 0, &rho), 0);
    EXPECT_EQ(Mat_Rohdichte_mittel(MAT_STAHLBLECH, 5, &rho), 0);
    EXPECT_EQ(rho, -1);
}

TEST(GradeTablesFurnierschichtholz, ReadsTheSoftwoodRowsWithinTheirRange)
{
    for (bool record : {false, true}) {
        WithRecord rec(record);
        double e90 = 0, E0 = 0, E05 = 0;
        EXPECT_EQ(Mat_E90(MAT_FURNIERSCHICHTHOLZ, 5, &e90), 1);
        EXPECT_EQ(e90, 370000);
        EXPECT_EQ(Mat_Steifigkeiten(MAT_FURNIERSCHICHTHOLZ, 11, BR_OHNE, 0, &E0, nullptr, &E05, nullptr), 1);
        EXPECT_EQ(E0, 16000 * K);
        EXPECT_DOUBLE_EQ(E05, 2.0 / 3.0 * 16000 * K);
        // Grades outside the softwood table are unknown instead of reading past it.
        double x = -1;
        EXPECT_EQ(Mat_E90(MAT_FURNIERSCHICHTHOLZ, 12, &x), 0);
        EXPECT_EQ(Mat_Steifigkeiten(MAT_FURNIERSCHICHTHOLZ, -1, BR_OHNE, 0, &x, &x, &x, &x), 0);
        EXPECT_EQ(x, -1);
    }
}

// Type 13 is softwood LVL read through the softwood classes. Its unit weight is that of softwood
// LVL: the maker of Kerto-S and Kerto-Q declares a mean density of 510 kg/m^3 (Metsae Wood, Kerto
// LVL S-beam and Q-panel), 5.1 kN/m^3 at 10 m/s^2 as EN 1991-1-1 Table A.3 takes it; 8.0 kN/m^3
// belongs to beech LVL (Baubuche, mean density 800 kg/m^3).
TEST(Wichte, FurnierschichtholzWeighsAsSoftwoodLvl)
{
    for (bool record : {false, true}) {
        WithRecord rec(record);
        for (int g = 0; g < 12; ++g) {
            EXPECT_DOUBLE_EQ(Mat_Wichte(MAT_FURNIERSCHICHTHOLZ, g), 510 * 10 / 1000.0) << g;
            // The same veneer entered as a Kerto product weighs the same.
            EXPECT_EQ(Mat_Wichte(MAT_FURNIERSCHICHTHOLZ, g), Mat_Wichte(MAT_KERTO_S, 0)) << g;
            EXPECT_EQ(Mat_Wichte(MAT_FURNIERSCHICHTHOLZ, g), Mat_Wichte(MAT_KERTO_Q, 1)) << g;
            EXPECT_LT(Mat_Wichte(MAT_FURNIERSCHICHTHOLZ, g), Mat_Wichte(MAT_BAUBUCHE_GL75, 0)) << g;
        }
        // Outside the softwood classes it reads, the grade is unknown, as for its other values.
        EXPECT_EQ(Mat_Wichte(MAT_FURNIERSCHICHTHOLZ, 12), 0);
        EXPECT_EQ(Mat_Wichte(MAT_FURNIERSCHICHTHOLZ, -1), 0);
    }
}

TEST(Rohdichte, CasesByTypeGradeAndThickness)
{
    struct Case {
        bool record;
        int typ, guete;
        double dicke;
        int result;
        double rho;  // -1: unchanged
    } cases[] = {
        {true, 0, 6, 0, 1, 360},      {false, 0, 6, 0, 1, 370},    {true, -10, 0, 0, 1, 350},
        {false, -10, 7, 0, 1, 350},   {true, 1, 6, 0, 1, 700},     {false, 1, 6, 0, 0, -1},
        {false, 17, 1, 0, 1, 730},    {false, 17, 2, 0, 0, -1},    {false, 4, 2, 0, 1, 550},
        {false, 4, 3, 0, 0, -1},      {false, 5, 0, 0, 1, 680},    {false, 5, 2, 0, 1, 800},
        {false, 6, 1, 0, 1, 350},     {false, 6, 2, 0, 1, 400},    {false, 6, 5, 0, 1, 600},
        {false, 9, 4, 0, 1, 1150},    {false, 18, 2, 0, 1, 730},   {false, 7, 0, 6.0, 1, 0},
        {false, 7, 0, 6.5, 1, 650},   {false, 7, 3, 13, 1, 650},   {false, 7, 3, 13.01, 1, 600},
        {false, 7, 0, 32, 1, 550},    {false, 7, 0, 50, 1, 500},   {false, 7, 0, 50.5, 1, 0},
        {false, 7, 4, 20, 0, -1},     {false, 8, 0, 4, 1, 850},    {false, 8, 0, 3.5, 1, 800},
        {false, 8, 1, 10, 1, 650},    {false, 8, 1, 10.5, 1, 600}, {false, 8, 2, 4, 0, -1},
        {false, 10, 0, 0, 1, 480},    {false, 10, 1, 0, 0, -1},    {false, 11, 1, 0, 1, 480},
        {false, 19, 7, 0, 1, 480},    {false, -13, 3, 0, 1, 480},  {false, 12, 5, 0, 1, 78500},
        {false, 16, 0, 0, 1, 27000},  {false, 13, 5, 0, 0, -1},    {false, 15, 0, 0, 0, -1},
        {false, -1, 0, 0, 0, -1},     {false, 20, 0, 0, 0, -1},
    };
    for (const Case &c : cases) {
        WithRecord rec(c.record);
        double rho = -1;
        EXPECT_EQ(Mat_Rohdichte(c.typ, c.guete, c.dicke, &rho, nullptr), c.result)
            << c.typ << "/" << c.guete << " t=" << c.dicke;
        EXPECT_EQ(rho, c.rho) << c.typ << "/" << c.guete << " t=" << c.dicke;
    }
}

TEST(Rohdichte, CallerSuppliedValues)
{
    double werte[30] = {};
    werte[21] = 432.5;
    double rho = -1;
    EXPECT_EQ(Mat_Rohdichte(14, 0, 0, &rho, werte), 1);
    EXPECT_EQ(rho, 432.5);
    rho = -1;
    EXPECT_EQ(Mat_Rohdichte(-999, 3, 0, &rho, werte), 1);
    EXPECT_EQ(rho, 432.5);
    rho = -1;
    EXPECT_EQ(Mat_Rohdichte(0, -999, 0, &rho, werte), 1);
    EXPECT_EQ(rho, 432.5);
    rho = -1;
    EXPECT_EQ(Mat_Rohdichte(14, 0, 0, &rho, nullptr), 0);
    EXPECT_EQ(rho, -1);
}

TEST(Wichte, GlulamFollowsEn14080)
{
    // EN 14080 Tables 4 and 5: mean density rho_g,mean in kg/m^3 / 100.
    const double rho_mean[14] = {370, 410, 420, 445, 460, 480, 490, 390, 390, 400, 420, 420, 430, 440};
    for (int g = 0; g < 14; ++g)
        EXPECT_DOUBLE_EQ(Mat_Wichte(MAT_BRETTSCHICHT_EC, g), rho_mean[g] / 100) << g;
    EXPECT_EQ(Mat_Wichte(MAT_BRETTSCHICHT_EC, 14), 0);
}

TEST(Wichte, TableCasesAndIJoistsByTheirSection)
{
    struct Case {
        bool record;
        int typ, guete;
        double wichte;
    } cases[] = {
        {false, 0, 5, 4.2},  {false, 0, 7, 4.6},  {false, 0, 8, 4.8},  {false, 0, 11, 5.5},
        {false, 0, 12, 0},   {true, 1, 6, 8.4},   {false, 1, 6, 0},    {false, 1, 5, 10.8},
        {true, 1, 4, 6.6},   {false, 18, 2, 8.0}, {false, 5, 0, 7.0},  {false, 6, 5, 7.0},
        {false, 7, 3, 8.0},  {false, 8, 1, 10.0}, {false, 9, 4, 8.0},  {false, 10, 0, 5.1},
        {false, 10, 1, 0},   {false, 11, 1, 5.1}, {false, 13, 40, 0}  , {false, 17, 1, 8.0},
        {false, 19, 2, 5.3}, {false, -11, 0, 5.3}, {false, -11, 1, 0}, {false, 12, 0, 0},
        {false, 14, 0, 0},   {false, 16, 0, 0},   {false, -12, 8, 0},  {false, -13, 23, 0},
    };
    for (const Case &c : cases) {
        WithRecord rec(c.record);
        EXPECT_EQ(Mat_Wichte(c.typ, c.guete), c.wichte) << c.typ << "/" << c.guete;
    }
    // "SJ LVL,HB 45/160": two flanges 45 x 39 at 5 kN/m^3 and an 8 mm web of 82 mm at 9 kN/m^3
    // (the joist rows' own I and GA need 8 mm).
    EXPECT_DOUBLE_EQ(Mat_Wichte(-13, 20), (2 * 39 * 45 * 5 + 82 * 8 * 9) / 1e6);
    // "SW LVL,HB 60/300".
    EXPECT_DOUBLE_EQ(Mat_Wichte(-12, 7), (2 * 39 * 60 * 5 + 222 * 6 * 9) / 1e6);
}

// Panels against EN 12369-1: OSB Table 3, particleboard P4..P7 Table 5.
TEST(Steifigkeiten, PanelsFollowEn12369)
{
    struct Case {
        int typ, guete, richtung;
        double dicke, E, G, E05_faktor;
    } cases[] = {
        {4, 0, 0, 0, 4930, 50, 0.85},   {4, 1, 1, 0, 1980, 50, 0.85},   {4, 1, 2, 0, 3800, 1080, 0.85},
        {4, 0, 5, 0, 3800, 1080, 0.85}, {4, 0, 3, 0, 3000, 1080, 0.85}, {4, 2, 0, 0, 6780, 60, 0.85},
        {4, 2, 1, 0, 2680, 60, 0.85},   {4, 2, 5, 0, 4300, 1090, 0.85}, {4, 2, 3, 0, 3200, 1090, 0.85},
        {7, 0, 4, 6.01, 3200, 200, 0.8}, {7, 0, 5, 13, 1800, 860, 0.8}, {7, 0, 4, 50, 1800, 100, 0.8},
        {7, 1, 4, 20, 3300, 200, 0.8},  {7, 1, 5, 25, 1800, 860, 0.8},  {7, 2, 4, 32, 3300, 100, 0.8},
        {7, 2, 5, 40, 1800, 900, 0.8},  {7, 3, 4, 45, 3200, 100, 0.8},  {7, 3, 5, 8, 2600, 1250, 0.8},
        {5, 0, 0, 0, 2800, 700, 0.9},   {5, 2, 5, 0, 1000, 700, 0.9},   {6, 4, 5, 0, 5500, 600, 0.8},
        {6, 3, 3, 0, 4700, 600, 0.8},   {8, 0, 4, 4, 4800, 200, 0.8},   {8, 0, 5, 6, 4600, 1900, 0.8},
        {8, 1, 5, 10, 3100, 1300, 0.8}, {8, 1, 4, 12, 2900, 100, 0.8},  {9, 3, 5, 0, 3800, 1600, 0},
    };
    for (const Case &c : cases) {
        double E = -1, G = -1, E05 = -1, G05 = -1;
        EXPECT_EQ(Mat_Steifigkeiten(c.typ, c.guete, c.richtung, c.dicke, &E, &G, &E05, &G05), 1);
        EXPECT_EQ(E, c.E * K) << c.typ << "/" << c.guete << " dir " << c.richtung << " t " << c.dicke;
        EXPECT_EQ(G, c.G * K) << c.typ << "/" << c.guete << " dir " << c.richtung << " t " << c.dicke;
        EXPECT_DOUBLE_EQ(E05, c.E05_faktor * c.E * K);
        EXPECT_EQ(G05, -1);  // panels have no G_05
    }
}

TEST(Steifigkeiten, DirectionsAndThicknessesWithoutValuesWriteNothing)
{
    struct Case {
        int typ, guete, richtung;
        double dicke;
    } cases[] = {
        {4, 0, 4, 0},  {4, 2, 6, 0},    {5, 0, 4, 0},    {6, 0, 6, 0},  {7, 0, 4, 6.0}, {7, 0, 4, 50.1},
        {7, 0, 0, 20}, {8, 0, 0, 4},    {9, 0, 0, 0},    {10, 0, 6, 0}, {10, 0, 7, 0},  {11, 1, 10, 0},
        {18, 0, 0, 0}, {18, 2, 5, 25},  {18, 2, 6, 26.8}, {19, 0, 0, 0}, {19, 2, 1, 0}, {19, 0, 7, 0},
        {-11, 0, 10, 0}, {19, 0, -1, 0},
    };
    for (const Case &c : cases) {
        double E = -1, G = -1, E05 = -1, G05 = -1;
        EXPECT_EQ(Mat_Steifigkeiten(c.typ, c.guete, c.richtung, c.dicke, &E, &G, &E05, &G05), 1)
            << c.typ << "/" << c.guete << " dir " << c.richtung;
        EXPECT_TRUE(E == -1 && G == -1 && E05 == -1 && G05 == -1)
            << c.typ << "/" << c.guete << " dir " << c.richtung << " t " << c.dicke;
    }
    for (int typ : {12, 14, 15, 16, -10, -12, -13, -999, 20, -3}) {
        double E = -1;
        EXPECT_EQ(Mat_Steifigkeiten(typ, 0, BR_OHNE, 0, &E, nullptr, nullptr, nullptr), 0) << typ;
        EXPECT_EQ(E, -1);
    }
    double E = -1;
    EXPECT_EQ(Mat_Steifigkeiten(-11, 1, BR_HOCHKANT, 0, &E, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Mat_Steifigkeiten(10, 1, BR_HOCHKANT, 0, &E, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(E, -1);
}

TEST(Steifigkeiten, LaminatedVeneerLumberByDirection)
{
    struct Case {
        int typ, guete, richtung;
        double dicke, E, G, E05, G05;  // G05 -1: not written
    } cases[] = {
        {19, 0, 6, 0, 14000, 560, 12000, 560 * 2.0 / 3},
        {19, 0, 5, 0, 14000, 600, 12000, 400},
        {19, 0, 9, 0, 430, 600, 12000, 400},
        {-11, 0, 4, 0, 14000, 560, 12000, 560 * 2.0 / 3},
        {19, 1, 3, 0, 3500, 60, 9000, 400},
        {19, 2, 8, 0, 10600, 600, 9000, 400},
        {10, 0, 0, 0, 13800, 600, 11600, -1},
        {10, 0, 9, 0, 13800, 380, 11600, 380 * 2.0 / 3},
        {11, 1, 2, 0, 10500, 600, 8800, 400},
        {11, 0, 4, 0, 10000, 380, 8300, 380 * 2.0 / 3},
        {18, 1, 6, 0, 16800, 850, 14900, 850 * 2.0 / 3},
        {18, 0, 3, 0, 470, 760, 14900, 760 * 2.0 / 3},
        {18, 2, 5, 24.01, 11800, 820, 10900, 820 * 2.0 / 3},
        {18, 2, 3, 25, 2000, 820, 11800, 820 * 2.0 / 3},
        {18, 2, 4, 26.9, 12800, 430, 11800, 430 * 2.0 / 3},
    };
    for (const Case &c : cases) {
        double E = -1, G = -1, E05 = -1, G05 = -1;
        EXPECT_EQ(Mat_Steifigkeiten(c.typ, c.guete, c.richtung, c.dicke, &E, &G, &E05, &G05), 1);
        const std::string what = std::to_string(c.typ) + "/" + std::to_string(c.guete) + " dir " +
                                 std::to_string(c.richtung);
        EXPECT_EQ(E, c.E * K) << what;
        EXPECT_EQ(G, c.G * K) << what;
        EXPECT_EQ(E05, c.E05 * K) << what;
        if (c.G05 < 0)
            EXPECT_EQ(G05, -1) << what;
        else
            EXPECT_NEAR(G05, c.G05 * K, 1e-6) << what;
    }
}

TEST(Steifigkeiten, HardwoodD70OnlyWithRecord)
{
    double E = -1, E05 = -1;
    {
        WithRecord rec(false);
        EXPECT_EQ(Mat_Steifigkeiten(1, 7, BR_OHNE, 0, &E, nullptr, &E05, nullptr), 0);
        EXPECT_EQ(E, -1);
    }
    WithRecord rec(true);
    EXPECT_EQ(Mat_Steifigkeiten(1, 7, BR_OHNE, 0, &E, nullptr, &E05, nullptr), 1);
    EXPECT_EQ(E, 2.0e7);
    EXPECT_NEAR(E05, 1.6667e7, 1e3);
}

TEST(Belastungsrichtung, TypesWithADirectionChoice)
{
    for (int typ = -15; typ <= 22; ++typ) {
        const bool expected = typ == -11 || typ == 10 || typ == 11 || typ == 18 || typ == 19;
        EXPECT_EQ(Mat_hat_Belastungsrichtung(typ), expected ? 1 : 0) << typ;
    }
}

// The tables are constant-initialised: a value read from another translation unit's static
// initialiser is already there.
const double static_e0 = [] {
    double e = 0;
    Mat_Steifigkeiten(0, 5, BR_OHNE, 0, &e, nullptr, nullptr, nullptr);
    return e;
}();

TEST(Steifigkeiten, AvailableDuringStaticInitialisation)
{
    EXPECT_EQ(static_e0, 11000 * K);
}

}  // namespace
}  // namespace holzgueten_test
