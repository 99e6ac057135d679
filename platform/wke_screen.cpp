#include "platform/wke_screen.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/wke_screen_internal.h"

int NPIXEL_X = 1024;
int NPIXEL_Y = 768;

namespace wke_screen {

namespace {

// The sixteen colours of the classic system palette, then the menu colour.
const QRgb kFixed[17] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
    qRgb(255, 251, 240)};

// Interface colours -1 .. -10.
const QRgb kInterface[10] = {qRgb(212, 208, 200), qRgb(0, 0, 0),     qRgb(255, 255, 255),
                             qRgb(128, 128, 128), qRgb(255, 255, 255), qRgb(128, 128, 128),
                             qRgb(0, 0, 128),     qRgb(255, 255, 255), qRgb(0, 0, 160),
                             qRgb(64, 64, 64)};

const QRgb kUnallocated = qRgb(128, 128, 128);

// Patterns of the line styles 0..4.
const unsigned kLineStyles[5] = {0xFFFFFFFFu, 0xFFF0FFF0u, 0xAAAAAAAAu, 0xFF18FF18u, 0xFCCCFCCCu};

// A screen of the given size in place of the present one, which is kept as the spare when it is
// the screen's alone and no larger than the default screen.
void replace_screen(Screen &s, int width, int height)
{
    QImage old = std::move(s.image);
    if (s.spare.size() == QSize(width, height))
        s.image = std::move(s.spare);
    else
        s.image = QImage(width, height, QImage::Format_RGB32);
    s.spare = QImage();
    if (old.format() == QImage::Format_RGB32 && old.isDetached() && old.width() * old.height() <= 1024 * 768)
        s.spare = std::move(old);
}

void init_state(Screen &s, int width, int height)
{
    width = std::min(8192, std::max(16, width));
    height = std::min(8192, std::max(16, height));
    NPIXEL_X = width;
    NPIXEL_Y = height;
    // A screen of the same size is cleared in place: a reset between two calls (every test does
    // one) then costs a fill, not a new allocation of the whole screen.
    // A screen still shared with a copy handed out is replaced, not copied only to be filled.
    if (s.image.size() != QSize(width, height) || s.image.format() != QImage::Format_RGB32 ||
        !s.image.isDetached())
        replace_screen(s, width, height);
    s.image.fill(kInterface[0]);
    for (int i = 0; i < 256; ++i)
        s.palette[i] = i < 17 ? kFixed[i] : kUnallocated;
    s.allocated = 17;
    s.fg = BLACK_CI;
    s.bg = WHITE_CI;
    s.view = QRect(0, 0, width, height);
    s.buffer_mode = 0;
    s.raster_op = 0;
    s.line_pattern = 0xFFFFFFFFu;
    s.line_phase = 0;
    s.fill_pattern = false;
    s.fill_rows.fill(0xFFFF);
    s.saved.clear();
    s.saves_dropped = 0;
}

int clamp255(int c) { return std::min(255, std::max(0, c)); }

long long sq(long long v) { return v * v; }

int nearest(Screen &s, int r, int g, int b, bool allocate)
{
    r = clamp255(r);
    g = clamp255(g);
    b = clamp255(b);
    const QRgb want = qRgb(r, g, b);
    for (int i = 0; i < s.allocated; ++i)
        if ((s.palette[i] & 0xFFFFFF) == (want & 0xFFFFFF))
            return i;
    if (allocate && s.allocated < 256) {
        s.palette[s.allocated] = want;
        return s.allocated++;
    }
    int best = 0;
    long long best_d = -1;
    for (int i = 0; i < s.allocated; ++i) {
        const QRgb c = s.palette[i];
        const long long d = sq(qRed(c) - r) + sq(qGreen(c) - g) + sq(qBlue(c) - b);
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return best;
}

// Sutherland-Hodgman clipping of a polygon against one edge of a rectangle.
template <typename Inside, typename Cut>
std::vector<QPointF> clip_edge(const std::vector<QPointF> &in, Inside inside, Cut cut)
{
    std::vector<QPointF> out;
    if (in.empty())
        return out;
    QPointF prev = in.back();
    bool prev_in = inside(prev);
    for (const QPointF &p : in) {
        const bool p_in = inside(p);
        if (p_in != prev_in)
            out.push_back(cut(prev, p));
        if (p_in)
            out.push_back(p);
        prev = p;
        prev_in = p_in;
    }
    return out;
}

void flush()
{
    void (*handler)() = S().flush_handler;
    if (handler)
        handler();
}

}  // namespace

Screen &S()
{
    static Screen *s = [] {
        auto *screen = new Screen;
        init_state(*screen, 1024, 768);
        return screen;
    }();
    return *s;
}

void trace(const char *format, ...)
{
    Screen &s = S();
    if (!s.trace_on)
        return;
    char buf[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    s.trace.emplace_back(buf);
}

std::string quoted(const char *text, int len)
{
    const int n = std::min(text_length(text, len), 200);
    return text ? "\"" + std::string(text, static_cast<size_t>(n)) + "\"" : std::string("null");
}

int text_length(const char *text, int len)
{
    if (!text)
        return 0;
    const int limit = len < 0 ? 4096 : std::min(len, 4096);
    int n = 0;
    while (n < limit && text[n])
        ++n;
    return n;
}

bool colour_of(int index, QRgb *rgb)
{
    Screen &s = S();
    if (index >= 0 && index < 256) {
        *rgb = s.palette[index];
        return true;
    }
    if (index < 0 && index >= -10) {
        *rgb = kInterface[-index - 1];
        return true;
    }
    return false;
}

void plot(int x, int y, QRgb colour, bool pattern)
{
    Screen &s = S();
    if (!s.view.contains(x, y))
        return;
    if (pattern && s.fill_pattern && !((s.fill_rows[y & 15] >> (15 - (x & 15))) & 1))
        return;
    QRgb *row = reinterpret_cast<QRgb *>(s.image.scanLine(y));
    if (s.raster_op == 3)
        row[x] = 0xFF000000u | ((row[x] ^ colour) & 0xFFFFFF);
    else
        row[x] = 0xFF000000u | colour;
}

void composite(const QImage &mask, int ox, int oy, QRgb colour, bool pattern)
{
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(row[x]) >= 128)
                plot(ox + x, oy + y, colour, pattern);
    }
}

