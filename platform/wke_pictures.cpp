// Pictures, tree-view images and rulers of the virtual screen.

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/wke_env.h"
#include "platform/wke_screen.h"
#include "platform/wke_screen_internal.h"

namespace wke_screen {

namespace {

struct Picture_Cache {
    QHash<QString, QImage> images;  // by resolved path; a null image: unreadable
    std::set<std::string> warned;
    int warnings = 0;
};

Picture_Cache &cache()
{
    static Picture_Cache c;
    return c;
}

// Largest picture read: bigger files are treated as damaged.
const int kMaxPictureSide = 16384;

// Walks the path's components from base, matching each case-insensitively when the exact
// name does not exist.
QString resolve(const QString &base, const QStringList &parts)
{
    QString path = base;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        const QString exact = path + QLatin1Char('/') + part;
        if (QFileInfo::exists(exact)) {
            path = exact;
            continue;
        }
        const QStringList entries = QDir(path.isEmpty() ? QStringLiteral("/") : path)
                                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString found;
        for (const QString &e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        if (found.isEmpty())
            return QString();
        path += QLatin1Char('/') + found;
    }
    return QFileInfo(path).isFile() ? path : QString();
}

QString resolve_name(const char *file)
{
    if (!file || !*file)
        return QString();
    QString name = QString::fromLocal8Bit(file);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = name.split(QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')))
        return resolve(QString(), parts);
    const char *data = WKEGetEnv("DATA");
    QString found = data ? resolve(QString::fromLocal8Bit(data), parts) : QString();
    if (found.isEmpty())
        found = resolve(QStringLiteral("."), parts);
    return found;
}

void warn(const char *file, const char *why)
{
    Picture_Cache &c = cache();
    const std::string key = file ? file : "";
    if (!c.warned.insert(key).second)
        return;
    ++c.warnings;
    std::fprintf(stderr, "WKE: Bild \"%s\" %s\n", key.c_str(), why);
}

// The picture of a name, or a null image (after a warning) when it cannot be read.
QImage picture(const char *file)
{
    const QString path = resolve_name(file);
    if (path.isEmpty()) {
        warn(file, "nicht gefunden");
        return QImage();
    }
    Picture_Cache &c = cache();
    auto it = c.images.find(path);
    if (it == c.images.end()) {
        QImageReader reader(path);
        QImage image;
        const QSize size = reader.size();
        if (size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide)
            image = reader.read();
        if (!image.isNull())
            image = image.convertToFormat(QImage::Format_RGB32);
        it = c.images.insert(path, image);
    }
    if (it->isNull())
        warn(file, "ist nicht lesbar");
    return *it;
}

// The framed, crossed placeholder of a missing picture over the rectangle (l, t)-(rr, b), in black.
void placeholder(long long l, long long t, long long rr, long long b)
{
    const QRgb black = qRgb(0, 0, 0);
    Screen &s = S();
    const unsigned pattern = s.line_pattern;
    const int phase = s.line_phase;
    s.line_pattern = 0xFFFFFFFFu;
    line(l, t, rr, t, black);
    line(rr, t, rr, b, black);
    line(rr, b, l, b, black);
    line(l, b, l, t, black);
    line(l, t, rr, b, black);
    line(l, b, rr, t, black);
    s.line_pattern = pattern;
    s.line_phase = phase;
}

void draw_picture(const char *file, int sx, int sy, int sw, int sh, int x0, int y0, int x1, int y1,
                  int align, int r, int g, int b)
{
    Screen &s = S();
    // The target's corners and sizes in 64 bits: corners of any size are accepted.
    const long long tl = std::min(x0, x1), tt = std::min(y0, y1), tr = std::max(x0, x1), tb = std::max(y0, y1);
    const QImage image = picture(file);
    if (image.isNull()) {
        placeholder(tl, tt, tr, tb);
        return;
    }
    // Source rectangle, cut at the picture.
    const long long sw_ = sw < 0 ? image.width() - static_cast<long long>(sx) : sw;
    const long long sh_ = sh < 0 ? image.height() - static_cast<long long>(sy) : sh;
    const long long ql = std::max<long long>(sx, 0), qt = std::max<long long>(sy, 0);
    const long long qr = std::min<long long>(sx + std::max(0LL, sw_) - 1, image.width() - 1);
    const long long qb = std::min<long long>(sy + std::max(0LL, sh_) - 1, image.height() - 1);
    if (ql > qr || qt > qb)
        return;
    const int source_x = static_cast<int>(ql), source_y = static_cast<int>(qt);
    const int source_w = static_cast<int>(qr - ql + 1), source_h = static_cast<int>(qb - qt + 1);
    int code = align & 0xFF;
    if (code < 201 || code > 228)
        code = 201;
    const int hb = (code - 200) & 7, vb = (code - 200) & 24;
    const long long tw = tr - tl + 1, th = tb - tt + 1;
    long long left = tl, top = tt;
    if (hb & 4)
        left += tw - source_w;
    else if (hb & 2)
        left += (tw - source_w) / 2;
    if (vb == 8)
        top += (th - source_h) / 2;
    else if (vb >= 16)
        top += th - source_h;
    const bool keyed = r >= 0 && g >= 0 && b >= 0;
    const QRgb key = qRgb(std::min(r, 255), std::min(g, 255), std::min(b, 255)) & 0xFFFFFF;
    const QRect clip = cut_rect(tl, tt, tr, tb, s.view);
    if (clip.isEmpty())
        return;
    for (int y = 0; y < source_h; ++y) {
        const long long py = top + y;
        if (py < clip.top() || py > clip.bottom())
            continue;
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(source_y + y)) + source_x;
        for (int x = 0; x < source_w; ++x) {
            const long long px = left + x;
            if (px < clip.left() || px > clip.right())
                continue;
            const QRgb c = row[x] & 0xFFFFFF;
            if (keyed && c == key)
                continue;
            plot(static_cast<int>(px), static_cast<int>(py), c, false);
        }
    }
}

// ---- ruler ----

struct Ruler {
    int type = 0;
    int band = 15, ticks = 0, small_tick = 4;
    int width = 17;
    QRect rect;
    Lineal_To_Screen x_to_screen = nullptr, y_to_screen = nullptr;
    Lineal_To_Model x_to_model = nullptr, y_to_model = nullptr;
};

Ruler &ruler()
{
    static Ruler r;
    return r;
}

// A step of 1, 2 or 5 times a power of ten at least min_units long.
double nice_step(double min_units)
{
    if (!(min_units > 0) || !std::isfinite(min_units))
        return 0;
    const double p = std::pow(10.0, std::floor(std::log10(min_units)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * p >= min_units)
            return f * p;
    return 10 * p;
}

// A screen coordinate for a text's box: far beyond the screen it only needs to stay there.
int text_coordinate(long long v) { return static_cast<int>(std::max<long long>(-(1 << 30), std::min<long long>(v, 1 << 30))); }

// The band from band_from to band_to across, along the rectangle (widened by the band at both
// ends for a horizontal band), with its ticks from edge in direction dir. Computed in 64 bits:
// the rectangle's corners may be of any size.
void draw_scale(bool horizontal, long long band_from, long long band_to, long long edge, int dir)
{
    Ruler &ru = ruler();
    Screen &s = S();
    QRgb band_colour = 0, tick_colour = 0;
    colour_of(ru.band, &band_colour);
    colour_of(ru.ticks, &tick_colour);
    // the band
    const long long w = ru.width;
    const QRect cut = horizontal ? cut_rect(ru.rect.left() - w, band_from, ru.rect.right() + w, band_to, s.view)
                                 : cut_rect(band_from, ru.rect.top(), band_to, ru.rect.bottom(), s.view);
    for (int y = cut.top(); y <= cut.bottom() && !cut.isEmpty(); ++y)
        for (int x = cut.left(); x <= cut.right(); ++x)
            plot(x, y, band_colour, false);
    const int p0 = horizontal ? ru.rect.left() : ru.rect.top();
    const int p1 = horizontal ? ru.rect.right() : ru.rect.bottom();
    auto to_model = [&](int p) -> double {
        Lineal_To_Model f = horizontal ? ru.x_to_model : ru.y_to_model;
        return f ? f(p) : p;
    };
    auto to_screen = [&](double u) -> long long {
        Lineal_To_Screen f = horizontal ? ru.x_to_screen : ru.y_to_screen;
        return f ? f(static_cast<float>(u)) : std::llround(u);
    };
    double u0 = to_model(p0), u1 = to_model(p1);
    if (!std::isfinite(u0) || !std::isfinite(u1) || u0 == u1 || p1 <= p0)
        return;
    if (u0 > u1)
        std::swap(u0, u1);
    const double per_pixel = (u1 - u0) / (static_cast<double>(p1) - p0);
    const double major = nice_step(50 * per_pixel);
    if (major <= 0 || (u1 - u0) / major > 1000)
        return;
    const double minor = major / 5;
    const unsigned pattern = s.line_pattern;
    s.line_pattern = 0xFFFFFFFFu;
    const int big = std::max(1, ru.width * 2 / 3);
    for (long long k = static_cast<long long>(std::ceil(u0 / minor)); k * minor <= u1 + 1e-9 * major; ++k) {
        const double u = k * minor;
        const long long p = to_screen(u);
        const bool is_major = k % 5 == 0;
        const int len = is_major ? big : std::max(1, ru.small_tick);
        if (horizontal)
            line(p, edge, p, edge + dir * len, tick_colour);
        else
            line(edge, p, edge + dir * len, p, tick_colour);
        if (is_major) {
            char text[32];
            std::snprintf(text, sizeof text, "%g", std::fabs(u) < 1e-12 * major ? 0.0 : u);
            const int old_fg = s.fg;
            const int old_font = Get_RFont();
            s.fg = ru.ticks;
            Set_RFont(4098);
            if (horizontal)
                pxText(text_coordinate(p + 2), text_coordinate(dir > 0 ? edge + w - 2 : edge - 4), text, -1);
            else
                pxBTxt(text_coordinate(dir > 0 ? edge + 2 : edge - w + 2), text_coordinate(p - 40),
                       text_coordinate(dir > 0 ? edge + w : edge), text_coordinate(p - 2), text, -1, 256 + 201);
            Set_RFont(old_font);
            s.fg = old_fg;
        }
    }
    s.line_pattern = pattern;
}

}  // namespace

void reset_pictures()
{
    Picture_Cache &c = cache();
    c.images.clear();
    c.warned.clear();
    c.warnings = 0;
}

void reset_ruler() { ruler() = Ruler(); }

}  // namespace wke_screen

using namespace wke_screen;

void pxDrawDIB(const char *file, int x0, int y0, int x1, int y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxDrawDIB %s %d %d %d %d", quoted(file, -1).c_str(), x0, y0, x1, y1);
    draw_picture(file, 0, 0, -1, -1, x0, y0, x1, y1, 201, -1, -1, -1);
}

void pxDrawTransparentDIB(const char *file, int x0, int y0, int x1, int y1, int align, int flag,
                          int r, int g, int b)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxDrawTransparentDIB %s %d %d %d %d %d %d %d %d %d", quoted(file, -1).c_str(), x0, y0, x1, y1,
          align, flag, r, g, b);
    draw_picture(file, 0, 0, -1, -1, x0, y0, x1, y1, align, r, g, b);
}

