// Drawing-file writer: header tables and entities of the Linograf drawing file.

#include "output/linograf.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "output/oliplot_intern.h"
#include "support/geometry.h"

namespace {

struct LinografState {
    FILE *file = nullptr;
    double scale = 0;
    int colours = 5;
    int pen = 0;
    int filling = 0;
    int line_type = 0;
    int font = 0;
    int point = 1;
    int edge = 1;
    int suppress_areas = 0;
};

LinografState &L()
{
    static LinografState state;
    return state;
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Mirrored y: reflected about the window when the window's y runs backward.
double my(double y)
{
    const oliplot::State &s = oliplot::S();
    return s.y_backward ? s.window_y_sum - y : y;
}

bool finite_all(int n, const double *v)
{
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

const char *const kFontNames[6] = {" 0.18 ", " 0.20 ", " 0.35 ", " 0.50 ", " 0.70 ", " 1.0  "};
const int kFontFlag[6] = {0, 0, 1, 0, 1, 1};
const double kFontSize[6] = {1.8, 2.0, 3.5, 5.0, 7.0, 10.0};
const double kPenWidth[7] = {0.18, 0.20, 0.35, 0.50, 0.75, 1.00, 0.02};

// A header needs finite numbers and the scale of an opened mirror (the scale line writes
// 100 / scale): without them nothing is written.
bool header_writable(FILE *f, double ox, double oy, double width, double height)
{
    const double v[5] = {ox, oy, width, height, L().scale};
    return f && finite_all(5, v) && L().scale > 0;
}

void write_start(FILE *f, const char *title, double width, double height)
{
    std::fprintf(f, "vexa-Linograf (1.0)A\n%s\n%lf %lf\n0\n\n*TABLES\n", title ? title : "",
                 width, height);
}

void write_pens(FILE *f, int n, int count)
{
    std::fprintf(f, "-pens %d\n", count);
    for (int c = 0; c <= n; ++c)
        for (int k = 0; k < 7; ++k)
            std::fprintf(f, " %d  %lf %d\n", 7 * c + k, kPenWidth[k], c);
}

void write_tail(FILE *f, double ox, double oy)
{
    double scale = L().scale;
    std::fprintf(f, "-coordinates 1\n 0 \xAE" "1:%.0lf\xAF %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n",
                 100.0 / scale, 100.0 / scale, ox * scale + 0.0, oy * scale + 0.0);
    std::fputs("-layers 5\n"
               " 0 \xAE" "Folie 1\xAF 1 1 \xAE" "Schnitt\xAF\n"
               " 1 \xAE" "Folie 2\xAF 1 1 \xAE" "Bewehrung\xAF\n"
               " 2 \xAE" "Folie 3\xAF 1 1 \xAE" "Verma\xE1ung\xAF\n"
               " 3 \xAE" "Folie 4\xAF 1 1 \xAE" "Schraffur\xAF\n"
               " 4 \xAE" "Folie 5\xAF 1 1 \xAE" "Texte\xAF\n"
               "*EOT\n\n",
               f);
    L().point = 1;
    L().edge = 1;
}

int open_with(FILE *file, double x1, double y1, double x2, double y2, double scale, double rot,
              const char *title, Linograf_HeaderFct header)
{
    const double v[6] = {x1, y1, x2, y2, scale, rot};
    if (!file || !finite_all(6, v) || scale <= 0) {
        L().file = nullptr;
        return 1;
    }
    double cx[4] = {x1, x2, x2, x1}, cy[4] = {y1, y1, y2, y2};
    Rotate_Scale_Points(cx, cy, 4, 0, 0, rot, 1);
    double xmin = cx[0], xmax = cx[0], ymin = cy[0], ymax = cy[0];
    for (int i = 1; i < 4; ++i) {
        xmin = std::fmin(xmin, cx[i]);
        xmax = std::fmax(xmax, cx[i]);
        ymin = std::fmin(ymin, cy[i]);
        ymax = std::fmax(ymax, cy[i]);
    }
    // A window whose paper size or origin on paper is beyond every number has no header.
    const double paper[4] = {xmin * scale, ymin * scale, (xmax - xmin) * scale, (ymax - ymin) * scale};
    if (!finite_all(4, paper)) {
        L().file = nullptr;
        return 1;
    }
    L().file = file;
    L().scale = scale;
    (header ? header : Linograf_WriteHeader)(file, title, -xmin, -ymin, (xmax - xmin) * scale,
                                             (ymax - ymin) * scale);
    std::fputs("*ENTITIES\n-setcoorsys 0\n-setlayer 0\n", file);
    Linograf_SetPen(0);
    Linograf_SetFilling(0);
    Linograf_SetLineType(0);
    Linograf_SetFont(0);
    return 0;
}

void edge_text(FILE *f, int edge, int point, double x, double y, int next, int kind,
               double radius, bool four_decimals)
{
    if (four_decimals)
        std::fprintf(f, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 %d %lf )", edge, point, x, my(y),
                     next, L().pen, kind, radius);
    else if (kind == 1 || radius == 0)
        std::fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d 0.0 )", edge, point, x, my(y),
                     next, L().pen, kind);
    else
        std::fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d %lf )", edge, point, x, my(y),
                     next, L().pen, kind, radius);
}

}  // namespace

