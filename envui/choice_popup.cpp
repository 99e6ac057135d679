// Drop-down lists of the choice fields: a list of texts or of images under or over the field,
// with a scroll bar when not every row fits.

#include <algorithm>
#include <cmath>

#include "envui/view_area.h"
#include "envui/view_area_internal.h"

namespace {

struct Colours {
    int frame, background, selection, track, red, white;
};

bool g_known = false;

const Colours &colours()
{
    static Colours c;
    bool &known = g_known;
    if (!known) {
        c.frame = Nearest_Color_Index(0, 0, 0);
        c.background = Nearest_RGB_Color(235, 255, 255);
        c.selection = Nearest_Color_Index(0, 80, 150);
        c.track = Nearest_RGB_Color(201, 237, 237);
        c.red = Nearest_RGB_Color(255, 0, 0);
        c.white = Nearest_RGB_Color(255, 255, 255);
        known = true;
    }
    return c;
}

struct Popup {
    View_Area_Item *item = nullptr;
    bool images = false;
    int n = 0;
    int row_height = 13;
    int top = 0, bottom = 0, left = 0, right = 0;
    int current = 0;
    int first = 0;
    int rows = 0;
    int thumb = 0;
    int thumb_offset = 0;
    double per_row = 0;
    int field_x = 0;