void fill_polygon(const std::vector<QPointF> &points, QRgb colour, bool pattern)
{
    Screen &s = S();
    if (points.size() < 3 || s.view.isEmpty())
        return;
    // Cut at the viewport widened by two pixels: what lies beyond is never drawn, and the
    // rest keeps its exact edges however far away the corners are.
    const double l = s.view.left() - 2, r = s.view.right() + 2;
    const double t = s.view.top() - 2, b = s.view.bottom() + 2;
    for (const QPointF &p : points)
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
    auto at_x = [](const QPointF &a, const QPointF &c, double x) {
        return QPointF(x, a.y() + (c.y() - a.y()) * (x - a.x()) / (c.x() - a.x()));
    };
    auto at_y = [](const QPointF &a, const QPointF &c, double y) {
        return QPointF(a.x() + (c.x() - a.x()) * (y - a.y()) / (c.y() - a.y()), y);
    };
    std::vector<QPointF> poly = points;
    poly = clip_edge(poly, [&](const QPointF &p) { return p.x() >= l; },
                     [&](const QPointF &a, const QPointF &c) { return at_x(a, c, l); });
    poly = clip_edge(poly, [&](const QPointF &p) { return p.x() <= r; },
                     [&](const QPointF &a, const QPointF &c) { return at_x(a, c, r); });
    poly = clip_edge(poly, [&](const QPointF &p) { return p.y() >= t; },
                     [&](const QPointF &a, const QPointF &c) { return at_y(a, c, t); });
    poly = clip_edge(poly, [&](const QPointF &p) { return p.y() <= b; },
                     [&](const QPointF &a, const QPointF &c) { return at_y(a, c, b); });
    if (poly.size() < 3)
        return;
    double minx = 1e18, miny = 1e18, maxx = -1e18, maxy = -1e18;
    for (const QPointF &p : poly) {
        minx = std::min(minx, p.x());
        miny = std::min(miny, p.y());
        maxx = std::max(maxx, p.x());
        maxy = std::max(maxy, p.y());
    }
    const QRect box = QRect(QPoint(static_cast<int>(std::floor(minx)) - 1,
                                   static_cast<int>(std::floor(miny)) - 1),
                            QPoint(static_cast<int>(std::ceil(maxx)) + 1,
                                   static_cast<int>(std::ceil(maxy)) + 1))
                          .intersected(s.view);
    if (box.isEmpty())
        return;
    // Coverage of the box: the inside by pixel centres (even-odd), and the outline through the
    // corner pixels, so that a polygon covers the pixels of its corners as a rectangle does.
    // Each pixel is drawn once, which keeps XOR exact.
    const int bw = box.width(), bh = box.height();
    std::vector<unsigned char> cover(static_cast<size_t>(bw) * bh, 0);
    std::vector<double> xs;
    const size_t n = poly.size();
    for (int row = 0; row < bh; ++row) {
        const double yc = box.top() + row;
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            const QPointF &a = poly[i], &c = poly[(i + 1) % n];
            if ((a.y() <= yc && yc < c.y()) || (c.y() <= yc && yc < a.y()))
                xs.push_back(a.x() + (yc - a.y()) * (c.x() - a.x()) / (c.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        unsigned char *line = cover.data() + static_cast<size_t>(row) * bw;
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int from = std::max(box.left(), static_cast<int>(std::ceil(xs[k])));
            const int to = std::min(box.right(), static_cast<int>(std::floor(xs[k + 1])));
            if (from <= to)
                std::memset(line + (from - box.left()), 1, static_cast<size_t>(to - from + 1));
        }
    }
    for (size_t i = 0; i < n; ++i) {
        long long x0 = std::llround(poly[i].x()), y0 = std::llround(poly[i].y());
        const long long x1 = std::llround(poly[(i + 1) % n].x()), y1 = std::llround(poly[(i + 1) % n].y());
        const long long dx = std::llabs(x1 - x0), dy = -std::llabs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        long long err = dx + dy;
        for (;;) {
            if (box.contains(static_cast<int>(x0), static_cast<int>(y0)))
                cover[static_cast<size_t>(y0 - box.top()) * bw + static_cast<size_t>(x0 - box.left())] = 1;
            if (x0 == x1 && y0 == y1)
                break;
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // The box lies inside the viewport: write the rows directly.
    const bool use_pattern = pattern && s.fill_pattern;
    const bool xor_op = s.raster_op == 3;
    const QRgb value = 0xFF000000u | colour, bits = colour & 0xFFFFFF;
    for (int row = 0; row < bh; ++row) {
        const int y = box.top() + row;
        QRgb *dst = reinterpret_cast<QRgb *>(s.image.scanLine(y)) + box.left();
        const unsigned char *c = cover.data() + static_cast<size_t>(row) * bw;
        const unsigned pattern_row = use_pattern ? s.fill_rows[y & 15] : 0xFFFFu;
        for (int x = 0; x < bw; ++x) {
            if (!c[x])
                continue;
            if (use_pattern && !((pattern_row >> (15 - ((box.left() + x) & 15))) & 1))
                continue;
            dst[x] = xor_op ? (dst[x] ^ bits) | 0xFF000000u : value;
        }
    }
}

QRect cut_rect(long long x0, long long y0, long long x1, long long y1, const QRect &bounds)
{
    if (bounds.isEmpty())
        return QRect();
    const long long l = std::max(std::min(x0, x1), static_cast<long long>(bounds.left()));
    const long long r = std::min(std::max(x0, x1), static_cast<long long>(bounds.right()));
    const long long t = std::max(std::min(y0, y1), static_cast<long long>(bounds.top()));
    const long long b = std::min(std::max(y0, y1), static_cast<long long>(bounds.bottom()));
    if (l > r || t > b)
        return QRect();
    return QRect(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b)));
}

void line(long long x0, long long y0, long long x1, long long y1, QRgb colour)
{
    Screen &s = S();
    const long long dx = x1 - x0, dy = y1 - y0;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    // Cut the line at the viewport (Liang-Barsky) so that far-away ends cost nothing; the
    // pattern keeps its phase as if the cut-off part had been drawn.
    double t0 = 0, t1 = 1;
    const double l = s.view.left() - 1, r = s.view.right() + 1;
    const double t = s.view.top() - 1, b = s.view.bottom() + 1;
    const double p[4] = {-static_cast<double>(dx), static_cast<double>(dx),
                         -static_cast<double>(dy), static_cast<double>(dy)};
    const double q[4] = {x0 - l, r - x0, y0 - t, b - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return;
        } else {
            const double u = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, u);
            else
                t1 = std::min(t1, u);
        }
    }
    if (t0 > t1)
        return;
    long long skip = 0;
    long long ax = x0, ay = y0, bx = x1, by = y1;
    if (t0 > 0) {
        skip = std::llround(t0 * steps);
        ax = x0 + std::llround(t0 * dx);
        ay = y0 + std::llround(t0 * dy);
    }
    if (t1 < 1) {
        bx = x0 + std::llround(t1 * dx);
        by = y0 + std::llround(t1 * dy);
    }
    int phase = static_cast<int>((s.line_phase + skip) & 31);
    const long long ddx = std::llabs(bx - ax), ddy = -std::llabs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long long err = ddx + ddy;
    long long x = ax, y = ay;
    for (;;) {
        if ((s.line_pattern >> (31 - phase)) & 1)
            plot(static_cast<int>(x), static_cast<int>(y), colour, false);
        phase = (phase + 1) & 31;
        if (x == bx && y == by)
            break;
        const long long e2 = 2 * err;
        if (e2 >= ddy) {
            err += ddy;
            x += sx;
        }
        if (e2 <= ddx) {
            err += ddx;
            y += sy;
        }
    }
    s.line_phase = static_cast<int>((s.line_phase + steps + 1) & 31);
}

}  // namespace wke_screen

