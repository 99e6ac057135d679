#include "support/realtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>

bool Real_Text_Reads_As(const std::string &text, double v)
{
    const char *b = text.data();
    const char *e = b + text.size();
    while (b < e && *b == ' ')
        ++b;
    if (b < e && *b == '+')
        ++b;
    double r = 0;
    const auto [end, ec] = std::from_chars(b, e, r);
    // Bit for bit, so that -0 stays -0.
    return ec == std::errc() && end == e && r == v && std::signbit(r) == std::signbit(v);
}

std::string Real_Text_Shortest(double v)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string Real_Text_Exact(double v, const std::string &old_text)
{
    if (!std::isfinite(v) || Real_Text_Reads_As(old_text, v))
        return old_text;
    return Real_Text_Shortest(v);
}

std::string Real_Text_Exact_Format(double v, const char *fmt)
{
    char buf[512];
    const int n = std::snprintf(buf, sizeof buf, fmt, v);
    const std::string old_text = n > 0 && n < int(sizeof buf) ? std::string(buf, n) : Real_Text_Shortest(v);
    return Real_Text_Exact(v, old_text);
}
