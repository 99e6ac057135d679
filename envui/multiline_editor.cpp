// The multi-line text editor item: wrapping, drawing, cursor, selection, keys, clipboard and the
// editing loop.

#include <algorithm>
#include <cstring>
#include <vector>

#include "envui/popup_menu.h"
#include "envui/view_area.h"
#include "envui/view_area_internal.h"

namespace {

Multiline_Editor_State *g_current = nullptr;

constexpr int kLineHeight = 14;
constexpr int kPasteBuffer = 5000;

int text_length(const Multiline_Editor_State *s)
{
    return s->text ? static_cast<int>(std::strlen(s->text)) : 0;
}

// Last character of the text (the cursor's limit); 0 for an empty text.
int last_char(const Multiline_Editor_State *s) { return std::max(0, text_length(s) - 1); }

int width_of(const Multiline_Editor_State *s, int offset, int n)
{
    (void)s;
    return Measure_Editor_Text(s->text + offset, n);
}

void add_index_entry(Multiline_Editor_State *s, int offset)
{
    if (static_cast<int>(s->line_index.size()) < s->line_capacity)
        s->line_index.resize(static_cast<size_t>(s->line_capacity));
    s->line_index[static_cast<size_t>(s->line_count)] = offset;
    ++s->line_count;
    if (s->line_count >= s->line_capacity) {
        s->line_capacity *= 4;
        s->line_index.resize(static_cast<size_t>(s->line_capacity));
    }
}

// Index entries of the text: one per displayed line and the closing one.
void build_index(Multiline_Editor_State *s, int wrap, bool draw, int x0, int y0, int x1)
{
    s->line_count = 0;
    if (!s->text) {
        add_index_entry(s, 0);
        return;
    }
    const char *t = s->text;
    int p = 0;
    int line = 0;
    for (;;) {
        add_index_entry(s, p);
        if (t[p] == 0)
            break;
        int n = 0;
        if (t[p] == '\n') {
            n = 1;
        } else {
            for (n = 1;; ++n) {
                if (width_of(s, p, n) > wrap) {
                    if (t[p + n] == '\n') {
                        ++n;
                    } else {
                        for (int k = p + n; k >= p + 1; --k)
                            if (t[k] == ' ') {
                                n = k + 1 - p;
                                break;
                            }
                    }
                    break;
                }
                if (t[p + n] == '\n') {
                    ++n;
                    break;
                }
                if (t[p + n] == 0)
                    break;
            }
        }
        if (draw && line >= s->first_line && line <= s->first_line + s->visible_lines) {
            const int y = y0 + 16 + kLineHeight * (line - s->first_line);
            const int shown = n - (t[p + n - 1] == '\n' ? 1 : 0);
            if (s->selection_start >= 0 && s->selection_end > p && s->selection_start < p + n) {
                const int a = std::max(0, s->selection_start - p);
                const int b = std::min(n, s->selection_end - p);
                const int fg = pxQFgc();
                pxFgc(Nearest_Color_Index(153, 180, 209));
                pxRect(x0 + 8 + (a > 0 ? width_of(s, p, a) : 0), y - 10, x0 + 8 + width_of(s, p, b),
                       y + 2);
                pxFgc(fg);
            }
            (void)x1;
            if (shown > 0)
                pxText(x0 + 7, y, t + p, shown);
        }
        p += n;
        ++line;
    }
}

// The line of the cursor: the last index entry not after it.
int cursor_line(const Multiline_Editor_State *s)
{
    int line = 0;
    for (int i = 0; i < s->line_count; ++i)
        if (s->line_index[static_cast<size_t>(i)] <= s->cursor)
            line = i;
        else
            break;
    return std::min(line, std::max(0, s->line_count - 2));
}

int line_start(const Multiline_Editor_State *s, int line)
{
    return s->line_index[static_cast<size_t>(line)];
}
int line_end(const Multiline_Editor_State *s, int line)
{
    return line + 1 < s->line_count ? s->line_index[static_cast<size_t>(line + 1)]
                                    : text_length(s);
}

void redraw(Multiline_Editor_State *s)
{
    Draw_Multiline_Editor(s->item, s->x0, s->y0, s->x1, s->y1);
    pxFlsh();
}

void clear_selection(Multiline_Editor_State *s) { s->selection_start = s->selection_end = -1; }

bool has_selection(const Multiline_Editor_State *s)
{
    return s->selection_start >= 0 && s->selection_end > s->selection_start;
}

void insert_char(Multiline_Editor_State *s, int c)
{
    if (c == 0 || !s->text)
        return;
    Delete_Editor_Selection(s);
    s->length = text_length(s);
    if (s->length >= s->maximum)
        return;
    char *at = s->text + s->cursor;
    std::memmove(at + 1, at, static_cast<size_t>(s->length - s->cursor) + 1);
    *at = static_cast<char>(c == 13 ? 10 : c);
    ++s->cursor;
    ++s->length;
}

void copy_selection(Multiline_Editor_State *s)
{
    if (!has_selection(s))
        return;
    std::string copy(s->text + s->selection_start,
                     static_cast<size_t>(s->selection_end - s->selection_start));
    WKESetClipboardText(copy.c_str());
}

void paste(Multiline_Editor_State *s)
{
    Delete_Editor_Selection(s);
    std::vector<char> buffer(kPasteBuffer + 1, '\0');
    const int n = WKEGetClipboardText(buffer.data(), kPasteBuffer + 1);
    for (int i = 0; i < n && i < kPasteBuffer && text_length(s) < s->maximum; ++i)
        insert_char(s, static_cast<unsigned char>(buffer[static_cast<size_t>(i)]));
}

void delete_at(Multiline_Editor_State *s, int offset)
{
    const int len = text_length(s);
    if (offset < 0 || offset >= len)
        return;
    std::memmove(s->text + offset, s->text + offset + 1, static_cast<size_t>(len - offset));
    s->length = len - 1;
}

void Editor_Context_Function()
{
    Insert_Special_Character(M_XPOS, M_YPOS);
}

Menue_Entry g_menu_entries[1] = {{"Sonderzeichen", 1, nullptr, "_SPEC", 0, Editor_Context_Function}};
Menue_Table g_context_menu = {1, 13, 0, 0, 0, g_menu_entries};

}  // namespace

