#pragma once
// State of the drawing writer shared by its record, shape and dimension sources.

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "output/oliplot.h"
#include "support/geometry.h"
#include "support/minus_zero.h"

namespace oliplot {

struct State {
    FILE *stream = nullptr;
    FILE *saved_stream = nullptr;
    double sx = 0, sy = 0, smax = 0;
    double rot = 0;
    // The point of the rotated model that lies at paper 0, 0 (a chart far from zero is scaled
    // from its axes' crossing, so that its window stays on the page); 0, 0 for every other block.
    double ox = 0, oy = 0;
    double text_angle = 0;
    bool x_forward = true;
    bool y_backward = false;
    int angle_sign = 1;
    double window_y_sum = 0;
    bool fill_mode = true;
    bool extended = true;
    int fill_r = 0, fill_g = 0, fill_b = 0;
    double fill_lightness = 0;
    int line_r = 0, line_g = 0, line_b = 0;
    double line_lightness = 0;
    double xmin = 1e100, ymin = 1e100, xmax = -1e100, ymax = -1e100;
    double slot_text_angle = 0, slot_rot = 0;
    int slot_linograf[4] = {0, 0, 0, 0};  // drawing-file pen, filling, line type, font
    int dim_text_state = 0;
    int dim_style = 0;
    bool dim_alternate = true;
    int pattern_block_value = 0;
    bool non_finite_said = false;  // once per block
};

State &S();

constexpr double PI = 3.14159265358979323846;

// Rotation of the plot about the origin (no scale).
inline void rotate(double rot, double x, double y, double *xr, double *yr)
{
    *xr = x;
    *yr = y;
    Rotate_Scale_Points(xr, yr, 1, 0, 0, rot, 1);
}
// The inverse rotation.
inline void unrotate(double rot, double x, double y, double *xr, double *yr)
{
    *xr = x;
    *yr = y;
    Unrotate_Scale_Points(xr, yr, 1, 0, 0, rot, 1);
}
inline double direction(double x1, double y1, double x2, double y2)
{
    return Direction_Angle(x1, y1, x2, y2);
}
inline double direction_2pi(double x1, double y1, double x2, double y2)
{
    return Direction_Angle_2Pi(x1, y1, x2, y2);
}

void widen(double x, double y);
// true when every value is a finite number; otherwise false, and the first time in a block a
// message says that an element was left out.
bool drawable(std::initializer_list<double> values);
bool drawable_points(int n, const double *x, const double *y);
// Record 13, the text height in cm; nothing (and said) for a height that is no finite number.
void text_height(double cm);
void paper(double x, double y, double *X, double *Y);  // rotated, from the origin, scaled
// A paper coordinate as the records print it ("%lf", six decimals): one that rounds to zero from
// below is zero, never "-0.000000" (a circle's quarter point, a line on the origin).
inline double printed(double v) { return Without_Minus_Zero(v, 6); }
// Paper coordinates of a point of the rotated model (its origin taken off, scaled).
inline double paper_x(double xr) { return printed(S().sx * (xr - S().ox)); }
inline double paper_y(double yr) { return printed(S().sy * (yr - S().oy)); }
// The block header of OliPlot_Header with the model point (ox, oy) (after rotation) at paper
// 0, 0.
void header_from(FILE *stream, double x1, double y1, double x2, double y2, double sx, double sy,
                 double rot, const OliPlotCaptions *captions, double ox, double oy);
void quoted(const char *text);                          // «text» without a line end
void polygon_record(int n, const double *X, const double *Y, bool trailing_blank);

}  // namespace oliplot
