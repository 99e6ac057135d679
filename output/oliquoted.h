#pragma once
// Quoted strings of the output list: a text between 0xAE and 0xAF ("\xAE" "text" "\xAF"),
// without escaping.

#include <cstddef>
#include <cstdio>

// The longest text a quoted string holds.
constexpr int QUOTED_STRING_MAX = 100;

// Skips blanks and line ends, then reads 0xAE, up to QUOTED_STRING_MAX characters up to 0xAF,
// and the 0xAF. text (of size bytes) receives at most size - 1 of them and is always terminated;
// the characters of a longer text are skipped up to its 0xAF, so the next read starts after it.
// 0 when a text was read; 1 for a null argument, a size below 1, no 0xAE where the text should
// start, an empty text or a text without its 0xAF before the end of the file.
int Read_Quoted_String(FILE *file, char *text, size_t size);
// Writes "\xAE" "text" "\xAF" and a line feed: 0, -1 when the write fails, 1 for a null argument
// or a text that would not read back whole (one holding 0xAF, or longer than QUOTED_STRING_MAX):
// nothing is written then.
int Write_Quoted_String(FILE *file, const char *text);
