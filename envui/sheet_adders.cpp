#include "envui/sheet_adders.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "envui/text_width.h"
#include "envui/view_area.h"

namespace {

struct Adder_State {
    int area = -1;
    int font = 4096;
    int text_colour = 0;
    int background = 15;
    int escape = -1;
    int left = -1000, top = -1000;
    int *dx = nullptr;
    int *dy = nullptr;
    int last_x0 = 0, last_y0 = 0, last_x1 = 0, last_y1 = 0, last_active = 0;
};
Adder_State state;

// The module ints the text fields' active pointers refer to.
int always_on = 1;
int always_off = 0;

int style_of(int flags)
{
    return flags & RFONT_STYLE_BITS;
}

int plain_font(int flags)
{
    return flags & ~RFONT_STYLE_BITS;
}

int coded_width_in(const char *text, int font)
{
    Pop_RFont(plain_font(font));
    const int w = Get_Coded_Text_Width(text);
    Push_RFont();
    return w;
}

int round_half_away(double v)
{
    return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

int colour_for(int active)
{
    return active ? state.text_colour : Sheet_Inactive_Color();
}

int value_of(const int *active)
{
    return active ? *active : 1;
}

// The text item of every label; nothing without an area (the view area ignores -1).
void put_text(int x, int y, const char *text, int flags, int colour)
{
    if (state.area >= 0)
        Add_Text_to_View_Area(state.area, x, y, text ? text : "", flags, colour, 0);
}

std::string vformat(const char *format, va_list ap)
{
    char buffer[256];
    if (!format)
        return std::string();
    std::vsnprintf(buffer, sizeof buffer, format, ap);  // at most 255 characters
    return std::string(buffer);
}

}  // namespace

// ---- state ----

int Sheet_Inactive_Color()
{
    return Nearest_Color_Index(198, 195, 198);
}

void Get_Sheet_Area_Origin(int *left, int *top)
{
    if (left)
        *left = state.left;
    if (top)
        *top = state.top;
}

void Get_Last_Sheet_Item(int *x0, int *y0, int *x1, int *y1, int *active)
{
    if (x0)
        *x0 = state.last_x0;
    if (y0)
        *y0 = state.last_y0;
    if (x1)
        *x1 = state.last_x1;
    if (y1)
        *y1 = state.last_y1;
    if (active)
        *active = state.last_active;
}

void Set_Last_Sheet_Item(int x0, int y0, int x1, int y1, int active)
{
    state.last_x0 = x0;
    state.last_y0 = y0;
    state.last_x1 = x1;
    state.last_y1 = y1;
    state.last_active = active;
}

int Get_Sheet_Area()
{
    return state.area;
}
void Set_Sheet_Font(int flags)
{
    state.font = flags;
}
int Get_Sheet_Font()
{
    return state.font;
}
void Set_Sheet_Text_Color(int index)
{
    state.text_colour = index;
}
int Get_Sheet_Text_Color()
{
    return state.text_colour;
}
void Set_Sheet_Background_Color(int index)
{
    state.background = index;
}
int Get_Sheet_Background_Color()
{
    return state.background;
}

// ---- widths ----

int Get_Coded_Text_Width(const char *text)
{
    if (!text || !*text)
        return 0;
    const char code = static_cast<char>(0xCE);
    if (!std::strchr(text, code))
        return Get_Text_Width(text);
    const std::string s(text);  // the scan works on its own copy
    int total = 0;
    size_t p = 0;
    while (p < s.size()) {
        const size_t open = s.find(code, p);
        if (open == std::string::npos) {
            total += Get_Text_Width(s.substr(p).c_str());
            break;
        }
        if (open > p)
            total += Get_Text_Width(s.substr(p, open - p).c_str());
        if (open + 1 >= s.size())
            break;
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[open + 1])));
        const size_t close = s.find(code, open + 2);
        const std::string part =
            s.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
        if (letter == 'C') {
            const size_t blank = part.find(' ');
            if (blank != std::string::npos && part.size() - blank - 1 >= 2)
                total += Get_Text_Width(part.substr(blank + 1).c_str());
        } else if (letter == 'B') {
            if (part.size() > 1)
                total += Get_Text_Width(part.c_str());
        }
        if (close == std::string::npos)
            break;
        // The closing mark is the 0xCE and one character after it.
        if (s.size() - close - 1 <= 1)
            break;
        p = close + 2;
    }
    return total;
}