using namespace wke_screen;

// ---- screen ---------------------------------------------------------------------------------

void WKE_Screen_Init(int width, int height)
{
    Screen &s = S();
    Lock lock(s.mutex);
    init_state(s, width, height);
}

QImage WKE_Screen_Copy()
{
    Screen &s = S();
    Lock lock(s.mutex);
    return s.image.copy();
}

unsigned WKE_Screen_Pixel(int x, int y)
{
    Screen &s = S();
    Lock lock(s.mutex);
    if (!s.image.rect().contains(x, y))
        return 0;
    return s.image.pixel(x, y) & 0xFFFFFF;
}

int WKE_Screen_Save_PNG(const char *path)
{
    if (!path)
        return 1;
    const QImage copy = WKE_Screen_Copy();
    return copy.save(QString::fromLocal8Bit(path), "PNG") ? 0 : 1;
}

void WKE_Screen_Reset()
{
    Screen &s = S();
    Lock lock(s.mutex);
    init_state(s, 1024, 768);
    s.trace_on = false;
    s.trace.clear();
    s.flush_handler = nullptr;
    reset_fonts();
    reset_pictures();
    reset_ruler();
}

void WKE_Trace_Enable(bool on)
{
    Screen &s = S();
    Lock lock(s.mutex);
    s.trace_on = on;
}