char *New_Editor_Text_Buffer(const char *text, int n)
{
    if (n < 1)
        return nullptr;
    char *b = new (std::nothrow) char[static_cast<size_t>(n) + 1];
    if (!b)
        return nullptr;
    std::memset(b, 0, static_cast<size_t>(n) + 1);
    if (text)
        std::memcpy(b, text, strnlen(text, static_cast<size_t>(n)));
    else
        b[0] = '\n';
    return b;
}

int Measure_Editor_Text(const char *text, int n)
{
    if (!text || n <= 0)
        return 0;
    if (g_current && g_current->font == 0)
        return 8 * n - 3;
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, n, box);
    return box[2] - box[0];
}

void Draw_Multiline_Editor(View_Area_Item *item, int x0, int y0, int x1, int y1)
{
    if (!item || !item->editor)
        return;
    Multiline_Editor_State *s = item->editor.get();
    s->text = item->buffer;
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    const int cx0 = std::max(vx0, x0 + 1), cy0 = std::max(vy0, y0 + 1);
    const int cx1 = std::min(vx1, x1 - 1), cy1 = std::min(vy1, y1 - 1);
    const int fg = pxQFgc();
    if (cx0 <= cx1 && cy0 <= cy1) {
        pxView(cx0, cy0, cx1, cy1);
        pxFgc(item->aux_b);
        pxRect(cx0, cy0, cx1, cy1);
    }
    Multiline_Editor_State *outer = g_current;
    g_current = s;
    Pop_RFont(s->font);
    pxFgc(item->colour);
    s->visible_lines = (y1 - y0 - 22) / kLineHeight;
    const bool visible = cx0 <= cx1 && cy0 <= cy1;
    build_index(s, x1 - x0 - 20, visible, x0, y0, x1);
    s->cursor_x = 0;
    Push_RFont();
    g_current = outer;
    pxFgc(fg);
    pxView(vx0, vy0, vx1, vy1);
}

void Draw_Editor_Cursor(Multiline_Editor_State *s)
{
    if (!s)
        return;
    if (s->cursor_x != 0) {
        pxFgc(s->background);
        pxLine(s->cursor_x, s->cursor_y - 10, s->cursor_x, s->cursor_y + 4);
        s->cursor_x = 0;
    }
    if (s->line_count <= 0)
        return;
    const int line = cursor_line(s);
    if (line < s->first_line || line > s->first_line + s->visible_lines)
        return;
    const int start = line_start(s, line);
    const int x = s->cursor == start ? s->x0 + 7
                                     : s->x0 + 7 + width_of(s, start, s->cursor - start) + 2;
    const int y = s->y0 + 16 + kLineHeight * (line - s->first_line);
    pxFgc(Nearest_Color_Index(0, 0, 255));
    pxLine(x, y - 10, x, y + 4);
    s->cursor_x = x;
    s->cursor_y = y;
}