int Get_Label_Width(const char *text, int font_flags)
{
    const int w = coded_width_in(text, font_flags);
    const int extra = style_of(font_flags) ? 2 : 0;
    return w > 0 ? w + 3 + extra : extra;
}

int Get_Choice_List_Width(const char *texts, int stride, int count, int font_flags)
{
    int c = 0;
    if (texts && stride > 0)
        for (int i = 0; i < count; ++i)
            c = std::max(c, Get_Label_Width(texts + static_cast<size_t>(i) * stride, font_flags));
    return 8 * (c / 8) + 33;
}

int Sheet_Sprintf(char *buffer, size_t capacity, const char *format, ...)
{
    if (!buffer || capacity == 0)
        return 0;
    if (!format) {
        buffer[0] = 0;
        return 0;
    }
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(buffer, capacity, format, ap);
    va_end(ap);
    if (n < 0) {
        buffer[0] = 0;
        return 0;
    }
    return std::min(n, static_cast<int>(capacity - 1));
}

// ---- labels ----

namespace {

int plain_label(int x, int y, const char *text, int active, bool need_area)
{
    if (need_area && state.area < 0)
        return 0;
    put_text(x, y, text, state.font, colour_for(active));
    return Get_Label_Width(text, state.font);
}

int bold_label(int x, int y, const char *text, int flags, int active)
{
    if (state.area < 0)
        return 0;
    const int w = coded_width_in(text, flags);
    put_text(x, y, text, flags, colour_for(active));
    return w > 0 ? w + 5 : 2;
}

int link_label(int x, int y, const char *text, int32_t value, int *target, int active,
               bool need_area)
{
    if (need_area && state.area < 0)
        return 0;
    const int width = plain_label(x, y, text, active, false);
    if (active && state.area >= 0) {
        Add_Pick_Area_to_View_Area(state.area, x, y - 10, x + width, y, value, target);
        Set_Pick_Area_Cursor(state.area, 18);
    }
    return width;
}

int indexed_label(int x, int y, const char *symbol, const char *index, int active, bool need_area)
{
    if (need_area && state.area < 0)
        return 0;
    const bool heavy = state.font & RFONT_HEAVY;
    const int sfont = heavy ? 0x11000 : 4096;
    const int ifont = heavy ? 0x11002 : 4098;
    const int colour = colour_for(active);
    const int s = coded_width_in(symbol, 4096) + 3 + (heavy ? 2 : 0);
    put_text(x, y, symbol, sfont, colour);
    if (!index)
        return s;
    put_text(x + s + 1, y + 1, index, ifont, colour);
    const int iw = coded_width_in(index, 4098);
    return s + (heavy ? 2 : 0) + (iw > 0 ? iw + 4 : 1);
}

int aligned_x(int x, int width, int horizontal)
{
    if (horizontal == 1)
        return x - width;
    if (horizontal == 4)
        return x - round_half_away(width / 2.0);
    return x;
}

int aligned_y(int y, int vertical)
{
    if (vertical == 0)
        return y + 9;
    if (vertical == 4)
        return y + 5;
    return y;
}

int centred_label(int y, const char *text, int *active)
{
    if (state.area < 0)
        return 0;
    int w = 0, h = 0;
    Get_View_Area_Visible_Size(state.area, &w, &h);
    const int width = Get_Label_Width(text, state.font);
    const int x = w / 2 - round_half_away(width / 2.0);
    put_text(x, y, text, state.font, colour_for(value_of(active)));
    return width;
}

}  // namespace

int Add_Label_to_Sheet(int x, int y, const char *text, int *active)
{
    return plain_label(x, y, text, value_of(active), true);
}

int Add_Formatted_Label_to_Sheet(int x, int y, const char *format, ...)
{
    if (state.area < 0)
        return 0;
    va_list ap;
    va_start(ap, format);
    const std::string text = vformat(format, ap);
    va_end(ap);
    return plain_label(x, y, text.c_str(), 1, true);
}

int Add_Bold_Label_to_Sheet(int x, int y, const char *text, int *active)
{
    return bold_label(x, y, text, state.font | RFONT_BOLD, value_of(active));
}

int Add_Formatted_Bold_Label_to_Sheet(int x, int y, const char *format, ...)
{
    if (state.area < 0)
        return 0;
    va_list ap;
    va_start(ap, format);
    const std::string text = vformat(format, ap);
    va_end(ap);
    return bold_label(x, y, text.c_str(), state.font | RFONT_BOLD, 1);
}