const std::vector<std::string> &WKE_Trace() { return S().trace; }

void WKE_Trace_Clear()
{
    Screen &s = S();
    Lock lock(s.mutex);
    s.trace.clear();
}

void WKE_Set_Flush_Handler(void (*handler)())
{
    Screen &s = S();
    Lock lock(s.mutex);
    s.flush_handler = handler;
}

// ---- colours --------------------------------------------------------------------------------

int Nearest_RGB_Color(int r, int g, int b)
{
    Screen &s = S();
    Lock lock(s.mutex);
    const int index = nearest(s, r, g, b, true);
    trace("Nearest_RGB_Color %d %d %d -> %d", r, g, b, index);
    return index;
}

int Nearest_Color_Index(int r, int g, int b)
{
    Screen &s = S();
    Lock lock(s.mutex);
    const int index = nearest(s, r, g, b, true);
    trace("Nearest_Color_Index %d %d %d -> %d", r, g, b, index);
    return index;
}

void pxQCR(int index, int *r, int *g, int *b)
{
    Screen &s = S();
    Lock lock(s.mutex);
    QRgb c = 0;
    if (!colour_of(index, &c))
        c = 0;
    if (r)
        *r = qRed(c);
    if (g)
        *g = qGreen(c);
    if (b)
        *b = qBlue(c);
}