void pxDrawPartialTransparentDIB(const char *file, int sx, int sy, int sw, int sh, int x0, int y0,
                                 int x1, int y1, int align, int flag, int r, int g, int b)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxDrawPartialTransparentDIB %s %d %d %d %d %d %d %d %d %d %d %d %d %d", quoted(file, -1).c_str(),
          sx, sy, sw, sh, x0, y0, x1, y1, align, flag, r, g, b);
    draw_picture(file, sx, sy, sw, sh, x0, y0, x1, y1, align, r, g, b);
}

int WKE_Picture_Size(const char *file, int *width, int *height)
{
    Screen &s = S();
    Lock lock(s.mutex);
    const QImage image = picture(file);
    if (width)
        *width = image.width();
    if (height)
        *height = image.height();
    return image.isNull() ? 0 : 1;
}

std::string WKE_Resolve_Picture(const char *file)
{
    return resolve_name(file).toStdString();
}

int WKE_Picture_Warnings()
{
    Screen &s = S();
    Lock lock(s.mutex);
    return cache().warnings;
}

void Draw_TreeViewImage(const TreeView_Image *image, int cx, int cy, int colour)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Draw_TreeViewImage %d %d %d", cx, cy, colour);
    if (!image || !image->layers || image->layer_count <= 0)
        return;
    const int layers = std::min(image->layer_count, 64);
    for (int i = 0; i < layers; ++i) {
        const Button_Raster &l = image->layers[i];
        if (!l.rows || l.width <= 0 || l.height <= 0 || l.bytes_per_row < 0)
            continue;
        const int w = static_cast<int>(std::min<long long>(l.width, l.bytes_per_row > 0 ? 8LL * l.bytes_per_row : l.width));
        const int h = std::min(l.height, 4096);
        QRgb c;
        if (!colour_of(image->colours ? image->colours[i] : colour, &c))
            continue;
        // In 64 bits: a centre of any size is accepted, and what lies beyond the screen is cut.
        const long long left = static_cast<long long>(cx) - l.width / 2, top = static_cast<long long>(cy) - l.height / 2;
        for (int y = 0; y < h; ++y) {
            const long long py = top + y;
            if (py < s.view.top() || py > s.view.bottom())
                continue;
            const unsigned char *row = l.rows + static_cast<size_t>(y) * l.bytes_per_row;
            for (int x = 0; x < std::min(w, 4096); ++x) {
                const long long px = left + x;
                if (px >= s.view.left() && px <= s.view.right() && ((row[x >> 3] >> (7 - (x & 7))) & 1))
                    plot(static_cast<int>(px), static_cast<int>(py), c, false);
            }
        }
    }
}

