// The gates of the support library, proved by a sweep over its exported functions that take
// numbers (see gate_sweep_tabelle.h): each numeric argument in turn NaN, +-inf, 0, -1, 1e300 (a
// whole number 0, -1 and the ends of its range), the others sound. The figure of the sound calls
// is the unit square (counter-clockwise) and the segment (0, 0)-(2, 1).

#include "gate_sweep_tabelle.h"

#include "support/basefile.h"
#include "support/geometry.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/minus_zero.h"
#include "support/ptrarr.h"
#include "support/realtext.h"
#include "support/sortround.h"
#include "support/textroutines.h"
#include "support/ttool.h"
#include "support/ugra.h"
#include "support/vdat.h"

#include "platform/message_sheet.h"
#include "platform/wke_sheet_timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace gate_sweep;

namespace {

void zurueck()
{
    PtrArr_Reset_State();
    SortRound_Reset();
    TTool_Reset();
    Reset_Alloc_State();
}

// The unit square, counter-clockwise, as fresh arrays for a call that may change them.
struct Quadrat {
    double x[8] = {0, 1, 1, 0};
    double y[8] = {0, 0, 1, 1};
};
const double LX[2] = {-1, 2}, LY[2] = {0.5, 0.5};  // a line across the square

Ergebnis zwei(int r, const double *x, const double *y)
{
    Ergebnis e = Werte({double(r)});
    for (int k = 0; k < r && k < 2; ++k) {
        e.werte.push_back(x[k]);
        e.werte.push_back(y[k]);
    }
    return e;
}

// A double as the float a caller passes: beyond the float range its infinity.
float als_float(double x)
{
    if (std::isfinite(x) && std::fabs(x) > std::numeric_limits<float>::max())
        return x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

// Geometry: a coordinate, length or angle that is NaN gives NaN (or is refused); one that is
// infinite or 1e300 gives finite numbers or NaN, never an infinity passed on as a number.
constexpr unsigned G = NAN_ABLEHNUNG;
constexpr unsigned N = NICHT_NEGATIV;

const char PUFFER[] = "its only number is the size of the caller's own buffer: below 1 the documented refusal with "
                      "nothing stored (BufferSizesBelowOneStoreNothing), beyond the buffer the caller's fault";
const char SPEICHER[] = "allocates through the out-of-memory stop: a size of 0 (a count of 0 or less) releases, a "
                        "size beyond the address space ends the process with status 2 (the memory death tests); "
                        "one process cannot sweep into that stop";
const char LAUFZEIT[] = "hands its size unchanged to the run time's allocator and returns its answer (null, under the "
                        "sanitizers their stop); its int is the caller's source line, never read";
const char QUELLZEILE[] = "its only number is the caller's source line, which it never reads";

std::vector<Eintrag> tabelle_zahlen()
{
    return {
        // ---- lines, circles, angles
        {"Distance_Point_Line", {D(1), D(1), D(0), D(0), D(2), D(1)}, [](const Args &a) {
             return Wert(Distance_Point_Line(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5)));
         }, G | N},
        {"Circle_Overlap", {D(1), D(1), D(1)}, [](const Args &a) {
             double area = 0, width = 0, chord = 0;
             const int r = Circle_Overlap(a.d(0), a.d(1), a.d(2), &area, &width, &chord);
             return r < 0 ? Abgelehnt() : Werte({double(r), area, width, chord});
         }, N},
        {"Circle_Overlap_Area", {D(1), D(1), D(1)}, [](const Args &a) {
             return Wert(Circle_Overlap_Area(a.d(0), a.d(1), a.d(2)));
         }, G | N},
        {"Point_vs_Circle", {D(0), D(0), D(1), D(0.5), D(0.5)}, [](const Args &a) {
             return Wert(Point_vs_Circle(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4)));
         }},
        {"Angle_0_360", {D(400)}, [](const Args &a) { return Wert(Angle_0_360(a.d(0))); }, G | N},
        {"Angle_180", {D(400)}, [](const Args &a) { return Wert(Angle_180(a.d(0))); }, G},
        // An infinity is handed back as it was given: its header names that as the answer.
        {"Round_Decimals", {D(1.2345), I(2)}, [](const Args &a) {
             const double r = Round_Decimals(a.d(0), a.i(1));
             return std::isinf(a.d(0)) && r == a.d(0) ? Abgelehnt() : Wert(r);
         }, G},
        {"Power_Positive", {D(2), D(1.5)}, [](const Args &a) { return Wert(Power_Positive(a.d(0), a.d(1))); }, G | N},
        {"Count_Int_Digits", {I(12345)}, [](const Args &a) { return Wert(Count_Int_Digits(a.i(0))); }, N},
        {"Sign_of", {D(-2)}, [](const Args &a) { return Wert(Sign_of(a.d(0))); }},
        {"Bit_is_Set", {I(5), I(2)}, [](const Args &a) { return Wert(Bit_is_Set(a.i(0), a.i(1))); }, N},
        {"Set_Bit", {I(3)}, [](const Args &a) {
             int m = 0;
             return Werte({double(Set_Bit(&m, a.i(0))), double(m)});
         }},
        {"Clear_Bit", {I(3)}, [](const Args &a) {
             int m = -1;
             return Werte({double(Clear_Bit(&m, a.i(0))), double(m)});
         }},
        {"Assign_Bit", {I(1), I(3)}, [](const Args &a) {
             int m = 0;
             return Werte({double(Assign_Bit(a.i(0), &m, a.i(1))), double(m)});
         }},
        {"Direction_Angle", {D(0), D(0), D(2), D(1)}, [](const Args &a) {
             return Wert(Direction_Angle(a.d(0), a.d(1), a.d(2), a.d(3)));
         }, G},
        {"Direction_Angle_2Pi", {D(0), D(0), D(2), D(1)}, [](const Args &a) {
             return Wert(Direction_Angle_2Pi(a.d(0), a.d(1), a.d(2), a.d(3)));
         }, G},
        {"Angle_Between_Lines", {D(0), D(0), D(2), D(1), D(0), D(0), D(0), D(1)}, [](const Args &a) {
             return Wert(Angle_Between_Lines(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7)));
         }, G},
        {"Angle_Not_Negative", {D(-1)}, [](const Args &a) { return Wert(Angle_Not_Negative(a.d(0))); }, G | N},
        {"Mean_Direction_Deg", {D(10), D(50)}, [](const Args &a) { return Wert(Mean_Direction_Deg(a.d(0), a.d(1))); }, G | N},
        {"Mean_Direction_Via_Radians", {D(0.1), D(0.5)}, [](const Args &a) {
             return Wert(Mean_Direction_Via_Radians(a.d(0), a.d(1)));
         }, G},
        {"Reflect_Value", {D(1), D(3)}, [](const Args &a) { return Wert(Reflect_Value(a.d(0), a.d(1))); }, G},
        {"Line_Intersection", {D(0), D(0), D(2), D(1), D(0), D(1), D(2), D(0)}, [](const Args &a) {
             double x = 0, y = 0;
             const int r = Line_Intersection(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7), &x, &y);
             return Werte({double(r), x, y});
         }, G},
        {"Segment_Intersection", {D(0), D(0), D(2), D(1), D(0), D(1), D(2), D(0)}, [](const Args &a) {
             double x = 0, y = 0;
             const int r = Segment_Intersection(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7), &x, &y);
             return Werte({double(r), x, y});
         }, G},
        {"Ray_Segment_Intersection", {D(0), D(0), D(2), D(1), D(0), D(1), D(2), D(0)}, [](const Args &a) {
             double x = 0, y = 0;
             const int r = Ray_Segment_Intersection(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7), &x, &y);
             return Werte({double(r), x, y});
         }, G},
        {"Point_Along_Line", {D(0), D(0), D(2), D(1), D(1), I(0)}, [](const Args &a) {
             double x = 0, y = 0;
             Point_Along_Line(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.i(5), &x, &y);
             return Werte({x, y});
         }, G},
        {"Point_From_Segment_End", {D(0), D(0), D(2), D(1), D(1)}, [](const Args &a) {
             double x = 0, y = 0;
             const int r = Point_From_Segment_End(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), &x, &y);
             return Werte({double(r), x, y});
         }, G},
        {"Point_On_Line_At_X", {D(0), D(0), D(2), D(1), D(1), D(0.5), I(5)}, [](const Args &a) {
             return Wert(Point_On_Line_At_X(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.i(6)));
         }},
        {"Count_Word", {I(3)}, [](const Args &a) { return Text(Count_Word(a.i(0))); }},
        // ---- number words
        {"Number_Word_Small", {I(7), I(1)}, [](const Args &a) { return Text(Number_Word_Small(a.u(0), a.i(1))); }},
        {"Number_Word_Tens", {I(70)}, [](const Args &a) { return Text(Number_Word_Tens(a.u(0))); }},
        {"Number_Words_100", {I(78), I(0)}, [](const Args &a) { return Text(Number_Words_100(a.u(0), a.i(1))); }},
        {"Number_Words_1000", {I(978), I(0)}, [](const Args &a) { return Text(Number_Words_1000(a.u(0), a.i(1))); }},
        {"Number_Words_Thousand", {I(12978)}, [](const Args &a) { return Text(Number_Words_Thousand(a.u(0))); }},
        {"Number_Words_Million", {I(3012978)}, [](const Args &a) { return Text(Number_Words_Million(a.u(0))); }},
        {"Number_Words_Billion", {I(2003012978)}, [](const Args &a) { return Text(Number_Words_Billion(a.u(0))); }},
        {"Number_to_Words", {I(2003012978)}, [](const Args &a) { return Text(Number_to_Words(a.u(0))); }},
        {"Int_List_Text", {I(3)}, [](const Args &a) {
             static const int v[3] = {1, 2, 5};
             return Text(Int_List_Text(std::min(a.i(0), 3), v));
         }},
        // ---- pointer arrays: a capacity or index no array can hold is refused at once
        {"PtrArr_new", {I(10)}, [](const Args &a) {
             PtrArr *p = PtrArr_new(a.i(0));
             const Ergebnis e = p ? Wert(PtrArr_capacity(p)) : Abgelehnt();
             PtrArr_delete(p);
             return e;
         }, N},
        {"PtrArr_init", {I(10)}, [](const Args &a) {
             PtrArr p;
             const int ok = PtrArr_init(&p, a.i(0));
             const Ergebnis e = ok ? Wert(PtrArr_capacity(&p)) : Abgelehnt();
             if (ok)
                 PtrArr_freeItems(&p);
             return e;
         }, N},
        {"PtrArr_setCapacity", {I(10)}, [](const Args &a) {
             PtrArr *p = PtrArr_new(2);
             const int ok = PtrArr_setCapacity(p, a.i(0));
             const Ergebnis e = ok ? Wert(PtrArr_capacity(p)) : Abgelehnt();
             PtrArr_delete(p);
             return e;
         }, N},
        {"PtrArr_set", {I(3)}, [](const Args &a) {
             PtrArr *p = PtrArr_new(2);
             static int item;
             PtrArr_set(p, a.i(0), &item);
             const Ergebnis e = PtrArr_get(p, a.i(0)) == &item ? Wert(PtrArr_count(p)) : Abgelehnt();
             PtrArr_delete(p);
             return e;
         }, N},
        {"PtrArr_insert", {I(0)}, [](const Args &a) {
             PtrArr *p = PtrArr_new(2);
             static int item;
             PtrArr_insert(p, a.i(0), &item);
             const Ergebnis e = PtrArr_get(p, a.i(0)) == &item ? Wert(PtrArr_count(p)) : Abgelehnt();
             PtrArr_delete(p);
             return e;
         }, N},
        {"PtrArr_get", {I(0)}, [](const Args &a) {
             PtrArr *p = PtrArr_new(2);
             static int item;
             PtrArr_set(p, 0, &item);
             const Ergebnis e = Zeiger(PtrArr_get(p, a.i(0)));
             PtrArr_delete(p);
             return e;
         }},
        {"PtrArr_remove", {I(0)}, [](const Args &a) {
             PtrArr *p = PtrArr_new(2);
             static int item;
             PtrArr_set(p, 0, &item);
             const Ergebnis e = Zeiger(PtrArr_remove(p, a.i(0)));
             PtrArr_delete(p);
             return e;
         }},
        // ---- polygons
        {"Polygon_Area", {I(4)}, [](const Args &a) {
             Quadrat q;
             return Wert(Polygon_Area(std::min(a.i(0), 4), q.x, q.y));
         }},
        {"Polygon_Perimeter", {I(4)}, [](const Args &a) {
             Quadrat q;
             return Wert(Polygon_Perimeter(std::min(a.i(0), 4), q.x, q.y));
         }, N},
        {"Circle_as_Polygon", {D(1), D(0), D(0), I(8)}, [](const Args &a) {
             double x[8] = {}, y[8] = {};
             const int r = Circle_as_Polygon(a.d(0), a.d(1), a.d(2), std::min(a.i(3), 8), x, y);
             return Werte({double(r), x[0], y[0], x[7], y[7]});
         }, G},
        {"Rectangle_Corners", {D(2), D(1), D(0), D(0)}, [](const Args &a) {
             double X[4], Y[4];
             Rectangle_Corners(a.d(0), a.d(1), a.d(2), a.d(3), X, Y);
             return Werte({X[0], Y[0], X[2], Y[2]});
         }, G},
        {"Line_Polygon_Points_Fixed", {I(4), I(1)}, [](const Args &a) {
             Quadrat q;
             double ox[8] = {}, oy[8] = {};
             const int r = Line_Polygon_Points_Fixed(std::min(a.i(0), 4), q.x, q.y, a.i(1), LX, LY, ox, oy);
             return Werte({double(r), ox[0], oy[0]});
         }},
        {"Circle_Line_Points", {D(0.5), D(0.5), D(0.3)}, [](const Args &a) {
             double ox[2] = {}, oy[2] = {};
             return zwei(Circle_Line_Points(a.d(0), a.d(1), a.d(2), LX, LY, ox, oy), ox, oy);
         }, G},
        {"Circle_Segment_Points", {D(0.5), D(0.5), D(0.3), I(1)}, [](const Args &a) {
             double ox[2] = {}, oy[2] = {};
             return zwei(Circle_Segment_Points(a.d(0), a.d(1), a.d(2), LX, LY, a.i(3), ox, oy), ox, oy);
         }, G},
        {"Circle_Segment_Points_All", {D(0.5), D(0.5), D(0.3)}, [](const Args &a) {
             double ox[2] = {}, oy[2] = {};
             return zwei(Circle_Segment_Points_All(a.d(0), a.d(1), a.d(2), LX, LY, ox, oy), ox, oy);
         }, G},
        {"Circle_Ray_Points", {D(0.5), D(0.5), D(0.3)}, [](const Args &a) {
             double ox[2] = {}, oy[2] = {};
             return zwei(Circle_Ray_Points(a.d(0), a.d(1), a.d(2), LX, LY, ox, oy), ox, oy);
         }, G},
        {"Resultant_to_Trapezoid", {D(10), D(2), D(6)}, [](const Args &a) {
             double q1 = 0, q2 = 0;
             Resultant_to_Trapezoid(&q1, &q2, a.d(0), a.d(1), a.d(2));
             return Werte({q1, q2});
         }, G},
        // ---- texts with counts
        {"Pad_with_Blanks", {I(5)}, [](const Args &a) { return Text(Pad_with_Blanks("ab", a.i(0))); }},
        {"Pad_Blanks", {I(5)}, [](const Args &a) {
             static char t[600];
             std::strcpy(t, "ab");
             const int n = std::max(0, std::min(a.i(0), 500));
             Pad_Blanks(t, n);
             return Wert(std::strlen(t));
         }},
        {"Copy_String_Bounded", {I(4)}, [](const Args &a) {
             char d[16] = "xxxxxxxxxxxxxxx";
             Copy_String_Bounded(d, "abcdef", std::min(a.u(0), 16u));
             return Wert(std::strlen(d));
         }},
        {"Find_Text_from", {I(1)}, [](const Args &a) { return Wert(Find_Text_from(a.u(0), "abcabc", "bc")); }},
        {"Left_Text", {I(2)}, [](const Args &a) { return Text(Left_Text("abcdef", a.i(0))); }},
        {"Right_Text", {I(2)}, [](const Args &a) { return Text(Right_Text("abcdef", a.i(0))); }},
        {"Mid_Text", {I(1), I(2)}, [](const Args &a) { return Text(Mid_Text("abcdef", a.i(0), a.i(1))); }},
        {"Copy_Text_Trimmed", {I(8), I(3)}, [](const Args &a) {
             char d[16] = {};
             return Wert(Copy_Text_Trimmed("  ab  ", d, std::min(a.i(0), 16), a.i(1)));
         }, N},
        {"Trim_Text", {I(3)}, [](const Args &a) {
             char t[] = "  ab  ";
             return Wert(Trim_Text(t, a.i(0)));
         }, N},
        {"Sign_LE", {D(1), D(2)}, [](const Args &a) { return Text(Sign_LE(als_float(a.d(0)), als_float(a.d(1)))); }},
        {"Sign_GE", {D(1), D(2)}, [](const Args &a) { return Text(Sign_GE(als_float(a.d(0)), als_float(a.d(1)))); }},
        {"Real_Text_Shortest", {D(0.1)}, [](const Args &a) { return Wert(Real_Text_Shortest(a.d(0)).size()); }},
        {"Real_Text_Exact", {D(0.1)}, [](const Args &a) { return Wert(Real_Text_Exact(a.d(0), "0.1").size()); }},
        {"Real_Text_Exact_Format", {D(0.1)}, [](const Args &a) {
             return Wert(Real_Text_Exact_Format(a.d(0), "%.2f").size());
         }},
        {"Real_Text_Reads_As", {D(0.1)}, [](const Args &a) { return Wert(Real_Text_Reads_As("0.1", a.d(0))); }},
        // The value passes through but for the sign of a zero: whether it prints with a minus.
        {"Without_Minus_Zero", {D(-0.0004), I(3)}, [](const Args &a) {
             return Wert(std::signbit(Without_Minus_Zero(a.d(0), a.i(1))));
         }},
    };
}