int GetWKEColor(int interface_colour) { return interface_colour; }

void pxFgc(int index)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxFgc %d", index);
    QRgb c;
    if (colour_of(index, &c))
        s.fg = index;
}

void pxBgc(int index)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxBgc %d", index);
    QRgb c;
    if (colour_of(index, &c))
        s.bg = index;
}

int pxQFgc()
{
    Screen &s = S();
    Lock lock(s.mutex);
    return s.fg;
}

int pxQBgc()
{
    Screen &s = S();
    Lock lock(s.mutex);
    return s.bg;
}

// ---- clip, buffer, raster operation ---------------------------------------------------------

void pxView(int x0, int y0, int x1, int y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxView %d %d %d %d", x0, y0, x1, y1);
    s.view = cut_rect(x0, y0, x1, y1, s.image.rect());
}

void pxQVwp(int *x0, int *y0, int *x1, int *y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    if (x0)
        *x0 = s.view.left();
    if (y0)
        *y0 = s.view.top();
    if (x1)
        *x1 = s.view.right();
    if (y1)
        *y1 = s.view.bottom();
}

int pxBuff(int mode)
{
    bool shown = false;
    int old;
    {
        Screen &s = S();
        Lock lock(s.mutex);
        trace("pxBuff %d", mode);
        old = s.buffer_mode;
        s.buffer_mode = mode;
        shown = old != 0 && mode == 0;
    }
    if (shown)
        flush();
    return old;
}

void pxFlsh()
{
    {
        Screen &s = S();
        Lock lock(s.mutex);
        trace("pxFlsh");
    }
    flush();
}

void pxCls()
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxCls");
    QRgb c;
    colour_of(s.bg, &c);
    for (int y = s.view.top(); y <= s.view.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(s.image.scanLine(y));
        std::fill(row + s.view.left(), row + s.view.right() + 1, 0xFF000000u | c);
    }
}

void pxSBop(int op)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxSBop %d", op);
    s.raster_op = op == 3 ? 3 : 0;
}

// ---- lines and areas ------------------------------------------------------------------------

void pxLine(int x0, int y0, int x1, int y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxLine %d %d %d %d", x0, y0, x1, y1);
    QRgb c;
    colour_of(s.fg, &c);
    line(x0, y0, x1, y1, c);
}

void pxTkLn(int x0, int y0, int x1, int y1, int width)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxTkLn %d %d %d %d %d", x0, y0, x1, y1, width);
    QRgb c;
    colour_of(s.fg, &c);
    if (width <= 1) {
        const unsigned pattern = s.line_pattern;
        s.line_pattern = 0xFFFFFFFFu;
        line(x0, y0, x1, y1, c);
        s.line_pattern = pattern;
        return;
    }
    double ux = static_cast<double>(x1) - x0, uy = static_cast<double>(y1) - y0;
    const double len = std::hypot(ux, uy);
    if (len < 1e-9) {
        ux = 1;
        uy = 0;
    } else {
        ux /= len;
        uy /= len;
    }
    // The band of the width around the centre line, its ends squared off.
    const double k = (std::min(width, 100000) - 1) / 2.0;
    const double nx = -uy * k, ny = ux * k, ex = ux * k, ey = uy * k;
    const std::vector<QPointF> pts = {{x0 - ex + nx, y0 - ey + ny}, {x1 + ex + nx, y1 + ey + ny},
                                      {x1 + ex - nx, y1 + ey - ny}, {x0 - ex - nx, y0 - ey - ny}};
    fill_polygon(pts, c, false);
}