    bool scroll_bar() const { return rows < n; }
    int range() const { return std::max(0, n - rows); }
    int list_height() const { return bottom - top; }
};

void thumb_geometry(Popup &p)
{
    if (!p.scroll_bar())
        return;
    const int L = p.list_height();
    p.thumb = std::max(6, p.rows * (L - 32) / std::max(1, p.n));
    p.per_row = p.range() > 0 ? static_cast<double>(L - 32 - p.thumb) / p.range() : 0.0;
    p.thumb_offset = static_cast<int>(p.per_row * p.first + 0.5);
}

void follow_current(Popup &p)
{
    p.current = std::max(0, std::min(p.current, p.n - 1));
    if (p.current < p.first)
        p.first = p.current;
    if (p.current >= p.first + p.rows)
        p.first = p.current - p.rows + 1;
    p.first = std::max(0, std::min(p.first, p.range()));
    thumb_geometry(p);
}

void dotted_box(int x0, int y0, int x1, int y1)
{
    view_area_internal::dotted_frame(x0, y0, x1, y1);
}

void draw_scroll_bar(const Popup &p)
{
    const Colours &c = colours();
    if (!p.scroll_bar())
        return;
    const int x0 = p.right - 15, x1 = p.right - 1;
    pxFgc(c.background);
    pxRect(x0, p.top + 1, x1, p.bottom - 1);
    pxFgc(c.frame);
    // Arrow marks: small triangles.
    const int cx = (x0 + x1) / 2;
    for (int k = 0; k < 5; ++k) {
        pxLine(cx - k, p.top + 5 + k, cx + k, p.top + 5 + k);
        pxLine(cx - k, p.bottom - 5 - k, cx + k, p.bottom - 5 - k);
    }
    pxFgc(c.track);
    pxRect(x0, p.top + 16, x1, p.bottom - 16);
    const int t0 = p.top + 16 + p.thumb_offset;
    pxFgc(c.background);
    pxRect(x0, t0, x1, t0 + p.thumb);
    pxFgc(c.frame);
    pxLine(x0, t0, x1, t0);
    pxLine(x1, t0, x1, t0 + p.thumb);
    pxLine(x1, t0 + p.thumb, x0, t0 + p.thumb);
    pxLine(x0, t0 + p.thumb, x0, t0);
}

void draw_popup(const Popup &p)
{
    const Colours &c = colours();
    const int mode = pxBuff(-1);
    pxFgc(c.background);
    pxRect(p.left, p.top, p.right, p.bottom);
    pxFgc(c.frame);
    dotted_box(p.left, p.top, p.right, p.bottom);
    const int text_right = p.scroll_bar() ? p.right - 16 : p.right;
    for (int k = 0; k < p.rows && p.first + k < p.n; ++k) {
        const int i = p.first + k;
        if (!p.images) {
            const int baseline = p.top + 13 + 13 * k;
            const PS_List_Entry &e = p.item->entries[i];
            if (i == p.current) {
                pxFgc(c.selection);
                pxRect(p.left + 2, baseline - 11, text_right - 2, baseline + 3);
                pxFgc(c.background);
            } else {
                pxFgc(e.color);
            }
            Pop_RFont(p.item->font);
            if (e.text)
                pxText(p.field_x, baseline, e.text, -1);
            Push_RFont();
        } else {
            const int w = p.item->x1, h = p.item->y1;
            const int y = p.top + 3 + k * (h + 4);
            if (i == p.current) {
                pxFgc(c.white);
                pxRect(p.left + 2, y - 1, p.left + w + 5, y + h);
                pxFgc(c.selection);
                dotted_box(p.left + 1, y - 2, p.left + w + 6, y + h + 1);
                pxSLn(0);
                pxLine(p.left + 2, y - 1, p.left + w + 5, y - 1);
                pxLine(p.left + 2, y + h, p.left + w + 5, y + h);
            }
            pxDrawPartialTransparentDIB(p.item->text.c_str(), 0, i * h, w, h, p.left + 3, y,
                                        p.left + 3 + w - 1, y + h - 1, 201, -1, 255, 255, 255);
        }
    }
    draw_scroll_bar(p);
    pxBuff(mode);
}

bool inside(const Popup &p, int x, int y)
{
    return x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
}

// The loop of one pop-up; returns 1 for Enter.
int run(Popup &p, int arrow_x0, int arrow_y0, int arrow_x1, int arrow_y1)
{
    const Colours &c = colours();
    int *selection = p.item->value;
    p.current = selection ? std::max(0, std::min(*selection, p.n - 1)) : 0;
    p.first = std::min(p.range(), std::max(0, p.current - p.rows / 2));
    thumb_geometry(p);

    // The field's arrow in red while the list is open.
    pxFgc(c.red);
    view_area_internal::draw_arrow_mark(arrow_x0, arrow_y0, arrow_x1, arrow_y1);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    Save_Screen_Rectangle(p.left, p.top, p.right, p.bottom);
    pxView(p.left, p.top, p.right, p.bottom);
    Save_Mouse_Position();
    Push_Mouse_Move_Restriction(p.left, p.top, p.right, p.bottom);
    msStCu((p.left + p.right) / 2, p.top + 2 + (p.current - p.first) * p.row_height +
                                       p.row_height / 2);
    draw_popup(p);
    pxFlsh();

    int result = 0;
    const int mask = WKE_MSG_KEY | WKE_MSG_LEFT_DOWN | WKE_MSG_MOVE | WKE_MSG_WHEEL |
                     WKE_MSG_CLOSE;
    for (;;) {
        WKE_Message m;
        InitWKEMessage(&m);
        const int kind = GetWKEMessage(mask, &m);
        if (kind == WKE_MSG_CLOSE) {
            WKE_Unget_Event(WKE_Event{6, 0, M_XPOS, M_YPOS});
            break;
        }
        if (kind == WKE_MSG_KEY) {
            if (m.key == WKE_KEY_UP || m.key == WKE_KEY_DOWN) {
                p.current += m.key == WKE_KEY_UP ? -1 : 1;
                follow_current(p);
                draw_popup(p);
                pxFlsh();
                continue;
            }
            if (m.key == WKE_KEY_ENTER) {
                if (selection)
                    *selection = p.current;
                result = 1;
            }
            break;
        }
        const int x = M_XPOS, y = M_YPOS;
        if (inside(p, x, y)) {
            const bool on_bar = p.scroll_bar() && x > p.right - 15;
            if (kind == WKE_MSG_WHEEL) {
                if (p.scroll_bar()) {
                    if (M_SCROLL < 0 && p.first < p.range()) {
                        ++p.first;
                        ++p.current;
                    } else if (M_SCROLL > 0 && p.first > 0) {
                        --p.first;
                        --p.current;
                    }
                    p.current = std::max(0, std::min(p.current, p.n - 1));
                    thumb_geometry(p);
                    draw_popup(p);
                    pxFlsh();
                }
                M_SCROLL = 0;
                continue;
            }
            if (on_bar && M_LEFT && x < p.right - 2) {
                const int t0 = p.top + 16 + p.thumb_offset;
                const int before = p.first;
                if (y < p.top + 16 || y > p.bottom - 16) {
                    // Arrow: one row now and one every 100 ms while the button is held.
                    const int step = y < p.top + 16 ? -1 : 1;
                    for (;;) {
                        const int f = std::max(0, std::min(p.first + step, p.range()));
                        p.current += f - p.first;
                        p.first = f;
                        p.current = std::max(0, std::min(p.current, p.n - 1));
                        thumb_geometry(p);
                        draw_popup(p);
                        pxFlsh();
                        const int k = GetWKEMessage(WKE_MSG_LEFT_UP | WKE_MSG_CLOSE |
                                                        (f == p.range() || f == 0 ? 0 : WKE_MSG_TIMEOUT),
                                                    nullptr);
                        if (k != 0 || !M_LEFT)
                            break;
                        WKESleep(100 - 50);
                    }
                    M_LEFT = 0;
                } else if (y < t0) {
                    p.first = 0;
                } else if (y > t0 + p.thumb) {
                    p.first = p.range();
                } else {
                    const int y_down = y, offset = p.thumb_offset;
                    while (M_LEFT) {
                        const int k = GetWKEMessage(WKE_MSG_MOVE | WKE_MSG_LEFT_UP | WKE_MSG_CLOSE,
                                                    nullptr);
                        if (k == WKE_MSG_CLOSE) {
                            M_LEFT = 0;
                            break;
                        }
                        if (p.per_row > 0) {
                            const int r = static_cast<int>((M_YPOS - y_down + offset - 0.5) / p.per_row);
                            p.first = std::max(0, std::min(r, p.range()));
                        }
                        p.current = std::max(0, std::min(p.current + p.first - before, p.n - 1));
                        thumb_geometry(p);
                        draw_popup(p);
                        pxFlsh();
                    }
                }
                p.current = std::max(0, std::min(p.current + p.first - before, p.n - 1));
                thumb_geometry(p);
                draw_popup(p);
                pxFlsh();
                continue;
            }
            if (!on_bar || x >= p.right - 2) {
                if (!on_bar) {
                    const int row = p.first + (y - p.top - 2) / p.row_height;
                    p.current = std::max(0, std::min(row, p.n - 1));
                }
                draw_popup(p);
                pxFlsh();
            }
            if (M_LEFT) {
                if (selection)
                    *selection = p.current;
                break;
            }
        } else {
            draw_popup(p);
            pxFlsh();
            if (M_LEFT)
                break;
        }
    }
    while (M_LEFT)
        if (!Get_Mouse_Event())
            break;
    Restore_Screen_Rectangle();
    pxView(vx0, vy0, vx1, vy1);
    Pop_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    pxFlsh();
    return result;
}

}  // namespace

