#include "envui/sheet_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "envui/raster.h"
#include "envui/sheet_table.h"
#include "envui/view_area.h"

namespace {

// ---- dialog levels ----

struct Page_State {
    int escape = -1;
    int area = -1;
    int table = -1;
    int table_flag = 0;
    bool registered = false;  // has a Sheet_Area_Entry
};

struct Dialog_Level {
    Sheet_Dialog_Descriptor *descriptor = nullptr;
    Sheet_Page_Descriptor *pages = nullptr;
    int n = 0;
    int current = 0;
    int reg = -1;               // register handle, -1 none
    std::vector<int> members;   // register member number per page (0 none)
    std::vector<Page_State> ps;
    int dx = 0, dy = 0;         // follow the user's shift of the sheet
    int origin_x = 0, origin_y = 0;
    bool help = false;          // the help runner: no descriptor, no member list outside
};

// Levels live behind pointers: their displacement ints are registered with the library.
std::vector<std::unique_ptr<Dialog_Level>> levels;

struct Requests {
    bool cancel = false;
    bool confirm = false;
    bool rebuild = false;
};
Requests requests;

bool centre_set = false;
int centre_x = 0, centre_y = 0;
bool help_centre_set = false;
int help_centre_x = 0, help_centre_y = 0;
std::vector<int> help_last_page;  // per nesting level
int sheet_origin_x = 0, sheet_origin_y = 0;
int default_button_flag = 1;
int last_tab_width = 0;
int last_member_count = 0;

Dialog_Level *innermost()
{
    return levels.empty() ? nullptr : levels.back().get();
}

// ---- value tables, one set per level (index 0: outside every dialog) ----

struct Shadow {
    int *field;
    double copy;
};
struct Factor {
    double *value;
    double factor;
};
struct Range {
    double *value;
    double minimum, maximum;
};
struct Level_Values {
    std::deque<Shadow> shadows;  // a deque keeps the copies' addresses
    std::vector<Factor> factors;
    std::vector<Range> ranges;
};
// The levels themselves must not move either: a number field of an outer page stays bound to its
// shadow's copy while a nested dialog adds a level. A deque that grows and shrinks at its end
// keeps the addresses of the levels it keeps.
std::deque<Level_Values> values(1);
bool remove_shadows = true;

Level_Values &values_at(size_t level)
{
    if (values.size() <= level)
        values.resize(level + 1);
    return values[level];
}

Level_Values &inner_values()
{
    return values_at(levels.size());
}

int round_half_away(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    if (r > 2147483647.0)
        return 2147483647;
    if (r < -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(r);
}

// Steps 1 and 2 of applying a level's values.
void apply_factors_and_shadows(Level_Values &lv)
{
    for (const Factor &f : lv.factors)
        *f.value /= f.factor;
    lv.factors.clear();
    for (const Shadow &s : lv.shadows)
        *s.field = round_half_away(s.copy);
    if (remove_shadows)
        lv.shadows.clear();
}

int run_exit_checks(size_t level)
{
    if (level >= levels.size())
        return 0;
    Dialog_Level &l = *levels[level];
    for (int i = 0; i < l.n; ++i)
        if (l.pages[i].exit_check) {
            const int r = l.pages[i].exit_check(l.ps[static_cast<size_t>(i)].table);
            if (r != 0)
                return r;
        }
    return 0;
}

void clamp_callback(intptr_t argument)
{
    Clamp_to_Field_Range(reinterpret_cast<double *>(argument));
}

// ---- runner helpers ----

const char kWeiter[] = "Weiter      ";
const char kConfirmComment[] = "best\x84tigen";

bool page_has_content(const Page_State &p)
{
    return p.escape >= 0 && p.area >= 0 && p.table >= 0;
}

void enable_page(Dialog_Level &l, int i, int on)
{
    if (i < 0 || i >= l.n)
        return;
    const Page_State &p = l.ps[static_cast<size_t>(i)];
    if (!page_has_content(p))
        return;
    Set_View_Area_Activity(p.area, on);
    Change_Activity_PS(p.escape, on);
}

void build_page(Dialog_Level &l)
{
    const int i = l.current;
    if (i < 0 || i >= l.n)
        return;
    Page_State &p = l.ps[static_cast<size_t>(i)];
    Sheet_Page_Descriptor &page = l.pages[i];
    if (!page_has_content(p))
        return;
    for (int pass = 0; pass < 2; ++pass) {
        Clear_View_Area(p.area);
        Select_Sheet_Area(p.area);
        if (page.builder)
            page.builder(p.area, p.table);
        if (p.table_flag)
            Table_Row_Menu(p.table);
        if (page.saved_scroll_x > 0 || page.saved_scroll_y > 0) {
            int ox = 0, oy = 0;
            Inquire_View_Area_Origin(p.area, &ox, &oy);
            int ddx = std::max(0, page.saved_scroll_x) - ox;
            int ddy = std::max(0, page.saved_scroll_y) - oy;
            Scroll_View_Area_by(p.area, &ddx, &ddy);
            page.saved_scroll_x = -1;
            page.saved_scroll_y = -1;
        }
        Set_View_Area_Activity(p.area, 1);
        Update_View_Area(p.area);
        Change_Activity_PS(p.escape, 1);
        if (!requests.rebuild || pass == 1)
            break;
        requests.rebuild = false;
    }
    requests.rebuild = false;
}

// Draws the tab labels of the visible pages; only_unselectable redraws the kind-0 labels that
// are not selected in their unselectable colour.
void draw_tab_labels(Dialog_Level &l, int x0, int left, int ty, int h, int tab_width,
                     bool only_unselectable)
{
    int visible = 0;
    for (int i = 0; i < l.n; ++i) {
        const Sheet_Page_Descriptor &p = l.pages[i];
        if (p.kind == -2)
            continue;
        const int x = x0 + left + (tab_width + 1) * visible + 8;
        ++visible;
        if (only_unselectable) {
            if (p.kind != 0 || i == l.current)
                continue;
            if (p.caption[0]) {
                Draw_Colored_Text(x, ty + h - 18, p.caption, 4098, p.unselectable_colour);
                Draw_Colored_Text(x, ty + h - 6, p.tab_label, 4096, p.unselectable_colour);
            } else {
                Draw_Colored_Text(x, ty + h - 10, p.tab_label, 4096, p.unselectable_colour);
            }
            continue;
        }
        if (p.caption[0]) {
            Draw_Funny_Text_to_PS(x, ty + h - 18, p.caption, 4098, 2);
            Draw_Funny_Text_to_PS(x, ty + h - 6, p.tab_label, 4096, 2);
        } else {
            Draw_Funny_Text_to_PS(x, ty + h - 10, p.tab_label, 4096, 2);
        }
    }
}

// The help runner's tab labels, each in its page's tab colour.
void draw_help_labels(Dialog_Level &l, int left, int ty, int h, int tab_width)
{
    for (int i = 0; i < l.n; ++i)
        Draw_Colored_Text(left + (tab_width + 1) * i + 8, ty + h - 10, l.pages[i].tab_label, 4096,
                          l.pages[i].tab_colour);
}

void select_member(Dialog_Level &l, int page)
{
    if (l.reg < 0 || page < 0 || page >= l.n)
        return;
    const int m = l.members[static_cast<size_t>(page)];
    if (m > 0)
        Set_Selected_Register_Member(l.reg, m);
}

int run_dialog(Sheet_Dialog_Descriptor *d, int n, Sheet_Page_Descriptor *pages, bool reg,
               bool help = false)
{
    if (!d || !pages || n < 1)
        return 0;
    Hover_Help();  // takes down a box or rollover of the outer sheet
    const int type = help ? 0 : d->type;
    const bool fullscreen = type == 4 || type == 8;
    const bool tabs = reg && n >= 2;
    const int h = tabs ? (help ? 30 : d->tab_height > 0 ? d->tab_height : 30) : 0;
    const int band = tabs ? h + 10 : 0;
    const int pad = tabs ? 10 : help ? 7 : 0;
    const int row = (type == 2 || type == 4 || type == 8) ? 0 : 27;
    const int L = d->left_margin, R = d->right_margin, T = d->top_margin, B = d->bottom_margin;
    int title_space = 33;

    int x0, y0, x1, y1;
    if (fullscreen) {
        title_space = 0;
        x0 = 0;
        y0 = 0;
        x1 = NPIXEL_X - 1;
        y1 = NPIXEL_Y - 1;
    } else {
        Dialog_Sheet_Rectangle(d, &x0, &y0, &x1, &y1);
        if (help) {
            if (!help_centre_set) {
                help_centre_set = true;
                help_centre_x = NPIXEL_X / 2;
                help_centre_y = NPIXEL_Y / 2;
            }
            const int cw = std::max(0, std::min(d->width, NPIXEL_X - (tabs ? 50 : 44)));
            const int ch = std::max(0, std::min(d->height, NPIXEL_Y - (tabs ? 150 : 110)));
            const int W = cw + (tabs ? 40 : 28);
            const int H = ch + (tabs ? 125 : 79);
            x0 = help_centre_x - W / 2;
            y0 = help_centre_y - H / 2;
            x1 = x0 + W - 1;
            y1 = y0 + H - 1;
            Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
            help_centre_x = (x0 + x1) / 2;
            help_centre_y = (y0 + y1) / 2;
        } else if (tabs) {
            const int cw = std::max(0, std::min(d->width, NPIXEL_X - 2 * pad - L - R - 15));
            const int W = cw + 2 * pad + L + R;
            const int ch =
                std::max(0, std::min(d->height, NPIXEL_Y - 2 * pad - h - 33 - T - B - row - 30));
            const int H = ch + band + pad + 33 + T + B + row;
            x0 = centre_x - W / 2;
            y0 = centre_y - H / 2;
            x1 = x0 + W - 1;
            y1 = y0 + H - 1;
            Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
        }
    }
    const int buttons_row = fullscreen ? 0 : row;
    sheet_origin_x = x0;
    sheet_origin_y = y0;
    const long cap = help ? 140L
                          : std::min(10000L, std::max(0L, static_cast<long>(d->element_reserve)) +
                                                 100L + 5L * n);
    int sheet;
    if (fullscreen) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        if (type == 8) {
            WKESetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            pxBgc(MENUE_CI);
            pxCls();
        }
        Set_NoFrameFlag_to_Next_PropSheet();
        sheet = Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "",
                                  static_cast<int>(cap), 1);
    } else {
        sheet = Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, d->title, static_cast<int>(cap), 1);
    }
    if (sheet < 0)
        return 0;
    const int cancel_code = help ? 1 : 100;
    const int confirm_code = help ? 2 : 200;
    if (help)
        Set_Windows_Break_Button(cancel_code);

    levels.push_back(std::make_unique<Dialog_Level>());
    Dialog_Level &l = *levels.back();
    const size_t level_index = levels.size() - 1;
    l.descriptor = help ? nullptr : d;
    l.help = help;
    l.pages = pages;
    l.n = n;
    l.ps.assign(static_cast<size_t>(n), Page_State());
    l.members.assign(static_cast<size_t>(n), 0);
    l.origin_x = x0;
    l.origin_y = y0;
    values_at(levels.size()) = Level_Values();

    // Buttons.
    const int by = y1 - 29;
    const int mid = (x0 + x1) / 2;
    int default_button = -1;
    int help_x = mid - 23;
    int confirm_x = mid;
    const bool std_row = type == 0 || type == 5 || type == 7 || type > 9;
    if (std_row || type == 9 || type == 6)
        confirm_x = x1 - R - 23;
    if (d->status_text)
        help_x = x0 + L + 32;
    if (help) {
        help_x = mid - 23;
        confirm_x = x1 - pad - 20;
        default_button = Add_Single_Button_to_PS(x0 + pad - 3, by, 1, cancel_code, nullptr,
                                                 SYMBOLIC_BREAK_RASTER, 0);
        if (default_button >= 0)
            Set_Comment_to_Button_PS(default_button, "abbrechen");
        const int h_button = Add_Help_to_PS(help_x, by, 1, 0, 0, d->help_key);
        if (h_button >= 0)
            Set_Comment_to_Button_PS(h_button, "Hilfe");
        const int ok = Add_Single_Button_to_PS(confirm_x, by, 1, confirm_code, nullptr,
                                               SYMBOLIC_OK_RASTER, 0);
        if (ok >= 0)
            Set_Comment_to_Button_PS(ok, kConfirmComment);
    } else if (std_row) {
        const int c = Add_Single_Button_to_PS(x0 + L - 3, by, 1, 100, nullptr,
                                              SYMBOLIC_BREAK_RASTER, 0);
        if (c >= 0)
            Set_Comment_to_Button_PS(c, "abbrechen");
        int ok = -1;
        if (type != 7) {
            ok = Add_Single_Button_to_PS(confirm_x, by, 1, 200, nullptr, SYMBOLIC_OK_RASTER, 0);
            if (ok >= 0)
                Set_Comment_to_Button_PS(ok, kConfirmComment);
        }
        default_button = type == 5 ? ok : c;
    } else if (type == 9) {
        default_button = Add_Single_Button_to_PS(confirm_x, by, 1, 200, nullptr,
                                                 SYMBOLIC_OK_RASTER, 0);
        if (default_button >= 0)
            Set_Comment_to_Button_PS(default_button, kConfirmComment);
    } else if (type == 1 || type == 3) {
        default_button =
            Add_Single_Button_to_PS(mid - 50, by, 1, type == 1 ? 100 : 200, kWeiter, nullptr, 0);
    } else if (type == 8) {
        default_button = Add_Single_Button_to_PS(mid - 50, y1 - 37, 1, 200, kWeiter, nullptr, 0);
    } else if (type == 6) {
        default_button = Add_Single_Button_to_PS(confirm_x, by, 1, 200, nullptr,
                                                 SYMBOLIC_OK_RASTER, 0);
    }
    if ((std_row || type == 9) && d->help_key[0]) {
        const int help = Add_Help_to_PS(help_x, by, 1, 0, 0, d->help_key);
        if (help >= 0)
            Set_Comment_to_Button_PS(help, "Hilfe");
    }

    // Register with its tabs.
    const int ty = y0 + title_space + T;
    int tab_width = 0;
    if (tabs) {
        int visible = 0;
        for (int i = 0; i < n; ++i)
            if (pages[i].kind != -2)
                ++visible;
        const int cw = (x1 - R) - (x0 + L) + 1 - 2 * pad;
        tab_width = d->tab_width > 0 ? d->tab_width
                                     : (visible > 0 ? (cw + 2 * pad - (visible - 1)) / visible : 0);
        last_tab_width = tab_width;
        const int old = pxQFgc();
        pxFgc(GetWKEColor(-1));
        pxRect(x0 + L, ty, x1 - R, ty + h);
        pxFgc(old);
        l.reg = Add_Register_to_PS(x0 + L, ty, x1 - R, y1 - B - buttons_row, ty + h);
        if (l.reg >= 0) {
            int v = 0;
            int count = 0;
            for (int i = 0; i < n; ++i) {
                int m;
                if (pages[i].kind == -2) {
                    m = Add_Member_to_Register(l.reg, x1 - R, x1 - R, nullptr, 1000 + i);
                } else {
                    const int tx0 = x0 + L + (tab_width + 1) * v;
                    int tx1 = tx0 + tab_width - 1;
                    ++v;
                    if (v == visible && d->tab_width <= 0)
                        tx1 = x1 - R;
                    m = Add_Member_to_Register(l.reg, tx0, tx1, nullptr, 1000 + i);
                }
                l.members[static_cast<size_t>(i)] = m > 0 ? m : 0;
                ++count;
            }
            last_member_count = count;
        }
        if (help)
            draw_help_labels(l, x0 + L, ty, h, tab_width);
        else if (d->header_picture[0])
            pxDrawTransparentDIB(d->header_picture, x0 + L, ty, x1 - R, ty + h, 201, -1, 192, 192,
                                 192);
        else
            draw_tab_labels(l, x0, L, ty, h, tab_width, false);
    }

    // Pages.
    for (int i = 0; i < n; ++i) {
        Sheet_Page_Descriptor &page = pages[i];
        Page_State &p = l.ps[static_cast<size_t>(i)];
        if (page.kind == -2 || !page.builder)
            continue;
        int left = x0 + pad + L;
        int right = x1 - pad - R;
        int top = y0 + title_space + T + h + pad;
        int bottom = y1 - pad - B - buttons_row;
        if (page.area_x >= 0)
            left += page.area_x;
        if (page.area_width > 0)
            right = std::min(right, left + page.area_width);
        if (page.area_y >= 0)
            top += page.area_y;
        if (page.area_height > 0)
            bottom = std::min(bottom, top + page.area_height);
        const int vs = page.vertical_slider ? 1 : 0;
        const int hs = page.horizontal_slider ? 1 : 0;
        p.escape = Add_Escape_Area_to_PS(left, top, right - 17 * vs, bottom - 17 * hs, 0, 2000 + i);
        if (p.escape >= 0)
            Set_Escape_Area_to_MouseMoveEvent(p.escape);
        p.area = Create_View_Area(left, top, right, bottom, hs, vs);
        if (p.area >= 0 && type != 1 && type != 3)
            p.registered = Register_Sheet_Area(p.escape, p.area, left, top, right, bottom, &l.dx,
                                               &l.dy) != 0;
        if (p.area >= 0) {
            const int width =
                page.table_width > 0 ? page.table_width : (right - left) - 10 - 17 * vs;
            p.table = Register_Sheet_Table(p.area, page.table_y, page.table_x,
                                           page.table_x + width, 20, page.table_row_size,
                                           page.table_row);
            p.table_flag = 1;
        }
        enable_page(l, i, 0);
    }

    // Start page.
    l.current = 0;
    if (help) {
        if (help_last_page.size() < levels.size())
            help_last_page.resize(levels.size(), 0);
        if (tabs)
            l.current = std::min(std::max(0, help_last_page[levels.size() - 1]), n - 1);
    } else if (reg && type != 4 && type != 8 && d->result_page >= 0) {
        l.current = std::min(d->result_page, n - 1);
    }
    if (tabs && l.reg >= 0 && pages[l.current].kind == -2) {
        int c = -1;
        for (int i = l.current; i < n && c < 0; ++i)
            if (pages[i].kind != -2)
                c = i;
        for (int i = l.current; i >= 0 && c < 0; --i)
            if (pages[i].kind != -2)
                c = i;
        l.current = c < 0 ? 0 : c;
    }
    if (tabs && l.reg >= 0 && pages[l.current].kind == 0) {
        // A start page whose tab cannot be chosen is not shown either: the first page, counted
        // from page 0, that can be chosen is shown instead (none: the start page stays).
        for (int i = 0; i < n; ++i)
            if (pages[i].kind != 0 && pages[i].kind != -2) {
                l.current = i;
                break;
            }
    }
    if (tabs)
        select_member(l, l.current);

    // Opening.
    if (d->frame)
        d->frame(x0, y0, x1, y1);
    for (int i = 0; i < n; ++i)
        if (pages[i].init)
            pages[i].init(l.ps[static_cast<size_t>(i)].table);
    if (default_button_flag && default_button >= 0)
        Move_Mouse_Cursor_to_Button_of_PS(default_button, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&l.dx, &l.dy);

    int previous = l.current;
    int result = -1;
    requests = Requests();
    while (result < 0) {
        requests.cancel = false;
        requests.confirm = false;
        if (d->status_text) {
            char buffer[STATUS_TEXT_SIZE];
            std::memset(buffer, 0, sizeof buffer);
            d->status_text(buffer, sizeof buffer);
            buffer[sizeof buffer - 1] = 0;
            Draw_Framed_Text_Field(help_x + l.dx + 30, y1 + l.dy - 26, confirm_x + l.dx - 20,
                                   y1 + l.dy - 9, buffer, 209, 1, 4096, BLACK_CI, BUTTON_CI);
        }
        if (default_button >= 0)
            Change_Activity_PS(default_button, 1);
        const int old_buffer = pxBuff(-1);
        if (d->each_pass)
            d->each_pass(l.current);
        if (l.current != previous) {
            enable_page(l, previous, 0);
            if (d->page_change && d->page_change(previous, l.current) != 0)
                l.current = previous;
            if (tabs && l.current != previous && pages[l.current].kind == 0) {
                // A tab that is shown but not selectable: back to the page before (the dialog
                // never starts on such a page while another one can be chosen).
                l.current = previous;
            }
            select_member(l, l.current);
        }
        previous = l.current;
        if (tabs) {
            // Selecting a tab redraws the register: its labels (or picture) go on top again.
            if (help) {
                draw_help_labels(l, x0 + L + l.dx, ty + l.dy, h, tab_width);
            } else if (d->header_picture[0]) {
                pxDrawTransparentDIB(d->header_picture, x0 + L + l.dx, ty + l.dy, x1 - R + l.dx,
                                     ty + h + l.dy, 201, -1, 192, 192, 192);
            } else {
                draw_tab_labels(l, x0 + l.dx, L, ty + l.dy, h, tab_width, false);
                draw_tab_labels(l, x0 + l.dx, L, ty + l.dy, h, tab_width, true);
            }
        }
        build_page(l);
        pxBuff(old_buffer);
        int event;
        if (d->forced_event >= 0) {
            event = d->forced_event;
            d->forced_event = -1;
        } else {
            event = Edit_Prop_Sheet();
        }
        sheet_origin_x = l.origin_x + l.dx;
        sheet_origin_y = l.origin_y + l.dy;
        if (help) {
            // The help runner takes no requests from its pages.
            requests = Requests();
        }
        if (event == cancel_code) {
            requests.cancel = true;
        } else if (event == confirm_code) {
            requests.confirm = true;
        } else {
            int handled = 0;
            if (d->event) {
                Activate_Call_Allways_Function(0);
                handled = d->event(event);
                Set_Hover_Help_Active(1);
            }
            if (!handled) {
                if (tabs && event >= 1000 && event < 1000 + n && pages[event - 1000].kind != -2) {
                    l.current = event - 1000;
                } else if (event >= 2000 && event < 2000 + n) {
                    const Page_State &p = l.ps[static_cast<size_t>(event - 2000)];
                    if (page_has_content(p) && Handle_Sheet_Table_Event(p.table) == 0)
                        Handle_View_Area_Event(p.area);
                }
            }
        }
        if (requests.cancel) {
            if (!(d->cancel_check && d->cancel_check() != 0))
                result = 0;
        } else if (requests.confirm) {
            if (Apply_Dialog_Values(static_cast<int>(level_index)) == 0 &&
                !(d->confirm_check && d->confirm_check() != 0))
                result = 1;
        }
    }

    // End.
    Level_Values &lv = values_at(levels.size());
    const bool old_remove = remove_shadows;
    remove_shadows = true;
    apply_factors_and_shadows(lv);
    remove_shadows = old_remove;
    lv = Level_Values();
    for (int i = n - 1; i >= 0; --i) {
        Page_State &p = l.ps[static_cast<size_t>(i)];
        if (p.area < 0)
            continue;
        Inquire_View_Area_Origin(p.area, &pages[i].saved_scroll_x, &pages[i].saved_scroll_y);
        Free_Sheet_Tables_of_Area(p.area);
        Delete_View_Area(p.area);
        if (p.registered)
            Unregister_Sheet_Area();
    }
    if (d->exit)
        d->exit();
    d->result_page = l.current;
    Undefine_Prop_Sheet();
    if (help) {
        help_centre_x += l.dx;
        help_centre_y += l.dy;
        help_last_page[levels.size() - 1] = l.current;
    } else {
        centre_x += l.dx;
        centre_y += l.dy;
    }
    levels.pop_back();
    if (values.size() > levels.size() + 1)
        values.resize(levels.size() + 1);
    requests = Requests();
    return result;
}

}  // namespace

