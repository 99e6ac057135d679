#pragma once
// Output list, tables: column tables ("#SHOWTABLE" blocks) with computed widths, centred
// titles and units, group headings, number formats, extreme-value marks, thinning, sum rows
// and footnotes; the key/value table; tab lines (paragraphs whose cells stand on tab stops).
// Tables are written in the same form at every output-form version.

#include <cstdio>

#include "output/oliformat.h"

// Column record. The unit field names the column kind: "TXT" (texts, a unit text may follow
// after the fourth character), "CHAR" (one character per row), "GEW" (reinforcement rows,
// OliRebarRow), "ZZ" (row number), or else the unit of a numeric column (doubles).
struct OliTabelleColumn {
    char group[100] = "";   // group heading starting here; "=" continues the group on the left
    char title[75] = "Nr";  // leading "-" aligns left, "+" right
    char unit[45] = "ZZ";
    int width = 4;          // minimum width in characters
    int decimals = 0;       // numeric: decimals; TXT: text spacing when above the width;
                            // ZZ: number of the first row
    const void *values = nullptr;
    int stride = -1;        // > 0: bytes between consecutive row values
    double factor = 1.0;
    int first_mark = 0;     // rows underlined: 0 none, -1 minimum, -2 smallest |v|,
                            // 2 largest |v|, 3 both, other: maximum
    int second_mark = 0;    // rows bold, same codes
    const int *bold_rows = nullptr;
    int sum = 0;
    const int *footnote_keys = nullptr;
    int tab_stop = 1;
};

// Row record of a "GEW" column: bar count (0 nothing, negative "---"), index of the bar
// diameter (0..11: 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm) and bars per bundle.
struct OliRebarRow {
    int count;
    int diameter_index;
    int bundle;
};

// Special values of numeric cells.
constexpr double OLI_INFINITE = 1e100;      // infinity sign (-1e100: minus infinity)
constexpr double OLI_NOT_GIVEN = 2e100;     // "n.e."
constexpr double OLI_AUTO = 3e100;          // "auto"
constexpr double OLI_DASHES = -2e100;       // "---"
constexpr double OLI_BLANK = -3e100;        // blanks

// Flags of OliTabelle.
constexpr int OLI_TAB_NO_UNITS = 0x1;
constexpr int OLI_TAB_SKIP_ZERO_ROWS = 0x2;
constexpr int OLI_TAB_NO_YMOVES = 0x4;
constexpr int OLI_TAB_OPTION2 = 0x8;
constexpr int OLI_TAB_THIN = 0x10;
constexpr int OLI_TAB_WIDTH_FROM_VALUES = 0x20;
constexpr int OLI_TAB_DENSE = 0x40;
constexpr int OLI_TAB_HEADERS_NARROW = 0x80;
constexpr int OLI_TAB_EXTREMES_ONLY = 0x100;
constexpr int OLI_TAB_REVERSE = 0x200;
constexpr int OLI_TAB_FLAGS_896 = 0x400;

// Size of a formatted cell buffer.
constexpr int OLI_CELL_SIZE = 1100;
// Column widths are capped here so that every line stays bounded.
constexpr int OLI_MAX_COLUMN_WIDTH = 255;

// Row-selection record.
struct OliTabSelection {
    int flags;
    int *visible;            // per row, 0 hides (owned: OliTabSelection_Free)
    const int *rules;        // per row, non-zero draws a rule under the row
    const int *separators;   // per output position
    int key_column;
    int nlines;
    const char *const *lines;
};
// Most rows a selection record is made for: more are refused (no rows hidden) and said on the
// message list, as too many columns are.
constexpr int OLI_TAB_MAX_ROWS = 1000000;
void OliTabSelection_Init(OliTabSelection *selection, int rows);
void OliTabSelection_Free(OliTabSelection *selection);

// Most columns of a table: the viewer reads at most 256 tab stops, one between two columns.
constexpr int OLI_TAB_MAX_COLUMNS = 257;

// (Re)allocates n records with the defaults into *records and records n as the allocated
// column count; n <= 0 releases them. More than OLI_TAB_MAX_COLUMNS are refused: the old
// records released, null returned and said on the message list. Returns *records.
OliTabelleColumn *OliTabelle_AllocColumns(int n, OliTabelleColumn **records);
int OliTabelle_AllocatedColumns();

void OliTabelle(OliFile file, int ncols, int nrows, const OliTabelleColumn *columns,
                const int *visible, const int *rules, int extreme, int flags,
                const int *caption_counts, const char *const *captions, int nlines,
                const char *const *lines);
void OliTabelle_WithSelection(OliFile file, int nrows, int ncols, const OliTabelleColumn *columns,
                              const OliTabSelection *selection);

// 0 for the kinds TXT, CHAR, GEW and ZZ, 1 for a numeric column.
int OliTabelle_ColumnType(const OliTabelleColumn *column);
// Printed length less 0.2 per character inside a sub- or superscript span, truncated.
int OliPrintedLength(const char *text);

// Formats one cell, with its leading blank, into out (OLI_CELL_SIZE bytes). A text (TXT) cell
// wider than its column holds the line that fits; OliTabelle continues such a text over lines
// within its column (the row's other cells blank on those lines), so no text is cut.
void OliTabelle_CellText(const OliTabelleColumn *column, const void *values, int row, int width,
                         int record_width, int decimals, double factor, int underline, int bold,
                         char *out, int footnote_key);
// Row of mode 0 the largest, 1 the smallest, 2 the largest |v|, 3 the smallest |v| among the
// selected rows (null: all), skipping +-2e100 and +-3e100; -1 when none.
int OliTabelle_ExtremeRow(int mode, int n, const double *values, const int *selected);

// Footnotes.
int OliTabelle_AddFootnote(int key, const char *mark, const char *text);
int OliTabelle_FootnoteCount();
void OliTabelle_ClearFootnotes();
int OliTabelle_FootnoteUses(int index);  // use count of entry index (test support)

// Key/value table.
struct OliKeyValueEntry {
    char key[45];
    char unit[15];  // unit text, or a column kind as in OliTabelleColumn
    int width;
    int decimals;
    const void *values;
    double factor;
};
void OliKeyValueTable(OliFile file, int nentries, int nvalues, const OliKeyValueEntry *entries);

// Tab lines.
void OliTabLine_Begin(int n, const double *values);
void OliTabLine_Begin2(double a, double b);
void OliTabLine_Begin3(double a, double b, double c);
void OliTabLine_Cell(OliFile file, const char *format, ...) __attribute__((format(printf, 2, 3)));
void OliTabLine_Cells3(OliFile file, const char *cell1, const char *cell2, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// The values a and b in the caller's formats; one that is no finite number is written
// "n.e." or as the infinity sign (with its minus), whatever the format.
void OliTabLine_CompareCells(OliFile file, const char *cell1, const char *cell2,
                             const char *format_a, double a, char relation, const char *format_b,
                             double b);
void OliTabLine_CheckCells(OliFile file, const char *cell1, const char *cell2,
                           const char *format_a, double a, char relation, const char *format_b,
                           double b, int ok, const char *text);
void OliTabLine_Space(double lines);
void OliTabLine_End(OliFile file);

// Test support: footnotes, allocated columns, tab-line state back to the start.
void OliTable_ResetModule();
