#include "envui/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "envui/text_width.h"
#include "envui/window_library.h"
#include "support/geometry.h"
#include "support/sortround.h"

namespace {

struct World {
    double ox = 0, oy = 0, angle = 0, sx = 1, sy = 1;
    int width = 1;
    int style = 0;
};

World &W()
{
    static World w;
    return w;
}

// Half away from zero, held inside the range every pixel routine takes; NaN counts 0.
int round_px(double v)
{
    if (!(v == v))
        return 0;
    const double r = v >= 0 ? v + 0.5 : v - 0.5;
    return static_cast<int>(std::max(-1.0e9, std::min(1.0e9, std::trunc(r))));
}

int trunc_px(double v)
{
    if (!(v == v))
        return 0;
    return static_cast<int>(std::max(-1.0e9, std::min(1.0e9, std::trunc(v))));
}

void to_pixel(double x, double y, int *X, int *Y)
{
    World_to_Pixel(&x, &y);
    *X = round_px(x);
    *Y = round_px(y);
}

// A line between pixel points with the current width and style.
void pixel_line(int X0, int Y0, int X1, int Y1)
{
    const World &w = W();
    if (w.width <= 0)
        return;
    if (w.width == 1) {
        pxLine(X0, Y0, X1, Y1);
        return;
    }
    if (w.width > 3 || w.style == 0) {
        pxTkLn(X0, Y0, X1, Y1, w.width);
        return;
    }
    // Parallel one-pixel copies, each starting the pattern again, so that it stays visible.
    const bool shift_y = static_cast<long long>(X1) - X0 > static_cast<long long>(Y1) - Y0;
    for (int k = 1; k > 1 - w.width; --k) {
        pxSLn(w.style);
        if (shift_y)
            pxLine(X0, Y0 + k, X1, Y1 + k);
        else
            pxLine(X0 + k, Y0, X1 + k, Y1);
    }
}

constexpr double kPixel_Range = Pixel_Coordinate_Range;

bool all_finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// A filled outline; nothing when a corner is no finite number.
void fill_pixels(const std::vector<double> &xs, const std::vector<double> &ys)
{
    for (size_t i = 0; i < xs.size(); ++i)
        if (!all_finite({xs[i], ys[i]}))
            return;
    const int n = static_cast<int>(xs.size());
    std::vector<int> X(static_cast<size_t>(n)), Y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        to_pixel(xs[i], ys[i], &X[i], &Y[i]);
    pxFill(n, X.data(), Y.data());
}

int text_len(const char *text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

const int kDotRows[16] = {0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0,
                          0x5555, 0, 0x5555, 0, 0x5555, 0, 0x5555, 0};
const int kWaveRows[16] = {0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006,
                           0x0810, 0x0660, 0x9189, 0x6006, 0x0810, 0x0660, 0x9189, 0x6006};
const int kLineRows[16] = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111,
                           0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111};

}  // namespace

// ---- transform and state ----

// Liang-Barsky against the pixel range.
bool Clip_to_Pixel_Range(double &x0, double &y0, double &x1, double &y1)
{
    if (!all_finite({x0, y0, x1, y1}))
        return false;
    const double dx = x1 - x0, dy = y1 - y0;
    if (!all_finite({dx, dy}))
        return false;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + kPixel_Range, kPixel_Range - x0, y0 + kPixel_Range, kPixel_Range - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}


void Set_World_Transform(double origin_x, double origin_y, double angle, double x_scale, double y_scale)
{
    World &w = W();
    w.ox = origin_x;
    w.oy = origin_y;
    w.angle = angle;
    w.sx = x_scale;
    w.sy = y_scale;
}

double Get_World_X_Scale() { return W().sx; }
double Get_World_Y_Scale() { return W().sy; }

void World_to_Pixel(double *x, double *y)
{
    if (!x || !y)
        return;
    const World &w = W();
    const double c = std::cos(w.angle), s = std::sin(w.angle);
    const double dx = *x - w.ox, dy = *y - w.oy;
    *x = w.sx * (c * dx + s * dy);
    *y = w.sy * (c * dy - s * dx);
}

void World_to_Pixel_Partial(double *x, double *y)
{
    if (x && y) {
        World_to_Pixel(x, y);
        return;
    }
    if (x)
        *x *= W().sx;
    if (y)
        *y *= W().sy;
}

