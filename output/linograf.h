#pragma once
// Drawing-file writer: a mirror of the drawing records into a vector drawing file of the maker's
// drawing tool ("vexa-Linograf (1.0)A": a header of tables, then entities).
//
// While a file is open, the record writers of the drawing writer (lines, polygons, filled
// rectangles, texts, groups, circles) also write their entity here, in model units after the
// plot rotation (not scaled), y mirrored about the window when the window's y runs backward.
// With no file open every mirror writes nothing; the attribute setters only change the state.
// Module state, one instance per process, main thread only.

#include <cstdio>

// Header writer: (file, title, x offset, y offset, paper width cm, paper height cm).
using Linograf_HeaderFct = void (*)(FILE *, const char *, double, double, double, double);

// Opens the mirror into file (the caller opened it for writing; a null file keeps the mirror
// off). The window (x1, y1)-(x2, y2) is turned by rot and bounded; scale is cm of paper per
// model unit. Returns 0 when the file is open, 1 when nothing was opened (null file, a scale or
// window that is not a finite number, a scale of 0 or less, or a window whose size on paper is
// no finite number: nothing is written then).
int Linograf_Open(FILE *file, double x1, double y1, double x2, double y2, double scale,
                  double rot, const char *title, Linograf_HeaderFct header);
int Linograf_OpenF(FILE *file, double x1, double y1, double x2, double y2, double scale,
                   double rot, const char *format, ...) __attribute__((format(printf, 8, 9)));
int Linograf_OpenGreyF(FILE *file, double x1, double y1, double x2, double y2, double scale,
                       double rot, const char *format, ...) __attribute__((format(printf, 8, 9)));
// The header tables with the scale of the open mirror. Nothing is written without a file, for a
// number that is not finite, or while no mirror was opened (no scale).
void Linograf_WriteHeader(FILE *file, const char *title, double ox, double oy, double width,
                          double height);
void Linograf_WriteHeaderGrey(FILE *file, const char *title, double ox, double oy,
                              double width, double height);
void Linograf_SetPen(int n);
void Linograf_SetFilling(int n);
void Linograf_SetLineType(int n);
void Linograf_SetFont(int n);
void Linograf_SetLayer(int n);
// Writes the end and closes the stream (its result); 0 when no file is open.
int Linograf_Close();

int Linograf_IsOpen();
int Linograf_GetPen();
int Linograf_GetFilling();
int Linograf_GetLineType();
int Linograf_GetFont();
// The four attributes (pen, filling, line type, font) saved and put back by groups.
void Linograf_GetAttributes(int attributes[4]);
void Linograf_SetAttributes(const int attributes[4]);

// ---- Mirrors (called by the drawing writer) ---------------------------------------------------
// Points are model units after the plot rotation; the mirror applies the window's y reflection.
// A point, radius or angle that is no finite number makes the whole entity unwritten (the
// drawing writer has said so already).
void Linograf_MirrorLine(double x1, double y1, double x2, double y2);
// A filled area of n straight edges; kind 1 for polygons, 0 for rectangles (whose last edge is
// printed with four decimals). Nothing while the filling is -1, or for fewer than 2 points.
void Linograf_MirrorArea(int n, const double *x, const double *y, int kind);
// A filled area of several contours: counts[c] points per contour, one after the other in x and
// y; radius (may be null) per point gives the edge from that point an arc of that radius. The
// first contour is the outline, the others are holes. Straight edges are written with kind 0.
// Nothing for no contour or a contour of fewer than 2 points.
void Linograf_MirrorAreaContours(int ncontours, const int *counts, const double *x,
                                 const double *y, const double *radius);
// While on, the area mirrors write nothing (a shape that mirrors itself in another form).
// Returns the previous value.
int Linograf_SuppressAreas(int on);
// A filled circle as two half-circle arcs (top to bottom and back), inside a group.
void Linograf_MirrorCircle(double cx, double cy, double r);
// Text entity: anchor 1..9, angle in degrees; fixed angles (0 or 90, given as fixed) are
// written "0." and "90.". Nothing for a point or an angle that is no finite number.
void Linograf_MirrorText(double x, double y, const char *text, int anchor, double angle,
                         int fixed_angle);
void Linograf_OpenGroup();
void Linograf_CloseGroup();
// Anchor of the drawing-file text for an alignment (vert 0 top, 4 middle, 2 bottom; horiz 3
// left, 4 centre, 1 right); 5 for any other pair.
int Linograf_Anchor(int vert, int horiz);

// Test support: the whole state back to its start (an open file is forgotten, not closed).
void Linograf_ResetModule();
