#include "support/sortround.h"

#include "support/memory.h"
#include "tests/sanitizer_scale.h"

#include <gtest/gtest.h>

#include <iomanip>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

class SortRoundTest : public ::testing::Test {
protected:
    void SetUp() override { SortRound_Reset(); }
    void TearDown() override { SortRound_Reset(); }
};

// Independent decimal reference: glibc prints the exact binary value of a double when asked for
// enough digits (every double has at most 1074 fractional decimal digits). The digit string is
// rounded to n decimals by hand, halves towards plus infinity, and read back with strtod.
double decimal_reference(double x, int n)
{
    std::vector<char> buf(1500);
    std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(x));
    const std::string exact(buf.data());
    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(n));
    const std::string rest = exact.substr(point + 1 + static_cast<size_t>(n));
    int cmp;  // discarded part against one half
    if (rest[0] != '5')
        cmp = rest[0] > '5' ? 1 : -1;
    else
        cmp = rest.find_first_not_of('0', 1) == std::string::npos ? 0 : 1;
    const bool negative = std::signbit(x);
    const bool up = negative ? cmp > 0 : cmp >= 0;  // magnitude increases
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i];
    }
    const std::string text = (negative ? "-" : "") + digits + "e-" + std::to_string(n);
    return std::strtod(text.c_str(), nullptr);
}

TEST_F(SortRoundTest, RoundDecimalsHalvesGoTowardsPlusInfinity)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    // Values whose halves are exact in binary, so the half itself is what is rounded.
    const Case cases[] = {
        {2.5, 0, 3.0},   {-2.5, 0, -2.0},   {0.5, 0, 1.0},     {-0.5, 0, 0.0},
        {1.25, 1, 1.3},  {-1.25, 1, -1.2},  {0.125, 2, 0.13},  {-0.125, 2, -0.12},
        {3.5, 0, 4.0},   {-3.5, 0, -3.0},   {2.4, 0, 2.0},     {-2.6, 0, -3.0},
        {1234.5, -1, 1230.0}, {1235.0, -1, 1240.0}, {-1235.0, -1, -1230.0}, {149.9, -2, 100.0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Round_Decimals(c.x, c.n), c.expected) << c.x << " at " << c.n;
}

// The largest double below one half: x + 0.5 in double arithmetic gives exactly 1, so a plain
// floor(x*10^n + 0.5) would call it 1.
TEST_F(SortRoundTest, RoundDecimalsJustBelowAHalfRoundsDown)
{
    const double below_half = std::nextafter(0.5, 0.0);
    EXPECT_EQ(Round_Decimals(below_half, 0), 0.0);
    EXPECT_EQ(Round_Decimals(-std::nextafter(0.5, 1.0), 0), -1.0);
    // 1.115 is held as 1.11499999999999999112: it rounds by the value the double holds, as printf.
    EXPECT_EQ(Round_Decimals(1.115, 2), 1.11);
    EXPECT_EQ(Round_Decimals(1.125, 2), 1.13);
}

TEST_F(SortRoundTest, RoundDecimalsAgreesWithDecimalReferenceFrom0To13Decimals)
{
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-12, 6);
    std::uniform_int_distribution<long long> digits(0, 999999999999LL);
    // under the sanitizers 800 values per count of decimals, of both kinds and signs alike
    const int values = sanitizer_scale::Count(3000, 800);
    for (int n = 0; n <= 13; ++n) {
        for (int i = 0; i < values; ++i) {
            double x;
            if (i % 2 == 0) {
                x = mantissa(rng) * std::pow(10.0, scale(rng));
            } else {
                // Short decimal texts, many of them close to or exactly on a decimal half.
                const long long d = digits(rng);
                const std::string text = (i % 4 == 1 ? "-" : "") + std::to_string(d / 1000) +
                                         "e-" + std::to_string(n + (i % 3));
                x = std::strtod(text.c_str(), nullptr);
            }
            if (std::fabs(x) * std::pow(10.0, n) >= 1e15)
                continue;
            ASSERT_EQ(Round_Decimals(x, n), decimal_reference(x, n)) << x << " at " << n;
        }
    }
}

