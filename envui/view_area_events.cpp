// Clicks, in-place edits, moving from field to field, short keys and the hover wait of view
// areas.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "envui/text_width.h"
#include "envui/view_area.h"
#include "envui/view_area_internal.h"

namespace {

int g_break = 0, g_ok = 0, g_help = 0, g_jump = 0;

struct Hover_Box {
    bool shown = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
} g_hover;

using view_area_internal::item_active;
using view_area_internal::slot;

bool any_switch() { return g_break || g_ok || g_help || g_jump; }

// A headless run (no presenter) never gets further input once its script is used up.
bool headless_and_idle()
{
    const bool interactive = WKE_Set_Interactive(false);
    WKE_Set_Interactive(interactive);
    return !interactive && WKE_Queue_Length() == 0;
}

bool key_mask_on()
{
    const int m = getkeymask(0);
    getkeymask(m);
    return m == 1;
}

struct Geometry {
    int dx = 0, dy = 0, ox = 0, oy = 0;
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // the area's screen rectangle
};

Geometry geometry(Scrollable_View_Area &a)
{
    Geometry g;
    Inquire_Prop_Sheet_Displacement(&g.dx, &g.dy);
    g.ox = a.scroll_x;
    g.oy = a.scroll_y;
    if (view_area_internal::placed(a))
        Inquire_Scrollable_Area_PS(a.library_id, &g.ox, &g.oy);
    g.X0 = g.dx + a.x0;
    g.Y0 = g.dy + a.y0;
    g.X1 = g.dx + a.x1;
    g.Y1 = g.dy + a.y1;
    return g;
}

int text_width(const View_Area_Item &it)
{
    if (!it.has_text || it.text.empty())
        return -9;
    return Get_Font_Text_Width(it.text.c_str(), it.font);
}

int field_zone_width(const View_Area_Item &it)
{
    switch (it.type) {
    case VA_NUMBER_FIELD:
        return Get_Font_Text_Width(View_Area_Number_Text(it).c_str(), it.font);
    case VA_TEXT_FIELD: {
        Pop_RFont(it.font);
        const int w = it.y1 * (Get_Text_Width("X") + 1);
        Push_RFont();
        return w;
    }
    case VA_CHOICE_LIST:
        return it.aux_a + 18;
    default:
        return 0;
    }
}

void redraw(int index)
{
    Scrollable_View_Area *a = slot(index);
    if (a && a->activity == 1)
        Redraw_View_Area(index);
}

void wait_release()
{
    while (M_LEFT)
        if (!Get_Mouse_Event())
            break;
}

// Keys typed ahead before the editor opens are dropped; the first event that is not a key
// (and everything after it) stays.
void drop_keys()
{
    for (;;) {
        const WKE_Event ev = WKE_Next_Event(0);
        if (ev.type == 1)
            continue;
        if (ev.type != 0 && ev.type != 7)
            WKE_Unget_Event(ev);
        return;
    }
}

// Edits a number field with a rule: a text it refuses leaves the value and tells the user why.
void edit_checked_number(View_Area_Item *it, int sx, int sy)
{
    char typed[48];
    if (!Short_Edit_Number_Text(sx - 8, sy - 14, *it->number, typed, sizeof typed))
        return;
    const int key = LAST_SHEET_EDIT_KEY;
    double v = 0;
    const std::string refusal = Number_Field_Refusal(*it, typed, &v);
    if (refusal.empty()) {
        *it->number = v;
        return;
    }
    char kept[64];
    std::snprintf(kept, sizeof kept, "Der Wert wird nicht \x81" "bernommen, es bleibt %.10g.", *it->number);
    Init_Message();
    Set_Message_Title("Eingabe nicht \x81" "bernommen");
    Fill_Message(refusal.c_str());
    Fill_Message(kept);
    Set_Message_Symbol(2, 0, 0, 0);
    Draw_Message();
    LAST_SHEET_EDIT_KEY = key;
}

// Edits one field; returns the editor's end state (non-zero: move on).
int edit_field(int index, View_Area_Item *it, int sx, int sy, const Geometry &g)
{
    wait_release();
    drop_keys();
    int e = 0;
    switch (it->type) {
    case VA_NUMBER_FIELD:
        if (it->number && it->has_rule) {
            edit_checked_number(it, sx, sy);
            e = LAST_SHEET_EDIT_KEY;
        } else if (it->number) {
            Short_Edit_Float(sx - 8, sy - 14, it->text.c_str(), it->number);
            e = LAST_SHEET_EDIT_KEY;
        }
        break;
    case VA_TEXT_FIELD:
        if (it->buffer) {
            // The work buffer holds the item's maximum length, never less than it shows.
            const int maximum = std::max(0, it->aux_a);
            std::vector<char> work(static_cast<size_t>(maximum) + 1, '\0');
            std::memcpy(work.data(), it->buffer,
                        strnlen(it->buffer, static_cast<size_t>(maximum)));
            if (it->y1 < maximum)
                Set_Short_Edit_Text_Scrollmode(maximum);
            Short_Edit_Text(sx - 8, sy - 14, work.data(), std::max(1, it->y1), maximum + 1);
            e = LAST_SHEET_EDIT_KEY;
            const size_t n = strnlen(work.data(), static_cast<size_t>(maximum));
            std::memcpy(it->buffer, work.data(), n);
            it->buffer[n] = '\0';
        }
        break;
    case VA_CHOICE_LIST:
        e = Run_Choice_List_Popup(sx, sy, it);
        break;
    case VA_IMAGE_CHOICE_LIST:
        e = Run_Image_List_Popup(g.Y0, g.Y1, sx, sy, it);
        break;
    default:
        break;
    }
    (void)index;
    if (it->callback) {
        if (it->type == VA_NUMBER_FIELD)
            it->callback(reinterpret_cast<intptr_t>(it->number));
        else if (it->type != VA_TEXT_FIELD)
            it->callback(it->value ? *it->value : 0);
    }
    M_XPOS = sx;
    M_YPOS = sy - 8;
    return e;
}

bool is_field(int type)
{
    return type == VA_NUMBER_FIELD || type == VA_TEXT_FIELD || type == VA_CHOICE_LIST ||
           type == VA_IMAGE_CHOICE_LIST;
}

// Scrolls so that the field has room left and above it; returns its new screen point.
void make_visible(int index, View_Area_Item *it)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    const Geometry g = geometry(*a);
    int w = 0;
    switch (it->type) {
    case VA_NUMBER_FIELD: {
        w = Get_Font_Text_Width(View_Area_Number_Text(*it).c_str(), it->font);
        if (w % 2)
            ++w;
        w += 2;
        break;
    }
    case VA_TEXT_FIELD: w = field_zone_width(*it); break;
    case VA_CHOICE_LIST: w = it->aux_a + 18; break;
    default: w = it->x1 + 20; break;
    }
    int ox = g.ox, oy = g.oy;
    if (it->x0 - ox < 9)
        ox = it->x0 - 9;
    if (g.X0 + it->x0 - ox + w + 5 >= g.X1)
        ox = g.X0 + it->x0 + w + 6 - g.X1;
    ox = std::max(0, ox);
    if (it->y0 - oy < 13)
        oy = it->y0 - 13;
    if (g.Y0 + it->y0 - oy + 4 >= g.Y1)
        oy = g.Y0 + it->y0 + 5 - g.Y1;
    oy = std::max(0, oy);
    if (ox != g.ox || oy != g.oy) {
        a->scroll_x = ox;
        a->scroll_y = oy;
        view_area_internal::push_origin(*a);
    }
}