void pxDot(int x, int y)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxDot %d %d", x, y);
    QRgb c;
    colour_of(s.fg, &c);
    plot(x, y, c, false);
}

void pxSLn(int style)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxSLn %d", style);
    s.line_pattern = style >= 0 && style < 5 ? kLineStyles[style] : kLineStyles[0];
    s.line_phase = 0;
}

void pxSULn(unsigned pattern)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxSULn %u", pattern);
    s.line_pattern = pattern;
    s.line_phase = 0;
}

void pxRect(int x0, int y0, int x1, int y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxRect %d %d %d %d", x0, y0, x1, y1);
    QRgb c;
    colour_of(s.fg, &c);
    const QRect r = cut_rect(x0, y0, x1, y1, s.view);
    if (r.isEmpty())
        return;
    if (s.raster_op == 0 && !s.fill_pattern) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(s.image.scanLine(y));
            std::fill(row + r.left(), row + r.right() + 1, 0xFF000000u | c);
        }
        return;
    }
    const QRgb bits = c & 0xFFFFFF;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(s.image.scanLine(y));
        const unsigned pattern_row = s.fill_pattern ? s.fill_rows[y & 15] : 0xFFFFu;
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!((pattern_row >> (15 - (x & 15))) & 1))
                continue;
            row[x] = s.raster_op == 3 ? (row[x] ^ bits) | 0xFF000000u : 0xFF000000u | c;
        }
    }
}

void pxFill(int n, const int *xs, const int *ys)
{
    Screen &s = S();
    Lock lock(s.mutex);
    if (s.trace_on) {
        std::string line = "pxFill " + std::to_string(n);
        for (int i = 0; xs && ys && i < n && i < 100; ++i)
            line += " " + std::to_string(xs[i]) + " " + std::to_string(ys[i]);
        s.trace.push_back(line);
    }
    if (!xs || !ys || n < 3 || n > 100000)
        return;
    std::vector<QPointF> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        pts.emplace_back(xs[i], ys[i]);
    QRgb c;
    colour_of(s.fg, &c);
    fill_polygon(pts, c, true);
}

void pxSUFA(const int *rows)
{
    Screen &s = S();
    Lock lock(s.mutex);
    if (!rows) {
        trace("pxSUFA null");
        s.fill_pattern = false;
        return;
    }
    std::string line = "pxSUFA";
    for (int i = 0; i < 16; ++i) {
        s.fill_rows[i] = static_cast<uint16_t>(rows[i] & 0xFFFF);
        char buf[16];
        std::snprintf(buf, sizeof buf, " 0x%04x", rows[i] & 0xFFFF);
        line += buf;
    }
    if (s.trace_on)
        s.trace.push_back(line);
    s.fill_pattern = true;
}

void pxSFA(int style)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxSFA %d", style);
    if (style == 0)
        s.fill_pattern = false;
}