// ---- functions over point and value arrays ---------------------------------------------------
// A count is swept as given where it cannot exceed the caller's arrays (0, -1, INT_MIN reach the
// function); INT_MAX stands for "more than the arrays hold", which is the caller's fault, and is
// cut to the arrays' size.
int bis(const Args &a, size_t k, int grenze) { return std::min(a.i(k), grenze); }

// The points of a routine that reallocates the caller's arrays, freed again.
Ergebnis punkte(int r, double *px, double *py)
{
    Ergebnis e = Werte({double(r)});
    if (px && py && r > 0) {
        e.werte.push_back(px[0]);
        e.werte.push_back(py[0]);
        e.werte.push_back(px[r - 1]);
        e.werte.push_back(py[r - 1]);
    }
    Safe_Free(&px);
    Safe_Free(&py);
    return e;
}
// The first points of a Fixed routine.
Ergebnis fest(int r, const double *x, const double *y, int grenze)
{
    Ergebnis e = Werte({double(r)});
    for (int k = 0; k < r && k < grenze; ++k) {
        e.werte.push_back(x[k]);
        e.werte.push_back(y[k]);
    }
    return e;
}
Ergebnis ecken(const Quadrat &q)
{
    Ergebnis e;
    for (int k = 0; k < 4; ++k) {
        e.werte.push_back(q.x[k]);
        e.werte.push_back(q.y[k]);
    }
    return e;
}
const double WERTE3[3] = {3, 1, 2};
const int GANZE3[3] = {3, 1, 2};
// A second square, shifted by (0.5, 0.5): it shares a quarter of the unit square.
const double QX2[4] = {0.5, 1.5, 1.5, 0.5}, QY2[4] = {0.5, 0.5, 1.5, 1.5};

