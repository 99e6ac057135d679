#pragma once
// Drawing writer: vector drawings inside an output list as "#SHOWGRAFIC" blocks.
//
// Callers pass model coordinates (the report passes metres). The block header fixes a scale per
// axis (cm of paper per model unit) and a plot rotation; a point is rotated about the origin
// first and scaled second. A chart (OliPlot_Chart) is scaled from the point where its axes
// cross, so that a range far from zero keeps its window on the page; the block's later records
// follow it. Every record is one line; numbers are written with "%lf". Texts are
// written between 0xAE and 0xAF as they are (no escaping, never used as a format).
//
// Module state (stream, scales, rotation, axis orientation, fill mode, extended records, colours,
// text angle, extents, one group save slot, dimension style and text state): one instance per
// process, main thread only. With no stream every writer writes nothing; colours and extents are
// still updated.

#include <cstdio>

#include "support/ptrarr.h"

#define OLIPLOT_PRINTF(f, a) __attribute__((format(printf, f, a)))

// Caption slots of a block header: six slots of 80 bytes.
constexpr int OLIPLOT_CAPTION_SIZE = 80;
using OliPlotCaptions = char[6][OLIPLOT_CAPTION_SIZE];

// ---- Block and state ------------------------------------------------------------------------
// Starts a block of the window (x1, y1)-(x2, y2) with sx, sy cm of paper per model unit, turned
// by rot. A window, scale or turn that is no finite number, a scale of 0 or less, or a window
// whose paper corners are no finite numbers starts no block: nothing is written, a message says
// so, and the writer has no stream until the next block.
void OliPlot_Header(FILE *stream, double x1, double y1, double x2, double y2, double sx, double sy,
                    double rot, const OliPlotCaptions *captions);
void OliPlot_Header1(FILE *stream, double x1, double y1, double x2, double y2, double s,
                     double rot, const OliPlotCaptions *captions);
void OliPlot_PushFile(FILE *stream);
void OliPlot_PopFile();
FILE *OliPlot_GetFile();
void OliPlot_SetFillMode(int on);
void OliPlot_SetExtended(int on);
int OliPlot_GetExtended();
double OliPlot_GetTextAngle();
// a times the window's angle sign, less whole turns while above 2 pi.
// An angle that is no finite number is said (as a drawing left out) and keeps the angle.
void OliPlot_SetTextAngle(double a);
void OliPlot_ResetExtents();
void OliPlot_GetExtents(double *xmin, double *ymin, double *xmax, double *ymax);
// NaN where a length would be no finite number.
void OliPlot_PaperToModelLength(double len, double *dx, double *dy);
void OliPlot_ModelToPaper(double x, double y, double *X, double *Y);
// First index i of list with min(h/dy, w/dx) > 1/list[i] (entries that are no number above 0
// skipped); -1 (with a message, and the message mode left at 0) when none fits, and when a size
// is no finite number or the paper's w, h are not above 0 or the figure's dx, dy below 0.
int OliPlot_ChooseScale(double w, double h, double dx, double dy, int n, const double *list);
// Scales and rotation of the last header, the larger scale, the angle sign (+1 or -1) and the
// axis flags (test support and the dimension writer).
double OliPlot_ScaleX();
double OliPlot_ScaleY();
double OliPlot_ScaleMax();
double OliPlot_Rotation();
int OliPlot_AngleSign();
int OliPlot_YBackward();

// ---- Groups ---------------------------------------------------------------------------------
void OliPlot_GroupBegin();
void OliPlot_GroupEnd();

