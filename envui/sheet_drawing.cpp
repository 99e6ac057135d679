// Sheet transform and drawing in sheet units.

#include "envui/sheet_drawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "envui/raster.h"
#include "envui/sheet_adders.h"
#include "envui/view_area.h"
#include "platform/wke_screen.h"

namespace {

struct Transform {
    double x0 = 0.0, y0 = 0.0, angle = 0.0, scale = 1.0;
    int draw = 1;
} t;

const double PI = std::acos(-1.0);

// Half away from zero, held inside the pixel range (a double beyond int is no int).
int Round(double v)
{
    const double r = v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    return (int)std::clamp(r, -Pixel_Coordinate_Range, Pixel_Coordinate_Range);
}

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The pixel line of two sheet points, cut to the pixel range; false when nothing of it is
// drawn (no part inside, or a point that is no finite number).
bool Pixel_Line(double x0, double y0, double x1, double y1, int *a, int *b, int *c, int *d)
{
    Sheet_to_Pixel(&x0, &y0);
    Sheet_to_Pixel(&x1, &y1);
    if (!Clip_to_Pixel_Range(x0, y0, x1, y1))
        return false;
    *a = Round(x0);
    *b = Round(y0);
    *c = Round(x1);
    *d = Round(y1);
    return true;
}

void To_Pixel(double x, double y, int *px, int *py)
{
    Sheet_to_Pixel(&x, &y);
    *px = Round(x);
    *py = Round(y);
}

// The one filled polygon: pixel coordinates relative to the content origin, and its colour.
struct Kept_Polygon {
    std::vector<int> xs, ys;
    int colour = 0;
} polygon;

void Draw_Kept_Polygon(int x0, int y0, int, int, void *)
{
    const size_t n = polygon.xs.size();
    if (n < 3)
        return;
    std::vector<int> xs(n), ys(n);
    for (size_t i = 0; i < n; ++i) {
        xs[i] = polygon.xs[i] + x0;
        ys[i] = polygon.ys[i] + y0;
    }
    const int before = pxQFgc();
    pxFgc(polygon.colour);
    pxFill((int)n, xs.data(), ys.data());
    pxFgc(before);
}

// Rotation and scale only, undone (the origin stays where it is).
void Unrotate(double *x, double *y)
{
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double px = *x, py = *y;
    *x = (c * px - s * py) / t.scale;
    *y = (s * px + c * py) / t.scale;
}

void Add_Pixel_Line(double x0, double y0, double x1, double y1)
{
    int a, b, c, d;
    if (Pixel_Line(x0, y0, x1, y1, &a, &b, &c, &d))
        Add_Line_to_View_Area(Get_Sheet_Area(), a, b, c, d, Get_Sheet_Text_Color());
}


}  // namespace

void Set_Sheet_Transform(double x_origin, double y_origin, double angle, double scale)
{
    t.x0 = x_origin;
    t.y0 = y_origin;
    t.angle = angle;
    // A zero scale would make the inverse divide by zero.
    t.scale = scale == 0.0 || !std::isfinite(scale) ? 1.0 : scale;
}

double Get_Sheet_Scale() { return t.scale; }

void Set_Sheet_Draw_Flag(int flag) { t.draw = flag; }

void Sheet_to_Pixel(double *x, double *y)
{
    if (!x || !y)
        return;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double u = t.scale * *x - t.x0, v = t.scale * *y - t.y0;
    *x = c * u + s * v;
    *y = c * v - s * u;
}

void Pixel_to_Sheet(double *x, double *y)
{
    if (!x || !y)
        return;
    const double c = std::cos(t.angle), s = std::sin(t.angle);
    const double px = *x, py = *y;
    *x = (c * px - s * py + t.x0) / t.scale;
    *y = (s * px + c * py + t.y0) / t.scale;
}

double Sheet_Pixel_Distance(double x0, double y0, double x1, double y1)
{
    Sheet_to_Pixel(&x0, &y0);
    Sheet_to_Pixel(&x1, &y1);
    return std::hypot(x1 - x0, y1 - y0);
}

void Draw_Sheet_Line(double x0, double y0, double x1, double y1)
{
    if (t.draw != 1)
        return;
    int a, b, c, d;
    if (Pixel_Line(x0, y0, x1, y1, &a, &b, &c, &d))
        Add_Line_to_View_Area(Get_Sheet_Area(), a, b, c, d, Get_Sheet_Text_Color());
}