// ---- descriptors ----

Sheet_Dialog_Descriptor *Init_Dialog_Descriptor(Sheet_Dialog_Descriptor *d)
{
    if (!d)
        return d;
    std::memset(d, 0, sizeof *d);
    d->type = 0;
    d->element_reserve = 40;
    d->height = 150;
    d->width = 200;
    d->top_margin = d->bottom_margin = d->left_margin = d->right_margin = 8;
    d->result_page = -1;
    d->forced_event = -1;
    return d;
}

void Init_Page_Descriptors(int n, Sheet_Page_Descriptor *pages)
{
    if (!pages)
        return;
    for (int i = 0; i < n; ++i) {
        Sheet_Page_Descriptor &p = pages[i];
        std::memset(&p, 0, sizeof p);
        p.kind = 1;
        p.tab_colour = -9;
        p.unselectable_colour = -6;
        p.area_x = p.area_y = p.area_width = p.area_height = -1;
        p.saved_scroll_x = p.saved_scroll_y = -1;
        p.table_width = -1;
        p.table_x = 30;
        p.table_y = 10;
    }
}

void Dialog_Sheet_Rectangle(const Sheet_Dialog_Descriptor *d, int *x0, int *y0, int *x1, int *y1)
{
    if (!centre_set) {
        centre_set = true;
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
    }
    int a = 0, b = 0, c = -1, e = -1;
    if (d) {
        const int type = d->type;
        const int row = (type == 2 || type == 4 || type == 8) ? 0 : 27;
        const int ch = std::max(0, std::min(d->height, NPIXEL_Y - 33 - d->top_margin -
                                                           d->bottom_margin - row - 30));
        const int H = ch + 33 + d->top_margin + d->bottom_margin + row;
        const int cw =
            std::max(0, std::min(d->width, NPIXEL_X - d->left_margin - d->right_margin - 15));
        const int W = cw + d->left_margin + d->right_margin;
        a = centre_x - W / 2;
        b = centre_y - H / 2;
        c = a + W - 1;
        e = b + H - 1;
        Check_Prop_Sheet_Frames(&a, &b, &c, &e);
    }
    if (x0)
        *x0 = a;
    if (y0)
        *y0 = b;
    if (x1)
        *x1 = c;
    if (y1)
        *y1 = e;
}

