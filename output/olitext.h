#pragma once
// Output list, text side: numbered headings with bookmarks, plain paragraphs, one-line small
// and large texts, check and proof lines, the version line, inline-markup helpers and the
// small positioning functions shared by the table and note writers.
//
// In the paragraph form (output-form version above 334) every text goes through the
// paragraph-record layer; in the old form the writers emit "#SHOWTABLE" caption blocks and
// graphics blocks themselves. Paragraphs, one-line texts and heading titles are written whole, whatever their
// length. A null file writes nothing. Module state (heading counters, bookmark level, Y slots), one instance per process.

#include <cstdio>

#include "output/oliformat.h"

#define OLI_PRINTF(f, a) __attribute__((format(printf, f, a)))

constexpr int OLI_TEXT_SIZE = 256;  // proof texts: 255 characters and the terminator
constexpr int OLI_HEADING_MAX_LEVELS = 6;
constexpr int OLI_Y_SLOTS = 10;

// Headings.
void OliHeading(OliFile file, int level, const char *format, ...) OLI_PRINTF(3, 4);
void OliHeading_NoBookmark(OliFile file, int level, const char *format, ...) OLI_PRINTF(3, 4);
void OliHeading_WithBookmarkCode(OliFile file, int level, int code, const char *format, ...)
    OLI_PRINTF(4, 5);
void OliHeading_Silent(OliFile file, int level, const char *format, ...) OLI_PRINTF(3, 4);

void OliHeadings_Init(int levels, int indent_type, int options);
void OliHeadings_SetBookmarkDepth(int n);
void OliHeadings_SetNodeDepth(int n);
void OliHeadings_SetIndentTypes(const int *types);
// Counters of levels 1..6 (other levels count as the nearest); a counter at INT_MAX is not
// counted further (the number repeats, and that is said on the message list).
int OliHeading_GetCounter(int level);
void OliHeading_SetCounter(int level, int value);
void OliHeading_IncCounter(int level);
void OliHeadings_Unnumbered();
void OliHeadings_Numbered();
const char *OliHeading_GetNumber();
void OliHeadings_CloseBookmarks(OliFile file);

// Paragraphs and lines.
void OliText(OliFile file, const char *format, ...) OLI_PRINTF(2, 3);
void OliText_Tab(OliFile file, double tab_cm, const char *text);
void OliText_TabPrintf(OliFile file, double tab_cm, const char *format, ...) OLI_PRINTF(3, 4);
void OliText_Check(OliFile file, const char *text, int ok);
int OliTextSmall(OliFile file, const char *format, ...) OLI_PRINTF(2, 3);
int OliTextSmall_Forced(OliFile file, const char *format, ...) OLI_PRINTF(2, 3);
int OliTextLarge(OliFile file, const char *format, ...) OLI_PRINTF(2, 3);
void OliVersionLine(OliFile file, const char *program);

// Relations and proof lines. The text of OliCompare_Text (whole, whatever the lengths of name
// and unit) stands in one shared buffer that the next call overwrites; OliProofLine_Text writes at most OLI_TEXT_SIZE bytes into out. Numbers
// from 1e15 on are written with an exponent, so that relation and limit always fit; a NaN is
// written "n.e." with the relation "?" (no rule holds for it), an infinity as the infinity sign.
// A rule text other than "<=", "=<", ">=", "=>", "<", ">" fails in both proof-line writers.
// '=', '>' or '<' of a and b at the decimals; '?' where one is no number (OliRelation_Tol too).
char OliRelation(double a, double b, int decimals);
char OliRelation_Tol(double a, double b, int decimals, double tolerance);
const char *OliCompare_Text(double a, double b, int decimals, double tolerance, int rule,
                            const char *name, const char *unit);
int OliProofLine_Text(const char *name, double value, const char *rule, double limit,
                      int decimals, char *out);
int OliProofLine(OliFile file, const char *name, double value, const char *rule, double limit,
                 int decimals, const char *unit, const char *ok_text, const char *fail_text);

// Markup helpers.
int OliMarkup_InsideSpan(const char *text, char code, int position);
int OliMarkup_InSub(const char *text, int position);
int OliMarkup_InSuper(const char *text, int position);
int OliMarkup_InUnderscore(const char *text, int position);
int OliMarkup_InBold(const char *text, int position);
int OliMarkup_InS(const char *text, int position);
// Replaces every occurrence of pattern and re-opens the spans that were open there; the result
// is cut to size - 1 bytes (never inside an escape pair). Returns text.
char *OliMarkup_Replace(char *text, const char *pattern, const char *replacement, int size);
int OliTrimmedLength(const char *text);

// Positioning. A length that is no finite number in the single precision of the layout blocks
// (moves, reservations, margins) writes no block, is said on the message list, and leaves the
// margin as it was.
void OliMoveLines(OliFile file, double n);
void OliReserveLines(OliFile file, double n);
void OliReserveLinesSmall(OliFile file, double n);
void OliMoveCM(OliFile file, double cm);
void OliYPosition_Mode4(OliFile file);
void OliMargins_SetLeft(OliFile file, double cm);
void OliMargins_SetRight(OliFile file, double cm);
double OliMargins_GetLeft();
double OliMargins_GetRight();
int OliCharsPerLine(int style);
int OliCharsPerLine_Current();
int OliYSlot_Store(OliFile file);
void OliYSlot_Restore(OliFile file, int slot);
void OliYSlot_RestoreKeep(OliFile file, int slot);
void OliYSlot_Free(int slot);
void OliYSlot_Clear();

// Test support: heading state and Y slots back to their initial state.
void OliText_ResetModule();