void Pixel_to_World(double *x, double *y)
{
    if (!x || !y)
        return;
    const World &w = W();
    const double X = w.sx != 0 ? *x / w.sx : 0;
    const double Y = w.sy != 0 ? *y / w.sy : 0;
    const double c = std::cos(w.angle), s = std::sin(w.angle);
    *x = X * c - Y * s + w.ox;
    *y = X * s + Y * c + w.oy;
}

double World_Distance_in_Pixels(double x1, double y1, double x2, double y2)
{
    World_to_Pixel(&x1, &y1);
    World_to_Pixel(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Set_World_Line_Width(int pixels) { W().width = pixels; }

void Set_World_Line_Style(int style)
{
    W().style = style;
    pxSLn(style);
}

int Get_World_Line_Style() { return W().style; }

// ---- lines and areas ----

void Draw_World_Dot(double x, double y)
{
    if (!all_finite({x, y}))
        return;
    int X, Y;
    to_pixel(x, y, &X, &Y);
    const int r = round_px(W().width / 2.0);
    if (r <= 1) {
        pxDot(X, Y);
        return;
    }
    int xs[72], ys[72];
    for (int i = 0; i < 72; ++i) {
        const double phi = i * 5.0 * M_PI / 180.0;
        xs[i] = round_px(X + r * std::cos(phi));
        ys[i] = round_px(Y + r * std::sin(phi));
    }
    pxFill(72, xs, ys);
}

void Draw_World_Line(double x0, double y0, double x1, double y1)
{
    World_to_Pixel(&x0, &y0);
    World_to_Pixel(&x1, &y1);
    if (!Clip_to_Pixel_Range(x0, y0, x1, y1))
        return;
    pixel_line(round_px(x0), round_px(y0), round_px(x1), round_px(y1));
}

void Fill_World_Bar(double x0, double y0, double x1, double y1, double width, const int *pattern)
{
    const double dx = x1 - x0;
    double s, c;
    if (dx > -0.00001 && dx < 0.00001) {
        s = 1;
        c = 6.123233995736766e-17;
    } else {
        const double a = std::atan((y1 - y0) / dx);
        s = std::sin(a);
        c = std::cos(a);
    }
    const double hs = s * width / 2, hc = c * width / 2;
    const std::vector<double> xs = {x0 - hs, x1 - hs, x1 + hs, x0 + hs};
    const std::vector<double> ys = {y0 + hc, y1 + hc, y1 - hc, y0 - hc};
    if (pattern)
        pxSUFA(pattern);
    fill_pixels(xs, ys);
    if (pattern)
        pxSFA(0);
}

void Draw_World_Rect(double x0, double y0, double x1, double y1)
{
    Draw_World_Line(x0, y0, x1, y0);
    Draw_World_Line(x1, y0, x1, y1);
    Draw_World_Line(x1, y1, x0, y1);
    Draw_World_Line(x0, y1, x0, y0);
}

void Draw_World_Rect_Centred(double cx, double cy, double width, double height)
{
    const double x0 = cx - width / 2, y0 = cy - height / 2;
    Draw_World_Rect(x0, y0, x0 + width, y0 + height);
}

void Fill_World_Rect(double x0, double y0, double x1, double y1)
{
    if (!all_finite({x0, y0, x1, y1}))
        return;
    int X0, Y0, X1, Y1;
    to_pixel(x0, y0, &X0, &Y0);
    to_pixel(x1, y1, &X1, &Y1);
    pxRect(X0, Y0, X1, Y1);
}

void Fill_World_Rect_Centred(double cx, double cy, double width, double height)
{
    const double x0 = cx - width / 2, y0 = cy - height / 2;
    Fill_World_Rect(x0, y0, x0 + width, y0 + height);
}

void Erase_World_Rect(double x0, double y0, double x1, double y1)
{
    const int old = pxQFgc();
    pxFgc(-1);
    Fill_World_Rect(x0, y0, x1, y1);
    pxFgc(old);
}

namespace {

void circle_points(double cx, double cy, double r, double xs[73], double ys[73])
{
    for (int i = 0; i <= 72; ++i) {
        const double phi = i * 5.0 * M_PI / 180.0;
        xs[i] = cx + r * std::cos(phi);
        ys[i] = cy + r * std::sin(phi);
    }
}

}  // namespace

void Draw_World_Circle(double cx, double cy, double radius)
{
    double xs[73], ys[73];
    circle_points(cx, cy, radius, xs, ys);
    for (int i = 0; i < 72; ++i)
        Draw_World_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void Fill_World_Circle(double cx, double cy, double radius)
{
    if (!all_finite({cx, cy, radius}))
        return;
    double xs[73], ys[73];
    circle_points(cx, cy, radius, xs, ys);
    int X[72], Y[72];
    for (int i = 0; i < 72; ++i)
        to_pixel(xs[i], ys[i], &X[i], &Y[i]);
    pxFill(72, X, Y);
}

void Draw_World_Polygon(int n, const double *xs, const double *ys)
{
    if (!xs || !ys || n < 2)
        return;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        Draw_World_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void Fill_World_Polygon(int n, const double *xs, const double *ys)
{
    if (!xs || !ys || n < 3)
        return;
    fill_pixels(std::vector<double>(xs, xs + n), std::vector<double>(ys, ys + n));
}

void Draw_World_Arrow(double x0, double y0, double x1, double y1, double head_length, double head_width,
                      int filled)
{
    const double D = std::hypot(x1 - x0, y1 - y0);
    const double L = std::min(head_length, D);
    const double Wd = std::min(head_width, L);
    const double A = Direction_Angle(x0, y0, x1, y1);
    double px[4] = {x0, x1, x1, x1};
    double py[4] = {y0, y1, y1, y1};
    Rotate_Scale_Points(px, py, 4, 0, 0, A, 1);
    px[2] = px[1] - L;
    py[2] = py[1] - Wd / 2;
    px[3] = px[1] - L;
    py[3] = py[1] + Wd / 2;
    Unrotate_Scale_Points(px, py, 4, 0, 0, A, 1);
    Draw_World_Line(x0, y0, x1, y1);
    if (filled == 1) {
        fill_pixels({x1, px[2], px[3]}, {y1, py[2], py[3]});
    } else {
        Draw_World_Line(px[2], py[2], x1, y1);
        Draw_World_Line(px[3], py[3], x1, y1);
    }
}

void Draw_Axis_Cross(double x, double y, const char *x_label, const char *y_label, double x_length,
                     double y_length, double angle, double scale)
{
    if (scale == 0 || !std::isfinite(scale))
        return;
    const double h = 10 / scale;
    double px[2] = {0, x_length / scale};
    double py[2] = {0, y_length / scale};
    Unrotate_Scale_Points(px, py, 2, x, y, angle, 1);
    const double X0 = px[0], Y0 = py[0], X1 = px[1], Y1 = py[1];
    Draw_World_Arrow(X0, Y0, X1, Y0, h, 0.8 * h, 1);
    Draw_World_Arrow(X0, Y0, X0, Y1, h, 0.8 * h, 1);
    Pop_RFont(4096);
    int X, Y;
    if (y_label) {
        to_pixel(X0 + 0.6 * h, Y1, &X, &Y);
        pxText(X, Y, y_label, text_len(y_label));
    }
    if (x_label) {
        to_pixel(X1, Y0 - 0.6 * h, &X, &Y);
        pxText(X, Y, x_label, text_len(x_label));
    }
    Push_RFont();
}

void Draw_Axis_Cross_Ex(double x, double y, const char *x_label, const char *y_label, double /*ignored*/,
                        double x_length, double y_length, double angle, double scale)
{
    Draw_Axis_Cross(x, y, x_label, y_label, x_length, y_length, angle, scale);
}

void Draw_Dimension_Line(int mode, double x0, double y0, double x1, double y1, const char *text,
                         const char *small_text, double extension)
{
    const World &w = W();
    // Both scales divide below; with a zero scale there is no picture to draw into.
    if (w.sx == 0 || w.sy == 0 || !std::isfinite(w.sx) || !std::isfinite(w.sy))
        return;
    const bool has_text = text && *text, has_small = small_text && *small_text;
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0, 0);
    int box[4];
    int w1 = 0, w2 = 0;
    pxChH(12);
    if (has_text) {
        pxQGTX(text, text_len(text), box);
        w1 = box[2] - box[0];
    }
    pxChH(8.4);
    if (has_small) {
        pxQGTX(small_text, text_len(small_text), box);
        w2 = box[2] - box[0];
    }
    const double Wt = w1 + w2;

    if (mode == 0) {
        double px = 0, py = y0;
        Pixel_to_World(&px, &py);
        y0 = py;
        py = y1;
        Pixel_to_World(&px, &py);
        y1 = py;
    } else if (mode == 1) {
        double px = x0, py = 0;
        Pixel_to_World(&px, &py);
        x0 = px;
        px = x1;
        Pixel_to_World(&px, &py);
        x1 = px;
    }

    const double A = Direction_Angle(x0, y0, x1, y1);
    double ru[2] = {x0, x1}, rv[2] = {y0, y1};
    Rotate_Scale_Points(ru, rv, 2, 0, 0, A, 1);
    const double u0 = ru[0], u1 = ru[1], v = rv[0];
    const double e = 5 / std::fabs(w.sx);
    const double sgn = u1 < u0 ? -1 : 1;
    const double t = sgn * e;
    const double d = extension / std::fabs(w.sy);
    const double h = 10 / std::fabs(w.sy);
    const double m = (u0 + u1) / 2;
    // P2 .. P9 of the rotated frame. The small text (the half centimetre) follows the length
    // at its reading end, raised: "1.24" then "5". Placed before it, at m - W/2, it would read
    // "51.24" on an upright text.
    double px[8] = {u0, u0 - t, u0, u1, u1 + t, u1, m, m + sgn * Wt / (2 * std::fabs(w.sx))};
    double py[8] = {v - e, v, v + d, v - e, v, v + d, v + h, v + h + sgn * d / 2};
    Unrotate_Scale_Points(px, py, 8, 0, 0, A, 1);
    int X[8], Y[8];
    for (int i = 0; i < 8; ++i)
        to_pixel(px[i], py[i], &X[i], &Y[i]);
    pixel_line(X[1], Y[1], X[4], Y[4]);  // P3-P6
    pixel_line(X[0], Y[0], X[2], Y[2]);  // P2-P4
    pixel_line(X[3], Y[3], X[5], Y[5]);  // P5-P7

    pxOrnt(M_PI - A, 0);
    if (has_text) {
        pxChH(12);
        pxGBTt(X[6], Y[6], X[6], Y[6], text, text_len(text), 210);
    }
    if (has_small) {
        pxChH(8.4);
        pxGBTt(X[7], Y[7], X[7], Y[7], small_text, text_len(small_text), 210);
    }
}

int Dimension_Texts(double length, char text[32], char small_text[8])
{
    text[0] = '\0';
    small_text[0] = '\0';
    const double L = Round_Decimals(length, 3);
    if (!(L >= 0.01) || !(L < 1e12))
        return 0;
    const double c = 100 * L;
    long long n = static_cast<long long>(c + 0.0001);
    const double q = Round_Decimals(c - static_cast<double>(n), 2);
    const bool five = q >= 0.25 && q < 0.74999;
    if (five)
        std::snprintf(small_text, 8, "5");
    if (L < 1) {
        if (five)
            std::snprintf(text, 32, "%lld", n);
        else
            std::snprintf(text, 32, "%.0f", c);
    } else {
        if (Round_Decimals(c - 0.75 - static_cast<double>(n), 2) >= 0)
            ++n;
        std::snprintf(text, 32, "%.2f", static_cast<double>(n) * 0.01);
    }
    return 1;
}

void Draw_Dimension(int mode, double x0, double y0, double x1, double y1, double extension)
{
    // The length is measured in world units: pixel values of modes 0 and 1 are converted first.
    double wx0 = x0, wy0 = y0, wx1 = x1, wy1 = y1;
    if (mode == 0) {
        double px = 0, py = y0;
        Pixel_to_World(&px, &py);
        wy0 = py;
        py = y1;
        Pixel_to_World(&px, &py);
        wy1 = py;
    } else if (mode == 1) {
        double px = x0, py = 0;
        Pixel_to_World(&px, &py);
        wx0 = px;
        px = x1;
        Pixel_to_World(&px, &py);
        wx1 = px;
    }
    char text[32], small_text[8];
    if (!Dimension_Texts(std::hypot(wx1 - wx0, wy1 - wy0), text, small_text))
        return;
    Draw_Dimension_Line(mode, x0, y0, x1, y1, text, small_text, extension);
}

// ---- texts ----

void Draw_World_Text(double x, double y, const char *text, int font)
{
    Draw_World_Text_Styled(x, y, text, font, 0);
}

void Draw_World_Text_Heavy(double x, double y, const char *text, int font)
{
    Draw_World_Text_Styled(x, y, text, font, 1);
}

void Draw_World_Text_Styled(double x, double y, const char *text, int font, int heavy)
{
    int X, Y;
    to_pixel(x, y, &X, &Y);
    Pop_RFont(font);
    pxText(X, Y, text, text_len(text));
    if (heavy)
        pxText(X + 1, Y, text, text_len(text));
    Push_RFont();
}

void Draw_World_Text_Right(double x, double y, const char *text, int font)
{
    int X, Y;
    to_pixel(x, y, &X, &Y);
    const int width = Get_Font_Text_Width(text, font & ~RFONT_HEAVY);
    const int left = (font & RFONT_HEAVY) ? X - width : X - (width - 2);
    Pop_RFont(font);
    pxText(left, Y, text, text_len(text));
    Push_RFont();
}

void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int vertical_mode,
                             int horizontal_mode)
{
    const int h = horizontal_mode == 1 ? 4 : horizontal_mode == 4 ? 2 : 1;
    const int v = vertical_mode == 0 ? 0 : vertical_mode == 4 ? 8 : 24;
    int X, Y;
    to_pixel(x, y, &X, &Y);
    Pop_RFont(font);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, text_len(text), 200 + v + h);
    Push_RFont();
}

int Get_Text_Width_with_Margin(const char *text, int font)
{
    const int width = Get_Font_Text_Width(text, font & ~RFONT_HEAVY);
    return (font & RFONT_HEAVY) ? width + 5 : width + 3;
}

// ---- text fields ----

namespace {

void text_field_box(int x, int y, double characters)
{
    pxRect(x - 1, y + 3, trunc_px(x + 8 * characters), y - 10);
}

}  // namespace

void Fill_Text_Field(int x, int y, double characters, int colour)
{
    pxFgc(colour);
    text_field_box(x, y, characters);
}

void Clear_Text_Field(int x, int y, double characters)
{
    const int old = pxQFgc();
    pxFgc(GetWKEColor(-1));
    text_field_box(x, y, characters);
    pxFgc(old);
}

void Draw_Colored_Text(int x, int y, const char *text, int font, int colour)
{
    const int old = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, text_len(text));
    Push_RFont();
    pxFgc(old);
}