void view_area_internal::forget_popup_colours() { g_known = false; }

int Run_Choice_List_Popup(int field_x, int field_y, View_Area_Item *item)
{
    if (!item || item->type != VA_CHOICE_LIST || !item->entries || item->aux_b <= 0)
        return 0;
    Popup p;
    p.item = item;
    p.n = item->aux_b;
    p.row_height = 13;
    p.field_x = field_x;
    int W = item->aux_a;
    if (W % 2)
        ++W;
    const int width = W + 32;
    p.left = field_x - 7;
    p.right = p.left + width;
    long L = static_cast<long>(p.n) * 13 + 6;
    const int R = NPIXEL_Y - field_y;
    int rows = p.n;
    int top;
    if (L < R - 30) {
        top = field_y + 5;
    } else if (L < field_y - 30) {
        top = static_cast<int>(field_y - L - 13);
    } else if (R < field_y) {
        rows = (field_y - 48) / 13;
        top = field_y - rows * 13 - 19;
    } else {
        rows = (R - 48) / 13;
        top = field_y + 5;
    }
    // A field so near both screen edges that no row fits still shows one row.
    if (rows < 1) {
        rows = 1;
        top = std::max(0, std::min(field_y + 5, NPIXEL_Y - 20));
    }
    p.rows = std::min(rows, p.n);
    L = p.rows * 13 + 6;
    p.top = top;
    p.bottom = static_cast<int>(top + L);
    return run(p, field_x + W + 10, field_y - 10, field_x + W + 22, field_y + 2);
}

int Run_Image_List_Popup(int area_top, int area_bottom, int field_x, int field_y,
                         View_Area_Item *item)
{
    if (!item || item->type != VA_IMAGE_CHOICE_LIST || item->aux_b <= 0 || item->x1 <= 0 ||
        item->y1 <= 0)
        return 0;
    Popup p;
    p.item = item;
    p.images = true;
    p.n = item->aux_b;
    const int w = item->x1, h = item->y1;
    p.row_height = h + 4;
    p.field_x = field_x;
    const int box = h + 5 + (h % 2 == 0 ? 1 : 0);
    const long L = static_cast<long>(p.n) * (h + 4) + 6;
    const int B = area_bottom - field_y - box;
    int rows = p.n;
    long top;
    if (L < B - 7) {
        top = field_y + box;
    } else if (L < field_y - area_top - 15) {
        top = field_y - L;
    } else if (B < field_y - area_top - 8) {
        rows = (field_y - area_top - 33) / (h + 4);
        top = field_y - static_cast<long>(rows) * (h + 4) - 6;
    } else {
        rows = (B - 25) / (h + 4);
        top = field_y + box;
    }
    if (rows < p.n / 3) {
        const int more = (NPIXEL_Y - field_y - (h + 4) - 10) / (h + 4);
        if (more > rows) {
            rows = std::min(more, p.n / 2);
            top = field_y + box;
        }
    }
    if (rows < 1) {
        rows = 1;
        top = field_y + box;
    }
    p.rows = std::min(rows, p.n);
    p.left = field_x;
    p.right = field_x + w + (w % 2) + 20;
    p.top = static_cast<int>(std::max(-100000L, std::min(top, 100000L)));
    p.bottom = p.top + p.rows * (h + 4) + 6;
    const int B2 = w + 20 + (w % 2);
    return run(p, field_x + B2 - 15, field_y + 3, field_x + B2 - 3, field_y + 15);
}
