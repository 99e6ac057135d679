#pragma once
// Small text and file routines of the environment tools: blank trimming and padding, line and
// guillemet readers, conversions of the German letters between the Windows ANSI code page, code
// page 850 and HTML entities, the file-name check and the out-of-memory stop. The keyword line
// search lives in support/keyline.h; the raster text widths in envui/text_width.h.
//
// Routines that return a text return a pointer into a static 512-byte buffer of their own (one
// per routine); it stays valid until the next call of the same routine and must not be freed.
// The copying routines take at most 511 characters of their input. Not reentrant.

#include <cstdio>

#include "support/keyline.h"

constexpr int Text_Routine_Buffer_Size = 512;
constexpr int Guillemet_Buffer_Size = 256;

// The text without leading and trailing blanks (the blank 0x20 only; tabs are kept). Null gives
// the empty text.
const char *Trim_Blanks(const char *text);

// The next line of the file without its line end ("\n" or "\r\n") in buffer (at most size - 1
// characters; the rest of a longer line is left for the next call). Null for a null buffer, a
// size of 0 or less, a null file, or the end of the file.
char *Read_Text_Line(char *buffer, int size, FILE *file);

// Number of characters up to the last non-blank; 0 for an all-blank, empty or null text.
int Length_without_Trailing_Blanks(const char *text);

// The text cut or padded with blanks to exactly length characters (negative counts as 0, above
// 511 as 511).
const char *Pad_with_Blanks(const char *text, int length);

// Skips blanks, tabs and line ends; when the next byte is the opening guillemet 0xAE, stores the
// bytes up to the closing 0xAF or the end of the file (at most 255) in buffer (256 bytes) and
// returns their number. Any other byte is consumed and gives -1, as do the end of the file, a
// null file and a null buffer.
int Read_Guillemet_String(FILE *file, char *buffer);

// The first byte that is not a blank, tab or line end (consumed), or EOF.
int Skip_Blanks(FILE *file);

// Shows the out-of-memory message and ends the process with status 2.
[[noreturn]] void Out_of_Memory_Abort();

// 1 for a value of 0 or more, else -1.
int Sign_of(double value);

// In place, blank <-> '?'; return the length (0 for null).
int Blanks_to_Question_Marks(char *text);
int Question_Marks_to_Blanks(char *text);

// Copies with the German letters converted between the two code pages.
const char *Ansi_to_Cp850(const char *text);
const char *Cp850_to_Ansi(const char *text);
// Copy with the German letters as HTML named character references; at most 510 characters.
const char *Cp850_to_Html(const char *text);
// Copy with every apostrophe (0x27) replaced by the acute accent byte 0xB4.
const char *Apostrophes_to_Acute(const char *text);

// 1 when the name may be used as a file name, else 0. Refused: null and the empty name, "." and
// "..", names with one of \ / : * ? " < > | or a control character. With report set the reason
// is shown in a message box.
int Check_File_Name(const char *name, int report);