int Add_Small_Label_to_Sheet(int x, int y, const char *text, int *active)
{
    if (state.area < 0)
        return 0;
    const int flags = state.font + 2;
    put_text(x, y, text, flags, colour_for(value_of(active)));
    return Get_Label_Width(text, flags);
}

int Add_Heavy_Small_Label_to_Sheet(int x, int y, const char *text, int *active)
{
    return bold_label(x, y, text, (state.font + 2) | RFONT_HEAVY, value_of(active));
}

int Add_Aligned_Label_to_Sheet(int x, int y, const char *text, int vertical, int horizontal,
                               int *active)
{
    if (state.area < 0)
        return 0;
    const int width = Get_Label_Width(text, state.font);
    put_text(aligned_x(x, width, horizontal), aligned_y(y, vertical), text, state.font,
             colour_for(value_of(active)));
    return width;
}

int Add_Centred_Label_to_Sheet(int y, const char *text, int *active)
{
    return centred_label(y, text, active);
}

int Add_Centred_Text_to_Sheet(int y, const char *text, int *active)
{
    return centred_label(y, text, active);
}

int Add_Link_Label_to_Sheet(int x, int y, const char *text, int32_t value, int *target,
                            int *active)
{
    return link_label(x, y, text, value, target, value_of(active), true);
}

int Add_Indexed_Label_to_Sheet(int x, int y, const char *symbol, const char *index, int *active)
{
    return indexed_label(x, y, symbol, index, value_of(active), true);
}

int Add_Heavy_Indexed_Label_to_Sheet(int x, int y, const char *symbol, const char *index,
                                     int *active)
{
    if (state.area < 0)
        return 0;
    const int old = state.font;
    state.font |= RFONT_HEAVY;
    const int width = indexed_label(x, y, symbol, index, value_of(active), true);
    state.font = old;
    return width;
}

int Add_Symbol_Label_to_Sheet(int x, int y, const char *symbol, const char *index,
                              const char *exponent, int *active)
{
    if (state.area < 0)
        return 0;
    const int act = value_of(active);
    int width = indexed_label(x, y, symbol, index, act, true);
    if (!exponent)
        return width;
    const bool heavy = state.font & RFONT_HEAVY;
    const bool indexed = index != nullptr;
    put_text(x + width - (indexed ? 1 : 0), y - 5, exponent, heavy ? 0x11002 : 4098,
             colour_for(act));
    const int ew = coded_width_in(exponent, 4098);
    width += (heavy ? 2 : 0) + (ew > 0 ? ew + 3 : 0) - (indexed ? 1 : 0);
    return width;
}

int Add_Aligned_Symbol_Label_to_Sheet(int x, int y, const char *symbol, const char *index,
                                      int vertical, int horizontal, int *active)
{
    if (state.area < 0)
        return 0;
    const int style = style_of(state.font);
    const int sw = coded_width_in(symbol, 4096);
    const int s = (sw > 0 ? sw + 3 : 0) + (style ? 2 : 0);
    int width = s;
    if (index) {
        const int iw = coded_width_in(index, 4098);
        width = s + (iw > 0 ? iw + 6 : 3) - (style ? 0 : 2);
    }
    const int X = aligned_x(x, width, horizontal);
    const int Y = aligned_y(y, vertical);
    const int colour = colour_for(value_of(active));
    put_text(X, Y, symbol, 4096 | style, colour);
    if (index)
        put_text(X + s + 1, Y + 1, index, 4098 | style, colour);
    return width;
}

int Add_Text_Label(int x, int y, const char *text, int active)
{
    return plain_label(x, y, text, active, false);
}

int Add_Link_Label(int x, int y, const char *text, int32_t value, int *target, int active)
{
    return link_label(x, y, text, value, target, active, false);
}

int Add_Indexed_Label(int x, int y, const char *symbol, const char *index, int active)
{
    return indexed_label(x, y, symbol, index, active, false);
}

// ---- fields ----

int Add_Text_Field_to_Sheet(int x, int y, char *buffer, int, int *state_flag)
{
    if (state.area < 0 || !buffer)
        return 0;
    const int st = state_flag ? *state_flag : 1;
    const int colour = (st == 1 || st == -1) ? state.text_colour : Sheet_Inactive_Color();
    Add_Edit_Text_to_View_Area(state.area, x + 7, y, buffer, 0, colour,
                               st == 1 ? &always_on : &always_off);
    const int tw = Get_Font_Text_Width(buffer, 0);
    const int width = tw == 0 ? 13 : tw + 16;
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, st == 1 ? 1 : 0);
    return width;
}

