// Raster fonts and texts of the virtual screen.

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "platform/codepage.h"
#include "platform/wke_screen.h"
#include "platform/wke_screen_internal.h"

int RFONT_HEIGHT = 15;
int RFONT_WIDTH = 6;
int RFONT_SPACE = 1;

namespace wke_screen {

namespace {

QString (*g_decoder)(const char *, int) = nullptr;
std::set<int> g_warned_fonts;
bool g_warned_no_gui = false;

QString decode(const char *text, int n)
{
    QString shown = g_decoder ? g_decoder(text, n) : Codepage_Decode(text, n);
    for (QChar &c : shown)
        c = QChar(Codepage_Display_Char(c.unicode()));
    return shown;
}

// The style bits of a raster font id.
const int kStyleBits = 0x70000;

// Raster font ids and their pixel sizes.
int pixel_size(int id)
{
    switch (id) {
    case 0: return 11;
    case 4096: return 12;
    case 4097: return 11;
    case 4098: return 10;
    case 4099: return 12;
    case 4100: return 14;
    case 4101: return 16;
    case 4102: return 11;
    default: return -1;
    }
}

bool have_gui()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    if (!g_warned_no_gui) {
        g_warned_no_gui = true;
        std::fprintf(stderr, "WKE: ohne Anwendungsobjekt werden Texte nur vermessen\n");
    }
    return false;
}

QFont raster_qfont(int id)
{
    QFont f(id == 0 ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel_size(id));
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

QFont graphic_qfont(const Screen &s)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, std::min(1000, static_cast<int>(std::lround(s.char_height)))));
    f.setStretch(std::max(1, std::min(4000, static_cast<int>(std::lround(s.expansion * 100)))));
    f.setLetterSpacing(QFont::AbsoluteSpacing, s.spacing * s.char_height);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setKerning(false);
    return f;
}

// Layout of one text: the pen positions of its characters (fixed cells) or one run, its width,
// ascent and descent.
struct Text_Layout {
    QString text;
    QFont font;
    bool per_char = false;  // draw each character at its cell
    double advance = 0;     // cell advance when per_char
    double width = 0, ascent = 0, descent = 0;
};

Text_Layout raster_layout(const char *text, int n)
{
    Screen &s = S();
    Text_Layout t;
    t.text = decode(text, n);
    const int id = s.font;
    const int chars = t.text.size();
    if (id == 0) {
        t.per_char = true;
        t.advance = 8;
        t.width = chars > 0 ? 8 * chars - 3 : 0;
        t.ascent = 10;
        t.descent = 3;
    } else if (s.fixed_metric || !have_gui()) {
        const int px = pixel_size(id);
        t.per_char = true;
        t.advance = px / 2;
        t.width = chars * (px / 2);
        t.ascent = px;
        t.descent = 3;
    } else {
        t.font = raster_qfont(id);
        const QFontMetricsF m(t.font);
        t.width = std::ceil(m.horizontalAdvance(t.text) - 1e-9);
        t.ascent = std::ceil(m.ascent());
        t.descent = std::ceil(m.descent());
    }
    if (t.per_char && have_gui())
        t.font = raster_qfont(id == 0 ? 0 : id);
    return t;
}

Text_Layout graphic_layout(const char *text, int n)
{
    Screen &s = S();
    Text_Layout t;
    t.text = decode(text, n);
    const int chars = t.text.size();
    const double h = std::max(0.0, std::min(1000.0, s.char_height));
    const double gap = s.spacing * h;
    if (s.fixed_metric || !have_gui()) {
        const double cw = 0.6 * h * s.expansion;
        t.per_char = true;
        t.advance = cw + gap;
        t.width = chars > 0 ? chars * cw + (chars - 1) * gap : 0;
        t.ascent = h;
        t.descent = std::round(0.25 * h);
        if (have_gui())
            t.font = graphic_qfont(s);
    } else {
        t.font = graphic_qfont(s);
        const QFontMetricsF m(t.font);
        t.width = chars > 0 ? std::max(0.0, m.horizontalAdvance(t.text) - gap) : 0;
        t.ascent = m.ascent();
        t.descent = m.descent();
    }
    return t;
}

