#pragma once
// Numbers of the exchange and answer files, read as whole fields. A field starts after blanks
// and line ends and runs to the next blank, line end, end of file or « (a text may follow a
// number without a blank). Its whole text must be the number: "nan", "inf", a number beyond the
// range of its target, "12abc" are damaged fields, never a wrapped int, a cut-off prefix or a
// non-finite value (scanf's %d wraps beyond the int range and %f takes "nan" and "inf").

#include <algorithm>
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

// Whether a decimal text has the form the writers of these files give it: an optional '-', digits
// without a zero before another digit, and, where real is set, a point with digits after it. A
// damaged byte made "0.5" into "0x5" (hex), "05" or "0." before.
inline bool Plain_Decimal(const std::string &text, bool real)
{
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const size_t digits_from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const size_t digits = i - digits_from;
    if (digits == 0 || (digits > 1 && text[digits_from] == '0'))
        return false;
    if (real && i < text.size() && text[i] == '.') {
        const size_t point = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == point)
            return false;
    }
    return i == text.size();
}

// Whether a real's text is one its writers write: a plain decimal ("0.25"), or the C library's
// "%e" text of its value ("2.500000e+00"), as the export objects write their reals. An exponent
// in any other form ("0e5", "2.75e7", "27500000e+00") is a damaged digit, never another number.
inline bool Written_Real(const std::string &text, double value)
{
    if (Plain_Decimal(text, true))
        return true;
    char written[64];
    const int n = std::snprintf(written, sizeof written, "%e", value);
    return n > 0 && text == std::string(written, (size_t)n);
}

// Whether a text is a hexadecimal number as "0x%x" writes it: lower-case digits, no zero before
// another digit.
inline bool Written_Hex(const std::string &text)
{
    if (text.size() < 3 || text.compare(0, 2, "0x") != 0 || (text[2] == '0' && text.size() > 3))
        return false;
    for (size_t i = 2; i < text.size(); ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f')))
            return false;
    return true;
}

// The text of a whole int field in [low, high]: base 10 as a plain decimal, base 0 as a plain
// decimal or in the "0x%x" form the export objects' header writes.
inline bool Parse_Int(const std::string &text, int *value, int low = INT_MIN, int high = INT_MAX,
                      int base = 10)
{
    if (!Plain_Decimal(text, false) && !(base == 0 && Written_Hex(text)))
        return false;
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, base);
    // The whole text: a zero byte inside the field ends the C string, never the field.
    if (end == text.c_str() || end != text.c_str() + text.size() || errno == ERANGE || v < low || v > high)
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
    if (end == text.c_str() || end != text.c_str() + text.size() || !std::isfinite(v) || std::fabs(v) > largest ||
        !Written_Real(text, v))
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

// Blanks and tabs skipped: the byte after them (EOF at the end of the file), which stays in the
// stream.
inline int Byte_After_Blanks(FILE *f)
{
    int c = std::fgetc(f);
    while (c == ' ' || c == '\t')
        c = std::fgetc(f);
    if (c != EOF)
        std::ungetc(c, f);
    return c;
}

// Whether another field of the same line follows (a line end or the end of the file does not
// count).
inline bool Field_Follows_In_Line(FILE *f)
{
    const int c = Byte_After_Blanks(f);
    return c != EOF && c != '\n' && c != '\r';
}

// An int field that stands in the line already begun: a field the writer puts beside others
// never comes from the next line (a line end inside a line would otherwise shift every field).
inline Field Read_Int_In_Line(FILE *f, int *value, int low = INT_MIN, int high = INT_MAX, int base = 10)
{
    return Field_Follows_In_Line(f) ? Read_Int(f, value, low, high, base) : Field::damaged;
}

inline Field Read_Finite_In_Line(FILE *f, double *value, double largest = DBL_MAX)
{
    return Field_Follows_In_Line(f) ? Read_Finite(f, value, largest) : Field::damaged;
}

// Exactly one blank, then the byte of a field (no second blank, tab, line end or end of the
// file), which stays in the stream: the writers put one blank before each field beside others, so
// a blank more or less is a damaged byte (a digit put in a blank's place joins two fields, a blank
// put in a digit's place cuts one).
inline bool One_Blank_Then_Field(FILE *f)
{
    if (std::fgetc(f) != ' ')
        return false;
    const int c = std::fgetc(f);
    if (c != EOF)
        std::ungetc(c, f);
    return c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r';
}

// An int field after exactly one blank in the line begun.
inline Field Read_Int_After_Blank(FILE *f, int *value, int low = INT_MIN, int high = INT_MAX, int base = 10)
{
    return One_Blank_Then_Field(f) ? Read_Int(f, value, low, high, base) : Field::damaged;
}

inline Field Read_Finite_After_Blank(FILE *f, double *value, double largest = DBL_MAX)
{
    return One_Blank_Then_Field(f) ? Read_Finite(f, value, largest) : Field::damaged;
}

// Whether the line ends here: blanks and tabs, then LF, CR or the end of the file, which stays
// in the stream; false when anything else follows the line's last field.
inline bool At_Line_End(FILE *f)
{
    const int c = Byte_After_Blanks(f);
    return c == '\n' || c == '\r' || c == EOF;
}

// The end of the line and the line end itself (LF, CR LF or CR): the next field read in line
// stands in the next line.
inline bool Read_Line_End(FILE *f)
{
    if (!At_Line_End(f))
        return false;
    int c = std::fgetc(f);
    if (c == '\r') {
        c = std::fgetc(f);
        if (c != '\n' && c != EOF)
            std::ungetc(c, f);
    }
    return true;
}

// The literal word next in the stream after blanks (as scanf's " Info" matches it).
inline bool Read_Word(FILE *f, const char *word)
{
    std::string text;
    return Read_Field_Text(f, &text) == Field::ok && text == word;
}

// One whole line of at most longest bytes, its line end (LF, or CR LF) read and not kept; false
// at the end of the file, or for a longer line. A lone CR or a zero byte stays in the line (and
// makes the field it lies in damaged). *cr_lf, where given, tells whether the line ended CR LF.
inline bool Read_Line(FILE *f, std::string *line, size_t longest, bool *cr_lf = nullptr)
{
    line->clear();
    if (cr_lf)
        *cr_lf = false;
    int c = std::fgetc(f);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::fgetc(f)) {
        if (line->size() == longest)
            return false;
        line->push_back((char)c);
    }
    if (c == '\n' && !line->empty() && line->back() == '\r') {
        line->pop_back();
        if (cr_lf)
            *cr_lf = true;
    }
    return true;
}