namespace {

// Makes the buffer exactly n characters (cut or blank-padded), within its capacity.
void fix_length(char *buffer, size_t capacity, int n)
{
    const size_t want = std::min(static_cast<size_t>(std::max(0, n)), capacity - 1);
    const size_t have = strnlen(buffer, capacity);
    if (have < want)
        std::memset(buffer + have, ' ', want - have);
    buffer[want] = 0;
}

}  // namespace

int Add_Fixed_Text_Field_to_Sheet(int x, int y, char *buffer, size_t capacity, int n,
                                  int *state_flag)
{
    if (state.area < 0 || !buffer || capacity == 0)
        return 0;
    fix_length(buffer, capacity, n);
    return Add_Text_Field_to_Sheet(x, y, buffer, 0, state_flag);
}

int Add_Sized_Text_Field_to_Sheet(int x, int y, char *buffer, size_t capacity, int n, int m,
                                  int *state_flag)
{
    if (state.area < 0 || !buffer || capacity == 0)
        return 0;
    fix_length(buffer, capacity, std::max(n, m));
    Add_Text_Field_to_Sheet(x, y, buffer, 0, state_flag);
    Set_Edit_Text_Visible_Length(state.area, m);
    const int width = 8 * m + 19;
    int x0, y0, x1, y1, act;
    Get_Last_Sheet_Item(&x0, &y0, &x1, &y1, &act);
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, act);
    return width;
}

int Add_Radio_Button_to_Sheet(int x, int y, const char *text, int value, int *target,
                              int *active)
{
    if (state.area < 0)
        return 0;
    const int act = value_of(active);
    int flags = state.font;
    if (act && target && *target == value)
        flags |= RFONT_HEAVY;
    Add_Radio_Button_to_View_Area(state.area, x + 20, y, text, flags, colour_for(act), value,
                                  target, active);
    const int extra = style_of(state.font) ? 2 : 0;
    int width = 13;
    if (text) {
        const int tw = coded_width_in(text, state.font);
        width = tw > 0 ? tw + 23 + extra : 20 + extra;
    }
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, act);
    return width;
}

// ---- threshold colour scales ----

namespace {

struct Colour_Scales {
    bool set = false;
    int a[3] = {0, 0, 0};
    int b[3] = {0, 0, 0};
    double base = 10;
    double step = 20;
};
Colour_Scales scales;

void ensure_scales()
{
    if (!scales.set)
        Init_Colour_Scales();
}

int scale_entry(const int *table, double v)
{
    if (v >= scales.base + 2 * scales.step)
        return table[2];
    if (v >= scales.base + scales.step)
        return table[1];
    return table[0];
}

int set_entry(int *table, int i, int index)
{
    if (i >= 0 && i < 3) {
        table[i] = index;
        return i;
    }
    table[2] = index;
    return index;
}

}  // namespace

void Init_Colour_Scales()
{
    scales.a[0] = BLACK_CI;
    scales.a[1] = Nearest_Color_Index(132, 97, 66);
    scales.a[2] = Nearest_Color_Index(64, 128, 192);
    scales.b[0] = BLACK_CI;
    scales.b[1] = Nearest_Color_Index(100, 72, 49);
    scales.b[2] = Nearest_Color_Index(0, 0, 150);
    scales.set = true;
}

void Reset_Colour_Scales()
{
    scales.base = 10;
    scales.step = 20;
}
void Set_Colour_Scale_Base(double base)
{
    scales.base = base;
}
void Set_Colour_Scale_Step(double step)
{
    scales.step = step;
}
int Colour_Scale_Value(int i)
{
    return static_cast<int>(i * scales.step + scales.base);
}
int Colour_Scale_A(double v)
{
    ensure_scales();
    return scale_entry(scales.a, v);
}
int Colour_Scale_B(double v)
{
    ensure_scales();
    return scale_entry(scales.b, v);
}
int Set_Colour_Scale_A(int i, int index)
{
    ensure_scales();
    return set_entry(scales.a, i, index);
}
int Set_Colour_Scale_B(int i, int index)
{
    ensure_scales();
    return set_entry(scales.b, i, index);
}

// ---- hover comments and rollover buttons ----

struct Rollover_Button {
    int escape = -1;
    std::string picture;
    std::string rollover;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int transparent = 0;
    std::string text;
    int font = 0;
    int text_x = 0, text_y = 0;
    int text_colour = 0;
};