std::vector<Eintrag> tabelle_felder()
{
    return {
        {"Bounding_Box", {I(4)}, [](const Args &a) {
             Quadrat q;
             double x0, y0, x1, y1;
             Bounding_Box(bis(a, 0, 4), q.x, q.y, &x0, &y0, &x1, &y1);
             return Werte({x0, y0, x1, y1});
         }},
        {"Check_File_Name", {I(0)}, [](const Args &a) { return Wert(Check_File_Name("decke.txt", a.i(0))); }},
        {"Clean_OLI_Text", {I(1), I(1)}, [](const Args &a) {
             char t[] = "Gr\xE1\xCE{b}\xCExe";
             Clean_OLI_Text(t, a.i(0), a.i(1));
             return Wert(std::strlen(t));
         }},
        {"Circle_Polyline_Points", {I(4), I(0), D(0.5), D(0.5), D(0.3)}, [](const Args &a) {
             Quadrat q;
             double *px = nullptr, *py = nullptr;
             const int r = Circle_Polyline_Points(bis(a, 0, 4), q.x, q.y, a.i(1), a.d(2), a.d(3), a.d(4), &px, &py);
             return punkte(r, px, py);
         }, G},
        {"Circle_Polyline_Points_Fixed", {I(4), I(0), D(0.5), D(0.5), D(0.6)}, [](const Args &a) {
             Quadrat q;
             double ox[11] = {}, oy[11] = {};
             const int r = Circle_Polyline_Points_Fixed(bis(a, 0, 4), q.x, q.y, a.i(1), a.d(2), a.d(3), a.d(4), ox, oy);
             return fest(r, ox, oy, 11);
         }, G},
        {"Line_Polygon_Points", {I(4), I(1)}, [](const Args &a) {
             Quadrat q;
             double *px = nullptr, *py = nullptr;
             return punkte(Line_Polygon_Points(bis(a, 0, 4), q.x, q.y, a.i(1), LX, LY, &px, &py), px, py);
         }},
        {"Segment_Polygon_Points", {I(4), I(1), D(-1), D(0.5), D(2), D(0.5)}, [](const Args &a) {
             Quadrat q;
             double *px = nullptr, *py = nullptr;
             const int r = Segment_Polygon_Points(bis(a, 0, 4), q.x, q.y, a.i(1), a.d(2), a.d(3), a.d(4), a.d(5), &px, &py);
             return punkte(r, px, py);
         }, G},
        {"Segment_Polygon_Points_Fixed", {I(4), I(1), D(-1), D(0.5), D(2), D(0.5)}, [](const Args &a) {
             Quadrat q;
             double ox[10] = {}, oy[10] = {};
             const int r = Segment_Polygon_Points_Fixed(bis(a, 0, 4), q.x, q.y, a.i(1), a.d(2), a.d(3), a.d(4), a.d(5), ox, oy);
             return fest(r, ox, oy, 10);
         }, G},
        {"Polyline_Polygon_Points", {I(2), I(0), I(4), I(1)}, [](const Args &a) {
             Quadrat q;
             double *px = nullptr, *py = nullptr;
             const int r = Polyline_Polygon_Points(bis(a, 0, 2), LX, LY, a.i(1), bis(a, 2, 4), q.x, q.y, a.i(3), &px, &py);
             return punkte(r, px, py);
         }},
        {"Clip_Polygon_Half_Plane", {I(4)}, [](const Args &a) {
             Quadrat q;
             double *px = nullptr, *py = nullptr;
             int count = 0;
             const int r = Clip_Polygon_Half_Plane(bis(a, 0, 4), q.x, q.y, LX, LY, &count, &px, &py);
             Ergebnis e = punkte(count, px, py);
             e.werte.push_back(r);
             return e;
         }},
        {"Point_in_Polygon", {I(4), D(0.5), D(0.5)}, [](const Args &a) {
             Quadrat q;
             return Wert(Point_in_Polygon(bis(a, 0, 4), q.x, q.y, a.d(1), a.d(2)));
         }},
        {"Length_Inside_Polygon", {I(2), I(4)}, [](const Args &a) {
             Quadrat q;
             return Wert(Length_Inside_Polygon(bis(a, 0, 2), LX, LY, bis(a, 1, 4), q.x, q.y));
         }, N},
        {"Overlap_Area", {I(4), I(4)}, [](const Args &a) {
             Quadrat q;
             return Wert(Overlap_Area(bis(a, 0, 4), q.x, q.y, bis(a, 1, 4), QX2, QY2));
         }, N},
        {"Overlap_Area_Sampled", {I(4), I(4)}, [](const Args &a) {
             Quadrat q;
             double area = 0, w = 0, h = 0;
             const int r = Overlap_Area_Sampled(bis(a, 0, 4), q.x, q.y, bis(a, 1, 4), QX2, QY2, &area, &w, &h);
             return Werte({double(r), area, w, h});
         }},
        {"Count_Self_Intersections", {I(4), I(1)}, [](const Args &a) {
             Quadrat q;
             return Wert(Count_Self_Intersections(bis(a, 0, 4), q.x, q.y, a.i(1)));
         }, N},
        {"Parallel_Segments_Overlap", {D(0), D(0), D(2), D(0), D(1), D(0), D(3), D(0)}, [](const Args &a) {
             double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
             const int r = Parallel_Segments_Overlap(a.d(0), a.d(1), a.d(2), a.d(3), a.d(4), a.d(5), a.d(6), a.d(7),
                                                     &x0, &y0, &x1, &y1);
             return Werte({double(r), x0, y0, x1, y1});
         }, G},
        // ---- polygon properties
        {"Polygon_Centroid", {I(4)}, [](const Args &a) {
             Quadrat q;
             double cx = 0, cy = 0;
             const int r = Polygon_Centroid(bis(a, 0, 4), q.x, q.y, &cx, &cy);
             return Werte({double(r), cx, cy});
         }, G},
        {"Polygon_Centroid_Point", {I(4)}, [](const Args &a) {
             Quadrat q;
             const Geo_Point p = Polygon_Centroid_Point(bis(a, 0, 4), q.x, q.y);
             return Werte({p.x, p.y});
         }, G},
        {"Polygon_Moment_Sx", {I(4)}, [](const Args &a) { Quadrat q; return Wert(Polygon_Moment_Sx(bis(a, 0, 4), q.x, q.y)); }},
        {"Polygon_Moment_Sy", {I(4)}, [](const Args &a) { Quadrat q; return Wert(Polygon_Moment_Sy(bis(a, 0, 4), q.x, q.y)); }},
        {"Polygon_Inertia_Ix", {I(4)}, [](const Args &a) { Quadrat q; return Wert(Polygon_Inertia_Ix(bis(a, 0, 4), q.x, q.y)); }},
        {"Polygon_Inertia_Iy", {I(4)}, [](const Args &a) { Quadrat q; return Wert(Polygon_Inertia_Iy(bis(a, 0, 4), q.x, q.y)); }},
        {"Polygon_Inertia_Ixy", {I(4)}, [](const Args &a) { Quadrat q; return Wert(Polygon_Inertia_Ixy(bis(a, 0, 4), q.x, q.y)); }},
        {"Equivalent_Rectangle", {I(4)}, [](const Args &a) {
             Quadrat q;
             double w = 0, h = 0, ang = 0;
             const int r = Equivalent_Rectangle(bis(a, 0, 4), q.x, q.y, &w, &h, &ang);
             return Werte({double(r), w, h, ang});
         }, G},
        {"Drop_Duplicate_Points", {I(4)}, [](const Args &a) {
             Quadrat q;
             return Wert(Drop_Duplicate_Points(bis(a, 0, 4), q.x, q.y));
         }, N},
        {"Drop_Reflex_Vertices", {I(4)}, [](const Args &a) {
             Quadrat q;
             return Wert(Drop_Reflex_Vertices(bis(a, 0, 4), q.x, q.y));
         }, N},
        {"Extent_In_Direction", {I(4), D(0.3)}, [](const Args &a) {
             Quadrat q;
             return Wert(Extent_In_Direction(bis(a, 0, 4), q.x, q.y, a.d(1)));
         }, G | N},
        // ---- moving the points
        {"Scale_About_Centroid", {I(4), D(2)}, [](const Args &a) {
             Quadrat q;
             Scale_About_Centroid(bis(a, 0, 4), q.x, q.y, a.d(1));
             return ecken(q);
         }, G},
        {"Grow_About_Centroid", {I(4), D(0.1), D(0.2)}, [](const Args &a) {
             Quadrat q;
             Grow_About_Centroid(bis(a, 0, 4), q.x, q.y, a.d(1), a.d(2));
             return ecken(q);
         }, G},
        {"Offset_Vertices_Bisector", {I(4), D(0.1)}, [](const Args &a) {
             Quadrat q;
             Offset_Vertices_Bisector(bis(a, 0, 4), q.x, q.y, a.d(1));
             return ecken(q);
         }, G},
        // The count is read in both signs: it is passed as given (only counts beyond 2..99 in
        // size reach the arrays' end, and those leave the points unchanged).
        {"Offset_Polyline", {I(4), D(0.1)}, [](const Args &a) {
             Quadrat q;
             Offset_Polyline(q.x, q.y, a.i(0), a.d(1));
             return ecken(q);
         }, G},
        {"Offset_Segment", {D(0.1)}, [](const Args &a) {
             double x1 = 0, y1 = 0, x2 = 2, y2 = 1;
             Offset_Segment(&x1, &y1, &x2, &y2, a.d(0));
             return Werte({x1, y1, x2, y2});
         }, G},
        {"Project_Points_on_Line", {I(4), D(0), D(0), D(2), D(1)}, [](const Args &a) {
             Quadrat q;
             Project_Points_on_Line(bis(a, 0, 4), q.x, q.y, a.d(1), a.d(2), a.d(3), a.d(4));
             return ecken(q);
         }, G},
        {"Orient_Polygon", {I(4), I(0)}, [](const Args &a) {
             Quadrat q;
             Orient_Polygon(bis(a, 0, 4), q.x, q.y, a.i(1));
             return ecken(q);
         }},
        {"Make_Clockwise", {I(4)}, [](const Args &a) { Quadrat q; Make_Clockwise(bis(a, 0, 4), q.x, q.y); return ecken(q); }},
        {"Make_Counterclockwise", {I(4)}, [](const Args &a) {
             Quadrat q;
             Make_Counterclockwise(bis(a, 0, 4), q.x, q.y);
             return ecken(q);
         }},
        {"Flip_Y_Counterclockwise", {I(4), D(2)}, [](const Args &a) {
             Quadrat q;
             Quadrat o;
             Flip_Y_Counterclockwise(bis(a, 0, 4), q.x, q.y, a.d(1), o.x, o.y);
             return ecken(o);
         }, G},
        {"Rotate_Scale_Points", {I(4), D(0.5), D(0.5), D(0.3), D(2)}, [](const Args &a) {
             Quadrat q;
             Rotate_Scale_Points(q.x, q.y, bis(a, 0, 4), a.d(1), a.d(2), a.d(3), a.d(4));
             return ecken(q);
         }, G},
        {"Unrotate_Scale_Points", {I(4), D(0.5), D(0.5), D(0.3), D(2)}, [](const Args &a) {
             Quadrat q;
             Unrotate_Scale_Points(q.x, q.y, bis(a, 0, 4), a.d(1), a.d(2), a.d(3), a.d(4));
             return ecken(q);
         }, G},
        {"Rotate_Scale_to_Pixels", {I(4), D(0.5), D(0.5), D(0.3), D(200)}, [](const Args &a) {
             Quadrat q;
             int ix[4] = {}, iy[4] = {};
             Rotate_Scale_to_Pixels(q.x, q.y, bis(a, 0, 4), a.d(1), a.d(2), a.d(3), a.d(4), ix, iy);
             return Werte({double(ix[0]), double(iy[0]), double(ix[3]), double(iy[3])});
         }},
        // ---- sorting, extremes, interpolation
        {"Index_Sort", {I(3)}, [](const Args &a) {
             int idx[3] = {-1, -1, -1};
             Index_Sort(WERTE3, idx, bis(a, 0, 3));
             return Werte({double(idx[0]), double(idx[1]), double(idx[2])});
         }},
        {"Index_Sort_Dir", {I(3), I(1)}, [](const Args &a) {
             int idx[3] = {-1, -1, -1};
             Index_Sort_Dir(bis(a, 0, 3), WERTE3, idx, a.i(1));
             return Werte({double(idx[0]), double(idx[1]), double(idx[2])});
         }},
        {"Index_Sort_Int", {I(3), I(1)}, [](const Args &a) {
             int idx[3] = {-1, -1, -1};
             Index_Sort_Int(bis(a, 0, 3), GANZE3, idx, a.i(1));
             return Werte({double(idx[0]), double(idx[1]), double(idx[2])});
         }},
        {"Sort_Doubles", {I(3), I(1)}, [](const Args &a) {
             double v[3] = {3, 1, 2};
             Sort_Doubles(bis(a, 0, 3), v, a.i(1));
             return Werte({v[0], v[1], v[2]});
         }},
        {"Sort_Distinct", {I(3), I(1), I(2)}, [](const Args &a) {
             double v[3] = {3, 1, 1.001};
             const int r = Sort_Distinct(bis(a, 0, 3), v, a.i(1), a.i(2));
             return Werte({double(r), v[0], v[1], v[2]});
         }},
        {"Sort_Pairs", {I(3), I(1), I(1), I(2)}, [](const Args &a) {
             double v[3] = {3, 1, 1}, w[3] = {1, 5, 4};
             Sort_Pairs(bis(a, 0, 3), v, a.i(1), w, a.i(2), a.i(3));
             return Werte({v[0], v[1], v[2], w[0], w[1], w[2]});
         }},
        {"Index_of_Extreme", {I(3), I(1)}, [](const Args &a) { return Wert(Index_of_Extreme(bis(a, 0, 3), WERTE3, a.i(1))); }},
        {"Max_of_Doubles", {I(3)}, [](const Args &a) { return Wert(Max_of_Doubles(bis(a, 0, 3), WERTE3)); }},
        {"Min_of_Doubles", {I(3)}, [](const Args &a) { return Wert(Min_of_Doubles(bis(a, 0, 3), WERTE3)); }},
        {"Index_of_Max", {I(3)}, [](const Args &a) { return Wert(Index_of_Max(bis(a, 0, 3), WERTE3)); }},
        {"Index_of_Min", {I(3)}, [](const Args &a) { return Wert(Index_of_Min(bis(a, 0, 3), WERTE3)); }},
        {"Index_of_Min_Max", {I(3)}, [](const Args &a) {
             int lo = -7, hi = -7;
             Index_of_Min_Max(bis(a, 0, 3), WERTE3, &lo, &hi);
             return Werte({double(lo), double(hi)});
         }},
        {"Min_with_Index", {I(3)}, [](const Args &a) {
             int k = -7;
             const double v = Min_with_Index(WERTE3, bis(a, 0, 3), &k);
             return Werte({v, double(k)});
         }},
        {"Max_with_Index", {I(3)}, [](const Args &a) {
             int k = -7;
             const double v = Max_with_Index(WERTE3, bis(a, 0, 3), &k);
             return Werte({v, double(k)});
         }},
        {"Interpolate_Unsorted", {I(3), D(1.5)}, [](const Args &a) {
             static const double xs[3] = {2, 0, 1}, ys[3] = {20, 0, 10};
             return Wert(Interpolate_Unsorted(bis(a, 0, 3), xs, ys, a.d(1)));
         }, G},
        // Three rows of two doubles: keys 0, 1, 2 in column 0, values 0, 10, 20 in column 1.
        {"Interpolate_Table_Column", {I(3), I(2), D(1.5), I(0), I(1), I(0)}, [](const Args &a) {
             static const double t[6] = {0, 0, 1, 10, 2, 20};
             return Wert(Interpolate_Table_Column(t, bis(a, 0, 3), bis(a, 1, 2), a.d(2), a.i(3), a.i(4), a.i(5)));
         }, G},
        // A header row (keys 1, 2) and two data rows (keys 1, 2) of a 2 x 2 table.
        {"Interpolate_Table_2D", {I(2), I(2), D(1.5), D(1.5), I(0)}, [](const Args &a) {
             static const double t[9] = {0, 1, 2, 1, 10, 20, 2, 30, 40};
             return Wert(Interpolate_Table_2D(t, bis(a, 0, 2), bis(a, 1, 2), a.d(2), a.d(3), a.i(4)));
         }, G},
    };
}