void Draw_Text_Field(int x, int y, const char *text, int font, int state)
{
    Draw_Colored_Text(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

// ---- fill patterns and animation ----

void Set_Dot_Fill_Pattern() { pxSUFA(kDotRows); }
void Set_Wave_Fill_Pattern() { pxSUFA(kWaveRows); }
void Set_Line_Fill_Pattern() { pxSUFA(kLineRows); }

void Animate_Zoom_Frame(int x0, int y0, int x1, int y1, int X0, int Y0, int X1, int Y1)
{
    const int old = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    const float dx0 = (static_cast<float>(X0) - x0) / 6, dy0 = (static_cast<float>(Y0) - y0) / 6;
    const float dx1 = (static_cast<float>(X1) - x1) / 6, dy1 = (static_cast<float>(Y1) - y1) / 6;
    for (int i = 0; i <= 6; ++i) {
        const int a = trunc_px(x0 + i * dx0), b = trunc_px(y0 + i * dy0);
        const int c = trunc_px(x1 + i * dx1), d = trunc_px(y1 + i * dy1);
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(a, b, c, b);
            pxLine(c, b, c, d);
            pxLine(c, d, a, d);
            pxLine(a, d, a, b);
            if (pass == 0) {
                pxFlsh();
                WKESleep(10);
            }
        }
    }
    pxFgc(old);
    pxSBop(0);
}

void Raster_Drawing_Reset() { W() = World(); }