namespace {

struct Hover_Comment {
    int escape = -1;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    std::vector<std::string> lines;
    int width = 0, height = 0;
    int placement = 0;
    int alignment = 0;
};

struct Hover_State {
    std::vector<Sheet_Area_Entry> areas;
    bool active = false;
    std::vector<Hover_Comment> comments;
    std::deque<Rollover_Button> buttons;  // the adders hand out pointers to entries
    int box_comment = -1;
    int sticky_comment = -1;  // the box taken down by a page rebuild, shown again after it
    std::vector<unsigned char> box_save;
    int rollover_button = -1;
    int rx0 = 0, ry0 = 0, rx1 = 0, ry1 = 0;
    std::vector<unsigned char> rollover_save;
};
Hover_State hover;

void mouse_in_content(int *mx, int *my)
{
    int sx = 0, sy = 0;
    if (state.area >= 0)
        Inquire_View_Area_Origin(state.area, &sx, &sy);
    *mx = M_XPOS - (state.dx ? *state.dx : 0) - state.left + sx;
    *my = M_YPOS - (state.dy ? *state.dy : 0) - state.top + sy;
}

// Screen position of a content point.
void to_screen(int x, int y, int *sx, int *sy)
{
    int ox = 0, oy = 0;
    if (state.area >= 0)
        Inquire_View_Area_Origin(state.area, &ox, &oy);
    *sx = x + (state.dx ? *state.dx : 0) + state.left - ox;
    *sy = y + (state.dy ? *state.dy : 0) + state.top - oy;
}

void save_rect(std::vector<unsigned char> &buffer, int x0, int y0, int x1, int y1)
{
    const int n = pxQSvR(x0, y0, x1, y1);
    if (static_cast<int>(buffer.size()) < n)
        buffer.resize(static_cast<size_t>(n));
    if (n > 0)
        pxSvRc(x0, y0, x1, y1, buffer.data());
}

void close_box()
{
    if (hover.box_comment >= 0 && !hover.box_save.empty())
        pxStRc(hover.box_save.data());
    hover.box_comment = -1;
}

void open_box(const Hover_Comment &c)
{
    int cx = 0, cy = 0;
    to_screen((c.x0 + c.x1) / 2, c.y1, &cx, &cy);
    int top_x = 0, top_y = 0;
    to_screen(0, c.y0, &top_x, &top_y);
    const int left = c.alignment == 3 ? cx - c.width : cx;
    const int top = c.placement ? cy + 5 : top_y - 5 - c.height;
    const int right = left + c.width;
    const int bottom = top + c.height;
    save_rect(hover.box_save, left, top, right, bottom);
    const int old = pxQFgc();
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_Color_Index(64, 64, 64));
    pxLine(left, top, right, top);
    pxLine(right, top, right, bottom);
    pxLine(right, bottom, left, bottom);
    pxLine(left, bottom, left, top);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    for (size_t k = 0; k < c.lines.size(); ++k)
        pxText(left + 3, top + 12 + 12 * static_cast<int>(k), c.lines[k].c_str(), -1);
    Push_RFont();
    pxFgc(old);
}

bool under_mouse(int x0, int y0, int x1, int y1, int mx, int my)
{
    return x0 < mx && mx < x1 && y0 < my && my < y1;
}

void draw_button_picture(const Rollover_Button &b, const std::string &picture)
{
    int r = 0, g = 0, bl = 0;
    pxQCR(b.transparent, &r, &g, &bl);
    pxDrawPartialTransparentDIB(picture.c_str(), 0, 0, -1, -1, hover.rx0, hover.ry0, hover.rx1,
                                hover.ry1, 201, -1, r, g, bl);
}

void add_button(const Rollover_Button &b)
{
    if (static_cast<int>(hover.buttons.size()) < HOVER_ITEM_MAX)
        hover.buttons.push_back(b);
}

// Placement of a text button of height 18.
void place_text_button(int x, int y, int width, int vertical, int horizontal, int *X, int *Y)
{
    *X = horizontal == 1 ? x + 1 - width : horizontal == 4 ? x - (width - 1) / 2 : x;
    *Y = vertical == 2 ? y - 18 : vertical == 4 ? y - 9 : y;
}

void button_frame(int area, int X, int Y, int width, int colour)
{
    Add_Line_to_View_Area(area, X, Y, X + width - 1, Y, colour);
    Add_Line_to_View_Area(area, X + width - 1, Y, X + width - 1, Y + 18, colour);
    Add_Line_to_View_Area(area, X + width - 1, Y + 18, X, Y + 18, colour);
    Add_Line_to_View_Area(area, X, Y + 18, X, Y, colour);
}

}  // namespace

