#include "envui/progress_panel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "envui/busy.h"
#include "envui/popup_menu.h"
#include "envui/sheet_adders.h"
#include "envui/view_area.h"
#include "platform/wke_modal.h"
#include "platform/wke_screen.h"
#include "platform/wke_sheets.h"

namespace {

int panels_allowed = 1;
Progress_Panel_Descriptor *panel = nullptr;
int maximum[Progress_Bars_Max];
int value[Progress_Bars_Max];
char progress_text[Progress_Bars_Max][100];
int bar_colour = 0;
int panel_background = 0;
bool centre_set = false;
int centre_x = 0, centre_y = 0;
int view_area = -1;
int rect[4] = {0, 0, 0, 0};
int bar_end[Progress_Bars_Max] = {-1, -1, -1, -1, -1};
int draw_count = 0;

int busy_shown = 0;
char busy_text_1[256];
char busy_text_2[256];

bool Valid_Bar(int i) { return i >= 0 && i < Progress_Bars_Max; }

void Redraw()
{
    if (panel && panels_allowed)
        Draw_Progress_Panel();
}

void Fill_Sheet_Rect(int area, int x0, int y0, int x1, int y1, int colour)
{
    Add_Filled_Rect_to_View_Area(area, x0, y0, x1, y1, colour);
}

// An outline one pixel wide.
void Draw_Sheet_Rect(int area, int x0, int y0, int x1, int y1, int colour)
{
    Fill_Sheet_Rect(area, x0, y0, x1, y0, colour);
    Fill_Sheet_Rect(area, x0, y1, x1, y1, colour);
    Fill_Sheet_Rect(area, x0, y0, x0, y1, colour);
    Fill_Sheet_Rect(area, x1, y0, x1, y1, colour);
}

void Show_Busy_Text(const char *text)
{
    const int cx = NPIXEL_X / 2;
    const int cy = NPIXEL_Y / 2;
    if (!busy_shown) {
        Init_Message();
        for (int k = 0; k < 6; ++k)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Busy_Animation(cx - 48, cy - 62);
    }
    pxFgc(GetWKEColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    pxSFnt(4098);
    pxBTxt(cx, cy + 53, cx, cy + 53, text, static_cast<int>(std::strlen(text)), 210);
    pxFlsh();
    busy_shown = 1;
}

}  // namespace

void Allow_Progress_Panels() { panels_allowed = 1; }
void Forbid_Progress_Panels() { panels_allowed = 0; }

Progress_Panel_Descriptor *Init_Progress_Descriptor(Progress_Panel_Descriptor *d, int n)
{
    if (!d)
        return d;
    if (n < 0)
        n = 0;
    if (n > Progress_Bars_Max)
        n = Progress_Bars_Max;
    d->title[0] = '\0';
    d->text[0] = '\0';
    d->width = -1;
    d->count = n;
    for (int i = 0; i < n; ++i) {
        d->bars[i].caption[0] = '\0';
        d->bars[i].maximum = 0;
        d->bars[i].kind = 0;
    }
    return d;
}

int Progress_Panel_Open() { return panel && panels_allowed ? 1 : 0; }

void Open_Progress_Panel(Progress_Panel_Descriptor *d)
{
    if (!panels_allowed || !d)
        return;
    if (d->count < 0)
        d->count = 0;
    if (d->count > Progress_Bars_Max)
        d->count = Progress_Bars_Max;
    panel = d;
    bar_colour = Nearest_RGB_Color(0, 88, 176);
    panel_background = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < Progress_Bars_Max; ++i) {
        progress_text[i][0] = '\0';
        value[i] = 0;
        maximum[i] = i < d->count ? d->bars[i].maximum : 0;
    }
    if (!centre_set) {
        centre_x = NPIXEL_X / 2;
        centre_y = NPIXEL_Y / 2;
        centre_set = true;
    }
    const int old_buffer = pxBuff(-1);
    int w = d->width;
    if (w < 200)
        w = 200;
    if (w > NPIXEL_X - 44)
        w = NPIXEL_X - 44;
    int h = 48 * d->count + 31;
    if (h > NPIXEL_Y - 87)
        h = NPIXEL_Y - 87;
    int x0 = centre_x - (w + 14) / 2;
    int x1 = x0 + w + 13;
    int y0 = centre_y - (h + 42) / 2;
    int y1 = y0 + h + 41;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    centre_x = x0 + (w + 14) / 2;
    centre_y = y0 + (h + 42) / 2;
    rect[0] = x0;
    rect[1] = y0;
    rect[2] = x1;
    rect[3] = y1;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, d->title, 40, 1);
    view_area = Create_View_Area(x0 + 14, y0 + 42, x1 - 14, y1 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(old_buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Redraw();
}

void Set_Progress_Text(int i, const char *text)
{
    if (!Valid_Bar(i) || !text)
        return;
    std::snprintf(progress_text[i], sizeof progress_text[i], "%s", text);
    Redraw();
}

void Set_Progress_Maximum(int i, int max)
{
    if (!Valid_Bar(i))
        return;
    maximum[i] = max;
    value[i] = 0;
    Redraw();
}

void Step_Progress(int i)
{
    if (!Valid_Bar(i) || maximum[i] <= 0 || value[i] == INT_MAX)
        return;
    ++value[i];
    Redraw();
}

void Step_Progress_Text(int i, const char *text)
{
    if (!Valid_Bar(i))
        return;
    if (text)
        std::snprintf(progress_text[i], sizeof progress_text[i], "%s", text);
    if (maximum[i] <= 0 || value[i] == INT_MAX)
        return;
    ++value[i];
    Redraw();
}

void Set_Progress_Value(int i, int v)
{
    if (!Valid_Bar(i) || maximum[i] <= 0)
        return;
    value[i] = v;
    Redraw();
}

int Get_Progress_Value(int i) { return Valid_Bar(i) ? value[i] : -1; }

void Reset_Progress_Bar(int i)
{
    if (!Valid_Bar(i))
        return;
    value[i] = 0;
    maximum[i] = -1;
    Redraw();
}

void Close_Progress_Panel()
{
    if (panel && panels_allowed) {
        Delete_View_Area(view_area);
        view_area = -1;
        Undefine_Prop_Sheet();
    }
    panel = nullptr;
}

void Draw_Progress_Panel()
{
    if (!panel || view_area < 0)
        return;
    ++draw_count;
    const int w = panel->width;
    const int area = view_area;
    Clear_View_Area(area);
    Select_Sheet_Area(area);
    Set_View_Area_Background(area, panel_background);
    Set_Sheet_Background_Color(panel_background);
    const int black = BLACK_CI;
    for (int i = 0; i < panel->count && i < Progress_Bars_Max; ++i) {
        const int y = 30 + 47 * i;
        const bool active = maximum[i] > 0;
        bar_end[i] = -1;
        Set_Sheet_Text_Color(active ? black : Nearest_RGB_Color(120, 120, 120));
        Set_Sheet_Font(4096);
        Add_Label_to_Sheet(20, y, panel->bars[i].caption, nullptr);
        if (active) {
            Set_Sheet_Font(4098);
            if (progress_text[i][0])
                Add_Aligned_Label_to_Sheet(20 + (w - 60) / 2, y, progress_text[i], 3, 4,
                                           nullptr);
            Set_Sheet_Font(0);
            char count[64];
            std::snprintf(count, sizeof count,
                          panel->bars[i].kind == 1 ? "%d von maximal %d" : "%d von %d",
                          value[i], maximum[i]);
            Add_Aligned_Label_to_Sheet(w - 40, y, count, 3, 1, nullptr);
            Fill_Sheet_Rect(area, 20, y + 7, w - 40, y + 22, Nearest_RGB_Color(255, 255, 225));
            Draw_Sheet_Rect(area, 20, y + 7, w - 40, y + 22, black);
            // A value beyond the maximum (or below 0) fills the bar (or nothing), never past
            // its frame; the count beside it says the value itself.
            const double part = std::clamp(static_cast<double>(value[i]) / maximum[i], 0.0, 1.0);
            const int end = static_cast<int>(std::lround(part * (w - 64))) + 22;
            bar_end[i] = end;
            for (int j = 0; j < 7; ++j)
                Fill_Sheet_Rect(area, 22, y + 9 + j, end, y + 20 - j,
                                j == 0 ? bar_colour : Shade_Color_Index(bar_colour, 10.0 * j));
        } else {
            Draw_Sheet_Rect(area, 20, y + 7, w - 40, y + 22, Nearest_RGB_Color(80, 80, 80));
            Fill_Sheet_Rect(area, 22, y + 9, w - 42, y + 20, Nearest_RGB_Color(225, 225, 225));
        }
    }
    Set_View_Area_Activity(area, 1);
    Update_View_Area(area);
}

void Show_Busy_Box(const char *format, ...)
{
    if (!Messages_Enabled)
        return;
    va_list args;
    va_start(args, format);
    busy_text_1[0] = '\0';
    if (format && std::vsnprintf(busy_text_1, sizeof busy_text_1, format, args) < 0)
        busy_text_1[0] = '\0';
    va_end(args);
    Show_Busy_Text(busy_text_1);
}

void Update_Busy_Box(const char *format, ...)
{
    if (!Messages_Enabled || !busy_shown)
        return;
    va_list args;
    va_start(args, format);
    busy_text_2[0] = '\0';
    if (format && std::vsnprintf(busy_text_2, sizeof busy_text_2, format, args) < 0)
        busy_text_2[0] = '\0';
    va_end(args);
    Show_Busy_Text(busy_text_2);
}

void Close_Busy_Box()
{
    if (!Messages_Enabled || !busy_shown)
        return;
    Stop_Busy_Animation();
    Quit_Message();
    busy_shown = 0;
}

void Progress_Panel_Rectangle(int *x0, int *y0, int *x1, int *y1)
{
    if (x0) *x0 = rect[0];
    if (y0) *y0 = rect[1];
    if (x1) *x1 = rect[2];
    if (y1) *y1 = rect[3];
}

int Progress_Bar_End(int i) { return Valid_Bar(i) ? bar_end[i] : -1; }
int Progress_Panel_Draw_Count() { return draw_count; }

void Progress_Panel_Reset()
{
    if (busy_shown) {
        Stop_Busy_Animation();
        Quit_Message();
        busy_shown = 0;
    }
    panels_allowed = 1;
    panel = nullptr;
    view_area = -1;
    centre_set = false;
    draw_count = 0;
    for (int i = 0; i < Progress_Bars_Max; ++i) {
        maximum[i] = value[i] = 0;
        progress_text[i][0] = '\0';
        bar_end[i] = -1;
    }
}