TEST_F(SortRoundTest, RoundDecimalsIsTheZeroTest)
{
    // Round_Decimals(d, k) == 0 exactly when -0.5*10^-k <= d < 0.5*10^-k.
    for (int k = 0; k <= 13; ++k) {
        const double half = std::strtod(("5e-" + std::to_string(k + 1)).c_str(), nullptr);
        // Each probe's zero-ness comes from the decimal reference (the exact half lies between
        // two doubles, or on one for k = 0).
        const double probes[] = {half, std::nextafter(half, 0.0), std::nextafter(half, 1.0),
                                 -half, std::nextafter(-half, 0.0), std::nextafter(-half, -1.0),
                                 0.0, -0.0, half * 0.999999, -half * 1.000001};
        for (double d : probes) {
            const bool zero = decimal_reference(d, k) == 0.0;
            EXPECT_EQ(Round_Decimals(d, k) == 0.0, zero) << d << " at " << k;
            EXPECT_EQ(Round_Decimals(d, k) <= 0.0, decimal_reference(d, k) <= 0.0);
        }
    }
    // At 0 decimals the half is exact: 0.5 is not zero, -0.5 is.
    EXPECT_NE(Round_Decimals(0.5, 0), 0.0);
    EXPECT_EQ(Round_Decimals(-0.5, 0), 0.0);
    EXPECT_NE(Round_Decimals(std::nextafter(-0.5, -1.0), 0), 0.0);
}

TEST_F(SortRoundTest, RoundDecimalsFrom14DecimalsAndOutOfRange)
{
    // The text path gives the value printed with that many decimals.
    EXPECT_DOUBLE_EQ(Round_Decimals(0.123456789012345678, 14), 0.12345678901235);
    EXPECT_DOUBLE_EQ(Round_Decimals(-0.123456789012345678, 15), -0.123456789012346);
    EXPECT_DOUBLE_EQ(Round_Decimals(2.5e-14, 14), 3e-14);
    EXPECT_EQ(Round_Decimals(2.5e-15, 14), 0.0);
    EXPECT_DOUBLE_EQ(Round_Decimals(1.23456789e-190, 200), decimal_reference(1.23456789e-190, 200));
    // Values far beyond the decimals come back unchanged instead of overrunning a buffer.
    EXPECT_EQ(Round_Decimals(1e200, 14), 1e200);
    EXPECT_EQ(Round_Decimals(-1.7e308, 400), -1.7e308);
    EXPECT_EQ(Round_Decimals(1.5, 1000), 1.5);
    EXPECT_EQ(Round_Decimals(1e300, 13), 1e300);
    EXPECT_EQ(Round_Decimals(4.9e-324, 2000), 4.9e-324);
    EXPECT_EQ(Round_Decimals(1e300, 5), 1e300);
    EXPECT_TRUE(std::isnan(Round_Decimals(NAN, 3)));
    EXPECT_EQ(Round_Decimals(INFINITY, 2), INFINITY);
    // Negative decimals round to tens and beyond instead of reading before the power table.
    EXPECT_EQ(Round_Decimals(123456.0, -3), 123000.0);
    EXPECT_EQ(Round_Decimals(-149.0, -2), -100.0);
    EXPECT_EQ(Round_Decimals(5.5e18, -40), 6e18);  // at most to 10^18
}

// Halves go up also where the scaled value lies between 2^52 and 2^53 (every double there is a
// whole number, so the half is in the product's rounding error) and at 14 decimals and more
// (where printf would round an exact half to its even neighbour). The expected values are the
// decimal texts rounded by hand.
TEST_F(SortRoundTest, RoundDecimalsHalvesGoUpAtTheEndsOfThePrecision)
{
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        // x * 10 = 4503599627370497.5 and 4503599627370492.5, both between 2^52 and 2^53.
        {450359962737049.75, 1, 450359962737049.8},
        {450359962737049.25, 1, 450359962737049.3},
        {-450359962737049.25, 1, -450359962737049.2},
        // 89 + 2^-15 = 89.000030517578125 exactly: a half at the 14th decimal.
        {89.000030517578125, 14, 89.00003051757813},
        {-89.000030517578125, 14, -89.00003051757812},
        // 2^-16 = 0.0000152587890625 exactly: a half at the 15th decimal.
        {0.0000152587890625, 15, 0.000015258789063},
        {1.0 / 32768, 14, 0.00003051757813},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Round_Decimals(c.x, c.decimals), c.expected)
            << std::setprecision(17) << c.x << " at " << c.decimals;
}