int Register_Sheet_Area(int escape, int view_area, int x0, int y0, int x1, int y1, int *dx,
                        int *dy)
{
    if (static_cast<int>(hover.areas.size()) >= SHEET_AREA_MAX)
        return 0;
    hover.areas.push_back({escape, view_area, x0, y0, x1, y1, dx, dy});
    if (hover.areas.size() == 1) {
        Define_Call_Allways_Function(Hover_Help);
        Activate_Call_Allways_Function(1);
        hover.active = true;
    }
    return 1;
}

void Unregister_Sheet_Area()
{
    if (hover.areas.empty())
        return;
    const Sheet_Area_Entry gone = hover.areas.back();
    hover.areas.pop_back();
    // The displacement ints of a closed dialog are gone with it.
    if (state.dx == gone.dx || state.dy == gone.dy) {
        state.dx = nullptr;
        state.dy = nullptr;
    }
    if (state.area == gone.view_area) {
        state.area = -1;
        state.escape = -1;
        hover.comments.clear();
        hover.buttons.clear();
        close_box();
        if (hover.rollover_button >= 0 && !hover.rollover_save.empty())
            pxStRc(hover.rollover_save.data());
        hover.rollover_button = -1;
    }
    if (hover.areas.empty()) {
        Activate_Call_Allways_Function(0);
        hover.active = false;
    }
}

int Sheet_Area_Count()
{
    return static_cast<int>(hover.areas.size());
}

int Hover_Help_Is_Active()
{
    return hover.active ? 1 : 0;
}

void Set_Hover_Help_Active(int flag)
{
    Activate_Call_Allways_Function(flag && hover.active ? 1 : 0);
}

void Select_Sheet_Area(int view_area)
{
    // The rebuild paints the area again: a shown box is taken down first and comes back (the
    // same comment) on the next pass of the wait while the mouse stays on a comment.
    if (hover.box_comment >= 0) {
        const int shown = hover.box_comment;
        close_box();
        hover.sticky_comment = shown;
    }
    if (hover.rollover_button >= 0) {
        if (!hover.rollover_save.empty())
            pxStRc(hover.rollover_save.data());
        hover.rollover_button = -1;
    }
    hover.comments.clear();
    hover.buttons.clear();
    state.area = view_area;
    state.font = 4096;
    state.text_colour = Nearest_Color_Index(0, 0, 0);
    state.background = Nearest_Color_Index(255, 255, 255);
    state.left = -1000;
    state.top = -1000;
    for (const Sheet_Area_Entry &e : hover.areas) {
        if (e.view_area != view_area)
            continue;  // the last matching entry wins
        state.escape = e.escape;
        state.left = e.x0;
        state.top = e.y0;
        state.dx = e.dx;
        state.dy = e.dy;
    }
}

void Add_Hover_Comment(const char *text, int placement, int alignment)
{
    if (!hover.active || !state.last_active || !text)
        return;
    if (static_cast<int>(hover.comments.size()) >= HOVER_ITEM_MAX)
        return;
    Hover_Comment c;
    std::string line;
    for (const char *p = text;; ++p) {
        if (*p == 0 || *p == '\n' || line.size() == HOVER_LINE_CHARS) {
            if (static_cast<int>(c.lines.size()) < HOVER_LINE_MAX)
                c.lines.push_back(line);
            line.clear();
            if (*p == 0)
                break;
            if (*p == '\n')
                continue;
        }
        line += *p;
    }
    int widest = 0;
    for (const std::string &l : c.lines)
        widest = std::max(widest, coded_width_in(l.c_str(), 4096));
    c.width = widest + 3 + 6;
    c.height = 12 * static_cast<int>(c.lines.size()) + 6;
    c.escape = state.escape;
    c.x0 = state.last_x0;
    c.y0 = state.last_y0;
    c.x1 = state.last_x1;
    c.y1 = state.last_y1;
    c.placement = placement;
    c.alignment = alignment;
    hover.comments.push_back(std::move(c));
}

int Hover_Comment_Count()
{
    return static_cast<int>(hover.comments.size());
}

int Hover_Comment_Info(int i, int *lines, int *width, int *height)
{
    if (i < 0 || i >= Hover_Comment_Count())
        return 0;
    const Hover_Comment &c = hover.comments[static_cast<size_t>(i)];
    if (lines)
        *lines = static_cast<int>(c.lines.size());
    if (width)
        *width = c.width;
    if (height)
        *height = c.height;
    return 1;
}