// Draws the laid-out text with its baseline start at local (bx, by); local coordinates go to
// the screen through m.
void render(const Text_Layout &t, double bx, double by, const QTransform &m)
{
    Screen &s = S();
    if (t.text.isEmpty() || !have_gui() || s.view.isEmpty())
        return;
    const QRectF local(bx - 2, by - t.ascent - 2, t.width + 4 + t.font.pixelSize(), t.ascent + t.descent + 4);
    const QRectF on_screen = m.mapRect(local);
    if (!(on_screen.width() < 1e6 && on_screen.height() < 1e6 && std::isfinite(on_screen.x()) &&
          std::isfinite(on_screen.y())))
        return;
    if (on_screen.right() < -1e6 || on_screen.left() > 1e6 || on_screen.bottom() < -1e6 || on_screen.top() > 1e6)
        return;
    const QRect box = on_screen.toAlignedRect().intersected(s.view);
    if (box.isEmpty())
        return;
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setTransform(m * QTransform::fromTranslate(-box.left(), -box.top()));
        p.setPen(Qt::white);
        p.setFont(t.font);
        if (t.per_char) {
            for (int i = 0; i < t.text.size(); ++i)
                p.drawText(QPointF(bx + i * t.advance, by), QString(t.text[i]));
        } else {
            p.drawText(QPointF(bx, by), t.text);
        }
    }
    QRgb c;
    colour_of(s.fg, &c);
    composite(mask, box.left(), box.top(), c, false);
}

// Offsets of the text's start against an anchor by the alignment code: x along the text,
// y of the baseline.
void align_offsets(int code, const Text_Layout &t, double box_w, double box_h, double *x, double *y)
{
    if (code < 201 || code > 228)
        code = 201;
    const int h = (code - 200) & 7;
    const int v = (code - 200) & 24;
    *x = (h & 4) ? box_w - t.width : (h & 2) ? (box_w - t.width) / 2 : 0;
    switch (v) {
    case 8: *y = (box_h - (t.ascent + t.descent)) / 2 + t.ascent; break;
    case 16: *y = box_h - t.descent; break;
    case 24: *y = box_h; break;
    default: *y = t.ascent; break;
    }
}

int select_font(int font)
{
    Screen &s = S();
    // Only the style bits go: an id with any other bit set beyond them is no font of the list.
    int id = font & ~kStyleBits;
    if (pixel_size(id) < 0) {
        if (g_warned_fonts.insert(id).second)
            std::fprintf(stderr, "WKE: unbekannte Rasterschrift %d, es gilt 4096\n", id);
        id = 4096;
    }
    s.font = id;
    const int px = pixel_size(id);
    if (id == 0) {
        RFONT_HEIGHT = 13;
        RFONT_WIDTH = 5;
        RFONT_SPACE = 3;
    } else if (s.fixed_metric || !have_gui()) {
        RFONT_HEIGHT = px + 3;
        RFONT_WIDTH = px / 2 - 1;
        RFONT_SPACE = 1;
    } else {
        const QFontMetrics m(raster_qfont(id));
        RFONT_HEIGHT = m.height();
        RFONT_WIDTH = m.averageCharWidth();
        RFONT_SPACE = 1;
    }
    return id;
}

}  // namespace

void reset_fonts()
{
    Screen &s = S();
    s.font_stack.clear();
    s.fixed_metric = false;
    s.char_height = 12.0;
    s.expansion = 1.0;
    s.spacing = 0.0;
    s.orientation = 0.0;
    g_decoder = nullptr;
    g_warned_fonts.clear();
    select_font(4096);
}

}  // namespace wke_screen

using namespace wke_screen;

void Pop_RFont(int font)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Pop_RFont %d", font);
    if (s.font_stack.size() < 64)
        s.font_stack.push_back(s.font);
    else
        s.font_stack.back() = s.font;
    select_font(font);
}

void Push_RFont()
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Push_RFont");
    if (s.font_stack.empty())
        return;
    const int previous = s.font_stack.back();
    s.font_stack.pop_back();
    select_font(previous);
}

void Set_RFont(int font)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("Set_RFont %d", font);
    select_font(font);
}

void pxSFnt(int font)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxSFnt %d", font);
    select_font(font);
}

int Get_RFont()
{
    Screen &s = S();
    Lock lock(s.mutex);
    return s.font;
}

void pxText(int x, int y, const char *text, int len)
{
    Screen &s = S();
    Lock lock(s.mutex);
    const int n = text_length(text, len);
    trace("pxText %d %d %s %d", x, y, quoted(text, n).c_str(), len);
    if (n == 0)
        return;
    const Text_Layout t = raster_layout(text, n);
    render(t, 0, 0, QTransform::fromTranslate(x, y));
}

