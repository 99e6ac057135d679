#pragma once
// Numbers of the exchange and answer files, read as whole fields. A field starts after blanks
// and line ends and runs to the next blank, line end, end of file or « (a text may follow a
// number without a blank). Its whole text must be the number: "nan", "inf", a number beyond the
// range of its target, "12abc" are damaged fields, never a wrapped int, a cut-off prefix or a
// non-finite value (scanf's %d wraps beyond the int range and %f takes "nan" and "inf").

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace file_numbers {

enum class Field { ok, missing, damaged };

// Longer than any number the files hold; a longer field is damaged.
constexpr size_t Longest_Field = 64;

inline bool Ends_Field(int c)
{
    return c == EOF || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
           c == '\f' || c == 0xAE;
}

// The next field's text; missing when the file ends before it, damaged when a « comes in its
// place. The byte that ends the field stays in the stream.
inline Field Read_Field_Text(FILE *f, std::string *text)
{
    text->clear();
    int c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
        c = std::fgetc(f);
    while (!Ends_Field(c) && text->size() <= Longest_Field) {
        text->push_back((char)c);
        c = std::fgetc(f);
    }
    if (c != EOF)
        std::ungetc(c, f);
    if (text->empty())
        return c == EOF ? Field::missing : Field::damaged;
    return text->size() > Longest_Field ? Field::damaged : Field::ok;
}

// The text of a whole int field in [low, high] (base 10, or base 0 with its 0x form).
inline bool Parse_Int(const std::string &text, int *value, int low = INT_MIN, int high = INT_MAX,
                      int base = 10)
{
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, base);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < low || v > high)
        return false;
    *value = (int)v;
    return true;
}

// An int field in [low, high].
inline Field Read_Int(FILE *f, int *value, int low = INT_MIN, int high = INT_MAX, int base = 10)
{
    std::string text;
    const Field field = Read_Field_Text(f, &text);
    if (field != Field::ok)
        return field;
    return Parse_Int(text, value, low, high, base) ? Field::ok : Field::damaged;
}

// A finite double field no larger in size than largest. A value too small for the type reads
// as what strtod makes of it (zero or nearly): that is the number written, rounded.
inline Field Read_Finite(FILE *f, double *value, double largest = DBL_MAX)
{
    std::string text;
    const Field field = Read_Field_Text(f, &text);
    if (field != Field::ok)
        return field;
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > largest)
        return Field::damaged;
    *value = v;
    return Field::ok;
}

inline Field Read_Finite_Float(FILE *f, float *value)
{
    double v = 0.0;
    const Field field = Read_Finite(f, &v, FLT_MAX);
    if (field == Field::ok)
        *value = (float)v;
    return field;
}

// The literal word next in the stream after blanks (as scanf's " Info" matches it).
inline bool Read_Word(FILE *f, const char *word)
{
    std::string text;
    return Read_Field_Text(f, &text) == Field::ok && text == word;
}

}  // namespace file_numbers
