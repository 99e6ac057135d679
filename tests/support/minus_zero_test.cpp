// A value printed with fixed decimals never reads as a negative zero, and every other value keeps
// its sign and its digits.

#include "support/minus_zero.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

std::string fest(double x, int stellen)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.*f", stellen, Without_Minus_Zero(x, stellen));
    return text;
}

TEST(MinusZero, FixedDecimals)
{
    const struct {
        double x;
        int decimals;
        const char *text;
    } cases[] = {
        {-0.0, 3, "0.000"},      {-1e-12, 3, "0.000"},     {-0.0004, 3, "0.000"},   {-0.0005, 3, "-0.001"},
        {0.0004, 3, "0.000"},    {-1.5, 3, "-1.500"},      {-1.5, 0, "-2"},         {-0.4, 0, "0"},
        {-0.5, 0, "0"},          {-0.6, 0, "-1"},          {-0.00049999, 3, "0.000"}, {-0.004, 2, "0.00"},
        {-0.005, 2, "-0.01"},    {-1e-300, 6, "0.000000"}, {-4e-7, 6, "0.000000"},  {-6e-7, 6, "-0.000001"},
        {-0.3, -2, "-0.300000"}, {-4e-7, -1, "0.000000"}, {-1e-12, 20, "-0.00000000000100000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fest(c.x, c.decimals), c.text) << c.x << " with " << c.decimals << " decimals";
}

TEST(MinusZero, ValueBeyondZeroUnchanged)
{
    // Not only the text: the value itself is returned where it does not print as zero.
    for (double x : {-0.0006, -1.0, -1e300, 0.0004, 12.25}) {
        EXPECT_EQ(Without_Minus_Zero(x, 3), x);
        EXPECT_EQ(std::signbit(Without_Minus_Zero(x, 3)), std::signbit(x)) << x;
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Without_Minus_Zero(-inf, 3), -inf);
    EXPECT_TRUE(std::isnan(Without_Minus_Zero(std::nan(""), 3)));
    EXPECT_FALSE(std::signbit(Without_Minus_Zero(-0.0, 3)));
    // Decimals beyond every double's digits: the smallest double keeps its sign, -0.0 loses it.
    const double kleinste = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Without_Minus_Zero(-kleinste, 1000), -kleinste);
    EXPECT_EQ(Without_Minus_Zero(-kleinste, INT_MAX), -kleinste);
    EXPECT_FALSE(std::signbit(Without_Minus_Zero(-0.0, INT_MAX)));
    EXPECT_EQ(Without_Minus_Zero(-kleinste, 323), 0.0);
}

}  // namespace
