// Composite shapes of the drawing writer: arcs on a fixed angular grid, circles, rings, sectors,
// slots, rectangles and polygons with holes, bands, hatched strips, boxed and circled labels and
// the legend of the fill patterns.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "output/linograf.h"
#include "output/oliformat.h"
#include "output/oliplot.h"
#include "output/oliplot_intern.h"
#include "output/olitext.h"
#include "platform/oli_view.h"
#include "platform/wke_files.h"
#include "support/basefile.h"
#include "support/sortround.h"

using namespace oliplot;

namespace {

// Start and end angle of an arc in radians, normalised as the grid expects.
void arc_angles(double start, double sweep, double *a0, double *a1)
{
    // Whole turns are taken off in one step: a loop adding 2 pi never ends for a start of
    // -1e20 degrees. Angles that are no finite numbers stay NaN, and the lines refuse them.
    *a0 = start * PI / 180.0;
    *a1 = *a0 + sweep * PI / 180.0;
    if (!std::isfinite(*a0) || !std::isfinite(*a1)) {
        *a0 = *a1 = NAN;
        return;
    }
    double sweep_rad = *a1 - *a0;
    *a0 = std::fmod(*a0, 2 * PI);
    if (*a0 < 0)
        *a0 += 2 * PI;
    *a1 = *a0 + sweep_rad;
    if (*a0 > *a1)
        *a1 += 2 * PI * std::ceil((*a0 - *a1) / (2 * PI));
}

// Circle points around a rotated centre, scaled; y offsets with ysc.
void circle_points(double cx, double cy, double r, int count, bool round, double *X, double *Y)
{
    double cxr, cyr;
    rotate(S().rot, cx, cy, &cxr, &cyr);
    for (int k = 0; k < count; ++k) {
        double g = k * PI / 16.0;
        X[k] = paper_x(cxr + r * std::cos(g));
        Y[k] = round ? paper_y(cyr) + S().sx * r * std::sin(g) : paper_y(cyr + r * std::sin(g));
    }
}

void cap_lines(double cx, double cy, double r, double from)
{
    for (int k = 0; k < 16; ++k) {
        double g0 = from + k * PI / 16.0, g1 = from + (k + 1) * PI / 16.0;
        OliPlot_Line(cx + r * std::cos(g0), cy + r * std::sin(g0), cx + r * std::cos(g1),
                     cy + r * std::sin(g1));
    }
}

// Drawing-file mirror of a filled circle about the rotated centre.
void mirror_circle(double cx, double cy, double r)
{
    if (!Linograf_IsOpen())
        return;
    double cxr, cyr;
    rotate(S().rot, cx, cy, &cxr, &cyr);
    Linograf_MirrorCircle(cxr, cyr, r);
}

// Drawing-file area of a polygon with polygonal and circular holes, all rotated.
void mirror_polygon_with_holes(int n, const double *x, const double *y, int nh, const int *counts,
                               const double *hx, const double *hy, int nc, const double *cx,
                               const double *cy, const double *area)
{
    std::vector<int> c;
    std::vector<double> mx, my, radius;
    auto add = [&](double px, double py, double r) {
        double a, b;
        rotate(S().rot, px, py, &a, &b);
        mx.push_back(a);
        my.push_back(b);
        radius.push_back(r);
    };
    c.push_back(n);
    for (int i = 0; i < n; ++i)
        add(x[i], y[i], 0);
    int offset = 0;
    for (int i = 0; counts && hx && hy && i < nh; ++i) {
        if (counts[i] < 2) {
            offset += counts[i] > 0 ? counts[i] : 0;
            continue;
        }
        c.push_back(counts[i]);
        for (int k = 0; k < counts[i]; ++k)
            add(hx[offset + k], hy[offset + k], 0);
        offset += counts[i];
    }
    for (int j = 0; cx && cy && area && j < nc; ++j) {
        double r = area[j] > 0 ? std::sqrt(area[j] / PI) : 0;
        c.push_back(2);
        add(cx[j], cy[j] + r, r);
        add(cx[j], cy[j] - r, r);
    }
    Linograf_MirrorAreaContours(static_cast<int>(c.size()), c.data(), mx.data(), my.data(),
                                radius.data());
}

int text_length(const char *text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

}  // namespace

void OliPlot_Arc(double cx, double cy, double d, double start, double sweep)
{
    Linograf_OpenGroup();
    double r = d / 2, a0, a1;
    double step = sweep <= 180 ? PI / 32 : PI / 16;
    arc_angles(start, sweep, &a0, &a1);
    double px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
    for (int k = 0;; ++k) {
        double g = k * step;
        if (g >= 4 * PI)
            break;
        if (a0 < g && g <= a1) {
            double qx = cx + r * std::cos(g), qy = cy + r * std::sin(g);
            OliPlot_Line(px, py, qx, qy);
            px = qx;
            py = qy;
        }
        if (Round_Decimals(g - a1, 5) >= 0)
            break;
    }
    OliPlot_Line(px, py, cx + r * std::cos(a1), cy + r * std::sin(a1));
    Linograf_CloseGroup();
}

void OliPlot_ArcOffset(double cx, double cy, double d, double start, double sweep)
{
    Linograf_OpenGroup();
    Linograf_CloseGroup();
    double r = d / 2, a0, a1;
    double step = sweep <= 180 ? PI / 32 : PI / 16;
    arc_angles(start, sweep, &a0, &a1);
    double px = r * std::cos(a0), py = r * std::sin(a0);
    for (int k = 0;; ++k) {
        double g = k * step;
        if (g >= 4 * PI)
            break;
        if (a0 < g && g <= a1) {
            double qx = r * std::cos(g), qy = r * std::sin(g);
            OliPlot_OffsetLine(px, py, qx, qy, cx, cy);
            px = qx;
            py = qy;
        }
        if (Round_Decimals(g - a1, 5) >= 0)
            break;
    }
    OliPlot_OffsetLine(px, py, r * std::cos(a1), r * std::sin(a1), cx, cy);
}

void OliPlot_FillSector(double cx, double cy, double d, double start, double sweep)
{
    if (!drawable({cx, cy, d, start, sweep}))
        return;
    Linograf_OpenGroup();
    Linograf_CloseGroup();
    double r = d / 2, a0, a1;
    arc_angles(start, sweep, &a0, &a1);
    // Turned with the plot like its outline (OliPlot_Arc), then scaled.
    double X[70], Y[70];
    int n = 0;
    paper(cx, cy, &X[n], &Y[n]);
    ++n;
    paper(cx + r * std::cos(a0), cy + r * std::sin(a0), &X[n], &Y[n]);
    ++n;
    for (int k = 1; k <= 64; ++k) {
        double g = k * PI / 16;
        if (a0 < g && g <= a1) {
            paper(cx + r * std::cos(g), cy + r * std::sin(g), &X[n], &Y[n]);
            ++n;
        }
    }
    paper(cx + r * std::cos(a1), cy + r * std::sin(a1), &X[n], &Y[n]);
    ++n;
    widen(cx - d, cy - d);
    widen(cx + d, cy + d);
    polygon_record(n, X, Y, true);
}

void OliPlot_FillCircle(double cx, double cy, double d)
{
    if (!drawable({cx, cy, d}))
        return;
    widen(cx - d, cy - d);
    widen(cx + d, cy + d);
    mirror_circle(cx, cy, d / 2);
    double X[32], Y[32];
    circle_points(cx, cy, d / 2, 32, false, X, Y);
    polygon_record(32, X, Y, false);
}

void OliPlot_FillCircleRound(double cx, double cy, double d)
{
    if (!drawable({cx, cy, d}))
        return;
    widen(cx - d, cy - d);
    widen(cx + d, cy + d);
    mirror_circle(cx, cy, d / 2);
    double X[32], Y[32];
    circle_points(cx, cy, d / 2, 32, true, X, Y);
    polygon_record(32, X, Y, false);
}

void OliPlot_FillRing(double cx, double cy, double d_outer, double d_inner)
{
    if (!drawable({cx, cy, d_outer, d_inner}))
        return;
    widen(cx - d_outer, cy - d_outer);
    widen(cx + d_outer, cy + d_outer);
    if (Linograf_IsOpen()) {
        // Two contours of two half-circle arcs each, about the rotated centre.
        double cxr, cyr;
        rotate(S().rot, cx, cy, &cxr, &cyr);
        double ro = d_outer / 2, ri = d_inner / 2;
        const int counts[2] = {2, 2};
        const double mx[4] = {cxr, cxr, cxr, cxr}, my[4] = {cyr + ro, cyr - ro, cyr + ri, cyr - ri};
        const double radius[4] = {ro, ro, ri, ri};
        Linograf_OpenGroup();
        Linograf_MirrorAreaContours(2, counts, mx, my, radius);
        Linograf_CloseGroup();
    }
    double X[66], Y[66];
    circle_points(cx, cy, d_outer / 2, 33, false, X, Y);
    circle_points(cx, cy, d_inner / 2, 33, false, X + 33, Y + 33);
    polygon_record(66, X, Y, false);
}

void OliPlot_Slot(double cx, double cy, double w, double h)
{
    if (w > h) {
        double r = h / 2, lx = cx - w / 2 + r, rx = cx + w / 2 - r;
        OliPlot_Line(lx, cy + r, rx, cy + r);
        OliPlot_Line(rx, cy - r, lx, cy - r);
        cap_lines(lx, cy, r, PI / 2);
        cap_lines(rx, cy, r, 3 * PI / 2);
    } else {
        double r = w / 2, uy = cy + h / 2, dy = cy - h / 2;
        cap_lines(cx, uy, r, 0);
        OliPlot_Line(cx - r, uy, cx - r, dy);
        cap_lines(cx, dy, r, PI);
        OliPlot_Line(cx + r, dy, cx + r, uy);
    }
}

void OliPlot_FillSlot(double cx, double cy, double w, double h)
{
    if (!drawable({cx, cy, w, h}))
        return;
    double X[34], Y[34];
    int n = 0;
    // Turned with the plot like its outline (OliPlot_Slot), then scaled.
    auto put = [&](double x, double y) {
        paper(x, y, &X[n], &Y[n]);
        ++n;
    };
    if (w > h) {
        double r = h / 2, lx = cx - w / 2 + r, rx = cx + w / 2 - r;
        for (int k = 0; k < 16; ++k)
            put(lx + r * std::cos(PI / 2 + k * PI / 16), cy + r * std::sin(PI / 2 + k * PI / 16));
        put(rx, cy - r);
        for (int k = 0; k < 16; ++k)
            put(rx + r * std::cos(3 * PI / 2 + k * PI / 16),
                cy + r * std::sin(3 * PI / 2 + k * PI / 16));
        put(lx, cy + r);
    } else {
        double r = w / 2, uy = cy + h / 2, dy = cy - h / 2;
        for (int k = 0; k <= 16; ++k)
            put(cx + r * std::cos(k * PI / 16), uy + r * std::sin(k * PI / 16));
        for (int k = 0; k < 16; ++k)
            put(cx + r * std::cos(PI + k * PI / 16), dy + r * std::sin(PI + k * PI / 16));
        put(cx + r, dy);
    }
    widen(cx - w / 2 + h / 2, cy - h / 2);
    widen(cx + w / 2 - h / 2, cy + h / 2);
    polygon_record(n, X, Y, false);
}

void OliPlot_FillRectWithHole(double X1, double Y1, double X2, double Y2, double x1, double y1,
                              double x2, double y2)
{
    // A hole that is no number must not leave the outer rectangle filled as if it had none.
    if (!drawable({X1, Y1, X2, Y2, x1, y1, x2, y2}))
        return;
    int was = Linograf_SuppressAreas(1);
    OliPlot_FillRect(X1, Y1, X2, Y2);
    Linograf_SuppressAreas(was);
    double oa, ob, oc, od, ia, ib, ic, id;
    rotate(S().rot, X1, Y1, &oa, &ob);
    rotate(S().rot, X2, Y2, &oc, &od);
    rotate(S().rot, x1, y1, &ia, &ib);
    rotate(S().rot, x2, y2, &ic, &id);
    double oxmin = std::fmin(oa, oc), oxmax = std::fmax(oa, oc);
    double oymin = std::fmin(ob, od), oymax = std::fmax(ob, od);
    double ixmin = std::fmin(ia, ic), ixmax = std::fmax(ia, ic);
    double iymin = std::fmin(ib, id), iymax = std::fmax(ib, id);
    bool hole = ixmin > oxmin && ixmax < oxmax && iymin > oymin && iymax < oymax;
    if (Linograf_IsOpen()) {
        const int counts[2] = {4, 4};
        const double mx[8] = {oa, oa, oc, oc, ixmin, ixmin, ixmax, ixmax};
        const double my[8] = {ob, od, od, ob, iymin, iymax, iymax, iymin};
        Linograf_MirrorAreaContours(hole ? 2 : 1, counts, mx, my, nullptr);
    }
    if (!S().stream)
        return;
    std::fputs(" 20  0\n", S().stream);
    if (hole && drawable({ixmin, iymax, ixmax, iymin}))
        std::fprintf(S().stream, " 24  %lf %lf %lf %lf\n", paper_x(ixmin), paper_y(iymax),
                     paper_x(ixmax), paper_y(iymin));
}

void OliPlot_FillPolygonWithHoles(int n, const double *x, const double *y, int nh,
                                  const int *counts, const double *hx, const double *hy, int nc,
                                  const double *cx, const double *cy, const double *area)
{
    // Holes belong to their outline: without one nothing is drawn, and a figure with a point,
    // a centre or an area that is no finite number is left out whole (and said), never drawn
    // without the part that cannot be.
    if (n < 1 || !x || !y || !drawable_points(n, x, y))
        return;
    for (int i = 0, offset = 0; counts && hx && hy && i < nh; ++i) {
        const int m = counts[i];
        if (m < 1)
            continue;
        if (!drawable_points(m, hx + offset, hy + offset))
            return;
        offset += m;
    }
    for (int j = 0; cx && cy && area && j < nc; ++j)
        if (!drawable({cx[j], cy[j], area[j], area[j] > 0 ? std::sqrt(area[j] / PI) : 0}))
            return;
    int was = Linograf_SuppressAreas(1);
    OliPlot_Polygon(n, x, y);
    Linograf_SuppressAreas(was);
    if (Linograf_IsOpen() && n >= 2 && x && y)
        mirror_polygon_with_holes(n, x, y, nh, counts, hx, hy, nc, cx, cy, area);
    if (!S().stream)
        return;
    std::fputs(" 20  0\n", S().stream);
    int offset = 0;
    for (int i = 0; counts && hx && hy && i < nh; ++i) {
        int m = counts[i];
        if (m < 1)
            continue;
        std::fprintf(S().stream, " 18 %d", m);
        for (int k = 0; k < m; ++k) {
            double X, Y;
            paper(hx[offset + k], hy[offset + k], &X, &Y);
            std::fprintf(S().stream, " %lf %lf", X, Y);
        }
        std::fputs(" \n", S().stream);
        offset += m;
    }
    for (int j = 0; cx && cy && area && j < nc; ++j) {
        double r = area[j] > 0 ? std::sqrt(area[j] / PI) : 0;
        double X[32], Y[32];
        circle_points(cx[j], cy[j], r, 32, false, X, Y);
        polygon_record(32, X, Y, false);
    }
}

void OliPlot_Band(double x1, double y1, double x2, double y2, double width, int outline)
{
    if (!drawable({x1, y1, x2, y2, width}))
        return;
    double a = direction_2pi(x1, y1, x2, y2);
    double nx = -std::sin(a) * width / 2, ny = std::cos(a) * width / 2;
    double X[4] = {x1 - nx, x2 - nx, x2 + nx, x1 + nx};
    double Y[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
    if (S().fill_mode)
        OliPlot_Quad(X, Y);
    if (outline)
        OliPlot_Polyline(4, X, Y);
}

void OliPlot_HatchedStrip(double x1, double y1, double x2, double y2, double w, int side)
{
    if (!drawable({x1, y1, x2, y2, w}))
        return;
    OliPlot_GroupBegin();
    OliPlot_Raw(" 6 %lf\n", 0.0);
    OliPlot_Raw("%s", " 38 2 0.01 0.55 0\n");
    OliPlot_FillPattern(45);
    double len = std::hypot(x2 - x1, y2 - y1);
    double mx = 0, my = 0;
    if (len > 0 && side >= 0 && side <= 3) {
        double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
        if (side == 0 || side == 2) {
            mx = uy;
            my = -ux;
        } else {
            mx = -uy;
            my = ux;
        }
    }
    double X[4] = {x1, x2, x2 + w * mx, x1 + w * mx};
    double Y[4] = {y1, y2, y2 + w * my, y1 + w * my};
    int was = Linograf_SuppressAreas(1);
    if (S().fill_mode)
        OliPlot_Quad(X, Y);
    Linograf_SuppressAreas(was);
    if (Linograf_IsOpen() && len > 0 && w > 0 && std::isfinite(len / w)) {
        // The drawing file gets hatch lines at 45 degrees instead of the area: one for every w
        // along the line, from the outer edge back to the line.
        Linograf_SetLineType(0);
        Linograf_SetPen(0);
        double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
        int count = static_cast<int>(std::fmin(std::floor(len / w), 10000.0));
        for (int k = 0; k <= count; ++k) {
            double px = x1 + k * w * ux + w * mx, py = y1 + k * w * uy + w * my;
            double qx = px - w * mx + w * ux, qy = py - w * my + w * uy;
            double a, b, c, d;
            rotate(S().rot, px, py, &a, &b);
            rotate(S().rot, qx, qy, &c, &d);
            Linograf_MirrorLine(a, b, c, d);
        }
    }
    OliPlot_GroupEnd();
}

void OliPlot_BoxedText(const char *text, double x, double y, double h, double s)
{
    int len = text_length(text);
    double f = 0.8 * h / s;
    double g = len <= 1 ? f * len : 0.8 * f * len;
    // The box's size comes from the height over the scale: neither may leave a group without
    // its box behind.
    if (!drawable({x, y, h, s, f, g}))
        return;
    OliPlot_GroupBegin();
    OliPlot_FillPattern(0);
    OliPlot_FillRect(x - g, y - f, x + g, y + f);
    OliPlot_Rect(x - g, y - f, x + g, y + f);
    OliPlot_AngledCentredText(x, y, text);
    OliPlot_GroupEnd();
}

void OliPlot_BoxedLabel(double x, double y, double h, double s, const char *text)
{
    if (!drawable({x, y, h, s, h / s}))
        return;
    OliPlot_Raw("%s", " 4 2\n");
    OliPlot_BoxedText(text, x, y, h, s);
}

void OliPlot_BoxedTextH(double x, double y, double h, const char *text)
{
    if (!drawable({x, y, h, h / S().sy}))
        return;
    text_height(h);
    OliPlot_BoxedText(text, x, y, h, S().sy);
}

void OliPlot_BoxedNumber(double x, double y, double h, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    OliPlot_BoxedTextH(x, y, h, text);
}

void OliPlot_CircledText(double x, double y, double h, double s, const char *text)
{
    int len = text_length(text);
    double d = len * 1.52 * h / s;
    if (len == 1)
        d *= 1.5;
    if (!drawable({x, y, h, s, d}))
        return;
    OliPlot_GroupBegin();
    OliPlot_Raw("%s", " 38 0   0\n");
    OliPlot_FillPattern(0);
    OliPlot_Raw("%s", " 4 2\n");
    OliPlot_FillCircle(x, y, d);
    OliPlot_Arc(x, y, d, 0, 360);
    OliPlot_AngledCentredText(x, y, text);
    OliPlot_GroupEnd();
}

void OliPlot_CircledNumber(double x, double y, double h, double s, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    OliPlot_CircledText(x, y, h, s, text);
}

void OliPlot_FillPatternLegend(FILE *stream)
{
    OliText(stream, "%s",
            OLI_BOLD "Auswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:" OLI_RESET);
    // Six fields of 2.5 x 2 cm to a row: 11 rows for the 65 patterns, 22 cm, so that the
    // legend stays on the page below its heading.
    OliPlot_Header(stream, 0, 22, 15, 0, 1, 1, 0, nullptr);
    double x = 0, y = 0;
    for (int i = 0; i <= 64; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%d", i);
        OliPlot_FillPattern(i);
        OliPlot_FillRect(x, y, x + 2.5, y + 2);
        OliPlot_Rect(x, y, x + 2.5, y + 2);
        OliPlot_Raw("%s", " 20  0\n");
        OliPlot_FillRect(x + 1, y + 0.75, x + 1.5, y + 1.25);
        OliPlot_TextCentred(x + 1.25, y + 1, number);
        if (x >= 12.5) {
            x = 0;
            y += 2;
        } else {
            x += 2.5;
        }
    }
    if (stream)
        std::fputs(" -1\n", stream);
}

void OliPlot_ShowFillPatterns()
{
    char name[261];
    if (!Make_Base_Name(name, ".TMP", sizeof name))
        return;
    // Written as every list is: into a temporary file of its own beside the name, then renamed
    // over it, so that no link or pipe at the fixed name is ever opened.
    WKE_Replacement list;
    list.replace_links = true;
    FILE *file = WKE_Open_Replacement(&list, name, 0, 0);
    if (!file)
        return;
    OliPlot_FillPatternLegend(file);
    S().stream = nullptr;  // the legend's header made the list current
    if (WKE_Commit_Replacement(&list) != 0)
        return;
    Quick_OLI_View(Get_Base_Path(), name);
}
