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
// 1 and the value of the four-character key of the values record, else 0.
int Get_Section_Value(const Imported_Section *section, const char *key, double *value);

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