// ---- versioned data files and the message sheet -------------------------------------------
//
// The readers run over a small sound file in a scratch folder: data version 1.5, a structure of
// version 1.2, then the fields " 7  8  Text\x8Cmit". Each call opens it afresh and stands at the
// first field. A value that is neither the field read nor the documented default is reported as
// infinity, so that the judge calls it out as a value out of nothing.

const char VDAT_KOPF[] = " 1.500000  # Datenversionsnummer\n 1.200000 # Strukturversionsnummer\n";
const char VDAT_FELDER[] = " 7  8  Text\x8Cmit\n";

double genau(double wert, double soll)
{
    return wert == soll ? wert : std::numeric_limits<double>::infinity();
}

const std::string &vdat_datei()
{
    static const std::string pfad = [] {
        std::string ordner = ::testing::TempDir() + "gate_sweep_vdat_XXXXXX";
        std::vector<char> vorlage(ordner.begin(), ordner.end());
        vorlage.push_back('\0');
        const char *gemacht = mkdtemp(vorlage.data());
        std::string p = std::string(gemacht ? gemacht : ::testing::TempDir().c_str()) + "/satz.dat";
        std::FILE *f = std::fopen(p.c_str(), "wb");
        if (f) {
            std::fputs(VDAT_KOPF, f);
            std::fputs(VDAT_FELDER, f);
            std::fclose(f);
        }
        return p;
    }();
    return pfad;
}

