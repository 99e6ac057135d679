#pragma once
// Reals in the program's text files. The files were written with a fixed number of digits (six
// significant, or two decimals), which loses what a user typed with more: a value saved and read
// again must be the value that was saved. These give the text a writer always gave where that
// text reads back as the same double (so files whose values it held keep their bytes), and
// otherwise the shortest text that reads back exactly. A reader of the old layout reads it as it
// read any number (digits, a point, an exponent).

#include <string>

// The old text when it reads back as v exactly, else the shortest text that does. A value that
// is no finite number gets the old text (callers refuse such values before they write).
std::string Real_Text_Exact(double v, const std::string &old_text);

// As above, with the old text made by printf's format fmt (one conversion of a double, such as
// "%.2f" or "%lf").
std::string Real_Text_Exact_Format(double v, const char *fmt);

// The shortest text that reads back as v exactly (std::to_chars).
std::string Real_Text_Shortest(double v);

// Whether text, read as a whole by std::from_chars, is exactly v.
bool Real_Text_Reads_As(const std::string &text, double v);
