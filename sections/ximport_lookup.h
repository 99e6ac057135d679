#pragma once
// Look-ups in the text of an imported section (the exchange file of the sibling program) through
// one module-wide line cursor, and the section's walls and polygons as geometry about its
// centroid. One scan at a time; not reentrant.

#include "sections/ximport.h"

// 1 when a line after the first begins with keyword; the cursor then stands at the next line.
// With count: the number after the keyword, which must be readable and not larger than the
// number of lines left in the text (else 0).
int Find_Section_Keyword(const Imported_Section *section, const char *keyword, int *count);
// The line at the cursor (running to the next line feed or the end), or null; the cursor moves on.
const char *Next_Section_Line();
// 1 and the value of the four-character key of the values record, else 0. The value is the whole
// rest of its line after one blank: digits with a point as the sibling program writes them (no
// exponent), in the key's range (see value_keys); a key whose value is damaged answers 0 like a
// missing one.
int Get_Section_Value(const Imported_Section *section, const char *key, double *value);
// 1 when the values record holds the key on a line whose value is damaged, else 0.
int Section_Value_Damaged(const Imported_Section *section, const char *key);

// The fields of one item line (running to the next line feed or the end of the text), separated
// by one blank each (blanks may lead the line): exactly one field per letter of kinds, 'i' a
// decimal int, 'r' a finite decimal number as its writers write one (digits on both sides of a
// point, a minus sign, an exponent only in the form "%.6g" writes for the number; no hexadecimal,
// no "nan" or "inf"), each field whole, nothing after the last.
// 1 and the values (ints as doubles), else 0.
int Section_Item_Fields(const char *line, const char *kinds, double *values);

// 1 when the text of an exchange file (LF line ends, text_length bytes followed by a terminator) is
// whole: the OBJECT record first (three integers, then the quoted 24-character name), then only
// the records NODES, LINES, NEWLINES, POLYS, PICTURE and VALUES, each keyword alone on its line
// with its count where it has one, every item line complete with every field whole, finite and in
// its range (a wall thickness above 0, node ids once, the nodes a wall names present, at most 100
// polygons, a value key of the writer's once), a name of text without control bytes, blank lines
// only between records (none at the end), no CR, the last line ended, and nothing else before, among
// or after them. The type mask of the OBJECT record (1 or 2) tells how PICTURE is laid out.
int Section_Text_Is_Whole(const char *text, long text_length);

struct Section_Vector {
    double x, y, z;
};

// The walls (or polygons) of a section, kept until another section is loaded; a section is known
// by its type and text, so a section object refilled with another text is loaded anew. A null
// section empties the cache. The look-ups below answer only for the section loaded last.
int Load_Section_Walls(const Imported_Section *section);
int Wall_Corner_Count(const Imported_Section *section, int wall);
int Wall_Side_Normal(const Imported_Section *section, int wall, int side, int unused, Section_Vector *normal);
int Wall_Corner(const Imported_Section *section, int wall, int corner, int unused, int *convex, Section_Vector *point,
                Section_Vector *bisector);
int Load_Section_Polygons(const Imported_Section *section);
int Polygon_Point_Count(const Imported_Section *section, int polygon);
int Polygon_Edge_Normal(const Imported_Section *section, int polygon, int edge, int unused, Section_Vector *normal);
int Polygon_Corner(const Imported_Section *section, int polygon, int point, int unused, int *convex,
                   Section_Vector *p, Section_Vector *bisector);