void Place_Editor_Cursor_at_Mouse(Multiline_Editor_State *s)
{
    if (!s || s->line_count <= 0)
        return;
    int line = (M_YPOS - s->y0 - 7) / kLineHeight + s->first_line;
    line = std::max(0, line);
    if (line >= s->line_count - 1) {
        s->cursor = last_char(s);
        return;
    }
    const int start = line_start(s, line), end = line_end(s, line);
    const int m = M_XPOS - s->x0 - 7;
    int previous = 2;
    for (int i = 0; start + i < end; ++i) {
        const int b = i == 0 ? 2 : width_of(s, start, i) + 2;
        if (b > m) {
            if (i == 0 || b - m <= m - previous)
                s->cursor = start + i;
            else
                s->cursor = start + i - 1;
            return;
        }
        previous = b;
    }
    s->cursor = std::max(start, end - 1);
}

void Scroll_Editor_to_Cursor(Multiline_Editor_State *s)
{
    if (!s || s->line_count <= 0)
        return;
    const int line = cursor_line(s);
    int first = s->first_line;
    if (line < first)
        first = line;
    else if (line > first + s->visible_lines)
        first = line - s->visible_lines;
    if (first != s->first_line) {
        s->first_line = std::max(0, first);
        redraw(s);
    }
}

void Move_Editor_Cursor(Multiline_Editor_State *s, int characters, int lines)
{
    if (!s || !s->text)
        return;
    clear_selection(s);
    redraw(s);
    Draw_Editor_Cursor(s);
    s->cursor += characters;
    s->cursor = std::max(0, std::min(s->cursor, last_char(s)));
    if (lines != 0 && s->line_count > 0) {
        const int line = cursor_line(s);
        const bool blocked = (lines < 0 && line == 0) || (lines > 0 && line >= s->line_count - 2);
        if (!blocked) {
            const int start = line_start(s, line);
            const int d = s->cursor == start ? 0 : width_of(s, start, s->cursor - start);
            const int target = std::max(0, std::min(line + lines, s->line_count - 1));
            const int ts = line_start(s, target), te = line_end(s, target);
            int j = 0;
            for (; ts + j < te; ++j) {
                const int b = j == 0 ? 2 : (s->font == 0 ? 8 * j - 1 : width_of(s, ts, j) + 2);
                if (b >= d)
                    break;
            }
            s->cursor = ts + j;
            if (ts + j >= te && te > ts)
                s->cursor = te - 1;
        }
    }
    s->cursor = std::max(0, std::min(s->cursor, last_char(s)));
    Draw_Editor_Cursor(s);  // erases the old one
    if (s->cursor_x != 0) {
        pxFgc(s->background);
        pxLine(s->cursor_x, s->cursor_y - 10, s->cursor_x, s->cursor_y + 4);
        s->cursor_x = 0;
    }
    Scroll_Editor_to_Cursor(s);
    Draw_Editor_Cursor(s);
}

void Delete_Editor_Selection(Multiline_Editor_State *s)
{
    if (!s || !s->text || !has_selection(s))
        return;
    const int len = text_length(s);
    const int a = std::min(s->selection_start, len), b = std::min(s->selection_end, len);
    std::memmove(s->text + a, s->text + b, static_cast<size_t>(len - b) + 1);
    std::memset(s->text + len - (b - a), 0, static_cast<size_t>(b - a));
    s->cursor = a;
    clear_selection(s);
    if (s->item && s->x1 > s->x0)
        redraw(s);
    Scroll_Editor_to_Cursor(s);
    Draw_Editor_Cursor(s);
    s->length = text_length(s);
}