void pxBTxt(int x0, int y0, int x1, int y1, const char *text, int len, int align)
{
    Screen &s = S();
    Lock lock(s.mutex);
    const int n = text_length(text, len);
    trace("pxBTxt %d %d %d %d %s %d %d", x0, y0, x1, y1, quoted(text, n).c_str(), len, align);
    if (n == 0)
        return;
    const double l = std::min(x0, x1), r = std::max(x0, x1), t = std::min(y0, y1), b = std::max(y0, y1);
    const int direction = align & 0x700;
    const Text_Layout lay = raster_layout(text, n);
    // Local frame: x along the text, y down across it; the box seen from the text.
    QTransform m;
    double bw = r - l, bh = b - t;
    switch (direction) {
    case 256:  // upwards
        m = QTransform(0, -1, 1, 0, l, b);
        std::swap(bw, bh);
        break;
    case 512:
        m = QTransform(-1, 0, 0, -1, r, b);
        break;
    case 1024:  // downwards
        m = QTransform(0, 1, -1, 0, r, t);
        std::swap(bw, bh);
        break;
    default:
        m = QTransform::fromTranslate(l, t);
        break;
    }
    double ox = 0, oy = 0;
    align_offsets(align & 0xFF, lay, bw, bh, &ox, &oy);
    render(lay, std::round(ox), std::round(oy), m);
}

void pxQTxX(const char *text, int len, int box[4])
{
    Screen &s = S();
    Lock lock(s.mutex);
    if (!box)
        return;
    const int n = text_length(text, len);
    const Text_Layout t = raster_layout(text ? text : "", n);
    box[0] = 0;
    box[1] = -static_cast<int>(t.ascent);
    box[2] = static_cast<int>(t.width);
    box[3] = static_cast<int>(t.descent);
}

void pxChH(double height)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxChH %g", height);
    if (std::isfinite(height))
        s.char_height = std::max(0.0, std::min(1000.0, height));
}

void pxExpF(double factor)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxExpF %g", factor);
    if (std::isfinite(factor))
        s.expansion = std::max(0.01, std::min(40.0, factor));
}

void pxSpac(double spacing)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxSpac %g", spacing);
    if (std::isfinite(spacing))
        s.spacing = std::max(-1.0, std::min(10.0, spacing));
}

void pxOrnt(double angle, int mode)
{
    Screen &s = S();
    Lock lock(s.mutex);
    trace("pxOrnt %g %d", angle, mode);
    if (std::isfinite(angle))
        s.orientation = angle;
}

void pxGBTt(int x0, int y0, int x1, int y1, const char *text, int len, int align)
{
    Screen &s = S();
    Lock lock(s.mutex);
    const int n = text_length(text, len);
    trace("pxGBTt %d %d %d %d %s %d %d", x0, y0, x1, y1, quoted(text, n).c_str(), len, align);
    if (n == 0 || s.char_height <= 0)
        return;
    const Text_Layout t = graphic_layout(text, n);
    const double l = std::min(x0, x1), r = std::max(x0, x1), top = std::min(y0, y1), b = std::max(y0, y1);
    int code = align & 0xFF;
    if (code < 201 || code > 228)
        code = 201;
    const int hb = (code - 200) & 7, vb = (code - 200) & 24;
    // The anchor on the box, then the text aligned to it in its own turned frame.
    const double ax = (hb & 4) ? r : (hb & 2) ? (l + r) / 2 : l;
    const double ay = vb == 8 ? (top + b) / 2 : vb == 16 || vb == 24 ? b : top;
    double ox = (hb & 4) ? -t.width : (hb & 2) ? -t.width / 2 : 0;
    double oy = vb == 8 ? t.ascent - (t.ascent + t.descent) / 2 : vb == 16 ? -t.descent : vb == 24 ? 0 : t.ascent;
    const double theta = M_PI - s.orientation;
    const double c = std::cos(theta), sn = std::sin(theta);
    const QTransform m(c, -sn, sn, c, ax, ay);
    render(t, ox, oy, m);
}

void pxQGTX(const char *text, int len, int box[4])
{
    Screen &s = S();
    Lock lock(s.mutex);
    if (!box)
        return;
    const int n = text_length(text, len);
    const Text_Layout t = graphic_layout(text ? text : "", n);
    box[0] = 0;
    box[1] = -static_cast<int>(std::lround(t.ascent));
    box[2] = static_cast<int>(std::lround(t.width));
    box[3] = static_cast<int>(std::lround(t.descent));
}

void WKE_Set_Fixed_Metric(bool on)
{
    Screen &s = S();
    Lock lock(s.mutex);
    s.fixed_metric = on;
    select_font(s.font);
}

bool WKE_Fixed_Metric()
{
    Screen &s = S();
    Lock lock(s.mutex);
    return s.fixed_metric;
}

int WKE_Font_Pixel_Size(int font)
{
    const int px = pixel_size(font & ~kStyleBits);
    return px < 0 ? pixel_size(4096) : px;
}

void WKE_Set_Text_Decoder(QString (*decode)(const char *bytes, int len))
{
    Screen &s = S();
    Lock lock(s.mutex);
    g_decoder = decode;
}

QString WKE_Decode_Text(const char *bytes, int len)
{
    if (!bytes)
        return QString();
    if (len < 0)
        len = static_cast<int>(std::strlen(bytes));
    Screen &s = S();
    Lock lock(s.mutex);
    return decode(bytes, len);
}