int finish(int index, int r)
{
    if (r == 1)
        redraw(index);
    wait_release();
    return r;
}

// Edits the field, then moves on while the editors end with the advancing key.
int edit_and_move_on(int index, size_t position, int sx, int sy)
{
    Scrollable_View_Area *a = slot(index);
    int e = edit_field(index, a->items[position].get(), sx, sy, geometry(*a));
    while (e != 0) {
        redraw(index);
        a = slot(index);
        if (!a)
            return 1;
        size_t next = a->items.size();
        for (size_t j = position + 1; j < a->items.size(); ++j) {
            const View_Area_Item &it = *a->items[j];
            if (is_field(it.type) && item_active(it)) {
                next = j;
                break;
            }
        }
        if (next >= a->items.size())
            break;
        position = next;
        View_Area_Item *it = a->items[next].get();
        make_visible(index, it);
        a = slot(index);
        if (!a)
            return 1;
        const Geometry g = geometry(*a);
        e = edit_field(index, it, g.dx + a->x0 + it->x0 - g.ox, g.dy + a->y0 + it->y0 - g.oy, g);
    }
    redraw(index);
    return 1;
}

int short_keys(Scrollable_View_Area &a)
{
    if (!any_switch())
        return 0;
    const int key = hitkey();
    if (key < 0)
        return 0;
    int *target = nullptr;
    int value = 0;
    if (key == WKE_KEY_ESCAPE && g_break) {
        target = a.break_target;
        value = a.break_value;
    } else if (key == WKE_KEY_ENTER && g_ok) {
        target = a.ok_target;
        value = a.ok_value;
    } else if (key == WKE_KEY_F1 && g_help) {
        target = a.help_target;
        value = a.help_value;
    } else {
        return 0;
    }
    if (!target)
        return 0;
    *target = value;
    getkey();
    return 1;
}