void Draw_Editor_Gauges(Multiline_Editor_State *s)
{
    if (!s)
        return;
    const int fg = pxQFgc();
    pxFgc(Nearest_Color_Index(255, 140, 140));
    // An editor of no capacity or of one line has nothing to show on its gauges.
    if (s->maximum > 0)
        pxRect(s->x0 + 2, s->y1 - 3,
               s->x0 + 2 + static_cast<int>(static_cast<double>(s->length) / s->maximum *
                                            (s->x1 - s->x0 - 7)),
               s->y1 - 2);
    if (s->line_count > s->visible_lines && s->line_count > 1) {
        const long span = s->y1 - s->y0 - 4;
        pxFgc(Nearest_Color_Index(88, 199, 143));
        pxRect(s->x1 - 3, s->y0 + 2 + static_cast<int>(span * s->first_line / (s->line_count - 1)),
               s->x1 - 2,
               s->y0 + 2 +
                   static_cast<int>(span * (s->first_line + s->visible_lines + 1) /
                                    (s->line_count - 1)));
    }
    pxFgc(fg);
}

void Insert_Special_Character(int x, int y)
{
    const int c = Get_UserSelected_SpecialCharacter(x, y);
    if (c < 0 || !g_current)
        return;
    insert_char(g_current, c);
}

void Editor_Key(Multiline_Editor_State *s, int key)
{
    if (!s || !s->text)
        return;
    s->length = text_length(s);
    switch (key) {
    case 1:
        s->selection_start = 0;
        s->selection_end = last_char(s);
        if (s->selection_end <= 0)
            clear_selection(s);
        s->cursor = last_char(s);
        break;
    case 3:
        copy_selection(s);
        return;
    case 8:
        if (has_selection(s)) {
            Delete_Editor_Selection(s);
        } else if (s->cursor > 0) {
            delete_at(s, s->cursor - 1);
            --s->cursor;
        }
        break;
    case 13: insert_char(s, '\n'); break;
    case 22: paste(s); break;
    case 24:
        copy_selection(s);
        Delete_Editor_Selection(s);
        break;
    case WKE_KEY_HOME:
    case WKE_KEY_END: {
        clear_selection(s);
        if (s->line_count > 0) {
            const int line = cursor_line(s);
            s->cursor = key == WKE_KEY_HOME ? line_start(s, line)
                                            : std::max(line_start(s, line), line_end(s, line) - 1);
        }
        break;
    }
    case WKE_KEY_CTRL_END:
        clear_selection(s);
        s->cursor = last_char(s);
        break;
    case WKE_KEY_CTRL_HOME:
        clear_selection(s);
        s->cursor = 0;
        break;
    case WKE_KEY_UP: Move_Editor_Cursor(s, 0, -1); return;
    case WKE_KEY_DOWN: Move_Editor_Cursor(s, 0, 1); return;
    case WKE_KEY_PAGE_UP: Move_Editor_Cursor(s, 0, -std::max(1, s->visible_lines)); return;
    case WKE_KEY_PAGE_DOWN: Move_Editor_Cursor(s, 0, std::max(1, s->visible_lines)); return;
    case WKE_KEY_LEFT: Move_Editor_Cursor(s, -1, 0); return;
    case WKE_KEY_RIGHT: Move_Editor_Cursor(s, 1, 0); return;
    case WKE_KEY_DELETE:
        if (has_selection(s))
            Delete_Editor_Selection(s);
        else if (s->cursor < text_length(s) - 1)
            delete_at(s, s->cursor);
        break;
    default:
        if (key >= 32 && key <= 255)
            insert_char(s, key);
        else
            return;
        break;
    }
    s->cursor = std::max(0, std::min(s->cursor, last_char(s)));
    s->length = text_length(s);
    if (s->x1 > s->x0) {
        redraw(s);
        Scroll_Editor_to_Cursor(s);
        Draw_Editor_Cursor(s);
    }
}