int Run_Dialog_Sheet(Sheet_Dialog_Descriptor *descriptor, Sheet_Page_Descriptor *page)
{
    return run_dialog(descriptor, 1, page, false);
}

int Run_Register_Dialog_Sheet(Sheet_Dialog_Descriptor *descriptor, int n,
                              Sheet_Page_Descriptor *pages)
{
    return run_dialog(descriptor, n, pages, true);
}

int Run_Register_Dialog_Sheet_Help(int content_height, int content_width, const char *title,
                                   int n, Sheet_Page_Descriptor *pages,
                                   void (*status_text)(char *buffer, size_t size),
                                   const char *help_key)
{
    Sheet_Dialog_Descriptor d;
    Init_Dialog_Descriptor(&d);
    d.height = content_height;
    d.width = content_width;
    Sheet_Sprintf(d.title, sizeof d.title, "%s", title ? title : "");
    Sheet_Sprintf(d.help_key, sizeof d.help_key, "%s", help_key ? help_key : "");
    d.status_text = status_text;
    // Margins that put the content where the fixed layout wants it: 14 pixels on each side and
    // 40 above with one page; 20 on each side and 78 above (title, band, pad) with more.
    if (n >= 2) {
        d.left_margin = d.right_margin = 10;
        d.top_margin = 5;
        d.bottom_margin = 10;
    } else {
        d.left_margin = d.right_margin = 7;
        d.top_margin = 2;
        d.bottom_margin = 3;
    }
    const int saved = default_button_flag;
    default_button_flag = 1;  // the pointer always goes onto the cancel button
    const int result = run_dialog(&d, n, pages, true, true);
    default_button_flag = saved;
    return result;
}