// ---- Attributes -----------------------------------------------------------------------------
void OliPlot_FillPattern(int n);
void OliPlot_DashPattern(int type);
void OliPlot_FillColor(int r, int g, int b);
void OliPlot_FillColorPacked(unsigned packed);
void OliPlot_FillLightness(double p);
void OliPlot_LineColor(int r, int g, int b);
void OliPlot_LineColorPacked(unsigned packed);
void OliPlot_FillFromLineColor(double p);
unsigned OliPlot_PackRGB(int r, int g, int b);
void OliPlot_UnpackRGB(unsigned packed, int *r, int *g, int *b);
int OliPlot_LightenColorIndex(unsigned packed, double p);
int OliPlot_DarkenColorIndex(unsigned packed, double p);
// The colour (r, g, b) with its lightness changed by p percent (the rule of records 50 and 51).
// The colour as it is when p is no finite number or a channel would not fit an int.
void OliPlot_ApplyLightness(int r, int g, int b, double p, int *ro, int *go, int *bo);
void OliPlot_Record59();
void OliPlot_Record60();
void OliPlot_Record61();
void OliPlot_FillPatternBlock(int v, int n);
// A record written as it is given (" 6 %lf" line widths and the like); nothing without a stream.
void OliPlot_Raw(const char *format, ...) OLIPLOT_PRINTF(1, 2);

// ---- Lines and areas ------------------------------------------------------------------------
// A drawing call one of whose coordinates, sizes or angles (or a size derived from them, such as
// a height over a scale of 0) is no finite number draws nothing of its figure, no part and no
// group or style record of it, and says so once per block: "Zeichnung: Element mit nicht
// endlicher Koordinate nicht gezeichnet".
void OliPlot_Line(double x1, double y1, double x2, double y2);
void OliPlot_Rect(double x1, double y1, double x2, double y2);
void OliPlot_RectCentred(double cx, double cy, double w, double h);
void OliPlot_Polyline(int n, const double *x, const double *y);
void OliPlot_Polygon(int n, const double *x, const double *y);
void OliPlot_Triangle(const double *x, const double *y);
void OliPlot_Quad(const double *x, const double *y);
void OliPlot_PolygonIfFill(int n, const double *x, const double *y);
void OliPlot_FillRect(double x1, double y1, double x2, double y2);
void OliPlot_FillRectCentred(double cx, double cy, double w, double h);
void OliPlot_OffsetLine(double x1, double y1, double x2, double y2, double dx, double dy);

// ---- Texts ----------------------------------------------------------------------------------
void OliPlot_Text(double x, double y, const char *text);
void OliPlot_TextRightMiddle(double x, double y, const char *text);
void OliPlot_TextCentred(double x, double y, const char *text);
void OliPlot_TextCentredTurned(double x, double y, const char *text);
void OliPlot_TextCentreBottom(double x, double y, const char *text);
void OliPlot_TextCentreTop(double x, double y, const char *text);
// vert 0 top, 4 middle, 2 bottom; horiz 3 left, 4 centre, 1 right.
void OliPlot_AlignedTextF(double x, double y, int vert, int horiz, const char *format, ...)
    OLIPLOT_PRINTF(5, 6);
void OliPlot_AngledText(double x, double y, const char *text);
void OliPlot_AngledCentredText(double x, double y, const char *text);
void OliPlot_AngledTextF(double x, double y, int vert, int horiz, const char *format, ...)
    OLIPLOT_PRINTF(5, 6);
// Record code of (vert, horiz).
int OliPlot_AlignmentCode(int vert, int horiz);

// ---- Shapes ---------------------------------------------------------------------------------
void OliPlot_Arc(double cx, double cy, double d, double start, double sweep);
void OliPlot_ArcOffset(double cx, double cy, double d, double start, double sweep);
void OliPlot_FillSector(double cx, double cy, double d, double start, double sweep);
void OliPlot_FillCircle(double cx, double cy, double d);
void OliPlot_FillCircleRound(double cx, double cy, double d);
void OliPlot_FillRing(double cx, double cy, double d_outer, double d_inner);
void OliPlot_Slot(double cx, double cy, double w, double h);
void OliPlot_FillSlot(double cx, double cy, double w, double h);
void OliPlot_FillRectWithHole(double X1, double Y1, double X2, double Y2, double x1, double y1,
                              double x2, double y2);