TEST_F(SortRoundTest, ComparatorsUseStrictTolerance)
{
    double a = 1.0, b = 1.000009, c = 1.00001 + 1e-12, e = 1.00001;
    EXPECT_EQ(Cmp_Double_Asc(&a, &e), -1);
    EXPECT_EQ(Cmp_Double_Asc(&a, &b), 0);
    EXPECT_EQ(Cmp_Double_Asc(&a, &c), -1);
    EXPECT_EQ(Cmp_Double_Desc(&a, &c), 1);
    EXPECT_EQ(Cmp_Double_Asc(&c, &a), 1);
    const double keys[] = {1.0, 1.00002};
    Sort_Key_Doubles = keys;
    int i0 = 0, i1 = 1;
    EXPECT_EQ(Cmp_Index_Asc(&i0, &i1), -1);
    EXPECT_EQ(Cmp_Index_Desc(&i0, &i1), 1);
    const int ikeys[] = {4, 4, 7};
    Sort_Key_Ints = ikeys;
    int i2 = 2;
    EXPECT_EQ(Cmp_Index_Int_Asc(&i0, &i1), 0);
    EXPECT_EQ(Cmp_Index_Int_Asc(&i2, &i0), 1);
    EXPECT_EQ(Cmp_Index_Int_Desc(&i2, &i0), -1);
}

TEST_F(SortRoundTest, IndexSortsLeaveKeysAndOrderIndices)
{
    const double keys[] = {3.0, -1.0, 2.0, 10.0};
    int idx[4];
    Index_Sort(keys, idx, 4);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(Sort_Key_Doubles, keys);
    Index_Sort_Dir(4, keys, idx, 0);
    EXPECT_EQ(std::vector<int>(idx, idx + 4), (std::vector<int>{3, 0, 2, 1}));
    const int ikeys[] = {5, 9, -2};
    int iidx[3];
    Index_Sort_Int(3, ikeys, iidx, 1);
    EXPECT_EQ(std::vector<int>(iidx, iidx + 3), (std::vector<int>{2, 0, 1}));
    Index_Sort_Int(3, ikeys, iidx, 0);
    EXPECT_EQ(std::vector<int>(iidx, iidx + 3), (std::vector<int>{1, 0, 2}));
    double a[] = {2.0, -5.0, 7.0};
    Sort_Doubles(3, a, 0);
    EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{7.0, 2.0, -5.0}));
}

TEST_F(SortRoundTest, SortDistinctRemovesNearDuplicates)
{
    double a[] = {3, 1, 1.0004, 2};
    EXPECT_EQ(Sort_Distinct(4, a, 1, 3), 3);
    EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{1, 2, 3}));
    double b[] = {3, 1, 1.0004, 2};
    EXPECT_EQ(Sort_Distinct(4, b, 1, 4), 4);
    EXPECT_EQ(std::vector<double>(b, b + 4), (std::vector<double>{1, 1.0004, 2, 3}));
    // A chain of close values collapses to its first member even when its span is larger.
    double c[] = {1.0, 1.0004, 1.0008, 1.0012, 5.0};
    EXPECT_EQ(Sort_Distinct(5, c, 0, 3), 2);
    EXPECT_EQ(c[0], 5.0);
    EXPECT_EQ(c[1], 1.0012);
    double d[] = {4.0};
    EXPECT_EQ(Sort_Distinct(1, d, 1, 2), 1);
    EXPECT_EQ(Sort_Distinct(0, d, 1, 2), 0);
}

TEST_F(SortRoundTest, WorkArraysAreReleased)
{
    Reset_Alloc_Count();
    double a[] = {3, 1, 1.0004, 2, 2};
    double b[] = {1, 2, 3, 4, 5};
    Sort_Distinct(5, a, 1, 3);
    Sort_Pairs(5, a, 1, b, 1, 3);
    Sort_Pairs(5, a, 0, b, 0, 3);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(SortRoundTest, SortPairsOrdersRunsOfEqualKeysBySecondValue)
{
    double a[] = {2, 1, 2};
    double b[] = {9, 5, 4};
    Sort_Pairs(3, a, 1, b, 1, 3);
    EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{1, 2, 2}));
    EXPECT_EQ(std::vector<double>(b, b + 3), (std::vector<double>{5, 4, 9}));

    // Descending by a; runs still ascending by b; a run at the start and one reaching the end.
    double a2[] = {1.0, 3.0, 1.0001, 3.0, 2.0, 1.0};
    double b2[] = {8, 2, 7, 1, 0, 6};
    Sort_Pairs(6, a2, 0, b2, 1, 3);
    EXPECT_EQ(std::vector<double>(b2, b2 + 6), (std::vector<double>{1, 2, 0, 6, 7, 8}));
    EXPECT_EQ(a2[0], 3.0);
    EXPECT_EQ(a2[2], 2.0);

    // Without grouping the pairs stay together.
    double a3[] = {5, 4};
    double b3[] = {50, 40};
    Sort_Pairs(2, a3, 1, b3, 0, 3);
    EXPECT_EQ(a3[0], 4);
    EXPECT_EQ(b3[0], 40);
}

