// Check boxes and choice lists in sheet units.

#include "envui/sheet_widgets.h"

#include <deque>
#include <vector>

#include "envui/popup_menu.h"
#include "envui/sheet_adders.h"
#include "envui/sheet_drawing.h"
#include "envui/view_area.h"
#include "platform/ps_list.h"
#include "platform/wke_screen.h"

namespace {

constexpr int STYLE_BITS = 0x70000;
int always_on = 1;
int always_off = 0;
std::deque<std::vector<PS_List_Entry>> kept_entries;

int *Active_for(int state) { return state == 1 ? &always_on : &always_off; }

int State_Colour(int state)
{
    if (state == 1)
        return Get_Sheet_Text_Color();
    if (state == -1)
        return Shade_Color_Index(Get_Sheet_Text_Color(), 40.0);
    return Sheet_Inactive_Color();
}

}  // namespace

int Add_Check_Box_to_Sheet(int x, int y, const char *text, int *value, int *state)
{
    const int area = Get_Sheet_Area();
    if (area < 0 || !state)
        return 0;
    const int s = *state;
    if ((s == 1 || s == -1) && Get_Sheet_Background_Color() == Nearest_RGB_Color(255, 251, 240)) {
        const int background = Get_Sheet_Background_Color();
        Set_Sheet_Background_Color(Nearest_RGB_Color(255, 255, 255));
        Fill_Sheet_Rect(x, y, x + 10, y - 10);
        Set_Sheet_Background_Color(background);
    }
    int font = Get_Sheet_Font();
    if (value && *value != 0 && s != 0)
        font |= 0x10000;
    const int colour = (s == 1 || s == -1) ? Get_Sheet_Text_Color() : Sheet_Inactive_Color();
    Add_Check_Box_to_View_Area(area, x + 20, y, text, font, colour, value, Active_for(s));
    if (s == -1 && text)
        Add_Text_to_View_Area(area, x + 20, y, text, font, Get_Sheet_Text_Color(), 0);
    int width = 13;
    if (text) {
        Pop_RFont(Get_Sheet_Font() & ~STYLE_BITS);
        const int w = Get_Coded_Text_Width(text);
        Push_RFont();
        width = (w > 0 ? w + 23 : 20) + ((Get_Sheet_Font() & STYLE_BITS) ? 2 : 0);
    }
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, s);
    return width;
}

int Add_Choice_List_to_Sheet(int x, int y, const char *texts, const int *colours, int stride,
                             int count, int *selection, int *state)
{
    const int area = Get_Sheet_Area();
    if (area < 0 || !texts || !state || count < 1 || stride < 2)
        return 0;
    const int s = *state;
    std::vector<PS_List_Entry> entries((size_t)count);
    int c = 0;
    for (int i = 0; i < count; ++i) {
        entries[(size_t)i].text = texts + (size_t)i * (size_t)stride;
        entries[(size_t)i].color = colours ? colours[i] : State_Colour(s);
        const int w = Get_Label_Width(entries[(size_t)i].text, Get_Sheet_Font());
        if (w > c)
            c = w;
    }
    kept_entries.push_back(std::move(entries));
    Add_Choice_List_to_View_Area(area, x + 7, y, kept_entries.back().data(), Get_Sheet_Font(),
                                 c / 8, count, selection, Active_for(s));
    const int width = 8 * (c / 8) + 33;
    Set_Last_Sheet_Item(x, y - 13, x + width, y + 5, s);
    return width;
}

void Sheet_Widgets_Reset() { kept_entries.clear(); }
