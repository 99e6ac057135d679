#pragma once
// Keyword search in the environment's text files (set files, registrations, position files).

#include <cstdio>

// Rewinds the stream and reads whole lines (any length; LF or CR LF) until one begins with the
// keyword. When number is given and a "%d" can be read from the text right after the keyword, it
// is stored there (left unchanged otherwise, also for a number beyond the int range). Returns 1
// when found, the stream then standing after that line; 0 at the end of the file or for a null
// stream or keyword. The whole line takes part in the comparison and the number.
int Find_Keyword_Line(const char *keyword, FILE *stream, int *number);