TEST_F(SortRoundTest, ExtremeSearchesFirstOccurrenceAndRecord)
{
    const double v[] = {5, 7, 7, -1, -1};
    EXPECT_EQ(Index_of_Extreme(3, v, 1), 1);
    EXPECT_EQ(Index_of_Extreme(5, v, 0), 3);
    EXPECT_EQ(Index_of_Extreme(1, v, 0), 0);
    EXPECT_EQ(Max_of_Doubles(5, v), 7);
    EXPECT_EQ(Last_Max_Index, 1);
    EXPECT_EQ(Last_Min_Index, 3);
    EXPECT_EQ(Last_Min, -1);
    EXPECT_EQ(Min_of_Doubles(5, v), -1);
    EXPECT_EQ(Index_of_Max(5, v), 1);
    EXPECT_EQ(Index_of_Min(5, v), 3);

    EXPECT_EQ(Max_of_Doubles(0, v), -1e100);
    EXPECT_EQ(Last_Max_Index, -1);
    EXPECT_EQ(Last_Min_Index, -1);
    EXPECT_EQ(Min_of_Doubles(0, v), 1e100);
    EXPECT_EQ(Index_of_Max(0, v), -1);
    EXPECT_EQ(Index_of_Min(0, v), -1);
}

TEST_F(SortRoundTest, PowerAndDigitCount)
{
    EXPECT_EQ(Power_Positive(-1, 3), 0);
    EXPECT_EQ(Power_Positive(0, 0.5), 0);
    EXPECT_EQ(Power_Positive(3, 2), 9);
    EXPECT_DOUBLE_EQ(Power_Positive(8, 1.0 / 3.0), 2.0);
    struct Case {
        int a, digits;
    };
    const Case cases[] = {{0, 1},           {-5, 1},          {-12345, 1},     {1, 1},
                          {9, 1},           {10, 2},          {99, 2},         {100, 3},
                          {999, 3},         {1000, 4},        {99999999, 8},   {100000000, 9},
                          {999999999, 9},   {1000000000, 10}, {2147483647, 10}};
    for (const Case &c : cases)
        EXPECT_EQ(Count_Int_Digits(c.a), c.digits) << c.a;
    double x = 1, y = 2;
    Exchange_Doubles(&x, &y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

TEST_F(SortRoundTest, InterpolateTableColumn)
{
    // Rows of (key, value): keys {0, 10}, values {0, 100}.
    const double t[] = {0, 0, 10, 100};
    EXPECT_EQ(Interpolate_Table_Column(t, 2, 2, 5, 0, 1, 0), 50);
    EXPECT_EQ(Interpolate_Table_Column(t, 2, 2, 20, 0, 1, 0), 100);
    EXPECT_EQ(Interpolate_Table_Column(t, 2, 2, 20, 0, 1, 1), 200);
    EXPECT_EQ(Interpolate_Table_Column(t, 2, 2, -5, 0, 1, 0), 0);
    EXPECT_EQ(Interpolate_Table_Column(t, 2, 2, -5, 0, 1, 1), -50);
    EXPECT_NEAR(Interpolate_Table_Column(t, 2, 2, 10.000005, 0, 1, 0), 100.00005, 1e-9);
    // Keys and values swapped as columns.
    EXPECT_EQ(Interpolate_Table_Column(t, 2, 2, 25, 1, 0, 0), 2.5);

    // Three columns, descending keys in column 2, values in column 0; every node exactly.
    const double d[] = {1.0, 99, 30.0, 2.0, 99, 20.0, 4.0, 99, 10.0};
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 30.0, 2, 0, 0), 1.0);
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 20.0, 2, 0, 0), 2.0);
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 10.0, 2, 0, 0), 4.0);
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 15.0, 2, 0, 0), 3.0);
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 40.0, 2, 0, 0), 1.0);
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 5.0, 2, 0, 0), 4.0);
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 5.0, 2, 0, 1), 5.0);
    EXPECT_EQ(Interpolate_Table_Column(d, 3, 3, 35.0, 2, 0, 1), 0.5);

    // Two equal keys with different values in the chosen segment.
    const double v[] = {0, 0, 1, 5, 1, 7, 2, 8};
    EXPECT_EQ(Interpolate_Table_Column(v, 4, 2, 1.0, 0, 1, 0), 5.0);
    const double w[] = {-1, 5, -1, 7};
    EXPECT_EQ(Interpolate_Table_Column(w, 2, 2, 3.0, 0, 1, 1), 1e100);
    EXPECT_EQ(Interpolate_Table_Column(w, 2, 2, -3.0, 0, 1, 1), -1e100);
}