bool short_key_waits()
{
    const int key = hitkey();
    return (key == WKE_KEY_ESCAPE && g_break) || (key == WKE_KEY_ENTER && g_ok) ||
           (key == WKE_KEY_F1 && g_help);
}

void bitmap_frame(const View_Area_Item &it, int frame, int sx0, int sy0, int sx1, int sy1,
                  const Geometry &g)
{
    const int w = it.x1 - it.x0, h = it.y1 - it.y0;
    if (w <= 0 || h <= 0)
        return;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(g.X0, g.Y0, g.X1, g.Y1);
    int r, gr, b;
    pxQCR(it.aux_b, &r, &gr, &b);
    pxDrawPartialTransparentDIB(it.text.c_str(), frame * w, it.aux_a, w, h, sx0, sy0, sx1 - 1,
                                sy1 - 1, 201, -1, r, gr, b);
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
}

}  // namespace

namespace view_area_internal {

void set_switches(int brk, int ok, int help, int jump)
{
    g_break = brk;
    g_ok = ok;
    g_help = help;
    g_jump = jump;
}

void reset()
{
    set_switches(0, 0, 0, 0);
    forget_colours();
    if (g_hover.shown)
        Show_Hover_Text(nullptr, 0);
    g_hover = Hover_Box();
}

}  // namespace view_area_internal

void Get_View_Area_Short_Key_Switches(int *brk, int *ok, int *help, int *jump)
{
    if (brk) *brk = g_break;
    if (ok) *ok = g_ok;
    if (help) *help = g_help;
    if (jump) *jump = g_jump;
}

int Handle_View_Area_Event(int index)
{
    if (!slot(index))
        return 0;
    if (!M_LEFT)
        Wait_in_View_Area(index);
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return 0;
    if (key_mask_on())
        return 0;
    if (!M_LEFT)
        return short_keys(*a);

    const Geometry g = geometry(*a);
    const int x = M_XPOS, y = M_YPOS;
    bool reset = false;
    for (auto &p : a->items)
        if (p->type == VA_SELECTABLE_TEXT && p->target && *p->target != 0) {
            *p->target = 0;
            reset = true;
        }
    for (size_t i = 0; i < a->items.size(); ++i) {
        View_Area_Item *it = a->items[i].get();
        const int sx = g.dx + a->x0 + it->x0 - g.ox, sy = g.dy + a->y0 + it->y0 - g.oy;
        const int sx1 = g.dx + a->x0 + it->x1 - g.ox, sy1 = g.dy + a->y0 + it->y1 - g.oy;
        switch (it->type) {
        case VA_CHECK_BOX:
        case VA_RADIO_BUTTON: {
            if (!item_active(*it))
                break;
            if (x < sx - 20 || x > sx + text_width(*it) || y < sy - 10 || y > sy + 2)
                break;
            if (it->value) {
                if (it->type == VA_CHECK_BOX)
                    *it->value = *it->value == 0 ? 1 : 0;
                else
                    *it->value = it->aux_a;
                if (it->callback)
                    it->callback(*it->value);
            }
            return finish(index, 1);
        }
        case VA_SELECTABLE_TEXT: {
            const int tw = Get_Font_Text_Width(it->text.c_str(), it->font);
            if (x < sx - 2 || x > sx + tw + 2 || y < sy - 9 || y > sy + 2)
                break;
            if (it->target)
                *it->target = it->item_value;
            return finish(index, 1);
        }
        case VA_NUMBER_FIELD:
        case VA_TEXT_FIELD:
        case VA_CHOICE_LIST: {
            if (!item_active(*it) || it->y0 - g.oy <= 11 || sy + 2 >= g.Y1)
                break;
            const int w = field_zone_width(*it);
            if (x < sx - 6 || x > sx + w + 6 || y < sy - 13 || y > sy + 5)
                break;
            return edit_and_move_on(index, i, sx, sy);
        }
        case VA_IMAGE_CHOICE_LIST:
            if (!item_active(*it))
                break;
            if (x < sx || x > sx + it->x1 + 20 || y < sy || y > sy + it->y1 + 5)
                break;
            return edit_and_move_on(index, i, sx, sy);
        case VA_PICK_AREA:
            if (x < sx || x > sx1 || y < sy || y > sy1)
                break;
            if (it->target)
                *it->target = it->item_value;
            return finish(index, 1);
        case VA_BITMAP_BUTTON: {
            if (!item_active(*it) || x < sx || x > sx1 || y < sy || y > sy1)
                break;
            bitmap_frame(*it, 3, sx, sy, sx1, sy1, g);
            wait_release();
            a = slot(index);
            if (!a)
                return 1;
            bitmap_frame(*it, 1, sx, sy, sx1, sy1, g);
            if (it->value)
                *it->value = it->font;
            return finish(index, 1);
        }
        case VA_EDITOR:
            if (x < sx || x > sx1 || y < sy || y > sy1)
                break;
            Run_Multiline_Editor(index, it);
            return 0;
        default:
            break;
        }
    }
    return finish(index, reset ? 1 : 0);
}

