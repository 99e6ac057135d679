#include "support/minus_zero.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
constexpr int kDecimals_Beyond_Every_Double = 400;
}

double Without_Minus_Zero(double x, int decimals)
{
    // Only a value with the sign bit and below 1 in size can print as zero; NaN keeps its text.
    if (!std::signbit(x) || !(x > -1.0))
        return x;
    // The digits as printf rounds them, not a comparison with half a unit of the last decimal: the
    // decimal value of the binary number decides, and printf rounds a tie to the even digit.
    // From 400 decimals on only zero itself prints as zero (the smallest double, 4.9e-324, shows
    // at the 324th): more are not written out.
    decimals = std::min(decimals, kDecimals_Beyond_Every_Double);
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, x);
    if (length <= 0)
        return x;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.*f", decimals, x);
    text.resize(static_cast<size_t>(length));
    return text.find_first_not_of("-0.") == std::string::npos ? 0.0 : x;
}
