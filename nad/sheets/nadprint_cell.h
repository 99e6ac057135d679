#pragma once
// Number cells of the fixed-width printout tables.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/realtext.h"

// A record value in a printf format for one double ("%5.2lf", "%-5.2lf", ...). What is printed
// is the value the set holds and the design uses: the format's text where it reads back as that
// value, else the shortest text that does (1.255 stays "1.255" under "%5.2lf", as the set file's
// writer keeps it), in the format's width and justification. A value that is not a finite number
// prints as "-" likewise, so no cell shows "nan" and the columns after it keep their places.
inline std::string NAD_Cell(double v, const char *format)
{
    const char *p = format;
    while (*p && *p != '%') ++p;
    if (*p) ++p;
    bool left = false;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') left = left || *p++ == '-';
    int width = (int)std::strtol(p, nullptr, 10);
    if (width < 0 || width > 60) width = 0;
    std::string text = "-";
    if (std::isfinite(v)) {
        char buf[400];
        std::snprintf(buf, sizeof buf, format, v);
        std::string given = buf;
        const size_t first = given.find_first_not_of(' '), last = given.find_last_not_of(' ');
        const std::string number = first == std::string::npos ? given : given.substr(first, last - first + 1);
        if (Real_Text_Reads_As(number, v)) return given;
        text = Real_Text_Shortest(v);
    }
    const int pad = width - (int)text.size();
    if (pad <= 0) return text;
    return left ? text + std::string(pad, ' ') : std::string(pad, ' ') + text;
}