// The file opened and read up to its first field; closed and the module reset at the end.
struct VDatOffen {
    std::FILE *f = nullptr;
    bool bereit = false;
    VDatOffen()
    {
        VDat_Reset();
        f = std::fopen(vdat_datei().c_str(), "rb");
        bereit = f && VDat_Read_Data_Version(f, 2.0) == 0 && VDat_Read_Struct_Version(2.0) == 0;
    }
    ~VDatOffen()
    {
        VDat_Reset();
        if (f)
            std::fclose(f);
    }
};

// The refusal of newer data says so in mode 0; the sweep keeps it off the output.
struct Stille {
    Stille() { Disable_Messages(); }
    ~Stille() { Enable_Messages(); }
};

// Whether a field since `since` lies beyond the structure version 1.2 (read as its default).
bool fehlt(double since) { return since > 1.2; }

// An int default as its header rounds it (half away from zero), or NaN where no int stands for it.
double ganz_gerundet(double def)
{
    if (!std::isfinite(def))
        return std::numeric_limits<double>::quiet_NaN();
    const double r = def >= 0 ? std::floor(def + 0.5) : -std::floor(-def + 0.5);
    return r > INT_MAX || r < INT_MIN ? std::numeric_limits<double>::quiet_NaN() : r;
}

// Writes a version into a fresh stream (as the structure version after a data version 1.5, or
// as the data version) and reads it back: the version read must be the one given to the six
// decimals it is written with; a refused write must add nothing to the stream.
Ergebnis zurueckgelesen(double version, bool struktur)
{
    const double inf = std::numeric_limits<double>::infinity();
    VDat_Reset();
    std::FILE *f = std::tmpfile();
    if (!f)
        return Wert(inf);
    if (struktur)
        VDat_Write_Data_Version(f, 1.5);
    std::fflush(f);
    const long vorher = std::ftell(f);
    const int r = struktur ? VDat_Write_Struct_Version(version) : VDat_Write_Data_Version(f, version);
    std::fflush(f);
    const long nachher = std::ftell(f);
    std::rewind(f);
    Ergebnis e;
    if (r != 0) {
        e = nachher == vorher ? Abgelehnt() : Wert(inf);
    } else {
        const double alle = std::numeric_limits<double>::max();
        int rr = VDat_Read_Data_Version(f, struktur ? 2.0 : alle);
        if (struktur && rr == 0)
            rr = VDat_Read_Struct_Version(alle);
        const bool gelesen = rr == 0 || (!struktur && rr == -1);
        // Written, but no reader takes it back: a file that cannot be read again.
        e = Wert(gelesen ? genau(VDat_Get_Version(), std::round(version * 1e6) / 1e6) : inf);
    }
    VDat_Reset();
    std::fclose(f);
    return e;
}

// A message sheet that records where each label went; every label is 10 units per character.
std::vector<long long> gezeichnet_x;
int zeichne(int x, int, const char *text)
{
    gezeichnet_x.push_back(x);
    return 10 * static_cast<int>(std::strlen(text));
}
void keine_schrift(int) {}
int schwarz() { return 0; }
void keine_farbe(int) {}
const Message_Sheet_Functions PROTOKOLL_BLATT = {keine_schrift, zeichne, zeichne, schwarz, keine_farbe};

