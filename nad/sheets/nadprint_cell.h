#pragma once
// Number cells of the fixed-width printout tables.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// A record value in a printf format for one double ("%5.2lf", "%-5.2lf", ...). A value that is
// not a finite number prints as "-" in the format's width and justification, so no cell shows
// "nan" and the columns after it keep their places. Finite values print as they stand.
inline std::string NAD_Cell(double v, const char *format)
{
    char buf[400];
    if (std::isfinite(v)) {
        std::snprintf(buf, sizeof buf, format, v);
        return buf;
    }
    const char *p = format;
    while (*p && *p != '%') ++p;
    if (*p) ++p;
    bool left = false;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') left = left || *p++ == '-';
    const int width = (int)std::strtol(p, nullptr, 10);
    std::snprintf(buf, sizeof buf, left ? "%-*s" : "%*s", width < 0 || width > 60 ? 0 : width, "-");
    return buf;
}