// The polygon (x, y) of n points with nh polygonal holes (counts[i] points each, one after the
// other in hx, hy) and nc round holes (centre cx, cy; area). Nothing without an outline; a
// figure with a point, centre or area that is no finite number is left out whole and said.
void OliPlot_FillPolygonWithHoles(int n, const double *x, const double *y, int nh,
                                  const int *counts, const double *hx, const double *hy, int nc,
                                  const double *cx, const double *cy, const double *area);
void OliPlot_Band(double x1, double y1, double x2, double y2, double width, int outline);
void OliPlot_HatchedStrip(double x1, double y1, double x2, double y2, double w, int side);
void OliPlot_BoxedText(const char *text, double x, double y, double h, double s);
void OliPlot_BoxedLabel(double x, double y, double h, double s, const char *text);
void OliPlot_BoxedTextH(double x, double y, double h, const char *text);
void OliPlot_BoxedNumber(double x, double y, double h, int number);
void OliPlot_CircledText(double x, double y, double h, double s, const char *text);
void OliPlot_CircledNumber(double x, double y, double h, double s, int number);
void OliPlot_FillPatternLegend(FILE *stream);
void OliPlot_ShowFillPatterns();

// ---- Dimensions, arrows, chains -------------------------------------------------------------
// Style bits: 1 no mark at the first point, 2 none at the second, 8 dots instead of slashes,
// 16 no unit switch.
void OliPlot_SetDimStyle(int bits);
void OliPlot_DimTextAlternateOn();
void OliPlot_DimTextAlternateOff();
double OliPlot_Dimension(double x1, double y1, double x2, double y2, double h, const char *value,
                         const char *sup, double shift, int side);
double OliPlot_DimensionM(double x1, double y1, double x2, double y2, double h);
double OliPlot_DimensionCm(int side, double x1, double y1, double x2, double y2, double h,
                           double unit);
double OliPlot_DimensionCmIf(double x1, double y1, double x2, double y2, double h, double unit,
                             int side);
double OliPlot_DimensionMm(double x1, double y1, double x2, double y2, double h, int side);
double OliPlot_DimensionMmOffset(double x1, double y1, double x2, double y2, double dist,
                                 double h, int side);
// The points projected on the line (x1,y1)-(x2,y2) and dimensioned along it; a line or a point
// that is no finite number draws nothing, says so and gives 0.
double OliPlot_DimensionProjected(int n, const double *x, const double *y, double x1, double y1,
                                  double x2, double y2, double h);
// Value text and superscript of a metre dimension of length len (test support); 0 when the
// length is below 0.01 and nothing would be written.
int OliPlot_MetreText(double len, char *text, int text_size, char *sup, int sup_size);

// A point or a dimension line, height or unit that is no finite number is refused and said
// (AddPoint gives 0, the draws draw nothing and give 0). Both draws free the chain's points, also
// when they refuse; the chain itself stays the caller's.
int OliDimChain_AddPoint(PtrArr *chain, double x, double y);
double OliDimChain_Draw(PtrArr *chain, const char *unit, int type, double pos, double h,
                        double unit_div, int side);
double OliDimChain_DrawAligned(PtrArr *chain, const char *unit, double px, double py,
                               double angle, double h, double unit_div, int side);
int OliDimChain_CmpX(const void *a, const void *b);
int OliDimChain_CmpY(const void *a, const void *b);
int OliDimChain_CmpXDesc(const void *a, const void *b);
int OliDimChain_CmpYDesc(const void *a, const void *b);

void OliPlot_Arrow(double xt, double yt, double xe, double ye, double len, double width);
void OliPlot_AxisCross(double x, double y, const char *text1, const char *text2, double size,
                       double angle);
void OliPlot_LeaderText(double x1, double y1, double x2, double y2, double h, const char *format,
                        ...) OLIPLOT_PRINTF(6, 7);
void OliPlot_MarkedLeaderText(double x1, double y1, double x2, double y2, int no_marker, double h,
                              const char *format, ...) OLIPLOT_PRINTF(7, 8);

// Test support: the whole module state back to its initial values.
void OliPlot_ResetModule();