TEST_F(SortRoundTest, InterpolateShortTablesStayInside)
{
    const double one[] = {3.0, 42.0};
    EXPECT_EQ(Interpolate_Table_Column(one, 1, 2, 100.0, 0, 1, 1), 42.0);
    EXPECT_EQ(Interpolate_Table_Column(one, 0, 2, 1.0, 0, 1, 0), 0.0);
    EXPECT_EQ(Interpolate_Table_Column(one, 1, 2, 1.0, 0, 2, 0), 0.0);
    EXPECT_EQ(Interpolate_Table_Column(nullptr, 3, 2, 1.0, 0, 1, 0), 0.0);

    // One column key: interpolation over the rows only.
    const double col1[] = {0, 5, 0, 10, 2, 20};
    EXPECT_EQ(Interpolate_Table_2D(col1, 2, 1, 1.0, 99.0, 0), 15.0);
    // One data row: the row's values, interpolated over the columns.
    const double row1[] = {0, 0, 10, 7, 1, 3};
    EXPECT_EQ(Interpolate_Table_2D(row1, 1, 2, 100.0, 5.0, 0), 2.0);
    EXPECT_EQ(Interpolate_Table_2D(row1, 0, 2, 1.0, 5.0, 0), 0.0);
    EXPECT_EQ(Interpolate_Table_2D(row1, 1, 0, 1.0, 5.0, 0), 0.0);
}

// A bilinear function f = a + b*x + c*y + d*x*y is reproduced exactly by bilinear interpolation.
double bilinear(double x, double y)
{
    return 2.0 + 0.5 * x - 3.0 * y + 0.25 * x * y;
}

TEST_F(SortRoundTest, InterpolateTable2DReproducesBilinearFunction)
{
    const std::vector<double> xs = {0.0, 1.0, 3.0, 7.0};
    const std::vector<double> ys = {10.0, 6.0, 2.0};  // descending column keys
    const int m = static_cast<int>(ys.size());
    std::vector<double> t(static_cast<size_t>((xs.size() + 1) * (m + 1)), 0.0);
    for (int j = 0; j < m; ++j)
        t[1 + j] = ys[j];
    for (size_t r = 0; r < xs.size(); ++r) {
        double *row = &t[(r + 1) * (m + 1)];
        row[0] = xs[r];
        for (int j = 0; j < m; ++j)
            row[1 + j] = bilinear(xs[r], ys[j]);
    }
    const int rows = static_cast<int>(xs.size());
    for (double x : xs)
        for (double y : ys)
            EXPECT_EQ(Interpolate_Table_2D(t.data(), rows, m, x, y, 0), bilinear(x, y));
    for (double x : {0.5, 2.2, 6.9})
        for (double y : {9.0, 4.5, 2.1})
            EXPECT_NEAR(Interpolate_Table_2D(t.data(), rows, m, x, y, 0), bilinear(x, y), 1e-12);
    // Clamped at the ends, extended with extrapolation.
    EXPECT_NEAR(Interpolate_Table_2D(t.data(), rows, m, 9.0, 12.0, 0), bilinear(7.0, 10.0), 1e-12);
    EXPECT_NEAR(Interpolate_Table_2D(t.data(), rows, m, -1.0, 1.0, 0), bilinear(0.0, 2.0), 1e-12);
    EXPECT_NEAR(Interpolate_Table_2D(t.data(), rows, m, 9.0, 12.0, 1), bilinear(9.0, 12.0), 1e-12);
    EXPECT_NEAR(Interpolate_Table_2D(t.data(), rows, m, -1.0, 1.0, 1), bilinear(-1.0, 1.0), 1e-12);
}

}  // namespace
