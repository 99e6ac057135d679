#pragma once
// Output list: the byte set, the inline markup and the state that all list writers share.
//
// An output list is an 8-bit text file (code page 850 with the maker's symbol bytes) written
// block by block. Every writer takes the open list as its first argument; there is no global
// file. A null file makes a writer write nothing. See output/FORMAT.md for the blocks.

#include <cstdarg>
#include <cstdio>
#include <string>

using OliFile = FILE *;

// Bytes the writers emit or test.
constexpr unsigned char OLI_ESC = 0xCE;          // markup escape, followed by one code byte
constexpr unsigned char OLI_QUOTE_OPEN = 0xAE;   // «
constexpr unsigned char OLI_QUOTE_CLOSE = 0xAF;  // »
constexpr unsigned char OLI_DOUBLE_ARROW = 0x88;
constexpr unsigned char OLI_DIAMETER = 0x8C;
constexpr unsigned char OLI_SIGMA = 0xB2;
constexpr unsigned char OLI_INFINITY = 0xEC;
constexpr unsigned char OLI_GREATER_EQUAL = 0xF2;
constexpr unsigned char OLI_LESS_EQUAL = 0xF3;
constexpr unsigned char OLI_APPROX = 0xF7;
constexpr unsigned char OLI_CUBE = 0xFA;
constexpr unsigned char OLI_SQUARE = 0xFD;

// Markup sequences as text: escape byte and code.
#define OLI_RESET "\xCEr"
#define OLI_SUB "\xCE\\"
#define OLI_SUPER "\xCE/"
#define OLI_BOLD "\xCE" "b"
#define OLI_UNDERLINE "\xCEu"
#define OLI_UNDERSCORE "\xCE_"
#define OLI_SPAN_S "\xCEs"
#define OLI_HEADING "\xCEH"
#define OLI_TAB "\xCEt"
#define OLI_NUMBERED "\xCE@"

// Output-form version: above 334 plain texts, one-line texts and headings are written as
// "#SHOWPARA" blocks, at 334 or below in the old forms.
constexpr int OLI_FORM_VERSION_DEFAULT = 338;
constexpr int OLI_FORM_VERSION_OLD = 334;

// Shared module state (one instance per process).
extern int oli_form_version;         // 338
extern int oli_para_style;           // 7: style of plain paragraphs
extern int oli_tabline_style;        // 7: style of tab lines
extern double oli_text_width_cm;     // 17.0
extern float oli_margin_left_cm;     // margins last passed to OLI_setMarginsCM
extern float oli_margin_right_cm;
extern int oli_trim_zeros;           // 1: plain paragraphs drop trailing zeros of decimals
extern int oli_table_rows_dense;     // 100
extern int oli_table_key_column;     // -1

int OliWriter_GetVersion();
void OliWriter_SetVersion(int version);
// 1 when texts and headings are written in the paragraph form.
inline bool OliWriter_NewForm() { return oli_form_version > OLI_FORM_VERSION_OLD; }

// Says on the message list that a number the writers were given is no finite number, so that
// what it should have set or written was left out ("what" names it: "Einzug", "Rand", ...).
void Oli_Say_Not_Taken(const char *what);

void OliText_SetStyle(int style);
int OliText_GetStyle();
void OliTabLine_SetStyle(int style);
int OliTabLine_GetStyle();
// A width that is no finite number (also beyond the single precision of the layout blocks)
// is said and leaves the width as it was.
void OliText_SetWidthCM(double cm);
double OliText_GetWidthCM();
void OliText_SetTrimZeros(int on);
int OliText_GetTrimZeros();
void OliTabelle_SetDenseRows(int n);

// The whole text of a printf format and its arguments, of any length: what every list writer
// writes is never cut ("" for a null format or a format that fails).
std::string Oli_Format_Whole(const char *format, va_list args);

// Test support: the shared values back to their initial state.
void OliWriter_ResetState();