std::vector<Eintrag> tabelle_dateien()
{
    const double inf = std::numeric_limits<double>::infinity();
    return {
        // Data version 1.5 against the program's: refused (2) when the program's is older or no
        // number; accepted, the version must be the one in the file.
        {"VDat_Read_Data_Version", {D(2.0)}, [inf](const Args &a) {
             Stille s;
             VDat_Reset();
             std::FILE *f = std::fopen(vdat_datei().c_str(), "rb");
             const int r = f ? VDat_Read_Data_Version(f, a.d(0)) : 1;
             const Ergebnis e = r == 2 ? Abgelehnt() : r == 0 ? Wert(genau(VDat_Get_Version(), 1.5)) : Wert(inf);
             VDat_Reset();
             if (f)
                 std::fclose(f);
             return e;
         }, NAN_VERWEIGERT},
        {"VDat_Read_Struct_Version", {D(2.0)}, [inf](const Args &a) {
             Stille s;
             VDat_Reset();
             std::FILE *f = std::fopen(vdat_datei().c_str(), "rb");
             int r = f ? VDat_Read_Data_Version(f, 2.0) : 1;
             if (r == 0)
                 r = VDat_Read_Struct_Version(a.d(0));
             const Ergebnis e = r == 2 ? Abgelehnt() : r == 0 ? Wert(genau(VDat_Get_Version(), 1.2)) : Wert(inf);
             VDat_Reset();
             if (f)
                 std::fclose(f);
             return e;
         }, NAN_VERWEIGERT},
        // A version that is no finite number is ignored; the structure keeps its 1.2.
        {"VDat_Set_Version", {D(1.0)}, [](const Args &a) {
             VDatOffen o;
             VDat_Set_Version(a.d(0));
             return Wert(genau(VDat_Get_Version(), std::isfinite(a.d(0)) ? a.d(0) : 1.2));
         }},
        // An i field since `since` with the default `def`: the 7 read, or def rounded; refused
        // when since is NaN or def has no int.
        {"VDat_Read_Field", {D(1.5), D(9.4)}, [inf](const Args &a) {
             VDatOffen o;
             int v = -12345;
             if (!o.bereit)
                 return Wert(inf);
             if (VDat_Read_Field(&v, 'i', a.d(0), a.d(1)) != 0)
                 return Abgelehnt();
             return Wert(genau(v, fehlt(a.d(0)) ? ganz_gerundet(a.d(1)) : 7.0));
         }, NAN_VERWEIGERT},
        // The same as a d field: the default as given, which must be a finite number.
        {"VDat_Read_Field", {D(1.5), D(2.5)}, [inf](const Args &a) {
             VDatOffen o;
             double v = -12345;
             if (!o.bereit)
                 return Wert(inf);
             if (VDat_Read_Field(&v, 'd', a.d(0), a.d(1)) != 0)
                 return Abgelehnt();
             return Wert(genau(v, fehlt(a.d(0)) ? a.d(1) : 7.0));
         }, NAN_VERWEIGERT},
        // A t field: "7" read, or the empty text; def is no default of a text.
        {"VDat_Read_Field", {D(1.0), D(0)}, [inf](const Args &a) {
             VDatOffen o;
             char t[VDat_Text_Size] = "vorher";
             if (!o.bereit)
                 return Wert(inf);
             if (VDat_Read_Field(t, 't', a.d(0), a.d(1)) != 0)
                 return Abgelehnt();
             return Wert(genau(double(std::strlen(t)), fehlt(a.d(0)) ? 0 : 1));
         }, NAN_VERWEIGERT, {1}},
        // Skipped when present: the next field read is then the 8, else still the 7.
        {"VDat_Skip_Field_Since", {D(1.0)}, [inf](const Args &a) {
             VDatOffen o;
             if (!o.bereit)
                 return Wert(inf);
             if (VDat_Skip_Field_Since('i', a.d(0)) != 0)
                 return Abgelehnt();
             return Wert(genau(VDat_Read_Int(), fehlt(a.d(0)) ? 7 : 8));
         }, NAN_VERWEIGERT},
        {"VDat_Read_Text_Since", {D(1.0)}, [inf](const Args &a) {
             VDatOffen o;
             char t[VDat_Text_Size] = "vorher";
             if (!o.bereit)
                 return Wert(inf);
             if (VDat_Read_Text_Since(t, a.d(0), "xy") != 0)
                 return Abgelehnt();
             // top - since rounded at two decimals: present down to since 1.2 + 0.005.
             const bool da = Round_Decimals(1.2 - a.d(0), 2) >= 0;
             return Wert(genau(double(std::strlen(t)), da ? 1 : 2));
         }, NAN_VERWEIGERT},
        // A blob of the 7 bytes after the length 7, or the default "abc".
        {"VDat_Read_Blob", {D(1.0)}, [inf](const Args &a) {
             VDatOffen o;
             char *t = nullptr;
             if (!o.bereit)
                 return Wert(inf);
             if (VDat_Read_Blob(&t, a.d(0), "abc") != 0) {
                 const bool leer = t == nullptr;
                 Safe_Free(&t);
                 return leer ? Abgelehnt() : Wert(inf);
             }
             const double n = t ? double(std::strlen(t)) : -1;
             Safe_Free(&t);
             return Wert(genau(n, Round_Decimals(1.2 - a.d(0), 2) >= 0 ? 7 : 3));
         }, NAN_VERWEIGERT},
        // Its failure value is 1, which neither the 7 nor the default 9 is.
        {"VDat_Read_Int_Since", {D(1.5), D(9.4)}, [inf](const Args &a) {
             VDatOffen o;
             if (!o.bereit)
                 return Wert(inf);
             const int v = VDat_Read_Int_Since(a.d(0), a.d(1));
             if (v == 1)
                 return Abgelehnt();
             return Wert(genau(v, fehlt(a.d(0)) ? ganz_gerundet(a.d(1)) : 7.0));
         }, NAN_VERWEIGERT},
        // To the first field and read: the 7. Elsewhere the stream's refusal (-1), or a read that
        // fails or gives one of the file's whole numbers.
        {"VDat_Seek", {I(static_cast<long long>(std::strlen(VDAT_KOPF)))}, [inf](const Args &a) {
             VDatOffen o;
             if (!o.bereit)
                 return Wert(inf);
             if (VDat_Seek(static_cast<long>(a.d(0))) != 0)
                 return Abgelehnt();
             int v = 0;
             if (VDat_Read_Field(&v, 'i', 0, 0) != 0)
                 return Abgelehnt();
             return Wert(v == 7 || v == 8 ? v : inf);
         }},
        {"VDat_Write_Data_Version", {D(1.5)}, [](const Args &a) { return zurueckgelesen(a.d(0), false); },
         NAN_VERWEIGERT},
        {"VDat_Write_Struct_Version", {D(1.2)}, [](const Args &a) { return zurueckgelesen(a.d(0), true); },
         NAN_VERWEIGERT},
        // "ab", a colour segment "rot", a bold "fett", then "cd", each label 10 units a
        // character: they must stand at x, x + 20, x + 50, x + 90, and a label whose place lies
        // beyond the int range is not drawn (nor any after it).
        {"Draw_Message_Text", {I(0), I(0)}, [inf](const Args &a) {
             gezeichnet_x.clear();
             Set_Message_Sheet(&PROTOKOLL_BLATT);
             Draw_Message_Text(a.i(0), a.i(1), "ab\xCE" "C3 rot\xCE" "x\xCE" "Bfett\xCE" "xcd");
             Set_Message_Sheet(nullptr);
             const long long x0 = a.i(0), soll[4] = {x0, x0 + 20, x0 + 50, x0 + 90};
             Ergebnis e;
             for (size_t k = 0; k < gezeichnet_x.size(); ++k)
                 e.werte.push_back(k < 4 && gezeichnet_x[k] == soll[k] ? double(gezeichnet_x[k]) : inf);
             size_t erwartet = 0;
             while (erwartet < 4 && soll[erwartet] <= INT_MAX)
                 ++erwartet;
             if (gezeichnet_x.size() != erwartet)
                 e.werte.push_back(inf);
             return e;
         }},
    };
}

// ---- switches, timers and flags ---------------------------------------------------------------
//
// Each is judged by what it does: a flag is off at 0 and on at every other int, a mode outside
// 1..4 sends a message to the error output, a timer number outside 0..99 is ignored.

struct Mitschrift {
    std::string aus, fehler;
};
Mitschrift mitgeschrieben(const std::function<void()> &tue)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    tue();
    Mitschrift m;
    m.aus = ::testing::internal::GetCapturedStdout();
    m.fehler = ::testing::internal::GetCapturedStderr();
    return m;
}

// Timer 3 started at tick 0, timer `start` at 1000, timer `stop` stopped at 2500: the line the
// stop writes.
std::string zeitmessung(unsigned start, unsigned stop)
{
    const Mitschrift m = mitgeschrieben([&] {
        Switch_Time_Measuring(1);
        WKEClock_Set_Fixed(0);
        Start_Timer(3);
        WKEClock_Set_Fixed(1000);
        Start_Timer(start);
        WKEClock_Set_Fixed(2500);
        Stop_Timer(stop, "t");
    });
    WKEClock_Set_Fixed(-1);
    Ugra_Reset();
    const std::string an = "\n>> Rechenzeitmessung aktiviert\n";
    return m.aus.compare(0, an.size(), an) == 0 ? m.aus.substr(an.size()) : "?" + m.aus;
}
std::string zeitzeile(unsigned n, const char *sekunden)
{
    char zeile[80];
    std::snprintf(zeile, sizeof zeile, ">> Rechenzeit %2d: %10s sec (t)\n", static_cast<int>(n), sekunden);
    return zeile;
}