const char *Hover_Comment_Line(int i, int line)
{
    if (i < 0 || i >= Hover_Comment_Count())
        return nullptr;
    const Hover_Comment &c = hover.comments[static_cast<size_t>(i)];
    if (line < 0 || line >= static_cast<int>(c.lines.size()))
        return nullptr;
    return c.lines[static_cast<size_t>(line)].c_str();
}

int Hover_Box_Comment()
{
    return hover.box_comment;
}

const Rollover_Button *Add_Text_Button(int area, int x, int y, int width, int vertical,
                                       int horizontal, const char *text, int32_t value,
                                       int *target, int active)
{
    if (!hover.active)
        return nullptr;
    int X, Y;
    place_text_button(x, y, width, vertical, horizontal, &X, &Y);
    Rollover_Button b;
    b.escape = state.escape;
    b.x0 = X;
    b.y0 = Y;
    b.x1 = X + width - 1;
    b.y1 = Y + 18;
    b.transparent = WHITE_CI;
    int frame, colour;
    if (active) {
        Add_Bitmap_to_View_Area(area, "textbuttonbg.bmp", b.x0, b.y0, b.x1, b.y1, WHITE_CI);
        Add_Pick_Area_to_View_Area(area, b.x0, b.y0, b.x1, b.y1, value, target);
        Set_Pick_Area_Cursor(area, 18);
        frame = Nearest_Color_Index(144, 144, 144);
        colour = BLACK_CI;
        b.picture = "TextButtonBg.bmp";
        b.rollover = "TextButtonBg_ro.bmp";
        b.font = RFONT_HEAVY;
    } else {
        Add_Bitmap_to_View_Area(area, "TextButtonBgInaktive.bmp", b.x0, b.y0, b.x1, b.y1,
                                WHITE_CI);
        frame = Nearest_Color_Index(196, 196, 196);
        colour = Sheet_Inactive_Color();
        b.picture = "TextButtonBgInaktive.bmp";
        b.rollover = "TextButtonBgInaktive_ro.bmp";
        b.font = 0;
    }
    button_frame(area, X, Y, width, frame);
    const int tw = text ? Get_Font_Text_Width(text, 0) : 0;
    const int d = tw > 0 ? width - 1 - (tw + 3) : width - 1;
    if (text)
        Add_Text_to_View_Area(area, X + d / 2, Y + 14, text, 0, colour, 0);
    b.text = text ? text : "";
    b.text_x = X + d / 2;
    b.text_y = Y + 14;
    b.text_colour = colour;
    Set_Last_Sheet_Item(b.x0, b.y0, b.x1, b.y1, active);
    if (text || !b.rollover.empty()) {
        add_button(b);
        return &hover.buttons.back();
    }
    return nullptr;
}

void Add_Frame_Text_Button(int area, int x, int y, int width, int vertical, int horizontal,
                           int frame_colour, int text_colour, int, const char *text,
                           int32_t value, int *target, int active)
{
    if (!hover.active)
        return;
    int X, Y;
    place_text_button(x, y, width, vertical, horizontal, &X, &Y);
    Rollover_Button b;
    b.escape = state.escape;
    b.x0 = X;
    b.y0 = Y;
    b.x1 = X + width - 1;
    b.y1 = Y + 18;
    const int frame = active ? frame_colour : Nearest_Color_Index(196, 196, 196);
    const int colour = active ? text_colour : Sheet_Inactive_Color();
    if (active) {
        Add_Pick_Area_to_View_Area(area, b.x0, b.y0, b.x1, b.y1, value, target);
        Set_Pick_Area_Cursor(area, 18);
        b.font = RFONT_HEAVY;
    }
    button_frame(area, X, Y, width, frame);
    const int tw = text ? Get_Font_Text_Width(text, 0) : 0;
    const int d = tw > 0 ? width - 1 - (tw + 3) : width - 1;
    if (text)
        Add_Text_to_View_Area(area, X + d / 2, Y + 14, text, 0, colour, 0);
    b.text = text ? text : "";
    b.text_x = X + d / 2;
    b.text_y = Y + 14;
    b.text_colour = colour;
    Set_Last_Sheet_Item(b.x0, b.y0, b.x1, b.y1, active);
    if (text)
        add_button(b);
}