// The fields of one line as the answer files' writers put them: numbers one blank apart, «» texts
// after them. A number is its field's whole text up to the next blank or the line's end.
class Line_Fields {
public:
    explicit Line_Fields(const std::string &line) : line_(line) {}

    bool Int(int *value, int low = INT_MIN, int high = INT_MAX)
    {
        std::string text;
        return Number_Text(&text) && Parse_Int(text, value, low, high);
    }
    bool Real(double *value, double largest = DBL_MAX)
    {
        std::string text;
        if (!Number_Text(&text))
            return false;
        char *end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size() || !std::isfinite(v) || std::fabs(v) > largest ||
            !Written_Real(text, v))
            return false;
        *value = v;
        return true;
    }
    // A float as the section-force tool writes one: a plain decimal, never an exponent ("0e5" is
    // no 0.5 however strtod reads it, "1e5" no 1.5).
    bool Decimal_Float(float *value)
    {
        const size_t from = at_;
        std::string text;
        if (!Number_Text(&text))
            return false;
        if (!Plain_Decimal(text, true)) {
            at_ = from;
            return false;
        }
        at_ = from;
        return Real_Float(value);
    }
    bool Real_Float(float *value)
    {
        double v = 0.0;
        if (!Real(&v, FLT_MAX))
            return false;
        *value = (float)v;
        return true;
    }
    // Exactly one blank, then a field.
    bool Blank()
    {
        if (at_ + 1 >= line_.size() || line_[at_] != ' ' || line_[at_ + 1] == ' ')
            return false;
        ++at_;
        return true;
    }
    // Whether the given word stands here whole (up to a blank or the line's end).
    bool Word(const char *word)
    {
        std::string text;
        return Number_Text(&text) && text == word;
    }
    // A «» text (blanks before it skipped where blanks is set), its first keep bytes stored; false
    // when none stands here whole (no «, no », or a « inside it).
    bool Quoted(std::string *text, size_t keep, bool blanks)
    {
        text->clear();
        while (blanks && at_ < line_.size() && line_[at_] == ' ')
            ++at_;
        if (at_ >= line_.size() || (unsigned char)line_[at_] != 0xAE)
            return false;
        for (size_t i = at_ + 1; i < line_.size(); ++i) {
            const unsigned char c = (unsigned char)line_[i];
            // A text is one line of text: a control byte in it (a zero byte, a line end) is
            // damage, never a text its writer wrote.
            if (c == 0xAE || c < 0x20)
                return false;
            if (c == 0xAF) {
                at_ = i + 1;
                return true;
            }
            if (text->size() < keep)
                text->push_back((char)c);
        }
        return false;
    }
    bool End() const { return at_ == line_.size(); }

private:
    bool Number_Text(std::string *text)
    {
        const size_t end = std::min(line_.find(' ', at_), line_.size());
        if (end == at_)
            return false;
        *text = line_.substr(at_, end - at_);
        at_ = end;
        return true;
    }
    const std::string &line_;
    size_t at_ = 0;
};

}  // namespace file_numbers