std::vector<Eintrag> tabelle_schalter()
{
    const double inf = std::numeric_limits<double>::infinity();
    return {
        {"Set_Console_Log", {I(1)}, [](const Args &a) {
             int r = -1;
             const Mitschrift m = mitgeschrieben([&] {
                 Set_Console_Log(a.i(0));
                 r = Console_Log("ab");
             });
             Ugra_Reset();
             const bool an = a.i(0) != 0;
             return Wert(genau(r, an ? 2 : 0) + genau(double(m.aus.size()), an ? 2 : 0));
         }},
        {"Switch_Time_Measuring", {I(1)}, [](const Args &a) {
             const Mitschrift m = mitgeschrieben([&] {
                 Switch_Time_Measuring(a.i(0));
                 WKEClock_Set_Fixed(0);
                 Start_Timer(5);
                 WKEClock_Set_Fixed(500);
                 Stop_Timer(5, nullptr);
             });
             WKEClock_Set_Fixed(-1);
             Ugra_Reset();
             const std::string soll = a.i(0) ? "\n>> Rechenzeitmessung aktiviert\n>> Rechenzeit  5:       0.50 sec\n" : "";
             return Wert(m.aus == soll ? 0 : std::numeric_limits<double>::infinity());
         }},
        // Timer 3 measures 2.5 s unless the swept timer is timer 3 itself (1.5 s).
        {"Start_Timer", {I(7)}, [inf](const Args &a) {
             const unsigned n = a.u(0);
             return Wert(zeitmessung(n, 3) == zeitzeile(3, n == 3 ? "1.50" : "2.50") ? 0 : inf);
         }},
        {"Stop_Timer", {I(3)}, [inf](const Args &a) {
             const unsigned n = a.u(0);
             const std::string zeile = zeitmessung(3, n);
             if (n >= 100)
                 return Wert(zeile.empty() ? 0 : inf);
             if (n == 3)
                 return Wert(zeile == zeitzeile(3, "1.50") ? 0 : inf);
             return Wert(zeile.compare(0, 18, zeitzeile(n, "").substr(0, 18)) == 0 ? 0 : inf);
         }},
        // Mode 1 writes to the standard output; a mode outside 1..4 to the error output.
        {"Set_Message_Mode", {I(1)}, [inf](const Args &a) {
             const Mitschrift m = mitgeschrieben([&] {
                 Set_Message_Mode(a.i(0));
                 Put_Message("Wert");
             });
             Reset_Message_State();
             const int modus = a.i(0);
             if (modus == 1)
                 return Wert(m.aus == "Wert\n" && m.fehler.empty() ? 0 : inf);
             if (modus >= 2 && modus <= 4)
                 return Wert(m.aus.empty() && m.fehler.empty() ? 0 : inf);
             return Wert(m.fehler == "Wert\n" && m.aus.empty() ? 0 : inf);
         }},
        // In mode 0 a message goes to the console (standard output) when the flag is on.
        {"Set_Message_Console", {I(1)}, [inf](const Args &a) {
             const Mitschrift m = mitgeschrieben([&] {
                 Set_Message_Mode(0);
                 Set_Message_Console(a.i(0));
                 Put_Message("Wert");
             });
             Reset_Message_State();
             const bool an = a.i(0) != 0;
             return Wert(m.aus == (an ? "Wert\n" : "") && m.fehler == (an ? "" : "Wert\n") ? 0 : inf);
         }},
        // The line "T a" after the stream has passed it: found again only when rewound first.
        {"Find_Tagged_Line", {I(1)}, [inf](const Args &a) {
             std::FILE *f = std::tmpfile();
             if (!f)
                 return Wert(inf);
             std::fputs("T a\nx\nT b\n", f);
             std::rewind(f);
             const int erste = Find_Tagged_Line(f, "T a", 0);
             const int r = Find_Tagged_Line(f, "T a", a.i(0));
             std::fclose(f);
             return Wert(genau(erste, 1) + genau(r, a.i(0) ? 1 : 0));
         }},
        // A flag other than 0 keeps an existing target.
        {"Copy_Base_File", {I(0)}, [inf](const Args &a) {
             const std::string ordner = vdat_datei().substr(0, vdat_datei().rfind('/'));
             Set_Base_Path((ordner + "/p_").c_str());
             for (const auto &[name, text] : {std::make_pair("a.dat", "neu"), std::make_pair("b.dat", "alt")}) {
                 std::FILE *f = std::fopen((ordner + "/p_" + name).c_str(), "wb");
                 if (f) {
                     std::fputs(text, f);
                     std::fclose(f);
                 }
             }
             const int r = Copy_Base_File("a.dat", "b.dat", a.i(0));
             char inhalt[8] = "";
             if (std::FILE *f = std::fopen((ordner + "/p_b.dat").c_str(), "rb")) {
                 inhalt[std::fread(inhalt, 1, sizeof inhalt - 1, f)] = '\0';
                 std::fclose(f);
             }
             Base_File_Reset();
             const bool behalten = a.i(0) != 0;
             return Wert(genau(r, behalten ? 0 : 1) +
                         (std::string(inhalt) == (behalten ? "alt" : "neu") ? 0 : inf));
         }},
        // The slack stored: n, a negative n 0. No allocation follows here: a slack of INT_MAX
        // adds 2 GiB to every later request, as its header says.
        {"Set_Alloc_Slack", {I(16)}, [](const Args &a) {
             const int r = Set_Alloc_Slack(a.i(0));
             return Wert(genau(r, std::max(a.i(0), 0)));
         }, NICHT_NEGATIV},
    };
}

std::vector<Eintrag> tabelle()
{
    std::vector<Eintrag> t = tabelle_zahlen();
    for (Eintrag &e : tabelle_felder())
        t.push_back(std::move(e));
    for (Eintrag &e : tabelle_dateien())
        t.push_back(std::move(e));
    for (Eintrag &e : tabelle_schalter())
        t.push_back(std::move(e));
    return t;
}

// Not swept here, each for its reason.
const std::map<std::string, std::string> AUSGENOMMEN = {
    {"Copy_Doubles_Alloc", SPEICHER},
    {"Make_Base_Name", PUFFER},
    {"Mem_Calloc", LAUFZEIT},
    {"Mem_Free", QUELLZEILE},
    {"Mem_Malloc", LAUFZEIT},
    {"Mem_Realloc", LAUFZEIT},
    {"Mem_Strdup", QUELLZEILE},
    {"Read_Delimited_Text", PUFFER},
    {"Read_Doubles_Line", PUFFER},
    {"Read_Ints_Line", PUFFER},
    {"Read_Line_Limited", PUFFER},
    {"Read_Text_Line", PUFFER},
    {"Safe_Alloc_2D", SPEICHER},
    {"Safe_Alloc_Zeroed", SPEICHER},
    {"Safe_Realloc", SPEICHER},
    {"Scan_Doubles", PUFFER},
    {"Scan_Ints", PUFFER},
};

class SupportGateSweep : public ::testing::Test {
protected:
    void SetUp() override { zurueck(); }
    void TearDown() override { zurueck(); }
};

}  // namespace

TEST_F(SupportGateSweep, EveryFunctionThatTakesNumbersIsInTheTable)
{
    pruefe_vollstaendig(DECK61_SOURCE_DIR "/support", tabelle(), AUSGENOMMEN);
}

TEST_F(SupportGateSweep, EveryNumericArgumentRefusedOrFinite)
{
    laufe(tabelle(), zurueck);
}

// The calls the sweep found wrong, with what each must give: a capacity of INT_MAX allocated and
// cleared 16 GB (it hung), a radius that is no number gave the area of a circle, a line of length
// 1e300 measured 1e-16 of its length as the distance of a point 1 from it (6.1e283; the point
// (1, 1) lies 1 from the line through (0, 0) and (2, 1e300), by the cross product |(1, 1) x
// (2, 1e300)| / |(2, 1e300)| = |1e300 - 2| / 1e300), and 2 147 483 648 in the words up to 99 gave
// "achtund-Fehler-".
TEST_F(SupportGateSweep, TheCallsFoundWrongGiveTheirFailure)
{
    EXPECT_EQ(PtrArr_new(INT_MAX), nullptr);
    PtrArr p;
    EXPECT_EQ(PtrArr_init(&p, PTRARR_MAX_CAPACITY + 1), 0);
    PtrArr *arr = PtrArr_new(1);
    static int item;
    PtrArr_set(arr, INT_MAX - 1, &item);
    EXPECT_EQ(PtrArr_get(arr, INT_MAX - 1), nullptr);
    EXPECT_EQ(PtrArr_capacity(arr), 1);
    PtrArr_delete(arr);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(Circle_Overlap_Area(1, 1, nan)));
    EXPECT_TRUE(std::isnan(Circle_Overlap_Area(nan, 1, 1)));
    EXPECT_TRUE(std::isnan(Circle_Overlap_Area(-1, 1, 0)));
    // Two unit circles one radius apart: 2 pi/3 - sqrt(3)/2 (the lens of two 120 degree segments).
    EXPECT_NEAR(Circle_Overlap_Area(1, 1, 1), 2 * 3.14159265358979323846 / 3 - std::sqrt(3.0) / 2, 1e-12);

    EXPECT_NEAR(Distance_Point_Line(1, 1, 0, 0, 2, 1e300), 1.0, 1e-12);
    EXPECT_NEAR(Distance_Point_Line(1, 1, 0, 0, 1e300, 2), 1.0, 1e-12);
    // 3-4-5: the point (0, 5) from the line through (0, 0) and (4, 3) lies 4 * 5/5 = 4 away.
    EXPECT_NEAR(Distance_Point_Line(0, 5, 0, 0, 4, 3), 4.0, 1e-12);
    EXPECT_TRUE(std::isnan(Distance_Point_Line(nan, 1, 0, 0, 2, 1)));

    const struct {
        unsigned n;
        const char *words;
    } woerter[] = {{2147483648u, "-Fehler-"}, {100, "-Fehler-"}, {78, "achtundsiebzig"}, {21, "einundzwanzig"}};
    for (const auto &w : woerter)
        EXPECT_STREQ(Number_Words_100(w.n, 0), w.words) << w.n;
    EXPECT_STREQ(Number_Words_1000(1000, 0), "-Fehler-");
    EXPECT_STREQ(Number_Words_Thousand(1000000), "-Fehler-");
    EXPECT_STREQ(Number_Words_Million(1000000000), "-Fehler-");
    EXPECT_STREQ(Number_to_Words(4294967295u),
                 "Viermilliardenzweihundertvierundneunzigmillionenneunhundertsiebenundsechzigtausendzweihundertf\x81nfundneunzig");
}