int Add_Rollover_Picture_Button(int area, int x, int y, int height, int width, int vertical,
                                int horizontal, const char *picture, const char *inactive,
                                const char *rollover, const char *inactive_rollover,
                                int transparent, int32_t value, int *target, int active)
{
    if (!hover.active)
        return 0;
    const int X = horizontal == 1 ? x - width : horizontal == 4 ? x - width / 2 : x;
    const int Y = vertical == 2 ? y - height : vertical == 4 ? y - height / 2 : y;
    Rollover_Button b;
    b.escape = state.escape;
    b.x0 = X;
    b.y0 = Y;
    b.x1 = X + width;
    b.y1 = Y + height;
    b.transparent = transparent;
    const char *shown = active ? picture : inactive;
    const char *ro = active ? rollover : inactive_rollover;
    if (shown)
        Add_Bitmap_to_View_Area(area, shown, b.x0, b.y0, b.x1, b.y1, transparent);
    if (active) {
        Add_Pick_Area_to_View_Area(area, b.x0, b.y0, b.x1, b.y1, value, target);
        Set_Pick_Area_Cursor(area, 18);
    }
    b.picture = shown ? shown : "";
    b.rollover = ro ? ro : "";
    Set_Last_Sheet_Item(b.x0, b.y0, b.x1, b.y1, active);
    if (ro) {
        add_button(b);
        return 1;
    }
    return 0;
}

int Rollover_Button_Count()
{
    return static_cast<int>(hover.buttons.size());
}

int Rollover_Shown()
{
    return hover.rollover_button >= 0 ? 1 : 0;
}

void Hover_Help()
{
    int mx = 0, my = 0;
    mouse_in_content(&mx, &my);
    // 1. Comments: the box stays while the mouse is over any comment.
    int hit = -1;
    for (size_t i = 0; i < hover.comments.size(); ++i) {
        const Hover_Comment &c = hover.comments[i];
        if (ActivState_of_Button_PS(c.escape) == 1 && under_mouse(c.x0, c.y0, c.x1, c.y1, mx, my)) {
            hit = static_cast<int>(i);
            break;
        }
    }
    if (hit >= 0) {
        if (hover.box_comment < 0) {
            if (hover.sticky_comment >= 0 && hover.sticky_comment < Hover_Comment_Count())
                hit = hover.sticky_comment;
            open_box(hover.comments[static_cast<size_t>(hit)]);
            hover.box_comment = hit;
        }
        hover.sticky_comment = -1;
    } else {
        hover.sticky_comment = -1;
        if (hover.box_comment >= 0)
            close_box();
    }
    // 2. Rollovers.
    int over = -1;
    for (size_t i = 0; i < hover.buttons.size(); ++i) {
        const Rollover_Button &b = hover.buttons[i];
        if (ActivState_of_Button_PS(b.escape) == 1 && under_mouse(b.x0, b.y0, b.x1, b.y1, mx, my)) {
            over = static_cast<int>(i);
            break;
        }
    }
    if (over >= 0) {
        if (hover.rollover_button < 0) {
            const Rollover_Button &b = hover.buttons[static_cast<size_t>(over)];
            to_screen(b.x0, b.y0, &hover.rx0, &hover.ry0);
            to_screen(b.x1, b.y1, &hover.rx1, &hover.ry1);
            save_rect(hover.rollover_save, hover.rx0, hover.ry0, hover.rx1, hover.ry1);
            if (!b.rollover.empty())
                draw_button_picture(b, b.rollover);
            if (!b.text.empty()) {
                int tx = 0, ty = 0;
                to_screen(b.text_x, b.text_y, &tx, &ty);
                const int old = pxQFgc();
                pxFgc(b.text_colour);
                Pop_RFont(0);
                pxText(tx, ty, b.text.c_str(), -1);
                if (b.font & RFONT_HEAVY)
                    pxText(tx + 1, ty, b.text.c_str(), -1);
                Push_RFont();
                pxFgc(old);
            }
            hover.rollover_button = over;
        }
    } else if (hover.rollover_button >= 0) {
        const size_t i = static_cast<size_t>(hover.rollover_button);
        if (i < hover.buttons.size() && !hover.buttons[i].picture.empty())
            draw_button_picture(hover.buttons[i], hover.buttons[i].picture);
        else if (!hover.rollover_save.empty())
            pxStRc(hover.rollover_save.data());
        hover.rollover_button = -1;
    }
}

void Sheet_Adders_Reset()
{
    state = Adder_State();
    hover = Hover_State();
    scales = Colour_Scales();
}
