#pragma once
// Number, word and line readers shared by the national-annex block readers. They read like the
// "%d", "%lf" and "%s" conversions (leading white space skipped, the item ends at the first
// character that cannot continue it), but refuse numbers out of range, "nan" and "inf", and keep
// every item and line within a bound, so that a damaged file stops a reader instead of carrying
// such values into a design or growing memory.

#include <cstdio>
#include <initializer_list>
#include <string>

namespace nadio {

// One value of a line that write_exact formats: an int for "%d", a double for "%f" / "%lf".
struct Item {
    Item(int v) : is_int(true), i(v) {}
    Item(double v) : is_int(false), d(v) {}
    bool is_int;
    int i = 0;
    double d = 0;
};
// Writes format with the items like fprintf, except that a real is written as its conversion
// wrote it only where that text reads back as the value, else with the digits that do (a value
// typed as 0.8333333333 stays that, where "%lf" keeps six decimals). The conversions are "%d"
// and the fixed-point ones ("%lf", "%f", "%6.3f"); every other character is copied. False when
// the write failed (or the items do not match the conversions).
bool write_exact(FILE *fp, const char *format, std::initializer_list<Item> items);
template <typename... A>
bool put_exact(FILE *fp, const char *format, A... values)
{
    return write_exact(fp, format, {Item(values)...});
}

bool read_int(FILE *fp, int *out);
bool read_double(FILE *fp, double *out);
// Reads up to n doubles into out; true when all n were converted (the first failure stops,
// values converted before it are stored).
bool read_doubles(FILE *fp, double *out, int n);
// A whitespace-delimited word of at most cap characters (the rest of a longer word is skipped).
bool read_word(FILE *fp, std::string &out, size_t cap = 255);
// One line without its line end (LF or CR LF); at most cap characters are kept, the rest of the
// line is read past. False at the end of the stream with nothing read.
bool read_line(FILE *fp, std::string &out, size_t cap = 4096);
// Reads past the rest of the line after an item: true when it holds nothing but blanks (also when
// the stream already stands at a line's start). A number written with a decimal comma ("1,20")
// reads as 1 up to the comma; what stands behind it shows the damage. The stream must be seekable.
bool rest_of_line_blank(FILE *fp);
// Bounded copy of text into a char field of size bytes (cut and terminated).
void copy_field(char *dst, size_t size, const char *src);

}  // namespace nadio