// The routines that move the caller's points passed an infinity on as a coordinate (a square
// scaled by inf about its centre, a segment offset by inf, points turned about an infinite
// origin); each such coordinate must be NaN, and a finite call keeps its value.
TEST_F(SupportGateSweep, PointsMovedBeyondNumbersBecomeNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *name;
        std::function<void(Quadrat &)> bewege;
    } faelle[] = {
        {"Scale_About_Centroid", [&](Quadrat &q) { Scale_About_Centroid(4, q.x, q.y, inf); }},
        {"Grow_About_Centroid", [&](Quadrat &q) { Grow_About_Centroid(4, q.x, q.y, inf, 0.1); }},
        {"Offset_Vertices_Bisector", [&](Quadrat &q) { Offset_Vertices_Bisector(4, q.x, q.y, -inf); }},
        {"Offset_Segment", [&](Quadrat &q) { Offset_Segment(&q.x[0], &q.y[0], &q.x[1], &q.y[1], inf); }},
        {"Project_Points_on_Line", [&](Quadrat &q) { Project_Points_on_Line(4, q.x, q.y, inf, 0, 2, 1); }},
        {"Flip_Y_Counterclockwise", [&](Quadrat &q) {
             Quadrat o;
             Flip_Y_Counterclockwise(4, q.x, q.y, inf, o.x, o.y);
             q = o;
         }},
        {"Rotate_Scale_Points", [&](Quadrat &q) { Rotate_Scale_Points(q.x, q.y, 4, 0.5, 0.5, 0.3, inf); }},
        {"Unrotate_Scale_Points", [&](Quadrat &q) { Unrotate_Scale_Points(q.x, q.y, 4, -inf, 0.5, 0.3, 2); }},
    };
    for (const auto &f : faelle) {
        Quadrat q;
        f.bewege(q);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FALSE(std::isinf(q.x[k])) << f.name << " x[" << k << "]";
            EXPECT_FALSE(std::isinf(q.y[k])) << f.name << " y[" << k << "]";
        }
    }
    // The point (1, 0) turned by 90 degrees about the origin and doubled: x' = 2 (cos a x + sin a y)
    // = 0, y' = 2 (cos a y - sin a x) = -2.
    double x[1] = {1}, y[1] = {0};
    Rotate_Scale_Points(x, y, 1, 0, 0, 3.14159265358979323846 / 2, 2);
    EXPECT_NEAR(x[0], 0.0, 1e-12);
    EXPECT_NEAR(y[0], -2.0, 1e-12);

    // The line through (0, 0), (1, 10), (2, 20) continued to x = 3 gives 30; to x = inf no number.
    static const double xs[3] = {2, 0, 1}, ys[3] = {20, 0, 10};
    EXPECT_NEAR(Interpolate_Unsorted(3, xs, ys, 3), 30.0, 1e-12);
    EXPECT_TRUE(std::isnan(Interpolate_Unsorted(3, xs, ys, inf)));
    EXPECT_TRUE(std::isnan(Interpolate_Unsorted(3, xs, ys, -inf)));
}

// The readers that take the size of the caller's buffer: a size below 1 is refused as each header
// says, and nothing is stored (a size turned into a huge unsigned count would write beyond the
// buffer). The guard value in every element shows a store.
TEST_F(SupportGateSweep, BufferSizesBelowOneStoreNothing)
{
    constexpr double MARKE = -7.25;
    const struct {
        const char *name;
        int soll;  // the refusal; for the Line readers the line is still read (1)
        std::function<int(std::FILE *, char *, double *, int *, int)> lies;
    } faelle[] = {
        {"Read_Doubles_Line", 1, [](std::FILE *f, char *, double *d, int *, int n) { return Read_Doubles_Line(f, d, n); }},
        {"Read_Ints_Line", 1, [](std::FILE *f, char *, double *, int *i, int n) { return Read_Ints_Line(f, i, n); }},
        {"Scan_Doubles", 0, [](std::FILE *f, char *, double *d, int *, int n) { return Scan_Doubles(f, d, n); }},
        {"Scan_Ints", 0, [](std::FILE *f, char *, double *, int *i, int n) { return Scan_Ints(f, i, n); }},
        {"Read_Text_Line", 0, [](std::FILE *f, char *t, double *, int *, int n) { return Read_Text_Line(t, n, f) ? 1 : 0; }},
        {"Read_Line_Limited", -1, [](std::FILE *f, char *t, double *, int *, int n) { return Read_Line_Limited(f, t, n); }},
        {"Read_Delimited_Text", -1, [](std::FILE *f, char *t, double *, int *, int n) { return Read_Delimited_Text(f, t, n, '"', '"'); }},
        {"Make_Base_Name", 0, [](std::FILE *, char *t, double *, int *, int n) { return Make_Base_Name(t, "a.dat", n) ? 1 : 0; }},
    };
    for (const auto &fall : faelle) {
        for (int n : {0, -1, INT_MIN}) {
            std::FILE *f = std::tmpfile();
            ASSERT_NE(f, nullptr);
            std::fputs("\"12 34\"\n", f);
            std::rewind(f);
            char text[4] = {'x', 'x', 'x', 'x'};
            double d[2] = {MARKE, MARKE};
            int i[2] = {-7, -7};
            EXPECT_EQ(fall.lies(f, text, d, i, n), fall.soll) << fall.name << " " << n;
            std::fclose(f);
            for (char c : text)
                EXPECT_EQ(c, 'x') << fall.name << " " << n;
            EXPECT_TRUE(d[0] == MARKE && d[1] == MARKE && i[0] == -7 && i[1] == -7) << fall.name << " " << n;
        }
    }
}

// The edges of the versioned file's numbers. An i default is rounded half away from zero and must
// land in the int range: 2147483647.4 gives INT_MAX, 2147483647.5 rounds to 2^31 and has no int
// (it gave INT_MAX, a value the caller never asked for). A version is written with six decimals:
// 1e56 takes 57 digits and the decimals, 64 characters, which a reader takes back; 1e57 takes 65
// and is refused. An offset beyond any file is no failure of the seek, but nothing is read there.
TEST_F(SupportGateSweep, VersionedFileEdgesOfItsNumbers)
{
    const struct {
        double def;
        int soll;  // 1: refused (the failure value of VDat_Read_Int_Since)
    } vorgaben[] = {{2147483647.4, INT_MAX}, {2147483647.5, 1}, {-2147483648.4, INT_MIN},
                    {-2147483648.5, 1},      {-2.5, -3},         {2.5, 3}};
    for (const auto &v : vorgaben) {
        VDatOffen o;
        ASSERT_TRUE(o.bereit);
        EXPECT_EQ(VDat_Read_Int_Since(1.5, v.def), v.soll) << v.def;
        int feld = -12345;
        EXPECT_EQ(VDat_Read_Field(&feld, 'i', 1.5, v.def), v.soll == 1 ? 1 : 0) << v.def;
        EXPECT_EQ(feld, v.soll == 1 ? -12345 : v.soll) << v.def;
    }

    for (const double version : {1e56, 1e57}) {
        const Ergebnis e = zurueckgelesen(version, false);
        if (version == 1e56) {
            ASSERT_EQ(e.werte.size(), 1u);
            EXPECT_EQ(e.werte[0], 1e56);
        } else {
            EXPECT_TRUE(e.abgelehnt);
        }
    }

    for (const long weit : {LONG_MAX, LONG_MIN, -1L}) {
        VDatOffen o;
        ASSERT_TRUE(o.bereit);
        const int r = VDat_Seek(weit);
        int feld = -12345;
        EXPECT_TRUE(r == -1 || VDat_Read_Field(&feld, 'i', 0, 0) == 1) << weit;
        EXPECT_EQ(feld, -12345) << weit;
    }
}