void pxMask(int x0, int y0, int x1, int y1, const unsigned char *bits, int row_bytes)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxMask %d %d %d %d %d", x0, y0, x1, y1, row_bytes);
    if (!bits || row_bytes < 0)
        return;
    const int left = std::min(x0, x1), top = std::min(y0, y1);
    long long w = static_cast<long long>(std::max(x0, x1)) - left + 1;
    long long h = static_cast<long long>(std::max(y0, y1)) - top + 1;
    // A row holds row_bytes bytes: never read beyond it.
    if (row_bytes > 0)
        w = std::min(w, 8LL * row_bytes);
    else
        w = std::min<long long>(w, 4096);
    h = std::min<long long>(h, 4096);
    QRgb c;
    colour_of(s.fg, &c);
    for (long long r = 0; r < h; ++r) {
        const unsigned char *row = bits + r * row_bytes;
        const long long y = top + r;
        if (y < s.view.top() || y > s.view.bottom())
            continue;
        for (long long k = 0; k < w; ++k) {
            // Cut before the pixel becomes an int: a mask at the end of the range runs beyond it.
            const long long x = left + k;
            if (x >= s.view.left() && x <= s.view.right() && ((row[k >> 3] >> (7 - (k & 7))) & 1))
                plot(static_cast<int>(x), static_cast<int>(y), c, false);
        }
    }
}

// ---- saving and restoring the screen ----------------------------------------------------------

namespace {

struct Save_Header {
    uint32_t magic;
    int32_t x, y, w, h;
};
const uint32_t kSaveMagic = 0x56535957u;

QRect save_rect(int x0, int y0, int x1, int y1)
{
    return cut_rect(x0, y0, x1, y1, S().image.rect());
}

void save_into(const QRect &r, unsigned char *buffer)
{
    Screen &s = S();
    Save_Header h{kSaveMagic, r.x(), r.y(), r.isEmpty() ? 0 : r.width(), r.isEmpty() ? 0 : r.height()};
    std::memcpy(buffer, &h, sizeof h);
    unsigned char *out = buffer + sizeof h;
    for (int y = 0; y < h.h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(s.image.constScanLine(r.y() + y)) + r.x();
        std::memcpy(out, row, static_cast<size_t>(h.w) * 4);
        out += static_cast<size_t>(h.w) * 4;
    }
}

void restore_from(const unsigned char *buffer)
{
    Screen &s = S();
    Save_Header h;
    std::memcpy(&h, buffer, sizeof h);
    if (h.magic != kSaveMagic || h.w <= 0 || h.h <= 0)
        return;
    const QRect target = QRect(h.x, h.y, h.w, h.h).intersected(s.image.rect());
    const unsigned char *in = buffer + sizeof h;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const unsigned char *src = in + (static_cast<size_t>(y - h.y) * h.w + (target.left() - h.x)) * 4;
        QRgb *row = reinterpret_cast<QRgb *>(s.image.scanLine(y)) + target.left();
        std::memcpy(row, src, static_cast<size_t>(target.width()) * 4);
    }
}

}  // namespace

int pxQSvR(int x0, int y0, int x1, int y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    const QRect r = save_rect(x0, y0, x1, y1);
    const long long pixels = r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
    return static_cast<int>(sizeof(Save_Header) + pixels * 4);
}

void pxSvRc(int x0, int y0, int x1, int y1, void *buffer)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxSvRc %d %d %d %d", x0, y0, x1, y1);
    if (buffer)
        save_into(save_rect(x0, y0, x1, y1), static_cast<unsigned char *>(buffer));
}

void pxStRc(const void *buffer)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxStRc");
    if (buffer)
        restore_from(static_cast<const unsigned char *>(buffer));
}

void Save_Screen_Rectangle(int x0, int y0, int x1, int y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Save_Screen_Rectangle %d %d %d %d", x0, y0, x1, y1);
    // Saved as deep as the saved mouse positions are; a save beyond that is counted, so that
    // its restore puts back nothing rather than an older rectangle.
    if (s.saved.size() >= kMaxSavedRectangles) {
        ++s.saves_dropped;
        return;
    }
    std::vector<unsigned char> buffer(static_cast<size_t>(pxQSvR(x0, y0, x1, y1)));
    save_into(save_rect(x0, y0, x1, y1), buffer.data());
    s.saved.push_back(std::move(buffer));
}

void Restore_Screen_Rectangle()
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Restore_Screen_Rectangle");
    if (s.saves_dropped > 0) {
        --s.saves_dropped;
        return;
    }
    if (s.saved.empty())
        return;
    restore_from(s.saved.back().data());
    s.saved.pop_back();
}