int Linograf_Open(FILE *file, double x1, double y1, double x2, double y2, double scale,
                  double rot, const char *title, Linograf_HeaderFct header)
{
    return open_with(file, x1, y1, x2, y2, scale, rot, title, header);
}

int Linograf_OpenF(FILE *file, double x1, double y1, double x2, double y2, double scale,
                   double rot, const char *format, ...)
{
    char title[256] = "";
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(title, sizeof title, format, args);
        va_end(args);
    }
    return open_with(file, x1, y1, x2, y2, scale, rot, title, Linograf_WriteHeader);
}

int Linograf_OpenGreyF(FILE *file, double x1, double y1, double x2, double y2, double scale,
                       double rot, const char *format, ...)
{
    char title[256] = "";
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(title, sizeof title, format, args);
        va_end(args);
    }
    return open_with(file, x1, y1, x2, y2, scale, rot, title, Linograf_WriteHeaderGrey);
}

void Linograf_WriteHeader(FILE *f, const char *title, double ox, double oy, double width,
                          double height)
{
    if (!header_writable(f, ox, oy, width, height))
        return;
    int n = L().colours;
    write_start(f, title, width, height);
    std::fprintf(f, "-colors %d\n", n);
    std::fputs(" 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n", f);
    for (int c = 6; c <= n; ++c)
        std::fprintf(f, "%d  %d %d %d\n", c, 20 * (c - 5), 20 * (c - 5), 20 * (c - 5));
    write_pens(f, n, 7 * n + 7);
    std::fputs("-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n", f);
    std::fputs("-fonts 12\n", f);
    for (int k = 0; k < 12; ++k)
        std::fprintf(f, " %d \xAE%s %s  \xAF 0 %d %lf 0.700000 3.000000 %s 1\n", k,
                     kFontNames[k / 2], k % 2 ? "kursiv" : "normal", kFontFlag[k / 2],
                     kFontSize[k / 2], k % 2 ? "15.000000" : "0.000000");
    std::fprintf(f, "-fillings %d\n", 3 * n + 3);
    for (int c = 0; c <= n; ++c) {
        std::fprintf(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
        std::fprintf(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1,
                     7 * c + 6, 7 * c + 6);
        std::fprintf(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
    }
    write_tail(f, ox, oy);
}

void Linograf_WriteHeaderGrey(FILE *f, const char *title, double ox, double oy, double width,
                              double height)
{
    L().colours = 5;
    if (!header_writable(f, ox, oy, width, height))
        return;
    int n = 5;
    write_start(f, title, width, height);
    std::fputs("-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
               " 5  230 230 230\n",
               f);
    write_pens(f, n, 7 * n + 8);
    std::fprintf(f, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
    std::fputs("-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
               "4 1 0 0.1 20.0\n",
               f);
    std::fputs("-fonts 12\n", f);
    for (int k = 0; k < 12; ++k) {
        const char *name = k == 11 ? " 1.00 " : kFontNames[k / 2];
        std::fprintf(f, " %*d \xAE%s %s  \xAF 0 %d %9lf 0.700000 3.000000 %s 1\n", k < 10 ? 2 : 1,
                     k, name, k % 2 ? "kursiv" : "normal", kFontFlag[k / 2], kFontSize[k / 2],
                     k % 2 ? "15.000000" : "0.000000");
    }
    std::fprintf(f, "-fillings %d\n", n + 3);
    for (int c = 0; c <= n; ++c)
        std::fprintf(f, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
    std::fprintf(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
    std::fprintf(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
    write_tail(f, ox, oy);
}

void Linograf_SetPen(int n) { L().pen = clamp(n, 0, 7 * L().colours + 6); }

void Linograf_SetFilling(int n)
{
    L().filling = n < 0 ? -1 : (n > 3 * L().colours + 2 ? 3 * L().colours + 2 : n);
}

void Linograf_SetLineType(int n) { L().line_type = clamp(n, 0, 3); }
void Linograf_SetFont(int n) { L().font = clamp(n, 0, 11); }

void Linograf_SetLayer(int n)
{
    if (L().file)
        std::fprintf(L().file, "-setlayer %d\n", clamp(n, 0, 4));
}

int Linograf_Close()
{
    FILE *f = L().file;
    if (!f)
        return 0;
    std::fputs("*EOI\n\n", f);
    L().file = nullptr;
    return std::fclose(f);
}

int Linograf_IsOpen() { return L().file != nullptr; }
int Linograf_GetPen() { return L().pen; }
int Linograf_GetFilling() { return L().filling; }
int Linograf_GetLineType() { return L().line_type; }
int Linograf_GetFont() { return L().font; }

void Linograf_GetAttributes(int a[4])
{
    a[0] = L().pen;
    a[1] = L().filling;
    a[2] = L().line_type;
    a[3] = L().font;
}

void Linograf_SetAttributes(const int a[4])
{
    if (!a)
        return;
    L().pen = a[0];
    L().filling = a[1];
    L().line_type = a[2];
    L().font = a[3];
}

void Linograf_MirrorLine(double x1, double y1, double x2, double y2)
{
    FILE *f = L().file;
    const double v[4] = {x1, y1, x2, y2};
    if (!f || !finite_all(4, v))
        return;
    int p = L().point;
    std::fprintf(f, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", L().edge, p, x1, my(y1), p + 1,
                 L().pen, L().line_type);
    std::fprintf(f, "-point @%d %lf %lf\n", p + 1, x2, my(y2));
    L().edge += 1;
    L().point += 2;
}

void Linograf_MirrorArea(int n, const double *x, const double *y, int kind)
{
    FILE *f = L().file;
    if (!f || L().suppress_areas || L().filling < 0 || n < 2 || !x || !y || !finite_all(n, x) ||
        !finite_all(n, y))
        return;
    std::fprintf(f, "-area / 0 %d\n %d", L().filling, n);
    int first = L().point;
    for (int i = 0; i < n; ++i) {
        int next = i + 1 < n ? L().point + 1 : first;
        edge_text(f, L().edge, L().point, x[i], y[i], next, kind, 0, kind == 0 && i == n - 1);
        L().edge += 1;
        L().point += 1;
    }
    std::fputc('\n', f);
}

void Linograf_MirrorAreaContours(int ncontours, const int *counts, const double *x,
                                 const double *y, const double *radius)
{
    FILE *f = L().file;
    if (!f || L().suppress_areas || L().filling < 0 || ncontours < 1 || !counts || !x || !y)
        return;
    int total = 0;
    for (int c = 0; c < ncontours; ++c) {
        if (counts[c] < 2)
            return;
        total += counts[c];
    }
    if (!finite_all(total, x) || !finite_all(total, y) || (radius && !finite_all(total, radius)))
        return;
    std::fprintf(f, "-area / %d %d\n", ncontours - 1, L().filling);
    int k = 0;
    for (int c = 0; c < ncontours; ++c) {
        if (c > 0)
            std::fputc('\n', f);
        std::fprintf(f, " %d", counts[c]);
        int first = L().point;
        for (int i = 0; i < counts[c]; ++i, ++k) {
            int next = i + 1 < counts[c] ? L().point + 1 : first;
            edge_text(f, L().edge, L().point, x[k], y[k], next, 0, radius ? std::fabs(radius[k]) : 0,
                      false);
            L().edge += 1;
            L().point += 1;
        }
    }
    std::fputc('\n', f);
}

int Linograf_SuppressAreas(int on)
{
    int was = L().suppress_areas;
    L().suppress_areas = on;
    return was;
}

void Linograf_MirrorCircle(double cx, double cy, double r)
{
    FILE *f = L().file;
    if (!f || L().filling < 0 || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r))
        return;
    std::fputs("-opengroup\n", f);
    std::fprintf(f, "-area / 0 %d\n 2", L().filling);
    int first = L().point;
    edge_text(f, L().edge, first, cx, cy + r, first + 1, 0, std::fabs(r), false);
    edge_text(f, L().edge + 1, first + 1, cx, cy - r, first, 0, std::fabs(r), false);
    std::fputc('\n', f);
    L().edge += 2;
    L().point += 2;
    std::fputs("-closegroup\n", f);
}

void Linograf_MirrorText(double x, double y, const char *text, int anchor, double angle,
                         int fixed_angle)
{
    FILE *f = L().file;
    if (!f || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(angle))
        return;
    if (!text)
        text = "";
    int len = static_cast<int>(std::strlen(text)) + 1;
    std::fprintf(f, "-text / 1 %d %d 2 1 %d %lf %lf ", len, L().font, anchor, x, my(y));
    if (fixed_angle)
        std::fputs(angle == 90 ? "90." : "0.", f);
    else
        std::fprintf(f, "%lf", angle);
    std::fprintf(f, " 1.2 0. 0.\n    \xAE%s\xAF\n", text);
}

void Linograf_OpenGroup()
{
    if (L().file)
        std::fputs("-opengroup\n", L().file);
}

void Linograf_CloseGroup()
{
    if (L().file)
        std::fputs("-closegroup\n", L().file);
}

int Linograf_Anchor(int vert, int horiz)
{
    int row = vert == 0 ? 0 : (vert == 4 ? 1 : (vert == 2 ? 2 : -1));
    int col = horiz == 3 ? 1 : (horiz == 4 ? 2 : (horiz == 1 ? 3 : -1));
    if (row < 0 || col < 0)
        return 5;
    return 3 * row + col;
}

void Linograf_ResetModule() { L() = LinografState(); }