void Wait_for_View_Area_Event(int index)
{
    if (slot(index))
        Wait_in_View_Area(index);
}

void Wait_in_View_Area(int index)
{
    Scrollable_View_Area *a = slot(index);
    if (!a)
        return;
    Geometry g = geometry(*a);
    int rx0 = g.X0, ry0 = g.Y0, rx1 = g.X1, ry1 = g.Y1;
    if (a->hover_flag) {
        rx0 = g.X0 + a->hover_x0 - g.ox;
        ry0 = g.Y0 + a->hover_y0 - g.oy;
        rx1 = g.X0 + a->hover_x1 - g.ox;
        ry1 = g.Y0 + a->hover_y1 - g.oy;
    }
    // Our window library reports pointer moves only when asked; the hover wait needs them.
    // Keys are always asked for: a key the area does not watch ends the wait and stays queued
    // for the sheet, instead of being dropped by the wait.
    int mask = WKE_MSG_LEFT_UP | WKE_MSG_CLOSE | WKE_MSG_RIGHT_DOWN | WKE_MSG_LEFT_DOWN |
               WKE_MSG_MOVE | WKE_MSG_WHEEL | WKE_MSG_KEY;
    if (a->stop_flag)
        mask |= WKE_MSG_TIMEOUT;
    auto must_return = [&](int kind) {
        if (kind == WKE_MSG_CLOSE)
            return true;
        if (kind == WKE_MSG_KEY) {
            // The key was taken by the wait: put it back for the handler.
            return true;
        }
        return M_XPOS < rx0 || M_XPOS > rx1 || M_YPOS < ry0 || M_YPOS > ry1 || M_LEFT ||
               kind == WKE_MSG_WHEEL || key_mask_on() || (a->right_click_exit && M_RIGHT);
    };
    for (;;) {
        a = slot(index);
        if (!a || (a->stop_flag && *a->stop_flag))
            return;
        WKE_Message m;
        InitWKEMessage(&m);
        const int kind = GetWKEMessage(mask, &m);
        if (kind == WKE_MSG_KEY)
            WKE_Unget_Event(WKE_Event{1, m.key, M_XPOS, M_YPOS});
        if (kind == WKE_MSG_CLOSE) {
            // Leave the close for the sheet's own wait.
            WKE_Unget_Event(WKE_Event{6, 0, M_XPOS, M_YPOS});
            return;
        }
        if (kind == 0) {
            // Only the stop flag's polling wakes the wait without an event; an empty queue of a
            // headless run must still end it.
            if (headless_and_idle())
                return;
            continue;
        }
        if (must_return(kind))
            return;
        if (kind == WKE_MSG_KEY && (a->key_watch || short_key_waits()))
            return;
        // Hover effects of bitmap buttons and pick areas under the pointer.
        g = geometry(*a);
        for (size_t i = 0; i < a->items.size(); ++i) {
            View_Area_Item *it = a->items[i].get();
            const bool button = it->type == VA_BITMAP_BUTTON && item_active(*it);
            const bool pick = it->type == VA_PICK_AREA && (it->aux_a != 0 || it->has_text);
            if (!button && !pick)
                continue;
            const int sx0 = g.X0 + it->x0 - g.ox, sy0 = g.Y0 + it->y0 - g.oy;
            const int sx1 = g.X0 + it->x1 - g.ox, sy1 = g.Y0 + it->y1 - g.oy;
            if (M_XPOS < sx0 || M_XPOS > sx1 || M_YPOS < sy0 || M_YPOS > sy1)
                continue;
            const int shape = button ? it->colour : it->aux_a;
            const std::string hover = button ? (it->has_text2 ? it->text2 : std::string())
                                             : (it->has_text ? it->text : std::string());
            if (button)
                bitmap_frame(*it, 2, sx0, sy0, sx1, sy1, g);
            if (shape)
                setMouseCursor(shape);
            if (!hover.empty())
                Show_Hover_Text(hover.c_str(), 1);
            int k = 0;
            for (;;) {
                if (a->stop_flag && *a->stop_flag)
                    break;
                k = GetWKEMessage(mask, &m);
                if (k == WKE_MSG_KEY)
                    WKE_Unget_Event(WKE_Event{1, m.key, M_XPOS, M_YPOS});
                if (k == WKE_MSG_CLOSE)
                    WKE_Unget_Event(WKE_Event{6, 0, M_XPOS, M_YPOS});
                if (k == 0) {
                    if (headless_and_idle())
                        break;
                    continue;
                }
                if (k == WKE_MSG_CLOSE || M_LEFT || M_XPOS < sx0 || M_XPOS > sx1 ||
                    M_YPOS < sy0 || M_YPOS > sy1 || M_XPOS < g.X0 || M_XPOS > g.X1 ||
                    M_YPOS < g.Y0 || M_YPOS > g.Y1 || k == WKE_MSG_WHEEL || key_mask_on() ||
                    (k == WKE_MSG_KEY && (a->key_watch || short_key_waits())) ||
                    (a->right_click_exit && M_RIGHT))
                    break;
            }
            Show_Hover_Text(nullptr, 0);
            if (button)
                bitmap_frame(*it, 1, sx0, sy0, sx1, sy1, g);
            if (shape)
                setMouseCursor(0);
            if (k == WKE_MSG_WHEEL || key_mask_on() || k == WKE_MSG_CLOSE || k == 0)
                return;
            a = slot(index);
            if (!a)
                return;
        }
        if (must_return(0))
            return;
    }
}