void Set_Lineal_Type(int type)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Set_Lineal_Type %d", type);
    ruler().type = type & 15;
}

void Set_Lineal_Color(int band, int ticks, int small_tick)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Set_Lineal_Color %d %d %d", band, ticks, small_tick);
    Ruler &r = ruler();
    QRgb known;
    if (colour_of(band, &known))
        r.band = band;
    if (colour_of(ticks, &known))
        r.ticks = ticks;
    r.small_tick = std::max(1, std::min(small_tick, 100));
}

void Set_Lineal_Viewport(int band_width, int x0, int y0, int x1, int y1)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Set_Lineal_Viewport %d %d %d %d %d", band_width, x0, y0, x1, y1);
    Ruler &r = ruler();
    r.width = std::max(4, std::min(band_width, 200));
    r.rect = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1)));
}

void Set_Lineal_Transform(Lineal_To_Screen x_to_screen, Lineal_To_Screen y_to_screen,
                          Lineal_To_Model x_to_model, Lineal_To_Model y_to_model)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Set_Lineal_Transform");
    Ruler &r = ruler();
    if (x_to_screen)
        r.x_to_screen = x_to_screen;
    if (y_to_screen)
        r.y_to_screen = y_to_screen;
    if (x_to_model)
        r.x_to_model = x_to_model;
    if (y_to_model)
        r.y_to_model = y_to_model;
}

void Draw_Lineal()
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Draw_Lineal");
    Ruler &r = ruler();
    if (r.rect.isEmpty() || r.type == 0)
        return;
    const long long w = r.width, top = r.rect.top(), bottom = r.rect.bottom(), left = r.rect.left(),
                    right = r.rect.right();
    if (r.type & 1)
        draw_scale(true, top - w, top - 1, top - 1, -1);
    if (r.type & 2)
        draw_scale(true, bottom + 1, bottom + w, bottom + 1, 1);
    if (r.type & 4)
        draw_scale(false, left - w, left - 1, left - 1, -1);
    if (r.type & 8)
        draw_scale(false, right + 1, right + w, right + 1, 1);
}