int Last_Register_Tab_Width()
{
    return last_tab_width;
}

int Last_Register_Member_Count()
{
    return last_member_count;
}

// ---- page operations ----

Sheet_Page_Descriptor *Set_Page_Kind(int page, int kind)
{
    Dialog_Level *l = innermost();
    if (!l || page < 0 || page >= l->n)
        return nullptr;
    l->pages[page].kind = kind;
    return &l->pages[page];
}

int Get_Page_Kind(int page)
{
    Dialog_Level *l = innermost();
    if (!l || page < 0 || page >= l->n)
        return -2;
    return l->pages[page].kind;
}

void Select_Dialog_Page(int page)
{
    Dialog_Level *l = innermost();
    if (!l || page < 0 || page >= l->n || page == l->current)
        return;
    const int old = l->current;
    l->current = page;
    if (!l->help)
        select_member(*l, page);
    if (l->descriptor && l->descriptor->page_change &&
        l->descriptor->page_change(old, page) != 0) {
        l->current = old;
        select_member(*l, old);
    }
}

int Get_Dialog_Page()
{
    Dialog_Level *l = innermost();
    return l ? l->current : -1;
}

void Set_Page_Table_Flag(int page, int flag)
{
    Dialog_Level *l = innermost();
    if (!l || page < 0 || page >= l->n)
        return;
    l->ps[static_cast<size_t>(page)].table_flag = flag;
}