void Run_Multiline_Editor(int index, View_Area_Item *item)
{
    Scrollable_View_Area *a = view_area_internal::slot(index);
    if (!a || !item || !item->editor || !item->buffer || g_current)
        return;
    Multiline_Editor_State *s = item->editor.get();
    int dx = 0, dy = 0, ox = a->scroll_x, oy = a->scroll_y;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (view_area_internal::placed(*a))
        Inquire_Scrollable_Area_PS(a->library_id, &ox, &oy);
    const int X0 = dx + a->x0, Y0 = dy + a->y0, X1 = dx + a->x1, Y1 = dy + a->y1;
    s->x0 = X0 + item->x0 - ox;
    s->y0 = Y0 + item->y0 - oy;
    s->x1 = X0 + item->x1 - ox;
    s->y1 = Y0 + item->y1 - oy;
    s->background = item->aux_b;
    s->text_colour = item->colour;
    s->text = item->buffer;
    s->length = text_length(s);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(std::max(X0, s->x0), std::max(Y0, s->y0), std::min(X1, s->x1), std::min(Y1, s->y1));
    g_current = s;
    Pop_RFont(s->font);
    redraw(s);
    Place_Editor_Cursor_at_Mouse(s);
    Draw_Editor_Cursor(s);
    Draw_Editor_Gauges(s);
    pxFlsh();
    // The press that opened the editor: wait for its release.
    while (M_LEFT)
        if (!Get_Mouse_Event())
            break;
    const int mask = WKE_MSG_KEY | WKE_MSG_LEFT_DOWN | WKE_MSG_RIGHT_DOWN | WKE_MSG_WHEEL |
                     WKE_MSG_CLOSE;
    auto inside = [s](int x, int y) { return x >= s->x0 && x <= s->x1 && y >= s->y0 && y <= s->y1; };
    for (;;) {
        WKE_Message m;
        InitWKEMessage(&m);
        const int kind = GetWKEMessage(mask, &m);
        if (kind == WKE_MSG_CLOSE) {
            WKE_Unget_Event(WKE_Event{6, 0, M_XPOS, M_YPOS});
            break;
        }
        if (kind == WKE_MSG_WHEEL) {
            if (M_SCROLL < 0 && s->first_line + s->visible_lines < s->line_count - 2) {
                ++s->first_line;
                Move_Editor_Cursor(s, 0, 1);
            } else if (M_SCROLL > 0 && s->first_line > 0) {
                --s->first_line;
                Move_Editor_Cursor(s, 0, -1);
            }
            redraw(s);
            Draw_Editor_Cursor(s);
            M_SCROLL = 0;
        } else if (kind == WKE_MSG_LEFT_DOWN) {
            if (!inside(M_XPOS, M_YPOS)) {
                WKE_Unget_Event(WKE_Event{2, 1, M_XPOS, M_YPOS});
                break;
            }
            Place_Editor_Cursor_at_Mouse(s);
            const int anchor = s->cursor, mx = M_XPOS, my = M_YPOS;
            bool selecting = false;
            clear_selection(s);
            while (M_LEFT) {
                bool scrolled = false;
                const int k = GetWKEMessage(WKE_MSG_MOVE | WKE_MSG_LEFT_UP | WKE_MSG_CLOSE, &m);
                if (k == WKE_MSG_CLOSE) {
                    M_LEFT = 0;
                    break;
                }
                if (!selecting && std::abs(M_XPOS - mx) <= 5 && std::abs(M_YPOS - my) <= 5)
                    continue;
                if (M_YPOS >= s->y1 && s->first_line + s->visible_lines < s->line_count - 2) {
                    ++s->first_line;
                    scrolled = true;
                } else if (M_YPOS <= s->y0 && s->first_line > 0) {
                    --s->first_line;
                    scrolled = true;
                }
                if (scrolled) {
                    redraw(s);
                    WKESleep(50);
                }
                Place_Editor_Cursor_at_Mouse(s);
                if (s->cursor != anchor) {
                    s->selection_start = std::min(anchor, s->cursor);
                    s->selection_end = std::max(anchor, s->cursor);
                    selecting = true;
                    redraw(s);
                }
            }
            if (!has_selection(s)) {
                clear_selection(s);
                redraw(s);
                Draw_Editor_Cursor(s);
            }
        } else if (kind == WKE_MSG_RIGHT_DOWN) {
            Menue_Manager(&g_context_menu);
            redraw(s);
            Scroll_Editor_to_Cursor(s);
            Draw_Editor_Cursor(s);
        } else if (kind == WKE_MSG_KEY) {
            Editor_Key(s, m.key);
        }
        Draw_Editor_Gauges(s);
        pxFlsh();
    }
    Draw_Editor_Cursor(s);
    if (s->cursor_x != 0) {
        pxFgc(s->background);
        pxLine(s->cursor_x, s->cursor_y - 10, s->cursor_x, s->cursor_y + 4);
        s->cursor_x = 0;
    }
    s->first_line = 0;
    clear_selection(s);
    redraw(s);
    Push_RFont();
    pxView(vx0, vy0, vx1, vy1);
    g_current = nullptr;
    Redraw_View_Area(index);
    pxFlsh();
}
