// Drawing of view areas and their items.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "envui/text_width.h"
#include "envui/view_area.h"
#include "envui/view_area_internal.h"

namespace {

int g_grey = -1, g_black = -1, g_white = -1;

void colours()
{
    if (g_grey < 0) {
        g_grey = Nearest_Color_Index(190, 190, 190);
        g_black = Nearest_Color_Index(0, 0, 0);
        g_white = Nearest_Color_Index(255, 255, 255);
    }
}

// 13 x 13 marks, two bytes per row.
const unsigned char kBoxOn[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x28, 0x80, 0x68,
                                0x80, 0xE8, 0xA1, 0xC8, 0xB3, 0x88, 0xBF, 0x08, 0x9E, 0x08,
                                0x8C, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char kBoxOff[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
                                 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
                                 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
// 12 x 12 radio marks.
const unsigned char kRadioOn[] = {0x0F, 0x00, 0x30, 0xC0, 0x40, 0x20, 0x4F, 0x20, 0x9F, 0x90,
                                  0x9F, 0x90, 0x9F, 0x90, 0x9F, 0x90, 0x4F, 0x20, 0x40, 0x20,
                                  0x30, 0xC0, 0x0F, 0x00};
const unsigned char kRadioOff[] = {0x0F, 0x00, 0x30, 0xC0, 0x40, 0x20, 0x40, 0x20, 0x80, 0x10,
                                   0x80, 0x10, 0x80, 0x10, 0x80, 0x10, 0x40, 0x20, 0x40, 0x20,
                                   0x30, 0xC0, 0x0F, 0x00};
// 13 x 13 downward arrow.
const unsigned char kArrow[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xF8,
                                0x7F, 0xF0, 0x3F, 0xE0, 0x1F, 0xC0, 0x0F, 0x80, 0x07, 0x00,
                                0x02, 0x00, 0x00, 0x00, 0x00, 0x00};

int value_of(const int *p) { return p ? *p : 0; }

// Text in a font with the heavy rule: drawn again one pixel to the right.
void text_at(int x, int y, const char *text, int len, int font, bool heavy)
{
    Pop_RFont(font);
    pxText(x, y, text, len);
    if (heavy)
        pxText(x + 1, y, text, len);
    Push_RFont();
}

// Bounding-box skip rule of lines, masks, rectangles and images: wholly above or left of the
// visible content, or beginning below or right of it.
bool skipped(int sx0, int sy0, int sx1, int sy1, int x0, int y0, int x1, int y1)
{
    return std::max(sx0, sx1) < x0 || std::max(sy0, sy1) < y0 || std::min(sy0, sy1) > y1 ||
           std::min(sx0, sx1) > x1;
}

int dotted_colour(bool active) { return active ? g_black : g_grey; }

void draw_field(const View_Area_Item &it, int sx, int sy, const std::string &shown, bool active,
                int x1)
{
    using namespace view_area_internal;
    (void)x1;
    Pop_RFont(it.font);
    int W = Get_Text_Width(shown.c_str());
    Push_RFont();
    if (W % 2)
        ++W;
    if (active) {
        pxFgc(g_white);
        pxRect(sx - 6, sy - 13, sx + W + 6, sy + 5);
    }
    if (!active && it.has_text2) {
        Set_RFont(4096);
        pxFgc(it.colour);
        pxText(sx, sy, it.text2.c_str(), -1);
    } else {
        pxFgc(it.colour);
        text_at(sx, sy, shown.c_str(), -1, it.font, it.x1 != 0);
    }
    pxFgc(dotted_colour(active));
    dotted_frame(sx - 7, sy - 13, sx + W + 7, sy + 5);
}

void draw_item(const View_Area_Item &it, Scrollable_View_Area &a, int ox, int oy, int x0, int y0,
               int x1, int y1)
{
    using namespace view_area_internal;
    const int sx = x0 + it.x0 - ox, sy = y0 + it.y0 - oy;
    const int sx1 = x0 + it.x1 - ox, sy1 = y0 + it.y1 - oy;
    const bool active = item_active(it) != 0;
    switch (it.type) {
    case VA_TEXT: {
        if (sy < y0 || sy > y1 + 12 || sx > x1)
            return;
        if (it.x1 == 2 || it.x1 == 3) {
            int br, bg, bb, tr, tg, tb;
            pxQCR(a.background, &br, &bg, &bb);
            pxQCR(it.colour, &tr, &tg, &tb);
            const double f = it.x1 == 2 ? 0.35 : 0.1;
            const int shadow = Nearest_RGB_Color(static_cast<int>(br * (1 - f) + tr * f),
                                                 static_cast<int>(bg * (1 - f) + tg * f),
                                                 static_cast<int>(bb * (1 - f) + tb * f));
            pxFgc(shadow);
            text_at(sx + 1, sy, it.text.c_str(), -1, it.font, false);
        }
        pxFgc(it.colour);
        text_at(sx, sy, it.text.c_str(), -1, it.font, it.x1 == 1);
        break;
    }
    case VA_LINE:
        if (skipped(sx, sy, sx1, sy1, x0, y0, x1, y1))
            return;
        pxFgc(it.colour);
        pxLine(sx, sy, sx1, sy1);
        break;
    case VA_PICTURE: {
        int r, g, b;
        pxQCR(it.colour, &r, &g, &b);
        if (it.aux_a == 1)
            pxDrawTransparentDIB(it.text.c_str(), x0 + it.x0, y0 + it.y0, x0 + it.x1, y0 + it.y1,
                                 201, -1, r, g, b);
        else
            pxDrawTransparentDIB(it.text.c_str(), sx, sy, sx1, sy1, 201, -1, r, g, b);
        break;
    }
    case VA_OWNER_DRAWN:
        if (it.draw)
            it.draw(sx, sy, sx1, sy1, it.user);
        break;
    case VA_MASK:
        if (!it.mask || !it.mask->bits || skipped(sx, sy, sx1, sy1, x0, y0, x1, y1))
            return;
        pxFgc(it.colour);
        pxMask(sx, sy, sx1, sy1, it.mask->bits, it.mask->row_param);
        break;
    case VA_ROTATED_TEXT: {
        pxFgc(it.colour);
        Pop_RFont(it.font);
        pxBTxt(sx, sy, sx, sy, it.text.c_str(), -1, it.y1);
        if (it.x1) {
            int dx = 1, dy = 0;
            if (it.y1 == 512)
                dx = -1;
            else if (it.y1 == 1024)
                dx = 0, dy = 1;
            else if (it.y1 == 256)
                dx = 0, dy = -1;
            pxBTxt(sx + dx, sy + dy, sx + dx, sy + dy, it.text.c_str(), -1, it.y1);
        }
        Push_RFont();
        break;
    }
    case VA_CHECK_BOX:
    case VA_RADIO_BUTTON: {
        const int colour = active ? it.colour : g_grey;
        pxFgc(colour);
        if (it.has_text && !it.text.empty())
            text_at(sx, sy, it.text.c_str(), -1, it.font, it.x1 != 0);
        const bool on = it.type == VA_CHECK_BOX ? value_of(it.value) != 0
                                                : it.value && *it.value == it.aux_a;
        const TreeView_Image *image = on ? it.image_on : it.image_off;
        pxFgc(colour);
        if (image)
            Draw_TreeViewImage(image, sx - 13, sy - 3, colour);
        else if (it.type == VA_CHECK_BOX)
            draw_check_mark(sx - 20, sy - 10, sx - 8, sy + 2, on);
        else
            draw_radio_mark(sx - 20, sy - 10, sx - 9, sy + 1, on);
        break;
    }
    case VA_SELECTABLE_TEXT: {
        if (it.target && *it.target == it.item_value) {
            const int tw = Get_Font_Text_Width(it.text.c_str(), it.font);
            pxFgc(it.aux_b);
            pxRect(sx - 2, sy - 10, sx + tw + 4, sy + 2);
        }
        pxFgc(it.colour);
        text_at(sx, sy, it.text.c_str(), -1, it.font, it.x1 != 0);
        break;
    }
    case VA_NUMBER_FIELD:
        draw_field(it, sx, sy, View_Area_Number_Text(it), active, x1);
        break;
    case VA_TEXT_FIELD: {
        std::string shown;
        if (it.buffer) {
            const size_t n = strnlen(it.buffer, static_cast<size_t>(std::max(0, it.y1)));
            shown.assign(it.buffer, n);
        }
        draw_field(it, sx, sy, shown, active, x1);
        break;
    }
    case VA_CHOICE_LIST: {
        int W = it.aux_a;
        if (W % 2)
            ++W;
        if (active) {
            pxFgc(g_white);
            pxRect(sx - 6, sy - 13, sx + W + 24, sy + 5);
        }
        const int sel = value_of(it.value);
        if (!active && it.has_text2) {
            Set_RFont(4096);
            pxFgc(it.colour);
            pxText(sx, sy, it.text2.c_str(), -1);
        } else if (it.entries && sel >= 0 && sel < it.aux_b && it.entries[sel].text) {
            int vx0, vy0, vx1, vy1;
            pxQVwp(&vx0, &vy0, &vx1, &vy1);
            const bool clip = sx + W + 6 < x1;
            if (clip)
                pxView(vx0, vy0, std::min(vx1, sx + W + 6), vy1);
            pxFgc(it.entries[sel].color);
            text_at(sx, sy, it.entries[sel].text, -1, it.font, it.x1 != 0);
            if (clip)
                pxView(vx0, vy0, vx1, vy1);
        }
        pxFgc(dotted_colour(active));
        dotted_frame(sx - 7, sy - 13, sx + W + 25, sy + 5);
        draw_arrow_mark(sx + W + 10, sy - 10, sx + W + 22, sy + 2);
        break;
    }
    case VA_IMAGE_CHOICE_LIST: {
        const int iw = it.x1, ih = it.y1;
        const int B = iw + 20 + (iw % 2), H = ih + 5 + (ih % 2 == 0 ? 1 : 0);
        if (skipped(sx, sy, sx + B, sy + H, x0, y0, x1, y1))
            return;
        if (active) {
            pxFgc(g_white);
            pxRect(sx, sy, sx + B, sy + H);
        }
        pxFgc(dotted_colour(active));
        dotted_frame(sx, sy, sx + B, sy + H);
        draw_arrow_mark(sx + B - 15, sy + 3, sx + B - 3, sy + 15);
        const int sel = value_of(it.value);
        if (iw > 0 && ih > 0)
            pxDrawPartialTransparentDIB(it.text.c_str(), active ? 0 : iw, sel * ih, iw, ih, sx + 3,
                                        sy + 3, sx + iw + 2, sy + ih + 2, 201, -1, 255, 255, 255);
        break;
    }
    case VA_FILLED_RECT:
        if (skipped(sx, sy, sx1, sy1, x0, y0, x1, y1))
            return;
        pxFgc(it.colour);
        pxRect(sx, sy, sx1, sy1);
        break;
    case VA_TREE_IMAGE:
        if (skipped(sx, sy, sx1, sy1, x0, y0, x1, y1))
            return;
        if (it.tree_image)
            Draw_TreeViewImage(it.tree_image, (sx + sx1) / 2, (sy + sy1) / 2, it.colour);
        break;
    case VA_BITMAP_BUTTON: {
        const int w = it.x1 - it.x0, h = it.y1 - it.y0;
        if (w <= 0 || h <= 0)
            return;
        int r, g, b;
        pxQCR(it.aux_b, &r, &g, &b);
        pxDrawPartialTransparentDIB(it.text.c_str(), active ? w : 0, it.aux_a, w, h, sx, sy,
                                    sx1 - 1, sy1 - 1, 201, -1, r, g, b);
        break;
    }
    case VA_EDITOR:
        if (it.aux_a) {
            pxFgc(dotted_colour(active));
            dotted_frame(sx, sy, sx1, sy1);
        }
        Draw_Multiline_Editor(const_cast<View_Area_Item *>(&it), sx, sy, sx1, sy1);
        break;
    default:
        break;
    }
}

}  // namespace

namespace view_area_internal {

void forget_colours()
{
    g_grey = g_black = g_white = -1;
    forget_popup_colours();
}

int grey() { colours(); return g_grey; }
int black() { colours(); return g_black; }
int white() { colours(); return g_white; }

void draw_check_mark(int x0, int y0, int x1, int y1, bool on)
{
    pxMask(x0, y0, x1, y1, on ? kBoxOn : kBoxOff, 2);
}
void draw_radio_mark(int x0, int y0, int x1, int y1, bool on)
{
    pxMask(x0, y0, x1, y1, on ? kRadioOn : kRadioOff, 2);
}
void draw_arrow_mark(int x0, int y0, int x1, int y1) { pxMask(x0, y0, x1, y1, kArrow, 2); }

void dotted_frame(int x0, int y0, int x1, int y1)
{
    const int lines[4][4] = {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
    for (const auto &l : lines) {
        pxSULn(0xaaaaaaaau);
        pxLine(l[0], l[1], l[2], l[3]);
    }
    pxSLn(0);
}

std::string format_double(const char *format, double value)
{
    // One conversion of a double: % [flags] [width] [.precision] [l|L] f F e E g G a A; "%%"
    // pairs are plain text.
    int conversions = 0;
    bool ok = format != nullptr;
    for (const char *p = format; ok && *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
        if (*p == '.') {
            ++p;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                ++p;
        }
        if (*p == 'l')
            ++p;
        if (!*p || !std::strchr("fFeEgGaA", *p)) {
            ok = false;
            break;
        }
        ++conversions;
    }
    const char *f = ok && conversions == 1 ? format : "%g";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::snprintf(nullptr, 0, f, value);
    if (n <= 0)
        return std::string();
    std::string s(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&s[0], s.size(), f, value);
#pragma GCC diagnostic pop
    s.resize(static_cast<size_t>(n));
    return s;
}

}  // namespace view_area_internal

void View_Area_Draw_Callback(int, int ox, int oy, int x0, int y0, int x1, int y1, void *slot)
{
    Scrollable_View_Area *a = static_cast<Scrollable_View_Area *>(slot);
    if (a && a->activity == 1)
        Draw_View_Area(ox, oy, x0, y0, x1, y1, a);
}

void Draw_View_Area(int ox, int oy, int x0, int y0, int x1, int y1, Scrollable_View_Area *a)
{
    if (!a || a->library_id < 0)
        return;
    colours();
    const int fg = pxQFgc();
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    if (a->frame_flag)
        Draw_Funny_Area_to_PS(4, x0 - 2, y0 - 2, x1 + 2, y1 + 2);
    pxView(x0, y0, x1, y1);
    const int mode = pxBuff(-1);
    pxFgc(a->background);
    pxRect(x0, y0, x1, y1);
    // Items may not change the list while it is drawn; walk by index all the same.
    for (size_t i = 0; i < a->items.size(); ++i)
        draw_item(*a->items[i], *a, ox, oy, x0, y0, x1, y1);
    pxBuff(mode);
    pxFgc(fg);
    pxView(vx0, vy0, vx1, vy1);
}

void Redraw_View_Area(int index)
{
    Scrollable_View_Area *a = view_area_internal::slot(index);
    if (a && a->activity == 1 && view_area_internal::placed(*a))
        Redraw_Scrollable_Area_PS(a->library_id);
}