void Get_Sheet_Origin(int *x, int *y)
{
    if (x)
        *x = sheet_origin_x;
    if (y)
        *y = sheet_origin_y;
}

int Dialog_Level_Count()
{
    return static_cast<int>(levels.size());
}

void Request_Dialog_Cancel()
{
    requests.cancel = true;
}
void Request_Dialog_Confirm()
{
    requests.confirm = true;
}
void Request_Page_Rebuild()
{
    requests.rebuild = true;
}

void Set_Default_Button_Mouse_Flag(int flag)
{
    default_button_flag = flag;
}
void Default_Button_Mouse_On()
{
    default_button_flag = 1;
}
void Default_Button_Mouse_Off()
{
    default_button_flag = 0;
}

void Draw_Framed_Text_Field(int x0, int y0, int x1, int y1, const char *text, int alignment,
                            int frame_style, int font, int text_colour, int fill_colour)
{
    const int old_colour = pxQFgc();
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxView(x0, y0, x1, y1);
    int inset = 0;
    if (frame_style > 0) {
        Draw_Funny_Area_to_PS(frame_style, x0, y0, x1, y1);
        inset = frame_style <= 2 ? 1 : 2;
        pxView(x0 + inset, y0 + inset, x1 - inset, y1 - inset);
    }
    if (fill_colour != -10000) {
        pxFgc(fill_colour);
        pxRect(x0 + inset, y0 + inset, x1 - inset, y1 - inset);
    }
    if (text && text_colour != -10000) {
        pxFgc(text_colour);
        if (font >= 0)
            Pop_RFont(font);
        if (frame_style > 0)
            pxBTxt(x0 + inset + 3, y0 + inset, x1 - inset - 1, y1 - inset, text, -1, alignment);
        else
            pxBTxt(x0, y0, x1, y1, text, -1, alignment);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(old_colour);
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
}

// ---- value tables ----

double *Get_Int_Field_Shadow(int *field)
{
    if (!field)
        return nullptr;
    Level_Values &lv = inner_values();
    for (Shadow &s : lv.shadows)
        if (s.field == field) {
            *field = round_half_away(s.copy);
            return &s.copy;
        }
    lv.shadows.push_back({field, static_cast<double>(*field)});
    return &lv.shadows.back().copy;
}

void Set_Int_Field_Shadow(int *field, int value)
{
    for (Level_Values &lv : values)
        for (Shadow &s : lv.shadows)
            if (s.field == field) {
                *field = value;
                s.copy = value;
                return;
            }
}

int Get_Shadowed_Int(int *field)
{
    for (const Level_Values &lv : values)
        for (const Shadow &s : lv.shadows)
            if (s.field == field)
                return *field;
    return -99999999;
}

void Clamp_to_Field_Range(double *value)
{
    if (!value)
        return;
    for (const Range &r : inner_values().ranges)
        if (r.value == value) {
            if (*value < r.minimum)
                *value = r.minimum;
            else if (*value > r.maximum)
                *value = r.maximum;
            return;
        }
}

void Register_Field_Range(double *value, double minimum, double maximum)
{
    if (!value)
        return;
    Level_Values &lv = inner_values();
    for (const Range &r : lv.ranges)
        if (r.value == value)
            return;
    lv.ranges.push_back({value, minimum, maximum});
}

int Register_Unit_Factor(double *value, double factor)
{
    if (!value || factor == 0 || !std::isfinite(factor))
        return 0;
    Level_Values &lv = inner_values();
    for (const Factor &f : lv.factors)
        if (f.value == value)
            return 1;
    lv.factors.push_back({value, factor});
    *value *= factor;
    return 1;
}

int Add_Density_Field(int x, int y, double *value, int *active)
{
    const int area = Get_Sheet_Area();
    if (area < 0)
        return 0;
    char format[16];
    Sheet_Sprintf(format, sizeof format, "%%%d.%df", 8, 1);
    const int act = active ? *active : 1;
    Add_Float_to_View_Area(area, x + 7, y, value, format, Get_Sheet_Font() & RFONT_STYLE_BITS,
                           act ? Get_Sheet_Text_Color() : Sheet_Inactive_Color(), active);
    Register_Field_Range(value, 500, 2200);
    Set_View_Area_Item_Callback(area, clamp_callback);
    Set_Last_Sheet_Item(x, y - 13, x + 79, y + 5, act);
    return 79;
}

int Apply_Dialog_Values(int level)
{
    // Only levels that exist: a caller's level never grows the tables.
    if (level < 0 || static_cast<size_t>(level) + 1 >= values.size())
        return 0;
    apply_factors_and_shadows(values[static_cast<size_t>(level) + 1]);
    return run_exit_checks(static_cast<size_t>(level));
}

int Check_Open_Dialogs()
{
    if (levels.empty())
        return 0;
    remove_shadows = false;
    int result = 0;
    for (size_t k = levels.size(); k-- > 0 && result == 0;) {
        apply_factors_and_shadows(inner_values());
        result = run_exit_checks(k);
    }
    remove_shadows = true;
    return result;
}

void Sheet_Dialogs_Reset()
{
    levels.clear();
    values.assign(1, Level_Values());
    remove_shadows = true;
    requests = Requests();
    centre_set = false;
    centre_x = centre_y = 0;
    sheet_origin_x = sheet_origin_y = 0;
    default_button_flag = 1;
    last_tab_width = 0;
    last_member_count = 0;
    help_centre_set = false;
    help_centre_x = help_centre_y = 0;
    help_last_page.clear();
}
