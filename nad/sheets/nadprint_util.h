#pragma once
// Helpers the national-annex printouts share.

#include <cmath>
#include <string>

#include "support/realtext.h"

// A record value in the given printf format for one double, with the digits it needs to show
// the value the set holds exactly (the format's text where it reads back as that value, else
// the shortest text that does: 1.255 under "%.2f" prints "1.255", as the set file's writer
// keeps it); a value that is not a number or infinite prints as "-", so no table cell ever
// shows "nan".
inline std::string NAD_Num(double v, const char *format)
{
    if (!std::isfinite(v)) return "-";
    return Real_Text_Exact_Format(v, format);
}