void Draw_Sheet_Rect(double x0, double y0, double x1, double y1)
{
    Draw_Sheet_Line(x0, y0, x1, y0);
    Draw_Sheet_Line(x1, y0, x1, y1);
    Draw_Sheet_Line(x1, y1, x0, y1);
    Draw_Sheet_Line(x0, y1, x0, y0);
}

void Fill_Sheet_Rect(double x0, double y0, double x1, double y1)
{
    if (!Finite({x0, y0, x1, y1}))
        return;
    int a, b, c, d;
    To_Pixel(x0, y0, &a, &b);
    To_Pixel(x1, y1, &c, &d);
    Add_Filled_Rect_to_View_Area(Get_Sheet_Area(), a, b, c, d, Get_Sheet_Background_Color());
}

void Draw_Sheet_Circle(double cx, double cy, double r)
{
    for (int k = 0; k < 72; ++k) {
        const double a = 5.0 * k * PI / 180.0, b = 5.0 * ((k + 1) % 72) * PI / 180.0;
        Draw_Sheet_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b),
                        cy + r * std::sin(b));
    }
}

void Draw_Sheet_Arc(double cx, double cy, double r, double a0, double a1)
{
    if (!(a1 > a0))
        return;
    double xs[72], ys[72];
    int n = 0;
    for (; n < 72 && a0 + 5.0 * n < a1; ++n) {
        const double a = (a0 + 5.0 * n) * PI / 180.0;
        xs[n] = cx + r * std::cos(a);
        ys[n] = cy + r * std::sin(a);
    }
    for (int i = 0; i + 1 < n; ++i)
        Draw_Sheet_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (n == 72)
        Draw_Sheet_Line(xs[71], ys[71], xs[0], ys[0]);
}

void Draw_Sheet_Polygon(int n, const double *xs, const double *ys)
{
    if (n < 1 || !xs || !ys || t.draw != 1)
        return;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Draw_Sheet_Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

int Fill_Sheet_Circle(double cx, double cy, double r, double *step)
{
    const double d = r < 10.0 ? 180.0 / 32.0 : r < 100.0 ? 180.0 / 64.0 : 180.0 / 128.0;
    if (step)
        *step = d;
    int count = 0;
    for (int k = 0; d * k < 90.0; ++k) {
        const double a = d * k * PI / 180.0;
        Fill_Sheet_Rect(cx + r * std::sin(a), cy + r * std::cos(a), cx - r * std::sin(a),
                        cy - r * std::cos(a));
        ++count;
    }
    return count;
}

void Fill_Sheet_Polygon(int n, const double *xs, const double *ys)
{
    if (n < 1 || !xs || !ys)
        return;
    for (int i = 0; i < n; ++i)
        if (!Finite({xs[i], ys[i]}))
            return;
    polygon.xs.assign((size_t)n, 0);
    polygon.ys.assign((size_t)n, 0);
    for (int i = 0; i < n; ++i)
        To_Pixel(xs[i], ys[i], &polygon.xs[(size_t)i], &polygon.ys[(size_t)i]);
    polygon.colour = Get_Sheet_Background_Color();
    Add_Owner_Drawn_Rect_to_View_Area(Get_Sheet_Area(), 0, 0, 0, 0, nullptr, Draw_Kept_Polygon);
}

void Draw_Sheet_Dimension(int type, double x0, double y0, double x1, double y1, double e)
{
    if (type == 0 || type == 3)
        Unrotate(&x0, &y0);
    if (type == 1 || type == 3)
        Unrotate(&x1, &y1);
    const double dx = x1 - x0, dy = y1 - y0;
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(e))
        return;
    // Unit vector along the measured line and its normal (the line turned by +90 degrees).
    const double ux = dx / length, uy = dy / length;
    const double nx = -uy, ny = ux;
    const double ext = 5.0 / t.scale, q = e / t.scale;
    Add_Pixel_Line(x0 - ext * ux, y0 - ext * uy, x1 + ext * ux, y1 + ext * uy);
    Add_Pixel_Line(x0 - ext * nx, y0 - ext * ny, x0 + q * nx, y0 + q * ny);
    Add_Pixel_Line(x1 - ext * nx, y1 - ext * ny, x1 + q * nx, y1 + q * ny);
}

void Sheet_Drawing_Reset()
{
    t = Transform();
    polygon = Kept_Polygon();
}
