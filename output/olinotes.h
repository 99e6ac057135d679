#pragma once
// Auxiliary material of an output list: note blocks (lines collected and written later as a
// plain, bulleted, numbered or warning block, as tab columns or in a frame), the notation legend,
// the literature list, pictures of the picture folder, inline graphics inside table cells and the
// factor table of load-case combinations.
//
// Module state (note blocks 0..10, legend, literature list, picture folder), one instance per
// process. A null file writes nothing.

#include <cstdio>

#include "output/oliformat.h"

#define OLINOTES_PRINTF(f, a) __attribute__((format(printf, f, a)))

constexpr int OLI_NOTE_BLOCKS = 11;
constexpr int OLI_NOTE_LINES = 100;
// The width at which writers that feed note blocks break long lines for a narrow box (the
// message lists); a note block itself keeps every line whole.
constexpr int OLI_NOTE_LINE_SIZE = 300;
constexpr int OLI_LEGEND_ENTRIES = 75;
constexpr int OLI_LITERATURE_ENTRIES = 20;

// Note blocks. Numbers outside 0..10 are ignored.
void OliNoteBlock_Open(int n);
// Tab stops that are no finite number are said, and the block opens as a plain one.
void OliNoteBlock_Open2(int n, double first_tab_cm, double second_offset);
void OliNoteBlock_Open3(int n, double first_tab_cm, double second_offset, double third_offset);
int OliNoteBlock_IsOpen(int n);
// A block holds OLI_NOTE_LINES lines; the lines given after that are counted, and the written
// block ends with "(k weitere Zeilen nicht aufgenommen)".
void OliNoteBlock_Printf(int n, const char *format, ...) OLINOTES_PRINTF(2, 3);
// The i-th stored line; "?????" when the block is not open or has no such line.
const char *OliNoteBlock_Line(int n, int i);
int OliNoteBlock_LineCount(int n);
void OliNoteBlock_DropLines(int n, int k);
// type 0 plain, 1 bullets, 2 numbered, 3 warnings, 4 compact small texts.
void OliNoteBlock_Write(int n, int type, OliFile file);
// A negative width frames the lines at their own width; so does one that is no finite number
// or wider than 1e5 cm, which is said on the message list.
void OliNoteBlock_WriteFramed(OliFile file, int n, double width_cm);
void OliNoteBlock_WriteCompact(OliFile file, int n, double width_cm);

// Legend. The symbols are written as they are (never used as a format); the text of
// OliNotation_Add is a format for the further arguments. Returns the new entry count, or 0 when
// nothing was added (the symbol is already there, or the legend is full: a message then).
int OliNotation_Add(const char *symbol, const char *text, ...) OLINOTES_PRINTF(2, 3);
// A value that is no finite number adds nothing (0) and is said on the message list: its
// symbol would read "nan" or "inf".
int OliNotation_AddFormatted(const char *symbol_format, const char *text, double value);
int OliNotation_AddCited(const char *symbol, const char *text_format, const char *reference);
int OliNotation_AddCitedValue(const char *symbol_format, const char *text_format, double value,
                              const char *reference);
void OliNotation_Clear();
int OliNotation_Count();
void OliNotation_Mark();
void OliNotation_Reset();
void OliNotation_Drop(int k);
// The formatted legend line of entry i (test support); "" outside the entries.
const char *OliNotation_Line(int i);
void OliLegend_WriteRows(OliFile file);
void OliLegend_WriteColumns(OliFile file);

// Literature. OliLiterature_Add returns the reference's number (1..20), the number of an
// identical reference, or 0 for no text or an empty one (nothing added) or when the list is
// full (a message then). A reference is kept whole, its line ends as blanks.
void OliLiterature_Clear();
int OliLiterature_Add(const char *text);
int OliLiterature_Count();
void OliLiterature_Write(OliFile file);

// Pictures: a graphics block that names the file by the font-folder placeholder. A width or
// height that is no finite number above 0 writes nothing and says so in a message.
void OliPicture_SetFolder(const char *name);
void OliPicture(OliFile file, double width_cm, double height_cm, const char *name);
void OliPicture_Framed(OliFile file, double width_cm, double height_cm, const char *name);

// Inline graphics of the current table cell (fractions of the cell, 0..1). A number that is no
// finite number writes nothing and says so in a message.
void OliInline_Line(OliFile file, double x1, double y1, double x2, double y2);
void OliInline_HLine(OliFile file, double y);
void OliInline_DoubleLine(OliFile file, double y);
void OliInline_Rect(OliFile file, int alternative, int colour, double x1, double y1, double f1,
                    double f2);
void OliInline_Fill(OliFile file, int alternative, int colour);

// Factor table of load-case combinations.
struct OliFactorTable {
    int cases;
    int no_name_column;
    int no_situation_column;
    int option;
    int *numbers;        // per case: number 1..n, -1 excludes the case
    int situations;
    const char **names;  // per situation, may be null
    int *ids;            // per situation, passed to the situation-name call-back
    double **factor1;    // [situation][case]
    double **factor2;
    const char *(*case_name)(int case_index);
    const char *(*situation_name)(int id);
};
// Most factors of one table (cases times situations, also either count alone): a larger table
// is refused as an empty one (no cases, no situations) and said on the message list.
constexpr long long OLI_FACTOR_TABLE_MAX_FACTORS = 1000000;
void OliFactorTable_Init(int cases, int situations, OliFactorTable *table);
void OliFactorTable_Free(OliFactorTable *table);
// The i-th situation's whole factor text of the last table written, "???" out of range.
const char *OliFactorTable_Name(int i);
// One table row per situation; a factor text longer than a cell (74 bytes) continues on rows
// below it, broken after a "+", with the number and names on its first row only. A factor that
// is no number is written "n.e.", an infinite one as the infinity sign, each for its case alone.
void OliFactorTable_Write(OliFile file, const OliFactorTable *table);

// Test support: every note block, the legend, the literature list and the folder cleared.
void OliNotes_ResetModule();