void Show_Hover_Text(const char *text, int first_line)
{
    if (g_hover.shown) {
        Restore_Screen_Rectangle();
        g_hover.shown = false;
        pxFlsh();
    }
    if (!text || first_line == 0)
        return;
    std::vector<std::string> lines;
    const char *p = text;
    for (;;) {
        const char *nl = std::strchr(p, '\n');
        lines.emplace_back(p, nl ? static_cast<size_t>(nl - p) : std::strlen(p));
        if (!nl)
            break;
        p = nl + 1;
    }
    Pop_RFont(4096);
    int widest = 0;
    for (const std::string &l : lines)
        widest = std::max(widest, Get_Text_Extent_Width(l.c_str(), static_cast<int>(l.size())));
    const int fh = RFONT_HEIGHT;
    const int w = widest + 10, h = static_cast<int>(lines.size()) * fh + 5;
    int x0 = M_XPOS, y0 = M_YPOS + 20;
    if (x0 + w >= NPIXEL_X - 8)
        x0 = NPIXEL_X - 9 - w;
    if (y0 + h >= NPIXEL_Y - 8)
        y0 = NPIXEL_Y - 9 - h;
    const int x1 = x0 + w, y1 = y0 + h;
    Save_Screen_Rectangle(x0, y0, x1, y1);
    g_hover = Hover_Box{true, x0, y0, x1, y1};
    const int fg = pxQFgc();
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_Color_Index(0, 0, 0));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    for (size_t k = 0; k < lines.size(); ++k)
        pxText(x0 + 5, y0 + (first_line + static_cast<int>(k)) * fh, lines[k].c_str(), -1);
    Push_RFont();
    pxFgc(fg);
    pxFlsh();
}
