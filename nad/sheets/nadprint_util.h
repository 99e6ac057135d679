#pragma once
// Helpers the national-annex printouts share.

#include <cmath>
#include <cstdio>
#include <string>

// A record value in the given printf format for one double; a value that is not a number or
// infinite prints as "-", so no table cell ever shows "nan".
inline std::string NAD_Num(double v, const char *format)
{
    if (!std::isfinite(v)) return "-";
    char buf[400];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}
