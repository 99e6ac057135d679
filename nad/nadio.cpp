#include "nad/nadio.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdio.h>  // flockfile, getc_unlocked

#include "support/realtext.h"

namespace nadio {

namespace {

// The stream taken once for a whole field, not once for each of its characters: the readers read
// number by number, and taking the stream's lock per character was a quarter of their time.
class Stream_Held {
public:
    explicit Stream_Held(FILE *fp) : fp_(fp) { flockfile(fp_); }
    ~Stream_Held() { funlockfile(fp_); }
    Stream_Held(const Stream_Held &) = delete;
    Stream_Held &operator=(const Stream_Held &) = delete;

private:
    FILE *fp_;
};

// The next character of a stream held by the caller.
int next_char(FILE *fp) { return getc_unlocked(fp); }

int skip_white(FILE *fp)
{
    int c;
    while ((c = next_char(fp)) != EOF && std::isspace(c))
        ;
    return c;
}

// After a number: true when its field ends there (white space or the end of the stream, which
// stays unread); a character that goes on with the field is put back and the number refused.
bool field_ends(FILE *fp, int c)
{
    if (c == EOF)
        return true;
    std::ungetc(c, fp);
    return std::isspace(c) != 0;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The shape of a decimal number: sign, digits with at most one point, exponent; whole field.
bool number_shape(const std::string &f, bool integer)
{
    size_t i = 0;
    if (i < f.size() && (f[i] == '+' || f[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < f.size() && is_digit(f[i]))
        ++i, ++digits;
    if (!integer && i < f.size() && f[i] == '.') {
        ++i;
        while (i < f.size() && is_digit(f[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (!integer && i < f.size() && (f[i] == 'e' || f[i] == 'E')) {
        ++i;
        if (i < f.size() && (f[i] == '+' || f[i] == '-'))
            ++i;
        size_t exponent = 0;
        while (i < f.size() && is_digit(f[i]))
            ++i, ++exponent;
        if (exponent == 0)
            return false;
    }
    return i == f.size();
}

}  // namespace

bool parse_real(const std::string &field, double *out)
{
    if (field.size() > 64 || !number_shape(field, false))
        return false;
    errno = 0;
    char *end = nullptr;
    const double v = std::strtod(field.c_str(), &end);
    if (end != field.c_str() + field.size() || !std::isfinite(v))
        return false;
    if (out)
        *out = v;
    return true;
}

bool parse_int(const std::string &field, int *out)
{
    if (field.size() > 20 || !number_shape(field, true))
        return false;
    errno = 0;
    const long long v = std::strtoll(field.c_str(), nullptr, 10);
    if (errno != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    if (out)
        *out = static_cast<int>(v);
    return true;
}

bool read_int(FILE *fp, int *out)
{
    if (!fp)
        return false;
    const Stream_Held held(fp);
    int c = skip_white(fp);
    char buf[24];
    size_t n = 0;
    if (c == '+' || c == '-') {
        buf[n++] = (char)c;
        c = next_char(fp);
    }
    size_t digits = 0;
    bool too_long = false;
    while (c != EOF && std::isdigit(c)) {
        if (n < sizeof buf - 1)
            buf[n++] = (char)c;
        else
            too_long = true;
        ++digits;
        c = next_char(fp);
    }
    if (!field_ends(fp, c) || digits == 0 || too_long)
        return false;
    buf[n] = '\0';
    errno = 0;
    long v = std::strtol(buf, nullptr, 10);
    if (errno != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    *out = (int)v;
    return true;
}

bool read_double(FILE *fp, double *out)
{
    if (!fp)
        return false;
    const Stream_Held held(fp);
    int c = skip_white(fp);
    char buf[72];
    size_t n = 0;
    bool too_long = false;
    int prev = 0;
    while (c != EOF &&
           (std::isdigit(c) || c == '.' || c == 'e' || c == 'E' ||
            ((c == '+' || c == '-') && (n == 0 || prev == 'e' || prev == 'E')))) {
        if (n < sizeof buf - 1)
            buf[n++] = (char)c;
        else
            too_long = true;
        prev = c;
        c = next_char(fp);
    }
    if (!field_ends(fp, c) || n == 0 || too_long)
        return false;
    buf[n] = '\0';
    return parse_real(buf, out);
}

bool read_doubles(FILE *fp, double *out, int n)
{
    for (int i = 0; i < n; ++i)
        if (!read_double(fp, &out[i]))
            return false;
    return true;
}

bool read_word(FILE *fp, std::string &out, size_t cap)
{
    out.clear();
    if (!fp)
        return false;
    const Stream_Held held(fp);
    int c = skip_white(fp);
    if (c == EOF)
        return false;
    while (c != EOF && !std::isspace(c)) {
        if (out.size() < cap)
            out.push_back((char)c);
        c = next_char(fp);
    }
    if (c != EOF)
        std::ungetc(c, fp);
    return true;
}

bool read_line(FILE *fp, std::string &out, size_t cap)
{
    out.clear();
    if (!fp)
        return false;
    const Stream_Held held(fp);
    int c;
    bool any = false;
    while ((c = next_char(fp)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (out.size() < cap)
            out.push_back((char)c);
    }
    if (!out.empty() && out.back() == '\r')
        out.pop_back();
    return any;
}

void copy_field(char *dst, size_t size, const char *src)
{
    if (!dst || size == 0)
        return;
    size_t n = src ? std::strlen(src) : 0;
    if (n > size - 1)
        n = size - 1;
    if (n)
        std::memcpy(dst, src, n);
    dst[n] = '\0';
}

bool rest_of_line_blank(FILE *fp)
{
    const long at = std::ftell(fp);
    if (at > 0 && std::fseek(fp, at - 1, SEEK_SET) == 0 && std::fgetc(fp) == '\n')
        return true;
    int c;
    while ((c = std::fgetc(fp)) != EOF && c != '\n')
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

bool write_exact(FILE *fp, const char *format, std::initializer_list<Item> items)
{
    if (!fp || !format)
        return false;
    std::string out;
    const Item *item = items.begin();
    for (const char *c = format; *c; ++c) {
        if (*c != '%') {
            out.push_back(*c);
            continue;
        }
        // The conversion: flags, width and precision, an optional 'l', then 'd' or 'f'.
        const char *start = c++;
        while (*c && std::strchr("-+ #0123456789.", *c))
            ++c;
        if (*c == 'l')
            ++c;
        if ((*c != 'd' && *c != 'f') || item == items.end())
            return false;
        const std::string conversion(start, c + 1);
        char text[64];
        if (*c == 'd') {
            if (!item->is_int)
                return false;
            std::snprintf(text, sizeof text, conversion.c_str(), item->i);
            out += text;
        } else {
            if (item->is_int)
                return false;
            out += Real_Text_Exact_Format(item->d, conversion.c_str());
        }
        ++item;
    }
    if (item != items.end())
        return false;
    return std::fputs(out.c_str(), fp) >= 0;
}

}  // namespace nadio
